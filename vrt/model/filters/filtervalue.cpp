/*
 * Turns the typed text of a filter cell into one int of flags, and those flags back into text.
 * Parse first rewrites the notation's characters as 1, X and 2, then joins the bits of every known
 * letter; FormatText goes the other way and translates the tips last. Write and Read pass the same
 * int through a two-byte field.
 */
#include "vrt/model/filters/filtervalue.h"

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnstream.h"
#include "cmn/core/cmntext.h"

#include <wx/log.h>

namespace {

constexpr int allTips = filterTip1 | filterTipX | filterTip2;
constexpr int allClasses = filterFavourite | filterNeutral | filterOutsider;

// The cell text with the tips written as in the notation "1X2".
wxString tipsas1x2(wxString text, int notation) {
    // The order matters: "1" has to become "X" before "3" becomes "1", or home tips would end as
    // "X". "310" goes through "3X0" and "1X0" to "1X2".
    if (notation == notationChina) {
        text.Replace("1", "X");
        text.Replace("3", "1");
        text.Replace("0", "2");
    } else if (notation == notationZA) {
        text.Replace("2", "X");
        text.Replace("3", "2");
    }
    return text;
}

// The bits of one letter of a cell; -1 for a letter that no cell knows.
int letterbits(wxUniChar letter, int row) {
    switch (static_cast<int>(letter.GetValue())) {
    case '1':
        return filterTip1;
    case 'X':
    case 'x':
    case 'N':
    case 'n':
    case '0':
        return filterTipX;
    case '2':
        return filterTip2;
    case 'A':
    case 'a':
        return filterFavourite;
    case 'B':
    case 'b':
        return filterNeutral;
    case 'C':
    case 'c':
        return filterOutsider;
    case '?':
    case '.':
        return filterAnyTip;
    case '*':
    case '+':
        return filterPlaceholder;
    case '=':
    case '-':
        // Row 5 gives 512 + (5 << 10) = 5632. The mask wraps row 64 to 0.
        return filterFixed | (row & filterPositionMask) << filterPositionShift;
    default:
        return -1;
    }
}

} // namespace

void FilterValue::Parse(const wxString& text, int row, int notation) {
    iFlags = 0;
    for (const wxUniChar letter : tipsas1x2(text, notation)) {
        const int bits = letterbits(letter, row);
        if (bits < 0) {
            wxLogDebug("Invalid value in cell?");
            continue;
        }
        iFlags |= bits;
    }
    // Full tips or full classes become the same flags as "?", so "1X2" (7), "ABC" (112) and "?"
    // (119) compare as equal.
    if ((iFlags & allTips) == allTips || (iFlags & allClasses) == allClasses) {
        iFlags |= filterAnyTip;
    }
}

wxString FilterValue::FormatText(int notation) const {
    wxString text = IsFixed() ? "=" : "";
    if ((iFlags & allTips) == allTips) {
        text += "?";
    } else {
        wxString tips;
        for (int tip = 0; tip < 3; ++tip) {
            if (Has(filterTip1 << tip)) {
                tips += astrRawTip[tip];
            }
        }
        // This runs before the class letters and "*" are added, so it gets tip characters alone.
        replace102(tips, notation, false);
        text += tips;
        const char* const classLetters[] = {"A", "B", "C"};
        for (int rank = 0; rank < 3; ++rank) {
            if (Has(filterFavourite << rank)) {
                text += classLetters[rank];
            }
        }
    }
    if (IsPlaceholder()) {
        text += "*";
    }
    return text;
}

// The largest value, 63 << 10 plus 512, 256 and 119, is 65399 and fits the two bytes.
int FilterValue::Write(wxOutputStream& stream) const {
    return filewrite(stream, &iFlags, sizeof iFlags, 0, 2);
}

int FilterValue::Read(wxInputStream& stream) {
    return fileread(stream, &iFlags, sizeof iFlags, 0, 2);
}
