// Text import: the seven types, their separators and refusals, the limits of lines and memory,
// the completed document, imported documents saved and read back, and exported files read back.
#include <gtest/gtest.h>

#include "cmn/core/cmnprogress.h"
#include "cmn/core/cmnstream.h"
#include "tests/vrt/doclines.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/files/textexport.h"
#include "vrt/model/files/textimport.h"
#include "vrt/model/files/vrtfile.h"
#include "vrt/model/tips/crandom.h"

#include <algorithm>
#include <string>
#include <vector>
#include <wx/mstream.h>

namespace {

// Passes no memory limit, so importtextfile decides by itself how much it may use.
TextImportResult import(TipsDocumentModel& doc, const std::string& bytes, int type) {
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return importtextfile(doc, in, type);
}

// Fixes the memory in bytes that the import may count on, so the outcome at that limit does not
// depend on the machine running the test.
TextImportResult import(TipsDocumentModel& doc, const std::string& bytes, int type,
                        std::uint64_t memory) {
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return importtextfile(doc, in, type, memory);
}

// Tips are stored by match, then by line, so each text row is gathered across the matches. A tip
// value is the index into "1X2-"; a value above tipEmpty becomes a blank, which matches no
// expected row. Rows come in stored order, not in the order of the view.
std::vector<std::string> linesof(const TipsDocumentModel& doc) {
    static const char chars[] = "1X2-";
    std::vector<std::string> lines;
    for (int line = 0; line < doc.iCalcLines; ++line) {
        std::string text;
        for (int m = 0; m < doc.iCalcMatches; ++m) {
            const unsigned char tip = doc.aMatches[static_cast<std::size_t>(m)].pcTips[line];
            text += tip <= tipEmpty ? chars[tip] : ' ';
        }
        lines.push_back(text);
    }
    return lines;
}

using Lines = std::vector<std::string>;

std::string repeated(const std::string& row, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += row;
    }
    return text;
}

struct ImportCase {
    const char* name;
    int type;
    std::string bytes;
    Lines expected;
};

TEST(TextImport, TypesAndSeparators) {
    // A Totocalcio digit is a sum of 1 for a home tip, 2 for X and 4 for 2. In "36" the 3 allows 1
    // or X and the 6 allows X or 2, which makes 2 x 2 = 4 lines; the first match changes fastest,
    // giving 1X, XX, 12, X2. Without line ends a row is taken every 14 digits, and the two digits
    // left over in that case make no line.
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
        {"20 reversed matches",
         importReversedText,
         repeated("12\n", 20),
         {std::string(20, '1'), std::string(20, '2')}},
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
        TipsDocumentModel doc{DocumentDefaults{}};
        ASSERT_EQ(import(doc, c.bytes, c.type), importOk) << c.name;
        EXPECT_EQ(linesof(doc), c.expected) << c.name;
        // The import has to set the entered sizes as well as the calculated ones, so both pairs
        // must agree.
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
    const std::string row20(20, '1');
    // The line limit is 268,435,455. One row of twenty 7s stands for 3^20 = 3,486,784,401 lines
    // and fails alone. Seventeen 7s stand for 129,140,163 lines: two such rows still fit with
    // 258,280,326, and the third brings the sum to 387,420,489. In the reversed type a single row
    // of 21 characters is one match with 21 lines, so it fails for too few matches, not too many.
    const RefusalCase cases[] = {
        {"empty file", importText, "", importNotSuitable},
        {"only other characters", importText, "abc 345\r\n", importNotSuitable},
        {"rows of different length", importText, "1X2\n21\n", importNotSuitable},
        {"21 matches", importText, row20 + "1\n" + row20 + "1\n", importNotSuitable},
        {"one match", importText, "1\n2\n", importNotSuitable},
        {"one reversed match", importReversedText, std::string(21, 'X'), importNotSuitable},
        {"21 reversed matches", importReversedText, repeated("12\n", 21), importNotSuitable},
        {"21 reversed matches [310]", importReversed310, repeated("31\n", 21), importNotSuitable},
        {"21 reversed matches [123]", importReversed123, repeated("13\n", 21), importNotSuitable},
        {"Totocalcio digit 8 is skipped, 0 too", importTotocalcio, "0888", importNotSuitable},
        {"Totocalcio rows of one match", importTotocalcio, "1\n2\n7\n", importNotSuitable},
        {"Totocalcio row of 3^20 lines", importTotocalcio, std::string(20, '7') + "\n",
         importTooManyLines},
        {"Totocalcio rows adding up too far", importTotocalcio,
         std::string(17, '7') + "\n" + std::string(17, '7') + "\n" + std::string(17, '7') + "\n",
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

// A refused text file tells what is wrong, and where rows differ, the line of the file: blank
// lines count, CR LF ends one line, a CR alone one too.
TEST(TextImport, ARefusedTextFileTellsWhyAndInWhichLine) {
    const std::string row20(20, '1');
    const struct {
        int type;
        std::string bytes;
        const char* fault;
    } cases[] = {
        {importText, "1X2\n21\n", "Line 2 holds 2 tips; the first holds 3."},
        {importText, "\r\n1X2\r\n\r\n1X2\r\n1X\r\n1X\r\n",
         "Line 5 holds 2 tips; the first holds 3."},
        {importText, "12\r12\r1", "Line 3 holds 1 tips; the first holds 2."},
        {importReversedText, "1X2\n1X2\n1X2X\n", "Line 3 holds 4 tips; the first holds 3."},
        {importText, "abc 345\r\n", "The file holds no tips."},
        {importText, "1\n2\n",
         "A line needs tips for at least 2 matches; the lines of this file hold 1."},
        {importText, row20 + "1\n" + row20 + "1\n",
         "A line holds tips for at most 20 matches; the lines of this file hold 21."},
        {importReversedText, std::string(21, 'X'),
         "A reversed text file needs a line for each of at least 2 matches; this file has 1."},
        {importReversed310, repeated("31\n", 21),
         "A reversed text file has a line for each of at most 20 matches; this file has 21."},
    };
    for (const auto& c : cases) {
        TipsDocumentModel doc{DocumentDefaults{}};
        EXPECT_EQ(import(doc, c.bytes, c.type), importNotSuitable) << c.fault;
        EXPECT_EQ(doc.strImportFault, c.fault);
    }
    TipsDocumentModel doc{DocumentDefaults{}};
    // A successful import has to clear the text left by an earlier refusal, or the document would
    // go on showing a fault that no longer applies.
    doc.strImportFault = "earlier";
    EXPECT_EQ(import(doc, "1X\n21\n", importText), importOk);
    EXPECT_EQ(doc.strImportFault, "");
}

TEST(TextImport, AHugeTotocalcioFileIsRefusedWithoutAllocatingItsLines) {
    std::string text;
    for (int row = 0; row < 200000; ++row) {
        // One such row alone passes the line limit, and all of them together go far beyond 32
        // bits. The refusal has to come from counting, before any line record is made.
        text += "7777777777777777777\n";
    }
    TipsDocumentModel doc{DocumentDefaults{}};
    EXPECT_EQ(import(doc, text, importTotocalcio), importTooManyLines);
    EXPECT_EQ(doc.iLineRecords, 0);
}

// Totocalcio rows of twenty matches whose lines add up to `lines`: each row the largest system
// of doubles ("3") and triples ("7") that still fits.
std::string totocalciorows(long long lines) {
    std::string text;
    // At least the row of twenty 1s, which is one line, always fits, so the remainder shrinks in
    // each round and ends at exactly zero. For 7 lines the first row is a system of 6 (one 7 and
    // one 3), the second a single line.
    while (lines > 0) {
        long long best = 1;
        std::string row(20, '1');
        long long triples = 1;
        for (int sevens = 0; sevens <= 20; ++sevens, triples *= 3) {
            for (int threes = 0; sevens + threes <= 20; ++threes) {
                // This is 3^sevens times 2^threes. With at most twenty digits it never exceeds
                // 3^20, which is too large for 32 bits but fits a long long.
                const long long system = triples << threes;
                if (system <= lines && system > best) {
                    best = system;
                    row = std::string(sevens, '7') + std::string(threes, '3') +
                          std::string(20 - sevens - threes, '1');
                }
            }
        }
        text += row + "\n";
        lines -= best;
    }
    return text;
}

struct ImportLimitCase {
    const char* name;
    int type;
    std::string bytes;
    std::uint64_t memory;
    TextImportResult expected;
};

TEST(TextImport, TheLineLimitAndTheMemoryDecideSeparately) {
    // The cost is one figure per line, whatever the number of matches: the cases with two and with
    // four matches use the same value.
    const std::uint64_t line = importbytesperline();
    const std::string atLimit = totocalciorows(importLineLimit);
    // Too many lines and too little memory are different results. The first two cases both have
    // far too little memory, yet one line past the limit gives importTooManyLines, so the line
    // limit is judged first. The memory limit is inclusive: 7777 makes 81 lines, which import in
    // exactly 81 times the cost of a line and fail with one byte less.
    const ImportLimitCase cases[] = {
        {"lines up to the limit lack only memory", importTotocalcio, atLimit, 1 << 20,
         importReadError},
        {"one line past the limit", importTotocalcio, atLimit + std::string(20, '1') + "\n",
         1 << 20, importTooManyLines},
        {"81 lines in the memory of 81", importTotocalcio, "7777\n", 81 * line, importOk},
        {"81 lines in less", importTotocalcio, "7777\n", 81 * line - 1, importReadError},
        {"2 text lines in the memory of 2", importText, "12\n21\n", 2 * line, importOk},
        {"2 text lines in less", importText, "12\n21\n", 2 * line - 1, importReadError},
        {"2 reversed lines in less", importReversedText, "12\n21\n", 2 * line - 1, importReadError},
    };
    for (const ImportLimitCase& c : cases) {
        TipsDocumentModel doc{DocumentDefaults{}};
        EXPECT_EQ(import(doc, c.bytes, c.type, c.memory), c.expected) << c.name;
        if (c.expected == importReadError) {
            // A lack of memory must be noticed before the line records are allocated, so none may
            // be left behind.
            EXPECT_EQ(doc.iLineRecords, 0) << c.name;
        }
    }
}

TEST(TextImport, LinesBeyondTheFreeMemoryAreRefusedWithoutAllocatingThem) {
    // 268,435,455 lines take hundreds of gigabytes, more than the machine has.
    TipsDocumentModel doc{DocumentDefaults{}};
    EXPECT_EQ(import(doc, totocalciorows(importLineLimit), importTotocalcio), importReadError);
    EXPECT_EQ(doc.iLineRecords, 0);
}

// A window whose user answers the question about the lines of a large import.
class AnsweringHost : public DocumentHost {
public:
    // The member is initialised from the parameter of the same name: the outer name is the member,
    // the one in the parentheses the parameter.
    explicit AnsweringHost(bool answer) : answer(answer) {}
    wxString Title() const override { return "import"; }
    void MarkModified() override {}
    void RefreshView() override {}
    void ResetTicketPosition() override {}
    void ShowAllocationFailure() override {}
    ProgressMonitor& Progress() override { return progress; }
    // Each question is recorded with its number of lines, so a test can check that it was asked
    // once, with the right count, or not at all.
    bool ConfirmImportedLines(long long lines) override {
        asked.push_back(lines);
        return answer;
    }

    const bool answer;
    std::vector<long long> asked;
    // Progress() returns a reference to this member, so it must live as long as the host.
    SilentProgress progress;
};

struct QuestionCase {
    const char* name;
    int type;
    std::string bytes;
    bool answer;
    std::vector<long long> asked;
    TextImportResult expected;
};

// Thirteen bytes of Totocalcio stand for 531,441 lines: the user is asked before they are
// allocated, and nothing is allocated when the user declines.
TEST(TextImport, MoreLinesThanACalculationMakesAreConfirmedFirst) {
    std::string tenThousand;
    for (int line = 0; line < 10000; ++line) {
        tenThousand += "1X\n";
    }
    // Twelve 7s make 3^12 = 531,441 lines. Exactly 10,000 lines import although the host would
    // answer no, which shows that the question was not asked; the 10,001st line brings it up.
    const QuestionCase cases[] = {
        {"declined", importTotocalcio, "777777777777\n", false, {531441}, importDeclined},
        {"as many as a calculation", importText, tenThousand, false, {}, importOk},
        {"one more, confirmed", importText, tenThousand + "X1\n", true, {10001}, importOk},
        {"one more, declined", importText, tenThousand + "X1\n", false, {10001}, importDeclined},
    };
    for (const QuestionCase& c : cases) {
        TipsDocumentModel doc{DocumentDefaults{}};
        AnsweringHost host(c.answer);
        doc.AttachHost(&host);
        EXPECT_EQ(import(doc, c.bytes, c.type), c.expected) << c.name;
        EXPECT_EQ(host.asked, c.asked) << c.name;
        // After a refusal no record may exist; after a success there is one for each line.
        EXPECT_EQ(doc.iLineRecords, c.expected == importOk ? doc.iCalcLines : 0) << c.name;
        // The host is declared after the document and so is destroyed first. Without detaching it,
        // the document would be left with a dangling pointer.
        doc.AttachHost(nullptr);
    }
}

TEST(TextImport, SevensMultiplyLines) {
    TipsDocumentModel doc{DocumentDefaults{}};
    ASSERT_EQ(import(doc, "7777\n", importTotocalcio), importOk);
    EXPECT_EQ(doc.iCalcLines, 81);
    EXPECT_EQ(doc.iCalcMatches, 4);
    for (int m = 0; m < 4; ++m) {
        // Four triples make 3^4 = 81 lines, and in each match every tip takes a third of them, 27.
        EXPECT_EQ(doc.aMatches[m].aiTipCount, (TipCounts{27, 27, 27}));
    }
}

TEST(TextImport, PoolingFromEmptyTips) {
    TipsDocumentModel doc{DocumentDefaults{}};
    // The first match has one tip and one empty tip, so it is pooled with one empty tip. The
    // second is empty in both lines: it has no tips, is not pooled, and its counts and chances are
    // -1 instead of 0.
    ASSERT_EQ(import(doc, "--\n1-\n", importText), importOk);
    EXPECT_TRUE(doc.aMatches[0].bHasTips);
    EXPECT_TRUE(doc.aMatches[0].bPooled);
    EXPECT_EQ(doc.aMatches[0].iPoolEmptyTips, 1);
    EXPECT_FALSE(doc.aMatches[1].bHasTips);
    EXPECT_FALSE(doc.aMatches[1].bPooled);
    EXPECT_EQ(doc.aMatches[1].iEmptyCounted, -1);
    EXPECT_EQ(doc.aMatches[1].aiChance, (ChancePair{-1, -1}));
    EXPECT_EQ(doc.iPooledMatches, 1);
    EXPECT_FALSE(doc.bTipsFitChances);
    EXPECT_EQ(doc.iFloatingMatches, 0);
    // Both pooling flags of the document stay off, although one of its matches is pooled.
    EXPECT_FALSE(doc.bPooling);
    EXPECT_FALSE(doc.bPoolingActive);
    // The lines count the empty tips of the pooled match only.
    EXPECT_EQ(doc.apLines[0]->iEmptyTips, 1);
    EXPECT_EQ(doc.apLines[1]->iEmptyTips, 0);
}

TEST(TextImport, TheDocumentIsCompleted) {
    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
    // The conditions and the sorting start with values the import has to replace; from the
    // defaults alone, a missing reset could go unnoticed.
    doc.abCondEnabled.fill(true);
    doc.iSortKind = 2;
    doc.aiSortOptions = {1, 1, 3, 0};
    // The middle match is empty in all lines, and the two others hold each tip once. That gives
    // the counts of 1, 1, 1 around a match whose counts are -1.
    ASSERT_EQ(import(doc, "1-X\nX-1\n2-2\n", importText), importOk);
    EXPECT_TRUE(doc.bHasDistribution);
    EXPECT_TRUE(doc.bTipsFitChances);
    EXPECT_EQ(doc.iPooledMatches, 0);
    EXPECT_EQ(doc.iFloatingMatches, 0);
    EXPECT_EQ(doc.aMatches[0].aiTipCount, (TipCounts{1, 1, 1}));
    // Entered, calculated and current chances must all be the same, as a text file brings no
    // chances of its own and they come from the tip counts.
    EXPECT_EQ(doc.aMatches[0].aiChance, doc.aMatches[0].aiEnteredChance);
    EXPECT_EQ(doc.aMatches[0].aiChance, doc.aMatches[0].aiChanceCalc);
    EXPECT_EQ(doc.aMatches[0].aiImportCount, (TipCounts{1, 1, 1}));
    EXPECT_FALSE(doc.aMatches[1].bHasTips);
    EXPECT_EQ(doc.aMatches[1].aiTipCount, (TipCounts{-1, -1, -1}));
    EXPECT_EQ(doc.aMatches[2].aiTipCount, (TipCounts{1, 1, 1}));
    EXPECT_EQ(doc.abCondEnabled, (std::array<bool, 5>{false, false, false, false, true}));
    for (const int range : doc.aiCondRange) {
        // The value depends on the unit in use: 0 when the conditions are counts, otherwise 100.
        // The probability maximum below likewise is 1000 per mille or 100 percent.
        EXPECT_EQ(range, doc.bAppCondAsCounts ? 0 : 100);
    }
    EXPECT_EQ(doc.aiProbMax[0], doc.bProbPerMille ? 1000 : 100);
    EXPECT_TRUE(doc.bFiltersUnchanged);
    EXPECT_EQ(doc.iSortKind, 0);
    EXPECT_EQ(doc.aiSortOptions, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(TextImport, RememberedTypeNames) {
    // The keys are compared to the letter. The one for plain text is "nx", unlike the others,
    // which read like titles.
    EXPECT_EQ(importtypekey(importText), "nx");
    EXPECT_EQ(importtypekey(importReversedText), "Reversed Text File");
    EXPECT_EQ(importtypekey(importReversed310), "Reversed Text File [310]");
    EXPECT_EQ(importtypekey(importText123), "Text File [123]");
    EXPECT_EQ(importtypekey(importTotocalcio), "Totocalcio");
}

// Ties between chances computed from tip counts are broken by the program's random generator,
// in the same order on importing and on reading; from the same seed they come out the same.
constexpr std::uint32_t tieSeed = 7;

// Writes the body into memory and returns its bytes as a string, so that two documents can be
// compared by what they save. A return value of 0 from writevrtbody means success.
std::string savedbody(const TipsDocumentModel& doc) {
    ByteOutputStream out;
    EXPECT_EQ(writevrtbody(out, doc), 0);
    return {out.Bytes().begin(), out.Bytes().end()};
}

// The lines as far as a file holds them: a match without tips has none. In the order of their
// tips, as the file holds them in the order shown.
Lines storedlines(const TipsDocumentModel& doc) {
    Lines lines = linesof(doc);
    for (std::string& line : lines) {
        for (int m = 0; m < doc.iCalcMatches; ++m) {
            // An import leaves empty tips in such a match, but the file does not hold them, so the
            // column is blanked on both sides before comparing.
            if (!doc.aMatches[static_cast<std::size_t>(m)].bHasTips) {
                line[static_cast<std::size_t>(m)] = ' ';
            }
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The imported document, saved in the native format and read back as opening the file does,
// has the same lines and saves to the same bytes.
void expectsavedandreadback(TipsDocumentModel& doc, const char* name) {
    // The imported document goes through the same closing step as the copy does after reading.
    // Otherwise the two could differ for a reason that has nothing to do with the file.
    finishvrtload(doc);
    const std::string saved = savedbody(doc);
    TipsDocumentModel copy{DocumentDefaults{}};
    wxMemoryInputStream in(saved.data(), saved.size());
    // The generator is set back just before reading, so that ties are broken as they were on
    // importing. This works only if the document came from seededimport, which starts from the
    // same seed.
    ulSeed = tieSeed;
    // A failed ASSERT leaves only this helper; the calling test goes on with its next case.
    ASSERT_EQ(readvrtbody(in, copy, vrtWrittenVersion), 0) << name;
    finishvrtload(copy);
    EXPECT_EQ(copy.iCalcMatches, doc.iCalcMatches) << name;
    EXPECT_EQ(storedlines(copy), storedlines(doc)) << name;
    EXPECT_TRUE(copy.bFromTextImport) << name;
    // The comparison stands inside EXPECT_TRUE, so a failure does not print both bodies in full.
    EXPECT_TRUE(savedbody(copy) == saved) << name;
}

// The seed has to be set directly before the import, since each number drawn in between would
// change how ties fall.
TextImportResult seededimport(TipsDocumentModel& doc, const std::string& bytes, int type) {
    ulSeed = tieSeed;
    return import(doc, bytes, type);
}

TEST(TextImport, WhatIsImportedSavesAndReadsBack) {
    // The expected lines stay empty because the document is compared with its own saved copy. The
    // cases with dashes cover pooled matches and matches without tips; the last one makes three
    // lines at the full width of twenty matches.
    const ImportCase cases[] = {
        {"text", importText, "1X2\n2X1\n", {}},
        {"reversed 310", importReversed310, "31\n03\n", {}},
        {"empty tips", importText123, "1-3\n--2\n", {}},
        {"an empty match", importText, "--\n1-\n", {}},
        {"Totocalcio of two matches", importTotocalcio, "36\n", {}},
        {"Totocalcio of twenty", importTotocalcio, std::string(19, '1') + "7\n", {}},
    };
    for (const ImportCase& c : cases) {
        TipsDocumentModel doc{DocumentDefaults{}};
        ASSERT_EQ(seededimport(doc, c.bytes, c.type), importOk) << c.name;
        expectsavedandreadback(doc, c.name);
    }
}

// After the recount that follows a load, the imported document and its saved copy agree that
// the tips fit.
TEST(TextImport, AnEmptyMatchBesidePooledOnesLeavesTheTipsFittingAsWhenRead) {
    TipsDocumentModel doc{DocumentDefaults{}};
    // The first two matches have one tip and one empty tip each, the third has none at all. Each
    // line shows two dashes but counts one empty tip, because the third match is left out.
    ASSERT_EQ(import(doc, "1--\n-1-\n", importText), importOk);
    EXPECT_EQ(doc.iPooledMatches, 2);
    EXPECT_EQ(doc.iFloatingMatches, 1);
    EXPECT_EQ(doc.apLines[0]->iEmptyTips, 1);
    EXPECT_EQ(doc.apLines[1]->iEmptyTips, 1);
    finishvrtload(doc);
    // The recount runs on both documents after finishvrtload, and both must then say that the tips
    // fit.
    doc.RecountAfterLoad();
    EXPECT_TRUE(doc.bTipsFitChances);
    const std::string saved = savedbody(doc);
    TipsDocumentModel copy{DocumentDefaults{}};
    wxMemoryInputStream in(saved.data(), saved.size());
    ASSERT_EQ(readvrtbody(in, copy, vrtWrittenVersion), 0);
    finishvrtload(copy);
    copy.RecountAfterLoad();
    EXPECT_TRUE(copy.bTipsFitChances);
    EXPECT_TRUE(savedbody(copy) == saved);
}

// Whatever a row width gives, a document that is imported opens again once saved; what cannot
// be a document (fewer than two or more than twenty matches) is refused as not suitable.
TEST(TextImport, EveryRowWidthThatImportsSavesAndReadsBack) {
    for (const int type : {importText, importReversedText, importTotocalcio}) {
        // The widths run from 1 to one past maxMatches, so each end has a value just outside the
        // range allowed for matches.
        for (int width = 1; width <= maxMatches + 1; ++width) {
            const std::string row = std::string(static_cast<std::size_t>(width), '1') + "\n";
            const std::string name = importtypekey(type).ToStdString() + std::to_string(width);
            TipsDocumentModel doc{DocumentDefaults{}};
            // The row is given twice. For a text file this makes two lines of the given width; for
            // a reversed one it makes two matches, and the width is then the number of lines.
            const TextImportResult result = seededimport(doc, row + row, type);
            if (result == importOk) {
                expectsavedandreadback(doc, name.c_str());
            } else {
                // Either outcome is accepted for a width, but a refusal must be importNotSuitable;
                // a lack of memory or too many lines would be wrong here.
                EXPECT_EQ(result, importNotSuitable) << name;
            }
        }
    }
}

// Every line of ten matches, the first match changing fastest.
std::string fullsystemtext() {
    std::string text;
    for (int line = 0; line < 59049; ++line) {
        for (int m = 0, rest = line; m < 10; ++m, rest /= 3) {
            text += "1X2"[rest % 3];
        }
        text += "\r\n";
    }
    return text;
}

TEST(TextImport, AFullSystemOfTenMatchesImportsSavesAndReadsBack) {
    TipsDocumentModel text{DocumentDefaults{}};
    // These are more than 10,000 lines, but no host is attached, so there is nobody to ask and the
    // import goes ahead.
    ASSERT_EQ(seededimport(text, fullsystemtext(), importText), importOk);
    EXPECT_EQ(text.iCalcLines, 59049);
    EXPECT_EQ(text.iCalcMatches, 10);
    TipsDocumentModel toto{DocumentDefaults{}};
    ASSERT_EQ(import(toto, std::string(10, '7') + "\n", importTotocalcio), importOk);
    // The single Totocalcio row must expand in the same order as the text was built, with the
    // first match fastest; the lists are compared without sorting.
    EXPECT_EQ(linesof(toto), linesof(text));
    expectsavedandreadback(text, "full system");
}

struct ImportRoundTrip {
    int exportType;
    int notation;
    int importType;
    Lines lines;
};

TEST(TextImport, ExportedFilesReadBack) {
    // The fourth match is empty in all lines, so the dashes written for a match without tips are
    // read back too.
    const Lines text{"1X2-", "2X1-", "XX11"};
    const Lines toto{"1X21X21X21X21X", "22222222222222", "1111111111111X"};
    // Notations 1 and 2 only change the letter for a draw, which the plain text type accepts.
    // Notations 3 and 4 need their own import types, as the same digit means another tip: a 1 is X
    // in 310 but a home win in 123.
    const ImportRoundTrip trips[] = {
        {exportWindows, 0, importText, text},
        {exportUnix, 1, importText, text},
        {exportMac, 2, importText, text},
        {exportCommas, 0, importText, text},
        {exportUnix, 3, importText310, text},
        {exportWindows, 4, importText123, text},
        {exportTotocalcio, 0, importTotocalcio, toto},
        {exportTotocalcioSpecial, 3, importTotocalcio, toto},
    };
    for (const ImportRoundTrip& trip : trips) {
        TipsDocumentModel source{DocumentDefaults{}};
        filllines(source, trip.lines);
        source.iTipNotation = trip.notation;
        wxMemoryOutputStream out;
        ASSERT_TRUE(writetextfile(out, source, trip.exportType, {}));
        std::string bytes(out.GetSize(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        TipsDocumentModel copy{DocumentDefaults{}};
        ASSERT_EQ(import(copy, bytes, trip.importType), importOk) << trip.exportType;
        // For Totocalcio the lines must be exactly the three exported ones. The file ends with the
        // count, here a "3", which is also a valid digit for 1 or X and must not be read as
        // another row.
        EXPECT_EQ(linesof(copy), trip.lines) << trip.exportType << " " << trip.notation;
    }
}

} // namespace
