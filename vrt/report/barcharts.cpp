// The bar charts of the report: their counts, texts and widths fitted to the page once per
// report, and the drawing of one chart kind with its sub-charts side by side or below each other.
#include "vrt/report/vrtpdf.h"

#include <algorithm>
#include <cmath>
#include <wx/intl.h>

#include "vrt/charts/chartkit.h"
#include "vrt/charts/linecountchart.h"
#include "vrt/model/document/tipsdocmodel.h"

namespace {

// A fitted bar gives up at most a quarter of its 100 points.
constexpr int fullBar = 100;
// The casts and comparisons count bar lengths in whole points, so a bar of 100 points keeps at
// least 75 after a cut.
constexpr int barCut = fullBar / 4;

// Takes `cut` off the bars of the kinds and shrinks their gaps so that `excess` is gone: the
// bars give up to a quarter, the gaps (`gaps` of them across) the rest.
void cutcharts(ChartWidths& widths, std::initializer_list<int> kinds, double excess, int across,
               double gaps) {
    // The cut is rounded down to whole points, so the gaps take the fraction as well as what lies
    // beyond the cap of 25. An excess of 50 over 3 sub-charts cuts 16 points each and leaves 2 for
    // the gaps.
    const int cut = std::min(static_cast<int>(excess / across), barCut);
    const double rest = excess - across * cut;
    for (int k : kinds) {
        const auto i = static_cast<std::size_t>(k);
        if (!widths.chosen[i])
            continue;
        widths.barLength[i] -= cut;
        if (rest <= 0)
            continue;
        // With gaps of 15, 20 and 40 points and three sub-charts, gaps is 199. An excess of 99
        // cuts 25 points off each bar, the rest is 24 and f is about 0.88, so the gap of 40
        // becomes about 35.
        const double f = 1 - rest / gaps;
        // The count width includes the gap of 1.5 units before the text, so it must lose the same
        // amount as that gap. This has to happen before gap15 itself is scaled, or the loss would
        // come out too small.
        widths.count[i] -= widths.gap15[i] - f * widths.gap15[i];
        widths.gap15[i] *= f;
        widths.gap2[i] *= f;
        widths.gap4[i] *= f;
    }
}

// The excess of `across` sub-charts with count width `count` over the page, and the gaps that
// may shrink to take it.
struct Across {
    double excess;
    double gaps;
};

// Measures n sub-charts of kind k in one row, plus 0.7 of gap2 for the marks that stick out on the
// right. The gaps include gap15, which sits inside the count width, but not the label and count
// texts, which cannot shrink. With label 20, count 45, gap2 20 and bar 100 a sub-chart takes 185
// points, and three with gaps of 40 between them take 649.
Across across(const ChartWidths& widths, std::size_t k, double count, int n, double pageWidth) {
    const double sub = widths.label + count + widths.gap2[k] + widths.barLength[k];
    return {n * sub + (n - 1) * widths.gap4[k] + 0.7 * widths.gap2[k] - pageWidth,
            n * (widths.gap15[k] + widths.gap2[k]) + (n - 1) * widths.gap4[k] +
                0.7 * widths.gap2[k]};
}

// The limit matches what cutcharts can take: 25 points per bar and a quarter of the gaps. Three
// sub-charts with gaps of 199 can lose up to 124.75 points.
bool fitsbycut(const Across& a, int n) {
    return a.excess <= n * barCut + a.gaps / 4;
}

} // namespace

// Tries one common count width first, so that the charts of the different kinds line up below each
// other. Only when three sub-charts of that width cannot be cut to the page are the equals chart
// and the tips charts fitted on their own. What still does not fit keeps its full size, and
// DrawBarChart puts the next sub-chart below.
void fitchartwidths(ChartWidths& widths, double pageWidth) {
    // chartKinds stands for no chosen kind; the loop leaves the first chosen one here. Its gaps
    // and bar length serve for the common fit, as PrepareChartData gives the same ones to the
    // chosen kinds.
    std::size_t any = chartKinds;
    double widest = 0;
    for (std::size_t k = 0; k < chartKinds; ++k)
        if (widths.chosen[k]) {
            any = std::min(any, k);
            widest = std::max(widest, widths.count[k]);
        }
    if (any == chartKinds)
        return;
    // The separate fit further down needs the original count widths, which the next loop
    // overwrites with the widest.
    const auto own = widths.count;
    for (std::size_t k = 0; k < chartKinds; ++k)
        if (widths.chosen[k])
            widths.count[k] = widest;
    const Across all = across(widths, any, widest, 3, pageWidth);
    if (all.excess <= 0)
        return;
    if (fitsbycut(all, 3)) {
        cutcharts(widths, {0, 1, 2}, all.excess, 3, all.gaps);
        return;
    }
    // Fitted apart: the equals chart with its own count width, the tips charts with theirs.
    const double tipsCount = std::max(widths.chosen[1] ? own[1] : 0, widths.chosen[2] ? own[2] : 0);
    // Both tips charts get the wider of their two counts, so one calculation fits them together
    // and their columns stay aligned.
    widths.count = {own[0], tipsCount, tipsCount};
    // A single equals chart has no neighbour to make room for and is left as it is.
    if (widths.chosen[0] && widths.subCharts[0] >= 2) {
        const Across two = across(widths, 0, own[0], 2, pageWidth);
        if (two.excess > 0 && fitsbycut(two, 2))
            cutcharts(widths, {0}, two.excess, 2, two.gaps);
    }
    const std::size_t tips = widths.chosen[1] ? 1 : 2;
    if (!widths.chosen[tips])
        return;
    // Three in a row are preferred. If they fit without a cut, two do as well, so neither branch
    // below changes anything.
    const Across three = across(widths, tips, tipsCount, 3, pageWidth);
    if (three.excess > 0 && fitsbycut(three, 3)) {
        cutcharts(widths, {1, 2}, three.excess, 3, three.gaps);
        return;
    }
    // With two in a row the third sub-chart goes below, and the cut only has to make room for the
    // pair.
    const Across two = across(widths, tips, tipsCount, 2, pageWidth);
    if (two.excess > 0 && fitsbycut(two, 2))
        cutcharts(widths, {1, 2}, two.excess, 2, two.gaps);
}

// The kept length is worked out from the full length just found, so both parts of a bar share one
// scale.
std::array<int, 2> chartbarlengths(int all, int kept, int largest, int length) {
    const int full = fullbarlength(all, largest, 8, length);
    return {full, keptbarlength(kept, all, full, largest, 4, length)};
}

// The highest value of the rows: the matches with chances.
int TipsPdfDocument::ChartRowCount() const {
    // The value 0 has a row of its own, so 13 matches with chances give 14 rows, as long as
    // chartRows allows them. The clamp keeps the result between 1 and chartRows.
    return std::clamp(doc.iMatchesWithChances, 0, chartRows - 1) + 1;
}

// Has to run before the charts are drawn, because drawing reads the counts, texts, widths and
// numbers of sub-charts set here. Bit k of charts chooses kind k: 5 chooses the equals chart and
// the second tips chart.
void TipsPdfDocument::PrepareChartData(unsigned int charts) {
    m_aChartCounts = {};
    m_adChartWidth = {};
    m_adChartGap15 = m_adChartGap2 = m_adChartGap4 = {};
    ChartWidths widths;
    const double g = Size(10);
    for (std::size_t k = 0; k < chartKinds; ++k) {
        widths.chosen[k] = (charts & (1u << k)) != 0;
        if (!widths.chosen[k])
            continue;
        widths.gap15[k] = 1.5 * g;
        widths.gap2[k] = 2 * g;
        widths.gap4[k] = 4 * g;
        widths.barLength[k] = fullBar;
        m_anSubCharts[k] = 3;
    }
    // Must be settled before CountChartRows, which reads it to decide which kept pairs to take
    // over. The second sub-chart needs valid duplicates and condition 0 shown.
    m_anSubCharts[0] = !doc.equals.bEqualsValid                               ? 0
                       : doc.equals.bDuplicatesValid && doc.ConditionShown(0) ? 2
                                                                              : 1;
    widths.subCharts = m_anSubCharts;
    // The text widths below depend on the current font, so it has to be the one DrawBarChart
    // selects for the rows.
    SelectFont(PDF_REGULAR, Size(0));
    for (int k = 0; k < chartKinds; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (widths.chosen[i])
            CountChartRows(k);
        // Kinds that were not chosen get texts too, made from their cleared counts, but they do
        // not influence the widths.
        FillChartTexts(k);
        if (!widths.chosen[i])
            continue;
        // One label width serves the chosen kinds together, while the count width is kept per kind
        // and is the widest of its three columns.
        for (const wxString& label : m_astrChartText[i][0])
            widths.label = std::max(widths.label, GetStringWidth(label));
        for (std::size_t c = 1; c < 4; ++c)
            for (const wxString& count : m_astrChartText[i][c])
                widths.count[i] =
                    std::max(widths.count[i], GetStringWidth(count) + widths.gap15[i]);
    }
    fitchartwidths(widths, m_dWidth);
    for (std::size_t k = 0; k < chartKinds; ++k) {
        if (!widths.chosen[k])
            continue;
        // Entry 0 is the label column and entry 1 + c the count column of sub-chart c. The three
        // are equal, which DrawBarChart relies on when it takes the width of one sub-chart for the
        // next.
        m_adChartWidth[k] = {widths.label, widths.count[k], widths.count[k], widths.count[k]};
        m_adChartGap15[k] = widths.gap15[k];
        m_adChartGap2[k] = widths.gap2[k];
        m_adChartGap4[k] = widths.gap4[k];
        m_anBarLength[k] = widths.barLength[k];
    }
}

// The pairs of lines by equal tips from the document's statistics; the lines by their tips per
// line counted as the charts window counts them.
void TipsPdfDocument::CountChartRows(int kind) {
    const int rows = ChartRowCount();
    auto& counts = m_aChartCounts[static_cast<std::size_t>(kind)];
    if (kind == 0) {
        const EqualsStatistics& equals = doc.equals;
        for (int r = 0; r < rows; ++r) {
            // Row 0 is the top row and holds the highest value: with 14 rows it takes the pairs
            // with 13 equal tips and row 13 those with none.
            const auto v = static_cast<std::size_t>(rows - 1 - r);
            const auto row = static_cast<std::size_t>(r);
            if (equals.bEqualsValid)
                counts[0][0][row] = static_cast<uint32_t>(equals.aiEqualsPairs[v]);
            if (equals.bDuplicatesValid)
                counts[1][0][row] = static_cast<uint32_t>(equals.aiDuplicatesPairs[v]);
            // Kept pairs are taken only for sub-charts that will be drawn, while the total pairs
            // depend on their validity flags alone. What is skipped stays 0 from the clearing.
            if (m_anSubCharts[0] >= 1)
                counts[0][1][row] = static_cast<uint32_t>(equals.aiEqualsPairsKept[v]);
            if (m_anSubCharts[0] >= 2)
                counts[1][1][row] = static_cast<uint32_t>(equals.aiDuplicatesPairsKept[v]);
        }
        return;
    }
    // Kinds 1 and 2 are the charts 0 and 1 of the charts window. The chart is refreshed before its
    // columns are read.
    TipsPerLineChart chart(doc, false, kind - 1);
    chart.Refresh();
    for (int c = 0; c < 3; ++c) {
        const CountColumn& column = chart.Column(c);
        for (int r = 0; r < rows; ++r) {
            const int v = rows - 1 - r;
            const auto row = static_cast<std::size_t>(r);
            // noCount marks a value without a count and must not reach the bar scale as a number,
            // so it becomes 0.
            counts[c][0][row] = column.total[v] == noCount ? 0 : column.total[v];
            counts[c][1][row] = column.kept[v] == noCount ? 0 : column.kept[v];
        }
    }
}

// Only the kept count is printed beside a bar; the total shows in the bar's length alone.
void TipsPdfDocument::FillChartTexts(int kind) {
    const int rows = ChartRowCount();
    auto& texts = m_astrChartText[static_cast<std::size_t>(kind)];
    for (int r = 0; r < rows; ++r)
        texts[0][static_cast<std::size_t>(r)] = wxString::Format("%d:", rows - 1 - r);
    for (std::size_t c = 0; c < 3; ++c)
        for (int r = 0; r < rows; ++r) {
            const auto row = static_cast<std::size_t>(r);
            const auto kept = m_aChartCounts[static_cast<std::size_t>(kind)][c][1][row];
            texts[1 + c][row] = classcounttext(static_cast<int>(kept), source.bDecimalComma);
        }
}

// Resets what the sections set per chart, so that flags, marks and headings of the previous chart
// do not show up in the next. The counts, texts and widths from PrepareChartData stay, as they
// serve the whole report.
void TipsPdfDocument::ClearChartData() {
    for (auto& sub : m_aiBarLengths)
        for (auto& bars : sub)
            bars.fill(0);
    for (auto& flags : m_abRowFlagged)
        flags.fill(0);
    m_anRowsShown.fill(ChartRowCount());
    // A row or value of -1 means no mark, which is what DrawChartMarks tests for.
    m_aiMarkRows.fill({-1, -1});
    m_aiResultValue.fill(-1);
    for (auto& heading : m_astrChartHeading)
        heading = {wxString(), wxString()};
}

void TipsPdfDocument::ComputeChartBars(int kind) {
    const auto k = static_cast<std::size_t>(kind);
    const auto subCharts = static_cast<std::size_t>(std::clamp(m_anSubCharts[k], 0, 3));
    const auto rows = static_cast<std::size_t>(ChartRowCount());
    // The scale is the largest total over the drawn sub-charts, so bars of equal length mean equal
    // counts across them.
    uint32_t largest = 0;
    for (std::size_t c = 0; c < subCharts; ++c)
        for (std::size_t r = 0; r < rows; ++r)
            largest = std::max(largest, m_aChartCounts[k][c][0][r]);
    for (std::size_t c = 0; c < subCharts; ++c)
        for (std::size_t r = 0; r < rows; ++r) {
            const auto bars = chartbarlengths(static_cast<int>(m_aChartCounts[k][c][0][r]),
                                              static_cast<int>(m_aChartCounts[k][c][1][r]),
                                              static_cast<int>(largest), m_anBarLength[k]);
            m_aiBarLengths[c][0][r] = bars[0];
            m_aiBarLengths[c][1][r] = bars[1];
        }
}

void TipsPdfDocument::DrawBarChart(int kind) {
    const auto k = static_cast<std::size_t>(kind);
    const int subCharts = std::clamp(m_anSubCharts[k], 0, 3);
    const double lh = Size(3);
    const int rows = ChartRowCount();
    ComputeChartBars(kind);
    SetLineWidth(1);
    SelectFont(PDF_REGULAR, Size(0));
    // Positions are cut to whole points here and below.
    const double x0 = static_cast<int>(GetX());
    const double d = 0.7 * m_adChartGap2[k];
    const double L = m_anBarLength[k];
    double offset = 0;
    double top = GetY();
    for (int c = 0; c < subCharts; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const double ahead = m_adChartWidth[k][0] + m_adChartWidth[k][1 + i] + m_adChartGap2[k];
        // An offset of 0 starts a new row of sub-charts. BeginSection gets the height of two
        // heading lines and the rows, and top is read after it because the position may have
        // changed.
        if (offset == 0) {
            BeginSection((rows + 2) * lh);
            top = static_cast<int>(GetY());
        }
        const double xs = x0 + offset;
        DrawChartHeadings(kind, c, xs, top);
        const double y0 = top + 2 * lh;
        DrawChartRows(kind, c, xs, y0);
        DrawChartMarks(kind, c, xs + ahead, y0);
        // Leaves the position at the left edge below this sub-chart, where the next row of
        // sub-charts or whatever follows the chart begins.
        SetXY(x0, y0 + rows * lh);
        const double w = L + ahead;
        offset += static_cast<int>(m_adChartGap4[k] + w);
        // The next sub-chart has the same width w. With w 185, a gap of 40, d 14 and a page of
        // 500, the second ends at 424 and stays beside the first, while the third would end at 649
        // and goes below.
        if (offset + w + d > m_dWidth)
            offset = 0;
    }
}

void TipsPdfDocument::DrawChartHeadings(int kind, int c, double xs, double top) {
    const auto k = static_cast<std::size_t>(kind);
    const auto i = static_cast<std::size_t>(c);
    const double lh = Size(3);
    const double ahead = m_adChartWidth[k][0] + m_adChartWidth[k][1 + i] + m_adChartGap2[k];
    for (std::size_t line = 0; line < 2; ++line) {
        SelectFont(line == 0 ? PDF_BOLD : PDF_REGULAR, Size(0));
        wxString text = m_astrChartHeading[i][line];
        // The text is fitted and measured in the font just selected, so the font has to come
        // first.
        FitText(&text, m_dWidth, true);
        const double width = GetStringWidth(text);
        // Centres the heading over the bars, not over the whole sub-chart: a text of 160 points
        // over a bar of 100 starts 30 points left of the bar.
        double x = xs + static_cast<int>((m_anBarLength[k] - width) / 2 + ahead);
        const double right = GetLeftMargin() + m_dWidth;
        if (x + width > right)
            x -= x + width - right;
        // Comes after the shift from the right margin, so the left margin wins if the two
        // conflict.
        x = std::max(x, GetLeftMargin());
        SetXY(x, top + double(line) * lh);
        Cell(width, lh, text);
    }
    SelectFont(PDF_REGULAR, Size(0));
}

void TipsPdfDocument::DrawChartRows(int kind, int c, double xs, double y0) {
    const auto k = static_cast<std::size_t>(kind);
    const auto i = static_cast<std::size_t>(c);
    const bool coloured = format.bColoured != 0;
    const double lh = Size(3);
    const int rows = ChartRowCount();
    // The rows shown are counted from the bottom, the low values: 4 of 14 rows start at row 10 and
    // show the values 3 to 0.
    const int first = rows - std::clamp(m_anRowsShown[i], 0, rows);
    const double L = m_anBarLength[k];
    const double xBars = xs + m_adChartWidth[k][0] + m_adChartWidth[k][1 + i] + m_adChartGap2[k];
    SetDrawColour(coloured ? 0 : 230);
    SetFillColour(coloured ? 0 : 230);
    // One background panel lies behind the rows and has to be drawn before the bars. Unless the
    // page is shared it ends at the bottom of the page, and nothing is drawn if no height remains.
    double frame = (rows - first) * lh;
    if (!m_bSharedPage)
        frame = std::min(frame, m_dBottom - (y0 + first * lh));
    SetXY(xBars, y0 + first * lh);
    if (frame > 0)
        Cell(L, frame, "", PDF_BORDER_FRAME, PDF_LN_RIGHT, PDF_ALIGN_LEFT, true);
    for (int r = first; r < rows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        const double y = y0 + r * lh;
        if (!m_bSharedPage && y + lh > m_dBottom) {
            // Also tells DrawChartMarks to leave out the bracket, whose rows may be missing.
            m_bShortened = true;
            break;
        }
        SetXY(xs, y);
        Cell(m_adChartWidth[k][0], lh, m_astrChartText[k][0][row], PDF_BORDER_NONE, PDF_LN_RIGHT,
             PDF_ALIGN_RIGHT);
        Cell(m_adChartWidth[k][1 + i], lh, m_astrChartText[k][1 + i][row], PDF_BORDER_NONE,
             PDF_LN_RIGHT, PDF_ALIGN_RIGHT);
        Cell(m_adChartGap2[k], lh);
        const int all = m_aiBarLengths[i][0][row];
        const int kept = m_aiBarLengths[i][1][row];
        const bool flagged = m_abRowFlagged[i][row] != 0;
        // The kept part comes first and the removed lines follow: lengths of 80 and 30 give a cell
        // of 30 and one of 50. Each cell moves the position to its right end, so their order
        // matters.
        if (kept > 0) {
            SetFillColour(coloured
                              ? (flagged ? PdfColour::Rgb(255, 0, 0) : PdfColour::Rgb(0, 255, 0))
                          : flagged ? PdfColour::Grey(120)
                                    : PdfColour::Grey(70));
            Cell(kept, lh, "", PDF_BORDER_FRAME, PDF_LN_RIGHT, PDF_ALIGN_LEFT, true);
        }
        if (all > kept) {
            SetFillColour(coloured ? PdfColour::Rgb(190, 190, 190) : PdfColour::Grey(200));
            Cell(all - kept, lh, "", PDF_BORDER_FRAME, PDF_LN_RIGHT, PDF_ALIGN_LEFT, true);
        }
    }
}

// The bracket of the permitted values and the line at the value of the results.
void TipsPdfDocument::DrawChartMarks(int kind, int c, double xBars, double y0) {
    const auto k = static_cast<std::size_t>(kind);
    const auto i = static_cast<std::size_t>(c);
    const bool coloured = format.bColoured != 0;
    const double lh = Size(3);
    const double d = 0.7 * m_adChartGap2[k];
    const double L = m_anBarLength[k];
    const int lo = m_aiMarkRows[i][0];
    const int hi = m_aiMarkRows[i][1];
    // lo is the lower row on the page, the minimum, and hi the upper one, the maximum. With 14
    // rows and permitted values 3 to 6, lo is 10 and hi is 7, and the bracket encloses rows 7 to
    // 10. It stays open on the left.
    if (lo >= 0 && hi >= 0 && !m_bShortened) {
        SetLineWidth(1);
        if (coloured)
            SetDrawColour(255, 0, 0);
        else
            SetDrawColour(0);
        const double top = y0 + hi * lh + 0.5;
        const double bottom = y0 + (lo + 1) * lh - 0.5;
        Line(xBars - d, top, xBars + L + d, top);
        Line(xBars - d, bottom, xBars + L + d, bottom);
        Line(xBars + L + d, top, xBars + L + d, bottom);
    }
    const int value = m_aiResultValue[i];
    if (value >= 0) {
        if (coloured)
            SetDrawColour(0, 255, 0);
        else
            SetDrawColour(0);
        SetLineWidth(3);
        // The middle of the value's row: with 14 rows the value 5 is in row 8, and the line lies
        // 8.5 row heights below y0.
        const double y = static_cast<int>(y0 + (ChartRowCount() - value) * lh - lh / 2);
        const double x = static_cast<int>(xBars - d + 2);
        // The thick line begins 2 points inside the bracket's left end and stops about 1 point
        // before its right side.
        Line(x, y, x + L + 2 * d - 3, y);
        SetLineWidth(1);
    }
    SetDrawColour(0);
}
