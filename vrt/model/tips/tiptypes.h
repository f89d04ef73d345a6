// The small value types shared by matches, lines and the tip arithmetic.
#pragma once

#include <array>
#include <cstdint>

// A tip of one line at one match.
enum TipCode : unsigned char {
    tipHome = 0,   // "1"
    tipDraw = 1,   // "X"
    tipAway = 2,   // "2"
    tipEmpty = 3,  // an empty tip of a pooled match
    tipNone = 255, // no tip
};

// The tips of one line: bit 3m + t is set for tip t (0..2) at match m.
using LineMask = std::uint64_t;
// The lowest bit of every match.
inline constexpr LineMask everyMatchLowBit = 0111111111111111111111ULL;

// Home and away chance in per mille (the draw is 1000 minus both); -1 when unset.
using ChancePair = std::array<int, 2>;

// Home, draw and away chance in per mille.
using ChanceTriple = std::array<int, 3>;

// A number per tip 1, X and 2.
using TipCounts = std::array<int, 3>;

inline constexpr int maxMatches = 20;
// The most lines a calculation makes; an imported document may have more.
inline constexpr int maxCalculationLines = 10000;
