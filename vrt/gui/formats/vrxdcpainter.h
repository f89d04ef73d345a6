// Tickets drawn with a ticket format on a device context: the printer, a preview or the format
// editor's window.
#pragma once

#include <wx/dc.h>

#include "vrt/model/formats/vrxpaint.h"

class TipsView;

// Black lines two units wide and black text in the normal font.
class DcFormatPainter : public FormatPainter {
public:
    explicit DcFormatPainter(wxDC& dc);

    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawRotatedText(const wxString& text, int x, int y, int angle, int pointSize) override;

private:
    wxDC& dc;
};

// With a view: ticket `ticket` of the view's lines on the application's print format, with the
// extra marks the print run chose. Without a view: the format itself, every box crossed.
void paintvrx(TipsView* view, wxDC& dc, const TicketFormatModel* format, int ticket);
