// The counting loops of the engine over many lines at once, each compiled with and without the
// population-count instruction (popcountclones.h).
#pragma once

#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <cstdint>
#include <span>

// The tips of `line` in each of the three masks.
std::array<int, 3> CountTips(LineMask line, const std::array<LineMask, 3>& masks);

// Adds one at histogram[equal tips] for each line of `others` against `line`.
void CountPairs(std::span<const LineMask> others, LineMask line, std::int64_t* histogram);

// The lines of `others` equal to `line` at `duplicatesCount` matches of `duplicatesMask`.
std::int64_t CountDuplicatePairs(std::span<const LineMask> others, LineMask line,
                                 LineMask duplicatesMask, int duplicatesCount);

// Exchanging the tips of line0 and line1 in a group moves a pair of a third line x: its equal
// tips with line0 lose p, those of x with line0 in the group, and gain q, those with line1 in the
// group; its equal tips with line1 the other way round. `tips0` and `tips1` are the tips of the
// two lines in the group. Adds the moves of the pairs of every line of `others` to `delta`.
void MovePairs(std::span<const LineMask> others, LineMask line0, LineMask line1, LineMask tips0,
               LineMask tips1, std::int64_t* delta);
