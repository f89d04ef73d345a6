#include "vrt/gui/ticketformatview.h"

// The format's drawing comes with the view's geometry; until then the canvas stays empty.
void TicketFormatView::OnDraw(wxDC*) {}
