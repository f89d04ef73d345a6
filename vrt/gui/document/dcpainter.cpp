/*
 * Implements TicketPainter on a wxDC that it borrows by reference, like the tip bitmaps, so both
 * must outlive the painter. Font and text colour stay selected in the DC between calls, so a
 * caller sets the font before it measures or draws a text.
 */
#include "vrt/gui/document/dcpainter.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include "vrt/gui/app/tipbitmaps.h"

DcPainter::DcPainter(wxDC& dc, const wxFont& font, const TipBitmaps& bitmaps, int tipStyle)
    : dc(dc), base(font), bitmaps(bitmaps), tipStyle(tipStyle) {
    dc.SetFont(base);
}

int DcPainter::BaseSize() const {
    return base.GetPointSize();
}

void DcPainter::SetFont(int pointSize, bool bold, bool slanted) {
    // Starts again from base, so bold or slant from an earlier call does not carry over.
    wxFont font(base);
    font.SetPointSize(pointSize);
    font.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    font.SetStyle(slanted ? wxFONTSTYLE_SLANT : wxFONTSTYLE_NORMAL);
    dc.SetFont(font);
}

void DcPainter::SetTextColour(TicketColour colour) {
    switch (colour) {
    case TicketColour::Red:
        dc.SetTextForeground(*wxRED);
        break;
    case TicketColour::Blue:
        dc.SetTextForeground(*wxBLUE);
        break;
    case TicketColour::Black:
        dc.SetTextForeground(*wxBLACK);
        break;
    }
}

TextSize DcPainter::Measure(const wxString& text) {
    const wxSize size = dc.GetTextExtent(text);
    return {size.GetWidth(), size.GetHeight()};
}

void DcPainter::DrawText(const wxString& text, int x, int y) {
    dc.DrawText(text, x, y);
}

void DcPainter::DrawTipBitmap(int column, int group, int x, int y) {
    const wxBitmap& bitmap = bitmaps.Bitmap(TipBitmaps::Row(tipStyle, group), column);
    // A tip without a usable bitmap is left blank; a usable one is drawn with its mask.
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, x, y, true);
}

void DcPainter::DrawFrame(int left, int top, int right, int bottom) {
    dc.SetPen(wxPen(*wxBLACK, 3));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The arguments are edges: left 10 and right 110 give a width of 100.
    dc.DrawRectangle(left, top, right - left, bottom - top);
}
