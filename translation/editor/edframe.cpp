/*
 * Runs the editor window of one catalog: its set-up, menus, layout, stored place, full-screen
 * view, bookmarks and closing. Create makes a window in two steps, the constructor and then init,
 * and reuses an open window that shows the same file. Windows that came through init are listed in
 * ms_instances, which Find and closealllexaroframes walk and the destructor shortens. Display
 * flags are read from the configuration in init, drive the menus and the layout, and go back in
 * StoreState when the window is destroyed. UpdateMenu brings menus, tools and fields in line with
 * whether a catalog is open.
 */
#include "translation/editor/edframe.h"

#include <algorithm>
#include <wx/aboutdlg.h>
#include <wx/confbase.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/lang/cmnlang.h"
#include "translation/catalog/gettext/gexecute.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/edlistctrl.h"
#include "translation/editor/edtextctrl.h"
#include "translation/editor/lexaroapp.h"
#include "translation/editor/lexaroimages.h"
#include "translation/editor/managerframe.h"
#include "translation/editor/resourcemenubar.h"
#include "translation/editor/windowplace.h"

// One value for all editor windows; each new window reads it again from the configuration.
bool g_focusToText = false;
// Holds plain pointers without owning them. A window enters at the end of a successful init and
// leaves in its destructor.
std::vector<LexaroFrame*> LexaroFrame::ms_instances;

namespace {

constexpr int ID_LIST = 21999;
constexpr int ID_TEXTORIG = 22000;
constexpr int ID_TEXTORIGPLURAL = 22001;
constexpr int ID_TEXTTRANS = 22002;
// The base of ten consecutive ids, one for each bookmark 0 to 9: 19999 to 20008 here and 20999 to
// 21008 for setting. The handlers subtract the base to get the number, so the ranges must not
// overlap.
constexpr int ID_BOOKMARK_GO = 19999;
constexpr int ID_BOOKMARK_SET = 20999;
constexpr int ID_REFERENCE = 16999;
// The same size as the defaults of the keys frameW and frameH.
const wxSize NORMAL_SIZE(780, 570);

} // namespace

LexaroFrame::LexaroFrame() : wxFrame(nullptr, wxID_ANY, _("Lexaro")) {
    // Makes wxNewId continue above 22008, so that ids it generates later cannot meet the fixed
    // ones used in this window.
    wxRegisterId(22008);
}

// Separate from the constructor because it can fail: Create then destroys the window. The flags
// are read first, since the menus' check marks and the layout below depend on them.
bool LexaroFrame::init() {
    const wxConfigBase& cfg = *wxConfigBase::Get();
    m_displayQuotes = lexarokey::displayQuotes.ReadFlag(cfg);
    m_displayLines = lexarokey::displayLines.ReadFlag(cfg);
    m_displayCommentWin = lexarokey::displayCommentWin.ReadFlag(cfg);
    m_displayAutoCommentsWin = lexarokey::displayAutoCommentsWin.ReadFlag(cfg);
    m_commentWindowEditable = lexarokey::commentWindowEditable.ReadFlag(cfg);
    g_focusToText = lexarokey::focusToText.ReadFlag(cfg);
    g_shadedList = lexarokey::shadedList.ReadFlag(cfg);
    SetFrameIcon();
    // On failure the window is not yet in ms_instances and has no list, which is why the
    // destructor tests m_list.
    if (!initmenuandtoolbar())
        return false;
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE, 0, "status_line");
    PlaceWindow();
    CreateLayout();
    UpdateMenu();
    UpdateDisplayCommentWin();
    // Comes after PlaceWindow, which takes an empty list as the sign that this is the first
    // window.
    ms_instances.push_back(this);
    WindowMenuManager* windows = &windowlist();
    windows->AddWindowMenu(this, m_menuBar, nullptr, true, 0, false);
    windows->RelabelItems(0);
    windows->SetNormalSize(this, NORMAL_SIZE);
    return true;
}

void LexaroFrame::PlaceWindow() {
    placewindow(*this, lexarokey::frameX, lexarokey::frameY, lexarokey::frameW, lexarokey::frameH,
                smallestEditorSize, ms_instances.empty());
    // Maximising after the normal place was set gives the window somewhere to return to when it is
    // restored.
    if (lexarokey::frameMaximized.ReadFlag(*wxConfigBase::Get()))
        Maximize();
}

void LexaroFrame::SetFrameIcon() {
    SetIcon(wxIcon(lexaro_xpm));
}

bool LexaroFrame::initmenuandtoolbar() {
    if (!LoadMenusAndToolbar("menus.xrc", "mainmenu", "toolbar"))
        return false;
    m_menuBar->Enable(XRCID("menu_auto_translate"), false);
    m_menuBar->Check(XRCID("menu_auto_comments_win"), m_displayAutoCommentsWin);
    Bind(wxEVT_MENU, &LexaroFrame::OnManager, this, XRCID("menu_manager"));
    return true;
}

// A missing menu bar is an error, a missing toolbar is not: the window then works without one, and
// code that uses the toolbar has to test for null.
bool LexaroFrame::LoadMenusAndToolbar(const wxString& resourceFile, const wxString& menubar,
                                      const wxString& toolbar) {
    // The Window menu's "&Close" carries Ctrl+W for this window already.
    m_menuBar = loadcmnmenubar(resourceFile, menubar, {XRCID("close_frame")});
    if (!m_menuBar) {
        wxLogError("Cannot load main menu from resource, something must have went terribly "
                   "wrong.");
        return false;
    }
    // The menu is found by its translated title. The second attempt drops the first character, so
    // "&File" is also tried as "File". If neither matches, the history of recent files is loaded
    // but shown in no menu.
    int file = m_menuBar->FindMenu(_("&File"));
    if (file == wxNOT_FOUND)
        file = m_menuBar->FindMenu(wxString(_("&File")).Mid(1));
    if (file != wxNOT_FOUND) {
        m_fileMenu = m_menuBar->GetMenu(static_cast<size_t>(file));
        m_history.UseMenu(m_fileMenu);
    }
    SetMenuBar(m_menuBar);
    wxConfigBase& cfg = *wxConfigBase::Get();
    // The file history reads its entries relative to the current path, so the path is moved to the
    // tool's group and put back; the configuration's other users and the keys rely on it.
    const wxString path = cfg.GetPath();
    cfg.SetPath("/lexaro");
    m_history.Load(cfg);
    cfg.SetPath(path);
    // Has to happen before UpdateMenu, which addresses top-level menus by position, and this
    // insertion shifts the last one.
    AddBookmarksMenu(m_menuBar);
    if (wxToolBar* tools = wxXmlResource::Get()->LoadToolBar(this, toolbar)) {
        GreyDisabledTools(*tools);
        SetToolBar(tools);
    }
    m_menuBar->Check(XRCID("menu_quotes"), m_displayQuotes);
    m_menuBar->Check(XRCID("menu_lines"), m_displayLines);
    m_menuBar->Check(XRCID("menu_comment_win"), m_displayCommentWin);
    m_menuBar->Check(XRCID("menu_shaded"), g_shadedList);
    return true;
}

// The toolkit draws a disabled tool only paler, in which the green of "Update" still looks
// usable: a disabled tool shows its picture in grey.
void LexaroFrame::GreyDisabledTools(wxToolBar& tools) {
    for (size_t position = 0; position < tools.GetToolsCount(); ++position) {
        const wxToolBarToolBase* tool = tools.GetToolByPos(static_cast<int>(position));
        // Separators and embedded controls have no picture to convert.
        if (tool->IsButton())
            tools.SetToolDisabledBitmap(
                tool->GetId(),
                wxBitmap(tool->GetNormalBitmap().ConvertToImage().ConvertToGreyscale())
                    .ConvertToDisabled());
    }
}

// The number is added to the id base and also forms the shortcut: bookmark 3 is set with Ctrl+3
// and reached with Ctrl+Alt+3.
void LexaroFrame::AddBookmarksMenu(wxMenuBar* bar) {
    auto* menu = new CmnMenu;
    for (int i = 0; i < 10; ++i)
        menu->AppendItem(ID_BOOKMARK_SET + i, {wxString::Format(TR("Set bookmark %i"), i), "Ctrl+",
                                               wxString() << i, "", "", false});
    menu->AppendSeparator();
    for (int i = 0; i < 10; ++i)
        menu->AppendItem(ID_BOOKMARK_GO + i, {wxString::Format(TR("Go to bookmark %i"), i),
                                              "Ctrl+Alt+", wxString() << i, "", "", false});
    // Puts the menu before the last one: in a bar of five it takes position 4 and the last moves
    // to 5. The count is unsigned, so the bar must already hold a menu.
    const size_t position = bar->GetMenuCount() - 1;
    bar->Insert(position, menu, TR("&Bookmarks"));
    menu->SetUntranslatedTitle(wxTRANSLATE("&Bookmarks"));
}

// Builds the window from the outside in: the list above and the bottom pane below in one splitter,
// and in the bottom pane a second splitter for the fields and the comments. Children are created
// with their parent panel, so each panel must exist before its controls. The event handlers are
// bound last, when the controls they concern exist.
void LexaroFrame::CreateLayout() {
    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSP_3D | wxSP_LIVE_UPDATE, "splitter");
    // With gravity 1.0 all height gained or lost goes to the upper pane, the list, and the fields
    // keep theirs.
    m_splitter->SetSashGravity(1.0);
    m_list = new LexaroListCtrl(m_splitter, ID_LIST, wxDefaultPosition, wxDefaultSize,
                                wxLC_REPORT | wxLC_SINGLE_SEL, m_displayLines, wxDefaultValidator,
                                "listctrl");
    m_list->m_groupByState = m_groupByState;
    m_list->m_showCommentRows = m_showCommentRows;
    m_bottomSplitter =
        new wxSplitterWindow(m_splitter, wxID_ANY, wxDefaultPosition, wxSize(400, 200),
                             wxSP_3D | wxSP_LIVE_UPDATE, "splitter");
    m_bottomSplitter->SetSashGravity(1.0);
    m_bottomLeftPanel = new wxPanel(m_bottomSplitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxTAB_TRAVERSAL | wxNO_BORDER);
    m_bottomRightPanel = new wxPanel(m_bottomSplitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxTAB_TRAVERSAL | wxNO_BORDER);
    m_textAutoComments =
        new UnfocusableTextCtrl(m_bottomRightPanel, ID_TEXTORIG, wxEmptyString, wxDefaultPosition,
                                wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
    auto* rightSizer = new wxBoxSizer(wxVERTICAL);
    rightSizer->Add(m_textAutoComments, 1, wxEXPAND);
    m_bottomRightPanel->SetSizer(rightSizer);
    UpdateCommentWindowEditable();
    CreateLeftPanel();
    m_bottomSplitter->SetMinimumPaneSize(200);
    m_bottomRightPanel->Hide();
    // Starts with the left panel alone; init calls UpdateDisplayCommentWin afterwards, when the
    // whole layout stands.
    m_bottomSplitter->Initialize(m_bottomLeftPanel);
    SplitListAndFields();
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &LexaroFrame::OnListSel, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &LexaroFrame::OnListActivated, this);
    m_list->Bind(wxEVT_RIGHT_DOWN, &LexaroFrame::OnListRightClick, this);
    m_list->Bind(wxEVT_SET_FOCUS, &LexaroFrame::OnListFocus, this);
    m_list->Bind(wxEVT_KEY_DOWN, &LexaroFrame::OnFieldKey, this);
    m_textTrans->Bind(wxEVT_TEXT, &LexaroFrame::OnTranslationText, this);
    m_textTrans->Bind(wxEVT_KEY_DOWN, &LexaroFrame::OnFieldKey, this);
    ShowPluralFormUI(false);
}

// The list keeps its heading and some rows, and the fields some lines, wherever the sash is
// dragged and however small the window is made. The sash stands where it was stored wherever
// that leaves both their room in the window as shown, and is bounded where it does not. The
// splitter takes the window's size before the sash is set, as the sash keeps the fields' height
// while the splitter grows; a window opened to be maximised gets its stored sash while it grows
// to its maximised size, until it is restored or the sash dragged.
void LexaroFrame::SplitListAndFields() {
    // An estimate of one list row with its padding. A character height of 17 gives 25, thus at
    // least 125 pixels for the list and 100 for the fields.
    const int row = m_list->GetCharHeight() + 8;
    m_list->SetMinSize(wxSize(-1, 5 * row));
    m_bottomSplitter->SetMinSize(wxSize(-1, 4 * row));
    // Just a lower floor: the splitter also respects the larger minimum sizes given to the two
    // panes above.
    m_splitter->SetMinimumPaneSize(40);
    SetMinClientSize(smallestEditorSize);
    m_splitter->SetSize(GetClientSize());
    wxConfigBase& cfg = *wxConfigBase::Get();
    // Kept as stored, not bounded, because the bound is worked out again for each size while the
    // window grows to its maximised state.
    m_storedSash = lexarokey::splitter.ReadNumber(cfg);
    const int position = BoundedSash();
    m_splitter->SplitHorizontally(m_list, m_bottomSplitter, position);
    // The window still has its normal size here, so a position bounded to it says nothing about
    // the maximised one and is not written back.
    if (lexarokey::frameMaximized.ReadFlag(cfg)) {
        Bind(wxEVT_SIZE, &LexaroFrame::OnSizeWhileMaximizing, this);
        m_splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &LexaroFrame::OnSashDragged, this);
    } else if (position != m_storedSash) {
        // A negative stored value, counted from the bottom, becomes a position from the top with
        // this.
        lexarokey::splitter.WriteNumber(cfg, position);
    }
}

// Turns the stored value into a position that leaves both panes their minimum. With a height of
// 500, minimums of 125 and 100 and a sash of 5, the range is 125 to 395: 330 stays, -200 becomes
// 300 and 450 becomes 395. In a window too low for both, the upper bound would fall below the
// lower one, which std::clamp does not allow; std::max lifts it, and the list's minimum wins.
int LexaroFrame::BoundedSash() const {
    const long height = m_splitter->GetClientSize().y;
    const long lowest = m_list->GetMinSize().y;
    const long highest = height - m_bottomSplitter->GetMinSize().y - m_splitter->GetSashSize();
    return int(std::clamp(m_storedSash < 0 ? height + m_storedSash : m_storedSash, lowest,
                          std::max(lowest, highest)));
}

// Size events can arrive before the window is maximised; they change nothing, as m_wasMaximized is
// still false. The first event after it that finds the window no longer maximised ends the
// waiting.
void LexaroFrame::OnSizeWhileMaximizing(wxSizeEvent& event) {
    event.Skip();
    if (IsMaximized()) {
        m_wasMaximized = true;
        // The skipped event reaches the frame's own handling only after this method, so the
        // splitter must be given its new size now for BoundedSash to measure it.
        Layout();
        m_splitter->SetSashPosition(BoundedSash());
    } else if (m_wasMaximized) {
        StopAwaitingMaximizing();
    }
}

void LexaroFrame::OnSashDragged(wxSplitterEvent& event) {
    event.Skip();
    // From here on the user's position counts and must not be overwritten by the stored one.
    StopAwaitingMaximizing();
}

// Undoes the two bindings of SplitListAndFields; the arguments must match those given to Bind, or
// the handlers stay connected.
void LexaroFrame::StopAwaitingMaximizing() {
    Unbind(wxEVT_SIZE, &LexaroFrame::OnSizeWhileMaximizing, this);
    m_splitter->Unbind(wxEVT_SPLITTER_SASH_POS_CHANGED, &LexaroFrame::OnSashDragged, this);
}

void LexaroFrame::CreateLeftPanel() {
    wxPanel* panel = m_bottomLeftPanel;
    m_labelSingle = new wxStaticText(panel, wxID_ANY, _("Singular:"));
    m_labelPlural = new wxStaticText(panel, wxID_ANY, _("Plural:"));
    m_textOrig = new UnfocusableTextCtrl(panel, ID_TEXTORIG, wxEmptyString, wxDefaultPosition,
                                         wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
    m_textOrigPlural =
        new UnfocusableTextCtrl(panel, ID_TEXTORIGPLURAL, wxEmptyString, wxDefaultPosition,
                                wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
    m_textTrans = new wxTextCtrl(panel, ID_TEXTTRANS, wxEmptyString, wxDefaultPosition,
                                 wxDefaultSize, wxTE_MULTILINE);
    m_pluralNotebook = new wxNotebook(panel, wxID_ANY);
    SetCustomFonts();
    // Two columns, label and text: the text column takes the spare width, and both rows share the
    // height.
    auto* grid = new wxFlexGridSizer(2);
    grid->AddGrowableCol(1);
    grid->AddGrowableRow(0);
    grid->AddGrowableRow(1);
    // Tiny minimum sizes keep the controls' own preferred size from dictating the height of the
    // rows.
    m_textOrig->SetMinSize(wxSize(1, 1));
    m_textOrigPlural->SetMinSize(wxSize(1, 1));
    grid->Add(m_labelSingle, 0, wxALL | wxALIGN_CENTER_VERTICAL, 3);
    grid->Add(m_textOrig, 1, wxEXPAND);
    grid->Add(m_labelPlural, 0, wxALL | wxALIGN_CENTER_VERTICAL, 3);
    grid->Add(m_textOrigPlural, 1, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 1, wxEXPAND);
    sizer->Add(m_textTrans, 1, wxEXPAND);
    // The single field and the notebook of plural forms sit in the same sizer;
    // ShowPluralFormUI(false) at the end of CreateLayout sets the starting state.
    sizer->Add(m_pluralNotebook, 1, wxEXPAND);
    panel->SetSizer(sizer);
    m_origSizer = grid;
    m_transSizer = sizer;
}

// The order matters: checking stops before the catalog goes, the state is stored while the
// controls still exist, and the list lets go of the catalog before it is freed. The child windows
// are destroyed later, by the base class, so the list outlives the catalog.
LexaroFrame::~LexaroFrame() {
    CancelItemsValidation();
    std::erase(ms_instances, this);
    // Null when init failed before the layout was made; there is no state to store then.
    if (m_list) {
        StoreState();
        m_list->CatalogChanged(nullptr);
    }
    m_catalog.reset();
    windowlist().RemoveFrame(this);
}

void LexaroFrame::StoreState() {
    wxConfigBase& cfg = *wxConfigBase::Get();
    // The keys' paths are relative, so they need the root as the current path.
    cfg.SetPath("/");
    // The size of a minimised or full-screen window is not one to reopen with, so the stored
    // values stay.
    if (!IsIconized() && !IsFullScreen()) {
        // A maximised window leaves its normal size and position in the configuration untouched
        // and stores just the flag.
        if (!IsMaximized()) {
            const wxSize size = GetClientSize();
            const wxPoint position = GetPosition();
            lexarokey::frameW.WriteNumber(cfg, size.x);
            lexarokey::frameH.WriteNumber(cfg, size.y);
            lexarokey::frameX.WriteNumber(cfg, position.x);
            lexarokey::frameY.WriteNumber(cfg, position.y);
        }
        lexarokey::frameMaximized.WriteFlag(cfg, IsMaximized());
    }
    if (m_bottomSplitter->IsSplit())
        lexarokey::bottomSplitter.WriteNumber(cfg, m_bottomSplitter->GetSashPosition());
    // In a maximised window this is the position for the maximised height, which
    // OnSizeWhileMaximizing puts back at the next start.
    lexarokey::splitter.WriteNumber(cfg, m_splitter->GetSashPosition());
    lexarokey::displayQuotes.WriteFlag(cfg, m_displayQuotes);
    lexarokey::displayLines.WriteFlag(cfg, m_displayLines);
    lexarokey::displayCommentWin.WriteFlag(cfg, m_displayCommentWin);
    lexarokey::displayAutoCommentsWin.WriteFlag(cfg, m_displayAutoCommentsWin);
    lexarokey::shadedList.WriteFlag(cfg, g_shadedList);
    // The file history writes to the current path, as it reads from it in LoadMenusAndToolbar;
    // both must use the same group.
    cfg.SetPath("/lexaro");
    m_history.Save(cfg);
    cfg.SetPath("/");
    cfg.Flush();
}

// An empty name gives a new window without a catalog, a name already open brings its window to the
// front. Null is returned when the menus cannot be loaded, so callers have to test for it.
LexaroFrame* LexaroFrame::Create(const wxString& fileName) {
    LexaroFrame* frame = fileName.empty() ? nullptr : Find(fileName);
    if (!frame) {
        frame = new LexaroFrame;
        if (!frame->init()) {
            frame->Destroy();
            return nullptr;
        }
        frame->Show();
        if (!fileName.empty())
            frame->ReadCatalog(fileName);
    }
    frame->Show();
    frame->Raise();
    frame->FocusAfterOpening();
    return frame;
}

// Compares the names as text, so a file is recognised when it is given by the same path as before.
LexaroFrame* LexaroFrame::Find(const wxString& fileName) {
    for (LexaroFrame* frame : ms_instances) {
        if (frame->m_fileName == fileName)
            return frame;
    }
    return nullptr;
}

// Stops at the first window that refuses to close; those closed before it stay closed.
bool LexaroFrame::closealllexaroframes() {
    // A copy, because closing windows removes them from ms_instances during the walk. The
    // questions asked also run an event loop in which another window may go away, so each pointer
    // is looked up in the live list before it is used.
    const std::vector<LexaroFrame*> frames = ms_instances;
    for (LexaroFrame* frame : frames) {
        if (std::find(ms_instances.begin(), ms_instances.end(), frame) != ms_instances.end() &&
            !frame->IsBeingDeleted() && !frame->AskToClose())
            return false;
    }
    return true;
}

// True when the window is on its way out, false when it stays: the user cancelled, the save
// failed, or the running check is to be finished. Answering no to the first question discards the
// changes.
bool LexaroFrame::AskToClose() {
    if (m_catalog && m_modified) {
        const int answer = wxMessageBox(
            "Lexaro:\n" + m_fileName + "\n" + _("Catalog modified. Do you want to save changes?"),
            _("Save changes"), wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE);
        if (answer == wxCANCEL)
            return false;
        if (answer == wxYES && !WriteCatalog(m_fileName))
            return false;
    }
    // Asked after the saving, and only while entries are still unchecked.
    if (IsChecking() && m_uncheckedCount > 0 &&
        wxMessageBox(_("Checking the strings is not finished, stop anyhow?"), _("Close"),
                     wxYES_NO | wxICON_QUESTION | wxCENTRE) == wxNO)
        return false;
    // Destroy deletes a frame later, in idle time, so the checking is stopped at once instead of
    // waiting for the destructor.
    CancelItemsValidation();
    Destroy();
    return true;
}

void LexaroFrame::OnCloseWindow(wxCloseEvent& event) {
    // A catalog that a gettext tool works on must outlive the wait for it.
    if (IsGettextWaiting()) {
        wxBell();
        // A close that cannot be vetoed also returns without destroying the window, as the waiting
        // code still uses the catalog.
        if (event.CanVeto())
            event.Veto();
        return;
    }
    AskToClose();
}

void LexaroFrame::oncloseframe(wxCommandEvent&) {
    // Goes through the close event, so the test for a waiting gettext tool and the questions apply
    // here too.
    Close();
}

void LexaroFrame::OnQuit(wxCommandEvent&) {
    // Quits by closing the program's main window; without one nothing happens.
    if (CmnParentFrame* frame = getmainframe_cmn())
        frame->Close();
}

void LexaroFrame::OnManager(wxCommandEvent&) {
    ManagerFrame::Create()->Raise();
}

void LexaroFrame::OnHelp(wxCommandEvent&) {
    getcmnapp()->ShowHelp("Translation Editor");
}

// The toolkit's generic box, titled "About Lexaro" through the toolkit's catalog: in German "Über
// Lexaro", as the German menu item that opens it is named. GTK's own box would take its title
// from GTK's catalog ("Info zu Lexaro") and show the toolkit catalog's placeholder for the
// translators' names.
void LexaroFrame::OnAbout(wxCommandEvent&) {
    wxAboutDialogInfo info;
    info.SetName("Lexaro");
    info.SetVersion(LexaroApp::GetLexaroAppVersion());
    info.SetDescription(_("Lexaro is an easy to use translations editor."));
    wxGenericAboutBox(info);
}

void LexaroFrame::OnFullscreen(wxCommandEvent& event) {
    ShowFullScreenView(event.IsChecked());
}

// The full-screen view keeps the menus, the toolbar with its button that switches the view off,
// and the status line: the window only loses its border and caption and covers the screen.
void LexaroFrame::ShowFullScreenView(bool show) {
    // Menu and tool are both set afterwards, because the switch may come from either of them or
    // from Escape, and the others would show the old state.
    ShowFullScreen(show, wxFULLSCREEN_NOBORDER | wxFULLSCREEN_NOCAPTION);
    const int id = XRCID("menu_fullscreen");
    if (m_menuBar->FindItem(id))
        m_menuBar->Check(id, show);
    if (wxToolBar* tools = GetToolBar(); tools && tools->FindById(id))
        tools->ToggleTool(id, show);
}

// Escape leaves the full-screen view as the toolkit's own full-screen windows do; F11, the
// shortcut of "Fullscreen view", switches it both ways.
void LexaroFrame::OnCharHook(wxKeyEvent& event) {
    if (IsFullScreen() && event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
        ShowFullScreenView(false);
    else
        event.Skip();
}

void LexaroFrame::DoGiveHelp(const wxString& text, bool show) {
    // The toolkit calls this with no text when a menu closes or the pointer leaves a tool; the
    // catalog's own status is then shown again instead of the text saved before.
    if (!show && text.empty())
        UpdateStatusBar();
    else
        wxFrame::DoGiveHelp(text, show);
}

// To be called whenever a catalog is opened or closed, or when its search paths, bookmarks or
// deleted entries change.
void LexaroFrame::UpdateMenu() {
    const bool ok = m_catalog != nullptr;
    wxMenuBar* bar = GetMenuBar();
    wxToolBar* tools = GetToolBar();
    if (!bar)
        return;
    for (const int id : {int(wxID_SAVE), int(wxID_SAVEAS), XRCID("menu_export")})
        bar->Enable(id, ok);
    for (const char* name : {"menu_update", "menu_fuzzy", "menu_comment", "menu_insert_orig",
                             "menu_references", "menu_find"})
        bar->Enable(XRCID(name), ok);
    if (tools) {
        for (const int id :
             {int(wxID_SAVE), XRCID("menu_update"), XRCID("menu_fuzzy"), XRCID("menu_comment")})
            tools->EnableTool(id, ok);
    }
    // Top-level menus are addressed by position, so reordering the menu resource or inserting a
    // menu before this one changes which is meant.
    bar->EnableTop(2, ok);
    const bool sources = ok && !m_catalog->Header().SearchPaths.empty();
    // Overrides the state set in the loops above: updating from sources also needs at least one
    // search path in the catalog's header.
    bar->Enable(XRCID("menu_update"), sources);
    if (tools)
        tools->EnableTool(XRCID("menu_update"), sources);
    EnableCatalogControls(ok);
}

// The empty list stays enabled: it keeps the keyboard of an empty window, whose keys would
// otherwise reach neither the window nor its menus.
void LexaroFrame::EnableCatalogControls(bool open) {
    // Some of these controls may not exist, hence the test for null; the casts give the list one
    // common type.
    for (wxWindow* window :
         {static_cast<wxWindow*>(m_textTrans), static_cast<wxWindow*>(m_textOrig),
          static_cast<wxWindow*>(m_textOrigPlural), static_cast<wxWindow*>(m_textComment),
          static_cast<wxWindow*>(m_textAutoComments)})
        if (window)
            window->Enable(open);
    wxMenuBar* bar = GetMenuBar();
    bar->Enable(XRCID("menu_purge_deleted"), open && m_catalog->HasDeletedItems());
    bar->EnableTop(4, open);
    for (int i = 0; i < 10; ++i) {
        bar->Enable(ID_BOOKMARK_SET + i, open);
        // -1 marks a bookmark that is not set. The test of `open` comes first, as there is no
        // header to ask without a catalog.
        bar->Enable(ID_BOOKMARK_GO + i, open && m_catalog->Header().Bookmarks[i] != -1);
    }
}

void LexaroFrame::OnGoToBookmark(wxCommandEvent& event) {
    if (!m_catalog)
        return;
    // Id 20002 gives bookmark 3. The header stores the entry's index in the catalog, which
    // GetItemIndex converts to a row, as the list may show entries in another order.
    const int entry = m_catalog->Header().Bookmarks[event.GetId() - ID_BOOKMARK_GO];
    const int row = m_list->GetItemIndex(entry);
    if (entry == -1 || row < 0 || row >= m_list->GetItemCount())
        return;
    m_list->SelectRow(row);
}

// Setting the number that the selected entry already has removes it, so the command works as a
// toggle. Otherwise the number moves here, and the entry that held it before has its row queued
// for redrawing.
void LexaroFrame::OnSetBookmark(wxCommandEvent& event) {
    const int row = SelectedRow();
    const int entry = m_list->GetIndexInCatalog(row);
    if (!m_catalog || entry < 0)
        return;
    const auto number = static_cast<Bookmark>(event.GetId() - ID_BOOKMARK_SET);
    if ((*m_catalog)[entry].GetBookmark() == number) {
        m_catalog->SetBookmark(entry, NO_BOOKMARK);
    } else if (const int previous = m_catalog->SetBookmark(entry, number); previous != -1) {
        m_rowsToRedraw.insert(m_list->GetItemIndex(previous));
    }
    RefreshSelectedItem();
    // Bookmarks are part of the catalog's header, so changing one makes AskToClose offer to save.
    m_modified = true;
    UpdateTitle();
    // Enables or disables the matching "Go to bookmark" item.
    UpdateMenu();
}

// clang-format off
wxBEGIN_EVENT_TABLE(LexaroFrame, wxFrame)
    EVT_MENU(wxID_EXIT, LexaroFrame::OnQuit)
    EVT_MENU(XRCID("menu_help"), LexaroFrame::OnHelp)
    EVT_MENU(wxID_ABOUT, LexaroFrame::OnAbout)
    EVT_MENU(XRCID("menu_new"), LexaroFrame::OnNew)
    EVT_MENU(XRCID("menu_new_from_pot"), LexaroFrame::OnNew)
    EVT_MENU(wxID_OPEN, LexaroFrame::OnOpen)
    EVT_MENU(wxID_SAVE, LexaroFrame::OnSave)
    EVT_MENU(wxID_SAVEAS, LexaroFrame::OnSaveAs)
    EVT_MENU(XRCID("menu_export"), LexaroFrame::OnExport)
    EVT_MENU_RANGE(wxID_FILE1, wxID_FILE9, LexaroFrame::OnOpenHist)
    EVT_MENU(XRCID("menu_catsettings"), LexaroFrame::OnSettings)
    EVT_MENU(wxID_PREFERENCES, LexaroFrame::OnPreferences)
    EVT_MENU(XRCID("menu_update"), LexaroFrame::OnUpdate)
    EVT_MENU(XRCID("menu_update_from_pot"), LexaroFrame::OnUpdate)
    EVT_MENU(XRCID("menu_purge_deleted"), LexaroFrame::OnPurgeDeleted)
    EVT_MENU(XRCID("menu_fuzzy"), LexaroFrame::OnFuzzyFlag)
    EVT_MENU(XRCID("menu_quotes"), LexaroFrame::OnQuotesFlag)
    EVT_MENU(XRCID("menu_lines"), LexaroFrame::OnLinesFlag)
    EVT_MENU(XRCID("menu_comment_win"), LexaroFrame::OnCommentWinFlag)
    EVT_MENU(XRCID("menu_auto_comments_win"), LexaroFrame::OnCommentWinFlag)
    EVT_MENU(XRCID("menu_shaded"), LexaroFrame::OnShadedListFlag)
    EVT_MENU(XRCID("menu_fullscreen"), LexaroFrame::OnFullscreen)
    EVT_MENU(XRCID("menu_insert_orig"), LexaroFrame::OnInsertOriginal)
    EVT_MENU(XRCID("menu_references"), LexaroFrame::OnReferencesMenu)
    EVT_MENU(XRCID("menu_find"), LexaroFrame::OnFind)
    EVT_MENU(XRCID("menu_comment"), LexaroFrame::OnEditComment)
    EVT_MENU(XRCID("close_frame"), LexaroFrame::oncloseframe)
    EVT_MENU_RANGE(ID_REFERENCE, ID_REFERENCE + 999, LexaroFrame::OnReference)
    EVT_MENU_RANGE(ID_BOOKMARK_GO, ID_BOOKMARK_GO + 9, LexaroFrame::OnGoToBookmark)
    EVT_MENU_RANGE(ID_BOOKMARK_SET, ID_BOOKMARK_SET + 9, LexaroFrame::OnSetBookmark)
    EVT_CLOSE(LexaroFrame::OnCloseWindow)
    EVT_CHAR_HOOK(LexaroFrame::OnCharHook)
    EVT_TEXT(22003, LexaroFrame::OnCommentWindowText)
    EVT_IDLE(LexaroFrame::OnIdle)
wxEND_EVENT_TABLE()
    // clang-format on
