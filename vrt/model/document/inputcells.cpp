#include "vrt/model/document/inputcells.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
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

// The limits of a chance in per mille and of odds in hundredths.
constexpr int lowestOdds = 100;
constexpr int highestOdds = 3200000;

InputError cellerror(const wxString& message, int top, int left, int bottom, int right) {
    return {message, {top, bottom, left, right}};
}

InputError cellerror(const char* message, int top, int left, int bottom, int right) {
    return cellerror(translatetext(message), top, left, bottom, right);
}

// The messages name numbers as the cells show them: chances with one decimal, odds with two.
wxString chancetext(int perMille, bool decimalComma) {
    return int2groupedstring(perMille, 10, 1, decimalComma);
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
                            int2groupedstring(lowestOdds, 100, 2, decimalComma),
                            int2groupedstring(highestOdds, 100, 2, decimalComma));
}

// A number within the limits, in units of 10^-decimals. Chances and odds are fractions: either
// separator is their decimal mark.
std::optional<long long> readnumber(const wxString& text, double minimum, double maximum,
                                    int decimals) {
    double value = 0;
    if (!stringtofraction(text, &value) || value < minimum || value > maximum)
        return std::nullopt;
    return roundeddecimal(value, decimals);
}

// A row's chances as read from its cells: empty cells count 0.
struct ChanceCells {
    ChanceTriple values{0, 0, 0};
    int empty = 0;
    int lastEmpty = -1;
};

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
            const std::optional<long long> chance = readnumber(text, 0, 100, 1);
            if (!chance)
                return cellerror(chancesmessage(decimalComma), row, column, row, column);
            chances.values[tip] = static_cast<int>(*chance);
        } else if (!text.empty() && !readnumber(text, 1, 32000, 2)) {
            return cellerror(oddsmessage(decimalComma), row, column, row, column);
        }
    }
    return std::nullopt;
}

// The chance pass of one row: the sum must come to 100.0, one empty chance takes the rest.
std::optional<InputError> settlechances(int row, bool decimalComma, ChanceCells& chances,
                                        InputRow& input) {
    const int sum = chances.values[0] + chances.values[1] + chances.values[2];
    const bool sumWrong =
        sum > wholeChance || ((chances.empty == 0 || chances.empty == 2) && sum != wholeChance);
    if (sumWrong)
        return cellerror(summessage(decimalComma), row, inputFirstChanceColumn, row,
                         inputFirstChanceColumn + 2);
    if (sum == 0 && (chances.empty == 1 || chances.empty == 3))
        return std::nullopt;
    if (chances.empty == 1)
        chances.values[chances.lastEmpty] = wholeChance - sum;
    input.chances = {chances.values[0], chances.values[2]};
    return std::nullopt;
}

int oddsvalue(const wxString& text) {
    return text.empty() ? -1 : static_cast<int>(*readnumber(text, 1, 32000, 2));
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

// The digits of the value's shortest form, then the digit after the last one kept decides. The
// digits are written without the locale, whose decimal separator would count as a digit.
long long roundeddecimal(double value, int decimals) {
    char buffer[40] = {};
    std::to_chars(buffer, buffer + sizeof buffer - 1, std::abs(value),
                  std::chars_format::scientific, 14);
    wxString digits;
    const char* c = buffer;
    for (; *c != '\0' && *c != 'e'; ++c)
        if (*c != '.')
            digits += *c;
    const int exponent = *c == 'e' ? std::atoi(c + 1) : 0;
    const int kept = exponent + decimals + 1;
    long long units = 0;
    for (int i = 0; i < kept; ++i)
        units = units * 10 + (i < static_cast<int>(digits.length()) ? digits[i] - '0' : 0);
    if (kept >= 0 && kept < static_cast<int>(digits.length()) && digits[kept] >= '5')
        ++units;
    return value < 0 ? -units : units;
}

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
