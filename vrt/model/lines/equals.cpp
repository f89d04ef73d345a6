#include "vrt/model/lines/equals.h"

#include "cmn/core/cmnprogress.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/linesort.h"
#include "vrt/model/tips/tipbits.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <functional>
#include <immintrin.h>
#include <wx/intl.h>

namespace {

constexpr unsigned char duplicateFlag = 1;
constexpr int progressFromLines = 10001;
constexpr long long pairCheckStep = 5000;
constexpr int sortCheckStep = 5000;
constexpr long long sortCheckInterval = 501;
// Counts are stored as 32-bit signed values.
constexpr std::uint64_t storableCount = INT_MAX;

// A pair code holds the equal tips e and the equal tips at the duplicates matches h as e + 21 h.
constexpr int codeBase = 21;
constexpr int codeCount = codeBase * codeBase;

// The tips of a line as three planes of 20 matches, 21 bits apart.
constexpr int planeStride = 21;
constexpr std::uint64_t planeMatches = 0xFFFFF;

// The four kept states of a line: bit 0 removed, bit 1 removed in the decimation snapshot.
constexpr int stateCount = 4;

bool iskept(int state) {
    return (state & 1) == 0;
}

bool iskeptinsnapshot(int state) {
    return (state & 2) == 0;
}

// The tips of a line as three planes in one word, bit m + 21 t for tip t at match m, so that
// the AND of two lines' words, folded, gives the matches where they agree.
std::uint64_t tipplanes(LineMask mask) {
    std::uint64_t planes = 0;
    for (int m = 0; m < maxMatches; ++m) {
        for (int tip = 0; tip < 3; ++tip) {
            if ((mask >> (3 * m + tip) & 1) != 0) {
                planes |= std::uint64_t{1} << (m + planeStride * tip);
            }
        }
    }
    return planes;
}

std::uint32_t agreeingmatches(std::uint64_t common) {
    return static_cast<std::uint32_t>(
        (common | common >> planeStride | common >> (2 * planeStride)) & planeMatches);
}

// The pair code of a set of agreeing matches, looked up for each half of the matches.
class PairCodes {
public:
    explicit PairCodes(LineMask duplicatesMask) {
        for (int m = 0; m < maxMatches; ++m) {
            duplicates |= (duplicatesMask & g_bittip[m]) != 0 ? 1u << m : 0u;
        }
        for (std::uint32_t half = 0; half < halfSize; ++half) {
            low[half] = halfcode(half, duplicates & (halfSize - 1));
            high[half] = halfcode(half, duplicates >> halfBits);
        }
    }

    int Code(std::uint32_t agreeing) const {
        return low[agreeing & (halfSize - 1)] + high[agreeing >> halfBits];
    }
    // The duplicates matches, bit m for match m.
    std::uint32_t Duplicates() const { return duplicates; }

private:
    static constexpr int halfBits = 10;
    static constexpr std::uint32_t halfSize = 1u << halfBits;

    static std::uint16_t halfcode(std::uint32_t agreeing, std::uint32_t duplicates) {
        return static_cast<std::uint16_t>(std::popcount(agreeing) +
                                          codeBase * std::popcount(agreeing & duplicates));
    }

    std::uint32_t duplicates = 0;
    std::array<std::uint16_t, halfSize> low{};
    std::array<std::uint16_t, halfSize> high{};
};

// The pair codes of `own` with each of `others`, by the tables.
void paircodes(const PairCodes& codes, std::uint64_t own, std::span<const std::uint64_t> others,
               std::uint64_t* out) {
    for (std::size_t k = 0; k < others.size(); ++k) {
        out[k] = static_cast<std::uint64_t>(codes.Code(agreeingmatches(own & others[k])));
    }
}

// Eight at a time, by the vector population counts of AVX-512.
__attribute__((target("avx512f,avx512vpopcntdq"))) void
paircodesavx512(const PairCodes& codes, std::uint64_t own, std::span<const std::uint64_t> others,
                std::uint64_t* out) {
    const __m512i owns = _mm512_set1_epi64(static_cast<long long>(own));
    const __m512i matches = _mm512_set1_epi64(static_cast<long long>(planeMatches));
    const __m512i duplicates = _mm512_set1_epi64(codes.Duplicates());
    for (std::size_t k = 0; k < others.size(); k += 8) {
        const auto lanes =
            static_cast<__mmask8>(others.size() - k >= 8 ? 0xff : (1U << (others.size() - k)) - 1);
        const __m512i common =
            _mm512_and_si512(_mm512_maskz_loadu_epi64(lanes, others.data() + k), owns);
        const __m512i agreeing = _mm512_and_si512(
            _mm512_or_si512(
                _mm512_or_si512(common, _mm512_maskz_srli_epi64(0xff, common, planeStride)),
                _mm512_maskz_srli_epi64(0xff, common, 2 * planeStride)),
            matches);
        const __m512i equal = _mm512_popcnt_epi64(agreeing);
        const __m512i duplicated = _mm512_popcnt_epi64(_mm512_and_si512(agreeing, duplicates));
        // equal + 21 duplicated, as 16 + 4 + 1.
        const __m512i code =
            _mm512_add_epi64(_mm512_add_epi64(equal, duplicated),
                             _mm512_add_epi64(_mm512_maskz_slli_epi64(0xff, duplicated, 4),
                                              _mm512_maskz_slli_epi64(0xff, duplicated, 2)));
        _mm512_mask_storeu_epi64(out + k, lanes, code);
    }
}

using PairCodeKernel = void (*)(const PairCodes&, std::uint64_t, std::span<const std::uint64_t>,
                                std::uint64_t*);

PairCodeKernel chosenpaircodes() {
    __builtin_cpu_init();
    const bool avx512 =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq");
    return avx512 ? paircodesavx512 : paircodes;
}

// Adds to the duplicate partners of a line, a 64-bit count in values 27 (low) and 28 (high).
void addpartners(SystemLine& record, std::uint64_t partners) {
    if (partners == 0) {
        return;
    }
    auto& stats = record.aiEqualsStats;
    std::uint64_t count = std::uint64_t{static_cast<std::uint32_t>(stats[28])} << 32 |
                          static_cast<std::uint32_t>(stats[27]);
    count += partners;
    stats[27] = static_cast<int>(static_cast<std::uint32_t>(count));
    stats[28] = static_cast<int>(static_cast<std::uint32_t>(count >> 32));
    record.cLineFlags |= duplicateFlag;
}

// The pair counts of one line by equal tips and by equal tips at the duplicates matches.
struct Margins {
    std::array<std::uint64_t, 21> equals{};
    std::array<std::uint64_t, 21> duplicates{};

    Margins& operator+=(const Margins& other) {
        for (int k = 0; k < 21; ++k) {
            equals[k] += other.equals[k];
            duplicates[k] += other.duplicates[k];
        }
        return *this;
    }
};

void addmargins(PairHistograms& histograms, int which, const Margins& margins) {
    for (int k = 0; k < 21; ++k) {
        histograms.equals[which][k] += margins.equals[k];
        histograms.duplicates[which][k] += margins.duplicates[k];
    }
}

// The pair codes of one line against a run of other lines, worked out a block at a time and
// counted in interleaved copies, so that neighbouring pairs with the same code do not wait for
// each other's count.
class CodeCounts {
public:
    void Count(const PairCodes& codes, std::uint64_t own, std::span<const std::uint64_t> others) {
        static const PairCodeKernel paircodesof = chosenpaircodes();
        for (std::size_t start = 0; start < others.size(); start += blockSize) {
            const auto block = others.subspan(start, std::min(blockSize, others.size() - start));
            paircodesof(codes, own, block, blockCodes.data());
            std::size_t k = 0;
            for (; k + laneCount <= block.size(); k += laneCount) {
                for (std::size_t lane = 0; lane < laneCount; ++lane) {
                    ++lanes[lane][blockCodes[k + lane]];
                }
            }
            for (; k < block.size(); ++k) {
                ++lanes[0][blockCodes[k]];
            }
        }
    }

    // Adds the counts to `margins` and clears them.
    void Drain(Margins& margins) {
        std::array<std::uint32_t, codeCount> total{};
        for (const auto& lane : lanes) {
            for (int code = 0; code < codeCount; ++code) {
                total[code] += lane[code];
            }
        }
        lanes = {};
        for (int h = 0; h < codeBase; ++h) {
            std::uint64_t duplicates = 0;
            for (int e = 0; e < codeBase; ++e) {
                margins.equals[e] += total[e + codeBase * h];
                duplicates += total[e + codeBase * h];
            }
            margins.duplicates[h] += duplicates;
        }
    }

private:
    static constexpr std::size_t laneCount = 2;
    static constexpr std::size_t blockSize = 128;
    std::array<std::array<std::uint32_t, codeCount>, laneCount> lanes{};
    std::array<std::uint64_t, blockSize> blockCodes{};
};

// Counts one line against every other line, by the kept state of the other line, and adds the
// results to the line's record. Every pair is thus counted from both sides.
class RowCounter {
public:
    RowCounter(const TipsDocumentModel& doc, int lines, LineMask duplicatesMask,
               int duplicateMatches)
        : codes(duplicatesMask), duplicateMatches(duplicateMatches) {
        for (int i = 0; i < lines; ++i) {
            const int state = doc.apLines[i]->cDecimation & 3;
            linePlanes.push_back(tipplanes(doc.aulLineMasks[i]));
            lineStates.push_back(state);
            statePlanes[state].push_back(linePlanes.back());
        }
    }

    // Adds the line's counts to its record and, every pair from both sides, to `twice`.
    void Count(int line, SystemLine& record, PairHistograms& twice) {
        const int ownState = lineStates[line];
        const std::array<Margins, stateCount> byState = CountByState(linePlanes[line], ownState);
        Margins all = byState[0];
        all += byState[1];
        all += byState[2];
        all += byState[3];
        Margins kept = byState[0];
        kept += byState[2];
        Margins saved = byState[0];
        saved += byState[1];
        AddToRecord(record, all, kept, saved);
        addmargins(twice, 0, all);
        if (iskept(ownState)) {
            addmargins(twice, 1, kept);
        }
        if (iskeptinsnapshot(ownState)) {
            addmargins(twice, 2, saved);
        }
    }

private:
    // The counts over the other lines of each kept state.
    std::array<Margins, stateCount> CountByState(std::uint64_t own, int ownState) {
        std::array<Margins, stateCount> margins{};
        for (int state = 0; state < stateCount; ++state) {
            if (!statePlanes[state].empty()) {
                counts.Count(codes, own, statePlanes[state]);
                counts.Drain(margins[state]);
            }
        }
        // The line met itself among the lines of its state.
        const int self = codes.Code(agreeingmatches(own));
        --margins[ownState].equals[self % codeBase];
        --margins[ownState].duplicates[self / codeBase];
        return margins;
    }

    void AddToRecord(SystemLine& record, const Margins& all, const Margins& kept,
                     const Margins& saved) const {
        for (int k = 0; k < 21; ++k) {
            record.aiEqualsStats[6 + k] += static_cast<int>(all.equals[k]);
            record.ulEqualsSeen |= all.equals[k] != 0 ? std::uint64_t{1} << k : 0;
            record.ulDuplicatesSeen |= all.duplicates[k] != 0 ? std::uint64_t{1} << k : 0;
            record.aiDecimationStats[k] += static_cast<int>(kept.equals[k]);
            record.aiDecimationStats[21 + k] += static_cast<int>(kept.duplicates[k]);
            record.aiDecimationSaved[k] += static_cast<int>(saved.equals[k]);
            record.aiDecimationSaved[21 + k] += static_cast<int>(saved.duplicates[k]);
        }
        addpartners(record, all.duplicates[duplicateMatches]);
    }

    PairCodes codes;
    const int duplicateMatches;
    std::vector<std::uint64_t> linePlanes;
    std::vector<int> lineStates;
    std::array<std::vector<std::uint64_t>, stateCount> statePlanes;
    CodeCounts counts;
};

// The progress of the comparison of all pairs: above 10000 lines, when the speed over the first
// pairs predicts at least about 21 half seconds, a dialog that can stop it.
class PairProgress {
public:
    PairProgress(ProgressMonitor& monitor, int lines)
        : monitor(monitor), active(lines >= progressFromLines), scale(scalefor(lines)),
          total(lines * (lines - 1LL) / 2), start(active ? monitor.Milliseconds() : 0) {}

    // Takes the number of pairs done; false when the user stopped.
    bool Reached(long long pairs) {
        if (!active) {
            return true;
        }
        if (!dialogOpen) {
            if (pairs >= checkPoint) {
                Measure(pairs);
            }
            return true;
        }
        if (pairs / rate <= lastStep) {
            return true;
        }
        lastStep = pairs / rate;
        return monitor.Update(static_cast<int>(pairs / scale), wxString());
    }

    void Finish() {
        if (dialogOpen) {
            monitor.Close();
            monitor.BeginBusy();
        }
    }

private:
    // The dialog counts in steps of `scale` pairs, which keeps its range within an int.
    static long long scalefor(long long lines) {
        if (lines < progressFromLines || INT_MAX / lines >= lines) {
            return 1;
        }
        const float square = static_cast<float>(lines) * static_cast<float>(lines);
        return static_cast<long long>(square * 4.656612873e-10f) + 1;
    }

    void Measure(long long pairs) {
        const long long elapsed = monitor.Milliseconds() - start;
        if (elapsed == 0) {
            checkPoint += pairCheckStep;
            return;
        }
        rate = pairs * 500 / elapsed;
        if (rate == 0 || total / rate < 21) {
            active = false;
            return;
        }
        monitor.EndBusy();
        monitor.Open(_("Preparing the 'equals' and 'duplicates'\nfor charts and decimation.\n"
                       "You can stop if you do not need them."),
                     static_cast<int>(total / scale));
        dialogOpen = true;
        lastStep = pairs / rate;
    }

    ProgressMonitor& monitor;
    bool active;
    const long long scale;
    // All pairs; the rate is measured in pairs per half second.
    const long long total;
    const long long start;
    long long checkPoint = pairCheckStep;
    long long rate = 0;
    long long lastStep = 0;
    bool dialogOpen = false;
};

// The progress of the search by sorting, checked every 5000 lines.
class SortingProgress {
public:
    SortingProgress(ProgressMonitor& monitor, int lines)
        : monitor(monitor), lines(lines), lastTime(monitor.Milliseconds()) {}

    // Takes the number of lines done; false when the user stopped.
    bool Reached(int done) {
        if (done < checkPoint) {
            return true;
        }
        checkPoint += sortCheckStep;
        const long long now = monitor.Milliseconds();
        if (now - lastTime < sortCheckInterval) {
            return true;
        }
        lastTime = now;
        if (dialogOpen) {
            return monitor.Update(done - doneAtOpen, wxString());
        }
        monitor.EndBusy();
        monitor.Open(_("Preparing the 'duplicates'.\nYou can stop if you do not need them."),
                     lines - done);
        dialogOpen = true;
        doneAtOpen = done;
        return true;
    }

    void Finish() {
        if (dialogOpen) {
            monitor.Close();
            monitor.BeginBusy();
        }
    }

private:
    ProgressMonitor& monitor;
    const int lines;
    long long lastTime;
    int checkPoint = sortCheckStep;
    int doneAtOpen = 0;
    bool dialogOpen = false;
};

EqualsHistogram narrowed(const std::array<std::uint64_t, 21>& counts) {
    EqualsHistogram histogram{};
    std::transform(counts.begin(), counts.end(), histogram.begin(),
                   [](std::uint64_t count) { return static_cast<int>(count); });
    return histogram;
}

bool allstorable(const std::array<std::array<std::uint64_t, 21>, 3>& histograms) {
    return std::all_of(histograms.begin(), histograms.end(), [](const auto& histogram) {
        return std::all_of(histogram.begin(), histogram.end(),
                           [](std::uint64_t count) { return count <= storableCount; });
    });
}

std::uint64_t pairsamong(std::uint64_t lines) {
    return lines < 2 ? 0 : lines * (lines - 1) / 2;
}

// The numbers of the marked matches among the first `matches`, runs joined by "-".
wxString matchnumbers(int matches, const std::function<bool(int)>& isMarked) {
    const auto marked = [&](int m) { return m < matches && isMarked(m); };
    wxString text;
    for (int m = 0; m < matches; ++m) {
        if (!marked(m)) {
            continue;
        }
        const int first = m;
        while (marked(m + 1)) {
            ++m;
        }
        text += wxString::Format(text.empty() ? "%d" : ",%d", first + 1);
        if (m > first) {
            text += wxString::Format("-%d", m + 1);
        }
    }
    return text;
}

} // namespace

LineMask bc_createtipmask(std::span<const bool> flags) {
    LineMask mask = 0;
    for (std::size_t m = 0; m < flags.size() && m < g_bittip.size(); ++m) {
        mask |= flags[m] ? g_bittip[m] : 0;
    }
    return mask;
}

EqualsPreparation::EqualsPreparation(TipsDocumentModel& document, bool current)
    : doc(document), monitor(document.Progress()), lineCount(std::max(document.iCalcLines, 0)),
      duplicatesMask(current ? document.ulDuplicatesMask : document.ulDuplicatesMaskCalc),
      duplicateMatches(static_cast<int>(std::count_if(
          document.aMatches.begin(), document.aMatches.begin() + document.iCalcMatches,
          [current](const Match& match) {
              return match.bHasTips && (current ? match.bDuplicates : match.bDuplicatesCalc);
          }))) {}

void EqualsPreparation::Run() {
    EqualsStatistics& equals = doc.equals;
    equals = EqualsStatistics{};
    equals.iDuplicateMatches = duplicateMatches;
    PairHistograms histograms;
    if (CountAllPairs(histograms)) {
        StoreOutcome(histograms);
        return;
    }
    equals.bEqualsValid = false;
    equals.bDuplicatesValid = false;
    ClearPairResults();
    if (doc.abCondEnabled[0]) {
        FindDuplicatesBySorting();
    }
}

bool EqualsPreparation::CountAllPairs(PairHistograms& histograms) {
    if (lineCount < 2) {
        return true;
    }
    RowCounter counter(doc, lineCount, duplicatesMask, duplicateMatches);
    PairProgress progress(monitor, lineCount);
    PairHistograms twice;
    bool completed = true;
    for (int line = 0; line < lineCount && completed; ++line) {
        counter.Count(line, *doc.apLines[line], twice);
        completed = progress.Reached((line + 1LL) * (lineCount - 1) / 2);
    }
    progress.Finish();
    for (int which = 0; which < 3; ++which) {
        for (int k = 0; k < 21; ++k) {
            histograms.equals[which][k] = twice.equals[which][k] / 2;
            histograms.duplicates[which][k] = twice.duplicates[which][k] / 2;
        }
    }
    return completed;
}

void EqualsPreparation::StoreOutcome(const PairHistograms& histograms) {
    EqualsStatistics& equals = doc.equals;
    if (allstorable(histograms.equals) && allstorable(histograms.duplicates)) {
        equals.aiEqualsPairs = narrowed(histograms.equals[0]);
        equals.aiEqualsPairsKept = narrowed(histograms.equals[1]);
        equals.aiEqualsPairsSaved = narrowed(histograms.equals[2]);
        equals.aiDuplicatesPairs = narrowed(histograms.duplicates[0]);
        equals.aiDuplicatesPairsKept = narrowed(histograms.duplicates[1]);
        equals.aiDuplicatesPairsSaved = narrowed(histograms.duplicates[2]);
        return;
    }
    equals.bEqualsValid = false;
    equals.bDuplicatesValid = false;
    const auto& duplicates = histograms.duplicates;
    const int d = duplicateMatches;
    if (doc.abCondEnabled[0] && duplicates[0][d] <= storableCount &&
        duplicates[1][d] <= storableCount && duplicates[2][d] <= storableCount) {
        equals.aiDuplicatesPairs[d] = static_cast<int>(duplicates[0][d]);
        equals.aiDuplicatesPairsKept[d] = static_cast<int>(duplicates[1][d]);
        equals.aiDuplicatesPairsSaved[d] = static_cast<int>(duplicates[2][d]);
        equals.bDuplicatesValid = true;
    }
}

void EqualsPreparation::ClearPairResults() {
    EqualsStatistics& equals = doc.equals;
    const EqualsHistogram empty{};
    equals.aiEqualsPairs = equals.aiDuplicatesPairs = empty;
    equals.aiEqualsPairsKept = equals.aiDuplicatesPairsKept = empty;
    equals.aiEqualsPairsSaved = equals.aiDuplicatesPairsSaved = empty;
    for (int line = 0; line < lineCount; ++line) {
        SystemLine& record = *doc.apLines[line];
        record.cLineFlags &= static_cast<unsigned char>(~duplicateFlag);
        std::fill(record.aiEqualsStats.begin() + 6, record.aiEqualsStats.begin() + 29, 0);
        record.ulEqualsSeen = 0;
        record.ulDuplicatesSeen = 0;
        record.aiDecimationStats.fill(0);
        record.aiDecimationSaved.fill(0);
    }
}

bool EqualsPreparation::FindDuplicatesBySorting() {
    EqualsStatistics& equals = doc.equals;
    equals.bDuplicatesValid = true;
    ClearPairResults();
    std::vector<SortObject> objects;
    SortingProgress progress(monitor, lineCount);
    for (int line = 0; line < lineCount; ++line) {
        const LineMask tips = doc.aulLineMasks[line] & duplicatesMask;
        if (std::popcount(tips) == duplicateMatches) {
            objects.push_back({line, static_cast<std::uint32_t>(tips),
                               static_cast<std::uint32_t>(tips >> 32), 0});
        }
        if (!progress.Reached(line + 1)) {
            progress.Finish();
            equals.bDuplicatesValid = false;
            return false;
        }
    }
    std::vector<SortObject> scratch;
    sortobjects(objects, scratch);
    progress.Finish();
    std::array<std::uint64_t, 3> totals{};
    std::vector<int> group;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        group.push_back(objects[i].iIndex);
        if (i + 1 == objects.size() || CmpSortObjects(objects[i], objects[i + 1]) != 0) {
            CountGroup(group, totals);
            group.clear();
        }
    }
    if (std::any_of(totals.begin(), totals.end(),
                    [](std::uint64_t total) { return total > storableCount; })) {
        equals.bDuplicatesValid = false;
        return true;
    }
    equals.aiDuplicatesPairs[duplicateMatches] = static_cast<int>(totals[0]);
    equals.aiDuplicatesPairsKept[duplicateMatches] = static_cast<int>(totals[1]);
    equals.aiDuplicatesPairsSaved[duplicateMatches] = static_cast<int>(totals[2]);
    return true;
}

// Every two lines of a group are duplicates of each other.
void EqualsPreparation::CountGroup(std::span<const int> group,
                                   std::array<std::uint64_t, 3>& totals) {
    if (group.size() < 2) {
        return;
    }
    int kept = 0;
    int keptInSnapshot = 0;
    for (const int line : group) {
        const int state = doc.apLines[line]->cDecimation & 3;
        kept += iskept(state) ? 1 : 0;
        keptInSnapshot += iskeptinsnapshot(state) ? 1 : 0;
    }
    const int d = duplicateMatches;
    for (const int line : group) {
        SystemLine& record = *doc.apLines[line];
        const int state = record.cDecimation & 3;
        addpartners(record, group.size() - 1);
        record.ulDuplicatesSeen |= std::uint64_t{1} << d;
        record.aiDecimationStats[21 + d] += kept - (iskept(state) ? 1 : 0);
        record.aiDecimationSaved[21 + d] += keptInSnapshot - (iskeptinsnapshot(state) ? 1 : 0);
    }
    totals[0] += pairsamong(group.size());
    totals[1] += pairsamong(static_cast<std::uint64_t>(kept));
    totals[2] += pairsamong(static_cast<std::uint64_t>(keptInSnapshot));
}

void TipsDocumentModel::BuildDuplicatesMask() {
    std::array<bool, maxMatches> flags{};
    for (int m = 0; m < iMatches; ++m) {
        flags[m] = aMatches[m].bDuplicates;
    }
    ulDuplicatesMask = bc_createtipmask(flags);
}

void TipsDocumentModel::BuildDuplicatesMaskCalc() {
    std::array<bool, maxMatches> flags{};
    for (int m = 0; m < iCalcMatches; ++m) {
        flags[m] = aMatches[m].bDuplicatesCalc;
    }
    ulDuplicatesMaskCalc = bc_createtipmask(flags);
}

void TipsDocumentModel::PrepareEqualsAndDuplicates(bool current) {
    EqualsPreparation(*this, current).Run();
}

wxString TipsDocumentModel::DuplicateMatchesText(bool current) const {
    return matchnumbers(iCalcMatches, [this, current](int m) {
        const Match& match = aMatches[m];
        return match.bHasTips && (current ? match.bDuplicates : match.bDuplicatesCalc);
    });
}

// A calculation gives tips to every match with chances.
wxString TipsDocumentModel::DuplicateMatchesToCalculate() const {
    return matchnumbers(iMatches, [this](int m) {
        const Match& match = aMatches[m];
        return match.HasChances(1) && match.bDuplicates;
    });
}
