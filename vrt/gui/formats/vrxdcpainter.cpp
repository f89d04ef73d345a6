/*
 * Puts the lines and rotated texts of a ticket format onto a wxDC and decides what is drawn.
 * Without a view the bare format goes to the painter; with one, a ticket of the view's document is
 * drawn on the application's print format. That format has to be loaded beforehand, or the call
 * with a view draws nothing.
 */
#include "vrt/gui/formats/vrxdcpainter.h"

#include <wx/pen.h>
#include <wx/settings.h>

#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsview.h"

DcFormatPainter::DcFormatPainter(wxDC& dc) : dc(dc) {
    wxPen pen = dc.GetPen().IsOk() ? dc.GetPen() : *wxBLACK_PEN;
    pen.SetWidth(2);
    pen.SetColour(*wxBLACK);
    dc.SetPen(pen);
}

void DcFormatPainter::DrawLine(int x1, int y1, int x2, int y2) {
    dc.DrawLine(x1, y1, x2, y2);
}

void DcFormatPainter::DrawRotatedText(const wxString& text, int x, int y, int angle,
                                      int pointSize) {
    wxFont font(*wxNORMAL_FONT);
    font.SetPointSize(pointSize);
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawRotatedText(text, x, y, angle);
}

void paintvrx(TipsView* view, wxDC& dc, const TicketFormatModel* format, int ticket) {
    DcFormatPainter painter(dc);
    if (!view) {
        if (format)
            paintvrx(painter, *format);
        return;
    }
    // With a view the `format` argument plays no part: the layout comes from `printFormat`, the
    // extra marks from the view's `printExtraMarks`.
    const auto* doc = dynamic_cast<const TipsDocument*>(view->GetDocument());
    const TicketFormatDocument* printFormat = wxGetApp().printFormat.get();
    if (!doc || !printFormat)
        return;
    const PrintedLines lines{*doc, view->bHideRemoved, view->layout.iMatchCount,
                             view->position.iLinesShown, view->position.iLinesPerTicket};
    paintvrx(painter, *printFormat, lines, view->printExtraMarks, ticket);
}
