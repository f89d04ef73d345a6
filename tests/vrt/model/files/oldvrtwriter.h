// Test-only writer of document bodies in the older versions of the native format.
//
// The program itself only writes the current version, so the fixtures for reading older files
// are made here, field by field, from the format's tables of what each version holds: the
// widths of the line counts, the sections that a version has or lacks, the older 8-bit text
// form before 2123, 16-bit odds with a dropped text before 200, presence markers before each
// match record before 200, and tips in base 3 (ten lines to a word) before 2150. It writes only
// what the tests need: no filters, no removed lines and an inactive potential search.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace oldvrt {

using Bytes = std::vector<unsigned char>;

struct Match {
    bool bPresent = true; // before version 200: the marker in front of the record
    std::string name;     // Latin-1 characters only, written as 8-bit or UTF-8 text
    std::array<int, 2> chances{500, 200};
    int result = -1;
    std::string notes;
    std::vector<std::array<int, 3>> odds;
    std::vector<int> tips; // tip codes of the stored lines; empty: the match has no tips
};

struct Body {
    int matches = 2;
    int lines = 3;
    bool tipsUpToDate = false;
    bool hasDistribution = false;
    int calcLines = -1;
    int calcMatches = 2;
    int sort = 3;
    int notation = 0;
    int unsuccessfulTries = 10;
    int extraTries = 10;
    std::array<bool, 5> condEnabled{};
    bool condAsCounts = false;
    std::array<int, 12> ranges{0, 100, 0, 100, 0, 100, 0, 100, 0, 100, 0, 100};
    bool probPerMille = false;
    std::array<int, 4> prob{-1, 10, -1, 90};
    int equals = 2;      // before 2170 one limit for all conditions
    int equalsCalc = -1; // and its value at the last calculation
    std::vector<Match> records;
};

inline void i16(Bytes& out, int value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

inline void i32(Bytes& out, int value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
    }
}

// Before 2123: the count of characters plus one, then one byte per character. From 2123 on: the
// count of UTF-8 bytes plus one, then the bytes.
inline void text(Bytes& out, const std::string& latin1, int version) {
    Bytes bytes;
    for (const char c : latin1) {
        const auto code = static_cast<unsigned char>(c);
        if (version >= 2123 && code >= 0x80) {
            bytes.push_back(static_cast<unsigned char>(0xC0 | (code >> 6)));
            bytes.push_back(static_cast<unsigned char>(0x80 | (code & 0x3F)));
        } else {
            bytes.push_back(code);
        }
    }
    i16(out, static_cast<int>(bytes.size()) + 1);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Groups of eight lines in base 4 from 2150 on, of ten lines in base 3 before; the first line of
// a group is the highest digit.
inline void tipwords(Bytes& out, const std::vector<int>& tips, int version) {
    const std::size_t perWord = version >= 2150 ? 8 : 10;
    const int base = version >= 2150 ? 4 : 3;
    for (std::size_t first = 0; first < tips.size(); first += perWord) {
        int word = 0;
        for (std::size_t p = first; p < tips.size() && p < first + perWord; ++p) {
            word = word * base + tips[p];
        }
        i16(out, word);
    }
}

inline void match(Bytes& out, const Match& m, int version) {
    text(out, m.name, version);
    i16(out, m.chances[0]);
    i16(out, m.chances[1]);
    if (version >= 211) {
        i16(out, m.chances[0]);
        i16(out, m.chances[1]);
    }
    if (version >= 200) {
        i16(out, -1);
        i16(out, -1);
        i16(out, m.tips.empty() ? 0 : 1);
    }
    if (version >= 211) {
        for (int t = 0; t < 3; ++t) {
            i16(out, -1);
        }
    }
    i16(out, m.result);
    if (version >= 2150) {
        i16(out, 0);
    }
    text(out, m.notes, version);
    if (version >= 211) {
        i16(out, 1);
        i16(out, 1);
    }
    if (version >= 2150) {
        for (const int value : {0, 0, 0, 0, 10}) {
            i16(out, value);
        }
    }
    i16(out, static_cast<int>(m.odds.size()));
    for (const auto& odds : m.odds) {
        for (const int value : odds) {
            if (version >= 200) {
                i32(out, value);
            } else {
                i16(out, value);
            }
        }
        if (version < 200) {
            text(out, "bookmaker", version);
        }
    }
    tipwords(out, m.tips, version);
}

// A file of version 2134 has the body of version 2130.
inline Bytes write(const Body& b, int fileVersion) {
    const int version = fileVersion == 2134 ? 2130 : fileVersion;
    Bytes out;
    const bool wide = version >= 2122;
    i16(out, b.matches);
    wide ? i32(out, b.lines) : i16(out, b.lines);
    i16(out, b.tipsUpToDate ? 1 : 0);
    if (version >= 200) {
        i16(out, b.hasDistribution ? 1 : 0);
        wide ? i32(out, b.calcLines) : i16(out, b.calcLines);
        i16(out, b.calcMatches);
    }
    if (version >= 200 && version <= 2149) {
        i16(out, b.matches); // matches with chances
    }
    i16(out, b.sort);
    if (version >= 2150) {
        for (int i = 0; i < 4; ++i) {
            i16(out, 0);
        }
    }
    if (version >= 200 && version <= 2130) {
        i16(out, 0);
    }
    if (version >= 200) {
        i16(out, b.notation);
    }
    for (const int value : {12, 100, b.unsuccessfulTries, 5, b.extraTries}) {
        i16(out, value);
    }
    if (version >= 211) {
        const int conditions = version < 2130 ? 3 : version < 2170 ? 4 : 5;
        for (int c = 0; c < conditions; ++c) {
            i16(out, b.condEnabled[static_cast<std::size_t>(c)] ? 1 : 0);
        }
        if (version <= 2169) {
            for (int c = 0; c < conditions; ++c) {
                i16(out, 0);
            }
        }
        for (int c = 0; c < conditions; ++c) {
            i16(out, 0);
        }
        i16(out, b.condAsCounts ? 1 : 0);
        for (const int value : b.ranges) {
            i16(out, value);
        }
        for (int i = 0; i < 12; ++i) {
            i16(out, 0);
        }
    }
    if (version >= 2130) {
        i16(out, b.probPerMille ? 1 : 0);
        for (const int value : b.prob) {
            i16(out, value);
        }
    }
    if (version >= 2170) {
        for (int i = 0; i < 6; ++i) {
            i16(out, b.equals);
        }
        for (int i = 0; i < 6; ++i) {
            i16(out, b.equalsCalc);
        }
        for (int list = 0; list < 2; ++list) {
            for (const int value : {0, 1, 2, 3, 4, 0}) {
                i16(out, value);
            }
        }
        for (int record = 0; record < 2; ++record) {
            for (const int value : {0, 1, 0, 0, 0, 0}) {
                i16(out, value);
            }
        }
    } else if (version >= 211) {
        i16(out, b.equals);
        i16(out, b.equalsCalc);
    }
    if (version >= 2150) {
        for (int i = 0; i < 7; ++i) {
            i16(out, 0);
        }
    }
    if (version >= 2190) {
        i16(out, 0);
    }
    for (const Match& m : b.records) {
        if (version < 200) {
            i16(out, m.bPresent ? 1 : 0);
            if (!m.bPresent) {
                continue;
            }
        }
        match(out, m, version);
    }
    if (version >= 2122) {
        for (int set = 0; set < 3; ++set) {
            i16(out, 0);
        }
        for (int line = 0; line < b.calcLines; line += 32) {
            i32(out, 0);
        }
    }
    if (version >= 2171) {
        i16(out, 0); // an inactive potential search
    }
    return out;
}

} // namespace oldvrt
