// What the editor window shows of a catalog, without windows: the rows of the entry list in
// both modes, the list's images, the display and stored forms of a text, the plural tabs, the
// statistics line and the search of the find dialog.
#include <gtest/gtest.h>

#include "tests/translation/catalog/compiledmessages.h"
#include "tests/wxprint.h"
#include "translation/catalog/editorlogic/entryedit.h"
#include "translation/catalog/editorlogic/entryrows.h"
#include "translation/catalog/editorlogic/entrysearch.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogtext.h"

namespace {

// Small catalogs are built from PO text in memory behind this common header and passed to the
// functions that prepare what the editor window shows. EntryRows maps between rows of the list and
// entries of the catalog, and the search walks over those rows, so its results are row numbers and
// not entry numbers. The functions for field texts, plural tabs, the statistics line and the title
// return plain values that can be compared directly. Texts exist in two forms, the escaped one a
// catalog stores and the one a field displays, and several tests convert between them.
const char* const header = "msgid \"\"\n"
                           "msgstr \"\"\n"
                           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n";

// A catalog of the PO text behind a plain header.
std::unique_ptr<Catalog> catalogof(const std::string& entries, const std::string& more = "") {
    auto catalog = std::make_unique<Catalog>();
    // The extra text follows the header's last quoted line directly and so continues the same
    // msgstr; the line break after it ends the header entry.
    EXPECT_TRUE(catalog->LoadFromBuffer(header + more + "\n" + entries));
    return catalog;
}

// A (translated, valid), B (untranslated), C (fuzzy), D (translated, failed), E (untranslated).
std::unique_ptr<Catalog> fiveentries() {
    auto catalog = catalogof("msgid \"A\"\nmsgstr \"a\"\n\n"
                             "msgid \"B\"\nmsgstr \"\"\n\n"
                             "#, fuzzy\nmsgid \"C\"\nmsgstr \"c\"\n\n"
                             "msgid \"D\"\nmsgstr \"d\"\n\n"
                             "msgid \"E\"\nmsgstr \"\"\n");
    (*catalog)[0].SetValidity(VALIDITY_VALID);
    (*catalog)[3].SetValidity(VALIDITY_INVALID);
    return catalog;
}

// The texts are read through the row mapping, so the result shows the order of the rows and not
// that of the catalog.
std::vector<wxString> rowtexts(const Catalog& catalog, const EntryRows& rows) {
    std::vector<wxString> texts;
    for (int row = 0; row < rows.GetRowCount(); ++row)
        texts.push_back(catalog[rows.GetIndexInCatalog(row)].GetString());
    return texts;
}

TEST(EntryRows, TheEditorGroupsUntranslatedFailedFuzzyAndTheRest) {
    const auto catalog = fiveentries();
    EntryRows rows;
    // The two flags switch on the grouping by state and the rows for marker comments. The editor
    // uses the first alone, the translation window the second alone.
    rows.Build(catalog.get(), true, false);
    // Within a group the catalog's order stays: B comes before E.
    EXPECT_EQ(rowtexts(*catalog, rows), (std::vector<wxString>{"B", "E", "D", "C", "A"}));
    // The mappings must undo each other, otherwise selecting an entry would mark the row of
    // another one.
    for (int entry = 0; entry < 5; ++entry)
        EXPECT_EQ(rows.GetIndexInCatalog(rows.GetItemIndex(entry)), entry);
    // Numbers outside the list give -1 in both directions, so callers can pass on "no selection"
    // without a test of their own.
    EXPECT_EQ(rows.GetIndexInCatalog(-1), -1);
    EXPECT_EQ(rows.GetIndexInCatalog(5), -1);
    EXPECT_EQ(rows.GetItemIndex(5), -1);
    EXPECT_FALSE(rows.IsCommentRow(0));
}

TEST(EntryRows, AFuzzyEntryThatFailedStandsWithTheFailed) {
    const auto catalog = fiveentries();
    (*catalog)[2].SetValidity(VALIDITY_INVALID);
    EntryRows rows;
    rows.Build(catalog.get(), true, false);
    // C is fuzzy and failed, and the failure decides its group. It comes before D because it
    // stands earlier in the catalog.
    EXPECT_EQ(rowtexts(*catalog, rows), (std::vector<wxString>{"B", "E", "C", "D", "A"}));
}

TEST(EntryRows, TheTranslationWindowShowsMarkerLinesAboveTheirEntry) {
    const auto catalog = catalogof("msgid \"A\"\nmsgstr \"a\"\n\n"
                                   "# #obsolete\n# #second\n# plain\nmsgid \"B\"\nmsgstr \"\"\n");
    EntryRows rows;
    rows.Build(catalog.get(), false, true);
    // Entry A has one row. B has one for each of its two comment lines that begin with "# #" and
    // one for itself; the line "# plain" gets none.
    ASSERT_EQ(rows.GetRowCount(), 4);
    // A row of a marker line has as its kind the number of that line within the entry, counted
    // from 0. Rows of entries have one of two constants that tell whether marker rows stand above
    // them.
    const int kinds[] = {ROW_WITHOUT_COMMENT_ROWS, 0, 1, ROW_WITH_COMMENT_ROWS};
    const int entries[] = {0, 1, 1, 1};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(rows.GetRowKind(row), kinds[row]) << row;
        EXPECT_EQ(rows.GetIndexInCatalog(row), entries[row]) << row;
    }
    // An entry with marker rows is found at its own row, below them.
    EXPECT_EQ(rows.GetItemIndex(1), 3);
}

TEST(EntryRows, NoCatalogAndAnEmptyOneGiveNoRows) {
    EntryRows rows;
    // Build replaces what the object held before and accepts a missing catalog.
    rows.Build(nullptr, true, false);
    EXPECT_EQ(rows.GetRowCount(), 0);
    const auto catalog = catalogof("");
    rows.Build(catalog.get(), true, false);
    EXPECT_EQ(rows.GetRowCount(), 0);
    EXPECT_EQ(rows.GetItemIndex(0), -1);
}

// The images lie in blocks of four, one block without a bookmark and one for each digit: (digit +
// 1) * 4, plus 1 for a comment and 2 for a modification. Digit 3 with a modification gives 16 + 2
// = 18, and digit 9 with both gives 40 + 3 = 43.
TEST(EntryImage, BookmarkDigitCommentAndModification) {
    EXPECT_EQ(entryimage(3, false, true), 18);
    EXPECT_EQ(entryimage(-1, false, false), 0);
    EXPECT_EQ(entryimage(-1, true, true), 3);
    EXPECT_EQ(entryimage(9, true, true), 43);
}

// The field text is what the user sees and the stored text its escaped form; the flag tells that
// the field shows the text between quotation marks, which are no part of it.
struct TransformCase {
    const char* field;
    bool quotes;
    const char* stored;
};

TEST(TransformNewval, FieldTextsGoBackToTheStoredForm) {
    // With the flag set just the outer pair of quotation marks goes, so three marks leave one,
    // which is stored escaped. A pair of backslashes is already an escape sequence and stays,
    // while a single one that begins none is doubled. \x41, \101 and \0 stay as sequences; \x4 and
    // \004 would name EOT, which gettext uses to separate a context from its msgid, so they are
    // stored as plain text. A real line break is dropped, but a typed \n remains.
    const TransformCase cases[] = {
        {"\"a\nb\"", true, "ab"},
        {"a\"b", false, "a\\\"b"},
        {"\"a\"b\"", true, "a\\\"b"},
        // A backslash that begins no escape sequence is one of the text, as typed.
        {"ab\\", false, "ab\\\\"},
        {"ab\\\\", false, "ab\\\\"},
        {"\\", false, "\\\\"},
        {"C:\\path\\x", false, "C:\\\\path\\\\x"},
        {"a\\\\\"", false, "a\\\\\\\""},
        {"\\x41\\101\\0", false, "\\x41\\101\\0"},
        {"\\x4 \\004 \\x104", false, "\\\\x4 \\\\004 \\\\x104"},
        {"", true, ""},
        {"\"\"", true, ""},
        {"\"x", false, "\\\"x"},
        {"a\\n\nb", false, "a\\nb"},
        {"\"\"\"", true, "\\\""},
        // Control characters as gettext's writer writes them; a line break is layout.
        {"a\tb\rc", false, "a\\tb\\rc"},
        {"\a\b\f\v", false, "\\a\\b\\f\\v"},
        {"\"\r\"", true, "\\r"},
        {"esc\x1b\x7f", false, "esc\x1b\x7f"},
        {"a\r\nb", false, "ab"},
    };
    for (const TransformCase& c : cases)
        EXPECT_EQ(TransformNewval(c.field, c.quotes), c.stored) << c.field;
}

// Every control character that a translator can type or paste into a field but LF (layout) and
// EOT (which the field refuses): the catalog saved with it reads back with the text as typed,
// in the program and, compiled by msgfmt, in Python's gettext module.
TEST(TransformNewval, ControlCharactersReadBackAsTyped) {
    wxString typed = "x";
    // The loop covers the codes 1 to 31; DEL, the one control character of ASCII above them, is
    // added after it.
    for (wchar_t c = 1; c < 0x20; ++c) {
        if (c != '\n' && c != CONTEXT_SEPARATOR)
            typed += c;
    }
    typed += wchar_t{0x7f};
    const wxString stored = TransformNewval(typed, false);
    // The characters with a letter escape are written with it, the others stay as raw bytes.
    EXPECT_EQ(stored, wxString("x\x01\x02\x03\x05\x06\\a\\b\\t\\v\\f\\r\x0e\x0f") +
                          "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f\x7f");
    Catalog catalog;
    catalog.Header().Charset = "UTF-8";
    CatalogItem item("Controls");
    item.SetTranslation(stored);
    catalog.AddItem(item);
    catalogtesting::TempFolder folder;
    const auto file = folder / "controls.po";
    ASSERT_EQ(catalog.Save(wxString(file.string()), false, false), 2);
    catalogtesting::expectmsgfmtpasses(file);
    Catalog reread(wxString(file.string()));
    ASSERT_TRUE(reread.IsOk());
    ASSERT_EQ(reread.GetCount(), 1u);
    // The text is compared in three forms: as stored in the file, as decoded by the program, and
    // as Python reads it from the compiled catalog. An error in escaping that the program undoes
    // by itself would show in the last.
    EXPECT_EQ(reread[0].GetTranslation(0), stored);
    EXPECT_EQ(decodedstring(viewof(stored), "UTF-8"), typed);
    EXPECT_EQ(catalogtesting::compiledmessages(file),
              (std::vector<std::pair<wxString, wxString>>{{"Controls", typed}}));
}

// A field that was opened and not edited must not change its entry. The display adds a line break
// after each \n, and the way back drops it, which works because real line breaks carry no meaning
// there.
TEST(TransformNewval, ADisplayedTextComesBackUnchanged) {
    for (const char* stored : {"a\\nb", "say \\\"hi\\\"", "x\\\\", "line\\n", ""}) {
        for (const bool quotes : {false, true})
            EXPECT_EQ(TransformNewval(displayform(stored, quotes), quotes), stored) << stored;
    }
    EXPECT_EQ(displayform("a\\nb", false), "a\\n\nb");
    EXPECT_EQ(displayform("a", true), "\"a\"");
}

TEST(FieldForm, ATextLongerThanAFieldTakesShowsItsBeginningAndItsLength) {
    const wxString limit(FIELD_TEXT_LIMIT, 'a');
    // A text of exactly the limit is shown whole; the quotation marks around it do not count.
    EXPECT_EQ(fieldform(limit, true), "\"" + limit + "\"");
    const wxString longer = "x\\n" + limit;
    // The length is counted in the stored form, where x\n has three characters, so three fewer of
    // the others fit and the total is the limit plus 3. The line break added for display does not
    // count, and a cut text gets no quotation marks even though they were asked for.
    EXPECT_EQ(fieldform(longer, true),
              "x\\n\n" + limit.Left(FIELD_TEXT_LIMIT - 3) + "\n" + wxString::FromUTF8("\u2026 ") +
                  wxString::Format("(%zu characters)", FIELD_TEXT_LIMIT + 3));
    EXPECT_EQ(cuttext("abc", 3), "abc");
    EXPECT_EQ(cuttext("abcd", 3), "abc" + wxString::FromUTF8("\u2026 (4 characters)"));
}

// The last field is the tab for the number 1, or -1 when there are no tabs at all.
struct PluralCase {
    const char* name;
    const char* pluralForms;
    std::vector<const char*> labels;
    int formForOne;
};

TEST(PluralTabs, LabelsCarryTheFirstNumberOfTheirForm) {
    // The numbers in the labels are found by trying the formula. Zero serves just where no other
    // number gives the form: with n != 1 it would give form 1, yet the label says 2, while the
    // first Arabic form has nothing but 0. The sixth Arabic form needs 100, as 100 % 100 is 0 and
    // passes all earlier conditions. A formula that cannot be parsed still gives the tabs, without
    // numbers.
    const PluralCase cases[] = {
        {"two forms",
         "nplurals=2; plural=(n != 1);",
         {"Form 0 (e.g. \"1\")", "Form 1 (e.g. \"2\")"},
         0},
        {"inverted",
         "nplurals=2; plural=(n == 1);",
         {"Form 0 (e.g. \"2\")", "Form 1 (e.g. \"1\")"},
         1},
        {"arabic",
         "nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
         "n%100>=11 ? 4 : 5;",
         {"Form 0 (e.g. \"0\")", "Form 1 (e.g. \"1\")", "Form 2 (e.g. \"2\")",
          "Form 3 (e.g. \"3\")", "Form 4 (e.g. \"11\")", "Form 5 (e.g. \"100\")"},
         1},
        {"no parse", "nplurals=2; plural=(n !=;", {"Form 0", "Form 1"}, 0},
        {"none", nullptr, {}, -1},
    };
    for (const PluralCase& c : cases) {
        // A null pointer leaves the entry out of the header altogether, which is the case without
        // tabs.
        const std::string more =
            c.pluralForms ? std::string("\"Plural-Forms: ") + c.pluralForms + "\\n\"\n" : "";
        const auto catalog = catalogof("", more);
        const std::vector<PluralTab> tabs = pluraltabs(*catalog);
        std::vector<wxString> labels;
        for (const PluralTab& tab : tabs)
            labels.push_back(tab.label);
        EXPECT_EQ(labels, std::vector<wxString>(c.labels.begin(), c.labels.end())) << c.name;
        EXPECT_EQ(formforone(tabs), c.formForOne) << c.name;
    }
}

// The number of forms comes from the catalog's text, so it is limited before tabs are made from
// it; otherwise this header would ask for 100000 of them.
TEST(PluralTabs, AHugeNumberOfFormsIsBounded) {
    const auto catalog = catalogof("", "\"Plural-Forms: nplurals=100000; plural=n;\\n\"\n");
    EXPECT_EQ(pluraltabs(*catalog).size(), MAX_PLURAL_FORMS);
}

TEST(StatusLine, CountsOfTenEntries) {
    CatalogStatistics statistics;
    statistics.all = 10;
    statistics.untranslated = 2;
    statistics.fuzzy = 1;
    statistics.badTokens = 1;
    // The translated share leaves out untranslated, fuzzy and bad entries: 10 - 2 - 1 - 1 = 6 of
    // 10, which is 60 %.
    EXPECT_EQ(statusline(statistics, 0),
              "60 % translated, 10 strings (1 fuzzy, 1 bad tokens, 0 unchecked, 2 not translated)");
    statistics.badTokens = 2;
    EXPECT_EQ(statuspercent(statistics), 50);
    // The number of checks still waiting is appended when it is not zero.
    EXPECT_EQ(statusline(statistics, 12),
              "50 % translated, 10 strings (1 fuzzy, 2 bad tokens, 0 unchecked, 2 not "
              "translated)    [checking translations: 12 left]");
    // An empty catalog gives 0 % and must not lead to a division by zero.
    EXPECT_EQ(statusline(CatalogStatistics{}, 0),
              "0 % translated, 0 strings (0 fuzzy, 0 bad tokens, 0 unchecked, 0 not translated)");
}

TEST(EditorTitle, FileNameAndModification) {
    EXPECT_EQ(editortitle("", false), "Lexaro : ");
    EXPECT_EQ(editortitle("/tmp/de.po", true), "Lexaro : /tmp/de.po (modified)");
}

struct WordCase {
    const char* text;
    const char* needle;
    bool whole;
    bool found;
};

TEST(TextInString, WholeWordsLookAtTheFirstOccurrenceOnly) {
    // A whole word needs the text's edge or a character such as a dot, a bracket, a hyphen or @ on
    // both sides. In "profile file" the first occurrence lies inside "profile" with an o before
    // it, so the search for a whole word fails although the word follows later.
    const WordCase cases[] = {
        {"file.txt", "file", true, true},
        {"(file)", "file", true, true},
        {"file", "file", true, true},
        {"files", "file", true, false},
        {"profile file", "file", true, false},
        {"profile file", "file", false, true},
        {"a-b", "b", true, true},
        {"", "x", false, false},
        {"x@y", "y", true, true},
        {"xy", "y", true, false},
    };
    for (const WordCase& c : cases)
        EXPECT_EQ(TextInString(c.text, c.needle, c.whole), c.found) << c.text << " " << c.needle;
}

// The rows are those of the translation window: Dog, Cat and One at 0 to 2, the marker line of
// Bird at 3 and Bird itself at 4. Every step searches with m_options, which a test changes before
// the next step.
class Search : public testing::Test {
protected:
    Search() {
        m_catalog =
            catalogof("# a note on Cat\n#. Extracted hint\nmsgid \"Dog\"\nmsgstr \"hund\"\n\n"
                      "msgid \"Cat\"\nmsgstr \"katze\"\n\n"
                      "msgid \"One\"\nmsgid_plural \"Many\"\nmsgstr[0] \"ei\"\n"
                      "msgstr[1] \"ne\"\n\n"
                      "# #marker\nmsgid \"Bird\"\nmsgstr \"vogel\"\n");
        m_rows.Build(m_catalog.get(), false, true);
    }
    // The search begins at the row next to the given one, so -1 forwards starts with row 0.
    SearchStep Step(int row, int direction, const char* text) const {
        return searchrows(*m_catalog, m_rows, row, direction, text, m_options);
    }

    std::unique_ptr<Catalog> m_catalog;
    EntryRows m_rows;
    SearchOptions m_options;
};

TEST_F(Search, FindsInTheOrderOfTheTextsAndBothWays) {
    // Row 0 is found through its comment, which mentions Cat, before the entry whose msgid it is.
    EXPECT_EQ(Step(-1, 1, "cat").row, 0);
    EXPECT_EQ(Step(-1, 1, "cat").hit, SearchHit::comment);
    EXPECT_EQ(Step(0, 1, "cat").row, 1);
    EXPECT_EQ(Step(0, 1, "cat").hit, SearchHit::original);
    // Without a hit the row returned is the one the search began at, so a caller has to look at
    // the hit and not at the row.
    EXPECT_EQ(Step(1, 1, "cat").row, 1);
    EXPECT_EQ(Step(1, 1, "cat").hit, SearchHit::none);
    EXPECT_EQ(Step(1, -1, "cat").row, 0);
    EXPECT_EQ(Step(-1, 1, "hint").hit, SearchHit::autoComment);
    EXPECT_EQ(Step(-1, 1, "KATZE").hit, SearchHit::translation);
}

TEST_F(Search, JoinedPluralFormsAndOptions) {
    // The plural forms "ei" and "ne" are searched as one joined text with nothing between them, so
    // "eine" is found across their border.
    EXPECT_EQ(Step(-1, 1, "eine").row, 2);
    m_options.caseSensitive = true;
    EXPECT_EQ(Step(-1, 1, "cat").hit, SearchHit::none);
    EXPECT_EQ(Step(-1, 1, "Cat").hit, SearchHit::comment);
    // The options add up from here: without comments the next place for Cat is the msgid in row 1,
    // and without the originals none is left.
    m_options.inComment = false;
    EXPECT_EQ(Step(-1, 1, "Cat").row, 1);
    m_options.inOriginal = false;
    EXPECT_EQ(Step(-1, 1, "Cat").hit, SearchHit::none);
}

TEST_F(Search, CommentRowsAreSteppedOver) {
    ASSERT_TRUE(m_rows.IsCommentRow(3));
    // The marker row itself is never the result: its text belongs to the comment of the entry
    // below, and that entry's row is returned.
    EXPECT_EQ(Step(2, 1, "marker").hit, SearchHit::comment);
    EXPECT_EQ(Step(2, 1, "marker").row, 4);
    // Row 5 is one past the end, the starting point for a search backwards over the whole list.
    EXPECT_EQ(Step(5, -1, "vogel").row, 4);
}

} // namespace
