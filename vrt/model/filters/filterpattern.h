// Testing lines against a filter sequence.
//
// A sequence is contained in a line when its cells can be placed on the line's matches so that
//  - the cells stand in their order on rising matches, a fixed cell on its own match;
//  - a free cell (one that is not fixed) directly follows the free cell before it, unless that
//    one is a placeholder, after which any number of matches may come;
//  - the free cells between two fixed cells stand between their matches, and every free cell
//    stands on one of the line's matches;
//  - each cell shares a bit with the filter byte of its match.
// A fixed cell beyond the line's matches is not tested. A sequence with more cells than the
// line has matches is never contained, an empty one always.
//
// The fixed cells split a sequence into segments, the placeholders split the free cells of a
// segment into blocks of cells on consecutive matches. Placing every block on the first matches
// where it fits never loses a placement, so one pass over the blocks decides, with the matches
// that each cell accepts held as one word per line.
#pragma once

#include "vrt/model/filters/filtervalue.h"
#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

// The filter bytes of a line: byte m holds the bit of the line's tip at match m (1, 2, 4 for
// 1, X, 2) and the bit of that tip's class there (16 favourite, 32 neutral, 64 outsider);
// 0 where the line has no real tip.
using FilterBits = std::array<unsigned char, maxMatches>;

// The first matches of a line as sets of matches, one set per bit of the filter bytes.
class FilterLine {
public:
    // `matches` is clamped to 0..20; the bytes from there on are not read.
    FilterLine(const FilterBits& bits, int matches);

    int MatchCount() const { return matchCount; }
    // The matches (bit m for match m) whose byte shares a bit with `byteBits` (0..255).
    std::uint32_t Positions(unsigned byteBits) const {
        std::uint32_t found = 0;
        for (unsigned rest = byteBits & 0xFFu; rest != 0; rest &= rest - 1) {
            found |= positions[static_cast<std::size_t>(std::countr_zero(rest))];
        }
        return found;
    }

private:
    // The matches whose byte has bit b, for each bit b.
    std::array<std::uint32_t, 8> positions{};
    int matchCount;
};

// A filter sequence prepared for testing lines; built from the sequence's cells.
class FilterPattern {
public:
    FilterPattern() = default;
    explicit FilterPattern(std::span<const FilterValue> cells);

    // Whether the line contains the sequence. Allocates nothing.
    bool Matches(const FilterLine& line) const;

private:
    // Free cells on consecutive matches.
    struct Block {
        int first; // index into freeBits
        int length;
    };
    // The free cells before a fixed cell, or after the last one.
    struct Segment {
        int fixedPosition; // -1: the segment that ends the sequence
        unsigned fixedBits;
        int firstBlock;
        int blockCount;
    };

    bool SegmentMatches(const FilterLine& line, const Segment& segment, int anchor) const;

    int cellCount = 0;
    std::vector<unsigned> freeBits;
    std::vector<Block> blocks;
    std::vector<Segment> segments;
};
