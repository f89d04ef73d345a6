/*
 * Checks the tables of language and country codes, the lookups from name to code, and the locale
 * code that a catalog derives from them. The tables are tested for their form and the lookups for
 * exact matching, while the last test runs a list of header and file name combinations through a
 * fresh catalog each.
 */
#include "tests/translation/catalog/catalogtesting.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/isocodes.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(IsoCodes, TheTablesHoldTwoLetterCodesOnceEach) {
    std::set<std::string> languages;
    for (const IsoCode& row : isoLanguages) {
        EXPECT_TRUE(languages.insert(row.code).second) << row.code;
        // "fur" is the one code of three letters. Comparing with a std::string compares the text,
        // not the pointers.
        EXPECT_EQ(std::string(row.code).size(), row.code == std::string("fur") ? 3u : 2u);
    }
    std::set<std::string> countries;
    for (const IsoCode& row : isoCountries) {
        EXPECT_TRUE(countries.insert(row.code).second) << row.code;
        EXPECT_EQ(std::string(row.code).size(), 2u);
    }
    EXPECT_EQ(std::string(isoLanguages.front().name), "Abkhazian");
    EXPECT_EQ(std::string(isoCountries.back().name), "ZIMBABWE");
}

TEST(IsoCodes, LookupsIgnoreTheCaseOfAsciiLetters) {
    EXPECT_STREQ(LookupLanguageCode("German"), "de");
    EXPECT_STREQ(LookupLanguageCode("gERMAN"), "de");
    EXPECT_STREQ(LookupLanguageCode("Norwegian Bokmal"), "nb");
    EXPECT_STREQ(LookupLanguageCode("(afan) oromo"), "om");
    // The whole name has to match: neither a beginning nor a longer word finds "German".
    EXPECT_EQ(LookupLanguageCode("Germa"), nullptr);
    EXPECT_EQ(LookupLanguageCode("Germans"), nullptr);
    EXPECT_EQ(LookupLanguageCode(""), nullptr);
    EXPECT_STREQ(LookupCountryCode("Virgin Islands, U.S."), "VI");
    EXPECT_STREQ(LookupCountryCode("brazil"), "BR");
    // An "ä" is not folded to "a"; only the case of ASCII letters is ignored.
    EXPECT_EQ(LookupCountryCode(wxString::FromUTF8("Br\xC3\xA4zil")), nullptr);
    EXPECT_TRUE(IsKnownLanguageCode("DE"));
    EXPECT_TRUE(IsKnownLanguageCode("fur"));
    EXPECT_FALSE(IsKnownLanguageCode("xx"));
    EXPECT_TRUE(IsKnownCountryCode("br"));
    EXPECT_FALSE(IsKnownCountryCode("XX"));
}

TEST(GetLocaleCode, ComesFromTheHeaderElseFromTheFileName) {
    struct Case {
        const char* language;
        const char* country;
        const char* file;
        const char* code;
    };
    // A language in the header decides even when it is unknown: "Klingon" with "GERMANY" gives
    // "_DE", and "fr.po" is not used. Without a language the country is ignored and the file name
    // counts, but only as two letters or two and two joined by "_", with known codes. Its case is
    // kept, as in "PT_br", and "fur" gives nothing although it is a known code.
    const Case cases[] = {
        {"German", "Brazil", "/x/fr.po", "de_BR"},
        {"german", "", "", "de"},
        {"Klingon", "GERMANY", "/x/fr.po", "_DE"},
        {"German", "Atlantis", "", "de"},
        {"Serbian", "Serbia", "", "sr_RS"},
        {"", "Germany", "/x/fr.po", "fr"},
        {"", "", "/x/pt_BR.po", "pt_BR"},
        {"", "", "/x/PT_br.po", "PT_br"},
        {"", "", "/x/fur.po", ""},
        {"", "", "/x/messages.po", ""},
        {"", "", "/x/xx_BR.po", ""},
        {"", "", "/x/pt-BR.po", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << "/" << c.country << "/" << c.file);
        Catalog catalog;
        catalog.Header().Language = c.language;
        catalog.Header().Country = c.country;
        catalog.SetFileName(c.file);
        EXPECT_EQ(catalog.GetLocaleCode(), c.code);
    }
}

} // namespace
