/*
 * Decides whether results that are fixed from the last match down keep the limits on counts, mean
 * chance and filters. Preparation turns the document's settings into tables per match and result
 * code, then into bounds on what the open matches can still add; it must run before the queries.
 * The caller gathers fixed matches in a FixedPart through Fix, and SubtreeVerdict compares that
 * part with the bounds to settle whole subtrees early. For the final two matches CompliantLeaves
 * answers for all their results at once, as a bit set that each condition narrows in turn.
 */
#include "vrt/potential/compliance.h"

#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr int filterTipBit = 1;
constexpr int filterClassBit = 0x10;

// The filter byte of result code `code` at a match whose tips have the ranks `ranks`.
unsigned char resultfilterbyte(int code, const TipCounts& ranks) {
    // Code 2 at rank 0 gives 4 | 0x10 = 0x14; a rank outside 0..2 leaves the byte without any bit.
    const int rank = ranks[code];
    if (rank < 0 || rank > 2) {
        return 0;
    }
    return static_cast<unsigned char>((filterTipBit << code) | (filterClassBit << rank));
}

// Whether any lane of a comparison's outcome is true.
bool anylane(Counts outcome) {
    // A vector comparison fills a true lane with ones and a false lane with zeros, so one true
    // lane makes the OR nonzero.
    std::array<std::uint64_t, 2> halves;
    std::memcpy(halves.data(), &outcome, sizeof outcome);
    return (halves[0] | halves[1]) != 0;
}

// Limits each lane to -1..3, the range the leaf tables are indexed by.
Counts clampedroom(Counts room) {
    const Counts low = room < -1 ? Counts{} - 1 : room;
    return low > 3 ? Counts{} + 3 : low;
}

} // namespace

void ComplianceCheck::PrepareComplianceCheck(
    const TipsDocumentModel& doc, const PotentialSettings& searched,
    const std::array<std::array<int, 3>, maxMatches>& codes,
    const std::array<int, maxMatches>& codeCount, int matches) {
    matchCount = matches;
    chanceMatches =
        static_cast<int>(std::count_if(doc.aMatches.begin(), doc.aMatches.begin() + matches,
                                       [](const Match& match) { return match.bHasTips; }));
    for (int k = 0; k < 4; ++k) {
        // Condition 2 is the mean chance, which does not exist when no match has tips.
        testedCondition[k] = searched.abConditions[k] && doc.psOffered.abConditions[k] &&
                             (k != 2 || chanceMatches > 0);
    }
    tested =
        std::find(testedCondition.begin(), testedCondition.end(), true) != testedCondition.end();
    const bool current = doc.bComplianceAtOnce;
    limits = current ? doc.aiCondLimits : doc.aiCondLimitsCalc;
    probabilityMin = doc.aiProbLimitMin[current ? 1 : 0];
    probabilityMax = doc.aiProbLimitMax[current ? 1 : 0];
    // The filter set is borrowed, not copied, so it must outlive the use of this object.
    filters = &doc.FiltersInForce();
    const auto& classMasks = current ? doc.aulClassMasks : doc.aulClassMasksCalc;
    for (int m = 0; m < matches; ++m) {
        const Match& match = doc.aMatches[m];
        std::array<int, 3> chances{};
        if (match.bHasTips) {
            // Negative chances count as 0 and the middle result takes the rest of 1000: 450 and
            // 250 leave 300. A match without tips adds 0 and is left out of chanceMatches too.
            chances[0] = std::max(match.Chance(tipHome, current), 0);
            chances[2] = std::max(match.Chance(tipAway, current), 0);
            chances[1] = 1000 - chances[0] - chances[2];
        }
        for (int code = 0; code < 3; ++code) {
            const LineMask bit = LineMask{1} << (3 * m + code);
            for (int j = 0; j < 3; ++j) {
                countsOf[m][code][j] = (doc.aulTipMasks[j] & bit) != 0 ? 1 : 0;
                countsOf[m][code][3 + j] = (classMasks[j] & bit) != 0 ? 1 : 0;
            }
            chanceOf[m][code] = chances[code];
            filterByteOf[m][code] = resultfilterbyte(code, doc.aiRankTable[m]);
        }
    }
    for (int m = 0; m < matches; ++m) {
        // Running sums: entry m + 1 adds the extremes of match m to those of the matches below it.
        // Each lane is bounded by itself, so the extremes of different lanes need not occur in the
        // same result.
        countsLow[m + 1] = countsLow[m];
        countsHigh[m + 1] = countsHigh[m];
        int low = 1000000;
        int high = -1;
        for (int j = 0; j < 6; ++j) {
            int fewest = 1;
            int most = 0;
            for (int i = 0; i < codeCount[m]; ++i) {
                fewest = std::min<int>(fewest, countsOf[m][codes[m][i]][j]);
                most = std::max<int>(most, countsOf[m][codes[m][i]][j]);
            }
            countsLow[m + 1][j] += fewest;
            countsHigh[m + 1][j] += most;
        }
        for (int i = 0; i < codeCount[m]; ++i) {
            low = std::min(low, chanceOf[m][codes[m][i]]);
            high = std::max(high, chanceOf[m][codes[m][i]]);
        }
        chanceLow[m + 1] = chanceLow[m] + low;
        chanceHigh[m + 1] = chanceHigh[m] + high;
    }
    meanFrom = 2 * chanceMatches * probabilityMin;
    meanBeyond = 2 * chanceMatches * (probabilityMax + 1);
    PrepareCountBounds();
    PrepareLeaves(codes, codeCount);
}

// Counts lie in 0..maxMatches, so limits beyond -never..never compare alike.
void ComplianceCheck::PrepareCountBounds() {
    constexpr int never = 1000;
    for (int j = 0; j < 8; ++j) {
        // Lanes 0 to 2 belong to condition 0 and lanes 3 to 5 to condition 1. Untested lanes and
        // the two spare ones get a range that no count can leave, so the comparisons need no
        // special case.
        const bool counted = j < 6 && testedCondition[j / 3];
        countsFrom[j] =
            static_cast<std::int16_t>(counted ? std::clamp(limits[2 * j], -never, never) : -never);
        countsTo[j] = static_cast<std::int16_t>(
            counted ? std::clamp(limits[2 * j + 1], -never, never) : never);
    }
    for (int open = 0; open <= maxMatches; ++open) {
        // The room for open matches is taken off the limits once here, so a query compares the
        // fixed counts directly. With a maximum of 5 and at least 2 still to come, a fixed count
        // above 3 must fail.
        failAbove[open] = countsTo - countsLow[open];
        failBelow[open] = countsFrom - countsHigh[open];
        passFrom[open] = countsFrom - countsLow[open];
        passTo[open] = countsTo - countsHigh[open];
    }
}

void ComplianceCheck::PrepareLeaves(const std::array<std::array<int, 3>, maxMatches>& codes,
                                    const std::array<int, maxMatches>& codeCount) {
    for (int m = 0; m < matchCount; ++m) {
        for (int i = 0; i < codeCount[m]; ++i) {
            anyFilterBits[m] |= filterByteOf[m][codes[m][i]];
        }
    }
    // The leaf tables pair matches 1 and 0, so they stay empty when there are fewer than two
    // matches.
    for (int i = 0; i < codeCount[1] && matchCount > 1; ++i) {
        for (int k = 0; k < codeCount[0]; ++k) {
            const int x1 = codes[1][i];
            const int x0 = codes[0][k];
            // Codes run from 0 to 2, so x1 = 2 and x0 = 1 give bit 9, while bits 3, 7 and 11
            // upwards stay clear.
            const int leaf = 4 * x1 + x0;
            const unsigned bit = 1u << leaf;
            leafBits |= bit;
            leafChance[leaf] = chanceOf[1][x1] + chanceOf[0][x0];
            for (int j = 0; j < 6; ++j) {
                const int added = countsOf[1][x1][j] + countsOf[0][x0][j];
                // Two matches add 0 to 2, so v = -1 and v = 3 give the sets that hold every leaf
                // or none.
                for (int v = -1; v <= 3; ++v) {
                    leavesAtLeast[j][v + 1] |= added >= v ? bit : 0;
                    leavesAtMost[j][v + 1] |= added <= v ? bit : 0;
                }
            }
        }
    }
}

// Counts and chances accumulate, so a match may be fixed only once in a part; callers copy the
// part before trying another code.
void ComplianceCheck::Fix(FixedPart& part, int m, int code) const {
    part.counts += countsOf[m][code];
    part.chanceSum += chanceOf[m][code];
    part.filterBits[m] = filterByteOf[m][code];
}

// The mean of the chances, rounded half away from zero (sums are never negative), lies in the
// probability range when twice the sum plus the number of matches lies in
// meanFrom..meanBeyond - 1: it needs no division.
int ComplianceCheck::MeanMeasure(int sum) const {
    // For 4 matches and a minimum of 350, meanFrom is 2800. A sum of 1398 (mean 349.5, rounded to
    // 350) measures 2800 and is in range; 1397 measures 2798 and is not.
    return 2 * sum + chanceMatches;
}

bool ComplianceCheck::CountsFail(const FixedPart& part, int open) const {
    return anylane((part.counts > failAbove[open]) | (part.counts < failBelow[open]));
}

bool ComplianceCheck::CountsPass(const FixedPart& part, int open) const {
    return !anylane((part.counts < passFrom[open]) | (part.counts > passTo[open]));
}

// Each condition either fails the subtree at once or clears `decided` when some completions might
// still break it. With open == 0 the least and the most coincide, so the answer is then never
// Verdict::open.
Verdict ComplianceCheck::SubtreeVerdict(const FixedPart& part, int open) const {
    bool decided = true;
    if (testedCondition[2]) {
        const int low = MeanMeasure(part.chanceSum + chanceLow[open]);
        const int high = MeanMeasure(part.chanceSum + chanceHigh[open]);
        if (high < meanFrom || low >= meanBeyond) {
            return Verdict::fails;
        }
        decided = low >= meanFrom && high < meanBeyond;
    }
    if (CountsFail(part, open)) {
        return Verdict::fails;
    }
    decided = decided && CountsPass(part, open);
    if (testedCondition[3] && !filters->Empty()) {
        // Filters are looked at only once every match is fixed, so with filters in force no larger
        // subtree passes early.
        decided = decided && open == 0 && !filters->AnyMatches(part.filterBits, matchCount);
        // The counts and the mean have already passed here, so only a matching filter can have
        // cleared `decided`.
        if (open == 0 && !decided) {
            return Verdict::fails;
        }
    }
    return decided ? Verdict::passes : Verdict::open;
}

bool ComplianceCheck::Complies(const FixedPart& part) const {
    return SubtreeVerdict(part, 0) == Verdict::passes;
}

unsigned ComplianceCheck::CompliantLeaves(const FixedPart& part) const {
    // Rejects the whole node before any leaf set is built; the filters come last and are skipped
    // when no leaf is left.
    if (CountsFail(part, 2)) {
        return 0;
    }
    unsigned leaves = LeavesWithinCounts(part);
    if (testedCondition[2]) {
        leaves = LeavesWithinRange(part, leaves);
    }
    if (testedCondition[3] && !filters->Empty() && leaves != 0) {
        leaves = LeavesOutsideFilters(part, leaves);
    }
    return leaves;
}

// A count whose room left lies below 0 or above 2 takes the sets of -1 or 3: two matches add
// 0 to 2 to each count.
unsigned ComplianceCheck::LeavesWithinCounts(const FixedPart& part) const {
    // What matches 1 and 0 must add at least and may add at most. With a minimum of 4 and 3
    // already fixed, `least` is 1, which selects entry 2: the leaves adding at least 1.
    const Counts least = clampedroom(countsFrom - part.counts);
    const Counts most = clampedroom(countsTo - part.counts);
    unsigned leaves = leafBits;
    for (std::size_t j = 0; j < 6; ++j) {
        leaves &= leavesAtLeast[j][least[j] + 1] & leavesAtMost[j][most[j] + 1];
    }
    return leaves;
}

unsigned ComplianceCheck::LeavesWithinRange(const FixedPart& part, unsigned leaves) const {
    // `rest &= rest - 1` drops the lowest set bit; walking a copy lets `leaves` lose bits
    // meanwhile.
    for (unsigned rest = leaves; rest != 0; rest &= rest - 1) {
        const int leaf = std::countr_zero(rest);
        const int measure = MeanMeasure(part.chanceSum + leafChance[leaf]);
        if (measure < meanFrom || measure >= meanBeyond) {
            leaves &= ~(1u << leaf);
        }
    }
    return leaves;
}

// A line that contains a sequence still contains it with more bits in its bytes, so many leaves
// are decided together when the fixed matches alone contain one, or when none is contained even
// with every allowed result's bits at matches 1 and 0.
unsigned ComplianceCheck::LeavesOutsideFilters(const FixedPart& part, unsigned leaves) const {
    FilterBits bits = part.filterBits;
    // The shared tests cost up to two filter runs, so they are tried only when more than three
    // leaves could be spared their own. The first relies on the bytes of matches 1 and 0 still
    // being 0 in `part`.
    if (std::popcount(leaves) > 3) {
        if (filters->AnyMatches(bits, matchCount)) {
            return 0;
        }
        bits[0] = anyFilterBits[0];
        bits[1] = anyFilterBits[1];
        if (!filters->AnyMatches(bits, matchCount)) {
            return leaves;
        }
    }
    for (unsigned rest = leaves; rest != 0; rest &= rest - 1) {
        const int leaf = std::countr_zero(rest);
        // Overwrites both bytes for each leaf, which also replaces the combined bits set above.
        bits[1] = filterByteOf[1][leaf / 4];
        bits[0] = filterByteOf[0][leaf % 4];
        if (filters->AnyMatches(bits, matchCount)) {
            leaves &= ~(1u << leaf);
        }
    }
    return leaves;
}
