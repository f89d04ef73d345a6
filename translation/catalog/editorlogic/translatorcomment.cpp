#include "translation/catalog/editorlogic/translatorcomment.h"

#include <wx/tokenzr.h>

namespace {

// Every non-empty line of the text, changed by `line`, each followed by LF.
template <typename Change> wxString eachline(const wxString& text, Change line) {
    wxString result;
    wxStringTokenizer lines(text, "\r\n", wxTOKEN_STRTOK);
    while (lines.HasMoreTokens())
        result << line(lines.GetNextToken()) << '\n';
    return result;
}

} // namespace

wxString RemoveStartHash(const wxString& comment) {
    return eachline(comment, [](const wxString& line) { return line.Mid(2); });
}

wxString AddStartHash(const wxString& text) {
    return eachline(text, [](const wxString& line) { return "# " + line; });
}
