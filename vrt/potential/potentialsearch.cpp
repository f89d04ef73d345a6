#include "vrt/potential/potentialsearch.h"

#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/potential/compliance.h"
#include "vrt/potential/resultlevels.h"
#include "vrt/potential/tipgroups.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

using Bytes16 = unsigned char __attribute__((vector_size(16)));

#if defined(__clang__)
#define SHUFFLE16(v, ...) __builtin_shufflevector(v, v, __VA_ARGS__)
#else
#define SHUFFLE16(v, ...) __builtin_shuffle(v, Bytes16{__VA_ARGS__})
#endif

using Words4 = std::uint32_t __attribute__((vector_size(16)));

Bytes16 bytemax(Bytes16 a, Bytes16 b) {
    return a > b ? a : b;
}

Bytes16 bytemin(Bytes16 a, Bytes16 b) {
    return a < b ? a : b;
}

// The two halves of eight bytes exchanged; the two words of four in each half exchanged.
Bytes16 swappedhalves(Bytes16 v) {
    return SHUFFLE16(v, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7);
}

Bytes16 swappedwords(Bytes16 v) {
    return SHUFFLE16(v, 4, 5, 6, 7, 0, 1, 2, 3, 12, 13, 14, 15, 8, 9, 10, 11);
}

// The bytes of every four rotated by `bits` / 8 places towards the lowest.
Bytes16 rotated(Bytes16 v, int bits) {
    const auto words = std::bit_cast<Words4>(v);
    return std::bit_cast<Bytes16>((words >> bits) | (words << (32 - bits)));
}

// The table of level 2 from the dense table of level 3 (entry d0 + 4 d1 + 16 d2) with match 2
// fixed to `code`.
class Level2 {
public:
    Level2(const unsigned char* level3, int code) {
        std::array<Bytes16, 4> blocks;
        std::memcpy(blocks.data(), level3, sizeof blocks);
        blocks[static_cast<std::size_t>(code)] += 1;
        const Bytes16 best = bytemax(bytemax(blocks[0], blocks[1]), bytemax(blocks[2], blocks[3]));
        std::memcpy(entries.data(), &best, sizeof best);
    }
    const unsigned char* Bytes() const { return entries.data(); }

private:
    std::array<unsigned char, 16> entries{};
};

// The most correct tips of the nine results of matches 1 and 0 under a node whose table of
// level 2 is given (entry d0 + 4 d1): byte 4 x1 + x0 for results x1, x0.
int bytesmax(Bytes16 v) {
    v = bytemax(v, swappedhalves(v));
    v = bytemax(v, swappedwords(v));
    v = bytemax(v, rotated(v, 16));
    return bytemax(v, rotated(v, 8))[0];
}

int bytesmin(Bytes16 v) {
    v = bytemin(v, swappedhalves(v));
    v = bytemin(v, swappedwords(v));
    v = bytemin(v, rotated(v, 16));
    return bytemin(v, rotated(v, 8))[0];
}

// The sum of bytes of at most 1 each.
unsigned bytesum(Bytes16 v) {
    std::array<std::uint64_t, 2> halves;
    std::memcpy(halves.data(), &v, sizeof v);
    constexpr std::uint64_t ones = 0x0101010101010101;
    return static_cast<unsigned>((halves[0] * ones) >> 56) +
           static_cast<unsigned>((halves[1] * ones) >> 56);
}

bool isempty(Bytes16 v) {
    std::array<std::uint64_t, 2> halves;
    std::memcpy(halves.data(), &v, sizeof v);
    return (halves[0] | halves[1]) == 0;
}

// The bytes of the leaves whose bit 4 x1 + x0 is set: 0xFF, the others 0.
Bytes16 leafbytes(unsigned bits) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    const std::array<std::uint64_t, 2> halves{(bits & 0xFFu) * ones, (bits >> 8 & 0xFFu) * ones};
    Bytes16 spread;
    std::memcpy(&spread, halves.data(), sizeof spread);
    constexpr Bytes16 weights{1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    return __builtin_convertvector((spread & weights) == weights, Bytes16);
}

class LeafMaxima {
public:
    explicit LeafMaxima(const unsigned char* level2) {
        Bytes16 rows;
        std::memcpy(&rows, level2, sizeof rows);
        // Every four bytes: the best entry per tip of match 0 over all tips of match 1.
        Bytes16 best = bytemax(rows, swappedwords(rows));
        best = bytemax(best, swappedhalves(best));
        // Four bytes x1: the table of level 1 with match 1 fixed to x1.
        const Bytes16 level1 = bytemax(rows + 1, best);
        Bytes16 highest = bytemax(level1, rotated(level1, 8));
        highest = bytemax(highest, rotated(highest, 16));
        const Bytes16 entries = bytemax(level1 + 1, highest);
        const Bytes16 present = MaxTables::present - Bytes16{};
        partial = entries > present ? entries - present : Bytes16{};
    }
    int At(int x1, int x0) const { return partial[4 * x1 + x0]; }
    // The least and the most correct tips of the results in `leaves` (0xFF in their bytes).
    int Lowest(Bytes16 leaves) const { return bytesmin(partial | ~leaves); }
    int Highest(Bytes16 leaves) const { return bytesmax(partial & leaves); }
    // The results in `leaves` (1 in their bytes) with k correct tips.
    unsigned CountOf(int k, Bytes16 leaves) const {
        const Bytes16 equal =
            __builtin_convertvector(partial == static_cast<unsigned char>(k), Bytes16);
        return bytesum(equal & leaves);
    }

private:
    Bytes16 partial{};
};

class Search {
public:
    Search(TipsDocumentModel& doc, const PotentialPace& pace) : doc(doc), pace(pace) {}

    unsigned Run();

private:
    void Prepare();
    void Descend(int level, LineMask result, const FixedPart& part, Verdict verdict);
    void Bottom3(LineMask result, const FixedPart& part, Verdict verdict);
    void Bottom(const unsigned char* allLevel2, const unsigned char* keptLevel2, LineMask result,
                const FixedPart& part, Verdict verdict);
    // Leaves under a node, 0xFF in their bytes, and the least and the most correct tips among
    // them over all lines and over the kept lines; an empty set has none.
    struct LeafSet {
        Bytes16 leaves{};
        int allLow = maxMatches + 1;
        int allHigh = -1;
        int keptLow = maxMatches + 1;
        int keptHigh = -1;
    };
    LeafSet Leaves(const LeafMaxima& all, const LeafMaxima& kept, Bytes16 leaves) const;
    bool Compared(int column, const LeafSet& set) const;
    bool CountQuickly(const LeafMaxima& all, const LeafMaxima& kept, const LeafSet& passing,
                      const LeafSet& failing, LineMask result);
    bool MayChange(int column, const LeafSet& set, LineMask result);
    void CountSet(int column, const LeafMaxima& all, const LeafMaxima& kept, const LeafSet& set);
    bool DetailsMayChange(int column, int low, int high) const;
    bool LeavesMayChange(int column, bool kept, int low, int high, LineMask result);
    void EnumerateFew();
    void Count(int allMax, int keptMax, bool complies, LineMask result);
    PotentialCounts Counts() const;
    bool AtYieldPoint();
    void UpdateDetails(int column, int maximum, bool kept);
    void Merge();

    TipsDocumentModel& doc;
    const PotentialPace pace;
    int matches = 0;
    bool removed = false;
    std::array<std::array<int, 3>, maxMatches> codes{};
    std::array<int, maxMatches> codeCount{};
    ComplianceCheck compliance;
    TipGroups groups;
    MaxTables allTables;
    MaxTables keptTables;

    unsigned number = 0;
    unsigned untilYield = 0;
    bool ended = false;
    unsigned endValue = 0;
    // Without removed lines only the columns of all lines are counted.
    PotentialCounts counts{};
    // The bytes of the allowed results of matches 1 and 0 in a LeafMaxima: 0xFF, and 1.
    Bytes16 leafMask{};
    Bytes16 leafOnes{};
    int leafCount = 0;
    std::array<int, 4> runMax{};
    std::array<int, 4> runMin{};
    ResultLevels levels;
    // How often the bounds of the leaves under a node were counted in this run of trials, and
    // spared the comparisons; the nodes still to go without them.
    int boundsTried = 0;
    int boundsSpared = 0;
    int boundsPaused = 0;
};

unsigned Search::Run() {
    Prepare();
    if (matches < 2) {
        EnumerateFew();
    } else {
        Descend(matches, 0, FixedPart{}, compliance.Tested() ? Verdict::open : Verdict::passes);
    }
    doc.aiPotentialCounts = Counts();
    if (ended) {
        return endValue;
    }
    for (auto& row : doc.aiPotentialCounts) {
        row[2] += row[0];
        row[3] += row[1];
    }
    if (!pace.countsOnly) {
        Merge();
    }
    return number;
}

void Search::Prepare() {
    matches = std::clamp(doc.iCalcMatches, 0, maxMatches);
    PotentialSettings& searched = doc.psSearched;
    searched.BuildResultLists();
    for (int m = 0; m < matches; ++m) {
        codeCount[m] = std::max(searched.aiResultCount[m], 1);
        codes[m] = searched.aiResults[m];
    }
    compliance.PrepareComplianceCheck(doc, searched, codes, codeCount, matches);
    for (int i = 0; i < codeCount[1] && matches > 1; ++i) {
        for (int j = 0; j < codeCount[0]; ++j) {
            leafMask[4 * codes[1][i] + codes[0][j]] = 0xFF;
            leafOnes[4 * codes[1][i] + codes[0][j]] = 1;
            ++leafCount;
        }
    }
    const int lines = std::max(doc.iCalcLines, 0);
    std::vector<bool> removedLines(static_cast<std::size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        removedLines[i] = (doc.apLines[i]->cDecimation & 1) != 0;
    }
    removed = std::find(removedLines.begin(), removedLines.end(), true) != removedLines.end();
    groups.Build(std::span(doc.aulShownMasks).first(static_cast<std::size_t>(lines)), removedLines,
                 matches);
    levels.Prepare(groups);
    allTables.Prepare(groups, matches, false);
    if (removed) {
        keptTables.Prepare(groups, matches, true);
    }
    if (!pace.countsOnly) {
        for (int c = 0; c < 4; ++c) {
            doc.aiPotentialDetails[c].fill(0);
            doc.aiPotentialDetails[4 + c].fill(noWorstDetail);
        }
    }
    runMax.fill(0);
    runMin.fill(maxMatches);
    untilYield = pace.host != nullptr ? pace.yieldEvery : 0;
}

PotentialCounts Search::Counts() const {
    PotentialCounts total = counts;
    if (!removed) {
        for (auto& row : total) {
            row[0] = row[1];
            row[2] = row[3];
        }
    }
    return total;
}

// The tables of `level` hold the best partial counts with matches `level` and above fixed.
void Search::Descend(int level, LineMask result, const FixedPart& part, Verdict verdict) {
    const int m = level - 1;
    if (m == 1) {
        Bottom(allTables.Table(2), removed ? keptTables.Table(2) : nullptr, result, part, verdict);
        return;
    }
    if (m == 2) {
        Bottom3(result, part, verdict);
        return;
    }
    for (int i = 0; i < codeCount[m] && !ended; ++i) {
        const int code = codes[m][i];
        allTables.Step(level, code);
        if (removed) {
            keptTables.Step(level, code);
        }
        const LineMask next = result | LineMask{1} << (3 * m + code);
        if (verdict != Verdict::open) {
            Descend(level - 1, next, part, verdict);
            continue;
        }
        FixedPart fixed = part;
        compliance.Fix(fixed, m, code);
        Descend(level - 1, next, fixed, compliance.SubtreeVerdict(fixed, m));
    }
}

// Match 2 fixed in turn to each result, with the tables of level 2 made in place.
void Search::Bottom3(LineMask result, const FixedPart& part, Verdict verdict) {
    for (int i = 0; i < codeCount[2] && !ended; ++i) {
        const int code = codes[2][i];
        const Level2 all(allTables.Table(3), code);
        const Level2 kept = removed ? Level2(keptTables.Table(3), code) : all;
        const LineMask next = result | LineMask{1} << (6 + code);
        if (verdict != Verdict::open) {
            Bottom(all.Bytes(), removed ? kept.Bytes() : nullptr, next, part, verdict);
            continue;
        }
        FixedPart fixed = part;
        compliance.Fix(fixed, 2, code);
        Bottom(all.Bytes(), removed ? kept.Bytes() : nullptr, next, fixed, Verdict::open);
    }
}

// Matches 1 and 0: the table of level 2 has an entry per tip pair, digit of match 0 lowest;
// without removed lines there is no table of kept lines.
void Search::Bottom(const unsigned char* allLevel2, const unsigned char* keptLevel2,
                    LineMask result, const FixedPart& part, Verdict verdict) {
    const LeafMaxima all(allLevel2);
    const LeafMaxima kept = keptLevel2 != nullptr ? LeafMaxima(keptLevel2) : all;
    Bytes16 complying = verdict == Verdict::passes ? leafMask : Bytes16{};
    if (verdict == Verdict::open) {
        complying = leafbytes(compliance.CompliantLeaves(part));
    }
    const LeafSet passing = Leaves(all, kept, complying);
    const LeafSet failing = Leaves(all, kept, leafMask & ~complying);
    if (CountQuickly(all, kept, passing, failing, result)) {
        return;
    }
    // Comparisons read their ties' levels from the lowest running maximum or minimum down.
    int least = maxMatches;
    for (int c = 0; c < 4; ++c) {
        // A column without results yet keeps its first result's histogram whole.
        least = runMax[c] > 0 ? std::min({least, runMax[c], runMin[c]}) : least;
    }
    if (!pace.countsOnly && (Compared(0, passing) || Compared(2, failing))) {
        constexpr LineMask open = 077;
        levels.Focus(result, open, std::max(least - 2, 0));
    }
    for (int i = 0; i < codeCount[1] && !ended; ++i) {
        const int code1 = codes[1][i];
        for (int j = 0; j < codeCount[0] && !ended; ++j) {
            const int code0 = codes[0][j];
            Count(all.At(code1, code0), kept.At(code1, code0), complying[4 * code1 + code0] != 0,
                  result | LineMask{1} << (3 + code1) | LineMask{1} << code0);
        }
    }
    levels.Unfocus();
}

Search::LeafSet Search::Leaves(const LeafMaxima& all, const LeafMaxima& kept,
                               Bytes16 leaves) const {
    LeafSet set{leaves};
    if (isempty(leaves)) {
        return set;
    }
    set.allLow = all.Lowest(leaves);
    set.allHigh = all.Highest(leaves);
    if (removed) {
        set.keptLow = kept.Lowest(leaves);
        set.keptHigh = kept.Highest(leaves);
    }
    return set;
}

// Whether a leaf of `set`, counted in the columns from `column` on, could take part in a
// comparison.
bool Search::Compared(int column, const LeafSet& set) const {
    return DetailsMayChange(column + 1, set.allLow, set.allHigh) ||
           (removed && DetailsMayChange(column, set.keptLow, set.keptHigh));
}

// The results under a node, those of `passing` complying and those of `failing` not, when none
// of them meets a yield point or could change a detail vector; false when they need counting one
// by one.
bool Search::CountQuickly(const LeafMaxima& all, const LeafMaxima& kept, const LeafSet& passing,
                          const LeafSet& failing, LineMask result) {
    const auto leaves = static_cast<unsigned>(leafCount);
    if (untilYield != 0 && untilYield <= leaves) {
        return false;
    }
    if (!pace.countsOnly && (MayChange(0, passing, result) || MayChange(2, failing, result))) {
        return false;
    }
    CountSet(0, all, kept, passing);
    CountSet(2, all, kept, failing);
    number += leaves;
    if (untilYield != 0) {
        untilYield -= leaves;
    }
    return true;
}

bool Search::MayChange(int column, const LeafSet& set, LineMask result) {
    return LeavesMayChange(column + 1, false, set.allLow, set.allHigh, result) ||
           (removed && LeavesMayChange(column, true, set.keptLow, set.keptHigh, result));
}

void Search::CountSet(int column, const LeafMaxima& all, const LeafMaxima& kept,
                      const LeafSet& set) {
    const Bytes16 ones = set.leaves & leafOnes;
    for (int k = set.allLow; k <= set.allHigh; ++k) {
        counts[k][column + 1] += all.CountOf(k, ones);
    }
    for (int k = set.keptLow; k <= set.keptHigh; ++k) {
        counts[k][column] += kept.CountOf(k, ones);
    }
}

// Whether a result whose maximum lies in low..high could take part in a comparison.
bool Search::DetailsMayChange(int column, int low, int high) const {
    return (high >= runMax[column] && high > 0) || (low <= runMin[column] && runMin[column] > 0);
}

// The same for the leaves under a node with matches 0 and 1 open, whose maxima lie in low..high.
// Where they can only tie the running maximum or minimum, a tie decides at that level first:
// against the kept vector, a leaf can have no more lines there than can still reach it, and no
// fewer than have it at the fixed matches already; at level 1 a tie decides nothing. Counting
// those costs about as much as one comparison, so after a run of trials that rarely spared the
// leaves their comparisons, the next nodes go without it for a while.
bool Search::LeavesMayChange(int column, bool kept, int low, int high, LineMask result) {
    if (!DetailsMayChange(column, low, high)) {
        return false;
    }
    if (high > runMax[column] || low < runMin[column]) {
        return true;
    }
    if (boundsPaused > 0) {
        --boundsPaused;
        return true;
    }
    const int top = runMax[column];
    const int bottom = runMin[column];
    constexpr LineMask open = 077;
    const auto [reaching, having] = levels.Bounds(kept, result, open, top, bottom);
    const bool maxTies = high == top && top > 0;
    const bool minTies = low == bottom && bottom > 0;
    const int best = doc.aiPotentialDetails[column][top];
    const int worst = doc.aiPotentialDetails[4 + column][bottom];
    const bool mayChange = (maxTies && (reaching > best || (reaching == best && top > 1))) ||
                           (minTies && (having < worst || (having == worst && bottom > 1)));
    constexpr int trials = 256;
    constexpr int pause = 7 * trials;
    boundsSpared += mayChange ? 0 : 1;
    if (++boundsTried == trials) {
        boundsPaused = 4 * boundsSpared < boundsTried ? pause : 0;
        boundsTried = 0;
        boundsSpared = 0;
    }
    return mayChange;
}

// No match, or one match whose results each meet the lines with that tip.
void Search::EnumerateFew() {
    const int total = matches == 0 ? 1 : codeCount[0];
    for (int i = 0; i < total && !ended; ++i) {
        const LineMask result = matches == 0 ? 0 : LineMask{1} << codes[0][i];
        FixedPart part;
        if (matches > 0) {
            compliance.Fix(part, 0, codes[0][i]);
        }
        int allMax = 0;
        int keptMax = 0;
        for (std::size_t g = 0; g < groups.masks.size(); ++g) {
            const int k = (groups.masks[g] & result) != 0 ? 1 : 0;
            allMax = std::max(allMax, k);
            keptMax = std::max(keptMax, groups.keptCount[g] > 0 ? k : 0);
        }
        Count(allMax, removed ? keptMax : allMax, compliance.Complies(part), result);
    }
}

void Search::Count(int allMax, int keptMax, bool complies, LineMask result) {
    ++number;
    if (untilYield != 0 && --untilYield == 0 && AtYieldPoint()) {
        return;
    }
    const int column = complies ? 0 : 2;
    ++counts[allMax][column + 1];
    if (removed) {
        ++counts[keptMax][column];
    }
    if (pace.countsOnly) {
        return;
    }
    levels.Reset(result);
    if (removed) {
        UpdateDetails(column, keptMax, true);
    }
    UpdateDetails(column + 1, allMax, false);
}

// True when the search ends here.
bool Search::AtYieldPoint() {
    untilYield = pace.yieldEvery;
    const YieldAnswer answer = pace.host->AtYieldPoint(number);
    if (answer == YieldAnswer::goOn) {
        return false;
    }
    ended = true;
    endValue = answer == YieldAnswer::cancel ? cancelledSearch : number;
    return true;
}

// The kept vectors change as updatedetailsplus and updatedetailsminus change them, with the
// result's histogram counted only as far as the comparisons read it.
void Search::UpdateDetails(int column, int maximum, bool kept) {
    auto& best = doc.aiPotentialDetails[column];
    auto& worst = doc.aiPotentialDetails[4 + column];
    if (maximum >= runMax[column]) {
        runMax[column] = maximum;
        if (levels.Replaces(kept, maximum, true, best.data())) {
            best = levels.Whole(kept);
        }
    }
    if (maximum <= runMin[column]) {
        const int top = runMin[column];
        runMin[column] = maximum;
        if (levels.Replaces(kept, top, false, worst.data())) {
            worst = levels.Whole(kept);
        }
    }
}

void Search::Merge() {
    auto& details = doc.aiPotentialDetails;
    for (int c = 0; c < 2; ++c) {
        updatedetailsplus(std::max(runMax[c], runMax[c + 2]), details[c].data(),
                          details[c + 2].data());
        updatedetailsminus(std::max(runMin[c], runMin[c + 2]), details[4 + c].data(),
                           details[4 + c + 2].data());
    }
}

} // namespace

unsigned SearchPotential(TipsDocumentModel& doc, const PotentialPace& pace) {
    return Search(doc, pace).Run();
}

void updatedetailsplus(int top, const int* candidate, int* best) {
    for (int k = top; k >= 1; --k) {
        if (candidate[k] != best[k]) {
            if (candidate[k] > best[k]) {
                std::memcpy(best, candidate, sizeof(int) * (maxMatches + 1));
            }
            return;
        }
    }
}

void updatedetailsminus(int top, const int* candidate, int* worst) {
    for (int k = top; k >= 1; --k) {
        if (candidate[k] != worst[k]) {
            if (candidate[k] < worst[k]) {
                std::memcpy(worst, candidate, sizeof(int) * (maxMatches + 1));
            }
            return;
        }
    }
}
