// The filter model: cells, sequences against lines, texts, and the stored records of sets.
#include <gtest/gtest.h>

#include "cmn/core/cmnglobals.h"
#include "tests/casename.h"
#include "tests/vrt/model/filters/filterlines.h"
#include "vrt/model/filters/vrtfilter.h"
#include "vrt/model/lines/systemline.h"

#include <map>
#include <wx/mstream.h>

namespace {

// A cell text as a part of a test name: "=1" gives "Equals1", "1*" gives "1Star".
std::string celltextname(const std::string& text) {
    // GoogleTest accepts only letters, digits and underscores in the names of parameterized tests,
    // so each sign that occurs in a cell text needs a word here.
    static const std::map<char, std::string> signs{{'=', "Equals"},   {'-', "Dash"},
                                                   {'?', "Question"}, {'.', "Dot"},
                                                   {'*', "Star"},     {'+', "Plus"}};
    std::string name;
    for (const char c : text) {
        const auto sign = signs.find(c);
        // A character without an entry is taken over as it is. A case with a new sign therefore
        // needs an entry above, or its test name is not valid.
        name += sign != signs.end() ? sign->second : std::string(1, c);
    }
    return name;
}

// A tip notation as a part of a test name: "In1X2", "In310".
std::string notationname(int notation) {
    return "In" + astr102[notation].ToStdString();
}

// The row matters only for fixed cells, which store it in their flags. The expected flags are
// sums: 1, 2 and 4 for home win, draw and away win, 16, 32 and 64 for A, B and C, 256 for a
// placeholder, 512 for a fixed cell and 1024 times the row.
struct ParseCase {
    const char* text;
    int row;
    int notation;
    int flags;
};

class CellParsing : public testing::TestWithParam<ParseCase> {};

// Some sums traced: "1X" is 1 + 2 = 3, and "1X2" gives 7 + 112 = 119, since all three tips accept
// everything, as all three classes do. "=1" in row 4 is 1 + 512 + 4 * 1024, and a leading dash
// fixes a cell too. Letters without a meaning are skipped, so "1Z" is the same as "1".
TEST_P(CellParsing, GivesTheFlags) {
    const ParseCase& c = GetParam();
    FilterValue value;
    value.Parse(c.text, c.row, c.notation);
    EXPECT_EQ(value.iFlags, c.flags) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellParsing,
    testing::Values(ParseCase{"1X", 0, 0, 3}, ParseCase{"1X2", 0, 0, 119},
                    ParseCase{"ABC", 0, 0, 119}, ParseCase{"=1", 4, 0, 1 + 512 + 4096},
                    ParseCase{"-X", 2, 0, 2 + 512 + 2048}, ParseCase{"?", 0, 0, 119},
                    ParseCase{".", 0, 0, 119}, ParseCase{"1*", 0, 0, 257},
                    ParseCase{"+", 0, 0, 256}, ParseCase{"a", 0, 0, 16}, ParseCase{"Bc", 0, 0, 96},
                    ParseCase{"nN0x", 0, 0, 2},
                    // A letter given twice is still one alternative, also with "?".
                    ParseCase{"11", 0, 0, 1}, ParseCase{"?1", 0, 0, 119}, ParseCase{"1Z", 0, 0, 1},
                    // Rows beyond 63 keep their six low bits.
                    ParseCase{"=2", 70, 0, 4 + 512 + 6 * 1024},
                    // 310: 3 is home win, 1 draw, 0 away win.
                    ParseCase{"3", 0, 3, 1}, ParseCase{"1", 0, 3, 2}, ParseCase{"0", 0, 3, 4},
                    ParseCase{"310", 0, 3, 119}, ParseCase{"3A", 0, 3, 17},
                    // 123: 1 home win, 2 draw, 3 away win.
                    ParseCase{"1", 0, 4, 1}, ParseCase{"2", 0, 4, 2}, ParseCase{"3", 0, 4, 4}),
    [](const testing::TestParamInfo<ParseCase>& info) {
        // The names must differ within the suite. The same text occurs with different notations,
        // so the notation is always part of the name, and the row is added only when it is not 0.
        const ParseCase& c = info.param;
        const std::string row = c.row != 0 ? "_Row" + std::to_string(c.row) : "";
        return celltextname(c.text) + row + "_" + notationname(c.notation);
    });

struct FormatCase {
    int flags;
    int notation;
    const char* text;
};

class CellFormatting : public testing::TestWithParam<FormatCase> {};

// The opposite direction of parsing, but not an exact inverse: the row of a fixed cell does not
// appear in its text. 7 + 64 also gives "?", because a cell that accepts all three tips accepts
// every tip whatever its classes are.
TEST_P(CellFormatting, GivesTheText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FilterValue(c.flags).FormatText(c.notation), c.text) << c.flags;
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellFormatting,
    testing::Values(FormatCase{119, 0, "?"}, FormatCase{3, 0, "1X"}, FormatCase{3, 3, "31"},
                    FormatCase{2, 1, "0"}, FormatCase{2, 2, "N"}, FormatCase{4, 4, "3"},
                    FormatCase{48, 0, "AB"}, FormatCase{17, 0, "1A"}, FormatCase{257, 0, "1*"},
                    FormatCase{1 + 512 + 4096, 0, "=1"}, FormatCase{119 + 256, 0, "?*"},
                    FormatCase{7 + 64, 0, "?"}),
    [](const testing::TestParamInfo<FormatCase>& info) {
        // Flags and notation together identify a case, since the flags 2, 3 and 4 stand for
        // different letters in different notations.
        return "Flags" + std::to_string(info.param.flags) + "_" + notationname(info.param.notation);
    });

// A line of five matches is written as tips and classes; see filterlines.h.
struct ContainCase {
    const char* what;
    // The place in this list is the row. An empty text adds no cell but still moves the following
    // ones down, which decides the match of a fixed cell.
    std::vector<std::string> cells;
    const char* line;
    bool contained;
};

class SequenceInLine : public testing::TestWithParam<ContainCase> {};

std::string containcasename(const testing::TestParamInfo<ContainCase>& info) {
    return casename(info.param.what);
}

TEST_P(SequenceInLine, IsFoundWhereItsCellsFit) {
    const ContainCase& c = GetParam();
    // The sequence is built from texts through the same notation as on the screen, and the line is
    // turned into one set of flags per match. A cell fits a match when they have a tip or a class
    // in common.
    const FilterSequence sequence = column(c.cells);
    EXPECT_EQ(sequence.Matches(filterbits(c.line), matchesof(c.line)), c.contained) << c.what;
}

// Free cells without a placeholder must fit neighbouring matches, at whatever match the run
// begins. "1X" and "2" are found in 2 2 X 2 at matches 3 and 4. A cell with nothing but "*" has no
// tip or class bit and so fits no match, while a sequence without cells is contained in each line.
INSTANTIATE_TEST_SUITE_P(
    Runs, SequenceInLine,
    testing::Values(ContainCase{"run at matches 3-5", {"1", "1", "1"}, "X 2 1 1 1 X", true},
                    ContainCase{"run broken", {"1", "1", "1"}, "1 1 X 1 1", false},
                    ContainCase{"run at the end", {"1", "2"}, "X X X 1 2", true},
                    ContainCase{"alternatives", {"1X", "2"}, "2 2 X 2", true},
                    ContainCase{"any tip", {"1", "?", "1"}, "1 2 1", true},
                    ContainCase{"any tip, wrong end", {"1", "?", "1"}, "1 2 X", false},
                    ContainCase{"a missing tip breaks the run", {"1", "1"}, "1 - 1", false},
                    ContainCase{"longer than the line", {"1", "1", "1"}, "1 1", false},
                    ContainCase{"empty sequence", {}, "1 X", true},
                    ContainCase{"a lone placeholder accepts no tip", {"1", "*"}, "1 1 1", false}),
    containcasename);

// A match carries its tip and the class of that tip, and either is enough. In 2B XA the first cell
// "1B" fits through the class B although the tip is 2, and "A" fits the match after it.
INSTANTIATE_TEST_SUITE_P(
    Classes, SequenceInLine,
    testing::Values(ContainCase{"two favourites", {"A", "A"}, "1A XA 2C", true},
                    ContainCase{"favourites apart", {"A", "A"}, "1A XB 2A", false},
                    ContainCase{"outsider then X", {"C", "X"}, "2C XB 1A", true},
                    ContainCase{"tip or class", {"1B", "A"}, "2B XA", true}),
    containcasename);

// A star allows a gap after its own cell only. With "1*", "2", "2" on 1 2 X 2 2 the first 2 fits
// match 2, but its neighbour does not, so the search has to go on to matches 4 and 5 instead of
// giving up.
INSTANTIATE_TEST_SUITE_P(
    Placeholders, SequenceInLine,
    testing::Values(ContainCase{"gap after a placeholder", {"1*", "2"}, "1 X X X X 2", true},
                    ContainCase{"no gap without one", {"1", "2"}, "1 X X X X 2", false},
                    ContainCase{"a gap of none", {"1*", "2"}, "X 1 2", true},
                    ContainCase{"order kept", {"1*", "2"}, "2 X 1", false},
                    ContainCase{"two gaps", {"1*", "2*", "1"}, "1 X X 2 X X 1", true},
                    ContainCase{"two gaps, wrong order", {"1*", "2*", "1"}, "1 X X 1 X X 2", false},
                    ContainCase{"block after a gap", {"1*", "2", "2"}, "1 2 X 2 2", true},
                    ContainCase{"block after a gap broken", {"1*", "2", "2"}, "1 2 X 2 X 2", false},
                    ContainCase{"trailing placeholder", {"1", "2*"}, "X 1 2", true}),
    containcasename);

// A fixed cell belongs to the match of its row, and the free cells after it may begin at a later
// match without a star. In "1", "", "", "=2" the row 3 means match 4, so the 1 has to fit one of
// the first three matches. It does in X X 1 2 and not in X X X 2 1.
INSTANTIATE_TEST_SUITE_P(
    Fixations, SequenceInLine,
    testing::Values(
        ContainCase{"fixed first, X later", {"=2", "X"}, "2 1 1 X", true},
        ContainCase{"fixed first, wrong tip", {"=2", "X"}, "1 2 X", false},
        ContainCase{"fixed first, no X later", {"=2", "X"}, "2 1 1 1", false},
        ContainCase{"free cell before a fixed one", {"1", "", "", "=2"}, "X X 1 2", true},
        ContainCase{"free cell must stand before it", {"1", "", "", "=2"}, "X X X 2 1", false},
        ContainCase{"fixed class", {"", "", "=A"}, "1C XB 2A", true},
        ContainCase{"two fixed", {"=1", "=X", "2"}, "1 X X 2", true},
        ContainCase{"two fixed, wrong second", {"=1", "=X", "2"}, "1 2 X 2", false},
        // A fixed cell beyond the line is not tested; the free cells stay on the line.
        ContainCase{
            "fixed beyond the line", {"1", "", "", "", "", "", "", "", "", "=2"}, "X X X 1", true},
        ContainCase{
            "free cell beyond the line", {"", "", "", "", "", "", "=2", "X"}, "X X X X X", false}),
    containcasename);

// Position 63 is the largest that six bits can hold, far outside the twenty entries of the flags
// array, so the comparison must not use it as an index.
TEST(FixedCell, BeyondTheTwentyMatchesIsNeverRead) {
    // Position 63 comes only from stored records; the free cells before it stay on the line.
    const FilterSequence sequence(true, 0,
                                  {FilterValue(filterTip1), FilterValue(filterTip1),
                                   FilterValue(filterTip2 | filterFixed | 63 << 10)});
    FilterBits bits{};
    bits.fill(filterTip2);
    bits[19] = filterTip1;
    // Only match 20 has tip 1, but the two free cells need two neighbouring matches. The next step
    // adds match 19, and the pair fits without the fixed cell having been tested.
    EXPECT_FALSE(sequence.Matches(bits, 20));
    bits[18] = filterTip1;
    EXPECT_TRUE(sequence.Matches(bits, 20));
}

TEST(FixedCell, WithoutRoomForTheFreeCellsBeforeItDoesNotMatch) {
    // Three free cells cannot stand before match 1, whatever the line holds.
    FilterValue fixed;
    // Row 1 is match 2, so only match 1 is left for the three free cells. Since each match has tip
    // 1, the answer can come only from the lack of room.
    fixed.Parse("=1", 1, 0);
    const FilterSequence sequence(
        true, 0,
        {FilterValue(filterTip1), FilterValue(filterTip1), FilterValue(filterTip1), fixed});
    FilterBits bits{};
    bits.fill(filterTip1);
    EXPECT_FALSE(sequence.Matches(bits, 20));
}

TEST(FixedCell, OutOfOrderDoesNotMatch) {
    FilterValue later;
    // Each match fits both cells, so nothing but their order decides: rows 3 and 5 must rise along
    // the sequence, and with 5 before 3 there is no match.
    later.Parse("=1", 5, 0);
    FilterValue earlier;
    earlier.Parse("=1", 3, 0);
    FilterBits bits{};
    bits.fill(filterTip1);
    EXPECT_FALSE(FilterSequence(true, 0, {later, earlier}).Matches(bits, 20));
    EXPECT_TRUE(FilterSequence(true, 0, {earlier, later}).Matches(bits, 20));
}

TEST(FilterLine, HoldsTheMatchesOfEveryBit) {
    FilterBits bits{};
    for (int m = 0; m < maxMatches; ++m) {
        // Multiplying by 37 mixes the bits from match to match, so that each of the eight flags
        // has its own pattern. The cast keeps the low byte.
        bits[m] = static_cast<unsigned char>(m * 37 + 11);
    }
    const FilterLine line(bits, 17);
    for (unsigned bit = 1; bit < 256; bit <<= 1) {
        std::uint32_t expected = 0;
        for (int m = 0; m < 17; ++m) {
            // Match m is bit m of the result. This slow loop over 17 matches gives the expected
            // value, and the three entries behind them must not appear in it.
            expected |= (bits[m] & bit) != 0 ? 1u << m : 0u;
        }
        EXPECT_EQ(line.Positions(bit), expected) << bit;
    }
    // Asking for several flags gives the matches that have at least one of them, which is what a
    // cell with alternatives needs.
    EXPECT_EQ(line.Positions(0x81), line.Positions(1) | line.Positions(0x80));
    // The number of matches is limited to 0..20: 40 is taken as 20, and -3 leaves a line without
    // positions.
    EXPECT_EQ(FilterLine(bits, 40).MatchCount(), 20);
    EXPECT_EQ(FilterLine(bits, -3).Positions(0xFF), 0u);
}

// A star takes the place of the dash after its cell, as in "1*2-A". A fixed cell is shown with its
// row counted from one, so row 4 gives "5=1". In notation 3 the cells 1 and X read "3-1".
TEST(SequenceText, JoinsTheCellsAndNumbersFixedOnes) {
    EXPECT_EQ(column({"1", "X", "2"}).GetText(0), "1-X-2");
    EXPECT_EQ(column({"", "", "", "", "=1", "X"}).GetText(0), "5=1-X");
    EXPECT_EQ(column({"1*", "2", "A"}).GetText(0), "1*2-A");
    EXPECT_EQ(column({"1", "X"}).GetText(3), "3-1");
    EXPECT_EQ(column({}).GetText(0), "");
    EXPECT_EQ(column({"1X", "?"}).CellText(0, 0), "1X");
}

TEST(SequenceCaption, NamesTheFilterAndTheColumn) {
    // The letters count like the columns of a spreadsheet, where there is no letter for zero. 26
    // ids have one letter and 676 have two, so the last of these is 26 + 676 - 1 = 701 and 702
    // begins with AAA.
    const std::vector<std::pair<int, const char*>> letters{{0, "A"},   {25, "Z"},   {26, "AA"},
                                                           {27, "AB"}, {701, "ZZ"}, {702, "AAA"}};
    for (const auto& [id, code] : letters) {
        EXPECT_EQ(FilterSequence(true, id, {}).Caption(), wxString("Fltr. ") + code + ": ");
    }
    EXPECT_EQ(FilterSequence(false, 27, {}).Caption(), "Prof. Fltr. AB: ");
}

TEST(SequenceSpan, CountsToTheLastCell) {
    EXPECT_EQ(column({"1", "X"}).Span(), 2);
    // The fixed cell stands in row 5 and so reaches to 6, and the free cell after it makes 7. The
    // 1 before it adds nothing, since it lies within that stretch.
    EXPECT_EQ(column({"1", "", "", "", "", "=2", "X"}).Span(), 7);
    EXPECT_EQ(column({}).Span(), 0);
}

// The first differing cell decides, even if a later one would say the opposite: 1 comes before X,
// so "1", "2" stands before "X", "1". When one sequence is the beginning of the other, the shorter
// one comes first.
TEST(SequenceOrder, ComparesCellByCellThenByLength) {
    EXPECT_LT(FilterSequence_compare(column({"1", "X"}), column({"1", "X", "2"})), 0);
    EXPECT_LT(FilterSequence_compare(column({"1", "2"}), column({"X", "1"})), 0);
    EXPECT_GT(FilterSequence_compare(column({"X", "1"}), column({"1", "2"})), 0);
    EXPECT_EQ(FilterSequence_compare(column({"1", "2"}), column({"1", "2"})), 0);
    // The id, here 7, is not part of the comparison; only the cells count.
    EXPECT_TRUE(column({"1", "2"}).Equals(FilterSequence(true, 7, column({"1", "2"}).Cells())));
}

TEST(SequenceHits, CountAllKeptAndSnapshotLinesApart) {
    FilterSequence sequence = column({"1", "1"});
    sequence.ClearHits();
    SystemLine kept(0);
    SystemLine removed(1);
    // Bit 0 stands for a line removed now, bit 1 for one removed in the snapshot. With 1 and 2,
    // each of these lines is missing from one of the two counts only.
    removed.cDecimation = 1;
    SystemLine removedInSnapshot(2);
    removedInSnapshot.cDecimation = 2;
    sequence.CountLine(kept, true);
    sequence.CountLine(removed, true);
    sequence.CountLine(removedInSnapshot, false);
    // The numbers are pairs of lines without and with the sequence. All lines give 1 and 2. The
    // lines kept now leave out the second, giving 1 and 1; those kept in the snapshot leave out
    // the third, giving 0 and 2.
    EXPECT_EQ(sequence.aiHits, (std::array<int, 6>{1, 2, 1, 1, 0, 2}));
    // The lists hold pointers and include removed lines. The lines belong to the test and must
    // outlive the sequence's use of them.
    EXPECT_EQ(sequence.apContaining, (std::vector<const SystemLine*>{&kept, &removed}));
    EXPECT_EQ(sequence.apComplying, (std::vector<const SystemLine*>{&removedInSnapshot}));
    sequence.ClearHits();
    EXPECT_EQ(sequence.aiHits, (std::array<int, 6>{}));
    EXPECT_TRUE(sequence.apContaining.empty());
}

ArrayOfFilterSequences twosequences() {
    // A free sequence and one with a fixed first cell, a skipped row and a placeholder, so that
    // the tests on sets meet each kind of cell.
    return {column({"1", "X"}), column({"=2", "", "A*", "1"})};
}

TEST(FilterSetReplace, KeepsEqualCellsAndTakesChangedOnes) {
    FilterSet set;
    EXPECT_TRUE(set.ReplaceIfDifferent(twosequences()));
    ArrayOfFilterSequences renumbered = twosequences();
    renumbered[1].iId = 9;
    // Another id alone is not a difference: the call answers false and the set keeps its old
    // sequences, which is why the id is still 0 afterwards.
    EXPECT_FALSE(set.ReplaceIfDifferent(renumbered));
    EXPECT_EQ(set.Sequences()[1].iId, 0);
    ArrayOfFilterSequences changed = twosequences();
    // Without the star only the placeholder flag of one cell changes, and that is enough for a
    // replacement. An empty list is a change as well and clears the set.
    changed[1] = column({"=2", "", "A", "1"});
    EXPECT_TRUE(set.ReplaceIfDifferent(changed));
    EXPECT_TRUE(set.ReplaceIfDifferent({}));
    EXPECT_TRUE(set.Empty());
}

TEST(FilterSetQueries, SpanMatchesAndOrder) {
    FilterSet set;
    set.ReplaceIfDifferent(twosequences());
    // The second sequence has three cells. The empty row after its fixed cell is not counted,
    // because the free cells follow the fixed one directly.
    EXPECT_EQ(set.MaxSpan(), 3);
    EXPECT_EQ(set.CellText(1, 1, 0), "A*");
    EXPECT_TRUE(set.AnyMatches(filterbits("2 X 1 X"), 4));
    EXPECT_FALSE(set.AnyMatches(filterbits("2 2 2 2"), 4));
    FilterSet copy;
    set.CloneInto(copy);
    // Cloning appends and does not replace, so the second call doubles the copy to four sequences.
    // The copy then compares greater than the set it came from.
    set.CloneInto(copy);
    EXPECT_EQ(copy.Sequences().size(), 4u);
    EXPECT_GT(copy.Compare(set), 0);
    copy.Sort();
    // Sorting puts the equal sequences side by side, so the first two are both "1-X". The flags of
    // "=2" include the fixed bit and are larger than those of "1".
    EXPECT_TRUE(copy.Sequences()[1].Equals(set.Sequences()[0]));
    EXPECT_EQ(copy.Sequences()[2].GetText(0), "1=2-A*1");
}

std::vector<unsigned char> written(const FilterSet& set) {
    wxMemoryOutputStream out;
    EXPECT_EQ(set.Write(out), 0);
    std::vector<unsigned char> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

TEST(FilterSetRecord, WritesCountsIdsAndCells) {
    FilterSet set;
    ArrayOfFilterSequences sequences = twosequences();
    sequences[0].bStandard = true;
    sequences[0].iId = 3;
    set.ReplaceIfDifferent(sequences);
    // Each number is a 16-bit word, low byte first: the flag for standard, the id, the number of
    // cells and then their flags. "=2" in row 0 is 4 + 512 and gives 4, 2; "A*" is 16 + 256 and
    // gives 16, 1. Six row bits above the fixed bit just fill such a word.
    const std::vector<unsigned char> expected{
        2, 0,                                 // sequences
        1, 0, 3, 0, 2, 0, 1, 0, 2,  0,        // standard, id 3, two cells: 1, X
        0, 0, 0, 0, 3, 0, 4, 2, 16, 1, 1, 0}; // professional, id 0: =2 at 0, A*, 1
    EXPECT_EQ(written(set), expected);
}

TEST(FilterSetRecord, ReadsBackWhatItWrote) {
    FilterSet set;
    set.ReplaceIfDifferent(twosequences());
    const std::vector<unsigned char> bytes = written(set);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    FilterSet read;
    ASSERT_EQ(read.Read(in), 0);
    // Equality looks only at the cells, so the standard flag is checked by itself. The last check
    // shows that the fixed position and the placeholder still work after reading.
    EXPECT_TRUE(read.Equals(set.Sequences()));
    EXPECT_FALSE(read.Sequences()[1].bStandard);
    EXPECT_TRUE(read.Sequences()[1].Matches(filterbits("2 X XA 1"), 4));
}

TEST(FilterSetRecord, LeavesOutColumnsBeyondSixteenBitsAndCountsOnlyTheOthers) {
    ArrayOfFilterSequences sequences = twosequences();
    // 40000 is larger than 32767, the largest signed 16-bit number. The sequence is left out as a
    // whole, and the other one keeps its place in the record.
    sequences[0].iId = 40000;
    FilterSet set;
    set.ReplaceIfDifferent(sequences);
    const std::vector<unsigned char> bytes = written(set);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    FilterSet read;
    ASSERT_EQ(read.Read(in), 0);
    ASSERT_EQ(read.Sequences().size(), 1u);
    EXPECT_TRUE(read.Sequences()[0].Equals(sequences[1]));
    // The reader must end exactly at the end of the record. In a document body other data follows
    // the filter sets, and a count that includes the left-out sequence would make the reader run
    // into it.
    EXPECT_EQ(in.GetSize(), static_cast<wxFileOffset>(in.TellI()));
}

TEST(FilterSetRecord, ACutRecordFailsAndKeepsTheSequencesBeforeIt) {
    FilterSet set;
    set.ReplaceIfDifferent(twosequences());
    std::vector<unsigned char> bytes = written(set);
    ASSERT_FALSE(bytes.empty());
    // Takes away the high byte of the last cell, so the second sequence breaks off while the first
    // is complete.
    bytes.pop_back();
    wxMemoryInputStream in(bytes.data(), bytes.size());
    FilterSet read;
    // The set is filled beforehand to show that reading drops the old sequences even when it
    // fails: one sequence is left, the one read before the cut, and not the two from before.
    read.ReplaceIfDifferent(twosequences());
    EXPECT_EQ(read.Read(in), 1);
    ASSERT_EQ(read.Sequences().size(), 1u);
    EXPECT_EQ(read.Sequences()[0].GetText(0), "1-X");
}

TEST(FilterSetRecord, ANegativeCountReadsAsEmpty) {
    // FF FF is -1 as a signed 16-bit number. It is no error: the call returns 0, and the sequences
    // that the set held before are gone.
    const std::vector<unsigned char> bytes{0xFF, 0xFF};
    wxMemoryInputStream in(bytes.data(), bytes.size());
    FilterSet read;
    read.ReplaceIfDifferent(twosequences());
    EXPECT_EQ(read.Read(in), 0);
    EXPECT_TRUE(read.Empty());
}

} // namespace
