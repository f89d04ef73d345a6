// Filter sequences and lines for tests, written as text.
#pragma once

#include "vrt/model/filters/vrtfilter.h"

#include <algorithm>
#include <string>
#include <vector>

// A filter grid column: cell r is parsed in the notation 1X2 with row r; empty cells are
// skipped, as the professional filter window does.
inline FilterSequence column(const std::vector<std::string>& cells) {
    std::vector<FilterValue> values;
    for (std::size_t row = 0; row < cells.size(); ++row) {
        if (!cells[row].empty()) {
            values.emplace_back().Parse(cells[row], static_cast<int>(row), 0);
        }
    }
    return FilterSequence(false, 0, std::move(values));
}

// The filter bytes of a line written match by match, separated by blanks: a tip ('1', 'X',
// '2') and its class ('A', 'B', 'C'), either may be missing; "-" for no tip.
inline FilterBits filterbits(const std::string& line) {
    FilterBits bits{};
    std::size_t m = 0;
    for (const char letter : line) {
        switch (letter) {
        case ' ':
            ++m;
            break;
        case '1':
            bits[m] |= filterTip1;
            break;
        case 'X':
            bits[m] |= filterTipX;
            break;
        case '2':
            bits[m] |= filterTip2;
            break;
        case 'A':
        case 'B':
        case 'C':
            bits[m] |= static_cast<unsigned char>(filterFavourite << (letter - 'A'));
            break;
        default:
            break;
        }
    }
    return bits;
}

// The number of matches of a line written for filterbits.
inline int matchesof(const std::string& line) {
    return line.empty() ? 0 : static_cast<int>(std::count(line.begin(), line.end(), ' ')) + 1;
}
