// The filter windows' cells as the document takes them, without a window: a column of texts in,
// the normalised texts and the stored values out, or the message and the cells it marks; and
// the texts a filter set loads into the grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/casename.h"
#include "vrt/model/filters/filtercells.h"

namespace {

// Notation numbers as the checks and the loading functions take them. A name lists the characters
// for home win, draw and away win in this order, so one character changes its meaning with the
// notation: "1" reads as filterTip1 in 1X2 and 123, but as filterTipX in 310.
constexpr int n1X2 = 0;
constexpr int n310 = 3;
constexpr int n123 = 4;

// In a value this bit says that a gap may open behind it. The placeholder is no value of its own:
// a column "1", "*", "X" gives two values, with the bit on the first.
constexpr int p = filterPlaceholder;

// The flag bits of a value fixed to a row, counted from 0. The shift binds tighter than the "or",
// so the row moves up first and the fixed bit is added to it. The row must stay within 0 to 63.
constexpr int fixedat(int row) {
    return filterFixed | row << filterPositionShift;
}

// A grid of one column with a row for each text. Empty texts count as rows too, so the trailing ""
// in the cases decide how many free cells lie below the last value.
CellTable column(const std::vector<const char*>& texts) {
    CellTable table(static_cast<int>(texts.size()), 1);
    for (size_t row = 0; row < texts.size(); ++row)
        table.At(static_cast<int>(row), 0) = texts[row];
    return table;
}

// The flags of all sequences in one list. The borders between columns are lost, which does no harm
// in the cases here because their grids have a single column.
std::vector<int> flags(const FilterCheck& check) {
    std::vector<int> values;
    for (const FilterSequence& sequence : check.sequences)
        for (const FilterValue& value : sequence.Cells())
            values.push_back(value.iFlags);
    return values;
}

// One column and what a check makes of it, used by the standard and the professional suite alike.
// The cases fill the members by position, so a new member belongs at the end, with a default, or
// all cases have to change.
struct FilterColumnCase {
    const char* name;
    int notation;
    std::vector<const char*> in;
    // The normalised column; for an error, the cells as far as the check came.
    std::vector<const char*> out;
    // One entry for each stored value from top to bottom; cells that end up empty have none. A
    // case with a message leaves it empty, and it is not compared there.
    std::vector<int> stored;
    // The start of the message and the rows it marks; none for a column that is taken.
    const char* message = nullptr;
    // Rows count from 0 and both ends are marked. For "1", "X", "", "2" the block is 2 to 3: the
    // empty cell and the value that makes it a gap.
    int top = -1;
    int bottom = -1;
};

// GoogleTest accepts no blanks in the name of a parameterised test, so the readable title goes
// through casename. Names must also be unique within a suite.
std::string casetitle(const testing::TestParamInfo<FilterColumnCase>& info) {
    return casename(info.param.name);
}

// Judges one result against its case. The cells are compared for both outcomes, since a refused
// column hands its texts back as well; after that a case is either taken, with its flags, or
// refused, with message and block.
void expectcheck(const FilterCheck& check, const FilterColumnCase& c) {
    EXPECT_EQ(check.cells, column(c.out));
    if (c.message == nullptr) {
        // The text after << is evaluated only when the expectation fails, that is when there is an
        // error, so an empty one is not dereferenced here.
        EXPECT_FALSE(check.error) << check.error->message;
        EXPECT_EQ(flags(check), c.stored);
        return;
    }
    // It has to be an ASSERT: the lines below dereference the error. It leaves this helper only,
    // not the test that called it.
    ASSERT_TRUE(check.error);
    EXPECT_TRUE(check.error->message.StartsWith(c.message)) << check.error->message;
    // The block lists first row, last row, first column, last column; the column is 0 as the grid
    // has just one.
    EXPECT_EQ(check.error->cells, (CellBlock{c.top, c.bottom, 0, 0}));
    EXPECT_TRUE(check.sequences.empty());
}

// ---- The standard filter ------------------------------------------------------------------

const char* const gapMessage = "Empty cells before the first value or between the values\nare "
                               "not allowed in the standard filter.";
// Only the start is compared, because the text of the refused cell follows it. The whole wording
// has tests of its own.
const char* const unreadableMessage = "Value '";

class StandardColumn : public testing::TestWithParam<FilterColumnCase> {};

TEST_P(StandardColumn, IsTakenOrMarked) {
    expectcheck(checkstandardfilter(column(GetParam().in), GetParam().notation), GetParam());
}

// A cell holds exactly one tip or rank here, so "12" and "?" are refused. Blanks and tabs around a
// text go, but its spelling stays: " x " becomes "x" and is stored as filterTipX. Empty cells are
// allowed only below the last value. A lone value is refused with its own cell and the one below
// marked, rows 0 to 1, where the second value is to go.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardColumn,
    testing::Values(
        FilterColumnCase{"tips and ranks",
                         n1X2,
                         {"1", "X", "a", "C", ""},
                         {"1", "X", "a", "C", ""},
                         {filterTip1, filterTipX, filterFavourite, filterOutsider}},
        FilterColumnCase{"draw spellings",
                         n1X2,
                         {"0", "N", "n", ""},
                         {"0", "N", "n", ""},
                         {filterTipX, filterTipX, filterTipX}},
        FilterColumnCase{
            "trimmed", n1X2, {" x ", "2\t", ""}, {"x", "2", ""}, {filterTipX, filterTip2}},
        FilterColumnCase{"gap between values",
                         n1X2,
                         {"1", "X", "", "2"},
                         {"1", "X", "", "2"},
                         {},
                         gapMessage,
                         2,
                         3},
        FilterColumnCase{
            "gap before the first value", n1X2, {"", "1", ""}, {"", "1", ""}, {}, gapMessage, 0, 1},
        FilterColumnCase{"one value",
                         n1X2,
                         {"1", "", ""},
                         {"1", "", ""},
                         {},
                         "The sequence in column A needs at least two values.\nPlease enter a "
                         "second value below the first one.",
                         0,
                         1},
        FilterColumnCase{
            "two tips in a cell", n1X2, {"1", "12"}, {"1", "12"}, {}, unreadableMessage, 1, 1},
        FilterColumnCase{"any tip", n1X2, {"?", "1"}, {"?", "1"}, {}, unreadableMessage, 0, 0},
        FilterColumnCase{"310 home win and draw",
                         n310,
                         {"3", "1", "0"},
                         {"3", "1", "0"},
                         {filterTip1, filterTipX, filterTip2}},
        FilterColumnCase{
            "310 refuses X", n310, {"3", "X"}, {"3", "X"}, {}, unreadableMessage, 1, 1},
        FilterColumnCase{"123 tips",
                         n123,
                         {"1", "2", "3"},
                         {"1", "2", "3"},
                         {filterTip1, filterTipX, filterTip2}},
        FilterColumnCase{
            "123 refuses X", n123, {"X", "1"}, {"X", "1"}, {}, unreadableMessage, 0, 0}),
    casetitle);

TEST(StandardFilter, NamesTheTipsOfTheNotationInItsMessage) {
    // The error is dereferenced unasked, so the column must be refused in each notation it is
    // called with; the "?" in its first cell sees to that.
    const auto message = [](int notation) {
        return checkstandardfilter(column({"?", "1"}), notation).error->message;
    };
    EXPECT_EQ(message(n1X2), "Value '?' is unreadable! Valid entries are:\n'1', 'X' ('0', 'N') "
                             "and '2' for home win, draw and away win and\n'A', 'B' and 'C' for "
                             "favourite, neutral and outsider tip.");
    EXPECT_TRUE(message(n310).Contains("\n'3', '1' and '0' for home win")) << message(n310);
    EXPECT_TRUE(message(n123).Contains("\n'1', '2' and '3' for home win")) << message(n123);
}

// Unreadable cells and gaps are found column by column; the two-values rule comes after all and
// names the column by its letters, as the window labels it.
TEST(StandardFilter, ChecksColumnByColumnAndNumbersTheSequencesByTheirColumns) {
    // Three rows and four columns, filled step by step so that each call meets the next rule.
    CellTable cells(3, 4);
    cells.At(0, 0) = "1";
    cells.At(0, 1) = "1";
    cells.At(1, 1) = "2";
    cells.At(0, 3) = "Q";
    // Column 0 has a single value and would be refused too, but the unreadable "Q" in row 0 of
    // column 3 is reported first.
    EXPECT_EQ(checkstandardfilter(cells, n1X2).error->cells, (CellBlock{0, 0, 3, 3}));
    cells.At(0, 3) = "B";
    cells.At(1, 3) = "b";
    cells.At(0, 2) = "2";
    // With the "Q" gone, columns 0 and 2 both hold one value. The leftmost is reported, with rows
    // 0 to 1 marked.
    EXPECT_EQ(checkstandardfilter(cells, n1X2).error->cells, (CellBlock{0, 1, 0, 0}));
    cells.At(1, 0) = "X";
    // The error is kept in an object of its own, because the FilterCheck it comes from ends with
    // this statement.
    const std::optional<CellError> third = checkstandardfilter(cells, n1X2).error;
    ASSERT_TRUE(third);
    EXPECT_EQ(third->cells, (CellBlock{0, 1, 2, 2}));
    EXPECT_TRUE(third->message.StartsWith("The sequence in column C needs")) << third->message;
    // Without its only value, column 2 is simply empty. It breaks no rule and gives no sequence,
    // which leaves columns 0, 1 and 3.
    cells.At(0, 2) = "";
    const FilterCheck check = checkstandardfilter(cells, n1X2);
    ASSERT_FALSE(check.error);
    ASSERT_EQ(check.sequences.size(), 3u);
    EXPECT_EQ(check.sequences[1].iId, 1);
    // The number is the column in the grid, not the place in the list: the third sequence has 3,
    // as the empty column 2 is passed over but still counted.
    EXPECT_EQ(check.sequences[2].iId, 3);
    EXPECT_TRUE(check.sequences[2].bStandard);
}

// ---- The professional filter --------------------------------------------------------------

const char* const ambiguousMessage = "Value '";

// Unlike in the standard filter, a cell may allow several tips, joined by "or" into one value:
// "10" in the notation 310 is filterTipX | filterTip2. A single value is enough for a column.
class ProfessionalColumn : public testing::TestWithParam<FilterColumnCase> {};

TEST_P(ProfessionalColumn, IsTakenOrMarked) {
    expectcheck(checkprofessionalfilter(column(GetParam().in), GetParam().notation), GetParam());
}

// A placeholder ends up on the value before it, whether it came from a star behind that value, a
// star in front of the next one, a cell of its own or an empty cell in between: "1", "*1X" becomes
// "1*", "1X". Behind the last value it is dropped, as "3*" to "3" shows. In "fixed then free" the
// "=1" gains a star. In "fixed on both ends" the X between rows 0 and 2 can only stand in row 1
// and comes out as "=X".
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfessionalColumn,
    testing::Values(
        FilterColumnCase{"spaces removed",
                         n1X2,
                         {" 1 X ", "2", ""},
                         {"1X", "2", ""},
                         {filterTip1 | filterTipX, filterTip2}},
        FilterColumnCase{
            "double star", n1X2, {"1**", "X", ""}, {"1*", "X", ""}, {filterTip1 | p, filterTipX}},
        FilterColumnCase{
            "plus", n1X2, {"1+", "X", ""}, {"1*", "X", ""}, {filterTip1 | p, filterTipX}},
        FilterColumnCase{
            "two pluses", n1X2, {"1++", "X"}, {"1++", "X"}, {}, ambiguousMessage, 0, 0},
        FilterColumnCase{
            "star inside", n1X2, {"1", "1*X"}, {"1", "1*X"}, {}, ambiguousMessage, 1, 1},
        FilterColumnCase{"leading star",
                         n1X2,
                         {"1", "*1X", "2", ""},
                         {"1*", "1X", "2", ""},
                         {filterTip1 | p, filterTip1 | filterTipX, filterTip2}},
        FilterColumnCase{"trailing star",
                         n1X2,
                         {"1X*", "2", ""},
                         {"1X*", "2", ""},
                         {filterTip1 | filterTipX | p, filterTip2}},
        FilterColumnCase{
            "minus fixes", n1X2, {"-1", "", ""}, {"=1", "", ""}, {filterTip1 | fixedat(0)}},
        FilterColumnCase{"fixed with star before",
                         n1X2,
                         {"1", "", "X", "=*1"},
                         {"1*", "", "X*", "=1"},
                         {filterTip1 | p, filterTipX | p, filterTip1 | fixedat(3)}},
        FilterColumnCase{"marks alone",
                         n1X2,
                         {"1", "*", "=", "X"},
                         {"1*", "", "", "X"},
                         {filterTip1 | p, filterTipX}},
        FilterColumnCase{"empty cell makes a placeholder",
                         n1X2,
                         {"1", "", "X", ""},
                         {"1*", "", "X", ""},
                         {filterTip1 | p, filterTipX}},
        FilterColumnCase{"fixed then free",
                         n1X2,
                         {"=1", "X", "2", "", ""},
                         {"=1*", "X", "2", "", ""},
                         {filterTip1 | fixedat(0) | p, filterTipX, filterTip2}},
        FilterColumnCase{
            "fixed on both ends",
            n1X2,
            {"=1", "X", "=2", "", ""},
            {"=1", "=X", "=2", "", ""},
            {filterTip1 | fixedat(0), filterTipX | fixedat(1), filterTip2 | fixedat(2)}},
        FilterColumnCase{"any tip and ranks",
                         n1X2,
                         {"?", ".", "AB", ""},
                         {"?", "?", "AB", ""},
                         {filterAnyTip, filterAnyTip, filterFavourite | filterNeutral}},
        FilterColumnCase{"unreadable", n1X2, {"1", "1Y"}, {"1", "1Y"}, {}, unreadableMessage, 1, 1},
        FilterColumnCase{
            "310", n310, {"3", "10", ""}, {"3", "10", ""}, {filterTip1, filterTipX | filterTip2}},
        FilterColumnCase{"310 refuses X", n310, {"X"}, {"X"}, {}, unreadableMessage, 0, 0},
        FilterColumnCase{"123", n123, {"2", "3*", ""}, {"2", "3", ""}, {filterTipX, filterTip2}},
        FilterColumnCase{"123 refuses 0", n123, {"0"}, {"0"}, {}, unreadableMessage, 0, 0}),
    casetitle);

TEST(ProfessionalFilter, TheMessagesNameTheCellText) {
    // Each character of this cell is readable by itself; what is refused is the place of the star,
    // hence another message than for "1Y".
    EXPECT_EQ(checkprofessionalfilter(column({"1*X"}), n1X2).error->message,
              "Value '1*X' is ambiguous!\nThe placeholder '*' must be\nthe first or last "
              "character in a cell.");
    EXPECT_EQ(checkprofessionalfilter(column({"1Y"}), n1X2).error->message,
              "Value '1Y' is unreadable! Valid entries are:\n'1', 'X' ('0', 'N') and '2' for home "
              "win, draw and away win and\n'A', 'B' and 'C' for favourite, neutral and outsider "
              "tip,\n'*' and '?' as placeholders and '=' or '-' for fixation.");
}

// The position of a fixed value has six bits: a "=" further down is refused, not wrapped.
TEST(ProfessionalFilter, RefusesAValueFixedBelowRow64) {
    std::vector<const char*> texts(70, "");
    // Index 63 is the 64th row and the highest position that six bits can hold.
    texts[63] = "=1";
    texts[64] = "2";
    FilterCheck check = checkprofessionalfilter(column(texts), n1X2);
    ASSERT_FALSE(check.error);
    // The free value in row 64 stores no position and is therefore taken, although it stands below
    // the limit. It also puts the placeholder on the fixed value above it.
    EXPECT_EQ(flags(check), (std::vector<int>{filterTip1 | fixedat(63) | p, filterTip2}));
    // Index 66 needs a seventh bit; cut to six it would turn into row 2. The cell marked is the
    // "=X" itself.
    texts[66] = "=X";
    check = checkprofessionalfilter(column(texts), n1X2);
    ASSERT_TRUE(check.error);
    EXPECT_EQ(check.error->cells, (CellBlock{66, 66, 0, 0}));
}

TEST(ProfessionalFilter, NumbersTheSequencesByTheColumnsThatHoldValues) {
    CellTable cells(2, 4);
    // Columns 0 and 2 stay empty, and this column has one value only.
    cells.At(0, 1) = "1";
    cells.At(0, 3) = "X";
    cells.At(1, 3) = "2";
    const FilterCheck check = checkprofessionalfilter(cells, n1X2);
    ASSERT_EQ(check.sequences.size(), 2u);
    EXPECT_EQ(check.sequences[0].iId, 0);
    // The second sequence stands in column 3 but has the number 1: columns without values are not
    // counted, whereas checkstandardfilter gives a sequence the number of its column.
    EXPECT_EQ(check.sequences[1].iId, 1);
    EXPECT_FALSE(check.sequences[1].bStandard);
    EXPECT_TRUE(checkprofessionalfilter(CellTable(3, 3), n1X2).sequences.empty());
}

// ---- Loading ------------------------------------------------------------------------------

FilterSet setof(bool standard, std::vector<std::vector<int>> sequences) {
    FilterSet set;
    // Numbers run from 0 without gaps, as checkprofessionalfilter gives them out.
    int id = 0;
    for (const auto& values : sequences) {
        std::vector<FilterValue> cells;
        for (const int flag : values)
            cells.emplace_back(flag);
        // The list is new in each round of the loop, so its contents can be moved into the
        // sequence.
        set.Sequences().emplace_back(standard, id++, std::move(cells));
    }
    return set;
}

// Empty cells are included, so an expected list needs as many texts as the grid has rows.
std::vector<wxString> columntexts(const CellTable& cells, int c) {
    std::vector<wxString> texts;
    for (int row = 0; row < cells.rows; ++row)
        texts.push_back(cells.At(row, c));
    return texts;
}

using Texts = std::vector<wxString>;

TEST(ProfessionalLoad, PutsFixedValuesInTheirRowsAndPlaceholdersInCellsOfTheirOwn) {
    const FilterSet set = setof(false, {{filterTip1 | fixedat(5), filterTipX},
                                        {filterTip1 | p, filterTipX},
                                        {filterTip1 | fixedat(0) | p, filterTipX, filterTip2}});
    // Eight rows and sixteen columns; each sequence goes into the column of its place in the set.
    const CellTable cells = professionalfiltercells(set, 8, 16, n1X2);
    // The fixed value goes to row 5 and leaves the rows above empty; the free one follows
    // directly, as there is no placeholder between them.
    EXPECT_EQ(columntexts(cells, 0), (Texts{"", "", "", "", "", "=1", "X", ""}));
    // The placeholder bit of the first value becomes a "*" in the next row and pushes the X down
    // to row 2. Checking such a column moves the star back onto the "1".
    EXPECT_EQ(columntexts(cells, 1), (Texts{"1", "*", "X", "", "", "", "", ""}));
    EXPECT_EQ(columntexts(cells, 2), (Texts{"=1", "*", "X", "2", "", "", "", ""}));
    EXPECT_EQ(cells.columns, 16);
}

// Loaded and checked again, the grid gives the same values.
TEST(ProfessionalLoad, ChecksBackToTheSameSet) {
    const FilterSet set = setof(false, {{filterTip1 | p, filterTipX | filterTip2, filterTip1},
                                        {filterAnyTip | fixedat(2) | p, filterOutsider | p, 1},
                                        {filterTip1 | fixedat(30), filterTip2 | fixedat(31)}});
    // The lowest value is fixed at index 31, so 32 rows are needed, more than the 13 passed in.
    const int rows = filterrows(set, 13);
    EXPECT_EQ(rows, 32);
    const CellTable cells = professionalfiltercells(set, rows, 16, n310);
    EXPECT_EQ(cells.At(30, 2), "=3");
    // The notation must be the one the cells were written in: a "1" written as a draw in 310 would
    // be read as a home win in 1X2.
    const FilterCheck check = checkprofessionalfilter(cells, n310);
    ASSERT_FALSE(check.error);
    EXPECT_TRUE(set.Equals(check.sequences));
}

TEST(StandardLoad, FillsTheColumnsThatHoldSequencesAndClosesThemUp) {
    const FilterSet set = setof(true, {{filterTip1, filterTipX}, {filterTip2, filterFavourite}});
    CellTable grid(3, 5);
    // In an empty grid the sequences take the columns from the left, so the second one is in
    // column 1. Its away win is written "0" in this notation.
    EXPECT_EQ(columntexts(standardfiltercells(set, grid, n310), 1), (Texts{"0", "A", ""}));
    grid.At(0, 0) = "1";
    // Now columns 0 and 3 hold something, and these two receive the sequences: the second one
    // moves from column 1 to column 3.
    grid.At(0, 3) = "2";
    const CellTable loaded = standardfiltercells(set, grid, n1X2);
    EXPECT_EQ(columntexts(loaded, 3), (Texts{"2", "A", ""}));
    // Closing up shifts filled columns to the left in their order: column 3 moves to column 1 and
    // is empty afterwards.
    const CellTable closed = closeupcolumns(loaded);
    EXPECT_EQ(columntexts(closed, 0), (Texts{"1", "X", ""}));
    EXPECT_EQ(columntexts(closed, 1), (Texts{"2", "A", ""}));
    EXPECT_EQ(columntexts(closed, 3), (Texts{"", "", ""}));
}

TEST(StandardLoad, FindsTheLongestRunOfEmptyColumns) {
    CellTable grid(2, 9);
    for (const int c : {0, 3, 8})
        grid.At(0, c) = "1";
    // The result is the first column and the length of the run. Filled columns 0, 3 and 8 leave
    // the runs 1 to 2 and 4 to 7, and the second is longer.
    EXPECT_EQ(emptycolumnrun(grid), std::make_pair(4, 4));
    grid.At(0, 6) = "1";
    // Column 6 cuts the long run into 4 to 5 and 7. Two runs of length 2 remain, and the leftmost
    // wins.
    EXPECT_EQ(emptycolumnrun(grid), std::make_pair(1, 2));
    grid.At(0, 8) = "";
    grid.At(0, 7) = "";
    // The run 7 to 8 now reaches the edge of the grid, but with length 2 it only draws level, so
    // the first run still wins.
    EXPECT_EQ(emptycolumnrun(grid), std::make_pair(1, 2));
    for (int c = 0; c < grid.columns; ++c)
        grid.At(0, c) = "1";
    // With no empty column there is no run at all, and the result is an empty optional instead of
    // a length of 0.
    EXPECT_FALSE(emptycolumnrun(grid));
}

} // namespace
