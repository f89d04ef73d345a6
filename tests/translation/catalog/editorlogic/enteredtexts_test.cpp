// Every text that reaches a catalog through the tool's fields (the translation and plural
// fields, the comment dialog and pane, the catalog settings, the header's entries) holding
// control characters, quotation marks and backslashes: the catalog saved with them passes
// msgfmt -c, reads back in the program with what the fields showed, and gives gettext the texts
// as they were entered.
#include "tests/translation/catalog/catalogtesting.h"
#include "tests/translation/catalog/compiledmessages.h"
#include "translation/catalog/editorlogic/catalogsettings.h"
#include "translation/catalog/editorlogic/entryedit.h"
#include "translation/catalog/editorlogic/translatorcomment.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogtext.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

using namespace catalogtesting;

// Typed or pasted into a field: quotation marks, backslashes that begin no escape sequence (one
// at the end too) and control characters, which a catalog holds escaped.
const wxString typed = "Say \"hi\" to C:\\dir\\q \\x,\ta\rb\a\b\f\v\x01\x1b end \"\\";
// The same on one line, as a header entry holds it.
const wxString typedInLine = "Say \"hi\" to C:\\dir\\q \\x,\tab\a\b\f\v\x01\x1b end \"\\";

// The header text that msgfmt compiles from the catalog, as Python's gettext module reads it.
std::string compiledheader(const std::filesystem::path& po) {
    return readcompiled(po, "sys.stdout.write(t._catalog[''])\n");
}

TEST(EnteredTexts, ReadBackAsEnteredInTheProgramAndInGettext) {
    Catalog catalog;
    catalog.CreateNewHeader();
    catalog.Header().SetHeader("Plural-Forms", "nplurals=2; plural=(n != 1);");

    // The translation field and the two fields of a plural entry.
    CatalogItem single("Greeting");
    single.SetTranslation(TransformNewval(typed, false));
    CatalogItem plural("One file", "%d files");
    plural.SetPlural(true);
    plural.SetTranslation(TransformNewval("\"" + typed + "\"", true), 0);
    plural.SetTranslation(TransformNewval("%d " + typed, false), 1);
    // The comment, typed in the dialog or the pane: lines ending in a backslash and a blank.
    const wxString comment = "Say \"hi\"\tto C:\\dir\\\n  \\\nend \\ \n\x01\x04 \\q";
    single.SetFullComment(AddStartHash(comment));
    const wxString shownComment = RemoveStartHash(single.GetComment());
    catalog.AddItem(single);
    catalog.AddItem(plural);

    // The catalog settings, a line break and EOT among them, and an entry of the header.
    CatalogSettings settings = CatalogSettings::Of(catalog.Header());
    settings.project = "Pools \"2\"\tC:\\dir\\\r\n2.2\x04";
    settings.team = "Team \\\"A\"\n";
    settings.teamEmail = "team@example.org";
    settings.sourceCodeCharset = "utf-8\\";
    settings.basePath = "..\\src\\x";
    settings.searchPaths = list({"a\\b", "c\td", "\"e\""});
    settings.keywords = list({"tr\\", "_\t\"x\""});
    ASSERT_TRUE(settings.HoldsLineBreaksOrEot());
    const CatalogSettings applied = settings.OnOneLine();
    EXPECT_FALSE(applied.HoldsLineBreaksOrEot());
    EXPECT_EQ(applied.project, "Pools \"2\"\tC:\\dir\\ 2.2");
    EXPECT_EQ(applied.team, "Team \\\"A\"");
    applied.ApplyTo(catalog.Header());
    catalog.Header().SetHeader("X-Note", typedInLine);

    TempFolder folder;
    const auto file = folder / "entered.po";
    ASSERT_EQ(catalog.Save(pathtext(file), false, false), 2);
    expectmsgfmtpasses(file);

    // The program reads back what the fields showed.
    Catalog reread(pathtext(file));
    ASSERT_TRUE(reread.IsOk());
    ASSERT_EQ(reread.GetCount(), 2u);
    EXPECT_EQ(reread[0].GetTranslations(), single.GetTranslations());
    EXPECT_EQ(reread[1].GetTranslations(), plural.GetTranslations());
    EXPECT_EQ(RemoveStartHash(reread[0].GetComment()), shownComment);
    const CatalogSettings readSettings = CatalogSettings::Of(reread.Header());
    for (const auto& [name, read, entered] :
         {std::tuple("project", readSettings.project, applied.project),
          std::tuple("team", readSettings.team, applied.team),
          std::tuple("e-mail", readSettings.teamEmail, applied.teamEmail),
          std::tuple("source charset", readSettings.sourceCodeCharset, applied.sourceCodeCharset),
          std::tuple("base path", readSettings.basePath, applied.basePath)})
        EXPECT_EQ(read, entered) << name;
    EXPECT_EQ(readSettings.searchPaths, applied.searchPaths);
    EXPECT_EQ(readSettings.keywords, applied.keywords);
    EXPECT_EQ(reread.Header().GetHeader("X-Note"), typedInLine);

    // gettext gives the texts as they were typed, and reads the comment as a comment.
    EXPECT_EQ(decodedstring(viewof(reread[0].GetTranslation(0)), "UTF-8"), typed);
    EXPECT_EQ(decodedstring(viewof(reread[1].GetTranslation(0)), "UTF-8"), typed);
    EXPECT_EQ(compiledmessages(file), (std::vector<std::pair<wxString, wxString>>{
                                          {"Greeting", typed}, {"One file", typed}}));
    const std::string header = compiledheader(file);
    EXPECT_NE(header.find("Project-Id-Version: " + applied.project.utf8_string() + "\n"),
              std::string::npos)
        << header;
    EXPECT_NE(header.find("X-Note: " + typedInLine.utf8_string() + "\n"), std::string::npos)
        << header;
    const std::string entries = msgcatform(file);
    EXPECT_NE(entries.find("# end \\  \n"), std::string::npos) << entries;
    EXPECT_NE(entries.find("msgid \"Greeting\""), std::string::npos) << entries;
}

} // namespace
