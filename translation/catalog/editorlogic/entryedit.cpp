/*
 * Turns an entry's stored, escaped text into what the editor shows, and turns edited text back.
 * fieldform first compares the stored length with the field limit, then either sends the whole
 * text through displayform or shows its beginning with a length mark. TransformNewval goes the
 * other way: it removes the line breaks and quotation marks that the display added before it
 * escapes what is left. The remaining functions build the plural tabs, pick the tab for the number
 * 1 and compose the status line and window title; they keep no state between calls.
 */
#include "translation/catalog/editorlogic/entryedit.h"

#include <wx/intl.h>

#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogtext.h"
#include "translation/catalog/po/pluralforms.h"

wxString withlinebreaks(const wxString& text) {
    wxString shown = text;
    // The escape pair stays visible and a real line break is added after it, so TransformNewval
    // can drop each real break and still keep the pair.
    shown.Replace("\\n", "\\n\n");
    return shown;
}

wxString displayform(const wxString& stored, bool displayQuotes) {
    const wxString shown = withlinebreaks(stored);
    return displayQuotes ? "\"" + shown + "\"" : shown;
}

wxString lengthmark(size_t length) {
    // The ellipsis stays outside the translatable format. The cast matches %u, since size_t can be
    // wider than unsigned.
    return wxString::FromUTF8("\u2026 ") +
           wxString::Format(_("(%u characters)"), static_cast<unsigned>(length));
}

wxString cuttext(const wxString& text, size_t limit) {
    // The limit does not count the mark, so a cut result is longer than `limit`; a text of exactly
    // `limit` characters comes back whole.
    if (text.length() <= limit)
        return text;
    return text.Left(limit) + lengthmark(text.length());
}

wxString fieldform(const wxString& stored, bool displayQuotes) {
    if (!istoolongforfield(stored))
        return displayform(stored, displayQuotes);
    // The cut form carries no quotation marks even when they are switched on. It must not be
    // passed to TransformNewval, which would take the length mark for part of the text.
    return withlinebreaks(stored.Left(FIELD_TEXT_LIMIT)) + "\n" + lengthmark(stored.length());
}

namespace {

// The text as a string of a catalog: an escape sequence stays, a quotation mark is escaped, and
// a backslash that begins no escape sequence gettext takes (or one that gives EOT) is a
// backslash of the text, escaped.
wxString escapedstring(const wxString& text) {
    const std::wstring_view chars = viewof(text);
    wxString escaped;
    escaped.reserve(chars.size());
    // The loop header has no increment because the step varies: an escape sequence moves on by its
    // own length, anything else by one character.
    for (size_t at = 0; at < chars.size();) {
        const wchar_t c = chars[at];
        if (c == '"') {
            escaped += L"\\\"";
        } else if (c != '\\') {
            escaped += c;
        } else if (const std::optional<EscapeSequence> escape = escapeat(chars, at);
                   escape && escape->value != CONTEXT_SEPARATOR) {
            // The sequence is copied and skipped as a whole, so that its later characters are not
            // examined again as if they stood alone.
            escaped.append(chars.data() + at, escape->length);
            at += escape->length;
            continue;
        } else {
            // Doubling the backslash makes the characters after it plain text: a typed \004, whose
            // value is the context separator, is stored as \\004.
            escaped += L"\\\\";
        }
        ++at;
    }
    return escaped;
}

} // namespace

wxString TransformNewval(const wxString& text, bool displayQuotes) {
    wxString stored = text;
    // CR LF pairs go first; removing the line feeds first would leave the carriage returns behind
    // in the text.
    stored.Replace("\r\n", "");
    stored.Replace("\n", "");
    if (displayQuotes) {
        // This must come before escaping, which would turn the outer marks into \" pairs. Each
        // side is tested by itself, so a mark the user deleted is not missed, and a field holding
        // a single quotation mark gives an empty text.
        if (stored.StartsWith("\""))
            stored.erase(0, 1);
        if (stored.EndsWith("\""))
            stored.RemoveLast();
    }
    return withescapedcontrols(escapedstring(stored));
}

std::vector<PluralTab> pluraltabs(const Catalog& catalog) {
    const unsigned count = std::min(catalog.GetPluralFormsCount(), MAX_PLURAL_FORMS);
    // The buffer is held in a variable so that the pointer passed to make stays valid; characters
    // outside ASCII become underscores.
    const wxCharBuffer expression = catalog.Header().GetHeader("Plural-Forms").ToAscii('_');
    const std::unique_ptr<PluralFormsCalculator> calculator =
        PluralFormsCalculator::make(expression.data());
    std::vector<PluralTab> tabs;
    for (unsigned form = 0; form < count; ++form) {
        const std::optional<unsigned> example =
            calculator ? calculator->examplenumber(static_cast<int>(form)) : std::nullopt;
        PluralTab tab;
        if (example) {
            // With the rule n != 1, the number 1 alone takes form 0, so that tab reads Form 0
            // (e.g. "1") and is the one formforone returns.
            tab.label = wxString::Format(_("Form %i (e.g. \"%u\")"), form, *example);
            tab.takesOne = *example == 1;
        } else {
            tab.label = wxString::Format(_("Form %i"), form);
        }
        tabs.push_back(tab);
    }
    return tabs;
}

int formforone(const std::vector<PluralTab>& tabs) {
    for (size_t form = 0; form < tabs.size(); ++form) {
        if (tabs[form].takesOne)
            return static_cast<int>(form);
    }
    return tabs.empty() ? -1 : 0;
}

int statuspercent(const CatalogStatistics& statistics) {
    if (statistics.all == 0)
        return 0;
    // Multiplying before dividing keeps the integer division from giving 0 for any partly
    // translated catalog. The result is cut, not rounded: 199 good entries of 200 give 99. With 10
    // entries, one of them both fuzzy and bad, the result is (10 - 1 - 1) * 100 / 10 = 80.
    return (statistics.all - statistics.badTokens - statistics.fuzzy - statistics.untranslated) *
           100 / statistics.all;
}

wxString statusline(const CatalogStatistics& statistics, size_t waiting) {
    wxString line = wxString::Format(
        _("%i %% translated, %i strings (%i fuzzy, %i bad tokens, %i unchecked, %i not "
          "translated)"),
        statuspercent(statistics), statistics.all, statistics.fuzzy, statistics.badTokens,
        statistics.unchecked, statistics.untranslated);
    if (waiting > 0)
        line << "    "
             << wxString::Format(_("[checking translations: %i left]"), static_cast<int>(waiting));
    return line;
}

wxString editortitle(const wxString& fileName, bool modified) {
    wxString title = "Lexaro : " + fileName;
    if (modified)
        title << _(" (modified)");
    return title;
}
