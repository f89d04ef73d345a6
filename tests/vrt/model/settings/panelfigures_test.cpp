// What the over- and underbetting window and the pooling window show while the user edits.
#include <gtest/gtest.h>

#include "vrt/model/settings/panelfigures.h"

namespace {

// The pair holds the home and away chances per mille; the draw is the rest, here 300. At value 10
// a chance moves about as far again from a third: 500 lies 167 above 333 and ends at 668, 200 ends
// at 66. Rounded alone, the counts 67, 27 and 7 would make 101 tips for 100 lines, so the away
// count is 6.
TEST(OverbettingFigures, OverbettingByTenShiftsTheChancesAndTheCounts) {
    const OverbettingFigures figures = overbettingfigures({500, 200}, 10, 100);
    EXPECT_EQ(figures.chances, (ChanceTriple{668, 266, 66}));
    EXPECT_EQ(figures.counts, (TipCounts{67, 27, 6}));
}

TEST(OverbettingFigures, ValueZeroKeepsThePlainChances) {
    const OverbettingFigures figures = overbettingfigures({500, 200}, 0, 100);
    EXPECT_EQ(figures.chances, (ChanceTriple{500, 300, 200}));
    EXPECT_EQ(figures.counts, (TipCounts{50, 30, 20}));
}

// At -10 the distance from a third is halved: 500 goes to 417 and 200 to 266. Over 20 lines, 8.34,
// 6.34 and 5.32 tips round to 19, so the sum of 20 shows that the missing tip is handed out.
TEST(OverbettingFigures, UnderbettingGivesTheOutsidersMore) {
    const OverbettingFigures figures = overbettingfigures({500, 200}, -10, 20);
    EXPECT_EQ(figures.chances, (ChanceTriple{417, 317, 266}));
    EXPECT_EQ(figures.counts[0] + figures.counts[1] + figures.counts[2], 20);
}

// With -1 for unset, the draw must not be taken as the rest, which would be 1002.
TEST(OverbettingFigures, UnsetChancesStayUnsetWithoutCounts) {
    const OverbettingFigures figures = overbettingfigures({-1, -1}, 5, 100);
    EXPECT_EQ(figures.chances, (ChanceTriple{-1, -1, -1}));
    EXPECT_EQ(figures.counts, (TipCounts{0, 0, 0}));
}

TEST(OverbettingColour, FollowsTheSignInBothAppearances) {
    EXPECT_EQ(overbettingcolour(-3, false), 0x0000FFu);
    EXPECT_EQ(overbettingcolour(0, false), 0x000000u);
    EXPECT_EQ(overbettingcolour(7, false), 0xFF0000u);
    EXPECT_EQ(overbettingcolour(-1, true), 0x00FFFFu);
    EXPECT_EQ(overbettingcolour(0, true), 0xFFFFFFu);
    EXPECT_EQ(overbettingcolour(10, true), 0xFF3232u);
}

// Eight matches over 100 lines, matches 4 to 8 pooled.
PoolingEdit eightmatches(int floating, int heuristic) {
    PoolingEdit edit;
    edit.count = 8;
    edit.lines = 100;
    edit.shares.fill(10);
    edit.chances.fill({500, 200});
    const std::array<ChancePair, 5> pooledChances{
        {{450, 250}, {300, 400}, {600, 150}, {200, 550}, {340, 330}}};
    // The arrays count from 0, so match 4 is index 3.
    for (int p = 0; p < 5; ++p) {
        edit.pooled[p + 3] = true;
        edit.chances[p + 3] = pooledChances[p];
    }
    edit.floating = floating;
    edit.heuristic = heuristic;
    return edit;
}

TEST(PoolingFigures, TheEightMatchExampleGivesItsEmptyTipsAndCounts) {
    const PoolingEdit edit = eightmatches(3, 4);
    const std::array<int, maxMatches> empty = poolingemptytips(edit);
    // Five pooled matches with three floating leave two empty tips per line, so the values sum to
    // 200 over 100 lines. The ninth entry lies beyond the matches in use.
    EXPECT_EQ(std::vector<int>(empty.begin(), empty.begin() + 9),
              (std::vector<int>{0, 0, 0, 42, 46, 30, 26, 56, 0}));
    const std::array<TipCounts, maxMatches> counts = poolingtipcounts(edit, empty);
    EXPECT_EQ(counts[0], (TipCounts{50, 30, 20}));
    // 58 lines keep a tip at match 4, shared by 450, 300 and 250 per mille.
    EXPECT_EQ(counts[3], (TipCounts{26, 17, 15}));
    // Match 9 has chances from the fill but lies beyond the count of 8.
    EXPECT_EQ(counts[8], (TipCounts{}));
}

// With two of the five unset, three pooled matches have chances, no more than the three that
// float. The distribution is refused and shows as zeros.
TEST(PoolingFigures, NoDistributionShowsNoEmptyTips) {
    PoolingEdit edit = eightmatches(3, 0);
    edit.chances[4] = {-1, -1};
    edit.chances[5] = {-1, -1};
    const std::array<int, maxMatches> empty = poolingemptytips(edit);
    EXPECT_TRUE(std::all_of(empty.begin(), empty.end(), [](int e) { return e == 0; }));
}

TEST(PoolingFigures, TheFloatingChoiceFollowsThePooledCount) {
    PoolingEdit edit = eightmatches(4, 0);
    EXPECT_EQ(edit.PooledCount(), 5);
    EXPECT_EQ(edit.EffectiveFloating(), 4);
    // Three pooled matches leave 2 as the highest choice, one below their number. The 4 comes back
    // once five are pooled again.
    edit.pooled[3] = edit.pooled[4] = false;
    EXPECT_EQ(edit.EffectiveFloating(), 2);
    edit.pooled[3] = true;
    EXPECT_EQ(edit.EffectiveFloating(), 3);
    edit.pooled[4] = true;
    EXPECT_EQ(edit.EffectiveFloating(), 4);
    edit.pooled.fill(false);
    edit.pooled[7] = true;
    EXPECT_EQ(edit.EffectiveFloating(), 0);
    // A pooled match beyond the matches in use does not count.
    edit.pooled[12] = true;
    EXPECT_EQ(edit.PooledCount(), 1);
}

TEST(PoolingFigures, FloatingChoicesRunFromOneToOneBelowThePooled) {
    EXPECT_TRUE(floatingchoices(0).empty());
    EXPECT_TRUE(floatingchoices(1).empty());
    const wxArrayString four = floatingchoices(4);
    ASSERT_EQ(four.size(), 3u);
    EXPECT_EQ(four[0], "1");
    EXPECT_EQ(four[2], "3");
}

TEST(PoolingFigures, TheAllRowShowsFixPoolOrNeither) {
    std::array<bool, maxMatches> pooled{};
    EXPECT_EQ(pooledstate(pooled, 13), PooledState::allFixed);
    for (int m = 0; m < 13; ++m)
        pooled[m] = true;
    EXPECT_EQ(pooledstate(pooled, 13), PooledState::allPooled);
    pooled[5] = false;
    EXPECT_EQ(pooledstate(pooled, 13), PooledState::mixed);
    // Index 5 is the sixth match, outside the five asked for.
    EXPECT_EQ(pooledstate(pooled, 5), PooledState::allPooled);
}

} // namespace
