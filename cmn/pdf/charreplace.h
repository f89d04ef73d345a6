// The replacement of characters that the report's fonts cannot show.
//
// The core font shows the characters of Windows-1252; a built-in table changes some others into
// similar characters of that set. The added fonts show what their files hold; a best-fit table,
// read from "bestfit.txt", offers similar characters for the others. Whatever can be neither
// shown nor changed becomes the user's replacement character. Both tables belong to the
// application and serve every report of a run.
//
// Code points are Unicode scalar values; a text's characters are taken one by one, so a
// character above U+FFFF is one character here too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>
#include <wx/string.h>

struct Cp1252Pair {
    uint32_t source;
    uint32_t target; // the source itself when the core font shows it
};

struct BestFitPair {
    uint32_t source;
    uint32_t replacement;
};

// -1, 0 or 1 by the source.
int CmpCp1252(const Cp1252Pair* a, const Cp1252Pair* b);
// -1, 0 or 1 by source x 65536 + replacement, where the replacement counts only when both pairs
// have one (not 0): the pairs of one source stand together, ordered by replacement.
int CmpBestfit(const BestFitPair* a, const BestFitPair* b);

// Pairs kept in the order of their comparator.
template <typename Pair, int (*Cmp)(const Pair*, const Pair*)> class SortedPairs {
public:
    bool empty() const { return m_pairs.empty(); }
    size_t size() const { return m_pairs.size(); }
    const Pair& operator[](size_t i) const { return m_pairs[i]; }
    // Adds pairs, each at its sorted place.
    void Add(const std::vector<Pair>& pairs) {
        m_pairs.insert(m_pairs.end(), pairs.begin(), pairs.end());
        std::stable_sort(m_pairs.begin(), m_pairs.end(), Less);
    }
    // The first place whose pair does not compare below the key.
    size_t LowerBound(const Pair& key) const {
        return std::lower_bound(m_pairs.begin(), m_pairs.end(), key, Less) - m_pairs.begin();
    }

private:
    static bool Less(const Pair& a, const Pair& b) { return Cmp(&a, &b) < 0; }
    std::vector<Pair> m_pairs;
};

// The built-in table of the core font.
using _cp1252Array = SortedPairs<Cp1252Pair, CmpCp1252>;
// The best-fit table of the added fonts; its code points lie in U+0000..U+FFFF.
using _bestfitarray = SortedPairs<BestFitPair, CmpBestfit>;

// The application's two tables, created empty at start-up.
struct PdfCharTables {
    _cp1252Array cp1252;
    _bestfitarray bestfit;
};

// The code points that an added font holds, ascending.
using PdfCodePoints = std::vector<uint32_t>;
bool pdfholdscharacter(const PdfCodePoints& characters, uint32_t codePoint);

// Fills the built-in table with its 469 pairs unless it holds pairs already.
void initializecp1252array(_cp1252Array& table);

// A larger "bestfit.txt" is no table of the program's.
constexpr size_t MAX_BESTFIT_BYTES = 4 << 20;
// Reads "bestfit.txt" into the table: pairs of hexadecimal numbers (source, replacement; a
// prefix 0x is allowed) separated by blanks, tabs and line ends, up to the first token that is
// no number. Every byte that cannot belong to a number or a separator is dropped first ("U+0100"
// reads as 0100). Pairs with a code point above U+FFFF, which the table cannot tell apart, and
// pairs without a replacement (0) are skipped. False when the path is empty or the file cannot be
// opened or is larger than MAX_BESTFIT_BYTES; true otherwise, also for a file without pairs.
bool loadbestfitarray(const wxString& path, _bestfitarray& table);

// The place of the pair with the key's source, or -1.
int IndexEx(const _cp1252Array& table, const Cp1252Pair& key);
// The place of the first pair equal to the key (its source, and its replacement when the key
// has one), or -1.
int IndexEx(const _bestfitarray& table, const BestFitPair& key);

// The text for the core font: characters of Windows-1252 stay; others are changed into the
// built-in table's similar character when `similarOn` is set (counted in `similar`), or else
// replaced (counted in `unsupported`). The 27 characters that Windows-1252 places at 0x80..0x9F
// stay without counting. Both counts start from 0.
wxString remove_nonpc1252_chars(const _cp1252Array& table, const wxString& text,
                                unsigned& unsupported, unsigned& similar, wxChar replacement,
                                bool similarOn);

// The text for an added font that holds `characters`: characters it holds stay; with
// `similarOn` the best-fit pairs of a character are tried from the highest replacement down and
// the first one the font holds is taken (counted in `similar`); else the replacement character
// stands in (counted in `unsupported`), whether the font holds it or not.
wxString ReplaceUnsupportedChars(const _bestfitarray& table, const PdfCodePoints& characters,
                                 const wxString& text, unsigned& unsupported, unsigned& similar,
                                 wxChar replacement, bool similarOn);
