/*
 * Counts, for the pairs of calculated lines, the matches at which both lines share a tip, over all
 * matches and over the duplicates matches alone, and stores the results per line and as pair
 * histograms. EqualsPreparation::Run drives this: RowCounter slices the lines into bit planes
 * grouped by kept state, then counts one line at a time against all of them with a kernel suited
 * to the processor. A pair is met from both sides, so sums are halved before StoreOutcome writes
 * them. If the user stops, the results are cleared and, with condition 0 enabled, duplicates alone
 * are found by sorting.
 */
#include "vrt/model/lines/equals.h"

#include "cmn/core/cmnprogress.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/linesort.h"
#include "vrt/model/tips/processorfeatures.h"
#include "vrt/model/tips/tipbits.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <functional>
#include <immintrin.h>
#include <iterator>
#include <numeric>
#include <vector>
#include <wx/intl.h>

namespace {

constexpr unsigned char duplicateFlag = 1;
constexpr int progressFromLines = 10001;
constexpr long long pairCheckStep = 5000;
constexpr int sortCheckStep = 5000;
constexpr long long sortCheckInterval = 501;
// Counts are stored as 32-bit signed values.
constexpr std::uint64_t storableCount = INT_MAX;

// The numbers of equal tips, 0 to 20.
constexpr int countSize = maxMatches + 1;

// The four kept states of a line: bit 0 removed, bit 1 removed in the decimation snapshot.
constexpr int stateCount = 4;

// With iskeptinsnapshot this reads the two low bits of cDecimation: states 0 and 2 are kept now,
// states 0 and 1 are kept in the snapshot. RowCounter::Count adds up the states by the same rule,
// so the two must change together.
bool iskept(int state) {
    return (state & 1) == 0;
}

bool iskeptinsnapshot(int state) {
    return (state & 2) == 0;
}

// A block of lines has a plane for every set s of tips (bit t for tip t) at every match m: the
// lines with a tip of s at m, those that agree there with a line whose tips at m are s. Plane 0,
// for the empty set, is empty.
constexpr unsigned tipSets = 8;
constexpr int blockPlanes = 1 + maxMatches * (tipSets - 1);

// A match takes three bits, so match 2 is read from bits 6 to 8 and match 19 from bits 57 to 59,
// which still fits the 64-bit mask.
unsigned tipsat(LineMask line, int match) {
    return static_cast<unsigned>(line >> (3 * match) & 7);
}

// Seven planes per match follow the shared empty plane 0: match 1 with tips 5 gives 1 * 7 + 5 =
// 12, and match 19 with tips 7 gives 140, the last of the 141 planes. A match without tips leads
// to plane 0 and therefore agrees with no line.
std::uint16_t planeof(int match, unsigned tips) {
    return static_cast<std::uint16_t>(tips == 0 ? 0 : match * (tipSets - 1) + tips);
}

// Lines bit-sliced in blocks; the lanes of the last block beyond the lines are empty, so that
// they agree with every line at no match.
class SlicedLines {
public:
    // The number of words per plane must be that of the kernel which will read the blocks, because
    // it fixes both the stride between planes and the number of lines in a block. Without lines
    // there are no blocks and no padding.
    SlicedLines(std::span<const LineMask> lines, int planeWords)
        : planeWords(static_cast<std::size_t>(planeWords)), blockLines(64 * this->planeWords),
          blockCount((lines.size() + blockLines - 1) / blockLines),
          padding(blockCount * blockLines - lines.size()),
          storage(blockCount * blockPlanes * this->planeWords + alignment - 1),
          start(alignedstart(storage.data())) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::uint64_t* block =
                storage.data() + start + i / blockLines * blockPlanes * this->planeWords;
            std::uint64_t* word = block + i % blockLines / 64;
            const std::uint64_t lane = std::uint64_t{1} << (i % 64);
            for (int m = 0; m < maxMatches; ++m) {
                const unsigned tips = tipsat(lines[i], m);
                for (unsigned set = 1; set < tipSets; ++set) {
                    // The line is entered under every set that shares a tip with it, so a reader
                    // needs just one plane per match. Tips 2, for instance, set the lane in the
                    // planes of sets 2, 3, 6 and 7.
                    word[planeof(m, set) * this->planeWords] |= (tips & set) != 0 ? lane : 0;
                }
            }
        }
    }

    // The blocks, aligned for whole vectors.
    const std::uint64_t* Words() const { return storage.data() + start; }
    std::size_t Blocks() const { return blockCount; }
    // The empty lanes of the last block.
    std::uint64_t Padding() const { return padding; }

private:
    // Words up to the first one on a 64-byte boundary.
    static constexpr std::size_t alignment = 8;

    // Computed in whole words: a buffer that begins 16 bytes past a boundary has a remainder of 2
    // and skips 6 words. The skip is at most 7, which is the surplus allocated in storage. The
    // vector kernels read through aligned pointers and depend on this.
    static std::size_t alignedstart(const std::uint64_t* words) {
        const auto wordAddress = reinterpret_cast<std::uintptr_t>(words) / sizeof(std::uint64_t);
        return (alignment - wordAddress % alignment) % alignment;
    }

    // The order of these members matters, since they are initialised in it: storage needs
    // blockCount, and start needs the address of storage. Moving an object keeps the vector's
    // buffer and so start remains right, whereas a copy gets a buffer that may be aligned
    // differently.
    const std::size_t planeWords;
    const std::size_t blockLines;
    const std::size_t blockCount;
    const std::size_t padding;
    std::vector<std::uint64_t> storage;
    const std::size_t start;
};

// Bit-sliced arithmetic on planes of either a 64-bit word or an AVX-512 vector, lane by lane.

template <class Plane>
[[gnu::always_inline]] inline void fulladd(const Plane& a, const Plane& b, const Plane& c,
                                           Plane& sum, Plane& carry) {
    // The outputs must not overlap the inputs, because sum is written before a, b and c are read
    // for the carry.
    const Plane partial = a ^ b;
    sum = partial ^ c;
    carry = (a & b) | (partial & c);
}

template <class Plane>
[[gnu::always_inline]] inline void halfadd(const Plane& a, const Plane& b, Plane& sum,
                                           Plane& carry) {
    sum = a ^ b;
    carry = a & b;
}

// The sum of twenty planes as five planes of binary digits, by a tree of adders.
template <class Plane>
[[gnu::always_inline]] inline void addtwenty(const Plane* in, Plane* digits) {
    // Planes of weight one, then of weight two: six full adders and two leftover inputs give eight
    // ones, and the carries on the way to digit 0 bring the twos to ten.
    Plane ones[8];
    Plane twos[10];
#pragma GCC unroll 32
    for (int k = 0; k < 6; ++k) {
        fulladd(in[3 * k], in[3 * k + 1], in[3 * k + 2], ones[k], twos[k]);
    }
    ones[6] = in[18];
    ones[7] = in[19];
    Plane oneSums[3];
    fulladd(ones[0], ones[1], ones[2], oneSums[0], twos[6]);
    fulladd(ones[3], ones[4], ones[5], oneSums[1], twos[7]);
    fulladd(oneSums[0], oneSums[1], ones[6], oneSums[2], twos[8]);
    // Digit 0 is final here, and its carry is the tenth plane of weight two, which waits for the
    // half adder that completes digit 1. With all twenty inputs set, this step adds 1 and 1,
    // giving digit 0 = 0 and a carry.
    halfadd(oneSums[2], ones[7], digits[0], twos[9]);
    Plane twoSums[4];
    Plane fours[5];
#pragma GCC unroll 32
    for (int k = 0; k < 3; ++k) {
        fulladd(twos[3 * k], twos[3 * k + 1], twos[3 * k + 2], twoSums[k], fours[k]);
    }
    fulladd(twoSums[0], twoSums[1], twoSums[2], twoSums[3], fours[3]);
    halfadd(twoSums[3], twos[9], digits[1], fours[4]);
    Plane fourSum;
    Plane eights[2];
    fulladd(fours[0], fours[1], fours[2], fourSum, eights[0]);
    fulladd(fourSum, fours[3], fours[4], digits[2], eights[1]);
    // No carry can leave this step, as the sum is at most 20. Twenty set inputs arrive with
    // eights[0] = eights[1] = 1 and digits[2] = 1, which makes digits 4 to 0 read 10100.
    halfadd(eights[0], eights[1], digits[3], digits[4]);
}

// Adds to counters[k] the lanes whose agreeing matches number k, 0 to 20.
template <class Planes>
[[gnu::always_inline]] inline void countagreeing(const typename Planes::Plane* block,
                                                 const std::uint16_t* planes,
                                                 typename Planes::Counter* counters) {
    using Plane = typename Planes::Plane;
    Plane agreeing[maxMatches];
#pragma GCC unroll 32
    for (int m = 0; m < maxMatches; ++m) {
        // The index counts whole planes of the kernel's width, which works only if the lines were
        // sliced with the same number of words per plane.
        agreeing[m] = block[planes[m]];
    }
    Plane digits[5];
    addtwenty(agreeing, digits);
    // Sums up to 20: digits 4 and 3 read 00, 01 or 10.
    const Plane high[3] = {~(digits[4] | digits[3]), digits[3] & ~digits[4],
                           digits[4] & ~digits[3]};
    // low[r] marks the lanes whose three lower digits read r. Splitting the sum into high and low
    // parts lets the 21 results share these masks instead of each testing five digits.
    Plane low[8];
#pragma GCC unroll 32
    for (int r = 0; r < 8; ++r) {
        low[r] = ((r & 4) != 0 ? digits[2] : ~digits[2]) & ((r & 2) != 0 ? digits[1] : ~digits[1]) &
                 ((r & 1) != 0 ? digits[0] : ~digits[0]);
    }
#pragma GCC unroll 32
    for (int k = 0; k < countSize; ++k) {
        // For k = 13, binary 01101, the lanes counted are high[1] & low[5]. A lane falls under
        // exactly one k, so the 21 counts of a block add up to its number of lanes, with the empty
        // lanes under k = 0.
        Planes::Count(high[k >> 3] & low[k & 7], counters[k]);
    }
}

// Carries no instruction set of its own: it is always inlined, and the function it is inlined into
// decides which instructions may be used. This is why each variant needs its own small wrapper
// with a target attribute.
template <class Planes>
[[gnu::always_inline]] inline void
countrow(const std::uint64_t* blocks, std::size_t blockCount, const std::uint16_t* equalPlanes,
         const std::uint16_t* duplicatePlanes, std::uint64_t* counts) {
    using Plane = typename Planes::Plane;
    // The first 21 counters belong to all matches, the next 21 to the duplicates matches. They are
    // local and are added to counts only after the last block, so counts must be set by the caller
    // beforehand.
    typename Planes::Counter counters[2 * countSize] = {};
    for (std::size_t b = 0; b < blockCount; ++b) {
        const auto* block =
            reinterpret_cast<const Plane*>(blocks + b * blockPlanes * Planes::words);
        countagreeing<Planes>(block, equalPlanes, counters);
        countagreeing<Planes>(block, duplicatePlanes, counters + countSize);
    }
#pragma GCC unroll 32
    for (int k = 0; k < 2 * countSize; ++k) {
        counts[k] += Planes::Total(counters[k]);
    }
}

// A plane of one word or of a vector of words, and how the set lanes of planes are counted.
struct WordPlanes {
    using Plane = std::uint64_t;
    using Counter = std::uint64_t;
    static constexpr int words = 1;

    static void Count(const Plane& lanes, Counter& counter) {
        counter += static_cast<Counter>(__builtin_popcountll(lanes));
    }
    static std::uint64_t Total(const Counter& counter) { return counter; }
};

struct Avx2Planes {
    using Plane = __m256i;
    using Counter = std::uint64_t;
    static constexpr int words = 4;

    // AVX2 has no population count for vectors, so the four words are taken out and counted
    // singly.
    TARGET_AVX2 static void Count(const Plane& lanes, Counter& counter) {
        counter += _mm_popcnt_u64(static_cast<std::uint64_t>(_mm256_extract_epi64(lanes, 0))) +
                   _mm_popcnt_u64(static_cast<std::uint64_t>(_mm256_extract_epi64(lanes, 1))) +
                   _mm_popcnt_u64(static_cast<std::uint64_t>(_mm256_extract_epi64(lanes, 2))) +
                   _mm_popcnt_u64(static_cast<std::uint64_t>(_mm256_extract_epi64(lanes, 3)));
    }
    static std::uint64_t Total(const Counter& counter) { return counter; }
};

// Eight words, each lane counted by the vector population count.
struct Avx512Planes {
    using Plane = __m512i;
    using Counter = __m512i;
    static constexpr int words = 8;

    // Keeps eight separate 64-bit partial counts, one per word of the vector; Total adds them up
    // once the blocks are done.
    TARGET_AVX512 static void Count(const Plane& lanes, Counter& counter) {
        counter = _mm512_add_epi64(counter, _mm512_popcnt_epi64(lanes));
    }
    TARGET_AVX512 static std::uint64_t Total(const Counter& counter) {
        alignas(64) std::array<std::uint64_t, words> lanes{};
        _mm512_store_si512(lanes.data(), counter);
        return std::accumulate(lanes.begin(), lanes.end(), std::uint64_t{0});
    }
};

void countrowplain(const std::uint64_t* blocks, std::size_t blockCount,
                   const std::uint16_t* equalPlanes, const std::uint16_t* duplicatePlanes,
                   std::uint64_t* counts) {
    countrow<WordPlanes>(blocks, blockCount, equalPlanes, duplicatePlanes, counts);
}

// Runs the same code as countrowplain, but the target attribute lets the built-in population count
// become a single instruction.
__attribute__((target("popcnt"))) void countrowpopcnt(const std::uint64_t* blocks,
                                                      std::size_t blockCount,
                                                      const std::uint16_t* equalPlanes,
                                                      const std::uint16_t* duplicatePlanes,
                                                      std::uint64_t* counts) {
    countrow<WordPlanes>(blocks, blockCount, equalPlanes, duplicatePlanes, counts);
}

TARGET_AVX2 void countrowavx2(const std::uint64_t* blocks, std::size_t blockCount,
                              const std::uint16_t* equalPlanes,
                              const std::uint16_t* duplicatePlanes, std::uint64_t* counts) {
    countrow<Avx2Planes>(blocks, blockCount, equalPlanes, duplicatePlanes, counts);
}

TARGET_AVX512 void countrowavx512(const std::uint64_t* blocks, std::size_t blockCount,
                                  const std::uint16_t* equalPlanes,
                                  const std::uint16_t* duplicatePlanes, std::uint64_t* counts) {
    countrow<Avx512Planes>(blocks, blockCount, equalPlanes, duplicatePlanes, counts);
}

// Runs from the widest planes to the plain variant, which is last because it has no processor
// requirement. The number is the words per plane and must equal `words` of the Planes type used by
// the function beside it, or the planes would be read at wrong offsets.
const EqualsKernels variants[] = {
    {"AVX-512 VPOPCNTDQ", hasavx512, 8, countrowavx512},
    {"AVX2", hasavx2, 4, countrowavx2},
    {"POPCNT", haspopcnt, 1, countrowpopcnt},
    {"plain", anyprocessor, 1, countrowplain},
};

// Adds to the duplicate partners of a line, a 64-bit count in values 27 (low) and 28 (high).
void addpartners(SystemLine& record, std::uint64_t partners) {
    if (partners == 0) {
        return;
    }
    auto& stats = record.aiEqualsStats;
    // Both halves pass through an unsigned 32-bit type, since a low half stored as a negative int
    // would otherwise spread its sign over the high half. With -1 in value 27 and 0 in value 28,
    // adding one partner gives 0 and 1.
    std::uint64_t count = std::uint64_t{static_cast<std::uint32_t>(stats[28])} << 32 |
                          static_cast<std::uint32_t>(stats[27]);
    count += partners;
    stats[27] = static_cast<int>(static_cast<std::uint32_t>(count));
    stats[28] = static_cast<int>(static_cast<std::uint32_t>(count >> 32));
    record.cLineFlags |= duplicateFlag;
}

// The pair counts of one line by equal tips and by equal tips at the duplicates matches.
struct Margins {
    std::array<std::uint64_t, countSize> equals{};
    std::array<std::uint64_t, countSize> duplicates{};

    Margins& operator+=(const Margins& other) {
        for (int k = 0; k < countSize; ++k) {
            equals[k] += other.equals[k];
            duplicates[k] += other.duplicates[k];
        }
        return *this;
    }
};

// `which` selects the pairs: 0 for all lines, 1 for pairs of kept lines, 2 for pairs kept in the
// snapshot.
void addmargins(PairHistograms& histograms, int which, const Margins& margins) {
    for (int k = 0; k < countSize; ++k) {
        histograms.equals[which][k] += margins.equals[k];
        histograms.duplicates[which][k] += margins.duplicates[k];
    }
}

// The planes of a block that agree with a line at each match, over all matches and over the
// duplicates matches.
struct RowPlanes {
    RowPlanes(LineMask line, LineMask duplicatesMask) {
        for (int m = 0; m < maxMatches; ++m) {
            equal[m] = planeof(m, tipsat(line, m));
            // Masking clears the tips at the other matches, which sends those matches to the empty
            // plane 0, so the same kernel code serves both counts.
            duplicate[m] = planeof(m, tipsat(line & duplicatesMask, m));
        }
    }

    // The matches at which the line agrees with itself.
    static int Agreeing(const std::array<std::uint16_t, maxMatches>& planes) {
        // A line shares its tips with itself wherever it has tips, so this equals the number of
        // planes other than 0. CountByState uses it to find the count under which the line met
        // itself.
        return static_cast<int>(std::count_if(planes.begin(), planes.end(),
                                              [](std::uint16_t plane) { return plane != 0; }));
    }

    std::array<std::uint16_t, maxMatches> equal{};
    std::array<std::uint16_t, maxMatches> duplicate{};
};

// Counts one line against every other line, by the kept state of the other line, and adds the
// results to the line's record. Every pair is thus counted from both sides.
class RowCounter {
public:
    // Masks and states are copied here, so a later change of cDecimation does not reach the
    // counting. The document must hold at least `lines` masks and line records.
    RowCounter(const TipsDocumentModel& doc, int lines, LineMask duplicatesMask,
               int duplicateMatches, const EqualsKernels& kernels)
        : kernels(kernels), duplicatesMask(duplicatesMask), duplicateMatches(duplicateMatches),
          lineMasks(doc.aulLineMasks.begin(), doc.aulLineMasks.begin() + lines) {
        std::array<std::vector<LineMask>, stateCount> byState;
        for (int i = 0; i < lines; ++i) {
            const int state = doc.apLines[i]->cDecimation & 3;
            lineStates.push_back(state);
            byState[state].push_back(lineMasks[i]);
        }
        // A state without lines gets an entry as well, because CountByState uses the state as
        // index.
        for (const std::vector<LineMask>& masks : byState) {
            stateLines.emplace_back(masks, kernels.planeWords);
        }
    }

    // Adds the line's counts to its record and, every pair from both sides, to `twice`.
    void Count(int line, SystemLine& record, PairHistograms& twice) {
        // The record receives the line's kept and snapshot partners even if the line itself is
        // removed. The shared histograms take them only if the line is kept as well, so that a
        // pair enters from both sides or not at all and halving the sums is exact.
        const int ownState = lineStates[line];
        const std::array<Margins, stateCount> byState = CountByState(line, ownState);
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
    std::array<Margins, stateCount> CountByState(int line, int ownState) const {
        const RowPlanes row(lineMasks[line], duplicatesMask);
        std::array<Margins, stateCount> margins{};
        for (int state = 0; state < stateCount; ++state) {
            const SlicedLines& others = stateLines[state];
            if (others.Blocks() == 0) {
                continue;
            }
            std::array<std::uint64_t, 2 * countSize> counts{};
            kernels.countRow(others.Words(), others.Blocks(), row.equal.data(),
                             row.duplicate.data(), counts.data());
            std::copy_n(counts.begin(), countSize, margins[state].equals.begin());
            std::copy_n(counts.begin() + countSize, countSize, margins[state].duplicates.begin());
            // The empty lanes agree at no match and were counted under 0. Ten lines in a block of
            // 64 lanes, for example, leave 54 to subtract.
            margins[state].equals[0] -= others.Padding();
            margins[state].duplicates[0] -= others.Padding();
        }
        // The line met itself among the lines of its state.
        --margins[ownState].equals[RowPlanes::Agreeing(row.equal)];
        // This cannot fall below zero, since the line's own state holds at least the line itself.
        --margins[ownState].duplicates[RowPlanes::Agreeing(row.duplicate)];
        return margins;
    }

    void AddToRecord(SystemLine& record, const Margins& all, const Margins& kept,
                     const Margins& saved) const {
        for (int k = 0; k < countSize; ++k) {
            // The counts are added to what the record holds, so values left from an earlier count
            // would remain in them. Values 6 to 26 take the equal tips 0 to 20; the decimation
            // arrays hold 21 counts for all matches, followed by 21 for the duplicates matches.
            record.aiEqualsStats[6 + k] += static_cast<int>(all.equals[k]);
            record.ulEqualsSeen |= all.equals[k] != 0 ? std::uint64_t{1} << k : 0;
            record.ulDuplicatesSeen |= all.duplicates[k] != 0 ? std::uint64_t{1} << k : 0;
            record.aiDecimationStats[k] += static_cast<int>(kept.equals[k]);
            record.aiDecimationStats[countSize + k] += static_cast<int>(kept.duplicates[k]);
            record.aiDecimationSaved[k] += static_cast<int>(saved.equals[k]);
            record.aiDecimationSaved[countSize + k] += static_cast<int>(saved.duplicates[k]);
        }
        // Partners are the lines that agree at all the duplicates matches. With an empty mask and
        // duplicateMatches 0, that is every other line.
        addpartners(record, all.duplicates[duplicateMatches]);
    }

    const EqualsKernels& kernels;
    const LineMask duplicatesMask;
    const int duplicateMatches;
    const std::vector<LineMask> lineMasks;
    std::vector<int> lineStates;
    std::vector<SlicedLines> stateLines;
};

// The progress of the comparison of all pairs: above 10000 lines, when the speed over the first
// pairs predicts at least about 21 half seconds, a dialog that can stop it.
class PairProgress {
public:
    // The product is formed in 64 bits, as it exceeds an int from 65537 lines on. `start` depends
    // on `active` and must stay declared after it.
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
        // The rate is above zero once the dialog is open, because Measure opens it only then.
        // Comparing whole steps limits the updates to about one per half second, however often
        // this is called.
        if (pairs / rate <= lastStep) {
            return true;
        }
        lastStep = pairs / rate;
        return monitor.Update(static_cast<int>(pairs / scale), wxString());
    }

    // Needed after a full count and after a stop alike: Measure ended the busy state before
    // opening the dialog, and this restores it.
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
        // Up to 46340 lines the square fits an int and the scale is 1. For 100000 lines the
        // product is about 4.66, so the scale is 5 and the 4999950000 pairs become a range of
        // 999990000.
        const float square = static_cast<float>(lines) * static_cast<float>(lines);
        return static_cast<long long>(square * 4.656612873e-10f) + 1;
    }

    void Measure(long long pairs) {
        const long long elapsed = monitor.Milliseconds() - start;
        // Too fast for the clock: the measurement is tried again 5000 pairs later, which also
        // avoids a division by zero.
        if (elapsed == 0) {
            checkPoint += pairCheckStep;
            return;
        }
        rate = pairs * 500 / elapsed;
        // Testing for 0 first protects the division. With 10001 lines there are 50005000 pairs:
        // 5000 pairs in 1 ms give a rate of 2500000 and 20 steps, so no dialog opens, while 2 ms
        // give 40 steps and open it. The decision is made once.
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
        // The clock is read only at these check points. The first one that finds at least 501 ms
        // passed opens the dialog, without any prediction of the remaining time, and later ones
        // update it.
        checkPoint += sortCheckStep;
        const long long now = monitor.Milliseconds();
        if (now - lastTime < sortCheckInterval) {
            return true;
        }
        lastTime = now;
        if (dialogOpen) {
            // The dialog's range covers only the lines left when it opened: opened at 10000 of
            // 60000 lines, it runs from 0 to 50000.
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

// Expects counts that passed allstorable, since the conversion itself does not check the range.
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
    // The bound is tested first, so isMarked is never asked about a match beyond the end, even
    // when the inner loop looks one match ahead.
    const auto marked = [&](int m) { return m < matches && isMarked(m); };
    wxString text;
    for (int m = 0; m < matches; ++m) {
        if (!marked(m)) {
            continue;
        }
        const int first = m;
        // Moves the outer loop's index to the end of the run. Marked indexes 0, 1, 2 and 4 thus
        // give "1-3,5", and two neighbours give "1-2".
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

std::span<const EqualsKernels> AllEqualsKernels() {
    return variants;
}

const EqualsKernels& ChosenEqualsKernels() {
    // Chosen at the first call and then kept, so the processor is examined once.
    static const EqualsKernels& chosen = firstsupported(variants);
    return chosen;
}

LineMask bc_createtipmask(std::span<const bool> flags) {
    LineMask mask = 0;
    // Flags beyond the end of g_bittip are ignored, and matches without a flag add nothing.
    for (std::size_t m = 0; m < flags.size() && m < g_bittip.size(); ++m) {
        mask |= flags[m] ? g_bittip[m] : 0;
    }
    return mask;
}

// `current` must select the mask and the flags together, as the lines are masked with one and
// compared with the number from the other. The chosen mask has to be built already. A negative
// number of lines is taken as 0.
EqualsPreparation::EqualsPreparation(TipsDocumentModel& document, bool current,
                                     const EqualsKernels& kernels)
    : doc(document), monitor(document.Progress()), lineCount(std::max(document.iCalcLines, 0)),
      duplicatesMask(current ? document.ulDuplicatesMask : document.ulDuplicatesMaskCalc),
      duplicateMatches(static_cast<int>(std::count_if(
          document.aMatches.begin(), document.aMatches.begin() + document.iCalcMatches,
          [current](const Match& match) {
              return match.bHasTips && (current ? match.bDuplicates : match.bDuplicatesCalc);
          }))),
      kernels(kernels) {}

void EqualsPreparation::Run() {
    EqualsStatistics& equals = doc.equals;
    // Begins with fresh statistics; a successful count does not set the valid flags, so they keep
    // the values given here.
    equals = EqualsStatistics{};
    equals.iDuplicateMatches = duplicateMatches;
    PairHistograms histograms;
    if (CountAllPairs(histograms)) {
        StoreOutcome(histograms);
        return;
    }
    equals.bEqualsValid = false;
    equals.bDuplicatesValid = false;
    // A stopped count leaves some records filled and others not, and pairs counted from one side
    // only, so none of it can be used.
    ClearPairResults();
    if (doc.abCondEnabled[0]) {
        FindDuplicatesBySorting();
    }
}

bool EqualsPreparation::CountAllPairs(PairHistograms& histograms) {
    // Fewer than two lines form no pair, which counts as completed with the histograms left as
    // they came.
    if (lineCount < 2) {
        return true;
    }
    RowCounter counter(doc, lineCount, duplicatesMask, duplicateMatches, kernels);
    PairProgress progress(monitor, lineCount);
    PairHistograms twice;
    bool completed = true;
    for (int line = 0; line < lineCount && completed; ++line) {
        counter.Count(line, *doc.apLines[line], twice);
        // A line accounts for lineCount - 1 comparisons, each half a pair, so the last line
        // reaches exactly the total of PairProgress.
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
    // Up to 65536 lines there are at most 2147450880 pairs, which always fits. With 65537 lines a
    // single count can reach 2147516416 and exceed the 32-bit range.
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
    // One oversized count elsewhere need not spoil the duplicates: only the count at d, agreement
    // at all the duplicates matches, is needed for them. The other counts stay at their initial
    // values.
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
        // Clears values 6 to 28, the 21 counts and both halves of the partner count. The values
        // below 6 and the other line flags do not come from the pair count and are kept.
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
        // With one tip per match, this admits just the lines that have a tip at every duplicates
        // match, and two of them are duplicates exactly when their masked tips are equal. With
        // three duplicates matches, a line with tips at two of them has two bits and stays out.
        if (std::popcount(tips) == duplicateMatches) {
            objects.push_back({line, static_cast<std::uint32_t>(tips),
                               static_cast<std::uint32_t>(tips >> 32), 0});
        }
        if (!progress.Reached(line + 1)) {
            progress.Finish();
            // The records are still cleared at this point, because CountGroup runs only after the
            // sorting.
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
        // Sorting has put equal tips side by side, so a group ends where the next object differs.
        // Testing for the last object first avoids reading past the end and closes the final
        // group.
        if (i + 1 == objects.size() || CmpSortObjects(objects[i], objects[i + 1]) != 0) {
            CountGroup(group, totals);
            group.clear();
        }
    }
    if (std::any_of(totals.begin(), totals.end(),
                    [](std::uint64_t total) { return total > storableCount; })) {
        // The totals are too large to store, but the search was not stopped, hence the result
        // true. The line records keep their partners.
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
    // A line alone in its group has no partner; its record stays cleared and without the duplicate
    // flag.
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
        // The line must not count itself, so it is taken off only if it is among the kept ones. In
        // a group of four with three kept, a kept line gets 2 and the removed one 3, while the
        // totals grow by 6 pairs and 3 kept pairs. The index 21 + d matches the layout used by
        // AddToRecord.
        record.aiDecimationStats[21 + d] += kept - (iskept(state) ? 1 : 0);
        record.aiDecimationSaved[21 + d] += keptInSnapshot - (iskeptinsnapshot(state) ? 1 : 0);
    }
    totals[0] += pairsamong(group.size());
    totals[1] += pairsamong(static_cast<std::uint64_t>(kept));
    totals[2] += pairsamong(static_cast<std::uint64_t>(keptInSnapshot));
}

// Takes the flags of all iMatches matches, whereas BuildDuplicatesMaskCalc takes those stored for
// the calculation and stops at iCalcMatches. Neither number may exceed maxMatches, the size of the
// flag array; the remaining flags stay false.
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

// Uses the masks as they are and does not rebuild them, so a change of the duplicates flags needs
// the matching mask built first.
void TipsDocumentModel::PrepareEqualsAndDuplicates(bool current) {
    EqualsPreparation(*this, current).Run();
}

// Applies the same test as the constructor of EqualsPreparation, so the text names the matches
// that are counted in duplicateMatches.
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
