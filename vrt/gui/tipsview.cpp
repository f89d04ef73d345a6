#include "vrt/gui/tipsview.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "cmn/core/cmnglobals.h"

wxIMPLEMENT_DYNAMIC_CLASS(TipsView, CmnView);

TipsView::TipsView() = default;

wxPrintout* TipsView::OnCreatePrintout() {
    return new ViewPrintout(this);
}

void TipsView::SaveTextFile(const wxString&, int) {
    wxMessageBox(_("This version cannot export text files yet."), _("Error"),
                 wxOK | wxICON_INFORMATION, GetFrame());
}

void TipsView::DrawTicket(wxDC*, bool, int) {}

bool TipsView::UpdateMenuItem(wxMenuBar* menuBar, int id) {
    switch (id) {
    case idStopHighlighting:
        menuBar->Enable(id, position.HasHighlight());
        return true;
    case idNextTicket:
    case idPreviousTicket:
    case idLastTicket:
    case idFirstTicket:
        menuBar->Enable(id, position.HasSeveralTickets());
        return true;
    case idNextLine:
    case idPreviousLine:
        menuBar->Enable(id, position.HasSeveralLines());
        return true;
    default:
        return false;
    }
}

bool TipsView::Navigate(int command) {
    if (!position.Apply(command))
        return false;
    UpdateTicketPosition();
    return true;
}

void TipsView::UpdateTicketPosition() {
    position.Update();
    if (wxWindow* frame = GetFrame())
        frame->Raise();
    OnUpdate(this, nullptr);
}
