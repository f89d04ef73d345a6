// The two-letter codes of languages (ISO 639) and countries (ISO 3166-1) with their English
// names, and the locale code of a catalog made from them.
#pragma once

#include <array>
#include <wx/string.h>

struct IsoCode {
    const char* code;
    const char* name;
};

extern const std::array<IsoCode, 165> isoLanguages;
extern const std::array<IsoCode, 239> isoCountries;

// Codes and names compare without regard to the case of ASCII letters; the first matching row
// answers. The lookups give a null pointer for a name that is not in the table.
const char* LookupLanguageCode(const wxString& name);
const char* LookupCountryCode(const wxString& name);
bool IsKnownLanguageCode(const wxString& code);
bool IsKnownCountryCode(const wxString& code);
// The English names of the language and the country that a locale code such as "de", "pt_BR" or
// "sr_RS@latin" names, as the tables hold them; empty for a part that they do not hold.
struct LocaleNames {
    wxString language;
    wxString country;
};
LocaleNames localenames(const wxString& code);
// The locale code of a language and a country given by their names, as a catalog's header
// holds them: the language's code, "_" and the country's code when a country with a code is
// given, of the own table or of today's countries in iso-codes' (countrycode); empty for no
// language.
wxString localecode(const wxString& language, const wxString& country);
