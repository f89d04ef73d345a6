/*
 * Runs a linear congruential generator in unsigned 32-bit arithmetic, whose wrap-around is part of
 * the sequence, and derives its seed from a clock time.
 */
#include "vrt/model/tips/crandom.h"

std::uint32_t ulSeed = 0;

int c_random(int n) {
    ulSeed = ulSeed * 22695477u + 1u;
    const std::uint32_t range = n > 0 ? static_cast<std::uint32_t>(n) + 1u : 1u;
    return static_cast<int>(((ulSeed >> 16) % 32767u) % range);
}

std::uint32_t clockseed(long long milliseconds) {
    const long long seconds = milliseconds / 1000;
    const long long base = milliseconds < 0 || seconds >= 2147483647 ? -1024 : seconds * 1024;
    // Adding 1000 keeps the remainder of a negative time in 0 to 999: -1 gives 999.
    const long long millisecond = (milliseconds % 1000 + 1000) % 1000;
    return static_cast<std::uint32_t>(base + millisecond);
}
