/*
 * Checks single catalog items and the catalog that holds them, all built in memory. An item keeps
 * its translation as quoted in the file and, where that has escapes, an adapted text with the
 * escapes undone; GetValidTranslation picks between them and gives an empty text when the entry is
 * not fit for use. Changing the translation puts the validity back to unknown, so the tests set
 * the validity after the text. A bookmark is held both in the item and in the header's array, and
 * the tests check that the two agree.
 */
#include "tests/translation/catalog/catalogtesting.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogtext.h"

#include <gtest/gtest.h>

namespace {

using catalogtesting::list;

// --- Translations ----------------------------------------------------------------------------

TEST(CatalogItem, SettingALaterFormFillsTheGapAndLeavesTheItemUntranslated) {
    CatalogItem item("a");
    item.SetTranslation("a");
    EXPECT_TRUE(item.IsTranslated());
    item.SetValidity(VALIDITY_VALID);
    // Only form 0 exists, so form 1 is filled with an empty text. That one gap makes the whole
    // item untranslated, and the changed text makes the earlier check worthless.
    item.SetTranslation("x", 2);
    EXPECT_EQ(item.GetTranslations(), list({"a", "", "x"}));
    EXPECT_FALSE(item.IsTranslated());
    EXPECT_EQ(item.GetValidity(), VALIDITY_UNKNOWN);
    item.SetTranslation("b", 1);
    EXPECT_TRUE(item.IsTranslated());
    // An index beyond the last form gives an empty text.
    EXPECT_EQ(item.GetTranslation(7), "");
}

TEST(CatalogItem, SetTranslationsStopsAdaptingAtTheFirstEmptyForm) {
    struct Case {
        wxArrayString translations;
        bool translated;
        size_t adapted;
    };
    // In the second case the empty form still gets its place among the adapted texts, and then the
    // work stops: two places for three forms, with the third left unadapted.
    const Case cases[] = {
        {list({"a\\nb", "c"}), true, 2},
        {list({"a\\nb", "", "c\\nd"}), false, 2},
        {list({}), true, 0}, // nothing to translate counts as translated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxJoin(c.translations, '|'));
        CatalogItem item("x");
        // Starts with three adapted forms and a failed check, so that anything left over from them
        // would show in the size or the validity.
        item.SetTranslations(list({"old\\nform", "old\\none", "old\\ntwo"}));
        item.SetValidity(VALIDITY_INVALID);
        item.SetTranslations(c.translations);
        EXPECT_EQ(item.IsTranslated(), c.translated);
        EXPECT_EQ(item.GetValidity(), VALIDITY_UNKNOWN);
        EXPECT_EQ(item.GetAdaptedTranslations("UTF-8").size(), c.adapted);
    }
}

TEST(CatalogItem, AnEmptiedFormNeverShowsTheAdaptedTextOfItsPredecessor) {
    CatalogItem item("x");
    item.SetTranslations(list({"a\\nb", "c\\nd"}));
    item.SetValidity(VALIDITY_VALID);
    // Form 1 had an adapted text with a line feed in it. Were it left behind, the lookup would
    // prefer it and show words for a form that is now empty.
    item.SetTranslations(list({"e", ""}));
    item.SetValidity(VALIDITY_VALID);
    EXPECT_EQ(item.GetValidTranslation(1, "UTF-8"), "");
}

TEST(CatalogItem, TheAdaptedTranslationIsTheTextGettextReads) {
    CatalogItem item("x");
    item.SetTranslation("a\\nb \\\"c\\\" \\\\n");
    EXPECT_EQ(item.GetAdaptedTranslations("UTF-8")[0], "a\nb \"c\" \\n");
    EXPECT_EQ(item.GetValidTranslation(0, "UTF-8"), "a\nb \"c\" \\n");
    // A text without escapes gets an empty adapted text, which tells the lookup to use the quoted
    // one. The line also shows that the adapted text of the earlier translation is gone.
    item.SetTranslation("plain");
    EXPECT_EQ(item.GetAdaptedTranslations("UTF-8")[0], "");
    EXPECT_EQ(item.GetValidTranslation(0, "UTF-8"), "plain");
}

// What msgfmt refuses or cannot tell; the escapes it compiles are compared with its own reading
// in the live translation's tests.
TEST(DecodedString, KeepsWhatIsNoEscapeAndReadsBytesNoCharsetHoldsAsIso8859_1) {
    // An escape without a valid digit or letter stays as written. A hexadecimal escape takes all
    // the digits that follow and keeps the lowest byte, so the long one ends in 41, the letter A.
    // Octal 261 differs between ISO-8859-1 and ISO-8859-2, which proves that the named charset is
    // used when it can be. A zero byte ends the text.
    const struct {
        const char* quoted;
        const char* charset;
        const char* text; // UTF-8
    } cases[] = {
        {"", "UTF-8", ""},
        {"a\\qb\\", "UTF-8", "a\\qb\\"},
        {"\\x\\xg", "UTF-8", "\\x\\xg"},
        {"\\8\\9", "UTF-8", "\\8\\9"},
        {"\\xff\\xc3", "UTF-8", "\xC3\xBF\xC3\x83"},
        {"\\344", "CHARSET", "\xC3\xA4"},
        {"\\344", "ISO-8859-2", "\xC3\xA4"},
        {"\\261", "ISO-8859-2", "\xC4\x85"},
        {"\\x12345678941", "UTF-8", "A"},
        {"ab\\000cd", "UTF-8", "ab"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodedstring(viewof(wxString::FromUTF8(c.quoted)), c.charset),
                  wxString::FromUTF8(c.text))
            << c.quoted << " " << c.charset;
    }
}

TEST(CatalogItem, TheValidTranslationWaitsForTheCheckOfCFormatEntries) {
    struct Case {
        const char* flags;
        int validity;
        unsigned index;
        const char* expected;
    };
    // With c-format as the only flag, the text is withheld until the check has passed. An entry
    // without flags needs no check, a fuzzy one gives nothing even when valid, and index 1 lies
    // beyond the only form.
    const Case cases[] = {
        {"#, c-format", VALIDITY_UNKNOWN, 0, ""},
        {"#, c-format", VALIDITY_INVALID, 0, ""},
        {"#, c-format", VALIDITY_VALID, 0, "t"},
        {"#, no-wrap, c-format", VALIDITY_UNKNOWN, 0, "t"},
        {"#, fuzzy", VALIDITY_VALID, 0, ""},
        {"", VALIDITY_UNKNOWN, 0, "t"},
        {"", VALIDITY_VALID, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " " << c.validity << " " << c.index);
        CatalogItem item("x");
        item.SetTranslation("t");
        item.SetFlags(c.flags);
        // Has to come after SetTranslation, which resets the validity to unknown.
        item.SetValidity(c.validity);
        EXPECT_EQ(item.GetValidTranslation(c.index, "UTF-8"), c.expected);
    }
}

// --- Flags -----------------------------------------------------------------------------------

TEST(CatalogItem, FlagsSplitIntoFuzzyAndTheOthers) {
    struct Case {
        const char* line;
        bool fuzzy;
        const char* others;
        const char* written;
    };
    // Commas and blanks both separate flags, and empty pieces vanish. The other flags keep a
    // leading comma and blank so that they can follow either the number sign or the fuzzy flag;
    // fuzzy is written first wherever it stood. Without flags there is no line at all.
    const Case cases[] = {
        {"#, fuzzy, c-format", true, ", c-format", "#, fuzzy, c-format"},
        {"#, c-format, fuzzy", true, ", c-format", "#, fuzzy, c-format"},
        {"#,no-wrap  c-format,,", false, ", no-wrap, c-format", "#, no-wrap, c-format"},
        {"#, fuzzy", true, "", "#, fuzzy"},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CatalogItem item("x");
        // Sets other flags first, since SetFlags must replace them: a leftover fuzzy or
        // python-format would fail the cases below.
        item.SetFlags("#, fuzzy, python-format");
        item.SetFlags(c.line);
        EXPECT_EQ(item.IsFuzzy(), c.fuzzy);
        EXPECT_EQ(item.GetOtherFlags(), c.others);
        EXPECT_EQ(item.GetFlags(), c.written);
    }
}

TEST(CatalogItem, IsInFormatLooksAtTheOtherFlagsOnly) {
    CatalogItem item("x");
    item.SetFlags("#, fuzzy, no-c-format, python-format");
    EXPECT_TRUE(item.IsInFormat("python"));
    EXPECT_TRUE(item.IsInFormat("no-c"));
    // The whole flag has to match; c-format at the end of no-c-format does not count.
    EXPECT_FALSE(item.IsInFormat("c"));
    EXPECT_FALSE(item.IsInFormat("fuzzy"));
}

// --- Comments and the stripped text ----------------------------------------------------------

TEST(CatalogItem, TheCommentKeepsItsLineOrderUntilThePlainLinesAreSetApart) {
    CatalogItem item("x");
    // The full comment holds the lines in their original order, while the plain and marker
    // comments hold the same lines sorted by kind.
    item.SetFullComment("# note\n# #obsolete\n# more\n");
    item.SetPlainComment("# note\n# more\n");
    EXPECT_EQ(item.GetComment(), "# note\n# #obsolete\n# more\n");
    item.SetMarkerComments(list({"# #obsolete"}));
    EXPECT_EQ(item.GetComment(), "# note\n# #obsolete\n# more\n");
    // The marker line is still set although the new full comment lacks it. The answer is now the
    // marker lines followed by the plain ones.
    item.SetFullComment("# changed\n");
    item.SetPlainComment("# changed\n");
    EXPECT_EQ(item.GetComment(), "# #obsolete\n# changed\n");
}

TEST(CatalogItem, TheStrippedTextKeepsOnlyTheWords) {
    // Escapes and format specifiers must go as whole pairs. If only the backslash or the percent
    // sign went, the first text would end in a stray n and the second would read "savequitdofs".
    // Letters are lowered, and accelerators, blanks and punctuation are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"&Open file...\\n", "openfile"},
        {"Save && Quit (%d of %s)?", "savequitof"},
        {"\\\"Quoted\\\"\\tTab: a/b-c+d<e>f'g;h!", "quotedtababcdefgh"},
        {"%x%c%f%i*", ""},
    };
    for (const auto& [msgid, stripped] : cases) {
        EXPECT_EQ(CatalogItem(msgid).GetStrippedString(), stripped) << msgid;
    }
}

// --- Catalog ---------------------------------------------------------------------------------

class CatalogOfTen : public testing::Test {
protected:
    // Each test gets its own ten items, numbered from 0 and without translations.
    CatalogOfTen() {
        for (int i = 0; i < 10; ++i)
            catalog.AddItem(CatalogItem(wxString::Format("item %d", i)));
    }
    Catalog catalog;
};

TEST_F(CatalogOfTen, ABookmarkMovesFromItsOldItem) {
    // SetBookmark returns the index of the item that held the bookmark before, or -1. Item 2 gives
    // it up when item 7 takes it. Removing a bookmark returns -1 as well, although item 7 had one.
    EXPECT_EQ(catalog.SetBookmark(2, BOOKMARK_3), -1);
    EXPECT_EQ(catalog.SetBookmark(7, BOOKMARK_3), 2);
    EXPECT_EQ(catalog[2].GetBookmark(), NO_BOOKMARK);
    EXPECT_EQ(catalog[7].GetBookmark(), BOOKMARK_3);
    EXPECT_EQ(catalog.Header().Bookmarks[3], 7);
    EXPECT_EQ(catalog.SetBookmark(7, NO_BOOKMARK), -1);
    EXPECT_EQ(catalog.Header().Bookmarks[3], -1);
    EXPECT_EQ(catalog[7].GetBookmark(), NO_BOOKMARK);
}

TEST_F(CatalogOfTen, AnItemKeepsOneBookmark) {
    catalog.SetBookmark(4, BOOKMARK_1);
    // The second bookmark frees the header's place of the first; otherwise two places would point
    // at item 4.
    catalog.SetBookmark(4, BOOKMARK_9);
    EXPECT_EQ(catalog.Header().Bookmarks[1], -1);
    EXPECT_EQ(catalog.Header().Bookmarks[9], 4);
    EXPECT_EQ(catalog[4].GetBookmark(), BOOKMARK_9);
}

TEST_F(CatalogOfTen, ClearKeepsTheHeaderButNotTheBookmarks) {
    catalog.SetBookmark(4, BOOKMARK_1);
    catalog.Header().Project = "P";
    catalog.SetFileName("x.po");
    catalog.AddDeletedItem(CatalogDeletedData());
    EXPECT_TRUE(catalog.HasDeletedItems());
    // Bookmarks are indexes of items, so they cannot outlive the items. The project and the file
    // name do, and the emptied catalog still counts as loaded.
    catalog.Clear();
    EXPECT_EQ(catalog.GetCount(), 0u);
    EXPECT_FALSE(catalog.HasDeletedItems());
    EXPECT_EQ(catalog.Header().Bookmarks[1], -1);
    EXPECT_EQ(catalog.Header().Project, "P");
    EXPECT_EQ(catalog.GetFileName(), "x.po");
    EXPECT_TRUE(catalog.IsOk());
}

// Items 0 and 1 have no text, 2 is fuzzy, 3 failed its check and 4 is unchecked. Items 0 to 3 are
// unfinished, and the unchecked one counts as finished, which leaves 6 of 10.
TEST_F(CatalogOfTen, StatisticsCountEveryItemInEachOfItsGroupsAndFinishedOnce) {
    for (int i = 2; i < 10; ++i) {
        catalog[i].SetTranslation("t");
        catalog[i].SetValidity(VALIDITY_VALID);
    }
    catalog[2].SetFuzzy(true);
    catalog[3].SetValidity(VALIDITY_INVALID);
    catalog[4].SetValidity(VALIDITY_UNKNOWN);
    // The counters start at -1 so that one that is never written cannot pass for a zero.
    int all = -1, fuzzy = -1, bad = -1, untranslated = -1, unchecked = -1;
    catalog.GetStatistics(&all, &fuzzy, &bad, &untranslated, &unchecked);
    EXPECT_EQ(all, 10);
    EXPECT_EQ(fuzzy, 1);
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(untranslated, 2);
    EXPECT_EQ(unchecked, 1);
    EXPECT_EQ(catalog.GetStatistics().TranslatedPercent(), 60);
    // A fuzzy item that failed its check as well counts once among the unfinished.
    catalog[2].SetValidity(VALIDITY_INVALID);
    // Item 0 is now untranslated, fuzzy and failed at once. The three groups add up to 7, and
    // subtracting that sum would give 30 percent; the unfinished items are still 0 to 3, so it
    // stays at 60.
    catalog[0].SetFuzzy(true);
    catalog[0].SetValidity(VALIDITY_INVALID);
    const CatalogStatistics counts = catalog.GetStatistics();
    EXPECT_EQ(counts.fuzzy, 2);
    EXPECT_EQ(counts.badTokens, 3);
    EXPECT_EQ(counts.untranslated, 2);
    EXPECT_EQ(counts.TranslatedPercent(), 60);
}

TEST(Catalog, StatisticsOfAnEmptyCatalogAreZeroAndNullCountersAreLeftOut) {
    const Catalog catalog;
    int all = -1, unchecked = -1;
    catalog.GetStatistics(&all, nullptr, nullptr, nullptr, &unchecked);
    EXPECT_EQ(all, 0);
    EXPECT_EQ(unchecked, 0);
    // Without items there is nothing to divide by, and the answer is 0.
    EXPECT_EQ(catalog.GetStatistics().TranslatedPercent(), 0);
}

TEST(Catalog, ThePluralFormsCountNeedsTheExactForm) {
    // Blanks may stand before the number but not before the equals sign, and the digits must run
    // up to a semicolon or the end. Anything else, a negative or too large number included, gives
    // 0.
    const std::pair<const char*, unsigned> cases[] = {
        {"nplurals=2; plural=(n != 1);", 2},
        {"nplurals=3", 3},
        {"nplurals= 4;", 4},
        {"nplurals = 2; plural=(n != 1);", 0},
        {"nplurals=3 ;", 0},
        {"nplurals=-3;", 0},
        {"nplurals=x;", 0},
        {"nplurals=;", 0},
        {"Nplurals=2;", 0},
        {"nplurals=99999999999;", 0},
    };
    for (const auto& [value, count] : cases) {
        Catalog catalog;
        catalog.Header().SetHeader("Plural-Forms", value);
        EXPECT_EQ(catalog.GetPluralFormsCount(), count) << value;
    }
    Catalog catalog;
    EXPECT_EQ(catalog.GetPluralFormsCount(), 0u);
    // Keys are compared with their case, so this entry is not found and the count remains 0, as
    // without a header.
    catalog.Header().SetHeader("plural-forms", "nplurals=2;");
    EXPECT_EQ(catalog.GetPluralFormsCount(), 0u);
}

} // namespace
