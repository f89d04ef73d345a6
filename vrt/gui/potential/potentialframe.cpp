/*
 * Hosts the potential panel in a tool window: enters the window in the window menu, then passes
 * refreshes and keys on to the panel, which does the work.
 */
#include "vrt/gui/potential/potentialframe.h"

#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/windowmenu.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/potential/potentialpanel.h"

PotentialFrame::PotentialFrame(const wxString& title, wxWindow* parent, TipsDocument* document,
                               const wxPoint& pos)
    : DocumentToolFrame(document, parent, idPotentialWindow, title, pos, wxSize(720, 640)) {
    SetTitle(title);
    WindowMenuManager* windows = getcmnapp()->GetWindowMenuManager();
    windows->AddWindowMenu(this, nullptr, document, true, -1, false);
    windows->RelabelItems(0);
    // The status bar has to exist before CreateControls, whose first refresh already writes a
    // status text and reads the client size.
    CreateStatusBar(1);
    m_panel = new PotentialPanel(document, this);
    m_panel->CreateControls();
    m_panel->SetSize(GetClientSize());
    Bind(wxEVT_CHAR_HOOK, &PotentialFrame::OnCharHook, this);
    Bind(wxEVT_ACTIVATE, &PotentialFrame::OnActivate, this);
}

void PotentialFrame::SetTitle(const wxString&) {
    if (Document())
        ToolFrame::SetTitle(Document()->GetUserReadableName() + _(": Potential"));
}

void PotentialFrame::RefreshValues() {
    m_panel->RefreshValues(false);
}

// The panel sees every key first; the key then goes on to the focused control, so that Enter
// also reaches the default button.
void PotentialFrame::OnCharHook(wxKeyEvent& event) {
    m_panel->OnKey(event);
}

void PotentialFrame::OnActivate(wxActivateEvent& event) {
    event.Skip();
    // Only the first activation moves the focus into the panel; later ones leave it where it is.
    if (event.GetActive() && m_focusPending) {
        m_focusPending = false;
        m_panel->SetFocus();
    }
}
