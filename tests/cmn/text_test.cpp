#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "tests/fulloutputstream.h"
#include "tests/germannumbers.h"
#include "tests/memorycatalog.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <wx/mstream.h>
#include <wx/translation.h>

namespace {

// --- Tip notations --------------------------------------------------------------------------

TEST(Replace102, WritesTheTipsOfEachNotation) {
    struct Case {
        wxString text;
        int notation;
        bool replaceAll;
        wxString expected;
    };
    const Case cases[] = {
        {"?1? ?X? ?2?", 0, false, "1 X 2"},           {"?1? ?X? ?2?", 1, false, "1 0 2"},
        {"?1? ?X? ?2?", 2, false, "1 N 2"},           {"?1? ?X? ?2?", 3, false, "3 1 0"},
        {"?1? ?X? ?2?", 4, false, "1 2 3"},           {"Tip ?1?", 3, false, "Tip 3"},
        {"?1?, ?X? and ?2?", 3, false, "3, 1 and 0"}, {"?1?-?1? ?X??X?", 0, false, "1-?1? X?X?"},
        {"?1?-?1? ?X??X?", 0, true, "1-1 XX"},        {"no markers", 2, true, "no markers"},
        {"?1? ?X? ?2?", 5, false, "1 X 2"}, // an unknown notation counts as 1X2
        {"?1? ?X? ?2?", -1, false, "1 X 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << ", notation " << c.notation);
        // replace102 writes its result into the string it is given and the table is const, so each
        // row works on a copy.
        wxString text = c.text;
        replace102(text, c.notation, c.replaceAll);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(Replace102, ConditionTitlesInNotation310) {
    // The title is copied because replace102 changes its argument. In notation 3 the markers ?1?,
    // ?X? and ?2? become 3, 1 and 0, so these checks also pin the markers and wording that both
    // title constants must contain.
    wxString title = strCond1X2;
    replace102(title, 3, false);
    EXPECT_EQ(title, "Conditions for 3, 1 and 0");
    wxString shortTitle = strCond1X2Short;
    replace102(shortTitle, 3, false);
    EXPECT_EQ(shortTitle, "3-1-0");
}

// swap102 works on finished tips, not on markers, so a sign can mean different results before and
// after a step and the order of replacements matters. From 0 to 3, "11 XX 22" must turn each 1
// into 3 before X becomes 1; the other way round the draws would end as 3 too. Each occurrence is
// swapped, not just the first.
TEST(Swap102, RewritesEveryTipIntoTheWantedNotation) {
    struct Case {
        wxString text;
        int from;
        int to;
        wxString expected;
    };
    // The letter notations share their draw signs as sources: x, N, n and 0 are each read as a
    // draw, in either case. So "1 n 0 2" from 1 to 4 gives "1 2 2 3", where both middle tips are
    // draws and the old 2 has become 3.
    const Case cases[] = {
        {"1 x N 2", 0, 1, "1 0 0 2"},
        {"3 1 0", 3, 0, "1 X 2"}, // the draw's 1 is taken before the
                                  // 3 becomes a home win
        {"1 2 3", 4, 2, "1 N 2"},
        {"1 X 2", 0, 3, "3 1 0"},
        {"1 n 0 2", 1, 4, "1 2 2 3"},
        {"3 1 0", 3, 4, "1 2 3"},
        {"1 2 3", 4, 0, "1 X 2"},
        {"11 XX 22", 0, 3, "33 11 00"},
        {"1 X 2", -1, 3, "3 1 0"}, // every source up to 2 uses the letters
        {"1 2 3", 9, 0, "1 X 2"},  // every source from 4 on uses the numbers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << ", " << c.from << " to " << c.to);
        wxString text = c.text;
        swap102(text, c.from, c.to);
        EXPECT_EQ(text, c.expected);
    }
}

// --- Numbers --------------------------------------------------------------------------------

TEST(Int32ToString, GroupsDigits) {
    // With fromFiveDigits a four-digit number stays ungrouped: 9999 gives "9999", but 10000 gives
    // "10,000". pointSeparator selects the point instead of the comma as the group mark.
    struct Case {
        int value;
        bool pointSeparator;
        bool fromFiveDigits;
        wxString expected;
    };
    // The minus sign must not count as a digit. Otherwise -100000 could come out as "-,100,000",
    // and -9999 would be taken for a five-digit number and grouped. INT_MIN is here because its
    // magnitude, 2147483648, does not fit in an int, so the digits cannot be had by simply
    // negating the value.
    const Case cases[] = {
        {0, false, false, "0"},
        {999, false, false, "999"},
        {1000, false, false, "1,000"},
        {1000, false, true, "1000"},
        {1234, false, false, "1,234"},
        {9999, false, true, "9999"},
        {10000, false, true, "10,000"},
        {12345, true, false, "12.345"},
        {100000, false, false, "100,000"},
        {1234567, true, false, "1.234.567"},
        {INT_MAX, false, false, "2,147,483,647"},
        {-999, false, false, "-999"},
        {-1000, false, false, "-1,000"},
        {-1000, false, true, "-1000"},
        {-9999, false, true, "-9999"},
        {-10000, false, true, "-10,000"},
        {-12345, false, false, "-12,345"},
        {-100000, false, false, "-100,000"},
        {-123456, false, false, "-123,456"},
        {-1234567, true, false, "-1.234.567"},
        {INT_MIN, false, false, "-2,147,483,648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(int32tostring(c.value, c.pointSeparator, c.fromFiveDigits), c.expected);
    }
}

TEST(UInt32ToString, GroupsDigits) {
    struct Case {
        uint32_t value;
        bool pointSeparator;
        bool fromFiveDigits;
        wxString expected;
    };
    // The last row lies above INT_MAX; a detour through a signed int would turn 4294967295 into
    // -1.
    const Case cases[] = {
        {0, false, false, "0"},
        {999, false, false, "999"},
        {1000, false, false, "1,000"},
        {1000, false, true, "1000"},
        {10000, false, true, "10,000"},
        {65535, true, false, "65.535"},
        {123456, false, false, "123,456"},
        {4294967295u, false, false, "4,294,967,295"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(uint32tostring(c.value, c.pointSeparator, c.fromFiveDigits), c.expected);
    }
}

// The placeholder has as many eights as the value has digits, with commas where the groups fall:
// 12345 has five digits and gives "88,888". Zero still counts as one digit. The rows on both sides
// of a power of ten, 999 and 1000 or 999999 and 1000000, catch a digit count that is off by one.
TEST(CreatePlaceholderString, WritesEightsWithGroups) {
    const std::pair<unsigned, wxString> cases[] = {
        {0, "8"},
        {7, "8"},
        {999, "888"},
        {1000, "8,888"},
        {12345, "88,888"},
        {999999, "888,888"},
        {1000000, "8,888,888"},
        {4294967295u, "8,888,888,888"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(createplaceholderstring(value), expected) << value;
}

// The text shows value / divisor with the given number of decimals, so 453 / 10 with one decimal
// is "45.3%". Only with specialValues do 0 and -1 stand for something other than a number: 0
// becomes a lone middle dot and -1 becomes "n.a.%", whose points stay even when the decimal comma
// is chosen. Without the flag the same -1 is an ordinary quotient, "-0.1%".
TEST(MakePerzentString, FormatsQuotientsAndSpecialValues) {
    struct Case {
        int value;
        int divisor;
        bool specialValues;
        bool decimalPoint;
        int decimals;
        wxString expected;
    };
    const wxString middleDot(wxUniChar(0x00B7));
    // In the row with 16777217, which is 2 to the power of 24 plus 1, a float has no bit left for
    // the last unit and the result is 16777216. Computing in double precision would change that
    // expected text.
    const Case cases[] = {
        {1234, 100, false, true, 2, "12.34%"},
        {1234, 100, false, false, 2, "12,34%"},
        {0, 1, false, true, 1, "0.0%"},
        {0, 1, false, false, 1, "0,0%"},
        {453, 10, false, true, 1, "45.3%"},
        {453, 10, false, false, 1, "45,3%"},
        {1000, 10, false, true, 0, "100%"},
        {-1, 10, false, true, 1, "-0.1%"},
        {16777217, 1, false, true, 0, "16777216%"}, // the quotient is single precision
        {0, 10, true, false, 1, middleDot},
        {-1, 10, true, true, 1, "n.a.%"},
        {-1, 10, true, false, 1, "n.a.%"},
        {250, 10, true, true, 1, "25.0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " / " << c.divisor);
        // The text starts out filled to show that the result replaces the old content and is not
        // appended to it.
        wxString text = "before";
        makeperzentstring(&text, c.value, c.divisor, c.specialValues, c.decimalPoint, c.decimals);
        EXPECT_EQ(text, c.expected);
    }
}

// The unit is appended exactly as given, including its own blank: " mm" yields "1.5 mm" and "mm"
// yields "3.80mm". The decimal mark must therefore be settled before the unit is added, or the
// comma setting would turn " in." into " in,".
TEST(Int2StringWithUnit, FormatsQuotientAndAppendsTheUnit) {
    struct Case {
        int value;
        wxString unit;
        int decimals;
        int divisor;
        bool decimalPoint;
        wxString expected;
    };
    const Case cases[] = {
        {1500, " mm", 1, 1000, true, "1.5 mm"},
        {1500, " mm", 1, 1000, false, "1,5 mm"},
        {380, "mm", 2, 100, true, "3.80mm"},
        {380, "mm", 2, 100, false, "3,80mm"},
        {42, "", 0, 1, true, "42"},
        {-13, "", 1, 10, true, "-1.3"},
        {15, " in.", 1, 10, false, "1,5 in."}, // the unit keeps its point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        wxString out;
        // The result is delivered twice, as the return value and through the pointer. Callers may
        // use either, so both are compared.
        EXPECT_EQ(int2stringwithunit(&out, c.value, c.unit, c.decimals, c.divisor, c.decimalPoint),
                  c.expected);
        EXPECT_EQ(out, c.expected);
    }
}

// All separators take the wanted form, whichever they were: "1,2.3" becomes "1.2.3" or "1,2,3".
// The function does not look for the one decimal mark, so a number with digit groups would lose
// the difference between its two marks.
TEST(ChangeDecimalPoint, TurnsEverySeparator) {
    struct Case {
        wxString text;
        bool toPoint;
        wxString expected;
    };
    const Case cases[] = {
        {"1,5", true, "1.5"},     {"1.5", true, "1.5"},      {"1.5", false, "1,5"},
        {"1,2.3", true, "1.2.3"}, {"1,2.3", false, "1,2,3"}, {"", false, ""},
    };
    for (const Case& c : cases) {
        wxString text = c.text;
        changedecimalpoint(text, c.toPoint);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

// The setting alone chooses the separator: a C library writing and reading a decimal comma, as
// in a program running in German, changes no number shown or read.
TEST(NumbersInGerman, FollowTheDecimalPointFlagAlone) {
    // The object is named so that it lives until the end of the test; an unnamed temporary would
    // be destroyed at the end of this statement, before any number is formatted.
    const GermanNumbers german;
    // Stops the test when the locale could not be set. Without it the checks below would run under
    // another decimal mark and could pass without proving anything about German.
    ASSERT_TRUE(german.IsSet()) << "is the locale de_DE.UTF-8 generated?";
    struct Case {
        int value;
        int decimals;
        int divisor;
        bool decimalPoint;
        wxString number;
        wxString percent;
    };
    const Case cases[] = {
        {100, 2, 100, true, "1.00", "1.00%"},       {100, 2, 100, false, "1,00", "1,00%"},
        {40000, 2, 100, true, "400.00", "400.00%"}, {453, 1, 10, false, "45,3", "45,3%"},
        {-13, 1, 10, true, "-1.3", "-1.3%"},        {42, 0, 1, false, "42", "42%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        wxString text;
        // Both formatters write into the same variable, so the percentage below must also replace
        // the text with the unit left by this call.
        EXPECT_EQ(int2stringwithunit(&text, c.value, " mm", c.decimals, c.divisor, c.decimalPoint),
                  c.number + " mm");
        makeperzentstring(&text, c.value, c.divisor, false, c.decimalPoint, c.decimals);
        EXPECT_EQ(text, c.percent);
    }
    for (const wxString text : {"2.25", "2,25"}) {
        const std::optional<DecimalNumber> number = stringtofraction(text);
        ASSERT_TRUE(number) << text;
        EXPECT_DOUBLE_EQ(number->ToDouble(), 2.25) << text;
        EXPECT_EQ(number->Rounded(100), 225) << text;
    }
    // 1.005 x 100 is 100.5, which rounds away from zero to 101. In the next check the point is the
    // group mark of the comma setting, so "1.234,5" is 1234.5 and rounds to 1235.
    EXPECT_EQ(stringtofraction("1.005")->Rounded(100), 101);
    EXPECT_EQ(stringtowholenumber("1.234,5", true)->Rounded(1), 1235);
}

// Every number outside an edited field: digit groups from four digits on, and both separators
// from the one setting.
TEST(Int2GroupedString, GroupsTheWholePartAndSeparatesTheDecimals) {
    struct Case {
        int value;
        int divisor;
        int decimals;
        wxString point;
        wxString comma;
    };
    // The value is an integer in units of 1 / divisor: 3200000 with divisor 100 is 32,000.00. The
    // group and decimal marks swap together between the two expected texts. -99999 / 100 has only
    // three digits before its decimals, so it gets no group, and its sign must not count as a
    // fourth.
    const Case cases[] = {
        {3200000, 100, 2, "32,000.00", "32.000,00"},
        {100, 100, 2, "1.00", "1,00"},
        {1000, 10, 1, "100.0", "100,0"},
        {0, 10, 1, "0.0", "0,0"},
        {531441, 1, 0, "531,441", "531.441"},
        {999, 1, 0, "999", "999"},
        {1000, 1, 0, "1,000", "1.000"},
        {-123456, 100, 2, "-1,234.56", "-1.234,56"},
        {-99999, 100, 2, "-999.99", "-999,99"},
        {1234567, 1, 0, "1,234,567", "1.234.567"},
    };
    for (const Case& c : cases) {
        // The last argument is true for the decimal comma, the reverse of the decimalPoint flag
        // that makeperzentstring and int2stringwithunit take.
        EXPECT_EQ(int2groupedstring(c.value, c.divisor, c.decimals, false), c.point) << c.point;
        EXPECT_EQ(int2groupedstring(c.value, c.divisor, c.decimals, true), c.comma) << c.comma;
    }
    // Created only now, so the table above has run under the locale that was already active, and
    // the check below repeats its first row with a German C library.
    const GermanNumbers german;
    ASSERT_TRUE(german.IsSet()) << "is the locale de_DE.UTF-8 generated?";
    EXPECT_EQ(int2groupedstring(3200000, 100, 2, false), "32,000.00");
}

// A typed whole number is read in the form the program shows it, and without groups in either
// form. The group mark of the setting is never a decimal mark.
TEST(StringToWholeNumber, ReadsTheGroupsOfTheSettingAndItsDecimalMark) {
    struct Case {
        wxString text;
        bool decimalComma;
        double expected;
    };
    // The same characters change their value with the setting. "1.850" is 1.85 with the decimal
    // point, while "10.000" with the decimal comma is ten thousand because the point then marks a
    // group.
    const Case cases[] = {
        {"32.000,00", true, 32000},
        {"32,000.00", false, 32000},
        {"10.000", true, 10000},
        {"10,000", false, 10000},
        {"1.234.567", true, 1234567},
        {"-1.234,5", true, -1234.5},
        {"+1,234", false, 1234},
        {"1.850", false, 1.85},
        {"1,850", true, 1.85},
        {"45,0", true, 45},
        {"45.0", false, 45},
        {"1000", true, 1000},
        {"0", false, 0},
    };
    for (const Case& c : cases) {
        const std::optional<DecimalNumber> number = stringtowholenumber(c.text, c.decimalComma);
        // Stops at a refused text, since the optional is dereferenced on the next line.
        ASSERT_TRUE(number) << c.text;
        EXPECT_DOUBLE_EQ(number->ToDouble(), c.expected) << c.text;
    }
    // The other setting's groups, groups in the wrong places, the group mark as a decimal mark,
    // and no number at all.
    const std::pair<wxString, bool> refused[] = {
        {"1.234,5", false}, {"1,234.5", true},  {"1234.567,5", true}, {"1.23.456", true},
        {"1.234,", true},   {"1.234,5x", true}, {"", false},          {"abc", true},
        {"1.234.5", true},  {"2,10", false},    {"2.10", true},       {"1.5", true},
        {"1.2345", true},
    };
    // A group after the first needs exactly three digits, so with the comma setting "1.5" and
    // "1.2345" are refused instead of being read as 1.5 or 12345. A wrong guess there would change
    // the number by a factor of a thousand or more without a sign to the user.
    for (const auto& [text, decimalComma] : refused)
        EXPECT_FALSE(stringtowholenumber(text, decimalComma)) << text;
}

// A field of fractions (odds, chances, lengths) takes either separator as its decimal mark, with
// either setting: three digits after it are decimals, not a digit group. With both separators
// the last one is the decimal mark. Only a field of whole numbers reads the setting's groups, and
// there the group mark is only ever a group mark. Every field trims blanks alike and reads
// decimal digits only: no hexadecimal number, infinity or blank inside a number.
TEST(TypedNumbers, AFractionTakesEitherDecimalMarkAndAWholeNumberTheSettingsGroups) {
    // Selects the reader: fraction goes to stringtofraction, which takes no setting, and whole
    // goes to stringtowholenumber, which does. Rows of the first kind therefore expect the same
    // result in both columns.
    enum Field { fraction, whole };
    struct Case {
        wxString text;
        Field field;
        std::optional<double> point; // read with the decimal point setting
        std::optional<double> comma; // read with the decimal comma setting
    };
    // An empty optional, used in the table as the expected result of a text that must not be read
    // as a number.
    const std::optional<double> refused;
    // In a fraction a mark that occurs twice cannot be the decimal mark, so "1.234.567" is
    // refused, while "1.234.567,5" is read because the comma comes last. Groups and an exponent do
    // not go together in a whole number: "1,000e3" is refused with the point setting, but with the
    // comma setting it is 1.000 x 1000, which is 1000. The exponent has a bound as well: "1e1001"
    // is refused.
    const Case cases[] = {
        {"2,5", fraction, 2.5, 2.5},
        {"3,125", fraction, 3.125, 3.125},
        {"3.125", fraction, 3.125, 3.125},
        {"1.375", fraction, 1.375, 1.375},
        {"33,333", fraction, 33.333, 33.333},
        {"-0,125", fraction, -0.125, -0.125},
        {"10.000", fraction, 10, 10},
        {"1.250,5", fraction, 1250.5, 1250.5},
        {"1,250.5", fraction, 1250.5, 1250.5},
        {"32.000,00", fraction, 32000, 32000},
        {"1.234.567,5", fraction, 1234567.5, 1234567.5},
        {"2.25", fraction, 2.25, 2.25},
        {"100", fraction, 100, 100},
        {"0", fraction, 0, 0},
        {".5", fraction, 0.5, 0.5},
        {"5.", fraction, 5, 5},
        {"1e3", fraction, 1000, 1000},
        {"2,5E-1", fraction, 0.25, 0.25},
        {" 2,5", fraction, 2.5, 2.5},
        {"2.5\t ", fraction, 2.5, 2.5},
        {"1,2,3", fraction, refused, refused},
        {"1.234.567", fraction, refused, refused},
        {"1.23,5", fraction, refused, refused},
        {"1,250.5.", fraction, refused, refused},
        {"1.250,5,1", fraction, refused, refused},
        {",5.1", fraction, refused, refused},
        {"", fraction, refused, refused},
        {"  ", fraction, refused, refused},
        {"abc", fraction, refused, refused},
        {"1.5x", fraction, refused, refused},
        {"0x2D", fraction, refused, refused},
        {"0x10", fraction, refused, refused},
        {"0x1p4", fraction, refused, refused},
        {"inf", fraction, refused, refused},
        {"-infinity", fraction, refused, refused},
        {"nan", fraction, refused, refused},
        {"2 5", fraction, refused, refused},
        {"- 5", fraction, refused, refused},
        {"1e", fraction, refused, refused},
        {"1e1001", fraction, refused, refused},
        {"10.000", whole, 10, 10000},
        {"10,000", whole, 10000, 10},
        {"12,5", whole, refused, 12.5},
        {"12.5", whole, 12.5, refused},
        {"2,5", whole, refused, 2.5},
        {"3.5", whole, 3.5, refused},
        {"1,234.5", whole, 1234.5, refused},
        {"1.234,5", whole, refused, 1234.5},
        {" 1,234", whole, 1234, 1.234},
        {"1,234 ", whole, 1234, 1.234},
        {" 1.234", whole, 1.234, 1234},
        {"\t10,000\n", whole, 10000, 10},
        {"+7", whole, 7, 7},
        {"1e3", whole, 1000, 1000},
        {"1,2,3", whole, refused, refused},
        {"1 234", whole, refused, refused},
        {"0x10", whole, refused, refused},
        {"0X2d", whole, refused, refused},
        {"1,000e3", whole, refused, 1000},
        {"", whole, refused, refused},
    };
    for (const Case& c : cases) {
        for (const bool decimalComma : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << c.text << (c.field == whole ? " whole" : " fraction")
                         << (decimalComma ? " with the comma" : " with the point"));
            const std::optional<double> expected = decimalComma ? c.comma : c.point;
            const std::optional<DecimalNumber> read =
                c.field == whole ? stringtowholenumber(c.text, decimalComma)
                                 : stringtofraction(c.text);
            // Once both sides agree on whether there is a number, a successful read means that
            // expected holds one too, so it can be dereferenced below.
            ASSERT_EQ(read.has_value(), expected.has_value());
            if (read) {
                EXPECT_DOUBLE_EQ(read->ToDouble(), *expected);
            }
        }
    }
}

// The one rounding of every field: the typed digits, not a double's binary value, decide, half
// away from zero. "1.005" is 1.00499999... as a double, and "0.145" 0.14499999...
TEST(DecimalNumber, RoundsHalfAwayFromZeroOnTheDigitsTyped) {
    // units is the typed number times factor, rounded to a whole number: "1.5" with factor 7 is
    // 10.5 and gives 11.
    struct Case {
        const char* text;
        int factor;
        long long units;
    };
    // "0.0499999999999999999999" times 10 stays just below one half and gives 0; as a double it
    // would already be 0.05 and round up to 1. Negative halves move away from zero as well, so
    // -22.5 becomes -23. Results too large for the range do not wrap around but stop at limit or
    // -limit, as the last two rows show.
    const Case cases[] = {
        {"1.005", 100, 101},
        {"0,145", 100, 15},
        {"1.255", 100, 126},
        {"2.135", 100, 214},
        {"1.125", 100, 113},
        {"1.124", 100, 112},
        {"32000", 100, 3200000},
        {"33.35", 10, 334},
        {"0.05", 10, 1},
        {"0.04", 10, 0},
        {"0.0499999999999999999999", 10, 0},
        {"100", 10, 1000},
        {"0", 10, 0},
        {"-2.25", 10, -23},
        {"-1.25", 10, -13},
        {"1.24", 10, 12},
        {"12.5", 1, 13},
        {"1.5", 7, 11},
        {"1.5e-1", 10, 2},
        {"99999999999999999999", 1, DecimalNumber::limit},
        {"-1e30", 10, -DecimalNumber::limit},
    };
    for (const Case& c : cases) {
        const std::optional<DecimalNumber> number = stringtofraction(c.text);
        ASSERT_TRUE(number) << c.text;
        EXPECT_EQ(number->Rounded(c.factor), c.units) << c.text << " x " << c.factor;
    }
}

// Sums and differences of typed numbers are exact, as the chances of a match need: 0.1 and 0.2
// are 0.3, which doubles do not quite make.
TEST(DecimalNumber, AddsSubtractsAndComparesExactly) {
    // Dereferences without a check, so it may only be given texts that stringtofraction accepts.
    const auto number = [](const char* text) { return *stringtofraction(text); };
    EXPECT_EQ(number("33.35") + number("33.35") + number("33.30"), DecimalNumber(100));
    EXPECT_EQ(number("0.1") + number("0.2"), number("0.3"));
    EXPECT_EQ(DecimalNumber(100) - number("66.65"), number("33.35"));
    EXPECT_EQ(number("-1.5") + DecimalNumber(2), number("0.5"));
    EXPECT_EQ(number("1.5") - number("2.25"), number("-0.75"));
    EXPECT_EQ(number("99.99") + number("0.01"), DecimalNumber(100));
    // Trailing zeros and the sign of a zero must not make equal numbers differ: "1.50" equals
    // "1.5", and "-0.000" is zero and not negative.
    EXPECT_EQ(number("1.50"), number("1.5"));
    EXPECT_EQ(number("-0"), DecimalNumber(0));
    EXPECT_FALSE(number("-0.000").IsNegative());
    EXPECT_TRUE(number("-0.000").IsZero());
    EXPECT_EQ(number("33.35").Times(10), number("333.5"));
    // Truncation drops the decimals toward zero, so -7.9 gives -7 and not -8.
    EXPECT_EQ(number("-7.9").Truncated(), -7);
    // The neighbours test the traps of a comparison by digits and power of ten. Among negative
    // numbers the larger magnitude is the smaller number, as with -10 and -2, and 0.001, 0.01, 1
    // and 10 have the same single digit 1 and differ only in their power of ten.
    const std::vector<DecimalNumber> ascending{number("-10"),  number("-2"),     number("-1.5"),
                                               number("-0.5"), DecimalNumber(0), number("0.001"),
                                               number("0.01"), number("1"),      number("10")};
    for (size_t i = 1; i < ascending.size(); ++i) {
        EXPECT_LT(ascending[i - 1], ascending[i]) << i;
        EXPECT_GT(ascending[i], ascending[i - 1]) << i;
    }
    EXPECT_DOUBLE_EQ(number("-1.5").ToDouble(), -1.5);
    // The reader accepts exponents that a double cannot hold. Converting such a number gives
    // infinity at the large end and 0 at the small end.
    EXPECT_TRUE(std::isinf(number("1e400").ToDouble()));
    EXPECT_EQ(number("1e-400").ToDouble(), 0.0);
    // The smallest long long is written as a subtraction because 9223372036854775808 does not fit
    // in a long long literal. Its magnitude has no positive counterpart in that type, so the
    // result stops at -limit.
    EXPECT_EQ(DecimalNumber(-9223372036854775807LL - 1).Truncated(), -DecimalNumber::limit);
}

// --- Fitting a text to a width --------------------------------------------------------------

TEST(FitToWidth, ShortensFromTheEnd) {
    // measurements is the expected number of calls to the measuring function. It pins the way the
    // text is shortened, not just the result.
    struct Case {
        wxString text;
        int pixelsPerCharacter;
        int maxWidth;
        wxString expected;
        int measurements;
    };
    // Each round removes about one character per 12 pixels of excess, at least one. "abc" at 10
    // pixels each and width 0 is 30 pixels too wide and loses two characters, then one more, and
    // the empty text is measured last: three measurements.
    const Case cases[] = {
        {"abcdef", 10, 60, "abcdef", 1},
        {"abcdef", 10, 50, "abcde", 2},               // under 12 pixels too wide: one character
        {"abcdefghijklmnopqrst", 10, 50, "abcde", 4}, // 150 px: 12, then 30 px: 2, then 1
        {"abc", 10, 0, "", 3},
        {"abc", 10, -5, "", 3}, // stops at the empty text although it never fits
        {"abc", 100, 0, "", 4}, // an estimate beyond the text's length takes one character
        {"", 10, 0, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.maxWidth);
        // Cutting one character at a time would give the same texts, but the row with twenty
        // characters would need 16 measurements, for the lengths 20 down to 5, instead of 4. Only
        // the count shows that difference.
        int measurements = 0;
        const wxString fitted = fittowidth(c.text, c.maxWidth, [&](const wxString& candidate) {
            ++measurements;
            return static_cast<int>(candidate.length()) * c.pixelsPerCharacter;
        });
        EXPECT_EQ(fitted, c.expected);
        EXPECT_EQ(measurements, c.measurements);
    }
}

TEST(FitToWidth, NeverGrowsTheText) {
    const wxString text = "Austria Wien - Dynamo Dresden";
    // The widths run from negative values to well above the 264 pixels of the full text, which has
    // 29 characters of 9 pixels plus 3.
    for (int maxWidth = -20; maxWidth <= 400; maxWidth += 7) {
        const wxString fitted = fittowidth(text, maxWidth, [](const wxString& candidate) {
            // The constant 3 gives even the empty text a width, so below 3 pixels nothing fits at
            // all. The shortening must still end there, with the empty text, which is why the
            // check below accepts it at any width.
            return static_cast<int>(candidate.length()) * 9 + 3;
        });
        EXPECT_TRUE(text.StartsWith(fitted)) << maxWidth;
        EXPECT_TRUE(fitted.empty() || static_cast<int>(fitted.length()) * 9 + 3 <= maxWidth)
            << maxWidth;
    }
}

// A cut text ends in an ellipsis, not in the spaces or dash before the cut; a text that fits
// stays whole.
TEST(FitWithEllipsis, MarksACutText) {
    struct Case {
        wxString text;
        int maxWidth;
        wxString expected;
    };
    const wxString ellipsis(wxUniChar(0x2026));
    // At 140 pixels "Hoffenheim - " and the ellipsis make 14 characters and would fit, but the
    // blanks and the dash at the cut are dropped, so the result is the same as at 120. The
    // ellipsis takes part in the measurement: at 219 the text loses two characters to make room
    // for it. The empty text gets no ellipsis because nothing was cut.
    const Case cases[] = {
        {"Hoffenheim - Wolfsburg", 220, "Hoffenheim - Wolfsburg"},
        {"Hoffenheim - Wolfsburg", 219, "Hoffenheim - Wolfsbu" + ellipsis},
        {"Hoffenheim - Wolfsburg", 140, "Hoffenheim" + ellipsis},
        {"Hoffenheim - Wolfsburg", 120, "Hoffenheim" + ellipsis},
        {"Hoffenheim - Wolfsburg", 10, ellipsis},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        const wxString fitted = fitwithellipsis(c.text, c.maxWidth, [](const wxString& candidate) {
            return static_cast<int>(candidate.length()) * 10;
        });
        EXPECT_EQ(fitted, c.expected) << c.text << " in " << c.maxWidth;
    }
}

// --- File names -----------------------------------------------------------------------------

TEST(FindExtensionAndFileName, SplitThePath) {
    struct Case {
        // A plain pointer instead of a wxString, so that the table can hold the null path, which
        // must give empty results like the empty path.
        const wchar_t* path;
        wxString extension;
        wxString name;
    };
    // Only a point in the last part of the path begins an extension: "/a/b.d/c" has none, although
    // its directory contains one. With several points the last one decides, so "archive.tar.gz"
    // splits into "archive.tar" and "gz". A path that ends in a slash has neither name nor
    // extension.
    const Case cases[] = {
        {L"/a/b/c.txt", "txt", "c"},
        {L"c.txt", "txt", "c"},
        {L"/a/b/c", "", "c"},
        {L"/a/b.d/c", "", "c"},
        {L"archive.tar.gz", "gz", "archive.tar"},
        {L"/a/b/", "", ""},
        {L"", "", ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        // The null path is replaced by a readable text for the trace only; the functions below get
        // the pointer itself.
        SCOPED_TRACE(c.path ? c.path : L"(null)");
        EXPECT_EQ(findextension(c.path), c.extension);
        EXPECT_EQ(findfilename(c.path), c.name);
    }
}

// --- XML elements ---------------------------------------------------------------------------

std::string streamtext(const wxMemoryOutputStream& stream) {
    // The string is given its full length first, because CopyTo writes into existing memory and
    // does not enlarge it. The length comes from the stream, so no terminating zero is needed.
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// parts is a sum of bits: 1 writes the opening tag, 2 the content and 4 the closing tag. So 5
// gives "<schein></schein>" without the content and 6 gives "24</schein>". The line end, a single
// "\r", depends on its own flag alone and is written even when parts is 0.
TEST(CarveXml, WritesTheChosenParts) {
    struct Case {
        int parts;
        bool lineEnd;
        std::string expected;
    };
    const Case cases[] = {
        {7, true, "<schein>24</schein>\r"},
        {7, false, "<schein>24</schein>"},
        {1, true, "<schein>\r"},
        {4, false, "</schein>"},
        {4, true, "</schein>\r"},
        {2, false, "24"},
        {3, false, "<schein>24"},
        {6, false, "24</schein>"},
        {5, false, "<schein></schein>"},
        {0, true, "\r"},
        {0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts);
        wxMemoryOutputStream stream;
        // The return value reports an error, so false means that the writing succeeded.
        EXPECT_FALSE(carvexml(stream, "schein", "24", c.parts, c.lineEnd));
        EXPECT_EQ(streamtext(stream), c.expected);
    }
}

TEST(CarveXml, ReportsAStreamError) {
    const std::string element = "<schein>24</schein>\r";
    // The element is 20 bytes long, so the capacities 0 to 19 let the writing fail at each
    // possible place: in a tag, in the content or, at 19, only at the final "\r". A check of just
    // the first write would miss the later ones.
    for (size_t capacity = 0; capacity < element.size(); ++capacity) {
        FullOutputStream full(capacity);
        EXPECT_TRUE(carvexml(full, "schein", "24", 7, true)) << capacity;
    }
    // With room for exactly the whole element there must be no error, which shows that the
    // failures above come from the missing space alone.
    FullOutputStream enough(element.size());
    EXPECT_FALSE(carvexml(enough, "schein", "24", 7, true));
}

// --- Translated texts -----------------------------------------------------------------------

class TranslatedTexts : public testing::Test {
protected:
    // Runs once before the first test of the suite. The tests never touch the pointer: they rely
    // on the catalog being in effect for as long as this object exists, so it must not be deleted
    // earlier.
    static void SetUpTestSuite() {
        translations = new MemoryTranslations(CatalogEntries{{"n.a.%", "k. A.%"}});
    }
    // The suite owns the catalog and ends it here, after its last test; the pointer is cleared so
    // that it does not refer to a deleted object.
    static void TearDownTestSuite() {
        delete translations;
        translations = nullptr;
    }
    static MemoryTranslations* translations;
};
// A static data member that is not inline needs this definition outside the class, or the program
// would not link.
MemoryTranslations* TranslatedTexts::translations = nullptr;

TEST_F(TranslatedTexts, UnsetPercentageIsTranslatedAndKeepsItsPoints) {
    // The points of "k. A.%" belong to an abbreviation and not to a number, so the text must be
    // the same with both settings; a decimal mark changed after the lookup would give "k, A,%".
    for (const bool decimalPoint : {true, false}) {
        wxString text;
        makeperzentstring(&text, -1, 10, true, decimalPoint, 1);
        EXPECT_EQ(text, "k. A.%");
    }
}

// --- Tables ---------------------------------------------------------------------------------

TEST(ValidatorIncludeLists, HoldOneCharacterPerEntry) {
    wxString floatCharacters;
    for (const wxString& entry : FloatValidatorIncludeList)
        floatCharacters += entry;
    // The joined text alone would not be enough, since one entry with all twelve characters would
    // join to the same string. The count of 12 rules that out.
    EXPECT_EQ(FloatValidatorIncludeList.size(), 12u);
    EXPECT_EQ(floatCharacters, "0123456789.,");
}

} // namespace
