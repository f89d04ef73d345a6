// Helpers of the PO writer.
#pragma once

#include <wx/string.h>

// A message text in the form that stands between the quotes of a "msgid", "msgid_plural",
// "msgctxt" or "msgstr" line: split into one quoted line per escaped line feed, after a first
// line with an empty string. A text without an inner escaped line feed stays on one line.
wxString FormatStringForFile(const wxString& text);

// The current local time as a PO header time stamp: "2024-03-01 09:05+0100".
wxString GetCurrentTimeRFC822();
