// The charts of the condition pages drawn on a device context.
#pragma once

#include <wx/dc.h>

#include "vrt/model/conditions/shapepainter.h"

// Borrows the device context, which must outlive the painter because the destructor may still
// remove the clip from it.
class DcShapePainter : public ShapePainter {
public:
    explicit DcShapePainter(wxDC& dc) : dc(dc) {}
    ~DcShapePainter() override;

    void SetPen(const PaintColour& colour) override;
    void SetBrush(const PaintColour& colour) override;
    void DrawRectangle(int x, int y, int width, int height) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void SetClip(int x, int y, int width, int height) override;

private:
    wxDC& dc;
    // Set by SetClip, so that the destructor leaves alone a region the painter did not set.
    bool clipped = false;
};
