// The page "Duplicates" without its window: the pair counts of known codes, the classes, colours
// and bracket of the duplicates condition, the three states of the data, and a decimation by
// pairs whose counters agree with a fresh count of the lines left.
#include <gtest/gtest.h>

#include "tests/casename.h"
#include "tests/vrt/doclines.h"
#include "vrt/charts/equalschart.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <random>

namespace {

// A calculated system of `lines`, every match with chances; the duplicates condition covers
// `duplicates` and judged the last calculation.
class EqualsLines {
public:
    // The flags come first, then the masks built from them, then the recount that uses both, and
    // last the working state. Each setting is written to the current document and to its "Calc"
    // twin, so that the two agree.
    EqualsLines(const std::vector<std::string>& lines, const std::vector<int>& duplicates) {
        filllines(doc, lines);
        for (int m = 0; m < doc.iCalcMatches; ++m) {
            Match& match = doc.aMatches[m];
            match.aiChance = match.aiChanceCalc = {400, 300};
            match.bDuplicates = match.bDuplicatesCalc =
                std::find(duplicates.begin(), duplicates.end(), m) != duplicates.end();
        }
        doc.BuildDuplicatesMask();
        doc.BuildDuplicatesMaskCalc();
        doc.bComplianceAtOnce = false;
        // Index 0 is the duplicates condition. With an empty list it is neither enabled nor in
        // force, and the chart hides its column.
        doc.abCondEnabled[0] = !duplicates.empty();
        doc.aiCondInForceCalc[0] = duplicates.empty() ? 0 : 1;
        Recount();
        doc.SaveDecimationState();
    }

    // Counts the lines again, their equals and duplicates included.
    void Recount() {
        // Set before the recount, so that the pairs are counted along with the lines.
        doc.bPrepareEquals = true;
        doc.RecountAfterLoad();
    }

    SystemLine& Line(int i) { return *doc.apLines[i]; }

    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
};

// The ternary tetracode: the lines (a, b, a + b, a + 2b) mod 3 agree pairwise at exactly one
// match.
std::vector<std::string> tetracode() {
    std::vector<std::string> lines;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            std::string line;
            for (int tip : {a, b, (a + b) % 3, (a + 2 * b) % 3})
                line += "1X2"[tip];
            lines.push_back(line);
        }
    return lines;
}

// Nine lines form 9 * 8 / 2 = 36 pairs, all in class 1, so each line has eight partners there.
// Class 1 is then the largest and gets the full 100 pixels.
TEST(EqualsChart, EveryPairOfTheTetracodeHasOneEqualTip) {
    EqualsLines system(tetracode(), {});
    EqualsChart chart(system.doc, true);
    chart.Refresh();
    EXPECT_EQ(chart.Matches(), 4);
    // Held by reference, so the counts read after the move below are the current ones.
    const CountColumn& all = chart.Column(0);
    for (int n = 0; n <= 4; ++n)
        EXPECT_EQ(all.total[n], n == 1 ? 36 : 0) << n;
    EXPECT_EQ(all.lines[1].size(), 9u);
    EXPECT_TRUE(all.lines[0].empty());
    EXPECT_EQ(all.full[1], 100);
    EXPECT_FALSE(chart.DuplicatesInUse());
    for (int n = 0; n <= 4; ++n)
        EXPECT_FALSE(chart.ClassShown(1, n)) << n;
    EXPECT_FALSE(chart.ClassShown(2, 0));

    // Removing one line takes its eight pairs and one partner from each other line.
    DecimationWalk walk(system.doc, {&chart});
    walk.Move(system.Line(4), false);
    EXPECT_EQ(all.kept[1], 28);
    EXPECT_EQ(system.doc.equals.aiEqualsPairsSaved[1], 28);
    EXPECT_EQ(system.Line(0).aiDecimationSaved[1], 7);
    EXPECT_EQ(system.Line(4).aiDecimationSaved[1], 8);
}

// Eight matches, of which 1, 2, 3, 5 and 7 are in the duplicates condition.
std::vector<std::string> eightmatches() {
    return {"11111111", "11111112", "1111X111", "X1X1X1X1", "2X2X2X22", "11111111"};
}

// Five matches allow 0 to 5 equal tips, hence six classes. Agreement at all five makes a
// duplicate, so class 5 is highlighted and the bracket spans 0 to 4; -1 means no bracket.
TEST(EqualsChart, FiveDuplicatesMatchesShowSixClassesTheTopOneRedAndTheRestBracketed) {
    EqualsLines system(eightmatches(), {0, 1, 2, 4, 6});
    EqualsChart chart(system.doc, false);
    chart.Refresh();
    EXPECT_EQ(chart.DuplicateMatches(), 5);
    ASSERT_TRUE(chart.DuplicatesInUse());
    for (int n = 0; n <= 8; ++n) {
        EXPECT_EQ(chart.ClassShown(1, n), n <= 5) << n;
        EXPECT_EQ(chart.Column(1).highlight[n], n == 5) << n;
        EXPECT_FALSE(chart.Column(0).highlight[n]) << n;
    }
    EXPECT_EQ(chart.Column(1).bracketLow, 0);
    EXPECT_EQ(chart.Column(1).bracketHigh, 4);
    EXPECT_EQ(chart.Column(0).bracketLow, -1);
    // Lines 0, 1 and 5 agree at the five matches: three pairs of duplicates.
    EXPECT_EQ(chart.Column(1).total[5], 3);
    EXPECT_EQ(chart.Header(0), "All matches");
    // Indices are shown counted from 1, and neighbours are joined: 0, 1, 2, 4, 6 become "1-3,5,7".
    EXPECT_EQ(chart.Header(1), "Conditions for Duplicates\nMatches 1-3,5,7");

    // The column follows the condition in force at the last calculation, so it disappears although
    // the matches are still marked.
    system.doc.aiCondInForceCalc[0] = 0;
    chart.Refresh();
    EXPECT_FALSE(chart.ClassShown(1, 0));
    EXPECT_FALSE(chart.Column(1).highlight[5]);
    EXPECT_EQ(chart.Column(1).bracketLow, -1);
}

TEST(EqualsChart, DuplicatesAtEveryMatchNeedNoSecondHeaderLine) {
    EqualsLines system(eightmatches(), {0, 1, 2, 3, 4, 5, 6, 7});
    EqualsChart chart(system.doc, false);
    EXPECT_EQ(chart.Header(1), "Conditions for Duplicates");
}

struct DataState {
    const char* name;
    bool equals;
    bool duplicates;
    const char* headline;
    // Known counts of classes 0 and 5 of column 1, and of column 0.
    bool knownBelow;
    // Class 5 is the top class, the duplicates themselves, so its count is known from the
    // duplicates data alone. The lower classes need the full data about equals.
    bool knownTop;
    bool knownAll;
};

class EqualsData : public testing::TestWithParam<DataState> {};

TEST_P(EqualsData, TheHeadlineAndTheKnownCountsFollowTheData) {
    const DataState& state = GetParam();
    EqualsLines system(eightmatches(), {0, 1, 2, 4, 6});
    // Set after the constructor has recounted and before Refresh, so that the lists and counts
    // follow these states.
    system.doc.equals.bEqualsValid = state.equals;
    system.doc.equals.bDuplicatesValid = state.duplicates;
    EqualsChart chart(system.doc, true);
    chart.Refresh();
    EXPECT_EQ(chart.Headline(), state.headline);
    EXPECT_EQ(chart.CountKnown(1, 0), state.knownBelow);
    EXPECT_EQ(chart.CountKnown(1, 5), state.knownTop);
    EXPECT_EQ(chart.CountKnown(0, 3), state.knownAll);
    EXPECT_EQ(chart.Column(0).lines[8].empty(), !state.equals);
    EXPECT_EQ(chart.Column(1).lines[5].empty(), !state.duplicates);
    EXPECT_EQ(chart.Column(1).lines[4].empty(), !state.equals);
    if (!state.equals) {
        EXPECT_EQ(chart.Column(0).total[8], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, EqualsData,
    testing::Values(
        DataState{"all", true, true, "Remove lines depending on the 'equals' of the lines:", true,
                  true, true},
        DataState{"duplicates only", false, true,
                  "Remove lines depending on the 'duplicates' (no data about other 'equals' "
                  "available):",
                  false, true, false},
        DataState{"none", false, false, "No data about 'equals' available", false, false, false}),
    [](const auto& info) { return casename(info.param.name); });

TEST(EqualsChart, TheChartsWindowNamesItsDataStates) {
    EqualsLines system(eightmatches(), {0, 1, 2, 4, 6});
    EqualsChart chart(system.doc, false);
    EXPECT_EQ(chart.Headline(), "This panel shows the 'equals' of the lines.");
    // No Refresh is needed here: the headline follows the flag at once.
    system.doc.equals.bEqualsValid = false;
    EXPECT_EQ(chart.Headline(),
              "This panel shows the 'duplicates' (no data about other 'equals' available).");
}

// The wording changes with the number: "no 'equal'" for 0, "one 'equal'" for 1, and the number
// with the plural for 7.
TEST(EqualsChart, TheTooltipsCountTheEquals) {
    EqualsLines system(tetracode(), {});
    EqualsChart chart(system.doc, true);
    EXPECT_EQ(chart.Tooltips(0)[0], "Remove lines with no 'equal'");
    EXPECT_EQ(chart.Tooltips(1)[2], "Return one line with one 'equal'");
    EXPECT_EQ(chart.Tooltips(7)[3], "Return lines with 7 'equals'");
}

// Thirty equal lines form 30 * 29 / 2 = 435 pairs. Removing ten leaves 20 lines and 190 pairs; one
// more leaves 19, and returning ten makes 29 lines with 406 pairs.
TEST(EqualsChart, RemovingMovesAtMostTenLines) {
    EqualsLines system(std::vector<std::string>(30, "1X21"), {});
    EqualsChart chart(system.doc, true);
    chart.Refresh();
    ASSERT_EQ(chart.Column(0).total[4], 435);
    DecimationWalk walk(system.doc, {&chart});
    EXPECT_EQ(chart.RemoveOrReturn(walk, 0, 4, removeLines), 10);
    EXPECT_EQ(system.doc.decimation.iKeptLinesSaved, 20);
    EXPECT_EQ(chart.Column(0).kept[4], 190);
    EXPECT_EQ(chart.RemoveOrReturn(walk, 0, 4, removeOneLine), 1);
    EXPECT_EQ(chart.RemoveOrReturn(walk, 0, 4, returnLines), 10);
    EXPECT_EQ(chart.Column(0).kept[4], 29 * 28 / 2);
}

// Line 0 is the only partner with three equals of the lines 1 to 3.
TEST(EqualsChart, ARemovalStopsWhenTheClassHasNoKeptPairsLeft) {
    EqualsLines system({"1111", "X111", "1X11", "11X1"}, {});
    EqualsChart chart(system.doc, true);
    chart.Refresh();
    const CountColumn& all = chart.Column(0);
    ASSERT_EQ(all.total[3], 3);
    DecimationWalk walk(system.doc, {&chart});
    const bool centreFirst = all.lines[3].front() == &system.Line(0);
    const int moved = chart.RemoveOrReturn(walk, 0, 3, removeLines);
    EXPECT_EQ(moved, centreFirst ? 1 : 3);
    EXPECT_EQ(all.kept[3], 0);
}

TEST(EqualsChart, AReturnFindsALineEvenWithoutKeptPartners) {
    EqualsLines system({"1111", "1111", "XXXX"}, {});
    EqualsChart chart(system.doc, true);
    chart.Refresh();
    DecimationWalk walk(system.doc, {&chart});
    walk.Move(system.Line(0), false);
    walk.Move(system.Line(1), false);
    const CountColumn& all = chart.Column(0);
    // The pair is counted once as removed, though both of its lines are gone. Neither line has a
    // kept partner, so both partner counts are 0, and the return must not choose its line by them.
    ASSERT_EQ(all.total[4] - all.kept[4], 1);
    EXPECT_EQ(system.Line(0).aiDecimationSaved[4], 0);
    EXPECT_EQ(system.Line(1).aiDecimationSaved[4], 0);
    EXPECT_EQ(chart.RemoveOrReturn(walk, 0, 4, returnOneLine), 1);
    EXPECT_EQ(system.doc.decimation.iKeptLinesSaved, 2);
}

// Forty lines with empty tips; duplicates at three matches.
std::vector<std::string> randomlines(unsigned seed) {
    // The same seed gives the same lines, so a second system can be built equal to the first. The
    // remainder is used because the results of the standard distributions may differ between
    // libraries.
    std::mt19937 random(seed);
    std::vector<std::string> lines(40);
    for (std::string& line : lines)
        for (int m = 0; m < 8; ++m)
            line += "11X2-"[random() % 5];
    // Tip 1 has two of the five places and is twice as likely as each other tip; "-" is an empty
    // tip.
    return lines;
}

TEST(EqualsChart, TheCountersFollowEveryMoveAsAFreshCountFindsThem) {
    const std::vector<int> duplicates{1, 4, 6};
    EqualsLines moved(randomlines(3), duplicates);
    EqualsChart chart(moved.doc, true);
    chart.Refresh();
    DecimationWalk walk(moved.doc, {&chart});
    std::mt19937 random(11);
    // Each step reverses the state of a random line, so a line drawn twice is removed and then
    // returned, and both directions are tested.
    for (int k = 0; k < 40; ++k) {
        SystemLine& line = moved.Line(static_cast<int>(random() % 40));
        walk.Move(line, (line.cDecimation & 2) != 0);
    }
    EqualsLines counted(randomlines(3), duplicates);
    // Just the removal marks are copied. The recount then finds the pairs from them alone,
    // independent of the counters kept up move by move.
    for (int i = 0; i < 40; ++i)
        counted.Line(i).cDecimation = moved.Line(i).cDecimation;
    counted.Recount();
    const EqualsStatistics& fresh = counted.doc.equals;
    EXPECT_EQ(moved.doc.equals.aiEqualsPairsSaved, fresh.aiEqualsPairsSaved);
    EXPECT_EQ(moved.doc.equals.aiDuplicatesPairsSaved, fresh.aiDuplicatesPairsSaved);
    for (int n = 0; n < countClasses; ++n) {
        EXPECT_EQ(chart.Column(0).kept[n], fresh.aiEqualsPairsSaved[n]) << n;
        EXPECT_EQ(chart.Column(1).kept[n], fresh.aiDuplicatesPairsSaved[n]) << n;
    }
    // The partner counts of removed lines are compared too, as they must stay right for a later
    // return.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(moved.Line(i).aiDecimationSaved, counted.Line(i).aiDecimationSaved) << i;

    // The apply makes them the document's kept counts.
    chart.Apply();
    EXPECT_EQ(moved.doc.equals.aiEqualsPairsKept, fresh.aiEqualsPairsSaved);
    EXPECT_EQ(moved.doc.equals.aiDuplicatesPairsKept, fresh.aiDuplicatesPairsSaved);
}

TEST(EqualsChart, ANewDecimationStartsFromTheKeptPairs) {
    EqualsLines system(tetracode(), {});
    EqualsChart chart(system.doc, true);
    chart.Refresh();
    DecimationWalk walk(system.doc, {&chart});
    // Leaves 28 pairs in the working state. Clearing and saving again drops the move, since it was
    // not applied, and all 36 are back.
    walk.Move(system.Line(2), false);
    system.doc.ClearDecimationState();
    system.doc.SaveDecimationState();
    chart.Refresh();
    EXPECT_EQ(chart.Column(0).kept[1], 36);
}

} // namespace
