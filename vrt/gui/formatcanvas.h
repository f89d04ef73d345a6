// The format editor's drawing window: the format view draws the open format into it, and a
// left (right) click on a value's text raises (lowers) that value by its step, one undoable
// command each.
#pragma once

#include <array>
#include <wx/scrolwin.h>

class TicketFormatDocument;
class TicketFormatView;

// Indices of the value texts' rectangles in FormatCanvas::hitRects.
enum FormatHitRect : int {
    hitInsertDirection = 0,
    hitJustification = 1,
    hitOutputRatio = 2,
    hitMatches = 3,
    hitLines = 4,
    hitTipsOrder = 5,
    hitSideSpaces = 6,   // top, right, bottom, left
    hitMatchSpaces = 10, // 19 spaces between matches
    hitLineSpaces = 29,  // 13 spaces between lines
    hitXSize = 42,
    hitXSpace = 43,
    hitTotalLength = 44,
    hitTotalHeight = 45,
    hitRectCount = 46,
};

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
    std::array<wxRect, hitRectCount> hitRects{};

private:
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void onleftmousedown(wxMouseEvent& event);
    void onrightmousedown(wxMouseEvent& event);
    void domousedown(wxMouseEvent& event, int raise);
};
