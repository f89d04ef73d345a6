/*
 * Turns a ticket format into crosses and a number on a FormatPainter. A position starts on the
 * unturned ticket, is turned by rotatepoint and then shifted and scaled by devicepoint; the turn
 * has to come first, because the justification is measured across the printer. TicketPlot takes
 * the crosses and the number along this path for both paintvrx functions, of which one crosses a
 * document's tips and the other the whole format. Sizes and offsets are worked out anew from the
 * format at each call, so nothing has to be refreshed when the format changes.
 */
#include "vrt/model/formats/vrxpaint.h"

#include <algorithm>

#include "vrt/model/document/tipsdocmodel.h"

namespace {

constexpr int paperWidth = 21000; // A4, 210 mm
constexpr int printerMargin = 330;
constexpr int raisedBy = 60;
constexpr float unitsAtFullSize = 26500.0f; // 0.265 mm a device unit at 100 %
// These match the upper ends of maxMatchesRange and maxLinesRange and keep the indices within the
// space arrays, whatever the document asks for.
constexpr int maxRows = 20;
constexpr int maxSlots = 14;

// The extent of slot `slot` from the first box of slot 0 to the first box of `slot`.
int slotstart(const TicketFormatValues& format, int slot) {
    int x = 0;
    // Two xSpace span the three boxes of a slot, and the line space leads to the next slot's first
    // box. With the defaults a slot takes 2 * 380 + 380 = 1140, so slot 2 starts at 2280.
    for (int j = 0; j < slot; ++j)
        x += 2 * format.xSpace + format.lineSpaces[static_cast<std::size_t>(j)];
    return x;
}

// The integer product in single precision, then divided and truncated toward zero.
int deviceunits(int value, int ratio) {
    // A length of 200 at ratio 1000 gives 200000 / 26500 = 7.5, thus 7 units. The widest format,
    // 162000, at ratio 2000 gives 324 million, which an int still holds.
    return static_cast<int>(static_cast<float>(value * ratio) / unitsAtFullSize);
}

class TicketPlot {
public:
    TicketPlot(FormatPainter& painter, const TicketFormatValues& format)
        : painter(painter), format(format) {}

    // An X of size `size` centred on the point before turning.
    void Cross(FormatPoint centre, int size) {
        // Only the centre is turned: an X looks the same after quarter turns, so its half size can
        // be applied afterwards.
        const FormatPoint at = rotatepoint(format, centre);
        const int half = size / 2;
        const FormatPoint first = devicepoint(format, {at.x - half, at.y - half});
        const FormatPoint second = devicepoint(format, {at.x + half, at.y + half});
        painter.DrawLine(first.x, first.y, second.x, second.y);
        painter.DrawLine(first.x, second.y, second.x, first.y);
    }

    void Marks(const ArrayOfEMGs* groups, int ticket, bool all) {
        if (!groups)
            return;
        // With `all` set, the marks are not asked for their ticket value and `ticket` has no
        // effect.
        for (const auto& group : *groups)
            for (const auto& mark : group->marks)
                if (all || mark->TicketValue(ticket))
                    Cross({mark->left, mark->top}, mark->size);
    }

    void Number(const TicketNumberingData& numbering, const wxString& text) {
        if (!numbering.print)
            return;
        const FormatPoint at =
            devicepoint(format, rotatepoint(format, {numbering.left, numbering.top}));
        // The text turns with the ticket: at direction 1 a step along x becomes a step up the
        // page, which is 90 degrees counter-clockwise.
        painter.DrawRotatedText(text, at.x, at.y, format.insertDirection * 90,
                                numberpointsize(format, numbering));
    }

private:
    FormatPainter& painter;
    const TicketFormatValues& format;
};

} // namespace

int PrintedLines::Tip(int match, int position) const {
    const Match& record = doc.aMatches[static_cast<std::size_t>(match)];
    if (!record.bHasTips)
        return -1;
    // Leaving lines out matters only when the number of kept lines differs from the number
    // calculated.
    const bool keptOnly = hideRemoved && doc.decimation.iKeptLines != doc.iCalcLines;
    const int line = doc.LineAtRow(position, true, keptOnly);
    const unsigned char tip = record.pcTips[static_cast<std::size_t>(line)];
    return tip <= tipAway ? tip : -1;
}

FormatExtent formatextent(const TicketFormatValues& format) {
    // The defaults give 2079 + 4420 + 11 * 391 = 10800 in height and 520 + 11 * 1140 + 760 + 580 =
    // 14400 in width.
    int height = format.sideSpaces[0] + format.sideSpaces[2];
    for (int k = 0; k < format.maxMatches - 1; ++k)
        height += format.matchSpaces[static_cast<std::size_t>(k)];
    const int width = format.sideSpaces[3] + slotstart(format, format.maxLines - 1) +
                      2 * format.xSpace + format.sideSpaces[1];
    return {width, height};
}

FormatPoint rotatepoint(const TicketFormatValues& format, FormatPoint point) {
    // Uses the extent before turning. On the default format of 14400 by 10800 the point (520,
    // 2079) goes to (2079, 13880) at direction 1, (13880, 8721) at 2 and (8721, 520) at 3.
    const FormatExtent extent = formatextent(format);
    switch (format.insertDirection) {
    case 1:
        return {point.y, extent.width - point.x};
    case 2:
        return {extent.width - point.x, extent.height - point.y};
    case 3:
        return {extent.height - point.y, point.x};
    default:
        return point;
    }
}

int justificationoffset(const TicketFormatValues& format) {
    const FormatExtent extent = formatextent(format);
    // At directions 1 and 3 the ticket lies on its side, so its height runs across the paper. A
    // width of 14400 in the middle gives (21000 - 14400) / 2 - 330 = 2970; on the left the result
    // is -330.
    const int across = format.insertDirection % 2 == 0 ? extent.width : extent.height;
    const int offset = format.justification == 1   ? (paperWidth - across) / 2
                       : format.justification == 2 ? paperWidth - across
                                                   : 0;
    return offset - printerMargin;
}

FormatPoint devicepoint(const TicketFormatValues& format, FormatPoint point) {
    // The shifts are in 1/100 mm and so are added before scaling. For the default format, (520,
    // 2079) becomes 3490 and 2019, then 131 and 76 device units.
    return {deviceunits(point.x + justificationoffset(format), format.outputRatio),
            deviceunits(point.y - raisedBy, format.outputRatio)};
}

// Only the spaces in use are added.
FormatPoint boxcentre(const TicketFormatValues& format, int row, int slot, int box) {
    int y = format.sideSpaces[0];
    // A row past the last one gets the last row's y. By default row 1, slot 1, box 2 lies at x =
    // 520 + 1140 + 760 = 2420 and y = 2079 + 391 = 2470.
    for (int k = 0; k < row && k < format.maxMatches - 1; ++k)
        y += format.matchSpaces[static_cast<std::size_t>(k)];
    return {format.sideSpaces[3] + slotstart(format, slot) + box * format.xSpace, y};
}

int numberpointsize(const TicketFormatValues& format, const TicketNumberingData& numbering) {
    // The number scales with the ticket but stays within 7 to 12 points: 10 points at ratio 1500
    // would be 15 and become 12.
    return numberingFontRange.Clamp(numbering.fontSize * format.outputRatio / 1000);
}

bool ticketsfitformat(const TicketFormatValues& format, int matches, int lines,
                      int linesPerTicket) {
    // A document with few lines may pass although its tickets could take more: 10 lines at 14 per
    // ticket fit a format of 12.
    return matches <= format.maxMatches &&
           (linesPerTicket <= format.maxLines || lines <= format.maxLines);
}

// A tip that is empty or missing crosses no box; the line's other rows are drawn.
void paintvrx(FormatPainter& painter, const TicketFormatModel& format, const PrintedLines& lines,
              const ArrayOfEMGs* groups, int ticket) {
    TicketPlot plot(painter, format);
    const int rows = std::min(lines.rows, maxRows);
    const int slots = std::min(lines.linesPerTicket, maxSlots);
    const auto& order = aiTipsOrder[static_cast<std::size_t>(format.tipsOrder)];
    for (int row = 0; row < rows; ++row) {
        for (int slot = 0; slot < slots; ++slot) {
            const int position = ticket * lines.linesPerTicket + slot;
            // The last ticket may be partly filled; its remaining slots stay empty in every row.
            if (position >= lines.lines)
                break;
            const int tip = lines.Tip(row, position);
            // `order` leads from tip to box: with tips order 0 the draw, tip 1, goes into box 2.
            if (tip >= 0)
                plot.Cross(boxcentre(format, row, slot, order[static_cast<std::size_t>(tip)]),
                           format.xSize);
        }
    }
    plot.Marks(groups, ticket, false);
    // Printing takes the format's own numbering, not an open dialog's working copy.
    const TicketNumberingData& numbering = format.numbering;
    plot.Number(numbering, numbering.format == 1
                               ? wxString::Format("%d/%d", ticket + 1, lines.Tickets())
                               : wxString::Format("%d", ticket + 1));
}

void paintvrx(FormatPainter& painter, const TicketFormatModel& format) {
    TicketPlot plot(painter, format);
    // Each order is a permutation of 0 to 2, so all three boxes are crossed whichever order is
    // set.
    const auto& order = aiTipsOrder[static_cast<std::size_t>(format.tipsOrder)];
    for (int row = 0; row < format.maxMatches; ++row)
        for (int slot = 0; slot < format.maxLines; ++slot)
            for (const int box : order)
                plot.Cross(boxcentre(format, row, slot, box), format.xSize);
    // The shown groups and numbering may point to a dialog's working copy, so edits appear before
    // they are accepted.
    plot.Marks(format.shownGroups, 0, true);
    const TicketNumberingData& numbering = *format.shownNumbering;
    plot.Number(numbering, numbering.format == 1 ? "123/456" : "123");
}
