// The cells of the input window as the document takes them: one row per match in use with the
// match's name, the "Int." mark of an interim result, the result, the chances of home win, draw
// and away win in per cent, three odds per bookmaker and the notes. Every cell is checked before
// anything is written; the first unreadable cell ends the check with its message.
#pragma once

#include <optional>
#include <vector>
#include <wx/string.h>

#include "cmn/core/gridcells.h"
#include "vrt/model/tips/match.h"

class TipsDocumentModel;

// The columns of the grid for B bookmakers: the odds of bookmaker k stand in the three columns
// from inputFirstOddsColumn + 3k, and the notes in the last column, 3B + 6.
constexpr int inputNameColumn = 0;
constexpr int inputInterimColumn = 1;
constexpr int inputResultColumn = 2;
constexpr int inputFirstChanceColumn = 3;
constexpr int inputFirstOddsColumn = 6;
constexpr int inputcolumns(int bookmakers) {
    return 3 * bookmakers + 7;
}

// The result of a result cell's text in the tip notation (0 "1X2", 1 "102", 2 "1N2", 3 "310",
// 4 "123"): 0 home win, 1 draw, 2 away win, -1 for the empty text; nothing when unreadable.
std::optional<int> readresult(const wxString& text, int notation);

struct InputRow {
    wxString name;
    wxString notes;
    int result = -1;
    bool interim = false;
    // Home and away chance in per mille, -1 for none.
    ChancePair chances{-1, -1};
    // One set per bookmaker shown, -1 for an empty cell.
    ArrayOfQuotes quotes;
};

using InputError = CellError;

struct InputCheck {
    std::vector<InputRow> rows;
    std::optional<InputError> error;
};

// Checks the texts of the grid, a table of the matches in use by inputcolumns(B) columns, for the
// document's tip notation. Chances and odds are read exactly as typed with either decimal
// separator (stringtofraction), and named in the messages as the cells show them and read them,
// with the decimal comma or the decimal point of the setting and without digit groups. The
// chances typed in a row must add up to exactly 100, or one empty chance gets the rest; a row
// without chances (all empty, or one empty and the others 0) gets none. The chances are kept in
// whole per mille adding up to 1000: each typed chance rounded half away from zero, unless the
// rounded ones would not add up, when the largest remainders are rounded up (33.35, 33.35 and
// 33.30 give 334, 333 and 333). Odds are rounded half away from zero on their digits. The "Int."
// mark is read as its check box shows it (readcheckmark).
InputCheck checkinputcells(const CellTable& cells, int notation, bool decimalComma);

// What writing the rows changed in the document.
struct InputChanges {
    bool any = false;
    bool results = false;
    bool chances = false;
};

// Writes the rows into the matches of the same number: names, notes, results, interim marks,
// chances and odds. After a change of the chances or odds every match in use takes its chances
// anew (those entered, else those of its odds); after a change of the results the correct tips
// are to be counted and sorted anew.
InputChanges writeinputrows(TipsDocumentModel& doc, const std::vector<InputRow>& rows);
