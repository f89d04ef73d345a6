// The lines of a potential search grouped by their tips, and the tables of the best partial
// count of correct tips per group while the matches are fixed from the last one down.
//
// A level is the number of matches still open: at level r matches 0..r-1 are open and the
// lines that agree on them form one group, whose best partial count (over the fixed matches) is
// all a maximum needs. Fixing match r-1 to a result turns the table of level r into that of
// level r-1. High levels keep one entry per group; from the dense level down a table has an
// entry for every tip pattern of the open matches (tip digit 0..2, 3 for none; match m weighs
// 4^m), so that a step is a maximum over four contiguous blocks.
//
// An entry is a byte: 0 when no line is in the group, else 64 plus the partial count. Adding
// the up to 20 counts of the open matches to an empty entry stays below 64.
#pragma once

#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TipGroups {
public:
    // Groups the line masks (bits of matches from `matches` on ignored); `removed[i]` marks a
    // removed line.
    void Build(std::span<const LineMask> lines, const std::vector<bool>& removed, int matches);

    int matchCount = 0;
    // The distinct masks with their numbers of lines and of kept lines.
    std::vector<LineMask> masks;
    std::vector<int> allCount;
    std::vector<int> keptCount;
    // Levels from denseLevel down have dense tables.
    int denseLevel = 1;
    // Per level above the dense level: the number of groups, and per group its group one level
    // down (its dense index when that level is dense) and its tip digit at the match it drops.
    std::array<int, maxMatches + 1> groupCount{};
    std::array<std::vector<int>, maxMatches + 1> parent;
    std::array<std::vector<unsigned char>, maxMatches + 1> digit;
    // The dense index of every distinct mask, when all levels are dense.
    std::vector<int> denseIndex;

private:
    void BuildLevels(const std::vector<std::uint64_t>& keys,
                     const std::vector<std::array<unsigned char, maxMatches>>& digits);
};

// The tables of one set of lines (all lines, or the kept lines) at every level.
class MaxTables {
public:
    static constexpr int present = 64;

    void Prepare(const TipGroups& groups, int matches, bool keptOnly);
    // Fixes match level - 1 to result `code`: the table of level - 1 from that of `level`.
    void Step(int level, int code);
    // The dense table of a level at or below the dense level.
    const unsigned char* Table(int level) const { return tables[level].data(); }
    // The count an entry stands for; 0 for no line.
    static int Partial(int entry) { return entry >= present ? entry - present : 0; }

private:
    static void StepDense(const unsigned char* in, unsigned char* out, std::size_t block, int code);

    const TipGroups* groups = nullptr;
    std::array<std::vector<unsigned char>, maxMatches + 1> tables;
};
