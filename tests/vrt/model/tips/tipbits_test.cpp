/*
 * Checks the tables that pack a line of up to 20 matches into 64 bits, three bits to a match with
 * the first match lowest. One table holds the three bits of a match, one the single bit of a tip,
 * and the third turns three extracted bits back into a tip. The tables are tested apart first,
 * then together by writing lines and reading them back.
 */
#include "vrt/model/tips/tipbits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

constexpr std::uint64_t allMatchBits = 0x0FFF'FFFF'FFFF'FFFF; // bits 0 to 59

struct BitCase {
    std::size_t index;
    std::uint64_t bits;
};

TEST(TipBits, MatchBitsAtBothEndsAndInBetween) {
    const BitCase cases[] = {
        {0, 0x7},
        {1, 0x38},
        {10, 0x1C000'0000},
        {19, 0x0E00'0000'0000'0000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g_bittip[c.index], c.bits) << "match " << c.index;
    }
}

TEST(TipBits, MatchesTileTheLowSixtyBits) {
    std::uint64_t seen = 0;
    for (std::uint64_t bits : g_bittip) {
        EXPECT_EQ(std::popcount(bits), 3);
        // No overlap with earlier matches, so setting a tip of one match cannot disturb another.
        EXPECT_EQ(seen & bits, 0u);
        seen |= bits;
    }
    EXPECT_EQ(seen, allMatchBits);
}

TEST(TipBits, TipMasksAtBothEndsAndInBetween) {
    const BitCase cases[] = {
        {0, 0x1},
        {1, 0x2},
        {2, 0x4},
        {31, 0x8000'0000},
        {32, 0x1'0000'0000},
        {59, 0x0800'0000'0000'0000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g_bcMaske[c.index], c.bits) << "index " << c.index;
    }
}

TEST(TipBits, EveryTipMaskIsOneBitOfItsMatch) {
    std::uint64_t seen = 0;
    for (std::size_t m = 0; m < g_bittip.size(); ++m) {
        for (std::size_t t = 0; t < 3; ++t) {
            const std::uint64_t bit = g_bcMaske[3 * m + t];
            EXPECT_EQ(std::popcount(bit), 1) << "match " << m << " tip " << t;
            EXPECT_EQ(bit & g_bittip[m], bit) << "match " << m << " tip " << t;
            EXPECT_EQ(seen & bit, 0u) << "match " << m << " tip " << t;
            seen |= bit;
        }
    }
    EXPECT_EQ(seen, allMatchBits);
}

TEST(TipBits, CodeOfOneMatchGivesItsTip) {
    struct Case {
        int code;
        int tip;
    };
    // A single set bit gives its position and no bit gives 3, the value for no tip. Codes with
    // several bits give 0, even 0b110, where the lowest bit is clear.
    const Case cases[] = {
        {0b000, 3}, {0b001, 0}, {0b010, 1}, {0b011, 0},
        {0b100, 2}, {0b101, 0}, {0b110, 0}, {0b111, 0},
    };
    ASSERT_EQ(g_bcErgConv.size(), std::size(cases));
    for (const auto& c : cases) {
        EXPECT_EQ(g_bcErgConv[c.code], c.tip) << "code " << c.code;
    }
}

// A line built from the tip masks reads back match by match through the match bits and
// the code table.
TEST(TipBits, LineReadsBackItsTips) {
    // The lines cover short ones, gaps marked by 3, and the full 20 matches, whose last tip
    // reaches the top used bits.
    const std::vector<std::vector<int>> lines = {
        {0, 1, 2},
        {3, 3, 0},
        {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
        {1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 1},
    };
    for (const auto& tips : lines) {
        std::uint64_t line = 0;
        for (std::size_t m = 0; m < tips.size(); ++m) {
            if (tips[m] != 3) {
                line |= g_bcMaske[3 * m + tips[m]];
            }
        }
        for (std::size_t m = 0; m < tips.size(); ++m) {
            // Shifting down by the match's offset leaves a code from 0 to 7, which is a valid
            // index of the code table.
            const auto code = (line & g_bittip[m]) >> (3 * m);
            EXPECT_EQ(g_bcErgConv[code], tips[m]) << "match " << m;
        }
    }
}

} // namespace
