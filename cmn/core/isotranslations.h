// The names of languages and countries in the language of the user interface, as Debian's
// iso-codes package translates them: its tables name every code in English, and its message
// catalogs translate those names. Without the package, or for a language that it does not
// translate, the names stay English.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <vector>
#include <wx/string.h>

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
    IsoTranslations& operator=(IsoTranslations&&) noexcept;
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

// Whether two names are the same but for the case of their letters, any letters of Unicode
// ("österreich" and "Österreich"), whatever the locale the program runs in.
bool samename(const wxString& name, const wxString& other);
