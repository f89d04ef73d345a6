/*
 * Exports the rows of an 18-match document as nested XML elements and tests whether those rows
 * keep the system's rule. The check and the writer both take their line indices from
 * exportedlines, so the same document and view give them the same rows. WritePcsFile does not run
 * CheckChampionRule itself. Rows are cut into tickets, and each element passes through one
 * PcsWriter, whose failure flag ends the output early.
 */
#include "vrt/model/files/championexport.h"

#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <array>
#include <vector>
#include <wx/intl.h>

namespace {

// A tip 1, X or 2 at a match that carries tips.
bool isrealtip(const Match& match, int line) {
    // bHasTips comes first, so the tips of a match without any are not read.
    return match.bHasTips && match.pcTips[static_cast<std::size_t>(line)] <= tipAway;
}

// Reads 18 matches whatever iCalcMatches says, so CheckChampionRule compares that number first.
bool fitsrow(const TipsDocumentModel& doc, int line) {
    int selected = 0;
    for (int m = 0; m < championMatches; ++m) {
        const bool tipped = isrealtip(doc.aMatches[static_cast<std::size_t>(m)], line);
        if (m < championObligatory && !tipped) {
            return false;
        }
        selected += m >= championObligatory && tipped ? 1 : 0;
    }
    // Tips at matches 1 to 13 give 8 here and fit; one more at match 14 gives 9 and does not.
    return selected == championSelected;
}

// The tips of one line, "1", "X", "2" or "-" per match, separated by commas; the system reads
// these letters whatever notation the document shows.
wxString pcsrow(const TipsDocumentModel& doc, int line) {
    static constexpr std::array<char, 3> letters{'1', 'X', '2'};
    wxString row;
    for (int m = 0; m < doc.iCalcMatches; ++m) {
        const Match& match = doc.aMatches[static_cast<std::size_t>(m)];
        if (m > 0) {
            row += ',';
        }
        row += isrealtip(match, line) ? letters[match.pcTips[static_cast<std::size_t>(line)]] : '-';
    }
    return row;
}

// Writes the elements of the file, each ended by CR, and nothing more once the stream failed.
class PcsWriter {
public:
    explicit PcsWriter(wxOutputStream& out) : m_out(out) {}

    void Open(const wxString& tag) { Carve(tag, wxString(), 1); }
    void Close(const wxString& tag) { Carve(tag, wxString(), 4); }
    void Element(const wxString& tag, const wxString& value) { Carve(tag, value, 7); }
    bool IsOk() const { return !m_failed && m_out.IsOk(); }

private:
    void Carve(const wxString& tag, const wxString& value, int parts) {
        // A true result of carvexml counts as failure, and the short circuit skips further calls
        // once one has failed.
        m_failed = m_failed || carvexml(m_out, tag, value, parts, true);
    }

    wxOutputStream& m_out;
    bool m_failed = false;
};

// Only a choice of 1 to 3 jokers per ticket with a maximum above 0 asks for jokers.
void writejokers(PcsWriter& writer, const ChampionJokers& jokers) {
    if (jokers.iJokerChoice < 0 || jokers.iJokerChoice >= jokerNone || jokers.iMaxJokers <= 0) {
        return;
    }
    writer.Open("joker");
    writer.Element("anzahlJokerProSchein", wxString::Format("%d", jokers.iJokerChoice + 1));
    writer.Element("maximaleJokerAnzahl", wxString::Format("%d", jokers.iMaxJokers));
    writer.Close("joker");
}

void writetickets(PcsWriter& writer, const TipsDocumentModel& doc, const std::vector<int>& lines) {
    const auto perTicket = static_cast<std::size_t>(championlinesperticket(doc));
    // The clamped step is at least 1, so the loop advances. With 30 rows and 13 per ticket the
    // tickets hold 13, 13 and 4.
    for (std::size_t first = 0; first < lines.size() && writer.IsOk(); first += perTicket) {
        writer.Open("schein");
        const std::size_t end = std::min(first + perTicket, lines.size());
        for (std::size_t row = first; row < end && writer.IsOk(); ++row) {
            writer.Element("totoTipp", pcsrow(doc, lines[row]));
        }
        writer.Close("schein");
    }
}

} // namespace

bool CheckChampionRule(const TipsDocumentModel& doc, const ExportView& view) {
    if (doc.iCalcMatches != championMatches) {
        return false;
    }
    const std::vector<int> lines = exportedlines(doc, view);
    // all_of is true for an empty range, so an export without rows has to be turned down
    // separately.
    return !lines.empty() &&
           std::all_of(lines.begin(), lines.end(), [&doc](int line) { return fitsrow(doc, line); });
}

int championlinesperticket(const TipsDocumentModel& doc) {
    return std::clamp(doc.iLinesPerTicket, 1, championLinesPerTicket);
}

wxString LinesPerTicketLabel(const TipsDocumentModel& doc) {
    // The translated text carries the mnemonic mark &, which must not show in front of the number.
    wxString label = _("L&ines per Ticket");
    label.Replace("&", "");
    return label + wxString::Format(": %d", championlinesperticket(doc));
}

int maxjokersfromtext(const wxString& text, bool decimalComma) {
    const std::optional<DecimalNumber> number = stringtowholenumber(text, decimalComma);
    if (!number) {
        return defaultMaxJokers;
    }
    // Clamping as long long before the cast keeps a huge entry from wrapping; 70000 becomes 65000.
    return static_cast<int>(std::clamp<long long>(number->Rounded(1), 0, maxJokers));
}

bool WritePcsFile(wxOutputStream& out, const TipsDocumentModel& doc, const ExportView& view,
                  const ChampionJokers& jokers) {
    const std::vector<int> lines = exportedlines(doc, view);
    if (lines.empty() || !out.IsOk()) {
        // Without rows not even the outer element is written, which counts as success while the
        // stream is in order.
        return out.IsOk();
    }
    PcsWriter writer(out);
    writer.Open("oelg");
    writer.Element("versionsNr", "2.0");
    writer.Element("wsArt", "24");
    writer.Element("tnDauer", "1");
    writejokers(writer, jokers);
    writetickets(writer, doc, lines);
    writer.Close("oelg");
    return writer.IsOk();
}
