// A translator's comment between the catalog's form and the plain lines the translator edits.
#include <gtest/gtest.h>

#include "tests/translation/catalog/catalogtesting.h"
#include "translation/catalog/editorlogic/entryedit.h"
#include "translation/catalog/editorlogic/translatorcomment.h"
#include "translation/catalog/po/catalog.h"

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
    // As gettext reads a translator's comment: the "#" and one blank after it go.
    {"AHashWithoutBlankKeepsTheWholeWord", "#word\n", "word\n", "# word\n"},
    {"OnlyOneBlankAfterTheHashGoes", "#  indented\n#\tTabbed\n", " indented\n\tTabbed\n",
     "#  indented\n# \tTabbed\n"},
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

// The comment window shows the lines as they stand, also where one holds "\\n" or is cut, and
// what it shows is stored back as it was.
TEST(CommentConversion, TheCommentWindowShowsTheLinesThatAnEditStoresBack) {
    const wxString stored = "# keep \\n at the end\n# \\n\n# second\n";
    EXPECT_EQ(commentform(stored), "keep \\n at the end\n\\n\nsecond\n");
    EXPECT_EQ(AddStartHash(commentform(stored)), stored);
    const wxString longComment = "# a\\nb " + wxString(L'x', FIELD_TEXT_LIMIT) + "\n";
    const wxString shown = commentform(longComment);
    EXPECT_TRUE(shown.StartsWith("a\\nb xxx")) << shown.Left(20);
    EXPECT_TRUE(shown.EndsWith(lengthmark(longComment.length()))) << shown.Right(30);
}

// The comment dialog closed with OK, its text unchanged: gettext's tools read the same comment
// lines in the saved catalog as in the original, but for the bare "#" lines that are dropped.
TEST(CommentConversion, AnUnchangedCommentIsSavedAsGettextReadsIt) {
    using namespace catalogtesting;
    TempFolder folder;
    const auto original = folder / "original.po";
    const auto expected = folder / "expected.po";
    const auto saved = folder / "saved.po";
    const std::string entry = "msgid \"a\"\nmsgstr \"b\"\n";
    const std::string header =
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    const std::string lines = "#word\n#  indented\n#\tTabbed\n# plain\n##twice\n";
    writebytes(original, header + lines + "#\n" + entry);
    writebytes(expected, header + lines + entry);
    Catalog catalog(pathtext(original));
    ASSERT_TRUE(catalog.IsOk());
    ASSERT_EQ(catalog.GetCount(), 1u);
    catalog[0].SetFullComment(AddStartHash(RemoveStartHash(catalog[0].GetComment())));
    ASSERT_EQ(catalog.Save(pathtext(saved), false, false), 2);
    const std::string read = msgcatform(saved);
    const std::string wanted = msgcatform(expected);
    EXPECT_EQ(read.substr(read.find("\n\n")), wanted.substr(wanted.find("\n\n")));
}

} // namespace
