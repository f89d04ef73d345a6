// The format editor's drawing window: the format view draws the open format into it, and a
// left (right) click on a value's text raises (lowers) that value by its step, one undoable
// command each.
#pragma once

#include <wx/scrolwin.h>

#include "vrt/model/formats/formatviewlayout.h"

class TicketFormatDocument;
class TicketFormatView;

class FormatCanvas : public wxScrolledWindow {
public:
    FormatCanvas(TicketFormatView* view, wxWindow* parent, const wxPoint& pos, const wxSize& size,
                 long style);

    // Decides which value the point (logical pixels) hits and submits its change: `raise` +1
    // raises it, -1 lowers it. A click on a total only explains it.
    void dochangevalue(TicketFormatDocument* doc, const wxPoint& point, int raise);

    // The view that draws into the canvas; null while no format is open.
    TicketFormatView* view;
    // The rectangles of the value texts as last drawn, in logical pixels.
    FormatHitRects hitRects{};

private:
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void onleftmousedown(wxMouseEvent& event);
    void onrightmousedown(wxMouseEvent& event);
    void domousedown(wxMouseEvent& event, int raise);
};
