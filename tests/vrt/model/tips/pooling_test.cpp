// Pooling: the distribution of the empty tips over the pooled matches, and the document's
// operations around it.
#include <gtest/gtest.h>

#include "tests/vrt/doclines.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/tips/pooling.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using EmptyTips = std::array<int, maxMatches>;

// The arguments of one distribution, 20 matches wide.
struct PoolingInput {
    int count = 0;
    int lines = 0;
    std::array<bool, maxMatches> pooled{};
    std::array<int, maxMatches> shares{};
    // Three values per match in the order home, draw, away, with match m starting at 3 * m. Unlike
    // the pair kept in a match row, the draw is stored.
    std::array<int, 3 * maxMatches> chances{};

    PoolingInput(int count, int lines) : count(count), lines(lines) {
        shares.fill(10);
        // A match stays unset until Set gives it chances.
        chances.fill(-1);
    }
    void Set(int m, bool isPooled, ChanceTriple triple, int share = 10) {
        pooled[m] = isPooled;
        shares[m] = share;
        std::copy(triple.begin(), triple.end(), chances.begin() + 3 * m);
    }
    bool Run(int floating, int heuristic, EmptyTips& result) const {
        // No distribution gives -7, so an entry that the call leaves unwritten shows up in the
        // comparisons, also after a refused input.
        result.fill(-7);
        return docalcntips(count, lines, pooled.data(), shares.data(), chances.data(), floating,
                           heuristic, result.data());
    }
};

constexpr ChanceTriple unset{-1, -1, -1};
constexpr ChanceTriple fixedChances{500, 300, 200};

// Eight matches and 100 lines; matches 4 to 8 are pooled.
const std::array<ChanceTriple, 5> pooledChances{{
    {450, 300, 250},
    {300, 300, 400},
    {600, 250, 150},
    {200, 250, 550},
    {340, 330, 330},
}};

// Builds the input of the table: three fixed matches, then five pooled ones with the given tip
// shares. The numbers in unsetMatches count from 1, so 5 means the second pooled match, which is
// index 4 in the arrays.
PoolingInput eightmatches(const std::array<int, 5>& shares, const std::vector<int>& unsetMatches) {
    PoolingInput input(8, 100);
    for (int m = 0; m < 3; ++m) {
        input.Set(m, false, fixedChances);
    }
    for (int p = 0; p < 5; ++p) {
        const bool isUnset = std::ranges::count(unsetMatches, p + 4) > 0;
        input.Set(p + 3, true, isUnset ? unset : pooledChances[p], shares[p]);
    }
    return input;
}

struct DistributionCase {
    const char* what;
    int floating;
    int heuristic;
    std::array<int, 5> shares;
    std::vector<int> unsetMatches;
    // False when the input is refused. Zeros alone do not tell this, since an accepted input
    // without empty tips gives them too.
    bool ok;
    // The empty tips of matches 4 to 8; the other fifteen entries must be 0.
    std::array<int, 5> expected;
};

class EmptyTipsTable : public testing::TestWithParam<DistributionCase> {};

TEST_P(EmptyTipsTable, OfEightMatchesOverAHundredLines) {
    const DistributionCase& c = GetParam();
    EmptyTips result{};
    EXPECT_EQ(eightmatches(c.shares, c.unsetMatches).Run(c.floating, c.heuristic, result), c.ok);
    EmptyTips expected{};
    std::copy(c.expected.begin(), c.expected.end(), expected.begin() + 3);
    EXPECT_EQ(result, expected);
}

constexpr std::array<int, 5> fullShares{10, 10, 10, 10, 10};

// An accepted row sums to 100 times the pooled matches minus the floating ones, except that 0
// floating means no empty tips. Higher heuristics move empty tips to evenly matched games:
// 340/330/330 goes from 40 to 45, 48 and 56. In TipShares, share 0 is empty in all 100 lines; the
// other four split the 300 remaining tips by 10, 10, 5 and 10, so share 5 keeps about 43 and is
// empty in 57. An unset match is likewise empty in every line.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyTipsTable,
    testing::Values(
        DistributionCase{"Regular", 3, 0, fullShares, {}, true, {40, 40, 40, 40, 40}},
        DistributionCase{"Heuristic1", 3, 1, fullShares, {}, true, {40, 41, 37, 37, 45}},
        DistributionCase{"Heuristic2", 3, 2, fullShares, {}, true, {41, 43, 35, 33, 48}},
        DistributionCase{"Heuristic4", 3, 4, fullShares, {}, true, {42, 46, 30, 26, 56}},
        // The heaviest match would need 112 of the 100 lines: the weights are capped.
        DistributionCase{"CappedWeights", 1, 4, fullShares, {}, true, {84, 87, 67, 62, 100}},
        DistributionCase{"FourFloating", 4, 4, fullShares, {}, true, {21, 23, 15, 13, 28}},
        DistributionCase{"TipShares", 3, 0, {10, 10, 5, 0, 10}, {}, true, {14, 14, 57, 100, 15}},
        DistributionCase{"UnsetChances", 3, 0, fullShares, {5}, true, {25, 100, 25, 25, 25}},
        DistributionCase{"TooManyUnset", 3, 0, fullShares, {5, 6}, false, {0, 0, 0, 0, 0}},
        DistributionCase{"NoFloating", 0, 4, fullShares, {}, true, {0, 0, 0, 0, 0}},
        DistributionCase{"AllFloating", 5, 4, fullShares, {}, true, {0, 0, 0, 0, 0}},
        DistributionCase{"MoreFloatingThanPooled", 6, 0, fullShares, {}, false, {0, 0, 0, 0, 0}},
        // Each line would need more empty tips than there are pooled matches.
        DistributionCase{"NegativeFloating", -1, 0, fullShares, {}, false, {0, 0, 0, 0, 0}},
        DistributionCase{"NegativeFloatingAllUnset",
                         -1,
                         0,
                         fullShares,
                         {4, 5, 6, 7, 8},
                         false,
                         {0, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<DistributionCase>& info) { return info.param.what; });

TEST(EmptyTipsDistribution, NeedsTwoPooledMatchesAndAFittingNumberOfLines) {
    PoolingInput input(3, 100);
    input.Set(0, true, fixedChances);
    input.Set(1, false, fixedChances);
    EmptyTips result{};
    // One pooled match that floats would need no empty tips, yet it is refused: a distribution
    // takes at least two pooled matches.
    EXPECT_FALSE(input.Run(1, 0, result));
    EXPECT_EQ(result, EmptyTips{});
    EXPECT_FALSE(PoolingInput(0, 100).Run(1, 0, result));
    EXPECT_EQ(result, EmptyTips{});

    input.Set(2, true, fixedChances);
    input.lines = 0;
    // Zero lines are accepted and give zeros; a negative number or one above the limit is refused.
    EXPECT_TRUE(input.Run(1, 4, result));
    EXPECT_EQ(result, EmptyTips{});
    input.lines = -1;
    EXPECT_FALSE(input.Run(1, 4, result));
    input.lines = poolingLinesLimit + 1;
    EXPECT_FALSE(input.Run(1, 4, result));
}

// Away chances of 969 and more weigh nothing: the heuristic gives what the regular
// distribution gives.
TEST(EmptyTipsDistribution, WithoutWeightsEveryHeuristicIsRegular) {
    PoolingInput input(3, 100);
    input.Set(0, true, {30, 0, 970});
    input.Set(1, true, {0, 0, 1000});
    input.Set(2, true, {10, 10, 980});
    EmptyTips regular{};
    // One floating match of three leaves 200 empty tips over 100 lines. This regular result is the
    // reference for the four heuristics.
    ASSERT_TRUE(input.Run(1, 0, regular));
    EXPECT_EQ(std::vector<int>(regular.begin(), regular.begin() + 3),
              (std::vector<int>{66, 67, 67}));
    for (int heuristic = 1; heuristic <= 4; ++heuristic) {
        EmptyTips result{};
        EXPECT_TRUE(input.Run(1, heuristic, result));
        EXPECT_EQ(result, regular) << heuristic;
    }
}

// One match weighs 1, the others nothing: the cap takes every weight to 0 and leaves no headroom
// to spread the loss over.
TEST(EmptyTipsDistribution, CappingAllWeightsAwayLeavesTheRegularShare) {
    PoolingInput input(5, 100);
    input.Set(0, true, {20, 20, 960});
    for (int m = 1; m < 5; ++m) {
        input.Set(m, true, {0, 0, 1000});
    }
    EmptyTips result{};
    // Four empty tips per line make 400, or 80 for each of the five matches.
    ASSERT_TRUE(input.Run(1, 4, result));
    EXPECT_EQ(std::vector<int>(result.begin(), result.begin() + 5),
              (std::vector<int>{80, 80, 80, 80, 80}));
}

// The heaviest match is empty in every line and is the only one with a tip share: the others,
// without one, take every empty tip.
TEST(EmptyTipsDistribution, MatchesWithoutTipShareAreEmptyWhenTheOthersHaveNoTippedLines) {
    PoolingInput input(3, 100);
    input.Set(0, true, {333, 334, 333}, 10);
    input.Set(1, true, {0, 0, 1000}, 0);
    input.Set(2, true, {0, 0, 1000}, 0);
    // The 200 empty tips fill exactly the two matches with share 0 at 100 each, which leaves none
    // for the first. The weights of heuristic 4 must not change that.
    for (const int heuristic : {0, 4}) {
        EmptyTips result{};
        ASSERT_TRUE(input.Run(1, heuristic, result));
        EXPECT_EQ(std::vector<int>(result.begin(), result.begin() + 3),
                  (std::vector<int>{0, 100, 100}))
            << heuristic;
    }
}

TEST(EmptyTipsDistribution, LeftoversGoToTheLastMatchesAndSurplusLeavesTheFirst) {
    PoolingInput input(3, 100);
    for (int m = 0; m < 3; ++m) {
        input.Set(m, true, fixedChances);
    }
    EmptyTips result{};
    // One empty tip per line: 100 over three matches is 33 each, and the one left over goes to the
    // last match.
    ASSERT_TRUE(input.Run(2, 0, result));
    EXPECT_EQ(std::vector<int>(result.begin(), result.begin() + 3), (std::vector<int>{33, 33, 34}));
    // Two empty tips per line: 200 over three rounds to 67 each, one too many, and the first match
    // gives it up.
    ASSERT_TRUE(input.Run(1, 0, result));
    EXPECT_EQ(std::vector<int>(result.begin(), result.begin() + 3), (std::vector<int>{66, 67, 67}));
}

// Checks the rules that hold for any input instead of exact values: entries stay within range,
// matches that are not pooled get nothing, and the sum is right. The fixed seed lets a failing run
// be repeated.
TEST(EmptyTipsDistribution, HoldsOverRandomInputs) {
    std::mt19937 random(20240611);
    const auto below = [&random](int n) { return static_cast<int>(random() % n); };
    for (int run = 0; run < 2000; ++run) {
        // Two to twenty matches, the full width of the arrays, and 0 to 399 lines, so the case
        // without lines is covered.
        PoolingInput input(2 + below(19), below(400));
        for (int m = 0; m < input.count; ++m) {
            const int home = below(1001);
            // Drawn from what home leaves over, so the draw chance cannot become negative.
            const int away = below(1001 - home);
            const bool isPooled = below(3) > 0;
            const bool isUnset = below(8) == 0;
            const int share = below(11);
            input.Set(m, isPooled, isUnset ? unset : ChanceTriple{home, 1000 - home - away, away},
                      share);
        }
        const int pooled = static_cast<int>(std::ranges::count(input.pooled, true));
        // From 0 up to the pooled number, both ends included. The input can still be refused, for
        // example with fewer than two pooled matches or too many unset ones, so both outcomes are
        // checked below.
        const int floating = below(pooled + 1);
        EmptyTips result{};
        const bool ok = input.Run(floating, below(5), result);
        SCOPED_TRACE(testing::Message() << "run " << run);
        for (int m = 0; m < maxMatches; ++m) {
            const bool pooledMatch = m < input.count && input.pooled[m];
            EXPECT_GE(result[m], 0);
            // With the lower bound above, the limit 0 pins matches that are fixed or beyond the
            // count to exactly 0.
            EXPECT_LE(result[m], pooledMatch ? input.lines : 0);
        }
        const int sum = std::accumulate(result.begin(), result.end(), 0);
        if (ok) {
            // No floating match switches the distribution off; it does not make every pooled match
            // empty.
            const int emptyPerLine = floating == 0 ? 0 : pooled - floating;
            EXPECT_EQ(sum, emptyPerLine * input.lines);
        } else {
            // No entry is negative, so a sum of 0 means that a refused input leaves every entry at
            // 0.
            EXPECT_EQ(sum, 0);
        }
    }
}

struct NormalizeCase {
    int floating;
    int pooled;
    int expected;
};

// With fewer than two pooled matches the result is 0; otherwise the number is held between 1 and
// one below the pooled ones, so 9 of 5 becomes 4 and -1 of 3 becomes 1.
TEST(EmptyTipsDistribution, FloatingMatchesFitThePooledOnes) {
    const std::vector<NormalizeCase> cases{
        {0, 0, 0}, {3, 1, 0}, {-2, 1, 0}, {0, 3, 1},  {-1, 3, 1},
        {2, 3, 2}, {3, 3, 2}, {9, 5, 4},  {4, 20, 4},
    };
    for (const NormalizeCase& c : cases) {
        EXPECT_EQ(normalizectpooledmatches(c.floating, c.pooled, 0, nullptr), c.expected)
            << c.floating << " of " << c.pooled;
    }
    const std::array<bool, 5> flags{true, false, true, true, true};
    // A pooled number of -1 makes the function count the flags of the given matches itself: three
    // are set among the first four, which allows 2, and four among all five, which allows 3.
    EXPECT_EQ(normalizectpooledmatches(9, -1, 4, flags.data()), 2);
    EXPECT_EQ(normalizectpooledmatches(9, -1, 5, flags.data()), 3);
}

// The eight matches of the distribution table in a document.
class PoolingDocument : public testing::Test {
protected:
    PoolingDocument() : doc(DocumentDefaults{}) {
        doc.iMatches = 8;
        doc.iLines = 100;
        for (int m = 0; m < 8; ++m) {
            const ChanceTriple& chances = m < 3 ? fixedChances : pooledChances[m - 3];
            // The row keeps home and away, so the draw in the middle is left out.
            doc.aMatches[m].aiChance = {chances[0], chances[2]};
            doc.aMatches[m].bPooled = m >= 3;
        }
        // Asks for pooling; whether a distribution really took place is told by bPoolingActive,
        // which CalcPoolingTips sets.
        doc.bPooling = true;
        doc.iPooledMatches = 5;
        doc.iFloatingMatches = 3;
        doc.iPoolingHeuristic = 4;
    }

    // Reads all rows of the document, not just the eight in use, so values left behind in unused
    // rows are noticed.
    std::vector<int> Empty() const {
        std::vector<int> empty;
        for (const Match& match : doc.aMatches) {
            empty.push_back(match.iPoolEmptyTips);
        }
        return empty;
    }

    // Widens the five values of the table to all rows: zeros for the three fixed matches in front
    // and for the unused ones behind. An empty list stands for no empty tips anywhere.
    static std::vector<int> Pooled(std::vector<int> tips) {
        tips.insert(tips.begin(), 3, 0);
        tips.resize(maxMatches, 0);
        return tips;
    }

    TipsDocumentModel doc;
};

TEST_F(PoolingDocument, DistributesByThePlainChances) {
    // Every match gets shifted chances in use, yet the result must equal the Heuristic4 row of the
    // table, which comes from the plain ones.
    doc.bOverbetting = true;
    for (Match& match : doc.aMatches) {
        match.iOverbetting = 10;
        match.ApplyOverbetting();
    }
    // Match 13 is not in use, so the calculation has to clear this value.
    doc.aMatches[12].iPoolEmptyTips = 5;
    doc.CalcPoolingTips();
    EXPECT_TRUE(doc.bPoolingActive);
    EXPECT_EQ(Empty(), Pooled({42, 46, 30, 26, 56}));

    // The weight of a row is the tip share of the distribution: these two give shares 10, 10, 5, 0
    // and 10, as in the TipShares row.
    doc.aMatches[5].iPoolWeight = 5;
    doc.aMatches[6].iPoolWeight = 0;
    doc.iPoolingHeuristic = 0;
    doc.CalcPoolingTips();
    EXPECT_EQ(Empty(), Pooled({14, 14, 57, 100, 15}));
}

TEST_F(PoolingDocument, NormalisesTheFloatingMatches) {
    doc.iFloatingMatches = 9;
    doc.CalcPoolingTips();
    // The corrected number is written back to the document, and the distribution uses it: four
    // floating of five leave one empty tip per line.
    EXPECT_EQ(doc.iFloatingMatches, 4);
    EXPECT_EQ(Empty(), Pooled({21, 23, 15, 13, 28}));
    doc.iFloatingMatches = 0;
    doc.CalcPoolingTips();
    // In a document with enough pooled matches 0 is raised to 1 and does not switch pooling off;
    // bPooling does that.
    EXPECT_EQ(doc.iFloatingMatches, 1);
}

TEST_F(PoolingDocument, WithoutDistributionNoMatchHasEmptyTips) {
    // Fills in empty tips first, so that the zeros below prove they were cleared.
    doc.CalcPoolingTips();
    doc.bPooling = false;
    doc.CalcPoolingTips();
    EXPECT_FALSE(doc.bPoolingActive);
    EXPECT_EQ(Empty(), Pooled({}));

    doc.bPooling = true;
    // Two unset matches make the distribution fail. Pooling is still asked for, but it is not
    // active and the earlier result must not remain.
    doc.aMatches[4].aiChance = doc.aMatches[5].aiChance = {-1, -1};
    doc.CalcPoolingTips();
    EXPECT_FALSE(doc.bPoolingActive);
    EXPECT_EQ(Empty(), Pooled({}));
}

// For an imported document the calculation just sets bPoolingActive from bPooling. It neither
// distributes nor corrects the floating number, and the imported 7 survives even when pooling is
// turned off.
TEST_F(PoolingDocument, AnImportedTextFileKeepsItsEmptyTips) {
    doc.bFromTextImport = true;
    doc.aMatches[3].iPoolEmptyTips = 7;
    doc.iFloatingMatches = 9;
    doc.CalcPoolingTips();
    EXPECT_TRUE(doc.bPoolingActive);
    EXPECT_EQ(doc.aMatches[3].iPoolEmptyTips, 7);
    EXPECT_EQ(doc.iFloatingMatches, 9);
    doc.bPooling = false;
    doc.CalcPoolingTips();
    EXPECT_FALSE(doc.bPoolingActive);
    EXPECT_EQ(doc.aMatches[3].iPoolEmptyTips, 7);
}

// The temporary document never pools, although bPooling is set by the fixture, and a value already
// in a row is cleared.
TEST_F(PoolingDocument, TheDocumentOfAnEmptyTipsRunHasNone) {
    doc.bTemporary = true;
    doc.aMatches[3].iPoolEmptyTips = 7;
    doc.CalcPoolingTips();
    EXPECT_FALSE(doc.bPoolingActive);
    EXPECT_EQ(Empty(), Pooled({}));
}

TEST_F(PoolingDocument, TheRecountTargetsTheLinesThatKeepATip) {
    doc.RecountAfterLoad();
    EXPECT_TRUE(doc.bPoolingActive);
    EXPECT_EQ(doc.iPooledMatches, 5);
    const Match& match = doc.aMatches[7];
    EXPECT_EQ(match.iPoolEmptyTips, 56);
    // The match is empty in 56 of the 100 lines, so its targets cover the other 44.
    EXPECT_EQ(match.aiTargetCount[0] + match.aiTargetCount[1] + match.aiTargetCount[2], 44);
    // Eight matches less the two empty ones per line; without pooling it is eight again.
    EXPECT_EQ(doc.TipsPerLine(), 6);
    EXPECT_EQ(doc.iTipsPerLine, 6);
    doc.bPooling = false;
    doc.RecountAfterLoad();
    EXPECT_EQ(match.iPoolEmptyTips, 0);
    EXPECT_EQ(doc.TipsPerLine(), 8);
}

TEST_F(PoolingDocument, TheEmptyTipsRunTargetsTheEmptyTips) {
    doc.CalcPoolingTips();
    TipsDocumentModel aux{DocumentDefaults{}};
    aux.bTemporary = true;
    aux.iMatches = 8;
    aux.SetEmptyTipsTargets(doc);
    // The run uses the home tip for a line that keeps its tip and the draw for an empty one. With
    // 46 empty of 100 lines the targets are 54, 46 and 0, and the home chance is 540 per mille. A
    // fixed match keeps every line, hence 100 and 1000.
    EXPECT_EQ(aux.aMatches[0].aiTargetCount, (TipCounts{100, 0, 0}));
    EXPECT_EQ(aux.aMatches[0].aiChance, (ChancePair{1000, 0}));
    EXPECT_EQ(aux.aMatches[4].aiTargetCount, (TipCounts{54, 46, 0}));
    EXPECT_EQ(aux.aMatches[4].aiChance, (ChancePair{540, 0}));
    EXPECT_EQ(aux.aMatches[7].aiTargetCount, (TipCounts{44, 56, 0}));
    EXPECT_EQ(aux.aMatches[8].aiChance, (ChancePair{-1, -1}));
    aux.RecountAfterLoad();
    // The recount must leave the targets of a temporary document as they were set, not derive them
    // from the chances.
    EXPECT_EQ(aux.aMatches[4].aiTargetCount, (TipCounts{54, 46, 0}));

    // Without lines the chance stays that of a match that keeps its tips.
    doc.iLines = 0;
    doc.CalcPoolingTips();
    aux.SetEmptyTipsTargets(doc);
    EXPECT_EQ(aux.aMatches[4].aiTargetCount, (TipCounts{0, 0, 0}));
    EXPECT_EQ(aux.aMatches[4].aiChance, (ChancePair{1000, 0}));
}

// The tip column can be longer than the lines in use, so just the first ones are compared. It must
// hold at least that many.
std::vector<unsigned char> firsttips(const Match& match, int lines) {
    return {match.pcTips.begin(), match.pcTips.begin() + lines};
}

TEST_F(PoolingDocument, TheListsOfTippedLinesComeFromTheEmptyTipsRun) {
    TipsDocumentModel aux{DocumentDefaults{}};
    // A string is one line and a character one match, so the tips of match 2 are read downwards:
    // 1, X, 1, X, 1, 1.
    filllines(aux, {"1111", "1X11", "1112", "1X11", "11X1", "1111"});
    filllines(doc, {"1111", "1111", "1111", "1111", "1111", "1111"});
    doc.aMatches[1].iPoolEmptyTips = 2;
    doc.aMatches[2].iPoolEmptyTips = 1;
    doc.aMatches[3].iPoolEmptyTips = 2;
    doc.aMatches[19].iPoolEmptyTips = 2;
    // Must come before BuildTipLines, which fills existing lists and does not create them. Each
    // match gets one entry per line, the unused ones too.
    doc.AllocTipLines();
    EXPECT_EQ(doc.aMatches[19].aiTipLines, std::vector<int>(6, 0));

    // Without a run every list holds the lines in their own order.
    doc.BuildTipLines(nullptr);
    for (const Match& match : doc.aMatches) {
        EXPECT_EQ(match.aiTipLines, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }
    doc.BuildTipLines(&aux);
    EXPECT_EQ(doc.aMatches[0].aiTipLines, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(doc.aMatches[1].aiTipLines, (std::vector<int>{0, 2, 4, 5, 1, 3}));
    EXPECT_EQ(doc.aMatches[2].aiTipLines, (std::vector<int>{0, 1, 2, 3, 5, 4}));
    // More lines with tip 1 than the match keeps: the last of them go with the empty tips.
    EXPECT_EQ(doc.aMatches[3].aiTipLines, (std::vector<int>{0, 1, 3, 4, 2, 5}));
    // A match without tips in the run keeps no line.
    EXPECT_EQ(doc.aMatches[19].aiTipLines, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(firsttips(aux.aMatches[1], 6), (std::vector<unsigned char>{0, 3, 0, 3, 0, 0}));
    EXPECT_EQ(firsttips(aux.aMatches[2], 6), (std::vector<unsigned char>{0, 0, 0, 0, 3, 0}));
    EXPECT_EQ(firsttips(aux.aMatches[3], 6), (std::vector<unsigned char>{0, 0, 3, 0, 0, 0}));

    // Returns how many lists were freed, so a second call gives 0.
    EXPECT_EQ(doc.FreeTipLines(), maxMatches);
    EXPECT_TRUE(doc.aMatches[0].aiTipLines.empty());
    EXPECT_EQ(doc.FreeTipLines(), 0);
    doc.BuildTipLines(nullptr);
    EXPECT_TRUE(doc.aMatches[0].aiTipLines.empty());
}

TEST_F(PoolingDocument, TheCalculationKeepsThePoolingState) {
    filllines(doc, std::vector<std::string>(4, "11111111"));
    doc.CalcPoolingTips();
    ASSERT_TRUE(doc.bPoolingActive);
    // Copies the active state that CalcPoolingTips has just set into the calculated one and
    // returns whether it changed. The order matters: the store works from the result of the last
    // distribution.
    EXPECT_TRUE(doc.StorePoolingAtCalculation());
    EXPECT_TRUE(doc.bPoolingActiveCalc);
    EXPECT_FALSE(doc.StorePoolingAtCalculation());
    for (const auto& line : doc.apLines) {
        // Five pooled matches less three floating give each line two empty tips.
        EXPECT_EQ(line->iEmptyTips, 2);
    }
    doc.bPooling = false;
    doc.CalcPoolingTips();
    // The state changes back, so the lines have to lose their empty tips as well.
    EXPECT_TRUE(doc.StorePoolingAtCalculation());
    EXPECT_FALSE(doc.bPoolingActiveCalc);
    for (const auto& line : doc.apLines) {
        EXPECT_EQ(line->iEmptyTips, 0);
    }
}

} // namespace
