// The calculated lines of a pools document: storage, masks, correct tips and the decimation
// snapshot.
#include "vrt/model/document/tipsdocmodel.h"

#include "cmn/core/cmnlog.h"
#include "vrt/model/lines/linesort.h"
#include "vrt/model/tips/tiparith.h"
#include "vrt/model/tips/tipbits.h"

#include <algorithm>
#include <bit>
#include <new>
#include <wx/intl.h>

namespace {

// Both bits live in SystemLine::cDecimation: one for the line's present state, the other for its
// state in the saved snapshot, so either can change without the other.
constexpr unsigned char removedBit = 1;
constexpr unsigned char removedInSnapshotBit = 2;

int bitcount(LineMask mask) {
    return std::popcount(mask);
}

// The highest number of correct tips that occurs in a histogram.
int highestcount(const std::array<int, 21>& histogram) {
    const auto last =
        std::find_if(histogram.rbegin(), histogram.rend(), [](int lines) { return lines != 0; });
    // The search runs from the back, so the distance to rend() is the index plus one: if entry 10
    // is the last in use, the distance is 11 and the result 10. An empty histogram also gives 0.
    return last == histogram.rend() ? 0 : static_cast<int>(histogram.rend() - last) - 1;
}

} // namespace

// Grows the storage to the larger of the wanted and the calculated line count and never shrinks
// it; true also means that nothing had to be done.
bool TipsDocumentModel::AllocateLines() {
    const int lines = std::max(iLines, iCalcLines);
    if (lines <= 0 || lines <= iLineRecords) {
        return true;
    }
    const auto count = static_cast<std::size_t>(lines);
    // Declared outside the try block so that the handler can name the record at which memory ran
    // out.
    int record = iLineRecords;
    try {
        // The new mask arrays are built aside and swapped in only after the last allocation has
        // succeeded, so a failure leaves the old masks untouched. Entries beyond the old ones
        // start at 0.
        std::vector<LineMask> lineMasks(count);
        std::vector<LineMask> shownMasks(count);
        apLines.reserve(count);
        for (; record < lines; ++record) {
            apLines.push_back(std::make_unique<SystemLine>(record));
        }
        std::copy(aulLineMasks.begin(), aulLineMasks.end(), lineMasks.begin());
        std::copy(aulShownMasks.begin(), aulShownMasks.end(), shownMasks.begin());
        aulLineMasks.swap(lineMasks);
        aulShownMasks.swap(shownMasks);
    } catch (const std::bad_alloc&) {
        // Drops the records added before the failure, so that apLines again agrees with
        // iLineRecords.
        apLines.resize(static_cast<std::size_t>(iLineRecords));
        ReportAllocationFailure();
        logmessage(_("Memory error with tip nr. %d"), record + 1);
        return false;
    }
    iLineRecords = lines;
    return true;
}

// The tips of the matches are resized before the line records; either failure is reported once and
// returned as false.
bool TipsDocumentModel::ResizeMatchLines() {
    try {
        for (Match& match : aMatches) {
            match.ResizeTips();
        }
    } catch (const std::bad_alloc&) {
        ReportAllocationFailure();
        return false;
    }
    return AllocateLines();
}

void TipsDocumentModel::ReportAllocationFailure() {
    logmessage(_("a memory allocation failed."));
    if (pHost != nullptr) {
        pHost->ShowAllocationFailure();
    }
}

// Packs the tips of a line into one mask with three bits per match: tip 1 of match 2 takes
// g_bcMaske[7]. A tip value above tipAway or a match without tips sets no bit. The mask arrays
// must already hold iCalcLines entries, which AllocateLines provides.
void TipsDocumentModel::BuildLineMasks() {
    for (int line = 0; line < iCalcLines; ++line) {
        LineMask mask = 0;
        for (int m = 0; m < iCalcMatches; ++m) {
            const unsigned char tip = aMatches[m].pcTips[line];
            if (aMatches[m].bHasTips && tip <= tipAway) {
                mask |= g_bcMaske[3 * m + tip];
            }
        }
        aulLineMasks[line] = mask;
        aulShownMasks[line] = mask;
    }
}

void TipsDocumentModel::BuildResultMasks() {
    // All four masks are rebuilt from zero. A match with a result goes either into the interim
    // pair or into the final pair, never into both; a match without a valid result goes into
    // neither and so stays open.
    ulFinalResults = ulFinalMatches = ulInterimResults = ulInterimMatches = 0;
    for (int m = 0; m < iCalcMatches; ++m) {
        const Match& match = aMatches[m];
        if (match.iResult < tipHome || match.iResult > tipAway) {
            continue;
        }
        const LineMask result = g_bcMaske[3 * m + match.iResult];
        if (match.bInterim) {
            ulInterimResults |= result;
            ulInterimMatches |= g_bittip[m];
        } else {
            ulFinalResults |= result;
            ulFinalMatches |= g_bittip[m];
        }
    }
}

void TipsDocumentModel::SortLines() {
    LineSorter(*this).Run();
}

// Does nothing once the tips are counted, so bCorrectTipsCounted must be cleared before new
// results or lines can show. The line masks and result masks must be up to date. The three counts
// at the end keep their order: the second reads the histogram of the first, the third the number
// of tipped matches from the second.
void TipsDocumentModel::CountCorrectTips() {
    if (iCalcLines < 1 || bCorrectTipsCounted) {
        return;
    }
    // Cleared here because CountLineCorrectTips only ever switches it on.
    bInterimTips = false;
    for (int line = 0; line < iCalcLines; ++line) {
        CountLineCorrectTips(*apLines[line], aulLineMasks[line]);
    }
    bCorrectTipsCounted = true;
    CountCorrectTipHistograms();
    CountMatchesWithResults();
    CountResultProbabilities();
}

// A line with 12 tips, 8 of them on final matches with 5 correct and 2 on interim matches with 1
// correct, gets cCorrect 5, cCorrectInterim 1, cWrongInterim 1 and iOpenTips 4. Interim matches
// thus still count as open.
void TipsDocumentModel::CountLineCorrectTips(SystemLine& line, LineMask tips) {
    const int interimTips = bitcount(tips & ulInterimMatches);
    line.cCorrect = static_cast<unsigned char>(bitcount(tips & ulFinalResults));
    line.cCorrectInterim = static_cast<unsigned char>(bitcount(tips & ulInterimResults));
    line.cWrongInterim = static_cast<unsigned char>(interimTips - line.cCorrectInterim);
    line.iOpenTips = bitcount(tips & ~ulFinalMatches);
    bInterimTips = bInterimTips || interimTips > 0;
}

void TipsDocumentModel::CountCorrectTipHistograms() {
    CorrectTipStats& stats = correctTips;
    stats.aiHistogram.fill(0);
    stats.aiHistogramKept.fill(0);
    stats.aiHistogramSaved.fill(0);
    stats.iMinOpenTips = apLines[0]->iOpenTips;
    stats.iMaxOpenTips = apLines[0]->iOpenTips;
    for (int i = 0; i < iCalcLines; ++i) {
        const SystemLine& line = *apLines[i];
        ++stats.aiHistogram[line.cCorrect];
        stats.aiHistogramKept[line.cCorrect] += iskept(line) ? 1 : 0;
        stats.aiHistogramSaved[line.cCorrect] += iskeptinsnapshot(line) ? 1 : 0;
        stats.iMinOpenTips = std::min(stats.iMinOpenTips, line.iOpenTips);
        stats.iMaxOpenTips = std::max(stats.iMaxOpenTips, line.iOpenTips);
    }
    stats.iMaxCorrect = highestcount(stats.aiHistogram);
    stats.iMaxCorrectKept = highestcount(stats.aiHistogramKept);
    stats.iMaxCorrectSaved = highestcount(stats.aiHistogramSaved);
}

void TipsDocumentModel::CountMatchesWithResults() {
    CorrectTipStats& stats = correctTips;
    stats.iTippedWithResult = 0;
    stats.iMatchesWithResult = 0;
    for (int m = 0; m < iCalcMatches; ++m) {
        if (aMatches[m].HasFinalResult()) {
            ++stats.iMatchesWithResult;
            stats.iTippedWithResult += aMatches[m].bHasTips ? 1 : 0;
        }
    }
    // A line cannot have more correct tips than there are tipped matches with a final result, so
    // the peak is sought in entries 0 up to that number; the extra 1 makes the last one part of
    // the range.
    stats.iHistogramPeak = *std::max_element(
        stats.aiHistogram.begin(), stats.aiHistogram.begin() + stats.iTippedWithResult + 1);
}

void TipsDocumentModel::CountResultProbabilities() {
    CorrectTipStats& stats = correctTips;
    // -1 marks an entry without a value. Either entry 0 is filled or entries 1..4 are, depending
    // on whether the results of all tipped matches are final.
    stats.aiResultProbability.fill(-1);
    stats.aiResultProbClass.fill(-1);
    const bool allKnown =
        std::none_of(aMatches.begin(), aMatches.begin() + iCalcMatches,
                     [](const Match& match) { return match.bHasTips && !match.HasFinalResult(); });
    // Sums of the chances at the last calculation: of the results; for a match without final
    // result its lowest and highest chance, and the interim result's chance in place of both.
    std::array<long long, 5> sums{};
    int counted = 0;
    for (int m = 0; m < iCalcMatches; ++m) {
        const Match& match = aMatches[m];
        if (!match.HasChances(1)) {
            continue;
        }
        ++counted;
        if (match.HasFinalResult()) {
            const int chance = match.Chance(match.iResult, false);
            // A final result leaves no spread, so its chance goes into all five sums alike.
            std::for_each(sums.begin(), sums.end(), [chance](long long& sum) { sum += chance; });
            continue;
        }
        const ChanceTriple chances{match.Chance(0, false), match.Chance(1, false),
                                   match.Chance(2, false)};
        const int lowest = *std::min_element(chances.begin(), chances.end());
        const int highest = *std::max_element(chances.begin(), chances.end());
        const bool interim = match.bInterim && match.iResult >= tipHome && match.iResult <= tipAway;
        // Take one final match with chance 50 and one open match with chances 20, 30 and 50. Sums
        // 1 and 2 become 70 and 100, as do sums 3 and 4; an interim X would make both of the
        // latter 80. Divided by the 2 matches counted, that is 35 and 50, or 40.
        sums[1] += lowest;
        sums[2] += highest;
        sums[3] += interim ? chances[match.iResult] : lowest;
        sums[4] += interim ? chances[match.iResult] : highest;
    }
    const auto store = [&](int entry, int divisor) {
        stats.aiResultProbability[entry] = div_arr(sums[entry], divisor);
        stats.aiResultProbClass[entry] = ProbabilityClassOf(stats.aiResultProbability[entry]);
    };
    if (allKnown) {
        store(0, stats.iTippedWithResult);
        return;
    }
    for (int entry = 1; entry < 5; ++entry) {
        store(entry, counted);
    }
}

void TipsDocumentModel::SaveDecimationState() {
    DecimationState& state = decimation;
    state.iKeptLinesSaved = state.iKeptLines;
    state.aiStatsSaved = state.aiStats;
    state.aiExtraSaved = state.aiExtra;
    // A line can have 0 to iCalcMatches correct tips, hence one entry more than there are matches.
    std::copy_n(correctTips.aiHistogramKept.begin(), iCalcMatches + 1,
                correctTips.aiHistogramSaved.begin());
    aiProbClassSaved = aiProbClassKept;
    equals.aiEqualsPairsSaved = equals.aiEqualsPairsKept;
    equals.aiDuplicatesPairsSaved = equals.aiDuplicatesPairsKept;
    for (Match& match : aMatches) {
        match.aiKeptTipCountSaved = match.aiKeptTipCount;
    }
    for (int i = 0; i < iCalcLines; ++i) {
        SystemLine& line = *apLines[i];
        // A removed line gets both bits and a kept line none, so the present state and the
        // snapshot agree afterwards.
        line.cDecimation = iskept(line) ? 0 : removedBit | removedInSnapshotBit;
        line.aiDecimationSaved = line.aiDecimationStats;
    }
}

bool TipsDocumentModel::RestoreDecimationState() {
    DecimationState& state = decimation;
    state.iKeptLines = state.iKeptLinesSaved;
    state.aiStats = state.aiStatsSaved;
    state.aiExtra = state.aiExtraSaved;
    std::copy_n(correctTips.aiHistogramSaved.begin(), iCalcMatches + 1,
                correctTips.aiHistogramKept.begin());
    for (Match& match : aMatches) {
        match.aiKeptTipCount = match.aiKeptTipCountSaved;
    }
    bool changed = false;
    for (int i = 0; i < iCalcLines; ++i) {
        SystemLine& line = *apLines[i];
        // Read before the byte is overwritten, since the comparison below needs the state from
        // before the restore.
        const bool wasKept = iskept(line);
        line.cDecimation = iskeptinsnapshot(line) ? 0 : removedBit | removedInSnapshotBit;
        line.aiDecimationStats = line.aiDecimationSaved;
        changed = changed || wasKept != iskept(line);
    }
    // Runs even if no line changed, and recounts iKeptLines from the lines themselves. Only a real
    // change marks the document modified and sets off the full recount and the window refresh.
    RebuildKeptLineOrders();
    if (!changed) {
        return false;
    }
    iPotentialStatus = 8;
    bPotentialDecimationChanged = true;
    if (pHost != nullptr) {
        pHost->MarkModified();
    }
    RecountAfterLoad();
    RefreshToolWindows();
    return true;
}

void TipsDocumentModel::ClearDecimationState() {
    DecimationState& state = decimation;
    state.iKeptLinesSaved = state.iKeptLines;
    state.aiExtraSaved.fill(0);
    correctTips.aiHistogramSaved.fill(0);
    state.aiStatsSaved = state.aiStats;
    for (Match& match : aMatches) {
        match.aiKeptTipCountSaved = {};
    }
    for (int i = 0; i < iCalcLines; ++i) {
        // Keeps the present state and drops the snapshot bit: a byte of 3 becomes 1. The line
        // stays removed but no longer counts as removed in the snapshot.
        apLines[i]->cDecimation &= removedBit;
        apLines[i]->aiDecimationSaved.fill(0);
    }
}

// Starts with no line removed, so the kept and saved histograms are copies of the full one, which
// must have been counted before.
void TipsDocumentModel::InitDecimationState() {
    DecimationState& state = decimation;
    state.aiStatsSaved = state.aiStats;
    state.aiExtraSaved = state.aiExtra;
    correctTips.aiHistogramKept = correctTips.aiHistogram;
    correctTips.aiHistogramSaved = correctTips.aiHistogram;
    for (int i = 0; i < iCalcLines; ++i) {
        apLines[i]->cDecimation = 0;
    }
    state.iKeptLines = iLines;
    state.iKeptLinesSaved = iLines;
}

bool TipsDocumentModel::RebuildKeptLineOrders() {
    for (int slot = 0; slot < sortSlotCount; ++slot) {
        int kept = 0;
        for (int position = 0; position < iCalcLines; ++position) {
            const int index = apLines[position]->aiSortSlot[slot];
            if (iskept(*apLines[index])) {
                apLines[kept++]->aiKeptOrder[slot] = index;
            }
        }
    }
    const int kept =
        static_cast<int>(std::count_if(apLines.begin(), apLines.begin() + std::max(iCalcLines, 0),
                                       [](const auto& line) { return iskept(*line); }));
    // Tells whether the number of kept lines changed, not whether the same lines are kept:
    // removing one line and restoring another gives false.
    const bool changed = kept != decimation.iKeptLines;
    decimation.iKeptLines = kept;
    return changed;
}
