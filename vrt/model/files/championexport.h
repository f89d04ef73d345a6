// Writing the calculated lines of an 18-match system as the XML file (*.pcs) that the Austrian
// System Champion pools system reads, and the rule its lines must keep.
#pragma once

#include "vrt/model/files/textexport.h"

#include <wx/stream.h>
#include <wx/string.h>

class TipsDocumentModel;

// The system's lines: 18 matches, the first 5 tipped in every line and 8 of the other 13.
inline constexpr int championMatches = 18;
inline constexpr int championObligatory = 5;
inline constexpr int championSelected = 8;
// A ticket of the system holds at most this many lines.
inline constexpr int championLinesPerTicket = 13;

// The joker choices 0, 1 and 2 give 1, 2 or 3 jokers per ticket; this one none.
inline constexpr int jokerNone = 3;
inline constexpr int defaultMaxJokers = 50;
inline constexpr int maxJokers = 65000;

// The joker options of one export.
struct ChampionJokers {
    int iJokerChoice = jokerNone;
    // The most jokers of the whole system, 0 to maxJokers.
    int iMaxJokers = defaultMaxJokers;
};

// Whether the exported rows fit the system: 18 calculated matches and at least one row, each
// row with a tip 1, X or 2 at matches 1 to 5 and at exactly 8 of matches 6 to 18.
bool CheckChampionRule(const TipsDocumentModel& doc, const ExportView& view);

// The lines of one ticket in the file: the document's lines per ticket, at most 13.
int championlinesperticket(const TipsDocumentModel& doc);

// "Lines per Ticket: n" with the lines of one ticket in the file.
wxString LinesPerTicketLabel(const TipsDocumentModel& doc);

// The maximum of jokers typed as `text`, a whole number read as its entry reads it (with the
// digit groups of the decimal-comma setting `decimalComma`): rounded, kept within 0 to
// maxJokers; 50 when the text is no number.
int maxjokersfromtext(const wxString& text, bool decimalComma);

// Writes the exported rows as the system's file; nothing when there is no row. Stops at the
// first stream error and returns whether the stream is still in order.
bool WritePcsFile(wxOutputStream& out, const TipsDocumentModel& doc, const ExportView& view,
                  const ChampionJokers& jokers);
