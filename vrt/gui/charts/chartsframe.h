// The charts window (id 7580) and the decimation window (id 7581) of a document: one frame class
// in two modes, holding a notebook of chart pages. The decimation window works on the working
// state of the lines (bit 1 of their decimation flags), which "a&pply" and "o&k" make the
// document's state and closing drops.
#pragma once

#include "cmn/gui/tools/toolframe.h"
#include "vrt/charts/chartkit.h"
#include "vrt/gui/app/toolwindowopener.h"

#include <array>
#include <wx/bitmap.h>

class ChartPanel;
class ChartsNotebook;
class TipsDocument;

class ChartsFrame : public NotebookToolFrame, public DocumentToolWindow {
public:
    ChartsFrame(TipsDocument* document, wxWindow* parent, int id, const wxPoint& pos,
                const wxSize& size, bool decimation);

    // The document's name and ": Charts" or ": Decimation"; the argument is not used.
    void SetTitle(const wxString& title) override;
    void applytranslatorchanges() override;
    void ShowFrameHelp() override;
    void ClearOwnerReference() override;

    TipsDocument* Document() const { return m_doc; }
    bool IsDecimation() const { return m_decimation; }
    ChartsNotebook* Notebook() const;

    // ---- DocumentToolWindow ----
    wxFrame& Frame() override { return *this; }
    int WindowId() const override { return GetId(); }
    void RefreshValues() override;
    void Neutralize(bool on) override;
    bool CloseWindow() override;

private:
    TipsDocument* m_doc;
    const bool m_decimation;
};

class ChartsNotebook : public ToolNotebook {
public:
    ChartsNotebook(ChartsFrame* frame, wxWindowID id);

    void RefreshValues() override;
    // Makes the working state the document's state.
    void PropagateChanges() override;
    // Applying a decimation writes no log line.
    void LogChanges() override {}

    ChartsFrame* Frame() const { return static_cast<ChartsFrame*>(GetParent()); }
    ChartPanel* Chart(size_t page) const;
    // The images of the remove and return buttons: "<<", "<", ">", ">>".
    const wxBitmap& ButtonImage(int action) const { return m_images[action]; }
    // Moves lines of one class and lets every page follow.
    void RemoveOrReturn(const LineList& lines, int total, int kept, int action, int step);
    // Returns every line removed in the working state.
    void ReturnAllLines();
    // Every page shows the moved lines and "a&pply" is marked.
    void AfterLinesMoved();
    // Moves lines in the working state, every page counting each of them.
    DecimationWalk Walk() const;

    // How far the pages move their labels down in a row, to centre them beside taller buttons.
    int iLabelOffsetY = 0;
    // The widest count label of the tips-per-line pages, which share it.
    int iSharedLabelWidth = 0;
    // The size of the remove and return buttons, once the first of them is made.
    wxSize iDecimateButtonSize = wxDefaultSize;

private:
    std::array<wxBitmap, 4> m_images;
};

// The 13 x 13 images of the remove and return buttons, in action order.
std::array<wxBitmap, 4> decimatebuttonimages();
