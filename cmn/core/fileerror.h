// What the user is told when a file could not be read or written: the program's own text, then
// the file and the reason the system gave, in the user's language.
#pragma once

#include <wx/string.h>

enum class FileAccess { reading, writing };

// The program's own error numbers, beside the system's (errno, all positive): a name that leads to
// something other than a regular file, which the program neither saves over nor reads as its
// file. A folder is the system's EISDIR.
constexpr int ERROR_FIFO = -1;
constexpr int ERROR_DEVICE = -2;
constexpr int ERROR_SOCKET = -3;

// The error number of what is not a regular file, by its type (st_mode): EISDIR for a folder, one
// of the numbers above for a FIFO, a device or a socket, EEXIST for anything else; 0 for a regular
// file.
int nodeerror(unsigned mode);

// The reason for the system's error number `error` (errno) as a sentence: "The folder is
// write-protected.", "The disk is full.", "The file was not found.", ...; where the program has
// no words of its own, the system's text. Empty for 0, an error the system did not name. `path`
// is the file that was to be read or written: a write-protected file is told from its folder, and
// what a link leads to from what stands at the name itself.
wxString fileerrorreason(int error, const wxString& path, FileAccess access);

// `message`, then, after an empty line, the file (unless the message names it) and the reason
// when there is one.
wxString fileerrormessage(const wxString& message, const wxString& path, const wxString& reason);
wxString fileerrormessage(const wxString& message, const wxString& path, int error,
                          FileAccess access);

// The reason of a file that was read but held what the program cannot read.
wxString damagedfilereason();
