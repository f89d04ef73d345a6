/*
 * Shows two bar charts side by side, one of lines per probability class and one of lines per
 * number of correct tips, with counts and, when bDecimation is set, remove and return buttons. A
 * refresh recalculates m_chart, writes the texts and calls UpdateValues, which measures the labels
 * and runs LayoutChart only when a layout is pending or a width has changed. LayoutChart stores
 * the bar positions and m_marks that the paint code reads, so it has to run before painting.
 * Building the rows also settles the row height, button size and label offset kept in shared
 * members.
 */
#include "vrt/gui/charts/probabilitychartpanel.h"

#include "vrt/gui/charts/chartsframe.h"
#include "vrt/gui/document/tipsdoc.h"

#include <algorithm>
#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

namespace {

constexpr int ID_PROBABILITY_PAGE = 7585;
// The ids from 10 to 73 belong to the class buttons, four per class, and those from 74 on to the
// correct-tip buttons. OnChartButton relies on this split of 64 ids, which has room for 16
// classes.
constexpr int firstClassButton = 10;
constexpr int firstCorrectButton = 74;

// Returns the larger of the current width and the label's width less the fixed room that the
// layout adds back. A label 75 wide with less = 60 gives 15, which replaces a current 10 but not a
// current 20.
int widest(int current, const wxStaticText* label, int less) {
    return std::max(current, label->GetSize().x - less);
}

} // namespace

ProbabilityChartPanel::ProbabilityChartPanel(ChartsNotebook* notebook)
    : ChartPage(notebook, ID_PROBABILITY_PAGE) {
    // BuildRows sets the offset only if the button is taller than a row, so it has to start from 0
    // here.
    if (bDecimation)
        notebook->iLabelOffsetY = 0;
    // The first page makes its rows at once, before the other pages are made: its first button
    // sets the row height and the button size that every page takes.
    bRowsMade = true;
    BuildRows();
    InitTexts();
    InitControls();
}

// Creates all labels and buttons at provisional places; LayoutChart moves them once the texts are
// known. The order matters in the first row, where the first button has to exist before any label
// is made, because its size changes the row height and the label offset.
void ProbabilityChartPanel::BuildRows() {
    ChartsNotebook* notebook = Notebook();
    for (int c = 0; c < probabilityClasses; ++c) {
        const int y = iFirstBarY + c * iBarHeight;
        int labelY = y + notebook->iLabelOffsetY;
        for (int action = 0; bDecimation && action < 4; ++action) {
            wxBitmapButton* button = CreateDecimateButton(firstClassButton + 4 * c + action, action,
                                                          wxPoint(109 + action * iMF_BMPSZ, y));
            m_classButtons[c][action] = button;
            // Only the very first button is measured. Row 0 starts at iFirstBarY whatever the row
            // height is, so its y stays valid when iBarHeight changes below, and later rows use
            // the new height.
            if (c > 0 || action > 0)
                continue;
            const wxSize best = button->GetBestSize();
            iMF_BMPSZ = best.x;
            iMF_BMPSZm4 = 4 * best.x;
            button->SetSize(best);
            if (best.y > iBarHeight) {
                // Half the extra height, rounded up, moves the labels down to the middle of the
                // buttons. A row of 20 and a button of 25 give an offset of 3 and a new row height
                // of 25.
                notebook->iLabelOffsetY = (best.y - iBarHeight + 1) / 2;
                // labelY was computed with the old offset, so it is renewed for the labels of this
                // first row.
                labelY = y + notebook->iLabelOffsetY;
                iBarHeight = iDecimateBalkenH = best.y;
            }
        }
        m_classLabels[c] =
            new ChartLabel(this, wxEmptyString, wxPoint(15, labelY), wxSize(60, iBarHeight));
        for (int r = 0; r < iCountRows; ++r)
            m_classCounts[c][r] =
                new ChartLabel(this, wxEmptyString, wxPoint(84 + r * (iMF_BMPSZm4 + 30), labelY));
    }
    m_resultLabel =
        new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(60, iBarHeight));
    // The second count column and the buttons take iMF_BMPSZm4 + 30 more pixels, which is the
    // whole difference between the two values.
    const int x0 = bDecimation ? iMF_BMPSZm4 + 358 : 328;
    for (int i = 0; i < correctTipRows; ++i) {
        const int y = iFirstBarY + i * iBarHeight;
        const int labelY = y + notebook->iLabelOffsetY;
        // Index i runs from the top down, so it stands for 20 - i correct tips; the rest of the
        // class converts with 20 - k in the same way.
        m_correctLabels[i] =
            new ChartLabel(this, wxString::Format("%d:", 20 - i), wxPoint(x0, labelY));
        for (int r = 0; r < iCountRows; ++r)
            m_correctCounts[i][r] = new ChartLabel(
                this, wxEmptyString, wxPoint(x0 + 28 + r * (iMF_BMPSZm4 + 30), labelY));
        for (int action = 0; bDecimation && action < 4; ++action)
            m_correctButtons[i][action] =
                CreateDecimateButton(firstCorrectButton + 4 * i + action, action,
                                     wxPoint(x0 + 53 + action * iMF_BMPSZ, y));
    }
}

void ProbabilityChartPanel::InitTexts() {
    pDescription->SetLabel(
        bDecimation
            ? _("Remove lines depending on the probability or on the number of correct tips:")
            : _("This panel shows the probability of the lines and of the number of correct "
                "tips."));
    pHeaders[0]->SetLabel(_("Probabilities"));
    pHeaders[1]->SetLabel(_("Correct Tips"));
    // This page has two charts, so the third header of the base is not needed.
    pHeaders[2]->Hide();
    // These tooltips depend only on the number of correct tips and are set once, while those of
    // the classes are renewed with each refresh.
    for (int i = 0; bDecimation && i < correctTipRows; ++i) {
        const auto tips = ProbabilityChart::CorrectTooltips(20 - i);
        for (int action = 0; action < 4; ++action)
            m_correctButtons[i][action]->SetToolTip(tips[action]);
    }
}

void ProbabilityChartPanel::RefreshValues() {
    // Forces a layout in UpdateValues even if no width changes, since the marks and the number of
    // correct-tip rows can differ with new data.
    m_layoutPending = true;
    ChartPanel::RefreshValues();
    iLines = pDocument->iCalcLines;
    iMatches = pDocument->iMatches;
    // The texts below are read from the chart, so it has to be recalculated first.
    m_chart.Refresh(DecimalComma());
    SetClassTexts();
    SetCorrectTexts();
    UpdateValues(0);
}

void ProbabilityChartPanel::SetClassTexts() {
    for (int c = 0; c < probabilityClasses; ++c) {
        m_classLabels[c]->SetLabel(m_chart.ClassLabel(c));
        m_classCounts[c][0]->SetLabel(m_chart.ClassCount(c, 0));
        if (!bDecimation)
            continue;
        const bool lines = m_chart.ClassHasLines(c);
        const auto tips = m_chart.ClassTooltips(c);
        for (int action = 0; action < 4; ++action) {
            // A class without lines has nothing to remove or return, so its buttons are hidden;
            // EnableButtons skips the same classes.
            m_classButtons[c][action]->Show(lines);
            m_classButtons[c][action]->SetToolTip(tips[action]);
        }
    }
}

// The rows above the highest reachable number of correct tips are hidden.
void ProbabilityChartPanel::SetCorrectTexts() {
    const int top = m_chart.TopCorrect();
    for (int i = 0; i < correctTipRows; ++i) {
        const int k = 20 - i;
        m_correctLabels[i]->Show(k <= top);
        for (int r = 0; r < iCountRows; ++r)
            m_correctCounts[i][r]->Show(k <= top);
        // The text is also set for hidden rows, which is why MeasureWidths has to leave them out.
        m_correctCounts[i][0]->SetLabel(m_chart.CorrectCount(k, 0));
        for (int action = 0; bDecimation && action < 4; ++action)
            m_correctButtons[i][action]->Show(m_chart.CorrectRowHasButtons(k));
    }
}

void ProbabilityChartPanel::UpdateValues(int) {
    UpdateLineCountLabel();
    m_chart.Update(DecimalComma());
    for (int c = 0; bDecimation && c < probabilityClasses; ++c)
        m_classCounts[c][1]->SetLabel(m_chart.ClassCount(c, 1));
    // The index 20 - k needs TopCorrect to be at most 20.
    for (int k = 0; bDecimation && k <= m_chart.TopCorrect(); ++k)
        m_correctCounts[20 - k][1]->SetLabel(m_chart.CorrectCount(k, 1));
    // The kept counts have to be written before this, or a label that has grown would be missed.
    const Widths widths = MeasureWidths();
    if (m_layoutPending || !(widths == m_laidOut)) {
        m_widths = widths;
        LayoutChart();
    }
    if (bDecimation)
        EnableButtons();
    Refresh();
}

// The widths only grow, so that the columns do not jump while lines are removed.
ProbabilityChartPanel::Widths ProbabilityChartPanel::MeasureWidths() const {
    // Starting from the stored widths is what keeps them from shrinking. The result label is the
    // exception: its width is taken as it is, or 0 without a result.
    Widths widths = m_widths;
    for (int c = 0; c < probabilityClasses; ++c) {
        widths.classLabel = widest(widths.classLabel, m_classLabels[c], 60);
        for (int r = 0; r < iCountRows; ++r)
            widths.classCount = widest(widths.classCount, m_classCounts[c][r], 20);
    }
    for (int i = 0; i < correctTipRows; ++i) {
        if (20 - i > m_chart.TopCorrect())
            continue;
        widths.correctLabel = widest(widths.correctLabel, m_correctLabels[i], 18);
        for (int r = 0; r < iCountRows; ++r)
            widths.correctCount = widest(widths.correctCount, m_correctCounts[i][r], 20);
    }
    // A result class of -1 still counts as a result here; only values below it mean that there is
    // none.
    widths.resultLabel = m_chart.ResultClass() >= -1 ? m_resultLabel->GetSize().x : 0;
    return widths;
}

// The rectangle covers all lines of the class, including removed ones, and is valid only after
// LayoutChart has set m_barLeft.
wxRect ProbabilityChartPanel::ClassBar(int c) const {
    return wxRect(m_barLeft, iFirstBarY + c * iBarHeight, m_chart.ClassFull(c), iBarHeight);
}

// The highest reachable number stands in the first row. With TopCorrect at 12, k = 12 is at
// iFirstBarY and k = 0 is 12 rows below it.
int ProbabilityChartPanel::CorrectRowY(int k) const {
    return iFirstBarY + (m_chart.TopCorrect() - k) * iBarHeight;
}

// Works from left to right: class labels, counts and buttons, the class bars, the result text,
// then the same columns for the correct tips. Each block starts from the widths of those before
// it, so a change to one offset moves all that follows.
void ProbabilityChartPanel::LayoutChart() {
    m_layoutPending = false;
    const int h = iBarHeight;
    const int o = Notebook()->iLabelOffsetY;
    const int w1 = m_widths.classLabel;
    const int w2 = m_widths.classCount;
    const int w3 = m_widths.correctLabel;
    const int w4 = m_widths.correctCount;
    for (int c = 0; c < probabilityClasses; ++c) {
        const int y = iFirstBarY + c * h;
        // The label becomes w1 + 60 wide, which MeasureWidths reads back as w1, so the layout does
        // not cause another one.
        m_classLabels[c]->SetSize(15, y + o, w1 + 60, h);
        // With w1 = 0, w2 = 10 and buttons 20 wide, the two counts end at 114 and 114 + 120 = 234,
        // and the bars start 24 further on at 258.
        for (int r = 0; r < iCountRows; ++r)
            moveright(m_classCounts[c][r], w1 + w2 + 104 + r * (iMF_BMPSZm4 + w2 + 30), y + o);
        for (int action = 0; bDecimation && action < 4; ++action)
            m_classButtons[c][action]->Move(w1 + w2 + 109 + action * iMF_BMPSZ, y);
    }
    m_barLeft = w1 + w2 + 104 + (iCountRows - 1) * (iMF_BMPSZm4 + w2 + 30) + 24;
    pHeaders[0]->Move(m_barLeft + (110 - pHeaders[0]->GetSize().x) / 2, iHeaderY);

    // The marks are y positions on the page and depend on the row height, so they are recomputed
    // with each layout and kept for painting.
    m_marks = m_chart.Marks(iFirstBarY, h);
    const bool result = m_chart.ResultClass() >= -1;
    m_resultLabel->Show(result);
    if (result) {
        m_resultLabel->SetLabel(m_chart.ResultText(DecimalComma()));
        // The text has to be set before the label is sized, because its best width feeds into the
        // position of everything to its right.
        m_resultLabel->SetSize(m_resultLabel->GetBestSize().x, h);
        // Starts 10 pixels after the end of the result line, which reaches to m_barLeft + 117, and
        // is centred on that line.
        m_resultLabel->Move(m_barLeft + 127, m_marks.result - h / 2);
    }
    const int resultWidth = result ? m_resultLabel->GetSize().x : 0;
    // Stored so that the next MeasureWidths finds the same value and does not ask for a new
    // layout.
    m_widths.resultLabel = resultWidth;

    // Base of the correct-tip columns. The two sums differ because the class bars start further
    // right with a second count column; in both modes the number labels begin w2 + 38 pixels after
    // the result text.
    const int p =
        w1 + w2 + 109 + w3 + resultWidth + (bDecimation ? 2 * w2 + iMF_BMPSZm4 + 184 : w2 + 154);
    for (int k = 0; k <= m_chart.TopCorrect(); ++k) {
        const int i = 20 - k;
        const int y = CorrectRowY(k);
        moveright(m_correctLabels[i], p + 48, y + o);
        for (int r = 0; r < iCountRows; ++r)
            moveright(m_correctCounts[i][r], p + w4 + 78 + r * (iMF_BMPSZm4 + w4 + 30), y + o);
        for (int action = 0; bDecimation && action < 4; ++action)
            m_correctButtons[i][action]->Move(p + w4 + 83 + action * iMF_BMPSZ, y);
    }
    // The bars start 10 pixels after the last count column, and the header is centred over their
    // full width of 100.
    m_correctLeft = p + w4 + 78 + (iCountRows - 1) * (iMF_BMPSZm4 + w4 + 30) + 10;
    pHeaders[1]->Move(m_correctLeft + (100 - pHeaders[1]->GetSize().x) / 2, iHeaderY);
    // Records the widths this layout used; UpdateValues compares new measurements with them.
    m_laidOut = m_widths;
    // The taller column decides the height: the classes end at row 15, the correct tips at the row
    // for 0. With TopCorrect at 12 the classes decide, with 20 the correct tips.
    EnsureFrameSize(0, std::max(iFirstBarY + 15 * h, CorrectRowY(0)) + 140 + h);
}

void ProbabilityChartPanel::EnableButtons() {
    for (int c = 0; c < probabilityClasses; ++c)
        if (m_chart.ClassHasLines(c))
            EnableRow(m_classButtons[c].data(), m_chart.ClassTotal(c), m_chart.ClassWorkingKept(c));
    // The limit of 20 keeps the index 20 - k from going negative when there are more matches.
    for (int k = 0; k <= std::min(iMatches, 20); ++k)
        if (m_chart.CorrectRowHasButtons(k))
            EnableRow(m_correctButtons[20 - k].data(), m_chart.CorrectTotal(k),
                      m_chart.CorrectWorkingKept(k));
}

void ProbabilityChartPanel::OnChartButton(wxCommandEvent& event) {
    // Turns the id back into a row and an action. The second button of the row for 18 correct tips
    // has i = 2 and id 74 + 8 + 1 = 83, so v = 73, q = 18, action = 1 and k = 36 - 18 = 18.
    const int v = event.GetId() - firstClassButton;
    const int q = v / 4;
    const int action = v % 4;
    if (v <= 63) {
        RemoveOrReturnFromList(m_chart.ClassLines(q), m_chart.ClassTotal(q),
                               m_chart.ClassWorkingKept(q), action);
        return;
    }
    // The correct-tip buttons start at v = 64, so q is 16 + i and 36 - q equals 20 - i.
    const int k = 36 - q;
    RemoveOrReturnFromList(m_chart.CorrectLines(k), m_chart.CorrectTotal(k),
                           m_chart.CorrectWorkingKept(k), action);
}

void ProbabilityChartPanel::OnPaintPanel(wxPaintEvent&) {
    wxPaintDC dc(this);
    DrawClasses(dc);
    DrawCorrectTips(dc);
}

void ProbabilityChartPanel::DrawClasses(wxDC& dc) const {
    const int h = iBarHeight;
    if (bDrawActive) {
        dc.SetPen(penBlack);
        dc.SetBrush(brushBlack);
    } else {
        dc.SetPen(penInactiveWide);
        dc.SetBrush(brushInactive);
    }
    // The background spans the full 110 pixels of every class; the bars are painted over it, so it
    // has to come first.
    dc.DrawRectangle(m_barLeft, iFirstBarY, 110, probabilityClasses * h);
    const wxBrush lime(wxColour("LIME GREEN"));
    dc.SetPen(bDrawActive ? penBlack : penInactive);
    for (int c = 0; c < probabilityClasses; ++c) {
        // An empty class is skipped and shows only the background.
        const int full = m_chart.ClassFull(c);
        if (full == 0)
            continue;
        const int y = iFirstBarY + c * h;
        if (!bDrawActive)
            dc.SetBrush(brushRemoved);
        else
            switch (m_chart.Colour(c, m_marks)) {
            case ClassColour::green:
                dc.SetBrush(brushGreen);
                break;
            case ClassColour::red:
                dc.SetBrush(brushRed);
                break;
            case ClassColour::lime:
                dc.SetBrush(lime);
                break;
            }
        dc.DrawRectangle(m_barLeft, y, full, h);
        const int kept = m_chart.ClassKept(c);
        // Kept lines stay at the left. With full 80 and kept 50, the last 30 pixels are repainted
        // with the removed brush.
        if (kept < full) {
            dc.SetBrush(brushRemoved);
            dc.DrawRectangle(m_barLeft + kept, y, full - kept, h);
        }
    }
    // The marks are drawn after the bars so that they stay visible. The line reaches 7 pixels
    // beyond the 110 wide background on both sides.
    if (m_marks.result != -1) {
        dc.SetPen(bDrawActive ? penGreenWide : penInactiveWide);
        dc.DrawLine(m_barLeft - 7, m_marks.result, m_barLeft + 117, m_marks.result);
    }
    // The bracket needs both ends: two horizontal lines joined by a vertical one at the right. If
    // either limit is -1, nothing is drawn.
    if (m_marks.limitTop != -1 && m_marks.limitBottom != -1) {
        dc.SetPen(bDrawActive ? penRed : penInactive);
        const int right = m_barLeft + 117;
        dc.DrawLine(m_barLeft - 7, m_marks.limitTop, right, m_marks.limitTop);
        dc.DrawLine(m_barLeft - 7, m_marks.limitBottom, right, m_marks.limitBottom);
        dc.DrawLine(right, m_marks.limitTop, right, m_marks.limitBottom);
    }
}

void ProbabilityChartPanel::DrawCorrectTips(wxDC& dc) const {
    const int h = iBarHeight;
    const int rows = m_chart.DrawnCorrectRows();
    const int y0 = CorrectRowY(0);
    if (bDrawActive) {
        dc.SetPen(penBlack);
        dc.SetBrush(brushBlack);
    } else {
        dc.SetPen(penInactiveWide);
        dc.SetBrush(brushInactive);
    }
    // Row 0 is at the bottom and the rows grow upwards, so the background starts rows * h above y0
    // and covers rows + 1 rows, from 0 to rows.
    dc.DrawRectangle(m_correctLeft, y0 - rows * h, 100, (rows + 1) * h);
    dc.SetPen(bDrawActive ? penBlack : penInactive);
    // The second condition keeps k within the table of correct-tip rows if the chart reports more
    // rows to draw.
    for (int k = 0; k <= rows && k < correctTipRows; ++k) {
        const int full = m_chart.CorrectFull(k);
        if (full == 0)
            continue;
        const int y = y0 - k * h;
        if (bDrawActive) {
            wxColour colour;
            // SetRGB expects the colour packed as 0x00BBGGRR, with red in the lowest byte.
            colour.SetRGB(static_cast<wxUint32>(m_chart.CorrectColour(k)));
            dc.SetBrush(wxBrush(colour));
        } else {
            dc.SetBrush(brushRemoved);
        }
        dc.DrawRectangle(m_correctLeft, y, full, h);
        const int kept = m_chart.CorrectKept(k);
        if (kept < full) {
            dc.SetBrush(brushRemoved);
            dc.DrawRectangle(m_correctLeft + kept, y, full - kept, h);
        }
    }
}
