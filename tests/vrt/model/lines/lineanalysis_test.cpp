// The line analysis: ranks of the tips, the limits of the conditions, and every line judged
// against each condition.
#include <gtest/gtest.h>

#include "tests/casename.h"
#include "tests/vrt/doclines.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/lineanalysis.h"
#include "vrt/model/tips/tiparith.h"

#include <climits>

namespace {

// The order field lists tip numbers from the highest chance to the lowest, with 0 for tip 1, 1 for
// tip X and 2 for tip 2. It is not a list of ranks per tip.
struct RankCase {
    ChanceTriple chances;
    std::array<int, 3> order; // favourite, neutral, outsider
};

class TipRanks : public testing::TestWithParam<RankCase> {};

TEST_P(TipRanks, FollowTheChancesAndKeepTiesInPlace) {
    EXPECT_EQ(tipsbychance(GetParam().chances), GetParam().order);
}

// Equal chances keep their order when they share the top, as 400/400/200 does. For 300/300/400 the
// test expects 2, 1, 0, where a stable sort would give 2, 0, 1, so the ranking cannot simply be
// replaced by one.
INSTANTIATE_TEST_SUITE_P(
    Chances, TipRanks,
    testing::Values(RankCase{{400, 300, 300}, {0, 1, 2}}, RankCase{{300, 300, 400}, {2, 1, 0}},
                    RankCase{{300, 400, 300}, {1, 0, 2}}, RankCase{{400, 400, 200}, {0, 1, 2}},
                    RankCase{{400, 200, 400}, {0, 2, 1}}, RankCase{{200, 400, 400}, {1, 2, 0}},
                    // A match without chances has the draw chance 1002.
                    RankCase{{-1, 1002, -1}, {1, 0, 2}}),
    [](const testing::TestParamInfo<RankCase>& info) {
        // GoogleTest needs a distinct name for each case of a suite. The chances make up the name
        // here, so a second case with the same chances would clash.
        return "Chances" + numbersname(info.param.chances);
    });

TEST(ConditionPercent, TurnsIntoTipsPerLine) {
    // The widest setting spans 0 to the top, the narrowest hugs the mean.
    EXPECT_EQ(conditionminimum(1.1f, 100, 3), 0);
    // The mean of 1.1 tips lies between 0 and the 3 tips per line. The percentage says how much of
    // the way from the mean to either end is allowed.
    EXPECT_EQ(conditionmaximum(1.1f, 100, 3), 3);
    // At 0 percent a mean between two whole numbers is enclosed by them, 1 and 2 around 1.1. A
    // whole mean stands alone, as the 2.0 below gives 2 and 2.
    EXPECT_EQ(conditionminimum(1.1f, 0, 3), 1);
    EXPECT_EQ(conditionmaximum(1.1f, 0, 3), 2);
    // Halfway from 1.1 to 0 lies 0.55, and halfway from 1.1 to 3 lies 2.05. The expected 1 and 2
    // are the nearest whole numbers; rounding outward would give 0 and 3.
    EXPECT_EQ(conditionminimum(1.1f, 50, 3), 1);
    EXPECT_EQ(conditionmaximum(1.1f, 50, 3), 2);
    EXPECT_EQ(conditionminimum(3.0f, 0, 3), 3);
    EXPECT_EQ(conditionmaximum(0.0f, 100, 3), 0);
    EXPECT_EQ(conditionminimum(2.0f, 0, 4), 2);
    EXPECT_EQ(conditionmaximum(2.0f, 0, 4), 2);
}

// Tip t of match m belongs at bit 3 * m + t. So tip 2 of match 0 sets bit 2, tip 0 of match 1 sets
// bit 3 and tip 1 of match 19 sets bit 58. The values -1 and 3 lie outside 0 to 2 and set nothing.
TEST(ColumnTips, SetTheBitOfEachRealTip) {
    std::array<int, maxMatches> tips{};
    tips.fill(-1);
    tips[0] = 2;
    tips[1] = 0;
    tips[19] = 1;
    tips[2] = 3;
    EXPECT_EQ(createcoltip(tips), (LineMask{1} << 58) | 0b001'100);
}

// Three matches with chances 500/300/200, 200/300/500 and 400/400/200 and ten lines: the
// targets are 5-3-2, 2-3-5 and 4-4-2, three tips per line.
class AnalysisTest : public testing::Test {
protected:
    // No line is filled in here: iLines is just the number that the chances are multiplied by to
    // get the targets. Tests that need real lines call filllines.
    AnalysisTest() {
        doc.iMatches = doc.iCalcMatches = 3;
        doc.iLines = 10;
        setchances(0, 500, 200);
        setchances(1, 200, 500);
        setchances(2, 400, 200);
    }

    // The draw has no field of its own and gets what is left of 1000, so 500 and 200 leave 300.
    // Current chances and those of the last calculation start out equal; a test that tells them
    // apart changes one of the two afterwards.
    void setchances(int m, int home, int away) {
        doc.aMatches[m].aiChance = {home, away};
        doc.aMatches[m].aiChanceCalc = {home, away};
    }

    // Limits lie in pairs, the minimum at 2 * p and the maximum after it. Pairs 0 to 2 belong to
    // the tips 1, X and 2, pairs 3 to 5 to favourites, neutrals and outsiders.
    std::pair<int, int> limits(int p) const {
        return {doc.aiCondLimits[2 * p], doc.aiCondLimits[2 * p + 1]};
    }

    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
};

// The six sums hold the targets by tip and then by class. Tip 1 gets 5 + 2 + 4 = 11, while the
// favourites get 5 + 5 + 4 = 14. Divided by ten lines, the latter gives the mean of 1.4.
TEST_F(AnalysisTest, ClassificationRanksTipsAndSumsTheTargets) {
    doc.ClassifyTips();
    EXPECT_EQ(doc.aiRankTable[1], (TipCounts{2, 1, 0}));
    EXPECT_EQ(doc.aMatches[1].aiTipRank, (TipCounts{2, 1, 0}));
    EXPECT_EQ(doc.aMatches[2].aiTargetCount, (TipCounts{4, 4, 2}));
    EXPECT_EQ(doc.aiTargetSum, (std::array<int, 6>{11, 10, 9, 14, 10, 6}));
    EXPECT_EQ(doc.iTipsPerLine, 3);
    // Favourites 1, 2, 1; outsiders 2, 1, 2.
    EXPECT_EQ(doc.aulClassMasks[0], 0b001'100'001u);
    EXPECT_EQ(doc.aulClassMasks[2], 0b100'001'100u);
    EXPECT_FLOAT_EQ(doc.afCondMean[3], 1.4f);
}

// With 200/300/500 at the last calculation match 0 favours tip 2, although its current chances
// favour tip 1. The favourites mask then holds bits 2 and 5 and none for match 2, because
// iCalcMatches is 2. The current rank of match 0 must stay 0, 1, 2.
TEST_F(AnalysisTest, ClassificationAtTheLastCalculationUsesItsChances) {
    doc.aMatches[0].aiChanceCalc = {200, 500};
    doc.iCalcMatches = 2;
    doc.ClassifyTipsAtLastCalculation();
    EXPECT_EQ(doc.aiRankTableCalc[0], (TipCounts{2, 1, 0}));
    EXPECT_EQ(doc.aiRankTableCalc[2], (TipCounts{0, 1, 2}));
    EXPECT_EQ(doc.aMatches[0].aiTipRank, (TipCounts{0, 1, 2}));
    EXPECT_EQ(doc.aulClassMasksCalc[0], 0b100'100u);
}

// The tips per line are a quotient by the number of lines, so zero lines need a result of their
// own.
TEST_F(AnalysisTest, WithoutLinesThereAreNoTipsPerLine) {
    doc.iLines = 0;
    doc.ClassifyTips();
    EXPECT_EQ(doc.iTipsPerLine, 0);
}

// Ranges in the count form: the minimum, and the maximum as its distance from the tips per line.
TEST_F(AnalysisTest, CountRangesAlwaysHoldTheMean) {
    TipsDocumentModel counts(DocumentDefaults{.bCondAsCounts = true});
    counts.iMatches = counts.iCalcMatches = 3;
    counts.iLines = 10;
    for (int m = 0; m < 3; ++m) {
        counts.aMatches[m].aiChance = doc.aMatches[m].aiChance;
    }
    // The pair (2, 2) asks for at least 2 and at most 3 - 2 = 1, which contradicts itself; the
    // mean 1.0 settles it as 1 to 1. The pair (1, 1) asks for 1 to 2, but the mean 0.9 lies below
    // 1, so the minimum gives way to 0.
    counts.aiCondRange = {0, 0, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0};
    counts.abCondEnabled[1] = true;
    counts.ClassifyTips();
    // Means 1.1, 1.0 and 0.9 tips 1, X and 2 per line, three tips per line.
    EXPECT_EQ(counts.aiCondLimits[0], 0);
    EXPECT_EQ(counts.aiCondLimits[1], 3);
    EXPECT_EQ(counts.aiCondLimits[2], 1);
    EXPECT_EQ(counts.aiCondLimits[3], 1);
    EXPECT_EQ(counts.aiCondLimits[4], 0);
    EXPECT_EQ(counts.aiCondLimits[5], 2);
    EXPECT_EQ(counts.aiCondInForce[1], 1);
    EXPECT_EQ(counts.aiCondInForce[2], 0);
}

// For tip 2 the mean is 0.9. Half the way down gives 0.45 and so 0, half the way up gives 0.9 +
// 0.5 * 2.1 = 1.95 and so 2.
TEST_F(AnalysisTest, PercentRangesSpanFromTheMean) {
    doc.aiCondRange = {100, 100, 0, 0, 50, 50, 100, 100, 100, 100, 100, 100};
    doc.ClassifyTips();
    EXPECT_EQ(limits(0), std::make_pair(0, 3));
    EXPECT_EQ(limits(1), std::make_pair(1, 1));
    EXPECT_EQ(limits(2), std::make_pair(0, 2));
    EXPECT_EQ(limits(3), std::make_pair(0, 3));
}

// Being enabled is not enough: a condition that allows the full span has no effect and counts as
// not in force. Entry 6 is the minimum of the favourites, so narrowing it puts condition 2 in
// force, until the condition is switched off.
TEST_F(AnalysisTest, WidestRangesAreNotInForce) {
    doc.abCondEnabled[1] = doc.abCondEnabled[2] = true;
    doc.ClassifyTips();
    EXPECT_EQ(doc.aiCondInForce[1], 0);
    EXPECT_EQ(doc.aiCondInForce[2], 0);
    doc.aiCondRange[6] = 0;
    doc.ClassifyTips();
    EXPECT_EQ(doc.aiCondInForce[2], 1);
    doc.abCondEnabled[2] = false;
    doc.ClassifyTips();
    EXPECT_EQ(doc.aiCondInForce[2], 0);
}

TEST_F(AnalysisTest, CountRangesTurnIntoPercentForAnApplicationInPercent) {
    // The defaults of this fixture work in percent, so a document marked as counts makes
    // ClassifyTips convert its ranges and clear the mark.
    doc.bCondAsCounts = true;
    doc.aiCondRange = {1, 1, 0, 0, 9, 9, 0, 0, 0, 0, 0, 0};
    doc.ClassifyTips();
    EXPECT_FALSE(doc.bCondAsCounts);
    // The minimum 1 lies 0.1 below the mean 1.1, which is 9 percent of the way to 0. The maximum 3
    // - 1 = 2 lies 0.9 above it, which is 47 percent of the 1.9 up to 3.
    EXPECT_EQ(doc.aiCondRange[0], 9);
    EXPECT_EQ(doc.aiCondRange[1], 47);
    EXPECT_EQ(doc.aiCondRange[2], 100);
    // A minimum of 9 lies far above the mean 0.9, so no way down is left and the percentage
    // becomes 0, not a negative number.
    EXPECT_EQ(doc.aiCondRange[4], 0);
    // The count pair (1, 1) allowed 1 to 2 tips 1; so do its percents.
    EXPECT_EQ(limits(0), std::make_pair(1, 2));
    // A second pass must leave the values alone. With the mark cleared, 9 is already a percentage
    // and may not be converted again.
    doc.ClassifyTips();
    EXPECT_EQ(doc.aiCondRange[0], 9);
}

TEST_F(AnalysisTest, PercentRangesTurnIntoCountsForAnApplicationInCounts) {
    TipsDocumentModel counts(DocumentDefaults{.bCondAsCounts = true});
    counts.iMatches = counts.iCalcMatches = 3;
    counts.iLines = 10;
    for (int m = 0; m < 3; ++m) {
        counts.aMatches[m].aiChance = doc.aMatches[m].aiChance;
    }
    // The mark now disagrees with the application's setting the other way round, which starts the
    // conversion from percent to counts.
    counts.bCondAsCounts = false;
    counts.aiCondRange = {50, 50, 100, 100, 0, 0, 100, 100, 100, 100, 100, 100};
    counts.ClassifyTips();
    EXPECT_TRUE(counts.bCondAsCounts);
    // For tip 1, 50 percent means 1 to 2 tips, stored as minimum 1 and distance 3 - 2 = 1. For tip
    // 2, 0 percent around 0.9 becomes (1, 2), which reads as 1 to 3 - 2 = 1, the whole number
    // nearest to the mean.
    EXPECT_EQ(
        (std::array<int, 6>{counts.aiCondRange[0], counts.aiCondRange[1], counts.aiCondRange[2],
                            counts.aiCondRange[3], counts.aiCondRange[4], counts.aiCondRange[5]}),
        (std::array<int, 6>{1, 1, 0, 0, 1, 2}));
    EXPECT_EQ(counts.aiCondLimits[0], 1);
    EXPECT_EQ(counts.aiCondLimits[1], 2);
}

TEST_F(AnalysisTest, AZeroMeanLeavesTheWidestPercent) {
    // No draws at all: the mean of tip X is 0, and nothing can lie below it.
    setchances(0, 600, 400);
    setchances(1, 500, 500);
    setchances(2, 300, 700);
    // Converting the minimum 1 means taking a share of the mean, and a mean of 0 leaves nothing to
    // divide by. The result is then 100, even though the count form asked for at least one draw.
    doc.bCondAsCounts = true;
    doc.aiCondRange = {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    doc.ClassifyTips();
    EXPECT_EQ(doc.afCondMean[1], 0.0f);
    EXPECT_EQ(doc.aiCondRange[2], 100);
}

// Without chances there are no targets to sum, so each tip is assumed equally likely: 6 / 3 = 2.
// With the pooling values set below, five matches count in place of six, giving 5 / 3 and a top
// limit of 5.
TEST_F(AnalysisTest, WithoutTargetsTheMeanIsAThirdOfTheMatches) {
    for (Match& match : doc.aMatches) {
        match.aiChance = {-1, -1};
    }
    doc.iMatches = 6;
    doc.ClassifyTips();
    EXPECT_FLOAT_EQ(doc.afCondMean[0], 2.0f);
    doc.bPooling = true;
    doc.iPooledMatches = 2;
    doc.iFloatingMatches = 1;
    doc.ClassifyTips();
    EXPECT_FLOAT_EQ(doc.afCondMean[4], 5.0f / 3.0f);
    // Without tips per line the top of a percent range is that number of matches.
    EXPECT_EQ(limits(4), std::make_pair(0, 5));
}

// The field inForce is a sum of bits: 1 when the condition restricts the lines, 2 when there are
// lines to test for duplicates. A value of 3 means both.
struct DuplicatesCase {
    const char* what;
    int duplicateMatches;
    bool tipsInForce;
    bool distribution;
    int inForce;
};

class DuplicatesInForce : public testing::TestWithParam<DuplicatesCase> {};

// One match marked for duplicates does not restrict, and neither do all five unless the tips
// condition is in force as well. Having lines adds 2 in each of these cases, whatever the
// restriction.
TEST_P(DuplicatesInForce, DependsOnTheMatchesAndTheLines) {
    const DuplicatesCase& c = GetParam();
    DocumentDefaults defaults;
    defaults.abCondEnabled = {true, c.tipsInForce, false, false};
    TipsDocumentModel doc(defaults);
    doc.iMatches = 5;
    doc.iLines = 6;
    for (int m = 0; m < 5; ++m) {
        doc.aMatches[m].aiChance = {400, 300};
        doc.aMatches[m].bDuplicates = m < c.duplicateMatches;
        doc.aMatches[m].bHasTips = c.distribution;
    }
    doc.bHasDistribution = c.distribution;
    // Enabling the tips condition does not put it in force while its ranges are at their widest,
    // so the cases that need it also narrow the minimum of tip 1.
    doc.aiCondRange[0] = c.tipsInForce ? 0 : 100;
    doc.ClassifyTips();
    EXPECT_EQ(doc.aiCondInForce[0], c.inForce) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Matches, DuplicatesInForce,
    testing::Values(DuplicatesCase{"two of five", 2, false, false, 1},
                    DuplicatesCase{"two of five with lines", 2, false, true, 3},
                    DuplicatesCase{"one of five", 1, false, false, 0},
                    DuplicatesCase{"one of five with lines", 1, false, true, 2},
                    DuplicatesCase{"all", 5, false, false, 0},
                    DuplicatesCase{"all with lines", 5, false, true, 2},
                    DuplicatesCase{"all, tips in force", 5, true, false, 1},
                    DuplicatesCase{"all, tips in force, with lines", 5, true, true, 3}),
    [](const testing::TestParamInfo<DuplicatesCase>& info) { return casename(info.param.what); });

// The flag perMille says how to read minimum and maximum: as probabilities themselves, or as
// percentages of the way from the mean to the lowest and highest probability.
struct ProbabilityCase {
    bool perMille;
    int minimum;
    int maximum;
    int limitMin;
    int limitMax;
};

// Without any chance or tip: low 250, high 500, mean 400, so 395 and 405 around the mean.
class ProbabilityLimitsWithoutChances : public testing::TestWithParam<ProbabilityCase> {};

// The range always holds 395 to 405, so a setting of 397 to 402 is widened to that. Percentages
// start from these two values, not from 400: halfway from 395 to 250 is 322.5 and from 405 to 500
// is 452.5, which become 322 and 453.
TEST_P(ProbabilityLimitsWithoutChances, FollowTheSetting) {
    const ProbabilityCase& c = GetParam();
    DocumentDefaults defaults;
    defaults.bCondAsCounts = c.perMille;
    defaults.iProbMin = c.minimum;
    defaults.iProbMax = c.maximum;
    TipsDocumentModel doc(defaults);
    doc.CalcProbabilityLimits();
    EXPECT_EQ(doc.aiProbLow[1], 250);
    EXPECT_EQ(doc.aiProbHigh[1], 500);
    EXPECT_EQ(doc.aiProbMean[1], 400);
    EXPECT_EQ(doc.aiProbLimitMin[1], c.limitMin);
    EXPECT_EQ(doc.aiProbLimitMax[1], c.limitMax);
}

INSTANTIATE_TEST_SUITE_P(Settings, ProbabilityLimitsWithoutChances,
                         testing::Values(ProbabilityCase{true, 0, 1000, 250, 500},
                                         ProbabilityCase{true, 397, 402, 395, 405},
                                         ProbabilityCase{true, 300, 450, 300, 450},
                                         ProbabilityCase{false, 100, 100, 250, 500},
                                         ProbabilityCase{false, 0, 0, 395, 405},
                                         ProbabilityCase{false, 50, 50, 322, 453}),
                         [](const testing::TestParamInfo<ProbabilityCase>& info) {
                             const ProbabilityCase& c = info.param;
                             return (c.perMille ? "PerMille" : "Percent") +
                                    numbersname(std::array{c.minimum, c.maximum});
                         });

// Each chance counts as often as its tip is used: 3800 + 3800 + 3600 over 30 tips gives 373. The
// low and high values average one chance per match, (200 + 200 + 200) / 3 = 200 and (500 + 500 +
// 400) / 3 = 467.
TEST_F(AnalysisTest, ProbabilityLimitsWeighTheChancesByTheirTips) {
    doc.ClassifyTips();
    EXPECT_EQ(doc.aiProbMean[1], 373);
    EXPECT_EQ(doc.aiProbLow[1], 200);
    EXPECT_EQ(doc.aiProbHigh[1], 467);
}

TEST_F(AnalysisTest, ProbabilityLimitsLeaveOutMatchesMadeOfEmptyTips) {
    // Match 0 has a tip in every line, matches 1 and 2 in half the lines: the ten empty tips
    // make one match without tips. Among the matches with empty tips the highest of the lowest
    // chances (300) and the lowest of the highest (400) drop out, each on its own.
    setchances(0, 400, 150);
    // Tips with a target of 0 do not count, so the lowest chance of match 0 is 400, not 150. With
    // 300 left out, (400 + 200) / 2 gives 300; with the highest chance 400 left out, (450 + 500) /
    // 2 gives 475. The mean is 7900 / 20 = 395.
    doc.aMatches[0].aiTargetCount = {6, 4, 0};
    doc.aMatches[1].aiTargetCount = {0, 3, 2};
    doc.aMatches[2].aiTargetCount = {2, 2, 1};
    doc.CalcProbabilityLimits();
    EXPECT_EQ(doc.aiProbMean[1], 395);
    EXPECT_EQ(doc.aiProbLow[1], 300);
    EXPECT_EQ(doc.aiProbHigh[1], 475);
}

// Each match adds 1,140,000,000 to the weighted sum. The total of 2,280,000,000 exceeds a signed
// 32-bit integer, so it needs a wider type before the division by 6,000,000 gives 380.
TEST_F(AnalysisTest, ProbabilityLimitsOfMillionsOfLinesDoNotOverflow) {
    doc.iMatches = 2;
    doc.iLines = 3000000;
    doc.aMatches[0].aiTargetCount = {1500000, 900000, 600000};
    doc.aMatches[1].aiTargetCount = {600000, 900000, 1500000};
    doc.CalcProbabilityLimits();
    EXPECT_EQ(doc.aiProbMean[1], 380);
    EXPECT_EQ(doc.aiProbLow[1], 200);
    EXPECT_EQ(doc.aiProbHigh[1], 500);
}

// Entry 0 of the probability arrays belongs to the last calculation and entry 1 to the current
// settings. This test reads entry 0, which comes from the tips in the filled lines instead of the
// targets.
TEST_F(AnalysisTest, ProbabilityLimitsOfTheLastCalculationUseItsTips) {
    filllines(doc, {"111", "222", "1X2", "12X"});
    doc.CalcProbabilityLimits();
    // Tips 3-0-1, 1-1-2 and 1-1-2 weigh the chances to 1700 + 1500 + 1200 over 12 tips.
    EXPECT_EQ(doc.aiProbMean[0], 367);
    EXPECT_EQ(doc.aiProbLow[0], 200);
    EXPECT_EQ(doc.aiProbHigh[0], 467);
}

// Lines judged by the current limits (compliance at once) or those of the last calculation.
class EvaluationTest : public AnalysisTest {
protected:
    // The classes must be ranked before EvaluateLines sorts the tips into them. ClassifyTips is
    // not called, because it derives aiCondLimits anew and would overwrite the limits a fixture
    // has set by hand.
    void Evaluate(const std::vector<std::string>& lines) {
        filllines(doc, lines);
        doc.ClassifyTipsAtLastCalculation();
        doc.EvaluateLines();
    }

    SystemLine& line(int i) { return *doc.apLines[i]; }
    // Returns the indexes of the lines carrying the given flag in ascending order, so that tests
    // can compare them with a plain list.
    std::vector<int> flagged(unsigned char bit) const {
        std::vector<int> lines;
        for (int i = 0; i < doc.iCalcLines; ++i) {
            if ((doc.apLines[i]->cLineFlags & bit) != 0) {
                lines.push_back(i);
            }
        }
        return lines;
    }
};

// Tips 1 0..2, X 0..2, 2 1..2 per line.
class TipsCondition : public EvaluationTest {
protected:
    // The three class pairs run from 0 to 9 and cannot fail with three tips per line, which leaves
    // the tips as the sole ground for failing. The limits have to be in place before Evaluate
    // judges the lines.
    TipsCondition() {
        doc.aiCondLimits = {0, 2, 0, 2, 1, 2, 0, 9, 0, 9, 0, 9};
        Evaluate({"111", "11X", "1X2", "X2X", "222", "12X"});
    }
};

TEST_F(TipsCondition, FlagsTheLinesOutsideTheLimits) {
    EXPECT_EQ(flagged(aiCondFailValues[1]), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(doc.aiCondFailLines[1], 3);
    EXPECT_EQ(line(3).acCondCounts, (std::array<signed char, 6>{0, 2, 1, 1, 2, 0}));
}

// The distances carry no sign. In 111 one tip 1 too many and one tip 2 too few both give 1.
TEST_F(TipsCondition, NotesByHowManyTipsALineMisses) {
    const auto misses = [this](int i) {
        const auto& stats = line(i).aiEqualsStats;
        return std::array<int, 3>{stats[0], stats[1], stats[2]};
    };
    EXPECT_EQ(misses(0), (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(misses(1), (std::array<int, 3>{0, 0, 1}));
    EXPECT_EQ(misses(4), (std::array<int, 3>{0, 0, 1}));
    EXPECT_EQ(misses(2), (std::array<int, 3>{}));
}

// The expected values match the largest gap between a line's own share and the overall one: 1000 -
// 389 = 611 for 111, 389 - 333 = 56 for 1X2 and 1000 - 333 = 667 for 222.
TEST_F(TipsCondition, MeasuresTheDeviationFromTheSharesOfAllTips) {
    // Shares of all 18 tips: 1 389, X 278, 2 333 per mille.
    EXPECT_EQ(line(0).aiEqualsStats[30], 611);
    EXPECT_EQ(line(2).aiEqualsStats[30], 56);
    EXPECT_EQ(line(4).aiEqualsStats[30], 667);
}

// Under the wider limits of the last calculation 222 alone fails, with three tips 2 where two are
// allowed. The stricter current limits must have no influence while compliance is not at once.
TEST_F(TipsCondition, UsesTheLimitsOfTheLastCalculationUnlessComplianceIsAtOnce) {
    doc.bComplianceAtOnce = false;
    doc.aiCondLimitsCalc = {0, 3, 0, 3, 0, 2, 0, 9, 0, 9, 0, 9};
    doc.EvaluateLines();
    EXPECT_EQ(flagged(aiCondFailValues[1]), (std::vector<int>{4}));
    // Before any calculation every line misses the limits, without distances.
    doc.aiCondLimitsCalc.fill(-1);
    doc.EvaluateLines();
    EXPECT_EQ(doc.aiCondFailLines[1], 6);
    EXPECT_EQ(line(0).aiEqualsStats[0], 0);
}

// Classes of the last calculation: match 0 favours 1, match 1 favours 2, match 2 favours X.
// Favourites 1..2, neutrals 0..1, outsiders 0..1 per line.
class ClassCondition : public EvaluationTest {
protected:
    // The new chances of match 2 are 300/500/200 and must be set before Evaluate, which ranks the
    // tips from them. The tip pairs run to 9 here, so that the classes alone decide.
    ClassCondition() {
        setchances(2, 300, 200);
        doc.aiCondLimits = {0, 9, 0, 9, 0, 9, 1, 2, 0, 1, 0, 1};
        Evaluate({"112", "12X", "XX1", "221"});
    }
};

TEST_F(ClassCondition, CountsFavouritesNeutralsAndOutsiders) {
    EXPECT_EQ(line(0).acCondCounts, (std::array<signed char, 6>{2, 0, 1, 1, 0, 2}));
    EXPECT_EQ(line(1).acCondCounts, (std::array<signed char, 6>{1, 1, 1, 3, 0, 0}));
    EXPECT_EQ(line(2).acCondCounts, (std::array<signed char, 6>{1, 2, 0, 0, 3, 0}));
    EXPECT_EQ(line(3).acCondCounts, (std::array<signed char, 6>{1, 0, 2, 1, 1, 1}));
}

TEST_F(ClassCondition, FlagsTheLinesOutsideTheLimits) {
    EXPECT_EQ(flagged(aiCondFailValues[2]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(doc.aiCondFailLines[2], 3);
    EXPECT_EQ(flagged(aiCondFailValues[1]), std::vector<int>{});
    const auto& stats = line(2).aiEqualsStats;
    EXPECT_EQ((std::array<int, 3>{stats[3], stats[4], stats[5]}), (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(line(0).aiEqualsStats[5], 1);
}

// By today's chances the tip 1 of XX1 at match 2 would be a favourite and the count would rise to
// 1. The expected 0 shows that ClassifyTips leaves the classes used for judging untouched.
TEST_F(ClassCondition, JudgesByTheRanksOfTheLastCalculation) {
    // Today match 2 favours 1; the lines keep the classes they were calculated with.
    doc.aMatches[2].aiChance = {600, 200};
    doc.ClassifyTips();
    doc.EvaluateLines();
    EXPECT_EQ(line(2).acCondCounts[3], 0);
}

// Probability: the rounded mean chance of a line's tips at the last calculation; allowed
// 320..400.
class ProbabilityCondition : public EvaluationTest {
protected:
    ProbabilityCondition() {
        doc.aiProbLimitMin[1] = 320;
        doc.aiProbLimitMax[1] = 400;
        Evaluate({"111", "222", "1X2", "12X", "1-1"});
    }
};

TEST_F(ProbabilityCondition, MeasuresEveryLine) {
    const std::vector<int> expected{367, 300, 333, 467, 450};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(line(i).iProbability, expected[i]) << i;
    }
}

// Each distance is measured to the limit that was crossed: 320 - 300, 467 - 400 and 450 - 400.
// Lines within the limits add nothing to the sum of squares.
TEST_F(ProbabilityCondition, FlagsTheLinesOutsideTheLimitsAndSumsTheirDistances) {
    EXPECT_EQ(flagged(aiCondFailValues[3]), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(doc.aiCondFailLines[3], 3);
    EXPECT_EQ(doc.iProbDeviation, 20 * 20 + 67 * 67 + 50 * 50);
}

// The limits themselves are still allowed: 300 and 450 pass, and just 467 is left, 17 above the
// maximum.
TEST_F(ProbabilityCondition, UsesTheLimitsOfTheLastCalculationUnlessComplianceIsAtOnce) {
    doc.bComplianceAtOnce = false;
    doc.aiProbLimitMin[0] = 300;
    doc.aiProbLimitMax[0] = 450;
    doc.EvaluateLines();
    EXPECT_EQ(flagged(aiCondFailValues[3]), (std::vector<int>{3}));
    EXPECT_EQ(doc.iProbDeviation, 17 * 17);
}

TEST_F(ProbabilityCondition, ALineWithoutChancesKeepsItsProbability) {
    setchances(0, 1000, 0);
    setchances(1, 1000, 0);
    setchances(2, 1000, 0);
    line(1).iProbability = 123;
    doc.EvaluateLines();
    EXPECT_EQ(line(1).iProbability, 123);
    EXPECT_EQ(line(0).iProbability, 1000);
}

// The sum is 4,900,000,000, more than even an unsigned 32-bit integer holds. The suffix LL on the
// expected value is needed too, since the product would otherwise overflow as int.
TEST_F(ProbabilityCondition, SumsOfSquaresBeyond32BitsAreKept) {
    filllines(doc, std::vector<std::string>(10000, "222"));
    doc.aiProbLimitMin[1] = 1000;
    doc.EvaluateLines();
    EXPECT_EQ(doc.iProbDeviation, 10000LL * 700 * 700);
}

// Every line has the same probability 367; mean 400, low 250, high 500 at the last
// calculation.
class ProbabilityClassesTest : public EvaluationTest {
protected:
    ProbabilityClassesTest() {
        filllines(doc, std::vector<std::string>(6, "111"));
        doc.aiProbMean[0] = 400;
        doc.aiProbLow[0] = 250;
        doc.aiProbHigh[0] = 500;
    }
};

// The bounds rise by 6.25 with the fraction cut off, so the fourth is 350 + 18.75, stored as 368.
// A class runs from its bound up to just below the next, which puts 367 into class 2, from 362 to
// 367.
TEST_F(ProbabilityClassesTest, SpreadAroundASingleProbability) {
    doc.ProbabilityClasses();
    EXPECT_EQ(doc.aiProbClassBound, (std::array<int, 16>{350, 356, 362, 368, 375, 381, 387, 393,
                                                         400, 406, 412, 418, 425, 431, 437, 443}));
    EXPECT_EQ(doc.iProbDisplayMin, 350);
    EXPECT_EQ(doc.iProbDisplayMax, 448);
    EXPECT_EQ(doc.aiProbClassLines[2], 6);
    EXPECT_EQ(doc.iProbClassLinesMax, 6);
    EXPECT_EQ(doc.aiProbClassMin[2], 367);
    EXPECT_EQ(doc.aiProbClassMax[2], 367);
    // A class without lines keeps 1000 as its minimum, the top of the scale, so a reader has to
    // check its number of lines first.
    EXPECT_EQ(doc.aiProbClassMin[3], 1000);
    EXPECT_EQ(line(4).iProbClass, 2);
    // The expected mean of the lines is theirs, so no line lies away from it.
    EXPECT_EQ(line(4).aiEqualsStats[29], 0);
}

// With mean, low and high all equal there is no spread to divide, so a width of 16 on either side
// takes its place. That makes 32 / 16 = 2 per class, and 367 is the lower bound of class 8 and
// belongs to it.
TEST_F(ProbabilityClassesTest, SpreadSixteenOnEitherSideOfASingleProbability) {
    doc.aiProbMean[0] = doc.aiProbLow[0] = doc.aiProbHigh[0] = 367;
    doc.ProbabilityClasses();
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(doc.aiProbClassBound[k], 351 + 2 * k) << k;
    }
    EXPECT_EQ(doc.iProbDisplayMin, 351);
    EXPECT_EQ(doc.iProbDisplayMax, 383);
    EXPECT_EQ(line(0).iProbClass, 8);
}

// With the usual spacing 360 falls into class 1 and 380 into class 4. These four classes are
// stretched to cover the allowed range exactly: (381 - 360) / 4 = 5.25 per class, so bound 1 is
// 360 and bound 5 is 381. No class then mixes allowed and forbidden probabilities.
TEST_F(ProbabilityClassesTest, RespaceAroundTheAllowedRange) {
    doc.aiCondInForceCalc[3] = 1;
    doc.aiProbLimitMin[0] = 360;
    doc.aiProbLimitMax[0] = 380;
    doc.ProbabilityClasses();
    EXPECT_EQ(doc.aiProbClassBound, (std::array<int, 16>{354, 360, 365, 370, 375, 381, 386, 391,
                                                         396, 402, 407, 412, 417, 423, 428, 433}));
    EXPECT_EQ(doc.iProbDisplayMin, 351);
    EXPECT_EQ(doc.iProbDisplayMax, 437);
    EXPECT_EQ(line(0).iProbClass, 2);
}

// The minimum 352 would fall into class 0, but the range starts at class 1, which leaves a class
// below it for lines under the minimum. The step is (381 - 352) / 4 = 7.25, and bound 0 lies one
// step lower at 344.
TEST_F(ProbabilityClassesTest, RespaceFromTheSecondClassAtLeast) {
    doc.aiCondInForceCalc[3] = 1;
    doc.aiProbLimitMin[0] = 352;
    doc.aiProbLimitMax[0] = 380;
    doc.ProbabilityClasses();
    EXPECT_EQ(doc.aiProbClassBound[0], 344);
    EXPECT_EQ(doc.aiProbClassBound[1], 352);
    EXPECT_EQ(doc.aiProbClassBound[2], 359);
    EXPECT_EQ(doc.aiProbClassBound[5], 381);
    EXPECT_EQ(line(0).iProbClass, 3);
}

// A range from 300 to 460 reaches beyond both ends of the display, so no bound has to line up with
// it and the step stays 6.25.
TEST_F(ProbabilityClassesTest, KeepTheSpacingWhenTheRangeCoversAllLines) {
    doc.aiCondInForceCalc[3] = 1;
    doc.aiProbLimitMin[0] = 300;
    doc.aiProbLimitMax[0] = 460;
    doc.ProbabilityClasses();
    EXPECT_EQ(doc.aiProbClassBound[1], 356);
    EXPECT_EQ(doc.iProbDisplayMax, 448);
}

// A line with cDecimation 1 leaves the first count and one with 2 leaves the second, independently
// of each other: 6 - 1 = 5 and 6 - 2 = 4.
TEST_F(ProbabilityClassesTest, CountKeptAndSnapshotLinesApart) {
    line(0).cDecimation = 1;
    line(1).cDecimation = 2;
    line(2).cDecimation = 2;
    doc.ProbabilityClasses();
    EXPECT_EQ(doc.aiProbClassKept[2], 5);
    EXPECT_EQ(doc.aiProbClassSaved[2], 4);
}

// Duplicates: lines 0 and 3 agree at every match, lines 1 and 2 differ.
class DuplicatesCondition : public EvaluationTest {
protected:
    DuplicatesCondition() { Evaluate({"1X2", "2X1", "X12", "1X2"}); }
};

TEST_F(DuplicatesCondition, PreparesOnceAndFlagsTheDuplicates) {
    EXPECT_FALSE(doc.bPrepareEquals);
    EXPECT_EQ(flagged(aiCondFailValues[0]), (std::vector<int>{0, 3}));
    EXPECT_EQ(doc.aiCondFailLines[0], 2);
    EXPECT_EQ(doc.equals.aiEqualsPairs[3], 1);
}

TEST_F(DuplicatesCondition, KeepsTheLastPreparationUntilAskedAgain) {
    doc.aMatches[0].SetTip(3, tipDraw);
    doc.BuildLineMasks();
    doc.EvaluateLines();
    EXPECT_EQ(flagged(aiCondFailValues[0]), (std::vector<int>{0, 3}));
    EXPECT_EQ(doc.aiCondFailLines[0], 2);
    doc.bPrepareEquals = true;
    doc.EvaluateLines();
    EXPECT_EQ(flagged(aiCondFailValues[0]), std::vector<int>{});
    EXPECT_EQ(doc.aiCondFailLines[0], 0);
}

TEST_F(DuplicatesCondition, KeptLinesCountOnlyWhileLinesAreRemoved) {
    // The value -5 cannot result from counting, so finding it again shows that nothing was written
    // while no line is removed.
    doc.aiCondFailKeptLines = {-5, -5, -5, -5};
    doc.RebuildKeptLineOrders();
    doc.CountKeptConditionFailures();
    EXPECT_EQ(doc.aiCondFailKeptLines, (std::array<int, 4>{-5, -5, -5, -5}));
    // Removing a line takes three steps: set cDecimation, rebuild the orders of the kept lines,
    // and ask for a new preparation. Without the last one the flags would come from the earlier
    // comparison.
    line(3).cDecimation = 1;
    doc.RebuildKeptLineOrders();
    doc.bPrepareEquals = true;
    doc.EvaluateLines();
    // Line 0 lost its kept partner; line 3, removed, still has one.
    EXPECT_EQ(flagged(keptDuplicateFlag), (std::vector<int>{3}));
    EXPECT_EQ(doc.aiCondFailKeptLines[0], 0);
    EXPECT_EQ(flagged(aiCondFailValues[0]), (std::vector<int>{0, 3}));
}

// A standard sequence 1-1 and a professional A*-C over four matches whose chances favour 1.
class FilterCondition : public EvaluationTest {
protected:
    FilterCondition() {
        setchances(1, 500, 200);
        setchances(2, 500, 200);
        setchances(3, 500, 200);
        std::vector<FilterValue> run(2);
        run[0].Parse("1", -1, 0);
        run[1].Parse("1", -1, 0);
        std::vector<FilterValue> gap(2);
        gap[0].Parse("A*", 0, 0);
        gap[1].Parse("C", 1, 0);
        doc.filterStandard.ReplaceIfDifferent({FilterSequence(true, 0, run)});
        doc.filterProfessional.ReplaceIfDifferent({FilterSequence(false, 0, gap)});
        doc.UpdateFilterList(false);
        filllines(doc, {"1111", "1X11", "2222", "X1X1", "1122"});
        line(1).cDecimation = 1;
        doc.ClassifyTips();
        doc.EvaluateLines();
    }

    const FilterSequence& sequence(int i) const { return doc.filterCurrent.Sequences()[i]; }
};

TEST_F(FilterCondition, CountsTheLinesContainingASequence) {
    EXPECT_EQ(doc.pEvaluatedFilters, &doc.filterCurrent);
    EXPECT_EQ(doc.iFilterFailLines, 3);
    EXPECT_EQ(doc.iFilterFailKeptLines, 2);
    std::vector<int> failing;
    for (int i = 0; i < 5; ++i) {
        if (line(i).bFailsFilter != 0) {
            failing.push_back(i);
        }
    }
    EXPECT_EQ(failing, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(sequence(0).aiHits, (std::array<int, 6>{2, 3, 2, 2, 2, 3}));
    EXPECT_EQ(sequence(1).aiHits, (std::array<int, 6>{4, 1, 3, 1, 4, 1}));
}

TEST_F(FilterCondition, ListsTheLinesInTheOrderOfTheirCompareKeys) {
    std::vector<const SystemLine*> expected;
    for (const int i : {0, 1, 4}) {
        expected.push_back(&line(i));
    }
    std::sort(expected.begin(), expected.end(),
              [](const SystemLine* a, const SystemLine* b) { return CmpLines(*a, *b) < 0; });
    EXPECT_EQ(sequence(0).apContaining, expected);
    EXPECT_EQ(sequence(1).apComplying.size(), 4u);
}

// Nothing has been calculated yet, so the list of the last calculation is empty and the earlier
// failure marks must be cleared. Passing true counts against the current list regardless of the
// compliance setting.
TEST_F(FilterCondition, UsesTheListOfTheLastCalculationUnlessComplianceIsAtOnce) {
    doc.bComplianceAtOnce = false;
    doc.CountFilterHits(false);
    EXPECT_EQ(doc.pEvaluatedFilters, &doc.filterCalc);
    EXPECT_EQ(doc.iFilterFailLines, 0);
    EXPECT_EQ(line(0).bFailsFilter, 0);
    doc.CountFilterHits(true);
    EXPECT_EQ(doc.iFilterFailLines, 3);
}

// The results 1-1-2-2 contain the run 1-1 as well as a favourite followed by an outsider. Turning
// the first two into draws, which are neutral here, removes both patterns.
TEST_F(FilterCondition, TellsWhetherTheResultsContainASequence) {
    const int results[] = {tipHome, tipHome, tipAway, tipAway};
    for (int m = 0; m < 4; ++m) {
        doc.aMatches[m].SetResult(results[m]);
    }
    doc.bAllResultsKnown = true;
    doc.CheckFiltersAgainstResults();
    EXPECT_FALSE(sequence(0).bResultsComply);
    EXPECT_FALSE(sequence(1).bResultsComply);
    doc.aMatches[1].SetResult(tipDraw);
    doc.aMatches[0].SetResult(tipDraw);
    doc.CheckFiltersAgainstResults();
    EXPECT_TRUE(sequence(0).bResultsComply);
    EXPECT_TRUE(sequence(1).bResultsComply);
}

// A filter byte joins the tip and its class, so one byte can be matched by either. A match without
// tips gives 0, even though the line still holds a tip there.
TEST_F(FilterCondition, LineBytesHoldTipAndRank) {
    doc.aMatches[3].bHasTips = false;
    const FilterBits bits = doc.LineFilterBits(4);
    EXPECT_EQ(bits[0], filterTip1 | filterFavourite);
    EXPECT_EQ(bits[2], filterTip2 | filterOutsider);
    EXPECT_EQ(bits[3], 0);
}

TEST_F(FilterCondition, TheMergedListFollowsTheFilters) {
    EXPECT_FALSE(doc.bFiltersUnchanged);
    EXPECT_EQ(sequence(0).GetText(0), "1-1");
    EXPECT_TRUE(doc.RebuildFilterList());
    EXPECT_TRUE(doc.bFiltersUnchanged);
    EXPECT_FALSE(doc.RebuildFilterList());
    doc.filterStandard.ReplaceIfDifferent({});
    doc.UpdateFilterList(true);
    EXPECT_FALSE(doc.bFiltersUnchanged);
    EXPECT_EQ(doc.filterCurrent.Sequences().size(), 1u);
    EXPECT_EQ(doc.iFilterFailLines, 1);
}

struct SettingsCase {
    const char* what;
    // A plain function pointer, so the lambdas of the cases may not capture anything; they get the
    // document as an argument.
    void (*change)(TipsDocumentModel&);
    bool changed;
};

class SettingsForACalculation : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsForACalculation, ChangeOnlyWhatMattersForTheLines) {
    DocumentDefaults defaults;
    TipsDocumentModel doc(defaults);
    // The first call takes over the settings as the state to compare with, so its result is
    // ignored. Each later call compares and then stores anew, which is why a change is reported
    // once.
    doc.CheckSettingsChanged();
    EXPECT_FALSE(doc.CheckSettingsChanged());
    GetParam().change(doc);
    EXPECT_EQ(doc.CheckSettingsChanged(), GetParam().changed) << GetParam().what;
    EXPECT_FALSE(doc.CheckSettingsChanged()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SettingsForACalculation,
    testing::Values(
        SettingsCase{"tips in force", [](TipsDocumentModel& d) { d.aiCondInForce[1] = 1; }, true},
        SettingsCase{"duplicates only testable",
                     [](TipsDocumentModel& d) { d.aiCondInForce[0] = 2; }, false},
        SettingsCase{"duplicates restricting", [](TipsDocumentModel& d) { d.aiCondInForce[0] = 3; },
                     true},
        SettingsCase{"duplicates match, condition off",
                     [](TipsDocumentModel& d) { d.aMatches[4].bDuplicates = false; }, false},
        SettingsCase{"duplicates match, condition on",
                     [](TipsDocumentModel& d) {
                         // The condition is switched on and taken over first, as that is itself a
                         // change. What the test then sees comes from the duplicates match alone.
                         d.aiCondInForce[0] = 1;
                         d.CheckSettingsChanged();
                         d.aMatches[4].bDuplicates = false;
                     },
                     true},
        SettingsCase{"tip limits, not in force",
                     [](TipsDocumentModel& d) { d.aiCondLimits[3] = 7; }, false},
        SettingsCase{"class limits in force",
                     [](TipsDocumentModel& d) {
                         // Class limits count only while their condition is in force, so that is
                         // set and taken over before the limit changes.
                         d.aiCondInForce[2] = 1;
                         d.CheckSettingsChanged();
                         d.aiCondLimits[6] = 1;
                     },
                     true},
        SettingsCase{"probability mean", [](TipsDocumentModel& d) { d.aiProbMean[1] = 380; }, true},
        SettingsCase{"equals limit", [](TipsDocumentModel& d) { d.aiCondEquals[2] = 5; }, true},
        SettingsCase{"unused equals limit", [](TipsDocumentModel& d) { d.aiCondEquals[5] = 5; },
                     false},
        SettingsCase{"priority order",
                     [](TipsDocumentModel& d) { std::swap(d.aiCondOrder[0], d.aiCondOrder[1]); },
                     true}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return casename(info.param.what); });

// The mask has three bits per match, all set for a duplicates match. With match 0 left out and
// match 1 included, bits 3 to 5 remain.
TEST(SettingsForACalculationCopy, TakesTheDuplicatesMatchesIntoTheirMask) {
    DocumentDefaults defaults;
    defaults.iMatches = 2;
    TipsDocumentModel doc(defaults);
    doc.aMatches[0].bDuplicates = false;
    doc.CheckSettingsChanged();
    EXPECT_FALSE(doc.aMatches[0].bDuplicatesCalc);
    EXPECT_EQ(doc.ulDuplicatesMaskCalc, 0b111'000u);
}

// The chances of the last calculation would give 367 and 300. With 600 for tip 1 and 100 for tip 2
// at match 0 the lines come to 1200 / 3 = 400 and 800 / 3 = 267. The line without tips gets
// INT_MAX, which also becomes the highest value.
TEST_F(EvaluationTest, LineProbabilityRangeUsesTheCurrentChances) {
    filllines(doc, {"111", "222", "---"});
    int lowest = 0;
    int highest = 0;
    doc.aMatches[0].aiChance = {600, 100};
    doc.LineProbabilityRange(lowest, highest);
    EXPECT_EQ(line(0).aiEqualsStats[29], 400);
    EXPECT_EQ(line(1).aiEqualsStats[29], 267);
    EXPECT_EQ(line(2).aiEqualsStats[29], INT_MAX);
    EXPECT_EQ(lowest, 267);
    EXPECT_EQ(highest, INT_MAX);
}

// Both arguments are overwritten even without lines. The lowest then lies above the highest, by
// which a caller can tell an empty range.
TEST(LineProbabilityRangeWithoutLines, IsEmpty) {
    DocumentDefaults defaults;
    TipsDocumentModel doc(defaults);
    int lowest = 0;
    int highest = 1;
    doc.LineProbabilityRange(lowest, highest);
    EXPECT_EQ(lowest, 1000);
    EXPECT_EQ(highest, 0);
}

// The preparation of the duplicates must stay pending, so that it still takes place once there are
// lines to compare.
TEST(EvaluationWithoutDistribution, DoesNothing) {
    DocumentDefaults defaults;
    TipsDocumentModel doc(defaults);
    doc.EvaluateLines();
    EXPECT_TRUE(doc.bPrepareEquals);
    EXPECT_EQ(doc.pEvaluatedFilters, nullptr);
}

} // namespace
