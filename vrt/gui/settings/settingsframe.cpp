/*
 * Runs a tool window that holds one page of settings: the frame handles title, closing and
 * activation, the panel handles the buttons, the keys and the fit of the size. SetPanel must come
 * before a help or refresh request, since both go straight to the page. Clicks and keys end in the
 * page's own ApplyChanges or SetDefaults, or in a close of the frame. MarkChanged and ResetButtons
 * switch the enabled state of "a&pply", which in turn decides what Return does.
 */
#include "vrt/gui/settings/settingsframe.h"

#include <algorithm>
#include <utility>
#include <wx/button.h>
#include <wx/time.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/standardbuttons.h"
#include "cmn/gui/app/windowmenu.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

// A press of "o&k" this soon after Return applied comes from the same key.
constexpr long long returnEcho = 100;

} // namespace

SettingsFrame::SettingsFrame(TipsDocument* document, wxWindow* parent, int id,
                             const wxString& title, const wxString& titleSuffix,
                             std::function<void()> clearOwner)
    : ToolFrame(parent, id, title, wxPoint(100, 50), wxSize(400, 300)), m_document(document),
      m_titleSuffix(titleSuffix), m_clearOwner(std::move(clearOwner)) {
    SetTitle(title);
    WindowMenuManager* windows = getcmnapp()->GetWindowMenuManager();
    windows->AddWindowMenu(this, nullptr, document, true, 0, false);
    windows->RelabelItems(0);
    Bind(wxEVT_CLOSE_WINDOW, &SettingsFrame::OnCloseWindow, this);
    Bind(wxEVT_ACTIVATE, &SettingsFrame::OnActivate, this);
}

void SettingsFrame::SetPanel(SettingsPanel* panel) {
    m_panel = panel;
    // Refreshed before measuring, because a page that calls FitFrameTo while refreshing sets the
    // minimum size read next.
    m_panel->RefreshValues();
    SetClientSize(m_panel->GetMinSize());
    m_panel->SetSize(GetClientSize());
    getcmnapp()->GetWindowMenuManager()->SetNormalSize(this, GetSize());
}

void SettingsFrame::SetTitle(const wxString& title) {
    // A document's title is built from its name and the argument is ignored, so a further call
    // picks up a changed name; without a document only an empty title is filled.
    if (m_document)
        ToolFrame::SetTitle(m_document->GetUserReadableName() + translatetext(m_titleSuffix));
    else if (GetTitle().empty())
        ToolFrame::SetTitle(title);
}

void SettingsFrame::OnHelpCommand() {
    getcmnapp()->ShowHelp(m_panel->helpcommand());
}

void SettingsFrame::RefreshValues() {
    m_panel->RefreshValues();
}

void SettingsFrame::Neutralize(bool on) {
    neutralizewindow(this, on);
}

bool SettingsFrame::CloseWindow() {
    return Close(false);
}

void SettingsFrame::OnCloseWindow(wxCloseEvent& event) {
    // A neutralized window refuses to close and rings the bell, but a close that can't be vetoed
    // goes on to the clean-up.
    if (neutralized() && event.CanVeto()) {
        wxBell();
        event.Veto();
        return;
    }
    if (!CmnParentFrame::m_frameWasClosed)
        m_clearOwner();
    // Destroy deletes a frame only later, so the pointer is cleared first and a late SetTitle no
    // longer reaches the document.
    m_document = nullptr;
    getcmnapp()->GetWindowMenuManager()->RemoveFrame(this);
    Destroy();
}

void SettingsFrame::OnActivate(wxActivateEvent& event) {
    // Without a page the flag stays set, so the focus is placed at the first activation that finds
    // one.
    if (event.GetActive() && m_focusPending && m_panel) {
        m_focusPending = false;
        m_panel->FocusFirstControl();
    }
    event.Skip();
}

SettingsPanel::SettingsPanel(SettingsFrame* frame, TipsDocument* document)
    : wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      m_frame(frame), m_document(document) {
    Bind(wxEVT_CHAR_HOOK, &SettingsPanel::OnKey, this);
}

void SettingsPanel::FocusFirstControl() {
    for (wxWindow* child : GetChildren())
        if (child->IsShown() && child->IsEnabled() && child->AcceptsFocus()) {
            child->SetFocus();
            return;
        }
}

void SettingsPanel::CreateButtons(const wxString& okTip, const wxString& applyTip) {
    const std::array<std::pair<int, wxString>, 4> buttons{{{ID_BUTTON_OK, _("* o&k *")},
                                                           {wxID_CANCEL, _("Cancel")},
                                                           {ID_BUTTON_APPLY, _("a&pply")},
                                                           {ID_BUTTON_DEFAULT, _("&default")}}};
    const std::array<wxString, 4> tips{okTip, translatetext(strEscapeHelpS), applyTip,
                                       translatetext(strDefaultHelpS)};
    for (int b = 0; b < 4; ++b) {
        m_buttons[b] = new wxButton(this, buttons[b].first, buttons[b].second);
        labelstandardbutton(*m_buttons[b]);
        m_buttons[b]->SetToolTip(tips[b]);
    }
    // The marked labels are the widest; every button gets the width of the widest.
    m_buttons[buttonApply]->SetLabel(_("* a&pply *"));
    int width = 0;
    for (wxButton* button : m_buttons)
        width = std::max(width, button->GetBestSize().x);
    for (wxButton* button : m_buttons)
        button->SetSize(wxSize(width, button->GetBestSize().y));
    Bind(wxEVT_BUTTON, &SettingsPanel::OnOk, this, ID_BUTTON_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { m_frame->Close(false); }, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &SettingsPanel::OnApply, this, ID_BUTTON_APPLY);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SetDefaults(); }, ID_BUTTON_DEFAULT);
    // Also takes back the marked "a&pply" label used for measuring; it needs the buttons to exist.
    ResetButtons();
}

int SettingsPanel::PlaceButtons(int x, int y, int width) {
    const wxSize size = m_buttons[0]->GetSize();
    const int gap = 20;
    // 60 is the three gaps of 20: buttons 90 wide need 420, else they stand two by two, the fourth
    // at column 1, row 1.
    const bool oneRow = width >= 4 * size.x + 60;
    for (int b = 0; b < 4; ++b) {
        const int column = oneRow ? b : b % 2;
        const int row = oneRow ? 0 : b / 2;
        m_buttons[b]->Move(x + column * (size.x + gap), y + row * (size.y + 8));
    }
    return y + (oneRow ? 1 : 2) * (size.y + 8);
}

void SettingsPanel::MarkChanged() {
    m_changed = true;
    m_buttons[buttonApply]->Enable();
    m_buttons[buttonApply]->SetLabel(_("* a&pply *"));
    m_buttons[buttonOk]->SetLabel(_("o&k"));
    m_buttons[buttonApply]->SetDefault();
}

// Works on the buttons only and leaves m_changed as it is; the focus goes to "o&k" because a
// disabled "a&pply" can't take keys.
void SettingsPanel::ResetButtons() {
    m_buttons[buttonOk]->SetDefault();
    m_buttons[buttonOk]->SetLabel(_("* o&k *"));
    m_buttons[buttonApply]->SetLabel(_("a&pply"));
    m_buttons[buttonApply]->Disable();
    m_buttons[buttonOk]->SetFocus();
    m_buttons[buttonOk]->Refresh();
    m_buttons[buttonApply]->Refresh();
}

void SettingsPanel::LogOnce(const wxString& line) {
    if (m_logged)
        return;
    logmessage(line);
    m_logged = true;
}

void SettingsPanel::FitFrameTo(const wxSize& size) {
    SetMinSize(size);
    // Only the height is compared, so a new width alone changes the minimum size but not the
    // frame; the start value -1 makes the first call fit it.
    if (size.y == m_placedHeight)
        return;
    m_placedHeight = size.y;
    m_frame->SetClientSize(size);
    SetSize(m_frame->GetClientSize());
    getcmnapp()->GetWindowMenuManager()->SetNormalSize(m_frame, m_frame->GetSize());
}

void SettingsPanel::OnOk(wxCommandEvent&) {
    // After a Return that applied at 5000 ms, a press arriving at 5040 is ignored and one at 5100
    // applies and closes.
    if (wxGetLocalTimeMillis().GetValue() - m_returnApplied >= returnEcho)
        ApplyAndClose();
}

void SettingsPanel::ApplyAndClose() {
    const int id = m_frame->GetId();
    // An origin of -1 is left untouched during the apply; any other value gives way to this
    // window's id.
    const bool origin = m_document && m_document->iRefreshOrigin != -1;
    if (origin)
        m_document->iRefreshOrigin = id;
    ApplyChanges();
    // Reset to 0 only while it still holds this id, so a different value written during
    // ApplyChanges survives.
    if (origin && m_document->iRefreshOrigin == id)
        m_document->iRefreshOrigin = 0;
    m_frame->Close(false);
}

void SettingsPanel::OnApply(wxCommandEvent&) {
    ApplyChanges();
}

// F1 shows the help, Escape closes, Return applies a pending change or else acts as "o&k"; the
// key is used up, so that it presses no default button as well.
void SettingsPanel::OnKey(wxKeyEvent& event) {
    if (event.HasAnyModifiers() || event.ShiftDown()) {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode()) {
    case WXK_F1:
    case WXK_HELP:
        getcmnapp()->ShowHelp(helpcommand());
        return;
    case WXK_ESCAPE:
        m_frame->Close(false);
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (m_buttons[buttonApply]->IsEnabled()) {
            ApplyChanges();
            // Taken after the apply, so that a slow ApplyChanges doesn't use up the 100 ms.
            m_returnApplied = wxGetLocalTimeMillis().GetValue();
        } else {
            ApplyAndClose();
        }
        return;
    default:
        event.Skip();
    }
}
