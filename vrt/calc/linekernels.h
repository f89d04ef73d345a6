// The loops of the engine that run over many lines for every pair of lines and for every trial
// exchange. Each is compiled for the vector population counts of AVX-512, for AVX2 (population
// counts from a table of nibbles), for the scalar population-count instruction and for none; the
// first variant that the processor runs is chosen when the program starts.
#pragma once

#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <span>

// Room that an output array needs beyond one entry per line: whole vectors are stored.
inline constexpr std::size_t kernelSlack = 8;

// The tiers of a sweep: tier t < tierCount - 1 holds the lines that agree with line 0 or line 1
// at exactly floor + t matches, the last tier those that agree at floor + tierCount - 1 or more.
inline constexpr int tierCount = 4;

struct TierArrays {
    std::array<LineMask*, tierCount> lines{};
    std::array<int, tierCount> sizes{};
};

struct LineKernels {
    const char* name;
    bool (*supported)();
    // Copies the lines with popcount(line & mask) >= least to `selected`, in order; returns how
    // many. `selected` has room for every line plus kernelSlack.
    int (*select)(std::span<const LineMask> lines, LineMask mask, int least, LineMask* selected);
    // Puts every line with popcount(line & (line0 | line1)) >= floor into its tier (each with
    // room for every line plus kernelSlack) and returns the highest number of equal tips of any
    // line with line0 or line1, -1 when there are no lines.
    int (*sweep)(std::span<const LineMask> lines, LineMask line0, LineMask line1, int floor,
                 TierArrays& tiers);
    // The pairs of the lines with line0 and with line1 that have exactly `level` equal tips; -1
    // as soon as a pair has more than `ceiling`.
    int (*countLevel)(std::span<const LineMask> lines, LineMask line0, LineMask line1, int level,
                      int ceiling);
};

// Every variant, the fastest first.
std::span<const LineKernels> AllLineKernels();
// The variant the processor runs.
const LineKernels& ChosenLineKernels();
