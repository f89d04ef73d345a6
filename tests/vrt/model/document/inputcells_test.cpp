// The input window's cells as the document takes them, without a window: results by the tip
// notation, chances that must come to 100.0, odds within their limits and complete, rounding on
// the decimal digits typed, and what writing the rows changes in the document.
#include <gtest/gtest.h>

#include <string>

#include "tests/germannumbers.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/inputcells.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/linesort.h"

namespace {

// One row for one bookmaker: name, "Int.", result, three chances, three odds, notes.
using RowTexts = std::array<const char*, 10>;

// Builds the table that checkinputcells reads, laid out for one bookmaker. The columns are 0 name,
// 1 "Int.", 2 result, 3 to 5 the chances of home win, draw and away win, 6 to 8 the odds in the
// same order, and 9 the notes. The cell blocks expected by the tests count rows and columns from
// these zeros.
CellTable cells(std::initializer_list<RowTexts> rows) {
    CellTable table(static_cast<int>(rows.size()), inputcolumns(1));
    int r = 0;
    for (const RowTexts& row : rows) {
        // The bound is the table's column count, not the size of the row, and operator[] checks
        // nothing. So inputcolumns(1) must not exceed the ten texts of RowTexts; a new input
        // column needs a new entry there and in row().
        for (int c = 0; c < table.columns; ++c)
            table.At(r, c) = row[static_cast<size_t>(c)];
        ++r;
    }
    return table;
}

// Makes a row with a fixed name and notes and an empty "Int." cell. The odds default to empty, so
// a test of results or chances can leave them out. A test that needs text in "Int." has to spell
// out the ten cells itself.
RowTexts row(const char* result, const char* home, const char* draw, const char* away,
             const char* odds1 = "", const char* oddsX = "", const char* odds2 = "") {
    return {"Match", "", result, home, draw, away, odds1, oddsX, odds2, "notes"};
}

// ---- Rows that are read ---------------------------------------------------------------------

struct ReadCase {
    const char* name;
    // Index of the tip notation that decides how the result cell is read: 0 is 1X2, 1 is 102, 2 is
    // 1N2, 3 is 310 and 4 is 123.
    int notation;
    RowTexts texts;
    // Independent of the notation: 0 home win, 1 draw, 2 away win, -1 for an empty cell.
    int result;
    // Home and away chance in per mille. The draw is not held here, it is what remains up to 1000:
    // {455, 245} means a draw of 300. {-1, -1} stands for no chances.
    ChancePair chances;
};

class ReadableRow : public testing::TestWithParam<ReadCase> {};

// The two ASSERT lines must come first: without them a refused row would make rows[0] read past
// the end of an empty vector. The error's message is streamed only when the assertion fails, which
// is just when there is an error to dereference.
TEST_P(ReadableRow, GivesTheResultAndTheChances) {
    const ReadCase& c = GetParam();
    const InputCheck check = checkinputcells(cells({c.texts}), c.notation, false);
    ASSERT_FALSE(check.error) << check.error->message;
    ASSERT_EQ(check.rows.size(), 1u);
    EXPECT_EQ(check.rows[0].result, c.result);
    // Example for chances with two decimals: 33.35, 33.35 and 33.30 are 333.5, 333.5 and 333.0 per
    // mille. Cut to whole numbers they give 999, and the one left over goes to the largest
    // remainder, on a tie to the home win, hence {334, 333}. Rounding each by itself would give
    // 334 + 334 + 333 = 1001.
    EXPECT_EQ(check.rows[0].chances, c.chances);
}

// An empty chance is filled in as the rest up to 100 when the other two are typed, and a single
// 100 leaves zero for the others. Typed zeros with no other chance count as no chances at all, but
// 0.04 is more than zero: the rest is 99.96, and 0.4, 0 and 999.6 per mille become 0, 0 and 1000.
// The lambda at the end turns the name into the test's name, so names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Input, ReadableRow,
    testing::Values(
        ReadCase{"Notation310ThreeIsAHomeWin", 3, row("3", "", "", ""), 0, {-1, -1}},
        ReadCase{"Notation310OneIsADraw", 3, row("1", "", "", ""), 1, {-1, -1}},
        ReadCase{"Notation310ZeroIsAnAwayWin", 3, row("0", "", "", ""), 2, {-1, -1}},
        ReadCase{"Notation123TwoIsADraw", 4, row("2", "", "", ""), 1, {-1, -1}},
        ReadCase{"Notation1X2SmallX", 0, row("x", "", "", ""), 1, {-1, -1}},
        ReadCase{"Notation1X2SmallN", 0, row("n", "", "", ""), 1, {-1, -1}},
        ReadCase{"Notation1X2CapitalN", 0, row("N", "", "", ""), 1, {-1, -1}},
        ReadCase{"Notation1X2Zero", 0, row("0", "", "", ""), 1, {-1, -1}},
        ReadCase{"Notation1N2TakesX", 2, row("X", "", "", ""), 1, {-1, -1}},
        ReadCase{"Notation102AwayWin", 1, row("2", "", "", ""), 2, {-1, -1}},
        ReadCase{"NoResult", 0, row("", "", "", ""), -1, {-1, -1}},
        ReadCase{"AllThreeChances", 0, row("", "45.5", "30", "24.5"), -1, {455, 245}},
        ReadCase{"TheEmptyDrawIsTheRest", 0, row("", "45", "", "30"), -1, {450, 300}},
        ReadCase{"TheEmptyHomeChanceIsTheRest", 0, row("", "", "25", "30"), -1, {450, 300}},
        ReadCase{"OneChanceOf100", 0, row("", "100", "", ""), -1, {1000, 0}},
        ReadCase{"TwoZerosAndAnEmptyChance", 0, row("", "0", "0", ""), -1, {-1, -1}},
        ReadCase{"ChanceOf33_35RoundsUp", 0, row("", "33.35", "", "33.3"), -1, {334, 333}},
        ReadCase{"DecimalComma", 0, row("", "1,5", "", "98,5"), -1, {15, 985}},
        ReadCase{"BlanksAroundTheChances", 0, row("", " 45\t", "", "30 "), -1, {450, 300}},
        // Chances typed with two decimals that add up to exactly 100: the stored per mille add
        // up to 1000, each as near to the typed chance as that allows.
        ReadCase{
            "TypedSumOf100WithTwoDecimals", 0, row("", "33.35", "33,35", "33.30"), -1, {334, 333}},
        ReadCase{"ThirdsWithTwoDecimals", 0, row("", "33.33", "33.34", "33.33"), -1, {333, 333}},
        ReadCase{
            "TheLargestRemainderRoundsUp", 0, row("", "33.34", "33.33", "33.33"), -1, {334, 333}},
        ReadCase{"TwoHalvesAndAnEmptyZero", 0, row("", "50.05", "", "49.95"), -1, {501, 499}},
        ReadCase{
            "TheEmptyChanceGetsTheTypedRest", 0, row("", "33.35", "", "33.35"), -1, {334, 333}},
        ReadCase{"ATinyChanceIsNoZero", 0, row("", "0.04", "0", ""), -1, {0, 1000}},
        ReadCase{"ZerosWithDecimals", 0, row("", "0.00", "", "0,0"), -1, {-1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Rows that are refused ------------------------------------------------------------------

struct ErrorCase {
    const char* name;
    int notation;
    RowTexts texts;
    const char* message;
    // First row, last row, first column, last column, both ends included: {0, 0, 6, 8} is the
    // three odds cells of the first row.
    CellBlock cells;
};

class RefusedRow : public testing::TestWithParam<ErrorCase> {};

// An unreadable entry is reported at its own cell, a wrong sum or incomplete odds at the block of
// three cells.
TEST_P(RefusedRow, ShowsTheMessageAtTheCells) {
    const ErrorCase& c = GetParam();
    const InputCheck check = checkinputcells(cells({c.texts}), c.notation, false);
    ASSERT_TRUE(check.error);
    EXPECT_EQ(check.error->message, c.message);
    EXPECT_EQ(check.error->cells, c.cells);
    // A refused input hands back no rows, so there is nothing half read that could be written into
    // the document.
    EXPECT_TRUE(check.rows.empty());
}

// The "Int." cell's text as its check box shows it: Apply marks an interim result exactly when
// the box shows a tick.
TEST(InputCells, TheInterimMarkIsReadAsItsCheckBoxShowsIt) {
    const std::pair<const char*, bool> cases[] = {{"", false},     {"0", false}, {"FALSE", false},
                                                  {"nein", false}, {"1", true},  {"x", true},
                                                  {"ja", true}};
    for (const auto& [text, interim] : cases) {
        // The row is spelled out because row() leaves "Int." empty. The result "1" gives the mark
        // a result to belong to.
        const InputCheck check =
            checkinputcells(cells({{"Match", text, "1", "", "", "", "", "", "", ""}}), 0, false);
        ASSERT_FALSE(check.error) << text;
        EXPECT_EQ(check.rows[0].interim, interim) << text;
    }
}

// These texts have the decimal point, as checkinputcells words them when its last argument is
// false. The forms with the comma are spelled out in the test of the decimal comma.
const char* const chancesUnreadable =
    "'Chances' are unreadable!\nValid entries are numbers from 0.0 to 100.0";
const char* const oddsUnreadable =
    "'Odds' are unreadable!\nValid entries are numbers from 1.00 to 32000.00";
const char* const sumWrong = "Invalid 'Chances': The sum is not 100.0";
// The sum concerns all three chances, so the block spans columns 3 to 5 even where only one cell
// is filled.
const CellBlock chanceCells{0, 0, 3, 5};

// Limits and sums are checked on the typed digits, before rounding: 100.0001 is refused although
// it would round to 100.0. 50.04 + 49.99 + 0 is 100.03, and 50.05 with 49.96 leaves -0.01 for the
// empty draw. The hexadecimal cases matter because strtod would take "0x2D" as 45 and "0x10" as
// 16, both within the limits.
INSTANTIATE_TEST_SUITE_P(
    Input, RefusedRow,
    testing::Values(
        ErrorCase{"Notation310RefusesX",
                  3,
                  row("X", "", "", ""),
                  "'Result' is unreadable!\nValid entries are '3', '1' and '0'.",
                  {0, 0, 2, 2}},
        ErrorCase{"Notation123RefusesX",
                  4,
                  row("X", "", "", ""),
                  "'Result' is unreadable!\nValid entries are '1', '2' and '3'.",
                  {0, 0, 2, 2}},
        ErrorCase{"Notation1X2RefusesThree",
                  0,
                  row("3", "", "", ""),
                  "'Result' is unreadable!\nValid entries are '1', 'X' (or also: '0' and 'N') "
                  "and '2'.",
                  {0, 0, 2, 2}},
        ErrorCase{"InterimMarkNeitherTickNorNone",
                  0,
                  {"Match", "maybe", "", "", "", "", "", "", "", ""},
                  "'Int.' is unreadable!\nValid entries are '1' or 'x' for a tick and '0' or an "
                  "empty cell for none.",
                  {0, 0, 1, 1}},
        ErrorCase{"ChanceAbove100", 0, row("", "100.1", "", ""), chancesUnreadable, {0, 0, 3, 3}},
        ErrorCase{"NegativeChance", 0, row("", "", "-1", ""), chancesUnreadable, {0, 0, 4, 4}},
        ErrorCase{"ChanceNoNumber", 0, row("", "", "", "abc"), chancesUnreadable, {0, 0, 5, 5}},
        ErrorCase{"HexadecimalChance", 0, row("", "0x2D", "", ""), chancesUnreadable, {0, 0, 3, 3}},
        ErrorCase{
            "ChanceJustAbove100", 0, row("", "100.0001", "", ""), chancesUnreadable, {0, 0, 3, 3}},
        ErrorCase{"OneChanceOf50", 0, row("", "50", "", ""), sumWrong, chanceCells},
        ErrorCase{"ThreeThirds", 0, row("", "33.3", "33.3", "33.3"), sumWrong, chanceCells},
        ErrorCase{"SumAbove100", 0, row("", "60", "", "50"), sumWrong, chanceCells},
        // The typed chances decide, not those rounded to one decimal: 50.0, 50.0 and 0.0 would add
        // up, 33.3 three times would not.
        ErrorCase{"TypedSumOf100_03", 0, row("", "50.04", "49.99", "0"), sumWrong, chanceCells},
        ErrorCase{"TypedSumOf100_01", 0, row("", "33.34", "33.34", "33.33"), sumWrong, chanceCells},
        ErrorCase{"TypedRestBelowZero", 0, row("", "50.05", "", "49.96"), sumWrong, chanceCells},
        ErrorCase{"HexadecimalOdds",
                  0,
                  row("", "", "", "", "0x10", "3", "4"),
                  oddsUnreadable,
                  {0, 0, 6, 6}},
        ErrorCase{
            "OddsBelowOne", 0, row("", "", "", "", "0.99", "3", "4"), oddsUnreadable, {0, 0, 6, 6}},
        ErrorCase{"OddsAbove32000",
                  0,
                  row("", "", "", "", "2", "32000.01", "4"),
                  oddsUnreadable,
                  {0, 0, 7, 7}},
        ErrorCase{"TwoOfThreeOdds",
                  0,
                  row("", "", "", "", "2.10", "3.40", ""),
                  "'Odds' incomplete: need three entries",
                  {0, 0, 6, 8}},
        ErrorCase{"OneOfThreeOdds",
                  0,
                  row("", "", "", "", "", "", "4"),
                  "'Odds' incomplete: need three entries",
                  {0, 0, 6, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

// With the decimal comma the cells are read, and the messages name the limits, as the window shows
// numbers then and as the cells read them: "45,0", "2,10", "32000,00".
TEST(InputCells, TheDecimalCommaReadsAndNamesTheNumbersInItsForm) {
    // In "32.000,00" the point groups the thousands and the comma is the decimal mark, which gives
    // exactly the upper limit. The odds are held in hundredths, so it is 3200000.
    const InputCheck check = checkinputcells(
        cells({row("", "33,5", "", "33,5", "2,10", "1.850", "32.000,00")}), 0, true);
    ASSERT_FALSE(check.error) << check.error->message;
    EXPECT_EQ(check.rows[0].chances, (ChancePair{335, 335}));
    ASSERT_EQ(check.rows[0].quotes.size(), 1u);
    EXPECT_EQ(check.rows[0].quotes[0].iOdds1, 210);
    EXPECT_EQ(check.rows[0].quotes[0].iOddsX, 185) << "odds are a fraction: the point is decimal";
    EXPECT_EQ(check.rows[0].quotes[0].iOdds2, 3200000);

    // Each row breaks one rule: a chance above the limit, a wrong sum, odds below 1 and odds of
    // 32000.01, a hundredth above the limit.
    const std::pair<RowTexts, const char*> refused[] = {
        {row("", "100,1", "", ""),
         "'Chances' are unreadable!\nValid entries are numbers from 0,0 to 100,0"},
        {row("", "50", "", ""), "Invalid 'Chances': The sum is not 100,0"},
        {row("", "", "", "", "0,99", "3", "4"),
         "'Odds' are unreadable!\nValid entries are numbers from 1,00 to 32000,00"},
        {row("", "", "", "", "2", "32.000,01", "4"),
         "'Odds' are unreadable!\nValid entries are numbers from 1,00 to 32000,00"},
    };
    for (const auto& [texts, message] : refused) {
        const InputCheck wrong = checkinputcells(cells({texts}), 0, true);
        ASSERT_TRUE(wrong.error) << message;
        EXPECT_EQ(wrong.error->message, message);
    }
}

// Chances and odds are fractions: with either setting a point and a comma are their decimal mark,
// also before three digits, and in a number with both the last one is.
TEST(InputCells, ChancesAndOddsTakeEitherSeparatorAsTheirDecimalMark) {
    // Puts the odds of the first bookmaker into an array, so that one comparison covers all three.
    // at(0) throws if the row has no quote, which fails the test instead of reading past the end.
    const auto quote = [](const InputRow& input) {
        const Quote& q = input.quotes.at(0);
        return std::array<int, 3>{q.iOdds1, q.iOddsX, q.iOdds2};
    };
    for (const bool decimalComma : {false, true}) {
        // Names the setting in a failure message, since the same expectations run for both.
        SCOPED_TRACE(decimalComma ? "decimal comma" : "decimal point");
        // "3,125" is 3.125 and rounds to 313 hundredths, and "10.000" is ten, not ten thousand. In
        // "1.250,5" and "1,250.5" the last separator is the decimal mark and the first groups
        // thousands, so both give 125050.
        const InputCheck check = checkinputcells(
            cells({row("", "", "", "", "2,5", "3,125", "2,75"),
                   row("", "", "", "", "4,125", "7,625", "1.375"),
                   row("", "", "", "", "1.250,5", "1,250.5", "10.000"),
                   row("", "33,333", "", "33.333", "3.125", "32.000,00", "32,000.00")}),
            0, decimalComma);
        ASSERT_FALSE(check.error) << check.error->message;
        EXPECT_EQ(quote(check.rows[0]), (std::array{250, 313, 275}));
        EXPECT_EQ(quote(check.rows[1]), (std::array{413, 763, 138}));
        EXPECT_EQ(quote(check.rows[2]), (std::array{125050, 125050, 1000}));
        EXPECT_EQ(quote(check.rows[3]), (std::array{313, 3200000, 3200000}));
        EXPECT_EQ(check.rows[3].chances, (ChancePair{333, 333}));

        // Refused with both settings: a separator repeated as in "1,2,3", a group of only two
        // digits before the decimal mark in "1.23,4", and 32000.001, which lies above the limit
        // although it would round to it.
        for (const RowTexts& texts :
             {row("", "", "", "", "1,2,3", "3", "4"), row("", "", "", "", "2", "1.23,4", "4"),
              row("", "", "", "", "2", "3", "32.000,001")}) {
            const InputCheck wrong = checkinputcells(cells({texts}), 0, decimalComma);
            ASSERT_TRUE(wrong.error) << texts[6] << texts[7] << texts[8];
            EXPECT_TRUE(wrong.error->message.StartsWith("'Odds' are unreadable!"));
        }
        const InputCheck wrong =
            checkinputcells(cells({row("", "33,33,3", "", "")}), 0, decimalComma);
        ASSERT_TRUE(wrong.error);
        EXPECT_TRUE(wrong.error->message.StartsWith("'Chances' are unreadable!"));
    }
}

// Odds are rounded once, half away from zero on the digits typed, not on a double's binary
// value: 1.005 as a double lies below 1.005.
TEST(InputCells, OddsAreRoundedFromTheDigitsTyped) {
    const std::pair<const char*, int> cases[] = {
        {"1.005", 101}, {"1,255", 126},     {"2.135", 214},         {"1.125", 113},
        {"1.124", 112}, {"32000", 3200000}, {"32.000,00", 3200000}, {" 2,5 ", 250},
    };
    for (const auto& [text, hundredths] : cases) {
        // The other two odds are filled with plain numbers because a single entry would be refused
        // as incomplete.
        const InputCheck check =
            checkinputcells(cells({row("", "", "", "", text, "3", "4")}), 0, false);
        ASSERT_FALSE(check.error) << text;
        EXPECT_EQ(check.rows[0].quotes.at(0).iOdds1, hundredths) << text;
    }
}

// Every cell is read before the chances are added up: an unreadable cell further down is shown
// before the wrong sum of the first row.
TEST(InputCells, UnreadableCellsComeBeforeSumsAndSumsBeforeIncompleteOdds) {
    // The first row's chances add up to 50 and the second row's odds of 0 are below 1. The
    // expected block is the odds cell in row 1.
    InputCheck check = checkinputcells(
        cells({row("", "50", "", ""), row("", "", "", "", "0", "2", "3")}), 0, false);
    ASSERT_TRUE(check.error);
    EXPECT_EQ(check.error->cells, (CellBlock{1, 1, 6, 6}));

    // Here the incomplete odds stand in the first row and the wrong sum in the second, so going
    // row by row would report the odds first.
    check = checkinputcells(
        cells({row("", "", "", "", "2", "", ""), row("", "50", "", "", "", "", "")}), 0, false);
    ASSERT_TRUE(check.error);
    EXPECT_EQ(check.error->message, sumWrong);
    EXPECT_EQ(check.error->cells, (CellBlock{1, 1, 3, 5}));
}

TEST(InputCells, ReadsNamesNotesInterimMarksAndOddsPerBookmaker) {
    // With two bookmakers the second one's odds take columns 9 to 11 and the notes move to column
    // 12, which makes 13 texts.
    CellTable table(1, inputcolumns(2));
    const std::array<const char*, 13> texts{"Home - Away", "1", "1", "", "", "",      "1.005",
                                            "3.5",         "4", "",  "", "", "a note"};
    for (int c = 0; c < table.columns; ++c)
        table.At(0, c) = texts[static_cast<size_t>(c)];
    const InputCheck check = checkinputcells(table, 0, false);
    ASSERT_FALSE(check.error);
    const InputRow& input = check.rows[0];
    EXPECT_EQ(input.name, "Home - Away");
    EXPECT_EQ(input.notes, "a note");
    EXPECT_TRUE(input.interim);
    EXPECT_EQ(input.result, 0);
    ASSERT_EQ(input.quotes.size(), 2u);
    EXPECT_EQ(input.quotes[0].iOdds1, 101);
    EXPECT_EQ(input.quotes[0].iOddsX, 350);
    EXPECT_EQ(input.quotes[0].iOdds2, 400);
    // Reading keeps a quote for a bookmaker without odds, so that the index in quotes remains the
    // bookmaker's number. Dropping empty quotes at the end is left to writeinputrows.
    EXPECT_TRUE(input.quotes[1].IsEmpty());
}

// ---- Writing into the document --------------------------------------------------------------

class WritingRows : public testing::Test {
protected:
    // The document holds two matches, so the tests here pass two rows, with empty cells for a
    // match that plays no part.
    WritingRows() { doc.iMatches = 2; }

    // Takes the same way as the input window's data: check the cells by the document's own
    // notation, then write the rows. It uses EXPECT because the ASSERT macros cannot be used in a
    // function that returns a value.
    InputChanges write(std::initializer_list<RowTexts> rows) {
        const InputCheck check = checkinputcells(cells(rows), doc.iTipNotation, false);
        EXPECT_FALSE(check.error);
        return writeinputrows(doc, check.rows);
    }

    // Must be declared before doc, which is constructed from it: members are built in the order of
    // their declaration and destroyed in reverse.
    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
};

TEST_F(WritingRows, WritesTheMatchesAndCountsOnlyRealChanges) {
    InputChanges changes = write({row("1", "50", "30", "20"), row("", "", "", "")});
    EXPECT_TRUE(changes.any);
    EXPECT_TRUE(changes.results);
    EXPECT_TRUE(changes.chances);
    EXPECT_EQ(doc.aMatches[0].strName, "Match");
    EXPECT_EQ(doc.aMatches[0].strNotes, "notes");
    EXPECT_EQ(doc.aMatches[0].iResult, 0);
    EXPECT_EQ(doc.aMatches[0].aiChance, (ChancePair{500, 200}));
    EXPECT_EQ(doc.aMatches[1].aiChance, (ChancePair{-1, -1}));

    // The same rows once more: changes are judged against what the document holds, not by whether
    // cells are filled.
    changes = write({row("1", "50", "30", "20"), row("", "", "", "")});
    EXPECT_FALSE(changes.any);
    EXPECT_FALSE(changes.results);
    EXPECT_FALSE(changes.chances);
}

// The chances come from the inverse odds, scaled to add up to one: 1/1.85, 1/3.40 and 1/4.50 are
// 0.5405, 0.2941 and 0.2222, together 1.0569. That gives 511 per mille for the home win and 210
// for the away win, leaving 279 for the draw.
TEST_F(WritingRows, AMatchWithOddsAndNoChancesTakesTheChancesOfItsOdds) {
    const InputChanges changes =
        write({row("", "", "", "", "1.85", "3.40", "4.50"), row("", "", "", "")});
    EXPECT_TRUE(changes.chances);
    EXPECT_EQ(doc.aMatches[0].aiChance, (ChancePair{511, 210}));
    EXPECT_EQ(doc.aMatches[0].aiEnteredChance, (ChancePair{-1, -1}));
    // Shown again unchanged, those chances are no change.
    EXPECT_FALSE(
        write({row("", "51.1", "27.9", "21", "1.85", "3.40", "4.50"), row("", "", "", "")}).any);
    // Chances that equal the ones derived from the odds must not become entered ones just because
    // the cells now contain them.
    EXPECT_EQ(doc.aMatches[0].aiEnteredChance, (ChancePair{-1, -1}));
}

TEST_F(WritingRows, EmptyOddsOfTheLastBookmakersAreDropped) {
    // The first match has odds from the first bookmaker only, the second has none. So one quote is
    // left for the first match and none for the second.
    CellTable table(2, inputcolumns(2));
    table.At(0, 6) = "2";
    table.At(0, 7) = "3";
    table.At(0, 8) = "4";
    const InputCheck check = checkinputcells(table, 0, false);
    ASSERT_FALSE(check.error);
    writeinputrows(doc, check.rows);
    EXPECT_EQ(doc.aMatches[0].aQuotes.size(), 1u);
    EXPECT_TRUE(doc.aMatches[1].aQuotes.empty());
}

TEST_F(WritingRows, ChangedResultsAreCountedAndSortedAnew) {
    // Both are set as if tips were counted and all orders sorted, so that what is cleared
    // afterwards was cleared by the write.
    doc.bCorrectTipsCounted = true;
    doc.abSlotValid.fill(true);
    write({row("", "", "", ""), row("2", "", "", "")});
    EXPECT_FALSE(doc.bCorrectTipsCounted);
    // A changed result makes a sort order stale only if it depends on results. Slots 0 to 7 and
    // the unsorted one must stay valid, and all others must be marked for sorting again.
    for (int slot = 0; slot < sortSlotCount; ++slot)
        EXPECT_EQ(doc.abSlotValid[slot], slot < 8 || slot == unsortedSlot) << slot;
    // The second match has a result and no interim mark, so the final matches can no longer be
    // zero.
    EXPECT_NE(doc.ulFinalMatches, 0u);
}

} // namespace
