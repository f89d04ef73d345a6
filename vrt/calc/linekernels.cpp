/*
 * Compares the lines of a round with two lines that may exchange tips, taking the population count
 * of the AND of two lines as their number of equal tips. The loops select lines, sort out those an
 * exchange could lift to a given level, count the pairs at a level, and tell which groups of
 * matches would make things worse if exchanged. Each loop exists as a scalar form, shared by the
 * variants through inlining, and as AVX2 and AVX-512 forms that handle whole blocks and mostly
 * leave the remainder to the scalar one. The functions of a variant form one row of a table, from
 * which one row is chosen for the processor on first use. Nothing else is kept between calls:
 * results go back as return values or into the caller's buffers.
 */
#include "vrt/calc/linekernels.h"

#include "vrt/model/tips/processorfeatures.h"

#include <algorithm>
#include <immintrin.h>

// The features named here must be covered by the target of each function that calls such a helper,
// since GCC refuses to inline an always_inline function into one that lacks them.
#define INLINE_AVX512 __attribute__((target("avx512f,avx512vpopcntdq,popcnt"), always_inline))
#define INLINE_AVX2 __attribute__((target("avx2,popcnt"), always_inline))

namespace {

// The scalar loops from line `from` on. Inlined into each variant, their __builtin_popcountll
// becomes the instruction where the variant is compiled for it.

[[gnu::always_inline]] inline int selectfrom(const LineMask* lines, std::size_t from,
                                             std::size_t count, LineMask mask, int least,
                                             LineMask* selected, int found) {
    for (std::size_t i = from; i < count; ++i) {
        // Each line is written and only a hit moves `found` on, so the loop has no branch and a
        // miss is overwritten by the next line. Because of that the buffer needs room for as many
        // lines as are read, not just for those that pass.
        selected[found] = lines[i];
        found += __builtin_popcountll(lines[i] & mask) >= least ? 1 : 0;
    }
    return found;
}

// Sorts the lines by how near they are to `top` equal tips with line0 or line1, and returns the
// larger of `highest` and the most equal tips seen. `highest` and atTop take in all lines read,
// also those that go into no list.
[[gnu::always_inline]] inline int reachfrom(const LineMask* lines, std::size_t from,
                                            std::size_t count, LineMask line0, LineMask line1,
                                            int top, Reaching& reaching, int highest) {
    for (std::size_t i = from; i < count; ++i) {
        const int equal0 = __builtin_popcountll(lines[i] & line0);
        const int equal1 = __builtin_popcountll(lines[i] & line1);
        const int best = std::max(equal0, equal1);
        highest = std::max(highest, best);
        reaching.atTop += (equal0 == top ? 1 : 0) + (equal1 == top ? 1 : 0);
        // Whatever the two lines exchange, each of them keeps to tips that one of the two had
        // before. So a line with fewer than `top` tips in their union cannot come to `top` with
        // either, and needs no further look.
        if (__builtin_popcountll(lines[i] & (line0 | line1)) < top) {
            continue;
        }
        // With `far` the lines at top - 1 get a list of their own and the lower ones go to `far`;
        // without it, top - 1 joins `high` and the lower ones are dropped. For top 10, equal tips
        // 9 and 4 and a union of 12, the line goes to `next` or, without `far`, to `high`.
        if (best >= top || (best == top - 1 && reaching.far == nullptr)) {
            reaching.high[reaching.highSize++] = lines[i];
        } else if (best == top - 1) {
            reaching.next[reaching.nextSize++] = lines[i];
        } else if (reaching.far != nullptr) {
            reaching.far[reaching.farSize++] = lines[i];
        }
    }
    return highest;
}

// Adds to `found` the pairs with exactly `level` equal tips; one line can add two, one with line0
// and one with line1.
[[gnu::always_inline]] inline int countfrom(const LineMask* lines, std::size_t from,
                                            std::size_t count, LineMask line0, LineMask line1,
                                            int level, int ceiling, int found) {
    for (std::size_t i = from; i < count; ++i) {
        const int equal0 = __builtin_popcountll(lines[i] & line0);
        const int equal1 = __builtin_popcountll(lines[i] & line1);
        // One pair above the ceiling settles the answer, so the count so far is given up and -1
        // stands for it. Callers must test for a negative result before they use it as a number.
        if (std::max(equal0, equal1) > ceiling) {
            return -1;
        }
        found += (equal0 == level ? 1 : 0) + (equal1 == level ? 1 : 0);
    }
    return found;
}

// Exchanging the tips of a group moves the equal tips of x with line0 by those of x with line1
// in the group less those with line0 in it, and the other way round.
[[gnu::always_inline]] inline void groupcountsfrom(const LineMask* lines, std::size_t count,
                                                   LineMask line0, LineMask line1, int level,
                                                   const LineMask* groups, std::size_t from,
                                                   std::size_t to, int* counts) {
    for (std::size_t g = from; g < to; ++g) {
        int found = 0;
        // The loop over the lines ends as soon as `found` turns negative, so -1 is never counted
        // on from.
        for (std::size_t i = 0; i < count && found >= 0; ++i) {
            const LineMask with0 = lines[i] & line0;
            const LineMask with1 = lines[i] & line1;
            // With 8 and 7 equal tips, of which the group holds 1 with line0 and 2 with line1,
            // moved is 1 and the pairs come to 9 and 6. At level 9 that adds one; at level 8 the
            // group gets -1.
            const int moved =
                __builtin_popcountll(with1 & groups[g]) - __builtin_popcountll(with0 & groups[g]);
            const int after0 = __builtin_popcountll(with0) + moved;
            const int after1 = __builtin_popcountll(with1) - moved;
            found = std::max(after0, after1) > level
                        ? -1
                        : found + (after0 == level ? 1 : 0) + (after1 == level ? 1 : 0);
        }
        counts[g] = found;
    }
}

// Without the instruction, and with it.

int selectplain(std::span<const LineMask> lines, LineMask mask, int least, LineMask* selected) {
    return selectfrom(lines.data(), 0, lines.size(), mask, least, selected, 0);
}

// Starting from -1 makes that the result for an empty span. The list sizes and atTop are added to
// and not reset, so they must hold their starting values before the call.
int reachplain(std::span<const LineMask> lines, LineMask line0, LineMask line1, int top,
               Reaching& reaching) {
    return reachfrom(lines.data(), 0, lines.size(), line0, line1, top, reaching, -1);
}

int countplain(std::span<const LineMask> lines, LineMask line0, LineMask line1, int level,
               int ceiling) {
    return countfrom(lines.data(), 0, lines.size(), line0, line1, level, ceiling, 0);
}

// Writes one number per group, so `counts` must have room for groups.size() of them.
void groupcountsplain(std::span<const LineMask> lines, LineMask line0, LineMask line1, int level,
                      std::span<const LineMask> groups, int* counts) {
    groupcountsfrom(lines.data(), lines.size(), line0, line1, level, groups.data(), 0,
                    groups.size(), counts);
}

TARGET_POPCNT int selectpopcnt(std::span<const LineMask> lines, LineMask mask, int least,
                               LineMask* selected) {
    return selectfrom(lines.data(), 0, lines.size(), mask, least, selected, 0);
}

TARGET_POPCNT int reachpopcnt(std::span<const LineMask> lines, LineMask line0, LineMask line1,
                              int top, Reaching& reaching) {
    return reachfrom(lines.data(), 0, lines.size(), line0, line1, top, reaching, -1);
}

TARGET_POPCNT int countpopcnt(std::span<const LineMask> lines, LineMask line0, LineMask line1,
                              int level, int ceiling) {
    return countfrom(lines.data(), 0, lines.size(), line0, line1, level, ceiling, 0);
}

TARGET_POPCNT void groupcountspopcnt(std::span<const LineMask> lines, LineMask line0,
                                     LineMask line1, int level, std::span<const LineMask> groups,
                                     int* counts) {
    groupcountsfrom(lines.data(), lines.size(), line0, line1, level, groups.data(), 0,
                    groups.size(), counts);
}

// AVX2: four lines at once; their population counts are sums of the counts of their nibbles.

INLINE_AVX2 inline __m256i popcount256(__m256i x) {
    // The shuffle looks up bytes within each 128-bit half separately, which is why the sixteen
    // counts stand here twice.
    const __m256i nibbleCounts = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0,
                                                  1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
    const __m256i lowNibbles = _mm256_set1_epi8(0x0f);
    const __m256i low = _mm256_shuffle_epi8(nibbleCounts, _mm256_and_si256(x, lowNibbles));
    // There is no shift by bytes, and the 16-bit one pulls bits of the neighbouring byte into the
    // upper half. The AND after it removes them; without it the shuffle would use wrong indices.
    const __m256i high =
        _mm256_shuffle_epi8(nibbleCounts, _mm256_and_si256(_mm256_srli_epi16(x, 4), lowNibbles));
    // The sum of absolute differences from zero adds up the eight byte counts of each 64-bit lane
    // and leaves the total in that lane.
    return _mm256_sad_epu8(_mm256_add_epi8(low, high), _mm256_setzero_si256());
}

// Takes the top bit of each 64-bit lane, so lane 0 becomes bit 0. It is meant for the results of
// comparisons, whose lanes are all ones or all zeros.
INLINE_AVX2 inline unsigned lanes256(__m256i mask) {
    return static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(mask)));
}

// The unaligned load lets a block start at any line of the array.
INLINE_AVX2 inline __m256i load256(const LineMask* lines) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lines));
}

INLINE_AVX2 inline __m256i broadcast256(LineMask value) {
    return _mm256_set1_epi64x(static_cast<long long>(value));
}

// For each set of lanes, the 32-bit elements that bring those lanes to the front in order.
constexpr std::array<std::array<int, 8>, 16> packings = [] {
    std::array<std::array<int, 8>, 16> table{};
    for (unsigned lanes = 0; lanes < 16; ++lanes) {
        int at = 0;
        for (int lane = 0; lane < 4; ++lane) {
            if ((lanes >> lane & 1) != 0) {
                // A 64-bit lane is moved as its two 32-bit halves, because the AVX2 permutation
                // with indices from a register works on 32-bit elements. For lanes 1 and 3
                // (0b1010) the entry is 2, 3, 6, 7 and then zeros, which only fill the places
                // behind the hits.
                table[lanes][at++] = 2 * lane;
                table[lanes][at++] = 2 * lane + 1;
            }
        }
    }
    return table;
}();

// Stores the lanes of `hits` packed at to[size] (the whole vector is written) and counts them.
INLINE_AVX2 inline void store256(LineMask* to, int& size, unsigned hits, __m256i x) {
    const __m256i packing =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(packings[hits].data()));
    // The places behind the hits receive leftovers that the next store overwrites. All four must
    // still lie inside the buffer: in the loops here a size that started at 0 is at most the index
    // of the block, so a buffer as long as the lines is enough.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + size),
                        _mm256_permutevar8x32_epi32(x, packing));
    size += __builtin_popcount(hits);
}

TARGET_AVX2 int selectavx2(std::span<const LineMask> lines, LineMask mask, int least,
                           LineMask* selected) {
    const LineMask* data = lines.data();
    const __m256i masks = broadcast256(mask);
    // AVX2 compares 64-bit lanes only for greater and for equal, so "at least `least`" is written
    // as "greater than least - 1".
    const __m256i below = _mm256_set1_epi64x(least - 1);
    int found = 0;
    std::size_t i = 0;
    for (; i + 4 <= lines.size(); i += 4) {
        const __m256i x = load256(data + i);
        const __m256i counts = popcount256(_mm256_and_si256(x, masks));
        store256(selected, found, lanes256(_mm256_cmpgt_epi64(counts, below)), x);
    }
    // The last lines, three at most, go through the scalar loop, which appends behind the `found`
    // lines already stored. The selected lines thus keep their order.
    return selectfrom(data, i, lines.size(), mask, least, selected, found);
}

INLINE_AVX2 inline __m256i max256(__m256i a, __m256i b) {
    // AVX2 has no maximum of 64-bit lanes, so the comparison picks the lane of b where it is
    // larger.
    return _mm256_blendv_epi8(a, b, _mm256_cmpgt_epi64(b, a));
}

// Does what reachfrom does, with the three-way choice made by masks of lanes; the lists come out
// in the same order.
TARGET_AVX2 int reachavx2(std::span<const LineMask> lines, LineMask line0, LineMask line1, int top,
                          Reaching& reaching) {
    const LineMask* data = lines.data();
    const __m256i first = broadcast256(line0);
    const __m256i second = broadcast256(line1);
    const __m256i either = broadcast256(line0 | line1);
    const __m256i belowTop = _mm256_set1_epi64x(top - 1);
    const __m256i belowNext = _mm256_set1_epi64x(top - 2);
    const __m256i tops = _mm256_set1_epi64x(top);
    __m256i highest = _mm256_set1_epi64x(-1);
    __m256i atTop = _mm256_setzero_si256();
    std::size_t i = 0;
    for (; i + 4 <= lines.size(); i += 4) {
        const __m256i x = load256(data + i);
        const __m256i equal0 = popcount256(_mm256_and_si256(x, first));
        const __m256i equal1 = popcount256(_mm256_and_si256(x, second));
        const __m256i best = max256(equal0, equal1);
        highest = max256(highest, best);
        // Equal lanes are -1.
        atTop = _mm256_sub_epi64(atTop, _mm256_add_epi64(_mm256_cmpeq_epi64(equal0, tops),
                                                         _mm256_cmpeq_epi64(equal1, tops)));
        const unsigned reach =
            lanes256(_mm256_cmpgt_epi64(popcount256(_mm256_and_si256(x, either)), belowTop));
        const unsigned high = reach & lanes256(_mm256_cmpgt_epi64(best, belowTop));
        // The lanes of `high` are among these too, and are taken out again where `next` has its
        // own list. The AND with `reach` matters at top - 1: a line whose union with the two lines
        // also holds just top - 1 tips can never reach `top` and must be left out.
        const unsigned near = reach & lanes256(_mm256_cmpgt_epi64(best, belowNext));
        if (reaching.far != nullptr) {
            store256(reaching.high, reaching.highSize, high, x);
            store256(reaching.next, reaching.nextSize, near & ~high, x);
            store256(reaching.far, reaching.farSize, reach & ~near, x);
        } else {
            store256(reaching.high, reaching.highSize, near, x);
        }
    }
    alignas(32) long long highests[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(highests), highest);
    // With fewer than four lines no block ran and this is still -1, the same start that the scalar
    // variants use.
    const auto most = static_cast<int>(*std::max_element(highests, highests + 4));
    alignas(32) long long counts[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(counts), atTop);
    reaching.atTop += static_cast<int>(counts[0] + counts[1] + counts[2] + counts[3]);
    return reachfrom(data, i, lines.size(), line0, line1, top, reaching, most);
}

TARGET_AVX2 int countavx2(std::span<const LineMask> lines, LineMask line0, LineMask line1,
                          int level, int ceiling) {
    const LineMask* data = lines.data();
    const __m256i first = broadcast256(line0);
    const __m256i second = broadcast256(line1);
    const __m256i levels = _mm256_set1_epi64x(level);
    const __m256i ceilings = _mm256_set1_epi64x(ceiling);
    int found = 0;
    std::size_t i = 0;
    for (; i + 4 <= lines.size(); i += 4) {
        const __m256i x = load256(data + i);
        const __m256i equal0 = popcount256(_mm256_and_si256(x, first));
        const __m256i equal1 = popcount256(_mm256_and_si256(x, second));
        // The ceiling is tested for the whole block before anything is counted, so the result is
        // -1 wherever in the block the pair lies.
        if (lanes256(_mm256_or_si256(_mm256_cmpgt_epi64(equal0, ceilings),
                                     _mm256_cmpgt_epi64(equal1, ceilings))) != 0) {
            return -1;
        }
        found += __builtin_popcount(lanes256(_mm256_cmpeq_epi64(equal0, levels))) +
                 __builtin_popcount(lanes256(_mm256_cmpeq_epi64(equal1, levels)));
    }
    return countfrom(data, i, lines.size(), line0, line1, level, ceiling, found);
}

// Four groups at once for each line; a vector of groups ends once all of them passed.
TARGET_AVX2 void groupcountsavx2(std::span<const LineMask> lines, LineMask line0, LineMask line1,
                                 int level, std::span<const LineMask> groups, int* counts) {
    const __m256i levels = _mm256_set1_epi64x(level);
    std::size_t g = 0;
    for (; g + 4 <= groups.size(); g += 4) {
        const __m256i exchanged = load256(groups.data() + g);
        unsigned passed = 0;
        __m256i found = _mm256_setzero_si256();
        // A group that passed the level keeps being counted while another of the four is still
        // open. Its sum then means nothing and is replaced by -1 below.
        for (std::size_t i = 0; i < lines.size() && passed != 0xf; ++i) {
            const LineMask with0 = lines[i] & line0;
            const LineMask with1 = lines[i] & line1;
            const __m256i moved =
                _mm256_sub_epi64(popcount256(_mm256_and_si256(exchanged, broadcast256(with1))),
                                 popcount256(_mm256_and_si256(exchanged, broadcast256(with0))));
            const __m256i after0 =
                _mm256_add_epi64(_mm256_set1_epi64x(__builtin_popcountll(with0)), moved);
            const __m256i after1 =
                _mm256_sub_epi64(_mm256_set1_epi64x(__builtin_popcountll(with1)), moved);
            passed |= lanes256(_mm256_or_si256(_mm256_cmpgt_epi64(after0, levels),
                                               _mm256_cmpgt_epi64(after1, levels)));
            // Equal lanes are -1.
            found = _mm256_sub_epi64(found, _mm256_add_epi64(_mm256_cmpeq_epi64(after0, levels),
                                                             _mm256_cmpeq_epi64(after1, levels)));
        }
        alignas(32) long long sums[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(sums), found);
        for (unsigned lane = 0; lane < 4; ++lane) {
            counts[g + lane] = (passed >> lane & 1) != 0 ? -1 : static_cast<int>(sums[lane]);
        }
    }
    // The remaining groups, three at most, are counted one by one over all lines, starting at
    // index g so that the numbers already written stay.
    groupcountsfrom(lines.data(), lines.size(), line0, line1, level, groups.data(), g,
                    groups.size(), counts);
}

// AVX-512: eight lines at once; selected lines are packed in a register and stored whole.

// The lanes of the next block of lines or groups, of which `left` are left.
INLINE_AVX512 inline __mmask8 tailavx512(std::size_t left) {
    // For 3 left this gives 0b111. The case of eight or more is needed because the cast would cut
    // a larger shift down to the wrong lanes.
    return static_cast<__mmask8>(left >= 8 ? 0xff : (1U << left) - 1);
}

// Stores the lanes of `hits` packed at to[size] (the whole vector is written) and counts them.
INLINE_AVX512 inline void storeavx512(LineMask* to, int& size, __mmask8 hits, __m512i x) {
    // The lanes behind the hits are stored as zeros and overwritten by the next store. As with
    // store256, eight places from to + size on must belong to the buffer.
    _mm512_storeu_si512(to + size, _mm512_maskz_compress_epi64(hits, x));
    size += static_cast<int>(_mm_popcnt_u32(hits));
}

// The larger of each pair of lanes (the plain form reads an undefined register, which GCC 12
// warns of).
INLINE_AVX512 inline __m512i maxavx512(__m512i a, __m512i b) {
    return _mm512_maskz_max_epi64(0xff, a, b);
}

INLINE_AVX512 inline __m512i countsavx512(__m512i x, __m512i mask) {
    return _mm512_popcnt_epi64(_mm512_and_si512(x, mask));
}

// Unlike AVX2, AVX-512 can compare for "at least" directly, and gives the lanes as a mask that the
// packing takes as it is.
TARGET_AVX512 int selectavx512(std::span<const LineMask> lines, LineMask mask, int least,
                               LineMask* selected) {
    const LineMask* data = lines.data();
    const __m512i masks = _mm512_set1_epi64(static_cast<long long>(mask));
    const __m512i atLeast = _mm512_set1_epi64(least);
    int found = 0;
    std::size_t i = 0;
    for (; i + 8 <= lines.size(); i += 8) {
        const __m512i x = _mm512_loadu_si512(data + i);
        storeavx512(selected, found, _mm512_cmpge_epi64_mask(countsavx512(x, masks), atLeast), x);
    }
    return selectfrom(data, i, lines.size(), mask, least, selected, found);
}

// The sizes are kept in registers.
template <bool withFar>
INLINE_AVX512 inline int reachesavx512(std::span<const LineMask> lines, LineMask line0,
                                       LineMask line1, int top, Reaching& reaching) {
    const LineMask* data = lines.data();
    const __m512i first = _mm512_set1_epi64(static_cast<long long>(line0));
    const __m512i second = _mm512_set1_epi64(static_cast<long long>(line1));
    const __m512i either = _mm512_set1_epi64(static_cast<long long>(line0 | line1));
    const __m512i tops = _mm512_set1_epi64(top);
    const __m512i nearTop = _mm512_set1_epi64(top - 1);
    // The pointers and sizes are copied out because the compiler must assume that a vector store
    // could change the fields of `reaching`, and would otherwise read them again after each one.
    LineMask* const high = reaching.high;
    LineMask* const next = reaching.next;
    LineMask* const far = reaching.far;
    int highSize = reaching.highSize;
    int nextSize = reaching.nextSize;
    int farSize = reaching.farSize;
    const __m512i ones = _mm512_set1_epi64(1);
    __m512i highest = _mm512_set1_epi64(-1);
    __m512i atTop = _mm512_setzero_si512();
    std::size_t i = 0;
    for (; i + 8 <= lines.size(); i += 8) {
        const __m512i x = _mm512_loadu_si512(data + i);
        const __m512i equal0 = countsavx512(x, first);
        const __m512i equal1 = countsavx512(x, second);
        const __m512i best = maxavx512(equal0, equal1);
        highest = maxavx512(highest, best);
        // The masked addition raises only the lanes at `top`. It is done once for each of the two
        // lines, so a line at `top` with both counts twice.
        atTop = _mm512_mask_add_epi64(atTop, _mm512_cmpeq_epi64_mask(equal0, tops), atTop, ones);
        atTop = _mm512_mask_add_epi64(atTop, _mm512_cmpeq_epi64_mask(equal1, tops), atTop, ones);
        const __mmask8 reach = _mm512_cmpge_epi64_mask(countsavx512(x, either), tops);
        const __mmask8 highLanes = _mm512_mask_cmpge_epi64_mask(reach, best, tops);
        const __mmask8 nearLanes = _mm512_mask_cmpge_epi64_mask(reach, best, nearTop);
        // Whether there is a `far` list is fixed when compiling, so the loop does not ask for it
        // at each block.
        if constexpr (withFar) {
            storeavx512(high, highSize, highLanes, x);
            storeavx512(next, nextSize, nearLanes & ~highLanes, x);
            storeavx512(far, farSize, reach & ~nearLanes, x);
        } else {
            storeavx512(high, highSize, nearLanes, x);
        }
    }
    // The sizes have to be written back before the scalar loop runs, as it appends the remaining
    // lines behind them.
    reaching.highSize = highSize;
    reaching.nextSize = nextSize;
    reaching.farSize = farSize;
    alignas(64) long long counts[8];
    _mm512_store_si512(counts, atTop);
    for (const long long count : counts) {
        reaching.atTop += static_cast<int>(count);
    }
    alignas(64) long long highests[8];
    _mm512_store_si512(highests, highest);
    const auto most = static_cast<int>(*std::max_element(highests, highests + 8));
    return reachfrom(data, i, lines.size(), line0, line1, top, reaching, most);
}

// Chooses the form of the loop once per call, by the same test of `far` that the other variants
// make inside theirs.
TARGET_AVX512 int reachavx512(std::span<const LineMask> lines, LineMask line0, LineMask line1,
                              int top, Reaching& reaching) {
    return reaching.far != nullptr ? reachesavx512<true>(lines, line0, line1, top, reaching)
                                   : reachesavx512<false>(lines, line0, line1, top, reaching);
}

// The pairs of eight lines (those of `lanes`) at `level`, or -1 when one passes the ceiling.
INLINE_AVX512 inline int countblockavx512(__m512i x, __mmask8 lanes, __m512i first, __m512i second,
                                          __m512i levels, __m512i ceilings) {
    const __m512i equal0 = countsavx512(x, first);
    const __m512i equal1 = countsavx512(x, second);
    // Lanes outside the mask hold zeros in a part-filled block. Without the mask they would be
    // counted as pairs when the level is 0.
    if (_mm512_mask_cmpgt_epi64_mask(lanes, maxavx512(equal0, equal1), ceilings) != 0) {
        return -1;
    }
    return static_cast<int>(_mm_popcnt_u32(_mm512_mask_cmpeq_epi64_mask(lanes, equal0, levels))) +
           static_cast<int>(_mm_popcnt_u32(_mm512_mask_cmpeq_epi64_mask(lanes, equal1, levels)));
}

TARGET_AVX512 int countavx512(std::span<const LineMask> lines, LineMask line0, LineMask line1,
                              int level, int ceiling) {
    const LineMask* data = lines.data();
    const __m512i first = _mm512_set1_epi64(static_cast<long long>(line0));
    const __m512i second = _mm512_set1_epi64(static_cast<long long>(line1));
    const __m512i levels = _mm512_set1_epi64(level);
    const __m512i ceilings = _mm512_set1_epi64(ceiling);
    int found = 0;
    std::size_t i = 0;
    for (; i + 8 <= lines.size(); i += 8) {
        const int block =
            countblockavx512(_mm512_loadu_si512(data + i), 0xff, first, second, levels, ceilings);
        if (block < 0) {
            return -1;
        }
        found += block;
    }
    if (i == lines.size()) {
        return found;
    }
    // Between one and seven lines are left here, so the shift is in range. The masked load does
    // not touch memory behind the last line, and the same mask keeps the empty lanes out of the
    // count.
    const auto tail = static_cast<__mmask8>((1U << (lines.size() - i)) - 1);
    const int block = countblockavx512(_mm512_maskz_loadu_epi64(tail, data + i), tail, first,
                                       second, levels, ceilings);
    return block < 0 ? -1 : found + block;
}

// Exchanging a group moves the equal tips of x with line0 by popcount(group & mask) -
// popcount(group & line0), where mask = (x & line1) | (line0 & ~x): the group's tips of line1 that
// x has and of line0 that x lacks. With r = moved + level - e1, where e0 and e1 are the equal tips
// of x with line0 and line1 before, the pair with line1 passes the level when r < 0, the one with
// line0 when r > 2 level - e0 - e1 = w, and they lie at the level when r = 0 and r = w.
// The groups in `vectors` vectors of eight, the last one maybe part-filled, kept in registers: the
// lines in the outer loop and the vectors in the inner one. A group is settled once a pair passed
// the level or more than `most` pairs lie at it: no line takes a pair away. The lines end once
// every group is settled.
template <std::size_t vectors>
INLINE_AVX512 inline std::uint64_t worseblockavx512(std::span<const LineMask> lines, LineMask line0,
                                                    LineMask line1, int level, int most,
                                                    std::span<const LineMask> groups) {
    __m512i exchanged[vectors];
    __m512i before[vectors];
    __m512i found[vectors];
    __mmask8 valid[vectors];
    __mmask8 settled[vectors];
#pragma GCC unroll 8
    for (std::size_t v = 0; v < vectors; ++v) {
        // The subtraction is unsigned: a vector too many would wrap round to a huge number, get
        // all eight lanes and read past the groups. `vectors` must therefore be the number of
        // groups divided by eight, rounded up.
        valid[v] = tailavx512(groups.size() - 8 * v);
        exchanged[v] = _mm512_maskz_loadu_epi64(valid[v], groups.data() + 8 * v);
        // The tips of line0 in each group do not depend on x, so they are counted once, before the
        // lines. That leaves one population count per vector and line in the inner loop.
        before[v] = countsavx512(exchanged[v], _mm512_set1_epi64(static_cast<long long>(line0)));
        found[v] = _mm512_setzero_si512();
        settled[v] = 0;
    }
    const __m512i ones = _mm512_set1_epi64(1);
    const __m512i mosts = _mm512_set1_epi64(most);
    bool open = true;
    for (std::size_t i = 0; i < lines.size() && open; ++i) {
        const LineMask x = lines[i];
        const int equal0 = static_cast<int>(_mm_popcnt_u64(x & line0));
        const int equal1 = static_cast<int>(_mm_popcnt_u64(x & line1));
        const int width = 2 * level - equal0 - equal1;
        // Below 0 one of the two pairs lies above the level whatever is exchanged: r is then
        // shifted below -40, under any move of 20 matches at most.
        const __m512i widths = _mm512_set1_epi64(std::max(width, 0));
        const __m512i shift = _mm512_set1_epi64(width < 0 ? -64 : level - equal1);
        // The two parts cannot overlap, as one lies in x and the other outside it. The tips of
        // line0 that x lacks are counted here and again in `before`, so they cancel out, and what
        // remains is the move.
        const __m512i mask = _mm512_set1_epi64(static_cast<long long>((x & line1) | (line0 & ~x)));
        open = false;
#pragma GCC unroll 8
        for (std::size_t v = 0; v < vectors; ++v) {
            // At level 9 with e0 = 8 and e1 = 7, shift is 2 and w is 3. A move of 1 gives r = 3 =
            // w, the pair with line0 exactly at 9; a move of 2 gives 4 > w, that pair at 10; a
            // move of -3 gives r = -1, the pair with line1 at 10.
            const __m512i r = _mm512_add_epi64(
                _mm512_sub_epi64(countsavx512(exchanged[v], mask), before[v]), shift);
            found[v] =
                _mm512_mask_add_epi64(found[v], _mm512_cmpeq_epi64_mask(r, widths), found[v], ones);
            // Both additions are needed: when w is 0, r = 0 means that both pairs lie at the
            // level, and the group gains two.
            found[v] = _mm512_mask_add_epi64(
                found[v], _mm512_cmpeq_epi64_mask(r, _mm512_setzero_si512()), found[v], ones);
            // The unsigned comparison does two tests at once, since a negative r becomes a huge
            // number and so exceeds w as well. This holds only because `widths` was raised to at
            // least 0. Lanes without a group are masked out, as a pair may pass the level there
            // too.
            settled[v] |= _mm512_mask_cmpgt_epu64_mask(valid[v], r, widths) |
                          _mm512_mask_cmpgt_epi64_mask(valid[v], found[v], mosts);
            // `settled` only gains bits and stays within `valid`, so the two are equal exactly
            // when each group of the vector is settled.
            open = open || settled[v] != valid[v];
        }
    }
    std::uint64_t worse = 0;
#pragma GCC unroll 8
    for (std::size_t v = 0; v < vectors; ++v) {
        // Bit 8v + lane stands for the group at that index. The bits are widened to 64 before the
        // shift, which goes up to 24 here.
        worse |= std::uint64_t{settled[v]} << (8 * v);
    }
    return worse;
}

// Handles the groups in blocks of 32 and walks the lines anew for each block. There may be at most
// 64 groups, one per bit of the result.
TARGET_AVX512 std::uint64_t worseavx512(std::span<const LineMask> lines, LineMask line0,
                                        LineMask line1, int level, int most,
                                        std::span<const LineMask> groups) {
    constexpr std::size_t block = 4 * 8;
    std::uint64_t worse = 0;
    for (std::size_t g = 0; g < groups.size(); g += block) {
        const auto part = groups.subspan(g, std::min(block, groups.size() - g));
        std::uint64_t found = 0;
        // Turns the number of vectors into a template argument, so that the inner loops have a
        // fixed length. 40 groups make a block of 32 with four vectors and one of 8 with a single
        // vector; a part is never empty, so the default case is four.
        switch ((part.size() + 7) / 8) {
        case 1:
            found = worseblockavx512<1>(lines, line0, line1, level, most, part);
            break;
        case 2:
            found = worseblockavx512<2>(lines, line0, line1, level, most, part);
            break;
        case 3:
            found = worseblockavx512<3>(lines, line0, line1, level, most, part);
            break;
        default:
            found = worseblockavx512<4>(lines, line0, line1, level, most, part);
            break;
        }
        // The bits of a block start at 0 and are moved to the place of its first group: 0 for the
        // first block, 32 for the second.
        worse |= found << g;
    }
    return worse;
}

// The other variants count every group in full.
using GroupCounts = void (*)(std::span<const LineMask>, LineMask, LineMask, int,
                             std::span<const LineMask>, int*);

// Turns the counts into the same bits that worseavx512 gives: a group is worse when a pair passed
// the level, shown by -1, or when more than `most` pairs lie at it.
template <GroupCounts groupcounts>
std::uint64_t worsefromcounts(std::span<const LineMask> lines, LineMask line0, LineMask line1,
                              int level, int most, std::span<const LineMask> groups) {
    // The array is not initialised; only the first groups.size() entries are written and read. Its
    // size limits the groups to 64, as the bits of the result do.
    std::array<int, 64> counts;
    groupcounts(lines, line0, line1, level, groups, counts.data());
    std::uint64_t worse = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        worse |= std::uint64_t{counts[g] < 0 || counts[g] > most} << g;
    }
    return worse;
}

// The rows go from the widest vectors down to the plain loops, and each names its functions in the
// same order. The rows are meant to be interchangeable, so a new one must return the same numbers
// and fill the lists in the same order as the plain loops.
const LineKernels variants[] = {
    {"AVX-512 VPOPCNTDQ", hasavx512, selectavx512, reachavx512, countavx512, worseavx512},
    {"AVX2", hasavx2, selectavx2, reachavx2, countavx2, worsefromcounts<groupcountsavx2>},
    {"POPCNT", haspopcnt, selectpopcnt, reachpopcnt, countpopcnt,
     worsefromcounts<groupcountspopcnt>},
    {"plain", anyprocessor, selectplain, reachplain, countplain, worsefromcounts<groupcountsplain>},
};

} // namespace

// Hands out each row, whatever the processor can do. A row may be run only where its instructions
// exist, or the program stops at an illegal instruction. The table is static, so the span stays
// valid.
std::span<const LineKernels> AllLineKernels() {
    return variants;
}

// The choice is made at the first call, once even if several threads arrive together, and later
// calls return the same row.
const LineKernels& ChosenLineKernels() {
    static const LineKernels& chosen = firstsupported(variants);
    return chosen;
}
