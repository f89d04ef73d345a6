/*
 * Prints the test page by scaling the context to the screen and passing the view's document to
 * paintvrx; page numbers other than 1 are refused.
 */
#include "vrt/gui/formats/ticketformatprintout.h"

#include "vrt/gui/formats/ticketformatdoc.h"
#include "vrt/gui/formats/vrxdcpainter.h"

TicketFormatPrintout::TicketFormatPrintout(wxView* view) : ViewPrintout(view) {}

bool TicketFormatPrintout::OnPrintPage(int page) {
    if (page != 1 || !ScaleToScreen())
        return false;
    wxView* view = GetView();
    if (const auto* format =
            view ? dynamic_cast<const TicketFormatDocument*>(view->GetDocument()) : nullptr)
        paintvrx(nullptr, *GetDC(), format, 0);
    return true;
}
