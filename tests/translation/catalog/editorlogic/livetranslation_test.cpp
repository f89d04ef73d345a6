// The running program's lookup of its texts in the translation window's catalog: the index
// against the walk over every entry, on a table of the cases that matter and on every msgid of
// a large catalog; and for every entry of the German catalogs and of catalogs with every kind
// of escape, the text that msgfmt compiles, read by Python's gettext module.
#include "tests/casename.h"
#include "tests/translation/catalog/catalogtesting.h"
#include "tests/translation/catalog/compiledmessages.h"
#include "tests/translation/catalog/largecatalog.h"
#include "translation/catalog/editorlogic/livetranslation.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogtext.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace catalogtesting;

// The header declares UTF-8, the encoding in which this source file writes letters such as the "Ö"
// of "Öffnen".
std::unique_ptr<Catalog> livecatalogof(const std::string& entries) {
    return catalogofentries("msgid \"\"\nmsgstr \"\"\n"
                            "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n",
                            entries);
}

// The answer of the index, after checking that the walk gives the same.
wxString lookup(const Catalog* catalog, const wxString& text) {
    // A new object for each question, so that no index of an earlier catalog can answer.
    LiveTranslation live;
    live.Index(catalog);
    const wxString answer = live.Find(text);
    // A difference is reported here, but the answer still goes back to the caller for its own
    // comparison.
    EXPECT_EQ(answer, findtranslationbywalk(catalog, text)) << text;
    return answer;
}

// Tests below reach entries by their position, counted from 0 without the header: 3 is the fuzzy
// "Open", 5 the first "Close", 7 the c-format "%d lines", 8 "Plain". A new entry belongs at the
// end, or those numbers must change with it.
const std::string entries =
    "msgid \"Line one\\nLine two\"\nmsgstr \"Zeile eins\\nZeile zwei\"\n\n"
    "msgid \"Say \\\"hi\\\"\"\nmsgstr \"Sag \\\"hallo\\\"\\tjetzt\"\n\n"
    "msgid \"Tab\\there\"\nmsgstr \"Tabulator\\thier \\\\n \\303\\244\"\n\n"
    "#, fuzzy\nmsgid \"Open\"\nmsgstr \"Auf\"\n\n"
    "msgid \"Open\"\nmsgstr \"Öffnen\"\n\n"
    "msgid \"Close\"\nmsgstr \"Schließen\"\n\n"
    "msgid \"Close\"\nmsgstr \"Zu\"\n\n"
    "#, c-format\nmsgid \"%d lines\"\nmsgstr \"%d Zeilen\"\n\n"
    "#, no-wrap\nmsgid \"Plain\"\nmsgstr \"Schlicht\"\n\n"
    "msgid \"Empty\"\nmsgstr \"\"\n\n"
    "msgid \"One file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"Eine Datei\"\n"
    "msgstr[1] \"%d Dateien\"\n\n";

TEST(LiveTranslation, AnswersWithTheFirstEntrysUsableTranslation) {
    const auto catalog = livecatalogof(entries);
    // The questions are texts as a running program holds them: "Tab\there" with a real tab is
    // found, while "Tab\\there", with a backslash and a "t", is not. "Open" stays without an
    // answer because its first entry is fuzzy, although the next one is translated. "%d lines" has
    // none because its c-format entry has not been checked yet. The octal \303\244 in the catalog
    // are the bytes C3 A4, the "ä" of the answer.
    const struct {
        const char* text;
        const char* answer;
    } cases[] = {
        {"Line one\nLine two", "Zeile eins\nZeile zwei"},
        {"Line one\\nLine two", ""},
        {"Say \"hi\"", "Sag \"hallo\"\tjetzt"},
        {"Tab\there", "Tabulator\thier \\n \xC3\xA4"},
        {"Tab\\there", ""},
        {"Open", ""},
        {"Close", "Schließen"},
        {"close", ""},
        {"Clos", ""},
        {"%d lines", ""},
        {"Plain", "Schlicht"},
        {"Empty", ""},
        {"One file", "Eine Datei"},
        {"%d files", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lookup(catalog.get(), wxString::FromUTF8(c.text)), wxString::FromUTF8(c.answer))
            << c.text;
}

TEST(LiveTranslation, ReadsTheEntryAtTheMomentOfTheLookup) {
    const auto catalog = livecatalogof(entries);
    LiveTranslation live;
    // The only call of Index in this test: each change below must show in Find without a new
    // index.
    live.Index(catalog.get());
    CatalogItem& format = (*catalog)[7];
    const struct {
        int validity;
        const char* answer;
    } checks[] = {{VALIDITY_INVALID, ""}, {VALIDITY_VALID, "%d Zeilen"}, {VALIDITY_UNKNOWN, ""}};
    // The last step goes back from valid to unknown, so an answer once given must also be
    // withdrawn.
    for (const auto& check : checks) {
        format.SetValidity(check.validity);
        EXPECT_EQ(live.Find("%d lines"), check.answer) << check.validity;
    }
    CatalogItem& plain = (*catalog)[8];
    for (const int validity : {VALIDITY_INVALID, VALIDITY_UNKNOWN, VALIDITY_VALID}) {
        plain.SetValidity(validity);
        EXPECT_EQ(live.Find("Plain"), "Schlicht") << "not a c-format entry";
    }
    (*catalog)[3].SetFuzzy(false);
    // With its flag gone, entry 3 is the first usable "Open", so its "Auf" comes before the
    // "Öffnen" of entry 4.
    EXPECT_EQ(live.Find("Open"), "Auf");
    (*catalog)[5].SetTranslation("Schliessen");
    EXPECT_EQ(live.Find("Close"), "Schliessen");
    (*catalog)[5].SetFuzzy(true);
    EXPECT_EQ(live.Find("Close"), "") << "the later entry is never asked";
}

TEST(LiveTranslation, NoCatalogAnEmptyOneAndEntriesAddedAfterTheIndexAnswerRight) {
    EXPECT_EQ(lookup(nullptr, "Open"), "");
    const auto empty = livecatalogof("");
    EXPECT_EQ(lookup(empty.get(), "Open"), "");
    LiveTranslation live;
    // Find must also cope with an object on which Index was never called.
    EXPECT_EQ(live.Find("Open"), "");
    live.Index(empty.get());
    // The index was built while the catalog had no entries, so this one can't be in it as it was
    // built, and Find must still give its translation.
    empty->AddItem(CatalogItem("Open"));
    (*empty)[0].SetTranslation(wxString::FromUTF8("Öffnen"));
    EXPECT_EQ(live.Find("Open"), wxString::FromUTF8("Öffnen"));
}

TEST(LiveTranslation, TheIndexAnswersAsTheWalkForEveryMsgidOfALargeCatalog) {
    const auto catalog = std::make_unique<Catalog>();
    ASSERT_TRUE(largecatalog::fill(*catalog, 3000));
    ASSERT_EQ(catalog->GetCount(), 3000u);
    (*catalog)[2].SetValidity(VALIDITY_VALID);
    LiveTranslation live;
    live.Index(catalog.get());
    int answered = 0;
    for (size_t i = 0; i < catalog->GetCount(); ++i) {
        // Find expects text whose escapes are undone, so the msgid is decoded before it is asked
        // for.
        const wxString text = decodedstring(viewof((*catalog)[i].GetString()), "UTF-8");
        // The second question, with "?" added, is a near miss that must not be taken for the msgid
        // itself.
        for (const wxString& asked : {text, text + "?"}) {
            const wxString answer = live.Find(asked);
            ASSERT_EQ(answer, findtranslationbywalk(catalog.get(), asked)) << asked;
            answered += !answer.empty();
        }
    }
    // Index and walk would also agree if both answered nothing; more than 1000 answers among the
    // 6000 questions rule that out.
    EXPECT_GT(answered, 1000);
}

class CompiledCatalog : public testing::TestWithParam<std::filesystem::path> {};

// The running program shows what gettext gives from the compiled catalog: every escape is undone
// in the texts it asks for and in the translations it gets.
TEST_P(CompiledCatalog, EveryEntryAnswersWhatMsgfmtCompiles) {
    Catalog catalog(pathtext(GetParam()));
    ASSERT_TRUE(catalog.IsOk());
    int usable = 0;
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        catalog[i].SetValidity(VALIDITY_VALID); // as once the check has passed
        // Counts what msgfmt compiles by default: it leaves out fuzzy and untranslated entries.
        usable += catalog[i].IsTranslated() && !catalog[i].IsFuzzy();
    }
    LiveTranslation live;
    live.Index(&catalog);
    const std::vector<std::pair<wxString, wxString>> messages = compiledmessages(GetParam());
    // The loop below only sees the messages it is given, so a message missing from the list would
    // go unnoticed without this count.
    EXPECT_EQ(messages.size(), static_cast<size_t>(usable));
    // Index and walk are each held against gettext's text, not just against one another, so an
    // error they share shows too.
    for (const auto& [msgid, translation] : messages) {
        EXPECT_EQ(live.Find(msgid), translation) << msgid;
        EXPECT_EQ(findtranslationbywalk(&catalog, msgid), translation) << msgid;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogs, CompiledCatalog,
                         testing::Values(std::filesystem::path(GERMAN_CATALOGS) / "vrt.po",
                                         std::filesystem::path(GERMAN_CATALOGS) / "lexaro.po",
                                         fixture("escapes.po"), fixture("escapes-latin1.po")),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and "escapes-latin1" has a hyphen, so the stem goes through
                             // casename.
                             return casename(info.param.stem().string());
                         });

// The command line's option that the program's usage text shows, with the quotation marks of its
// translation as gettext gives them.
TEST(LiveTranslation, TheGermanUsageTextShowsItsQuotationMarks) {
    Catalog catalog(pathtext(std::filesystem::path(GERMAN_CATALOGS) / "vrt.po"));
    ASSERT_TRUE(catalog.IsOk());
    // Marked as checked, so that no format flag can hold back the answer.
    for (size_t i = 0; i < catalog.GetCount(); ++i)
        catalog[i].SetValidity(VALIDITY_VALID);
    LiveTranslation live;
    live.Index(&catalog);
    // The question has plain quotation marks, whereas a catalog file has to write them as \".
    EXPECT_EQ(live.Find("-f=xxx or \"-f=xxx\""), "-f=xxx oder \"-f=xxx\"");
}

} // namespace
