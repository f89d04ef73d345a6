// The format editor's drawing of a format (vrt/model/formats/formatviewlayout.h) on a device
// context.
#pragma once

#include <wx/dc.h>
#include <wx/font.h>

#include "vrt/model/formats/formatviewlayout.h"

// Measures texts in the drawing's font at a point size.
class DcFormatTextMeasure : public FormatTextMeasure {
public:
    DcFormatTextMeasure(wxDC& dc, const wxFont& font) : dc(dc), font(font) {}
    TextSize Measure(const wxString& text, int pointSize) const override;

private:
    wxDC& dc;
    const wxFont& font;
};

// The font of the drawing: a copy of the toolkit's small font, enlarged by 2 points.
wxFont formatviewfont();

// Draws the items in their order with copies of the context's pen, brush and text colour as it
// has them when called; texts in `font` at their point sizes.
void drawformatview(wxDC& dc, const FormatViewPicture& picture, const wxFont& font);
