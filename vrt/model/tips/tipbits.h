#pragma once

// Bit tables shared by the calculation and the drawing of lines.
//
// A line's tips are one 64-bit word with three bits per match for up to 20 matches: match m
// uses bits 3m to 3m + 2, and bit 3m + t is set for tip t (0 "1", 1 "X", 2 "2").

#include <array>
#include <cstddef>
#include <cstdint>

// Entry m: the three bits of match m, 7 << 3m.
inline constexpr std::array<std::uint64_t, 20> g_bittip = [] {
    std::array<std::uint64_t, 20> bits{};
    for (std::size_t m = 0; m < bits.size(); ++m) {
        bits[m] = std::uint64_t{7} << (3 * m);
    }
    return bits;
}();

// Entry 3m + t: the bit of tip t in match m, 1 << (3m + t).
inline constexpr std::array<std::uint64_t, 60> g_bcMaske = [] {
    std::array<std::uint64_t, 60> bits{};
    for (std::size_t i = 0; i < bits.size(); ++i) {
        bits[i] = std::uint64_t{1} << i;
    }
    return bits;
}();

// Entry c: the tip of one match whose three bits read c. 1 gives 0 ("1"), 2 gives 1 ("X"),
// 4 gives 2 ("2") and 0 gives 3 (no tip); codes with more than one bit give 0.
inline constexpr std::array<int, 8> g_bcErgConv = {3, 0, 1, 0, 2, 0, 0, 0};
