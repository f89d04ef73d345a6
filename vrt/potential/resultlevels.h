// The line histogram of one result of the potential search, level by level as a comparison of
// detail vectors reads it: the lines (or the kept lines) of the distinct tip patterns by their
// correct tips. A comparison reads the levels from the top down and is nearly always decided in
// the first one or two, so three levels are counted at a time, each in one pass over the
// patterns with the vector population counts of AVX-512 where the processor has them; the whole
// histogram is counted only for a result whose vector is kept.
#pragma once

#include "vrt/model/tips/tiptypes.h"
#include "vrt/potential/tipgroups.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class ResultLevels {
public:
    // The lines of the patterns counted with the weights `all`, or `kept`.
    void Prepare(const TipGroups& groups);
    void Reset(LineMask result);
    // The results from now on have the matches of `open` open and the others fixed as in
    // `fixed`: the levels from `least` up count only the patterns that can reach it in one of
    // them, found here once.
    void Focus(LineMask fixed, LineMask open, int least);
    void Unfocus() { focused = false; }

    int At(bool kept, int level);
    // The whole histogram.
    const std::array<int, maxMatches + 1>& Whole(bool kept);

    // For the results whose matches in `open` are open and the others fixed as in `fixed`: the
    // lines (or kept lines) that can still have `reach` correct tips in one of them, and those
    // that have `reached` correct tips at the fixed matches already.
    std::array<int, 2> Bounds(bool kept, LineMask fixed, LineMask open, int reach,
                              int reached) const;

    // A detail vector comparison as updatedetailsplus and updatedetailsminus make it: whether
    // this result's histogram replaces `vector`, comparing from `top` down to 1, where the
    // larger (`larger`) or the smaller entry wins.
    bool Replaces(bool kept, int top, bool larger, const int* vector);

private:
    struct Side {
        std::span<const int> weights;
        std::array<int, maxMatches + 1> levels{};
        std::uint32_t counted = 0;
        bool whole = false;
    };

    // The patterns, or those of the focus, with their weights.
    struct Patterns {
        std::span<const LineMask> masks;
        std::array<std::span<const int>, 2> weights;
    };
    Patterns Counted(int level) const;

    std::span<const LineMask> masks;
    std::array<Side, 2> sides;
    LineMask result = 0;
    bool focused = false;
    int focusLeast = 0;
    std::vector<LineMask> focusMasks;
    std::array<std::vector<int>, 2> focusWeights;
};
