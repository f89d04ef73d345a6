/*
 * Checks how text is fitted to the characters a PDF font can show. Core fonts take Windows-1252,
 * for which a built-in table of similar characters is used; added fonts bring their own set of
 * characters and use pairs read from a "bestfit.txt". Both replacement functions keep what the
 * font has, put in a similar character if that is allowed, and otherwise a substitute sign, and
 * they report how often the last two happened. The tests go from the tables through the file
 * reader to the data installed with the program.
 */
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cmn/pdf/charreplace.h"
#include "cmn/pdf/pdffont.h"

namespace {

// The characters of Windows-1252.
bool incp1252(uint32_t c) {
    // The 27 characters that Windows-1252 places at 0x80 to 0x9F, with their Unicode values. The
    // control codes U+0080 to U+009F themselves do not belong to the set, which is why U+0085 is
    // replaced below.
    static const uint32_t high[] = {0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E,
                                    0x0192, 0x02C6, 0x02DC, 0x2013, 0x2014, 0x2018, 0x2019,
                                    0x201A, 0x201C, 0x201D, 0x201E, 0x2020, 0x2021, 0x2022,
                                    0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122};
    return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF) ||
           std::find(std::begin(high), std::end(high), c) != std::end(high);
}

const _cp1252Array& builtintable() {
    // Shared by the tests. Filling it again at each call is harmless, because a table that is
    // already filled stays as it is.
    static _cp1252Array table;
    initializecp1252array(table);
    return table;
}

// The counts per block locate a lost or added pair. Since the blocks do not overlap, their sum
// equals the table's size only if no pair lies outside them.
TEST(BuiltInTable, Holds469PairsByBlockWithThe27Identities) {
    const _cp1252Array& table = builtintable();
    ASSERT_EQ(table.size(), 469u);
    struct Block {
        const char* name;
        uint32_t first;
        uint32_t last;
        size_t pairs;
    };
    const Block blocks[] = {
        {"Latin Extended-A", 0x0100, 0x017F, 119},
        {"Latin Extended-B", 0x0180, 0x024F, 45},
        {"IPA extensions", 0x0250, 0x02AF, 1},
        {"spacing modifiers", 0x02B0, 0x02FF, 12},
        {"combining marks", 0x0300, 0x036F, 12},
        {"Greek", 0x0370, 0x03FF, 15},
        {"Cyrillic", 0x0400, 0x04FF, 1},
        {"Armenian, Arabic", 0x0500, 0x06FF, 2},
        {"punctuation", 0x2000, 0x206F, 29},
        {"super- and subscripts", 0x2070, 0x209F, 17},
        {"currency", 0x20A0, 0x20CF, 4},
        {"letterlike", 0x2100, 0x214F, 31},
        {"mathematical", 0x2200, 0x22FF, 21},
        {"technical", 0x2300, 0x23FF, 7},
        {"box drawing", 0x2500, 0x257F, 40},
        {"blocks, shapes", 0x2580, 0x25FF, 9},
        {"symbols", 0x2600, 0x27BF, 2},
        {"CJK", 0x3000, 0x30FF, 8},
        {"fullwidth", 0xFF00, 0xFFEF, 94},
    };
    size_t counted = 0;
    for (const Block& block : blocks) {
        size_t n = 0;
        for (size_t i = 0; i < table.size(); ++i)
            n += table[i].source >= block.first && table[i].source <= block.last;
        EXPECT_EQ(n, block.pairs) << block.name;
        counted += n;
    }
    EXPECT_EQ(counted, table.size()) << "a pair outside the blocks";

    std::vector<uint32_t> identities;
    for (size_t i = 0; i < table.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(table[i - 1].source, table[i].source) << "sorted and unique";
        }
        EXPECT_TRUE(incp1252(table[i].target)) << std::hex << table[i].source;
        // A source that Windows-1252 already has must map to itself. The sources start at U+0100
        // and are unique, so 27 such pairs are exactly the 27 characters listed in incp1252.
        if (table[i].source == table[i].target) {
            identities.push_back(table[i].source);
        } else {
            EXPECT_FALSE(incp1252(table[i].source)) << std::hex << table[i].source;
        }
    }
    EXPECT_EQ(identities.size(), 27u);
    for (uint32_t c : identities)
        EXPECT_TRUE(incp1252(c));
}

TEST(BuiltInTable, IsFilledOnce) {
    _cp1252Array table;
    initializecp1252array(table);
    initializecp1252array(table);
    EXPECT_EQ(table.size(), 469u);
    // The search goes by the source and ignores the target, so 0 will do. U+0100 and U+FF5E are
    // the first and last sources, and their neighbours outside are not found.
    EXPECT_EQ(IndexEx(table, Cp1252Pair{0x0100, 0}), 0);
    EXPECT_EQ(IndexEx(table, Cp1252Pair{0x00FF, 0}), -1);
    EXPECT_EQ(IndexEx(table, Cp1252Pair{0xFF5E, 0}), 468);
    EXPECT_EQ(IndexEx(table, Cp1252Pair{0xFF5F, 0}), -1);
}

TEST(CoreFontText, KeepsChangesOrReplacesEachCharacter) {
    struct Case {
        const wchar_t* text;
        bool similarOn;
        const wchar_t* expected;
        unsigned unsupported;
        unsigned similar;
    };
    // Three outcomes for a character: kept, which counts nowhere (the euro sign stays even with
    // similar characters on); replaced by a similar one; or replaced by "#". In the fourth last
    // but one row, Greek sigma, fullwidth A, minus and box line give "S A--" and four similar
    // ones. Tab and line feed pass through.
    const Case cases[] = {
        {L"\u00e9t\u00e9 \u00ff", false, L"\u00e9t\u00e9 \u00ff", 0, 0},
        {L"5 \u20ac", false, L"5 \u20ac", 0, 0},
        {L"5 \u20ac", true, L"5 \u20ac", 0, 0},
        {L"\u0100", true, L"A", 0, 1},
        {L"\u0100", false, L"#", 1, 0},
        {L"a\u0085b", true, L"a#b", 1, 0},
        {L"a\tb\n", true, L"a\tb\n", 0, 0},
        {L"\u0416", true, L"#", 1, 0},
        {L"\u0141\u00f3d\u017a", true, L"L\u00f3dz", 0, 2},
        {L"\u0160koda", false, L"\u0160koda", 0, 0},
        {L"\u03a3 \uff21\u2212\u2500", true, L"S A--", 0, 4},
        {L"\U0001F600x", true, L"#x", 1, 0},
        {L"\u007f", true, L"#", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.text));
        // Starting from 99 shows that the function sets both counts itself instead of adding to
        // what it finds.
        unsigned unsupported = 99;
        unsigned similar = 99;
        EXPECT_EQ(
            remove_nonpc1252_chars(builtintable(), c.text, unsupported, similar, '#', c.similarOn),
            c.expected);
        EXPECT_EQ(unsupported, c.unsupported);
        EXPECT_EQ(similar, c.similar);
    }
}

// A "bestfit.txt" written by the test.
class BestFitFile : public testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs that run at the same time from sharing the file.
        m_path = std::filesystem::temp_directory_path() /
                 ("pellaro-bestfit-" + std::to_string(::getpid()) + ".txt");
    }
    void TearDown() override { std::filesystem::remove(m_path); }

    std::vector<std::pair<uint32_t, uint32_t>> Load(const std::string& bytes) {
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before it is loaded. An earlier file is overwritten.
        std::ofstream(m_path, std::ios::binary) << bytes;
        _bestfitarray table;
        EXPECT_TRUE(loadbestfitarray(m_path.string(), table));
        std::vector<std::pair<uint32_t, uint32_t>> pairs;
        for (size_t i = 0; i < table.size(); ++i)
            pairs.emplace_back(table[i].source, table[i].replacement);
        return pairs;
    }

    std::filesystem::path m_path;
};

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

// Numbers are hexadecimal and are paired in reading order, regardless of line ends; a last one
// without a partner is dropped. A broken number such as "0x" or "1x2" ends the reading but keeps
// the pairs before it. The result is sorted by source and then by replacement, and a source may
// have several replacements.
TEST_F(BestFitFile, ReadsPairsAcrossLinesUpToTheFirstNonNumber) {
    const std::pair<const char*, Pairs> cases[] = {
        {"0x0100 0x0041\n0101\n61\n", {{0x100, 0x41}, {0x101, 0x61}}},
        {"0100 41\r\n0101 61\r\n0102\r\n", {{0x100, 0x41}, {0x101, 0x61}}},
        {"U+0100 U+0041\n", {{0x100, 0x41}}},
        {"0100 41 # a note\n", {{0xA, 0xE}, {0x100, 0x41}}}, // the note's hex letters stay
        {"\n\n\t0100\t\t0041\n\n", {{0x100, 0x41}}},
        {"0101 61 0100 41 0101 41", {{0x100, 0x41}, {0x101, 0x41}, {0x101, 0x61}}},
        {"0100 41 0x 42 0101 61", {{0x100, 0x41}}},
        {"0100 41 1x2 42", {{0x100, 0x41}}},
        {"", {}},
        {"0100", {}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Load(text), expected);
    }
}

// Unfit pairs are dropped as a whole, so the numbers after them stay paired correctly. Of the five
// pairs in the first text the source or replacement is too large in three and the replacement is 0
// in one, which leaves 0102 with 41.
TEST_F(BestFitFile, SkipsPairsTheTableCannotHold) {
    // U+10041 would alias onto A in the table's 16-bit key; U+0000 as replacement inserts nothing.
    EXPECT_EQ(Load("10041 42 0100 10041 0101 0 0102 41 FFFFFFFFFFFF 43"), (Pairs{{0x102, 0x41}}));
    _bestfitarray table;
    std::ofstream(m_path, std::ios::binary) << "10041 42\n";
    ASSERT_TRUE(loadbestfitarray(m_path.string(), table));
    EXPECT_EQ(IndexEx(table, BestFitPair{0x41, 0}), -1);
    EXPECT_EQ(IndexEx(table, BestFitPair{0x10041, 0}), -1);
}

// An empty name, a missing file, a directory and a file one byte over the limit all give false and
// leave the table empty.
TEST_F(BestFitFile, AMissingOrOversizedFileIsNotRead) {
    _bestfitarray table;
    EXPECT_FALSE(loadbestfitarray("", table));
    EXPECT_FALSE(loadbestfitarray(m_path.string() + ".missing", table));
    EXPECT_FALSE(loadbestfitarray(std::filesystem::temp_directory_path().string(), table));
    std::ofstream(m_path, std::ios::binary) << std::string(MAX_BESTFIT_BYTES + 1, ' ');
    EXPECT_FALSE(loadbestfitarray(m_path.string(), table));
    EXPECT_TRUE(table.empty());
}

TEST(AddedFontText, TriesTheHighestReplacementTheFontHolds) {
    _bestfitarray table;
    table.Add({{0x0141, 0x4C}, {0x0141, 0x0141}, {0x00C0, 0x41}});
    // The sorted table is C0/4C's neighbour order: U+00C0 at 0, then U+0141 with 4C at 1 and with
    // itself at 2. A replacement of 0 finds the first pair of the source; another value has to
    // match exactly.
    EXPECT_EQ(IndexEx(table, BestFitPair{0x0141, 0}), 1);
    EXPECT_EQ(IndexEx(table, BestFitPair{0x0141, 0x0141}), 2);
    EXPECT_EQ(IndexEx(table, BestFitPair{0x0141, 0x42}), -1);
    struct Case {
        PdfCodePoints font;
        bool similarOn;
        const wchar_t* expected;
        unsigned unsupported;
        unsigned similar;
    };
    // Replacements are tried from the highest down. A font with U+0141 keeps the letter, one
    // without it falls back to L, and each occurrence counts. With similar characters off, or with
    // neither in the font, "#" takes its place.
    const Case cases[] = {
        {{0x20, 0x4C, 0x0141}, true, L"\u0141 \u0141", 0, 0},
        {{0x20, 0x4C}, true, L"L L", 0, 2},
        {{0x20}, true, L"# #", 2, 0},
        {{0x20, 0x4C}, false, L"# #", 2, 0},
        {{0x4C}, true, L"L#L", 1, 2}, // even ASCII is looked up in the font
    };
    for (const Case& c : cases) {
        unsigned unsupported = 99;
        unsigned similar = 99;
        EXPECT_EQ(ReplaceUnsupportedChars(table, c.font, L"\u0141 \u0141", unsupported, similar,
                                          '#', c.similarOn),
                  c.expected);
        EXPECT_EQ(unsupported, c.unsupported);
        EXPECT_EQ(similar, c.similar);
    }
}

// The table and the fonts that the build puts beside the program.
TEST(InstalledData, TheBestFitTableServesTheAddedFonts) {
    const wxString fonts = wxString(PELLARO_DATA_DIR) + "/fonts/";
    _bestfitarray table;
    ASSERT_TRUE(loadbestfitarray(fonts + "bestfit.txt", table));
    EXPECT_GT(table.size(), 2000u);
    // The installed table has to fit 16-bit sources, and a pair that maps a character to itself
    // would bring nothing.
    for (size_t i = 0; i < table.size(); ++i) {
        ASSERT_LE(table[i].source, 0xFFFFu);
        ASSERT_NE(table[i].replacement, table[i].source);
    }
    const PdfFont font = PdfFontManager::Get().RegisterFont(fonts + "regularfont.otf", "Regular");
    PdfCodePoints characters;
    ASSERT_TRUE(font.GetSupportedUnicodeCharacters(characters));
    EXPECT_TRUE(pdfholdscharacter(characters, 0x0416));
    EXPECT_TRUE(pdfholdscharacter(characters, 0x03A9));
    // Two characters have a similar one in the font, the ideograph has none and becomes "?", and
    // the Cyrillic letter is in the font and stays uncounted.
    unsigned unsupported = 0;
    unsigned similar = 0;
    // Fullwidth A and U with diaeresis and macron (whose ü the font holds), a CJK ideograph.
    EXPECT_EQ(ReplaceUnsupportedChars(table, characters, L"\uff21\u01d6\u4e00\u0416", unsupported,
                                      similar, '?', true),
              L"A\u00fc?\u0416");
    EXPECT_EQ(unsupported, 1u);
    EXPECT_EQ(similar, 2u);
    EXPECT_TRUE(PdfFontManager::Get().RegisterFont(fonts + "boldfont.otf", "Bold").IsValid());
}

} // namespace
