// The input window of a document: one row per match in use with its name, whether its result is
// an interim result ("Int."), the result, the chances of home win, draw and away win, the odds
// of one or more bookmakers and notes. Edits stay in the grid, each one undoable, until the user
// applies; then every cell is checked and only a grid without errors is written into the
// document.
#pragma once

#include <array>
#include <wx/generic/gridctrl.h>

#include "vrt/gui/grids/documentgridframe.h"

// The renderer of the "Int." check boxes: a square of 16 pixels. While the cell's editor shows
// its own check box on the cell, only the cell's background is drawn below it.
class CheckCellRenderer : public wxGridCellBoolRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override { return new CheckCellRenderer; }
};

// The input window's grid: its commands are named after the check box ticked or cleared.
class InputGrid : public CmnGrid {
public:
    using CmnGrid::CmnGrid;

    void SetCellValueUndoable(int row, int column, const wxString& oldText) override;
};

class InputFrame : public DocumentGridFrame {
public:
    InputFrame(TipsDocument* document, wxWindow* parent, wxWindowID id, const wxPoint& pos,
               const wxSize& size);

    // ---- GridFrame ----
    void OnColumnsInserted(int column, int count) override;
    void OnColumnsDeleted(int column, int count) override;
    void SetupGrid() override;
    void LoadGrid(int keepEntered) override;
    int ApplyGrid(bool reload) override;
    void CreateGrid() override;
    void SizeColumn(int column) override;
    // A changed name gives its column the width of the names.
    void OnCellsChanged(int left, int right) override;

    // ---- DocumentToolWindow ----
    // Follows the document's tip notation, the decimal separator and the number of matches; the
    // cells keep what the user entered.
    void RefreshValues() override;
    void applytranslatorchanges() override;

    // The document's name and ": Matches, Chances, Odds"; the argument is not used.
    void SetTitle(const wxString& title) override;
    // Gives every row's "Int." cell its check box.
    void InstallCheckCells();
    // Removes the columns of every bookmaker but one whose odds are all empty, undoably.
    void RemoveEmptyBookies();

    int GetBookies() const { return m_iBookies; }

private:
    // Fills one row from its match; with keepEntered, chances that the document derived go into
    // empty cells through undoable commands.
    void LoadRow(int row, int keepEntered);
    // The rows gained from `first` on come from the document, and count as unchanged.
    void LoadGainedRows(int first);
    void TrimCells();
    int ColumnKind(int column) const;
    void MeasureMinimumWidth(int kind);
    void SetColumnWidth(int column);
    void ColourCells();
    void ConvertNotation();
    void ConvertDecimalSeparator();
    void OnEditorCreated(wxGridEditorCreatedEvent& event);
    // While a name is typed, its column and the editor grow with it.
    void OnEditorText(wxCommandEvent& event);
    // A name given up with Escape leaves its column to the names the cells keep.
    void OnEditorHidden(wxGridEvent& event);

    int m_iBookies;
    int m_iNotation;
    bool m_bDecimalPoint;
    std::array<int, 10> m_aiMinWidths{};
    std::array<wxString, 10> m_astrLabels;
};
