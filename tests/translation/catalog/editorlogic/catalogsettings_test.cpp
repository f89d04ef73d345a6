// The catalog settings without the dialog: the header's fields both ways, the list of used
// charsets, and the file names proposed for a catalog's save-as and export.
#include "tests/translation/catalog/catalogtesting.h"
#include "translation/catalog/editorlogic/catalogsettings.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/settings/lexarokeys.h"

#include <gtest/gtest.h>

namespace {

using catalogtesting::list;

// Header text enters as one string whose lines end in an escaped line break, a backslash and an n,
// and HeaderData::FromString splits it before ParseDict fills the fields. CatalogSettings::Of then
// turns a header into the values a user sees, and ApplyTo carries edited values back into a
// header. Several tests call UpdateDict before they compare entries, because fields such as the
// base path reach their entries there. The later tests work on plain strings: the colon-separated
// list of charsets and the names proposed for files.
Catalog::HeaderData headerdata(const char* text) {
    Catalog::HeaderData data;
    data.FromString(text);
    data.ParseDict();
    return data;
}

TEST(CatalogSettings, ShowTheHeaderAndWriteItBackWithTheRulesForPathsAndPluralForms) {
    const Catalog::HeaderData read = headerdata(
        "Project-Id-Version: Pools 2\\nLanguage-Team: Team <team@example.org>\\n"
        "Content-Type: text/plain; charset=ISO-8859-2\\nPlural-Forms: nplurals=2; plural=n>1;\\n"
        "X-Lexaro-Language: Polish\\nX-Lexaro-Country: POLAND\\nX-Lexaro-SourceCharset: utf-8\\n"
        "X-Lexaro-Basepath: ..\\nX-Lexaro-KeywordsList: _;tr\\nX-Lexaro-SearchPath-0: src\\n"
        "X-Other: kept\\n");
    // Of splits combined entries: the team's name is the part before the angle brackets and the
    // address the part inside them, and the keywords are cut at semicolons, so "_;tr" gives two.
    const CatalogSettings shown = CatalogSettings::Of(read);
    EXPECT_EQ(shown.project, "Pools 2");
    EXPECT_EQ(shown.team, "Team");
    EXPECT_EQ(shown.teamEmail, "team@example.org");
    EXPECT_EQ(shown.language, "Polish");
    EXPECT_EQ(shown.country, "POLAND");
    EXPECT_EQ(shown.charset, "ISO-8859-2");
    EXPECT_EQ(shown.sourceCodeCharset, "utf-8");
    EXPECT_EQ(shown.pluralForms, "nplurals=2; plural=n>1;");
    EXPECT_EQ(shown.basePath, "..");
    EXPECT_EQ(shown.searchPaths, list({"src"}));
    EXPECT_EQ(shown.keywords, list({"_", "tr"}));

    // The first three values after the name are typed into the settings, the last three are what
    // the header must hold afterwards.
    struct Case {
        const char* name;
        wxArrayString paths;
        const char* basePath;
        const char* pluralForms;
        wxArrayString storedPaths;
        const char* storedBasePath;
        bool hasPluralForms;
    };
    // One slash or backslash at the end of a search path goes, and no more than one: "a//" is
    // stored as "a/", and b with two backslashes keeps one. An empty base path becomes "." as soon
    // as there is a search path, and stays empty without one. Clearing the plural forms removes
    // their entry instead of leaving it empty.
    const Case cases[] = {
        {"one trailing slash goes", list({"src/", "lib\\", "a//", "b\\\\"}), "..", "x",
         list({"src", "lib", "a/", "b\\"}), "..", true},
        {"paths under an empty base path", list({"src"}), "", "x", list({"src"}), ".", true},
        {"no paths leave it empty", list({}), "", "x", list({}), "", true},
        {"an empty Plural-Forms goes", list({}), "x", "", list({}), "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Header and settings are copied afresh for each case, so that the edits of one case
        // cannot reach the next.
        Catalog::HeaderData written = read;
        CatalogSettings edited = shown;
        edited.searchPaths = c.paths;
        edited.basePath = c.basePath;
        edited.pluralForms = c.pluralForms;
        edited.ApplyTo(written);
        EXPECT_EQ(written.SearchPaths, c.storedPaths);
        EXPECT_EQ(written.BasePath, c.storedBasePath);
        EXPECT_EQ(written.HasHeader("Plural-Forms"), c.hasPluralForms);
        // An entry that the settings have no field for must survive ApplyTo.
        EXPECT_EQ(written.GetHeader("X-Other"), "kept");
        // ApplyTo sets the field BasePath; the entry X-Lexaro-Basepath is compared after
        // UpdateDict has carried the field over.
        written.UpdateDict();
        EXPECT_EQ(written.GetHeader("X-Lexaro-Basepath"), c.storedBasePath);
        // The header began with one numbered search path, so the cases with an empty list also
        // show that an old numbered entry is taken away and does not come back at the next
        // reading.
        EXPECT_EQ(written.HasHeader("X-Lexaro-SearchPath-0"), !c.storedPaths.empty());
    }
}

// gettext's tools read a catalog's language from the entry "Language", which msginit fills with
// the locale code and templates leave empty.
// A language or country chosen anew names its code in the entry "Language", as msginit writes
// it; settings left as they were only fill an empty entry, and a language without a code leaves
// the entry as it is.
TEST(CatalogSettings, AKnownLanguageNamesItsCodeInTheLanguageEntry) {
    // The header is the text before the edit, language and country are what the user leaves in the
    // fields, and entry is what "Language" holds afterwards.
    struct Case {
        const char* header;
        const char* language;
        const char* country;
        const char* entry; // "(none)" when there is none
    };
    // What counts as a new choice depends on what the settings showed. A bare de_AT shows AUSTRIA,
    // so an emptied country is a change and gives de; de_CH beside a stored German stays, as
    // nothing was chosen anew. Case does not matter in the comparison, so AUSTRIA keeps de_AT. The
    // modifier of sr@latin is dropped when the language becomes Croatian, and a country is put in
    // front of it: sr_RS@latin.
    const Case cases[] = {
        {"Language: \\n", "German", "", "de"},
        {"Language: \\n", "German", "Austria", "de_AT"},
        {"", "Polish", "", "pl"},
        {"Language: fr\\n", "German", "", "de"},
        {"Language: de\\nX-Lexaro-Language: German\\n", "French", "", "fr"},
        {"Language: de\\nX-Lexaro-Language: German\\n", "German", "Austria", "de_AT"},
        {"Language: de_AT\\nX-Lexaro-Language: German\\nX-Lexaro-Country: Austria\\n", "German", "",
         "de"},
        {"Language: de_CH\\nX-Lexaro-Language: German\\n", "German", "", "de_CH"},
        {"Language: \\nX-Lexaro-Language: German\\n", "German", "", "de"},
        {"Language: de\\nX-Lexaro-Language: German\\n", "Klingon", "", "de"},
        {"Language: \\n", "Klingon", "", ""},
        {"", "", "", "(none)"},
        {"Language: de_AT\\n", "German", "AUSTRIA", "de_AT"},
        {"Language: sr@latin\\n", "Serbian", "", "sr@latin"},
        {"Language: sr@latin\\n", "Croatian", "", "hr"},
        // The modifier stays with the language; a country has a code of today's table, and one
        // without a code is named by no code.
        {"Language: sr@latin\\n", "Serbian", "Serbia", "sr_RS@latin"},
        {"Language: sr_RS@latin\\nX-Lexaro-Country: Serbia\\n", "Serbian", "", "sr@latin"},
        {"Language: sr@latin\\n", "Croatian", "Serbia", "hr_RS"},
        {"Language: de\\n", "German", "Xyzland", "de"},
        {"Language: \\n", "German", "Xyzland", "de"},
        {"Language: de_AT\\n", "German", "", "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.header << c.language << c.country);
        Catalog::HeaderData written = headerdata(c.header);
        // The settings start from the header's own values, so a row that repeats what was shown
        // stands for a dialog closed without a change.
        CatalogSettings edited = CatalogSettings::Of(written);
        edited.language = c.language;
        edited.country = c.country;
        edited.ApplyTo(written);
        // The word "(none)" keeps an absent entry apart from one that is present and empty, which
        // is what the Klingon row over an empty entry expects.
        EXPECT_EQ(written.HasHeader("Language") ? written.GetHeader("Language") : "(none)",
                  c.entry);
    }
}

// A catalog that gettext's tools wrote names its language by its locale code alone: the settings
// show the language and the country it names, and leave the header as it was while they stay.
TEST(CatalogSettings, ALanguageNamedByItsLocaleCodeAloneShowsAndStaysAsItWas) {
    struct Case {
        const char* header;
        const char* language;
        const char* country;
    };
    // A half of the code that gives no name stays empty while the other still shows: xx_AT has no
    // language but AUSTRIA, sr_RS@latin a language but no country. The charset behind pt_BR is
    // passed over. A stored X-Lexaro entry wins over the code, so Austria keeps its own spelling
    // and French stands although the code says de.
    const Case cases[] = {
        {"Language: de\\n", "German", ""},
        {"Language: de_AT\\n", "German", "AUSTRIA"},
        {"Language: pt_BR.UTF-8\\n", "Portuguese", "BRAZIL"},
        {"Language: sr_RS@latin\\n", "Serbian", ""},
        {"Language: xx_AT\\n", "", "AUSTRIA"},
        {"Language: de\\nX-Lexaro-Country: Austria\\n", "German", "Austria"},
        {"Language: de\\nX-Lexaro-Language: French\\n", "French", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        Catalog::HeaderData header = headerdata(c.header);
        const CatalogSettings settings = CatalogSettings::Of(header);
        EXPECT_EQ(settings.language, c.language);
        EXPECT_EQ(settings.country, c.country);
        // UpdateDict runs before the first text is taken as well as before the second, so that a
        // difference can come from ApplyTo alone and not from fields being written out for the
        // first time.
        header.UpdateDict();
        const wxString before = header.ToString("\n");
        settings.ApplyTo(header);
        header.UpdateDict();
        EXPECT_EQ(header.ToString("\n"), before);
    }
}

// The list is one string with a colon around each name. It is split for display, and a new name is
// added to the string itself.
TEST(UsedCharsets, TheListSkipsEmptyPiecesAndTakesANewCharsetInFront) {
    const wxString stored = lexarokey::usedCharsets.text;
    const wxArrayString used = usedcharsets(stored);
    // The size is asserted, not just expected, because the lines below read the list up to index
    // 24.
    ASSERT_EQ(used.size(), 25u);
    EXPECT_EQ(used[0], "utf-8");
    EXPECT_EQ(used[16], "koi8-r");
    EXPECT_EQ(used[24], "windows-1257");
    const wxArrayString source = sourcecodecharsets(used);
    EXPECT_EQ(source.size(), 16u);
    EXPECT_EQ(source.front(), "utf-8");
    EXPECT_EQ(source.back(), "iso-8859-15");
    // The filter for source code charsets tells case apart: the built-in utf-8 stays, UTF-8 goes
    // here together with big5, and the rest keep their order.
    EXPECT_EQ(sourcecodecharsets(list({"UTF-8", "big5", "iso-2022-jp", "utf-16"})),
              list({"iso-2022-jp", "utf-16"}));

    struct Case {
        const char* stored;
        const char* charset;
        const char* result;
    };
    // The name is looked up in lower case as a whole piece between colons: KOI8-R is found and
    // changes nothing, while koi8 is not taken for koi8-r and is added. A new name goes in front
    // in lower case. An empty name follows the same rule: a list with an empty piece stays as it
    // is, one without gains a colon in front.
    const Case cases[] = {
        {":utf-8:koi8-r:", "KOI8-R", ":utf-8:koi8-r:"},
        {":utf-8:koi8-r:", "Big5", ":big5:utf-8:koi8-r:"},
        {":utf-8:koi8-r:", "koi8", ":koi8:utf-8:koi8-r:"},
        {":utf-8::koi8-r:", "", ":utf-8::koi8-r:"},
        {":utf-8:", "", "::utf-8:"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withusedcharset(c.stored, c.charset), c.result) << c.stored << " " << c.charset;
    EXPECT_EQ(withusedcharset(stored, ""), stored);
}

// Three sources are tried for a name: the code of the header's language and country, then the
// catalog's file name without its extension, then "default", which also serves when there is no
// catalog.
TEST(SuggestedNames, TheLocaleCodeElseDefaultAndTheExportBesideTheCatalog) {
    Catalog german;
    german.Header().Language = "German";
    german.Header().Country = "Austria";
    Catalog unnamed;
    Catalog byFile;
    byFile.SetFileName("/x/pt_BR.po");
    EXPECT_EQ(SuggestFileName(&german), "de_AT");
    EXPECT_EQ(SuggestFileName(&unnamed), "default");
    EXPECT_EQ(SuggestFileName(&byFile), "pt_BR");
    EXPECT_EQ(SuggestFileName(nullptr), "default");

    // An export keeps the whole file name, extension included, and adds its own, so de.po gives
    // de.po.html. The locale code is used when the catalog has no path yet.
    EXPECT_EQ(exportfilename("/work/po/de.po", &german), "de.po.html");
    EXPECT_EQ(exportfilename("", &german), "de_AT.html");
    EXPECT_EQ(exportfilename("", &unnamed), "default.html");

    // The path of a saved catalog wins over both other sources: fr.po stays although the header
    // says German, and the last directory is ignored.
    const SaveAsStart saved = saveasstart(&german, "/work/po/fr.po", "/last");
    EXPECT_EQ(saved.directory, "/work/po");
    EXPECT_EQ(saved.name, "fr.po");
    const SaveAsStart fresh = saveasstart(&german, "", "/last");
    EXPECT_EQ(fresh.directory, "/last");
    EXPECT_EQ(fresh.name, "de_AT.po");
    EXPECT_EQ(saveasstart(&unnamed, "", "").name, "default.po");
    EXPECT_EQ(saveasstart(nullptr, "", "/last").name, "default.po");
}

} // namespace
