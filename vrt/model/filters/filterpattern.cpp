#include "vrt/model/filters/filterpattern.h"

#include <algorithm>
#include <bit>
#include <emmintrin.h>

namespace {

// Bits 0..count-1.
std::uint32_t lowbits(int count) {
    return (std::uint32_t{1} << count) - 1;
}

// Places the cells `cells` of a block on the first consecutive matches from `from` on where they
// fit below `bound`; returns the match after them, or -1 when they fit nowhere.
int placeblock(const FilterLine& line, std::span<const unsigned> cells, int from, int bound) {
    const int length = static_cast<int>(cells.size());
    if (from + length > bound) {
        return -1;
    }
    std::uint32_t starts = lowbits(bound - length + 1) & ~lowbits(from);
    for (int i = 0; i < length; ++i) {
        starts &= line.Positions(cells[i]) >> i;
    }
    return starts != 0 ? std::countr_zero(starts) + length : -1;
}

} // namespace

// A line is prepared for every few results the potential search tests: the sets of matches are
// read off the bytes sixteen at a time, bit b of every byte shifted to its top and gathered.
FilterLine::FilterLine(const FilterBits& bits, int matches)
    : matchCount(std::clamp(matches, 0, maxMatches)) {
    std::array<unsigned char, 32> bytes{};
    std::copy_n(bits.begin(), matchCount, bytes.begin());
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data()));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + 16));
    for (int bit = 0; bit < 8; ++bit) {
        const __m128i shift = _mm_cvtsi32_si128(7 - bit);
        positions[static_cast<std::size_t>(bit)] =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_sll_epi64(low, shift))) |
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_sll_epi64(high, shift))) << 16;
    }
}

FilterPattern::FilterPattern(std::span<const FilterValue> cells)
    : cellCount(static_cast<int>(cells.size())) {
    Segment segment{-1, 0, 0, 0};
    bool blockOpen = false;
    for (const FilterValue& cell : cells) {
        if (cell.IsFixed()) {
            segment.fixedPosition = cell.FixedPosition();
            segment.fixedBits = cell.ByteBits();
            segments.push_back(segment);
            segment = {-1, 0, static_cast<int>(blocks.size()), 0};
            blockOpen = false;
            continue;
        }
        if (!blockOpen) {
            blocks.push_back({static_cast<int>(freeBits.size()), 0});
            ++segment.blockCount;
        }
        freeBits.push_back(cell.ByteBits());
        ++blocks.back().length;
        blockOpen = !cell.IsPlaceholder();
    }
    segments.push_back(segment);
}

bool FilterPattern::Matches(const FilterLine& line) const {
    if (cellCount > line.MatchCount()) {
        return false;
    }
    int anchor = -1;
    for (const Segment& segment : segments) {
        if (!SegmentMatches(line, segment, anchor)) {
            return false;
        }
        anchor = segment.fixedPosition;
    }
    return true;
}

bool FilterPattern::SegmentMatches(const FilterLine& line, const Segment& segment,
                                   int anchor) const {
    int bound = line.MatchCount();
    if (segment.fixedPosition >= 0) {
        // Fixed cells stand in their order; the room for the free cells between them is found
        // by placing them.
        const int position = segment.fixedPosition;
        if (position <= anchor) {
            return false;
        }
        if (position < bound && (line.Positions(segment.fixedBits) >> position & 1u) == 0) {
            return false;
        }
        bound = std::min(position, bound);
    }
    int from = anchor + 1;
    const auto first = blocks.begin() + segment.firstBlock;
    for (auto block = first; block != first + segment.blockCount && from >= 0; ++block) {
        from =
            placeblock(line, std::span(freeBits).subspan(block->first, block->length), from, bound);
    }
    return from >= 0;
}
