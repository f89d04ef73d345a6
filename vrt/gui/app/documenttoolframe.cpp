/*
 * Keeps a document and its tool window in step at closing: a close request is either vetoed with a
 * bell or detaches the window from the document by its id, takes it off the window menu and
 * destroys it.
 */
#include "vrt/gui/app/documenttoolframe.h"

#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/windowmenu.h"
#include "vrt/gui/document/tipsdoc.h"

DocumentToolFrame::DocumentToolFrame(TipsDocument* document, wxWindow* parent, wxWindowID id,
                                     const wxString& title, const wxPoint& pos, const wxSize& size)
    : ToolFrame(parent, id, title, pos, size), m_doc(document) {
    Bind(wxEVT_CLOSE_WINDOW, &DocumentToolFrame::OnCloseWindow, this);
}

void DocumentToolFrame::Neutralize(bool on) {
    neutralizewindow(this, on);
}

bool DocumentToolFrame::CloseWindow() {
    return Close(false);
}

// Refused while a calculation holds the main frame.
void DocumentToolFrame::OnCloseWindow(wxCloseEvent& event) {
    if (g_frame_cmn && g_frame_cmn->GetNeutralizeCount() > 0 && event.CanVeto()) {
        wxBell();
        event.Veto();
        return;
    }
    // The pointer is cleared because wxWidgets may delete the frame only later, and Document()
    // must return null until then.
    if (m_doc && !CmnParentFrame::m_frameWasClosed)
        m_doc->DetachToolWindow(GetId());
    m_doc = nullptr;
    getcmnapp()->GetWindowMenuManager()->RemoveFrame(this);
    Destroy();
}
