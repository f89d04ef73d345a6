/*
 * Turns calculated lines into text, one character per match, and tells whether a document suits
 * the Totocalcio layout. exportedlines settles which lines go out and in what order; the writer
 * and the missing-tip test both walk its result, so they agree on the rows. Each row is built in
 * memory and passed to writepiece, which leaves the stream alone after an error.
 */
#include "vrt/model/files/textexport.h"

#include "cmn/core/cmnglobals.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/linesort.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

// The line-end number each export type asks for.
int eolnumber(int type) {
    // Types 0 to 2 equal their line-end numbers and pass through the default; exportCommas shares
    // CR LF with exportWindows.
    switch (type) {
    case exportCommas:
        return 0;
    case exportTotocalcio:
        return 2;
    case exportTotocalcioSpecial:
        return 5;
    default:
        return type;
    }
}

bool istotocalcio(int type) {
    return type == exportTotocalcio || type == exportTotocalcioSpecial;
}

bool writepiece(wxOutputStream& out, const std::string& piece) {
    if (out.IsOk() && !piece.empty()) {
        out.Write(piece.data(), piece.size());
    }
    return out.IsOk();
}

// The order slot the rows follow.
int exportslot(const TipsDocumentModel& doc, const ExportView& view) {
    // Slot 0 also serves a sort kind outside the known range, which must not be used as an index
    // below.
    if (view.bSortBy1X2 || doc.iSortKind < sortTips || doc.iSortKind > sortUnsorted) {
        return 0;
    }
    return g_sortindex[static_cast<std::size_t>(doc.iSortKind)] +
           doc.aiSortOptions[static_cast<std::size_t>(doc.iSortKind)];
}

} // namespace

wxString geteol(int number) {
    switch (number) {
    case 0:
    case 3:
        return "\r\n";
    case 1:
        return "\n";
    case 2:
        return "\r";
    case 5:
        return wxString(wxUniChar(0x0E));
    default:
        return wxString();
    }
}

std::vector<int> exportedlines(const TipsDocumentModel& doc, const ExportView& view) {
    const int rows = view.bKeptOnly ? doc.decimation.iKeptLines : doc.iCalcLines;
    const int slot = exportslot(doc, view);
    std::vector<int> lines;
    for (int row = 0; row < rows; ++row) {
        const SystemLine& record = *doc.apLines[static_cast<std::size_t>(row)];
        // The kept lines have their own orders: position r of the full order is not the r-th
        // kept line once lines are removed.
        lines.push_back(view.bKeptOnly ? record.aiKeptOrder[slot] : record.aiSortSlot[slot]);
    }
    return lines;
}

char exporttipchar(const Match& match, int line, int type) {
    const unsigned char tip = match.pcTips[static_cast<std::size_t>(line)];
    if (!match.bHasTips || tip > tipAway) {
        return '-';
    }
    if (istotocalcio(type)) {
        // Each digit is the bit 1 << tip, the form in which digittips in textimport.cpp reads
        // several tips from one digit, such as 5 for 1 and 2.
        static constexpr std::array<char, 3> digits{'1', '2', '4'};
        return digits[tip];
    }
    const int notation = match.pDocument->iTipNotation;
    const wxString& tips = astr102[notation >= 0 && notation < 5 ? notation : 0];
    const wxUniChar character = tips[tip];
    // The file takes one byte per tip, so a wider character becomes '?'.
    return character.GetValue() > 255 ? '?' : static_cast<char>(character.GetValue());
}

bool writetextfile(wxOutputStream& out, const TipsDocumentModel& doc, int type,
                   const ExportView& view) {
    const std::string eol = geteol(eolnumber(type)).ToStdString();
    const std::vector<int> lines = exportedlines(doc, view);
    if (istotocalcio(type)) {
        writepiece(out, eol);
    }
    for (const int line : lines) {
        std::string row;
        for (int m = 0; m < doc.iCalcMatches; ++m) {
            if (type == exportCommas && m > 0) {
                row += ',';
            }
            row += exporttipchar(doc.aMatches[static_cast<std::size_t>(m)], line, type);
        }
        if (!writepiece(out, row) || !writepiece(out, eol)) {
            return false;
        }
    }
    if (istotocalcio(type)) {
        // The trailer: the row count right-aligned in 14 characters (a count of 0 shows no
        // digit), then "0" and 13 blanks.
        std::array<char, 32> count{};
        // For 25 rows this gives 12 blanks and "25".
        std::snprintf(count.data(), count.size(), "%*.d", 14, static_cast<int>(lines.size()));
        if (writepiece(out, count.data()) && writepiece(out, eol)) {
            writepiece(out, std::string(1, '0').append(13, ' '));
        }
    }
    return out.IsOk();
}

bool exporthasmissingtips(const TipsDocumentModel& doc, const ExportView& view) {
    for (const int line : exportedlines(doc, view)) {
        for (int m = 0; m < doc.iCalcMatches; ++m) {
            const Match& match = doc.aMatches[static_cast<std::size_t>(m)];
            if (!match.bHasTips || match.pcTips[static_cast<std::size_t>(line)] > tipAway) {
                return true;
            }
        }
    }
    return false;
}

int countmatcheswithtips(const TipsDocumentModel& doc) {
    int count = 0;
    // Counts over iMatches, not iCalcMatches, so fitstotocalcio also turns down 14 calculated
    // matches when a 15th match in use has tips.
    for (int m = 0; m < doc.iMatches; ++m) {
        count += doc.aMatches[static_cast<std::size_t>(m)].bHasTips ? 1 : 0;
    }
    return count;
}

bool fitstotocalcio(const TipsDocumentModel& doc, const ExportView& view) {
    // The row scan builds the whole list of lines, so it runs only after both counts hold.
    return doc.iCalcMatches == totocalcioMatches &&
           countmatcheswithtips(doc) == totocalcioMatches && !exporthasmissingtips(doc, view);
}
