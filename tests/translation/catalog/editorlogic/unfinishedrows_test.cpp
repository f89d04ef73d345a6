// The translation window's search for unfinished entries over the rows of its list: catalog
// order with comment rows, wrapping at both ends, and the start row when nothing else qualifies.
#include "translation/catalog/editorlogic/entryrows.h"
#include "translation/catalog/po/catalog.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Rows: 0 comment, 1 "Done", 2 "Untranslated", 3 "Fuzzy", 4 comment, 5 comment, 6 "Bad",
// 7 "Done too".
const std::string unfinishedEntries = "# #First\nmsgid \"Done\"\nmsgstr \"Fertig\"\n\n"
                                      "msgid \"Untranslated\"\nmsgstr \"\"\n\n"
                                      "#, fuzzy\nmsgid \"Fuzzy\"\nmsgstr \"Unscharf\"\n\n"
                                      "# #Second\n# #Third\nmsgid \"Bad\"\nmsgstr \"Schlecht\"\n\n"
                                      "msgid \"Done too\"\nmsgstr \"Auch fertig\"\n\n";

struct UnfinishedSearch {
    int start;
    bool forward, untranslated, fuzzy, bad;
    int found;
};

TEST(UnfinishedRows, WrapPassCommentRowsAndEndOnTheStartWhenNothingQualifies) {
    Catalog catalog;
    ASSERT_TRUE(catalog.LoadFromBuffer("msgid \"\"\nmsgstr \"\"\n"
                                       "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" +
                                       unfinishedEntries));
    catalog[3].SetValidity(VALIDITY_INVALID);
    EntryRows rows;
    rows.Build(&catalog, false, true);
    ASSERT_EQ(rows.GetRowCount(), 8);
    const UnfinishedSearch searches[] = {
        {1, true, true, true, true, 2},    // untranslated
        {2, true, true, true, true, 3},    // fuzzy
        {3, true, true, true, true, 6},    // bad, past two comment rows
        {6, true, true, true, true, 2},    // wrapped past the first comment row
        {2, false, true, true, true, 6},   // backwards, wrapped
        {6, false, true, true, true, 3},   //
        {1, true, false, false, true, 6},  // bad only
        {6, true, false, false, true, 6},  // nothing else bad: the start
        {7, true, false, true, false, 3},  // fuzzy only, wrapped
        {-1, true, false, false, true, 6}, // no selection: from row 0
        {-1, true, false, false, false, 0},
        {42, false, true, false, false, 2}, // beyond the end: from the last row
    };
    for (const UnfinishedSearch& s : searches) {
        EXPECT_EQ(
            nextunfinishedrow(rows, catalog, s.start, s.forward, s.untranslated, s.fuzzy, s.bad),
            s.found)
            << "from " << s.start << (s.forward ? " forward" : " backward");
    }
    EntryRows none;
    EXPECT_EQ(nextunfinishedrow(none, catalog, 0, true, true, true, true), -1);
}

} // namespace
