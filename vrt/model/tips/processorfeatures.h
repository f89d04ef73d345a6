// The instructions the processor offers to the loops that count equal tips, each of which has a
// variant for the population counts of AVX-512, for AVX2, for the scalar population-count
// instruction and for none.
#pragma once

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
