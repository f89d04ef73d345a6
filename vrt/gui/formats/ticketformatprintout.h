// The test page of a ticket format: the whole format with every box and mark crossed, on one
// page, to be laid on a real ticket.
#pragma once

#include "cmn/gui/document/cmnview.h"

class TicketFormatPrintout : public ViewPrintout {
public:
    // The view's document is the format.
    explicit TicketFormatPrintout(wxView* view);

    bool OnPrintPage(int page) override;
    bool HasPage(int page) override { return page == 1; }
};
