// What the editor window shows of an entry and how a field's text goes back into the catalog,
// without windows: the display form of a stored text, the stored form of an edited one, the
// tabs of the plural forms and the statistics line.
#pragma once

#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

class Catalog;
struct CatalogStatistics;

// The stored (escaped) text as a field shows it: a line break after every backslash-n pair,
// between quotation marks when `displayQuotes` is set.
wxString displayform(const wxString& stored, bool displayQuotes);
// The line-break insertion alone, for comments.
wxString withlinebreaks(const wxString& text);

// Longer texts are shown cut: the toolkit lays out a text field's and a list cell's text whole
// on every showing and keystroke, which for megabytes keeps the window from answering.
constexpr size_t FIELD_TEXT_LIMIT = 20000;
constexpr size_t LIST_TEXT_LIMIT = 200;
// What stands behind a text shown cut: an ellipsis and the length of the whole text.
wxString lengthmark(size_t length);
// The text, or its first `limit` characters and its length when it is longer.
wxString cuttext(const wxString& text, size_t limit);
// Whether a field shows the text cut, read-only.
inline bool istoolongforfield(const wxString& stored) {
    return stored.length() > FIELD_TEXT_LIMIT;
}
// What a field shows of a stored text: its display form, or for a text too long for a field the
// display form of its beginning on a line of its own and the length mark below.
wxString fieldform(const wxString& stored, bool displayQuotes);

// A field's text back in the stored form: line breaks (LF, CR LF) removed, the shown quotation
// marks dropped, inner quotation marks escaped, a backslash that begins no escape sequence of a
// catalog (or one that gives EOT) escaped as a backslash of the text, and control characters
// written as gettext writes them (withescapedcontrols), so that the catalog reads back with the
// text that the field showed.
wxString TransformNewval(const wxString& text, bool displayQuotes);

// gettext takes this character in a text for the end of a context and refuses a catalog whose
// texts hold it.
constexpr wchar_t CONTEXT_SEPARATOR = 4;

// Plural forms the editor gives a field of its own; a header asking for more gets this many.
constexpr unsigned MAX_PLURAL_FORMS = 20;

// The tab of one plural form: its label and whether the form takes the number 1.
struct PluralTab {
    wxString label;
    bool takesOne = false;
};
// The tabs of the catalog's plural forms (at most MAX_PLURAL_FORMS), labelled with an example
// number when the header's expression parses and some number of 0 to 999 takes the form.
std::vector<PluralTab> pluraltabs(const Catalog& catalog);
// The form that a text for the number 1 goes to: the first that takes 1, else 0; -1 without
// tabs.
int formforone(const std::vector<PluralTab>& tabs);

// The statistics line of the status bar; `waiting` entries still wait for their check.
wxString statusline(const CatalogStatistics& statistics, size_t waiting);
// The percentage of the statistics line: every fuzzy, bad and untranslated entry subtracted,
// one that is in two groups twice.
int statuspercent(const CatalogStatistics& statistics);

// The title of an editor window.
wxString editortitle(const wxString& fileName, bool modified);
