#include "vrt/potential/resultlevels.h"

#include "vrt/calc/popcountclones.h"

#include <algorithm>
#include <immintrin.h>

namespace {

// The weights of the patterns with `level`, `level` - 1 and `level` - 2 correct tips.
using Three = std::array<int, 3>;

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
        const auto lanes = static_cast<__mmask8>(
            masks.size() - i >= 8 ? 0xff : (1U << (masks.size() - i)) - 1);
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

using CountThree = Three (*)(std::span<const LineMask>, const int*, LineMask, int);

CountThree chosencount() {
    __builtin_cpu_init();
    const bool avx512 =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq");
    return avx512 ? countthreeavx512 : countthree;
}

POPCOUNT_CLONES
void countwhole(std::span<const LineMask> masks, const int* weights, LineMask result,
                int* histogram) {
    std::fill(histogram, histogram + maxMatches + 1, 0);
    for (std::size_t i = 0; i < masks.size(); ++i) {
        histogram[__builtin_popcountll(masks[i] & result)] += weights[i];
    }
}

} // namespace

void ResultLevels::Prepare(const TipGroups& groups) {
    masks = groups.masks;
    sides[0].weights = groups.allCount;
    sides[1].weights = groups.keptCount;
}

void ResultLevels::Reset(LineMask newResult) {
    result = newResult;
    for (Side& side : sides) {
        side.counted = 0;
        side.whole = false;
    }
}

int ResultLevels::At(bool kept, int level) {
    static const CountThree count = chosencount();
    Side& side = sides[kept ? 1 : 0];
    if ((side.counted >> level & 1) == 0) {
        const Three three = count(masks, side.weights.data(), result, level);
        for (int j = 0; j < 3 && level - j >= 0; ++j) {
            side.levels[level - j] = three[j];
            side.counted |= std::uint32_t{1} << (level - j);
        }
    }
    return side.levels[level];
}

const std::array<int, maxMatches + 1>& ResultLevels::Whole(bool kept) {
    Side& side = sides[kept ? 1 : 0];
    if (!side.whole) {
        countwhole(masks, side.weights.data(), result, side.levels.data());
        side.counted = (std::uint32_t{1} << (maxMatches + 1)) - 1;
        side.whole = true;
    }
    return side.levels;
}

bool ResultLevels::Replaces(bool kept, int top, bool larger, const int* vector) {
    for (int k = top; k >= 1; --k) {
        const int entry = At(kept, k);
        if (entry != vector[k]) {
            return larger ? entry > vector[k] : entry < vector[k];
        }
    }
    return false;
}
