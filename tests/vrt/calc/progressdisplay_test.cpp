// What the calculation window shows of two scores: bar values, numbers, marks and headings.
#include <gtest/gtest.h>

#include "vrt/calc/progressdisplay.h"

#include <climits>

namespace {

// A bar's height depends on the scale taken from the largest count of a score, so the two
// functions are checked together. The largest count gets 985 whether it is 1 or 1000.
TEST(ProgressDisplay, HistogramBarsStretchSmallCountsAndTopOutAt985) {
    Comp largestOne;
    largestOne[3] = 1;
    EXPECT_EQ(histogrambar(1, histogramscale(largestOne, 10)), 985);
    Comp largest1000;
    largest1000[2] = 1000;
    const float scale = histogramscale(largest1000, 10);
    // The growth is not linear: 100 of 1000 gives 171 where a proportional bar would give 98, and
    // 500 gives 696 instead of 492.
    const struct {
        int count;
        int bar;
    } cases[] = {{0, 0}, {1, 25}, {100, 171}, {500, 696}, {1000, 985}};
    for (const auto& c : cases)
        EXPECT_EQ(histogrambar(c.count, scale), c.bar) << c.count;
    // Levels above the number of matches do not count.
    Comp beyond;
    // With ten matches, the 5000 at level 11 is ignored. The rest of the score is empty, so an
    // empty score must give the same scale as one whose largest count is 1.
    beyond[11] = 5000;
    EXPECT_EQ(histogramscale(beyond, 10), histogramscale(largestOne, 10));
}

TEST(ProgressDisplay, ConditionPairsTakeTheWorstDeviation) {
    Comp score;
    score[duplicatesCounter] = 7;
    // The highest deviation that occurs decides, not the most frequent: offset 3 with 4 lines
    // beats offset 1 with 9. Levels start at 0, so offset 3 becomes level 2. The second counts
    // condition begins 21 counters later.
    score[countsCounter + 1] = 9;
    score[countsCounter + 3] = 4;
    score[countsCounter + 21 + 2] = 5;
    score[probabilityCounter] = 1234;
    score[filterCounter] = 2;
    const struct {
        int condition;
        int level;
        long long value;
    } cases[] = {{0, 0, 7}, {1, 2, 4}, {2, 1, 5}, {3, 0, 1234}, {4, 0, 2}};
    for (const auto& c : cases) {
        const ConditionPair pair = conditionpair(score, c.condition);
        EXPECT_EQ(pair.level, c.level) << c.condition;
        EXPECT_EQ(pair.value, c.value) << c.condition;
    }
    EXPECT_TRUE(conditionpair(Comp{}, 1).Kept());
}

TEST(ProgressDisplay, ConditionBarsFollowTheSineAndTheLevels) {
    // Ten lines: the duplicates of 10 fill the sine; 5 give sin(pi/4).
    EXPECT_EQ(bestconditionbar(0, {0, 10}, 10), 994);
    // The same full deviation reaches 1000 on the current side but 994 on the best side.
    EXPECT_EQ(currentconditionbar(0, {0, 10}, 0, 10), 1000);
    EXPECT_EQ(bestconditionbar(0, {0, 5}, 10), 707);
    // A zero deviation still gives a bar of 25 here, though the assembled picture sets the bar of
    // a kept condition to 0.
    EXPECT_EQ(bestconditionbar(0, {0, 0}, 10), 25);
    // The probability is capped at 100 times the lines.
    EXPECT_EQ(bestconditionbar(3, {0, 5000}, 10), 994);
    EXPECT_EQ(currentconditionbar(3, {0, 5000}, 0, 10), 1000);
    // Counts: a third of the sine, raised by the level against the best's.
    const struct {
        ConditionPair pair;
        int bestLevel;
        int bar;
    } counts[] = {
        {{1, 10}, 0, 666},  // above a best of level 0: 1/3 + 1/3
        {{1, 10}, 1, 666},  // the best's level: 1/3 + 1/3
        {{2, 10}, 1, 1000}, // above a best above 0: 2/3 + 1/3
        {{0, 10}, 1, 333},  // below the best's level
        {{0, 1}, 0, 52},
    };
    // The last case shows the sine alone: 1 of 10 lines gives sin(pi/20) = 0.156, a third of which
    // is 0.052, so 52. Fractions are cut off, as 666.67 becomes 666.
    for (const auto& c : counts)
        EXPECT_EQ(currentconditionbar(1, c.pair, c.bestLevel, 10), c.bar) << c.pair.level;
    // The best side has no other level to compare with, and its level 1 adds one third to the full
    // sine's third.
    EXPECT_EQ(bestconditionbar(2, {1, 10}, 10), 666);
}

// The scores point into this object's own members, so a copy would still refer to the original.
// Tests change a named instance in place.
struct Scores {
    Comp current;
    Comp best;
    ProgressScores scores;
    Scores() {
        current[0] = 100;
        current[1] = 150000;
        current[duplicatesCounter] = 3;
        current[probabilityCounter] = 12345;
        best[0] = 120;
        scores.current = &current;
        scores.accepted = &current;
        scores.best = &best;
        // Rounds are stored from 0 and shown from 1: 2 reads as round 3, and the running round 4
        // as round 5.
        scores.bestRound = 2;
        scores.round = 4;
        scores.lineCount = 100;
        scores.matchCount = 2;
        scores.enabled = {true, false, false, true, false};
        scores.difference = -20;
    }
};

// Stands in for the check of the room a text has. Accepting everything makes the long wording
// appear.
bool fits(const wxString&) {
    return true;
}

TEST(ProgressDisplay, DuringARoundBothSidesAreFilledAndTheDecidingRowMarked) {
    Scores s;
    // The third argument names the row to mark: 1 is the first condition, while 6 and 7 are levels
    // 0 and 1.
    const ProgressPicture p = buildprogress(s.scores, 1, 1, fits);
    EXPECT_EQ(*p.bestCondition[0].text, "+");
    EXPECT_EQ(p.bestCondition[0].bar, 0);
    EXPECT_EQ(*p.currentCondition[0].text, "3 *");
    EXPECT_EQ(p.currentCondition[0].colour, BarColour::red);
    // The probability deviation is held in hundredths, so 12345 is shown as 123.45.
    EXPECT_EQ(*p.currentCondition[3].text, "123.45");
    // Untouched entries are rows the picture leaves alone: condition 1 is switched off, and level
    // 3 lies beyond the two matches.
    EXPECT_FALSE(p.currentCondition[1].touched);
    EXPECT_EQ(*p.currentLevel[1].text, "150,000");
    EXPECT_EQ(*p.bestLevel[1].text, "-");
    EXPECT_FALSE(p.bestLevel[3].touched);
    EXPECT_EQ(*p.bestHeading, "best so far: Round 3");
    EXPECT_EQ(*p.differenceText, "Difference: -20");
    EXPECT_EQ(p.currentHeading, "Current Round: 5");
    // The mark follows a space after short numbers but directly after the seven characters of
    // 150,000.
    EXPECT_EQ(*buildprogress(s.scores, 1, 7, fits).currentLevel[1].text, "150,000*");
    EXPECT_EQ(*buildprogress(s.scores, 1, 6, fits).currentLevel[0].text, "100 *");
}

TEST(ProgressDisplay, AtTheEndOfARoundAndOfTheCalculationTheRightSideIsBlank) {
    Scores s;
    // Both values blank the current side; they differ in the heading, where -1 gives a dash and 0
    // announces the end.
    for (const int withCurrent : {-1, 0}) {
        const ProgressPicture p = buildprogress(s.scores, withCurrent, 0, fits);
        EXPECT_EQ(p.currentCondition[0].colour, BarColour::grey);
        EXPECT_EQ(p.currentCondition[0].bar, 1000);
        EXPECT_EQ(*p.currentCondition[0].text, "");
        EXPECT_EQ(p.currentLevel[0].bar, 0);
        EXPECT_EQ(*p.currentLevel[0].text, "-");
        EXPECT_EQ(*p.differenceText, "");
    }
    EXPECT_EQ(buildprogress(s.scores, -1, 0, fits).currentHeading, "-");
    const ProgressPicture finished = buildprogress(s.scores, 0, 0, fits);
    EXPECT_EQ(finished.currentHeading, "Calculation finished");
    EXPECT_EQ(*finished.bestHeading, "best: Round 3");
}

TEST(ProgressDisplay, WithoutABestTheLeftConditionsAreGreyAndTheHeadingsStay) {
    Scores s;
    s.scores.best = nullptr;
    const ProgressPicture p = buildprogress(s.scores, 1, 0, fits);
    EXPECT_EQ(p.bestCondition[0].colour, BarColour::grey);
    EXPECT_EQ(p.bestCondition[0].bar, 1000);
    EXPECT_FALSE(p.bestCondition[0].text);
    EXPECT_FALSE(p.bestLevel[0].touched);
    // An unset text differs from an empty one: here nothing is supplied for the heading, whereas
    // the end of a round supplies an empty difference text.
    EXPECT_FALSE(p.bestHeading);
    EXPECT_FALSE(p.differenceText);
}

TEST(ProgressDisplay, HeadingsAndDifferenceTexts) {
    Scores s;
    s.scores.bestRound = -1;
    EXPECT_EQ(*buildprogress(s.scores, 1, 0, fits).bestHeading, "best so far: old distribution");
    // Accepts at most 14 characters. "best so far: 9" just fits, while "best so far: old" has 16
    // and is used all the same, being the shortest wording.
    const auto narrow = [](const wxString& text) { return text.length() < 15; };
    EXPECT_EQ(*buildprogress(s.scores, 1, 0, narrow).bestHeading, "best so far: old");
    s.scores.bestRound = 8;
    EXPECT_EQ(*buildprogress(s.scores, 1, 0, narrow).bestHeading, "best so far: 9");
    // The two values at either end of the int range stand for outcomes without a number, so they
    // must not be printed as differences.
    const struct {
        int difference;
        const char* text;
    } cases[] = {{INT_MIN, "Difference: -"},
                 {INT_MIN + 1, "Conditions ok"},
                 {INT_MAX - 1, "Conditions fault"},
                 {INT_MAX, "Difference: +"},
                 {0, "Difference: 0"}};
    for (const auto& c : cases) {
        s.scores.difference = c.difference;
        EXPECT_EQ(*buildprogress(s.scores, 1, 0, fits).differenceText, c.text);
    }
}

// The hundredths of the time spent stand behind the decimal separator of the setting.
TEST(ProgressDisplay, TheTimeSpentFollowsTheDecimalSeparator) {
    // Minutes, seconds and hundredths are padded to two digits, the hours are not: 5 hundredths
    // read 05.
    EXPECT_EQ(timespenttext(1, 2, 3, 45, false), "time spent: 1:02:03.45");
    EXPECT_EQ(timespenttext(0, 0, 3, 97, true), "time spent: 0:00:03,97");
    EXPECT_EQ(timespenttext(12, 59, 0, 5, true), "time spent: 12:59:00,05");
}

} // namespace
