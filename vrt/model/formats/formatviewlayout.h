// The format editor's drawing of a ticket format, as positions, texts and colours: a schematic of
// the ticket at 35 hundredths of a millimetre per pixel (outline, the field of X boxes, the extra
// marks, the ticket number), a header with the general values and dimension lines labelled in
// millimetres for every length, and the rectangles of the value texts that a click changes.
//
// While one of the editor's dialogs is open, the display mode shows what the dialog edits in
// colour and leaves the values out: 0 normal editing, 1 the extra marks, 2 their defaults, 3 the
// ticket numbers.
#pragma once

#include <array>
#include <variant>
#include <vector>
#include <wx/string.h>

#include "vrt/model/formats/ticketformat.h"
#include "vrt/model/view/ticketpainter.h"

// A rectangle of a value's text in the canvas's logical pixels.
struct HitRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // An all-zero rectangle contains nothing.
    bool Contains(int x, int y) const {
        return left <= x && x < left + width && top <= y && y < top + height;
    }
    bool operator==(const HitRect&) const = default;
};

// The rectangles of the value texts, as last drawn:
//   0 insert direction, 1 justification, 2 output ratio, 3 matches, 4 lines, 5 tips order,
//   6-9 side spaces top, right, bottom, left, 10 + i space between matches i+1 and i+2,
//   29 + j space between lines j+1 and j+2, 42 size of an X, 43 space between the X,
//   44 total length, 45 total height.
inline constexpr int formatHitRectCount = 46;
using FormatHitRects = std::array<HitRect, formatHitRectCount>;
enum FormatHitIndex : int {
    hitInsertDirection = 0,
    hitJustification = 1,
    hitOutputRatio = 2,
    hitMatches = 3,
    hitLines = 4,
    hitTipsOrder = 5,
    hitFirstSide = 6,
    hitFirstMatchSpace = 10,
    hitFirstLineSpace = 29,
    hitXSize = 42,
    hitXSpace = 43,
    hitTotalLength = 44,
    hitTotalHeight = 45,
};

// The colours of the drawing. `Context` is what the drawing context gives: its pen colour for
// lines, its default text colour for texts.
enum class FormatInk {
    Context,
    Black,
    White,
    Red,
    Blue,
    Green,
    LightGrey,
    Violet,
    Orange,
    SkyBlue
};

// Text with its upper left corner at (x, y).
struct FormatText {
    wxString text;
    int x;
    int y;
    int pointSize;
    FormatInk colour;
    bool operator==(const FormatText&) const = default;
};

// A line from (x1, y1) to (x2, y2) with a copy of the context's pen of the width and colour.
struct FormatLine {
    int x1;
    int y1;
    int x2;
    int y2;
    int width;
    FormatInk colour;
    bool operator==(const FormatLine&) const = default;
};

// A rectangle with the context's default pen and brush.
struct FormatBox {
    int x;
    int y;
    int width;
    int height;
    bool operator==(const FormatBox&) const = default;
};

// A pictogram by its name (vrt/gui/formats/formatbitmaps.h) with its upper left corner at (x, y).
struct FormatPictogram {
    wxString name;
    int x;
    int y;
    bool operator==(const FormatPictogram&) const = default;
};

using FormatViewItem = std::variant<FormatText, FormatLine, FormatBox, FormatPictogram>;

// What the drawing needs of the surface: the size of a text at a point size.
class FormatTextMeasure {
public:
    virtual ~FormatTextMeasure() = default;
    virtual TextSize Measure(const wxString& text, int pointSize) const = 0;
};

// How a drawing looks, besides the format.
struct FormatViewOptions {
    int displayMode = 0;
    bool darkMode = false;
    // The header's point size, F: the toolkit's small font enlarged by 2 points.
    int fontSize = 10;
    bool decimalComma = false;
    // The tips order's text in the user's tip notation.
    wxString tipsOrderText;
    // The group and mark chosen in the open extra marks dialog (mode 1) or the group of the
    // default extra marks dialog (mode 2); -1 for none.
    int chosenGroup = -1;
    int chosenMark = -1;
};

// The ticket's place, kept from one drawing to the next (1/100 mm) and recomputed only in mode 0,
// so that the ticket stays where it is while a dialog is open.
struct FormatViewPlace {
    int iTopOfTicket = 0;
    int iMindestTopOfTicket = 0;
};

// The result of one drawing.
struct FormatViewPicture {
    std::vector<FormatViewItem> items;
    // The point beside the ticket (pixels) at which the editor opens its dialogs.
    int dialogOffsetX = 0;
    int dialogOffsetY = 0;
};

// The pixel of a length (1/100 mm), truncated toward zero, and the ticket's left edge.
inline constexpr int formatViewUnit = 35;
inline constexpr int formatViewTicketLeft = 600;

class FormatViewLayout {
public:
    FormatViewLayout(const TicketFormatModel& format, const FormatViewOptions& options,
                     const FormatTextMeasure& measure, FormatViewPlace& place,
                     FormatHitRects& hitRects);

    // Lays the whole drawing out; rectangles that it does not write keep their values.
    FormatViewPicture Draw();

    // One header value right of `previous`: its first "&" removed from `text`, its rectangle in
    // `rect`.
    void drawfeitems(wxString& text, HitRect& rect, const HitRect& previous);
    // A dimension line from (x, y) over `length` (1/100 mm, signed) with end bars of `tick`
    // pixels and its label "label: 3.80mm" (`value`, or |length| when 0). labelX -1 left of the
    // line, 1 right aligned to it, 0 centred on it, else right of it, clear of its bars; labelY 1
    // below, -1 above, else centred.
    void drawIvert(int x, int y, int length, int tick, HitRect& rect, const wxString& label,
                   int labelX, int labelY, int value = 0);
    // The same across: the label above a line of positive length, below a negative one; labelX -1
    // keeps it from starting left of the line, 1 from ending right of it, and either then keeps
    // it clear of the line's end, where the ticket's edge may stand.
    void drawIhoriz(int x, int y, int length, int tick, HitRect& rect, const wxString& label,
                    int labelX, bool withUnit, int value = 0);

private:
    // Positions of the ticket in 1/100 mm.
    struct Geometry {
        int firstX;
        int areaWidth;
        int lastX;
        int firstY;
        int areaHeight;
        int lastY;
        int rightEdge;
        int bottomEdge;
    };

    void DrawHeader();
    void PlaceTicket();
    void DrawTicket();
    void DrawTipBoxes();
    void DrawExtraMarks();
    void DrawDimensions();
    void DrawMatchSpaces(int half);
    void DrawLineSpaces(int half, int q);
    void DrawTotals(int half);
    void DrawTicketNumber();

    FormatInk TipInk(int tip) const;
    wxString Millimetres(int value, bool withUnit) const;
    void Cross(int cx, int cy, int half);
    void Text(const wxString& text, int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    void Pen(FormatInk colour, int width);

    const TicketFormatModel& format;
    const FormatViewOptions& options;
    const FormatTextMeasure& measure;
    FormatViewPlace& place;
    FormatHitRects& rects;
    FormatViewPicture picture;

    Geometry g{};
    int th = 0;
    int sampleStart = 0;
    int xMid = 0;
    int xRight = 0;
    int matchLabelsRight = 0;
    int pointSize = 0;
    FormatInk textInk = FormatInk::Context;
    FormatInk penInk = FormatInk::Context;
    int penWidth = 1;
};
