// The undoable changes of a grid window: every edit of a cell, every block written by cut,
// delete and paste, and every insertion or removal of columns is one command in the window's own
// history. The commands change the grid only; the window applies the grid to its document.
#pragma once

#include <wx/cmdproc.h>

#include "cmn/core/gridcells.h"

class GridFrame;

enum GridCommandKind : int {
    // Writes a block of texts; undo writes the texts it had.
    BlockChange = 0,
    // One cell the user changed in the grid: the first Do finds the new text there already.
    CellEdit = 1,
    // Inserts the window's standard columns; undo deletes them.
    AddColumns = 2,
    // Deletes columns; undo inserts them again, empty.
    RemoveColumns = 3,
    // Does nothing and cannot be undone, so that nothing before it can be undone either.
    HistoryBarrier = 6,
    // Inserts a chosen number of columns; undo deletes them.
    AddColumnCount = 7,
};

class GridCellsCommand : public wxCommand {
public:
    // The block starts at (row, column) and has rows x columns cells; the column kinds take
    // row -1, rows 0 and the columns to insert or delete. BlockChange takes the new texts of the
    // block; CellEdit takes a table of one row with the cell's new and its old text. The command
    // keeps copies; the other kinds read no values.
    GridCellsCommand(const wxString& name, int kind, GridFrame* frame, int row, int column,
                     int rows, int columns, const CellTable* values, bool canUndo);

    bool Do() override;
    bool Undo() override;

private:
    // Writes the texts into the block (keeping the texts it had in `saveInto` when given), then
    // selects the block and makes its first cell current and visible.
    void SetCells(const CellTable& values, CellTable* saveInto);
    void InsertColumns();
    void DeleteColumns();

    int m_kind;
    GridFrame* m_frame;
    int m_row;
    int m_column;
    int m_rows;
    int m_columns;
    bool m_firstDoPending;
    CellTable m_newValues;
    CellTable m_oldValues;
};
