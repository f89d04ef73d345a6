// One round of a calculation: the fixed tip counts of every match are dealt out to the lines at
// random, then tips are exchanged between pairs of lines for as long as that makes the lines
// differ more from each other while they keep to the conditions.
//
// Inside a round a line is a 64-bit word with three bits per match: bit 3m + p stands for the
// tip at position p of match m, where the positions order the match's tips by chance (0
// favourite, 1 neutral, 2 outsider; equal chances keep the order "1", "X", "2"). A match without
// a bit is an empty tip. MapTipsBack turns the lines into the document's order of "1", "X", "2".
#pragma once

#include "vrt/calc/calcsetup.h"
#include "vrt/calc/comp.h"
#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class DistributionCalculator;

// Scores trial exchanges between the lines at positions 0 and 1 of a round. The round puts a
// line at position 0 and calls BeginPass, puts its partners one by one at position 1 and calls
// BeginPair, then exchanges tips in a group of matches and asks TryExchange how the two lines
// compare with the state before; Keep makes the exchanged state the one to compare with. At the
// end of a try pass that changed lines, UpdateWorking brings the working score up to date.
// Before the trials of a pair, and after each kept one, the round asks which of the pair's
// groups the scorer knows at once to be worse, and tries only the others.
class PairScorer {
public:
    virtual ~PairScorer() = default;
    virtual void BeginPass() = 0;
    virtual void BeginPair(int partner) = 0;
    // The groups from `first` on (bit i for groups[i]) whose exchange makes the lines worse than
    // they are now, as far as the scorer tells at once.
    virtual std::uint64_t Worse(std::span<const LineMask> groups, int first) {
        static_cast<void>(groups);
        static_cast<void>(first);
        return 0;
    }
    // `group` holds the three bits of every match whose tips were exchanged, `size` of them.
    virtual int TryExchange(LineMask group, int size) = 0;
    virtual void Keep() = 0;
    // Makes the calculator's working score that of the lines as they are now.
    virtual void UpdateWorking() = 0;
};

using PairScorerFactory = std::function<std::unique_ptr<PairScorer>(DistributionCalculator&)>;

struct LineKernels;

// The scorer that works out only what a comparison needs (pairscorer.cpp), with the line loops
// the processor runs best, and the same with a given variant of them.
std::unique_ptr<PairScorer> MakeIncrementalScorer(DistributionCalculator& calculator);
PairScorerFactory IncrementalScorerWith(const LineKernels& kernels);

struct MatchPlan {
    // Lines that get the tip at position 0, 1, 2.
    TipCounts tipCount{};
    bool swap01 = false;
    bool swap02 = false;
    bool swap12 = false;
};

class DistributionCalculator {
public:
    // roundIndex -1 marks the calculator of the document's earlier distribution.
    DistributionCalculator(const CalculationInput& input, CalculationState& state,
                           CalculationHost& host, int roundIndex,
                           PairScorerFactory scorer = MakeIncrementalScorer);
    DistributionCalculator(const DistributionCalculator&) = default;
    DistributionCalculator& operator=(const DistributionCalculator&) = default;

    // The per-match set-up, from the input or from the best round so far.
    void PrepareMatches();
    void CopySetupFromBest();
    void CopyFrom(const DistributionCalculator& other) { *this = other; }

    // 1 round done, 2 nothing to optimise, 3 no further round is to start.
    int RunRound();
    // 1 when there is something to optimise, 2 when not.
    int InitialDistribution();
    // Bit 1 stopped by the user, bit 2 the unsuccessful tries ran out, bit 4 no round follows.
    int ImproveByTries();
    // Turns every line into the document's order of "1", "X", "2".
    void MapTipsBack();
    // A line in the document's order of "1", "X", "2" in the round's order of positions.
    LineMask PositionsOfTips(LineMask tips) const;

    void ScoreAll(bool accepted);
    std::int64_t ProbabilityDeviation(LineMask line) const;
    // The parts of the probability deviation: the sum of the chances of a line's tips at the
    // matches of `matches` (the bits of whole matches), and the deviation of a line whose tips'
    // chances add up to `sum`.
    std::int64_t ChanceSum(LineMask line, LineMask matches) const;
    std::int64_t DeviationOfSum(std::int64_t sum) const;
    bool FilterFails(LineMask line) const;
    int DifferenceToBest(const DistributionCalculator& best) const;
    // The tip counts of one line outside their ranges, added into counters 22..63.
    void AddCountDeviations(LineMask line, Comp& score) const;
    // Tips by what the counts conditions count, a byte each: "1", "X" and "2" in bytes 0 to 2,
    // favourites, neutrals and outsiders in bytes 3 to 5.
    std::uint64_t TipsByKind(LineMask tips) const {
        std::uint64_t bytes = 0;
        for (; tips != 0; tips &= tips - 1) {
            bytes += m_tipKinds[static_cast<std::size_t>(std::countr_zero(tips))];
        }
        return bytes;
    }
    // The counters of counts condition kind 0 or 1 of a line with these tips by kind (all its
    // tips), packed; the sum over two lines is theirs.
    PackedCounts PackedCountDeviations(int kind, std::uint64_t tipsByKind) const {
        PackedCounts packed;
        for (int t = 0; t < 3; ++t) {
            const auto count = static_cast<std::size_t>(tipsByKind >> (8 * (3 * kind + t)) & 0xFF);
            packed.bits += m_packedDeviation[kind][t][count];
        }
        return packed;
    }
    // The sum of the chances of tips given one per match, as ChanceSum adds them up.
    std::int64_t TipChances(LineMask tips) const {
        std::int64_t sum = 0;
        for (; tips != 0; tips &= tips - 1) {
            sum += m_tipChance[static_cast<std::size_t>(std::countr_zero(tips))];
        }
        return sum;
    }
    // Counters 0..21 of line `line` against the lines after it.
    void AddPairs(int line, Comp& score) const;

    void SetBest(const DistributionCalculator* best) { m_best = best; }
    const DistributionCalculator* Best() const { return m_best; }
    const CalculationInput& Input() const { return *m_input; }
    CalculationHost& Host() const { return *m_host; }
    int RoundIndex() const { return m_roundIndex; }
    const Comp& Accepted() const { return m_accepted; }
    const Comp& Working() const { return m_working; }
    void SetWorking(const Comp& score) { m_working = score; }
    const ScoreRules& Rules() const { return m_rules; }
    std::span<const LineMask> Lines() const { return m_lines; }
    std::span<LineMask> Lines() { return m_lines; }
    int LineCount() const { return m_lineCount; }
    int MatchCount() const { return m_matchCount; }
    LineMask DuplicatesMask() const { return m_duplicatesMask; }
    int DuplicatesMatchCount() const { return m_duplicatesMatchCount; }
    bool TipCountsEnabled() const { return m_tipCountsEnabled; }

    // The seed of the generator.
    static void c_srand(unsigned seed);

private:
    void SetUpConditions();
    void PrepareTipTables();
    // How far count `count` of tip t lies outside its range in counts condition kind, 0 within.
    int CountDeviation(int kind, int t, int count) const;
    // Tips and empty tips per line so far, and the numbers every line must end with.
    struct Balance {
        int maxTips;
        int maxEmpties;
        std::vector<int> tipsSoFar;
        std::vector<int> emptiesSoFar;
    };
    void DealMatch(int m, std::span<const int> lines, TipCounts counts, Balance* counters);
    bool ForceBalance(int m, std::span<const int> candidates, Balance& counters,
                      std::vector<int>& remaining, TipCounts& counts);
    void RepairBalance(int maxEmpties);
    void BalancedDistribution();
    int FinishInitialDistribution();
    int PositionOfTip(int m, int tip) const;

    const CalculationInput* m_input;
    CalculationState* m_state;
    CalculationHost* m_host;
    PairScorerFactory m_scorer;
    int m_lineCount;
    int m_matchCount;
    std::vector<LineMask> m_lines;
    std::array<MatchPlan, maxMatches> m_plan{};
    const DistributionCalculator* m_best = nullptr;
    int m_roundIndex;
    int m_unsuccessfulTries;
    int m_difference;
    int m_extraTries;
    Comp m_accepted;
    Comp m_working;

    std::array<int, conditionCount> m_equalsLimit{};
    ScoreRules m_rules;
    std::array<ChanceTriple, maxMatches> m_chance{};
    std::array<bool, maxMatches> m_duplicatesMatch{};
    int m_duplicatesMatchCount = 0;
    LineMask m_duplicatesMask = 0;
    bool m_tipCountsEnabled = false;
    std::array<LineMask, 3> m_tipMask{};
    std::array<LineMask, 3> m_classMask{};
    std::array<std::array<int, 3>, maxMatches> m_tipOfPosition{};
    // Per bit of a line: the bytes of TipsByKind that its tip adds to, and its chance.
    std::array<std::uint64_t, 3 * maxMatches> m_tipKinds{};
    std::array<std::int64_t, 3 * maxMatches> m_tipChance{};
    // ceil(2^32 / (2 tippedMatchesPerLine)), for the rounded means of chance sums.
    std::uint64_t m_meanFactor = 0;
    // Per counts condition kind, tip t and count: the packed counter of the count's deviation.
    std::array<std::array<std::array<std::uint64_t, maxMatches + 1>, 3>, 2> m_packedDeviation{};
    std::array<int, maxMatches> m_tippedLines{};

    friend class TriesLoop;
};
