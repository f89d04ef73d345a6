// The settings that a catalog keeps in its header as the catalog settings dialog shows them,
// the list of recently used charsets offered there, and the file names the editor proposes for
// a catalog.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include "translation/catalog/po/catalog.h"

// The header's settings, one text per field of the dialog.
struct CatalogSettings {
    wxString project;
    wxString team;
    wxString teamEmail;
    wxString language;
    wxString country;
    wxString charset;
    wxString sourceCodeCharset;
    // The entry "Plural-Forms"; empty when the header has none.
    wxString pluralForms;
    wxString basePath;
    wxArrayString searchPaths;
    wxArrayString keywords;

    // The header's settings; without a language of the tool's own entries, the language and
    // the country that the entry "Language" names by its locale code.
    static CatalogSettings Of(const Catalog::HeaderData& header);
    // True when a text holds a line break (CR or LF) or the character EOT, which a header entry
    // cannot hold.
    bool HoldsLineBreaksOrEot() const;
    // The settings with every text as a header entry holds it, on one line
    // (Catalog::HeaderData::OneLine).
    CatalogSettings OnOneLine() const;
    // Writes the settings into the header. A search path loses one trailing slash or
    // backslash; search paths under an empty base path set it to "."; an empty Plural-Forms
    // text removes that entry. The language and the country are written where they differ
    // from those the header shows (Of), so that a header naming its language by the entry
    // "Language" alone keeps it so; a known language gives that entry its locale code where the
    // language or the country changed, else fills it only where it is empty (FillLanguage). The
    // code names the country only where it has a code, and keeps the entry's modifier
    // ("sr_RS@latin") while the language stays.
    // Entries the settings do not name stay.
    void ApplyTo(Catalog::HeaderData& header) const;
};

// The charsets of the stored list "lexaro/used_charsets" (names framed by colons, most recent
// first), in its order, without the empty pieces.
wxArrayString usedcharsets(const wxString& stored);
// The charsets of that list a source file can be in: those beginning with "utf" or "iso".
wxArrayString sourcecodecharsets(const wxArrayString& used);
// The stored list once `charset` has been used: unchanged when it holds the lower-cased name
// already, else with that name in front.
wxString withusedcharset(const wxString& stored, const wxString& charset);

// The base name the editor proposes for a catalog's files: its locale code, "default" without
// a catalog or a code.
wxString SuggestFileName(const Catalog* catalog);
// The name proposed for the HTML export of the catalog kept in `fileName` (empty while it was
// never saved).
wxString exportfilename(const wxString& fileName, const Catalog* catalog);

// Where the save-as question starts: the folder and name of `current`, or for a catalog never
// saved the folder `lastPath` and the proposed name with ".po".
struct SaveAsStart {
    wxString directory;
    wxString name;
};
SaveAsStart saveasstart(const Catalog* catalog, const wxString& current, const wxString& lastPath);
