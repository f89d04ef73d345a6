/*
 * Resolves a source reference to a path and line, works out which lines to show around it, and
 * fills the external editor's command with both.
 */
#include "translation/catalog/editorlogic/sourcereference.h"

#include <algorithm>
#include <wx/filename.h>

#include "translation/catalog/gettext/commandtemplate.h"

SourceReference resolvereference(const wxString& basePath, const wxString& reference) {
    // Searching from the end keeps a drive letter's colon in the file part: "C:\src\a.c:12" splits
    // into "C:\src\a.c" and "12".
    const int colon = reference.Find(':', true);
    const wxString file = colon == wxNOT_FOUND ? wxString() : reference.Left(colon);
    const wxString linePart =
        (colon == wxNOT_FOUND ? reference : reference.Mid(colon + 1)).BeforeFirst('(');
    SourceReference resolved;
    // Text that is not wholly a number, such as "12abc", counts as no line.
    if (!linePart.ToLong(&resolved.line, 10))
        resolved.line = 0;
    wxFileName name(file);
    name.Normalize(wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_DOTS, basePath);
    resolved.path = name.GetFullPath();
    return resolved;
}

long LineWindow::SelectedRow(long line) const {
    return line >= first && line <= last ? line - first : -1;
}

LineWindow linewindow(long line, long count) {
    LineWindow window;
    window.first = line > 40 ? line - 40 : 1;
    window.last = std::min(line + 39, count);
    return window;
}

std::vector<wxString> editorarguments(const wxString& command, const SourceReference& reference) {
    const wxString line = reference.line != 0 ? wxString::Format("%ld", reference.line) : "";
    std::vector<wxString> arguments;
    for (const wxString& word : commandwords(command)) {
        const wxString argument = fillplaceholders(word, {{'f', reference.path}, {'l', line}});
        if (!argument.empty())
            arguments.push_back(argument);
    }
    return arguments;
}
