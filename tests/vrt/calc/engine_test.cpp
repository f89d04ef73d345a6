/*
 * Checks the parts of the round engine on their own: the pool that gives out elements in order,
 * the groups drawn for a pair of lines, and DistributionCalculator. A line is a LineMask with
 * three bits per match, so 20 matches take 60 bits. The calculator is set up by PrepareMatches and
 * works on lines whose bits stand for positions ordered by chance; MapTipsBack turns these into
 * tips, so counts can be compared with the input's targets only after that step. Random draws go
 * through the global ulSeed, which some tests set or rewind themselves.
 */
#include "calcinputs.h"

#include "vrt/calc/distcalc.h"
#include "vrt/calc/orderedpool.h"
#include "vrt/calc/pairgroups.h"
#include "vrt/model/tips/crandom.h"

#include <gtest/gtest.h>

#include <bit>
#include <numeric>
#include <random>

namespace {

// Runs one round of a fresh calculator and returns its lines in the order of "1", "X", "2".
std::vector<LineMask> runround(const CalculationInput& input, CalculationHost& host,
                               PairScorerFactory scorer, int roundIndex = 0,
                               const DistributionCalculator* best = nullptr) {
    CalculationState state;
    DistributionCalculator calc(input, state, host, roundIndex, scorer);
    calc.SetBest(best);
    if (best != nullptr) {
        calc.CopySetupFromBest();
    } else {
        calc.PrepareMatches();
    }
    calc.RunRound();
    calc.MapTipsBack();
    return {calc.Lines().begin(), calc.Lines().end()};
}

// Every match has its target counts of "1", "X" and "2", at most one tip per line, and tips
// only in the lines that carry one.
void expectcounts(const CalculationInput& input, const std::vector<LineMask>& lines) {
    for (int m = 0; m < input.matchCount; ++m) {
        const MatchSetup& match = input.matches[m];
        TipCounts counts{};
        std::vector<bool> tipped(lines.size(), false);
        for (const int line : match.candidateLines) {
            tipped[line] = true;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const LineMask bits = (lines[i] >> (3 * m)) & 7;
            // Has to come before the count: countr_zero sees the lowest bit alone, so 0b110 would
            // pass as one "X". For match 2 the shift is 6, and 0b100 there counts as a "2".
            ASSERT_LE(std::popcount(bits), 1) << "match " << m << " line " << i;
            if (bits != 0) {
                ASSERT_TRUE(tipped[i]) << "match " << m << " line " << i;
                ++counts[std::countr_zero(bits)];
            }
        }
        EXPECT_EQ(counts, match.aiTarget) << "match " << m;
    }
}

TEST(OrderedPoolTest, TakesAsAVectorEraseWould) {
    std::mt19937 random(5);
    for (const int size : {1, 2, 3, 17, 64, 1000}) {
        std::vector<int> values(size);
        // Values start at 100, so value and slot differ: 103 sits in slot 3. The loop leaves one
        // element, whose slot can then be taken once and not again; size 1 skips the loop and goes
        // straight to that check.
        std::iota(values.begin(), values.end(), 100);
        OrderedPool pool(values);
        std::vector<int> plain = values;
        while (plain.size() > 1) {
            std::uniform_int_distribution<int> pick(0, static_cast<int>(plain.size()) - 1);
            const int index = pick(random);
            ASSERT_EQ(pool.TakeAt(index), plain[index]) << size;
            plain.erase(plain.begin() + index);
            if (plain.size() % 7 == 3) {
                ASSERT_EQ(pool.Remaining(), plain);
            }
        }
        EXPECT_EQ(pool.Size(), 1);
        EXPECT_TRUE(pool.TakeSlot(plain[0] - 100));
        EXPECT_FALSE(pool.TakeSlot(plain[0] - 100));
    }
}

// The groups of a pair as one c_random call per draw takes them from a list of the differing
// matches, which closes up after each.
std::vector<std::pair<LineMask, int>> literalgroups(const std::vector<int>& differing) {
    std::vector<std::pair<LineMask, int>> groups;
    const int count = static_cast<int>(differing.size());
    // Each size starts again from the full list and draws as many whole groups as fit. Five
    // differing matches give 5 groups of one, 2 of two, 1 of three and 1 of four, nine in all;
    // none or one gives no group.
    for (int size = 1; size <= 10 && size < count; ++size) {
        std::vector<int> left = differing;
        for (int g = 0; g < count / size; ++g) {
            LineMask group = 0;
            for (int i = 0; i < size; ++i) {
                const int index = c_random(static_cast<int>(left.size()) - 1);
                group |= LineMask{7} << (3 * left[static_cast<std::size_t>(index)]);
                left.erase(left.begin() + index);
            }
            groups.emplace_back(group, size);
        }
    }
    return groups;
}

class PairGroupsTest : public ::testing::TestWithParam<bool> {};

// With the instruction that deposits bits, where the processor has it, and without.
TEST_P(PairGroupsTest, DrawsWhatTheGeneratorDraws) {
    if (GetParam() && !PairGroups::DepositSupported()) {
        GTEST_SKIP() << "no BMI2";
    }
    std::mt19937 random(9);
    std::uniform_int_distribution<int> share(0, 99);
    PairGroups groups(GetParam());
    for (int i = 0; i < 30000; ++i) {
        // Differing matches of every number, in every part of the 20.
        std::vector<int> differing;
        LineMask lowest = 0;
        // Runs from 0 to 100 against shares of 0 to 99, so 0 gives no differing match and 100
        // gives all of them.
        const int chance = i % 101;
        for (int m = 0; m < maxMatches; ++m) {
            if (share(random) < chance) {
                differing.push_back(m);
                lowest |= LineMask{1} << (3 * m);
            }
        }
        const std::uint32_t seed = ulSeed;
        const auto expected = literalgroups(differing);
        const std::uint32_t after = ulSeed;
        // Both sides have to start from the same seed. Equal seeds afterwards show that Draw
        // leaves the generator where the single calls leave it, so draws that follow stay in step
        // too.
        ulSeed = seed;
        groups.Draw(lowest);
        ASSERT_EQ(ulSeed, after) << "seed " << seed;
        ASSERT_EQ(groups.Count(), static_cast<int>(expected.size())) << "seed " << seed;
        for (int g = 0; g < groups.Count(); ++g) {
            ASSERT_EQ(groups.Group(g), expected[static_cast<std::size_t>(g)].first)
                << "seed " << seed << " group " << g;
            ASSERT_EQ(groups.Size(g), expected[static_cast<std::size_t>(g)].second);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Deposit, PairGroupsTest, ::testing::Bool());

struct MappingCase {
    ChanceTriple chances;
    // The tip at each position, the highest chance first. Equal chances do not always keep the
    // order of the tips: {333, 334, 333} puts "1" before "2", but {300, 300, 400} puts "X" before
    // "1".
    std::array<int, 3> tipOfPosition;
};

TEST(DistributionCalculatorTest, PositionsOrderTipsByChanceAndMapBack) {
    const MappingCase cases[] = {
        {{200, 300, 500}, {2, 1, 0}}, {{333, 334, 333}, {1, 0, 2}}, {{400, 300, 300}, {0, 1, 2}},
        {{300, 300, 400}, {2, 1, 0}}, {{500, 0, 500}, {0, 2, 1}},
    };
    for (const auto& c : cases) {
        CalculationInput input;
        input.matchCount = 2;
        input.lineCount = 3;
        const std::vector<int> all{0, 1, 2};
        for (auto& match : input.matches) {
            match.bHasChances = true;
            match.aiChance = c.chances;
            match.aiTarget = {1, 1, 1};
            match.candidateLines = all;
        }
        CalculationState state;
        SilentCalculationHost host;
        DistributionCalculator calc(input, state, host, 0);
        calc.PrepareMatches();
        // Line p holds the tip at position p in both matches.
        for (int p = 0; p < 3; ++p) {
            calc.Lines()[p] = (LineMask{1} << p) | (LineMask{1} << (3 + p));
        }
        calc.MapTipsBack();
        for (int p = 0; p < 3; ++p) {
            const LineMask tip = LineMask{1} << c.tipOfPosition[p];
            EXPECT_EQ(calc.Lines()[p], tip | (tip << 3)) << c.chances[0] << " position " << p;
        }
    }
}

TEST(DistributionCalculatorTest, NothingToOptimiseWhenAtMostOneMatchHasNeutrals) {
    auto owned = MakeRandomInput(3, {.matches = 4, .lines = 20});
    // Matches 1 to 3 hold the same tip in all 20 lines, so exchanging tips there changes nothing
    // and match 0 alone is left. RunRound then has to leave state.round on the last round.
    for (int m = 1; m < 4; ++m) {
        owned->input.matches[m].aiChance = {1000, 0, 0};
        owned->input.matches[m].aiTarget = {20, 0, 0};
    }
    CalculationState state;
    SilentCalculationHost host;
    DistributionCalculator calc(owned->input, state, host, 0);
    calc.PrepareMatches();
    EXPECT_EQ(calc.InitialDistribution(), 2);
    EXPECT_EQ(calc.RunRound(), 3);
    EXPECT_EQ(state.round, owned->input.rounds - 1);
}

TEST(DistributionCalculatorTest, TwoLinesOfTwentyEqualTipsScoreTheTopLevel) {
    auto owned = MakeRandomInput(1, {.matches = 20, .lines = 2});
    CalculationState state;
    SilentCalculationHost host;
    DistributionCalculator calc(owned->input, state, host, 0);
    calc.PrepareMatches();
    // Octal, one digit per match, where a 1 sets the first position. The mask cuts the number to
    // the 60 bits of 20 matches.
    const LineMask line = 0111111111111111111111ULL & ((LineMask{1} << 60) - 1);
    calc.Lines()[0] = calc.Lines()[1] = line;
    calc.ScoreAll(true);
    EXPECT_EQ(calc.Accepted()[20], 1);
    // An empty tip equals nothing.
    calc.Lines()[1] = line & ~LineMask{7};
    // Match 0 is now empty in both lines, which are still alike bit for bit, yet the pair has to
    // count under 19 equal tips.
    calc.Lines()[0] = line & ~LineMask{7};
    calc.ScoreAll(true);
    EXPECT_EQ(calc.Accepted()[19], 1);
    EXPECT_EQ(calc.Accepted()[20], 0);
}

TEST(DistributionCalculatorTest, ProbabilityDeviationIsZeroWithoutTippedMatchesAndSumsWide) {
    auto owned = MakeRandomInput(2, {.matches = 3, .lines = 10000});
    CalculationInput& input = owned->input;
    input.enabled[3] = true;
    input.probabilityMin = 1000;
    CalculationState state;
    SilentCalculationHost host;
    {
        input.tippedMatchesPerLine = 0;
        DistributionCalculator calc(input, state, host, 0);
        calc.PrepareMatches();
        EXPECT_EQ(calc.ProbabilityDeviation(1), 0);
    }
    input.tippedMatchesPerLine = 3;
    for (auto& match : input.matches) {
        match.aiChance = {0, 0, 1000};
    }
    DistributionCalculator calc(input, state, host, 0);
    calc.PrepareMatches();
    // Every line holds the "1" of chance 0: 1000 below the minimum.
    for (LineMask& line : calc.Lines()) {
        // The bits are positions, not tips: the "2" with chance 1000 comes first, and the third
        // position is the "1".
        line = 0b100100100;
    }
    calc.ScoreAll(true);
    // A deviation of 1000 counts as its square, 1000000 per line, and 10000 lines add up to
    // 10000000000, more than 32 bits hold. The LL keeps the expected product from overflowing in
    // int.
    EXPECT_EQ(calc.Accepted()[probabilityCounter], 10000LL * 1000 * 1000);
}

TEST(DistributionCalculatorTest, ARoundKeepsEveryMatchsTipCounts) {
    const InputOptions options[] = {
        {.matches = 2, .lines = 2},
        {.matches = 5, .lines = 3},
        {.matches = 13, .lines = 40, .conditions = Conditions::ownLimits},
        {.matches = 20, .lines = 60, .filter = true, .pooling = true},
    };
    for (const auto& option : options) {
        auto owned = MakeRandomInput(11, option);
        SilentCalculationHost host;
        expectcounts(owned->input, runround(owned->input, host, MakeIncrementalScorer));
    }
}

TEST(DistributionCalculatorTest, TheFixedStartRepeatsARound) {
    auto owned =
        MakeRandomInput(4, {.matches = 13, .lines = 50, .conditions = Conditions::ownLimits});
    SteppingHost first;
    SteppingHost second;
    // The seeds before the two runs differ, so equal lines show that the fixed start does not
    // depend on what the generator was left with.
    ulSeed = 1;
    const auto a = runround(owned->input, first, MakeIncrementalScorer, 2);
    ulSeed = 99;
    const auto b = runround(owned->input, second, MakeIncrementalScorer, 2);
    EXPECT_EQ(a, b);
}

// The balanced start of the empty-tips run: every line ends with the same number of tips and
// of empty tips, "1" standing for a tip and "X" for an empty tip.
TEST(DistributionCalculatorTest, TheEmptyTipsRunBalancesEveryLine) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        const int lines = 30;
        const int pooled = 5;
        const int empties = 2;
        CalculationInput input;
        input.matchCount = 8;
        input.lineCount = lines;
        input.nested = true;
        input.fixedStart = true;
        std::vector<int> all(lines);
        std::iota(all.begin(), all.end(), 0);
        std::mt19937 random(seed);
        std::array<int, pooled> shares{};
        std::uniform_int_distribution<int> pick(0, pooled - 1);
        // Spreads 60 empty tips, two per line, over the five pooled matches. A match has at most
        // one per line, so a full one passes its tip on to the next; with room for 150 the search
        // ends.
        for (int i = 0; i < empties * lines; ++i) {
            int m = pick(random);
            while (shares[m] == lines) {
                m = (m + 1) % pooled;
            }
            ++shares[m];
        }
        for (int m = 0; m < input.matchCount; ++m) {
            const int empty = m < 3 ? 0 : shares[m - 3];
            MatchSetup& match = input.matches[m];
            match.bHasChances = true;
            // A match with 12 empty tips gets the target 18, 12, 0 and the chances 600, 400, 0.
            // With 18 empty tips the chances are 400 and 600, so "X" takes the first position and
            // the lines must be mapped back before they are checked.
            match.aiTarget = {lines - empty, empty, 0};
            const int home = (lines - empty) * 1000 / lines;
            match.aiChance = {home, 1000 - home, 0};
            match.candidateLines = all;
        }
        // Equal ends leave one allowed count per line: 6 tips and 2 empty tips.
        input.tipRange[0][0] = {input.matchCount - empties, input.matchCount - empties};
        input.tipRange[0][1] = {empties, empties};
        CalculationState state;
        SteppingHost host;
        DistributionCalculator calc(input, state, host, 0);
        calc.PrepareMatches();
        calc.InitialDistribution();
        calc.MapTipsBack();
        const std::vector<LineMask> result(calc.Lines().begin(), calc.Lines().end());
        expectcounts(input, result);
        for (const LineMask line : result) {
            EXPECT_EQ(std::popcount(line & 0222222222222222222222ULL), empties) << seed;
        }
    }
}

TEST(DistributionCalculatorTest, SpeedIsMeasuredAsAtLeastOneTrialPerSecond) {
    auto owned = MakeRandomInput(6, {.matches = 10, .lines = 150});
    SteppingHost slow(5000);
    CalculationState state;
    DistributionCalculator calc(owned->input, state, slow, 0);
    calc.PrepareMatches();
    calc.RunRound();
    EXPECT_TRUE(state.speedMeasured);
    // In whole numbers, less than one trial per second would come out as 0; the speed has to stay
    // at 1 or more even with this slow host.
    EXPECT_GE(state.trialsPerSecond, 1);
}

// A host that asks to stop the round at its first yield.
class StoppingHost : public SteppingHost {
public:
    void Yield() override { requests.stopRound = true; }
    void DisableStopCommand() override { ++disabled; }
    int disabled = 0;
};

TEST(DistributionCalculatorTest, AStopRequestEndsTheRoundAtTheNextTry) {
    auto owned = MakeRandomInput(8, {.matches = 13, .lines = 40, .unsuccessfulTries = 100});
    owned->input.rounds = 3;
    StoppingHost host;
    CalculationState state;
    DistributionCalculator calc(owned->input, state, host, 0);
    calc.PrepareMatches();
    calc.InitialDistribution();
    // The lowest bit alone is checked; other bits of the result are left open. The stop command
    // has to be disabled exactly once, although the request is set again at every yield.
    EXPECT_EQ(calc.ImproveByTries() & 1, 1);
    EXPECT_EQ(host.disabled, 1);
    // A stopped round still has to keep every match's tip counts. The lambda maps the positions
    // back before it copies the lines, and both happen before expectcounts starts.
    expectcounts(owned->input, [&] {
        calc.MapTipsBack();
        return std::vector<LineMask>(calc.Lines().begin(), calc.Lines().end());
    }());
}

} // namespace
