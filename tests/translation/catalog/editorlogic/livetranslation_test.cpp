// The running program's lookup of its texts in the translation window's catalog: the index
// against the walk over every entry, on a table of the cases that matter and on every msgid of
// a large catalog.
#include "tests/translation/catalog/catalogtesting.h"
#include "tests/translation/catalog/largecatalog.h"
#include "translation/catalog/editorlogic/livetranslation.h"
#include "translation/catalog/po/catalog.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

std::unique_ptr<Catalog> livecatalogof(const std::string& entries) {
    auto catalog = std::make_unique<Catalog>();
    EXPECT_TRUE(catalog->LoadFromBuffer("msgid \"\"\nmsgstr \"\"\n"
                                        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" +
                                        entries));
    return catalog;
}

// The answer of the index, after checking that the walk gives the same.
wxString lookup(const Catalog* catalog, const wxString& text) {
    LiveTranslation live;
    live.Index(catalog);
    const wxString answer = live.Find(text);
    EXPECT_EQ(answer, findtranslationbywalk(catalog, text)) << text;
    return answer;
}

const std::string entries =
    "msgid \"Line one\\nLine two\"\nmsgstr \"Zeile eins\\nZeile zwei\"\n\n"
    "msgid \"Say \\\"hi\\\"\"\nmsgstr \"Sag \\\"hallo\\\"\\tjetzt\"\n\n"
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
    const struct {
        const char* text;
        const char* answer;
    } cases[] = {
        {"Line one\nLine two", "Zeile eins\nZeile zwei"},
        {"Line one\\nLine two", ""},
        {"Say \"hi\"", "Sag \\\"hallo\\\"\\tjetzt"}, // only line feeds are unescaped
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
    live.Index(catalog.get());
    CatalogItem& format = (*catalog)[6];
    const struct {
        int validity;
        const char* answer;
    } checks[] = {{VALIDITY_INVALID, ""}, {VALIDITY_VALID, "%d Zeilen"}, {VALIDITY_UNKNOWN, ""}};
    for (const auto& check : checks) {
        format.SetValidity(check.validity);
        EXPECT_EQ(live.Find("%d lines"), check.answer) << check.validity;
    }
    CatalogItem& plain = (*catalog)[7];
    for (const int validity : {VALIDITY_INVALID, VALIDITY_UNKNOWN, VALIDITY_VALID}) {
        plain.SetValidity(validity);
        EXPECT_EQ(live.Find("Plain"), "Schlicht") << "not a c-format entry";
    }
    (*catalog)[2].SetFuzzy(false);
    EXPECT_EQ(live.Find("Open"), "Auf");
    (*catalog)[4].SetTranslation("Schliessen");
    EXPECT_EQ(live.Find("Close"), "Schliessen");
    (*catalog)[4].SetFuzzy(true);
    EXPECT_EQ(live.Find("Close"), "") << "the later entry is never asked";
}

TEST(LiveTranslation, NoCatalogAnEmptyOneAndEntriesAddedAfterTheIndexAnswerRight) {
    EXPECT_EQ(lookup(nullptr, "Open"), "");
    const auto empty = livecatalogof("");
    EXPECT_EQ(lookup(empty.get(), "Open"), "");
    LiveTranslation live;
    EXPECT_EQ(live.Find("Open"), "");
    live.Index(empty.get());
    empty->AddItem(CatalogItem("Open"));
    (*empty)[0].SetTranslation(wxString::FromUTF8("Öffnen"));
    EXPECT_EQ(live.Find("Open"), wxString::FromUTF8("Öffnen"));
}

TEST(LiveTranslation, TheIndexAnswersAsTheWalkForEveryMsgidOfALargeCatalog) {
    const auto catalog = livecatalogof(largecatalog::pofile(3000));
    ASSERT_EQ(catalog->GetCount(), 3000u);
    (*catalog)[2].SetValidity(VALIDITY_VALID);
    LiveTranslation live;
    live.Index(catalog.get());
    int answered = 0;
    for (size_t i = 0; i < catalog->GetCount(); ++i) {
        const wxString text = UnescapeCEscapes((*catalog)[i].GetString());
        for (const wxString& asked : {text, text + "?"}) {
            const wxString answer = live.Find(asked);
            ASSERT_EQ(answer, findtranslationbywalk(catalog.get(), asked)) << asked;
            answered += !answer.empty();
        }
    }
    EXPECT_GT(answered, 1000);
}

} // namespace
