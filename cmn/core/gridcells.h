// Cells of the grid windows without the grid: tables of cell texts, the block that the cell
// commands work on, blocks as clipboard text and back, and the values a window compares its grid
// with to tell whether anything was changed.
//
// Tables keep their texts column after column: the text of row r and column c of a table of R
// rows stands at index c x R + r.
#pragma once

#include <functional>
#include <optional>
#include <vector>
#include <wx/string.h>

struct CellTable {
    CellTable() = default;
    CellTable(int rowCount, int columnCount);

    wxString& At(int row, int column);
    const wxString& At(int row, int column) const;
    bool operator==(const CellTable&) const = default;

    int rows = 0;
    int columns = 0;
    std::vector<wxString> texts;
};

// A rectangle of cells, both ends included.
struct CellBlock {
    int top = -1;
    int bottom = -1;
    int left = -1;
    int right = -1;

    int Rows() const { return bottom - top + 1; }
    int Columns() const { return right - left + 1; }
    bool IsSingleCell() const { return top == bottom && left == right; }
    bool operator==(const CellBlock&) const = default;
};

// A message about cells that cannot be taken; the top left cell is the one to edit.
struct CellError {
    wxString message;
    CellBlock cells;
};

// The block the cell commands work on. Without any selection it is the current cell. Otherwise
// the selected cells must form one rectangle: in every row one run of columns, the rows with a
// run following each other with the same columns; nothing when they do not.
std::optional<CellBlock> selectionblock(int rows, int columns, bool anySelected,
                                        const std::function<bool(int, int)>& isSelected,
                                        int currentRow, int currentColumn);

// The block as text: the cells of a row separated by tabs, every row (the last one too) ended by
// a carriage return.
wxString blocktext(const CellTable& block);

// The size of the block that a text makes, measured without making it: its rows and columns and
// the characters of its longest cell.
struct PastedShape {
    long long rows = 0;
    long long columns = 0;
    long long longestCell = 0;
};
PastedShape pastedshape(const wxString& text);
// The same of a text in UTF-8 as it arrives from the clipboard, before it becomes a text; its
// cells are measured in bytes, as a document stores them.
PastedShape pastedshape(const char* bytes, size_t length);

// C0, DEL and C1: no cell holds one.
bool iscontrolcharacter(wxUniChar c);
wxString withoutcontrolcharacters(const wxString& text);

// What a cell editor keeps of a text typed, pasted or dropped into it: a blank for every line
// break (a carriage return, a line feed or both together) and every tab, so that the words stay
// apart, and none of the other control characters.
wxString editortext(const wxString& text);
// The bytes that editortext() keeps of a text in UTF-8 as it arrives from the clipboard, counted
// without making it.
size_t editortextbytes(const char* bytes, size_t length);
// Whether a cell holds the text: at most MAX_TEXT_BYTES bytes of UTF-8.
bool fitsacell(const wxString& text);

// The block that a text makes: rows end at a carriage return, a line feed or both together, and
// a text without a final line end gets one; cells are separated by tabs. The block has as many
// columns as the longest row, whose missing cells are empty. An empty text makes no block. Every
// cell of the block is made: a text from outside is made only once its shape fits the grid. The
// cells leave out the text's other control characters.
CellTable pastedcells(const wxString& text);

enum class PasteFit {
    fits,
    // A single selected cell leaves no room for the block below and to the right of it.
    noSpace,
    // A selected block of more than one cell has not the block's size.
    otherSize,
    // A cell is longer than any text a document keeps (MAX_TEXT_BYTES), wherever it goes.
    cellTooLong,
};
PasteFit pastefit(const CellBlock& selection, int gridRows, int gridColumns,
                  const PastedShape& shape);

// ---- Drawing a cell -----------------------------------------------------------------------

// The length of the start of a line of `length` characters that is as wide as `width` pixels or
// wider, as the widths of its starts tell: the whole line when it is narrower. The starts measured
// double from 16 characters, and none is longer than `width` + 16 characters (every character
// that shows is a pixel wide at least), so that the work follows the width, not the line.
size_t reachingstart(size_t length, int width, const std::function<int(size_t)>& widthofstart);

// The part of a cell's text that a cell of `width` pixels and `lines` lines shows: the first lines
// (separated by line feeds), each cut to its start that reaches the width.
struct ShownPart {
    wxString text;
    // A line was cut: the text shows from its start.
    bool widthCut = false;
    // Lines were left out: the text shows from its first line.
    bool linesCut = false;
};
ShownPart shownpart(const wxString& text, int width, int lines,
                    const std::function<int(const wxString&)>& widthof);

// ---- Check-box cells ----------------------------------------------------------------------

// The mark a text stands for in a check-box cell: ticked for "1", "x", "true", "yes", "ja" and
// "wahr", not ticked for the empty text, "0", "false", "no", "falsch" and "nein"; letters of
// either case, blanks around the text left out. Nothing for any other text.
std::optional<bool> readcheckmark(const wxString& text);
// The text a check-box cell holds: "1" ticked, empty not.
wxString checkmarktext(bool ticked);
// The message about a text in the check-box column of that label that stands for no mark.
wxString checkmarkmessage(const wxString& columnLabel);

// The texts of a grid as last loaded or applied. The table has at least `minimumRows` rows; the
// last `trailingRows` rows of the grid always stand for its last rows, whatever the number of
// rows of the grid, and the other rows for the rows of the same number.
class StoredCells {
public:
    StoredCells() = default;
    StoredCells(int minimumRows, int trailingRows);

    // Takes the grid's texts. A table of another column count, or of fewer rows than the grid,
    // is made again first, empty; the rows that no grid row stands for keep their texts.
    void Store(const CellTable& grid);
    // Whether the grid differs: another column count, or a text that differs from the text of
    // the row and column it stands for.
    bool Differs(const CellTable& grid) const;
    // Makes room for a grid of `gridRows` rows, keeping every text in its place.
    void Reserve(int gridRows);

    // The row of the table that grid row `gridRow` of a grid of `gridRows` rows stands for.
    int StoredRow(int gridRow, int gridRows) const;
    const wxString& Text(int gridRow, int column, int gridRows) const;
    void SetText(int gridRow, int column, int gridRows, const wxString& text);

    int Rows() const { return m_table.rows; }
    int Columns() const { return m_table.columns; }
    int TrailingRows() const { return m_trailingRows; }

private:
    int m_minimumRows = 0;
    int m_trailingRows = 0;
    CellTable m_table;
};
