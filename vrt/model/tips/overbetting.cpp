/*
 * Shifts a match's chances towards or away from its favourites, working on the home, draw, away
 * triple. A positive value reweights all three chances and scales them back to 1000; a negative
 * one takes part of the excess over 334 and hands it to the tips below that. Both give home and
 * away alone, so the draw absorbs the rounding.
 */
#include "vrt/model/tips/overbetting.h"

#include "vrt/model/tips/tiparith.h"

#include <algorithm>

namespace {

int overbettingweight(int chance, int value) {
    if (chance >= 334) {
        return 10 * chance + (chance - 333) * value;
    }
    return std::max(0, 10 * chance - (334 - chance) * value);
}

ChancePair overbet(const ChanceTriple& chances, int value) {
    const int home = overbettingweight(chances[0], value);
    const int draw = overbettingweight(chances[1], value);
    const int away = overbettingweight(chances[2], value);
    const int total = home + draw + away;
    return {div_arr(1000LL * home, total), div_arr(1000LL * away, total)};
}

ChancePair underbet(const ChanceTriple& chances, int value) {
    ChanceTriple lowered = chances;
    int deficit = 0;
    for (int& chance : lowered) {
        if (chance > 334) {
            chance += div_arr(static_cast<long long>(chance - 334) * value, 20);
        } else {
            deficit += 334 - chance;
        }
    }
    const int freed = 1000 - (lowered[0] + lowered[1] + lowered[2]);
    // With 500, 300, 200 at -10, home falls to 417 and away gets 134 of 168 parts of the freed 83,
    // which makes 266.
    const auto raise = [&](int tip) {
        return chances[tip] <= 334
                   ? lowered[tip] +
                         div_arr(static_cast<long long>(334 - chances[tip]) * freed, deficit)
                   : lowered[tip];
    };
    return {raise(0), raise(2)};
}

} // namespace

ChancePair calc_overbettingchances(const ChancePair& chances, int value) {
    if (value == 0 || chances[0] == -1) {
        return chances;
    }
    const ChanceTriple triple{chances[0], 1000 - chances[0] - chances[1], chances[1]};
    ChancePair adjusted = value > 0 ? overbet(triple, value) : underbet(triple, value);
    // Rounding could split two equal chances: 500, 250, 250 at 1 gives home 517, away 242 and so
    // draw 241. Taking home as 516 keeps both at 242.
    if (triple[0] == triple[1]) {
        adjusted[1] = 1000 - 2 * adjusted[0];
    } else if (triple[2] == triple[1]) {
        adjusted[0] = 1000 - 2 * adjusted[1];
    }
    return adjusted;
}
