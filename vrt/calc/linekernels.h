// The loops of the engine that run over many lines for every pair of lines and for every trial
// exchange. Each is compiled for the vector population counts of AVX-512, for AVX2 (population
// counts from a table of nibbles), for the scalar population-count instruction and for none; the
// first variant that the processor runs is chosen when the program starts.
#pragma once

#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <cstdint>
#include <span>

// Room that an output array needs beyond one entry per line: whole vectors are stored.
inline constexpr std::size_t kernelSlack = 8;

// The lines that can reach a pair's top level: those that agree with line 0 or line 1 at `top`
// matches or more. The high ones agree with one of the two lines at `top` matches or more, the
// next ones at top - 1, the far ones at fewer. With `far` null the far lines are left out and the
// next ones go with the high ones, in order; `next` is then not written.
// `atTop` counts the pairs of all the lines with line 0 and with line 1 that have exactly `top`
// equal tips.
struct Reaching {
    LineMask* high = nullptr;
    LineMask* next = nullptr;
    LineMask* far = nullptr;
    int highSize = 0;
    int nextSize = 0;
    int farSize = 0;
    int atTop = 0;
};

struct LineKernels {
    const char* name;
    bool (*supported)();
    // Copies the lines with popcount(line & mask) >= least to `selected`, in order; returns how
    // many. `selected` has room for every line plus kernelSlack.
    int (*select)(std::span<const LineMask> lines, LineMask mask, int least, LineMask* selected);
    // Appends every line that can reach `top` to the high, next or far lines, in order (each with
    // room for every line plus kernelSlack). Returns the highest number of equal tips of any line
    // with line0 or line1, -1 when there are no lines.
    int (*reach)(std::span<const LineMask> lines, LineMask line0, LineMask line1, int top,
                 Reaching& reaching);
    // The pairs of the lines with line0 and with line1 that have exactly `level` equal tips; -1
    // as soon as a pair has more than `ceiling`.
    int (*countLevel)(std::span<const LineMask> lines, LineMask line0, LineMask line1, int level,
                      int ceiling);
    // Bit g for each group g (64 at most) in which, after exchanging the tips of line0 and line1
    // in it, a pair of the lines with line0 or with line1 has more than `level` equal tips, or
    // more than `most` of those pairs have exactly `level`.
    std::uint64_t (*worseGroups)(std::span<const LineMask> lines, LineMask line0, LineMask line1,
                                 int level, int most, std::span<const LineMask> groups);
};

// Every variant, the fastest first.
std::span<const LineKernels> AllLineKernels();
// The variant the processor runs.
const LineKernels& ChosenLineKernels();
