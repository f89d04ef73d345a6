// One pools ticket drawn with a ticket format: an X in the box of every tip of the lines that
// belong on the ticket, the extra marks chosen for it and its number. Drawing a format without a
// document crosses every box and every mark instead.
//
// Points are in 1/100 mm on the ticket as it lies before it is turned by the insert direction:
// x runs along a match row across the lines, y down the rows. The device unit is 0.265 mm at an
// output ratio of 100 %; the caller sets the device context's scale and origin.
#pragma once

#include <array>
#include <wx/string.h>

#include "vrt/model/formats/ticketformat.h"

class TipsDocumentModel;

// What the drawing needs of a device context.
class FormatPainter {
public:
    virtual ~FormatPainter() = default;
    // A straight line two units wide in black.
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // Black text in the normal font at `pointSize`, its corner at (x, y), turned
    // counter-clockwise by `angle` degrees.
    virtual void DrawRotatedText(const wxString& text, int x, int y, int angle, int pointSize) = 0;
};

// The position of the tips "1", "X" and "2" among the three boxes of a line, per tips order
// (the orders' texts are astrTipsOrder).
inline constexpr std::array<std::array<int, 3>, 6> aiTipsOrder{{
    {0, 2, 1},
    {0, 1, 2},
    {1, 2, 0},
    {2, 1, 0},
    {1, 0, 2},
    {2, 0, 1},
}};

// A document's lines as the main view orders them, with the view's ticket counts.
struct PrintedLines {
    const TipsDocumentModel& doc;
    bool hideRemoved; // the view's order leaves the removed lines out
    int rows;         // match rows of a ticket
    int lines;        // lines of the view's order
    int linesPerTicket;

    // The tip (0..2) of match `match` in the line at `position` of the order; -1 for an empty
    // tip, no tip or a match without tips.
    int Tip(int match, int position) const;
    int Tickets() const { return linesPerTicket > 0 ? (lines - 1) / linesPerTicket + 1 : 0; }
};

struct FormatPoint {
    int x;
    int y;
};

// The full size of the format, whatever is printed on it.
struct FormatExtent {
    int width;
    int height;
};
FormatExtent formatextent(const TicketFormatValues& format);
// The point turned by the insert direction.
FormatPoint rotatepoint(const TicketFormatValues& format, FormatPoint point);
// The shift across the printer for the justification, less the printer's 3.30 mm margin.
int justificationoffset(const TicketFormatValues& format);
// A point's device coordinates.
FormatPoint devicepoint(const TicketFormatValues& format, FormatPoint point);
// The centre of box `box` (0..2 from the left) of slot `slot` in row `row`, not turned.
FormatPoint boxcentre(const TicketFormatValues& format, int row, int slot, int box);
// The point size of the ticket number.
int numberpointsize(const TicketFormatValues& format, const TicketNumberingData& numbering);

// Whether a document's tickets can be printed on the format: its matches fit, and its lines
// per ticket or else all its lines.
bool ticketsfitformat(const TicketFormatValues& format, int matches, int lines, int linesPerTicket);

// Prints ticket `ticket` (from 0) of the lines with the format, crossing the marks that
// `groups` (null: none) set for that ticket.
void paintvrx(FormatPainter& painter, const TicketFormatModel& format, const PrintedLines& lines,
              const ArrayOfEMGs* groups, int ticket);
// Draws the format itself: every box, its shown marks and a sample number.
void paintvrx(FormatPainter& painter, const TicketFormatModel& format);
