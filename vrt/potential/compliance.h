// Whether a result of the potential search complies with the document's conditions: the counts
// of 1, X and 2, of favourites, neutrals and outsiders, the probability range and the filter.
//
// The search fixes the matches from the last one down; a subtree of results whose fixed
// matches already decide a condition for every completion is decided as a whole.
#pragma once

#include "vrt/model/filters/filterpattern.h"
#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <cstdint>

class FilterSet;
class PotentialSettings;
class TipsDocumentModel;

enum class Verdict { passes, fails, open };

// The six counts of a result side by side: 1, X, 2, favourites, neutrals, outsiders; the last two
// lanes stay 0.
using Counts = std::int16_t __attribute__((vector_size(16)));

// The fixed part of a result: what its fixed matches add to each tested figure.
struct FixedPart {
    Counts counts{};
    int chanceSum = 0;
    FilterBits filterBits{};
};

class ComplianceCheck {
public:
    // The conditions of `searched` that the document offers, and their limits. `codes[m]`
    // lists the result codes of match m, `codeCount[m]` of them (at least 1).
    void PrepareComplianceCheck(const TipsDocumentModel& doc, const PotentialSettings& searched,
                                const std::array<std::array<int, 3>, maxMatches>& codes,
                                const std::array<int, maxMatches>& codeCount, int matches);

    bool Tested() const { return tested; }
    // Adds match m with result code `code` to the fixed part.
    void Fix(FixedPart& part, int m, int code) const;
    // The verdict for every result whose matches from `open` on are fixed as in `part`.
    Verdict SubtreeVerdict(const FixedPart& part, int open) const;
    // A whole result.
    bool Complies(const FixedPart& part) const;
    // The allowed results of matches 1 and 0 that comply when the matches from 2 on are fixed as
    // in `part`: bit 4 x1 + x0 for results x1 and x0.
    unsigned CompliantLeaves(const FixedPart& part) const;

private:
    void PrepareCountBounds();
    void PrepareLeaves(const std::array<std::array<int, 3>, maxMatches>& codes,
                       const std::array<int, maxMatches>& codeCount);
    unsigned LeavesWithinCounts(const FixedPart& part) const;
    unsigned LeavesWithinRange(const FixedPart& part, unsigned leaves) const;
    unsigned LeavesOutsideFilters(const FixedPart& part, unsigned leaves) const;
    bool CountsFail(const FixedPart& part, int open) const;
    bool CountsPass(const FixedPart& part, int open) const;
    int MeanMeasure(int sum) const;

    bool tested = false;
    std::array<bool, 4> testedCondition{};
    int matchCount = 0;
    // Minimum and maximum of each count: 1, X, 2, favourites, neutrals, outsiders.
    std::array<int, 12> limits{};
    int chanceMatches = 0;
    int probabilityMin = 0;
    int probabilityMax = 0;
    int meanFrom = 0;
    int meanBeyond = 0;
    const FilterSet* filters = nullptr;
    // The least and the most of each count, outside the lanes of the counts tested.
    Counts countsFrom{};
    Counts countsTo{};
    // Per match and result code: the counts it adds, its chance and its filter byte.
    std::array<std::array<Counts, 3>, maxMatches> countsOf{};
    std::array<std::array<int, 3>, maxMatches> chanceOf{};
    std::array<std::array<unsigned char, 3>, maxMatches> filterByteOf{};
    // Entry m: the least and the most that matches 0..m-1 can still add.
    std::array<Counts, maxMatches + 1> countsLow{};
    std::array<Counts, maxMatches + 1> countsHigh{};
    std::array<int, maxMatches + 1> chanceLow{};
    std::array<int, maxMatches + 1> chanceHigh{};
    // Entry m, with matches 0..m-1 open: the fixed counts above `failAbove` or below
    // `failBelow` fail every completion, those from `passFrom` to `passTo` pass every one; an
    // untested count never fails and always passes.
    using CountBounds = std::array<Counts, maxMatches + 1>;
    CountBounds failAbove{};
    CountBounds failBelow{};
    CountBounds passFrom{};
    CountBounds passTo{};
    // The allowed results of matches 1 and 0 as bits 4 x1 + x0; per bit the chance they add; per
    // count and value v from -1 to 3 (entry v + 1) the bits whose results add at least v to the
    // count, and those that add at most v.
    unsigned leafBits = 0;
    std::array<int, 16> leafChance{};
    using LeafSets = std::array<std::array<unsigned, 5>, 6>;
    LeafSets leavesAtLeast{};
    LeafSets leavesAtMost{};
    // Per match the filter bits of all its allowed results together.
    FilterBits anyFilterBits{};
};
