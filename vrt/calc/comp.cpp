/*
 * Combines, copies and tests the counters of a score, while the order of two scores is left to
 * ScoreComparison.
 */
#include "vrt/calc/comp.h"

void Comp::plus(const Comp& other) {
    for (int i = 0; i < compCounters; ++i) {
        counter[i] += other.counter[i];
    }
}

// Without withDuplicates this score keeps its own duplicates counter, saved before the whole array
// is overwritten.
void Comp::CopyFrom(const Comp& other, bool withDuplicates) {
    const std::int64_t duplicates = counter[duplicatesCounter];
    counter = other.counter;
    if (!withDuplicates) {
        counter[duplicatesCounter] = duplicates;
    }
}

int Comp::isbetterthan(const Comp& other, const ScoreRules& rules) const {
    const CompReader mine(*this);
    const CompReader theirs(other);
    return ScoreComparison(mine, theirs, rules).Result();
}

// Each counts condition owns 21 counters, from 22 or from 43; counters of a condition not in
// effect are ignored.
bool Comp::ViolatesConditions(const std::array<bool, conditionCount>& enabled) const {
    const auto anyFrom = [this](int first) {
        for (int i = first; i < first + 21; ++i) {
            if (counter[i] != 0) {
                return true;
            }
        }
        return false;
    };
    return (enabled[0] && counter[duplicatesCounter] > 0) ||
           (enabled[1] && anyFrom(countsCounter)) || (enabled[2] && anyFrom(countsCounter + 21)) ||
           (enabled[3] && counter[probabilityCounter] != 0) ||
           (enabled[4] && counter[filterCounter] != 0);
}
