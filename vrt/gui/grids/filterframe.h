// The filter windows of a document: every grid column holds one filter sequence, every row one
// position of it. The standard filter takes one tip or rank per cell; the professional filter
// also sets of them, placeholders and values fixed to their rows. Edits stay in the grid until
// the window applies; then the cells are checked and the sequences replace the document's set.
#pragma once

#include "vrt/gui/grids/documentgridframe.h"

class FilterSet;
struct FilterCheck;

class StandardFilterFrame : public DocumentGridFrame {
public:
    // `titleSuffix` follows the document's name in the title, untranslated.
    StandardFilterFrame(TipsDocument* document, FilterSet& filters, wxWindowID id,
                        const wxString& titleSuffix, int columnWidth, const wxString& helpTopic,
                        wxWindow* parent, const wxPoint& pos, const wxSize& size);

    // ---- GridFrame ----
    void SetupGrid() override;
    void LoadGrid(int keepEntered) override;
    int ApplyGrid(bool reload) override;

    // ---- DocumentToolWindow ----
    // Follows the document's tip notation and its number of matches; the cells keep what the
    // user entered.
    void RefreshValues() override;
    void applytranslatorchanges() override;
    // The document's name and the window's suffix; the argument is not used.
    void SetTitle(const wxString& title) override;

protected:
    // Removes empty columns beyond the 16 the window shows at least.
    virtual void RemoveSurplusColumns();
    // Writes the checked texts back; the first error is shown at its cells. Whether it passed.
    bool TakeCheckedCells(const FilterCheck& check);
    // The checked sequences replace the document's set, when they differ.
    void TakeSequences(const FilterCheck& check);
    // The log line of the window's first applied change.
    virtual wxString ChangedText() const;
    void WriteCells(const CellTable& cells);

    FilterSet& m_filters;
    // The tip notation the cells are written in.
    int m_notation;

private:
    void ConvertNotation();

    const wxString m_titleSuffix;
    const int m_columnWidth;
};

class ProfessionalFilterFrame : public StandardFilterFrame {
public:
    ProfessionalFilterFrame(TipsDocument* document, FilterSet& filters, wxWindow* parent,
                            const wxPoint& pos, const wxSize& size);

    void LoadGrid(int keepEntered) override;
    int ApplyGrid(bool reload) override;

protected:
    // Removes empty columns from the end, down to 16; right before a reload, not undoable.
    void RemoveSurplusColumns() override;
    wxString ChangedText() const override;
};
