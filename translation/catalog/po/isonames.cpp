/*
 * Joins the program's own code tables with the translations of iso-codes, from stored English
 * names to shown names and from typed text back to English ones. An IsoNameList is filled and
 * sorted once in its constructor; its lookups then walk the rows in order, and the first match
 * answers. Countries that its rows lack are sought in the package's table by way of their code.
 */
#include "translation/catalog/po/isonames.h"

#include <algorithm>
#include <wx/uilocale.h>

LocaleNameTranslations::LocaleNameTranslations(const wxString& language, const IsoCodesFiles& files)
    : m_languages(IsoTranslations::Languages(language, files)),
      m_countries(IsoTranslations::Countries(language, files)),
      m_scripts(IsoTranslations::Scripts(language, files)) {}

wxString LocaleNameTranslations::Name(const wxString& locale, const wxString& english) const {
    wxString modifier;
    wxString country;
    // "pt_BR" gives "pt" and the country "BR"; "sr@latin" gives "sr" and the modifier "latin".
    // Where a locale has both, the country is used below.
    const wxString code = locale.BeforeFirst('@', &modifier).BeforeFirst('_', &country);
    wxString languageName = english.BeforeFirst('(');
    const wxString name = m_languages.Name(code, languageName.Trim());
    if (name.empty() || !english.Contains("("))
        return name;
    // A script's modifier is its English name in small letters: "latin".
    const wxString part =
        !country.empty()    ? m_countries.Name(country, wxString())
        : !modifier.empty() ? m_scripts.Name(wxString(), modifier.Left(1).Upper() + modifier.Mid(1))
                            : wxString();
    // A label with brackets whose part has no translation gives nothing at all, rather than a name
    // without the distinction.
    return part.empty() ? wxString() : name + " (" + part + ")";
}

wxString countrycode(const wxString& english, const IsoCodesFiles& files) {
    if (const char* own = LookupCountryCode(english))
        return own;
    return IsoTranslations::Countries(wxString(), files).CodeOf(english);
}

IsoNameList::IsoNameList(std::span<const IsoCode> table, const IsoTranslations& translations) {
    bool translated = false;
    for (const IsoCode& row : table) {
        const wxString name = translations.Name(row.code, row.name);
        translated = translated || !name.empty();
        // The row points into `table`, which must therefore outlive the list.
        m_rows.push_back({name.empty() ? wxString(row.name) : name, &row});
    }
    // One translated name is enough for sorting; rows without a translation are then sorted among
    // the others by their English names.
    if (!translated)
        return;
    const wxUILocale locale = wxUILocale::FromTag(translations.Language());
    std::stable_sort(m_rows.begin(), m_rows.end(), [&locale](const Row& a, const Row& b) {
        return locale.CompareStrings(a.shown, b.shown) < 0;
    });
}

std::vector<wxString> IsoNameList::Names() const {
    std::vector<wxString> names;
    for (const Row& row : m_rows)
        names.push_back(row.shown);
    return names;
}

wxString IsoNameList::Shown(const wxString& english) const {
    for (const Row& row : m_rows)
        if (samename(english, row.iso->name))
            return row.shown;
    return english;
}

// A shown name is looked for first, so that a name shown for one row is never taken for the
// English name of another.
wxString IsoNameList::Named(const wxString& text) const {
    for (const Row& row : m_rows)
        if (samename(text, row.shown))
            return row.iso->name;
    // English names and codes are tried together row by row, so an earlier row's code wins over a
    // later row's name.
    for (const Row& row : m_rows)
        if (samename(text, row.iso->name) || samename(text, row.iso->code))
            return row.iso->name;
    return wxString();
}

wxString IsoNameList::English(const wxString& text) const {
    const wxString named = Named(text);
    return named.empty() ? text : named;
}

wxString IsoNameList::ShownCountry(const wxString& english, const IsoTranslations& package) const {
    // Shown can only translate names of its own rows, so this expects a list made from
    // isoCountries.
    if (LookupCountryCode(english))
        return Shown(english);
    const wxString translated = package.Name(package.CodeOf(english), english);
    return translated.empty() ? english : translated;
}

wxString IsoNameList::TypedCountry(const wxString& text, const IsoTranslations& package) const {
    const wxString named = Named(text);
    if (!named.empty())
        return named;
    return package.English(package.CodeOf(text));
}
