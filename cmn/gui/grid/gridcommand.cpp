/*
 * Carries out grid changes as commands that the frame's command processor runs, undoes and runs
 * again. Do and Undo choose by kind between SetCells, with the new or the old texts, and the pair
 * InsertColumns and DeleteColumns, each reversing the other. Positions are kept as plain indexes,
 * so a command relies on finding the grid in the shape it last left it, which undoing and redoing
 * in history order provides.
 */
#include "cmn/gui/grid/gridcommand.h"

#include "cmn/gui/grid/gridframe.h"

GridCellsCommand::GridCellsCommand(const wxString& name, int kind, GridFrame* frame, int row,
                                   int column, int rows, int columns, const CellTable* values,
                                   bool canUndo)
    : wxCommand(canUndo, name), m_kind(kind), m_frame(frame), m_row(row), m_column(column),
      m_rows(rows), m_columns(columns), m_firstDoPending(kind == CellEdit) {
    // The column kinds and the barrier leave both tables default-constructed, as their Do and Undo
    // read no texts.
    if (kind != BlockChange && kind != CellEdit)
        return;
    m_newValues = CellTable(rows, columns);
    m_oldValues = CellTable(rows, columns);
    if (!values)
        return;
    if (kind == CellEdit) {
        m_newValues.At(0, 0) = values->texts.at(0);
        m_oldValues.At(0, 0) = values->texts.at(1);
    } else {
        m_newValues.texts = values->texts;
    }
}

bool GridCellsCommand::Do() {
    switch (m_kind) {
    case CellEdit:
        // Only a redo gets past this test and writes the text, the first Do having cleared the
        // flag.
        if (m_firstDoPending) {
            m_firstDoPending = false;
            return true;
        }
        [[fallthrough]];
    case BlockChange:
        SetCells(m_newValues, &m_oldValues);
        return true;
    case AddColumns:
    case AddColumnCount:
        InsertColumns();
        return true;
    case RemoveColumns:
        DeleteColumns();
        return true;
    // Success makes the processor keep the barrier in its history; a command whose Do fails is
    // dropped.
    case HistoryBarrier:
        return true;
    default:
        return false;
    }
}

bool GridCellsCommand::Undo() {
    switch (m_kind) {
    case BlockChange:
    case CellEdit:
        SetCells(m_oldValues, nullptr);
        break;
    case AddColumns:
    case AddColumnCount:
        DeleteColumns();
        break;
    case RemoveColumns:
        InsertColumns();
        break;
    default:
        break;
    }
    return true;
}

void GridCellsCommand::SetCells(const CellTable& values, CellTable* saveInto) {
    CmnGrid* grid = m_frame->GetGrid();
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            // The old text must be read before the cell is overwritten; each redo reads it afresh.
            if (saveInto)
                saveInto->At(r, c) = grid->GetCellValue(m_row + r, m_column + c);
            grid->SetCellValue(m_row + r, m_column + c, values.At(r, c));
        }
    }
    grid->BeginBatch();
    // The last column is inclusive: 2 columns from 3 report 3 and 4.
    m_frame->OnCellsChanged(m_column, m_column + m_columns - 1);
    grid->SetGridCursor(m_row, m_column);
    grid->MakeCellVisible(m_row, m_column);
    if (m_rows < 2 && m_columns < 2)
        grid->ClearSelection();
    else
        grid->SelectBlock(m_row, m_column, m_row + m_rows - 1, m_column + m_columns - 1);
    grid->EndBatch();
}

void GridCellsCommand::InsertColumns() {
    CmnGrid* grid = m_frame->GetGrid();
    grid->BeginBatch();
    grid->InsertCols(m_column, m_columns);
    grid->ClearSelection();
    grid->SetGridCursor(0, m_column);
    grid->MakeCellVisible(0, m_column);
    m_frame->OnColumnsInserted(m_column, m_columns);
    m_frame->SetupGrid();
    grid->EndBatch();
}

void GridCellsCommand::DeleteColumns() {
    CmnGrid* grid = m_frame->GetGrid();
    grid->BeginBatch();
    grid->DeleteCols(m_column, m_columns);
    // The cursor goes to the column left of the gap: deleting from 5 puts it on 4, deleting from 0
    // on 0.
    const int current = m_column > 0 ? m_column - 1 : 0;
    grid->ClearSelection();
    grid->SetGridCursor(0, current);
    grid->MakeCellVisible(0, current);
    m_frame->OnColumnsDeleted(m_column, m_columns);
    m_frame->SetupGrid();
    grid->EndBatch();
}
