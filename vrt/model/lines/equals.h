// Equals and duplicates of the calculated lines: for every pair of lines, the number of matches
// at which both have the same tip, in total and at the matches of the duplicates condition. Two
// lines are duplicates when they agree at every duplicates match that carries tips.
#pragma once

#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <cstdint>
#include <span>

class TipsDocumentModel;
class ProgressMonitor;

// Entry k: pairs of lines with exactly k equal tips.
using EqualsHistogram = std::array<int, 21>;

// The pair statistics of a document's lines, as the charts, the decimation and the report read
// them; only shown while they are valid.
struct EqualsStatistics {
    // Tipped matches in the duplicates condition at the last preparation; -1 before the first.
    int iDuplicateMatches = -1;
    bool bEqualsValid = true;
    bool bDuplicatesValid = true;
    EqualsHistogram aiEqualsPairs{};
    EqualsHistogram aiDuplicatesPairs{};
    // Over pairs of two kept lines, and of two lines kept in the decimation snapshot.
    EqualsHistogram aiEqualsPairsKept{};
    EqualsHistogram aiDuplicatesPairsKept{};
    EqualsHistogram aiEqualsPairsSaved{};
    EqualsHistogram aiDuplicatesPairsSaved{};
};

// All three tip bits of every match m whose flag is set.
LineMask bc_createtipmask(std::span<const bool> flags);

// Pair counts by equal tips (equals) and by equal tips at the duplicates matches (duplicates):
// over all pairs, over pairs of two kept lines, and of two lines kept in the decimation snapshot.
struct PairHistograms {
    std::array<std::array<std::uint64_t, 21>, 3> equals{};
    std::array<std::array<std::uint64_t, 21>, 3> duplicates{};
};

// The comparison of one line with many lines a block at a time. A block's tips are stored
// bit-sliced in planes of `planeWords` 64-bit words, one bit per line of the block, so that a
// block holds 64 x planeWords lines. Each variant suits other instructions of the processor.
struct EqualsKernels {
    const char* name;
    bool (*supported)();
    int planeWords;
    // Compares a line with every line of `blockCount` blocks: counts[k] += the lines sharing k
    // tips with it, counts[21 + k] += those sharing k tips at the duplicates matches.
    // equalPlanes[m] is the plane of the lines that agree with the line at match m, the empty
    // plane where it has no tip; duplicatePlanes[m] the same, empty at other than duplicates
    // matches.
    void (*countRow)(const std::uint64_t* blocks, std::size_t blockCount,
                     const std::uint16_t* equalPlanes, const std::uint16_t* duplicatePlanes,
                     std::uint64_t* counts);
};

// Every variant, the fastest first.
std::span<const EqualsKernels> AllEqualsKernels();
// The variant the processor runs.
const EqualsKernels& ChosenEqualsKernels();

// The preparation of the equals and duplicates of a document's lines, with the current
// duplicates flags or those of the last calculation. It adds to the pair statistics of the line
// records, which the caller clears. Above 10000 lines a long preparation shows a progress dialog;
// when the user stops it, the equals are not valid and the duplicates alone are found by sorting
// (when the duplicates condition is switched on).
class EqualsPreparation {
public:
    EqualsPreparation(TipsDocumentModel& document, bool current,
                      const EqualsKernels& kernels = ChosenEqualsKernels());

    void Run();
    // Finds the duplicates alone, by sorting the lines by their tips at the duplicates matches,
    // after clearing every pair statistic. Lines without a real tip at some duplicates match have
    // no duplicate, as in the comparison of all pairs. False when the user stopped it.
    bool FindDuplicatesBySorting();

private:
    // False when the user stopped.
    bool CountAllPairs(PairHistograms& histograms);
    void StoreOutcome(const PairHistograms& histograms);
    void ClearPairResults();
    void CountGroup(std::span<const int> group, std::array<std::uint64_t, 3>& totals);

    TipsDocumentModel& doc;
    ProgressMonitor& monitor;
    const int lineCount;
    const LineMask duplicatesMask;
    const int duplicateMatches;
    const EqualsKernels& kernels;
};
