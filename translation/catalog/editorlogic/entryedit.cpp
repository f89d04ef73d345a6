#include "translation/catalog/editorlogic/entryedit.h"

#include <wx/intl.h>

#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogtext.h"
#include "translation/catalog/po/pluralforms.h"

wxString withlinebreaks(const wxString& text) {
    wxString shown = text;
    shown.Replace("\\n", "\\n\n");
    return shown;
}

wxString displayform(const wxString& stored, bool displayQuotes) {
    const wxString shown = withlinebreaks(stored);
    return displayQuotes ? "\"" + shown + "\"" : shown;
}

wxString lengthmark(size_t length) {
    return wxString::FromUTF8("\u2026 ") +
           wxString::Format(_("(%u characters)"), static_cast<unsigned>(length));
}

wxString cuttext(const wxString& text, size_t limit) {
    if (text.length() <= limit)
        return text;
    return text.Left(limit) + lengthmark(text.length());
}

wxString fieldform(const wxString& stored, bool displayQuotes) {
    if (!istoolongforfield(stored))
        return displayform(stored, displayQuotes);
    return withlinebreaks(stored.Left(FIELD_TEXT_LIMIT)) + "\n" + lengthmark(stored.length());
}

namespace {

void escapequotes(wxString& text) {
    if (text.StartsWith("\""))
        text.Prepend("\\");
    if (text.length() <= 1)
        return;
    for (size_t i = 1; i < text.length(); ++i) {
        if (text[i] == '"' && text[i - 1] != '\\') {
            text.insert(i, "\\");
            ++i;
        }
    }
    const size_t n = text.length();
    if (n > 1 && text[n - 1] == '\\' && text[n - 2] != '\\')
        text.RemoveLast();
}

} // namespace

wxString TransformNewval(const wxString& text, bool displayQuotes) {
    wxString stored = text;
    stored.Replace("\r\n", "");
    stored.Replace("\n", "");
    if (displayQuotes) {
        if (stored.StartsWith("\""))
            stored.erase(0, 1);
        if (stored.EndsWith("\""))
            stored.RemoveLast();
    }
    escapequotes(stored);
    return withescapedcontrols(stored);
}

std::vector<PluralTab> pluraltabs(const Catalog& catalog) {
    const unsigned count = std::min(catalog.GetPluralFormsCount(), MAX_PLURAL_FORMS);
    const wxCharBuffer expression = catalog.Header().GetHeader("Plural-Forms").ToAscii('_');
    const std::unique_ptr<PluralFormsCalculator> calculator =
        PluralFormsCalculator::make(expression.data());
    std::vector<PluralTab> tabs;
    for (unsigned form = 0; form < count; ++form) {
        const std::optional<unsigned> example =
            calculator ? calculator->examplenumber(static_cast<int>(form)) : std::nullopt;
        PluralTab tab;
        if (example) {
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
