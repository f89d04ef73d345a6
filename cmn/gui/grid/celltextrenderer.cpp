/*
 * Cuts a cell's text down to what fits before the grid draws or measures it. Draw and GetBestSize
 * both go through measuredpart, which gives shownpart a width, a line count and a callback that
 * measures with the device context. The font must therefore be set on that context first, as both
 * do.
 */
#include "cmn/gui/grid/celltextrenderer.h"

#include <algorithm>
#include <wx/dc.h>

#include "cmn/core/gridcells.h"
#include "cmn/gui/grid/gridframe.h"

namespace {

ShownPart measuredpart(const wxString& text, wxDC& dc, const wxSize& size) {
    // The extra line covers one that is only partly visible: 50 pixels at 16 a line give 3 + 1 =
    // 4. The max avoids dividing by zero.
    const int lines = size.y / std::max(dc.GetCharHeight(), 1) + 1;
    return shownpart(text, size.x, lines,
                     [&dc](const wxString& start) { return dc.GetTextExtent(start).x; });
}

} // namespace

void CellTextRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect,
                            int row, int col, bool isSelected) {
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    SetTextColoursAndFont(grid, attr, dc, isSelected);
    wxRect inside = rect;
    inside.Inflate(-1);
    const ShownPart shown = measuredpart(grid.GetCellValue(row, col), dc, inside.GetSize());
    int horizontal = wxALIGN_LEFT;
    int vertical = wxALIGN_TOP;
    attr.GetAlignment(&horizontal, &vertical);
    // A cut text gives up the cell's own alignment so that its start shows.
    grid.DrawTextRectangle(dc, shown.text, inside, shown.widthCut ? wxALIGN_LEFT : horizontal,
                           shown.linesCut ? wxALIGN_TOP : vertical);
}

wxSize CellTextRenderer::GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row,
                                     int col) {
    const auto* cells = dynamic_cast<const CmnGrid*>(&grid);
    const wxSize largest = cells ? cells->LargestCell() : wxSize(32767, 32767);
    dc.SetFont(attr.GetFont());
    const ShownPart shown = measuredpart(grid.GetCellValue(row, col), dc, largest);
    const wxSize best = DoGetBestSize(attr, dc, shown.text);
    return {std::min(best.x, largest.x), std::min(best.y, largest.y)};
}
