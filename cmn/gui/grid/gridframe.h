// The tool windows that edit a document in a grid: the input window and the filter windows.
//
// A GridFrame holds one grid, a toolbar of edit commands, an undo history of its own and the
// texts of the cells as last loaded or applied. Nothing reaches the document until the window
// applies; a close asks "Data were changed!\nApply the changes?" when the grid's texts differ from
// the stored ones. The edit commands (7108-7116) arrive through the main frame, which sends them
// to the active grid window; the concrete window fills the virtual slots (set-up, loading,
// applying) and checks its cells itself.
#pragma once

#include <optional>
#include <wx/grid.h>

#include "cmn/core/gridcells.h"
#include "cmn/gui/tools/toolframe.h"

enum class ClipboardReply;
enum class ClipboardSelection;
class wxClipboardTextEvent;
class wxCommandProcessor;
class wxTextEntry;
class GridFrame;

// Whether the window id is one of a grid window: input, standard or professional filter.
bool isgridwindowid(int id);

// The edit commands of the grid windows.
constexpr int ID_GRID_APPLY = 7108;
constexpr int ID_GRID_APPLY_AND_CLOSE = 7109;
constexpr int ID_GRID_CLOSE = 7110;
constexpr int ID_GRID_CUT = 7111;
constexpr int ID_GRID_COPY = 7112;
constexpr int ID_GRID_DELETE = 7113;
constexpr int ID_GRID_ADD_COLUMNS = 7114;
constexpr int ID_GRID_ADD_COLUMN_COUNT = 7115;
constexpr int ID_GRID_PASTE = 7116;

// Answers of the apply question, as the message box gives them.
constexpr int APPLY_YES = wxYES;
constexpr int APPLY_NO = wxNO;
constexpr int APPLY_CANCEL = wxCANCEL;

// The name of the edit that gave a cell the text: "Input \"%s\"" with the text's first ten
// characters, "..." added when it is longer.
wxString inputcommandname(const wxString& text);

// The grid of a grid window. Every edit the user makes in it becomes an undoable command of the
// window, and sizing a column from its label is left to the window. No control character reaches
// a cell: keys with Ctrl are shortcuts, and the cell editor leaves out what is pasted into it
// (line breaks and tabs become blanks). Every way into the cell editor refuses a text longer than
// a cell holds: its pastes (Ctrl+V and the middle button's) read the text as the grid's paste
// does and say so with the grid's message, and a text typed or dropped is refused with a message
// that the text is too long. No cell is sized wider or higher than the window shows cells.
class CmnGrid : public wxGrid {
public:
    explicit CmnGrid(GridFrame* frame);

    // Records a change that is in the cell already as an undoable command.
    virtual void SetCellValueUndoable(int row, int column, const wxString& oldText);

    GridFrame* GetFrame() const;
    // The largest size a cell is given for its contents: the window's room for cells, or the
    // display's before the window has a size.
    wxSize LargestCell() const;
    // The width of the text in the font, measured no further than the largest cell reaches.
    int TextWidth(const wxString& text, const wxFont& font) const;
    // The first activation of the window gives the grid the focus; false once it did.
    bool m_bFocusPending = true;

protected:
    // Submits the edit of the cell, whose new text is in the cell already, under the name.
    void RecordEdit(int row, int column, const wxString& oldText, const wxString& name);

private:
    void OnCharHook(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnEditorCreated(wxGridEditorCreatedEvent& event);
    void OnEditorPaste(wxClipboardTextEvent& event);
    void OnEditorMiddleDown(wxMouseEvent& event);
    void OnCellChanged(wxGridEvent& event);
    void OnColumnAutoSize(wxGridSizeEvent& event);
};

class GridFrame : public ToolFrame {
public:
    GridFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
              const wxSize& size, bool hasCountCommand);
    ~GridFrame() override;

    // ---- The slots of the concrete window ----
    virtual void OnColumnsInserted(int column, int count);
    virtual void OnColumnsDeleted(int column, int count);
    // Labels, widths, fonts, colours and cell kinds; after every change of the grid's shape.
    virtual void SetupGrid() = 0;
    // Fills the cells from the document and stores them; with keepEntered, cells empty in the
    // grid may be filled through undoable commands.
    virtual void LoadGrid(int keepEntered) = 0;
    // The document edited, whose refresh origin the window sets while it applies.
    virtual ToolWindowDocument* GetEditedData() const;
    // Checks the grid and writes it into the document: 0 on success, else a cell error was shown.
    // With reload the window also tidies and reloads the grid.
    virtual int ApplyGrid(bool reload) = 0;
    virtual void CreateGrid();
    // Sets the column's width when the user asks the grid to size it from its label.
    virtual void SizeColumn(int column);
    // Called after an edit, a paste or an undo changed cells of the columns left to right.
    virtual void OnCellsChanged(int left, int right);
    // Called while the window closes: its owner forgets it.
    virtual void ClearOwnerReference();

    // ---- Building ----
    // Toolbar, status bar, window-list entry and the grid of `rows` x `columns` cells.
    void BuildFrame(int columns, int rows, const wxString& addLabel, const wxString& addHelp);
    // The first loading and set-up; before the window is shown.
    void InitCells();

    // ---- Operations ----
    // APPLY_YES, APPLY_NO or APPLY_CANCEL; APPLY_NO without asking when nothing changed.
    int AskApplyChanges();
    // APPLY_YES when applied and closed; APPLY_CANCEL when a cell error keeps the window open.
    int ApplyAndClose();
    // Submits a command of the kind; its name loses its first "&". The command copies `values`.
    void PushCommand(const wxString& name, int kind, int row, int column, int rows, int columns,
                     const CellTable* values, bool canUndo);
    // Adapts the number of rows; the history before cannot be undone any more.
    void SetRowCount(int rows);
    // Takes the grid's texts as the stored values.
    void StoreCurrentValues();
    // Selects the cells, makes the first one current and shows the message.
    void ShowCellError(const wxString& message, const CellBlock& cells);
    // The window's part of the calculation lock: no editing and no tools while `on`.
    virtual void Neutralize(bool on);
    // Hides an open cell editor and saves its text into the cell.
    void CommitEdit();
    bool IsEditorOpen() const;

    // ---- The edit commands, as the main frame and the toolbar send them ----
    void DoEditCommand(int id);
    void UpdateEditCommand(wxUpdateUIEvent& event);
    void OnUndo();
    void OnRedo();
    void OnUpdateUIUndo(wxUpdateUIEvent& event);
    void OnUpdateUIRedo(wxUpdateUIEvent& event);

    // ---- Cell commands ----
    // The one rectangle the cell commands work on; nothing after the message about separated
    // cells.
    std::optional<CellBlock> GetSelectionBlock();
    wxString BlockText(const CellBlock& block) const;
    // 0 when the block went to the clipboard, 1 when the selection is not one rectangle.
    int CopyCells();
    // Non-zero when the selection is not one rectangle.
    int DeleteCells(bool cut);
    void PasteCells();
    // Pastes the clipboard's text into the open cell editor's field, or tells why not.
    void PasteIntoEditor(wxTextEntry& field);
    // Pastes the primary selection's text where the middle button was pressed on the field, at
    // the position `at`, or tells why not.
    void PastePrimaryIntoEditor(wxTextEntry& field, long at);
    // The message about a text typed or dropped into a cell editor that a cell cannot hold.
    void ShowTooLongForACell();
    void AddColumnsByCount();
    void OnUpdatePaste(wxUpdateUIEvent& event);

    // ---- Reading ----
    CmnGrid* GetGrid() const { return m_pGrid; }
    CellTable GridTexts() const;
    wxCommandProcessor* GetCommandProcessor() const { return m_pCommandProcessor; }
    const wxString& GetAddLabel() const { return m_strAddLabel; }
    const wxString& GetAddHelp() const { return m_strAddHelp; }
    const wxString& GetCountLabel() const { return m_strCountLabel; }
    const wxString& GetCountHelp() const { return m_strCountHelp; }
    bool HasCountCommand() const { return m_bHasCountCommand; }
    const wxString& GetHelpTopic() const { return m_strHelpTopic; }

protected:
    // The stored values; a concrete window sets their rows before InitCells.
    void SetStoredRows(int minimumRows, int trailingRows);
    StoredCells& Stored() { return m_storedValues; }
    const StoredCells& Stored() const { return m_storedValues; }

    CmnGrid* m_pGrid = nullptr;
    bool m_bFirstLayout = true;
    int m_iInsertOffset = 0;
    int m_iColumnsPerAdd = 1;
    wxString m_strCountLabel;
    wxString m_strCountHelp;
    wxString m_strCountPrompt;
    wxString m_strCountNamePlural;
    wxString m_strCountNameSingular;
    wxString m_strHelpTopic;
    int m_iErrorShown = 0;
    bool m_bChangeLogged = false;

private:
    bool IsCheckCell(int row, int column) const;
    // Pasted texts of check-box cells become the marks they stand for; false, with the message
    // shown at the cell, when one stands for none.
    bool ReadCheckCells(CellTable& cells, int top, int left);
    void BuildToolBar();
    void CloseCommand();
    void MessageAtWindow(const wxString& message, long style);
    // Whether the clipboard's owner answered: the message tells an owner that sent nothing in
    // time, sent no readable text or sends a text longer than a cell editor takes.
    bool ClipboardAnswered(ClipboardReply reply);
    // The message about a pasted text that a cell cannot hold.
    void ShowPasteTooLong();
    // The text of the clipboard or the primary selection as the cell editor keeps it; nothing
    // when there is none, or after the message why none can be pasted.
    std::optional<wxString> ReadEditorPaste(ClipboardSelection selection);
    // Puts the text in place of the field's selection when the cell then holds it; else the
    // message.
    void WriteIntoEditor(wxTextEntry& field, const wxString& text);
    void RefreshOrigin(ToolWindowDocument* document);
    void ResetRefreshOrigin(ToolWindowDocument* document);
    void OnCloseWindow(wxCloseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnActivate(wxActivateEvent& event);
    // Gives the grid the keyboard when nothing in the active window has it.
    void KeepFocus();
    void OnToolCommand(wxCommandEvent& event);
    void OnUpdateTool(wxUpdateUIEvent& event);
    void OnEditorShownOrHidden(wxGridEvent& event);

    wxCommandProcessor* m_pCommandProcessor;
    const bool m_bHasCountCommand;
    wxString m_strAddLabel;
    wxString m_strAddHelp;
    StoredCells m_storedValues;
    bool m_bAnswered = false;

    wxDECLARE_EVENT_TABLE();
};

// The frame of the active window-list entry when it is a grid window, else null.
GridFrame* getgridframe();
