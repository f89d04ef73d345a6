#include "vrt/calc/linecount.h"

#include "vrt/calc/popcountclones.h"

#include <algorithm>
#include <array>
#include <bit>

POPCOUNT_CLONES
std::array<int, 3> CountTips(LineMask line, const std::array<LineMask, 3>& masks) {
    return {std::popcount(line & masks[0]), std::popcount(line & masks[1]),
            std::popcount(line & masks[2])};
}

POPCOUNT_CLONES
void CountPairs(std::span<const LineMask> others, LineMask line, std::int64_t* histogram) {
    for (const LineMask other : others) {
        ++histogram[std::popcount(line & other)];
    }
}

POPCOUNT_CLONES
std::int64_t CountDuplicatePairs(std::span<const LineMask> others, LineMask line,
                                 LineMask duplicatesMask, int duplicatesCount) {
    std::int64_t duplicates = 0;
    const LineMask duplicatesLine = line & duplicatesMask;
    for (const LineMask other : others) {
        duplicates += std::popcount(duplicatesLine & other) == duplicatesCount ? 1 : 0;
    }
    return duplicates;
}

// Every pair is moved, also to where it was (which cancels out), so that the loop does not
// branch; four histograms, one per kind of move, keep moves to the same level from waiting for
// each other.
POPCOUNT_CLONES
void MovePairs(std::span<const LineMask> others, LineMask line0, LineMask line1, LineMask tips0,
               LineMask tips1, std::int64_t* delta) {
    std::array<std::array<std::int64_t, 24>, 4> moves{};
    for (const LineMask other : others) {
        const int moved = std::popcount(other & tips1) - std::popcount(other & tips0);
        const int equal0 = std::popcount(other & line0);
        const int equal1 = std::popcount(other & line1);
        --moves[0][equal0];
        ++moves[1][equal0 + moved];
        --moves[2][equal1];
        ++moves[3][equal1 - moved];
    }
    for (int k = 0; k < 21; ++k) {
        delta[k] += moves[0][k] + moves[1][k] + moves[2][k] + moves[3][k];
    }
}
