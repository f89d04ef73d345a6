/*
 * Feeds small .po texts to the catalog reader and pins what it makes of them: entries, comments,
 * flags, header, obsolete entries, charsets, and the exact messages for input it refuses or reads
 * with a warning. Most tests go through loaded(), which parses a byte string under a log collector
 * and hands back the catalog with its messages; the file tests build a Catalog on a path or call
 * Load. Where gettext is the measure, the same bytes are also written to a temporary folder and
 * given to its tools, and a saved copy is compared with the original through them. The tests of
 * time and memory read their file in a forked child, so that a limit that is hit ends the child
 * and not the test program.
 */
#include "tests/translation/catalog/catalogtesting.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogparser.h"
#include "translation/catalog/po/catalogtext.h"

#include "tests/memorylimit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace catalogtesting;

const std::string utf8Header = "msgid \"\"\n"
                               "msgstr \"\"\n"
                               "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

// What one load leaves behind. The catalog sits behind a pointer, so the struct can be returned by
// value whatever Catalog allows, and a const Loaded still gives a catalog that can be saved or
// changed, because the constness of a unique_ptr does not reach the object it points to.
struct Loaded {
    std::unique_ptr<Catalog> catalog = std::make_unique<Catalog>();
    // Holds what LoadFromBuffer returned. Tests of refused input check it beside IsOk(), since the
    // entries read before the stop may still be in the catalog.
    bool ok = false;
    std::vector<wxString> errors;
    // Kept apart from the errors, because a load can succeed and still warn, as it does for a
    // byte-order mark or an unknown charset.
    std::vector<wxString> warnings;
};

Loaded loaded(const std::string& bytes) {
    Loaded result;
    // Has to exist before the load, because the messages are taken from it afterwards. It goes out
    // of scope with this function, so both lists are copied into the result.
    LoggedLines log;
    // The messages quote this name, and the tests compare whole message texts, so 'test.po' in the
    // expected strings comes from here. No file of that name is opened: the text comes from the
    // buffer.
    result.catalog->SetFileName("test.po");
    result.ok = result.catalog->LoadFromBuffer(bytes);
    result.errors = log.errors();
    result.warnings = log.warnings();
    return result;
}

// --- Entries ---------------------------------------------------------------------------------

TEST(CatalogReader, ReadsEveryPartOfAnEntryAsWritten) {
    // One entry that has each kind of line at once. The first reference line holds "a.c:1" twice
    // and a file name with a blank in it, and the msgid is split over two strings with a blank
    // line between them, so duplicate handling, splitting at the line number and joining are all
    // exercised by one load.
    const Loaded result = loaded(utf8Header + "# a comment\n"
                                              "# #marker\n"
                                              "#. extracted\n"
                                              "#.\n"
                                              "#: a.c:1 my file.c:2 a.c:1\n"
                                              "#: b.c:3\n"
                                              "#, fuzzy, c-format\n"
                                              "#| msgid \"old\"\n"
                                              "msgctxt \"menu\"\n"
                                              "msgid \"\"\n"
                                              "\"Say \\\"%d\\\"\\n\"\n"
                                              "\n"
                                              "\"twice\"\n"
                                              "msgstr \"Sag \\\"%d\\\"\\nzweimal\"\n");
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.catalog->GetCount(), 1u);
    const CatalogItem& item = (*result.catalog)[0];
    // The stored text keeps its escapes as the file spells them: the expected value has a
    // backslash before each quotation mark and a backslash with the letter n, not a line feed.
    // Code that compares or shows such texts has to know which form it holds.
    EXPECT_EQ(item.GetString(), "Say \\\"%d\\\"\\ntwice");
    EXPECT_EQ(item.GetTranslation(0), "Sag \\\"%d\\\"\\nzweimal");
    // The unescaped form of the same translation: the backslashes before the quotation marks are
    // gone and the two characters \n have become one line feed.
    EXPECT_EQ(item.GetAdaptedTranslations("UTF-8")[0], "Sag \"%d\"\nzweimal");
    EXPECT_TRUE(item.HasContext());
    EXPECT_EQ(item.GetContext(), "menu");
    // A comment that begins with "# #" appears twice: in its place in the full comment, and in the
    // list of marker comments. The plain comment is the full one without those lines, hence "# a
    // comment\n" alone.
    EXPECT_EQ(item.GetFullComment(), "# a comment\n# #marker\n");
    EXPECT_EQ(item.GetMarkerComments(), list({"# #marker"}));
    EXPECT_EQ(item.GetPlainComment(), "# a comment\n");
    // A bare "#." counts as an extracted comment with an empty text, so it yields a second, empty
    // element instead of being skipped.
    EXPECT_EQ(item.GetAutoComments(), list({"extracted", ""}));
    // The repeated "a.c:1" is taken once, the first occurrence giving the place in the order, and
    // "my file.c:2" stays one reference: the blank in the name does not split it, because "my" has
    // no line number after it.
    EXPECT_EQ(item.GetReferences(), list({"a.c:1", "my file.c:2", "b.c:3"}));
    EXPECT_TRUE(item.IsFuzzy());
    // The fuzzy flag is held apart and taken out of the text; what remains keeps the comma and
    // blank in front of it, so the string can follow "#" or "#, fuzzy" as it stands.
    EXPECT_EQ(item.GetOtherFlags(), ", c-format");
    // Stored without the "#|" mark and the blank after it, but with its keyword and quotation
    // marks.
    EXPECT_EQ(item.GetOldMsgid(), list({"msgid \"old\""}));
    // Lower case, with the escapes, the %d, the blank and the punctuation left out: from Say
    // \"%d\"\ntwice remain "say" and "twice".
    EXPECT_EQ(item.GetStrippedString(), "saytwice");
    EXPECT_EQ(item.GetLineNumber(), 14u);
    EXPECT_EQ(item.GetValidity(), VALIDITY_UNKNOWN);
    EXPECT_TRUE(item.IsTranslated());
}

// These texts have no header entry and plain ASCII content, so only the handling of lines and
// quotation marks decides the outcome.
TEST(CatalogReader, OddLinesOfEntriesAsTheFormatTakesThem) {
    struct Case {
        const char* name;
        std::string text;
        // In file order. The test also compares the number of entries, so an entry too many fails
        // as well as a missing one.
        std::vector<std::pair<const char*, const char*>> entries; // msgid, first translation
    };
    // The backslash case turns on counting in pairs: in "a\\" the two backslashes are one escaped
    // backslash, so the quotation mark after them closes the string, while in "\\\"" the third
    // backslash escapes the mark and the last mark closes. A test of just the character before the
    // mark would run past the end of the first string. In the last case "y" belongs to the entry
    // before it although a blank line stands between: the next keyword ends a translation, not the
    // blank line.
    const Case cases[] = {
        {"blank lines inside a value",
         "msgid \"\"\n\n\"a\"\n   \n\"b\"\nmsgstr \"x\"\n",
         {{"ab", "x"}}},
        {"blanks around every line", "  msgid \"a\"  \n\t msgstr \"x\"\t\n", {{"a", "x"}}},
        {"tabs between keyword and text", "msgid\t\"a\"\nmsgstr \t\"x\"\n", {{"a", "x"}}},
        {"an escaped backslash before the closing quote",
         "msgid \"a\\\\\"\n\"b\\\\\"\nmsgstr \"\\\\\\\"\"\n",
         {{"a\\\\b\\\\", "\\\\\\\""}}},
        {"keywords without a blank before their strings",
         "msgctxt\"c\"\nmsgid\"a\"\nmsgstr\"x\"\n",
         {{"a", "x"}}},
        {"a string after a blank line continues the translation",
         "msgid \"a\"\nmsgstr \"x\"\n\n\"y\"\nmsgid \"b\"\nmsgstr \"z\"\n",
         {{"a", "xy"}, {"b", "z"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh catalog for each case, so no entry of an earlier text can count toward the next.
        const Loaded result = loaded(c.text);
        ASSERT_TRUE(result.ok);
        ASSERT_EQ(result.catalog->GetCount(), c.entries.size());
        for (size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ((*result.catalog)[i].GetString(), c.entries[i].first);
            EXPECT_EQ((*result.catalog)[i].GetTranslation(0), c.entries[i].second);
        }
    }
}

// gettext's grammar reads tokens, not lines: a keyword's string may stand on a later line,
// several keywords and strings on one line, a comment after them; a backslash before a line end
// joins two lines wherever it stands. The program reads each as gettext does, and its save
// keeps what gettext reads: msgcat gives the same entries for the file and for the saved one,
// and msgfmt takes both.
TEST(CatalogReader, KeywordsStringsAndLinesAsGettextReadsThem) {
    struct Case {
        const char* name;
        std::string text;
        // Only the first plural form is compared here; the comparison through msgcat further down
        // covers the others, and the comments and flags with them.
        std::vector<std::pair<const char*, const char*>> entries; // msgid, first translation
    };
    // In the case of the escaped backslash the file holds a, two backslashes, a line feed, two
    // backslashes and n. The second backslash and the line feed vanish together, which leaves a,
    // three backslashes and n: an escaped backslash followed by the escape \n. Joining therefore
    // comes before the escapes are read; the other order would take the first two backslashes as a
    // pair and find a bare line feed in the string.
    const Case cases[] = {
        {"a keyword's string on the next line", "msgid \"a\"\nmsgstr\n\"b\"\n", {{"a", "b"}}},
        {"a keyword's strings after a blank line",
         "msgid\n\n\"a\"\n\"c\"\nmsgstr \"b\"\n",
         {{"ac", "b"}}},
        {"plural strings on the next lines",
         "msgid \"a\"\nmsgid_plural\n\"as\"\nmsgstr[0]\n\"x\"\nmsgstr[1]\n\"y\"\n",
         {{"a", "x"}}},
        {"two keywords on one line", "msgid \"c\" msgstr \"d\"\n", {{"c", "d"}}},
        {"an entry with its context on one line",
         "msgctxt \"k\" msgid \"c\" msgstr \"d\"\nmsgid \"c\"msgstr\"e\"\n",
         {{"c", "d"}, {"c", "e"}}},
        {"two strings on one line",
         "msgid \"a\" \"b\"\nmsgstr \"x\"\"y\"\n\"z\"\n",
         {{"ab", "xyz"}}},
        {"a plural entry on one line",
         "msgid \"a\" msgid_plural \"as\" msgstr[0] \"x\" msgstr[1] \"y\"\n",
         {{"a", "x"}}},
        {"a comment after a string",
         "msgid \"a\"\nmsgstr \"b\" # note\nmsgid \"c\"\nmsgstr \"d\" #, fuzzy\n",
         {{"a", "b"}, {"c", "d"}}},
        {"a backslash-newline inside a string", "msgid \"a\"\nmsgstr \"b\\\nc\"\n", {{"a", "bc"}}},
        {"a backslash-newline inside a keyword", "msg\\\nid \"a\"\nmsgstr \"b\"\n", {{"a", "b"}}},
        {"a backslash-newline after an escaped backslash",
         "msgid \"a\\\\\n\\\\n\"\nmsgstr \"b\\n\"\n",
         {{"a\\\\\\n", "b\\n"}}},
        {"backslash-newlines in comments",
         "# note \\\n# more\n#. auto\\\nmatic\nmsgid \"a\"\nmsgstr \"b\"\n",
         {{"a", "b"}}},
        {"a flags line with a backslash", "#,\\ fuzzy\nmsgid \"a\"\nmsgstr \"b\"\n", {{"a", "b"}}},
        {"line breaks inside plural indexes",
         "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[\n0] \"x\"\nmsgstr\n[ 1\n]\n\"y\"\n",
         {{"a", "x"}}},
    };
    // Declares two plural forms, the number that the plural cases hold in msgstr[0] and msgstr[1].
    const std::string header = "msgid \"\"\nmsgstr \"\"\n"
                               "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                               "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = header + c.text;
        // Not const, and the same catalog is saved below: the save has to work from what this
        // reading kept, not from a second reading of the file.
        Loaded result = loaded(text);
        // The first message is printed on failure. The test for an empty list guards the index,
        // because a load could fail without having logged an error.
        ASSERT_TRUE(result.ok) << (result.errors.empty() ? wxString() : result.errors[0]);
        ASSERT_EQ(result.catalog->GetCount(), c.entries.size());
        for (size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ((*result.catalog)[i].GetString(), c.entries[i].first);
            EXPECT_EQ((*result.catalog)[i].GetTranslation(0), c.entries[i].second);
        }
        // The two names are reused, so each case overwrites the files of the one before; after a
        // failure the folder holds the latest case, and the failing text comes from the message
        // instead.
        const auto original = folder / "original.po";
        writebytes(original, text);
        // Checks the case itself first: if msgfmt did not take the original, comparing it with the
        // saved file would prove nothing.
        expectmsgfmtpasses(original);
        const auto saved = folder / "saved.po";
        ASSERT_EQ(result.catalog->Save(pathtext(saved), false, false), 2);
        expectmsgfmtpasses(saved);
        // Compares the files as gettext reads them, not byte for byte, since the save may lay out
        // strings and keywords differently. What the pairs above do not look at, such as a comment
        // or a second plural form that went missing, shows up here.
        EXPECT_EQ(msgcatentries(saved), msgcatentries(original)) << readbytes(saved);
    }
}

// gettext takes an extracted comment without the one blank after "#." and keeps every other
// blank, and keeps the blanks at the end of a translator comment.
TEST(CatalogReader, CommentsKeepTheirBlanks) {
    const Loaded result = loaded("#.  TODO: provide a\n"
                                 "#. \t   motivating example \n"
                                 "#.\tx\n"
                                 "#.x  \n"
                                 "#.\n"
                                 "#. \n"
                                 "#.   \n"
                                 "  #.  indented\n"
                                 "# note  \n"
                                 "msgid \"a\"\nmsgstr \"b\"\n");
    ASSERT_EQ(result.catalog->GetCount(), 1u);
    const CatalogItem& item = (*result.catalog)[0];
    EXPECT_EQ(item.GetAutoComments(), list({" TODO: provide a", "\t   motivating example ", "\tx",
                                            "x  ", "", "", "  ", " indented"}));
    // The translator comment keeps its mark, its trailing blanks and its line feed, unlike the
    // extracted ones, which are stored as bare text without a line end.
    EXPECT_EQ(item.GetFullComment(), "# note  \n");
    EXPECT_EQ(item.GetPlainComment(), "# note  \n");
}

// The comment lines above the header entry are the project's notes for its translators: a save
// writes every one back in its order, as it stands.
TEST(CatalogReader, TheCommentLinesAboveTheHeaderAreWrittenBackInTheirOrder) {
    // Mixes the kinds of comment lines, with double and trailing blanks and a tab. In an ordinary
    // entry these would go into separate lists; above the header they have to stay one text, or
    // their order to each other would be lost.
    const std::string block = "# Translation of frobtools.\n"
                              "#. %b\t<blk>\tblock number  \n"
                              "#: frob.c:1  frob.c:2\n"
                              "# more notes \n"
                              "#.\n"
                              "#, fuzzy\n"
                              "#| msgid \"\"\n";
    // The two blanks put before the block are not part of the expected comment, so the indentation
    // of a line is dropped here too. The "#. entry" line after the header shows where the header's
    // comment ends: it goes to the entry "a".
    const Loaded result =
        loaded("  " + block + utf8Header + "#. entry\nmsgid \"a\"\nmsgstr \"b\"\n");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.catalog->Header().Comment, block);
    ASSERT_EQ(result.catalog->GetCount(), 1u);
    EXPECT_EQ((*result.catalog)[0].GetAutoComments(), list({"entry"}));
    const std::optional<std::string> written = result.catalog->SaveToBuffer("\n", false);
    ASSERT_TRUE(written);
    // Tests the beginning of the output, so nothing may come before the comment block, and the
    // header entry has to follow it directly.
    EXPECT_TRUE(written->starts_with(block + "msgid \"\"\nmsgstr \"\"\n")) << *written;
    // Reads the output once more, because a save that writes the block properly is of little use
    // if the next load takes it apart.
    Catalog reread;
    ASSERT_TRUE(reread.LoadFromBuffer(*written));
    EXPECT_EQ(reread.Header().Comment, block);
}

// Raw control characters in the header, the charset's name among them, are written escaped and
// read back alike: the first reading, which finds the charset, undoes the escapes as the second.
TEST(CatalogReader, AHeaderWithControlCharactersReadsBackAfterASave) {
    // Holds a raw tab and a raw backspace in the project's name, and two raw backspaces' worth of
    // trouble in all: the second one stands inside the charset's name, which has to be found
    // before the rest of the header can be decoded.
    const std::string text = "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: P\tQ\x08R\\n\"\n"
                             "\"Content-Type: text/plain; charset=UTF-8<\x08>\\n\"\n\n"
                             "msgid \"a\"\nmsgstr \"\xC3\xA4\"\n";
    const Loaded result = loaded(text);
    ASSERT_TRUE(result.ok);
    const wxString charset = result.catalog->Header().Charset;
    EXPECT_EQ(result.catalog->Header().Project, "P\tQ\x08R");
    const std::optional<std::string> written = result.catalog->SaveToBuffer("\n", false);
    ASSERT_TRUE(written);
    // The raw bytes leave as the escapes \t and \b, so the second reading meets a different
    // spelling of the same header and has to arrive at the same values.
    EXPECT_NE(written->find("Project-Id-Version: P\\tQ\\bR\\n"), std::string::npos) << *written;
    Catalog reread;
    ASSERT_TRUE(reread.LoadFromBuffer(*written));
    // Compared with the first reading rather than with a fixed name: what counts is that both
    // readings find the same charset, and so decode the translation below alike.
    EXPECT_EQ(reread.Header().Charset, result.catalog->Header().Charset);
    EXPECT_EQ(reread.Header().Project, "P\tQ\x08R");
    ASSERT_EQ(reread.GetCount(), 1u);
    EXPECT_EQ(reread[0].GetTranslation(0), (*result.catalog)[0].GetTranslation(0));
    // A second save gives the same bytes, so the escaped form is stable and repeated saves do not
    // escape the escapes again.
    EXPECT_EQ(reread.SaveToBuffer("\n", false), written);
}

// gettext takes only an empty msgid without a context for the header.
TEST(CatalogReader, AContextWithAnEmptyMsgidIsAnOrdinaryEntry) {
    // The entry has an empty msgid, as the header has, and differs from it just by its msgctxt.
    // Taken for a header, it would be refused as a second one.
    const Loaded result = loaded("# header comment\n" + utf8Header +
                                 "msgctxt \"empty source string\"\nmsgid \"\"\nmsgstr \"leer\"\n");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.catalog->Header().Charset, "UTF-8");
    EXPECT_EQ(result.catalog->Header().Comment, "# header comment\n");
    ASSERT_EQ(result.catalog->GetCount(), 1u);
    const CatalogItem& item = (*result.catalog)[0];
    EXPECT_TRUE(item.HasContext());
    EXPECT_EQ(item.GetContext(), "empty source string");
    EXPECT_EQ(item.GetString(), "");
    EXPECT_EQ(item.GetTranslation(0), "leer");
    const std::optional<std::string> written = result.catalog->SaveToBuffer("\n", false);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->starts_with("# header comment\nmsgid \"\"\nmsgstr \"\"\n"
                                     "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"))
        << *written;
    // Looks for the blank line in front as well, so the entry has to be written on its own after
    // the header and not merged into it.
    EXPECT_NE(written->find("\n\nmsgctxt \"empty source string\"\nmsgid \"\"\nmsgstr \"leer\"\n"),
              std::string::npos)
        << *written;
}

// An entry's flags are those of its last flags line, as gettext's tools read them (msgfmt and
// msgattrib 0.21 give these answers).
TEST(CatalogReader, FlagsLines) {
    struct Case {
        const char* name;
        std::string lines;
        bool fuzzy;
        // The remaining flags in the form GetOtherFlags returns: each with a comma and a blank
        // before it, and an empty string when fuzzy was the only flag or there was none.
        const char* others;
    };
    // A later flags line replaces the earlier ones, it does not add to them: after c-format, fuzzy
    // and no-wrap on three lines only no-wrap is left, and a "#," without flags clears a fuzzy
    // above it. The tabs of the last case come out as one blank, so the result does not depend on
    // the spacing in the file.
    const Case cases[] = {
        {"fuzzy and c-format", "#, fuzzy, c-format\n", true, ", c-format"},
        {"the second of two lines", "#, c-format\n#, fuzzy\n", true, ""},
        {"the last of three lines", "#, c-format\n#, fuzzy\n#, no-wrap\n", false, ", no-wrap"},
        {"a later line", "#, fuzzy\n#. x\n#, c-format\n", false, ", c-format"},
        {"a line without its blank", "#,fuzzy\n", true, ""},
        {"an empty flags line", "#,\n", false, ""},
        {"an empty flags line last", "#, fuzzy\n#,\n", false, ""},
        {"tabs between the flags", "#,\tfuzzy,\tc-format\n", true, ", c-format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded result = loaded(c.lines + "msgid \"a\"\nmsgstr \"b\"\n");
        ASSERT_TRUE(result.ok);
        ASSERT_EQ(result.catalog->GetCount(), 1u);
        EXPECT_EQ((*result.catalog)[0].IsFuzzy(), c.fuzzy);
        EXPECT_EQ((*result.catalog)[0].GetOtherFlags(), c.others);
    }
}

// gettext takes blanks, or none, around the brackets of a plural form and before its string.
TEST(CatalogReader, PluralFormsAreReadInTheirOrder) {
    // The index may be written with a leading zero, blanks may stand around the brackets, and the
    // string may follow the bracket at once; msgstr[02] is the third form, after 0 and 1.
    const Loaded result = loaded("msgid \"one\"\n"
                                 "msgid_plural \"many\"\n"
                                 "msgstr[0] \"\"\n"
                                 "\"A\"\n"
                                 "msgstr [ 1 ]\"B\"\n"
                                 "msgstr[02] \"\"\n");
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.catalog->GetCount(), 1u);
    const CatalogItem& item = (*result.catalog)[0];
    EXPECT_TRUE(item.HasPlural());
    EXPECT_EQ(item.GetPluralString(), "many");
    EXPECT_EQ(item.GetTranslations(), list({"A", "B", ""}));
    // Two of the three forms have text, and that is not enough: one empty form leaves the entry
    // untranslated.
    EXPECT_FALSE(item.IsTranslated());
    EXPECT_EQ(item.GetLineNumber(), 2u);
}

TEST(CatalogReader, BrokenPluralsStopTheReadingAndKeepWhatCameBefore) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<wxString> errors;
        // Entries still in the catalog after the reading stopped.
        size_t kept;
    };
    const Case cases[] = {
        // msgfmt: "syntax error", at the string.
        {"a singular msgstr after msgid_plural",
         "msgid \"a\"\nmsgstr \"A\"\nmsgid \"b\"\nmsgid_plural \"bs\"\nmsgstr \"B\"\n",
         {"Line 5 of file 'test.po' holds the string of a msgstr in an entry with a msgid_plural, "
          "whose translations are msgstr[0], msgstr[1] and so on."},
         1},
        {"a singular msgstr after msgid_plural with its string on the next line",
         "msgid \"a\"\nmsgstr \"A\"\nmsgid \"b\"\nmsgid_plural \"bs\"\nmsgstr\n\"B\"\n",
         {"Line 6 of file 'test.po' holds the string of a msgstr in an entry with a msgid_plural, "
          "whose translations are msgstr[0], msgstr[1] and so on."},
         1},
        // msgfmt: "missing 'msgid_plural' section", at the msgid.
        {"a plural msgstr without msgid_plural",
         "msgid \"a\"\nmsgstr \"A\"\nmsgid \"b\"\nmsgstr[0] \"B\"\n",
         {"Line 3 of file 'test.po' holds a msgid that no msgid_plural follows."},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded result = loaded(c.text);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.catalog->IsOk());
        EXPECT_EQ(result.catalog->GetCount(), c.kept);
        EXPECT_EQ(result.errors, c.errors);
    }
}

// As gettext reads it: msgfmt refuses such a file ("end-of-line within string").
TEST(CatalogReader, AStringThatDoesNotEndOnItsLineStopsTheReadingAtThatLine) {
    struct Case {
        const char* name;
        std::string text;
        // The line where the reader notices the open string, usually the one after it: the end of
        // the line is what shows that the closing mark is missing. On a last line without a line
        // feed it is that line itself.
        unsigned line;
        size_t kept;
    };
    const Case cases[] = {
        {"a msgid without its closing quote", "msgid \", %d\n\"\nmsgstr \"\"\n", 2, 0},
        {"a lone quote after a msgid", "msgid \"a\"\n\"\nmsgstr \"x\"\n", 3, 0},
        {"an escaped closing quote", "msgid \"a\\\"\nmsgstr \"x\"\n", 2, 0},
        {"a keyword with an opening quote alone", "msgid \"a\"\nmsgstr \"\n", 3, 0},
        {"a continuation line", "msgid \"a\"\nmsgstr \"\"\n\"x\\n\"\n\"y\n", 5, 0},
        {"a context", "msgctxt \"menu\nmsgid \"a\"\nmsgstr \"x\"\n", 2, 0},
        {"a plural msgid", "msgid \"a\"\nmsgid_plural \"as\nmsgstr[0] \"x\"\n", 3, 0},
        {"a plural form after the first",
         "msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"x\"\n"
         "msgstr[1] \"xs\n",
         8, 1},
        {"a string alone between entries", "msgid \"a\"\nmsgstr \"b\"\n# note\n   \"stray  \n", 5,
         1},
        // msgfmt: "end-of-file within string", at the last line.
        {"the last line without a line feed", "msgid \"a\"\nmsgstr \"x", 2, 0},
        {"the last line without a line feed after lines joined by a backslash",
         "msgid \"a\"\nmsgstr \"x\\\ny\\\nz", 4, 0},
        {"an obsolete entry", "#~ msgid \"a\"\n#~ msgstr \"x\n\n#~ msgid \"b\"\n#~ msgstr \"y\"\n",
         3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded result = loaded(c.text);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.catalog->IsOk());
        EXPECT_EQ(result.catalog->GetCount(), c.kept);
        // Compares the whole list, so the open string must give one message and no further ones
        // about the text after it.
        EXPECT_EQ(result.errors, (std::vector<wxString>{wxString::Format(
                                     "Line %u of file 'test.po' follows a string that does not "
                                     "end on its line.",
                                     c.line)}));
    }
    // msgfmt: "invalid control sequence", at the backslash, which the line end's carriage return
    // follows.
    for (const char* end : {"\r\n", "\r"}) {
        const Loaded result = loaded(std::string("msgid \"a\"\r\nmsgstr \"x\\") + end);
        EXPECT_EQ(result.errors, (std::vector<wxString>{
                                     "Line 2 of file 'test.po' ends a string with a backslash "
                                     "before the carriage return of its line end. gettext's tools "
                                     "join a line to the next only at a backslash right before "
                                     "the line feed."}));
    }
}

// The syntax errors of gettext's grammar stop the reading at their line, as msgfmt refuses the
// file, instead of being skipped or taken for a header: each case is given to msgfmt too.
TEST(CatalogReader, ALineThatGettextRefusesStopsTheReadingAtThatLine) {
    struct Case {
        const char* name;
        std::string text;
        // Line of the file, counted from 1. For a joined line it is where the joined line begins,
        // and for an entry without its msgstr it is the line of the msgid, not the later line that
        // revealed the lack.
        unsigned line;
        std::string error;  // after "Line N of file 'test.po' "
        // Compared as a part of the output, because msgfmt puts the file name and position around
        // it.
        const char* msgfmt; // a part of msgfmt's complaint
    };
    // The endings below are shared by several cases; put after a keyword such as "holds a msgstr"
    // they make up the full text, so a change of wording in the reader is followed here in one
    // place.
    const std::string noMsgid = " without a msgid before it.";
    const std::string unknown = "cannot be read: it is no comment, keyword or string of a catalog.";
    const std::string textAfter =
        "holds text after the end of a string. A quotation mark inside a string is written \\\".";
    const std::string eot = "holds the control character EOT in a string, which gettext takes for "
                            "the end of a context.";
    const std::string previous = "breaks the lines of a previous msgid (\"#|\"): they stand right "
                                 "above the msgctxt or msgid of their entry, in the order msgctxt, "
                                 "msgid, msgid_plural.";
    const auto repeated = [](int line) {
        return "holds an entry with the msgctxt and msgid of the entry in line " +
               std::to_string(line) + ".";
    };
    const Case cases[] = {
        {"a second msgstr", "msgid \"a\"\nmsgstr \"b\"\nmsgstr \"c\"\n", 3,
         "holds a msgstr" + noMsgid, "syntax error"},
        {"a msgstr without msgid at the start",
         "# header comment\nmsgstr \"Project-Id-Version: P\\n\"\n", 2, "holds a msgstr" + noMsgid,
         "syntax error"},
        {"a msgctxt followed by a msgstr", "msgctxt \"c\"\nmsgstr \"b\"\n", 2,
         "holds a msgstr" + noMsgid, "syntax error"},
        {"a line of garbage", "msgid \"a\"\nmsgstr \"b\"\n\ngarbage\nmsgid \"c\"\nmsgstr \"d\"\n",
         4, unknown, "keyword \"garbage\" unknown"},
        {"an unknown keyword", "msgid \"a\"\nmsgstr \"b\"\nmsgfoo \"bar\"\n", 3, unknown,
         "keyword \"msgfoo\" unknown"},
        {"a conflict marker", "msgid \"a\"\n<<<<<<< HEAD\nmsgstr \"b\"\n", 2, unknown,
         "syntax error"},
        {"a stray line before the entries", "stray\nmsgid \"a\"\nmsgstr \"b\"\n", 1, unknown,
         "keyword \"stray\" unknown"},
        {"a stray line before obsolete entries", "stray\n#~ msgid \"a\"\n#~ msgstr \"b\"\n", 1,
         unknown, "keyword \"stray\" unknown"},
        {"a string after a comment", "msgid \"a\"\nmsgstr \"b\"\n# note\n\"more\"\n", 4,
         "holds a string that continues no keyword.", "syntax error"},
        {"a msgid without msgstr", "#: a.c:1\nmsgid \"a\"\n\nmsgid \"b\"\nmsgstr \"c\"\n", 2,
         "holds a msgid that no msgstr follows.", "missing 'msgstr' section"},
        {"a msgid without msgstr at the end",
         "msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"dangling\"\n\n\"continued\"\n", 4,
         "holds a msgid that no msgstr follows.", "missing 'msgstr' section"},
        {"a comment between msgid and msgstr", "msgid \"a\"\n#, fuzzy\nmsgstr \"b\"\n", 1,
         "holds a msgid that no msgstr follows.", "missing 'msgstr' section"},
        {"an obsolete entry inside an entry",
         "msgid \"a\"\n#~ msgid \"x\"\n#~ msgstr \"y\"\nmsgstr \"b\"\n", 1,
         "holds a msgid that no msgstr follows.", "missing 'msgstr' section"},
        {"two contexts", "msgctxt \"a\"\nmsgctxt \"b\"\nmsgid \"x\"\nmsgstr \"y\"\n", 2,
         "holds a msgctxt that no msgid follows.", "syntax error"},
        {"a msgid_plural without msgid",
         "msgid \"a\"\nmsgstr \"b\"\nmsgid_plural \"as\"\nmsgstr[0] \"x\"\n", 3,
         "holds a msgid_plural" + noMsgid, "syntax error"},
        {"two plural msgids",
         "msgid \"a\"\nmsgid_plural \"as\"\nmsgid_plural \"bs\"\nmsgstr[0] \"x\"\n", 1,
         "holds a msgid that no msgstr[0] follows.", "missing 'msgstr[]' section"},
        {"a plural form beyond any form",
         "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"x\"\nmsgstr[4294967296] \"%d y\"\n", 4,
         "holds the plural form msgstr[4294967296] where msgstr[1] is due.",
         "plural form has wrong index"},
        {"plural forms out of order",
         "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[1] \"y\"\nmsgstr[0] \"x\"\n", 3,
         "holds the plural form msgstr[1] where msgstr[0] is due.",
         "first plural form has nonzero index"},
        {"a plural form number that is no decimal number",
         "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0x0] \"x\"\n", 3, unknown,
         "keyword \"x0\" unknown"},
        {"a plural form after a comment",
         "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"x\"\n# note\nmsgstr[1] \"y\"\n", 5,
         "holds a msgstr[1]" + noMsgid, "syntax error"},
        {"a second header",
         "msgid \"\"\nmsgstr \"Language: de\\n\"\n\nmsgid \"\"\nmsgstr \"Language: fr\\n\"\n", 4,
         "holds a second header entry (an empty msgid without a msgctxt).",
         "duplicate message definition"},
        // The slips of hand editing that msgfmt refuses in a string.
        {"a quotation mark inside a string", "msgid \"a\"\nmsgstr \"say \"hi\" now\"\n", 2,
         textAfter, "keyword \"hi\" unknown"},
        {"a quotation mark inside a continued string",
         "msgid \"a\"\nmsgstr \"\"\n\"say \"hi\"\n\"now\"\n", 3, textAfter, "syntax error"},
        {"text after a string", "msgid \"a\"\nmsgstr \"b\" x\n", 2, textAfter,
         "keyword \"x\" unknown"},
        {"an unknown escape", "msgid \"a\"\nmsgstr \"x\\q\"\n", 2,
         "holds the escape sequence \\q in a string, which a catalog does not know.",
         "invalid control sequence"},
        {"an escaped apostrophe", "msgid \"a\"\nmsgstr \"\"\n\"it\\'s\"\n", 3,
         "holds the escape sequence \\' in a string, which a catalog does not know.",
         "invalid control sequence"},
        {"a hexadecimal escape without digits", "msgctxt \"\\xg\"\nmsgid \"a\"\nmsgstr \"x\"\n", 1,
         "holds the escape sequence \\x in a string, which a catalog does not know.",
         "invalid control sequence"},
        {"the character EOT in a msgid", "msgid \"a\x04\" \"b\"\nmsgstr \"x\"\n", 1, eot,
         "context separator <EOT> within string"},
        {"EOT escaped in a context", "msgctxt \"c\\004\"\nmsgid \"a\"\nmsgstr \"x\"\n", 1, eot,
         "context separator <EOT> within string"},
        {"EOT as the last byte of a hexadecimal escape", "msgid \"a\"\nmsgstr \"\"\n\"b\\x104\"\n",
         3, eot, "context separator <EOT> within string"},
        // An entry that repeats the msgctxt and msgid of another, whatever its state.
        {"a repeated entry", "msgid \"a\"\nmsgstr \"x\"\n\nmsgid \"a\"\nmsgstr \"y\"\n", 4,
         repeated(1), "duplicate message definition"},
        {"a repeated fuzzy entry",
         "msgid \"a\"\nmsgstr \"x\"\n\n#, fuzzy\nmsgid \"a\"\nmsgstr \"y\"\n", 5, repeated(1),
         "duplicate message definition"},
        {"a repeated untranslated entry",
         "#: a.c:1\nmsgid \"a\"\nmsgstr \"\"\n\n#: a.c:2\nmsgid \"a\"\nmsgstr \"\"\n", 6,
         repeated(2), "duplicate message definition"},
        {"a repeated entry with its context",
         "msgctxt \"c\"\nmsgid \"a\"\nmsgstr \"x\"\n\nmsgctxt \"c\"\nmsgid \"a\"\nmsgstr \"y\"\n",
         6, repeated(2), "duplicate message definition"},
        {"a repeated plural entry, its msgid written otherwise",
         "msgid \"ab\"\nmsgstr \"x\"\n\nmsgid \"\\x61\"\n\"\\142\"\nmsgid_plural \"as\"\nmsgstr[0] "
         "\"y\"\n",
         4, repeated(1), "duplicate message definition"},
        // gettext reads a keyword's string from the lines after it, but no comment between.
        {"a keyword without its string", "msgid \"a\"\nmsgstr\nmsgid \"b\"\nmsgstr \"c\"\n", 3,
         "follows a msgstr without its string.", "syntax error"},
        {"a keyword whose string follows a comment", "msgid \"a\"\nmsgstr\n# c\n\"b\"\n", 4,
         "follows a msgstr without its string.", "syntax error"},
        {"a msgstr alone after a msgid_plural", "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr\n# c\n",
         5, "follows a msgstr without its string.", "syntax error"},
        {"a plural form without its string at the end",
         "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0]\n", 4,
         "follows a msgstr[0] without its string.", "syntax error"},
        // A backslash before a line end joins the lines, for gettext and for the program, which
        // tells the line of the file where the joined line begins.
        {"a comment that ends in a backslash takes the msgid",
         "# note \\\nmsgid \"a\"\nmsgstr \"b\"\n", 3, "holds a msgstr" + noMsgid, "syntax error"},
        {"a flags line that ends in a backslash takes the msgid",
         "#, fuzzy, \\\nmsgid \"a\"\nmsgstr \"b\"\n", 3, "holds a msgstr" + noMsgid,
         "syntax error"},
        {"a line after joined lines", "msgid \"a\\\nb\\\nc\"\nmsgstr \"x\\q\"\n", 4,
         "holds the escape sequence \\q in a string, which a catalog does not know.",
         "invalid control sequence"},
        // Obsolete entries and previous msgids are read as entries are, their marks aside.
        {"an unknown escape in an obsolete entry",
         "msgid \"a\"\nmsgstr \"b\"\n\n#~ msgid \"c\"\n#~ msgstr \"a\\qb\"\n", 5,
         "holds the escape sequence \\q in a string, which a catalog does not know.",
         "invalid control sequence"},
        {"an unknown escape in a previous msgid",
         "#| msgid \"old\\q\"\nmsgid \"a\"\nmsgstr \"b\"\n", 1,
         "holds the escape sequence \\q in a string, which a catalog does not know.",
         "invalid control sequence"},
        {"text after a string of an obsolete entry", "#~ msgid \"c\"\n#~ msgstr \"o\" x\n", 2,
         textAfter, "keyword \"x\" unknown"},
        {"an unknown keyword in an obsolete entry", "#~ msgfoo \"x\"\n", 1, unknown,
         "keyword \"msgfoo\" unknown"},
        {"a second msgstr in an obsolete entry",
         "#~ msgid \"c\"\n#~ msgstr \"d\"\n#~ msgstr \"e\"\n", 3, "holds a msgstr" + noMsgid,
         "syntax error"},
        {"an obsolete msgid without msgstr at the end",
         "msgid \"a\"\nmsgstr \"b\"\n\n#~ msgid \"c\"\n", 4,
         "holds a msgid that no msgstr follows.", "missing 'msgstr' section"},
        {"a stray backslash after a previous msgid",
         "#| msgid \"old\" \\ \nmsgid \"a\"\nmsgstr \"b\"\n", 1, textAfter, "syntax error"},
        {"an obsolete entry that repeats an obsolete entry",
         "#~ msgctxt \"k\"\n#~ msgid \"a\"\n#~ msgstr \"b\"\n\n#~ msgctxt \"k\"\n#~ msgid "
         "\"\\x61\"\n#~ msgstr \"c\"\n",
         6, repeated(2), "duplicate message definition"},
        // An obsolete entry and an entry of the same msgctxt and msgid, in either order.
        {"an obsolete entry that repeats an entry",
         "msgid \"a\"\nmsgstr \"b\"\n\n#~ msgid \"a\"\n#~ msgstr \"c\"\n", 4, repeated(1),
         "duplicate message definition"},
        {"an entry that repeats an obsolete entry",
         "#~ msgctxt \"k\"\n#~ msgid \"a\"\n#~ msgstr \"c\"\n\nmsgctxt \"k\"\nmsgid \"a\"\n"
         "msgstr \"b\"\n",
         6, repeated(2), "duplicate message definition"},
        {"a comment between a previous msgid and the msgid",
         "#| msgid \"old\"\n#, fuzzy\nmsgid \"a\"\nmsgstr \"b\"\n", 3, previous, "syntax error"},
        {"a previous msgid out of its order",
         "#| msgid \"old\"\n#| msgctxt \"c\"\nmsgid \"a\"\nmsgstr \"b\"\n", 2, previous,
         "syntax error"},
        {"a previous msgid above a msgstr", "#| msgid \"old\"\nmsgstr \"b\"\n", 2, previous,
         "syntax error"},
        {"a previous string without its keyword", "#|\"old\"\nmsgid \"a\"\nmsgstr \"b\"\n", 1,
         "holds a string that continues no keyword.", "syntax error"},
    };
    // Outlives the loop; its one file, case.po, is overwritten for each case.
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded result = loaded(c.text);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.catalog->IsOk());
        // Exactly one message is expected. A reader that went on after the first fault would add
        // others and fail here.
        EXPECT_EQ(result.errors,
                  (std::vector<wxString>{wxString::Format("Line %u of file 'test.po' ", c.line) +
                                         c.error}));
        writebytes(folder / "case.po", c.text);
        const ProgramResult msgfmt =
            runprogram({"msgfmt", "-c", "-o", "/dev/null", (folder / "case.po").string()});
        EXPECT_NE(msgfmt.exitCode, 0);
        // The exit status alone would not tell why msgfmt refused the text; the fragment ties the
        // refusal to the fault that the case is about.
        EXPECT_NE(msgfmt.err.find(c.msgfmt), std::string::npos) << msgfmt.err;
    }
}

// Catalogs in the shapes of real files that gettext's tools refuse (fixtures/refused, among them
// the shape of a catalog of grub 2.06): msgfmt refuses each, and so does the reader, naming the
// line; the editor does not open them, so it never saves a text that it changed.
TEST(CatalogLoad, ACatalogThatMsgfmtRefusesIsRefusedWithTheLineThatStopsIt) {
    struct Case {
        const char* file;
        const char* msgfmt; // a part of msgfmt's complaint
        // Line within the fixture, so editing a fixture above its fault means changing this number
        // too.
        unsigned line;
        const char* error; // after "Line N of file '...' "
    };
    const char* const unknown = "cannot be read: it is no comment, keyword or string of a catalog.";
    const Case cases[] = {
        {"unterminated.po", "end-of-line within string", 19,
         "follows a string that does not end on its line."},
        {"secondmsgstr.po", "syntax error", 29, "holds a msgstr without a msgid before it."},
        {"conflict.po", "syntax error", 28, unknown},
        {"garbage.po", "keyword \"TODO\" unknown", 30, unknown},
        {"unknownkeyword.po", "keyword \"msgfoo\" unknown", 30, unknown},
        {"missingmsgstr.po", "missing 'msgstr' section", 27,
         "holds a msgid that no msgstr follows."},
        {"pluralindex.po", "plural form has wrong index", 31,
         "holds the plural form msgstr[4294967296] where msgstr[1] is due."},
    };
    // Counts the .po files in the folder and compares the count with the table, so a fixture added
    // without a case is noticed instead of never being read.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fixture("refused")))
        files += entry.path().extension() == ".po";
    EXPECT_EQ(files, std::size(cases)) << "every refused fixture has its case";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto file = fixture("refused") / c.file;
        const ProgramResult msgfmt = runprogram({"msgfmt", "-c", "-o", "/dev/null", file.string()});
        EXPECT_NE(msgfmt.exitCode, 0);
        EXPECT_NE(msgfmt.err.find(c.msgfmt), std::string::npos) << msgfmt.err;
        // Created before the catalog, whose constructor does the loading and so already logs.
        LoggedLines log;
        Catalog catalog(pathtext(file));
        EXPECT_FALSE(catalog.IsOk());
        // The message carries the path as the catalog was given it, not the bare file name, so the
        // expected text is built from the same pathtext(file).
        EXPECT_EQ(log.errors(), (std::vector<wxString>{wxString::Format("Line %u of file '%s' ",
                                                                        c.line, pathtext(file)) +
                                                       c.error}));
    }
}

// A previous msgid line after a translator comment is the entry's previous msgid, which the
// writer puts right above the msgid, where gettext wants it, whatever comments stand before it.
TEST(CatalogReader, PreviousMsgidLinesAfterATranslatorCommentAreThePreviousMsgid) {
    // The "#|" line stands between the translator comment and the msgid, and must turn up in one
    // place only: in the previous msgid, not in the full comment as well.
    const Loaded result = loaded("# note\n#| msgid \"old\"\nmsgid \"a\"\nmsgstr \"b\"\n");
    ASSERT_EQ(result.catalog->GetCount(), 1u);
    EXPECT_EQ((*result.catalog)[0].GetFullComment(), "# note\n");
    EXPECT_EQ((*result.catalog)[0].GetOldMsgid(), list({"msgid \"old\""}));
}

// gettext reads "#|" lines with or without a blank after the mark and takes their strings as it
// takes an entry's: a plain load and save keeps them right above the msgid, in their order, so
// that msgfmt takes the saved file and msgcat reads the same previous msgid in it.
TEST(CatalogReader, PreviousMsgidLinesInEverySpellingStayAboveTheirMsgid) {
    struct Case {
        const char* name;
        std::string comments;
        // One element for each "#|" line, without the mark and the white space after it. Lines are
        // neither joined nor split: two keywords on one line stay one element, and a keyword and
        // its string on two lines stay two.
        std::vector<const char*> previous;
    };
    const Case cases[] = {
        {"a continued string without a blank",
         "#. note\n#, fuzzy\n#| msgid \"\"\n#|\"old line one\\n\"\n",
         {"msgid \"\"", "\"old line one\\n\""}},
        {"a msgid without a blank", "#. note\n#, fuzzy\n#|msgid \"olde\"\n", {"msgid \"olde\""}},
        {"a plural msgid without a blank",
         "#. note\n#| msgid \"one\"\n#|msgid_plural \"ones\"\n",
         {"msgid \"one\"", "msgid_plural \"ones\""}},
        {"after a translator comment and before it extracted comments",
         "#. note\n# translator\n#|\tmsgctxt \"c\" msgid\n#| \"old\"\n",
         {"msgctxt \"c\" msgid", "\"old\""}},
        {"a keyword and its string on two lines",
         "#, fuzzy\n#| msgid\n#|\"old\"\n",
         {"msgid", "\"old\""}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both msgid and msgstr end in \n, because msgfmt refuses an entry where just one of them
        // does, and the spelling of the comment lines is the matter here.
        const std::string text = utf8Header + c.comments + "msgid \"new\\n\"\nmsgstr \"neu\\n\"\n";
        const Loaded result = loaded(text);
        ASSERT_TRUE(result.ok) << (result.errors.empty() ? wxString() : result.errors[0]);
        ASSERT_EQ(result.catalog->GetCount(), 1u);
        wxArrayString previous;
        for (const char* line : c.previous)
            previous.push_back(line);
        // The lines are compared in the spelling of the file; whether they still mean the same
        // after a save is left to msgcat below.
        EXPECT_EQ((*result.catalog)[0].GetOldMsgid(), previous);
        const auto original = folder / "original.po";
        writebytes(original, text);
        expectmsgfmtpasses(original);
        const auto saved = folder / "saved.po";
        ASSERT_EQ(result.catalog->Save(pathtext(saved), false, false), 2);
        expectmsgfmtpasses(saved);
        EXPECT_EQ(msgcatentries(saved), msgcatentries(original)) << readbytes(saved);
    }
}

// A string that the file splits over lines is joined, and an escape sequence that ends a piece
// and would take the digit that begins the next one is written so that it ends: the saved file
// compiles to the same messages, the msgid and the context included.
TEST(CatalogReader, AnEscapeThatEndsAPieceOfAStringDoesNotTakeTheNextPiecesDigits) {
    // The expected texts are the joined ones, in the escaped form in which the catalog holds them.
    struct Case {
        const char* name;
        std::string entry;
        const char* msgid;
        const char* translation;
    };
    // An escape is rewritten only where the next piece would change it. "\x41" before "BCD" would
    // read on as \x41BCD, so it becomes \101, the same value 65 in three octal digits, after which
    // an octal escape ends. "\13" before "7" becomes \013 and then 7. Nothing changes for "\123"
    // before "4", which already has three digits, for "\x41" before g, or for "\7" before 8, as g
    // is no hexadecimal and 8 no octal digit. An escaped backslash before "12" is no numeric
    // escape at all.
    const Case cases[] = {
        {"a hexadecimal escape before hexadecimal digits",
         "msgid \"a\"\nmsgstr \"\" \"Gr\\x41\" \"BCD\"\n", "a", "Gr\\101BCD"},
        {"an octal escape of one digit", "msgid \"b\"\nmsgstr \"oct\\1\" \"23\"\n", "b",
         "oct\\00123"},
        {"an octal escape of two digits on lines of their own",
         "msgid \"c\"\nmsgstr \"\"\n\"\\13\"\n\"7\"\n", "c", "\\0137"},
        {"a msgid and a context",
         "msgctxt \"k\\x5\" \"1\"\nmsgid \"\" \"ctx\\x2\" \"a\"\nmsgstr \"d\"\n", "ctx\\002a", "d"},
        {"escapes that end",
         "msgid \"e\"\nmsgstr \"\\123\" \"4\" \"\\n\" \"1\" \"\\x41\" \"g\" \"\\7\" \"8\"\n", "e",
         "\\1234\\n1\\x41g\\78"},
        {"an escaped backslash before digits",
         "msgid \"f\"\nmsgstr \"\\\\\" \"12\" \"x\\\\x\" \"1\"\n", "f", "\\\\12x\\\\x1"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = utf8Header + c.entry;
        const Loaded result = loaded(text);
        ASSERT_TRUE(result.ok) << (result.errors.empty() ? wxString() : result.errors[0]);
        ASSERT_EQ(result.catalog->GetCount(), 1u);
        EXPECT_EQ((*result.catalog)[0].GetString(), c.msgid);
        EXPECT_EQ((*result.catalog)[0].GetTranslation(0), c.translation);
        const auto original = folder / "original.po";
        writebytes(original, text);
        const auto saved = folder / "saved.po";
        ASSERT_EQ(result.catalog->Save(pathtext(saved), false, false), 2);
        // The messages as msgunfmt gives them back from the compiled file. This also covers the
        // context of the fourth case, which no line above compares.
        const std::string compiled = msgunfmtform(original);
        // If the tools failed on both files, two empty strings would compare equal; this keeps
        // such a run from passing.
        EXPECT_FALSE(compiled.empty());
        EXPECT_EQ(msgunfmtform(saved), compiled) << readbytes(saved);
    }
}

// A "#|" with nothing after it is not a previous msgid, so the rule that those lines stand right
// above their msgid does not apply: a flags line or a comment may follow it, which is refused
// after a "#|" with a msgid. The fuzzy flag has to survive on either side of the empty mark.
TEST(CatalogReader, AnEmptyPreviousMsgidMarkIsDroppedBeforeAndAfterTheFlags) {
    for (const char* text :
         {"#|\n#, fuzzy\nmsgid \"a\"\nmsgstr \"b\"\n", "#, fuzzy\n#|\nmsgid \"a\"\nmsgstr \"b\"\n",
          "#, fuzzy\n#|\n# note\nmsgid \"a\"\nmsgstr \"b\"\n"}) {
        SCOPED_TRACE(text);
        const Loaded result = loaded(text);
        ASSERT_EQ(result.catalog->GetCount(), 1u);
        const CatalogItem& item = (*result.catalog)[0];
        EXPECT_TRUE(item.IsFuzzy());
        // The expected comment is derived from the text itself: the third text has a "# note" line
        // and the other two have no translator comment. An empty mark that slipped into the
        // comment would show here.
        EXPECT_EQ(item.GetFullComment(), wxString(text).Contains("# note") ? "# note\n" : "");
    }
}

// The reading of the first line must not depend on a line having been read before it; without the
// trimming, the msgid keyword would not stand at the start of the line.
TEST(CatalogReader, TheFirstLineIsTrimmedLikeEveryOther) {
    const Loaded result = loaded("   msgid \"first\"\nmsgstr \"x\"\n");
    ASSERT_EQ(result.catalog->GetCount(), 1u);
    EXPECT_EQ((*result.catalog)[0].GetString(), "first");
}

// msgfmt takes an empty file as an empty catalog, and so does the reader.
TEST(CatalogReader, EmptyAndBlankFiles) {
    // The second text has lines but nothing in them except blanks and a tab, and has to give the
    // same result as no bytes at all: a successful load, no entries and no header fields.
    for (const char* text : {"", "\n  \n\t\n"}) {
        SCOPED_TRACE(text);
        const Loaded blank = loaded(text);
        EXPECT_TRUE(blank.ok);
        EXPECT_TRUE(blank.errors.empty());
        EXPECT_EQ(blank.catalog->GetCount(), 0u);
        EXPECT_TRUE(blank.catalog->Header().GetEntries().empty());
        // Names no charset and is UTF-8 text.
        EXPECT_EQ(blank.catalog->Header().Charset, "UTF-8");
    }
}

// Separates a text that is no catalog from a catalog with a fault. Once the text holds a complete
// entry, an unreadable line is reported as such; here no entry is complete and the message says
// that the file holds no catalog. Comments or a header alone do not count as foreign text.
TEST(CatalogReader, AFileWithoutAnyEntryAndWithLinesOfNoKnownKindIsNoCatalog) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<wxString> errors; // none: read as a catalog
    };
    // Contains zero bytes, so its length must come from sizeof, less one for the terminator. A
    // std::string made from the bare pointer would end at the first zero and leave out the bytes
    // after it.
    static const char junk[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
    // The number is that of the first line that could not be read, blank lines and comments
    // included in the count: 4 in the text with an empty line, a heading and another empty line
    // before its first sentence.
    const auto noCatalog = [](int line) {
        return std::vector<wxString>{
            wxString::Format("File 'test.po' holds no catalog: line %d could not be read.", line)};
    };
    const Case cases[] = {
        {"a text file", "Notes for the translators\n\nKeep the texts short.\n", noCatalog(1)},
        {"a text that begins like a comment", "\n# Release notes\n\nVersion 2 reads faster.\n",
         noCatalog(4)},
        {"a msgid that no translation ends", "msgid \"a\"\nthe end\n", noCatalog(2)},
        {"binary junk", std::string(junk, sizeof junk - 1), noCatalog(1)},
        {"an empty file", "", {}},
        {"a header alone", utf8Header, {}},
        {"comments alone", "# a note\n#. extracted\n#: a.c:1\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded result = loaded(c.text);
        // An empty list of errors stands for a text that is read as a catalog, so the same field
        // gives the expected result of the load.
        EXPECT_EQ(result.ok, c.errors.empty());
        EXPECT_EQ(result.catalog->IsOk(), c.errors.empty());
        EXPECT_EQ(result.errors, c.errors);
    }
}

// --- Obsolete entries ------------------------------------------------------------------------

TEST(CatalogReader, ObsoleteEntriesTakeTheCommentsAndFlagsAboveThem) {
    // Four obsolete entries follow each other without blank lines. After a msgstr, the next "#~|",
    // "#~ msgid" or comment begins a new entry, while "#~| msgid" before the first "#~" keyword
    // belongs to the entry that follows it.
    const Loaded result = loaded(utf8Header + "msgid \"a\"\nmsgstr \"b\"\n\n"
                                              "# translator's note\n"
                                              "# #marker\n"
                                              "#. extracted\n"
                                              "#: old.c:1\n"
                                              "#, fuzzy\n"
                                              "#~| msgctxt \"was\"\n"
                                              "#~| msgid \"older\"\n"
                                              "#~ msgctxt \"ctx\"\n"
                                              "#~ msgid \"old\"\n"
                                              "#~ msgid_plural \"olds\"\n"
                                              "#~ msgstr[0] \"\"\n"
                                              "#~ \"alt\"\n"
                                              "#~ msgstr[1] \"alte\"\n"
                                              "#~| msgid \"x\"\n"
                                              "#~ msgid \"y\"\n"
                                              "#~ msgstr \"z\"\n"
                                              "# second note\n"
                                              "#~ msgid \"p\"\n"
                                              "#~ msgstr \"q\"\n"
                                              "#~ msgid \"r\"\n"
                                              "#~ msgstr \"s\"\n");
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.catalog->GetCount(), 1u);
    ASSERT_EQ(result.catalog->GetDeletedCount(), 4u);
    // The comments, references and flags are parsed as for a living entry, whereas the "#~" lines
    // are kept whole, marks included, so they can be written back as they stood.
    const CatalogDeletedData& first = result.catalog->GetDeletedItem(0);
    EXPECT_EQ(first.GetFullComment(), "# translator's note\n# #marker\n");
    EXPECT_EQ(first.GetMarkerComments(), list({"# #marker"}));
    EXPECT_EQ(first.GetPlainComment(), "# translator's note\n");
    EXPECT_EQ(first.GetAutoComments(), list({"extracted"}));
    EXPECT_EQ(first.GetReferences(), list({"old.c:1"}));
    // The flags line is returned with its "#,", unlike GetOtherFlags of a living entry, which
    // leaves out the mark and fuzzy.
    EXPECT_EQ(first.GetFlags(), "#, fuzzy");
    EXPECT_EQ(first.GetDeletedLines(),
              list({"#~| msgctxt \"was\"", "#~| msgid \"older\"", "#~ msgctxt \"ctx\"",
                    "#~ msgid \"old\"", "#~ msgid_plural \"olds\"", "#~ msgstr[0] \"\"",
                    "#~ \"alt\"", "#~ msgstr[1] \"alte\""}));
    EXPECT_EQ(first.GetLineNumber(), 13u);
    const CatalogDeletedData& second = result.catalog->GetDeletedItem(1);
    EXPECT_EQ(second.GetDeletedLines(),
              list({"#~| msgid \"x\"", "#~ msgid \"y\"", "#~ msgstr \"z\""}));
    // The comments went to the first entry and have to be cleared with it; the next entry must not
    // inherit them.
    EXPECT_TRUE(second.GetFullComment().empty());
    EXPECT_EQ(result.catalog->GetDeletedItem(2).GetFullComment(), "# second note\n");
    EXPECT_EQ(result.catalog->GetDeletedItem(2).GetDeletedLines(),
              list({"#~ msgid \"p\"", "#~ msgstr \"q\""}));
    EXPECT_EQ(result.catalog->GetDeletedItem(3).GetDeletedLines(),
              list({"#~ msgid \"r\"", "#~ msgstr \"s\""}));
}

TEST(CatalogReader, ABlankLineEndsAnObsoleteEntry) {
    // The msgctxt in the first line has no msgid before the blank line, so it becomes an obsolete
    // entry of its own instead of the context of the one below. In living entries a blank line has
    // no such effect.
    const Loaded result = loaded("#~ msgctxt \"c\"\n\n#~ msgid \"a\"\n#~ msgstr \"b\"\n\n"
                                 "#~ msgid \"x\"\n#~ msgstr \"y\"\n");
    ASSERT_EQ(result.catalog->GetDeletedCount(), 3u);
    EXPECT_EQ(result.catalog->GetDeletedItem(0).GetDeletedLines(), list({"#~ msgctxt \"c\""}));
    EXPECT_EQ(result.catalog->GetDeletedItem(1).GetDeletedLines(),
              list({"#~ msgid \"a\"", "#~ msgstr \"b\""}));
}

// msgfmt: "inconsistent use of #~", at the obsolete entry.
TEST(CatalogReader, PreviousMsgidLinesAboveAnObsoleteEntryStopTheReadingAtIt) {
    const Loaded result = loaded("#, fuzzy\n#| msgid \"older\"\n#~ msgid \"a\"\n#~ msgstr \"b\"\n");
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_TRUE(
        result.errors[0].StartsWith("Line 3 of file 'test.po' breaks the lines of a previous "
                                    "msgid"))
        << result.errors[0];
}

// Comments after the last entry, which gettext reads without complaint; a msgid there is refused
// (CatalogReader.ALineThatGettextRefusesStopsTheReadingAtThatLine).
TEST(CatalogReader, CommentsThatTheEndOfTheFileLeavesWithoutAnEntryAreKeptAsTheyStand) {
    // The left-over lines become one item in the list of obsolete entries, so a save has something
    // to write them from. The empty line between them is not kept and does not split them into two
    // items.
    const Loaded result = loaded("msgid \"a\"\nmsgstr \"b\"\n"
                                 "# trailing comment\n"
                                 "#, fuzzy\n"
                                 "\n"
                                 "#: x.c:1\n");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.catalog->GetCount(), 1u);
    ASSERT_EQ(result.catalog->GetDeletedCount(), 1u);
    const CatalogDeletedData& rest = result.catalog->GetDeletedItem(0);
    EXPECT_EQ(rest.GetDeletedLines(), list({"# trailing comment", "#, fuzzy", "#: x.c:1"}));
    EXPECT_EQ(rest.GetLineNumber(), 3u);
    // The lines are held unparsed, so "# trailing comment" is not offered as a comment, nor "#,
    // fuzzy" as flags. Code that goes through the obsolete entries has to expect items without any
    // "#~" line.
    EXPECT_TRUE(rest.GetFullComment().empty());
    EXPECT_TRUE(rest.GetFlags().empty());
}

// --- Header, bookmarks and charsets ----------------------------------------------------------

TEST(CatalogReader, BookmarksAttachToTheItemsTheyName) {
    // The position in the list is the bookmark's number and the value is the index of the item:
    // bookmark 0 names item 2, bookmark 2 names item 0, and bookmarks 5 and 6 both name item 1.
    // The values -1 and -5 name no item, and 7 lies past the last of the three items.
    std::string text = "msgid \"\"\nmsgstr \"X-Lexaro-Bookmarks: 2,-1,0,7,-5,1,1\\n\"\n";
    for (int i = 0; i < 3; ++i)
        text += "msgid \"m" + std::to_string(i) + "\"\nmsgstr \"\"\n";
    const Loaded result = loaded(text);
    ASSERT_EQ(result.catalog->GetCount(), 3u);
    // An item holds one bookmark, so the list in the header can say more than the items do, as the
    // two that name item 1 show.
    EXPECT_EQ((*result.catalog)[0].GetBookmark(), BOOKMARK_2);
    EXPECT_EQ((*result.catalog)[1].GetBookmark(), BOOKMARK_6); // the higher slot wins
    EXPECT_EQ((*result.catalog)[2].GetBookmark(), BOOKMARK_0);
    EXPECT_EQ(result.catalog->Header().Bookmarks[3], 7); // past the last item: kept, unattached
}

// The charset decides how the bytes of the whole file are decoded, but it is itself written in the
// file, so the header has to be found before the text is decoded.
TEST(CatalogReader, TheFileIsDecodedInTheCharsetItsHeaderNames) {
    struct Case {
        const char* name;
        std::string bytes;
        // What Header().Charset holds afterwards. It is the name in the header, even the
        // placeholder CHARSET, or, where the header names none, the charset that was chosen from
        // the bytes.
        const char* charset;
        const char* translation; // UTF-8
    };
    // Without a usable name the bytes decide: C3 A9 is valid UTF-8 and gives one character, while
    // a lone E9 is not and is read as ISO-8859-1, which gives the same character. The placeholder
    // is treated like a missing name for decoding, but it stays in the header.
    const Case cases[] = {
        {"Latin-1",
         "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n"
         "msgid \"a\"\nmsgstr \"\xE9\"\n",
         "ISO-8859-1", "\xC3\xA9"},
        {"UTF-8 without a blank before charset",
         "msgid \"\"\nmsgstr \"Content-Type: text/plain;charset=UTF-8\\n\"\n"
         "msgid \"a\"\nmsgstr \"\xC3\xA9\"\n",
         "UTF-8", "\xC3\xA9"},
        {"the template placeholder reads as Latin-1",
         "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=CHARSET\\n\"\n"
         "msgid \"a\"\nmsgstr \"\xE9\"\n",
         "CHARSET", "\xC3\xA9"},
        {"KOI8-R",
         "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=KOI8-R\\n\"\n"
         "msgid \"a\"\nmsgstr \"\xC4\xC1\"\n",
         "KOI8-R", "\xD0\xB4\xD0\xB0"},
        {"no header", "msgid \"a\"\nmsgstr \"\xE9\"\n", "iso-8859-1", "\xC3\xA9"},
        {"no header over UTF-8 text", "msgid \"a\"\nmsgstr \"\xC3\xA9\"\n", "UTF-8", "\xC3\xA9"},
        {"a header without Content-Type over UTF-8 text",
         "msgid \"\"\nmsgstr \"Language: de\\n\"\nmsgid \"a\"\nmsgstr \"umflie\xC3\x9Ft\"\n",
         "UTF-8", "umflie\xC3\x9Ft"},
        {"a header without Content-Type over Latin-1 text",
         "msgid \"\"\nmsgstr \"Language: de\\n\"\nmsgid \"a\"\nmsgstr \"umflie\xDFt\"\n",
         "iso-8859-1", "umflie\xC3\x9Ft"},
        {"a Content-Type without charset over UTF-8 text",
         "msgid \"\"\nmsgstr \"Content-Type: text/plain\\n\"\nmsgid \"a\"\nmsgstr \"\xC3\xA9\"\n",
         "UTF-8", "\xC3\xA9"},
        {"the template placeholder over UTF-8 text reads as UTF-8",
         "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=CHARSET\\n\"\n"
         "msgid \"a\"\nmsgstr \"\xC3\xA9\"\n",
         "CHARSET", "\xC3\xA9"},
        {"a byte-order mark",
         "\xEF\xBB\xBF# header comment\n" + utf8Header + "msgid \"a\"\nmsgstr \"\xC3\xA9\"\n",
         "UTF-8", "\xC3\xA9"},
        {"CR LF line ends",
         "msgid \"\"\r\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\r\n"
         "msgid \"a\"\r\nmsgstr \"\xC3\xA9\"\r\n",
         "UTF-8", "\xC3\xA9"},
        {"CR line ends",
         "msgid \"\"\rmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\r"
         "msgid \"a\"\rmsgstr \"\xC3\xA9\"\r",
         "UTF-8", "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded result = loaded(c.bytes);
        ASSERT_TRUE(result.ok);
        // Looks at the errors alone, because some of these texts are read with a warning: the
        // byte-order mark and the line ends in a carriage return each give one.
        EXPECT_TRUE(result.errors.empty());
        EXPECT_EQ(result.catalog->Header().Charset, c.charset);
        ASSERT_EQ(result.catalog->GetCount(), 1u);
        EXPECT_EQ((*result.catalog)[0].GetTranslation(0), wxString::FromUTF8(c.translation));
    }
    // Refers to the byte-order mark case by its position, so a case inserted before it, or a new
    // order, means changing the index. It shows that the mark does not become part of the first
    // comment line.
    EXPECT_EQ(loaded(cases[10].bytes).catalog->Header().Comment, "# header comment\n");
}

// Spellings that msgfmt reads and the reader once refused or changed: catalogs in charsets whose
// single bytes for the backslash and the tilde stand for other characters (gettext reads them as
// ASCII, and the second byte of a double-byte character as its part), a raw carriage return in a
// string of a file whose lines end in LF, references without a blank after "#:". Each is read,
// and its save compiles to the same messages and gives msgcat the same entries.
TEST(CatalogReader, SpellingsThatGettextReadsAreReadAndKeptByASave) {
    // The bytes are given to the reader and to the tools unchanged, so both start from the same
    // file.
    struct Case {
        const char* name;
        std::string bytes;
        const char* translation; // UTF-8, as the program holds it
    };
    // Ends in a blank line like utf8Header, but names the charset that the case asks for.
    const auto header = [](const std::string& charset) {
        return "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=" + charset +
               "\\n\"\n\n";
    };
    // In Shift_JIS the bytes 83 5C and 95 5C are one character each, and their second byte has the
    // value of a backslash. Looking for escapes before the bytes are paired would find "\" in the
    // middle of a character, and 5C before the closing mark would even keep the string open. The
    // JOHAB case puts such a character right before a real escaped backslash, so both meanings
    // stand side by side.
    const Case cases[] = {
        {"Shift_JIS", header("SHIFT_JIS") + "msgid \"a\\n\"\nmsgstr \"\x83\x5c\x95\x5c~\\n\"\n",
         "\xE3\x82\xBD\xE8\xA1\xA8~\\n"},
        {"JOHAB", header("JOHAB") + "msgid \"a\\\\\"\nmsgstr \"\xd0\x65\x89\x5c\\\\\"\n",
         "\xED\x95\x9C\xEA\xB2\xA6\\\\"},
        {"a carriage return in a string", header("UTF-8") + "msgid \"a\"\nmsgstr \"b\rc\"\n",
         "b\rc"},
        {"references in a file whose lines end in CR LF",
         withcrlf(header("UTF-8") + "#: a.c:1 b.c:2\n#: c.c:3 e.c:5\n#: d.c:4\nmsgid \"a\"\nmsgstr "
                                    "\"b\"\n"),
         "b"},
        {"references without a blank",
         header("UTF-8") + "#:a.c:1 b.c:2\nmsgid \"a\"\nmsgstr \"b\"\n", "b"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto original = folder / "original.po";
        writebytes(original, c.bytes);
        expectmsgfmtpasses(original);
        const Loaded result = loaded(c.bytes);
        ASSERT_TRUE(result.ok) << (result.errors.empty() ? wxString() : result.errors[0]);
        ASSERT_EQ(result.catalog->GetCount(), 1u);
        EXPECT_EQ((*result.catalog)[0].GetTranslation(0), wxString::FromUTF8(c.translation));
        // Saved over the file, whose line ends it keeps.
        const auto saved = folder / "saved.po";
        // Puts the original bytes under the name of the saved file first, so each case starts from
        // its own line ends and not from those that the case before left there.
        writebytes(saved, c.bytes);
        ASSERT_EQ(result.catalog->Save(pathtext(saved), false, false), 2);
        expectmsgfmtpasses(saved);
        // The two comparisons see different things: the compiled form holds messages and
        // translations, while msgcat's entries also show references, which the last two cases are
        // about.
        EXPECT_EQ(msgunfmtform(saved), msgunfmtform(original)) << readbytes(saved);
        EXPECT_EQ(msgcatentries(saved), msgcatentries(original)) << readbytes(saved);
    }
}

// What gettext's tools read otherwise than the file seems to say is read as they read it, and the
// reader says so: a byte-order mark (which they refuse; the save leaves it out), lines that end in
// a carriage return alone (a blank to them, so that a comment runs to the end of the file), a
// charset the system does not know (read byte for byte), header lines that are no text in the
// charset (read before the charset counts).
TEST(CatalogReader, WhatGettextReadsOtherwiseIsReadAsItDoesWithAWarning) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* warning;
        // Zero is a valid outcome: with carriage returns alone the whole text is one line, so "#
        // title" takes the entry after it into the comment, as gettext does.
        size_t entries;
    };
    const std::string entry = "msgid \"a\"\nmsgstr \"b\"\n";
    // In the second text the carriage returns act as blanks between keywords and strings, so both
    // entries are found although the file has a single line. In the last text the line that is no
    // UTF-8 is the third, after msgid and msgstr, and it stands before the Content-Type line that
    // names the charset.
    const Case cases[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" + utf8Header + entry,
         "File 'test.po' begins with a byte-order mark, which gettext's tools refuse. It is read "
         "without it and saved without it.",
         1},
        {"lines that end in a carriage return alone",
         "msgid \"a\"\rmsgstr \"b\"\r\rmsgid \"c\"\rmsgstr \"d\"",
         "File 'test.po' ends its lines in a carriage return alone, which gettext's tools take for "
         "a "
         "blank, not for a line end: they read its lines as one, in which a comment runs to the "
         "end of the file. It is read as they read it.",
         2},
        {"lines that end in a carriage return alone after a comment",
         "# title\rmsgid \"a\"\rmsgstr \"b\"\r",
         "File 'test.po' ends its lines in a carriage return alone, which gettext's tools take for "
         "a "
         "blank, not for a line end: they read its lines as one, in which a comment runs to the "
         "end of the file. It is read as they read it.",
         0},
        {"a charset the system does not know",
         "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=X-NO-SUCH\\n\"\n\n" + entry,
         "File 'test.po' names the charset 'X-NO-SUCH', which this system does not know. Its text "
         "is shown as ISO-8859-1 text and saved byte for byte as it was read.",
         1},
        {"a header line that is no UTF-8 text",
         "msgid \"\"\nmsgstr \"\"\n\"Last-Translator: Jes\xFAs\\n\"\n"
         "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" +
             entry,
         "File 'test.po' has lines up to the end of its header entry that are not valid UTF-8 "
         "text, "
         "which gettext's tools read before they take the charset. They were read as ISO-8859-1 "
         "text and will be saved in UTF-8. Lines: 3",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded result = loaded(c.bytes);
        ASSERT_TRUE(result.ok);
        EXPECT_TRUE(result.errors.empty());
        // One warning and no other: a text that has several odd bytes or lines still has one
        // cause.
        EXPECT_EQ(result.warnings, (std::vector<wxString>{c.warning}));
        EXPECT_EQ(result.catalog->GetCount(), c.entries);
    }
}

// msgfmt refuses a translated entry, not fuzzy, whose msgid, msgid_plural and translations do not
// all begin, or all end, with a line feed; an empty text does neither. Such entries are read, for
// the editor to correct, and marked as failing their check, as the check with msgfmt marks them
// (msgfmt names the lines 6, 10 and 21).
TEST(CatalogReader, TranslationsWhoseLineFeedsMsgfmtRefusesAreMarkedAsFailingTheirCheck) {
    // Seven entries, one for each side of the rule: a plain mismatch, a mismatch in one plural
    // form, a fuzzy one, an untranslated one, a translation that ends in an escaped backslash and
    // the letter n, a plural with an empty form, and one that agrees at both ends.
    const Loaded result =
        loaded(utf8Header +
               "msgid \"a\\n\"\nmsgstr \"b\"\n\nmsgid \"c\"\nmsgid_plural \"cs\"\n"
               "msgstr[0] \"\\nd\"\nmsgstr[1] \"e\"\n\n#, fuzzy\nmsgid \"f\\n\"\nmsgstr \"g\"\n\n"
               "msgid \"h\\n\"\nmsgstr \"\"\n\nmsgid \"i\\n\"\nmsgstr \"j\\\\n\"\n\n"
               "msgid \"k\\n\"\nmsgid_plural \"ks\\n\"\nmsgstr[0] \"l\\n\"\nmsgstr[1] \"\"\n\n"
               "msgid \"\\nm\\n\"\nmsgstr \"\\nn\\n\"\n");
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_TRUE(result.warnings.empty());
    const Catalog& catalog = *result.catalog;
    ASSERT_EQ(catalog.GetCount(), 7u);
    // The entry "i" fails because its translation j\\n ends in a backslash and an n, not in a line
    // feed, so the check has to read escapes in pairs. The entry "k" fails because its second form
    // is empty and so lacks the line feed that the other texts end with. The fuzzy "f" and the
    // untranslated "h" are left alone.
    const std::vector<bool> failing = {true, true, false, false, true, true, false};
    for (size_t index = 0; index < catalog.GetCount(); ++index) {
        SCOPED_TRACE(catalog[index].GetString());
        // An entry that agrees stays at unknown and is not marked valid: the load finds this one
        // fault and does not stand in for the full check.
        EXPECT_EQ(catalog[index].GetValidity(),
                  failing[index] ? VALIDITY_INVALID : VALIDITY_UNKNOWN);
        EXPECT_EQ(catalog[index].GetErrorString(),
                  failing[index] ? "The translation and its msgid do not both begin, or do not "
                                   "both end, with a line feed (\"\\n\"), which msgfmt refuses."
                                 : "");
    }
    // The four true values above, so the statistics count the mark that the load has set.
    EXPECT_EQ(catalog.GetStatistics().badTokens, 4);
}

// gettext ends each string at an escape of the byte 0 and joins what the strings hold before it:
// the joined text keeps what they hold, so that its save compiles alike, and a msgid that begins
// with such an escape is empty, the header's.
TEST(CatalogReader, AnEscapeOfTheByteZeroEndsItsStringAsInGettext) {
    // Each string but the last is cut at its zero escape: "c\0x" and "d" give cd, and "a\0", "b",
    // "\x00" and "c\000" give a, b, nothing and c. The last string keeps its escape and what
    // follows, as in xy\0z, because there is no further piece that would have to join on to it.
    const Loaded result =
        loaded(utf8Header + "msgctxt \"c\\0x\" \"d\"\nmsgid \"a\\0\" \"b\" \"\\x00\"\n"
                            "\"c\\000\"\nmsgstr \"x\\0\" \"y\\0z\"\n");
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.catalog->GetCount(), 1u);
    const CatalogItem& item = (*result.catalog)[0];
    EXPECT_EQ(item.GetContext(), "cd");
    EXPECT_EQ(item.GetString(), "abc\\000");
    EXPECT_EQ(item.GetTranslation(0), "xy\\0z");

    // The msgid \0a holds nothing before its zero, so it counts as empty and its msgstr is read as
    // the header, the charset included. Just one entry, "b", is left to count.
    const Loaded header =
        loaded("msgid \"\\0a\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" +
               std::string("msgid \"b\"\nmsgstr \"c\"\n"));
    ASSERT_TRUE(header.ok);
    EXPECT_EQ(header.catalog->GetCount(), 1u);
    EXPECT_EQ(header.catalog->Header().Charset, "UTF-8");
    // The same rule from the other side: with a header already read, a msgid of \x0 is a second
    // one and stops the load.
    const Loaded second = loaded(utf8Header + "msgid \"\\x0\"\nmsgstr \"x\"\n");
    EXPECT_FALSE(second.ok);
    EXPECT_EQ(second.errors,
              (std::vector<wxString>{"Line 5 of file 'test.po' holds a second header "
                                     "entry (an empty msgid without a msgctxt)."}));
}

// The bytes of a catalog in a charset the system does not know are read one by one, as gettext
// reads them, and written back unchanged; a charset chosen later is written as it is.
TEST(CatalogReader, ACatalogInACharsetTheSystemDoesNotKnowIsSavedByteForByte) {
    // The bytes 81, E9 and FF and an escaped backslash: three bytes above ASCII that must pass
    // through unchanged, and an escape that must still be known as one.
    const std::string bytes =
        "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=X-NO-SUCH\\n\"\n\n"
        "msgid \"a\"\nmsgstr \"\x81\xE9\\\\\xFF\"\n";
    const Loaded result = loaded(bytes);
    ASSERT_TRUE(result.ok);
    const std::optional<std::string> written = result.catalog->SaveToBuffer("\n", false);
    ASSERT_TRUE(written);
    EXPECT_NE(written->find("charset=X-NO-SUCH\\n"), std::string::npos) << *written;
    // The output ends with a blank line after the last entry, which the input does not have.
    EXPECT_TRUE(written->ends_with("msgid \"a\"\nmsgstr \"\x81\xE9\\\\\xFF\"\n\n")) << *written;
    // From here on the text is encoded from the characters the bytes were shown as: 81 is U+0081
    // and becomes C2 81, E9 becomes C3 A9 and FF becomes C3 BF. The saved bytes follow the charset
    // in the header at the time of the save, not the one at the load.
    result.catalog->Header().Charset = "UTF-8";
    const std::optional<std::string> utf8 = result.catalog->SaveToBuffer("\n", false);
    ASSERT_TRUE(utf8);
    EXPECT_TRUE(utf8->ends_with("msgstr \"\xC2\x81\xC3\xA9\\\\\xC3\xBF\"\n\n")) << *utf8;
}

// Catalogs whose header names no charset are mostly UTF-8 text, as their writers mean them: they
// are written as UTF-8 and say so; other bytes stay ISO-8859-1.
TEST(CatalogReader, ACatalogThatNamesNoCharsetIsWrittenInTheCharsetItWasReadIn) {
    // The two texts differ in how one letter is encoded, C3 9F against DF, and that alone decides
    // the charset.
    for (const auto& [bytes, charset] : std::vector<std::pair<std::string, std::string>>{
             {"msgid \"\"\nmsgstr \"Language: de\\n\"\n\nmsgid \"a\"\nmsgstr \"umflie\xC3\x9Ft\"\n",
              "UTF-8"},
             {"msgid \"\"\nmsgstr \"Language: de\\n\"\n\nmsgid \"a\"\nmsgstr \"umflie\xDFt\"\n",
              "iso-8859-1"}}) {
        SCOPED_TRACE(charset);
        const Loaded result = loaded(bytes);
        ASSERT_TRUE(result.ok);
        const std::optional<std::string> written = result.catalog->SaveToBuffer("\n", false);
        ASSERT_TRUE(written);
        // The input has no Content-Type line, so the save has to add one, and it must name the
        // charset that the bytes below are really in.
        EXPECT_NE(written->find("\"Content-Type: text/plain; charset=" + charset + "\\n\""),
                  std::string::npos)
            << *written;
        // Takes the last msgstr line of the input, with its original bytes, and expects it
        // unchanged in the output. Writing it in another charset than the one it was read in would
        // alter the letter.
        EXPECT_NE(written->find("\nmsgid \"a\"\n" + bytes.substr(bytes.rfind("msgstr"))),
                  std::string::npos)
            << *written;
    }
}

// Covers the 128 bytes from 80 to FF. Those from 80 to 9F are control characters in ISO-8859-1,
// where related code pages have letters and signs, and 85 and A0 could be taken for a line end and
// a blank; each has to come through as an ordinary character of the string.
TEST(CatalogReader, ALatin1CatalogReadsEachByteAsItsCodePointAndWritesItBack) {
    std::string high;
    wxString expected;
    // An int, because an unsigned char could not exceed 0xFF and the loop would not end.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        high += static_cast<char>(byte);
        expected += static_cast<wchar_t>(byte);
    }
    const std::string msgstr = "msgstr \"" + high + "\"\n";
    const Loaded result =
        loaded("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n\n"
               "msgid \"a\"\n" +
               msgstr);
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.errors.empty());
    ASSERT_EQ(result.catalog->GetCount(), 1u);
    EXPECT_EQ((*result.catalog)[0].GetTranslation(0), expected);
    const std::optional<std::string> written = result.catalog->SaveToBuffer("\n", false);
    ASSERT_TRUE(written);
    EXPECT_NE(written->find("\nmsgid \"a\"\n" + msgstr), std::string::npos);
}

// gettext's tools read comments whatever their bytes; the program reads comment lines that are not
// text in the catalog's charset as ISO-8859-1, tells which they are, and writes them in the
// catalog's charset.
TEST(CatalogReader, CommentLinesThatAreNoTextInTheCharsetAreReadAsLatin1WithAWarning) {
    // Sets the file name and calls the load itself instead of using loaded(), so the log here also
    // receives what the later save reports.
    Loaded result;
    LoggedLines log;
    result.catalog->SetFileName("test.po");
    const std::string latin1Comments = "# Jes\xFAs Bravo\n"
                                       "msgid \"\"\n"
                                       "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                       "  # Tradu\xE7\xE3o \n"
                                       "#. \xA7 1\n"
                                       "#: f\xFCr.c:1\n"
                                       "#, fuzzy\n"
                                       "#| msgid \"Gr\xFC\xDF\"\n"
                                       "msgid \"a\"\n"
                                       "msgstr \"\xC3\xA9\"\n";
    ASSERT_TRUE(result.catalog->LoadFromBuffer(latin1Comments));
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(log.warnings(),
              (std::vector<wxString>{"File 'test.po' has comments that are not valid UTF-8 text. "
                                     "They were read as ISO-8859-1 text and will be saved in "
                                     "UTF-8. Lines: 1, 5, 6, 7, 9"}));
    const Catalog& catalog = *result.catalog;
    EXPECT_EQ(catalog.Header().Comment, wxString::FromUTF8("# Jes\xC3\xBAs Bravo\n"));
    ASSERT_EQ(catalog.GetCount(), 1u);
    // The blanks before the "#" are gone and the one at the end of the line is kept, the same as
    // for comments that need no second decoding.
    EXPECT_EQ(catalog[0].GetFullComment(), wxString::FromUTF8("# Tradu\xC3\xA7\xC3\xA3o \n"));
    EXPECT_EQ(catalog[0].GetAutoComments(), list({"\xC2\xA7 1"}));
    EXPECT_EQ(catalog[0].GetReferences(), list({"f\xC3\xBCr.c:1"}));
    EXPECT_EQ(catalog[0].GetOldMsgid(), list({"msgid \"Gr\xC3\xBC\xC3\x9F\""}));
    // The fallback applies to single lines: C3 A9 here is still read as one character, although
    // other lines of the same file were read as ISO-8859-1.
    EXPECT_EQ(catalog[0].GetTranslation(0), wxString::FromUTF8("\xC3\xA9"));
    const std::optional<std::string> written = result.catalog->SaveToBuffer("\n", false);
    ASSERT_TRUE(written);
    EXPECT_TRUE(wxString::FromUTF8(*written).Contains(wxString::FromUTF8("Jes\xC3\xBAs")));

    // Of more than ten such lines, the first ten are named.
    std::string comments;
    for (int line = 0; line < 12; ++line)
        comments += "# \xE9\n";
    const Loaded longer = loaded(utf8Header + comments + "msgid \"a\"\nmsgstr \"b\"\n");
    ASSERT_TRUE(longer.ok);
    ASSERT_EQ(longer.catalog->GetCount(), 1u);
    // Four characters for each line: the mark, a blank, the letter and the line feed. The byte E9
    // has become one character, and no line was dropped.
    EXPECT_EQ((*longer.catalog)[0].GetFullComment().length(), 12u * 4);
    LoggedLines again;
    // Loads the text again into the same catalog, which replaces its content, with a log that
    // holds nothing but this load. There is one warning for the twelve lines together, not one for
    // each.
    longer.catalog->LoadFromBuffer(utf8Header + comments + "msgid \"a\"\nmsgstr \"b\"\n");
    ASSERT_EQ(again.warnings().size(), 1u);
    EXPECT_TRUE(again.warnings()[0].EndsWith("Lines: 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, ..."))
        << again.warnings()[0];
}

// The fallback to ISO-8859-1 is for comments; a string of an entry, living or obsolete, that does
// not fit the charset fails the load. The message gives the line of the byte, so a msgstr
// continued on the next line is reported at the continuation.
TEST(CatalogReader, TextTheCharsetCannotReadFailsWithAMessage) {
    struct Case {
        const char* charset;
        std::string body;
        const char* error;
    };
    const Case cases[] = {
        {"UTF-8", "msgid \"a\"\nmsgstr \"\xE9\"\n",
         "Line 4 of file 'test.po' is not valid UTF-8 text."},
        {"UTF-8", "# comment\nmsgid \"\xE9\"\nmsgstr \"a\"\n",
         "Line 4 of file 'test.po' is not valid UTF-8 text."},
        {"UTF-8", "msgid \"a\"\nmsgstr \"\"\n\"\xE9\"\n",
         "Line 5 of file 'test.po' is not valid UTF-8 text."},
        {"UTF-8", "#~ msgid \"a\"\n#~ msgstr \"\xE9\"\n",
         "Line 4 of file 'test.po' is not valid UTF-8 text."},
        {"UTF-16", "", "File 'test.po' names the charset 'UTF-16', which cannot be read."},
        {"UTF-7", "", "File 'test.po' names the charset 'UTF-7', which cannot be read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        const Loaded result = loaded(std::string("msgid \"\"\nmsgstr \"Content-Type: text/plain; "
                                                 "charset=") +
                                     c.charset + "\\n\"\n" + c.body);
        // Unlike the case of an unknown charset, which is read byte for byte with a warning, these
        // leave no usable catalog.
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.catalog->IsOk());
        EXPECT_EQ(result.errors, (std::vector<wxString>{c.error}));
    }
}

// A charset whose decoding loses every character.
class LosingConv : public wxMBConv {
public:
    // Reports success with a length of zero, which is not the same as a failed conversion; a check
    // that looked just for wxCONV_FAILED would miss the loss.
    size_t ToWChar(wchar_t*, size_t, const char*, size_t) const override { return 0; }
    size_t FromWChar(char*, size_t, const wchar_t*, size_t) const override { return wxCONV_FAILED; }
    // wxMBConv leaves this abstract, so the class could not be created without it. The caller owns
    // the copy.
    wxMBConv* Clone() const override { return new LosingConv; }
};

// Calls the check directly with a prepared set of lines, since an ordinary charset would hardly
// lose text without an error.
TEST(VerifyFileCharset, ReportsLinesThatTheDecodingLost) {
    LoggedLines log;
    // The converter is handed over in a unique_ptr and so belongs to the lines from here on.
    CatalogLines kept(std::make_unique<wxMBConvUTF8>());
    kept.Split("a\n\nb");
    EXPECT_TRUE(VerifyFileCharset(kept, "f.po", "UTF-8"));
    CatalogLines lost(std::make_unique<LosingConv>());
    lost.Split("a\n\nb");
    EXPECT_FALSE(VerifyFileCharset(lost, "f.po", "UTF-8"));
    EXPECT_EQ(log.errors(), (std::vector<wxString>{
                                "Line 1 of file 'f.po' is corrupted (not valid UTF-8 data).",
                                "Line 3 of file 'f.po' is corrupted (not valid UTF-8 data)."}));
}

TEST(ReadParam, BlanksMatchRunsOfWhiteSpace) {
    struct Case {
        const char* line;
        const char* pattern;
        bool matches;
        // What the output variable holds afterwards. It starts as "unchanged", so that value in
        // the table means that a failed match left it alone.
        const char* rest;
    };
    // A blank in the pattern stands for one or more white-space characters, so "#.   \t text"
    // matches and "#.text" does not. Trailing blanks of the line do not count: "#. text  " gives
    // "text", and "#. " has nothing left for the pattern's blank to match. Letters are compared
    // with their case. Just the part after the pattern is returned, so the closing quotation mark
    // in x" stays for the caller to deal with.
    const Case cases[] = {
        {"#. text  ", "#. ", true, "text"},
        {"#.   \t text", "#. ", true, "text"},
        {"#.text", "#. ", false, "unchanged"},
        {"#. ", "#. ", false, "unchanged"},
        {"#", "#. ", false, "unchanged"},
        {"msgid \"x\"", "msgid \"", true, "x\""},
        {"Msgid \"x\"", "msgid \"", false, "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " / " << c.pattern);
        wxString out = "unchanged";
        EXPECT_EQ(ReadParam(c.line, c.pattern, out), c.matches);
        EXPECT_EQ(out, c.rest);
    }
    wxString set = "kept";
    // Returns true although the value is kept: the result says that the line matched, not that the
    // variable was set. A caller can therefore treat the line as used in either case.
    EXPECT_TRUE(ReadParamIfNotSet("#. a", "#. ", set));
    EXPECT_EQ(set, "kept");
    wxString unset;
    EXPECT_TRUE(ReadParamIfNotSet("#. a", "#. ", unset));
    EXPECT_EQ(unset, "a");
}

// The reading has to find repeated references without looking through the whole list for each one,
// or twenty thousand of them would take some hundred million comparisons.
TEST(CatalogReader, LongListsAreReadWholeAndWrittenBack) {
    // Twenty thousand references and search paths, read without comparing each with each.
    const int count = 20000;
    std::string text = "msgid \"\"\nmsgstr \"\"\n";
    // Each path has the same value, p, under its own number, and the full count is expected, so
    // search paths are not thinned out the way references are.
    for (int n = 0; n < count; ++n)
        text += "\"X-Lexaro-SearchPath-" + std::to_string(n) + ": p\\n\"\n";
    text += "\n#:";
    // The remainder makes the second ten thousand names repeat the first, so each reference occurs
    // twice and half of them remain.
    for (int n = 0; n < count; ++n)
        text += " f" + std::to_string(n % (count / 2)) + ".c:1";
    text += "\nmsgid \"a\"\nmsgstr \"b\"\n";
    Loaded result = loaded(text);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.catalog->Header().SearchPaths.size(), static_cast<size_t>(count));
    EXPECT_EQ((*result.catalog)[0].GetReferences().size(), static_cast<size_t>(count / 2));
    const std::optional<std::string> written = result.catalog->SaveToBuffer("\n", false);
    ASSERT_TRUE(written.has_value());
    // A rough lower bound, because dropping the repeated references makes the output shorter than
    // the input. It catches a list that was cut off on writing, without fixing the layout.
    EXPECT_GT(written->size(), text.size() / 2);
}

// --- Files -----------------------------------------------------------------------------------

TEST(CatalogLoad, TheSettingsFileFillsWhatTheHeaderLeavesEmpty) {
    // Settings lie in a second file, named after the catalog with .lexaro added. The header comes
    // first: Country stays Austria and the keywords stay at tr, while Language and the source
    // charset, which the header does not give, are filled in.
    TempFolder folder;
    const auto po = folder / "de.po";
    writebytes(po, "msgid \"\"\nmsgstr \"X-Lexaro-Country: Austria\\n\"\n"
                   "\"X-Lexaro-KeywordsList: tr\\n\"\n");
    // Two paths are announced, but the second line has no "#. " in front and is not taken, so one
    // path is read. The keywords after it are still found, and there is no Basepath line, so that
    // field stays empty.
    writebytes(folder / "de.po.lexaro", "first line\n"
                                        "#. Number of items: 3\n"
                                        "\n"
                                        "#. Language: German\n"
                                        "#. Country: Germany\n"
                                        "#. SourceCodeCharSet: ISO-8859-1\n"
                                        "#. Paths: 2\n"
                                        "#.    ../src\n"
                                        "not a path\n"
                                        "#. Keywords: 1\n"
                                        "#. _\n");
    Catalog catalog(pathtext(po));
    ASSERT_TRUE(catalog.IsOk());
    const Catalog::HeaderData& header = catalog.Header();
    EXPECT_EQ(header.Language, "German");
    EXPECT_EQ(header.Country, "Austria");
    EXPECT_EQ(header.BasePath, "");
    EXPECT_EQ(header.SourceCodeCharset, "ISO-8859-1");
    EXPECT_EQ(header.SearchPaths, list({"../src"}));
    EXPECT_EQ(header.Keywords, list({"tr"}));
}

// The count in the file is just a claim: two thousand million paths are announced and two lines
// follow. Reading must end with the lines, without reserving room or looping for the number.
TEST(CatalogLoad, TheSettingsFilesCountsStopAtItsEnd) {
    TempFolder folder;
    const auto po = folder / "de.po";
    writebytes(po, "msgid \"\"\nmsgstr \"X-Lexaro-SearchPath-0: kept\\n\"\n");
    writebytes(folder / "de.po.lexaro", "first\n#. Number of items: 1\n#. Language: x\n"
                                        "#. Basepath: ..\n#. SourceCodeCharSet: \n"
                                        "#. Paths: 2000000000\n#. a\n#. b\n");
    Catalog catalog(pathtext(po));
    ASSERT_TRUE(catalog.IsOk());
    EXPECT_EQ(catalog.Header().BasePath, "..");
    // The header's own path stays alone; the lines a and b are neither added to it nor put in its
    // place, while the base path, which the header lacks, does come from this file.
    EXPECT_EQ(catalog.Header().SearchPaths, list({"kept"}));
}

TEST(CatalogLoad, AMissingOrOversizedFileIsNotACatalog) {
    TempFolder folder;
    {
        // The block ends this log and this catalog before the second part begins, so the message
        // about the missing file cannot be among those compared below.
        LoggedLines log;
        Catalog missing(pathtext(folder / "missing.po"));
        EXPECT_FALSE(missing.IsOk());
        // The name is kept although nothing could be read.
        EXPECT_EQ(missing.GetFileName(), pathtext(folder / "missing.po"));
        EXPECT_EQ(log.errors().size(), 1u);
    }
    const auto big = folder / "big.po";
    // The comma runs writebytes first, since resize_file needs an existing file, and then passes
    // the path on. One byte over the limit is the smallest size that has to be refused, and the
    // file system extends the file, so the test need not write that many bytes.
    std::filesystem::resize_file((writebytes(big, ""), big), MAX_CATALOG_FILE_BYTES + 1);
    LoggedLines log;
    Catalog catalog(pathtext(big));
    EXPECT_FALSE(catalog.IsOk());
    EXPECT_EQ(log.errors(), (std::vector<wxString>{"File '" + pathtext(big) +
                                                   "' is too large to be a catalog."}));
}

// A msgid and a msgstr of `chars` characters each, in quoted lines of `lineChars` characters:
// words, punctuation that the stripped text leaves out, and escaped line feeds.
std::string longentry(size_t chars, size_t lineChars) {
    // The text has 36 characters, of which the 34th is the backslash of \n. A line cut after it
    // would end in a backslash that escapes its closing mark, so lineChars must not leave a
    // remainder of 34 when divided by 36. The lengths in use are fine: 76 leaves 4 and 209715
    // leaves 15.
    const std::string words = "Round of the pools, bet %d times.\\n ";
    std::string line;
    while (line.size() < lineChars)
        line += words;
    line = '"' + line.substr(0, lineChars) + "\"\n";
    std::string lines;
    // Whole lines only: the text has chars / lineChars * lineChars characters, which can be a
    // little less than asked for. With 6291456 characters in lines of 76 it is 82782 lines and
    // 6291432 characters.
    for (size_t n = 0; n < chars / lineChars; ++n)
        lines += line;
    // The same lines serve as msgid and msgstr, so a reader of the result can compare the two
    // instead of keeping the expected text.
    return "msgid \"\"\n" + lines + "msgstr \"\"\n" + lines;
}

// Reads the file in a child process that may take `extraBytes` more memory than it has (where a
// limit is possible) and `seconds` of processor time; the child's exit status (0 when `whole`
// finds the catalog read whole), or "killed by signal N".
template <class Whole>
std::string readinchild(const std::filesystem::path& file, Whole whole, long long extraBytes,
                        rlim_t seconds) {
    // The limits set below would otherwise stay with the test program and its later tests. The
    // child shares no memory with the parent after this, so what it finds can come back only as
    // its exit status.
    const pid_t child = fork();
    if (child == 0) {
        // At the soft limit the system sends SIGXCPU, number 24 on Linux, and five seconds later
        // SIGKILL, number 9. The limit counts processor time, so a busy machine does not make the
        // test fail.
        const rlimit cpu{seconds, seconds + 5};
        setrlimit(RLIMIT_CPU, &cpu);
        // Keeps the child from writing log messages into the output of the test program.
        wxLogNull quiet;
        try {
            // Declared before the catalog, so the limit holds while the file is read. It stays
            // empty where no limit is possible, and then the test checks the result and the time
            // but not the memory.
            std::optional<MemoryLimit> limit;
            if (MemoryLimit::possible)
                limit.emplace(extraBytes);
            const Catalog catalog(pathtext(file));
            // Uses _exit and not exit or return: the child is a copy of the test program, and
            // running its exit handlers or flushing its copied output buffers would repeat what
            // the parent does itself.
            _exit(catalog.IsOk() && whole(catalog) ? 0 : 1);
        } catch (const std::bad_alloc&) {
            // A status of its own, so that running out of memory can be told from a catalog that
            // was read but is not whole, which gives 1.
            _exit(2);
        }
    }
    // The signal number is only defined for a child that did not exit by itself, hence the test
    // with WIFEXITED before either value is taken.
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                             : "killed by signal " + std::to_string(WTERMSIG(status));
}

// A short entry whose translation is one line of `chars` characters, or whose translator
// comment is.
std::string longline(size_t chars, bool comment) {
    const std::string words = "Round of the pools, bet %d times.\\n ";
    std::string line;
    while (line.size() < chars)
        line += words;
    // Cuts to the exact length, under the same condition as in longentry: a remainder of 34 after
    // division by 36 would leave a backslash before the closing mark. For 6291456 the remainder is
    // 24, and the line ends in a blank.
    line.resize(chars);
    if (comment)
        return "# " + line + "\nmsgid \"Round\"\nmsgstr \"Runde\"\n";
    return "msgid \"Round\"\nmsgstr \"" + line + "\"\n";
}

TEST(CatalogLoad, LongTextsAreReadInTimeAndMemoryInStepWithTheirLength) {
    // Each text in long lines and in the short ones that gettext writes, a translation on one
    // line, and a translator comment line. The memory allowed is the file's text in wide
    // characters, the form in which the catalog holds its texts, and half as much again: the
    // texts take it once, the file's bytes a quarter of it while its lines are read, and the
    // rest is room for the allocator. The file is decoded line by line, never held whole in wide
    // characters, a long text is neither copied nor taken apart from the line it was decoded in,
    // a comment without marker lines is held once, and what the entry derives from its texts is
    // made when asked.
    TempFolder folder;
    // 6291456 characters, and a thirtieth of it, 209715, for the long lines, so the same text
    // comes once in thirty lines and once in more than eighty thousand.
    const size_t chars = size_t{6} << 20;
    const size_t lineChars = chars / 30;
    // The length is what the catalog must hold, so it is rounded down to whole lines for the first
    // two shapes. A comment counts three more than its text, for the mark, the blank and the line
    // feed, as the full comment keeps them; its trailing blank counts too.
    const struct {
        const char* name;
        std::string text;
        size_t length; // of the long text
    } shapes[] = {
        {"long lines", longentry(chars, lineChars), chars / lineChars * lineChars},
        {"short lines", longentry(chars, 76), chars / 76 * 76},
        {"a translation on one line", longline(chars, false), chars},
        {"a comment line", longline(chars, true), chars + 3},
    };
    for (const auto& shape : shapes) {
        const auto file = folder / "long.po";
        writebytes(file, shape.text);
        // With a wchar_t of four bytes this is six bytes for each byte of the file. An additional
        // copy of the whole text in wide characters would need four more and exceed it.
        const long long memory =
            3 * static_cast<long long>(shape.text.size() * sizeof(wchar_t)) / 2;
        const size_t length = shape.length;
        // Runs in the child and therefore answers with a bool; an EXPECT failing there would not
        // reach the parent's result. The length is captured by value.
        const auto whole = [length](const Catalog& catalog) {
            if (catalog.GetCount() != 1)
                return false;
            const CatalogItem& item = catalog[0];
            // The two one-line shapes have the short msgid "Round", and either the translation or
            // the comment is long while the other is short or empty, so the larger length is the
            // one to test.
            if (item.GetString() == "Round")
                return std::max(item.GetTranslations()[0].length(),
                                item.GetFullComment().length()) == length;
            // In the shapes made by longentry both texts are equal, so comparing them finds a
            // piece that was lost or changed in one of the two.
            return item.GetString().length() == length &&
                   item.GetTranslations()[0] == item.GetString();
        };
        EXPECT_EQ(readinchild(file, whole, memory, 60), "exit 0")
            << shape.name << "; exit 2: out of memory, signal 24 or 9: out of time";
    }
}

TEST(CatalogLoad, ManyShortEntriesAreReadInMemoryInStepWithTheirNumber) {
    // An entry with a short msgid and translation may take 600 bytes, with the file's bytes and
    // lines while it is read: the entry itself, its two texts and its list of translations.
    // What few entries have is held only by those that have it.
    TempFolder folder;
    const size_t entries = 200000;
    std::string text;
    for (size_t n = 0; n < entries; ++n) {
        // Starting at 1000000 gives each number seven digits, so the entries are of equal size and
        // no msgid occurs twice, which would stop the load.
        const std::string number = std::to_string(1000000 + n);
        text += "msgid \"a" + number + "\"\nmsgstr \"b" + number + "\"\n\n";
    }
    writebytes(folder / "short.po", text);
    // The last entry is number 1000000 + 199999, hence a1199999. Together with the count it shows
    // that the reading reached the end of the file.
    const auto whole = [](const Catalog& catalog) {
        return catalog.GetCount() == entries && catalog[entries - 1].GetString() == "a1199999";
    };
    // The allowance is 600 times 200000, so 120 million bytes for the whole load. A new field in
    // each entry counts against it two hundred thousand times.
    EXPECT_EQ(readinchild(folder / "short.po", whole, 600 * entries, 60), "exit 0")
        << "exit 2: out of memory, signal 24 or 9: out of time";
}

TEST(CatalogLoad, ALoadReplacesTheEntriesAndTheBookmarks) {
    TempFolder folder;
    writebytes(folder / "a.po", "msgid \"a\"\nmsgstr \"b\"\n#~ msgid \"x\"\n#~ msgstr \"y\"\n");
    Catalog catalog;
    // Fills the catalog with an entry, a bookmark and a header field before the load, none of
    // which the file contains, so whatever is left of them afterwards was not cleared.
    catalog.AddItem(CatalogItem("old"));
    catalog.SetBookmark(0, BOOKMARK_4);
    catalog.Header().BasePath = "old";
    ASSERT_TRUE(catalog.Load(pathtext(folder / "a.po")));
    EXPECT_EQ(catalog.GetCount(), 1u);
    EXPECT_EQ(catalog.GetDeletedCount(), 1u);
    // -1 marks a bookmark that names no item. Left at its old value, it would point to item 0 of
    // the new catalog, which has nothing to do with the entry it was set on.
    EXPECT_EQ(catalog.Header().Bookmarks[4], -1);
    EXPECT_EQ(catalog.Header().BasePath, "");
}

} // namespace
