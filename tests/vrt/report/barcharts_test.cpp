// The report's bar charts: the bar lengths, the fitting of the charts to the page width, and the
// sub-charts as drawn, side by side or below each other.
#include "tests/vrt/report/reportfixture.h"

#include <algorithm>

#include "tests/casename.h"

namespace reporttest {
namespace {

// Checks a chart in three stages: pure arithmetic on bar lengths, the fitting of widths to a page,
// and the items a report draws. The first two stages are tables of cases that call free functions.
// The third fills a document in the fixture, records every drawn item and compares positions,
// colours and counts of items. The recorder has to be attached before the page is added, and the
// chart data prepared before the chart is written. The last test goes through the real export
// instead and reads the text back from the file.
struct ChartBarCase {
    const char* name;
    int all;
    int kept;
    int largest;
    // Full length of a bar in points; a fitted chart passes less than 100 here, as in the case
    // with 75.
    int length;
    // Expected lengths: first the bar of all lines, then the part of it for the kept ones.
    std::array<int, 2> bars;
};

class ChartBarLengths : public testing::TestWithParam<ChartBarCase> {};

// The length follows the sine of a quarter turn times all / largest: 500 of 1000 at length 75
// gives 75 x sin(45°) = 53. A count above zero gets at least 8, so 1 of 1000 shows 8 instead of a
// fraction of a point. Kept and removed parts get at least 4 each: 999 of 1000 kept shows 96, not
// 100, so the removed line stays visible. Zero stays zero.
TEST_P(ChartBarLengths, FollowTheSineWithTheirMinimums) {
    const ChartBarCase& param = GetParam();
    EXPECT_EQ(chartbarlengths(param.all, param.kept, param.largest, param.length), param.bars);
}

// The case names become test names through casename; gtest wants them unique within the suite, so
// two cases must not reduce to the same name.
INSTANTIATE_TEST_SUITE_P(
    Examples, ChartBarLengths,
    testing::Values(ChartBarCase{"one of a thousand gets 8", 1, 1, 1000, 100, {8, 8}},
                    ChartBarCase{"largest fills the bar", 1000, 1000, 1000, 100, {100, 100}},
                    ChartBarCase{"one removed leaves 4", 1000, 999, 1000, 100, {100, 96}},
                    ChartBarCase{"one kept shows 4", 1000, 1, 1000, 100, {100, 4}},
                    ChartBarCase{"none kept", 1000, 0, 1000, 100, {100, 0}},
                    ChartBarCase{"none at all", 0, 0, 1000, 100, {0, 0}},
                    ChartBarCase{"a cut bar scales", 500, 500, 1000, 75, {53, 53}}),
    [](const testing::TestParamInfo<ChartBarCase>& info) { return casename(info.param.name); });

// Label 12, own count widths 15, 20 and 25 (1.5 gaps included), column gap 5: a sub-chart of
// the widest count is 147 wide, three across need 488.
ChartWidths chartwidths() {
    // The three entries of each array stand for the equals, tips and favourites charts. A
    // sub-chart is label 12 + count 25 + gap 10 + bar 100 = 147, and three across add two gaps of
    // 20 and a further 7: 441 + 40 + 7 = 488. The expected values of the cases below rest on these
    // numbers, so a change here means working them out anew.
    ChartWidths widths;
    widths.chosen = {true, true, true};
    widths.subCharts = {2, 3, 3};
    widths.label = 12;
    widths.count = {15, 20, 25};
    widths.gap15 = {7.5, 7.5, 7.5};
    widths.gap2 = {10, 10, 10};
    widths.gap4 = {20, 20, 20};
    widths.barLength = {100, 100, 100};
    return widths;
}

// Expected widths after fitting, one entry per kind of chart in the order of chartwidths().
struct FitCase {
    const char* name;
    double pageWidth;
    std::array<int, 3> bars;
    std::array<double, 3> counts;
    std::array<double, 3> gap2;
};

class ChartFitting : public testing::TestWithParam<FitCase> {};

// Bars are cut first, by at most 25 each, and only then do the gaps shrink, down to three
// quarters. With 80 too much, the three bars give 75 and the gaps the last 5, each by the factor 1
// - 5 / 99.5. When even that is too little, the charts are fitted one by one, and one that still
// does not fit keeps its widths uncut.
TEST_P(ChartFitting, CutsBarsThenGapsOrFitsApart) {
    const FitCase& param = GetParam();
    ChartWidths widths = chartwidths();
    fitchartwidths(widths, param.pageWidth);
    EXPECT_EQ(widths.barLength, param.bars);
    for (std::size_t k = 0; k < 3; ++k) {
        // The count column holds a gap of 7.5 within it, so it shrinks by that gap's share only
        // and not as a whole.
        EXPECT_NEAR(widths.count[k], param.counts[k], 1e-9) << k;
        EXPECT_NEAR(widths.gap2[k], param.gap2[k], 1e-9) << k;
        // Both gaps shrink by one factor, which keeps their ratio at 20 : 10 whatever the cut.
        EXPECT_NEAR(widths.gap4[k] / widths.gap2[k], 2, 1e-9) << k;
    }
}

// Three across: G3 = 3 x 17.5 + 40 + 7 = 99.5, so a cut of 75 + 24.875 is the most.
INSTANTIATE_TEST_SUITE_P(
    Examples, ChartFitting,
    testing::Values(
        FitCase{"three fit", 488, {100, 100, 100}, {25, 25, 25}, {10, 10, 10}},
        FitCase{"bars give the excess", 488 - 30, {90, 90, 90}, {25, 25, 25}, {10, 10, 10}},
        FitCase{"bars give 25 the gaps the rest",
                488 - 80,
                {75, 75, 75},
                {25 - 7.5 * 5 / 99.5, 25 - 7.5 * 5 / 99.5, 25 - 7.5 * 5 / 99.5},
                {10 - 50 / 99.5, 10 - 50 / 99.5, 10 - 50 / 99.5}},
        FitCase{"gaps down to three quarters",
                488 - 99.875,
                {75, 75, 75},
                {25 - 7.5 / 4, 25 - 7.5 / 4, 25 - 7.5 / 4},
                {7.5, 7.5, 7.5}},
        // Apart: the equals chart (two across, 291 wide) and the tips charts with count 25
        // (two across, 321 wide) each cut what they exceed.
        FitCase{"fitted apart", 281, {90, 80, 80}, {15, 25, 25}, {10, 10, 10}},
        FitCase{"apart and nothing fits", 200, {100, 100, 100}, {15, 25, 25}, {10, 10, 10}}),
    [](const testing::TestParamInfo<FitCase>& info) { return casename(info.param.name); });

// With the tips chart alone the widest count is 20, so a sub-chart is 142 wide and three across
// need 3 x 142 + 40 + 7 = 473. The 30 too much is shared by three bars, 10 each. The kinds that
// are not chosen must stay at zero and not turn negative.
TEST(ChartFittingChoice, OnlyTheChosenKindsAreCut) {
    ChartWidths widths = chartwidths();
    widths.chosen = {false, true, false};
    widths.count = {0, 20, 0};
    widths.gap15 = {0, 7.5, 0};
    widths.gap2 = {0, 10, 0};
    widths.gap4 = {0, 20, 0};
    widths.barLength = {0, 100, 0};
    fitchartwidths(widths, 473 - 30);
    EXPECT_EQ(widths.barLength, (std::array<int, 3>{0, 90, 0}));
}

class BarCharts : public ReportTest {
protected:
    // Sets chances of 50% for tip 1 and 20% for tip 2, which leaves 30% for X, so the three ranks
    // are free of ties. All sections and the header are off: tests draw their chart directly, or
    // switch on just what they need.
    BarCharts() {
        filldocument(doc, 12, 60, 12);
        for (int m = 0; m < 12; ++m)
            doc.aMatches[static_cast<std::size_t>(m)].aiChance =
                doc.aMatches[static_cast<std::size_t>(m)].aiChanceCalc = {500, 200};
        doc.RecountAfterLoad();
        format.uiHeader = 0;
        for (uint8_t& entry : format.abContent)
            entry = 0;
    }

    // The cells of the tips chart drawn on a page `width` points wide.
    std::vector<PdfDrawnItem> DrawTips(double width) {
        // Equal margins on both sides of the A4 width of 210 mm leave exactly `width` points
        // between them.
        const double margin = (pdfmmtopoints(210) - width) / 2;
        format.adMargins[2] = format.adMargins[3] = margin;
        std::vector<PdfDrawnItem> items;
        TipsPdfDocument report(source);
        // The recorder writes into `items` by reference; `items` is declared before the report and
        // so outlives it.
        report.SetDrawingRecorder([&](const PdfDrawnItem& item) { items.push_back(item); });
        report.SetPageGeometry();
        report.AddPage();
        report.PrepareChartData(2);
        report.WriteTipsChart(0);
        // Kept for the tests because the report is gone after the return; entry 1 is the bar
        // length of the tips chart.
        bars = report.m_anBarLength[1];
        return items;
    }
    // Gives the first item with exactly this text, or nullptr. The pointer leads into `items` and
    // is good only as long as that vector lives unchanged.
    static const PdfDrawnItem* Find(const std::vector<PdfDrawnItem>& items, const wxString& text) {
        const auto at = std::find_if(items.begin(), items.end(),
                                     [&](const PdfDrawnItem& item) { return item.text == text; });
        return at == items.end() ? nullptr : &*at;
    }

    int bars = 0;
    DrawingLog log;
};

// Equal heights and rising x positions show one row of sub-charts; the full bar length of 100
// shows that nothing had to be cut for it.
TEST_F(BarCharts, ThreeSubChartsStandSideBySideWhenTheyFit) {
    const auto items = DrawTips(500);
    const PdfDrawnItem* tip1 = Find(items, "Tip 1");
    const PdfDrawnItem* tipX = Find(items, "Tip X");
    const PdfDrawnItem* tip2 = Find(items, "Tip 2");
    ASSERT_TRUE(tip1 && tipX && tip2);
    EXPECT_EQ(tip1->y, tipX->y);
    EXPECT_EQ(tipX->y, tip2->y);
    EXPECT_LT(tip1->x, tipX->x);
    EXPECT_LT(tipX->x, tip2->x);
    EXPECT_EQ(bars, 100);
}

// Two sub-charts share the first row and the third starts again at the left edge. It must clear
// the thirteen rows for 12 down to 0, at 12 points each.
TEST_F(BarCharts, SubChartsThatDoNotFitWrapBelow) {
    const auto items = DrawTips(300);
    const PdfDrawnItem* tip1 = Find(items, "Tip 1");
    const PdfDrawnItem* tipX = Find(items, "Tip X");
    const PdfDrawnItem* tip2 = Find(items, "Tip 2");
    ASSERT_TRUE(tip1 && tipX && tip2);
    EXPECT_EQ(tip1->y, tipX->y);
    EXPECT_GT(tip2->y, tip1->y + 13 * 12);
    EXPECT_EQ(tip2->x, tip1->x);
}

TEST_F(BarCharts, RowsShowTheValuesFromTheMatchesDown) {
    const auto items = DrawTips(500);
    const PdfDrawnItem* top = Find(items, "12:");
    const PdfDrawnItem* bottom = Find(items, "0:");
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(bottom->y - top->y, 12 * 12);
    // Every line has four tips 1, X and 2 among its twelve matches.
    const PdfDrawnItem* four = Find(items, "60");
    ASSERT_NE(four, nullptr);
    // Rows count down from 12, so the value 4 lies 12 - 4 = 8 rows under the top one.
    EXPECT_EQ(four->y, top->y + 8 * 12);
}

// While compliance is not tested at once, the chart takes the limits from the Calc fields, so the
// test sets those. Each tip may occur 3 to 5 times.
TEST_F(BarCharts, TheConditionFlagsAndBracketsTheRows) {
    doc.bComplianceAtOnce = false;
    doc.aiCondInForceCalc[1] = 1;
    for (std::size_t p = 0; p < 3; ++p) {
        doc.aiCondLimitsCalc[2 * p] = 3;
        doc.aiCondLimitsCalc[2 * p + 1] = 5;
    }
    format.bColoured = 1;
    const auto items = DrawTips(500);
    const auto lines = std::count_if(items.begin(), items.end(), [](const PdfDrawnItem& item) {
        return item.kind == PdfDrawnItem::Kind::Line;
    });
    // Each of the three sub-charts has a bracket of three lines.
    EXPECT_EQ(lines, 9);
    // All 60 lines hold each tip four times, so only the row of 4 has a bar with a width, one
    // green bar per sub-chart.
    const auto green = std::count_if(items.begin(), items.end(), [](const PdfDrawnItem& item) {
        return item.fill && item.fillColour == PdfColour::Rgb(0, 255, 0) && item.w > 0;
    });
    EXPECT_EQ(green, 3);
}

TEST_F(BarCharts, DuplicatesShowTheirMatchesAndTheRowsUpToTheirNumber) {
    doc.bComplianceAtOnce = true;
    doc.aiCondInForce[0] = 2;
    // Indexes 0, 1, 2 and 4 are the matches 1, 2, 3 and 5, which the caption joins to "1-3,5".
    for (std::size_t m = 0; m < 12; ++m)
        doc.aMatches[m].bDuplicates = m < 3 || m == 4;
    EqualsStatistics& equals = doc.equals;
    equals.bEqualsValid = equals.bDuplicatesValid = true;
    equals.iDuplicateMatches = 4;
    equals.aiEqualsPairs.fill(10);
    equals.aiEqualsPairsKept.fill(10);
    // Entry k counts the pairs with k equal tips among the four duplicate matches, hence five
    // entries for 0 to 4.
    equals.aiDuplicatesPairs = {100, 200, 300, 400, 2};
    equals.aiDuplicatesPairsKept = {100, 200, 300, 400, 2};
    format.bColoured = 1;
    TipsPdfDocument report(source);
    log.Attach(report);
    report.SetPageGeometry();
    report.AddPage();
    report.PrepareChartData(1);
    EXPECT_TRUE(report.WriteEqualsDuplicates());
    ASSERT_TRUE(log.Has("Duplicates"));
    ASSERT_TRUE(log.Has("Matches 1-3,5"));
    EXPECT_EQ(log.Cells("Duplicates")[0].y, log.Cells("Equals")[0].y);
    // Equals rows 12..0, duplicates rows 4..0.
    EXPECT_EQ(log.Cells("12:").size(), 1u);
    // Both charts have a row for 4, but only the equals chart reaches up to 12.
    EXPECT_EQ(log.Cells("4:").size(), 2u);
    const auto red =
        std::count_if(log.cells.begin(), log.cells.end(), [](const PdfDrawnItem& item) {
            return item.fill && item.fillColour == PdfColour::Rgb(255, 0, 0);
        });
    // Only the row of 4 lies outside the bracket; its 2 pairs are few, yet still get a bar.
    EXPECT_EQ(red, 1);
    std::vector<PdfDrawnItem> lines;
    std::copy_if(log.cells.begin(), log.cells.end(), std::back_inserter(lines),
                 [](const PdfDrawnItem& item) { return item.kind == PdfDrawnItem::Kind::Line; });
    ASSERT_EQ(lines.size(), 3u);
    // The bracket spans the rows of the values 3 down to 0.
    const double top = log.Cells("3:")[1].y;
    const double bottom = log.Cells("0:")[1].y + 12;
    // The bracket's lines lie half a point inside the outer edges of the rows; a row is 12 points
    // high, which gives the bottom edge above.
    EXPECT_EQ(lines[0].y, top + 0.5);
    EXPECT_EQ(lines[1].y, bottom - 0.5);
}

TEST_F(BarCharts, RowsBeyondThePageAreCutWhenTheChartBeganItsPage) {
    // This margin leaves 150 points at most of the A4 height, while the thirteen rows alone need
    // 13 x 12 = 156. The chart already stands at the top of its page, so a new page would not help
    // and the lower rows are dropped.
    format.adMargins[1] = pdfmmtopoints(297) - 150;
    TipsPdfDocument report(source);
    log.Attach(report);
    report.SetPageGeometry();
    report.AddPage();
    report.PrepareChartData(2);
    report.WriteTipsChart(0);
    EXPECT_TRUE(report.m_bShortened);
    EXPECT_TRUE(log.Has("12:"));
    EXPECT_FALSE(log.Has("0:"));
}

TEST_F(BarCharts, ExportWritesTheChosenChartsInOrder) {
    // The header and the other sections are off, so the words searched for below can only come
    // from these three charts.
    format.abContent[5] = format.abContent[7] = format.abContent[9] = 1;
    ASSERT_EQ(Write("charts.pdf").result, PdfExportOutcome::Result::Written);
    const std::string text = Layout(Path("charts.pdf"));
    const auto equals = text.find("Equals");
    const auto tips = text.find("Tip 1");
    const auto favourites = text.find("Favourites");
    // A text not found gives npos, the largest value, which would pass as the right-hand side of
    // the comparisons below; hence the asserts first.
    ASSERT_NE(equals, std::string::npos) << text;
    ASSERT_NE(tips, std::string::npos) << text;
    ASSERT_NE(favourites, std::string::npos) << text;
    EXPECT_LT(equals, tips);
    EXPECT_LT(tips, favourites);
}

} // namespace
} // namespace reporttest
