/*
 * Lays out and paints columns of line count classes, one bar per class, with the highest shown
 * class on top and class 0 at the bottom. ShowCounts decides which controls are visible and ends
 * in UpdateValues, which renews the bar lengths and texts, settles the count width, lays out the
 * page and sets the button states. Layout and painting share RowY and TrackX, so bars and labels
 * stay in line. Button ids are turned back into column, class and action and handed to the virtual
 * RemoveOrReturnLines.
 */
#include "vrt/gui/charts/linecountchartpanel.h"

#include "vrt/gui/charts/chartsframe.h"
#include "vrt/gui/document/tipsdoc.h"

#include <algorithm>
#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

LineCountChartPanel::LineCountChartPanel(ChartsNotebook* notebook, wxWindowID id)
    : ChartPanel(notebook, id) {}

void LineCountChartPanel::CreateRows() {
    for (int c = 0; c < countColumns; ++c)
        for (int n = 0; n < countClasses; ++n) {
            Cell& cell = m_cells[c][n];
            cell.number = new ChartLabel(this, wxString::Format("%d:", n));
            // The 18 taken off here is added again in LayoutLineCountChart, where the widest
            // number then starts exactly at the left edge of its column.
            iNumberWidth = std::max(iNumberWidth, cell.number->GetSize().x - 18);
            for (int r = 0; r < iCountRows; ++r)
                cell.counts[r] = new ChartLabel(this, wxEmptyString);
            // Rows count from the top and classes from the bottom, so the highest class has row 0.
            // OnChartButton undoes the id with / 84 and % countClasses, so the step of 84 must be
            // changed together with countClasses.
            const int row = countClasses - 1 - n;
            for (int action = 0; bDecimation && action < 4; ++action)
                cell.buttons[action] = CreateDecimateButton(firstButton + 84 * c + 4 * row + action,
                                                            action, wxDefaultPosition);
        }
}

// ShownClasses() is the highest class shown, not a number of classes: 13 shows the classes 0 to
// 13.
bool LineCountChartPanel::ClassShown(int, int n) const {
    return n <= ShownClasses();
}

void LineCountChartPanel::ShowCounts() {
    if (!RowsMade())
        return;
    for (int c = 0; c < countColumns; ++c)
        for (int n = 0; n < countClasses; ++n) {
            Cell& cell = m_cells[c][n];
            const bool visible = ClassShown(c, n);
            cell.number->Show(visible);
            for (int r = 0; r < iCountRows; ++r)
                cell.counts[r]->Show(visible);
            const int total = Counts().Column(c).total[n];
            // A class that is empty or whose count is not known has no lines to move, so it gets
            // neither buttons nor tooltips.
            const bool buttons = visible && CountKnown(c, n) && total != noCount && total != 0;
            const auto tips = buttons ? Tooltips(c, n) : std::array<wxString, 4>{};
            for (int action = 0; bDecimation && action < 4; ++action) {
                cell.buttons[action]->Show(buttons);
                cell.buttons[action]->SetToolTip(tips[action]);
            }
        }
    UpdateValues(0);
}

void LineCountChartPanel::SetCountTexts() {
    for (int c = 0; c < countColumns; ++c) {
        const CountColumn& column = Counts().Column(c);
        for (int n = 0; n <= ShownClasses(); ++n) {
            Cell& cell = m_cells[c][n];
            const bool known = CountKnown(c, n);
            // A class whose count is not known gets an empty text rather than a number.
            const auto text = [&](int count) {
                return known ? classcounttext(count, DecimalComma()) : wxString();
            };
            cell.counts[0]->SetLabel(text(bDecimation ? column.total[n] : column.kept[n]));
            if (bDecimation)
                cell.counts[1]->SetLabel(text(column.kept[n]));
        }
    }
}

// Measures the labels, not the counts, so SetCountTexts has to run first. The 20 taken off is
// allowed for in the offsets of LayoutLineCountChart.
int LineCountChartPanel::WidestCount() const {
    int widest = 0;
    for (const auto& column : m_cells)
        for (const Cell& cell : column)
            for (int r = 0; r < iCountRows; ++r)
                widest = std::max(widest, cell.counts[r]->GetSize().x - 20);
    return widest;
}

// The count labels of the pages that share their width are as wide as the widest of them.
void LineCountChartPanel::UpdateValues(int) {
    UpdateLineCountLabel();
    if (!RowsMade())
        return;
    // Renews the kept lengths that DrawColumn reads when the Refresh at the end leads to a
    // repaint.
    Counts().ComputeKeptLengths();
    SetCountTexts();
    ChartsNotebook* notebook = Notebook();
    if (!SharesCountWidth()) {
        iCountWidth = WidestCount();
        LayoutLineCountChart();
    } else {
        // The other pages are called only when the shared width has grown. If it was 30 and this
        // page needs 40, a page needing 35 takes over 40, finds itself no wider and calls nobody,
        // which ends the recursion.
        const bool wider = WidestCount() > notebook->iSharedLabelWidth;
        if (wider)
            notebook->iSharedLabelWidth = WidestCount();
        iCountWidth = notebook->iSharedLabelWidth;
        LayoutLineCountChart();
        for (size_t page = 0; wider && page < notebook->GetPageCount(); ++page)
            if (auto* other = dynamic_cast<LineCountChartPanel*>(notebook->GetPage(page));
                other && other != this && other->SharesCountWidth())
                other->UpdateValues(0);
    }
    if (bDecimation)
        EnableButtons();
    Refresh();
}

// With ShownClasses() at 13, class 13 lies at iFirstBarY and class 0 thirteen bar heights below
// it.
int LineCountChartPanel::RowY(int n) const {
    return (ShownClasses() - n) * iBarHeight + iFirstBarY;
}

// Left edge of the bars. With widths 10 and 30 and no decimation, column 0 starts at 113 and
// column 1 at 346. The step of 233 is the same as that of x in LayoutLineCountChart, and both must
// change together. For decimation, d adds room for the buttons and the second count.
int LineCountChartPanel::TrackX(int column) const {
    const int d = bDecimation ? iCountWidth + 30 + iMF_BMPSZm4 : 0;
    return (column + 1) * (iNumberWidth + iCountWidth + d) + 193 * column + 73;
}

wxString LineCountChartPanel::CountText(int column, int n, int row) const {
    const wxStaticText* label = m_cells[column][n].counts[row];
    return label && label->IsShown() ? label->GetLabel() : wxString();
}

wxRect LineCountChartPanel::ClassBar(int column, int n) const {
    return wxRect(TrackX(column), RowY(n), Counts().Column(column).full[n], iBarHeight);
}

void LineCountChartPanel::LayoutLineCountChart() {
    const int n0 = iNumberWidth;
    const int k = iCountWidth;
    const int d = bDecimation ? k + 30 + iMF_BMPSZm4 : 0;
    const int o = Notebook()->iLabelOffsetY;
    for (int c = 0; c < countColumns; ++c) {
        const int x = (n0 + k + 193) * c + 15 + d * c;
        // Centres the header over the bar track, which is 100 wide.
        pHeaders[c]->Move(TrackX(c) + (100 - pHeaders[c]->GetSize().x) / 2, iHeaderY);
        for (int n = 0; n <= ShownClasses(); ++n) {
            const Cell& cell = m_cells[c][n];
            const int y = RowY(n);
            moveright(cell.number, x + n0 + 18, y + o);
            // A count label is up to k + 20 wide, so the widest one starts 10 to the right of the
            // class number.
            moveright(cell.counts[0], x + n0 + k + 48, y + o);
            for (int action = 0; bDecimation && action < 4; ++action)
                cell.buttons[action]->Move(x + n0 + k + 53 + action * iMF_BMPSZ, y);
            if (bDecimation)
                moveright(cell.counts[1], x + n0 + 2 * k + 78 + iMF_BMPSZm4, y + o);
        }
    }
    // Called last, so that a derived page can start from the final positions of the controls.
    LayoutChart();
}

void LineCountChartPanel::EnableButtons() {
    for (int c = 0; c < countColumns; ++c) {
        const CountColumn& column = Counts().Column(c);
        for (int n = 0; n <= ShownClasses(); ++n) {
            const Cell& cell = m_cells[c][n];
            // Hidden buttons belong to classes without lines to move. The pointers are null
            // outside decimation, so this method must be called only there.
            if (!cell.buttons[0]->IsShown())
                continue;
            // Without a known kept count the buttons cannot be judged against the total, so all
            // four are disabled.
            if (column.kept[n] == noCount) {
                for (wxBitmapButton* button : cell.buttons)
                    button->Disable();
                continue;
            }
            EnableRow(cell.buttons.data(), column.total[n], column.kept[n]);
        }
    }
}

void LineCountChartPanel::OnChartButton(wxCommandEvent& event) {
    if (!bDecimation) {
        event.Skip();
        return;
    }
    const int a = event.GetId() - firstButton;
    // An offset of 10 is column 0, row 10 / 4 = 2, thus class countClasses - 3, and action 10 % 4
    // = 2.
    RemoveOrReturnLines(a / 84, countClasses - 1 - (a / 4) % countClasses, a % 4);
}

void LineCountChartPanel::RemoveOrReturnLines(int c, int n, int action) {
    const CountColumn& column = Counts().Column(c);
    RemoveOrReturnFromList(column.lines[n], column.total[n], column.kept[n], action);
}

void LineCountChartPanel::OnPaintPanel(wxPaintEvent&) {
    wxPaintDC dc(this);
    for (int c = 0; c < countColumns; ++c)
        DrawColumn(dc, c);
}

void LineCountChartPanel::DrawColumn(wxDC& dc, int c) const {
    const CountColumn& column = Counts().Column(c);
    const int left = TrackX(c);
    const int h = iBarHeight;
    for (int n = 0; n <= ShownClasses(); ++n) {
        if (!ClassShown(c, n))
            continue;
        const int y = RowY(n);
        const int full = column.full[n];
        dc.SetPen(bDrawActive ? penBlack : penInactive);
        dc.SetBrush(!bDrawActive ? brushRemoved : column.highlight[n] ? brushRed : brushGreen);
        if (full > 0)
            dc.DrawRectangle(left, y, full, h);
        // The removed part is painted over the end of the full bar: with full 60 and kept 45 it
        // covers 15 from left + 45.
        const int removed = full - column.keptLength[n];
        if (removed > 0) {
            dc.SetBrush(brushRemoved);
            dc.DrawRectangle(left + column.keptLength[n], y, removed, h);
        }
        if (bDrawActive) {
            dc.SetPen(penBlack);
            dc.SetBrush(brushBlack);
        } else {
            dc.SetPen(penInactiveWide);
            dc.SetBrush(brushInactive);
        }
        // Fills the rest of the track, so a full length of 60 leaves 40 to fill and a bar of 100
        // leaves nothing.
        if (full < 100)
            dc.DrawRectangle(left + full, y, 100 - full, h);
    }
    // A low end of -1 means no bracket. Otherwise it runs from the bottom of the lowest class to
    // the top of the highest, overlaps the track by 7 on both sides and is closed only on the
    // right.
    if (column.bracketLow != -1) {
        dc.SetPen(bDrawActive ? penRed : penInactive);
        const int y1 = RowY(column.bracketLow) + h - 1;
        const int y2 = RowY(column.bracketHigh);
        dc.DrawLine(left - 7, y1, left + 107, y1);
        dc.DrawLine(left - 7, y2, left + 107, y2);
        dc.DrawLine(left + 107, y2, left + 107, y1);
    }
    // A mark above the highest shown class is left out, as its line would lie above the first bar.
    if (column.resultMark != -1 && column.resultMark <= ShownClasses()) {
        dc.SetPen(bDrawActive ? penGreenWide : penInactiveWide);
        const int y = RowY(column.resultMark) + h / 2 - 1;
        dc.DrawLine(left - 7, y, left + 107, y);
    }
}
