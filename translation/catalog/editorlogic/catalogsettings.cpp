/*
 * Moves the settings between a catalog's header and plain texts, and derives charset lists and
 * file names from stored values. Of reads a header into CatalogSettings and ApplyTo writes one
 * back, calling Of again to see whether the language or the country really changed.
 * HoldsLineBreaksOrEot and OnOneLine share one walk over all the texts. The charset functions work
 * on a colon-framed list, in which withusedcharset puts lower-case names that sourcecodecharsets
 * later filters by their beginning.
 */
#include "translation/catalog/editorlogic/catalogsettings.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "translation/catalog/po/isocodes.h"

namespace {

const char* const PLURAL_FORMS = "Plural-Forms";

// Calls `text` with each text of the settings, by reference.
template <class Settings, class Text> void foreachtext(Settings& settings, Text text) {
    // One list serves both the reading and the rewriting caller, since `Settings` may be const or
    // not. A text field added to CatalogSettings has to be added here, or both callers pass over
    // it.
    for (auto* field : {&settings.project, &settings.team, &settings.teamEmail, &settings.language,
                        &settings.country, &settings.charset, &settings.sourceCodeCharset,
                        &settings.pluralForms, &settings.basePath})
        text(*field);
    for (auto& path : settings.searchPaths)
        text(path);
    for (auto& keyword : settings.keywords)
        text(keyword);
}

// The entry "Language" for a known language and a country: its locale code (localecode), and the
// modifier of the entry `current` ("@latin") while the language stays.
wxString languageentry(const wxString& current, const wxString& language, const wxString& country) {
    // The language must have a code; ApplyTo returns before calling this when it has none.
    const wxString code = LookupLanguageCode(language);
    wxString entry = localecode(language, country);
    wxString modifier;
    // From "sr_RS.UTF-8@latin" the first cut puts "latin" into `modifier`, and the next two reduce
    // the rest to "sr". Only when that is the new language's code does the modifier carry over, so
    // it survives a change of country but not of language.
    if (current.BeforeFirst('@', &modifier).BeforeFirst('.').BeforeFirst('_') == code &&
        !modifier.empty())
        entry << "@" << modifier;
    return entry;
}

wxString withouttrailingslash(const wxString& path) {
    // Takes off a single character: "src//" becomes "src/".
    if (path.EndsWith("/") || path.EndsWith("\\"))
        return path.Left(path.length() - 1);
    return path;
}

} // namespace

CatalogSettings CatalogSettings::Of(const Catalog::HeaderData& header) {
    CatalogSettings settings;
    settings.project = header.Project;
    settings.team = header.Team;
    settings.teamEmail = header.TeamEmail;
    settings.language = header.Language;
    settings.country = header.Country;
    // A catalog written by gettext's tools names its language by its locale code alone.
    if (settings.language.empty()) {
        // The country from the locale code fills in only where the header has none of its own.
        const LocaleNames named = localenames(header.GetHeader("Language"));
        settings.language = named.language;
        if (settings.country.empty())
            settings.country = named.country;
    }
    settings.charset = header.Charset;
    settings.sourceCodeCharset = header.SourceCodeCharset;
    settings.pluralForms = header.GetHeader(PLURAL_FORMS);
    settings.basePath = header.BasePath;
    settings.searchPaths = header.SearchPaths;
    settings.keywords = header.Keywords;
    return settings;
}

bool CatalogSettings::HoldsLineBreaksOrEot() const {
    bool found = false;
    // The flag is captured by reference because foreachtext takes the function by value; a copied
    // flag would lose the result.
    foreachtext(*this, [&found](const wxString& text) {
        found = found || text.find_first_of("\r\n\x04") != wxString::npos;
    });
    return found;
}

CatalogSettings CatalogSettings::OnOneLine() const {
    CatalogSettings settings = *this;
    foreachtext(settings, [](wxString& text) { text = Catalog::HeaderData::OneLine(text); });
    return settings;
}

void CatalogSettings::ApplyTo(Catalog::HeaderData& header) const {
    // Must be read before the first write to the header. For a header that names its language only
    // by "Language: de", this holds the language derived from "de", so unchanged settings do not
    // count as a change and the header's own language field stays empty.
    const CatalogSettings shown = Of(header);
    const bool localeChanged = language != shown.language || country != shown.country;
    if (localeChanged) {
        header.Language = language;
        header.Country = country;
    }
    header.Charset = charset;
    header.Team = team;
    header.TeamEmail = teamEmail;
    header.Project = project;
    header.BasePath = basePath;
    header.SourceCodeCharset = sourceCodeCharset;
    header.SearchPaths.clear();
    for (const wxString& path : searchPaths)
        header.SearchPaths.Add(withouttrailingslash(path));
    if (!header.SearchPaths.empty() && header.BasePath.empty())
        header.BasePath = ".";
    header.Keywords = keywords;
    if (pluralForms.empty())
        header.DeleteHeader(PLURAL_FORMS);
    else
        header.SetHeader(PLURAL_FORMS, pluralForms);
    // For a language without a known code the entry "Language" is left untouched.
    if (!LookupLanguageCode(language))
        return;
    // Built from the entry's present value, before it is replaced, because the modifier comes from
    // there.
    const wxString entry = languageentry(header.GetHeader("Language"), language, country);
    if (localeChanged)
        header.SetHeader("Language", entry);
    else
        header.FillLanguage(entry);
}

wxArrayString usedcharsets(const wxString& stored) {
    // This mode drops empty pieces, which the framing colons would otherwise produce:
    // ":utf-8:iso-8859-1:" gives just the two names.
    return wxStringTokenize(stored, ":", wxTOKEN_STRTOK);
}

wxArrayString sourcecodecharsets(const wxArrayString& used) {
    wxArrayString source;
    for (const wxString& charset : used) {
        // The comparison is case-sensitive and relies on the names being stored in lower case.
        if (charset.StartsWith("utf") || charset.StartsWith("iso"))
            source.Add(charset);
    }
    return source;
}

wxString withusedcharset(const wxString& stored, const wxString& charset) {
    const wxString name = charset.Lower();
    // The colons on both sides make whole names match: "iso-8859-1" is not found in
    // ":iso-8859-15:".
    if (stored.Contains(":" + name + ":"))
        return stored;
    // The list's own leading colon closes the new name: "ISO-8859-1" added to ":utf-8:" gives
    // ":iso-8859-1:utf-8:".
    return ":" + name + stored;
}

wxString SuggestFileName(const Catalog* catalog) {
    const wxString code = catalog ? catalog->GetLocaleCode() : wxString();
    return code.empty() ? wxString("default") : code;
}

wxString exportfilename(const wxString& fileName, const Catalog* catalog) {
    const wxString name = wxFileName(fileName).GetFullName();
    // The extension is kept and ".html" added: "de.po" gives "de.po.html", and without a file name
    // and a catalog the result is "default.html".
    return (name.empty() ? SuggestFileName(catalog) : name) + ".html";
}

SaveAsStart saveasstart(const Catalog* catalog, const wxString& current, const wxString& lastPath) {
    const wxFileName file(current);
    SaveAsStart start{file.GetPath(), file.GetFullName()};
    // Folder and name are replaced together, so a folder taken from `current` is never combined
    // with a proposed name.
    if (start.name.empty())
        start = {lastPath, SuggestFileName(catalog) + ".po"};
    return start;
}
