#include "cmn/core/gridcells.h"

#include <algorithm>

CellTable::CellTable(int rowCount, int columnCount)
    : rows(rowCount), columns(columnCount),
      texts(static_cast<size_t>(std::max(rowCount, 0) * std::max(columnCount, 0))) {}

wxString& CellTable::At(int row, int column) {
    return texts[static_cast<size_t>(column * rows + row)];
}

const wxString& CellTable::At(int row, int column) const {
    return texts[static_cast<size_t>(column * rows + row)];
}

namespace {

// The selected columns of a row, when they form one run.
struct Run {
    bool any = false;
    bool single = true;
    int first = -1;
    int last = -1;
};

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
        if (!run.any)
            continue;
        if (!block) {
            block = CellBlock{row, row, run.first, run.last};
            continue;
        }
        if (row != block->bottom + 1 || run.first != block->left || run.last != block->right)
            return std::nullopt;
        block->bottom = row;
    }
    return block ? block : current;
}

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

// The rows of a text, each split into its cells.
std::vector<std::vector<wxString>> splitrows(const wxString& text) {
    std::vector<std::vector<wxString>> rows;
    std::vector<wxString> row;
    wxString cell;
    for (auto it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (c == '\t') {
            row.push_back(cell);
            cell.clear();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && std::next(it) != text.end() && *std::next(it) == '\n')
                ++it;
            row.push_back(cell);
            cell.clear();
            rows.push_back(row);
            row.clear();
        } else {
            cell += c;
        }
    }
    if (!cell.empty() || !row.empty()) {
        row.push_back(cell);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

CellTable pastedcells(const wxString& text) {
    const std::vector<std::vector<wxString>> rows = splitrows(text);
    size_t columns = 0;
    for (const auto& row : rows)
        columns = std::max(columns, row.size());
    CellTable block(static_cast<int>(rows.size()), static_cast<int>(columns));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            block.At(static_cast<int>(r), static_cast<int>(c)) = rows[r][c];
    return block;
}

PasteFit pastefit(const CellBlock& selection, int gridRows, int gridColumns, int rows,
                  int columns) {
    if (selection.IsSingleCell())
        return selection.top + rows <= gridRows && selection.left + columns <= gridColumns
                   ? PasteFit::fits
                   : PasteFit::noSpace;
    return selection.Rows() == rows && selection.Columns() == columns ? PasteFit::fits
                                                                      : PasteFit::otherSize;
}

StoredCells::StoredCells(int minimumRows, int trailingRows)
    : m_minimumRows(minimumRows), m_trailingRows(trailingRows) {}

int StoredCells::StoredRow(int gridRow, int gridRows) const {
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
    const int keptRows = m_table.rows - m_trailingRows;
    for (int column = 0; column < m_table.columns; ++column) {
        for (int row = 0; row < m_table.rows; ++row) {
            const int to = row < keptRows ? row : row + gridRows - m_table.rows;
            larger.At(to, column) = m_table.At(row, column);
        }
    }
    m_table = larger;
}
