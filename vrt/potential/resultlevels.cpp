/*
 * Counts for one result how many lines have each number of correct tips, going over distinct tip
 * patterns weighted by the lines that share them. Prepare takes the patterns, Reset sets the
 * result and marks the counts stale, and At fills three levels on demand, which Replaces reads
 * from the top until two entries differ. Focus narrows the patterns for a series of results, while
 * Whole and Bounds go over the full set. Except for the whole histogram, the loops have a plain
 * and an AVX-512 form that must agree; the first call picks one.
 */
#include "vrt/potential/resultlevels.h"

#include "vrt/calc/popcountclones.h"

#include <algorithm>
#include <immintrin.h>

namespace {

// The weights of the patterns with `level`, `level` - 1 and `level` - 2 correct tips.
using Three = std::array<int, 3>;

// Slot j collects the weights of the patterns with `level` - j correct tips: at level 10 a pattern
// with 9 gives below 1 and goes to counts[1], while one with 11 (-1) or 7 (3) is left out.
POPCOUNT_CLONES
Three countthree(std::span<const LineMask> masks, const int* weights, LineMask result, int level) {
    Three counts{};
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const int below = level - __builtin_popcountll(masks[i] & result);
        if (below >= 0 && below < 3) {
            counts[static_cast<std::size_t>(below)] += weights[i];
        }
    }
    return counts;
}

// The weights stay 32 bits wide: the lower eight of sixteen lanes take those of eight patterns.
__attribute__((target("avx512f,avx512vpopcntdq"))) Three
countthreeavx512(std::span<const LineMask> masks, const int* weights, LineMask result, int level) {
    const __m512i results = _mm512_set1_epi64(static_cast<long long>(result));
    const __m512i level0 = _mm512_set1_epi64(level);
    const __m512i level1 = _mm512_set1_epi64(level - 1);
    const __m512i level2 = _mm512_set1_epi64(level - 2);
    __m512i sum0 = _mm512_setzero_si512();
    __m512i sum1 = _mm512_setzero_si512();
    __m512i sum2 = _mm512_setzero_si512();
    for (std::size_t i = 0; i < masks.size(); i += 8) {
        // The last block may be short: of 21 patterns, 5 are left at i = 16, so lanes is 0x1f. The
        // masked loads do not touch memory past the arrays and leave the other lanes zero.
        const auto lanes =
            static_cast<__mmask8>(masks.size() - i >= 8 ? 0xff : (1U << (masks.size() - i)) - 1);
        const __m512i correct = _mm512_popcnt_epi64(
            _mm512_and_si512(_mm512_maskz_loadu_epi64(lanes, masks.data() + i), results));
        const __m512i weight = _mm512_maskz_loadu_epi32(lanes, weights + i);
        sum0 = _mm512_mask_add_epi32(sum0, _mm512_mask_cmpeq_epi64_mask(lanes, correct, level0),
                                     sum0, weight);
        sum1 = _mm512_mask_add_epi32(sum1, _mm512_mask_cmpeq_epi64_mask(lanes, correct, level1),
                                     sum1, weight);
        sum2 = _mm512_mask_add_epi32(sum2, _mm512_mask_cmpeq_epi64_mask(lanes, correct, level2),
                                     sum2, weight);
    }
    alignas(64) std::array<std::array<int, 16>, 3> sums;
    _mm512_store_si512(sums[0].data(), sum0);
    _mm512_store_si512(sums[1].data(), sum1);
    _mm512_store_si512(sums[2].data(), sum2);
    Three counts{};
    for (std::size_t j = 0; j < 3; ++j) {
        for (std::size_t lane = 0; lane < 8; ++lane) {
            counts[j] += sums[j][lane];
        }
    }
    return counts;
}

bool hasavx512() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq");
}

// The patterns, with both their weights, that have `least` correct tips or more at the matches of
// `fixed` and `open` together; the outputs have room for every pattern and 16 more.
POPCOUNT_CLONES
std::size_t selectplain(std::span<const LineMask> masks, const int* all, const int* kept,
                        LineMask fixed, LineMask open, int least, LineMask* toMasks, int* toAll,
                        int* toKept) {
    // Each pattern is written at `count` but stays only if count then moves on; otherwise the next
    // one overwrites it. This needs no branch and keeps the order.
    std::size_t count = 0;
    for (std::size_t i = 0; i < masks.size(); ++i) {
        toMasks[count] = masks[i];
        toAll[count] = all[i];
        toKept[count] = kept[i];
        count += __builtin_popcountll(masks[i] & (fixed | open)) >= least ? 1 : 0;
    }
    return count;
}

__attribute__((target("avx512f,avx512vpopcntdq"))) std::size_t
selectavx512(std::span<const LineMask> masks, const int* all, const int* kept, LineMask fixed,
             LineMask open, int least, LineMask* toMasks, int* toAll, int* toKept) {
    const __m512i both = _mm512_set1_epi64(static_cast<long long>(fixed | open));
    const __m512i leasts = _mm512_set1_epi64(least);
    std::size_t count = 0;
    for (std::size_t i = 0; i < masks.size(); i += 8) {
        const auto lanes =
            static_cast<__mmask8>(masks.size() - i >= 8 ? 0xff : (1U << (masks.size() - i)) - 1);
        const __m512i x = _mm512_maskz_loadu_epi64(lanes, masks.data() + i);
        const __mmask8 chosen = _mm512_mask_cmpge_epi64_mask(
            lanes, _mm512_popcnt_epi64(_mm512_and_si512(x, both)), leasts);
        // Compression moves the chosen lanes to the front, yet each store writes 64 bytes, which
        // is 16 ints for the weights. With three lanes chosen count rises by 3 and the next store
        // overwrites the rest, so the outputs need their spare entries.
        _mm512_storeu_si512(toMasks + count, _mm512_maskz_compress_epi64(chosen, x));
        _mm512_storeu_si512(toAll + count, _mm512_maskz_compress_epi32(
                                               chosen, _mm512_maskz_loadu_epi32(lanes, all + i)));
        _mm512_storeu_si512(toKept + count, _mm512_maskz_compress_epi32(
                                                chosen, _mm512_maskz_loadu_epi32(lanes, kept + i)));
        count += static_cast<std::size_t>(__builtin_popcount(chosen));
    }
    return count;
}

// The first sum is an upper limit for a single result, as its lines may each need a different one;
// the second is a lower limit, as open matches can only add correct tips. With `reach` and
// `reached` both 10, a pattern with 7 correct fixed tips and 3 open ones enters the first sum
// only. `fixed` and `open` must not overlap, or a tip counts twice.
POPCOUNT_CLONES
std::array<int, 2> bounds(std::span<const LineMask> masks, const int* weights, LineMask fixed,
                          LineMask open, int reach, int reached) {
    std::array<int, 2> sums{};
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const int correct = __builtin_popcountll(masks[i] & fixed);
        sums[0] += correct + __builtin_popcountll(masks[i] & open) >= reach ? weights[i] : 0;
        sums[1] += correct >= reached ? weights[i] : 0;
    }
    return sums;
}

__attribute__((target("avx512f,avx512vpopcntdq"))) std::array<int, 2>
boundsavx512(std::span<const LineMask> masks, const int* weights, LineMask fixed, LineMask open,
             int reach, int reached) {
    const __m512i fixeds = _mm512_set1_epi64(static_cast<long long>(fixed));
    const __m512i opens = _mm512_set1_epi64(static_cast<long long>(open));
    const __m512i reaches = _mm512_set1_epi64(reach);
    const __m512i reacheds = _mm512_set1_epi64(reached);
    __m512i reaching = _mm512_setzero_si512();
    __m512i having = _mm512_setzero_si512();
    for (std::size_t i = 0; i < masks.size(); i += 8) {
        const auto lanes =
            static_cast<__mmask8>(masks.size() - i >= 8 ? 0xff : (1U << (masks.size() - i)) - 1);
        const __m512i x = _mm512_maskz_loadu_epi64(lanes, masks.data() + i);
        const __m512i correct = _mm512_popcnt_epi64(_mm512_and_si512(x, fixeds));
        const __m512i possible =
            _mm512_add_epi64(correct, _mm512_popcnt_epi64(_mm512_and_si512(x, opens)));
        const __m512i weight = _mm512_maskz_loadu_epi32(lanes, weights + i);
        reaching = _mm512_mask_add_epi32(
            reaching, _mm512_mask_cmpge_epi64_mask(lanes, possible, reaches), reaching, weight);
        having = _mm512_mask_add_epi32(
            having, _mm512_mask_cmpge_epi64_mask(lanes, correct, reacheds), having, weight);
    }
    alignas(64) std::array<std::array<int, 16>, 2> sums;
    _mm512_store_si512(sums[0].data(), reaching);
    _mm512_store_si512(sums[1].data(), having);
    std::array<int, 2> total{};
    for (std::size_t j = 0; j < 2; ++j) {
        for (std::size_t lane = 0; lane < 8; ++lane) {
            total[j] += sums[j][lane];
        }
    }
    return total;
}

POPCOUNT_CLONES
void countwhole(std::span<const LineMask> masks, const int* weights, LineMask result,
                int* histogram) {
    std::fill(histogram, histogram + maxMatches + 1, 0);
    for (std::size_t i = 0; i < masks.size(); ++i) {
        // The index stays inside the histogram because a pattern with at most one tip bit per
        // match cannot have more than maxMatches correct tips.
        histogram[__builtin_popcountll(masks[i] & result)] += weights[i];
    }
}

} // namespace

// Masks and weights are views into `groups`, which must outlive their use here and not be rebuilt
// meanwhile. Cached levels and an earlier focus are dropped by Reset and Unfocus, not here.
void ResultLevels::Prepare(const TipGroups& groups) {
    masks = groups.masks;
    sides[0].weights = groups.allCount;
    sides[1].weights = groups.keptCount;
    focusMasks.reserve(masks.size());
    for (auto& weights : focusWeights) {
        weights.reserve(masks.size());
    }
}

// Selects from the full set, not from the last focus, so a new focus may be wider. A pattern left
// out cannot reach `least` in these results and so adds nothing to the levels from there up. That
// holds only while the result given to Reset fits `fixed` and `open`.
void ResultLevels::Focus(LineMask fixed, LineMask open, int least) {
    static const auto select = hasavx512() ? selectavx512 : selectplain;
    focusMasks.resize(masks.size() + 16);
    for (auto& weights : focusWeights) {
        weights.resize(masks.size() + 16);
    }
    const std::size_t count =
        select(masks, sides[0].weights.data(), sides[1].weights.data(), fixed, open, least,
               focusMasks.data(), focusWeights[0].data(), focusWeights[1].data());
    focusMasks.resize(count);
    focusWeights[0].resize(count);
    focusWeights[1].resize(count);
    focusLeast = least;
    focused = true;
}

// Three levels from `level` down count the focus when all of them lie in it.
ResultLevels::Patterns ResultLevels::Counted(int level) const {
    // With focusLeast 9, level 11 counts 11, 10 and 9 in the focus. Level 10 would also count
    // level 8, for which the focus may lack patterns, so it takes the full set.
    if (focused && level - 2 >= focusLeast) {
        return {focusMasks, {focusWeights[0], focusWeights[1]}};
    }
    return {masks, {sides[0].weights, sides[1].weights}};
}

// The old entries of `levels` stay in place but are not read once `counted` is zero. The focus is
// kept for the following results.
void ResultLevels::Reset(LineMask newResult) {
    result = newResult;
    for (Side& side : sides) {
        side.counted = 0;
        side.whole = false;
    }
}

std::array<int, 2> ResultLevels::Bounds(bool kept, LineMask fixed, LineMask open, int reach,
                                        int reached) const {
    static const auto count = hasavx512() ? boundsavx512 : bounds;
    return count(masks, sides[kept ? 1 : 0].weights.data(), fixed, open, reach, reached);
}

int ResultLevels::At(bool kept, int level) {
    static const auto count = hasavx512() ? countthreeavx512 : countthree;
    Side& side = sides[kept ? 1 : 0];
    if ((side.counted >> level & 1) == 0) {
        const Patterns counted = Counted(level);
        const Three three =
            count(counted.masks, counted.weights[kept ? 1 : 0].data(), result, level);
        // Level 1 fills levels 1 and 0 and drops the third count, which would be for level -1.
        for (int j = 0; j < 3 && level - j >= 0; ++j) {
            side.levels[level - j] = three[j];
            side.counted |= std::uint32_t{1} << (level - j);
        }
    }
    return side.levels[level];
}

// Ignores the focus, which may lack patterns of the low levels. The reference is to the cache
// itself, so a histogram to be kept must be copied before the next result is counted.
const std::array<int, maxMatches + 1>& ResultLevels::Whole(bool kept) {
    Side& side = sides[kept ? 1 : 0];
    if (!side.whole) {
        countwhole(masks, side.weights.data(), result, side.levels.data());
        // Marks levels 0 to maxMatches as counted, so At needs no further pass. The 32-bit shift
        // limits maxMatches to 30.
        side.counted = (std::uint32_t{1} << (maxMatches + 1)) - 1;
        side.whole = true;
    }
    return side.levels;
}

// Asks for one level at a time, so counting ends at the first difference. If level 12 is equal and
// level 11 has 4 here against 3 in `vector`, `larger` gives true after one pass, which counted
// levels 12 to 10 together.
bool ResultLevels::Replaces(bool kept, int top, bool larger, const int* vector) {
    for (int k = top; k >= 1; --k) {
        const int entry = At(kept, k);
        if (entry != vector[k]) {
            return larger ? entry > vector[k] : entry < vector[k];
        }
    }
    return false;
}
