// Writing the calculated lines of a document as a text file: plain text with Windows, Unix or
// Mac line ends, text with commas between the tips, and the two Totocalcio column files.
#pragma once

#include <vector>
#include <wx/stream.h>
#include <wx/string.h>

class Match;
class TipsDocumentModel;

// The export types, numbered as the filters of the file dialog.
enum TextExportType : int {
    exportWindows = 0,
    exportUnix = 1,
    exportMac = 2,
    exportCommas = 3,
    exportTotocalcio = 4,
    exportTotocalcioSpecial = 5,
    // The Austrian System Champion file, written by WritePcsFile (championexport.h).
    exportChampion = 6,
};

// Totocalcio files hold the tips of exactly this many matches.
inline constexpr int totocalcioMatches = 14;

// What the view shows: only the kept lines (removed lines hidden) or all lines, and whether
// exports always follow the order by tips 1-X-2 instead of the view's order.
struct ExportView {
    bool bKeptOnly = false;
    bool bSortBy1X2 = false;
};

// The line end of line-end number `number`: 0 and 3 CR LF, 1 LF, 2 CR, 5 the byte 0x0E;
// empty for any other number.
wxString geteol(int number);

// The line indices of the exported rows, in the view's order.
std::vector<int> exportedlines(const TipsDocumentModel& doc, const ExportView& view);

// The character of the tip of `match` at line index `line` for export type `type`.
char exporttipchar(const Match& match, int line, int type);

// Writes the exported rows of the document for types 0 to 5; stops adding pieces once the
// stream reports an error. Returns whether the stream is still in order.
bool writetextfile(wxOutputStream& out, const TipsDocumentModel& doc, int type,
                   const ExportView& view);

// Whether some exported row has, at one of the calculated matches, a match without tips or a
// tip other than 1, X or 2.
bool exporthasmissingtips(const TipsDocumentModel& doc, const ExportView& view);

// The matches in use whose tips are present.
int countmatcheswithtips(const TipsDocumentModel& doc);

// Whether the document can be written as a Totocalcio file: 14 calculated matches, all with
// tips, and no exported row with a missing tip.
bool fitstotocalcio(const TipsDocumentModel& doc, const ExportView& view);
