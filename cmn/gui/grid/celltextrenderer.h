// The drawing of the text cells of the grid windows. A cell may hold 65,534 bytes of text on one
// line; drawing it costs what the cell shows, not what it holds: each line is measured and drawn
// only as far as the cell reaches. A line wider than its cell shows from its start; no text
// runs over into the cells beside it.
#pragma once

#include <wx/generic/gridctrl.h>

class CellTextRenderer : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    // The size of the text, no larger than the grid's largest cell (CmnGrid::LargestCell).
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override { return new CellTextRenderer(*this); }
};
