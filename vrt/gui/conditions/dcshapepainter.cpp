/*
 * Carries out the chart code's drawing calls on a wxDC, taking colours by name or by their red,
 * green and blue parts. Pen and brush stay in force until set again, and the clip lasts until the
 * painter is destroyed.
 */
#include "vrt/gui/conditions/dcshapepainter.h"

#include <wx/brush.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>

namespace {

wxColour colourof(const PaintColour& colour) {
    // A name takes precedence over the numeric parts.
    if (!colour.name.empty())
        return wxTheColourDatabase->Find(colour.name);
    return wxColour(colour.red, colour.green, colour.blue);
}

} // namespace

DcShapePainter::~DcShapePainter() {
    if (clipped)
        dc.DestroyClippingRegion();
}

void DcShapePainter::SetPen(const PaintColour& colour) {
    dc.SetPen(wxPen(colourof(colour), 1));
}

void DcShapePainter::SetBrush(const PaintColour& colour) {
    dc.SetBrush(wxBrush(colourof(colour)));
}

void DcShapePainter::DrawRectangle(int x, int y, int width, int height) {
    dc.DrawRectangle(x, y, width, height);
}

void DcShapePainter::DrawLine(int x1, int y1, int x2, int y2) {
    dc.DrawLine(x1, y1, x2, y2);
}

void DcShapePainter::SetClip(int x, int y, int width, int height) {
    dc.SetClippingRegion(x, y, width, height);
    clipped = true;
}
