// A translator's comment between the catalog's form and the plain lines the translator edits.
#include <gtest/gtest.h>

#include "translation/catalog/editorlogic/translatorcomment.h"

namespace {

struct Conversion {
    const char* name;
    const char* stored;
    const char* shown;
    // The stored form of the shown text.
    const char* storedAgain;
};

const Conversion conversions[] = {
    {"TwoLines", "# first\n# second\n", "first\nsecond\n", "# first\n# second\n"},
    {"Empty", "", "", ""},
    {"CrLfEndsLinesAsLfDoes", "# first\r\n# second\r\n", "first\nsecond\n", "# first\n# second\n"},
    {"BlankLinesDisappear", "# first\n\n\n# second", "first\nsecond\n", "# first\n# second\n"},
    {"AHashWithoutBlankLosesTheFirstLetter", "#word\n", "ord\n", "# ord\n"},
    // A bare "#" shows as an empty line, which the stored form then drops.
    {"ABareHashShowsEmptyAndIsDropped", "# first\n#\n# second\n", "first\n\nsecond\n",
     "# first\n# second\n"},
    {"OnlyLineEnds", "\r\n\n\r", "", ""},
};

class CommentConversion : public testing::TestWithParam<Conversion> {};

TEST_P(CommentConversion, ShowsThePlainLinesAndStoresThemBack) {
    const Conversion& conversion = GetParam();
    const wxString shown = RemoveStartHash(conversion.stored);
    EXPECT_EQ(shown, conversion.shown);
    EXPECT_EQ(AddStartHash(shown), conversion.storedAgain);
}

INSTANTIATE_TEST_SUITE_P(Comments, CommentConversion, testing::ValuesIn(conversions),
                         [](const testing::TestParamInfo<Conversion>& info) {
                             return std::string(info.param.name);
                         });

TEST(CommentConversion, TypedTextGetsHashesAndLosesItsEmptyLines) {
    EXPECT_EQ(AddStartHash("one\n\ntwo"), "# one\n# two\n");
    EXPECT_EQ(AddStartHash("one\r\ntwo\r\n"), "# one\n# two\n");
    EXPECT_EQ(AddStartHash("\n\n"), "");
    EXPECT_EQ(AddStartHash("# already\n"), "# # already\n");
}

} // namespace
