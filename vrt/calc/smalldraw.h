// The draws of the trial exchanges, many per pair of lines, among at most 20 matches: the same
// values as c_random, worked out without its divisions.
#pragma once

#include "vrt/model/tips/crandom.h"

#include <array>
#include <cstdint>

// For each range r of 1..maxSmallRange, ceil(2^32 / r). For a value v below 2^16,
// (v * reciprocal) >> 32 is v / r: the reciprocal exceeds 2^32 / r by e / (r * 2^32) with e < r,
// so the quotient is off by less than v / 2^32 < 1 / r, too little to pass the next multiple.
inline constexpr int maxSmallRange = 20;
inline constexpr std::array<std::uint64_t, maxSmallRange + 1> smallReciprocals = [] {
    std::array<std::uint64_t, maxSmallRange + 1> reciprocals{};
    for (std::uint64_t r = 1; r <= maxSmallRange; ++r) {
        reciprocals[r] = ((std::uint64_t{1} << 32) + r - 1) / r;
    }
    return reciprocals;
}();

// v mod r for v below 2^16 and r in 1..maxSmallRange.
inline std::uint32_t smallremainder(std::uint32_t v, std::uint32_t r) {
    const auto quotient = static_cast<std::uint32_t>((v * smallReciprocals[r]) >> 32);
    return v - quotient * r;
}

// Advances ulSeed as c_random does and returns c_random(range - 1)'s value, for a range of
// 1..maxSmallRange.
inline int drawsmall(int range) {
    ulSeed = ulSeed * 22695477u + 1u;
    // (ulSeed >> 16) mod 32767: the value lies below 2 * 32767 + 2, so at most two steps down.
    std::uint32_t value = ulSeed >> 16;
    value -= value >= 32767u ? 32767u : 0u;
    value -= value >= 32767u ? 32767u : 0u;
    return static_cast<int>(smallremainder(value, static_cast<std::uint32_t>(range)));
}
