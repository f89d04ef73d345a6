/*
 * Turns control edits, keys and button presses in a tool window into stored changes. A frame hands
 * its keys to the current page, and a page asks the notebook to act on all pages together. An edit
 * makes the page re-read its controls and mark every page changed. An apply runs each page's
 * Apply, and the notebook then logs and passes on what the pages reported through SetChanged.
 * Whether "a&pply" is enabled is the pending state itself, read wherever a button is marked or
 * Enter is handled. The concrete window must set its notebook before keys and activations reach
 * the pages.
 */
#include "cmn/gui/tools/toolframe.h"

#include "cmn/gui/app/cmnframe.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/settings.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnguitext.h"
#include "cmn/gui/app/standardbuttons.h"
#include "cmn/gui/app/windowmenu.h"

namespace {

// How far a new tool window steps from one that stands at its place.
constexpr int cascadeStep = 30;

// Compares the places recorded at opening, so a window dragged away since still holds its place. A
// closed window stays in the toolkit's list until its delayed deletion, hence the test for one
// being deleted.
bool placetaken(const wxPoint& place) {
    return std::any_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), [&](wxWindow* window) {
        const auto* tool = dynamic_cast<const ToolFrame*>(window);
        return tool && !tool->IsBeingDeleted() && tool->GetPlacedAt() == place;
    });
}

// With windows placed at (100, 100) and (130, 130), a stored place of (100, 100) gives (160, 160).
// The search ends after 20 steps, 600 pixels on, and takes that place even if it is taken. The
// default position passes through, which leaves the choice to the system. This runs before the
// base frame is constructed, so the new window cannot find itself in the list.
wxPoint cascadedplace(const wxPoint& stored) {
    if (stored == wxDefaultPosition)
        return stored;
    wxPoint place = stored;
    for (int step = 0; step < 20 && placetaken(place); ++step)
        place += wxPoint(cascadeStep, cascadeStep);
    return place;
}

// Shift, Alt and the physical Control key; the Command key does not count.
bool withoutmodifierkey(const wxKeyEvent& event) {
    return !event.ShiftDown() && !event.AltDown() && !event.RawControlDown();
}

} // namespace

bool isdark() {
    switch (getcmnapp()->GetDarkModeChoice()) {
    case 1:
        return true;
    case 0:
        return false;
    default:
        return wxSystemSettings::GetAppearance().IsDark();
    }
}

ToolFrame::ToolFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style, const wxString& name)
    : wxFrame(parent, id, title, cascadedplace(pos), size, style, name), m_placedAt(GetPosition()) {
    // Shown at once, not after the window manager told the size of its decorations: meanwhile
    // the toolkit lays the window out two pixels wide, and a notebook in it without room for its
    // tabs.
    m_deferShow = false;
    sharemainshortcuts(this);
}

void ToolFrame::OnActivate(wxActivateEvent& event) {
    // Skipped so that the toolkit's own activation handling runs as well.
    event.Skip();
    windowlist().FrameActivated(this, event.GetActive());
}

NotebookToolFrame::NotebookToolFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style,
                                     const wxString& name)
    : ToolFrame(parent, id, title, pos, size, style, name) {
    windowlist().AddWindowMenu(this, nullptr, nullptr, true, 0, true);
}

void NotebookToolFrame::OnHelpCommand(wxCommandEvent&) {
    ShowFrameHelp();
}

// Refused while a calculation holds the main frame.
void NotebookToolFrame::OnCloseWindow(wxCloseEvent& event) {
    // A close that cannot be vetoed goes through even during a calculation.
    if (g_frame_cmn && g_frame_cmn->GetNeutralizeCount() > 0 && event.CanVeto()) {
        wxBell();
        event.Veto();
        return;
    }
    // Destroy only schedules the deletion of a top-level window, so the owner's pointer and the
    // list entry go first and nobody reaches the window through them in between.
    ClearOwnerReference();
    windowlist().RemoveFrame(this);
    Destroy();
}

// F1, Escape and Enter work wherever the focus is inside the window.
void NotebookToolFrame::OnCharHook(wxKeyEvent& event) {
    // The hook sees a key before the focused control does. Without a current page the key is
    // passed on; otherwise the page's OnKey decides, and a key it does not skip never reaches the
    // control.
    const int selection = m_notebook ? m_notebook->GetSelection() : wxNOT_FOUND;
    if (selection == wxNOT_FOUND) {
        event.Skip();
        return;
    }
    m_notebook->GetButtonPage(selection)->OnKey(event);
}

// Runs before ToolFrame's handler, which then keeps the window list's active entry.
void NotebookToolFrame::OnActivate(wxActivateEvent& event) {
    event.Skip();
    // Set before the pages are re-checked, so that they can ask IsActiveWindow for the new state.
    m_active = event.GetActive();
    // An activation can arrive before the concrete window has set its notebook.
    if (!m_notebook)
        return;
    for (size_t page = 0; page < m_notebook->GetPageCount(); ++page)
        m_notebook->GetButtonPage(page)->RecheckState();
}

ToolNotebook::ToolNotebook(NotebookToolFrame* frame, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name)
    : wxNotebook(frame, id, pos, size, style, name) {}

void ToolNotebook::RefreshValues() {
    for (size_t page = 0; page < GetPageCount(); ++page)
        GetButtonPage(page)->RefreshValues();
}

NotebookToolFrame* ToolNotebook::GetFrame() const {
    return static_cast<NotebookToolFrame*>(GetParent());
}

// The unchecked cast requires every added page to be a ButtonPanel. Callers rule out wxNOT_FOUND
// before they pass a selection.
ButtonPanel* ToolNotebook::GetButtonPage(size_t index) const {
    return static_cast<ButtonPanel*>(GetPage(index));
}

void ToolNotebook::MarkAllPagesChanged() {
    for (size_t page = 0; page < GetPageCount(); ++page) {
        ButtonPanel* panel = GetButtonPage(page);
        panel->GetButton(ButtonPanel::buttonApply)->Enable();
        // No focus change here, so the user stays in the control being edited.
        panel->UpdateDefaultButton(false);
    }
}

// Two applies that each store a change give one log line but two calls of PropagateChanges. When
// no page called SetChanged, neither happens.
void ToolNotebook::ApplyAllPages() {
    for (size_t page = 0; page < GetPageCount(); ++page)
        GetButtonPage(page)->Apply();
    if (!m_changed)
        return;
    if (!m_logged) {
        LogChanges();
        m_logged = true;
    }
    PropagateChanges();
    m_changed = false;
}

void ToolNotebook::DoDefaultAction() {
    // The first page speaks for all, since the pages share one button state; the notebook needs at
    // least one page here.
    if (GetButtonPage(0)->GetButton(ButtonPanel::buttonApply)->IsEnabled())
        ApplyAllPages();
    else
        GetFrame()->Close();
}

// Three titles 50 pixels wide need 3 * (50 + 24) + 12 = 234 pixels: a frame 200 wide grows to 234,
// one 300 wide stays. The frame is never narrowed and its height is kept.
void ToolNotebook::FitTabs() {
    if (GetPageCount() == 0)
        return;
    int titlesWidth = 0;
    for (size_t page = 0; page < GetPageCount(); ++page)
        titlesWidth += GetPage(0)->GetTextExtent(GetPageText(page)).x + 24;
    wxFrame* frame = GetFrame();
    const wxSize size = frame->GetSize();
    if (size.x < titlesWidth + 12)
        frame->SetSize(titlesWidth + 12, size.y);
}

void ToolNotebook::OnPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    // The page-changed events of notebooks inside the pages travel up to here as well.
    if (event.GetEventObject() != this || event.GetSelection() == wxNOT_FOUND)
        return;
    ButtonPanel* page = GetButtonPage(event.GetSelection());
    page->SetFocus();
    // Moves the focus on from the page to its marked button.
    page->UpdateDefaultButton(true);
}

// The marked labels are built from m_labels, which must therefore stay declared before them in the
// class.
ButtonPanel::ButtonPanel(ToolNotebook* notebook, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name)
    : wxPanel(notebook, id, pos, size, style, name), m_labels{_("o&k"), _("Cancel"), _("a&pply"),
                                                              _("&default")},
      m_markedOkLabel("* " + m_labels[buttonOk] + " *"),
      m_markedApplyLabel("* " + m_labels[buttonApply] + " *") {
    // These texts, the ids and m_labels are indexed by the Button enumeration and must keep its
    // order.
    const std::array<wxString, 4> helpTexts{
        _("applies all changes, closes the window"), translatetext(strEscapeHelpS),
        _("applies all changes"), _("resets the options of this panel to the default values")};
    const std::array<int, 4> ids{ID_BUTTON_OK, wxID_CANCEL, ID_BUTTON_APPLY, ID_BUTTON_DEFAULT};
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        // The buttons start at x = 20, 115, 210 and 305, each 87 wide with a gap of 8, until
        // LayoutButtons widens them and PlaceButtonsAtBottom sets their height on the page.
        m_buttons[i] =
            new wxButton(this, ids[i], m_labels[i], wxPoint(20 + 95 * static_cast<int>(i), 212),
                         wxSize(87, 22), 0, wxDefaultValidator, "button");
        labelstandardbutton(*m_buttons[i]);
        m_buttons[i]->SetToolTip(helpTexts[i]);
    }
}

ToolNotebook* ButtonPanel::GetNotebook() const {
    return static_cast<ToolNotebook*>(GetParent());
}

NotebookToolFrame* ButtonPanel::GetFrame() const {
    return GetNotebook()->GetFrame();
}

void ButtonPanel::UpdateValues(int) {}

// By default an activation change simply re-reads the controls.
void ButtonPanel::RecheckState() {
    UpdateValues(0);
}

void ButtonPanel::Apply() {
    // The focus moves away first, because a disabled button cannot keep it.
    if (FindFocus() == m_buttons[buttonApply])
        m_buttons[buttonOk]->SetFocus();
    m_buttons[buttonApply]->Disable();
    MarkButton(buttonOk, buttonApply);
}

// In a page 260 pixels high, a button 22 high lands at y = 260 - 15 - 22 = 223. The position comes
// from the current client size and button heights, so a later change of either needs another call.
void ButtonPanel::PlaceButtonsAtBottom() {
    const int height = GetClientSize().y;
    for (wxButton* button : m_buttons)
        button->Move(button->GetPosition().x, height - 15 - button->GetSize().y);
    PlaceExtraControls();
}

void ButtonPanel::OnApply(wxCommandEvent&) {
    GetNotebook()->ApplyAllPages();
    UpdateDefaultButton(true);
}

void ButtonPanel::InitControls() {
    RefreshValues();
    // Done after the values are shown, which clears a pending mark that filling this page's
    // controls may have set.
    m_buttons[buttonApply]->Disable();
    LayoutButtons();
    UpdateDefaultButton(false);
}

// Changes only this page's controls; UpdateValues then compares them with the stored values, and
// nothing is stored until an apply.
void ButtonPanel::OnDefault(wxCommandEvent&) {
    ResetToDefaults();
    UpdateValues(0);
    UpdateDefaultButton(true);
}

// F1 and Escape count only without modifiers, while Enter acts with them too. Enter is consumed
// here, so it triggers the notebook's action and not the focused button.
void ButtonPanel::OnKey(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if ((key == WXK_F1 || key == WXK_HELP) && withoutmodifierkey(event))
        GetFrame()->ShowFrameHelp();
    else if (key == WXK_ESCAPE && withoutmodifierkey(event))
        GetFrame()->Close();
    else if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
        GetNotebook()->DoDefaultAction();
    else {
        removetooltips();
        event.Skip();
    }
}

void ButtonPanel::UpdateDefaultButton(bool focus) {
    const bool pending = m_buttons[buttonApply]->IsEnabled();
    const Button marked = pending ? buttonApply : buttonOk;
    MarkButton(marked, pending ? buttonOk : buttonApply);
    if (focus)
        m_buttons[marked]->SetFocus();
}

// The buttons grow to their longest, marked labels; each is moved right by what the buttons
// before it grew.
void ButtonPanel::LayoutButtons() {
    // The marked labels are set only for measuring and the shown ones are put back at the end. If
    // "o&k" grows by 10 and "a&pply" by 8, "Cancel" and "a&pply" move by 10 and "&default" by 18.
    // Buttons never shrink, so a repeated call adds only what is still lacking, and m_extraWidth
    // sums up over the calls.
    wxButton* ok = m_buttons[buttonOk];
    wxButton* apply = m_buttons[buttonApply];
    const wxString okLabel = ok->GetLabel();
    const wxString applyLabel = apply->GetLabel();
    ok->SetLabel(m_markedOkLabel);
    apply->SetLabel(m_markedApplyLabel);
    int grown = 0;
    for (wxButton* button : m_buttons) {
        const wxSize best = button->GetBestSize();
        const wxSize size = button->GetSize();
        const wxSize extra(std::max(0, best.x - size.x), std::max(0, best.y - size.y));
        if (extra.x > 0 || extra.y > 0)
            button->SetSize(size + extra);
        if (grown != 0)
            button->Move(button->GetPosition() + wxPoint(grown, 0));
        grown += extra.x;
        m_extraHeight = std::max(m_extraHeight, extra.y);
    }
    m_extraWidth += grown;
    ok->SetLabel(okLabel);
    apply->SetLabel(applyLabel);
}

// The button shows the plain label until it is marked again, so a page calling this after
// InitControls needs UpdateDefaultButton to bring the marks back. A shorter label leaves the
// button's size as it is.
void ButtonPanel::RelabelOkButton(const wxString& label) {
    m_labels[buttonOk] = label;
    m_markedOkLabel = "* " + label + " *";
    m_markedApplyLabel = "* " + m_labels[buttonApply] + " *";
    m_buttons[buttonOk]->SetLabel(label);
    LayoutButtons();
}

// Receives the events of all check boxes and radio boxes in the page, whatever their id, as
// command events travel up from the children. Other kinds of control need handlers of the page's
// own.
void ButtonPanel::OnControlChanged(wxCommandEvent&) {
    UpdateValues(0);
    UpdateDefaultButton(false);
}

// The values are stored before the close is tried, so they stay applied even if the frame vetoes
// it.
void ButtonPanel::OnOk(wxCommandEvent&) {
    if (m_buttons[buttonApply]->IsEnabled())
        ApplyAsRefreshOrigin();
    GetFrame()->Close();
}

// The document's refresh then skips this window, which closes anyway.
void ButtonPanel::ApplyAsRefreshOrigin() {
    ToolWindowDocument* document = GetFrame()->GetDocument();
    const int windowId = GetFrame()->GetId();
    // An origin of -1 is left untouched, and a window without a document just applies.
    if (document && document->GetRefreshOrigin() != -1)
        document->SetRefreshOrigin(windowId);
    GetNotebook()->ApplyAllPages();
    // Reset only while it still names this window, so an origin set by something else during the
    // apply survives.
    if (document && document->GetRefreshOrigin() == windowId)
        document->SetRefreshOrigin(0);
}

// Drops the pending edits; what earlier applies stored stays.
void ButtonPanel::OnCancel(wxCommandEvent&) {
    GetFrame()->Close();
}

// `marked` must be buttonOk or buttonApply, as every other value would get the label of "a&pply".
void ButtonPanel::MarkButton(Button marked, Button plain) {
    m_buttons[marked]->SetDefault();
    m_buttons[marked]->SetLabel(marked == buttonOk ? m_markedOkLabel : m_markedApplyLabel);
    m_buttons[plain]->SetLabel(m_labels[plain]);
    m_buttons[marked]->Refresh();
    m_buttons[plain]->Refresh();
}

// clang-format off
wxBEGIN_EVENT_TABLE(ToolFrame, wxFrame)
    EVT_ACTIVATE(ToolFrame::OnActivate)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(NotebookToolFrame, ToolFrame)
    EVT_MENU(ID_TOOL_WINDOW_HELP, NotebookToolFrame::OnHelpCommand)
    EVT_CLOSE(NotebookToolFrame::OnCloseWindow)
    EVT_CHAR_HOOK(NotebookToolFrame::OnCharHook)
    EVT_ACTIVATE(NotebookToolFrame::OnActivate)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(ToolNotebook, wxNotebook)
    EVT_NOTEBOOK_PAGE_CHANGED(wxID_ANY, ToolNotebook::OnPageChanged)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(ButtonPanel, wxPanel)
    EVT_CHECKBOX(wxID_ANY, ButtonPanel::OnControlChanged)
    EVT_RADIOBOX(wxID_ANY, ButtonPanel::OnControlChanged)
    EVT_BUTTON(ID_BUTTON_OK, ButtonPanel::OnOk)
    EVT_BUTTON(ID_BUTTON_APPLY, ButtonPanel::OnApply)
    EVT_BUTTON(wxID_CANCEL, ButtonPanel::OnCancel)
    EVT_BUTTON(ID_BUTTON_DEFAULT, ButtonPanel::OnDefault)
wxEND_EVENT_TABLE()
