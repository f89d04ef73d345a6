// The options window's entries: stepping up and down by the entry's steps and limits, checking
// what was typed, the message of an invalid entry and the tip orders in every notation.
#include <gtest/gtest.h>

#include "tests/casename.h"
#include "vrt/model/settings/optionentries.h"

namespace {

// The entries of the options window: step, small step and range.
struct Entry {
    int step;
    int smallStep;
    EntryRange range;
};
const Entry rounds{25, 5, {1, 1000}};
const Entry unsuccessfulTries{25, 5, {2, 100}};
// Step and small step are equal here, so the entry moves by one at a time throughout.
const Entry difference{1, 1, {0, 100}};
const Entry extraTries{25, 5, {0, 100}};
const Entry lines12{12, 1, {1, 10000}};
// 12345 is valid although it lies above the maximum; the values between 10000 and 12345 are not.
const Entry lines12Of12345{12, 1, {1, 10000, 12345}};

// direction is 1 for up and -1 for down. rewrite tells whether the text of the entry has to be
// replaced: it is false where the value is at its limit and stays.
struct StepCase {
    const char* what;
    Entry entry;
    const char* text;
    int direction;
    int expected;
    bool rewrite;
};

class StepEntryTable : public testing::TestWithParam<StepCase> {};

TEST_P(StepEntryTable, GivesTheNextValue) {
    const StepCase& c = GetParam();
    const EntryStep result =
        StepEntry(c.text, c.direction, c.entry.step, c.entry.smallStep, c.entry.range, false);
    EXPECT_EQ(result.value, c.expected);
    EXPECT_EQ(result.rewrite, c.rewrite);
}

// Up goes to the next multiple of the step, 20 to 24 with step 12, and down to the one before, 110
// to 100 with step 25. From 25 down the small step gives 20, and 5 ends at the minimum 1 instead
// of 0. Past the maximum the value is cut, 9996 + 12 = 10008 to 10000, and the next step up
// reaches the extra value 12345. Text that is no number counts as one step: "abc" is 12, and down
// gives 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepEntryTable,
    testing::Values(
        StepCase{"rounds 100 up", rounds, "100", 1, 125, true},
        StepCase{"rounds 100 down", rounds, "100", -1, 75, true},
        StepCase{"rounds 25 down by the small step", rounds, "25", -1, 20, true},
        StepCase{"rounds 5 down to the minimum", rounds, "5", -1, 1, true},
        StepCase{"rounds 1000 up stays", rounds, "1000", 1, 1000, false},
        StepCase{"rounds between multiples down", rounds, "110", -1, 100, true},
        StepCase{"unsuccessful tries 10 down", unsuccessfulTries, "10", -1, 5, true},
        StepCase{"unsuccessful tries 5 down", unsuccessfulTries, "5", -1, 2, true},
        StepCase{"unsuccessful tries 2 down stays", unsuccessfulTries, "2", -1, 2, false},
        StepCase{"unsuccessful tries 2 up", unsuccessfulTries, "2", 1, 25, true},
        StepCase{"difference 0 down stays", difference, "0", -1, 0, false},
        StepCase{"difference 5 up", difference, "5", 1, 6, true},
        StepCase{"extra tries 0 down stays", extraTries, "0", -1, 0, false},
        StepCase{"lines 20 up", lines12, "20", 1, 24, true},
        StepCase{"lines 24 up", lines12, "24", 1, 36, true},
        StepCase{"lines 24 down", lines12, "24", -1, 12, true},
        StepCase{"lines 12 down", lines12, "12", -1, 11, true},
        StepCase{"lines 9996 up", lines12, "9996", 1, 10000, true},
        StepCase{"lines 1 down stays", lines12, "1", -1, 1, false},
        StepCase{"lines 1 up", lines12, "1", 1, 12, true},
        StepCase{"lines empty up counts as one step", lines12, "", 1, 24, true},
        StepCase{"lines no number down", lines12, "abc", -1, 11, true},
        StepCase{"document lines 10000 up", lines12Of12345, "10000", 1, 12345, true},
        StepCase{"document lines 12345 down", lines12Of12345, "12345", -1, 10000, true},
        StepCase{"document lines 12345 up stays", lines12Of12345, "12345", 1, 12345, false},
        StepCase{"document lines 9996 up", lines12Of12345, "9996", 1, 10000, true},
        StepCase{"a fraction is rounded first", rounds, "99.5", 1, 125, true},
        StepCase{"a fraction with a point", rounds, "100.4", -1, 75, true},
        StepCase{"the group mark between no groups is no number", rounds, "100,4", -1, 20, true},
        StepCase{"blanks around a grouped number", lines12, " 1,234 ", 1, 1236, true},
        StepCase{"a hexadecimal number is none", rounds, "0x10", 1, 50, true},
        StepCase{"a long number up gives the maximum", rounds, "99999999999", 1, 1000, true},
        StepCase{"a long number down gives the maximum", rounds, "99999999999", -1, 1000, true},
        StepCase{"a long number of lines", lines12Of12345, "99999999999999999999", 1, 10000, true}),
    [](const testing::TestParamInfo<StepCase>& info) { return casename(info.param.what); });

// expected is empty where the text is to be refused. Unlike stepping, checking does not pull a
// value into the range.
struct CheckCase {
    const char* what;
    EntryRange range;
    const char* text;
    std::optional<int> expected;
};

class CheckEntryTable : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckEntryTable, AcceptsTheValuesOfTheRange) {
    const CheckCase& c = GetParam();
    // false selects the point as decimal mark and the comma as group mark.
    EXPECT_EQ(CheckEntry(c.text, c.range, false), c.expected);
}

// A fraction is rounded to the nearest whole number, 12.5 to 13 and 12.49 to 12. 4294979641 is
// 2^32 + 12345: cut to 32 bits it would pass as the extra value, so the range has to be checked
// before the number is narrowed. A group mark needs three digits behind it, which is why "1,234"
// is read and "1,23" refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckEntryTable,
    testing::Values(
        CheckCase{"a whole number", {1, 1000}, "100", 100},
        CheckCase{"the group mark is no decimal mark", {1, 1000}, "12,5", std::nullopt},
        CheckCase{"a point rounds half away", {1, 1000}, "12.5", 13},
        CheckCase{"just below half", {1, 1000}, "12.49", 12},
        CheckCase{"the minimum", {2, 100}, "2", 2},
        CheckCase{"below the minimum", {2, 100}, "1", std::nullopt},
        CheckCase{"above the maximum", {1, 1000}, "1001", std::nullopt},
        CheckCase{"empty", {0, 100}, "", std::nullopt},
        CheckCase{"no number", {0, 100}, "12a", std::nullopt},
        CheckCase{"the extra value", {1, 10000, 12345}, "12345", 12345},
        CheckCase{"between maximum and extra", {1, 10000, 12345}, "12000", std::nullopt},
        CheckCase{"above the extra", {1, 10000, 12345}, "12346", std::nullopt},
        CheckCase{"no extra below the maximum", {1, 10000, 500}, "500", 500},
        CheckCase{"a long number", {1, 1000}, "99999999999", std::nullopt},
        CheckCase{"a long number against the extra", {1, 10000, 12345}, "4294979641", std::nullopt},
        CheckCase{"a huge number", {1, 1000}, "1e300", std::nullopt},
        CheckCase{"digit groups", {1, 10000}, "1,234", 1234},
        CheckCase{"a leading blank", {1, 10000}, " 1,234", 1234},
        CheckCase{"a trailing blank", {1, 10000}, "1,234 ", 1234},
        CheckCase{"groups and a decimal", {1, 10000}, "1,234.5", 1235},
        CheckCase{"a group out of place", {1, 10000}, "1,23", std::nullopt},
        CheckCase{"a hexadecimal number", {1, 10000}, "0x10", std::nullopt},
        CheckCase{"a blank inside", {1, 10000}, "1 234", std::nullopt}),
    [](const testing::TestParamInfo<CheckCase>& info) { return casename(info.param.what); });

// The digit groups of the setting: "10.000" is ten thousand lines with the decimal comma, ten
// without it; "1,000" is a thousand rounds without it, one with it. The group mark is never read
// as a decimal mark.
TEST(CheckEntry, ReadsTheDigitGroupsOfTheSetting) {
    const EntryRange lines{1, 10000};
    EXPECT_EQ(CheckEntry("10.000", lines, true), 10000);
    EXPECT_EQ(CheckEntry("10.000", lines, false), 10);
    EXPECT_EQ(CheckEntry("1,000", lines, false), 1000);
    // The comma is the decimal mark here, so the text means 1.000 and not a thousand.
    EXPECT_EQ(CheckEntry("1,000", lines, true), 1);
    EXPECT_EQ(CheckEntry(" 1.234", lines, true), 1234);
    EXPECT_EQ(CheckEntry("12,5", lines, true), 13);
    // The point is now the group mark, and a single digit behind it does not make a group, so the
    // text is refused and not read as 125.
    EXPECT_EQ(CheckEntry("12.5", lines, true), std::nullopt);
    // Group mark and decimal mark together: 1234.5 is rounded up to 1235.
    EXPECT_EQ(CheckEntry("1.234,5", lines, true), 1235);
    // The text is read as 9996, which is 833 * 12. The next multiple, 10008, lies above the
    // maximum and is cut to 10000.
    EXPECT_EQ(StepEntry("9.996", 1, 12, 1, lines, true).value, 10000);
}

// The limits in the message carry the group mark of the setting, so the user sees them in the form
// the entry accepts.
TEST(InvalidEntryMessage, NamesTheEntryAndItsRange) {
    EXPECT_EQ(InvalidEntryMessage("Rounds", {1, 1000}, false),
              "Entry of \"Rounds\" is invalid!\nValid entries are numbers from 1 to 1,000");
    EXPECT_EQ(InvalidEntryMessage("Rounds", {1, 1000}, true),
              "Entry of \"Rounds\" is invalid!\nValid entries are numbers from 1 to 1.000");
}

// The extra value stands on a line of its own, because it is a single valid number beyond the
// range. The text then ends with a full stop, which the message without an extra value does not
// have.
TEST(InvalidEntryMessage, AddsTheDocumentsLineCountAboveTheMaximum) {
    EXPECT_EQ(InvalidEntryMessage("Lines", {1, 10000, 12345}, false),
              "Entry of \"Lines\" is invalid!\nValid entries are numbers from 1 to 10,000"
              "\nand 12,345.");
    EXPECT_EQ(InvalidEntryMessage("Lines", {1, 10000, 12345}, true),
              "Entry of \"Lines\" is invalid!\nValid entries are numbers from 1 to 10.000"
              "\nand 12.345.");
}

// Orders 3, 4 and 5 are orders 0, 1 and 2 read backwards: 1 2 X is order 1 and X 2 1 is order 4.
TEST(TipOrderText, ShowsTheSixOrdersInTheNotation) {
    const std::vector<wxString> notation310{"3 1 0", "3 0 1", "1 3 0", "0 1 3", "1 0 3", "0 3 1"};
    const std::vector<wxString> notation1X2{"1 X 2", "1 2 X", "X 1 2", "2 X 1", "X 2 1", "2 1 X"};
    for (int order = 0; order < 6; ++order) {
        EXPECT_EQ(TipOrderText(order, 3), notation310[order]) << order;
        EXPECT_EQ(TipOrderText(order, 0), notation1X2[order]) << order;
    }
    // The notation replaces the signs and keeps the order. Order 2 is X 1 2, and notation 2 writes
    // X as N; order 3 is 2 X 1, and notation 4 writes 1, X, 2 as 1, 2, 3, which gives 3 2 1.
    EXPECT_EQ(TipOrderText(2, 2), "N 1 2");
    EXPECT_EQ(TipOrderText(3, 4), "3 2 1");
}

TEST(TipsSortLabel, CarriesTheOrderWithoutMnemonic) {
    EXPECT_EQ(TipsSortLabel(0, 0), "Tips (1 X 2)");
    EXPECT_EQ(TipsSortLabel(0, 3), "Tips (3 1 0)");
    // The order comes first and the notation second: order 5 is 2 1 X, and notation 1 writes X as
    // 0.
    EXPECT_EQ(TipsSortLabel(5, 1), "Tips (2 1 0)");
}

} // namespace
