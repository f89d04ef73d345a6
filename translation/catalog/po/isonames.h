// Lists of the names of languages and countries in the language of the user interface, and the
// names of locales, from the translations of Debian's iso-codes package (IsoTranslations).
#pragma once

#include <span>
#include <vector>
#include <wx/string.h>

#include "cmn/core/isotranslations.h"
#include "translation/catalog/po/isocodes.h"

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
    // The shown name of the row that a header's English name names (letters in any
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
