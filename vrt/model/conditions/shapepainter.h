// What the charts of the condition pages need of a drawing surface: pens, brushes, rectangles
// and lines. Windows implement it on a device context; tests record the calls.
#pragma once

#include <wx/string.h>

// A colour by its name in the toolkit's colour database, or by its red, green and blue values
// when the name is empty.
struct PaintColour {
    wxString name;
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;

    static PaintColour Named(const wxString& colourName) { return {colourName, 0, 0, 0}; }
    static PaintColour Rgb(unsigned char r, unsigned char g, unsigned char b) {
        return {wxString(), r, g, b};
    }
    bool operator==(const PaintColour&) const = default;
};

class ShapePainter {
public:
    virtual ~ShapePainter() = default;

    // A solid pen one pixel wide.
    virtual void SetPen(const PaintColour& colour) = 0;
    virtual void SetBrush(const PaintColour& colour) = 0;
    // Outlined with the pen and filled with the brush.
    virtual void DrawRectangle(int x, int y, int width, int height) = 0;
    // From (x1, y1) up to, but not including, (x2, y2).
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // Nothing is drawn outside the rectangle until the painter goes.
    virtual void SetClip(int x, int y, int width, int height) = 0;
};
