#include "translation/catalog/editorlogic/translatorcomment.h"

#include "translation/catalog/editorlogic/entryedit.h"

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

// A line that begins with "#" loses it and one blank after it, as gettext reads a translator's
// comment; any other line stays whole.
wxString RemoveStartHash(const wxString& comment) {
    return eachline(comment, [](const wxString& line) {
        if (!line.StartsWith("#"))
            return line;
        return line.Mid(line.StartsWith("# ") ? 2 : 1);
    });
}

wxString AddStartHash(const wxString& text) {
    return eachline(text, [](const wxString& line) { return "# " + line; });
}

// A backslash and "n" in a comment are text, not a line break: the window shows the comment's
// lines as they are, so that an edit in it stores them as they were.
wxString commentform(const wxString& comment) {
    if (!istoolongforfield(comment))
        return RemoveStartHash(comment);
    return RemoveStartHash(comment.Left(FIELD_TEXT_LIMIT)) + "\n" + lengthmark(comment.length());
}
