// The rules by which the format editor changes a format: wraps, ranges, the limit rule, new
// slots repeating the last space, and the values a larger 'X' would leave too small.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/casename.h"
#include "tests/wxprint.h"
#include "vrt/model/formats/formatedit.h"

namespace {

// Counts what the rules report.
class CountingEditor : public FormatEditor {
public:
    using FormatEditor::FormatEditor;
    // Kept apart so that a test can tell a stored value from a refused one; a call that does
    // neither leaves both at 0.
    int changes = 0;
    int bells = 0;

protected:
    void Changed() override { ++changes; }
    void Refused() override { ++bells; }
};

struct FormatLimitCase {
    const char* name;
    int current;
    int value;
    int stored;
    bool bell;
};

class LimitRule : public testing::TestWithParam<FormatLimitCase> {};

// A side space, (200 + 1) / 2 = 100 .. 40000.
TEST_P(LimitRule, StopsAtTheLimitBeforeItRings) {
    TicketFormatModel format;
    // Set directly on the model, past the editor, so both counters still stand at 0 when the rule
    // runs.
    format.sideSpaces[1] = GetParam().current;
    CountingEditor editor(format);
    editor.SetSideSpace(1, GetParam().value);
    // A value past the limit is cut to it as long as that still moves the space: 39000 asked for
    // 50000 stores 40000 and counts as a change. Only from 40000 itself does the same request
    // ring.
    EXPECT_EQ(format.sideSpaces[1], GetParam().stored);
    EXPECT_EQ(editor.bells, GetParam().bell ? 1 : 0);
    EXPECT_EQ(editor.changes, GetParam().bell ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LimitRule,
    testing::Values(FormatLimitCase{"down from the top", 40000, 39000, 39000, false},
                    FormatLimitCase{"beyond to the top", 39000, 50000, 40000, false},
                    FormatLimitCase{"beyond the top", 40000, 50000, 40000, true},
                    FormatLimitCase{"below to the bottom", 300, 50, 100, false},
                    FormatLimitCase{"below the bottom", 100, 50, 100, true},
                    FormatLimitCase{"inside", 580, 600, 600, false}),
    [](const auto& info) { return casename(info.param.name); });

struct WrapCase {
    int kind;
    int value;
    int stored;
};

class Wraps : public testing::TestWithParam<WrapCase> {};

TEST_P(Wraps, RunRoundTheChoices) {
    TicketFormatModel format;
    CountingEditor editor(format);
    // The index is -1 because these kinds hold one value, not an array of them.
    EXPECT_TRUE(editor.Apply(GetParam().kind, -1, GetParam().value));
    EXPECT_EQ(editor.Value(GetParam().kind, -1), GetParam().stored);
    EXPECT_EQ(editor.bells, 0);
}

// Stepping past either end lands on the other: with choices 0 to 3, -1 gives 3 and 4 gives 0. A
// value inside the range, such as 2, is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wraps,
    testing::Values(WrapCase{KindInsertDirection, -1, 3}, WrapCase{KindInsertDirection, 4, 0},
                    WrapCase{KindInsertDirection, 2, 2}, WrapCase{KindJustification, -1, 2},
                    WrapCase{KindJustification, 3, 0}, WrapCase{KindTipsOrder, -1, 5},
                    WrapCase{KindTipsOrder, 6, 0}),
    [](const auto& info) {
        // The kind must be part of the name, since -1 occurs under three kinds and googletest
        // rejects duplicate names; it also allows no minus sign there.
        return "Kind" + std::to_string(info.param.kind) + "Value" + numbername(info.param.value);
    });

TEST(FormatEditor, RangesRefuseWithABell) {
    TicketFormatModel format;
    CountingEditor editor(format);
    // Unlike the side spaces, these values are not cut to the limit: 2001 rings and stores
    // nothing, although the ratio was not yet at 2000.
    editor.SetOutputRatio(99);
    editor.SetOutputRatio(2001);
    editor.SetXSpace(199);
    editor.SetMatches(21);
    editor.SetLines(1);
    editor.SetXSizeOnly(1001);
    EXPECT_EQ(editor.bells, 6);
    EXPECT_EQ(editor.changes, 0);
    EXPECT_FALSE(format.DiffersFromSaved());
    editor.SetOutputRatio(2000);
    editor.SetXSpace(2000);
    EXPECT_EQ(format.outputRatio, 2000);
    EXPECT_EQ(format.xSpace, 2000);
    EXPECT_FALSE(editor.Apply(15, -1, 0));
}

// Raised and lowered again the format keeps the copied slots, so it differs from its saved state.
TEST(FormatEditor, NewSlotsRepeatTheLastSpace) {
    TicketFormatModel format;
    format.matchSpaces[10] = 450;
    // Makes the 450 part of the saved state, so that only the edits below can make the format
    // differ.
    format.TakeSavedState();
    CountingEditor editor(format);
    // Twelve matches use slots 0 to 10, so slot 10 holds the last space; fourteen use 0 to 12, and
    // slots 11 and 12 are filled from it.
    editor.SetMatches(14);
    EXPECT_EQ(format.matchSpaces[11], 450);
    EXPECT_EQ(format.matchSpaces[12], 450);
    EXPECT_EQ(format.matchSpaces[13], 391) << "not in use";
    editor.SetMatches(12);
    EXPECT_EQ(format.matchSpaces[11], 450);
    EXPECT_TRUE(format.DiffersFromSaved());
    editor.SetLines(2);
    editor.SetLines(3);
    EXPECT_EQ(format.lineSpaces[1], 380);
    // There is one space fewer than matches or lines: 12 matches give 11, 3 lines give 2. The
    // sides are four whatever the counts.
    EXPECT_EQ(editor.ArrayLength(KindMatchSpaces), 11);
    EXPECT_EQ(editor.ArrayLength(KindLineSpaces), 2);
    EXPECT_EQ(editor.ArrayLength(KindSideSpaces), 4);
}

// The example format kept in the program has two lines; fitted to a document of five lines per
// ticket its new line spaces repeat its one. Counts beyond the ranges leave the format alone.
TEST(FitFormat, TakesTheDocumentsMatchesAndLinesWhereTheyFit) {
    TicketFormatModel format;
    format.maxLines = 2;
    format.lineSpaces[0] = 420;
    // Going from two lines to five brings slots 1 to 3 into use, each taking the 420 of slot 0.
    fitformat(format, 15, 5);
    EXPECT_EQ(format.maxMatches, 15);
    EXPECT_EQ(format.maxLines, 5);
    EXPECT_EQ(format.lineSpaces[3], 420);
    EXPECT_EQ(format.lineSpaces[4], 380) << "not in use";
    // Neither count is cut to its nearest limit, so 15 and 5 from the first call remain.
    fitformat(format, 21, 1);
    EXPECT_EQ(format.maxMatches, 15);
    EXPECT_EQ(format.maxLines, 5);
}

// Reduces the raises to their labels, menu ampersands included, so that one comparison checks both
// content and order.
std::vector<wxString> labels(const std::vector<XSizeRaise>& raises) {
    std::vector<wxString> texts;
    for (const XSizeRaise& raise : raises)
        texts.push_back(raise.label);
    return texts;
}

TEST(FormatEditor, ALargerXListsTheValuesItWouldLeaveTooSmall) {
    TicketFormatModel format;
    CountingEditor editor(format);
    EXPECT_TRUE(editor.XSizeRaises(300).empty());
    // The spaces of 380, 391 and 380 are all below 400. The side spaces need only half the 'X',
    // here 200, and so are not listed.
    EXPECT_EQ(labels(editor.XSizeRaises(400)),
              (std::vector<wxString>{"Space &between 'X's", "Spaces between Ma&tches",
                                     "Spaces between L&ines"}));
    // For an 'X' of 700 a side space needs (700 + 1) / 2 = 350: 580 passes, and only the 300 at
    // index 3 falls short.
    format.sideSpaces = {2079, 580, 4420, 300};
    format.maxLines = 2;
    format.lineSpaces[0] = 1000;
    const std::vector<XSizeRaise> raises = editor.XSizeRaises(700);
    // Must stop the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(raises.size(), 3u) << "the one line space in use is wide enough";
    EXPECT_EQ(raises[1].kind, KindSideSpace);
    EXPECT_EQ(raises[1].index, 3);
    EXPECT_EQ(raises[1].label, "Space to &Left");
    EXPECT_EQ(raises[2].kind, KindMatchSpaces);
}

} // namespace
