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
// - A group of n matches moves each of those pairs by at most n levels. So a pair of x can reach
//   a level k after the exchange only when m(x) + n >= k, where m(x) is the larger of the equal
//   tips of x with line 0 and with line 1 before it.
// - Hence, once per pair, one sweep over all lines finds the highest level `top` of the pair's
//   lines and keeps the lines that can reach it with m(x) >= top - 1, the near lines. An exchange
//   of one match lifts only those to the top or above, and they are all that the screening of
//   the groups and the count at the top before read. The lines with c(x) >= top and a lower
//   m(x), which an exchange of more matches can lift to the top, are found when a trial first
//   reads them. A comparison that reads a level below the top counts it over the lines with
//   c(x) >= that level, selected when first read. Where the trials read the far lines of nearly
//   every pair, or the lines with c(x) >= top are few, the sweep selects those lines first and
//   finds the near and the far ones among them.
// - A trial that moves a pair above top, and above the common limit of the conditions where that
//   limit is tested first, is worse: the comparison meets that level empty before and not after.
//   The count at the top stops at the first pair that passes it. Before the trials, the groups
//   in which a near line passes it, or in which the near lines add pairs at the top, are found
//   for all groups at once and not tried, where the histogram decides first or no condition can
//   get better.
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
#include "vrt/calc/pairconditions.h"
#include "vrt/calc/pairgroups.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

// No lines selected for the levels below the top, or that can reach it.
constexpr int noSelection = equalsLevels + 1;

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
    IncrementalScorer(DistributionCalculator& calc, const LineKernels& kernels)
        : calc(calc), kernels(kernels), lines(calc.Lines()),
          others(calc.LineCount() > 2 ? static_cast<std::size_t>(calc.LineCount() - 2) : 0),
          conditions(calc), running(calc.Working()) {
        swept.resize(others + kernelSlack);
        reaching.resize(others + kernelSlack);
        nextLines.resize(others + kernelSlack);
        farLines.resize(others + kernelSlack);
    }

    void BeginPass() override {}
    void BeginPair(int partner) override;
    std::uint64_t Worse(std::span<const LineMask> groups, int first) override;
    int TryExchange(LineMask group, int size) override;
    void Keep() override;
    void UpdateWorking() override;

    // The score after the trial exchange, as the comparison reads it.
    class After {
    public:
        explicit After(IncrementalScorer& scorer) : s(scorer) {}
        std::int64_t Level(int k) const { return s.AfterAt(k); }
        bool TopAbove(int limit) const { return s.AboveAfter(limit); }
        int Top() const { return s.TopAfter(); }
        std::int64_t Duplicates() const { return s.DuplicatesAfter(); }
        PackedCounts Counts(int kind) const { return s.conditions.Counts(true, kind); }
        std::int64_t Probability() const { return s.conditions.Probability(true); }
        std::int64_t Filter() const { return s.conditions.Filter(true); }

    private:
        IncrementalScorer& s;
    };

    // The score before it.
    class Before {
    public:
        explicit Before(IncrementalScorer& scorer) : s(scorer) {}
        std::int64_t Level(int k) const { return s.BeforeAt(k); }
        bool TopAbove(int limit) const { return s.top > limit; }
        int Top() const { return s.top; }
        std::int64_t Duplicates() const { return s.DuplicatesBefore(); }
        PackedCounts Counts(int kind) const { return s.conditions.Counts(false, kind); }
        std::int64_t Probability() const { return s.conditions.Probability(false); }
        std::int64_t Filter() const { return s.conditions.Filter(false); }

    private:
        IncrementalScorer& s;
    };

private:
    std::span<const LineMask> Others() const { return std::span<const LineMask>(lines).subspan(2); }
    std::span<const LineMask> Swept() const { return {swept.data(), sweptCount}; }
    // The lines that can reach the top after exchanging one match: those with m(x) >= top - 1.
    std::span<const LineMask> Near() const { return {reaching.data(), nearCount}; }
    // The lines that can reach `level` >= top after exchanging the tips of `size` matches.
    std::span<const LineMask> CanReach(int level, int size) {
        const int below = top - level + size;
        if (below < 0) {
            return {};
        }
        if (below > 1 && !farFilled) {
            Cover(top);
            FillReaching(Swept(), top, true);
        }
        return {reaching.data(), below > 1 ? reachingCount : nearCount};
    }
    void SetTop(int level);
    int FillReaching(std::span<const LineMask> from, int level, bool withFar);
    int HighestSelected(int level);
    void Cover(int level);
    std::int64_t CountAt(int level, LineMask line0, LineMask line1);
    bool ConditionsFirst() const;
    bool ConditionsAtZero();
    int Ceiling() const;
    bool CountTop();
    bool AboveAfter(int limit);
    std::int64_t BeforeAt(int level);
    std::int64_t AfterAt(int level);
    int TopAfter();
    void KeepInScore();
    void SelectDuplicates();
    std::int64_t CountDuplicates(LineMask line0, LineMask line1);
    std::int64_t DuplicatesBefore();
    std::int64_t DuplicatesAfter();

    DistributionCalculator& calc;
    const LineKernels& kernels;
    std::span<LineMask> lines;
    const std::size_t others;

    // The lines with c(x) >= floor, once a level below the top was read; the lines that can
    // reach the top `reachingFor`, the near ones first, the far ones after them once filled; and
    // the highest level of the pair's lines before the exchange, near which the next pair's top
    // is likely to lie.
    std::vector<LineMask> swept;
    std::size_t sweptCount = 0;
    int floor = noSelection;
    std::vector<LineMask> reaching;
    std::size_t nearCount = 0;
    std::size_t reachingCount = 0;
    std::vector<LineMask> nextLines;
    std::vector<LineMask> farLines;
    bool farFilled = false;
    // Whether the sweep selects the lines first and finds the far lines at once: where the
    // conditions decide first, or where the selection keeps few lines, as it does with many
    // lines and matches.
    bool farWanted = false;
    bool fewSelected = false;
    int reachingFor = noSelection;
    int top = equalsLevels - 1;

    // Lines that can be duplicates of line 0 or 1, selected when first needed.
    std::vector<LineMask> duplicateCandidates;
    std::optional<std::size_t> duplicateCount;

    struct {
        LineMask line0 = 0;
        LineMask line1 = 0;
        // The equal tips of the two lines with each other, which no exchange changes.
        int pairLevel = 0;
        LevelCounts counts;
        std::optional<std::int64_t> duplicates;
    } before;

    // The trial in progress: its group, the tips of both lines there before the exchange, the
    // level above which no pair may pass, and what has been counted after it.
    LineMask group = 0;
    int groupSize = 0;
    LineMask tips0 = 0;
    LineMask tips1 = 0;
    int ceiling = 0;
    LevelCounts afterCounts;
    // Whether the top has been counted after the trial, and whether a pair passed it.
    bool topCounted = false;
    bool aboveTop = false;
    std::optional<std::int64_t> duplicatesAfter;
    PairConditions conditions;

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
    before.counts.counted = 0;
    before.duplicates.reset();
    conditions.Begin(before.line0, before.line1);
    duplicateCount.reset();
    floor = noSelection;
    farWanted = ConditionsFirst() || fewSelected;
    SetTop(std::max(farWanted ? HighestSelected(top) : FillReaching(Others(), top, false),
                    before.pairLevel));
}

// A pair that passes the top makes the trial worse where the histogram decides first, and also
// where the conditions decide first but none of them can get better: each counter they compare is
// 0 before the exchange. The near lines pass the top in nearly every group that a line passes it
// in: a line with m(x) = top - 1 in a group of two matches or more where it agrees with the line
// it is not at its best with. A group is also worse when those lines alone make more pairs at the
// top than there are before it: the far lines can only join the top.
std::uint64_t IncrementalScorer::Worse(std::span<const LineMask> groups, int first) {
    if (ConditionsFirst() && !ConditionsAtZero()) {
        return 0;
    }
    const auto rest = groups.subspan(static_cast<std::size_t>(first));
    // The pairs of the near lines at the top before.
    const auto most = static_cast<int>(BeforeAt(top) - (before.pairLevel == top ? 1 : 0));
    return kernels.worseGroups(Near(), before.line0, before.line1, top, most, rest) << first;
}

// Whether the conditions decide a comparison before the levels at the top. Then nearly every pair
// tries its groups, and the trials read the levels below the top and the lines that reach it from
// afar.
bool IncrementalScorer::ConditionsFirst() const {
    const ScoreRules& rules = calc.Rules();
    return rules.anyCondition && rules.sameLimit && top <= rules.maxEqualsLimit;
}

// Whether every counter that the conditions compare is 0 for the two lines as they are: the
// duplicates where a group can reach a duplicates match.
bool IncrementalScorer::ConditionsAtZero() {
    const ScoreRules& rules = calc.Rules();
    return (!rules.enabled[0] || calc.DuplicatesMask() == 0 || DuplicatesBefore() == 0) &&
           (!calc.TipCountsEnabled() ||
            (conditions.Counts(false, 0).bits == 0 && conditions.Counts(false, 1).bits == 0)) &&
           (!rules.enabled[3] || conditions.Probability(false) == 0) &&
           (!rules.enabled[4] || conditions.Filter(false) == 0);
}

// Selects the lines for `level` and finds those that can reach it among them, lowering the level
// until it is exact: a line outside the selected lines agrees with either line at fewer matches
// than the floor. Returns the most equal tips of any line with either line.
int IncrementalScorer::HighestSelected(int level) {
    Cover(level);
    const int highest = FillReaching(Swept(), level, true);
    return highest >= floor || floor == 0 ? highest : HighestSelected(floor - 1);
}

// The lines that can reach the top were found for the last pair's top, which the top nearly always
// is; else they are found among the selected lines where those hold them.
void IncrementalScorer::SetTop(int level) {
    if (level != reachingFor) {
        FillReaching(level < floor ? Others() : Swept(), level, farWanted);
    }
    top = level;
    ceiling = Ceiling();
}

// Finds the lines that can reach the top `level` among `from`, which holds all of them, the far
// ones too when asked, and counts the pairs at that level before the exchange; returns the most
// equal tips of a line of `from` with either line. With the far lines, the near ones are sorted:
// those at the top first, as they settle the most groups in the screening; without, one store
// of them costs less.
int IncrementalScorer::FillReaching(std::span<const LineMask> from, int level, bool withFar) {
    ::Reaching found{reaching.data(), withFar ? nextLines.data() : nullptr,
                     withFar ? farLines.data() : nullptr};
    const int highest = kernels.reach(from, before.line0, before.line1, level, found);
    before.counts.Set(level, found.atTop + (before.pairLevel == level ? 1 : 0));
    std::copy_n(nextLines.data(), found.nextSize, reaching.data() + found.highSize);
    nearCount = static_cast<std::size_t>(found.highSize + found.nextSize);
    std::copy_n(farLines.data(), found.farSize, reaching.data() + nearCount);
    reachingCount = nearCount + static_cast<std::size_t>(found.farSize);
    farFilled = withFar;
    reachingFor = level;
    return highest;
}

// Selects the lines with c(x) >= level: a line outside them has fewer equal tips with either
// line, before and after any exchange of the pair.
void IncrementalScorer::Cover(int level) {
    if (level < floor) {
        floor = level;
        sweptCount = static_cast<std::size_t>(
            kernels.select(Others(), before.line0 | before.line1, floor, swept.data()));
        fewSelected = level == top ? 3 * sweptCount < others : fewSelected;
    }
}

// The pairs of line0 and line1 at `level`, with each other and with the swept lines.
std::int64_t IncrementalScorer::CountAt(int level, LineMask line0, LineMask line1) {
    Cover(level);
    return (before.pairLevel == level ? 1 : 0) +
           kernels.countLevel(Swept(), line0, line1, level, equalsLevels);
}

// The level above which a moved pair makes the trial worse at once.
int IncrementalScorer::Ceiling() const {
    const ScoreRules& rules = calc.Rules();
    return rules.anyCondition && rules.sameLimit ? std::max(top, rules.maxEqualsLimit) : top;
}

// Counts the pairs at the top after the exchange; false when one passes it.
bool IncrementalScorer::CountTop() {
    topCounted = true;
    const int found = kernels.countLevel(CanReach(top, groupSize), lines[0], lines[1], top, top);
    aboveTop = found < 0;
    if (!aboveTop) {
        afterCounts.Set(top, found + (before.pairLevel == top ? 1 : 0));
    }
    return !aboveTop;
}

int IncrementalScorer::TryExchange(LineMask exchanged, int size) {
    group = exchanged;
    groupSize = size;
    tips0 = before.line0 & group;
    tips1 = before.line1 & group;
    duplicatesAfter.reset();
    conditions.Try(group);
    afterCounts.counted = 0;
    topCounted = false;
    if (ceiling == top && !CountTop()) {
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
    if (before.counts.Has(level)) {
        return before.counts.pairs[level];
    }
    // The top was counted when the lines that can reach it were found.
    return before.counts.Set(level, CountAt(level, before.line0, before.line1));
}

// A level after the exchange. Above the top the levels are empty unless a pair passed it, and
// only the lines that can reach a level hold its pairs.
std::int64_t IncrementalScorer::AfterAt(int level) {
    if (afterCounts.Has(level)) {
        return afterCounts.pairs[level];
    }
    if (level < top) {
        return afterCounts.Set(level, CountAt(level, lines[0], lines[1]));
    }
    if ((topCounted || CountTop()) && !aboveTop) {
        return level == top ? afterCounts.pairs[level] : 0;
    }
    const int found =
        kernels.countLevel(CanReach(level, groupSize), lines[0], lines[1], level, equalsLevels);
    return afterCounts.Set(level, found + (before.pairLevel == level ? 1 : 0));
}

// Whether a pair lies above `limit` after the exchange.
bool IncrementalScorer::AboveAfter(int limit) {
    for (int level = calc.MatchCount(); level > limit; --level) {
        if (AfterAt(level) != 0) {
            return true;
        }
    }
    return false;
}

// The highest level after the exchange.
int IncrementalScorer::TopAfter() {
    int level = calc.MatchCount();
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
    before.line0 = lines[0];
    before.line1 = lines[1];
    before.counts = afterCounts;
    before.duplicates = duplicatesAfter;
    conditions.Keep();
    // The union of the two lines is the same, and so are the selected lines; the lines that can
    // reach the top follow the lines' equal tips.
    reachingFor = noSelection;
    SetTop(newTop);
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
    conditions.AddChange(running);
}

// The lines that agree with line 0 or line 1 at every duplicates match. They agree with the
// union at as many matches at least, so when those are no fewer than the floor, the swept lines
// hold them all.
void IncrementalScorer::SelectDuplicates() {
    const LineMask mask = (before.line0 | before.line1) & calc.DuplicatesMask();
    const int count = calc.DuplicatesMatchCount();
    duplicateCandidates.resize(others + kernelSlack);
    const std::span<const LineMask> from = count < floor ? Others() : Swept();
    duplicateCount =
        static_cast<std::size_t>(kernels.select(from, mask, count, duplicateCandidates.data()));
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

} // namespace

std::unique_ptr<PairScorer> MakeIncrementalScorer(DistributionCalculator& calculator) {
    return std::make_unique<IncrementalScorer>(calculator, ChosenLineKernels());
}

PairScorerFactory IncrementalScorerWith(const LineKernels& kernels) {
    return [&kernels](DistributionCalculator& calculator) -> std::unique_ptr<PairScorer> {
        return std::make_unique<IncrementalScorer>(calculator, kernels);
    };
}
