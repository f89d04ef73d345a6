// The groups of matches whose tips a pair of lines tries to exchange.
//
// For each group size n from 1 to 10 below the number d of matches at which the two lines have
// different tips, those matches are split into d / n groups; each group takes n matches, one
// after the other, from those not yet drawn for this n, each by an index that c_random draws
// among the matches left, which then close up in their order. The matches left over when d is
// not a multiple of n are not tried.
//
// The draws depend on d and the generator alone, not on what the trials of the pair keep, so
// all of a pair's groups are drawn at once: every state of the generator by a jump from the
// state before the pair, the indices without a division, and each match taken from a mask of
// the matches left. The values and their order are those of one c_random call per draw.
#pragma once

#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <cstdint>
#include <span>

// Matches of a pair with different tips: at most 20, so at most 20 + 10 + 6 + 5 + 4 + 3 + 2 + 2
// + 2 + 2 groups.
inline constexpr int maxPairGroups = 56;

class PairGroups {
public:
    // Whether the processor deposits bits (BMI2), which takes the drawn matches faster.
    static bool DepositSupported();
    explicit PairGroups(bool deposit = DepositSupported()) : deposit(deposit) {}

    // Draws every group of lines that differ at the matches whose lowest bit (3 m) is set in
    // `differing`, and advances ulSeed past the draws.
    void Draw(LineMask differing);

    int Count() const { return groupCount; }
    std::span<const LineMask> Groups() const {
        return {groups.data(), static_cast<std::size_t>(groupCount)};
    }
    // Group i, in the order of the trials: the three bits of each of its matches.
    LineMask Group(int i) const { return groups[static_cast<std::size_t>(i)]; }
    int Size(int i) const { return sizes[static_cast<std::size_t>(i)]; }

private:
    bool deposit;
    int groupCount = 0;
    std::array<LineMask, maxPairGroups> groups{};
    std::array<unsigned char, maxPairGroups> sizes{};
};
