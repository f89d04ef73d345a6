// Text import: the seven types, their separators and refusals, the completed document, and
// exported files read back.
#include <gtest/gtest.h>

#include "doclines.h"
#include "vrt/model/docdefaults.h"
#include "vrt/model/textexport.h"
#include "vrt/model/textimport.h"
#include "vrt/model/tipsdocmodel.h"

#include <string>
#include <vector>
#include <wx/mstream.h>

namespace {

// Imports from memory, so no files are needed. The stream reads the caller's bytes without copying
// them, and both outlive the call.
TextImportResult import(TipsDocumentModel& doc, const std::string& bytes, int type) {
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return importtextfile(doc, in, type);
}

// Turns the document back into one text for each line. The tips are stored by match, so a line is
// gathered across the matches, with the tip's value as index into "1X2-".
std::vector<std::string> linesof(const TipsDocumentModel& doc) {
    static const char chars[] = "1X2-";
    std::vector<std::string> lines;
    for (int line = 0; line < doc.iCalcLines; ++line) {
        std::string text;
        for (int m = 0; m < doc.iCalcMatches; ++m) {
            const unsigned char tip = doc.aMatches[static_cast<std::size_t>(m)].pcTips[line];
            // A value above tipEmpty becomes a blank instead of an index past the array, so it
            // shows up as a difference in the comparison.
            text += tip <= tipEmpty ? chars[tip] : ' ';
        }
        lines.push_back(text);
    }
    return lines;
}

using Lines = std::vector<std::string>;

// The expected lines hold one character for each match whichever way round the file is written, so
// normal and reversed files are compared alike.
struct ImportCase {
    const char* name;
    int type;
    std::string bytes;
    Lines expected;
};

TEST(TextImport, TypesAndSeparators) {
    // In a reversed file a row is a match: "1X2" and "2X1" give the lines "12", "XX" and "21". In
    // notation 310 the digits 3, 1 and 0 mean 1, X and 2. A Totocalcio digit is a sum of 1 for
    // "1", 2 for "X" and 4 for "2", so "36" crosses 1 or X with X or 2 and gives four lines.
    // Without line ends a row has 14 digits, and the two left over are dropped. The literals with
    // \x0E are split because the digits behind it would otherwise join the escape.
    const ImportCase cases[] = {
        {"rows are lines", importText, "1X2\r\n2X1\r\n", {"1X2", "2X1"}},
        {"rows are matches", importReversedText, "1X2\r\n2X1\r\n", {"12", "XX", "21"}},
        {"other draw letters", importText, "10\nxn\nN2", {"1X", "XX", "X2"}},
        {"separators and blank lines", importText, "\r\n1, X\n\n\n2, 1\n", {"1X", "21"}},
        {"Mac line ends", importText, "12\r21\r", {"12", "21"}},
        {"notation 310", importText310, "310\n-13\n", {"1X2", "-X1"}},
        {"reversed 310", importReversed310, "31\n03\n", {"12", "X1"}},
        {"notation 123", importText123, "123\n321\n", {"1X2", "2X1"}},
        {"reversed 123", importReversed123, "13\n2-\n", {"1X", "2-"}},
        {"Totocalcio expands the first match fastest",
         importTotocalcio,
         "36\n",
         {"1X", "XX", "12", "X2"}},
        {"Totocalcio rows follow each other", importTotocalcio, "\r12\r34\r", {"1X", "12", "X2"}},
        {"Totocalcio without line ends",
         importTotocalcio,
         "1111111111111122222222222222"
         "44",
         {std::string(14, '1'), std::string(14, 'X')}},
        {"Totocalcio special line ends",
         importTotocalcio,
         "\x0E"
         "14\x0E"
         "41\x0E",
         {"12", "21"}},
    };
    for (const ImportCase& c : cases) {
        // A new document for each case, so no lines or settings of the previous import can make a
        // case pass.
        TipsDocumentModel doc{DocumentDefaults{}};
        ASSERT_EQ(import(doc, c.bytes, c.type), importOk) << c.name;
        EXPECT_EQ(linesof(doc), c.expected) << c.name;
        // The current counts and those of the calculation must agree after an import, because both
        // come from the file.
        EXPECT_EQ(doc.iLines, doc.iCalcLines) << c.name;
        EXPECT_EQ(doc.iMatches, doc.iCalcMatches) << c.name;
        EXPECT_TRUE(doc.bFromTextImport) << c.name;
    }
}

struct RefusalCase {
    const char* name;
    int type;
    std::string bytes;
    TextImportResult expected;
};

TEST(TextImport, Refusals) {
    // Adding one tip to this row makes 21 matches, which the import refuses.
    const std::string row20(20, '1');
    // Characters that are no tips in the chosen type are skipped, so a file of nothing else counts
    // as unsuitable and not as empty lines. Each Totocalcio 7 triples the lines: nine of them make
    // 3^9 = 19683, and two rows of eight make 6561 + 6561 = 13122. Both pass the limit, the second
    // only as a sum over the rows.
    const RefusalCase cases[] = {
        {"empty file", importText, "", importNotSuitable},
        {"only other characters", importText, "abc 345\r\n", importNotSuitable},
        {"rows of different length", importText, "1X2\n21\n", importNotSuitable},
        {"21 matches", importText, row20 + "1\n" + row20 + "1\n", importNotSuitable},
        {"one match", importText, "1\n2\n", importNotSuitable},
        {"one reversed match", importReversedText, std::string(21, 'X'), importNotSuitable},
        {"too many lines", importText,
         [] {
             std::string text;
             // Counting up to and including the limit writes one row more than is allowed.
             for (int line = 0; line <= importLineLimit; ++line) {
                 text += "12\n";
             }
             return text;
         }(),
         importTooManyLines},
        {"too many reversed lines", importReversedText,
         std::string(importLineLimit + 1, '1') + "\n" + std::string(importLineLimit + 1, '2'),
         importTooManyLines},
        {"Totocalcio digit 8 is skipped, 0 too", importTotocalcio, "0888", importNotSuitable},
        {"Totocalcio row of 3^9 lines", importTotocalcio, "777777777\n", importTooManyLines},
        {"Totocalcio rows adding up too far", importTotocalcio, "77777777\n77777777\n",
         importTooManyLines},
        {"Totocalcio long rows with a line end inside", importTotocalcio,
         std::string(21, '1') + "\n" + std::string(14, '1'), importNotSuitable},
        {"unknown type", 8, "12\n21\n", importNotSuitable},
    };
    for (const RefusalCase& c : cases) {
        TipsDocumentModel doc{DocumentDefaults{}};
        EXPECT_EQ(import(doc, c.bytes, c.type), c.expected) << c.name;
    }
}

TEST(TextImport, AHugeTotocalcioFileIsRefusedWithoutAllocatingItsLines) {
    std::string text;
    // Nine sevens already pass the limit, so the first row is enough to refuse the file. The many
    // rows check that adding up the counts does not go wrong either.
    for (int row = 0; row < 200000; ++row) {
        text += "7777777777777777777\n";
    }
    TipsDocumentModel doc{DocumentDefaults{}};
    EXPECT_EQ(import(doc, text, importTotocalcio), importTooManyLines);
    // No line record may exist after the refusal: the lines have to be counted before they are
    // created.
    EXPECT_EQ(doc.iLineRecords, 0);
}

TEST(TextImport, SevensMultiplyLines) {
    TipsDocumentModel doc{DocumentDefaults{}};
    // Four matches with three tips each make 3^4 = 81 lines, and every tip of a match stands in a
    // third of them, 81 / 3 = 27.
    ASSERT_EQ(import(doc, "7777\n", importTotocalcio), importOk);
    EXPECT_EQ(doc.iCalcLines, 81);
    EXPECT_EQ(doc.iCalcMatches, 4);
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(doc.aMatches[m].aiTipCount, (TipCounts{27, 27, 27}));
    }
}

TEST(TextImport, PoolingFromEmptyTips) {
    TipsDocumentModel doc{DocumentDefaults{}};
    // The first match has an empty tip and a 1, the second only empty tips. A match with both
    // kinds counts as pooled; one without a real tip has no tips at all, and its counts and
    // chances are -1.
    ASSERT_EQ(import(doc, "--\n1-\n", importText), importOk);
    EXPECT_TRUE(doc.aMatches[0].bHasTips);
    EXPECT_TRUE(doc.aMatches[0].bPooled);
    EXPECT_EQ(doc.aMatches[0].iPoolEmptyTips, 1);
    EXPECT_FALSE(doc.aMatches[1].bHasTips);
    EXPECT_FALSE(doc.aMatches[1].bPooled);
    EXPECT_EQ(doc.aMatches[1].iEmptyCounted, -1);
    EXPECT_EQ(doc.aMatches[1].aiChance, (ChancePair{-1, -1}));
    EXPECT_EQ(doc.iPooledMatches, 1);
    // One pooled match is enough for the tips not to fit the chances, yet pooling itself stays
    // switched off for the document.
    EXPECT_FALSE(doc.bTipsFitChances);
    EXPECT_EQ(doc.iFloatingMatches, 0);
    EXPECT_FALSE(doc.bPooling);
    EXPECT_FALSE(doc.bPoolingActive);
    // Counted along the line: "--" has two empty tips and "1-" has one.
    EXPECT_EQ(doc.apLines[0]->iEmptyTips, 2);
    EXPECT_EQ(doc.apLines[1]->iEmptyTips, 1);
}

TEST(TextImport, TheDocumentIsCompleted) {
    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
    // Conditions and sorting are set beforehand so that the checks below prove a reset and not
    // merely the defaults.
    doc.abCondEnabled.fill(true);
    doc.iSortKind = 2;
    doc.aiSortOptions = {1, 1, 3, 0};
    // The first and third matches have each tip once, the second has only empty tips. No match
    // mixes the two, so nothing is pooled and the tips fit the chances.
    ASSERT_EQ(import(doc, "1-X\nX-1\n2-2\n", importText), importOk);
    EXPECT_TRUE(doc.bHasDistribution);
    EXPECT_TRUE(doc.bTipsFitChances);
    EXPECT_EQ(doc.iPooledMatches, 0);
    EXPECT_EQ(doc.iFloatingMatches, 0);
    EXPECT_EQ(doc.aMatches[0].aiTipCount, (TipCounts{1, 1, 1}));
    // The import derives the chances from the tips, so the current, entered and calculated ones
    // must all be the same.
    EXPECT_EQ(doc.aMatches[0].aiChance, doc.aMatches[0].aiEnteredChance);
    EXPECT_EQ(doc.aMatches[0].aiChance, doc.aMatches[0].aiChanceCalc);
    EXPECT_EQ(doc.aMatches[0].aiImportCount, (TipCounts{1, 1, 1}));
    EXPECT_FALSE(doc.aMatches[1].bHasTips);
    EXPECT_EQ(doc.aMatches[1].aiTipCount, (TipCounts{-1, -1, -1}));
    EXPECT_EQ(doc.aMatches[2].aiTipCount, (TipCounts{1, 1, 1}));
    // Only the fifth condition stays enabled; the import switches the other four off.
    EXPECT_EQ(doc.abCondEnabled, (std::array<bool, 5>{false, false, false, false, true}));
    for (const int range : doc.aiCondRange) {
        // The expected values follow the document's own units, so the test holds for counts and
        // percentages, and below for percent and per mille.
        EXPECT_EQ(range, doc.bAppCondAsCounts ? 0 : 100);
    }
    EXPECT_EQ(doc.aiProbMax[0], doc.bProbPerMille ? 1000 : 100);
    EXPECT_TRUE(doc.bFiltersUnchanged);
    EXPECT_EQ(doc.iSortKind, 0);
    EXPECT_EQ(doc.aiSortOptions, (std::array<int, 4>{0, 0, 0, 0}));
}

// The keys are compared letter by letter. Plain text has the short "nx", unlike the descriptive
// names of the other types.
TEST(TextImport, RememberedTypeNames) {
    EXPECT_EQ(importtypekey(importText), "nx");
    EXPECT_EQ(importtypekey(importReversedText), "Reversed Text File");
    EXPECT_EQ(importtypekey(importReversed310), "Reversed Text File [310]");
    EXPECT_EQ(importtypekey(importText123), "Text File [123]");
    EXPECT_EQ(importtypekey(importTotocalcio), "Totocalcio");
}

struct RoundTrip {
    int exportType;
    int notation;
    int importType;
    Lines lines;
};

TEST(TextImport, ExportedFilesReadBack) {
    // The last match mixes empty tips with a 1, so the trips also show that empty tips survive.
    const Lines text{"1X2-", "2X1-", "XX11"};
    // These lines have 14 matches and no empty tips, as the Totocalcio rows need.
    const Lines toto{"1X21X21X21X21X", "22222222222222", "1111111111111X"};
    // Notations 0 to 2 are all read by the plain text import, 3 and 4 need the import of their own
    // digits. The Totocalcio exports are read back by the same import under notation 0 and 3.
    const RoundTrip trips[] = {
        {exportWindows, 0, importText, text},
        {exportUnix, 1, importText, text},
        {exportMac, 2, importText, text},
        {exportCommas, 0, importText, text},
        {exportUnix, 3, importText310, text},
        {exportWindows, 4, importText123, text},
        {exportTotocalcio, 0, importTotocalcio, toto},
        {exportTotocalcioSpecial, 3, importTotocalcio, toto},
    };
    for (const RoundTrip& trip : trips) {
        TipsDocumentModel source{DocumentDefaults{}};
        filllines(source, trip.lines);
        source.iTipNotation = trip.notation;
        wxMemoryOutputStream out;
        ASSERT_TRUE(writetextfile(out, source, trip.exportType, {}));
        // CopyTo fills a buffer that already has its size, so the string is made as long as the
        // stream first.
        std::string bytes(out.GetSize(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        // A second document, so that the lines compared can only come from the exported bytes.
        TipsDocumentModel copy{DocumentDefaults{}};
        ASSERT_EQ(import(copy, bytes, trip.importType), importOk) << trip.exportType;
        EXPECT_EQ(linesof(copy), trip.lines) << trip.exportType << " " << trip.notation;
    }
}

} // namespace
