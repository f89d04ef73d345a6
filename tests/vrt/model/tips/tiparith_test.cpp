// Tip counts from chances, chances from tip counts, rounding, over-/underbetting and the
// random generator.
#include <gtest/gtest.h>

#include "tests/casename.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/tips/crandom.h"
#include "vrt/model/tips/match.h"
#include "vrt/model/tips/overbetting.h"
#include "vrt/model/tips/tiparith.h"

#include <climits>

namespace {

// The pair holds the chances per mille of the first and the third tip; the middle one is what they
// leave of 1000. With {450, 250} and 10 lines the shares are 4.5, 3.0 and 2.5, the whole parts 4,
// 3 and 2, and the missing tenth tip goes to the first: its remainder ties with the third's, but
// its chance is higher.
struct TipCountCase {
    ChancePair chances;
    int lines;
    TipCounts expected;
};

class CalcTipCount : public testing::TestWithParam<TipCountCase> {};

TEST_P(CalcTipCount, SharesTheLinesByTheChances) {
    const TipCountCase& c = GetParam();
    EXPECT_EQ(calctipcount(c.chances, c.lines), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcTipCount,
    testing::Values(
        // Whole shares and the missing tip to the largest remainder, the likelier tip first.
        TipCountCase{{450, 250}, 10, {5, 3, 2}}, TipCountCase{{333, 333}, 3, {1, 1, 1}},
        TipCountCase{{400, 300}, 5, {2, 2, 1}}, TipCountCase{{500, 500}, 3, {2, 0, 1}},
        // Certain results.
        TipCountCase{{1000, 0}, 7, {7, 0, 0}}, TipCountCase{{0, 1000}, 7, {0, 0, 7}},
        TipCountCase{{0, 0}, 5, {0, 5, 0}},
        // One and two lines.
        TipCountCase{{450, 250}, 1, {1, 0, 0}}, TipCountCase{{450, 250}, 2, {1, 1, 0}},
        TipCountCase{{250, 450}, 1, {0, 0, 1}},
        // Many lines.
        TipCountCase{{333, 333}, 10000, {3330, 3340, 3330}},
        TipCountCase{{123, 456}, 10000, {1230, 4210, 4560}},
        TipCountCase{{999, 1}, 268435455, {268167020, 0, 268435}},
        // Nothing to share.
        TipCountCase{{-1, -1}, 5, {0, 0, 0}}, TipCountCase{{450, 250}, 0, {0, 0, 0}},
        TipCountCase{{450, 250}, -3, {0, 0, 0}}),
    [](const testing::TestParamInfo<TipCountCase>& info) {
        // GoogleTest wants unique names without punctuation. The chances alone would not do,
        // because {450, 250} appears with several line counts.
        return "Chances" + numbersname(info.param.chances) + "Lines" + numbername(info.param.lines);
    });

TEST(RandomGenerator, FollowsItsSequenceFromAGivenSeed) {
    // The generator's whole state is the global ulSeed, so a test that relies on drawn values sets
    // it first; otherwise its result would depend on the draws made before it.
    ulSeed = 7;
    // From seed 7 the first step gives 158868340, whose upper 16 bits are 2424. The third step
    // gives 2839396874 with upper bits 43325, and 43325 modulo 32767 is 10558.
    const std::vector<int> expected{2424, 31604, 10558, 7276, 9516, 12651};
    std::vector<int> drawn;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        drawn.push_back(c_random(32766));
    }
    EXPECT_EQ(drawn, expected);
}

TEST(RandomGenerator, DrawsWithinTheRange) {
    ulSeed = 7;
    // The argument is itself a possible result, so the modulus is one more than it: 2424 modulo 10
    // is 4.
    EXPECT_EQ(c_random(9), 4);
    EXPECT_EQ(ulSeed, 7u * 22695477u + 1u);
    ulSeed = 7;
    EXPECT_EQ(c_random(-5), 0);
    EXPECT_EQ(c_random(0), 0);
    // Both draws advanced the seed although their results were fixed at 0. The upper half of this
    // seed is 31604, the second number of the sequence above, so a caller cannot skip a draw with
    // an empty range without shifting the later ones.
    EXPECT_EQ(ulSeed, 2071244549u);
    for (int i = 0; i < 1000; ++i) {
        const int value = c_random(INT_MAX);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 32767);
    }
}

// The sum is kept modulo 2 to the 32nd. 1999 ms is 1 * 1024 + 999 = 2023, while 1700000000123 ms
// is 1740800000123, which leaves 1338245243 after 405 wraps.
struct ClockSeedCase {
    long long milliseconds;
    std::uint32_t seed;
};

class ClockSeed : public testing::TestWithParam<ClockSeedCase> {};

TEST_P(ClockSeed, IsSecondsTimes1024PlusMilliseconds) {
    EXPECT_EQ(clockseed(GetParam().milliseconds), GetParam().seed);
}

// The milliseconds part stays within 0 to 999 for negative times too: -1 counts as 999, so the
// seed is -1024 + 999 = -25, stored as 4294967271, and -1500 counts as 500, giving -524.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockSeed,
    testing::Values(ClockSeedCase{0, 0}, ClockSeedCase{1999, 2023},
                    ClockSeedCase{1700000000123LL, 1338245243u},
                    ClockSeedCase{2147483646999LL, 4294966247u},
                    // From second 2147483647 on, and before the epoch, the base is -1024.
                    ClockSeedCase{2147483647000LL, 4294966272u}, ClockSeedCase{-1, 4294967271u},
                    ClockSeedCase{-1500, 4294966772u}),
    [](const testing::TestParamInfo<ClockSeedCase>& info) {
        return "Milliseconds" + numbername(info.param.milliseconds);
    });

TEST(Rounding, HalvesGoAwayFromZero) {
    EXPECT_EQ(arrondir(0.5), 1);
    EXPECT_EQ(arrondir(-0.5), -1);
    EXPECT_EQ(arrondir(1.49), 1);
    EXPECT_EQ(arrondir(-2.5), -3);
    EXPECT_EQ(div_arr(5, 2), 3);
    EXPECT_EQ(div_arr(-5, 2), -3);
    // The sign of the quotient decides the direction, not that of either operand: -2.5 becomes -3
    // here as in the line above.
    EXPECT_EQ(div_arr(5, -2), -3);
    EXPECT_EQ(div_arr(7, 3), 2);
    EXPECT_EQ(div_arr(1000, 3), 333);
    EXPECT_EQ(div_arr(2000, 3), 667);
    // The dividend does not fit in 32 bits; only the quotient has to.
    EXPECT_EQ(div_arr(3000000000000LL, 7000), 428571429);
    // A zero divisor yields the largest int instead of a division error.
    EXPECT_EQ(div_arr(12, 0), INT_MAX);
}

TEST(ChancesFromTips, AddUpTo1000) {
    ulSeed = 7;
    EXPECT_EQ(do_calcchancenfromtips({5, 3, 2}), (ChanceTriple{500, 300, 200}));
    EXPECT_EQ(do_calcchancenfromtips({1, 2, 0}), (ChanceTriple{333, 667, 0}));
    // 200000000 * 1000 exceeds 32 bits, so the scaling to per mille has to be done in a wider
    // type.
    EXPECT_EQ(do_calcchancenfromtips({200000000, 100000000, 0}), (ChanceTriple{667, 333, 0}));
    // Without any tips there is no ratio to form, and all three chances come back as -1, the mark
    // for chances not set.
    EXPECT_EQ(do_calcchancenfromtips({0, 0, 0}), (ChanceTriple{-1, -1, -1}));
}

TEST(ChancesFromTips, BreakTiesWithTheRandomGenerator) {
    ulSeed = 7;
    EXPECT_EQ(do_calcchancenfromtips({1, 1, 1}), (ChanceTriple{334, 333, 333}));
    // Three ties, three draws.
    EXPECT_EQ(ulSeed, 2839396874u);
}

// The three chances are written out for reading, but only the outer two are passed on and
// returned. That is why the unset pair {-1, -1} has the middle value 1002: 1000 + 1 + 1.
struct OverbettingCase {
    ChanceTriple chances;
    int value;
    ChanceTriple expected;
};

class Overbetting : public testing::TestWithParam<OverbettingCase> {};

TEST_P(Overbetting, ShiftsTheChances) {
    const OverbettingCase& c = GetParam();
    const ChancePair adjusted = calc_overbettingchances({c.chances[0], c.chances[2]}, c.value);
    EXPECT_EQ(adjusted, (ChancePair{c.expected[0], c.expected[2]}));
    EXPECT_EQ(1000 - adjusted[0] - adjusted[1], c.expected[1]);
}

// In the first two rows the value 10 doubles the distance from a third of 1000 and -10 halves it,
// up to rounding: 500 lies 167 above 333 and becomes 668 or 417. For {450, 450, 100} doubling
// would push the last chance below zero, so it stops at 0 and the other two share the 1000.
INSTANTIATE_TEST_SUITE_P(Cases, Overbetting,
                         testing::Values(OverbettingCase{{500, 300, 200}, 10, {668, 266, 66}},
                                         OverbettingCase{{500, 300, 200}, -10, {417, 317, 266}},
                                         OverbettingCase{{100, 250, 650}, 1, {77, 241, 682}},
                                         OverbettingCase{{100, 250, 650}, -5, {158, 271, 571}},
                                         OverbettingCase{{450, 450, 100}, 10, {500, 500, 0}},
                                         OverbettingCase{{450, 450, 100}, -1, {444, 444, 112}},
                                         OverbettingCase{{400, 300, 300}, 5, {434, 283, 283}},
                                         OverbettingCase{{1000, 0, 0}, 10, {1000, 0, 0}},
                                         OverbettingCase{{1000, 0, 0}, -10, {666, 167, 167}},
                                         OverbettingCase{{333, 334, 333}, 10, {332, 336, 332}},
                                         OverbettingCase{{333, 334, 333}, -10, {333, 334, 333}},
                                         OverbettingCase{{450, 450, 100}, 0, {450, 450, 100}},
                                         OverbettingCase{{-1, 1002, -1}, 7, {-1, 1002, -1}}),
                         [](const testing::TestParamInfo<OverbettingCase>& info) {
                             return "Chances" + numbersname(info.param.chances) + "By" +
                                    numbername(info.param.value);
                         });

// Tip counts of a match of a document: its ranks and its imported counts.
class MatchTipCount : public testing::Test {
protected:
    // The order of these members matters: doc is built from defaults, and match refers to an
    // element inside doc.
    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
    Match& match = doc.aMatches[0];
};

TEST_F(MatchTipCount, GivesTheLastTipsToTheMatchFavourite) {
    // Both outer shares are 0.5 and equally likely, so neither remainder nor chance decides, and
    // the match's ranks have to.
    EXPECT_EQ(calctipcount({500, 500}, 1, &match), (TipCounts{1, 0, 0}));
    match.aiTipRank = {2, 1, 0};
    EXPECT_EQ(calctipcount({500, 500}, 1, &match), (TipCounts{0, 0, 1}));
}

TEST_F(MatchTipCount, KeepsImportedCounts) {
    match.aiImportCount = {5, 3, 2};
    // The imported counts belong to these chances. They differ from the calculated {4, 3, 3},
    // which shows below which of the two was used.
    match.aiImportChance = {400, 300, 300};
    EXPECT_EQ(calctipcount({400, 300}, 10, &match), (TipCounts{4, 3, 3}));
    doc.bFromTextImport = true;
    EXPECT_EQ(calctipcount({400, 300}, 10, &match), (TipCounts{5, 3, 2}));
    EXPECT_TRUE(checktipswithchances(10, {5, 3, 2}, {400, 300}, match));
    EXPECT_FALSE(checktipswithchances(10, {4, 3, 3}, {400, 300}, match));
    // The imported counts add up to 10 and cannot serve 11 lines, so the chances decide again:
    // 4.4, 3.3 and 3.3 leave one line over, and it goes to the first tip.
    EXPECT_EQ(calctipcount({400, 300}, 11, &match), (TipCounts{5, 3, 3}));
}

TEST_F(MatchTipCount, ChecksCountsAgainstTheChances) {
    EXPECT_TRUE(checktipswithchances(10, {5, 3, 2}, {450, 250}, match));
    EXPECT_FALSE(checktipswithchances(10, {4, 4, 2}, {450, 250}, match));
    // The counts must also add up to the number of lines; these make 10, not 11.
    EXPECT_FALSE(checktipswithchances(11, {5, 3, 2}, {450, 250}, match));
    EXPECT_TRUE(checktipswithchances(0, {0, 0, 0}, {-1, -1}, match));
}

} // namespace
