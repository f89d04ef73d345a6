/*
 * Keeps the list of registered windows, mirrors it as check items in the Window menus and tracks
 * which entry is active. An activation event runs from OnActivate through FrameActivated to
 * ActivateFrame, which stores the active index, updates the menus and lets the main frame fit its
 * own. Item ids follow from list positions, so an insertion or removal changes the items at the
 * end of each menu and then relabels them. Two members decide whether an activation counts:
 * m_nesting, raised by Neutralize and lowered by Readmit, blocks it, and m_force lets one through
 * regardless. Calls of Neutralize and Readmit must therefore pair up.
 */
#include "cmn/gui/app/windowmenu.h"

#include <algorithm>
#include <wx/bookctrl.h>
#include <wx/control.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnmenu.h"

namespace {

// The label is a placeholder that LabelItem replaces once the window has a title. The item is a
// check item because ShowActivation marks the active window with Check.
CmnMenuItem* appendwindowitem(CmnMenu* menu, size_t index) {
    auto* item =
        new CmnMenuItem(menu, ID_WINDOW_FIRST + static_cast<int>(index), "xxx", wxITEM_CHECK);
    menu->Append(item);
    return item;
}

// The Window menu of a menu bar whose texts `translate` looks up.
CmnMenu* createwindowmenu(bool canClose, bool hasTabs, size_t windows, TextLookup translate) {
    const auto commandtexts = [translate](const char* label, const char* modifier,
                                          const char* key) {
        return MenuTexts{label, modifier, key, "", "", false, translate};
    };
    auto* menu = new CmnMenu;
    menu->AppendItem(ID_WINDOW_MINIMIZE, commandtexts(wxTRANSLATE("&Minimize"), "Ctrl+", "M"));
    menu->AppendItem(ID_WINDOW_MINIMIZE_ALL, commandtexts(wxTRANSLATE("Minimize &All"), "", ""));
    menu->AppendItem(ID_WINDOW_ZOOM, commandtexts(wxTRANSLATE("&Zoom"), "", ""));
    menu->AppendSeparator();
    menu->AppendItem(ID_WINDOW_PREVIOUS_TAB, commandtexts(wxTRANSLATE("Previous Tab"), "PgUp", ""))
        ->Enable(hasTabs);
    menu->AppendItem(ID_WINDOW_NEXT_TAB, commandtexts(wxTRANSLATE("Next Tab"), "PgDn", ""))
        ->Enable(hasTabs);
    menu->AppendSeparator();
    menu->AppendItem(ID_WINDOW_CLOSE, commandtexts(wxTRANSLATE("&Close  "), "Ctrl+", "W"))
        ->Enable(canClose);
    menu->AppendItem(ID_WINDOW_NEXT, commandtexts(wxTRANSLATE("&Next Window"), "Ctrl+", "<"));
    menu->AppendSeparator();
    // Makes items for the windows listed so far. AddWindowMenu calls this before it inserts the
    // new entry, and AppendWindowItem then adds the missing one: with three windows listed, ids
    // 7370 to 7372 are made here and 7373 follows.
    for (size_t index = 0; index < windows; ++index)
        appendwindowitem(menu, index);
    return menu;
}

// Searches depth first and returns the first notebook found, testing a child before its
// descendants. Child windows that are top-level are skipped, so a notebook in a dialog owned by
// the frame is not taken for the frame's own.
wxBookCtrlBase* findbook(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child))
            return book;
        if (wxBookCtrlBase* book = findbook(child))
            return book;
    }
    return nullptr;
}

} // namespace

void putframetofront(wxTopLevelWindow* window) {
    if (window)
        window->Raise();
}

// ---- Entries ------------------------------------------------------------------------------

wxString WindowMenuEntry::ShownTitle() const {
    return title.empty() ? frame->GetTitle() : title;
}

void WindowMenuEntry::applytranslatorchanges() const {
    retranslateframe(frame);
}

// ---- Commands -----------------------------------------------------------------------------

namespace {

// Unbind removes a handler only when it gets the same event type, method, object and id range as
// Bind did. Passing both through one function keeps the two sets of arguments equal.
template <typename Tag, typename Event>
void link(wxFrame* frame, bool bind, const Tag& type, void (WindowMenuCommands::*handler)(Event&),
          WindowMenuCommands* commands, int first = wxID_ANY, int last = wxID_ANY) {
    if (bind)
        frame->Bind(type, handler, commands, first, last);
    else
        frame->Unbind(type, handler, commands, first, last);
}

} // namespace

void WindowMenuCommands::Connect(wxFrame* frame, bool bind) {
    link(frame, bind, wxEVT_ACTIVATE, &WindowMenuCommands::OnActivate, this);
    link(frame, bind, wxEVT_MENU, &WindowMenuCommands::OnMinimize, this, ID_WINDOW_MINIMIZE);
    link(frame, bind, wxEVT_MENU, &WindowMenuCommands::OnMinimizeAll, this, ID_WINDOW_MINIMIZE_ALL);
    link(frame, bind, wxEVT_MENU, &WindowMenuCommands::OnZoom, this, ID_WINDOW_ZOOM);
    link(frame, bind, wxEVT_MENU, &WindowMenuCommands::OnClose, this, ID_WINDOW_CLOSE);
    link(frame, bind, wxEVT_MENU, &WindowMenuCommands::OnNextWindow, this, ID_WINDOW_NEXT);
    link(frame, bind, wxEVT_MENU, &WindowMenuCommands::OnTab, this, ID_WINDOW_PREVIOUS_TAB,
         ID_WINDOW_NEXT_TAB);
    // Covers ids 7370 to 7419, the whole range of MAX_WINDOWS entries, so items added later need
    // no binding of their own.
    link(frame, bind, wxEVT_MENU, &WindowMenuCommands::OnChooseWindow, this, ID_WINDOW_FIRST,
         ID_WINDOW_FIRST + MAX_WINDOWS - 1);
    for (int id : {ID_WINDOW_MINIMIZE, ID_WINDOW_MINIMIZE_ALL, ID_WINDOW_ZOOM})
        link(frame, bind, wxEVT_UPDATE_UI, &WindowMenuCommands::OnUpdateActiveCommand, this, id);
    // One item is enough here: the handler looks at the active frame, not at the item the event is
    // for.
    link(frame, bind, wxEVT_UPDATE_UI, &WindowMenuCommands::OnUpdateWindowItem, this,
         ID_WINDOW_FIRST);
}

void WindowMenuCommands::OnActivate(wxActivateEvent& event) {
    // Without Skip the frame's own handling of the activation would not run.
    event.Skip();
    m_manager.FrameActivated(dynamic_cast<wxFrame*>(event.GetEventObject()), event.GetActive());
}

void WindowMenuCommands::OnMinimize(wxCommandEvent&) {
    if (wxFrame* frame = m_manager.GetActiveFrame(); frame && !m_manager.IsNeutralized())
        frame->Iconize(true);
}

void WindowMenuCommands::OnMinimizeAll(wxCommandEvent&) {
    if (m_manager.IsNeutralized() || m_manager.GetActiveIndex() < 0)
        return;
    for (const WindowMenuEntry& entry : m_manager.Entries())
        entry.frame->Iconize(true);
}

// Toggles between the size the window is meant to have and the size the user gave it last.
void WindowMenuCommands::OnZoom(wxCommandEvent&) {
    WindowMenuEntry* entry = m_manager.GetActiveEntry();
    if (!entry || m_manager.IsNeutralized())
        return;
    // With a normal size of 800x600 and a window dragged to 1000x700, the first call stores
    // 1000x700 in otherSize and sets 800x600. The next finds the normal size and restores
    // 1000x700. A width of 0 means that no size is known, and the window then stays as it is.
    const wxSize size = entry->frame->GetSize();
    if (size == entry->normalSize) {
        if (entry->otherSize.x != 0)
            entry->frame->SetSize(entry->otherSize);
        return;
    }
    if (entry->normalSize.x == 0)
        return;
    entry->otherSize = size;
    entry->frame->SetSize(entry->normalSize);
}

void WindowMenuCommands::OnClose(wxCommandEvent&) {
    // Passing false lets the frame's close handler veto, for instance to keep unsaved work.
    if (wxFrame* frame = m_manager.GetActiveFrame(); frame && !m_manager.IsNeutralized())
        frame->Close(false);
}

// Raises the next window and makes it the active entry: the main frame, reached through its own
// Window menu, is the active window of the screen already and hears of no activation.
void WindowMenuCommands::OnNextWindow(wxCommandEvent&) {
    const auto& entries = m_manager.Entries();
    if (entries.empty() || m_manager.IsNeutralized())
        return;
    const int active = m_manager.GetActiveIndex();
    // The list wraps round: with three entries and index 2 active, (2 + 1) % 3 gives 0. Without an
    // active entry the last one is taken.
    wxFrame* next = entries[active < 0 ? entries.size() - 1 : (active + 1) % entries.size()].frame;
    putframetofront(next);
    // Forced after the raise, since an activation event delivered during Raise would use up the
    // flag. The force makes ActivateFrame update the menus even when this frame counts as active
    // already.
    m_manager.ForceNextActivation();
    m_manager.ActivateFrame(next);
}

// Pages through the notebook of the active window, from the last page to the first and back.
void WindowMenuCommands::OnTab(wxCommandEvent& event) {
    wxFrame* frame = m_manager.GetActiveFrame();
    if (wxBookCtrlBase* book = frame ? findbook(frame) : nullptr)
        book->AdvanceSelection(event.GetId() == ID_WINDOW_NEXT_TAB);
}

void WindowMenuCommands::OnChooseWindow(wxCommandEvent& event) {
    if (m_manager.IsNeutralized()) {
        wxBell();
        return;
    }
    // The bound id range is wider than the list may be, so the index is checked against the
    // current size.
    const auto index = static_cast<size_t>(event.GetId() - ID_WINDOW_FIRST);
    if (index >= m_manager.Entries().size())
        return;
    wxFrame* frame = m_manager.Entries()[index].frame;
    putframetofront(frame);
    m_manager.ForceNextActivation();
    m_manager.ActivateFrame(frame);
}

void WindowMenuCommands::OnUpdateActiveCommand(wxUpdateUIEvent& event) {
    event.Enable(m_manager.GetActiveIndex() >= 0);
}

// A minimised active window hands the active entry back to the main frame.
void WindowMenuCommands::OnUpdateWindowItem(wxUpdateUIEvent&) {
    // Uses the regular update event as a poll for the minimised state. The null frame passed on
    // stands for the main frame.
    const wxFrame* frame = m_manager.GetActiveFrame();
    if (frame && frame->IsIconized() && !m_manager.IsNeutralized())
        m_manager.ActivateFrame(nullptr);
}

// ---- The list -----------------------------------------------------------------------------

WindowMenuManager::WindowMenuManager() : m_commands(*this) {}

CmnMenu* WindowMenuManager::AddWindowMenu(wxFrame* frame, CmnMenuBar* menuBar, wxDocument* document,
                                          bool canClose, int position, bool hasTabs) {
    // Registering a frame twice changes nothing, not even its document or flags; the caller gets
    // the existing menu, which is null for a frame registered without a menu bar.
    if (const WindowMenuEntry* known = Find(frame))
        return known->menu;
    if (m_entries.size() >= MAX_WINDOWS)
        return nullptr;
    WindowMenuEntry entry{frame, "", nullptr, document, canClose, hasTabs};
    if (menuBar)
        entry.menu = createwindowmenu(canClose, hasTabs, m_entries.size(), menuBar->Translate());
    // Clamps the position to the list: with three entries, -1 becomes 0 and 10 becomes 3.
    const size_t at = std::min(static_cast<size_t>(std::max(position, 0)), m_entries.size());
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), entry);
    // Must follow the insertion, so that the new frame's own menu is among those extended and the
    // new id is the list's last index.
    AppendWindowItem();
    if (menuBar) {
        menuBar->Append(entry.menu, wxTRANSLATE("&Window"));
        m_commands.Connect(frame, true);
    }
    // Entries behind the insertion point moved to the next id, so all labels are set again. This
    // also sets the force flag, so the next ActivateFrame computes the active index afresh even
    // for the same frame.
    RelabelItems(0);
    return entry.menu;
}

// Every Window menu gets an item for the entry just added.
void WindowMenuManager::AppendWindowItem() {
    for (const WindowMenuEntry& entry : m_entries)
        if (entry.menu)
            appendwindowitem(entry.menu, m_entries.size() - 1);
}

void WindowMenuManager::RelabelItems(size_t first) {
    for (size_t index = first; index < m_entries.size(); ++index)
        LabelItem(index);
    // Positions may have shifted, so the next activation must not be dismissed as unchanged.
    m_force = true;
}

// Unlike RelabelItems, this leaves the force flag alone, as a new title moves no entry.
void WindowMenuManager::RelabelFrame(const wxFrame* frame) {
    if (const int index = IndexOf(frame); index >= 0)
        LabelItem(static_cast<size_t>(index));
}

// The item of the entry at the index, in every Window menu. A frame without a title yet keeps
// the label it has: a menu item needs one.
void WindowMenuManager::LabelItem(size_t index) {
    const int id = ID_WINDOW_FIRST + static_cast<int>(index);
    for (const WindowMenuEntry& entry : m_entries) {
        wxMenuItem* item = entry.menu ? entry.menu->FindItem(id) : nullptr;
        const wxString title = item ? m_entries[index].ShownTitle() : wxString();
        // Escaping doubles each ampersand: "R&D" is set as "R&&D" and shows as typed instead of
        // underlining the D. The title stays empty when the item is missing, so this test also
        // guards against a null item.
        if (!title.empty())
            item->SetItemLabel(wxControl::EscapeMnemonics(title));
    }
}

// Until the next activation the active index designates the entry that takes the place of the
// removed one. When the activation of the removed frame was ignored, the active index follows
// its entry instead.
void WindowMenuManager::RemoveFrame(wxFrame* frame) {
    const int index = g_AppIsClosingDown ? -1 : IndexOf(frame);
    if (index < 0)
        return;
    // Makes the frame active first, so that the active index equals its position and, after the
    // erase, points at its successor. While neutralised the call may be ignored; then an index
    // behind the frame moves down, from 3 to 2 when entry 1 goes.
    ActivateFrame(frame);
    if (m_activeIndex > index)
        --m_activeIndex;
    if (m_activeFrame == frame)
        m_activeFrame = nullptr;
    // Readmit would otherwise raise a frame that has left the list. With null it falls back on the
    // main frame.
    if (m_remembered == frame)
        m_remembered = nullptr;
    if (m_entries[static_cast<size_t>(index)].menu)
        m_commands.Connect(frame, false);
    m_entries.erase(m_entries.begin() + index);
    // The list is already shorter here, so this id is that of the former last item: going from
    // four entries to three destroys 7373. The labels then move up from the removed position.
    for (const WindowMenuEntry& entry : m_entries)
        if (entry.menu)
            entry.menu->Destroy(ID_WINDOW_FIRST + static_cast<int>(m_entries.size()));
    RelabelItems(static_cast<size_t>(index));
    ShowActivation();
    FitMainMenus();
}

void WindowMenuManager::ActivateFrame(wxFrame* frame) {
    if (!frame)
        frame = g_frame_cmn;
    // Without force, an activation is ignored while neutralised or when the frame is active
    // already.
    if (!frame || (!m_force && (m_nesting > 0 || frame == m_activeFrame)))
        return;
    const int index = IndexOf(frame);
    const int count = static_cast<int>(m_entries.size());
    // A frame that is not in the list leaves both the active entry and the force flag untouched,
    // so a pending force waits for the next registered frame.
    if (index < 0 || (!m_force && index == m_activeIndex && count == m_countAtLastUpdate))
        return;
    m_activeIndex = index;
    m_activeFrame = frame;
    ShowActivation();
    m_countAtLastUpdate = count;
    m_force = false;
    FitMainMenus();
}

// The main frame's menus hold the items of the active entry before one of them opens.
void WindowMenuManager::FitMainMenus() {
    if (g_frame_cmn)
        g_frame_cmn->FitMenusToActiveWindow();
}

void WindowMenuManager::FrameActivated(wxFrame* frame, bool active) {
    // Only a deactivation or the main frame's own activation can be held back; another frame that
    // becomes active takes over directly.
    if ((!active || frame == g_frame_cmn) && MainFramePassed())
        return;
    ActivateFrame(active ? frame : nullptr);
}

// The pointer crosses the main frame on its way to the menu bar, where a click makes the main
// frame active: the menus then act on the window the user came from. A window that was closed,
// hidden or minimised hands over to the main frame at once.
bool WindowMenuManager::MainFramePassed() const {
    const wxFrame* working = m_activeFrame;
    return m_nesting == 0 && g_frame_cmn && working && working != g_frame_cmn &&
           !working->GetMenuBar() && working->IsShown() && !working->IsIconized();
}

void WindowMenuManager::MainFrameUsed() {
    // The comparison keeps a click in an already active main frame from using up a pending force
    // flag.
    if (g_frame_cmn && g_frame_cmn != m_activeFrame)
        ActivateFrame(g_frame_cmn);
}

// The check mark on the active window's item and the commands that depend on the active window.
void WindowMenuManager::ShowActivation() {
    // Without a valid active entry all check marks are cleared, while the Close, Next Window and
    // tab commands keep the state they had.
    const WindowMenuEntry* active = GetActiveEntry();
    for (const WindowMenuEntry& entry : m_entries) {
        if (!entry.menu)
            continue;
        for (size_t index = 0; index < m_entries.size(); ++index)
            entry.menu->Check(ID_WINDOW_FIRST + static_cast<int>(index),
                              static_cast<int>(index) == m_activeIndex);
        if (!active)
            continue;
        entry.menu->Enable(ID_WINDOW_CLOSE, active->canClose);
        entry.menu->Enable(ID_WINDOW_NEXT, NextWindowEnabled());
        entry.menu->Enable(ID_WINDOW_PREVIOUS_TAB, active->hasTabs);
        entry.menu->Enable(ID_WINDOW_NEXT_TAB, active->hasTabs);
    }
}

// There is a next window unless one single window is listed and it is not minimised.
bool WindowMenuManager::NextWindowEnabled() const {
    // A single minimised window counts as a next one, because choosing it is a way to bring it
    // back.
    return m_entries.size() > 1 || (m_entries.size() == 1 && m_entries[0].frame->IsIconized());
}

void WindowMenuManager::AttachDocument(wxFrame* frame, wxDocument* document) {
    if (WindowMenuEntry* entry = Find(frame))
        entry->document = document;
}

void WindowMenuManager::SetFrameTitle(wxFrame* frame, const wxString& title) {
    if (WindowMenuEntry* entry = Find(frame))
        entry->title = title;
}

void WindowMenuManager::SetNormalSize(wxFrame* frame) {
    if (WindowMenuEntry* entry = Find(frame))
        entry->normalSize = frame->GetSize();
}

void WindowMenuManager::SetNormalSize(wxFrame* frame, const wxSize& size) {
    if (WindowMenuEntry* entry = Find(frame))
        entry->normalSize = size;
}

int WindowMenuManager::IndexOf(const wxFrame* frame) const {
    if (!frame)
        return -1;
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(),
                     [frame](const WindowMenuEntry& entry) { return entry.frame == frame; });
    return found == m_entries.end() ? -1 : static_cast<int>(found - m_entries.begin());
}

// The pointer leads into the vector, so adding or removing a frame invalidates it; do not keep it
// across such calls.
WindowMenuEntry* WindowMenuManager::Find(const wxFrame* frame) {
    const int index = IndexOf(frame);
    return index < 0 ? nullptr : &m_entries[static_cast<size_t>(index)];
}

int WindowMenuManager::GetActiveIndex() const {
    // Removing the last entry can leave the stored index equal to the list's size, for example 3
    // with three entries left. That counts as no active entry, and the getters below rely on this
    // check.
    return m_activeIndex < static_cast<int>(m_entries.size()) ? m_activeIndex : -1;
}

WindowMenuEntry* WindowMenuManager::GetActiveEntry() {
    const int index = GetActiveIndex();
    return index < 0 ? nullptr : &m_entries[static_cast<size_t>(index)];
}

wxFrame* WindowMenuManager::GetActiveFrame() const {
    const int index = GetActiveIndex();
    return index < 0 ? nullptr : m_entries[static_cast<size_t>(index)].frame;
}

wxDocument* WindowMenuManager::GetActiveDocument() const {
    const int index = GetActiveIndex();
    return index < 0 ? nullptr : m_entries[static_cast<size_t>(index)].document;
}

void WindowMenuManager::Neutralize(wxFrame* afterwards) {
    // Only the outermost call stores the frame to return to; the frames given by nested calls are
    // dropped. The main frame is activated before the count rises, since ActivateFrame ignores
    // unforced calls afterwards.
    if (m_nesting == 0) {
        m_remembered = afterwards;
        ActivateFrame(nullptr);
    }
    ++m_nesting;
}

void WindowMenuManager::Readmit() {
    if (--m_nesting != 0)
        return;
    // The count is 0 by now, so activations pass again. If the remembered frame is null, nothing
    // is raised, but ActivateFrame still takes the main frame. The force covers a frame that is
    // the active one already.
    wxFrame* frame = m_remembered;
    m_remembered = nullptr;
    putframetofront(frame);
    m_force = true;
    ActivateFrame(frame);
}

void WindowMenuManager::RefreshTitles() {
    // Setting the same title is not idle: it calls the frame's SetTitle, which a frame class can
    // override to compose its title. The labels are read only afterwards.
    for (const WindowMenuEntry& entry : m_entries)
        entry.frame->SetTitle(entry.frame->GetTitle());
    RelabelItems(0);
}

void WindowMenuManager::applytranslatorchanges() {
    // The frames come first, because their titles may change with the language and the labels are
    // taken from them.
    for (const WindowMenuEntry& entry : m_entries)
        entry.applytranslatorchanges();
    RelabelItems(0);
}
