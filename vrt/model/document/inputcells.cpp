#include "vrt/model/document/inputcells.h"

#include <algorithm>
#include <wx/translation.h>

#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/linesort.h"

namespace {

// Per mille of a whole match: the chances of a row add up to it.
constexpr int wholeChance = 1000;

const char* const resultTexts123 =
    wxTRANSLATE("'Result' is unreadable!\nValid entries are '1', '2' and '3'.");
const char* const resultTexts310 =
    wxTRANSLATE("'Result' is unreadable!\nValid entries are '3', '1' and '0'.");
const char* const resultTexts1X2 = wxTRANSLATE(
    "'Result' is unreadable!\nValid entries are '1', 'X' (or also: '0' and 'N') and '2'.");
const char* const chancesUnreadable =
    wxTRANSLATE("'Chances' are unreadable!\nValid entries are numbers from %s to %s");
const char* const oddsUnreadable =
    wxTRANSLATE("'Odds' are unreadable!\nValid entries are numbers from %s to %s");
const char* const chancesSum = wxTRANSLATE("Invalid 'Chances': The sum is not %s");
const char* const oddsIncomplete = wxTRANSLATE("'Odds' incomplete: need three entries");

// The limits of odds in hundredths.
constexpr int lowestOdds = 100;
constexpr int highestOdds = 3200000;

InputError cellerror(const wxString& message, int top, int left, int bottom, int right) {
    return {message, {top, bottom, left, right}};
}

InputError cellerror(const char* message, int top, int left, int bottom, int right) {
    return cellerror(translatetext(message), top, left, bottom, right);
}

// The messages name numbers as the cells show them and read them: chances with one decimal, odds
// with two, without digit groups, which a cell would read as a decimal mark.
wxString celltext(int units, int divisor, int decimals, bool decimalComma) {
    wxString text;
    return int2stringwithunit(&text, units, "", decimals, divisor, !decimalComma);
}

wxString chancetext(int perMille, bool decimalComma) {
    return celltext(perMille, 10, 1, decimalComma);
}

wxString chancesmessage(bool decimalComma) {
    return wxString::Format(translatetext(chancesUnreadable), chancetext(0, decimalComma),
                            chancetext(wholeChance, decimalComma));
}

wxString summessage(bool decimalComma) {
    return wxString::Format(translatetext(chancesSum), chancetext(wholeChance, decimalComma));
}

wxString oddsmessage(bool decimalComma) {
    return wxString::Format(translatetext(oddsUnreadable),
                            celltext(lowestOdds, 100, 2, decimalComma),
                            celltext(highestOdds, 100, 2, decimalComma));
}

// A number within the limits, exactly as typed, in units of 1 / `factor` of it: chances in per
// mille (factor 10), odds in hundredths (factor 100). Chances and odds are fractions: either
// separator is their decimal mark.
std::optional<DecimalNumber> readnumber(const wxString& text, int factor, int minimum,
                                        int maximum) {
    const std::optional<DecimalNumber> number = stringtofraction(text);
    if (!number)
        return std::nullopt;
    const DecimalNumber units = number->Times(factor);
    if (units < DecimalNumber(minimum) || units > DecimalNumber(maximum))
        return std::nullopt;
    return units;
}

std::optional<DecimalNumber> chanceunits(const wxString& text) {
    return readnumber(text, 10, 0, wholeChance);
}

std::optional<DecimalNumber> oddsunits(const wxString& text) {
    return readnumber(text, 100, lowestOdds, highestOdds);
}

// A row's chances in per mille exactly as typed: empty cells count 0.
struct ChanceCells {
    std::array<DecimalNumber, 3> values;
    int empty = 0;
    int lastEmpty = -1;
};

// Chances in per mille that add up to exactly 1000 as whole per mille that still do: each is
// rounded down, then the per mille missing go to the chances with the largest remainders, the
// leftmost first among equal ones. Where rounding each half away from zero keeps the sum, as it
// always does for chances typed with one decimal, this is that rounding.
ChanceTriple wholepermille(const std::array<DecimalNumber, 3>& exact) {
    ChanceTriple rounded{};
    std::array<DecimalNumber, 3> remainders;
    long long missing = wholeChance;
    for (size_t tip = 0; tip < exact.size(); ++tip) {
        rounded[tip] = static_cast<int>(exact[tip].Truncated());
        remainders[tip] = exact[tip] - DecimalNumber(rounded[tip]);
        missing -= rounded[tip];
    }
    std::array<size_t, 3> order{0, 1, 2};
    std::stable_sort(order.begin(), order.end(),
                     [&remainders](size_t a, size_t b) { return remainders[a] > remainders[b]; });
    for (size_t i = 0; i < order.size() && missing > 0; ++i, --missing)
        ++rounded[order[i]];
    return rounded;
}

// The cell pass of one row: every cell is read, the first unreadable one gives the error.
std::optional<InputError> readrow(const CellTable& cells, int row, int notation, bool decimalComma,
                                  InputRow& input, ChanceCells& chances) {
    const int lastColumn = cells.columns - 1;
    for (int column = 0; column <= lastColumn; ++column) {
        const wxString& text = cells.At(row, column);
        if (column == inputNameColumn) {
            input.name = text;
        } else if (column == lastColumn) {
            input.notes = text;
        } else if (column == inputInterimColumn) {
            const std::optional<bool> interim = readcheckmark(text);
            if (!interim)
                return cellerror(checkmarkmessage(_("Int.")), row, column, row, column);
            input.interim = *interim;
        } else if (column == inputResultColumn) {
            const std::optional<int> result = readresult(text, notation);
            if (!result)
                return cellerror(notation == 4   ? resultTexts123
                                 : notation == 3 ? resultTexts310
                                                 : resultTexts1X2,
                                 row, column, row, column);
            input.result = *result;
        } else if (column < inputFirstOddsColumn) {
            const int tip = column - inputFirstChanceColumn;
            if (text.empty()) {
                ++chances.empty;
                chances.lastEmpty = tip;
                continue;
            }
            const std::optional<DecimalNumber> chance = chanceunits(text);
            if (!chance)
                return cellerror(chancesmessage(decimalComma), row, column, row, column);
            chances.values[static_cast<size_t>(tip)] = *chance;
        } else if (!text.empty() && !oddsunits(text)) {
            return cellerror(oddsmessage(decimalComma), row, column, row, column);
        }
    }
    return std::nullopt;
}

// The chance pass of one row: the sum of the chances typed must come to exactly 100, one empty
// chance takes the rest. The chances are kept in whole per mille that add up to 1000.
std::optional<InputError> settlechances(int row, bool decimalComma, ChanceCells& chances,
                                        InputRow& input) {
    const DecimalNumber whole(wholeChance);
    const DecimalNumber sum = chances.values[0] + chances.values[1] + chances.values[2];
    const bool sumWrong =
        sum > whole || ((chances.empty == 0 || chances.empty == 2) && sum != whole);
    if (sumWrong)
        return cellerror(summessage(decimalComma), row, inputFirstChanceColumn, row,
                         inputFirstChanceColumn + 2);
    if (sum.IsZero() && (chances.empty == 1 || chances.empty == 3))
        return std::nullopt;
    if (chances.empty == 1)
        chances.values[static_cast<size_t>(chances.lastEmpty)] = whole - sum;
    const ChanceTriple perMille = wholepermille(chances.values);
    input.chances = {perMille[0], perMille[2]};
    return std::nullopt;
}

int oddsvalue(const wxString& text) {
    return text.empty() ? -1 : static_cast<int>(oddsunits(text)->Rounded(1));
}

// The odds pass of one row: every bookmaker's odds are all three entered or none.
std::optional<InputError> readodds(const CellTable& cells, int row, InputRow& input) {
    const int bookmakers = (cells.columns - inputcolumns(0)) / 3;
    for (int k = 0; k < bookmakers; ++k) {
        const int first = inputFirstOddsColumn + 3 * k;
        int empty = 0;
        for (int column = first; column < first + 3; ++column)
            empty += cells.At(row, column).empty() ? 1 : 0;
        if (empty == 1 || empty == 2)
            return cellerror(oddsIncomplete, row, first, row, first + 2);
        Quote quote;
        quote.iOdds1 = oddsvalue(cells.At(row, first));
        quote.iOddsX = oddsvalue(cells.At(row, first + 1));
        quote.iOdds2 = oddsvalue(cells.At(row, first + 2));
        input.quotes.push_back(quote);
    }
    return std::nullopt;
}

} // namespace

std::optional<int> readresult(const wxString& text, int notation) {
    if (text.empty())
        return -1;
    const wxString tips = notation == 4 ? "123" : notation == 3 ? "310" : "1X2";
    for (int tip = tipHome; tip <= tipAway; ++tip)
        if (text == wxString(tips[tip]))
            return tip;
    if (notation < 3 && (text == "x" || text == "0" || text == "N" || text == "n"))
        return tipDraw;
    return std::nullopt;
}

InputCheck checkinputcells(const CellTable& cells, int notation, bool decimalComma) {
    InputCheck check;
    check.rows.resize(static_cast<size_t>(cells.rows));
    std::vector<ChanceCells> chances(static_cast<size_t>(cells.rows));
    for (int row = 0; row < cells.rows && !check.error; ++row)
        check.error = readrow(cells, row, notation, decimalComma, check.rows[row], chances[row]);
    for (int row = 0; row < cells.rows && !check.error; ++row)
        check.error = settlechances(row, decimalComma, chances[row], check.rows[row]);
    for (int row = 0; row < cells.rows && !check.error; ++row)
        check.error = readodds(cells, row, check.rows[row]);
    if (check.error)
        check.rows.clear();
    return check;
}

namespace {

// Chances that came from the odds stay theirs while the row shows them unchanged; any other
// pair becomes the match's entered chances.
void writerow(TipsDocumentModel& doc, Match& match, const InputRow& row, InputChanges& changes) {
    if (match.SetName(row.name))
        changes.any = true;
    if (match.SetNotes(row.notes))
        changes.any = true;
    if (match.SetResult(row.result))
        changes.results = true;
    if (match.SetInterim(row.interim))
        changes.results = true;
    if (row.chances != match.aiChance) {
        match.aiEnteredChance = row.chances;
        match.aiChance = row.chances;
        changes.chances = true;
    }
    ArrayOfQuotes quotes = row.quotes;
    for (Quote& quote : quotes)
        quote.pDocument = &doc;
    if (match.SetQuotes(std::move(quotes)))
        changes.chances = true;
}

} // namespace

InputChanges writeinputrows(TipsDocumentModel& doc, const std::vector<InputRow>& rows) {
    InputChanges changes;
    const auto count = std::min(rows.size(), static_cast<size_t>(doc.iMatches));
    for (size_t m = 0; m < count; ++m)
        writerow(doc, doc.aMatches[m], rows[m], changes);
    if (changes.chances)
        doc.ChancesFromAllQuotes();
    if (changes.results) {
        for (int slot = g_sortindex[sortCorrectTips]; slot < g_sortindex[sortUnsorted]; ++slot)
            doc.abSlotValid[slot] = false;
        doc.bCorrectTipsCounted = false;
        doc.BuildResultMasks();
    }
    changes.any = changes.any || changes.results || changes.chances;
    return changes;
}
