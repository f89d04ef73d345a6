/*
 * Works on blocks of cell texts apart from any grid control: it finds the selected rectangle,
 * writes it as tab-separated text and reads such text back. Pasting goes in steps: pastedshape()
 * measures the text, pastefit() compares the size with the selection and the grid, and
 * pastedcells() then builds the table. Measuring and building share walkcells(), so both split a
 * text in the same way. StoredCells keeps a copy of a grid's texts to compare with later, matching
 * its last rows from the end.
 */
#include "cmn/core/gridcells.h"

#include "cmn/core/cmnstream.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <wx/translation.h>

namespace {

std::size_t cellindex(int row, int column, int rows) {
    // In a table of 3 rows, row 1 of column 2 is at 2 x 3 + 1 = 7. Both factors are widened first,
    // so the product is not computed as an int. The range is not checked here.
    return static_cast<std::size_t>(column) * static_cast<std::size_t>(rows) +
           static_cast<std::size_t>(row);
}

} // namespace

// Negative counts are taken as 0 for the texts, since casting them directly would ask for an
// enormous vector.
CellTable::CellTable(int rowCount, int columnCount)
    : rows(rowCount), columns(columnCount),
      texts(static_cast<std::size_t>(std::max(rowCount, 0)) *
            static_cast<std::size_t>(std::max(columnCount, 0))) {}

wxString& CellTable::At(int row, int column) {
    return texts[cellindex(row, column, rows)];
}

const wxString& CellTable::At(int row, int column) const {
    return texts[cellindex(row, column, rows)];
}

namespace {

// The selected columns of a row, when they form one run.
struct Run {
    bool any = false;
    bool single = true;
    int first = -1;
    int last = -1;
};

// Selected columns 1, 2 and 4 start a run at 1, extend it to 2 and then break it, as 4 does not
// follow 2. A row without selected cells comes back with `any` false and `single` true, which is
// no error.
Run rowrun(int row, int columns, const std::function<bool(int, int)>& isSelected) {
    Run run;
    for (int column = 0; column < columns; ++column) {
        if (!isSelected(row, column))
            continue;
        if (!run.any) {
            run = {true, true, column, column};
        } else if (run.last == column - 1) {
            run.last = column;
        } else {
            run.single = false;
            return run;
        }
    }
    return run;
}

} // namespace

std::optional<CellBlock> selectionblock(int rows, int columns, bool anySelected,
                                        const std::function<bool(int, int)>& isSelected,
                                        int currentRow, int currentColumn) {
    const CellBlock current{currentRow, currentRow, currentColumn, currentColumn};
    if (!anySelected)
        return current;
    std::optional<CellBlock> block;
    for (int row = 0; row < rows; ++row) {
        const Run run = rowrun(row, columns, isSelected);
        if (!run.single)
            return std::nullopt;
        // Empty rows are passed over here; a gap between selected rows shows at the next row with
        // a run.
        if (!run.any)
            continue;
        if (!block) {
            block = CellBlock{row, row, run.first, run.last};
            continue;
        }
        // With rows 2 and 4 selected, the bottom is still 2 when row 4 comes, and 4 is not 3, so
        // there is no block.
        if (row != block->bottom + 1 || run.first != block->left || run.last != block->right)
            return std::nullopt;
        block->bottom = row;
    }
    // The current cell also serves when a selection was announced but no cell of the grid reports
    // being selected.
    return block ? block : current;
}

// A block of two rows and two columns becomes "a\tb\rc\td\r". Because the last row is ended too, a
// single empty cell gives "\r", which pastedcells() reads as one row, while an empty text would
// give none.
wxString blocktext(const CellTable& block) {
    wxString text;
    for (int row = 0; row < block.rows; ++row) {
        for (int column = 0; column < block.columns; ++column) {
            if (column > 0)
                text += '\t';
            text += block.At(row, column);
        }
        text += '\r';
    }
    return text;
}

namespace {

// Walks the cells of a text from `begin` to `end`: `cell` takes the start and the end of every
// cell, `rowEnd` follows the last cell of every row.
template <typename Iterator, typename Cell, typename RowEnd>
void walkcells(Iterator begin, Iterator end, const Cell& cell, const RowEnd& rowEnd) {
    Iterator start = begin;
    // Tells a row that ends in a tab from no row at all: after "a\t" nothing is left to read, but
    // an empty second cell is still due.
    bool rowStarted = false;
    for (Iterator it = begin; it != end; ++it) {
        const auto c = *it;
        if (c == '\t') {
            cell(start, it);
            start = std::next(it);
            rowStarted = true;
        } else if (c == '\r' || c == '\n') {
            cell(start, it);
            // The line feed of a pair is stepped over, or it would end a second, empty row. The
            // end is tested before the next character is read.
            if (c == '\r' && std::next(it) != end && *std::next(it) == '\n')
                ++it;
            rowEnd();
            start = std::next(it);
            rowStarted = false;
        }
    }
    // Closes a last row that has no line end. After "a\r" neither condition holds, so no empty row
    // is added.
    if (start != end || rowStarted) {
        cell(start, end);
        rowEnd();
    }
}

template <typename Iterator> PastedShape shapeof(Iterator begin, Iterator end) {
    // "a\tb\rccc" gives 2 rows, 2 columns and a longest cell of 3. The column count starts again
    // at every row end and the largest one is kept.
    PastedShape shape;
    long long columns = 0;
    walkcells(
        begin, end,
        [&](Iterator first, Iterator last) {
            ++columns;
            shape.longestCell = std::max<long long>(shape.longestCell, std::distance(first, last));
        },
        [&] {
            ++shape.rows;
            shape.columns = std::max(shape.columns, columns);
            columns = 0;
        });
    return shape;
}

} // namespace

PastedShape pastedshape(const wxString& text) {
    return shapeof(text.begin(), text.end());
}

PastedShape pastedshape(const char* bytes, size_t length) {
    // Going byte by byte finds the same cells, because in UTF-8 a tab or line break byte is never
    // part of a longer character.
    return shapeof(bytes, bytes + length);
}

bool iscontrolcharacter(wxUniChar c) {
    const auto code = c.GetValue();
    return code < 0x20 || (code >= 0x7f && code <= 0x9f);
}

wxString withoutcontrolcharacters(const wxString& text) {
    if (std::none_of(text.begin(), text.end(), iscontrolcharacter))
        return text;
    wxString kept;
    for (const wxUniChar c : text)
        if (!iscontrolcharacter(c))
            kept += c;
    return kept;
}

namespace {

// A line break starts at the character: its length, 2 for a carriage return with the line feed
// after it, 1 for another line break or a tab, 0 for anything else.
template <typename Iterator> int breaklength(Iterator it, Iterator end) {
    if (*it == '\r')
        return std::next(it) != end && *std::next(it) == '\n' ? 2 : 1;
    return *it == '\n' || *it == '\t' ? 1 : 0;
}

} // namespace

wxString editortext(const wxString& text) {
    if (std::none_of(text.begin(), text.end(), iscontrolcharacter))
        return text;
    wxString kept;
    kept.reserve(text.length());
    for (auto it = text.begin(); it != text.end(); ++it) {
        // Breaks are tested before control characters, since they are control characters
        // themselves and would otherwise vanish without a blank: "a\r\nb\tc" becomes "a b c".
        if (const int length = breaklength(it, text.end()); length > 0) {
            kept += ' ';
            // The loop moves on by one itself, so only the second character of a pair is skipped
            // here.
            std::advance(it, length - 1);
        } else if (!iscontrolcharacter(*it)) {
            kept += *it;
        }
    }
    return kept;
}

size_t editortextbytes(const char* bytes, size_t length) {
    // Read as unsigned, since bytes from 0x80 up may be negative in a plain char and would fail
    // the comparisons below. The branches must count exactly what editortext() keeps: the four
    // bytes "a\r\nb" count as 3.
    const auto* text = reinterpret_cast<const unsigned char*>(bytes);
    size_t kept = 0;
    for (size_t at = 0; at < length; ++at) {
        const unsigned char c = text[at];
        if (const int breaking = breaklength(text + at, text + length); breaking > 0) {
            ++kept;
            at += static_cast<size_t>(breaking - 1);
        } else if (c == 0xC2 && at + 1 < length && text[at + 1] >= 0x80 && text[at + 1] <= 0x9F) {
            ++at; // C1, two bytes in UTF-8
        } else if (c >= 0x20 && c != 0x7F) {
            ++kept;
        }
    }
    return kept;
}

// The length settles short texts at once; only longer ones are converted to UTF-8 to count their
// bytes.
bool fitsacell(const wxString& text) {
    // No character takes more than four bytes.
    return text.length() <= MAX_TEXT_BYTES / 4 || text.utf8_str().length() <= MAX_TEXT_BYTES;
}

size_t reachingstart(size_t length, int width, const std::function<int(size_t)>& widthofstart) {
    // For a width of 40 and a line of 100 characters the bound is 56: starts of 16 and 32 are
    // measured, and if both are narrower, 64 passes the bound and 56 is returned. A line of 50
    // characters would be returned whole.
    const size_t longest = static_cast<size_t>(std::max(width, 0)) + 16;
    for (size_t start = 16;; start *= 2) {
        if (start >= length && length <= longest)
            return length;
        if (start >= longest)
            return longest;
        // Here `start` is below both the line's length and the bound, so the callback is never
        // asked for more characters than the line has.
        if (widthofstart(start) >= width)
            return start;
    }
}

ShownPart shownpart(const wxString& text, int width, int lines,
                    const std::function<int(const wxString&)>& widthof) {
    ShownPart shown;
    size_t begin = 0;
    for (int line = 0; line < std::max(lines, 1); ++line) {
        // Without a further line feed the search gives npos, which the minimum turns into the end
        // of the text.
        const size_t end = std::min(text.find('\n', begin), text.length());
        const size_t start = reachingstart(
            end - begin, width, [&](size_t count) { return widthof(text.substr(begin, count)); });
        shown.widthCut = shown.widthCut || start < end - begin;
        shown.text += text.substr(begin, start);
        if (end == text.length())
            return shown;
        begin = end + 1;
        shown.text += '\n';
    }
    // Reached only when the allowed lines ran out with a line feed still behind the last one. For
    // "a\nb\nc" and two lines the text is "a\nb\n" by now, and its final line feed goes.
    shown.text.RemoveLast();
    shown.linesCut = true;
    return shown;
}

CellTable pastedcells(const wxString& text) {
    // The first pass fixes the size of the table, so every cell of the second pass has its place.
    const PastedShape shape = pastedshape(text);
    CellTable block(static_cast<int>(shape.rows), static_cast<int>(shape.columns));
    int row = 0;
    int column = 0;
    walkcells(
        text.begin(), text.end(),
        [&](wxString::const_iterator first, wxString::const_iterator last) {
            block.At(row, column++) = withoutcontrolcharacters(wxString(first, last));
        },
        [&] {
            ++row;
            column = 0;
        });
    return block;
}

PasteFit pastefit(const CellBlock& selection, int gridRows, int gridColumns,
                  const PastedShape& shape) {
    if (shape.longestCell > static_cast<long long>(MAX_TEXT_BYTES))
        return PasteFit::cellTooLong;
    // A single cell is the top left corner of the target: in a grid of 10 rows, 2 rows fit from
    // row 8 (8 + 2 = 10), but 3 do not.
    if (selection.IsSingleCell())
        return selection.top + shape.rows <= gridRows &&
                       selection.left + shape.columns <= gridColumns
                   ? PasteFit::fits
                   : PasteFit::noSpace;
    return selection.Rows() == shape.rows && selection.Columns() == shape.columns
               ? PasteFit::fits
               : PasteFit::otherSize;
}

std::optional<bool> readcheckmark(const wxString& text) {
    static const std::array<const char*, 6> ticked{"1", "x", "true", "yes", "ja", "wahr"};
    static const std::array<const char*, 6> unticked{"", "0", "false", "no", "falsch", "nein"};
    // Trim changes the text in place, so it works on a copy. A cell of blanks becomes empty and so
    // counts as not ticked.
    const wxString word = wxString(text).Trim(true).Trim(false).Lower();
    const auto among = [&word](const auto& words) {
        return std::any_of(words.begin(), words.end(),
                           [&word](const char* w) { return word == w; });
    };
    if (among(ticked))
        return true;
    if (among(unticked))
        return false;
    return std::nullopt;
}

wxString checkmarktext(bool ticked) {
    return ticked ? "1" : "";
}

wxString checkmarkmessage(const wxString& columnLabel) {
    return wxString::Format(_("'%s' is unreadable!\nValid entries are '1' or 'x' for a tick and "
                              "'0' or an empty cell for none."),
                            columnLabel);
}

StoredCells::StoredCells(int minimumRows, int trailingRows)
    : m_minimumRows(minimumRows), m_trailingRows(trailingRows) {}

int StoredCells::StoredRow(int gridRow, int gridRows) const {
    // With 2 trailing rows, a table of 10 rows and a grid of 6, grid row 3 stays 3, while rows 4
    // and 5 become 8 and 9. The table must have at least as many rows as the grid; Store() sees to
    // that and Differs() tests it first.
    return gridRow < gridRows - m_trailingRows ? gridRow : gridRow + m_table.rows - gridRows;
}

const wxString& StoredCells::Text(int gridRow, int column, int gridRows) const {
    return m_table.At(StoredRow(gridRow, gridRows), column);
}

void StoredCells::SetText(int gridRow, int column, int gridRows, const wxString& text) {
    m_table.At(StoredRow(gridRow, gridRows), column) = text;
}

void StoredCells::Store(const CellTable& grid) {
    if (m_table.columns != grid.columns || m_table.rows < grid.rows)
        m_table = CellTable(std::max(m_minimumRows, grid.rows), grid.columns);
    for (int column = 0; column < grid.columns; ++column)
        for (int row = 0; row < grid.rows; ++row)
            SetText(row, column, grid.rows, grid.At(row, column));
}

bool StoredCells::Differs(const CellTable& grid) const {
    if (m_table.columns != grid.columns || m_table.rows < grid.rows)
        return true;
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column)
            if (grid.At(row, column) != Text(row, column, grid.rows))
                return true;
    return false;
}

// The trailing rows move to the end of the larger table.
void StoredCells::Reserve(int gridRows) {
    if (m_table.rows >= gridRows)
        return;
    CellTable larger(gridRows, m_table.columns);
    // Growing from 10 to 14 rows with 2 trailing ones leaves rows 0 to 7 in place and moves 8 and
    // 9 to 12 and 13; rows 8 to 11 are new and empty. The texts are copied one by one because a
    // text's index depends on the row count.
    const int keptRows = m_table.rows - m_trailingRows;
    for (int column = 0; column < m_table.columns; ++column) {
        for (int row = 0; row < m_table.rows; ++row) {
            const int to = row < keptRows ? row : row + gridRows - m_table.rows;
            larger.At(to, column) = m_table.At(row, column);
        }
    }
    m_table = larger;
}
