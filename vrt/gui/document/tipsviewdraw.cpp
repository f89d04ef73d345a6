// The main view's drawing of the tickets, on the screen and for printing, and its
// representation of the tips.
#include "vrt/gui/document/tipsview.h"

#include <algorithm>
#include <memory>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnids.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/dcpainter.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsprintout.h"

namespace {

// Measures without showing anything, for a canvas that is not on the screen.
class MeasuringDC : public wxMemoryDC {
public:
    MeasuringDC() : m_bitmap(1, 1) { SelectObject(m_bitmap); }
    ~MeasuringDC() override { SelectObject(wxNullBitmap); }

private:
    wxBitmap m_bitmap;
};

// The canvas cleared, or a context that only measures while the canvas is hidden.
std::unique_ptr<wxDC> canvasdc(wxWindow* canvas) {
    if (!canvas->IsShownOnScreen())
        return std::make_unique<MeasuringDC>();
    auto dc = std::make_unique<wxClientDC>(canvas);
    dc->SetBackground(wxBrush(canvas->GetBackgroundColour()));
    dc->Clear();
    return dc;
}

} // namespace

wxPrintout* TipsView::OnCreatePrintout() {
    return new TipsPrintout(this);
}

bool TipsView::OnCreate(wxDocument* doc, long flags) {
    CmnView::OnCreate(doc, flags);
    LoadDefaultRepresentation();
    layout.iLegendPointSize = -1;
    bHideRemoved = true;
    if (wxMenuBar* bar = getmainframe_cmn() ? getmainframe_cmn()->GetMenuBar() : nullptr) {
        bar->Check(RepresentationMenuId(), true);
        bar->Check(ID_CURRENT_DISTRIBUTION, true);
    }
    return true;
}

// After every change of the document: measured and drawn at once, and an open print preview
// is made anew.
void TipsView::OnUpdate(wxView* sender, wxObject* hint) {
    InvalidateLayout();
    DrawTicket(nullptr, false, 0);
    wxGetApp().GetDocManager()->ShowPrintPreview(GetDocument(), true);
    CmnView::OnUpdate(sender, hint);
}

void TipsView::UpdateTicketPosition() {
    position.Update();
    if (wxWindow* frame = GetFrame())
        frame->Raise();
    InvalidateLayout();
    DrawTicket(nullptr, false, 0);
    CmnView::OnUpdate(this, nullptr);
}

void TipsView::LoadDefaultRepresentation() {
    const CalculatorSettings& settings = wxGetApp().Calculator().settings;
    bAsFavourites = settings.bTipsAsClasses;
    bColoured = settings.bTipsColoured;
}

int TipsView::RepresentationMenuId() const {
    return ID_DISPLAY_TIPS + 2 * int(bAsFavourites) + int(bColoured);
}

// Without a device context the canvas is drawn at once. A page printed on a ticket format is
// one ticket drawn with the format.
void TipsView::DrawTicket(wxDC* dc, bool printing, int page) {
    const auto* doc = dynamic_cast<const TipsDocument*>(GetDocument());
    if (!doc || !doc->bHasContent)
        return;
    std::unique_ptr<wxDC> own;
    if (!dc) {
        if (!GetCanvas())
            return;
        own = canvasdc(GetCanvas());
        dc = own.get();
    }
    TipsApp& app = wxGetApp();
    if (printing && app.printingTickets != 0) {
        DrawTicketFormat(*dc, page);
        return;
    }
    wxWindow* frame = GetFrame();
    wxFont font = frame && frame->GetFont().IsOk() ? frame->GetFont() : *wxNORMAL_FONT;
    font.SetStyle(wxFONTSTYLE_NORMAL);
    DcPainter painter(*dc, font, app.GetTipBitmaps(), app.Calculator().settings.iTipStyle);
    TicketSettings settings{app.iTextScale, app.Calculator().lDisplay, app.Shell().bDecimalComma};
    const TicketDisplay display{bAsFavourites, bColoured, bHideRemoved};
    const wxSize client = frame ? frame->GetClientSize() : wxSize();
    TicketDrawing drawing(*doc, position, layout, display, settings, painter);
    const TicketFit fit = drawing.Draw({printing, page, client.x, client.y});
    app.iTextScale = settings.iScale;
    if (fit.bFit)
        FitFrame(fit);
}

// The title is emptied while the frame grows.
void TipsView::FitFrame(const TicketFit& fit) {
    auto* frame = dynamic_cast<wxFrame*>(GetFrame());
    if (!frame)
        return;
    const wxSize client = frame->GetClientSize();
    const wxSize missing(std::max(fit.iWidth - client.x, 0), std::max(fit.iHeight - client.y, 0));
    if (missing.x == 0 && missing.y == 0)
        return;
    const wxString title = frame->GetTitle();
    frame->SetTitle("");
    frame->SetClientSize(client + missing);
    frame->SetTitle(title);
    getcmnapp()->GetWindowMenuManager()->SetNormalSize(frame);
}
