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

POPCOUNT_CLONES
void BucketLines(std::span<const LineMask> others, LineMask a, LineMask b,
                 PairEntry* const* buckets, int* bucketSizes) {
    for (const LineMask other : others) {
        const auto equalA = static_cast<unsigned char>(std::popcount(a & other));
        const auto equalB = static_cast<unsigned char>(std::popcount(b & other));
        const unsigned char bucket = std::max(equalA, equalB);
        buckets[bucket][bucketSizes[bucket]++] = {other, equalA, equalB};
    }
}

POPCOUNT_CLONES
void MovePairs(std::span<const PairEntry> entries, LineMask a, LineMask b, std::int64_t* delta) {
    for (const PairEntry& entry : entries) {
        const int p = std::popcount(a & entry.line);
        const int q = std::popcount(b & entry.line);
        if (p != q) {
            --delta[entry.equalA];
            ++delta[entry.equalA - p + q];
            --delta[entry.equalB];
            ++delta[entry.equalB - q + p];
        }
    }
}
