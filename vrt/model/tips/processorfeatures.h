// The instructions the processor offers to the loops that count equal tips, each of which has a
// variant for the population counts of AVX-512, for AVX2, for the scalar population-count
// instruction and for none.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

// The instructions a function's variant is compiled for.
#define TARGET_AVX512 __attribute__((target("avx512f,avx512vpopcntdq,popcnt")))
#define TARGET_AVX2 __attribute__((target("avx2,popcnt")))
#define TARGET_POPCNT __attribute__((target("popcnt")))

inline bool anyprocessor() {
    return true;
}

inline bool haspopcnt() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt");
}

inline bool hasavx2() {
    return haspopcnt() && __builtin_cpu_supports("avx2");
}

inline bool hasavx512() {
    return haspopcnt() && __builtin_cpu_supports("avx512f") &&
           __builtin_cpu_supports("avx512vpopcntdq");
}

// The first of the variants (fastest first, the last one for any processor) that this processor
// runs: each variant tells by its `supported()`.
template <class Variant, std::size_t count>
const Variant& firstsupported(const Variant (&variants)[count]) {
    return *std::find_if(std::begin(variants), std::end(variants),
                         [](const Variant& variant) { return variant.supported(); });
}
