// Every variant of the engine's line loops that the processor runs gives what the plain one
// gives, on lines of every length around the vector widths.
#include "vrt/calc/linekernels.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Random lines of 20 matches, one tip or none at each.
std::vector<LineMask> randomlines(std::size_t count, std::mt19937& random) {
    std::uniform_int_distribution<int> tip(0, 3);
    std::vector<LineMask> lines(count);
    for (LineMask& line : lines) {
        for (int m = 0; m < maxMatches; ++m) {
            const int t = tip(random);
            line |= t < 3 ? LineMask{1} << (3 * m + t) : 0;
        }
    }
    return lines;
}

struct Swept {
    int top;
    std::array<std::vector<LineMask>, tierCount> tiers;
};

Swept sweep(const LineKernels& kernels, std::span<const LineMask> lines, LineMask line0,
            LineMask line1, int floor) {
    std::array<std::vector<LineMask>, tierCount> store;
    TierArrays arrays;
    for (int t = 0; t < tierCount; ++t) {
        store[t].resize(lines.size() + kernelSlack);
        arrays.lines[t] = store[t].data();
    }
    Swept swept{kernels.sweep(lines, line0, line1, floor, arrays), {}};
    for (int t = 0; t < tierCount; ++t) {
        swept.tiers[t].assign(store[t].begin(), store[t].begin() + arrays.sizes[t]);
    }
    return swept;
}

std::vector<LineMask> select(const LineKernels& kernels, std::span<const LineMask> lines,
                             LineMask mask, int least) {
    std::vector<LineMask> selected(lines.size() + kernelSlack);
    selected.resize(static_cast<std::size_t>(kernels.select(lines, mask, least, selected.data())));
    return selected;
}

TEST(LineKernelsTest, EveryVariantCountsAsThePlainLoops) {
    const auto all = AllLineKernels();
    const LineKernels& plain = all.back();
    ASSERT_TRUE(ChosenLineKernels().supported());
    std::mt19937 random(3);
    for (const std::size_t count : {0u, 1u, 3u, 4u, 7u, 8u, 9u, 17u, 100u, 1003u}) {
        const auto lines = randomlines(count, random);
        const auto pair = randomlines(2, random);
        for (const LineKernels& kernels : all) {
            if (!kernels.supported()) {
                continue;
            }
            SCOPED_TRACE(kernels.name);
            for (const int level : {0, 5, 8, 12, 20}) {
                EXPECT_EQ(select(kernels, lines, pair[0] | pair[1], level),
                          select(plain, lines, pair[0] | pair[1], level))
                    << count << " lines, at least " << level;
                const Swept swept = sweep(kernels, lines, pair[0], pair[1], level);
                const Swept expected = sweep(plain, lines, pair[0], pair[1], level);
                EXPECT_EQ(swept.top, expected.top) << count << " lines";
                EXPECT_EQ(swept.tiers, expected.tiers) << count << " lines, floor " << level;
                for (const int ceiling : {level, 20}) {
                    EXPECT_EQ(kernels.countLevel(lines, pair[0], pair[1], level, ceiling),
                              plain.countLevel(lines, pair[0], pair[1], level, ceiling))
                        << count << " lines, level " << level << ", ceiling " << ceiling;
                }
            }
        }
    }
}

// The tiers sort the lines by their agreement with either line of the pair, the last one
// taking all from its level up; the top is the most equal tips with either line.
TEST(LineKernelsTest, TheSweepSortsLinesIntoTiers) {
    const LineMask line0 = 0b001'001'001'001;
    const LineMask line1 = 0b010'010'001'001;
    const std::vector<LineMask> lines{
        0b100'100'100'100, // agrees nowhere
        0b001'100'001'100, // 2 matches, 2 equal tips with line 0
        0b010'010'001'100, // 3 matches, 3 with line 1
        0b010'001'001'001, // 4 matches, 3 with line 0
    };
    const Swept swept = sweep(ChosenLineKernels(), lines, line0, line1, 1);
    EXPECT_EQ(swept.top, 3);
    EXPECT_TRUE(swept.tiers[0].empty());
    EXPECT_EQ(swept.tiers[1], std::vector<LineMask>{lines[1]});
    EXPECT_EQ(swept.tiers[2], std::vector<LineMask>{lines[2]});
    EXPECT_EQ(swept.tiers[3], std::vector<LineMask>{lines[3]});
    EXPECT_EQ(ChosenLineKernels().countLevel(lines, line0, line1, 3, 3), 3);
    EXPECT_EQ(ChosenLineKernels().countLevel(lines, line0, line1, 2, 2), -1);
}

} // namespace
