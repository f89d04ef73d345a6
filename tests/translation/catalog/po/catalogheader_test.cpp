/*
 * Moves a catalog's header between its three forms: the escaped text, the ordered list of entries,
 * and the typed fields such as Translator or Bookmarks. FromString turns text into entries and
 * fields, ParseDict reads entries into the fields, and UpdateDict writes the fields back into the
 * entries. ToString gives text that also holds the standard entries, even when the list was empty
 * before. The tests therefore fill one form, call the step under test, and look at another form.
 * Nothing is read from a file.
 */
#include "tests/translation/catalog/catalogtesting.h"
#include "translation/catalog/po/catalog.h"

#include <gtest/gtest.h>

namespace {

using catalogtesting::list;

using Header = Catalog::HeaderData;

// Gives the keys in the order of the entries, repeated ones included, so that a test can check
// positions and not just presence.
std::vector<wxString> keys(const Header& header) {
    std::vector<wxString> result;
    for (const Header::Entry& entry : header.GetEntries())
        result.push_back(entry.Key);
    return result;
}

// The scan takes a backslash together with the character after it. In the text of three
// backslashes and an n, the first two give one backslash and the rest gives a line feed. An
// unknown pair such as backslash and x stays whole, and the escaped quotation mark after it is
// still undone.
TEST(UnescapeCEscapes, UndoesTheThreeEscapesOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a\\\"b", "a\"b"},
        {"a\\\\b", "a\\b"},
        {"a\\nb", "a\nb"},
        {"a\\tb", "a\\tb"},
        {"end\\", "end\\"},
        {"\\\\n", "\\n"}, // the escaped backslash is consumed before the n
        {"\\\\\\n", "\\\n"},
        {"\\x\\\"", "\\x\""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(UnescapeCEscapes(text), expected) << text;
}

// The escapes of the header's text are undone as gettext reads them, and control characters are
// written as gettext writes them.
TEST(HeaderData, FromStringAndToStringGiveTheSameLinesBack) {
    // These are C++ literals, so four backslashes here are two in the header's text and one in the
    // value. In X-Path the doubled backslash keeps the t after it from being read as a tab, and
    // the second colon belongs to the value. The hexadecimal 41 and the octal 101 both mean the
    // letter A.
    const wxString text = "Project-Id-Version: a \\\"b\\\" c\\\\d\\n"
                          "X-Path: C:\\\\x\\\\t: y\\n"
                          "X-Tab: a\\tb\\r\\x41\\101\\n";
    Header header;
    header.FromString(text);
    EXPECT_EQ(header.GetHeader("Project-Id-Version"), "a \"b\" c\\d");
    EXPECT_EQ(header.GetHeader("X-Path"), "C:\\x\\t: y");
    EXPECT_EQ(header.GetHeader("X-Tab"), "a\tb\rAA");
    Header copy;
    copy.FromString(header.ToString());
    for (const char* key : {"Project-Id-Version", "X-Path", "X-Tab"})
        EXPECT_EQ(copy.GetHeader(key), header.GetHeader(key)) << key;
    // The tab and the carriage return are written as escapes again, but the two letters stay
    // plain. Values survive the round trip; the spelling of their escapes need not.
    EXPECT_TRUE(header.ToString().Contains("X-Tab: a\\tb\\rAA\\n"));
}

TEST(HeaderData, KeysWithQuotesAndBackslashesComeBack) {
    Header header;
    // The backslashes are part of the key itself. If only one of writing and reading treated them
    // as escapes, the copy would hold a different key and the lookup would miss it.
    header.SetHeader("X-Odd\\\"Key\\\\n", "v");
    Header copy;
    copy.FromString(header.ToString());
    EXPECT_EQ(copy.GetHeader("X-Odd\\\"Key\\\\n"), "v");
}

// Such lines are written back where they stood, as gettext compiles them: "pt_BR utf-8" in a
// Debian catalog, or the separators of headers that msgcat joined.
TEST(HeaderData, ALineWithoutColonIsReportedAndKeptAsItStands) {
    catalogtesting::LoggedLines log;
    Header header;
    // The empty line between the two line feeds gives neither an entry nor an error. B shows that
    // a key ends at the first colon and that no blank is needed after it.
    header.FromString("A: 1\\n pt_BR utf-8 \\n\\nB:2:3\\n#-#  it.po (atk)  #-#\\n");
    EXPECT_EQ(keys(header),
              (std::vector<wxString>{"A", " pt_BR utf-8 ", "B", "#-#  it.po (atk)  #-#"}));
    EXPECT_EQ(header.GetHeader("B"), "2:3");
    EXPECT_EQ(log.errors(), (std::vector<wxString>{"Malformed header: ' pt_BR utf-8 '",
                                                   "Malformed header: '#-#  it.po (atk)  #-#'"}));
    // The kept line is listed with its text as the key, yet it is no header: it is not found,
    // deleting by that text leaves it alone, and setting that text as a key appends a separate
    // entry.
    EXPECT_FALSE(header.HasHeader(" pt_BR utf-8 "));
    header.DeleteHeader(" pt_BR utf-8 ");
    header.SetHeader(" pt_BR utf-8 ", "x");
    // Cutting at the first capital P drops the standard entries, which begin with
    // Project-Id-Version. The lines used above must therefore hold no capital P.
    EXPECT_EQ(header.ToString().BeforeFirst('P'),
              "A: 1\\n pt_BR utf-8 \\nB: 2:3\\n#-#  it.po (atk)  #-#\\n pt_BR utf-8 : x\\n");
}

TEST(HeaderData, TranslatorAndTeamSplitIntoNameAndAddress) {
    struct Case {
        const char* value;
        const char* name;
        const char* address;
    };
    // A missing closing bracket is tolerated, but a value with two addresses is not taken apart
    // and becomes the name as a whole.
    const Case cases[] = {
        {"Jane Doe <jane@example.org>", "Jane Doe", "jane@example.org"},
        {"Jane Doe", "Jane Doe", ""},
        {"A <a@x> B <b@x>", "A <a@x> B <b@x>", ""},
        {"<a@x>", "", "a@x"},
        {"Jane <jane", "Jane", "jane"},
        {"", "kept", "kept@x"}, // an empty value leaves the fields
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Header header;
        // The fields start filled so that an emptied field differs from an untouched one: "Jane
        // Doe" must clear the old address, while an empty value must change nothing.
        header.Translator = header.Team = "kept";
        header.TranslatorEmail = header.TeamEmail = "kept@x";
        header.SetHeader("Last-Translator", c.value);
        header.SetHeader("Language-Team", c.value);
        header.ParseDict();
        EXPECT_EQ(header.Translator, c.name);
        EXPECT_EQ(header.TranslatorEmail, c.address);
        EXPECT_EQ(header.Team, c.name);
        EXPECT_EQ(header.TeamEmail, c.address);
    }
}

TEST(HeaderData, TheCharsetFollowsTheSemicolonWhateverWhiteSpaceStandsBetween) {
    // The parameter counts only after a semicolon, and blanks around its value are dropped.
    // Without it the charset is iso-8859-1. Other parameters may stand in front, and a template's
    // CHARSET is passed on unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"text/plain; charset=UTF-8", "UTF-8"},
        {"text/plain;charset=UTF-8", "UTF-8"},
        {"text/plain;\tcharset= ISO-8859-2 ", "ISO-8859-2"},
        {"text/plain; format=flowed; charset=KOI8-R", "KOI8-R"},
        {"text/plain; charset=CHARSET", "CHARSET"},
        {"text/plain", "iso-8859-1"},
        {"text/plain charset=UTF-8", "iso-8859-1"},
        {"", "iso-8859-1"},
    };
    for (const auto& [value, charset] : cases) {
        Header header;
        header.SetHeader("Content-Type", value);
        header.ParseDict();
        EXPECT_EQ(header.Charset, charset) << value;
    }
}

TEST(HeaderData, BookmarksReadTenWholeNumbers) {
    Header header;
    // Each unusable field becomes -1 in its own place, so the later numbers do not shift: x, 5a
    // and the number too large for an int fill places 3 to 5. The 8 and 9 are the eleventh and
    // twelfth fields and are dropped.
    header.SetHeader("X-Lexaro-Bookmarks", "3,-1,7,x,5a,99999999999,4,4,4,4,8,9");
    header.ParseDict();
    const std::array<int, 10> expected{3, -1, 7, -1, -1, -1, 4, 4, 4, 4};
    EXPECT_EQ(header.Bookmarks, expected);
    header.Bookmarks.fill(-1);
    header.Bookmarks[2] = 4;
    header.UpdateDict();
    EXPECT_EQ(header.GetHeader("X-Lexaro-Bookmarks"), "-1,-1,4,-1,-1,-1,-1,-1,-1,-1");
    // One set bookmark is enough for all ten numbers to be written; with none left the entry is
    // removed.
    header.Bookmarks[2] = -1;
    header.UpdateDict();
    EXPECT_FALSE(header.HasHeader("X-Lexaro-Bookmarks"));
}

TEST(HeaderData, SearchPathsEndAtAGapAndAreRewrittenLast) {
    Header header;
    header.SetHeader("X-Lexaro-SearchPath-0", "src");
    header.SetHeader("X-Lexaro-SearchPath-1", "lib");
    header.SetHeader("X-Lexaro-SearchPath-3", "gap");
    header.SetHeader("Project-Id-Version", "P");
    // Number 2 is missing, so reading stops after "lib" and number 3 remains an ordinary entry.
    // UpdateDict then removes 0 and 1 and appends them behind everything else, which moves number
    // 3 to the front.
    header.ParseDict();
    EXPECT_EQ(header.SearchPaths, list({"src", "lib"}));
    header.UpdateDict();
    const std::vector<wxString> order = keys(header);
    // Stops the test here, since the indexes below would reach outside a shorter list.
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], "X-Lexaro-SearchPath-3");
    EXPECT_EQ(order[order.size() - 2], "X-Lexaro-SearchPath-0");
    EXPECT_EQ(order.back(), "X-Lexaro-SearchPath-1");
}

TEST(HeaderData, SearchPathKeysAreDecimalNumbersAndTheFirstEntryOfAKeyCounts) {
    Header header;
    // The number decides the order, not the position, so a comes before b. A blank before the
    // colon does not spoil number 2.
    header.FromString("X-Lexaro-SearchPath-1: b\\nX-Lexaro-SearchPath-0: a\\n"
                      "X-Lexaro-SearchPath-01: leading zero\\nX-Lexaro-SearchPath-+2: sign\\n"
                      "X-Lexaro-SearchPath-0: repeated\\nX-Lexaro-SearchPath-2 : c\\n"
                      "X-Lexaro-SearchPath-: none\\n");
    EXPECT_EQ(header.SearchPaths, list({"a", "b", "c"}));
    // One path replaces three: the entries 0, 1 and 2 go, the repeated 0 too, and the new 0 is
    // appended. The keys that are no plain number stay as they were.
    header.SearchPaths = list({"x"});
    header.UpdateDict();
    std::vector<wxString> paths;
    for (const Header::Entry& entry : header.GetEntries()) {
        if (entry.Key.StartsWith("X-Lexaro-SearchPath-"))
            paths.push_back(entry.Key + "=" + entry.Value);
    }
    EXPECT_EQ(paths, (std::vector<wxString>{
                         "X-Lexaro-SearchPath-01=leading zero", "X-Lexaro-SearchPath-+2=sign",
                         "X-Lexaro-SearchPath-=none", "X-Lexaro-SearchPath-0=x"}));
}

TEST(HeaderData, OlderKeywordsAreReadAndWrittenInTheNewForm) {
    Header header;
    header.SetHeader("X-Lexaro-Keywords", "_,gettext");
    header.ParseDict();
    EXPECT_EQ(header.Keywords, list({"_", "gettext"}));
    EXPECT_FALSE(header.HasHeader("X-Lexaro-Keywords"));
    EXPECT_TRUE(header.ToString().Contains("X-Lexaro-KeywordsList: _;gettext\\n"));
    header.Keywords.clear();
    header.UpdateDict();
    EXPECT_FALSE(header.HasHeader("X-Lexaro-KeywordsList"));
    // With both forms present the newer one wins, and the older entry is left in place instead of
    // being removed as above.
    header.SetHeader("X-Lexaro-KeywordsList", "a;;b");
    header.SetHeader("X-Lexaro-Keywords", "old");
    header.ParseDict();
    EXPECT_EQ(header.Keywords, list({"a", "", "b"}));
    EXPECT_TRUE(header.HasHeader("X-Lexaro-Keywords"));
    // The older form splits at commas and semicolons alike.
    Header semicolons;
    semicolons.SetHeader("X-Lexaro-Keywords", "a;b,c");
    semicolons.ParseDict();
    EXPECT_EQ(semicolons.Keywords, list({"a", "b", "c"}));
    Header blanks;
    // Blanks and tabs around a keyword are trimmed, and the blank after the last semicolon still
    // counts as one empty keyword.
    blanks.SetHeader("X-Lexaro-KeywordsList", " a ;b\t; ");
    blanks.ParseDict();
    EXPECT_EQ(blanks.Keywords, list({"a", "b", ""}));
    // Empty keywords at the end are listed so that they read back.
    for (const wxArrayString& keywords : {list({""}), list({"", ""}), list({"a", ""})}) {
        // A list of one empty keyword is not an empty list: it must leave an entry behind, whereas
        // no keywords leave none.
        Header written;
        written.Keywords = keywords;
        written.UpdateDict();
        Header reread;
        reread.FromString(written.ToString());
        EXPECT_EQ(reread.Keywords, keywords) << written.ToString();
    }
}

TEST(HeaderData, UpdateDictChangesKeysInPlaceAndAppendsNewOnes) {
    Header header;
    header.FromString("X-Unknown: u\\nLast-Translator: old\\nPlural-Forms: nplurals=1; "
                      "plural=0;\\n");
    header.Translator = "Jane";
    header.TranslatorEmail = "jane@x";
    header.Charset = "UTF-8";
    header.Language = "German";
    header.UpdateDict();
    // The three keys that were read keep their places, even Last-Translator, whose value changes;
    // the others follow in a fixed order.
    const std::vector<wxString> expected{
        "X-Unknown",         "Last-Translator",           "Plural-Forms",     "Project-Id-Version",
        "POT-Creation-Date", "PO-Revision-Date",          "Language-Team",    "MIME-Version",
        "Content-Type",      "Content-Transfer-Encoding", "X-Lexaro-Language"};
    EXPECT_EQ(keys(header), expected);
    EXPECT_EQ(header.GetHeader("Last-Translator"), "Jane <jane@x>");
    EXPECT_EQ(header.GetHeader("Content-Type"), "text/plain; charset=UTF-8");
    // With neither name nor address the entry stays with an empty value, without stray brackets.
    // An empty Language below removes its entry instead.
    EXPECT_EQ(header.GetHeader("Language-Team"), "");
    header.Language.clear();
    header.UpdateDict();
    EXPECT_FALSE(header.HasHeader("X-Lexaro-Language"));
}

TEST(HeaderData, DuplicateKeysAnswerWithTheFirstAndAreDeletedTogether) {
    Header header;
    header.FromString("K: 1\\nK: 2\\n");
    EXPECT_EQ(header.GetHeader("K"), "1");
    header.SetHeader("K", "3");
    EXPECT_EQ(header.GetEntries()[0].Value, "3");
    EXPECT_EQ(header.GetEntries()[1].Value, "2");
    header.DeleteHeader("K");
    EXPECT_TRUE(header.GetEntries().empty());
    // ToString supplies the standard entries although the list is empty. The wxString at the start
    // makes each << append to one text.
    EXPECT_EQ(header.ToString(), wxString("Project-Id-Version: \\n")
                                     << "POT-Creation-Date: \\n"
                                     << "PO-Revision-Date: \\n"
                                     << "Last-Translator: \\n"
                                     << "Language-Team: \\n"
                                     << "MIME-Version: 1.0\\n"
                                     << "Content-Type: text/plain; charset=iso-8859-1\\n"
                                     << "Content-Transfer-Encoding: 8bit\\n");
}

} // namespace
