#include "cmn/gui/help/helpframe.h"

#include <algorithm>
#include <dlfcn.h>
#include <functional>
#include <vector>
#include <wx/artprov.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/html/helpwnd.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/help/helpsettings.h"
#include "cmn/lang/cmnlang.h"

namespace {

const std::vector<WindowCommand> helpCommands{
    {wxID_HTML_PANEL, wxTRANSLATE("Show/hide navigation panel"), "N",
     wxTRANSLATE("shows resp. hides the navigation panel on the left side"), " (Alt+Ctrl+N)",
     wxART_HELP_SIDE_PANEL},
    {0, "", "", "", "", ""},
    {wxID_HTML_BACK, wxTRANSLATE("Go back"), "Left",
     wxTRANSLATE("goes back to the last shown page"), " (Alt+Left, Ctrl+Alt+Left)", wxART_GO_BACK,
     true},
    {wxID_HTML_FORWARD, wxTRANSLATE("Go forward"), "Right",
     wxTRANSLATE("goes forward to the previous shown page"), " (Alt+Right, Ctrl+Alt+Right)",
     wxART_GO_FORWARD, true},
    {0, "", "", "", "", ""},
    {wxID_HTML_UP, wxTRANSLATE("Previous page"), "Up", wxTRANSLATE("displays the previous page"),
     " (Ctrl+Alt+Up)", wxART_GO_UP, true},
    {wxID_HTML_DOWN, wxTRANSLATE("Next page"), "Down", wxTRANSLATE("displays the next page"),
     " (Ctrl+Alt+Down)", wxART_GO_DOWN, true},
    {0, "", "", "", "", ""},
    {wxID_HTML_OPTIONS, wxTRANSLATE("Display options dialog"), "T",
     wxTRANSLATE("displays a dialog to set the options for the help browser"), " (Alt+Ctrl+T)",
     wxART_HELP_SETTINGS},
};

// The window the help shows in: toolbar, contents, index, search and bookmarks.
constexpr int helpStyle = wxHF_TOOLBAR | wxHF_CONTENTS | wxHF_INDEX | wxHF_SEARCH | wxHF_BOOKMARKS;

// The help may show before the application made its Window menu.
WindowMenuManager* windowmenuifmade() {
    return getcmnapp()->GetWindowMenuManager();
}

wxMenu* helpmenu() {
    return CmnApp::global_help_menu;
}

size_t commandsposition() {
    return static_cast<size_t>(CmnApp::indexofhelpmenuitem) + 1;
}

// A modal dialog holds the grab of its GTK window group: GTK gives it the mouse and the keys of
// every window of the group, and all windows share one group unless given another. The window
// takes a group of its own, which no other window's dialog holds. The program is built on the
// toolkit's headers alone: GTK's functions come from the GTK library that the toolkit loaded.
void takeownwindowgroup(wxWindow& window) {
    using NewGroup = void* (*)();
    using AddWindow = void (*)(void*, void*);
    using Release = void (*)(void*);
    const auto newgroup = reinterpret_cast<NewGroup>(dlsym(RTLD_DEFAULT, "gtk_window_group_new"));
    const auto addwindow =
        reinterpret_cast<AddWindow>(dlsym(RTLD_DEFAULT, "gtk_window_group_add_window"));
    const auto release = reinterpret_cast<Release>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    if (!newgroup || !addwindow || !release || !window.GetHandle())
        return;
    void* group = newgroup();
    addwindow(group, window.GetHandle());
    // The window keeps the group.
    release(group);
}

// Calls `visit` with every item below `parent`, depth first.
void eachitem(const wxTreeCtrl& tree, wxTreeItemId parent,
              const std::function<void(wxTreeItemId)>& visit) {
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree.GetFirstChild(parent, cookie); item.IsOk();
         item = tree.GetNextChild(parent, cookie)) {
        visit(item);
        eachitem(tree, item, visit);
    }
}

// The right end of the widest title with every chapter open; the chapters are closed again.
int titlesright(wxTreeCtrl& tree) {
    std::vector<wxTreeItemId> closed;
    eachitem(tree, tree.GetRootItem(), [&](wxTreeItemId item) {
        if (tree.ItemHasChildren(item) && !tree.IsExpanded(item))
            closed.push_back(item);
    });
    tree.ExpandAll();
    int right = 0;
    eachitem(tree, tree.GetRootItem(), [&](wxTreeItemId item) {
        wxRect text;
        if (tree.GetBoundingRect(item, text, true))
            right = std::max(right, text.GetRight() + 1);
    });
    for (const wxTreeItemId& item : closed)
        tree.Collapse(item);
    return right;
}

// The room right of the longest title.
constexpr int titleMargin = 8;

// Back for Alt+Left, forward for Alt+Right, 0 for any other key.
int browsingcommand(const wxKeyEvent& event) {
    if (event.GetModifiers() != wxMOD_ALT)
        return 0;
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return wxID_HTML_BACK;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return wxID_HTML_FORWARD;
    default:
        return 0;
    }
}

} // namespace

HelpFrame::HelpFrame(wxHtmlHelpData* data) : wxHtmlHelpFrame(data) {
    Bind(wxEVT_CHAR_HOOK, &HelpFrame::OnCharHook, this);
    Bind(wxEVT_ACTIVATE, &HelpFrame::OnActivate, this);
    Bind(wxEVT_CLOSE_WINDOW, &HelpFrame::OnCloseWindow, this);
    Bind(wxEVT_IDLE, &HelpFrame::OnIdle, this);
}

HelpFrame::~HelpFrame() {
    Detach();
}

void HelpFrame::CreateCommandsMenu() {
    if (m_bMenuBuilt)
        return;
    if (helpmenu()) {
        m_pCommandsItem =
            makecommandsitem(helpmenu(), static_cast<size_t>(CmnApp::indexofhelpmenuitem),
                             ID_HELP_COMMANDS, helpCommands);
        m_pCommandsMenu = m_pCommandsItem->GetSubMenu();
        ShowCommandsItem();
        wxToolBar* tools = GetHelpWindow() ? GetHelpWindow()->GetToolBar() : nullptr;
        for (const WindowCommand& command : helpCommands)
            if (tools && command.id != 0 && tools->FindById(command.id))
                tools->SetToolLongHelp(command.id, m_pCommandsMenu->GetHelpString(command.id));
    }
    WindowMenuManager* windows = windowmenuifmade();
    windows->AddWindowMenu(this, nullptr, nullptr, true, 0, false);
    windows->RelabelItems(0);
    windows->SetFrameTitle(this, TR("Help"));
    windows->RelabelItems(0);
    windows->SetNormalSize(this);
    windows->ActivateFrame(this);
    m_bMenuBuilt = true;
}

void HelpFrame::RunCommand(wxCommandEvent& event) {
    if (wxHtmlHelpWindow* window = GetHelpWindow()) {
        wxCommandEvent command(wxEVT_TOOL, event.GetId());
        command.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(command);
    }
}

void HelpFrame::LimitBookmarks() {
    if (wxHtmlHelpWindow* window = GetHelpWindow())
        window->Bind(wxEVT_BUTTON, &HelpFrame::OnAddBookmark, this, wxID_HTML_BOOKMARKSADD);
}

void HelpFrame::FitNavigationPanelWhenShown(bool widthStored) {
    m_bFitPending = true;
    m_bFitWithinWidth = widthStored;
}

void HelpFrame::FitNavigationPanel() {
    wxHtmlHelpWindow* help = GetHelpWindow();
    wxTreeCtrl* tree = help ? help->GetTreeCtrl() : nullptr;
    wxSplitterWindow* splitter = help ? help->GetSplitterWindow() : nullptr;
    if (!tree || !splitter || !splitter->IsSplit())
        return;
    const int missing = titlesright(*tree) + titleMargin - tree->GetClientSize().x;
    if (missing <= 0)
        return;
    if (!m_bFitWithinWidth) {
        const wxRect screen = wxDisplay(this).GetClientArea();
        const int width = std::min(GetSize().x + missing, screen.width);
        SetSize(std::clamp(GetPosition().x, screen.x, screen.GetRight() + 1 - width),
                GetPosition().y, width, GetSize().y);
    }
    splitter->SetSashPosition(std::min(splitter->GetSashPosition() + missing,
                                       splitter->GetClientSize().x - MIN_HELP_PAGE_WIDTH));
}

// The list's first line is its heading.
void HelpFrame::OnAddBookmark(wxCommandEvent& event) {
    const auto* list =
        dynamic_cast<wxComboBox*>(GetHelpWindow()->FindWindow(wxID_HTML_BOOKMARKSLIST));
    if (list && list->GetCount() > MAX_HELP_BOOKMARKS)
        wxBell();
    else
        event.Skip();
}

void HelpFrame::ShowCommandsItem() {
    if (!m_pCommandsItem || m_bAttached || !helpmenu())
        return;
    helpmenu()->Insert(commandsposition(), m_pCommandsItem);
    m_bAttached = true;
}

void HelpFrame::HideCommandsItem() {
    if (!m_bAttached)
        return;
    helpmenu()->Remove(m_pCommandsItem);
    m_bAttached = false;
}

// The keys of the window's commands, which stand beside them in the Help menu, work in the window
// itself; it takes no other command of the menus, also while it stands beside a modal dialog.
// Alt+Left and Alt+Right go back and forward too, as in other help viewers and browsers: window
// managers keep Ctrl+Alt+Left and Ctrl+Alt+Right for switching desktops.
void HelpFrame::OnCharHook(wxKeyEvent& event) {
    std::vector<int> ids =
        m_pCommandsMenu ? shortcutitems(*m_pCommandsMenu, event) : std::vector<int>();
    if (const int browsing = browsingcommand(event); browsing != 0)
        ids.push_back(browsing);
    if (ids.empty()) {
        event.Skip();
        return;
    }
    wxCommandEvent command(wxEVT_MENU, ids.front());
    RunCommand(command);
}

// The page takes the keys while the window is active.
void HelpFrame::OnActivate(wxActivateEvent& event) {
    if (event.GetActive())
        ShowCommandsItem();
    if (WindowMenuManager* windows = windowmenuifmade())
        windows->FrameActivated(this, event.GetActive());
    if (event.GetActive() && GetHelpWindow() && GetHelpWindow()->GetHtmlWindow())
        GetHelpWindow()->GetHtmlWindow()->SetFocus();
}

// The main frame's menu is reached by leaving the help window: its item stays while the main
// frame is the active window. The contents have their width only once the window shows.
void HelpFrame::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (m_bFitPending && IsShown()) {
        m_bFitPending = false;
        FitNavigationPanel();
    }
    WindowMenuManager* windows = windowmenuifmade();
    const wxFrame* active = windows ? windows->GetActiveFrame() : nullptr;
    if (m_bAttached && active && active != this && active != g_frame_cmn)
        HideCommandsItem();
}

void HelpFrame::OnCloseWindow(wxCloseEvent& event) {
    Detach();
    event.Skip();
}

// The Help menu goes with the main frame, and with it an item that stood there.
void HelpFrame::Detach() {
    if (m_bAttached && helpmenu())
        helpmenu()->Destroy(m_pCommandsItem);
    else if (!m_bAttached)
        delete m_pCommandsItem;
    m_pCommandsItem = nullptr;
    m_pCommandsMenu = nullptr;
    m_bAttached = false;
    if (WindowMenuManager* windows = windowmenuifmade())
        windows->RemoveFrame(this);
    if (g_frame_cmn && g_frame_cmn->pHelpFrame == this)
        g_frame_cmn->pHelpFrame = nullptr;
}

HelpController::HelpController() : wxHtmlHelpController(helpStyle) {}

// The toolkit's Display would hold the input in the help window while a modal dialog is open.
void HelpController::ShowTopic(const wxString& topic) {
    CreateHelpWindow();
    if (topic.empty())
        m_helpWindow->DisplayContents();
    else
        m_helpWindow->Display(topic);
}

HelpFrame* HelpController::GetHelpFrame() {
    return dynamic_cast<HelpFrame*>(m_helpFrame);
}

wxHtmlHelpFrame* HelpController::CreateHelpFrame(wxHtmlHelpData* data) {
    auto* frame = new HelpFrame(data);
    m_helpFrame = frame;
    if (g_frame_cmn)
        g_frame_cmn->pHelpFrame = frame;
    frame->SetController(this);
    if (m_Config)
        boundhelpsettings(*m_Config, m_ConfigRoot, helpscreen(*m_Config, m_ConfigRoot));
    const auto stored = [this](const char* key) {
        return m_Config && m_Config->HasEntry(helpkey(m_ConfigRoot, key));
    };
    const bool sashStored = stored("hcSashPos");
    const bool widthStored = stored("hcW");
    frame->Create(m_parentWindow, wxID_ANY, "", m_FrameStyle, m_Config, m_ConfigRoot);
    frame->LimitBookmarks();
    if (!sashStored)
        frame->FitNavigationPanelWhenShown(widthStored);
    frame->SetTitleFormat(m_titleFormat);
    frame->SetShouldPreventAppExit(m_shouldPreventAppExit);
    // It stays a window of its own on the screen, but belongs to the main frame. The toolkit's
    // GTK Reparent would also enter the window among the widgets of the main frame's client
    // area, where GTK cannot take a top-level window: the stale entry would outlive the window,
    // and every new size of the main frame would ask GTK about a widget that is gone.
    frame->wxWindowBase::Reparent(wxTheApp->GetTopWindow());
    // Beside a modal dialog it takes the mouse and the keys, and its close box closes it: while a
    // modal dialog is open, the toolkit closes only dialogs by their close boxes.
    takeownwindowgroup(*frame);
    frame->SetExtraStyle(frame->GetExtraStyle() | wxTOPLEVEL_EX_DIALOG);
    return frame;
}

wxWindow* HelpController::CreateHelpWindow() {
    wxWindow* window = wxHtmlHelpController::CreateHelpWindow();
    if (HelpFrame* frame = GetHelpFrame())
        frame->CreateCommandsMenu();
    return window;
}
