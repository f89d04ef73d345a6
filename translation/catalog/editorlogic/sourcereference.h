// The references of catalog entries to the places in the sources where their strings are used,
// "file:line", as the file viewer shows them and the external editor opens them.
#pragma once

#include <vector>
#include <wx/string.h>

struct SourceReference {
    // The file as an absolute path without "." and ".." components.
    wxString path;
    // The line, 0 when the reference names none.
    long line = 0;
};

// Splits the reference at its last colon: the file before it (empty without a colon) is
// resolved against `basePath`, with a leading "~" expanded; the text after it (the whole
// reference without a colon), cut at its first "(", is the line.
SourceReference resolvereference(const wxString& basePath, const wxString& reference);

// The lines of a file that the viewer shows around a line: from 40 lines before it to 39 after,
// within the file's `count` lines. Empty (last < first) when the line lies beyond the end.
struct LineWindow {
    long first = 1;
    long last = 0;
    // The row of the reference's line, -1 when it is not shown.
    long SelectedRow(long line) const;
};
LineWindow linewindow(long line, long count);

// The external editor's command line as an argument array: the configured command is split into
// words as a shell would (quotes group, no expansion), then in every word "%f" becomes the
// file's path and "%l" the line (nothing without a line). A path with blanks or quotes stays one
// argument; a word that becomes empty is dropped.
std::vector<wxString> editorarguments(const wxString& command, const SourceReference& reference);
