// The counting loops of the engine over many lines at once, each compiled with and without the
// population-count instruction (popcountclones.h).
#pragma once

#include "vrt/model/tiptypes.h"

#include <cstdint>
#include <span>

// Adds one at histogram[equal tips] for each line of `others` against `line`.
void CountPairs(std::span<const LineMask> others, LineMask line, std::int64_t* histogram);

// The lines of `others` equal to `line` at `duplicatesCount` matches of `duplicatesMask`.
std::int64_t CountDuplicatePairs(std::span<const LineMask> others, LineMask line,
                                 LineMask duplicatesMask, int duplicatesCount);

// A line with its equal tips with two others, a and b.
struct PairEntry {
    LineMask line;
    unsigned char equalA;
    unsigned char equalB;
};

// Appends every line of `others`, with its equal tips with `a` and `b`, to the bucket of the
// larger of the two: at buckets[u][bucketSizes[u]++].
void BucketLines(std::span<const LineMask> others, LineMask a, LineMask b,
                 PairEntry* const* buckets, int* bucketSizes);

// For the entries whose tips in `group` agree with `a` and `b` unequally often: moves their
// pairs with a and b in `delta` from the equal tips before the exchange of a and b in the group
// to those after it. `a` and `b` are given as their tips in the group.
void MovePairs(std::span<const PairEntry> entries, LineMask a, LineMask b, std::int64_t* delta);
