#include "vrt/calc/linecount.h"

#include "vrt/calc/popcountclones.h"

#include <algorithm>
#include <bit>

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

namespace {

inline void move(int equal0, int equal1, int p, int q, std::int64_t* delta) {
    --delta[equal0];
    ++delta[equal0 - p + q];
    --delta[equal1];
    ++delta[equal1 - q + p];
}

} // namespace

POPCOUNT_CLONES
void MovePairs(std::span<const LineMask> others, LineMask line0, LineMask line1, LineMask tips0,
               LineMask tips1, std::int64_t* delta) {
    for (const LineMask other : others) {
        const int p = std::popcount(other & tips0);
        const int q = std::popcount(other & tips1);
        if (p != q) {
            move(std::popcount(other & line0), std::popcount(other & line1), p, q, delta);
        }
    }
}
