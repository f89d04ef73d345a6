// The containment test of filter sequences against the enumeration of every placement of the
// gaps that placeholders open, over random sequences and lines.
#include <gtest/gtest.h>

#include "vrt/model/filters/filterpattern.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The test by enumeration, segment by segment between the fixed cells: the free cells of a
// segment stand at anchor + 1 + a + g[gap of a], with one gap value per placeholder (and one
// for the shift of the first cells), 0 <= g[0] <= g[1] <= ... <= slack.
class Enumeration {
public:
    Enumeration(const std::vector<FilterValue>& cells, const FilterBits& bytes, int matches)
        : cells(cells), bytes(bytes), n(std::clamp(matches, 0, maxMatches)) {}

    bool Contains() const {
        const int k = static_cast<int>(cells.size());
        if (k > n) {
            return false;
        }
        int segmentStart = 0;
        int anchor = -1;
        for (;;) {
            int fixed = segmentStart;
            while (fixed < k && !cells[fixed].IsFixed()) {
                ++fixed;
            }
            const int freeCells = fixed - segmentStart;
            int bound = n;
            if (fixed < k) {
                const int position = cells[fixed].FixedPosition();
                if (position < n && !Shares(position, cells[fixed])) {
                    return false;
                }
                if (freeCells == 0 && position <= anchor) {
                    return false;
                }
                bound = std::min(position, n);
            }
            if (freeCells > 0 && !SegmentFits(segmentStart, freeCells, anchor, bound)) {
                return false;
            }
            if (fixed == k) {
                return true;
            }
            anchor = cells[fixed].FixedPosition();
            segmentStart = fixed + 1;
        }
    }

private:
    bool Shares(int position, const FilterValue& cell) const {
        return position < n && (bytes[position] & cell.ByteBits()) != 0;
    }

    bool SegmentFits(int first, int freeCells, int anchor, int bound) const {
        const int slack = bound - anchor - 1 - freeCells;
        if (slack < 0) {
            return false;
        }
        std::vector<int> gapOf(static_cast<std::size_t>(freeCells));
        int placeholders = 0;
        for (int a = 0; a < freeCells; ++a) {
            gapOf[a] = placeholders;
            placeholders += cells[first + a].IsPlaceholder() ? 1 : 0;
        }
        const int gapCount =
            1 + placeholders - (cells[first + freeCells - 1].IsPlaceholder() ? 1 : 0);
        std::vector<int> gaps(static_cast<std::size_t>(gapCount), 0);
        for (;;) {
            bool fits = true;
            for (int a = 0; a < freeCells && fits; ++a) {
                fits = Shares(anchor + 1 + a + gaps[gapOf[a]], cells[first + a]);
            }
            if (fits) {
                return true;
            }
            int raised = gapCount - 1;
            while (raised >= 0 && gaps[raised] >= slack) {
                --raised;
            }
            if (raised < 0) {
                return false;
            }
            std::fill(gaps.begin() + raised, gaps.end(), gaps[raised] + 1);
        }
    }

    const std::vector<FilterValue>& cells;
    const FilterBits& bytes;
    const int n;
};

class RandomFilters {
public:
    FilterValue Cell() {
        const int kind = Pick(10);
        int flags = kind < 4   ? filterTip1 << Pick(3)
                    : kind < 7 ? filterFavourite << Pick(3)
                    : kind < 9 ? (filterTip1 << Pick(3)) | (filterFavourite << Pick(3))
                               : filterAnyTip;
        flags |= Pick(100) < 35 ? filterPlaceholder : 0;
        if (Pick(100) < 20) {
            const int position = Pick(10) == 0 ? Pick(64) : Pick(23);
            flags |= filterFixed | position << filterPositionShift;
        }
        return FilterValue(flags);
    }

    std::vector<FilterValue> Cells() {
        std::vector<FilterValue> cells(static_cast<std::size_t>(Pick(8)));
        std::generate(cells.begin(), cells.end(), [this] { return Cell(); });
        return cells;
    }

    // Mostly real lines, some bytes without a tip and a few with any bits.
    FilterBits Line() {
        FilterBits bytes{};
        for (unsigned char& byte : bytes) {
            const int kind = Pick(100);
            byte = kind < 8    ? 0
                   : kind < 11 ? static_cast<unsigned char>(Pick(256))
                               : static_cast<unsigned char>((1 << Pick(3)) | (16 << Pick(3)));
        }
        return bytes;
    }

    int Matches() { return Pick(3) == 0 ? Pick(21) : 20; }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    std::mt19937 random{20240611};
};

TEST(FilterPattern, AgreesWithTheEnumerationOfAllPlacements) {
    RandomFilters random;
    int contained = 0;
    constexpr int cases = 200000;
    for (int i = 0; i < cases; ++i) {
        const std::vector<FilterValue> cells = random.Cells();
        const FilterBits bytes = random.Line();
        const int matches = random.Matches();
        const bool expected = Enumeration(cells, bytes, matches).Contains();
        ASSERT_EQ(FilterPattern(cells).Matches(FilterLine(bytes, matches)), expected)
            << "case " << i;
        contained += expected ? 1 : 0;
    }
    // Both answers must be common for the comparison to mean something.
    EXPECT_GT(contained, cases / 10);
    EXPECT_LT(contained, cases * 9 / 10);
}

TEST(FilterPattern, DecidesManyPlaceholdersThatTheEnumerationCouldNot) {
    // Ten placeholder cells and one more over twenty matches leave C(20, 11) placements to
    // enumerate; the blocks are placed one after the other instead.
    std::vector<FilterValue> cells(10, FilterValue(filterTip1 | filterPlaceholder));
    cells.emplace_back(filterTip2);
    FilterBits bytes{};
    bytes.fill(filterTip1);
    const FilterPattern pattern(cells);
    EXPECT_FALSE(pattern.Matches(FilterLine(bytes, 20)));
    bytes[19] = filterTip2;
    EXPECT_TRUE(pattern.Matches(FilterLine(bytes, 20)));
    std::fill(bytes.begin(), bytes.begin() + 10, filterTipX);
    EXPECT_FALSE(pattern.Matches(FilterLine(bytes, 20)));
}

} // namespace
