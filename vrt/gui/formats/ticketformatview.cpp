/*
 * Links a format document to the editor's frame and canvas for as long as it is open. OnCreate
 * takes both from the main frame and enters itself in the canvas, and OnClose takes that link
 * apart again once the document has agreed to close. In between, OnUpdate only marks the canvas
 * for repainting, and the drawing itself follows in OnDraw.
 */
#include "vrt/gui/formats/ticketformatview.h"

#include <wx/msgdlg.h>
#include <wx/toplevel.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/previewframe.h"
#include "cmn/gui/tools/toolframe.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/formats/formatcanvas.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/ticketformatdoc.h"
#include "vrt/gui/formats/ticketformatprintout.h"

wxIMPLEMENT_DYNAMIC_CLASS(TicketFormatView, wxView);

namespace {

void relabelwindowlist() {
    wxGetApp().GetWindowMenuManager()->RelabelItems(0);
}

} // namespace

bool TicketFormatView::OnCreate(wxDocument* doc, long) {
    // Without a main frame or an open editor both pointers are null, which is why later steps test
    // them before use.
    editorFrame = g_frame ? g_frame->formatEditor : nullptr;
    canvas = editorFrame ? editorFrame->canvas : nullptr;
    darkMode = isdark();
    if (canvas)
        canvas->view = this;
    SetFrame(editorFrame);
    Activate(true);
    if (editorFrame) {
        wxCommandProcessor* history = doc->GetCommandProcessor();
        history->SetEditMenu(editorFrame->editMenu);
        history->SetRedoAccelerator("\tCtrl+Shift+Z");
        // Has to follow the two calls above, because it writes the undo and redo labels, with the
        // accelerator, into the menu set there.
        history->Initialize();
    }
    if (doc->GetFilename().empty())
        logmessage("%s", _("New format document created"));
    else
        logmessage(_("Format file %s opened for editing"), doc->GetFilename());
    return true;
}

void TicketFormatView::OnUpdate(wxView*, wxObject*) {
    if (canvas)
        canvas->Refresh(true);
}

void TicketFormatView::OnChangeFilename() {
    if (auto* frame = dynamic_cast<wxTopLevelWindow*>(GetFrame()); frame && GetDocument())
        frame->SetTitle(wxString::Format("%s - %s", translatetext(strFE),
                                         GetDocument()->GetUserReadableName()));
    relabelwindowlist();
}

bool TicketFormatView::OnClose(bool) {
    auto* doc = dynamic_cast<TicketFormatDocument*>(GetDocument());
    // The document may refuse, for instance when the user cancels the question about unsaved
    // changes; view and canvas are then still untouched.
    if (!doc || !doc->Close())
        return false;
    if (doc->previewFrame)
        doc->previewFrame->Close(true);
    // Asked while the frame is still attached, since it is the parent of the question.
    if (GetFrame())
        OfferAsPrintFormat();
    if (canvas) {
        canvas->ClearBackground();
        canvas->Refresh();
        // The canvas belongs to the editor frame and can outlive this view, so a pointer left in
        // it would dangle.
        canvas->view = nullptr;
        canvas = nullptr;
    }
    if (editorFrame)
        editorFrame->SetTitle(translatetext(strFeFrameTitle));
    SetFrame(nullptr);
    Activate(false);
    relabelwindowlist();
    return true;
}

void TicketFormatView::OfferAsPrintFormat() {
    auto* doc = dynamic_cast<TicketFormatDocument*>(GetDocument());
    wxString& selected = wxGetApp().Calculator().strTicketFormat;
    // Only a format saved while it was open is offered, and not the one already selected. The cast
    // above needs no test, since OnClose has made the same one before calling.
    if (!doc->wasSaved || doc->GetFilename() == selected)
        return;
    const wxString question =
        wxString::Format(_("Shall \"%s\" be selected\nas the new format used to print tickets?"),
                         findfilename(doc->GetFilename().wc_str()));
    if (wxMessageBox(question, translatetext(strFE), wxYES_NO | wxICON_QUESTION | wxCENTRE,
                     GetFrame()) != wxYES)
        return;
    // `selected` is a reference, so this assignment changes the calculator's setting itself.
    selected = doc->GetFilename();
    if (g_frame)
        g_frame->UpdatePrintTicketsLabel();
}

wxPrintout* TicketFormatView::OnCreatePrintout() {
    return new TicketFormatPrintout(this);
}
