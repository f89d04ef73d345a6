// A page's working copy of some bits of a word: it edits only its bits, tells which of them
// differ from the applied word and merges them into it without touching the others.
#include <gtest/gtest.h>

#include "cmn/core/settingsbits.h"

namespace {

TEST(SettingsBits, StartsWithTheFactoryValueAndLoadsTheAppliedWord) {
    SettingsBits bits({0, 3, 24}, 16531);
    EXPECT_EQ(bits.Mask(), (1u << 0) | (1u << 3) | (1u << 24));
    EXPECT_EQ(bits.Copy(), 16531u);
    EXPECT_TRUE(bits.FactoryBit(0));
    EXPECT_FALSE(bits.FactoryBit(3));
    bits.Load(1u << 24);
    EXPECT_TRUE(bits.Bit(24));
    EXPECT_FALSE(bits.Bit(0));
    EXPECT_TRUE(bits.FactoryBit(0)) << "the factory value stays";
}

TEST(SettingsBits, SetBitTellsWhetherItChangedTheCopy) {
    SettingsBits bits({5}, 0);
    EXPECT_FALSE(bits.SetBit(5, false));
    EXPECT_TRUE(bits.SetBit(5, true));
    EXPECT_FALSE(bits.SetBit(5, true));
    EXPECT_TRUE(bits.Bit(5));
    EXPECT_TRUE(bits.SetBit(5, false));
    EXPECT_EQ(bits.Copy(), 0u);
}

TEST(SettingsBits, OnlyTheBitsOfTheMaskAreComparedAndMerged) {
    struct Case {
        const char* name;
        uint64_t applied;
        uint64_t copy;
        uint64_t changed;
        uint64_t merged;
    };
    // Bits 0 to 9 of the main page's contents; bit 12 lies outside the mask.
    const Case cases[] = {
        {"same", 1023, 1023, 0, 1023},
        {"one cleared", 1023, 767, 256, 767},
        {"higher bits kept", 1023 | 4096, 767, 256, 767 | 4096},
        {"higher bits of the copy ignored", 1023, 1023 | 4096, 0, 1023},
        {"several", 0, 5, 5, 5},
        {"a negative stored value keeps its high bits", ~uint64_t{0}, 0, 1023, ~uint64_t{1023}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsBits bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1023);
        bits.Load(c.copy);
        EXPECT_EQ(bits.ChangedBits(c.applied), c.changed);
        EXPECT_EQ(bits.Merged(c.applied), c.merged);
    }
}

} // namespace
