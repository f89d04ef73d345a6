#include "cmn/gui/grid/gridframe.h"

#include <algorithm>
#include <wx/artprov.h>
#include <wx/cmdproc.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/gui/app/clipboardwatch.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/gtkcalls.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/grid/celltextrenderer.h"
#include "cmn/gui/grid/fieldinsertions.h"
#include "cmn/gui/grid/gridcommand.h"

namespace {

bool withoutmodifier(const wxKeyEvent& event) {
    return !event.ShiftDown() && !event.AltDown() && !event.RawControlDown();
}

// The keys that move and edit in the grid and in its cell editor. The main frame's shortcuts on
// some of them (Delete, the page keys) must not take them away from the grid.
bool isgridkey(const wxKeyEvent& event) {
    if (event.AltDown())
        return false;
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_UP:
    case WXK_DOWN:
    case WXK_HOME:
    case WXK_END:
        return true;
    case WXK_DELETE:
    case WXK_BACK:
    case WXK_TAB:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
        return !event.RawControlDown();
    default:
        return false;
    }
}

// Whether the desktop lets the middle button paste the primary selection: GTK's setting, on
// unless switched off.
bool primarypastes() {
    using SettingsDefault = void* (*)();
    using ObjectGet = void (*)(void* object, const char* property, ...);
    const auto settings = gtkfunction<SettingsDefault>("gtk_settings_get_default");
    const auto get = gtkfunction<ObjectGet>("g_object_get");
    void* const current = settings ? settings() : nullptr;
    if (!current || !get)
        return true;
    int enabled = 1; // a gboolean
    get(current, "gtk-enable-primary-paste", &enabled, nullptr);
    return enabled != 0;
}

// The label without its first "&".
wxString withoutmnemonic(wxString label) {
    label.Replace("&", "", false);
    return label;
}

// The shortcut that the main frame's menu item shows, as a command processor appends it.
wxString itemaccelerator(const wxMenu* menu, int id) {
    const wxMenuItem* item = menu->FindItem(id);
    const wxString label = item ? item->GetItemLabel() : wxString();
    return label.Contains("\t") ? "\t" + label.AfterFirst('\t') : wxString();
}

} // namespace

bool isgridwindowid(int id) {
    return id == ID_INPUT_WINDOW || id == ID_STANDARD_FILTER_WINDOW ||
           id == ID_PROFESSIONAL_FILTER_WINDOW;
}

wxString inputcommandname(const wxString& text) {
    const wxString shown = text.length() > 10 ? text.Left(10) + "..." : text;
    return wxString::Format(_("Input \"%s\""), shown);
}

// A grid window stays the active entry while the user passes the main frame on the way to its
// menus: what the user chooses there is meant for the grid window.
GridFrame* getgridframe() {
    wxFrame* active = windowlist().GetActiveFrame();
    return active && isgridwindowid(active->GetId()) ? dynamic_cast<GridFrame*>(active) : nullptr;
}

// ---- The grid -----------------------------------------------------------------------------

CmnGrid::CmnGrid(GridFrame* frame)
    : wxGrid(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "MyGrid") {
    Bind(wxEVT_CHAR_HOOK, &CmnGrid::OnCharHook, this);
    Bind(wxEVT_CHAR, &CmnGrid::OnChar, this);
    Bind(wxEVT_GRID_EDITOR_CREATED, &CmnGrid::OnEditorCreated, this);
    Bind(wxEVT_GRID_CELL_CHANGED, &CmnGrid::OnCellChanged, this);
    Bind(wxEVT_GRID_COL_AUTO_SIZE, &CmnGrid::OnColumnAutoSize, this);
}

GridFrame* CmnGrid::GetFrame() const {
    return static_cast<GridFrame*>(GetParent());
}

wxSize CmnGrid::LargestCell() const {
    wxSize room = GetFrame()->GetClientSize() - wxSize(GetRowLabelSize(), GetColLabelSize());
    if (room.x <= 0 || room.y <= 0) {
        const int display = wxDisplay::GetFromWindow(this);
        room = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea().GetSize();
    }
    return {std::max(room.x, 1), std::max(room.y, 1)};
}

int CmnGrid::TextWidth(const wxString& text, const wxFont& font) const {
    const int largest = LargestCell().x;
    const auto widthof = [this, &font](const wxString& part) {
        int width = 0;
        GetTextExtent(part, &width, nullptr, nullptr, nullptr, &font);
        return width;
    };
    return std::min(widthof(shownpart(text, largest, 1, widthof).text), largest);
}

void CmnGrid::SetCellValueUndoable(int row, int column, const wxString& oldText) {
    RecordEdit(row, column, oldText, inputcommandname(GetCellValue(row, column)));
}

void CmnGrid::RecordEdit(int row, int column, const wxString& oldText, const wxString& name) {
    CellTable values(1, 2);
    values.texts = {GetCellValue(row, column), oldText};
    GetFrame()->GetCommandProcessor()->Submit(
        new GridCellsCommand(name, CellEdit, GetFrame(), row, column, 1, 1, &values, true));
}

// The key goes from the grid or its editor up to the window, whose shortcuts of the main frame
// would take Delete and the page keys. The grid's own keys stop here and reach the grid and the
// editor as they are.
void CmnGrid::OnCharHook(wxKeyEvent& event) {
    event.Skip();
    if (isgridkey(event))
        event.StopPropagation();
}

// The grid takes a key pressed with Ctrl and Alt for a character typed with AltGr and would start
// the cell editor with it. Here such a key is a shortcut that no enabled menu item took: neither
// it nor another key whose character is a control character (Escape, Ctrl with a letter) is
// typed. Backspace and Delete still start the editor on an empty text.
void CmnGrid::OnChar(wxKeyEvent& event) {
    const wxChar c = event.GetUnicodeKey();
    const bool control = c != WXK_NONE && c != WXK_BACK && c != WXK_DELETE && iscontrolcharacter(c);
    if (!event.RawControlDown() && !control)
        event.Skip();
}

void CmnGrid::OnEditorCreated(wxGridEditorCreatedEvent& event) {
    event.Skip();
    if (auto* field = dynamic_cast<wxTextCtrl*>(event.GetControl())) {
        guardinsertions(*field, [frame = GetFrame()] { frame->ShowTooLongForACell(); });
        field->Bind(wxEVT_TEXT_PASTE, &CmnGrid::OnEditorPaste, this);
        field->Bind(wxEVT_MIDDLE_DOWN, &CmnGrid::OnEditorMiddleDown, this);
    }
}

// The editor's paste is the frame's, which refuses what a cell cannot hold.
void CmnGrid::OnEditorPaste(wxClipboardTextEvent& event) {
    if (auto* field = dynamic_cast<wxTextEntry*>(event.GetEventObject()))
        GetFrame()->PasteIntoEditor(*field);
    else
        event.Skip();
}

// The middle button's paste of GTK's field would take the primary selection whole, however
// large, before it is measured: the frame reads it as it reads the clipboard. Where the desktop
// switched that paste off, the field is left to itself.
void CmnGrid::OnEditorMiddleDown(wxMouseEvent& event) {
    auto* field = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    long at = 0;
    if (!field || !primarypastes() || !field->IsEditable() ||
        field->HitTest(event.GetPosition(), &at) == wxTE_HT_UNKNOWN) {
        event.Skip();
        return;
    }
    GetFrame()->PastePrimaryIntoEditor(*field, at);
}

// Edits saved from a cell editor and check boxes toggled by a click both end here, with the
// cell's old text.
void CmnGrid::OnCellChanged(wxGridEvent& event) {
    event.Skip();
    SetCellValueUndoable(event.GetRow(), event.GetCol(), event.GetString());
    GetFrame()->OnCellsChanged(event.GetCol(), event.GetCol());
}

// Handled, the toolkit does not size the column from its label itself.
void CmnGrid::OnColumnAutoSize(wxGridSizeEvent& event) {
    GetFrame()->CommitEdit();
    GetFrame()->SizeColumn(event.GetRowOrCol());
    ForceRefresh();
}

// ---- Building -----------------------------------------------------------------------------

GridFrame::GridFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, bool hasCountCommand)
    : ToolFrame(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE, "frame"),
      m_pCommandProcessor(new wxCommandProcessor(-1)), m_bHasCountCommand(hasCountCommand) {
    // Bound after the tool frame's forwarding of its tools to the main frame, this comes first.
    Bind(wxEVT_MENU, &GridFrame::OnToolCommand, this, ID_GRID_CLOSE);
    Bind(wxEVT_UPDATE_UI, &GridFrame::OnUpdateTool, this, ID_GRID_APPLY, ID_GRID_PASTE);
    Bind(wxEVT_UPDATE_UI, &GridFrame::OnUpdateTool, this, wxID_UNDO);
    Bind(wxEVT_UPDATE_UI, &GridFrame::OnUpdateTool, this, wxID_REDO);
}

GridFrame::~GridFrame() {
    delete m_pCommandProcessor;
}

void GridFrame::OnColumnsInserted(int, int) {}

void GridFrame::OnColumnsDeleted(int, int) {}

ToolWindowDocument* GridFrame::GetEditedData() const {
    return nullptr;
}

void GridFrame::CreateGrid() {
    m_pGrid = new CmnGrid(this);
}

void GridFrame::SizeColumn(int) {}

void GridFrame::OnCellsChanged(int, int) {}

void GridFrame::ClearOwnerReference() {}

void GridFrame::SetStoredRows(int minimumRows, int trailingRows) {
    m_storedValues = StoredCells(minimumRows, trailingRows);
}

void GridFrame::BuildFrame(int columns, int rows, const wxString& addLabel,
                           const wxString& addHelp) {
    createbars(this, 1);
    windowlist().AddWindowMenu(this, nullptr, nullptr, true, 0, false);
    windowlist().RelabelItems(0);
    m_strAddLabel = addLabel;
    m_strAddHelp = addHelp;
    BuildToolBar();
    wxMenuBar* bar = g_frame_cmn ? g_frame_cmn->GetMenuBar() : nullptr;
    wxMenu* editMenu = nullptr;
    if (bar && bar->FindItem(wxID_UNDO, &editMenu)) {
        m_pCommandProcessor->SetEditMenu(editMenu);
        m_pCommandProcessor->SetUndoAccelerator(itemaccelerator(editMenu, wxID_UNDO));
        m_pCommandProcessor->SetRedoAccelerator(itemaccelerator(editMenu, wxID_REDO));
    }
    CreateGrid();
    m_pGrid->CreateGrid(rows, columns, wxGrid::wxGridSelectCells);
    m_pGrid->SetDefaultRenderer(new CellTextRenderer);
    m_pGrid->SetDefaultCellOverflow(false);
    m_pGrid->EnableDragGridSize(false);
    m_pGrid->Bind(wxEVT_GRID_EDITOR_SHOWN, &GridFrame::OnEditorShownOrHidden, this);
    m_pGrid->Bind(wxEVT_GRID_EDITOR_HIDDEN, &GridFrame::OnEditorShownOrHidden, this);
}

void GridFrame::BuildToolBar() {
    struct Tool {
        int id;
        wxString label;
        wxString help;
        const char* suffix;
        wxArtID picture;
    };
    const std::vector<Tool> tools{
        {ID_GRID_APPLY, wxTRANSLATE("&Apply"), strReceiveHelpS, " (Ctrl+H)", wxART_TICK_MARK},
        {ID_GRID_APPLY_AND_CLOSE, wxTRANSLATE("Apply and C&lose"), strReceiveAndQuitHelpS,
         " (Ctrl+R)", wxART_CLOSE},
        {ID_GRID_CLOSE, wxTRANSLATE("&Close "),
         wxTRANSLATE("suggests to apply the changes and closes the window"), " (Ctrl+W)",
         wxART_CROSS_MARK},
        {0, "", "", "", ""},
        {wxID_UNDO, wxTRANSLATE("&Undo"), wxTRANSLATE("Undo the last action"), " (Ctrl+Z)",
         wxART_UNDO},
        {wxID_REDO, wxTRANSLATE("&Redo"), wxTRANSLATE("Redo the previously undone action"),
         " (Shift+Ctrl+Z)", wxART_REDO},
        {0, "", "", "", ""},
        {ID_GRID_CUT, strCut,
         wxTRANSLATE("deletes the currently selected cells and moves it to the clipboard"),
         " (Ctrl+X)", wxART_CUT},
        {ID_GRID_COPY, wxTRANSLATE("&Copy"),
         wxTRANSLATE("copies the currently selected cells to the clipboard"), " (Ctrl+C)",
         wxART_COPY},
        {ID_GRID_PASTE, strPaste,
         wxTRANSLATE("pastes cells from the clipboard into the selected cells and replaces the "
                     "current text"),
         " (Ctrl+V)", wxART_PASTE},
        {ID_GRID_DELETE, strDelete, wxTRANSLATE("deletes the currently selected cells"), " (Del)",
         wxART_DELETE},
        {0, "", "", "", ""},
        {ID_GRID_ADD_COLUMNS, m_strAddLabel, m_strAddHelp, " (Alt+Ctrl+B)", wxART_PLUS},
    };
    setmenu(nullptr);
    for (const Tool& tool : tools) {
        if (tool.id == 0) {
            inserttoolseparator(false);
            continue;
        }
        setmenuitemex({tool.id,
                       {tool.label, "", "", tool.help, tool.suffix, true},
                       wxArtProvider::GetBitmap(tool.picture, wxART_TOOLBAR, wxSize(16, 16)),
                       false,
                       true});
    }
    if (m_bHasCountCommand)
        setmenuitemex({ID_GRID_ADD_COLUMN_COUNT,
                       {m_strCountLabel, "", "", m_strCountHelp, " (Alt+Ctrl+N)", true},
                       wxArtProvider::GetBitmap(wxART_ADD_BOOKMARK, wxART_TOOLBAR, wxSize(16, 16)),
                       false,
                       true});
    realizetoolbar();
}

void GridFrame::InitCells() {
    m_pGrid->BeginBatch();
    LoadGrid(0);
    SetupGrid();
    if (m_pGrid->GetNumberRows() > 0 && m_pGrid->GetNumberCols() > 0)
        m_pGrid->SetGridCursor(0, 0);
    m_pGrid->EndBatch();
}

// ---- Stored values and the apply question -------------------------------------------------

CellTable GridFrame::GridTexts() const {
    CellTable texts(m_pGrid->GetNumberRows(), m_pGrid->GetNumberCols());
    for (int column = 0; column < texts.columns; ++column)
        for (int row = 0; row < texts.rows; ++row)
            texts.At(row, column) = m_pGrid->GetCellValue(row, column);
    return texts;
}

void GridFrame::StoreCurrentValues() {
    m_storedValues.Store(GridTexts());
    m_bAnswered = false;
}

int GridFrame::AskApplyChanges() {
    if (!m_storedValues.Differs(GridTexts())) {
        m_bAnswered = true;
        return APPLY_NO;
    }
    SetFocus();
    const int answer = wxMessageBox(_("Data were changed!\nApply the changes?"), GetTitle(),
                                    wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE, this);
    if (answer == APPLY_NO)
        m_bAnswered = true;
    return answer;
}

// While the window applies, the document's refresh after the change skips it.
void GridFrame::RefreshOrigin(ToolWindowDocument* document) {
    if (document && document->GetRefreshOrigin() != -1)
        document->SetRefreshOrigin(GetId());
}

void GridFrame::ResetRefreshOrigin(ToolWindowDocument* document) {
    if (document && document->GetRefreshOrigin() == GetId())
        document->SetRefreshOrigin(0);
}

int GridFrame::ApplyAndClose() {
    ToolWindowDocument* document = GetEditedData();
    RefreshOrigin(document);
    const int result = ApplyGrid(false);
    ResetRefreshOrigin(document);
    if (result != 0)
        return APPLY_CANCEL;
    m_bAnswered = true;
    Close(true);
    return APPLY_YES;
}

// An open cell editor is saved first, as the title bar's close does.
void GridFrame::CloseCommand() {
    CommitEdit();
    switch (AskApplyChanges()) {
    case APPLY_NO:
        Close(true);
        break;
    case APPLY_YES:
        ApplyAndClose();
        break;
    default:
        break;
    }
}

void GridFrame::OnCloseWindow(wxCloseEvent& event) {
    if (g_frame_cmn && g_frame_cmn->GetNeutralizeCount() > 0 && event.CanVeto()) {
        wxBell();
        event.Veto();
        return;
    }
    if (!m_bAnswered) {
        CommitEdit();
        const int answer = AskApplyChanges();
        ToolWindowDocument* document = GetEditedData();
        RefreshOrigin(document);
        const bool mayClose = answer == APPLY_NO || (answer == APPLY_YES && ApplyGrid(true) == 0);
        ResetRefreshOrigin(document);
        if (!mayClose && event.CanVeto()) {
            event.Veto();
            return;
        }
    }
    if (!CmnParentFrame::m_frameWasClosed)
        ClearOwnerReference();
    windowlist().RemoveFrame(this);
    Destroy();
}

// ---- Commands -----------------------------------------------------------------------------

void GridFrame::PushCommand(const wxString& name, int kind, int row, int column, int rows,
                            int columns, const CellTable* values, bool canUndo) {
    m_pCommandProcessor->Submit(new GridCellsCommand(withoutmnemonic(name), kind, this, row, column,
                                                     rows, columns, values, canUndo));
}

// The texts of the rows that stay keep counting as changes; new rows take the stored texts.
void GridFrame::SetRowCount(int rows) {
    const int oldRows = m_pGrid->GetNumberRows();
    m_storedValues.Reserve(rows);
    if (rows == oldRows)
        return;
    const int trailing = m_storedValues.TrailingRows();
    m_pGrid->BeginBatch();
    if (rows < oldRows) {
        m_pGrid->DeleteRows(rows - trailing, oldRows - rows);
    } else {
        const CellTable before = GridTexts();
        m_pGrid->AppendRows(rows - oldRows);
        for (int column = 0; column < m_pGrid->GetNumberCols(); ++column) {
            for (int row = oldRows - trailing; row < rows; ++row) {
                const int fromEnd = rows - row;
                m_pGrid->SetCellValue(row, column,
                                      fromEnd <= trailing ? before.At(oldRows - fromEnd, column)
                                                          : m_storedValues.Text(row, column, rows));
            }
        }
    }
    SetupGrid();
    PushCommand(" ", HistoryBarrier, -1, -1, 0, 0, nullptr, false);
    m_pGrid->EndBatch();
}

void GridFrame::MessageAtWindow(const wxString& message, long style) {
    wxMessageBox(message, GetTitle(), style | wxCENTRE, this);
}

void GridFrame::ShowCellError(const wxString& message, const CellBlock& cells) {
    m_iErrorShown = 1;
    SetFocus();
    m_pGrid->SetGridCursor(cells.top, cells.left);
    m_pGrid->MakeCellVisible(cells.top, cells.left);
    m_pGrid->SelectBlock(cells.top, cells.left, cells.bottom, cells.right);
    MessageAtWindow(message, wxOK | wxICON_ERROR);
}

void GridFrame::Neutralize(bool on) {
    m_pGrid->EnableEditing(!on);
    if (auto* tools = dynamic_cast<CmnToolBar*>(GetToolBar()))
        tools->Neutralize(on);
}

void GridFrame::CommitEdit() {
    if (IsEditorOpen())
        m_pGrid->DisableCellEditControl();
}

bool GridFrame::IsEditorOpen() const {
    return m_pGrid->IsCellEditControlEnabled();
}

void GridFrame::DoEditCommand(int id) {
    switch (id) {
    case ID_GRID_APPLY:
        CommitEdit();
        ApplyGrid(true);
        break;
    case ID_GRID_APPLY_AND_CLOSE:
        CommitEdit();
        ApplyAndClose();
        break;
    case ID_GRID_CLOSE:
        CloseCommand();
        break;
    case ID_GRID_CUT:
        if (CopyCells() == 0)
            DeleteCells(true);
        break;
    case ID_GRID_COPY:
        CopyCells();
        break;
    case ID_GRID_DELETE:
        DeleteCells(false);
        break;
    case ID_GRID_ADD_COLUMNS:
        PushCommand(translatetext(m_strAddLabel), AddColumns, -1,
                    m_pGrid->GetNumberCols() - m_iInsertOffset, 0, m_iColumnsPerAdd, nullptr, true);
        break;
    case ID_GRID_ADD_COLUMN_COUNT:
        AddColumnsByCount();
        break;
    case ID_GRID_PASTE:
        PasteCells();
        break;
    default:
        break;
    }
}

void GridFrame::UpdateEditCommand(wxUpdateUIEvent& event) {
    switch (event.GetId()) {
    case ID_GRID_APPLY:
    case ID_GRID_APPLY_AND_CLOSE:
    case ID_GRID_CLOSE:
        event.Enable(true);
        break;
    case ID_GRID_PASTE:
        OnUpdatePaste(event);
        break;
    default:
        event.Enable(!IsEditorOpen());
        break;
    }
}

void GridFrame::OnUndo() {
    if (!IsEditorOpen())
        m_pCommandProcessor->Undo();
}

void GridFrame::OnRedo() {
    if (!IsEditorOpen())
        m_pCommandProcessor->Redo();
}

void GridFrame::OnUpdateUIUndo(wxUpdateUIEvent& event) {
    if (IsEditorOpen()) {
        event.Enable(false);
        return;
    }
    event.Enable(m_pCommandProcessor->CanUndo());
    m_pCommandProcessor->SetMenuStrings();
}

void GridFrame::OnUpdateUIRedo(wxUpdateUIEvent& event) {
    event.Enable(!IsEditorOpen() && m_pCommandProcessor->CanRedo());
}

// The window's own tools follow its own state, whether it is the active window or not; the menu
// texts are left to the active one.
void GridFrame::OnUpdateTool(wxUpdateUIEvent& event) {
    if (event.GetId() == wxID_UNDO)
        event.Enable(!IsEditorOpen() && m_pCommandProcessor->CanUndo());
    else if (event.GetId() == wxID_REDO)
        OnUpdateUIRedo(event);
    else
        UpdateEditCommand(event);
}

// The cell commands are off while a cell editor is open. The editor also closes when the user
// clicks a menu of the main window, which may open the menu before the editor has gone: the open
// menu follows once the grid has finished with its editor.
void GridFrame::OnEditorShownOrHidden(wxGridEvent& event) {
    event.Skip();
    CallAfter([] {
        if (g_frame_cmn)
            g_frame_cmn->UpdateOpenMenus();
    });
}

// The toolbar's Close has no item in the main frame's menus to go through.
void GridFrame::OnToolCommand(wxCommandEvent& event) {
    DoEditCommand(event.GetId());
}

// ---- Keys, activation, clipboard ----------------------------------------------------------

// The grid offers every key to its parent before it handles the key itself.
void GridFrame::OnKeyDown(wxKeyEvent& event) {
    if (!m_pGrid->IsEditable())
        return;
    const int key = event.GetKeyCode();
    if (key == WXK_DELETE && withoutmodifier(event)) {
        DeleteCells(false);
        return;
    }
    if ((key == WXK_HELP || key == WXK_F1) && withoutmodifier(event)) {
        getcmnapp()->ShowHelp(m_strHelpTopic);
        return;
    }
    event.Skip();
}

// The clipboard is asked again, for a change that its watch may not have been told of.
void GridFrame::OnActivate(wxActivateEvent& event) {
    event.Skip();
    if (!event.GetActive() || !m_pGrid)
        return;
    if (m_pGrid->m_bFocusPending) {
        m_pGrid->m_bFocusPending = false;
        m_pGrid->SetFocus();
    }
    CallAfter([this] { KeepFocus(); });
    getcmnapp()->GetClipboardWatch().Ask();
}

// A cell editor that lost the keyboard to another window closed: the toolkit then gives the
// keyboard back to nothing when the window is active again, and the grid takes it.
void GridFrame::KeepFocus() {
    wxWindow* focus = FindFocus();
    if (!IsActive() || (focus && focus->IsShownOnScreen() && wxGetTopLevelParent(focus) == this))
        return;
    m_pGrid->SetFocus();
}

// clang-format off
wxBEGIN_EVENT_TABLE(GridFrame, ToolFrame)
    EVT_CLOSE(GridFrame::OnCloseWindow)
    EVT_KEY_DOWN(GridFrame::OnKeyDown)
    EVT_ACTIVATE(GridFrame::OnActivate)
wxEND_EVENT_TABLE()
