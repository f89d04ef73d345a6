// Scoring trial exchanges between the lines at positions 0 and 1 without rescoring them.
//
// Exchanging the tips of lines 0 and 1 in a group of matches where they differ changes only the
// pairs of line 0 or line 1 with a third line x: the equal tips of line 0 and x drop by those of
// the group where x agrees with line 0 and grow by those where x agrees with line 1, and the
// other way round for line 1. The pair of lines 0 and 1 keeps its equal tips.
//
// The comparison reads the pairs from the highest number of equal tips down and is nearly always
// decided within the top few levels. These bounds let a trial look at few third lines and stay
// exact:
//
// - After any exchange, line 0 holds at every match the tip of line 0 or of line 1 before it,
//   and so does line 1. So a pair of x with either line has at most c(x) equal tips, where c(x)
//   counts the matches at which x agrees with line 0 or with line 1: popcount(x & (line0 |
//   line1)). The union of the two lines, and with it c(x), stays the same through every exchange
//   and every kept exchange of the pair.
// - Hence, once per pair, one sweep over all lines sorts those with c(x) >= floor into tiers by
//   c(x) and finds the highest level `top` of the pair's lines. The number of pairs at a level k
//   >= floor, before or after any exchange, is counted over the tiers that reach k alone. A
//   comparison that reads a level below the floor lowers it and sweeps again.
// - A trial that moves a pair above top, and above the common limit of the conditions where that
//   limit is tested first, is worse: the comparison meets that level empty before and not after.
//   Only the tiers above that ceiling can hold such a pair; they are counted first, and the trial
//   stops at the first pair that passes it.
// - A pair of x with line 0 or line 1 is a duplicate, before or after an exchange, only when x
//   agrees with that line at every duplicates match, all of which then lie in the union: only
//   lines with popcount(x & union & duplicatesMask) = duplicates matches are counted.
//
// The whole score of the round is kept up to date by the exact change of every kept exchange,
// worked out over all lines, so that the working score needs no full rescoring, unless so many
// exchanges were kept that rescoring costs less.
#include "vrt/calc/distcalc.h"
#include "vrt/calc/linecount.h"
#include "vrt/calc/linekernels.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

// The floor of a sweep lies this far below the top expected, and the floor lowered for a level
// this far below that level.
constexpr int floorMargin = 2;

// The parts of a pair's score that belong to its two lines alone.
struct LineConditions {
    CountDeviations counts{};
    std::int64_t probability = 0;
    std::int64_t filter = 0;
};

// The sums of the chances of the tips of lines 0 and 1, of which their probabilities follow.
using ChanceSums = std::array<std::int64_t, 2>;

// The pairs at each level, where counted.
struct LevelCounts {
    std::array<std::int64_t, equalsLevels> pairs;
    std::uint32_t counted = 0;

    bool Has(int level) const { return (counted >> level & 1) != 0; }
    std::int64_t Set(int level, std::int64_t count) {
        counted |= std::uint32_t{1} << level;
        return pairs[level] = count;
    }
};

class IncrementalScorer final : public PairScorer {
public:
    explicit IncrementalScorer(DistributionCalculator& calc)
        : calc(calc), kernels(ChosenLineKernels()), lines(calc.Lines()),
          others(calc.LineCount() > 2 ? static_cast<std::size_t>(calc.LineCount() - 2) : 0),
          running(calc.Working()) {
        for (int t = 0; t < tierCount; ++t) {
            tierStore[t].resize(others + kernelSlack);
            tiers.lines[t] = tierStore[t].data();
        }
    }

    void BeginPass() override {}
    void BeginPair(int partner) override;
    int TryExchange(LineMask group, int size) override;
    void Keep() override;
    void UpdateWorking() override;

    // The score after the trial exchange, as the comparison reads it.
    class After {
    public:
        explicit After(IncrementalScorer& scorer) : s(scorer) {}
        std::int64_t Level(int k) const { return s.AfterAt(k); }
        std::int64_t Duplicates() const { return s.DuplicatesAfter(); }
        const std::int64_t* Counts(int kind) const {
            return &s.ConditionsAfter().counts[21 * kind];
        }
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
        const std::int64_t* Counts(int kind) const {
            return &s.ConditionsBefore().counts[21 * kind];
        }
        std::int64_t Probability() const { return s.ConditionsBefore().probability; }
        std::int64_t Filter() const { return s.ConditionsBefore().filter; }

    private:
        IncrementalScorer& s;
    };

private:
    std::span<const LineMask> Others() const { return std::span<const LineMask>(lines).subspan(2); }
    std::span<const LineMask> Tier(int t) const {
        return {tiers.lines[t], static_cast<std::size_t>(tiers.sizes[t])};
    }
    // Whether tier t can hold lines with `level` or more equal tips with either line.
    bool Reaches(int t, int level) const { return t == tierCount - 1 || floor + t >= level; }
    void Sweep(int level);
    void SweepBelowTop();
    void Cover(int level);
    std::int64_t CountAt(int level, LineMask line0, LineMask line1);
    int Ceiling() const;
    bool PassesCeiling();
    std::int64_t BeforeAt(int level);
    std::int64_t AfterAt(int level);
    int TopAfter();
    void KeepInScore();
    LineConditions Conditions(LineMask a, LineMask b, const ChanceSums& sums) const;
    ChanceSums SumsAfter() const;
    void SelectDuplicates();
    std::int64_t CountDuplicates(LineMask line0, LineMask line1);
    std::int64_t DuplicatesBefore();
    std::int64_t DuplicatesAfter();
    const LineConditions& ConditionsBefore() {
        if (!before.conditions) {
            CountConditionsBefore();
        }
        return *before.conditions;
    }
    const LineConditions& ConditionsAfter() {
        if (!conditionsAfter) {
            CountConditionsAfter();
        }
        return *conditionsAfter;
    }
    void CountConditionsBefore();
    void CountConditionsAfter();

    DistributionCalculator& calc;
    const LineKernels& kernels;
    std::span<LineMask> lines;
    const std::size_t others;

    // The pair's sweep: the lines with c(x) >= floor in their tiers, and the highest level of
    // the pair's lines before the exchange.
    std::array<std::vector<LineMask>, tierCount> tierStore;
    TierArrays tiers;
    int floor = 0;
    int top = 0;
    // The top of the last pair, near which the next one's top is likely to lie.
    int hint = equalsLevels - 1;

    // Lines that can be duplicates of line 0 or 1, selected when first needed.
    std::vector<LineMask> duplicateCandidates;
    std::optional<std::size_t> duplicateCount;

    struct {
        LineMask line0 = 0;
        LineMask line1 = 0;
        // The equal tips of the two lines with each other, which no exchange changes.
        int pairLevel = 0;
        ChanceSums sums{};
        LevelCounts counts;
        std::optional<std::int64_t> duplicates;
        std::optional<LineConditions> conditions;
    } before;

    // The trial in progress: its group, the tips of both lines there before the exchange, the
    // level above which no pair may pass, and what has been counted after it.
    LineMask group = 0;
    LineMask tips0 = 0;
    LineMask tips1 = 0;
    int ceiling = 0;
    LevelCounts afterCounts;
    std::optional<std::int64_t> duplicatesAfter;
    std::optional<LineConditions> conditionsAfter;

    // The score of all lines as they are now, unless `rescore` is set. Following a kept exchange
    // costs a sweep over all lines; past a fifth of the lines' kept exchanges since the working
    // score was brought up to date, rescoring it in full costs less.
    Comp running;
    int keptSinceUpdate = 0;
    bool rescore = false;
};

void IncrementalScorer::BeginPair(int) {
    before.line0 = lines[0];
    before.line1 = lines[1];
    before.pairLevel = std::popcount(before.line0 & before.line1);
    if (calc.Rules().enabled[3]) {
        before.sums = {calc.ChanceSum(before.line0, ~LineMask{0}),
                       calc.ChanceSum(before.line1, ~LineMask{0})};
    }
    before.counts.counted = 0;
    before.duplicates.reset();
    before.conditions.reset();
    duplicateCount.reset();
    Sweep(std::max(0, hint - floorMargin));
    SweepBelowTop();
}

// Sorts the lines with c(x) >= level into the tiers and finds the top.
void IncrementalScorer::Sweep(int level) {
    floor = level;
    tiers.sizes = {};
    const int highest = kernels.sweep(Others(), before.line0, before.line1, floor, tiers);
    top = std::max(highest, before.pairLevel);
    hint = top;
}

// The trials read the levels from the top down: the floor lies below it.
void IncrementalScorer::SweepBelowTop() {
    if (floor > 0 && floor >= top) {
        Sweep(std::max(0, top - floorMargin));
    }
}

void IncrementalScorer::Cover(int level) {
    if (level < floor) {
        Sweep(std::max(0, level - floorMargin));
    }
}

// The pairs of line0 and line1 at `level`, with each other and with the lines of the tiers.
std::int64_t IncrementalScorer::CountAt(int level, LineMask line0, LineMask line1) {
    Cover(level);
    std::int64_t count = before.pairLevel == level ? 1 : 0;
    for (int t = 0; t < tierCount; ++t) {
        if (Reaches(t, level)) {
            count += kernels.countLevel(Tier(t), line0, line1, level, equalsLevels);
        }
    }
    return count;
}

// The level above which a moved pair makes the trial worse at once.
int IncrementalScorer::Ceiling() const {
    const ScoreRules& rules = calc.Rules();
    return rules.anyCondition && rules.sameLimit ? std::max(top, rules.maxEqualsLimit) : top;
}

// Counts the pairs at the ceiling after the exchange, first in the tiers above it (the floor
// lies below the top, so they hold every line that can pass it), then in the one at it, which
// every comparison reads first; false at the first pair that passes the ceiling.
bool IncrementalScorer::PassesCeiling() {
    std::int64_t count = before.pairLevel == ceiling ? 1 : 0;
    for (int t = 0; t < tierCount; ++t) {
        if (Reaches(t, ceiling + 1)) {
            const int above = kernels.countLevel(Tier(t), lines[0], lines[1], ceiling, ceiling);
            if (above < 0) {
                return false;
            }
            count += above;
        }
    }
    for (int t = 0; t < tierCount; ++t) {
        if (Reaches(t, ceiling) && !Reaches(t, ceiling + 1)) {
            count += kernels.countLevel(Tier(t), lines[0], lines[1], ceiling, ceiling);
        }
    }
    afterCounts.Set(ceiling, count);
    return true;
}

int IncrementalScorer::TryExchange(LineMask exchanged, int) {
    group = exchanged;
    tips0 = before.line0 & group;
    tips1 = before.line1 & group;
    duplicatesAfter.reset();
    conditionsAfter.reset();
    ceiling = Ceiling();
    afterCounts.counted = 0;
    if (!PassesCeiling()) {
        return -1;
    }
    const After after(*this);
    const Before beforeScore(*this);
    return ScoreComparison(after, beforeScore, calc.Rules()).Result();
}

std::int64_t IncrementalScorer::BeforeAt(int level) {
    if (level > top) {
        return 0;
    }
    return before.counts.Has(level)
               ? before.counts.pairs[level]
               : before.counts.Set(level, CountAt(level, before.line0, before.line1));
}

// A level after the exchange, which has passed the ceiling.
std::int64_t IncrementalScorer::AfterAt(int level) {
    if (level > ceiling) {
        return 0;
    }
    if (afterCounts.Has(level)) {
        return afterCounts.pairs[level];
    }
    return afterCounts.Set(level, CountAt(level, lines[0], lines[1]));
}

// The highest level after the exchange, which has passed the ceiling.
int IncrementalScorer::TopAfter() {
    int level = ceiling;
    while (level > 0 && AfterAt(level) == 0) {
        --level;
    }
    return level;
}

void IncrementalScorer::UpdateWorking() {
    if (rescore) {
        calc.ScoreAll(false);
        running = calc.Working();
        rescore = false;
    } else {
        calc.SetWorking(running);
    }
    keptSinceUpdate = 0;
}

void IncrementalScorer::Keep() {
    rescore = rescore || ++keptSinceUpdate > calc.LineCount() / 5;
    if (!rescore) {
        KeepInScore();
    }
    const int newTop = TopAfter();
    if (calc.Rules().enabled[3]) {
        before.sums = SumsAfter();
    }
    before.line0 = lines[0];
    before.line1 = lines[1];
    before.counts = afterCounts;
    before.duplicates = duplicatesAfter;
    before.conditions = conditionsAfter;
    // The union of the two lines is the same, and so are the tiers.
    top = newTop;
    hint = top;
    SweepBelowTop();
}

// Adds the exact change of the kept exchange to the running score: every pair of the two lines
// at every level, and the conditions.
void IncrementalScorer::KeepInScore() {
    std::array<std::int64_t, equalsLevels> moved{};
    MovePairs(Others(), before.line0, before.line1, tips0, tips1, moved.data());
    for (int k = 0; k < equalsLevels; ++k) {
        running[k] += moved[k];
    }
    const ScoreRules& rules = calc.Rules();
    if (rules.enabled[0] && (group & calc.DuplicatesMask()) != 0) {
        running[duplicatesCounter] += DuplicatesAfter() - DuplicatesBefore();
    }
    if (calc.TipCountsEnabled() || rules.enabled[3] || rules.enabled[4]) {
        const LineConditions& now = ConditionsAfter();
        const LineConditions& was = ConditionsBefore();
        for (int i = 0; i < countsCounters; ++i) {
            running[countsCounter + i] += now.counts[i] - was.counts[i];
        }
        running[probabilityCounter] += now.probability - was.probability;
        running[filterCounter] += now.filter - was.filter;
    }
}

LineConditions IncrementalScorer::Conditions(LineMask a, LineMask b, const ChanceSums& sums) const {
    LineConditions result;
    const ScoreRules& rules = calc.Rules();
    if (calc.TipCountsEnabled()) {
        calc.AddCountDeviations(a, result.counts);
        calc.AddCountDeviations(b, result.counts);
    }
    if (rules.enabled[3]) {
        result.probability = calc.DeviationOfSum(sums[0]) + calc.DeviationOfSum(sums[1]);
    }
    if (rules.enabled[4]) {
        result.filter = (calc.FilterFails(a) ? 1 : 0) + (calc.FilterFails(b) ? 1 : 0);
    }
    return result;
}

// The chance sums after the trial exchange: each line gives up the chances of its tips in the
// group and takes those of the other line's.
ChanceSums IncrementalScorer::SumsAfter() const {
    const std::int64_t given0 = calc.ChanceSum(before.line0, group);
    const std::int64_t given1 = calc.ChanceSum(before.line1, group);
    return {before.sums[0] - given0 + given1, before.sums[1] - given1 + given0};
}

// The lines that agree with line 0 or line 1 at every duplicates match. They agree with the
// union at as many matches at least, so when those are no fewer than the floor, the tiers hold
// them all.
void IncrementalScorer::SelectDuplicates() {
    const LineMask mask = (before.line0 | before.line1) & calc.DuplicatesMask();
    const int count = calc.DuplicatesMatchCount();
    duplicateCandidates.resize(others + kernelSlack);
    if (count < floor) {
        duplicateCount = static_cast<std::size_t>(
            kernels.select(Others(), mask, count, duplicateCandidates.data()));
        return;
    }
    std::size_t found = 0;
    for (int t = 0; t < tierCount; ++t) {
        if (Reaches(t, count)) {
            found += static_cast<std::size_t>(
                kernels.select(Tier(t), mask, count, duplicateCandidates.data() + found));
        }
    }
    duplicateCount = found;
}

// Pairs of the two lines, with each other and with the lines from position 2 on, that are
// equal at every match of the duplicates condition.
std::int64_t IncrementalScorer::CountDuplicates(LineMask line0, LineMask line1) {
    const LineMask mask = calc.DuplicatesMask();
    const int count = calc.DuplicatesMatchCount();
    if (!duplicateCount) {
        SelectDuplicates();
    }
    const std::span<const LineMask> possible(duplicateCandidates.data(), *duplicateCount);
    return (std::popcount(line0 & line1 & mask) == count ? 1 : 0) +
           CountDuplicatePairs(possible, line0, mask, count) +
           CountDuplicatePairs(possible, line1, mask, count);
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

void IncrementalScorer::CountConditionsBefore() {
    before.conditions = Conditions(before.line0, before.line1, before.sums);
}

void IncrementalScorer::CountConditionsAfter() {
    conditionsAfter =
        Conditions(lines[0], lines[1], calc.Rules().enabled[3] ? SumsAfter() : ChanceSums{});
}

} // namespace

std::unique_ptr<PairScorer> MakeIncrementalScorer(DistributionCalculator& calculator) {
    return std::make_unique<IncrementalScorer>(calculator);
}
