// The ticket drawing on a device context: the screen, the printer or the print preview.
#pragma once

#include <wx/dc.h>
#include <wx/font.h>

#include "vrt/model/view/ticketpainter.h"

class TipBitmaps;

class DcPainter : public TicketPainter {
public:
    // `font` is the normal font; `tipStyle` the stored colour style of the tip bitmaps.
    DcPainter(wxDC& dc, const wxFont& font, const TipBitmaps& bitmaps, int tipStyle);

    int BaseSize() const override;
    void SetFont(int pointSize, bool bold, bool slanted) override;
    void SetTextColour(TicketColour colour) override;
    TextSize Measure(const wxString& text) override;
    void DrawText(const wxString& text, int x, int y) override;
    void DrawTipBitmap(int column, int group, int x, int y) override;
    void DrawFrame(int left, int top, int right, int bottom) override;

private:
    wxDC& dc;
    const wxFont base;
    const TipBitmaps& bitmaps;
    const int tipStyle;
};
