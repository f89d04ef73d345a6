/*
 * Turns a ticket format into a picture, a list of boxes, lines, texts and pictograms, and records
 * the rectangle of each label that can be hit. The steps in Draw depend on their order: the header
 * fixes the text height and the ticket's top, PlaceTicket derives the geometry in g, the tip boxes
 * leave xMid and xRight for the dimensions, and the match spaces leave matchLabelsRight for the
 * totals. Ticket measures are in 1/100 mm and are divided by unit on their way to the picture,
 * while header positions are picture pixels from the start. Pen, textInk and pointSize are shared
 * state that holds until the next change.
 */
#include "vrt/model/formats/formatviewlayout.h"

#include <algorithm>
#include <cstdlib>
#include <wx/intl.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "vrt/model/formats/vrxpaint.h"

namespace {

constexpr int unit = formatViewUnit;
constexpr int headerLeft = 20;
constexpr int headerTop = 20;
constexpr int pictogramWidth = 16;
constexpr int pictogramHeight = 16;
constexpr int headerGap = 11;
constexpr int rowGap = 6;
// The room between the last X of the tips' order and the mark of the X's size, with the pens.
constexpr int sizeMarkClearance = 8;
// The room between a label and the end of the mark or the edge beside it: the pen's half width
// and two clear pixels.
constexpr int labelGap = 4;

// The stored value, clamped to its range, is the index into these tables, so the order of the
// names must follow the values.
const char* const directionPictograms[] = {"wupgreen", "wforwardgreen", "wdowngreen", "wbackgreen"};
const char* const justificationPictograms[] = {"insertleft", "insertcentre", "insertright"};

// A label of the editor without its first "&".
wxString headerlabel(const wxString& label) {
    wxString text = translatetext(label) + ": ";
    text.Replace("&", "", false);
    return text;
}

// Callers pass one less than the number of lines or matches, so a single line or match gives a sum
// of 0.
int sumof(const auto& values, int count) {
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += values[static_cast<std::size_t>(i)];
    return sum;
}

} // namespace

FormatViewLayout::FormatViewLayout(const TicketFormatModel& format,
                                   const FormatViewOptions& options,
                                   const FormatTextMeasure& measure, FormatViewPlace& place,
                                   FormatHitRects& hitRects)
    : format(format), options(options), measure(measure), place(place), rects(hitRects),
      pointSize(options.fontSize) {}

// The picture is moved out at the end, so one layout object serves for one call.
FormatViewPicture FormatViewLayout::Draw() {
    textInk = options.darkMode ? FormatInk::Context : FormatInk::Black;
    DrawHeader();
    PlaceTicket();
    DrawTicket();
    DrawTipBoxes();
    DrawExtraMarks();
    // In the other display modes the hit rectangles of the dimensions are not written and keep
    // what they held.
    if (options.displayMode == 0)
        DrawDimensions();
    DrawTicketNumber();
    return std::move(picture);
}

void FormatViewLayout::DrawHeader() {
    const wxString direction = headerlabel(strInsDir);
    const TextSize directionSize = measure.Measure(direction, pointSize);
    rects[hitInsertDirection] = {headerLeft, headerTop, directionSize.iWidth + pictogramWidth,
                                 pictogramHeight};
    // The other display modes leave here, before th and the ticket's top are worked out, so
    // PlaceTicket then goes by the values already in place.
    if (options.displayMode != 0)
        return;
    Text(direction, headerLeft, headerTop);
    picture.items.emplace_back(
        FormatPictogram{directionPictograms[insertDirectionRange.Clamp(format.insertDirection)],
                        headerLeft + directionSize.iWidth, headerTop});

    const wxString justification = headerlabel(strOrient);
    const TextSize justificationSize = measure.Measure(justification, pointSize);
    HitRect& justified = rects[hitJustification];
    justified = {rects[hitInsertDirection].left + rects[hitInsertDirection].width + headerGap,
                 headerTop, justificationSize.iWidth + pictogramWidth, pictogramHeight};
    Text(justification, justified.left, justified.top);
    picture.items.emplace_back(
        FormatPictogram{justificationPictograms[justificationRange.Clamp(format.justification)],
                        justified.left + justificationSize.iWidth, headerTop});
    // This text height also centres the sample Xs of the tips' order and enters into the ticket's
    // top below.
    th = justificationSize.iHeight;

    wxString ratio;
    makeperzentstring(&ratio, format.outputRatio, 10, false, !options.decimalComma, 1);
    wxString text = wxString::Format("%s: %s", translatetext(strAdapt), ratio);
    // Each entry stands to the right of the rectangle passed as its predecessor, so that rectangle
    // must be filled first and these calls can't change places.
    drawfeitems(text, rects[hitOutputRatio], justified);
    text = wxString::Format("%s: %d", translatetext(strCtM), format.maxMatches);
    drawfeitems(text, rects[hitMatches], rects[hitOutputRatio]);
    text = wxString::Format("%s: %d", translatetext(strCtL), format.maxLines);
    drawfeitems(text, rects[hitLines], rects[hitMatches]);

    // The second row starts at 20 + 16 + 6 = 42 pixels. DrawTipBoxes and DrawDimensions use that
    // 42 as a plain number (the latter as 22 + 20), so a change to the header constants must be
    // carried over there.
    HitRect secondRow = justified;
    secondRow.top += secondRow.height + rowGap;
    text = wxString::Format("%s: %s -> ", translatetext(strOrd), options.tipsOrderText);
    drawfeitems(text, rects[hitTipsOrder], secondRow);
    sampleStart = rects[hitTipsOrder].left + rects[hitTipsOrder].width;
    // Widens the hit area by three X spacings, so that it takes in the three sample Xs drawn after
    // the text.
    rects[hitTipsOrder].width += format.xSpace * 3 / unit;

    place.iTopOfTicket = (justified.height + th) * unit + 2310;
    place.iMindestTopOfTicket = (justified.height + 3 * th) * unit + 910 + 3 * format.xSize;
}

void FormatViewLayout::PlaceTicket() {
    // Long header text or a large X pushes the whole ticket down, which keeps the first row clear
    // of the header. The raised top stays in place for everything drawn later.
    if (format.sideSpaces[0] + place.iTopOfTicket < place.iMindestTopOfTicket)
        place.iTopOfTicket = place.iMindestTopOfTicket;
    // The first and last positions are centres of Xs, not their outer edges, and the side spaces
    // run from there to the ticket's edge: index 0 is the top, 1 the right, 2 the bottom and 3 the
    // left.
    g.firstX = format.sideSpaces[3] + formatViewTicketLeft;
    // A line has three Xs and so two spacings. Three lines with a spacing of 700 and line spaces
    // of 800 and 900 give 3 * 2 * 700 + 1700 = 5900.
    g.areaWidth =
        format.maxLines * 2 * format.xSpace + sumof(format.lineSpaces, format.maxLines - 1);
    g.lastX = g.firstX + g.areaWidth;
    g.firstY = place.iTopOfTicket + format.sideSpaces[0];
    g.areaHeight = sumof(format.matchSpaces, format.maxMatches - 1);
    g.lastY = g.firstY + g.areaHeight;
    g.rightEdge = g.lastX + format.sideSpaces[1];
    g.bottomEdge = g.lastY + format.sideSpaces[2];
}

void FormatViewLayout::DrawTicket() {
    picture.items.emplace_back(FormatBox{formatViewTicketLeft / unit, place.iTopOfTicket / unit,
                                         (g.rightEdge - formatViewTicketLeft) / unit,
                                         (g.bottomEdge - place.iTopOfTicket) / unit});
    picture.dialogOffsetX = g.rightEdge / unit;
    picture.dialogOffsetY = place.iTopOfTicket / unit;

    // For an X of 400 the reach is 200 + 55 = 255, and the frame is 400 + 110 = 510 wider than the
    // area between the centres, which is twice the reach.
    const int reach = format.xSize / 2 + 55; // 0.55 mm outside the outer X edges
    const FormatBox field{(g.firstX - reach) / unit, (g.firstY - reach) / unit,
                          (format.xSize + 110 + g.areaWidth) / unit,
                          (g.areaHeight + format.xSize + 110) / unit};
    picture.items.emplace_back(field);

    // Separators in the middle of each gap between two lines.
    int x = 0;
    for (int k = 0; k < format.maxLines - 1; ++k) {
        const int space = format.lineSpaces[static_cast<std::size_t>(k)];
        // With firstX 1000, a spacing of 700 and spaces of 800 and 900, the first separator is at
        // 1000 + 1400 + 400 = 2800 and the next at 2800 + 400 + 1400 + 450 = 5050. The second half
        // of the previous gap has to be added because x stands in its middle.
        x = k == 0 ? g.firstX + 2 * format.xSpace + space / 2
                   : x + format.lineSpaces[static_cast<std::size_t>(k - 1)] / 2 +
                         2 * format.xSpace + space / 2;
        Line(x / unit, field.y, x / unit, field.y + field.height - 1);
    }
}

// Outside display mode 0 the tips turn grey, so the coloured extra marks or the ticket number
// stand out against them.
FormatInk FormatViewLayout::TipInk(int tip) const {
    if (options.displayMode != 0)
        return FormatInk::LightGrey;
    switch (tip) {
    case 0:
        return options.darkMode ? FormatInk::Orange : FormatInk::Context;
    case 1:
        return options.darkMode ? FormatInk::SkyBlue : FormatInk::Blue;
    default:
        return FormatInk::Green;
    }
}

void FormatViewLayout::DrawTipBoxes() {
    const auto& order =
        aiTipsOrder[static_cast<std::size_t>(tipsOrderRange.Clamp(format.tipsOrder))];
    for (int tip = 0; tip < 3; ++tip) {
        // The table gives the place, 0 to 2 from the left, at which this tip's X stands within a
        // line.
        const int position = order[static_cast<std::size_t>(tip)];
        Pen(TipInk(tip), 2);
        if (options.displayMode == 0) {
            // Each sample X sits in the middle of a cell one spacing wide: at a spacing of 700 the
            // second is 1050 hundredths of a millimetre after the text.
            const int cx = sampleStart + static_cast<int>((position + 0.5) * format.xSpace) / unit;
            const int cy = 42 + th / 2;
            const int half = format.xSize / 70;
            Line(cx - half, cy - half, cx + half, cy + half);
            Line(cx - half, cy + half, cx + half, cy - half);
            // Chosen by place and not by tip, since any tip may stand in the middle or at the
            // right. DrawDimensions hangs the marks for spacing and size on these two.
            if (position == 1)
                xMid = cx;
            else if (position == 2)
                xRight = cx;
        }
        int cy = g.firstY;
        for (int row = 0; row < format.maxMatches; ++row) {
            int cx = g.firstX + position * format.xSpace;
            for (int line = 0; line < format.maxLines; ++line) {
                Cross(cx, cy, format.xSize / 2);
                // There is one gap fewer than there are lines, so the last line must not add a
                // space that is not in use.
                if (line < format.maxLines - 1)
                    cx += format.lineSpaces[static_cast<std::size_t>(line)] + 2 * format.xSpace;
            }
            if (row < format.maxMatches - 1)
                cy += format.matchSpaces[static_cast<std::size_t>(row)];
        }
    }
}

// Highlighted groups and marks are drawn last, so that they stay visible where marks overlap.
void FormatViewLayout::DrawExtraMarks() {
    if (!format.shownGroups)
        return;
    const ArrayOfEMGs& groups = *format.shownGroups;
    const int mode = options.displayMode;
    Pen(FormatInk::LightGrey, 2);
    // The first pass draws the groups that are not chosen, the second the chosen one; the inner
    // passes do the same for marks. A chosenGroup that matches no index just leaves the second
    // pass empty.
    for (int groupPass = 0; groupPass < 2; ++groupPass) {
        // This index hides the geometry member g inside the loop.
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const bool chosen = static_cast<int>(g) == options.chosenGroup;
            if (chosen != (groupPass == 1))
                continue;
            const ArrayOfExtraMarks& marks = groups[g]->marks;
            for (int markPass = 0; markPass < 2; ++markPass) {
                for (std::size_t m = 0; m < marks.size(); ++m) {
                    const ExtraMark& mark = *marks[m];
                    // In mode 1 the mark at the chosen index counts as highlighted in every group,
                    // but outside the chosen group that affects only the drawing order, as all
                    // marks there are green.
                    const bool highlighted = mode == 1   ? static_cast<int>(m) == options.chosenMark
                                             : mode == 2 ? mark.value != 0
                                                         : false;
                    if (highlighted != (markPass == 1))
                        continue;
                    // Modes 0 and 3 set no pen here and keep the light grey from above.
                    if (mode == 1)
                        Pen(!chosen       ? FormatInk::Green
                            : highlighted ? FormatInk::Red
                                          : FormatInk::Violet,
                            2);
                    else if (mode == 2)
                        Pen(chosen ? (highlighted ? FormatInk::Red : FormatInk::Violet)
                                   : (highlighted ? FormatInk::Black : FormatInk::LightGrey),
                            2);
                    // Marks are stored relative to the ticket's top left corner, so they move with
                    // it.
                    Cross(mark.left + formatViewTicketLeft, mark.top + place.iTopOfTicket,
                          mark.size / 2);
                }
            }
        }
    }
}

void FormatViewLayout::DrawDimensions() {
    Pen(FormatInk::Red, 2);
    textInk = FormatInk::Red;
    const int half = format.xSize / 70;
    // The distance from an X's centre to the frame around the field; the marks of the side spaces
    // are set off by it so that they run along the frame and not through the Xs.
    const int q = (format.xSize / 2 + 55) / unit;
    const int sampleReach = (format.xSize / 2) * 3 / unit;
    // With a half of 5 the mark stands at least 18 pixels right of the last sample's centre. The X
    // ends at 5 and the mark's tick begins at 13, which leaves the 8 of sizeMarkClearance.
    const int sizeMarkX = xRight + std::max(sampleReach, 2 * half + sizeMarkClearance);
    drawIvert(sizeMarkX, 22 - half + th / 2 + 20, format.xSize, half, rects[hitXSize],
              translatetext(strSizeOfX), 2, 0);
    drawIhoriz(xMid, 22 + sampleReach + 20 - half + th / 2, -format.xSpace, half, rects[hitXSpace],
               translatetext(strSpaceX), 0, true);

    const auto& sides = format.sideSpaces;
    // The marks of the sides start at the outer Xs and run outwards, so the top and left ones have
    // negative lengths.
    drawIvert(g.firstX / unit - q, g.firstY / unit, -sides[0], q, rects[hitFirstSide],
              translatetext(astrSidePrompt[0]), -1, -1);
    drawIhoriz(g.lastX / unit, g.firstY / unit - q, sides[1], q, rects[hitFirstSide + 1],
               translatetext(astrSidePrompt[1]), 1, true);
    drawIvert(g.lastX / unit + q, g.lastY / unit, sides[2], q, rects[hitFirstSide + 2],
              translatetext(astrSidePrompt[2]), 1, 1);
    drawIhoriz(g.firstX / unit, g.lastY / unit + q, -sides[3], q, rects[hitFirstSide + 3],
               translatetext(astrSidePrompt[3]), -1, true);

    DrawMatchSpaces(half);
    DrawLineSpaces(half, q);
    DrawTotals(half);
}

// A space lower than the font's text gets its label in the largest font whose text fits in it,
// so that the labels of neighbouring spaces stand apart.
void FormatViewLayout::DrawMatchSpaces(int half) {
    int y = g.firstY;
    for (int i = 0; i < format.maxMatches - 1; ++i) {
        const int space = format.matchSpaces[static_cast<std::size_t>(i)];
        const wxString label = wxString::Format("%d - %d", i + 1, i + 2);
        pointSize = options.fontSize;
        // Measures the same text that drawIvert will build. A text 14 pixels high in a space of 11
        // loses a point at a time until it is no higher than 11 or the size is down to 1.
        while (pointSize > 1 &&
               measure.Measure(label + ": " + Millimetres(space, true), pointSize).iHeight >
                   space / unit)
            --pointSize;
        HitRect& rect = rects[static_cast<std::size_t>(hitFirstMatchSpace + i)];
        drawIvert((format.xSize + g.rightEdge) / unit + 2, y / unit, space, half, rect, label, 2,
                  0);
        matchLabelsRight = std::max(matchLabelsRight, rect.left + rect.width);
        y += space;
    }
    // Later labels use pointSize as well and must not inherit the reduced size.
    pointSize = options.fontSize;
}

// The labels stand below the ticket; a gap too narrow for "3.00 mm" gets the number alone.
void FormatViewLayout::DrawLineSpaces(int half, int q) {
    if (format.maxLines < 2)
        return;
    const TextSize sample = measure.Measure("3.00 mm", pointSize);
    const int below = format.xSize / 2 + 55 + unit * sample.iHeight;
    int a = g.lastY + 2 * format.xSize + 70 * sample.iHeight;
    // The marks stand between the last row and the bottom edge if they and their labels fit there,
    // otherwise beyond the edge.
    if (a + below > g.bottomEdge)
        a = g.bottomEdge + below;
    const int y = std::max(a, g.lastY + 70 * (sample.iHeight + q)) / unit;
    int x = g.firstX + 2 * format.xSpace;
    for (int j = 0; j < format.maxLines - 1; ++j) {
        const int space = format.lineSpaces[static_cast<std::size_t>(j)];
        // The negative length runs from the next line's first X back to x, which puts the label
        // under the mark. The unit is kept if it fits into the gap plus one line's width, the
        // distance from one label to the next.
        drawIhoriz((x + space) / unit, y, -space, half,
                   rects[static_cast<std::size_t>(hitFirstLineSpace + j)], wxString(), 0,
                   sample.iWidth <= (space + 2 * format.xSpace) / unit);
        x += space + 2 * format.xSpace;
    }
}

// The totals' lines are as long as their labels; they only show the ticket's size. They stand
// right of the labels of the match spaces, which would otherwise cover them and their clicks.
void FormatViewLayout::DrawTotals(int half) {
    const FormatInk ink = options.darkMode ? FormatInk::White : FormatInk::Black;
    Pen(ink, 2);
    textInk = ink;
    const auto& sides = format.sideSpaces;
    const int totalLength = sides[3] + g.areaWidth + sides[1];
    const int totalHeight = sides[0] + g.areaHeight + sides[2];
    const wxString length = _("Total Length");
    const int width =
        measure.Measure(length + ": " + Millimetres(totalLength, true), pointSize).iWidth;
    const int x = std::max((g.rightEdge + format.xSize) / unit + 2, matchLabelsRight + headerGap);
    const int y = (g.firstY + 4 * format.xSize) / unit;
    // The width in pixels is multiplied by unit because drawIhoriz divides the length again. The
    // last argument replaces the drawn length in the label, so the total is shown whatever the
    // line's length.
    drawIhoriz(x, y, width * unit, half, rects[hitTotalLength], length, -1, true, totalLength);
    drawIvert(x, y + format.xSize / unit, 4 * format.xSize, half, rects[hitTotalHeight],
              _("Total Height"), 2, 0, totalHeight);
}

void FormatViewLayout::DrawTicketNumber() {
    const TicketNumberingData* numbering = format.shownNumbering;
    if (!numbering || !numbering->print)
        return;
    const FormatInk ink = options.displayMode == 3   ? FormatInk::Red
                          : options.displayMode == 0 ? FormatInk::LightGrey
                                                     : FormatInk::Black;
    // Only a sample text is drawn, in the numbering's own font size instead of the editor's.
    picture.items.emplace_back(FormatText{
        numbering->format != 0 ? "123/456" : "123", (numbering->left + formatViewTicketLeft) / unit,
        (numbering->top + place.iTopOfTicket) / unit, numbering->fontSize, ink});
}

// Removes every "&" from the caller's string before measuring, so the rectangle fits the text as
// drawn.
void FormatViewLayout::drawfeitems(wxString& text, HitRect& rect, const HitRect& previous) {
    text.Replace("&", "", false);
    const TextSize size = measure.Measure(text, pointSize);
    rect = {previous.left + previous.width + headerGap, previous.top, size.iWidth, size.iHeight};
    Text(text, rect.left, rect.top);
}

// The position and tick are in pixels but the length is in 1/100 mm, and a negative length runs
// upwards. For labelX, -1 and 1 align the label with the left or right tick end, 0 centres it and
// other values put it right of the mark; for labelY, -1 is above, 1 below, and other values centre
// it. A value of 0 means the label shows the length itself.
void FormatViewLayout::drawIvert(int x, int y, int length, int tick, HitRect& rect,
                                 const wxString& label, int labelX, int labelY, int value) {
    const int y2 = y + length / unit;
    Line(x, y2, x, y);
    Line(x - tick, y, x + tick, y);
    Line(x - tick, y2, x + tick, y2);
    wxString text =
        wxString::Format("%s: %s", label, Millimetres(value != 0 ? value : std::abs(length), true));
    text.Replace("&", "");
    const TextSize size = measure.Measure(text, pointSize);
    int labelLeft = labelX == -1  ? x - tick
                    : labelX == 1 ? x + tick - size.iWidth
                    : labelX == 0 ? x - size.iWidth / 2
                                  : x + tick + labelGap;
    const int low = std::min(y, y2);
    const int high = std::max(y, y2);
    const int labelTop = labelY == 1    ? high + 2
                         : labelY == -1 ? low - size.iHeight - 2
                                        : (low + high - size.iHeight) / 2;
    // A wide label near the left border is moved right to start at 0 instead of beginning outside
    // the picture.
    labelLeft = std::max(labelLeft, 0);
    Text(text, labelLeft, labelTop);
    rect = {labelLeft, labelTop, size.iWidth, size.iHeight};
}

void FormatViewLayout::drawIhoriz(int x, int y, int length, int tick, HitRect& rect,
                                  const wxString& label, int labelX, bool withUnit, int value) {
    const int x2 = x + length / unit;
    Line(x2, y, x, y);
    Line(x, y - tick, x, y + tick);
    Line(x2, y - tick, x2, y + tick);
    wxString text = wxString::Format("%s%s%s", label, label.empty() ? "" : ": ",
                                     Millimetres(value != 0 ? value : std::abs(length), withUnit));
    text.Replace("&", "");
    const TextSize size = measure.Measure(text, pointSize);
    // The sign of the length also picks the side: a positive one has its label above the line, a
    // negative one below.
    const int labelTop = length > 0 ? y - tick - 2 - size.iHeight : y + tick + 2;
    const int low = std::min(x, x2);
    const int high = std::max(x, x2);
    const int centred = (low + high - size.iWidth) / 2;
    // On a line from 100 to 120 a label 60 wide would be centred at 80. With labelX -1 it starts
    // at 104 instead and runs out to the right; with 1 it starts at 120 - 4 - 60 = 56 and runs out
    // to the left.
    int labelLeft = labelX == -1 && centred < low                 ? low + labelGap
                    : labelX == 1 && centred + size.iWidth > high ? high - labelGap - size.iWidth
                                                                  : centred;
    labelLeft = std::max(labelLeft, 0);
    Text(text, labelLeft, labelTop);
    rect = {labelLeft, labelTop, size.iWidth, size.iHeight};
}

// How the unit follows the number is the language's: "3.80mm", in German "3,80 mm".
wxString FormatViewLayout::Millimetres(int value, bool withUnit) const {
    wxString text;
    int2stringwithunit(&text, value, wxString(), 2, 100, !options.decimalComma);
    return withUnit ? wxString::Format(_("%smm"), text) : text;
}

// An X of half size `half` about a centre in 1/100 mm, each corner converted on its own.
void FormatViewLayout::Cross(int cx, int cy, int half) {
    const int left = (cx - half) / unit;
    const int right = (cx + half) / unit;
    const int top = (cy - half) / unit;
    const int bottom = (cy + half) / unit;
    Line(left, top, right, bottom);
    Line(left, bottom, right, top);
}

// Takes the current size and ink, so a caller that measures the text must do so with the same
// pointSize.
void FormatViewLayout::Text(const wxString& text, int x, int y) {
    picture.items.emplace_back(FormatText{text, x, y, pointSize, textInk});
}

void FormatViewLayout::Line(int x1, int y1, int x2, int y2) {
    picture.items.emplace_back(FormatLine{x1, y1, x2, y2, penWidth, penInk});
}

// Holds for the lines added after it; boxes carry no pen, and texts take textInk instead.
void FormatViewLayout::Pen(FormatInk colour, int width) {
    penInk = colour;
    penWidth = width;
}
