// Helpers of the PO writer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <wx/string.h>

#include "translation/catalog/po/catalog.h"

// A message text in the form that stands between the quotes of a "msgid", "msgid_plural",
// "msgctxt" or "msgstr" line: split into one quoted line per escaped line feed, after a first
// line with an empty string. A text without an inner escaped line feed stays on one line.
wxString FormatStringForFile(const wxString& text);

// The current local time as a PO header time stamp: "2024-03-01 09:05+0100", in UTC
// "2024-03-01 08:05+0000".
wxString GetCurrentTimeRFC822();

// The PO file, in UTF-8 with LF line ends, of the entries `entries` of `catalog`, in that
// order, under `header` (whose charset becomes UTF-8), as Save writes them; `lines` gets the
// line of each entry's msgid. The catalog stays as it is, and its entries are written without
// being copied. Nothing when a text is no Unicode text.
std::optional<std::string> entriesfile(const Catalog& catalog, const std::vector<int>& entries,
                                       Catalog::HeaderData& header, std::vector<unsigned>& lines);

// Replaces `file` by a file that holds `bytes`, as the program replaces every file
// (replacingfile.h). When that fails the log tells that the file could not be written and the
// reason the system gave; false then.
bool replacefileortell(const wxString& file, std::string_view bytes);
