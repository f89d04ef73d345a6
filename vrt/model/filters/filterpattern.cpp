#include "vrt/model/filters/filterpattern.h"

#include <algorithm>
#include <bit>

namespace {

// Transposes the 8 x 8 bit matrix whose row r is byte r of the word: afterwards bit r of byte c
// is what bit c of byte r was.
std::uint64_t transposebits(std::uint64_t x) {
    std::uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAULL;
    x ^= t ^ (t << 7);
    t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCULL;
    x ^= t ^ (t << 14);
    t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ULL;
    x ^= t ^ (t << 28);
    return x;
}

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

FilterLine::FilterLine(const FilterBits& bits, int matches)
    : matchCount(std::clamp(matches, 0, maxMatches)) {
    // The bytes of the matches, eight to a word, match 8 w + b in byte b of word w. Each word is
    // put together in one go, which the compiler makes a load, instead of a byte at a time in
    // memory.
    std::array<unsigned char, 24> bytes{};
    std::copy_n(bits.begin(), matchCount, bytes.begin());
    std::array<std::uint64_t, 3> words{};
    for (std::size_t w = 0; w < words.size(); ++w) {
        for (std::size_t b = 8; b-- > 0;) {
            words[w] = words[w] << 8 | bytes[8 * w + b];
        }
    }
    std::array<std::uint32_t, 8> positions{};
    for (int word = 0; word < 3; ++word) {
        const std::uint64_t columns = transposebits(words[word]);
        for (int bit = 0; bit < 8; ++bit) {
            positions[bit] |= static_cast<std::uint32_t>((columns >> (8 * bit)) & 0xFFu)
                              << (8 * word);
        }
    }
    for (unsigned combination = 1; combination < 16; ++combination) {
        const int bit = std::countr_zero(combination);
        const unsigned rest = combination & (combination - 1);
        lowNibble[combination] = lowNibble[rest] | positions[bit];
        highNibble[combination] = highNibble[rest] | positions[4 + bit];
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
