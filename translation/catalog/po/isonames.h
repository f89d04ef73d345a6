// The names of languages and countries in the language of the user interface, as Debian's
// iso-codes package translates them: its tables name every code in English, and its message
// catalogs translate those names. Without the package, or for a language that it does not
// translate, the names stay English.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>
#include <wx/string.h>

#include "translation/catalog/po/isocodes.h"

class wxTranslations;

// Where the package keeps its tables and its message catalogs.
struct IsoCodesFiles {
    wxString tables = "/usr/share/iso-codes/json";
    wxString catalogs = "/usr/share/locale";
};

// The translations into one language of the names of languages (ISO 639) or of countries
// (ISO 3166-1).
class IsoTranslations {
public:
    // `language` is a canonical name such as "de" or "pt_BR": the catalogs of "pt_BR", else
    // those of "pt". Empty for none; "en" needs none.
    static IsoTranslations Languages(const wxString& language, const IsoCodesFiles& files = {});
    static IsoTranslations Countries(const wxString& language, const IsoCodesFiles& files = {});
    // The names of scripts (ISO 15924), found by their English names alone.
    static IsoTranslations Scripts(const wxString& language, const IsoCodesFiles& files = {});
    IsoTranslations(IsoTranslations&&) noexcept;
    ~IsoTranslations();

    // The name of the code in the language: the translation of the package's English name of
    // the code, else of `english`; empty when neither is translated.
    wxString Name(const wxString& code, const wxString& english) const;
    // The two-letter code of the package's table whose English name or name in the language is
    // `name`, or that is `name`, letters in any case; empty for none.
    wxString CodeOf(const wxString& name) const;
    // The package's English name of the code; empty for a code that its table lacks.
    wxString English(const wxString& code) const;
    // The language the names are in, empty when the package translates nothing into it.
    const wxString& Language() const { return m_language; }

private:
    IsoTranslations() = default;
    void Load(const wxString& language, const IsoCodesFiles& files,
              std::initializer_list<const char*> domains);
    const wxString* Find(const wxString& english) const;

    wxString m_language;
    std::map<wxString, wxString> m_english; // the package's English name of each code
    std::unique_ptr<wxTranslations> m_translations;
    std::vector<wxString> m_domains; // those of the package's catalogs that were found
};

// The names of locales in one language: "pt_BR" is "Portugiesisch (Brasilien)" in German, and
// "sr@latin" "Serbisch (Lateinisch)".
class LocaleNameTranslations {
public:
    explicit LocaleNameTranslations(const wxString& language, const IsoCodesFiles& files = {});

    // The name of the locale, a canonical name such as "de", "pt_BR" or "sr@latin", for its
    // English label such as "German" or "Portuguese (Brazilian)": the language's name, followed
    // by its country's or script's name in brackets where the label has brackets. Empty where
    // the package does not translate a part of it.
    wxString Name(const wxString& locale, const wxString& english) const;

private:
    IsoTranslations m_languages;
    IsoTranslations m_countries;
    IsoTranslations m_scripts;
};

// Whether two names are the same but for the case of their letters, any letters of Unicode
// ("österreich" and "Österreich"), whatever the locale the program runs in.
bool samename(const wxString& name, const wxString& other);

// The code of the country that a catalog's header names by its English name: the own table's,
// else that of the package's table, which knows the countries of today ("Serbia": "RS"). Empty
// for a name of neither.
wxString countrycode(const wxString& english, const IsoCodesFiles& files = {});

// The names of the rows of isoLanguages or isoCountries as a list shows them: translated where
// a translation exists and sorted as the language sorts; the English names in the table's order
// when nothing is translated.
class IsoNameList {
public:
    IsoNameList(std::span<const IsoCode> table, const IsoTranslations& translations);

    std::vector<wxString> Names() const;
    // The shown name of the row that a header's English name names (ASCII letters in any
    // case); the text itself where it names no row.
    wxString Shown(const wxString& english) const;
    // The English name of the row that `text` names by its shown name, its English name or its
    // code, its letters in any case ("deutsch", "GERMAN" and "de" name German); the text itself
    // where it names none.
    wxString English(const wxString& text) const;
    // The English name of the row that `text` names (English); empty where it names none.
    wxString Named(const wxString& text) const;
    // The English name of the country typed as `text` into a list of countries: a row of the
    // list (Named), else a country of `package` by its English name, its name in the package's
    // language ("Serbien": "Serbia") or its code ("RS"). Empty when `text` names no country
    // that has a code.
    wxString TypedCountry(const wxString& text, const IsoTranslations& package) const;
    // What a list of countries shows for the English name a header keeps: the row's shown name,
    // else the name in the package's language of a country of its table ("Serbia": "Serbien"),
    // else the name itself.
    wxString ShownCountry(const wxString& english, const IsoTranslations& package) const;

private:
    struct Row {
        wxString shown;
        const IsoCode* iso;
    };
    std::vector<Row> m_rows;
};
