#include "vrt/gui/document/tipsprintout.h"

#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsview.h"
#include "vrt/model/view/ticketdrawing.h"

TipsPrintout::TipsPrintout(TipsView* view) : ViewPrintout(view) {}

// Pages follow the tickets per page of the view's last screen drawing; a print on a ticket
// format puts one ticket on each page.
int TipsPrintout::PageCount() {
    const auto* view = dynamic_cast<const TipsView*>(GetView());
    if (!view)
        return 1;
    return printpagecount(view->position, view->layout.iTicketsPerPage,
                          wxGetApp().printingTickets != 0);
}

// The tickets fill any paper as they fill an A4 page upright; a ticket format is printed at its
// own size.
bool TipsPrintout::ScalePage() {
    if (wxGetApp().printingTickets != 0)
        return ScaleToScreen();
    return FitToPage(wxSize(printedPageWidth, printedPageHeight));
}

void TipsPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = PageCount();
}

bool TipsPrintout::HasPage(int page) {
    return page >= 1 && page <= PageCount();
}
