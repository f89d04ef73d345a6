/*
 * Keeps two states of a pair of lines, before and after a trial exchange, and works out each
 * scored part on first reading. Begin sets the pair and Try only notes the group; the exchanged
 * lines are built when a trial part is read or Keep makes them the new starting state. Begin
 * leaves the group as it was, so Try comes before any reading of the trial.
 */
#include "vrt/calc/pairconditions.h"

#include "vrt/calc/distcalc.h"

void PairConditions::Begin(LineMask line0, LineMask line1) {
    if (line0 == before.Line(0)) {
        before.ResetSecond(line1);
    } else {
        before.Reset(line0, line1);
    }
    trialSet = false;
}

void PairConditions::Try(LineMask exchanged) {
    group = exchanged;
    trialSet = false;
}

void PairConditions::Keep() {
    // The copy takes along the parts already worked out for the trial, so they need not be worked
    // out again for the next one.
    before = Trial();
    trialSet = false;
}

PairConditions::Lines& PairConditions::Trial() {
    if (!trialSet) {
        // Only bits that differ are flipped, in both lines, which swaps them: 001 and 100 in a
        // group match give 101, and the lines become 100 and 001. Equal tips give 0 and stay.
        const LineMask moved = (before.Line(0) ^ before.Line(1)) & group;
        after.Reset(before.Line(0) ^ moved, before.Line(1) ^ moved);
        trialSet = true;
    }
    return after;
}

// Each line gives up its tips in the group and takes those of the other line; every byte of a
// line's tips holds at least what the line gives up in it.
PairConditions::Lines& PairConditions::TakeTips() {
    // Must come first: it clears parts left from an earlier trial, which the test below would
    // otherwise take as current.
    Trial();
    // Filling the tips here keeps Counts from counting both whole lines again; only the group's
    // tips are looked up.
    if (!after.tips) {
        const auto& [tips0, tips1] = before.Tips();
        const std::uint64_t given0 = calc.TipsByKind(before.Line(0) & group);
        const std::uint64_t given1 = calc.TipsByKind(before.Line(1) & group);
        after.tips = {tips0 - given0 + given1, tips1 - given1 + given0};
    }
    return after;
}

PairConditions::Lines& PairConditions::TakeSums() {
    Trial();
    if (!after.sums) {
        const auto& [sum0, sum1] = before.Sums();
        // Each line has one tip at every match of the group.
        const std::int64_t given0 = calc.TipChances(before.Line(0) & group);
        const std::int64_t given1 = calc.TipChances(before.Line(1) & group);
        after.sums = {sum0 - given0 + given1, sum1 - given1 + given0};
    }
    return after;
}

void PairConditions::AddChange(Comp& score) {
    // A condition that is switched off is skipped before its parts are read, so it costs no work.
    if (calc.TipCountsEnabled()) {
        for (int kind = 0; kind < 2; ++kind) {
            const PackedCounts was = Counts(false, kind);
            const PackedCounts is = Counts(true, kind);
            for (int d = 0; d < 21; ++d) {
                // The second kind follows the 21 counters of the first: kind 1 with d 2 goes to
                // offset 23.
                score[countsCounter + 21 * kind + d] += is.At(d) - was.At(d);
            }
        }
    }
    if (calc.Rules().enabled[3]) {
        score[probabilityCounter] += Probability(true) - Probability(false);
    }
    if (calc.Rules().enabled[4]) {
        score[filterCounter] += Filter(true) - Filter(false);
    }
}

void PairConditions::Lines::Reset(LineMask first, LineMask second) {
    line0 = first;
    line1 = second;
    tips.reset();
    sums.reset();
    counts = {};
    probability.reset();
    filter.reset();
}

void PairConditions::Lines::ResetSecond(LineMask second) {
    line1 = second;
    // Tips not yet known stay unset, and Tips() then counts both lines when asked.
    if (tips) {
        (*tips)[1] = calc->TipsByKind(line1);
    }
    if (sums) {
        (*sums)[1] = calc->ChanceSum(line1, ~LineMask{0});
    }
    counts = {};
    probability.reset();
    filter.reset();
}

const std::array<std::uint64_t, 2>& PairConditions::Lines::Tips() {
    if (!tips) {
        tips = {calc->TipsByKind(line0), calc->TipsByKind(line1)};
    }
    return *tips;
}

const std::array<std::int64_t, 2>& PairConditions::Lines::Sums() {
    if (!sums) {
        sums = {calc->ChanceSum(line0, ~LineMask{0}), calc->ChanceSum(line1, ~LineMask{0})};
    }
    return *sums;
}

PackedCounts PairConditions::Lines::Counts(int kind) {
    auto& packed = counts[static_cast<std::size_t>(kind)];
    if (!packed) {
        const auto& [tips0, tips1] = Tips();
        // One addition sums all the entries of both lines, which relies on no entry carrying into
        // its neighbour.
        packed = PackedCounts{calc->PackedCountDeviations(kind, tips0).bits +
                              calc->PackedCountDeviations(kind, tips1).bits};
    }
    return *packed;
}

std::int64_t PairConditions::Lines::Probability() {
    if (!probability) {
        const auto& [sum0, sum1] = Sums();
        // The deviation is taken for each line separately, so a high sum in one line is not evened
        // out by a low one in the other before it is judged.
        probability = calc->DeviationOfSum(sum0) + calc->DeviationOfSum(sum1);
    }
    return *probability;
}

std::int64_t PairConditions::Lines::Filter() {
    if (!filter) {
        filter = (calc->FilterFails(line0) ? 1 : 0) + (calc->FilterFails(line1) ? 1 : 0);
    }
    return *filter;
}
