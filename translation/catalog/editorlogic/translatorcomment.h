// A translator's comment between the form in which a catalog entry stores it (every line
// beginning with "#" and a blank) and the plain lines the translator edits.
#pragma once

#include <wx/string.h>

// The lines without the "#" they begin with and one blank after it, each followed by LF.
// Empty lines are dropped, CR and LF both end a line.
wxString RemoveStartHash(const wxString& comment);
// Every non-empty line as "# " + the line + LF; CR and LF both end a line.
wxString AddStartHash(const wxString& text);
// The comment as the comment window shows it: RemoveStartHash of its lines, cut when it is too
// long for a field.
wxString commentform(const wxString& comment);
