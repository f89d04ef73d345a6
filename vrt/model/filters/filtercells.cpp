/*
 * Turns typed grid texts into filter sequences and filter sequences back into grid texts, one
 * column per sequence. Both checks work on their own copy of the cells inside a FilterCheck, bring
 * the texts into one spelling there, return at the first error and build FilterValues only once
 * the whole grid has passed. The professional check also rewrites "*" and "=" between neighbouring
 * cells, so its steps depend on their order. The loads go the other way, and a "*" they put in a
 * cell of its own is read back as the placeholder of the value above it. No state is kept between
 * calls.
 */
#include "vrt/model/filters/filtercells.h"

#include <algorithm>
#include <array>
#include <wx/intl.h>

#include "cmn/core/cmnglobals.h"

namespace {

// A value can be fixed to the rows 0 to 63 only.
constexpr int lastFixableRow = 63;

const wxString& standardletters(int notation) {
    return notation == notationChina ? strStdChinaFilterValues
           : notation == notationZA  ? strStdZAFilterValues
                                     : strStdFilterValues;
}

const wxString& professionalletters(int notation) {
    return notation == notationChina ? strProChinaFilterValues
           : notation == notationZA  ? strProZAFilterValues
                                     : strProFilterValues;
}

// A cell's value as the messages quote it: '1' in English, „1“ in German.
wxString quoted(const wxString& value) {
    // The macro only marks the text for the translation catalogue, so the static pointer holds the
    // English form and the lookup happens on each call.
    static const char* const form = wxTRANSLATE_IN_CONTEXT("cell value", "'%s'");
    return wxString::Format(translateincontext(form, "cell value"), value);
}

// The names of home win, draw and away win in the messages.
std::array<wxString, 3> tipnames(int notation) {
    if (notation == notationChina)
        return {quoted("3"), quoted("1"), quoted("0")};
    if (notation == notationZA)
        return {quoted("1"), quoted("2"), quoted("3")};
    return {quoted("1"), quoted("X") + " (" + quoted("0") + ", " + quoted("N") + ")", quoted("2")};
}

wxString unreadable(const wxString& text, int notation, bool professional) {
    const auto names = tipnames(notation);
    const wxString format =
        professional
            ? _("Value '%s' is unreadable! Valid entries are:\n%s, %s and %s for home win, draw "
                "and "
                "away win and\n'A', 'B' and 'C' for favourite, neutral and outsider tip,\n'*' and "
                "'?' as placeholders and '=' or '-' for fixation.")
            : _("Value '%s' is unreadable! Valid entries are:\n%s, %s and %s for home win, draw "
                "and "
                "away win and\n'A', 'B' and 'C' for favourite, neutral and outsider tip.");
    return wxString::Format(format, text, names[0], names[1], names[2]);
}

CellError cellerror(const wxString& message, int top, int bottom, int column) {
    return {message, CellBlock{top, bottom, column, column}};
}

// The row count is tested first, so a grid without rows counts as empty in every column and At is
// not reached.
bool rowzeroempty(const CellTable& cells, int column) {
    return cells.rows == 0 || cells.At(0, column).empty();
}

// ---- The standard filter ------------------------------------------------------------------

// Trims the cells column by column; the first gap before a value or unreadable cell ends it.
std::optional<CellError> trimstandard(CellTable& cells, int notation) {
    const wxString& letters = standardletters(notation);
    for (int column = 0; column < cells.columns; ++column) {
        bool gap = false;
        for (int row = 0; row < cells.rows; ++row) {
            wxString& text = cells.At(row, column);
            text.Trim(true).Trim(false);
            if (text.empty()) {
                gap = true;
                continue;
            }
            // A gap is noticed only when a filled cell follows it, so empty cells at the end of a
            // column pass. With "1", "" and "X" the error comes at row 2 and its block covers rows
            // 1 and 2. Since an earlier row set the flag, row - 1 is never negative.
            if (gap)
                return cellerror(
                    _("Empty cells before the first value or between the values\nare not allowed "
                      "in the standard filter.\nPlease specify continuous sequences starting on "
                      "top "
                      "of a column."),
                    row - 1, row, column);
            // Contains looks for a substring, so without the length test several letters that
            // happen to stand together in the list would pass as one value.
            if (text.length() != 1 || !letters.Contains(text))
                return cellerror(unreadable(text, notation, false), row, row, column);
        }
    }
    return std::nullopt;
}

// ---- The professional filter --------------------------------------------------------------

bool startswith(const wxString& text, wxUniChar c) {
    return !text.empty() && text[0] == c;
}

bool endswith(const wxString& text, wxUniChar c) {
    return !text.empty() && text.Last() == c;
}

// Empty cells stay empty and a "*" at the end is not doubled, so callers may apply this repeatedly
// and to gaps.
void addplaceholder(wxString& text) {
    if (!text.empty() && !endswith(text, '*'))
        text += '*';
}

// "**" made one, the other spellings made "=", "*" and "?"; an error for a
// letter no cell knows and for a placeholder inside the text.
std::optional<wxString> normalisecell(wxString text, int notation, wxString& message) {
    // One pass can leave a new pair behind: "****" becomes "**" and only then "*". The loop ends
    // when nothing was replaced.
    while (text.Replace("**", "*") > 0) {
    }
    const wxString& letters = professionalletters(notation);
    // The letters are checked before the other spellings are replaced, so the message still quotes
    // a "-" as "-".
    for (const wxUniChar c : text) {
        if (!letters.Contains(c)) {
            message = unreadable(text, notation, true);
            return std::nullopt;
        }
    }
    text.Replace("-", "=");
    text.Replace("+", "*");
    text.Replace(".", "?");
    // A "*" before the value belongs in front of the "=". Without the swap, "=*1" would have its
    // "*" at index 1 of 3 and be refused below as a placeholder inside the text.
    if (text.StartsWith("=*"))
        text = "*=" + text.Mid(2);
    // The search starts at index 1 to pass over a leading "*", and a "*" in last place is
    // accepted. "*1*" therefore passes, while "1*X" is ambiguous.
    const size_t star = text.find('*', 1);
    if (star != wxString::npos && star + 1 < text.length()) {
        message = wxString::Format(_("Value '%s' is ambiguous!\nThe placeholder '*' must be\nthe "
                                     "first or last character in a cell."),
                                   text);
        return std::nullopt;
    }
    return text;
}

// One "=" at the start, or after a leading "*"; a cell of marks alone is emptied.
void markfixation(wxString& text) {
    // "1=X" becomes "=1X" and "*1=" becomes "*=1". The leading "*" has to stay in front, because
    // moveplaceholders looks for it there and leaves the "=" as first character when it removes
    // it.
    if (text.Contains("=")) {
        text.Replace("=", "");
        text.insert(startswith(text, '*') ? 1 : 0, "=");
    }
    // A cell with only "*" loses no meaning by being emptied, since an empty cell below a value
    // also makes that value a placeholder value.
    if (text == "*" || text == "=*" || text == "=" || text == "*=")
        text.clear();
}

// An empty cell or a leading "*" below a value makes that value a placeholder value.
void moveplaceholders(CellTable& cells, int column) {
    // "1", "*X" and "" become "1*", "X*" and "". In a run of empty cells only the first has an
    // effect, because the cell above the others is empty too. A leading "*" in row 0 has no value
    // above it and is just removed.
    for (int row = 0; row < cells.rows; ++row) {
        wxString& text = cells.At(row, column);
        if (row > 0 && (text.empty() || startswith(text, '*')))
            addplaceholder(cells.At(row - 1, column));
        if (startswith(text, '*'))
            text.erase(0, 1);
    }
}

// A fixed value with fixed neighbours leaves no room for a placeholder, so "1*" becomes "=1". The
// text must not be empty, or a "=" without a value would result.
void makefixed(wxString& text) {
    text.Replace("*", "");
    text.Replace("=", "");
    text = "=" + text;
}

// Between two fixed cells (row 0 and a virtual fixed row below the last counting as such) the
// cells without a gap are all fixed; a gap makes the fixed cell before it and the cell before the
// next fixed cell placeholder values.
void fixsegments(CellTable& cells, int column) {
    // lastFixed is -1 until a fixed cell was met, and empties counts the empty cells since then. A
    // column filled to its last row without any "=" has no gap before the virtual row, so all its
    // values become fixed.
    int lastFixed = -1;
    int empties = 0;
    for (int row = 0; row <= cells.rows; ++row) {
        // Tested before each access to the cell, because the loop runs one row past the end of the
        // grid.
        const bool virtualRow = row == cells.rows;
        if (!virtualRow && !startswith(cells.At(row, column), '=')) {
            empties += cells.At(row, column).empty() ? 1 : 0;
            continue;
        }
        // The fixed cell at `row` is left to the next round, where it is lastFixed. "=1", "", "X",
        // "=2" in four rows gives "=1*", "", "X*" at row 3, and the virtual row then rewrites "=2"
        // unchanged.
        if (empties == 0) {
            for (int fixed = std::max(lastFixed, 0); fixed < row; ++fixed)
                makefixed(cells.At(fixed, column));
        } else {
            if (lastFixed >= 0)
                addplaceholder(cells.At(lastFixed, column));
            if (!virtualRow && row > 0)
                addplaceholder(cells.At(row - 1, column));
        }
        lastFixed = row;
        empties = 0;
    }
}

// Only the lowest filled cell is changed, as no further value follows its placeholder.
void droplastplaceholder(CellTable& cells, int column) {
    for (int row = cells.rows - 1; row >= 0; --row) {
        wxString& text = cells.At(row, column);
        if (text.empty())
            continue;
        if (endswith(text, '*'))
            text.RemoveLast();
        return;
    }
}

std::optional<CellError> normaliseprofessional(CellTable& cells, int notation) {
    for (int column = 0; column < cells.columns; ++column) {
        for (int row = 0; row < cells.rows; ++row) {
            wxString& text = cells.At(row, column);
            // White space goes from inside the text as well, so "1 X" is read as "1X".
            text.erase(
                std::remove_if(text.begin(), text.end(), [](wxUniChar c) { return wxIsspace(c); }),
                text.end());
            if (text.empty())
                continue;
            wxString message;
            const auto normalised = normalisecell(text, notation, message);
            if (!normalised)
                return cellerror(message, row, row, column);
            // Stored only on success: normalisecell works on a copy, so a refused cell keeps its
            // text apart from the white space.
            text = *normalised;
        }
    }
    return std::nullopt;
}

// A "=" in a row the value's position field cannot hold.
std::optional<CellError> fixedbeyondlimit(const CellTable& cells) {
    // This has to run after fixsegments, which adds "=" to cells where none was typed. A full
    // column of 70 rows is refused at row 64, which the message's count from 1 puts just past its
    // limit of 64.
    for (int column = 0; column < cells.columns; ++column)
        for (int row = lastFixableRow + 1; row < cells.rows; ++row)
            if (startswith(cells.At(row, column), '='))
                return cellerror(
                    wxString::Format(_("Value '%s' cannot be fixed to its row.\nValues can be "
                                       "fixed to the rows 1 to %d only."),
                                     cells.At(row, column), lastFixableRow + 1),
                    row, row, column);
    return std::nullopt;
}

} // namespace

FilterCheck checkstandardfilter(const CellTable& cells, int notation) {
    FilterCheck check{cells, {}, std::nullopt};
    check.error = trimstandard(check.cells, notation);
    if (check.error)
        return check;
    // After trimstandard an empty row 0 means that the whole column is empty, since any value
    // further down would have been an error.
    for (int column = 0; column < cells.columns; ++column) {
        if (rowzeroempty(check.cells, column))
            continue;
        // The row count is tested before row 1 is read. In a grid of one row the marked block
        // shrinks to row 0.
        if (cells.rows < 2 || check.cells.At(1, column).empty()) {
            check.error = cellerror(
                wxString::Format(_("The sequence in column %s needs at least two values.\nPlease "
                                   "enter a second value below the first one."),
                                 columnletters(column)),
                0, std::min(1, cells.rows - 1), column);
            return check;
        }
    }
    for (int column = 0; column < cells.columns; ++column) {
        std::vector<FilterValue> values;
        for (int row = 0; row < cells.rows && !check.cells.At(row, column).empty(); ++row) {
            values.emplace_back();
            values.back().Parse(check.cells.At(row, column), -1, notation);
        }
        // The number is the grid column, so filled columns 0 and 3 give the numbers 0 and 3; the
        // professional check would number them 0 and 1.
        if (!values.empty())
            check.sequences.emplace_back(true, column, std::move(values));
    }
    return check;
}

FilterCheck checkprofessionalfilter(const CellTable& cells, int notation) {
    FilterCheck check{cells, {}, std::nullopt};
    check.error = normaliseprofessional(check.cells, notation);
    if (check.error)
        return check;
    // All marks must be in their places before the column steps, which look only at the first and
    // last character of a cell.
    for (wxString& text : check.cells.texts)
        markfixation(text);
    // moveplaceholders comes first so that a fixed cell starts with "=" when fixsegments looks for
    // it. droplastplaceholder comes last because both others can leave a "*" on the final value.
    // "1", "", "=X", "" becomes "1*", "", "=X*", "" and ends as "1*", "", "=X", "".
    for (int column = 0; column < cells.columns; ++column) {
        moveplaceholders(check.cells, column);
        fixsegments(check.cells, column);
        droplastplaceholder(check.cells, column);
    }
    check.error = fixedbeyondlimit(check.cells);
    if (check.error)
        return check;
    for (int column = 0; column < cells.columns; ++column) {
        std::vector<FilterValue> values;
        for (int row = 0; row < cells.rows; ++row) {
            if (check.cells.At(row, column).empty())
                continue;
            // Empty cells give no value, so the row is passed along to keep the position of a
            // fixed one.
            values.emplace_back();
            values.back().Parse(check.cells.At(row, column), row, notation);
        }
        if (!values.empty()) {
            const int number = static_cast<int>(check.sequences.size());
            check.sequences.emplace_back(false, number, std::move(values));
        }
    }
    return check;
}

int filterrows(const FilterSet& set, int matches) {
    return std::max(matches, set.MaxSpan());
}

CellTable standardfiltercells(const FilterSet& set, const CellTable& grid, int notation) {
    // Starting from the grid's texts means that cells no value is written to keep what they held.
    CellTable cells = grid;
    std::vector<int> targets;
    for (int column = 0; column < grid.columns; ++column)
        if (!rowzeroempty(grid, column))
            targets.push_back(column);
    // The columns with an empty row 0 follow the filled ones. With texts in columns 2 and 5 of
    // six, the order is 2, 5, 0, 1, 3, 4, so a third sequence goes into column 0. Sequences beyond
    // the last column and values beyond the last row are left out.
    for (int column = 0; column < grid.columns; ++column)
        if (targets.empty() || rowzeroempty(grid, column))
            targets.push_back(column);
    const auto& sequences = set.Sequences();
    for (size_t k = 0; k < sequences.size() && k < targets.size(); ++k) {
        const auto& values = sequences[k].Cells();
        for (size_t row = 0; row < values.size() && static_cast<int>(row) < grid.rows; ++row)
            cells.At(static_cast<int>(row), targets[k]) = values[row].FormatText(notation);
    }
    return cells;
}

CellTable closeupcolumns(const CellTable& grid) {
    CellTable cells(grid.rows, grid.columns);
    int target = 0;
    for (int column = 0; column < grid.columns; ++column) {
        if (rowzeroempty(grid, column))
            continue;
        for (int row = 0; row < grid.rows; ++row)
            cells.At(row, target) = grid.At(row, column);
        ++target;
    }
    // target runs on from the first pass. Each column is taken by exactly one of the two passes
    // and copied whole, so texts below an empty row 0 move along with it.
    for (int column = 0; column < grid.columns; ++column) {
        if (!rowzeroempty(grid, column))
            continue;
        for (int row = 0; row < grid.rows; ++row)
            cells.At(row, target) = grid.At(row, column);
        ++target;
    }
    return cells;
}

std::optional<std::pair<int, int>> emptycolumnrun(const CellTable& grid) {
    std::optional<std::pair<int, int>> longest;
    for (int column = 0; column < grid.columns;) {
        if (!rowzeroempty(grid, column)) {
            ++column;
            continue;
        }
        const int start = column;
        while (column < grid.columns && rowzeroempty(grid, column))
            ++column;
        // The strict comparison keeps the first of equal runs: with columns 1, 2, 5 and 6 empty
        // the result is column 1 and length 2.
        if (!longest || column - start > longest->second)
            longest = std::make_pair(start, column - start);
    }
    return longest;
}

namespace {

// Gives the placeholders of one column cells of their own where a run of empty cells leaves
// room below the values of the run's segment.
void spreadplaceholders(CellTable& cells, int column) {
    // segmentStart is the first row whose values may use the next run of empty cells: the latest
    // fixed cell, or the row after the previous run. Values above it are not moved.
    int segmentStart = 0;
    int lastFilled = -1;
    for (int row = 0; row < cells.rows;) {
        if (!cells.At(row, column).empty()) {
            if (startswith(cells.At(row, column), '='))
                segmentStart = row;
            lastFilled = row++;
            continue;
        }
        const int runStart = row;
        while (row < cells.rows && cells.At(row, column).empty())
            ++row;
        int room = row - runStart;
        // "1*", "X*", "2" and two empty cells have room 2. The first step gives "1", "*", "X*",
        // "2", "", the second "1", "*", "X", "*", "2". Each step uses up one empty cell, so a
        // fixed cell below the run is never overwritten. When the room runs out, the remaining
        // values keep their "*" in their own cell.
        for (int cell = segmentStart; cell <= lastFilled && room > 0; ++cell) {
            wxString& text = cells.At(cell, column);
            if (!endswith(text, '*') || text == "*")
                continue;
            text.RemoveLast();
            // Copied from the bottom up, so that no text is overwritten before it has moved.
            for (int below = lastFilled; below > cell; --below)
                cells.At(below + 1, column) = cells.At(below, column);
            cells.At(cell + 1, column) = "*";
            ++lastFilled;
            --room;
            // Steps over the new "*" cell, so that the loop goes on with the next value.
            ++cell;
        }
        segmentStart = row;
    }
}

} // namespace

CellTable professionalfiltercells(const FilterSet& set, int rows, int columns, int notation) {
    CellTable cells(rows, columns);
    const auto& sequences = set.Sequences();
    for (int column = 0; column < columns && column < static_cast<int>(sequences.size());
         ++column) {
        int row = 0;
        for (const FilterValue& value : sequences[static_cast<size_t>(column)].Cells()) {
            // A fixed value sets the row from which the following free ones count on: a free
            // value, one fixed at 5 and another free one stand in rows 0, 5 and 6.
            if (value.IsFixed())
                row = value.FixedPosition();
            if (row < rows)
                cells.At(row, column) = value.FormatText(notation);
            ++row;
        }
        // Needs the finished column, because the room for a placeholder is measured by the empty
        // cells up to the next value.
        spreadplaceholders(cells, column);
    }
    return cells;
}
