// Blocks of grid cells without a grid: the selection rule, the text of a block, the block of a
// pasted text and where it fits, and the stored values that tell a changed grid.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "cmn/core/gridcells.h"

namespace {

CellTable table(std::initializer_list<std::initializer_list<const char*>> rows) {
    const int columns = rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size());
    CellTable cells(static_cast<int>(rows.size()), columns);
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (const char* text : row)
            cells.At(r, c++) = text;
        ++r;
    }
    return cells;
}

// ---- Selection rule ------------------------------------------------------------------------

struct SelectionCase {
    const char* name;
    std::set<std::pair<int, int>> selected;
    std::optional<CellBlock> block;
};

class SelectionRule : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionRule, GivesOneRectangleOrNothing) {
    const SelectionCase& c = GetParam();
    const auto selected = [&c](int row, int column) { return c.selected.count({row, column}) > 0; };
    EXPECT_EQ(selectionblock(6, 5, !c.selected.empty(), selected, 4, 3), c.block);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, SelectionRule,
    testing::Values(
        SelectionCase{"NoSelectionIsTheCurrentCell", {}, CellBlock{4, 4, 3, 3}},
        SelectionCase{"OneCell", {{1, 2}}, CellBlock{1, 1, 2, 2}},
        SelectionCase{
            "ARectangle", {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}, CellBlock{1, 3, 1, 2}},
        SelectionCase{"ARowToTheLastColumn", {{0, 3}, {0, 4}}, CellBlock{0, 0, 3, 4}},
        SelectionCase{"TwoBlocksSideBySide", {{1, 0}, {1, 1}, {1, 3}}, std::nullopt},
        SelectionCase{"TwoBlocksOneAboveTheOther", {{0, 1}, {2, 1}}, std::nullopt},
        SelectionCase{"AnLShape", {{1, 1}, {2, 1}, {2, 2}}, std::nullopt},
        SelectionCase{"RowsOfOtherColumns", {{1, 1}, {1, 2}, {2, 2}, {2, 3}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Block text and pasted text ------------------------------------------------------------

TEST(BlockText, EndsEveryRowWithACarriageReturnAndSeparatesCellsByTabs) {
    EXPECT_EQ(blocktext(table({{"a", "b"}, {"c", "d"}})), "a\tb\rc\td\r");
    EXPECT_EQ(blocktext(table({{"alone"}})), "alone\r");
    EXPECT_EQ(blocktext(table({{"", "x"}})), "\tx\r");
}

struct PasteCase {
    const char* name;
    const char* text;
    CellTable block;
};

class PastedText : public testing::TestWithParam<PasteCase> {};

TEST_P(PastedText, MakesTheBlock) {
    EXPECT_EQ(pastedcells(GetParam().text), GetParam().block);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PastedText,
    testing::Values(
        PasteCase{"LineFeeds", "1\t2\n3\t4\n", table({{"1", "2"}, {"3", "4"}})},
        PasteCase{"CarriageReturnsAndLineFeeds", "1\t2\r\n3\t4\r\n",
                  table({{"1", "2"}, {"3", "4"}})},
        PasteCase{"CarriageReturns", "1\t2\r3\t4\r", table({{"1", "2"}, {"3", "4"}})},
        PasteCase{"NoFinalLineEnd", "1\t2\n3\t4", table({{"1", "2"}, {"3", "4"}})},
        PasteCase{"ASingleCharacter", "7", table({{"7"}})},
        PasteCase{"RaggedRowsLeaveCellsEmpty", "1\t2\n3\n", table({{"1", "2"}, {"3", ""}})},
        PasteCase{"ATabBeforeTheLineEndMakesACell", "a\t\n", table({{"a", ""}})},
        PasteCase{"TwoCarriageReturnsMakeAnEmptyRow", "a\r\rb\n", table({{"a"}, {""}, {"b"}})},
        PasteCase{"ControlCharactersAreLeftOut",
                  "a\x01"
                  "b\tc\x1b\x7f"
                  "d\r\x0e\t\n",
                  table({{"ab", "cd"}, {"", ""}})},
        PasteCase{"EmptyText", "", CellTable{}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShapeCase {
    const char* name;
    wxString text;
    PastedShape shape;
};

// 46341 x 46341 cells overflow a product of ints; one row of tabs and the line ends make them.
TEST(PastedShape, IsMeasuredWithoutMakingTheCells) {
    const ShapeCase cases[] = {
        {"a block", "1\t22\n333\n", {2, 2, 3}},
        {"the empty text", "", {0, 0, 0}},
        {"a final row without line end", "a\r\n\tbcd", {2, 2, 3}},
        {"46341 x 46341 empty cells",
         wxString('\t', 46340) + wxString('\n', 46341),
         {46341, 46341, 0}},
        {"one cell of ten million characters", wxString('x', 10000000) + "\r", {1, 1, 10000000}},
    };
    for (const ShapeCase& c : cases) {
        const PastedShape shape = pastedshape(c.text);
        EXPECT_EQ(shape.rows, c.shape.rows) << c.name;
        EXPECT_EQ(shape.columns, c.shape.columns) << c.name;
        EXPECT_EQ(shape.longestCell, c.shape.longestCell) << c.name;
    }
}

// Bytes from the clipboard are measured before they become a text: a cell counts its UTF-8
// bytes, the most a document stores of a text.
TEST(PastedShape, OfUtf8BytesCountsTheBytesOfACell) {
    const std::string bytes = "\xC3\xA9t\xC3\xA9\tx\r\n\r\n\t";
    const PastedShape shape = pastedshape(bytes.data(), bytes.size());
    EXPECT_EQ(shape.rows, 3);
    EXPECT_EQ(shape.columns, 2);
    EXPECT_EQ(shape.longestCell, 5);
    const wxString text = wxString::FromUTF8(bytes);
    EXPECT_EQ(pastedshape(text).longestCell, 3) << "three characters";
    EXPECT_EQ(pastedshape(text).rows, 3);
}

// ---- The text of a cell editor --------------------------------------------------------------

// A text pasted or dropped into a cell editor keeps its words apart; the bytes counted before the
// text is made are the bytes of the text that the editor keeps.
TEST(EditorText, HasABlankForEveryLineBreakAndTabAndNoOtherControlCharacter) {
    const struct {
        const char* utf8;
        const char* kept;
    } cases[] = {
        {"L1\nL2\tT", "L1 L2 T"},
        {"a\r\nb\r\rc\n\rd", "a b  c  d"},
        {"\t\n", "  "},
        {"A\x01"
         "B\x1b\x7f\xc2\x85"
         "C",
         "ABC"},
        {"\xc3\xa4\xc2\xa0\xe2\x82\xac", "\xc3\xa4\xc2\xa0\xe2\x82\xac"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const wxString kept = editortext(wxString::FromUTF8(c.utf8));
        EXPECT_EQ(kept, wxString::FromUTF8(c.kept)) << c.utf8;
        EXPECT_EQ(editortextbytes(c.utf8, std::strlen(c.utf8)), std::strlen(c.kept)) << c.utf8;
    }
}

TEST(EditorText, FitsACellUpToItsLongestTextInBytes) {
    EXPECT_TRUE(fitsacell(wxString('x', 65534)));
    EXPECT_FALSE(fitsacell(wxString('x', 65535)));
    const wxString umlaut = wxString::FromUTF8("\xc3\xa4");
    EXPECT_TRUE(fitsacell(wxString(umlaut[0], 32767)));
    EXPECT_FALSE(fitsacell(wxString(umlaut[0], 32768)));
    EXPECT_TRUE(fitsacell(wxString(umlaut[0], 16383)));
}

// ---- Drawing a cell -----------------------------------------------------------------------

// What is measured of a line follows the width of the cell, not the length of the line: a cell of
// 65,534 characters costs as much as one of a hundred.
TEST(ReachingStart, MeasuresNoMoreThanTwiceTheStartThatFillsTheWidth) {
    const struct {
        const char* name;
        size_t length;
        int width;
        int characterWidth;
        size_t start;
        size_t measured;
    } cases[] = {
        {"a short line", 5, 30, 7, 5, 0},
        {"a line narrower than the cell", 100, 500, 7, 100, 16 + 32 + 64},
        {"a long line in a narrow cell", 65534, 30, 7, 16, 16},
        {"a long line in a wide cell", 65534, 500, 7, 128, 16 + 32 + 64 + 128},
        {"a long line of invisible characters", 65534, 30, 0, 46, 16 + 32},
        {"a long line in no width", 65534, 0, 20, 16, 0},
    };
    for (const auto& c : cases) {
        size_t measured = 0;
        const size_t start = reachingstart(c.length, c.width, [&](size_t count) {
            measured += count;
            return static_cast<int>(count) * c.characterWidth;
        });
        EXPECT_EQ(start, c.start) << c.name;
        EXPECT_EQ(measured, c.measured) << c.name;
    }
}

TEST(ShownPart, IsTheStartOfTheFirstLinesThatACellShows) {
    const auto sevenpixels = [](const wxString& text) {
        return static_cast<int>(text.length()) * 7;
    };
    const struct {
        const char* name;
        wxString text;
        int width;
        int lines;
        wxString shown;
        bool widthCut;
        bool linesCut;
    } cases[] = {
        {"a text that fits", "1X", 30, 1, "1X", false, false},
        {"the empty text", "", 30, 1, "", false, false},
        {"lines that fit", "ab\ncd", 30, 2, "ab\ncd", false, false},
        {"more lines than fit", "ab\ncd\nef", 30, 2, "ab\ncd", false, true},
        {"a final line feed", "ab\n", 30, 1, "ab", false, true},
        {"a long line", wxString('x', 65534), 30, 1, wxString('x', 16), true, false},
        {"a long second line", "ab\n" + wxString('x', 65534), 200, 3, "ab\n" + wxString('x', 32),
         true, false},
        {"65,534 line feeds", wxString('\n', 65534), 30, 3, "\n\n", false, true},
    };
    for (const auto& c : cases) {
        const ShownPart shown = shownpart(c.text, c.width, c.lines, sevenpixels);
        EXPECT_EQ(shown.text, c.shown) << c.name;
        EXPECT_EQ(shown.widthCut, c.widthCut) << c.name;
        EXPECT_EQ(shown.linesCut, c.linesCut) << c.name;
    }
}

struct FitCase {
    const char* name;
    CellBlock selection;
    PastedShape shape;
    PasteFit fit;
};

class PasteFitting : public testing::TestWithParam<FitCase> {};

TEST_P(PasteFitting, NeedsRoomOrTheSelectedSize) {
    const FitCase& c = GetParam();
    EXPECT_EQ(pastefit(c.selection, 13, 10, c.shape), c.fit);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PasteFitting,
    testing::Values(
        FitCase{"IntoACellWithRoom", {11, 11, 8, 8}, {2, 2, 1}, PasteFit::fits},
        FitCase{"IntoTheLastRow", {12, 12, 0, 0}, {2, 1, 1}, PasteFit::noSpace},
        FitCase{"BeyondTheLastColumn", {0, 0, 9, 9}, {1, 2, 1}, PasteFit::noSpace},
        FitCase{"IntoABlockOfItsSize", {2, 4, 1, 2}, {3, 2, 1}, PasteFit::fits},
        FitCase{"IntoASmallerBlock", {2, 3, 0, 0}, {3, 1, 1}, PasteFit::otherSize},
        FitCase{"IntoALargerBlock", {2, 5, 0, 0}, {3, 1, 1}, PasteFit::otherSize},
        FitCase{"BeyondEveryIntRow", {0, 0, 0, 0}, {46341, 46341, 0}, PasteFit::noSpace},
        FitCase{"ACellAsLongAsAStoredText", {0, 0, 0, 0}, {1, 1, 65534}, PasteFit::fits},
        FitCase{"ACellLongerThanAStoredText", {0, 0, 0, 0}, {1, 1, 65535}, PasteFit::cellTooLong},
        FitCase{"ALongCellIntoABlockOfItsSize", {0, 1, 0, 0}, {2, 1, 65535}, PasteFit::cellTooLong},
        FitCase{
            "ALongCellBeyondTheLastRow", {12, 12, 0, 0}, {2, 1, 200000}, PasteFit::cellTooLong}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Stored values -------------------------------------------------------------------------

TEST(StoredCells, ComparesTextsNotHistory) {
    StoredCells stored(20, 0);
    CellTable grid = table({{"a", "b"}, {"c", "d"}});
    stored.Store(grid);
    EXPECT_EQ(stored.Rows(), 20);
    EXPECT_FALSE(stored.Differs(grid));
    grid.At(1, 0) = "x";
    EXPECT_TRUE(stored.Differs(grid));
    grid.At(1, 0) = "c";
    EXPECT_FALSE(stored.Differs(grid));
    // Another column count alone counts as a change.
    EXPECT_TRUE(stored.Differs(table({{"a", "b", ""}, {"c", "d", ""}})));
}

// A filter grid has more rows than the table's usual size: the table grows with it.
TEST(StoredCells, GrowWithAGridOfMoreRows) {
    StoredCells stored(20, 0);
    CellTable grid(25, 1);
    grid.At(24, 0) = "last";
    stored.Store(grid);
    EXPECT_EQ(stored.Rows(), 25);
    EXPECT_FALSE(stored.Differs(grid));
    EXPECT_EQ(stored.Text(24, 0, 25), "last");
}

TEST(StoredCells, TrailingRowsStandForTheLastRowsAlsoAfterGrowing) {
    StoredCells stored(4, 1);
    stored.Store(table({{"a"}, {"b"}, {"sum"}}));
    EXPECT_EQ(stored.Rows(), 4);
    EXPECT_EQ(stored.StoredRow(2, 3), 3);
    EXPECT_EQ(stored.Text(2, 0, 3), "sum");
    EXPECT_FALSE(stored.Differs(table({{"a"}, {"b"}, {"sum"}})));
    EXPECT_EQ(stored.Text(3, 0, 4), "sum");

    stored.Reserve(6);
    EXPECT_EQ(stored.Rows(), 6);
    EXPECT_EQ(stored.Text(0, 0, 6), "a");
    EXPECT_EQ(stored.Text(1, 0, 6), "b");
    EXPECT_EQ(stored.Text(5, 0, 6), "sum");
}

TEST(StoredCells, RowsNoGridRowStandsForKeepTheirTexts) {
    StoredCells stored(20, 0);
    stored.Store(table({{"a"}, {"b"}, {"c"}}));
    stored.Store(table({{"A"}}));
    EXPECT_EQ(stored.Text(0, 0, 3), "A");
    EXPECT_EQ(stored.Text(2, 0, 3), "c");
    stored.Store(table({{"A", "new column"}}));
    EXPECT_EQ(stored.Text(2, 0, 3), "");
}

// ---- Check-box cells ------------------------------------------------------------------------

TEST(CheckMarks, TextsStandForATickForNoneOrForNothing) {
    const std::pair<const char*, std::optional<bool>> cases[] = {{"1", true},
                                                                 {"x", true},
                                                                 {"X", true},
                                                                 {"true", true},
                                                                 {"TRUE", true},
                                                                 {"yes", true},
                                                                 {"Yes", true},
                                                                 {"ja", true},
                                                                 {"wahr", true},
                                                                 {" x ", true},
                                                                 {"", false},
                                                                 {"0", false},
                                                                 {"false", false},
                                                                 {"FALSE", false},
                                                                 {"no", false},
                                                                 {"No", false},
                                                                 {"falsch", false},
                                                                 {"nein", false},
                                                                 {" 0\t", false},
                                                                 {"  ", false},
                                                                 {"2", std::nullopt},
                                                                 {"maybe", std::nullopt},
                                                                 {"yes please", std::nullopt},
                                                                 {"-1", std::nullopt},
                                                                 {"01", std::nullopt}};
    for (const auto& [text, mark] : cases)
        EXPECT_EQ(readcheckmark(text), mark) << '"' << text << '"';
}

TEST(CheckMarks, ACellHoldsOneForATickAndNothingForNone) {
    EXPECT_EQ(checkmarktext(true), "1");
    EXPECT_EQ(checkmarktext(false), "");
    EXPECT_EQ(readcheckmark(checkmarktext(true)), true);
    EXPECT_EQ(readcheckmark(checkmarktext(false)), false);
    EXPECT_EQ(checkmarkmessage("Int."),
              "'Int.' is unreadable!\nValid entries are '1' or 'x' for a tick and '0' or an "
              "empty cell for none.");
}

} // namespace
