// The parts of a pair's score that belong to lines 0 and 1 alone: their tip counts outside the
// ranges, their probabilities and their filter sequences, before and after a trial exchange of
// tips between them. Each part is worked out when the comparison first reads it, after an
// exchange from the tips exchanged where it can be.
#pragma once

#include "vrt/calc/comp.h"
#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <cstdint>
#include <optional>

class DistributionCalculator;

class PairConditions {
public:
    explicit PairConditions(const DistributionCalculator& calc) : calc(calc) {}

    // Lines 0 and 1 of a pair, before any trial. What is known of line 0 is kept when it is the
    // line 0 of the last pair: it stays through a pass until an exchange is kept.
    void Begin(LineMask line0, LineMask line1);
    // A trial that exchanged the tips of the matches of `group` (their three bits each).
    void Try(LineMask group);
    // The trial's lines are now those before the next trial.
    void Keep();

    PackedCounts Counts(bool trial, int kind) {
        return trial ? TakeTips().Counts(kind) : before.Counts(kind);
    }
    std::int64_t Probability(bool trial) {
        return trial ? TakeSums().Probability() : before.Probability();
    }
    std::int64_t Filter(bool trial) { return (trial ? Trial() : before).Filter(); }
    // Adds what the trial changed in the conditions to `score`.
    void AddChange(Comp& score);

private:
    // The two lines and the parts worked out so far.
    class Lines {
    public:
        explicit Lines(const DistributionCalculator& calc) : calc(&calc) {}
        // Two new lines, nothing worked out.
        void Reset(LineMask first, LineMask second);
        // A new second line; the first line's tips and chance sum stay.
        void ResetSecond(LineMask second);
        LineMask Line(int i) const { return i == 0 ? line0 : line1; }
        // The tips of each line by kind (TipsByKind).
        const std::array<std::uint64_t, 2>& Tips();
        // The sums of the chances of each line's tips.
        const std::array<std::int64_t, 2>& Sums();
        PackedCounts Counts(int kind);
        std::int64_t Probability();
        std::int64_t Filter();

        std::optional<std::array<std::uint64_t, 2>> tips;
        std::optional<std::array<std::int64_t, 2>> sums;

    private:
        const DistributionCalculator* calc;
        LineMask line0 = 0;
        LineMask line1 = 0;
        std::array<std::optional<PackedCounts>, 2> counts;
        std::optional<std::int64_t> probability;
        std::optional<std::int64_t> filter;
    };

    // The lines after the trial; with the tips, or the chances, they exchanged taken from those
    // before it.
    Lines& Trial();
    Lines& TakeTips();
    Lines& TakeSums();

    const DistributionCalculator& calc;
    Lines before{calc};
    Lines after{calc};
    LineMask group = 0;
    bool trialSet = false;
};
