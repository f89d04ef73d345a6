/*
 * Turns the laid-out picture of a ticket format into calls on a device context.
 * DcFormatTextMeasure gives text sizes to the layout, and drawformatview later replays the items
 * that came out of it. Both derive their fonts through sized(), so with the same base font a text
 * is drawn at the size it was measured with.
 */
#include "vrt/gui/formats/formatviewpainter.h"

#include <wx/brush.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include "vrt/gui/formats/formatbitmaps.h"

namespace {

wxFont sized(const wxFont& font, int pointSize) {
    wxFont copy(font);
    copy.SetPointSize(pointSize);
    return copy;
}

wxColour inkcolour(FormatInk ink, const wxColour& context) {
    switch (ink) {
    case FormatInk::Context:
        return context;
    case FormatInk::Black:
        return *wxBLACK;
    case FormatInk::White:
        return *wxWHITE;
    case FormatInk::Red:
        return *wxRED;
    case FormatInk::Blue:
        return *wxBLUE;
    case FormatInk::Green:
        return *wxGREEN;
    case FormatInk::LightGrey:
        return *wxLIGHT_GREY;
    case FormatInk::Violet:
        return wxColour(238, 130, 238);
    case FormatInk::Orange:
        return wxColour(255, 102, 0);
    case FormatInk::SkyBlue:
        return wxColour(0, 102, 255);
    }
    // An ink without a case above falls back to the context's colour.
    return context;
}

// Replays the items; the pen, font and text colour are set again only when they change.
class FormatViewRenderer {
public:
    FormatViewRenderer(wxDC& dc, const wxFont& font)
        : dc(dc), font(font), pen(dc.GetPen().IsOk() ? dc.GetPen() : *wxBLACK_PEN),
          brush(dc.GetBrush()), text(dc.GetTextForeground()) {}

    void operator()(const FormatText& item) {
        if (item.pointSize != pointSize) {
            pointSize = item.pointSize;
            dc.SetFont(sized(font, pointSize));
        }
        dc.SetTextForeground(inkcolour(item.colour, text));
        dc.DrawText(item.text, item.x, item.y);
    }

    void operator()(const FormatLine& item) {
        if (item.width != penWidth || item.colour != penInk) {
            penWidth = item.width;
            penInk = item.colour;
            // Starts from the pen saved at construction, not from the current one, so Context
            // still means the original colour after a coloured line.
            wxPen drawing(pen);
            drawing.SetWidth(penWidth);
            drawing.SetColour(inkcolour(penInk, pen.GetColour()));
            dc.SetPen(drawing);
        }
        dc.DrawLine(item.x1, item.y1, item.x2, item.y2);
    }

    void operator()(const FormatBox& item) {
        dc.SetPen(pen);
        dc.SetBrush(brush);
        // The original pen is back in the context, so the remembered width no longer describes it.
        // Without the -1, a line of width 2 that follows a line of width 2 and a box would be
        // drawn with the original pen.
        penWidth = -1;
        dc.DrawRectangle(item.x, item.y, item.width, item.height);
    }

    void operator()(const FormatPictogram& item) {
        const wxBitmap bitmap = formatpictogram(item.name);
        if (bitmap.IsOk())
            dc.DrawBitmap(bitmap, item.x, item.y, true);
    }

private:
    wxDC& dc;
    const wxFont& font;
    const wxPen pen;
    const wxBrush brush;
    const wxColour text;
    int pointSize = -1;
    int penWidth = -1;
    FormatInk penInk = FormatInk::Context;
};

} // namespace

TextSize DcFormatTextMeasure::Measure(const wxString& text, int pointSize) const {
    const wxFont measured = sized(font, pointSize);
    wxCoord width = 0;
    wxCoord height = 0;
    // The font is passed as an argument, so measuring leaves the font selected in the context
    // alone.
    dc.GetTextExtent(text, &width, &height, nullptr, nullptr, &measured);
    return {width, height};
}

wxFont formatviewfont() {
    wxFont font(*wxSMALL_FONT);
    font.SetPointSize(font.GetPointSize() + 2);
    font.SetStyle(wxFONTSTYLE_NORMAL);
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    return font;
}

void drawformatview(wxDC& dc, const FormatViewPicture& picture, const wxFont& font) {
    // One renderer serves all items, since the font size and pen it remembers carry over from item
    // to item.
    FormatViewRenderer renderer(dc, font);
    for (const FormatViewItem& item : picture.items)
        std::visit(renderer, item);
}
