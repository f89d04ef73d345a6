// The chart pages without windows: the scale of "<<" and ">>", the line-count label, the
// sine-scaled bars, the stacked bars of the match tips, the tab titles, and the walks that remove
// and return lines in the decimation window's working state.
#include <gtest/gtest.h>

#include "tests/casename.h"
#include "tests/vrt/doclines.h"
#include "vrt/charts/chartkit.h"
#include "vrt/charts/matchtipschart.h"
#include "vrt/charts/probabilitychart.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A row holds a line count, the thousands separator and the entry texts expected in their order,
// "All" last.
struct ScaleCase {
    int lines;
    bool pointSeparator;
    std::vector<wxString> entries;
};

class Scale : public testing::TestWithParam<ScaleCase> {};

// The entry count is needed first, because scalelinecount tells "All" from a power of ten by its
// place at the end. With 101 lines there are 3 entries: index 0 gives 10, index 1 gives 100 and
// index 2 gives 101, the whole count.
TEST_P(Scale, OffersThePowersOfTenBelowTheLineCountAndAll) {
    const ScaleCase& param = GetParam();
    const int entries = scaleentrycount(param.lines);
    EXPECT_EQ(scaleentrytexts(entries, param.pointSeparator), param.entries);
    EXPECT_EQ(scalelinecount(entries - 1, entries, param.lines), param.lines);
    for (int k = 0; k + 1 < entries; ++k)
        EXPECT_EQ(scalelinecount(k, entries, param.lines), static_cast<int>(std::pow(10, k + 1)));
}

// Both sides of a power of ten are tried: 10 lines offer just "All", while 11 lines add "10".
INSTANTIATE_TEST_SUITE_P(
    Lines, Scale,
    testing::Values(ScaleCase{1, false, {"All"}}, ScaleCase{10, false, {"All"}},
                    ScaleCase{11, false, {"10", "All"}}, ScaleCase{100, false, {"10", "All"}},
                    ScaleCase{101, false, {"10", "100", "All"}},
                    ScaleCase{10000, false, {"10", "100", "1,000", "All"}},
                    ScaleCase{10000, true, {"10", "100", "1.000", "All"}}),
    [](const testing::TestParamInfo<ScaleCase>& info) {
        // gtest needs unique names, and 10000 lines occur with both separators, so the separator
        // goes into the name.
        return "Lines" + numbername(info.param.lines) +
               (info.param.pointSeparator ? "PointSeparator" : "CommaSeparator");
    });

TEST(LineCountLabel, ShowsOneNumberUntilLinesAreRemoved) {
    EXPECT_EQ(linecountlabel(1000, 1000, false), "Number of lines: 1,000");
    EXPECT_EQ(linecountlabel(1000, 990, false), "Number of lines: 1,000 -> 990");
    EXPECT_EQ(linecountlabel(12000, 9999, true), "Number of lines: 12.000 -> 9.999");
    EXPECT_EQ(linecountlabel(7, 7, true), "Number of lines: 7");
}

// `largest` is the size of the largest class, which gets 100 pixels; `shortest` is the least
// length of a class that has lines.
struct BarCase {
    const char* name;
    int count;
    int largest;
    int shortest;
    int length;
};

class FullBar : public testing::TestWithParam<BarCase> {};

// The expected lengths are 100 * sin(pi/2 * count / largest), cut to whole pixels: 250 of 1000
// gives 0.383 and so 38, and 500 gives 0.707 and so 70.
TEST_P(FullBar, FollowsTheSineOfTheShare) {
    const BarCase& param = GetParam();
    EXPECT_EQ(fullbarlength(param.count, param.largest, param.shortest), param.length);
}

// One line of 1000 would get 0 pixels and is raised to `shortest`. An empty class stays at 0, as
// does a count of 3 when `largest` is 0 and no share can be formed.
INSTANTIATE_TEST_SUITE_P(
    Lengths, FullBar,
    testing::Values(BarCase{"largest class", 1000, 1000, 8, 100},
                    BarCase{"a quarter", 250, 1000, 8, 38}, BarCase{"a half", 500, 1000, 8, 70},
                    BarCase{"one line of 1000", 1, 1000, 8, 8},
                    BarCase{"one line of 1000 correct tips", 1, 1000, 12, 12},
                    BarCase{"empty class", 0, 1000, 8, 0}, BarCase{"no largest class", 3, 0, 8, 0}),
    [](const testing::TestParamInfo<BarCase>& info) { return casename(info.param.name); });

TEST(KeptBar, StaysVisibleAndShortOfTheWholeBar) {
    // One kept line of a class of 1000, the largest class.
    EXPECT_EQ(keptbarlength(1, 1000, 100, 1000, 4), 4);
    EXPECT_EQ(keptbarlength(1, 1000, 100, 1000, 6), 6);
    // 999 of 1000 kept: still 4 pixels of grey.
    EXPECT_EQ(keptbarlength(999, 1000, 100, 1000, 4), 96);
    // With nothing removed no grey is reserved, so the bar has its full 100 pixels; with nothing
    // kept it is 0 and is not raised to 4.
    EXPECT_EQ(keptbarlength(1000, 1000, 100, 1000, 4), 100);
    EXPECT_EQ(keptbarlength(0, 1000, 100, 1000, 4), 0);
    // The kept part follows the sine as well: half of the lines give 70 pixels, not 50.
    EXPECT_EQ(keptbarlength(500, 1000, 100, 1000, 4), 70);
}

// `counts` holds the tips 1, X and 2 in this order; `widths` adds the empty tips as a fourth
// segment.
struct StackCase {
    const char* name;
    TipCounts counts;
    int emptyTips;
    int lines;
    TipSegments widths;
};

class StackedBar : public testing::TestWithParam<StackCase> {};

TEST_P(StackedBar, FillsOneHundredPixelsWithoutNegativeSegments) {
    const StackCase& param = GetParam();
    const TipSegments widths = stackedbarwidths(param.counts, param.emptyTips, param.lines);
    EXPECT_EQ(widths, param.widths);
    // A segment raised to 8 pixels has to be paid for by others, so the sum must stay at 100. The
    // sum alone would accept {101, -1, 0, 0}, hence the check for negative widths after it.
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), 100);
    EXPECT_TRUE(std::all_of(widths.begin(), widths.end(), [](int w) { return w >= 0; }));
}

// In "tips 1 and X give way" the plain widths are 50 and 49, which leaves 1 for tip 2. Raising
// that to 8 takes 7 pixels, 3 from tip 1 and 4 from tip X, giving 47, 45 and 8. With no tip X at
// all, tip 1 gives all 7: 99 becomes 92.
INSTANTIATE_TEST_SUITE_P(
    Examples, StackedBar,
    testing::Values(StackCase{"all tips one tip", {10000, 0, 0}, 0, 10000, {100, 0, 0, 0}},
                    StackCase{"shares", {5000, 3000, 2000}, 0, 10000, {50, 30, 20, 0}},
                    StackCase{"one line of 10000 gets 8", {1, 9999, 0}, 0, 10000, {8, 92, 0, 0}},
                    StackCase{"tip 2 of one line", {9000, 999, 1}, 0, 10000, {87, 5, 8, 0}},
                    StackCase{"tips 1 and X give way", {5000, 4999, 1}, 0, 10000, {47, 45, 8, 0}},
                    StackCase{"tip X cannot give", {9999, 0, 1}, 0, 10000, {92, 0, 8, 0}},
                    StackCase{
                        "no tip 2 takes from the widest", {9999, 1, 0}, 0, 10000, {92, 8, 0, 0}},
                    StackCase{"pooled match", {3, 2, 1}, 94, 100, {0, 0, 8, 92}},
                    StackCase{"pooled with room", {30, 10, 1}, 59, 100, {27, 6, 8, 59}},
                    StackCase{"empty tips fill the bar", {1, 1, 0}, 9998, 10000, {8, 8, 0, 84}}),
    [](const testing::TestParamInfo<StackCase>& info) { return casename(info.param.name); });

// The arguments are the tip's count, its kept lines, the segment's width and the line count. The
// split is linear, unlike the sine of the bars: 2500 of 5000 gives 25 of 50 pixels. With 4999
// kept, the colour stops at 46 to leave 4 of grey.
TEST(KeptSegment, KeepsFourPixelsOfColourAndOfGrey) {
    EXPECT_EQ(keptsegmentwidth(5000, 1, 50, 10000), 4);
    EXPECT_EQ(keptsegmentwidth(5000, 4999, 50, 10000), 46);
    EXPECT_EQ(keptsegmentwidth(5000, 5000, 50, 10000), 50);
    EXPECT_EQ(keptsegmentwidth(5000, 0, 50, 10000), 0);
    EXPECT_EQ(keptsegmentwidth(5000, 2500, 50, 10000), 25);
}

// Just the title of a match page depends on the second argument, the tip notation; 0, 2 and 3 give
// three different sets of tip names.
TEST(TabTitles, FollowTheTipNotation) {
    EXPECT_EQ(chartpagetitle(0, 0), "Probabilities");
    EXPECT_EQ(chartpagetitle(1, 0), "Tips");
    EXPECT_EQ(chartpagetitle(3, 0), "1, X and 2");
    EXPECT_EQ(chartpagetitle(3, 2), "1, N and 2");
    EXPECT_EQ(chartpagetitle(3, 3), "3, 1 and 0");
}

// A page that records the lines it is told about.
class RecordingPage : public ChartClasses {
public:
    // Keeps the calls in their order, so a test can check the sequence of the moves and not just
    // the final state.
    void CountLineChange(int line, bool returned) override { changes.emplace_back(line, returned); }
    std::vector<std::pair<int, bool>> changes;
};

// Six lines over two matches; the working state is taken as the decimation window does.
class Walk : public testing::Test {
protected:
    // The lines must be counted before SaveDecimationState, which starts the working state from
    // the document's kept lines.
    Walk() {
        filllines(doc, {"1X", "X1", "21", "12", "XX", "22"});
        doc.RecountAfterLoad();
        doc.SaveDecimationState();
        for (int i : {4, 1, 3, 0})
            list.push_back(doc.apLines[i].get());
    }

    // Bit 2 of cDecimation marks a line removed in the working state, bit 1 one removed in the
    // document. The result is in document order, whatever the order of the removals.
    std::vector<int> removed() const {
        std::vector<int> lines;
        for (int i = 0; i < doc.iCalcLines; ++i)
            if ((doc.apLines[i]->cDecimation & 2) != 0)
                lines.push_back(i);
        return lines;
    }

    int keptinlist() const {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const SystemLine* l) {
            return (l->cDecimation & 2) == 0;
        }));
    }

    // The kept count is taken afresh for each call, since the walk is given it and every move
    // changes it.
    int move(int action, int step) {
        return walk.RemoveOrReturn(list, static_cast<int>(list.size()), keptinlist(), action, step);
    }

    // Members are built in this order: `doc` needs `defaults`, and `walk` needs `doc` and both
    // pages.
    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
    LineList list;
    RecordingPage page;
    RecordingPage other;
    DecimationWalk walk{doc, {&page, &other}};
};

// The list runs 4, 1, 3, 0. Removing two takes 4 and 1, and the single removal takes 3. Returns go
// through the list from its end, so 3, 1 and 4 come back.
TEST_F(Walk, RemoveTakesTheFirstKeptLinesAndReturnGivesBackTheLastRemoved) {
    EXPECT_EQ(move(removeLines, 2), 2);
    EXPECT_EQ(removed(), (std::vector<int>{1, 4}));
    EXPECT_EQ(doc.decimation.iKeptLinesSaved, 4);
    EXPECT_EQ(doc.decimation.iKeptLines, 6);
    // The single-line actions move one line even with a step of 10.
    EXPECT_EQ(move(removeOneLine, 10), 1);
    EXPECT_EQ(removed(), (std::vector<int>{1, 3, 4}));
    // The latest removal comes back first.
    EXPECT_EQ(move(returnOneLine, 10), 1);
    EXPECT_EQ(removed(), (std::vector<int>{1, 4}));
    EXPECT_EQ(move(returnLines, 10), 2);
    EXPECT_TRUE(removed().empty());
    EXPECT_EQ(doc.decimation.iKeptLinesSaved, 6);
    const std::vector<std::pair<int, bool>> expected{{4, false}, {1, false}, {3, false},
                                                     {3, true},  {1, true},  {4, true}};
    EXPECT_EQ(page.changes, expected);
    EXPECT_EQ(other.changes, expected);
    // The document's own state is untouched.
    EXPECT_TRUE(std::all_of(doc.apLines.begin(), doc.apLines.begin() + 6,
                            [](const auto& line) { return (line->cDecimation & 1) == 0; }));
}

TEST_F(Walk, SkipsLinesRemovedThroughOtherClassesAndStopsAtTheEnd) {
    // Stands for a removal through another class: the bit is set by hand, and the counter is
    // lowered with it so that the two agree.
    doc.apLines[1]->cDecimation |= 2;
    --doc.decimation.iKeptLinesSaved;
    EXPECT_EQ(move(removeLines, 10), 3);
    EXPECT_EQ(removed(), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(move(removeLines, 10), 0);
    // From the end of the list, 0 and 3 come back; 4 and 1 stay removed.
    EXPECT_EQ(move(returnLines, 2), 2);
    EXPECT_EQ(removed(), (std::vector<int>{1, 4}));
}

TEST_F(Walk, ReturnAllGivesBackEveryLineAndNothingWhenNothingIsRemoved) {
    EXPECT_EQ(walk.ReturnAll(), 0);
    EXPECT_TRUE(page.changes.empty());
    move(removeLines, 10);
    EXPECT_EQ(walk.ReturnAll(), 4);
    EXPECT_TRUE(removed().empty());
    EXPECT_EQ(doc.decimation.iKeptLinesSaved, 6);
    // Four removals and four returns, each reported once.
    EXPECT_EQ(page.changes.size(), 8u);
}

// Three matches with chances and eight lines of different probabilities.
class ProbabilityPage : public testing::Test {
protected:
    ProbabilityPage() {
        filllines(doc, {"111", "222", "1X2", "12X", "XXX", "21X", "X12", "2X1"});
        const ChancePair chances[] = {{500, 200}, {200, 500}, {400, 200}};
        // The chances must be in place before the recount, which derives the probabilities and
        // classes of the lines from them.
        for (int m = 0; m < 3; ++m)
            doc.aMatches[m].aiChance = doc.aMatches[m].aiChanceCalc = chances[m];
        doc.RecountAfterLoad();
        doc.SaveDecimationState();
        chart.Refresh(false);
        tips.Refresh(false);
    }

    // Searches only the calculated lines. The reference points into the document, so it shows
    // later changes to the line.
    const SystemLine& extreme(bool highest) const {
        auto compare = [](const auto& a, const auto& b) {
            return a->iProbability < b->iProbability;
        };
        const auto end = doc.apLines.begin() + doc.iCalcLines;
        return highest ? **std::max_element(doc.apLines.begin(), end, compare)
                       : **std::min_element(doc.apLines.begin(), end, compare);
    }

    // The walk changes the counters; Update then renews the texts of this chart. The tips page is
    // left for the test to update.
    void removeone(int c) {
        walk.RemoveOrReturn(chart.ClassLines(c), chart.ClassTotal(c), chart.ClassWorkingKept(c),
                            removeOneLine, 1);
        chart.Update(false);
    }

    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
    ProbabilityChart chart{doc, true};
    MatchTipsChart tips{doc, true};
    DecimationWalk walk{doc, {&chart, &tips}};
};

TEST_F(ProbabilityPage, RemovesTheLeastProbableLineOfALowClassAndTheMostProbableOfAHighOne) {
    const SystemLine& lowest = extreme(false);
    const SystemLine& highest = extreme(true);
    // The class decides which end goes first: below 8 the least probable line, from 8 on the most
    // probable. Without these checks the test could expect the wrong end.
    ASSERT_LT(lowest.iProbClass, 8);
    ASSERT_GE(highest.iProbClass, 8);
    const int total = chart.ClassTotal(lowest.iProbClass);
    removeone(lowest.iProbClass);
    // Exactly 2 means that the working bit is set and the document's bit is not.
    EXPECT_EQ(lowest.cDecimation, 2);
    EXPECT_EQ(chart.ClassWorkingKept(lowest.iProbClass), total - 1);
    // A count of zero is shown as "-", which happens when the removed line was alone in its class.
    EXPECT_EQ(chart.ClassCount(lowest.iProbClass, 1),
              total == 1 ? wxString("-") : wxString::Format("%d", total - 1));
    removeone(highest.iProbClass);
    EXPECT_EQ(highest.cDecimation, 2);
    EXPECT_EQ(doc.decimation.iKeptLinesSaved, 6);
}

TEST_F(ProbabilityPage, ARemovalReachesTheMatchTipsOfEveryMatch) {
    const SystemLine& lowest = extreme(false);
    // A copy, because the removal changes the saved counts in place.
    const TipCounts before = doc.aMatches[0].aiKeptTipCountSaved;
    removeone(lowest.iProbClass);
    const int tip = doc.aMatches[0].pcTips[lowest.Index()];
    TipCounts expected = before;
    --expected[tip];
    EXPECT_EQ(doc.aMatches[0].aiKeptTipCountSaved, expected);
    tips.Update(false);
    EXPECT_EQ(tips.CountText(0, tip, 1), wxString::Format("%d", expected[tip]));
    // The document's own counts wait for the apply.
    EXPECT_EQ(doc.aMatches[0].aiKeptTipCount, doc.aMatches[0].aiTipCount);
}

// A decimation window opened again, after one closed without applying or on lines removed before
// it opened (as a document read from its file has them), starts from the lines kept.
TEST_F(ProbabilityPage, AWindowOpenedAgainStartsFromTheKeptLines) {
    const SystemLine& lowest = extreme(false);
    const int c = lowest.iProbClass;
    removeone(c);
    // Drops the working removal. The document's own bit was never set, so the new state starts
    // with every line kept.
    doc.ClearDecimationState();
    doc.SaveDecimationState();
    chart.Refresh(false);
    for (int k = 0; k < probabilityClasses; ++k)
        EXPECT_EQ(chart.ClassWorkingKept(k), chart.ClassTotal(k)) << k;

    // Now the line is removed in the document itself, so after the recount and the save its class
    // must start with one line less.
    doc.apLines[lowest.Index()]->cDecimation = 1;
    doc.RecountAfterLoad();
    doc.SaveDecimationState();
    chart.Refresh(false);
    for (int k = 0; k < probabilityClasses; ++k)
        EXPECT_EQ(chart.ClassWorkingKept(k), chart.ClassTotal(k) - (k == c ? 1 : 0)) << k;
}

TEST_F(ProbabilityPage, LabelsShowTheRangeOfEachClass) {
    for (int c = 0; c < probabilityClasses; ++c) {
        if (!chart.ClassHasLines(c)) {
            EXPECT_EQ(chart.ClassLabel(c), "-");
            EXPECT_EQ(chart.ClassFull(c), 0);
            continue;
        }
        const wxString low = probabilitytext(doc.aiProbClassMin[c], false);
        const wxString high = probabilitytext(doc.aiProbClassMax[c], false);
        // The texts are compared, not the values, so two limits that read the same are shown once.
        EXPECT_EQ(chart.ClassLabel(c), low == high ? low : low + " - " + high);
        EXPECT_GE(chart.ClassFull(c), 8);
    }
    // Probabilities are in tenths of a percent: 345 is 34.5%.
    EXPECT_EQ(probabilitytext(345, false), "34.5%");
    EXPECT_EQ(probabilitytext(345, true), "34,5%");
}

} // namespace
