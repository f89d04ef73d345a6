// The toolkit's catalog of a new language filled from the toolkit's installed catalog of that
// language: entries keyed as gettext keys them, every plural form, the installed Plural-Forms;
// msgfmt judges the catalog written.
#include "tests/translation/catalog/catalogtesting.h"
#include "translation/catalog/editorlogic/toolkitcatalog.h"
#include "translation/catalog/po/catalog.h"

#include <gtest/gtest.h>
#include <wx/memconf.h>

namespace {

using namespace catalogtesting;

// The template as the new language copies it: every text untranslated, two plural forms.
const std::string templateText = "msgid \"\"\nmsgstr \"\"\n"
                                 "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                 "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n"
                                 "msgid \"Home\"\nmsgstr \"\"\n\n"
                                 "msgctxt \"keyboard key\"\nmsgid \"Home\"\nmsgstr \"\"\n\n"
                                 "msgctxt \"keyboard key\"\nmsgid \"Left\"\nmsgstr \"\"\n\n"
                                 "msgid \"%d file\"\nmsgid_plural \"%d files\"\n"
                                 "msgstr[0] \"\"\nmsgstr[1] \"\"\n\n"
                                 "msgid \"Mixed\"\nmsgstr \"\"\n\n"
                                 "msgid \"Unsure\"\nmsgstr \"\"\n\n"
                                 "msgid \"Other\"\nmsgstr \"\"\n";

// An installed catalog of three plural forms, in another charset, the entries in another order.
const std::string installedText = "msgid \"\"\nmsgstr \"\"\n"
                                  "\"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n"
                                  "\"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n==2 ? 1 : "
                                  "2);\\n\"\n\n"
                                  "msgctxt \"keyboard key\"\nmsgid \"Home\"\nmsgstr \"Pos1\"\n\n"
                                  "msgid \"Home\"\nmsgstr \"Startseite\"\n\n"
                                  "msgid \"Left\"\nmsgstr \"Links\"\n\n"
                                  "msgid \"%d file\"\nmsgid_plural \"%d files\"\n"
                                  "msgstr[0] \"%d Datei\"\nmsgstr[1] \"%d Dateien\"\n"
                                  "msgstr[2] \"%d Dateien \xfc\"\n\n"
                                  "msgid \"Mixed\"\nmsgid_plural \"Mixeds\"\n"
                                  "msgstr[0] \"Gemischt\"\nmsgstr[1] \"Gemischte\"\n"
                                  "msgstr[2] \"Gemischte\"\n\n"
                                  "#, fuzzy\nmsgid \"Unsure\"\nmsgstr \"Unsicher\"\n";

// Each entry as "context|msgid=form/form...", with " (fuzzy)" when it is fuzzy.
std::vector<std::string> everyform(const Catalog& catalog) {
    std::vector<std::string> entries;
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        const CatalogItem& item = catalog[i];
        // The escape character '\0' switches off wxJoin's escaping, so a slash within a form would
        // look like the separator; the texts used here contain none.
        std::string text = (item.GetContext() + "|" + item.GetString() + "=" +
                            wxJoin(item.GetTranslations(), '/', '\0'))
                               .utf8_string();
        if (item.IsFuzzy())
            text += " (fuzzy)";
        entries.push_back(text);
    }
    return entries;
}

// Four of the seven entries are taken: both Home entries, each by its own context, the plural
// entry, and Unsure, which keeps its fuzzy flag. Left stays empty because the installed one has no
// context, Mixed because it is singular here and plural there, and Other because the installed
// catalog lacks it.
TEST(ToolkitCatalog, TakesEveryFormOfTheInstalledTranslationKeyedByContextAndMsgid) {
    wxMemoryConfig config;
    // The global configuration is replaced by an empty one in memory, so whatever reads settings
    // during the test does not see those of the user. Set returns the previous object without
    // deleting it, which lets the last line put it back.
    wxConfigBase* old = wxConfigBase::Set(&config);
    Catalog catalog;
    ASSERT_TRUE(catalog.LoadFromBuffer(templateText));
    Catalog installed;
    ASSERT_TRUE(installed.LoadFromBuffer(installedText));
    const TakenTranslations taken = takeinstalledtranslations(catalog, installed);
    // The plural entry counts once, however many forms it brings. Nothing counts as replaced,
    // since every entry of the template starts untranslated.
    EXPECT_EQ(taken.added, 4u);
    EXPECT_EQ(taken.replaced, 0u);
    // The order is that of the template, not of the installed catalog. The byte 0xFC of the
    // ISO-8859-1 text must arrive as the UTF-8 pair C3 BC, and the plural entry grows from two
    // forms to three.
    EXPECT_EQ(everyform(catalog), (std::vector<std::string>{
                                  "|Home=Startseite",
                                  "keyboard key|Home=Pos1",
                                  "keyboard key|Left=",
                                  "|%d file=%d Datei/%d Dateien/%d Dateien \xc3\xbc",
                                  "|Mixed=",
                                  "|Unsure=Unsicher (fuzzy)",
                                  "|Other=",
                              }));
    // Three forms would not fit the template's nplurals=2, so the installed Plural-Forms has to
    // come over together with them.
    EXPECT_EQ(catalog.GetPluralFormsCount(), 3u);
    // Taken once more, nothing changes.
    const TakenTranslations again = takeinstalledtranslations(catalog, installed);
    EXPECT_EQ(again.added + again.replaced, 0u);
    TempFolder folder;
    // expectmsgfmtpasses works on a file, so the filled catalog has to be saved first.
    ASSERT_EQ(catalog.Save(pathtext(folder / "wxstd.po"), false, false), 2);
    expectmsgfmtpasses(folder / "wxstd.po");
    wxConfigBase::Set(old);
}

} // namespace
