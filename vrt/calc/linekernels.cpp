#include "vrt/calc/linekernels.h"

#include <algorithm>
#include <immintrin.h>

#define TARGET_AVX512 __attribute__((target("avx512f,avx512vpopcntdq,popcnt")))
#define TARGET_AVX2 __attribute__((target("avx2,popcnt")))
#define TARGET_POPCNT __attribute__((target("popcnt")))
#define INLINE_AVX512 __attribute__((target("avx512f,avx512vpopcntdq,popcnt"), always_inline))
#define INLINE_AVX2 __attribute__((target("avx2,popcnt"), always_inline))

namespace {

// The scalar loops from line `from` on. Inlined into each variant, their __builtin_popcountll
// becomes the instruction where the variant is compiled for it.

[[gnu::always_inline]] inline int selectfrom(const LineMask* lines, std::size_t from,
                                             std::size_t count, LineMask mask, int least,
                                             LineMask* selected, int found) {
    for (std::size_t i = from; i < count; ++i) {
        selected[found] = lines[i];
        found += __builtin_popcountll(lines[i] & mask) >= least ? 1 : 0;
    }
    return found;
}

[[gnu::always_inline]] inline int sweepfrom(const LineMask* lines, std::size_t from,
                                            std::size_t count, LineMask line0, LineMask line1,
                                            int floor, TierArrays& tiers, int top) {
    for (std::size_t i = from; i < count; ++i) {
        const int equal0 = __builtin_popcountll(lines[i] & line0);
        const int equal1 = __builtin_popcountll(lines[i] & line1);
        top = std::max({top, equal0, equal1});
        const int either = __builtin_popcountll(lines[i] & (line0 | line1));
        if (either >= floor) {
            const int tier = std::min(either - floor, tierCount - 1);
            tiers.lines[tier][tiers.sizes[tier]++] = lines[i];
        }
    }
    return top;
}

[[gnu::always_inline]] inline int countfrom(const LineMask* lines, std::size_t from,
                                            std::size_t count, LineMask line0, LineMask line1,
                                            int level, int ceiling, int found) {
    for (std::size_t i = from; i < count; ++i) {
        const int equal0 = __builtin_popcountll(lines[i] & line0);
        const int equal1 = __builtin_popcountll(lines[i] & line1);
        if (std::max(equal0, equal1) > ceiling) {
            return -1;
        }
        found += (equal0 == level ? 1 : 0) + (equal1 == level ? 1 : 0);
    }
    return found;
}

// Without the instruction, and with it.

int selectplain(std::span<const LineMask> lines, LineMask mask, int least, LineMask* selected) {
    return selectfrom(lines.data(), 0, lines.size(), mask, least, selected, 0);
}

int sweepplain(std::span<const LineMask> lines, LineMask line0, LineMask line1, int floor,
               TierArrays& tiers) {
    return sweepfrom(lines.data(), 0, lines.size(), line0, line1, floor, tiers, -1);
}

int countplain(std::span<const LineMask> lines, LineMask line0, LineMask line1, int level,
               int ceiling) {
    return countfrom(lines.data(), 0, lines.size(), line0, line1, level, ceiling, 0);
}

TARGET_POPCNT int selectpopcnt(std::span<const LineMask> lines, LineMask mask, int least,
                               LineMask* selected) {
    return selectfrom(lines.data(), 0, lines.size(), mask, least, selected, 0);
}

TARGET_POPCNT int sweeppopcnt(std::span<const LineMask> lines, LineMask line0, LineMask line1,
                              int floor, TierArrays& tiers) {
    return sweepfrom(lines.data(), 0, lines.size(), line0, line1, floor, tiers, -1);
}

TARGET_POPCNT int countpopcnt(std::span<const LineMask> lines, LineMask line0, LineMask line1,
                              int level, int ceiling) {
    return countfrom(lines.data(), 0, lines.size(), line0, line1, level, ceiling, 0);
}

// AVX2: four lines at once; their population counts are sums of the counts of their nibbles.

INLINE_AVX2 inline __m256i popcount256(__m256i x) {
    const __m256i nibbleCounts = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0,
                                                  1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
    const __m256i lowNibbles = _mm256_set1_epi8(0x0f);
    const __m256i low = _mm256_shuffle_epi8(nibbleCounts, _mm256_and_si256(x, lowNibbles));
    const __m256i high =
        _mm256_shuffle_epi8(nibbleCounts, _mm256_and_si256(_mm256_srli_epi16(x, 4), lowNibbles));
    return _mm256_sad_epu8(_mm256_add_epi8(low, high), _mm256_setzero_si256());
}

INLINE_AVX2 inline unsigned lanes256(__m256i mask) {
    return static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(mask)));
}

INLINE_AVX2 inline __m256i load256(const LineMask* lines) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lines));
}

INLINE_AVX2 inline __m256i broadcast256(LineMask value) {
    return _mm256_set1_epi64x(static_cast<long long>(value));
}

TARGET_AVX2 int selectavx2(std::span<const LineMask> lines, LineMask mask, int least,
                           LineMask* selected) {
    const LineMask* data = lines.data();
    const __m256i masks = broadcast256(mask);
    const __m256i below = _mm256_set1_epi64x(least - 1);
    int found = 0;
    std::size_t i = 0;
    for (; i + 4 <= lines.size(); i += 4) {
        const __m256i counts = popcount256(_mm256_and_si256(load256(data + i), masks));
        for (unsigned hits = lanes256(_mm256_cmpgt_epi64(counts, below)); hits != 0;
             hits &= hits - 1) {
            selected[found++] = data[i + static_cast<std::size_t>(__builtin_ctz(hits))];
        }
    }
    return selectfrom(data, i, lines.size(), mask, least, selected, found);
}

TARGET_AVX2 int sweepavx2(std::span<const LineMask> lines, LineMask line0, LineMask line1,
                          int floor, TierArrays& tiers) {
    const LineMask* data = lines.data();
    const __m256i first = broadcast256(line0);
    const __m256i second = broadcast256(line1);
    const __m256i either = broadcast256(line0 | line1);
    const __m256i below = _mm256_set1_epi64x(floor - 1);
    __m256i top = _mm256_set1_epi64x(-1);
    std::size_t i = 0;
    for (; i + 4 <= lines.size(); i += 4) {
        const __m256i x = load256(data + i);
        const __m256i equal0 = popcount256(_mm256_and_si256(x, first));
        const __m256i equal1 = popcount256(_mm256_and_si256(x, second));
        const __m256i larger =
            _mm256_blendv_epi8(equal0, equal1, _mm256_cmpgt_epi64(equal1, equal0));
        top = _mm256_blendv_epi8(top, larger, _mm256_cmpgt_epi64(larger, top));
        const __m256i agree = popcount256(_mm256_and_si256(x, either));
        for (unsigned hits = lanes256(_mm256_cmpgt_epi64(agree, below)); hits != 0;
             hits &= hits - 1) {
            const int lane = __builtin_ctz(hits);
            const int either = __builtin_popcountll(data[i + lane] & (line0 | line1));
            const int tier = std::min(either - floor, tierCount - 1);
            tiers.lines[tier][tiers.sizes[tier]++] = data[i + lane];
        }
    }
    alignas(32) long long tops[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(tops), top);
    const int highest = static_cast<int>(std::max({tops[0], tops[1], tops[2], tops[3]}));
    return sweepfrom(data, i, lines.size(), line0, line1, floor, tiers, highest);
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
        if (lanes256(_mm256_or_si256(_mm256_cmpgt_epi64(equal0, ceilings),
                                     _mm256_cmpgt_epi64(equal1, ceilings))) != 0) {
            return -1;
        }
        found += __builtin_popcount(lanes256(_mm256_cmpeq_epi64(equal0, levels))) +
                 __builtin_popcount(lanes256(_mm256_cmpeq_epi64(equal1, levels)));
    }
    return countfrom(data, i, lines.size(), line0, line1, level, ceiling, found);
}

// AVX-512: eight lines at once; selected lines are packed in a register and stored whole.

INLINE_AVX512 inline void putavx512(LineMask* to, int& size, __mmask8 hits, __m512i x) {
    if (hits != 0) {
        _mm512_storeu_si512(to + size, _mm512_maskz_compress_epi64(hits, x));
        size += static_cast<int>(_mm_popcnt_u32(hits));
    }
}

// Stores the lanes of `hits` packed at to[size] (the whole vector is written) and counts them.
INLINE_AVX512 inline void storeavx512(LineMask* to, int& size, __mmask8 hits, __m512i x) {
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

TARGET_AVX512 int selectavx512(std::span<const LineMask> lines, LineMask mask, int least,
                               LineMask* selected) {
    const LineMask* data = lines.data();
    const __m512i masks = _mm512_set1_epi64(static_cast<long long>(mask));
    const __m512i atLeast = _mm512_set1_epi64(least);
    int found = 0;
    std::size_t i = 0;
    for (; i + 8 <= lines.size(); i += 8) {
        const __m512i x = _mm512_loadu_si512(data + i);
        putavx512(selected, found, _mm512_cmpge_epi64_mask(countsavx512(x, masks), atLeast), x);
    }
    return selectfrom(data, i, lines.size(), mask, least, selected, found);
}

TARGET_AVX512 int sweepavx512(std::span<const LineMask> lines, LineMask line0, LineMask line1,
                              int floor, TierArrays& tiers) {
    const LineMask* data = lines.data();
    const __m512i first = _mm512_set1_epi64(static_cast<long long>(line0));
    const __m512i second = _mm512_set1_epi64(static_cast<long long>(line1));
    const __m512i either = _mm512_set1_epi64(static_cast<long long>(line0 | line1));
    const __m512i floors = _mm512_set1_epi64(floor);
    // Every tier is stored at every step, most of them with nothing; the tiers are spelt out so
    // that their sizes stay in registers.
    static_assert(tierCount == 4);
    LineMask* const to0 = tiers.lines[0];
    LineMask* const to1 = tiers.lines[1];
    LineMask* const to2 = tiers.lines[2];
    LineMask* const to3 = tiers.lines[3];
    int size0 = tiers.sizes[0];
    int size1 = tiers.sizes[1];
    int size2 = tiers.sizes[2];
    int size3 = tiers.sizes[3];
    __m512i top = _mm512_set1_epi64(-1);
    std::size_t i = 0;
    for (; i + 8 <= lines.size(); i += 8) {
        const __m512i x = _mm512_loadu_si512(data + i);
        top = maxavx512(top, maxavx512(countsavx512(x, first), countsavx512(x, second)));
        const __m512i tier = _mm512_sub_epi64(countsavx512(x, either), floors);
        storeavx512(to0, size0, _mm512_cmpeq_epi64_mask(tier, _mm512_set1_epi64(0)), x);
        storeavx512(to1, size1, _mm512_cmpeq_epi64_mask(tier, _mm512_set1_epi64(1)), x);
        storeavx512(to2, size2, _mm512_cmpeq_epi64_mask(tier, _mm512_set1_epi64(2)), x);
        storeavx512(to3, size3, _mm512_cmpge_epi64_mask(tier, _mm512_set1_epi64(3)), x);
    }
    const std::array<int, tierCount> sizes{size0, size1, size2, size3};
    tiers.sizes = sizes;
    alignas(64) long long tops[8];
    _mm512_store_si512(tops, top);
    const auto highest = static_cast<int>(*std::max_element(tops, tops + 8));
    return sweepfrom(data, i, lines.size(), line0, line1, floor, tiers, highest);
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
        const __m512i x = _mm512_loadu_si512(data + i);
        const __m512i equal0 = countsavx512(x, first);
        const __m512i equal1 = countsavx512(x, second);
        if (_mm512_cmpgt_epi64_mask(maxavx512(equal0, equal1), ceilings) != 0) {
            return -1;
        }
        found += static_cast<int>(_mm_popcnt_u32(_mm512_cmpeq_epi64_mask(equal0, levels))) +
                 static_cast<int>(_mm_popcnt_u32(_mm512_cmpeq_epi64_mask(equal1, levels)));
    }
    return countfrom(data, i, lines.size(), line0, line1, level, ceiling, found);
}

bool always() {
    return true;
}

bool haspopcnt() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt");
}

bool hasavx2() {
    return haspopcnt() && __builtin_cpu_supports("avx2");
}

bool hasavx512() {
    return haspopcnt() && __builtin_cpu_supports("avx512f") &&
           __builtin_cpu_supports("avx512vpopcntdq");
}

const LineKernels variants[] = {
    {"AVX-512 VPOPCNTDQ", hasavx512, selectavx512, sweepavx512, countavx512},
    {"AVX2", hasavx2, selectavx2, sweepavx2, countavx2},
    {"POPCNT", haspopcnt, selectpopcnt, sweeppopcnt, countpopcnt},
    {"plain", always, selectplain, sweepplain, countplain},
};

} // namespace

std::span<const LineKernels> AllLineKernels() {
    return variants;
}

const LineKernels& ChosenLineKernels() {
    static const LineKernels& chosen =
        *std::find_if(std::begin(variants), std::end(variants),
                      [](const LineKernels& v) { return v.supported(); });
    return chosen;
}
