// Scoring trial exchanges between the lines at positions 0 and 1 without rescoring them.
//
// Exchanging the tips of lines 0 and 1 in a group of matches where they differ changes only the
// pairs of line 0 or line 1 with a third line x: the equal tips of line 0 and x drop by those of
// the group where x agrees with line 0 and grow by those where x agrees with line 1, and the
// other way round for line 1. The pair of lines 0 and 1 keeps its equal tips.
//
// The comparison reads the pairs from the highest number of equal tips down and is usually
// decided near the top. So the third lines are kept in buckets by the larger of their two
// numbers of equal tips u, and a trial visits the buckets from the top: a line in bucket u can
// move a pair to at most u + n equal tips for a group of n matches, and as line 0 then differs
// from line 1 in only c - n of the c matches where the two lines differ, to at most u + c - n;
// once the buckets down to u are visited every level above u - 1 + min(n, c - n) is final. The
// conditions and the duplicates of the two lines, before and after, are worked out only when the
// comparison reaches them.
#include "vrt/calc/distcalc.h"
#include "vrt/calc/linecount.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

// The lowest bit of every match.
constexpr LineMask everyMatch = 0111111111111111111111ULL;

// The parts of a pair's score that belong to its two lines alone.
struct LineConditions {
    Comp counts;
    std::int64_t probability = 0;
    std::int64_t filter = 0;
};

class IncrementalScorer final : public PairScorer {
public:
    explicit IncrementalScorer(DistributionCalculator& calc)
        : calc(calc), lines(calc.Lines()), lineCount(calc.LineCount()),
          entries(static_cast<std::size_t>(equalsLevels) * std::max(lineCount - 2, 0)) {
        for (int u = 0; u < equalsLevels; ++u) {
            buckets[u] = entries.data() + static_cast<std::size_t>(u) * std::max(lineCount - 2, 0);
        }
    }

    void BeginPass() override {}
    void BeginPair(int) override { Recount(); }
    int TryExchange(LineMask group, int size) override;
    void Keep() override { Recount(); }
    void UpdateWorking() override { calc.ScoreAll(false); }

    // The score after the trial exchange, as the comparison reads it.
    class After {
    public:
        explicit After(IncrementalScorer& scorer) : s(scorer) {}
        std::int64_t Level(int k) const { return s.BeforeAt(k) + s.DeltaAt(k); }
        std::int64_t Duplicates() const { return s.DuplicatesAfter(); }
        std::int64_t Counter(int i) const { return s.ConditionsAfter().counts[i]; }
        std::int64_t Probability() const { return s.ConditionsAfter().probability; }
        std::int64_t Filter() const { return s.ConditionsAfter().filter; }

    private:
        IncrementalScorer& s;
    };

    // The score before it.
    class Before {
    public:
        explicit Before(IncrementalScorer& scorer) : s(scorer) {}
        std::int64_t Level(int k) const { return s.BeforeAt(k); }
        std::int64_t Duplicates() const { return s.DuplicatesBefore(); }
        std::int64_t Counter(int i) const { return s.ConditionsBefore().counts[i]; }
        std::int64_t Probability() const { return s.ConditionsBefore().probability; }
        std::int64_t Filter() const { return s.ConditionsBefore().filter; }

    private:
        IncrementalScorer& s;
    };

private:
    LineConditions Conditions(LineMask a, LineMask b) const;
    bool Duplicate(LineMask a, LineMask b) const {
        return std::popcount(a & b & calc.DuplicatesMask()) == calc.DuplicatesMatchCount();
    }
    void Recount();
    std::int64_t CountDuplicates(LineMask line0, LineMask line1) const;
    std::int64_t DeltaAt(int level);
    std::int64_t BeforeAt(int level);
    void VisitBucket(int bucket);
    std::int64_t DuplicatesBefore();
    std::int64_t DuplicatesAfter();
    const LineConditions& ConditionsBefore();
    const LineConditions& ConditionsAfter();

    DistributionCalculator& calc;
    std::span<LineMask> lines;
    const int lineCount;

    // The lines from position 2 on, with their equal tips with line 0 and with line 1, in
    // buckets by the larger of the two.
    std::vector<PairEntry> entries;
    std::array<PairEntry*, equalsLevels> buckets{};
    std::array<int, equalsLevels> bucketSize{};
    // Matches in which lines 0 and 1 differ.
    int differingMatches = 0;
    // Buckets from the top down to this one have been counted into the histogram before.
    int countedBucket = equalsLevels;

    struct {
        std::array<std::int64_t, equalsLevels> histogram{};
        std::optional<std::int64_t> duplicates;
        std::optional<LineConditions> conditions;
        LineMask line0 = 0;
        LineMask line1 = 0;
    } before;

    // The trial in progress.
    LineMask group = 0;
    // The most a pair of the two lines with a third line can gain in equal tips.
    int rise = 0;
    int nextBucket = -1;
    std::array<std::int64_t, equalsLevels> delta{};
    std::optional<std::int64_t> duplicatesAfter;
    std::optional<LineConditions> conditionsAfter;
};

LineConditions IncrementalScorer::Conditions(LineMask a, LineMask b) const {
    LineConditions result;
    const ScoreRules& rules = calc.Rules();
    if (calc.TipCountsEnabled()) {
        calc.AddCountDeviations(a, result.counts);
        calc.AddCountDeviations(b, result.counts);
    }
    if (rules.enabled[3]) {
        result.probability = calc.ProbabilityDeviation(a) + calc.ProbabilityDeviation(b);
    }
    if (rules.enabled[4]) {
        result.filter = (calc.FilterFails(a) ? 1 : 0) + (calc.FilterFails(b) ? 1 : 0);
    }
    return result;
}

// Takes the present lines 0 and 1 as the state that trials are compared with.
void IncrementalScorer::Recount() {
    before.line0 = lines[0];
    before.line1 = lines[1];
    before.conditions.reset();
    before.histogram = {};
    before.histogram[std::popcount(before.line0 & before.line1)] = 1;
    before.duplicates.reset();
    const LineMask differing = before.line0 ^ before.line1;
    differingMatches = std::popcount((differing | differing >> 1 | differing >> 2) & everyMatch);
    bucketSize = {};
    BucketLines(std::span<const LineMask>(lines).subspan(2), before.line0, before.line1,
                buckets.data(), bucketSize.data());
    countedBucket = equalsLevels;
}

// Pairs of the two lines, with each other and with the lines from position 2 on, that are
// equal at every match of the duplicates condition.
std::int64_t IncrementalScorer::CountDuplicates(LineMask line0, LineMask line1) const {
    const auto others = std::span<const LineMask>(lines).subspan(2);
    const LineMask mask = calc.DuplicatesMask();
    const int count = calc.DuplicatesMatchCount();
    return (Duplicate(line0, line1) ? 1 : 0) + CountDuplicatePairs(others, line0, mask, count) +
           CountDuplicatePairs(others, line1, mask, count);
}

int IncrementalScorer::TryExchange(LineMask exchanged, int size) {
    group = exchanged;
    rise = std::min(size, differingMatches - size);
    nextBucket = equalsLevels - 1;
    delta = {};
    duplicatesAfter.reset();
    conditionsAfter.reset();
    const After after(*this);
    const Before beforeScore(*this);
    return ScoreComparison(after, beforeScore, calc.Rules()).Result();
}

// The change at a level, once every bucket that could still change it has been visited.
std::int64_t IncrementalScorer::DeltaAt(int level) {
    while (nextBucket >= 0 && nextBucket + rise >= level) {
        VisitBucket(nextBucket--);
    }
    return delta[level];
}

void IncrementalScorer::VisitBucket(int bucket) {
    MovePairs({buckets[bucket], static_cast<std::size_t>(bucketSize[bucket])}, before.line0 & group,
              before.line1 & group, delta.data());
}

// A level of the histogram before the exchange, once every bucket that holds pairs of that level
// has been counted.
std::int64_t IncrementalScorer::BeforeAt(int level) {
    while (countedBucket > level) {
        --countedBucket;
        for (int i = 0; i < bucketSize[countedBucket]; ++i) {
            const PairEntry& entry = buckets[countedBucket][i];
            ++before.histogram[entry.equalA];
            ++before.histogram[entry.equalB];
        }
    }
    return before.histogram[level];
}

std::int64_t IncrementalScorer::DuplicatesAfter() {
    if (!duplicatesAfter) {
        duplicatesAfter = (group & calc.DuplicatesMask()) == 0
                              ? DuplicatesBefore()
                              : CountDuplicates(lines[0], lines[1]);
    }
    return *duplicatesAfter;
}

std::int64_t IncrementalScorer::DuplicatesBefore() {
    if (!before.duplicates) {
        before.duplicates = CountDuplicates(before.line0, before.line1);
    }
    return *before.duplicates;
}

const LineConditions& IncrementalScorer::ConditionsBefore() {
    if (!before.conditions) {
        before.conditions = Conditions(before.line0, before.line1);
    }
    return *before.conditions;
}

const LineConditions& IncrementalScorer::ConditionsAfter() {
    if (!conditionsAfter) {
        conditionsAfter = Conditions(lines[0], lines[1]);
    }
    return *conditionsAfter;
}

} // namespace

std::unique_ptr<PairScorer> MakeIncrementalScorer(DistributionCalculator& calculator) {
    return std::make_unique<IncrementalScorer>(calculator);
}
