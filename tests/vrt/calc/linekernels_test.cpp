// Every variant of the engine's line loops that the processor runs gives what the plain one
// gives, on lines of every length around the vector widths.
#include "vrt/calc/linekernels.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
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

struct Reached {
    int highest;
    std::vector<LineMask> high;
    std::vector<LineMask> next;
    std::vector<LineMask> far;
    int atTop = 0;

    bool operator==(const Reached&) const = default;
};

Reached reach(const LineKernels& kernels, std::span<const LineMask> lines, LineMask line0,
              LineMask line1, int top, bool withFar = true) {
    Reached reached{};
    reached.high.resize(lines.size() + kernelSlack);
    reached.next.resize(withFar ? lines.size() + kernelSlack : 0);
    reached.far.resize(withFar ? lines.size() + kernelSlack : 0);
    Reaching arrays{reached.high.data(), withFar ? reached.next.data() : nullptr,
                    withFar ? reached.far.data() : nullptr};
    reached.highest = kernels.reach(lines, line0, line1, top, arrays);
    reached.high.resize(static_cast<std::size_t>(arrays.highSize));
    reached.next.resize(static_cast<std::size_t>(arrays.nextSize));
    reached.far.resize(static_cast<std::size_t>(arrays.farSize));
    reached.atTop = arrays.atTop;
    return reached;
}

// Groups of whole matches, each match in a group with a chance of one in four.
std::vector<LineMask> randomgroups(std::size_t count, std::mt19937& random) {
    std::uniform_int_distribution<int> draw(0, 3);
    std::vector<LineMask> groups(count);
    for (LineMask& group : groups) {
        for (int m = 0; m < maxMatches; ++m) {
            group |= draw(random) == 0 ? LineMask{7} << (3 * m) : 0;
        }
    }
    return groups;
}

// The groups worse at a level, as the bits of a string with group 0 first, for legible failures.
std::string worsegroups(const LineKernels& kernels, std::span<const LineMask> lines, LineMask line0,
                        LineMask line1, int level, int most, std::span<const LineMask> groups) {
    const std::uint64_t worse = kernels.worseGroups(lines, line0, line1, level, most, groups);
    std::string bits;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        bits += (worse >> g & 1) != 0 ? '1' : '0';
    }
    return bits;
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
        const auto groups = randomgroups(count % 57, random);
        for (const LineKernels& kernels : all) {
            if (!kernels.supported()) {
                continue;
            }
            SCOPED_TRACE(kernels.name);
            for (const int level : {0, 5, 8, 12, 20}) {
                EXPECT_EQ(select(kernels, lines, pair[0] | pair[1], level),
                          select(plain, lines, pair[0] | pair[1], level))
                    << count << " lines, at least " << level;
                for (const bool withFar : {false, true}) {
                    EXPECT_EQ(reach(kernels, lines, pair[0], pair[1], level, withFar),
                              reach(plain, lines, pair[0], pair[1], level, withFar))
                        << count << " lines, top " << level << (withFar ? ", far too" : "");
                }
                for (const int ceiling : {level, 20}) {
                    EXPECT_EQ(kernels.countLevel(lines, pair[0], pair[1], level, ceiling),
                              plain.countLevel(lines, pair[0], pair[1], level, ceiling))
                        << count << " lines, level " << level << ", ceiling " << ceiling;
                }
                for (const int most : {0, 1, 3, static_cast<int>(count) / 4, 1 << 20}) {
                    EXPECT_EQ(worsegroups(kernels, lines, pair[0], pair[1], level, most, groups),
                              worsegroups(plain, lines, pair[0], pair[1], level, most, groups))
                        << count << " lines, " << groups.size() << " groups, level " << level
                        << ", most " << most;
                }
            }
        }
    }
}

// The lines that can reach the top are sorted by their most equal tips with either line of the
// pair: at the top or higher, one below it, or lower, where the far ones are asked for; the highest
// of those is found, and the pairs at the top are counted, over every line.
TEST(LineKernelsTest, TheLinesThatCanReachTheTopAreSortedByTheirBestAgreement) {
    // The two lines differ at matches 2 to 7.
    const LineMask line0 = 0b001'001'001'001'001'001'001'001;
    const LineMask line1 = 0b010'010'010'010'010'010'001'001;
    const std::vector<LineMask> lines{
        0b001'001'001'010'010'010'100'100, // 3 equal tips with each line, 6 with either
        0b001'001'010'010'100'100'100'100, // 2 with each, 4 with either
        line0,                             // 8 with line 0, 2 with line 1
        0b100'100'100'100'100'100'100'100, // none
        0b001'001'001'001'001'100'001'001, // 7 with line 0, 2 with line 1
    };
    const LineKernels& kernels = ChosenLineKernels();
    EXPECT_EQ(reach(kernels, lines, line0, line1, 6),
              (Reached{8, {lines[2], lines[4]}, {}, {lines[0]}}));
    EXPECT_EQ(reach(kernels, lines, line0, line1, 4),
              (Reached{8, {lines[2], lines[4]}, {lines[0]}, {lines[1]}}));
    EXPECT_EQ(reach(kernels, lines, line0, line1, 4, false),
              (Reached{8, {lines[0], lines[2], lines[4]}, {}, {}}));
    EXPECT_EQ(reach(kernels, lines, line0, line1, 3),
              (Reached{8, {lines[0], lines[2], lines[4]}, {lines[1]}, {}, 2}));
    EXPECT_EQ(reach(kernels, lines, line0, line1, 2, false).atTop, 4);
    EXPECT_EQ(reach(kernels, {}, line0, line1, 4).highest, -1);
    EXPECT_EQ(kernels.countLevel(lines, line0, line1, 2, 8), 4);
    EXPECT_EQ(kernels.countLevel(lines, line0, line1, 3, 7), -1);
}

// Exchanging the tips of match 7 moves line 0's first equal tip with the third line to line 1,
// exchanging those of match 2 its equal tip with line 1 to line 0. A group is worse when a pair
// passes the level or more pairs than allowed lie at it.
TEST(LineKernelsTest, GroupsAreWorseWhenTheirPairsPassALevelOrCrowdIt) {
    const LineMask line0 = 0b001'001'001'001'001'001'001'001;
    const LineMask line1 = 0b010'010'010'010'010'010'001'001;
    const std::vector<LineMask> groups{LineMask{7} << 21, LineMask{7} << 6};
    const std::vector<LineMask> third{0b001'001'001'010'010'010'100'100};
    // The third line and one with 7 equal tips with line 0, which neither exchange raises.
    const std::vector<LineMask> two{third[0], 0b001'001'001'001'001'100'001'001};
    for (const LineKernels& kernels : AllLineKernels()) {
        if (!kernels.supported()) {
            continue;
        }
        SCOPED_TRACE(kernels.name);
        // Both groups pass level 3, and put one pair at level 4.
        EXPECT_EQ(worsegroups(kernels, third, line0, line1, 3, 5, groups), "11");
        EXPECT_EQ(worsegroups(kernels, third, line0, line1, 4, 0, groups), "11");
        EXPECT_EQ(worsegroups(kernels, third, line0, line1, 4, 1, groups), "00");
        // One pair at level 6 after the first group; the second passes it.
        EXPECT_EQ(worsegroups(kernels, two, line0, line1, 6, 1, groups), "01");
        EXPECT_EQ(worsegroups(kernels, two, line0, line1, 6, 0, groups), "11");
        EXPECT_EQ(worsegroups(kernels, two, line0, line1, 7, 0, {}), "");
    }
}

} // namespace
