// Lines of the program's log.
//
// The log is the application's log window once it exists; before that, and when another
// log target is active, lines are dropped. Log lines never become message boxes.
#pragma once

#include <wx/string.h>

// Writes one line of plain text. The text is never taken as a format, so it may hold
// user text such as file names and document titles.
void logmessage(const wxString& text);

// Writes one printf-style line: the format must be a text of the program, the arguments
// carry everything else.
template <typename... Args>
requires(sizeof...(Args) > 0) void logmessage(const wxString& format, const Args&... args) {
    logmessage(wxString::Format(format, args...));
}
