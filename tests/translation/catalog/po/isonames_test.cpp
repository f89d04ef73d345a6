// The names of languages and countries in another language, from Debian's iso-codes package as
// the system installs it, and in English without it.
#include "tests/translation/catalog/catalogtesting.h"
#include "tests/translation/catalog/programtesting.h"
#include "translation/catalog/po/isonames.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using catalogtesting::pathtext;
using catalogtesting::TempFolder;
using catalogtesting::writebytes;

wxString utf8(const char* text) {
    return wxString::FromUTF8(text);
}

size_t position(const std::vector<wxString>& names, const wxString& name) {
    return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The package names a code by its English name, which the own tables may name otherwise: the
// Netherlands' "Dutch" is the package's "Dutch; Flemish", Austria is "AUSTRIA". A code the
// package's table lacks is translated by the own English name. The catalogs of "de_AT" are
// those of "de".
TEST(IsoNames, TheInstalledPackageTranslatesByCodeElseByTheEnglishName) {
    const IsoTranslations languages = IsoTranslations::Languages("de_AT");
    EXPECT_EQ(languages.Language(), "de_AT");
    EXPECT_EQ(languages.Name("de", "German"), "Deutsch");
    EXPECT_EQ(languages.Name("nl", "Dutch"), utf8("Niederländisch; Flämisch"));
    EXPECT_EQ(languages.Name("jw", "Javanese"), "Javanisch");
    EXPECT_EQ(languages.Name("sh", "Serbo-Croatian"), "Serbokroatisch");
    EXPECT_EQ(languages.Name("mo", "Moldavian"), "");
    const IsoTranslations countries = IsoTranslations::Countries("de");
    EXPECT_EQ(countries.Name("AT", "AUSTRIA"), utf8("Österreich"));
    EXPECT_EQ(countries.Name("YU", "YUGOSLAVIA"), "");
    EXPECT_EQ(IsoTranslations::Countries("").Name("AT", "AUSTRIA"), "");
    EXPECT_EQ(IsoTranslations::Countries("").Language(), "");
}

// The list sorts as German sorts, "Österreich" among the O, and maps both ways; the names the
// package leaves untranslated stay English.
TEST(IsoNames, AGermanListSortsAsGermanAndMapsBothWays) {
    const IsoNameList countries(isoCountries, IsoTranslations::Countries("de"));
    const std::vector<wxString> names = countries.Names();
    ASSERT_EQ(names.size(), isoCountries.size());
    EXPECT_EQ(names.front(), utf8("Afghanistan"));
    EXPECT_LT(position(names, "Oman"), position(names, utf8("Österreich")));
    EXPECT_LT(position(names, utf8("Österreich")), position(names, "Pakistan"));
    EXPECT_LT(position(names, utf8("Ägypten")), position(names, "Albanien"));
    EXPECT_LT(position(names, "YUGOSLAVIA"), names.size());
    EXPECT_EQ(countries.Shown("austria"), utf8("Österreich"));
    EXPECT_EQ(countries.Shown("Atlantis"), "Atlantis");
    EXPECT_EQ(countries.English(utf8("Österreich")), "AUSTRIA");
    EXPECT_EQ(countries.English("AUSTRIA"), "AUSTRIA");
    EXPECT_EQ(countries.English("Atlantis"), "Atlantis");
    const IsoNameList languages(isoLanguages, IsoTranslations::Languages("de"));
    EXPECT_EQ(languages.Shown("German"), "Deutsch");
    EXPECT_EQ(languages.English("Deutsch"), "German");
    EXPECT_EQ(languages.Names().front(), "Abchasisch");
}

// A language is named by its shown name, its English name or its code, its letters in any case,
// umlauts too, in whatever locale the test runs; a name of no row names none.
TEST(IsoNames, ALanguageIsNamedInAnyCase) {
    const IsoNameList languages(isoLanguages, IsoTranslations::Languages("de"));
    const std::pair<wxString, wxString> named[] = {
        {"deutsch", "German"},
        {"DEUTSCH", "German"},
        {utf8("französisch"), "French"},
        {utf8("FRANZÖSISCH"), "French"},
        {"german", "German"},
        {"de", "German"},
        {"FUR", "Friulian"},
        {"Klingonisch", ""},
        {"", ""},
    };
    for (const auto& [text, english] : named) {
        EXPECT_EQ(languages.Named(text), english) << text;
        EXPECT_EQ(languages.English(text), english.empty() ? text : english) << text;
    }
    EXPECT_TRUE(samename(utf8("Äpfel ÜBER Öl"), utf8("äpfel über öl")));
    EXPECT_FALSE(samename("Deutsch", "Deutsch!"));
}

// A country is taken by a row of the list, by its shown name, its English name or its code, else
// by the package's table, which knows the countries of today that the own table lacks
// ("Serbien": "Serbia", code "RS"); a name of neither is no country. Letters count in any case,
// umlauts too, in whatever locale the test runs.
TEST(IsoNames, ACountryTypedInIsTakenWhereItHasACode) {
    const IsoTranslations package = IsoTranslations::Countries("de");
    const IsoNameList countries(isoCountries, package);
    const std::pair<wxString, wxString> typed[] = {
        {utf8("Österreich"), "AUSTRIA"},
        {utf8("ÖSTERREICH"), "AUSTRIA"},
        {"austria", "AUSTRIA"},
        {"AT", "AUSTRIA"},
        {"at", "AUSTRIA"},
        {"Serbien", "Serbia"},
        {"serbia", "Serbia"},
        {"RS", "Serbia"},
        {"Montenegro", "Montenegro"},
        {"Xyzland", ""},
        {"XY", ""},
        {"YUGOSLAVIA", "YUGOSLAVIA"},
        {"schweiz", "SWITZERLAND"},
    };
    for (const auto& [text, english] : typed)
        EXPECT_EQ(countries.TypedCountry(text, package), english) << text;
    EXPECT_EQ(countries.ShownCountry("Serbia", package), "Serbien");
    EXPECT_EQ(countries.ShownCountry("AUSTRIA", package), utf8("Österreich"));
    EXPECT_EQ(countries.ShownCountry("Xyzland", package), "Xyzland");
    EXPECT_EQ(countrycode("Serbia"), "RS");
    EXPECT_EQ(countrycode("germany"), "DE");
    EXPECT_EQ(countrycode("Xyzland"), "");
    const IsoCodesFiles missing{"/nonexistent/json", "/nonexistent/locale"};
    EXPECT_EQ(countrycode("Serbia", missing), "");
    const IsoTranslations none = IsoTranslations::Countries("de", missing);
    EXPECT_EQ(IsoNameList(isoCountries, none).TypedCountry("Serbien", none), "");
    EXPECT_EQ(IsoNameList(isoCountries, none).TypedCountry("AUSTRIA", none), "AUSTRIA");
}

// Without the package, or for a language it does not translate, the lists are the English
// tables in their order.
TEST(IsoNames, WithoutTheirTranslationTheNamesAreTheEnglishTables) {
    const IsoCodesFiles missing{"/nonexistent/json", "/nonexistent/locale"};
    for (const wxString& language : {wxString("de"), wxString("xx"), wxString()}) {
        SCOPED_TRACE(language);
        const IsoCodesFiles files = language == "de" ? missing : IsoCodesFiles{};
        const IsoNameList languages(isoLanguages, IsoTranslations::Languages(language, files));
        const IsoNameList countries(isoCountries, IsoTranslations::Countries(language, files));
        ASSERT_EQ(languages.Names().size(), isoLanguages.size());
        for (size_t i = 0; i < isoLanguages.size(); ++i)
            EXPECT_EQ(languages.Names()[i], isoLanguages[i].name);
        EXPECT_EQ(countries.Names().back(), "ZIMBABWE");
        EXPECT_EQ(countries.Shown("austria"), "AUSTRIA");
        EXPECT_EQ(countries.English("AUSTRIA"), "AUSTRIA");
    }
}

// The package's table is read as JSON: escapes are undone, and an entry cut off at the end of
// a damaged table names nothing.
TEST(IsoNames, TheTableUndoesEscapesAndPassesOverACutEntry) {
    TempFolder folder;
    writebytes(folder / "iso_3166-1.json",
               "{\n  \"3166-1\": [\n    {\"alpha_2\": \"AT\", \"flag\": \"\\ud83c\", "
               "\"name\": \"Aus\\u0074ria\"},\n    {\"alpha_2\": \"DE\", \"name\": "
               "\"Germany\", \"common_name\": \"Ger\\\"many\"},\n    {\"alpha_2\": \"CH\", "
               "\"name\": \"Switzerl");
    const IsoTranslations countries =
        IsoTranslations::Countries("de", {pathtext(folder.path()), IsoCodesFiles().catalogs});
    EXPECT_EQ(countries.Name("AT", ""), utf8("Österreich"));
    EXPECT_EQ(countries.Name("DE", "Germany"), "Deutschland");
    EXPECT_EQ(countries.Name("CH", ""), "");
    EXPECT_EQ(countries.Name("CH", "Switzerland"), "Schweiz");
}

} // namespace
