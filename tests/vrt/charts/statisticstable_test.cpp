// The statistics window without its window: the lengths at two text scales, the texts of the
// match rows and the summary rows, the marks of the results' mean chance with their labels
// spread apart, and the correct tips in two columns.
#include <gtest/gtest.h>

#include "tests/casename.h"
#include "tests/vrt/doclines.h"
#include "vrt/charts/statisticstable.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <string>

namespace {

struct LengthsCase {
    const char* name;
    int scale;
    // s, top, row, gap, header y, number right, name x, end of chance column 0, tip origin, tip
    // width, chart x, bar, bar max, chart width, table y, value width.
    std::array<int, 16> expected;
};

class Lengths : public testing::TestWithParam<LengthsCase> {};

TEST_P(Lengths, FollowTheTextScale) {
    const StatisticsLengths l(GetParam().scale);
    const std::array<int, 16> actual{l.s,         l.top,         l.row,    l.gap,
                                     l.headerY,   l.numberRight, l.nameX,  l.ChanceEnd(0),
                                     l.tipOrigin, l.tipWidth,    l.chartX, l.bar,
                                     l.barMax,    l.chartWidth,  l.tableY, l.valueWidth};
    EXPECT_EQ(actual, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Statistics, Lengths,
                         testing::Values(LengthsCase{"Scale100",
                                                     100,
                                                     {100, 50, 17, 10, 23, 30, 35, 182, 275, 42,
                                                      471, 12, 215, 280, 288, 50}},
                                         LengthsCase{"Scale130",
                                                     130,
                                                     {119, 59, 20, 11, 28, 35, 41, 214, 326, 49,
                                                      556, 14, 255, 333, 342, 59}}),
                         [](const testing::TestParamInfo<LengthsCase>& info) {
                             return casename(info.param.name);
                         });

// Longer names widen their column up to twice its room; the columns right of it and the chart
// follow. Wide labels of the marks widen the chart, so that they stay inside its frame.
TEST(StatisticsLengths, LongNamesAndWideMarkLabelsMakeRoom) {
    StatisticsLengths l(100);
    l.WidenNames(80);
    EXPECT_EQ(l.NameWidth(), 100);
    EXPECT_EQ(l.ChanceEnd(0), 182);
    l.WidenNames(150);
    EXPECT_EQ(l.NameWidth(), 150);
    EXPECT_EQ(l.ChanceEnd(0), 232);
    EXPECT_EQ(l.TipEnd(0), 275 + 50 + 42);
    EXPECT_EQ(l.chartX, 471 + 50);
    l.WidenNames(900);
    EXPECT_EQ(l.NameWidth(), 200);
    EXPECT_EQ(l.chartX, 471 + 100);
    l.WidenNames(120);
    EXPECT_EQ(l.NameWidth(), 120);
    EXPECT_EQ(l.chartX, 471 + 20);
    // A label of 30 pixels fits the usual chart; one of 60 widens it.
    l.FitMarkerLabels(30);
    EXPECT_EQ(l.chartWidth, 280);
    l.FitMarkerLabels(60);
    EXPECT_EQ(l.chartWidth, 215 + 15 + 6 + 60 + 5);
    EXPECT_GE(l.MarkerLabelRight() - 60 - l.MarkerLinesRight(), 6);
}

TEST(StatisticsLengths, WideNumbersAndEmptyTipsMoveTheChart) {
    StatisticsLengths l(100);
    l.SetTipColumns(4);
    EXPECT_EQ(l.chartX, 70 + 275 + 4 * 42);
    l.WidenTipColumns(60);
    EXPECT_EQ(l.tipWidth, 65);
    EXPECT_EQ(l.TipEnd(3), 275 + 4 * 65);
    EXPECT_EQ(l.chartX, 70 + 275 + 4 * 65);
    l.WidenValueColumn(40);
    EXPECT_EQ(l.valueWidth, 50);
    l.WidenValueColumn(74);
    EXPECT_EQ(l.valueWidth, 74);
    // A gap after every third match.
    EXPECT_EQ(l.MatchY(2), 50 + 2 * 17);
    EXPECT_EQ(l.MatchY(3), 50 + 3 * 17 + 10);
}

// Twelve matches with chances and six lines; the third match has no name.
class StatisticsDocument : public testing::Test {
protected:
    StatisticsDocument() {
        filllines(doc, {"111111111111", "XXXXXXXXXXXX", "1X21X21X21X2", "11111XXX2222",
                        "XX1111111112", "222222222221"});
        for (int m = 0; m < 12; ++m) {
            Match& match = doc.aMatches[m];
            match.aiChance = match.aiChanceCalc = {500, 200};
            if (m != 2)
                match.strName = wxString::Format("Team %d - Team %d", 2 * m + 1, 2 * m + 2);
        }
        doc.aMatches[4].aiChance = {1000, 0};
        doc.aMatches[5].aiChance = {-1, -1};
        doc.aMatches[6].iOverbetting = 2;
        doc.RecountAfterLoad();
        doc.SetTipsValid(1);
    }

    // One result per match ('1', 'X', '2', or ' ' for none).
    void SetResults(const std::string& results) {
        for (int m = 0; m < 12; ++m)
            doc.aMatches[m].SetResult(results[m] == ' ' ? -1 : tipfromchar(results[m]));
        doc.bCorrectTipsCounted = false;
        doc.BuildResultMasks();
        doc.RecountAfterLoad();
        doc.SetTipsValid(1);
    }

    StatisticsFigures Read() {
        StatisticsFigures figures;
        figures.Read(doc, false);
        return figures;
    }

    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
};

TEST_F(StatisticsDocument, MatchRowsNameChancesAndTips) {
    SetResults("1X2X        ");
    const StatisticsFigures figures = Read();
    ASSERT_EQ(figures.Matches(), 12);
    const StatisticsMatchRow& third = figures.rows[2];
    EXPECT_EQ(third.number, "3:");
    EXPECT_EQ(third.name, "Match 3");
    EXPECT_TRUE(third.generatedName);
    EXPECT_FALSE(figures.rows[1].generatedName);
    EXPECT_EQ(third.chanceTexts, (std::array<wxString, 3>{"50.0%", "30.0%", "20.0%"}));
    EXPECT_EQ(third.result, 2);
    EXPECT_EQ(figures.rows[0].result, 0);
    EXPECT_EQ(figures.rows[5].result, -1);
    // Lines 0, 3, 4 tip 1 at match 3; lines 1 and 2 X; line 5 a 2.
    EXPECT_EQ(third.tipTexts[0], "3");
    EXPECT_EQ(third.tipTexts[1], "1");
    EXPECT_EQ(third.tipTexts[2], "2");
    EXPECT_EQ(figures.rows[4].chanceTexts[1], wxString::FromUTF8("\u00b7   "));
    EXPECT_EQ(figures.rows[4].chanceTexts[0], "100.0%");
    EXPECT_EQ(figures.rows[5].chanceTexts[0], "n.a.%");
    EXPECT_TRUE(figures.rows[6].adjustedChances);
    EXPECT_FALSE(figures.rows[7].adjustedChances);
    EXPECT_EQ(figures.tipHeaders[0], "1");
    EXPECT_FALSE(figures.emptyTips);
}

TEST_F(StatisticsDocument, AMissingResultLeavesResultsAndCorrectTipsOpen) {
    SetResults("1X21X21X21X ");
    const StatisticsFigures figures = Read();
    EXPECT_EQ(figures.correctTitle, "Correct Tips (known Results: 11 of 12)");
    for (int row : {1, 2}) {
        EXPECT_TRUE(figures.summary[row].incomplete);
        EXPECT_EQ(figures.summary[row].valueTexts,
                  (std::array<wxString, 3>{"n.a.", "n.a.", "n.a."}));
        EXPECT_EQ(figures.summary[row].shareTexts,
                  (std::array<wxString, 3>{"n.a.%", "n.a.%", "n.a.%"}));
    }
    // The sum of all tips: 6 lines at 12 matches.
    EXPECT_EQ(figures.summary[0].values[0] + figures.summary[0].values[1] +
                  figures.summary[0].values[2],
              72);
    EXPECT_EQ(figures.ShownSummaryRows(), 3);
    // Entries 0..11 correct tips: the match without chances counts no tips.
    EXPECT_EQ(figures.correctCounts.size(), 12u);
}

TEST_F(StatisticsDocument, SharesOfTheSummaryRows) {
    SetResults("111111111XXX");
    const StatisticsFigures figures = Read();
    EXPECT_EQ(figures.correctTitle, "Correct Tips");
    const StatisticsSummaryRow& results = figures.summary[1];
    EXPECT_FALSE(results.incomplete);
    // Match 6 has no chances and does not count: 8 of 11 is 72.7%, 3 of 11 27.3%, none a
    // middle dot.
    EXPECT_EQ(results.valueTexts, (std::array<wxString, 3>{"8", "3", "0"}));
    EXPECT_EQ(results.shareTexts,
              (std::array<wxString, 3>{"72.7%", "27.3%", wxString::FromUTF8("\u00b7")}));
    // Line 1 has tip 1 at the first nine matches.
    EXPECT_EQ(figures.mostCorrect, 9);
}

TEST_F(StatisticsDocument, OnlyTheSumShowsWhileLinesAreRemovedOrTheTipsAreOld) {
    SetResults("111111111XXX");
    doc.decimation.iKeptLines = 5;
    EXPECT_EQ(Read().ShownSummaryRows(), 1);
    doc.decimation.iKeptLines = 6;
    EXPECT_EQ(Read().ShownSummaryRows(), 3);
    doc.SetTipsValid(0);
    const StatisticsFigures old = Read();
    EXPECT_EQ(old.ShownSummaryRows(), 1);
    // Without up-to-date tips the results are not read at all.
    EXPECT_EQ(old.summary[1].shareTexts[0], "n.a.%");
}

// Sixteen classes of 10 per mille from 30.0% up to 45.9%.
class Markers : public testing::Test {
protected:
    Markers() {
        figures.lowest = 300;
        figures.highest = 459;
        for (int k = 0; k < 16; ++k)
            figures.classBounds[k] = 300 + 10 * k;
    }

    void Mark(int marker, int value) {
        figures.markers[marker].value = value;
        figures.markers[marker].probabilityClass = value < 300   ? -1
                                                   : value > 459 ? 16
                                                                 : std::min((value - 300) / 10, 15);
    }

    // Top 50, classes 12 pixels high, the heading at 23, texts 14 pixels high: labels 15 apart.
    MarkerPlacement Place() const { return figures.PlaceMarkers(StatisticsLengths(100), 14); }

    StatisticsFigures figures;
};

struct SpreadCase {
    const char* name;
    std::array<int, 4> values; // markers 1..4
    std::array<int, 4> lines;
    std::array<int, 4> labels;
};

class MarkerSpread : public Markers, public testing::WithParamInterface<SpreadCase> {};

TEST_P(MarkerSpread, LabelsKeepATextHeightApart) {
    for (int i = 0; i < 4; ++i)
        Mark(i + 1, GetParam().values[i]);
    const MarkerPlacement placement = Place();
    EXPECT_FALSE(placement.Shown(0));
    EXPECT_EQ((std::array<int, 4>{placement.lineY[1], placement.lineY[2], placement.lineY[3],
                                  placement.lineY[4]}),
              GetParam().lines);
    EXPECT_EQ((std::array<int, 4>{placement.labelY[1], placement.labelY[2], placement.labelY[3],
                                  placement.labelY[4]}),
              GetParam().labels);
}

// Lines: 50 + class x 12 + (value - lower bound) x 12 / 10. Labels go down in the order 1, 3,
// 4, 2, and up from marker 2 when they would pass below the chart (at 255).
INSTANTIATE_TEST_SUITE_P(Statistics, MarkerSpread,
                         testing::Values(SpreadCase{"SpreadDownwards",
                                                    {352, 356, 353, 355},
                                                    {112, 117, 113, 116},
                                                    {112, 157, 127, 142}},
                                         SpreadCase{"SpreadUpwardsAtTheBottom",
                                                    {451, 456, 452, 454},
                                                    {231, 237, 232, 234},
                                                    {192, 237, 207, 222}},
                                         SpreadCase{"ThirdOnFirstAndFourthOnSecondMoveInside",
                                                    {352, 356, 352, 356},
                                                    {112, 117, 113, 116},
                                                    {112, 157, 127, 142}},
                                         SpreadCase{"ThirdOnSecondMovesAboveIt",
                                                    {340, 356, 356, 358},
                                                    {98, 117, 116, 119},
                                                    {98, 146, 116, 131}}),
                         [](const testing::TestParamInfo<SpreadCase>& info) {
                             return casename(info.param.name);
                         });

TEST_F(Markers, TheThirdGoesWhenItEqualsTheFourth) {
    Mark(1, 340);
    Mark(2, 380);
    Mark(3, 360);
    Mark(4, 360);
    const MarkerPlacement placement = Place();
    EXPECT_FALSE(placement.Shown(3));
    EXPECT_TRUE(placement.Shown(4));
    EXPECT_EQ(placement.labelY[4], placement.lineY[4]);
}

// Above the chart the mark stands midway between the heading's text (23 to 37) and the frame
// (44), not through the heading; its label starts just inside the frame.
TEST_F(Markers, TheMeanStandsAboveOrBelowTheChartOutsideTheLines) {
    Mark(0, 250);
    EXPECT_EQ(Place().lineY[0], (23 + 14 + 50 - 6) / 2);
    EXPECT_EQ(Place().labelY[0] - markerLabelRise, 50 - 6 + 1);
    Mark(0, 500);
    EXPECT_EQ(Place().lineY[0], 50 + 16 * 12 + 6 + 7);
    EXPECT_EQ(figures.MeanClass(), -1);
    Mark(0, 305);
    EXPECT_EQ(Place().lineY[0], 50 + 6);
    EXPECT_EQ(figures.MeanClass(), 0);
}

// Bounds fitted to a probability condition beyond the lines can give a class no width: it counts
// 10 per mille wide instead of dividing by zero.
TEST_F(Markers, AClassWithoutWidthCountsTenWide) {
    figures.classBounds[6] = figures.classBounds[5];
    Mark(0, 355);
    figures.markers[0].probabilityClass = 5;
    EXPECT_EQ(Place().lineY[0], 50 + 5 * 12 + 5 * 12 / 10);
    figures.classBounds[15] = 470;
    Mark(0, 472);
    figures.markers[0].probabilityClass = 15;
    EXPECT_EQ(Place().lineY[0], 50 + 15 * 12 + 2 * 12 / 10);
}

TEST(StatisticsBars, AClassWithLinesShowsAtLeastFourPixels) {
    StatisticsFigures figures;
    figures.largestClass = 1000;
    figures.classLines[0] = 1000;
    figures.classLines[1] = 1;
    EXPECT_EQ(figures.BarLength(0, 215), 215);
    EXPECT_EQ(figures.BarLength(1, 215), 4);
    EXPECT_EQ(figures.BarLength(2, 215), 0);
}

TEST(StatisticsTable, TheTitleEndsBeforeTheChances) {
    const StatisticsLengths l(100);
    const auto measure = [](const wxString& text) { return 7 * static_cast<int>(text.length()); };
    // 112 pixels fit into 110 + the width of "20" (14) and start 14 left of the numbers.
    const StatisticsTitle twelve = statisticstabletitle(l, 12, measure);
    EXPECT_EQ(twelve.text, "Chances and Tips");
    EXPECT_EQ(twelve.x, 30 - 14);
    const StatisticsTitle twenty = statisticstabletitle(l, 20, measure);
    EXPECT_EQ(twenty.text, "Chances");
    EXPECT_EQ(twenty.x, 30);
}

TEST(StatisticsTable, CorrectTipsFillTwoColumnsUpwards) {
    const StatisticsLengths l(100);
    // Twelve matches, 0..12 correct tips: 0..6 on the right, 7..12 on the left.
    EXPECT_EQ(correcttipsboxheight(l, 12), 30 + 7 * 17);
    const std::array<std::array<int, 3>, 4> cells{{{0, 471 + 50 + 140, 288 + 119},
                                                   {6, 661, 288 + 119 - 6 * 17},
                                                   {7, 521, 288 + 119},
                                                   {12, 521, 288 + 119 - 5 * 17}}};
    for (const auto& [k, x, y] : cells) {
        const CorrectTipsCell cell = correcttipscell(l, 12, 12, k);
        EXPECT_EQ(cell.x, x) << k;
        EXPECT_EQ(cell.y, y) << k;
    }
}

} // namespace
