// The geometry of a ticket drawn with a format, recorded through a painter: the extent, the
// turns and the justification, the device units, the boxes of the tips orders, the lines of a
// ticket, the extra marks and the ticket number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/casename.h"
#include "tests/vrt/doclines.h"
#include "tests/wxprint.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/formats/vrxpaint.h"

namespace {

// Equality compares the four coordinates in order, so a stroke drawn from its other end counts as
// a different stroke, and vectors of strokes compare by drawing order too.
struct Line {
    int x1, y1, x2, y2;
    bool operator==(const Line&) const = default;
};

struct Text {
    wxString text;
    int x, y, angle, size;
    bool operator==(const Text&) const = default;
};

// gtest finds this through the namespace of its argument, so a failed comparison of strokes prints
// coordinates instead of raw bytes.
void PrintTo(const Line& l, std::ostream* os) {
    *os << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ")";
}

// Takes the place of a device and keeps strokes and texts in call order, but in separate vectors,
// so a test cannot see whether a text came before a stroke. Nothing clears the vectors: a second
// drawing needs a new recorder.
class FormatRecorder : public FormatPainter {
public:
    std::vector<Line> lines;
    std::vector<Text> texts;

    void DrawLine(int x1, int y1, int x2, int y2) override { lines.push_back({x1, y1, x2, y2}); }
    void DrawRotatedText(const wxString& text, int x, int y, int angle, int size) override {
        texts.push_back({text, x, y, angle, size});
    }
    // The device centres of the crosses drawn, each from its first stroke.
    std::vector<FormatPoint> Centres() const {
        std::vector<FormatPoint> centres;
        // Relies on each cross being two strokes in a row. Both have the same middle, so the first
        // is enough. Integer division truncates: a stroke from (127,72) to (135,79) gives
        // (131,75).
        for (std::size_t i = 0; i < lines.size(); i += 2)
            centres.push_back({(lines[i].x1 + lines[i].x2) / 2, (lines[i].y1 + lines[i].y2) / 2});
        return centres;
    }
};

// The two strokes of the X of size `size` at the point, as the device gets them.
std::vector<Line> cross(const TicketFormatValues& format, FormatPoint at, int size) {
    const int h = size / 2;
    // Each corner goes through devicepoint and is truncated on its own. Mapping the centre and
    // adding a scaled half size could land one device unit away.
    const FormatPoint a = devicepoint(format, {at.x - h, at.y - h});
    const FormatPoint b = devicepoint(format, {at.x + h, at.y + h});
    // The stroke from a to b comes first, then the one across it, both starting at a.x. The tests
    // compare strokes in order, so this must stay the order in which paintvrx draws.
    return {{a.x, a.y, b.x, b.y}, {a.x, b.y, b.x, a.y}};
}

TEST(VrxGeometry, TheDefaultFormatMeasures14400By10800) {
    const TicketFormatValues format;
    const FormatExtent extent = formatextent(format);
    // Twelve lines have eleven gaps: 11 x 1140 = 12540, and 520, 760 and 580 bring the sum to
    // 14400.
    EXPECT_EQ(extent.width, 520 + 11 * (760 + 380) + 760 + 580);
    EXPECT_EQ(extent.width, 14400);
    EXPECT_EQ(extent.height, 10800);
    TicketFormatValues small;
    small.maxLines = 2;
    small.maxMatches = 2;
    // Two lines have one gap between them and so have two matches, so only entry 0 of either array
    // counts: 3620 wide and 7199 high.
    small.lineSpaces[0] = 1000;
    small.lineSpaces[1] = 9999; // not in use
    small.matchSpaces[0] = 700;
    EXPECT_EQ(formatextent(small).width, 520 + 760 + 1000 + 760 + 580);
    EXPECT_EQ(formatextent(small).height, 2079 + 700 + 4420);
}

struct PlaceCase {
    int direction;
    int justification;
    int offset;
    FormatPoint turned; // of (1000, 2000)
};

class VrxPlacing : public testing::TestWithParam<PlaceCase> {};

// The width across the printer is the height for directions 1 and 3.
TEST_P(VrxPlacing, TurnsAndJustifies) {
    TicketFormatValues format;
    format.insertDirection = GetParam().direction;
    format.justification = GetParam().justification;
    EXPECT_EQ(justificationoffset(format), GetParam().offset);
    const FormatPoint turned = rotatepoint(format, {1000, 2000});
    EXPECT_EQ(turned.x, GetParam().turned.x);
    EXPECT_EQ(turned.y, GetParam().turned.y);
}

// The left offset is -330. Centring adds half of what the ticket leaves of 21000, right
// justification all of it: 21000 - 14400 = 6600 gives 2970 and 6270, and turned sideways 21000 -
// 10800 = 10200 gives 4770 and 9870. Direction 1 takes (x, y) to (y, 14400 - x), direction 2 to
// (14400 - x, 10800 - y), direction 3 to (10800 - y, x).
INSTANTIATE_TEST_SUITE_P(
    Cases, VrxPlacing,
    testing::Values(PlaceCase{0, 0, -330, {1000, 2000}}, PlaceCase{0, 1, 2970, {1000, 2000}},
                    PlaceCase{0, 2, 6270, {1000, 2000}}, PlaceCase{1, 0, -330, {2000, 13400}},
                    PlaceCase{1, 1, 4770, {2000, 13400}}, PlaceCase{1, 2, 9870, {2000, 13400}},
                    PlaceCase{2, 1, 2970, {13400, 8800}}, PlaceCase{3, 1, 4770, {8800, 1000}}),
    [](const auto& info) {
        // gtest needs a unique name for each case of a suite; the pair of direction and
        // justification is unique as long as no pair is listed twice.
        return "Direction" + std::to_string(info.param.direction) + "Justification" +
               std::to_string(info.param.justification);
    });

// The ratio is in thousandths, 1000 being full size. The point is in ticket units, before the
// justification offset is added.
struct DeviceCase {
    const char* name;
    int ratio;
    FormatPoint point;
    FormatPoint device;
};

class VrxDevice : public testing::TestWithParam<DeviceCase> {};

// Left justified, direction 0: the offset is -330.
TEST_P(VrxDevice, MapsThroughSinglePrecisionAndTruncates) {
    TicketFormatValues format;
    format.justification = 0;
    format.outputRatio = GetParam().ratio;
    const FormatPoint device = devicepoint(format, GetParam().point);
    EXPECT_EQ(device.x, GetParam().device.x);
    EXPECT_EQ(device.y, GetParam().device.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VrxDevice,
    testing::Values(DeviceCase{"full size", 1000, {26830, 26560}, {1000, 1000}},
                    DeviceCase{"just below a unit", 1000, {26829, 26559}, {999, 999}},
                    DeviceCase{"toward zero", 1000, {0, 0}, {-12, -2}},
                    DeviceCase{"half size", 500, {26830, 53060}, {500, 1000}},
                    DeviceCase{"double size", 2000, {13580, 13310}, {1000, 1000}},
                    // 500 x 134249 = 67124500 is 2533 units exactly, but single precision
                    // holds it as 67124496.
                    DeviceCase{"single precision", 500, {134579, 60}, {2532, 0}}),
    [](const auto& info) { return casename(info.param.name); });

TEST(VrxGeometry, BoxCentresAddOnlyTheSpacesInUse) {
    TicketFormatValues format;
    format.maxMatches = 3;
    format.matchSpaces = {};
    format.matchSpaces[0] = 400;
    format.matchSpaces[1] = 500;
    // Three matches have two gaps, so this third entry must not be added.
    format.matchSpaces[2] = 9999;
    format.lineSpaces[0] = 1000;
    const FormatPoint first = boxcentre(format, 0, 0, 0);
    EXPECT_EQ(first.x, 520);
    EXPECT_EQ(first.y, 2079);
    // Row 5 lies past the three matches, so the sum stops after two gaps: 2079 + 400 + 500 = 2979.
    // Across, slot 1 adds 760 and the gap of 1000, and box 2 adds two steps of 380, which makes
    // 3040.
    const FormatPoint far = boxcentre(format, 5, 1, 2);
    EXPECT_EQ(far.x, 520 + 760 + 1000 + 2 * 380);
    EXPECT_EQ(far.y, 2079 + 400 + 500);
}

TEST(VrxDrawing, AFormatCrossesEveryBoxAndMarkAndShowsASampleNumber) {
    TicketFormatModel format;
    format.groups.push_back(std::make_unique<ExtraMarkGroup>(&format));
    auto& marks = format.groups[0]->marks;
    for (const int top : {300, 400}) {
        marks.push_back(std::make_unique<ExtraMark>(&format));
        marks.back()->top = top;
        marks.back()->left = 700;
        marks.back()->size = 300;
        // Both marks are expected as crosses although their value is 0: without lines to print,
        // the layout itself is drawn.
        marks.back()->value = 0;
    }
    format.numbering.print = 1;
    FormatRecorder painter;
    paintvrx(painter, format);
    // 12 slots x 12 rows x 3 boxes and the 2 marks make 434 crosses. This is an ASSERT because the
    // checks below index the vector.
    ASSERT_EQ(painter.lines.size(), 2u * (12 * 12 * 3 + 2));
    // The first box at (520, 2079): corners 100 away.
    EXPECT_EQ(painter.lines[0], (Line{127, 72, 135, 79}));
    // Across, (420 + 2970) / 26.5 = 127.9 and (620 + 2970) / 26.5 = 135.5; down, (1979 - 60) /
    // 26.5 = 72.4 and (2179 - 60) / 26.5 = 79.96, all truncated.
    EXPECT_EQ(painter.lines[1], (Line{127, 79, 135, 72}));
    // The marks follow the boxes, so the mark at top 400 owns the last two strokes.
    const std::vector<Line> mark = cross(format, {700, 400}, 300);
    EXPECT_EQ(std::vector<Line>(painter.lines.end() - 2, painter.lines.end()), mark);
    ASSERT_EQ(painter.texts.size(), 1u);
    const FormatPoint number = devicepoint(format, {200, 200});
    EXPECT_EQ(painter.texts[0], (Text{"123/456", number.x, number.y, 0, 10}));

    // With the format's own numbering switched off, a text can only come from the shown numbering.
    // Its format 0 drops the part after the slash.
    format.numbering.format = 0;
    format.numbering.print = 0;
    TicketNumberingData shown;
    shown.print = 1;
    shown.format = 0;
    format.shownNumbering = &shown;
    const ArrayOfEMGs none;
    // The format now refers to two locals, which must live until paintvrx returns. An empty shown
    // list replaces the format's own groups, so both marks disappear and 864 strokes remain.
    format.shownGroups = &none;
    FormatRecorder again;
    paintvrx(again, format);
    EXPECT_EQ(again.lines.size(), 2u * 12 * 12 * 3) << "the shown groups are drawn";
    ASSERT_EQ(again.texts.size(), 1u) << "the shown numbering is drawn";
    EXPECT_EQ(again.texts[0].text, "123");
}

struct OrderCase {
    int order;
    std::array<int, 3> boxes; // of "1", "X", "2"
};

class VrxTipsOrders : public testing::TestWithParam<OrderCase> {};

// Three lines on one ticket: "1", "X" and "2" at the only match in use.
TEST_P(VrxTipsOrders, PutTheTipsInTheirBoxes) {
    TipsDocumentModel doc(DocumentDefaults{});
    filllines(doc, {"1", "X", "2"});
    TicketFormatModel format;
    format.tipsOrder = GetParam().order;
    FormatRecorder painter;
    paintvrx(painter, format, PrintedLines{doc, true, 1, 3, 12}, nullptr, 0);
    std::vector<Line> expected;
    // Line n holds only the n-th of "1", "X" and "2", so the slot of the line is also the index of
    // its tip in boxes.
    for (int slot = 0; slot < 3; ++slot) {
        const std::vector<Line> x = cross(
            format, boxcentre(format, 0, slot, GetParam().boxes[static_cast<std::size_t>(slot)]),
            200);
        expected.insert(expected.end(), x.begin(), x.end());
    }
    EXPECT_EQ(painter.lines, expected);
}

// The cases are the six permutations of three boxes. Order 2 puts "1" in the middle box, "X" in
// the last and "2" in the first.
INSTANTIATE_TEST_SUITE_P(Cases, VrxTipsOrders,
                         testing::Values(OrderCase{0, {0, 2, 1}}, OrderCase{1, {0, 1, 2}},
                                         OrderCase{2, {1, 2, 0}}, OrderCase{3, {2, 1, 0}},
                                         OrderCase{4, {1, 0, 2}}, OrderCase{5, {2, 0, 1}}),
                         [](const auto& info) {
                             return "Order" + std::to_string(info.param.order);
                         });

std::vector<std::string> twentyfivelines() {
    std::vector<std::string> lines;
    // Line n repeats one tip twelve times; 24 % 3 = 0, so the last line is all "1".
    for (int n = 0; n < 25; ++n)
        lines.push_back(std::string(12, "1X2"[n % 3]));
    return lines;
}

// Ticket 3 of 25 lines at 12 a ticket holds line 24 alone.
TEST(VrxDrawing, TheLastTicketHoldsTheLinesLeftAndCountsTheTickets) {
    TipsDocumentModel doc(DocumentDefaults{});
    filllines(doc, twentyfivelines());
    TicketFormatModel format;
    format.numbering.print = 1;
    FormatRecorder painter;
    const PrintedLines lines{doc, true, 12, 25, 12};
    EXPECT_EQ(lines.Tickets(), 3);
    paintvrx(painter, format, lines, nullptr, 2);
    ASSERT_EQ(painter.lines.size(), 24u);
    for (int row = 0; row < 12; ++row) {
        // Line 24 has "1" everywhere: box 0 of slot 0.
        const std::vector<Line> x = cross(format, boxcentre(format, row, 0, 0), 200);
        EXPECT_EQ(painter.lines[static_cast<std::size_t>(2 * row)], x[0]) << row;
    }
    ASSERT_EQ(painter.texts.size(), 1u);
    EXPECT_EQ(painter.texts[0].text, "3/3");
    format.numbering.format = 0;
    FormatRecorder single;
    paintvrx(single, format, lines, nullptr, 0);
    // A full ticket gets one cross for each tip, 144 in all, not one for each of its 432 boxes.
    EXPECT_EQ(single.lines.size(), 2u * 12 * 12);
    EXPECT_EQ(single.texts[0].text, "1");
}

TEST(VrxDrawing, ATicketPastTheLastLineDrawsOnlyItsMarksAndNumber) {
    TipsDocumentModel doc(DocumentDefaults{});
    filllines(doc, twentyfivelines());
    TicketFormatModel format;
    format.numbering.print = 1;
    ArrayOfEMGs groups;
    groups.push_back(std::make_unique<ExtraMarkGroup>(&format));
    for (int i = 0; i < 3; ++i)
        groups[0]->marks.push_back(std::make_unique<ExtraMark>(&format));
    EMG_createdlgem(groups, 4);
    // Entry 3 decides for ticket index 3. Marks 0 and 2 hold 1 there and are crossed; mark 1 holds
    // 0 there and stays out, although it is set for the three tickets before.
    groups[0]->marks[0]->ticketValues = {0, 0, 0, 1};
    groups[0]->marks[1]->ticketValues = {1, 1, 1, 0};
    groups[0]->marks[2]->ticketValues = {0, 0, 0, 1};
    // A different top keeps this mark from falling on mark 0, so the expected strokes tell the two
    // apart.
    groups[0]->marks[2]->top = 900;
    FormatRecorder painter;
    paintvrx(painter, format, PrintedLines{doc, true, 12, 25, 12}, &groups, 3);
    std::vector<Line> expected = cross(format, {200, 200}, 200);
    const std::vector<Line> second = cross(format, {200, 900}, 200);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(painter.lines, expected);
    ASSERT_EQ(painter.texts.size(), 1u);
    EXPECT_EQ(painter.texts[0].text, "4/3");
}

// Only a tip crosses a box; the rows of the other matches are drawn as usual.
TEST(VrxDrawing, AnEmptyOrMissingTipCrossesNoBox) {
    TipsDocumentModel doc(DocumentDefaults{});
    filllines(doc, {"1- X", "2222"});
    // Both lines have a tip at match 3, so only this flag keeps row 3 empty.
    doc.aMatches[3].bHasTips = false;
    TicketFormatModel format;
    FormatRecorder painter;
    paintvrx(painter, format, PrintedLines{doc, true, 4, 2, 12}, nullptr, 0);
    // Row 0: both lines; rows 1 and 2: line 1; row 3: no tips.
    EXPECT_EQ(painter.Centres().size(), 4u);
    const std::vector<Line> first = cross(format, boxcentre(format, 1, 1, 1), 200);
    EXPECT_EQ(painter.lines[4], first[0]);
}

struct FontCase {
    int ratio;
    int fontSize;
    int points;
};

class VrxNumberFont : public testing::TestWithParam<FontCase> {};

TEST_P(VrxNumberFont, FollowsTheRatioWithinSevenToTwelvePoints) {
    TicketFormatValues format;
    format.outputRatio = GetParam().ratio;
    TicketNumberingData numbering;
    numbering.fontSize = GetParam().fontSize;
    EXPECT_EQ(numberpointsize(format, numbering), GetParam().points);
}

// The size is fontSize x ratio / 1000, truncated and then held between 7 and 12: 10 at 500 gives 5
// and becomes 7, 10 at 2000 gives 20 and becomes 12, and 10 at 1199 gives 11.99 and becomes 11.
INSTANTIATE_TEST_SUITE_P(Cases, VrxNumberFont,
                         testing::Values(FontCase{500, 10, 7}, FontCase{2000, 10, 12},
                                         FontCase{1000, 10, 10}, FontCase{1100, 10, 11},
                                         FontCase{1199, 10, 11}, FontCase{800, 7, 7}),
                         [](const auto& info) {
                             return "Ratio" + std::to_string(info.param.ratio) + "Size" +
                                    std::to_string(info.param.fontSize);
                         });

// The number stands at its turned place, at the angle of the insert direction.
TEST(VrxDrawing, TheNumberTurnsWithTheTicket) {
    for (int direction = 0; direction < 4; ++direction) {
        TicketFormatModel format;
        format.insertDirection = direction;
        format.numbering.print = 1;
        format.numbering.left = 1000;
        format.numbering.top = 2000;
        FormatRecorder painter;
        paintvrx(painter, format);
        ASSERT_EQ(painter.texts.size(), 1u);
        // The turn uses the ticket's extent in ticket units, so it must come before the scaling.
        // For direction 1, (1000, 2000) becomes (2000, 13400) and the text angle is 90.
        const FormatPoint at = devicepoint(format, rotatepoint(format, {1000, 2000}));
        EXPECT_EQ(painter.texts[0], (Text{"123/456", at.x, at.y, direction * 90, 10}));
    }
}

struct FitCase {
    const char* name;
    int matches;
    int lines;
    int linesPerTicket;
    bool fits;
};

class VrxFit : public testing::TestWithParam<FitCase> {};

// On a format of 12 matches and 10 lines.
TEST_P(VrxFit, RefusesMoreMatchesOrMoreLinesInBothCounts) {
    TicketFormatValues format;
    format.maxLines = 10;
    EXPECT_EQ(
        ticketsfitformat(format, GetParam().matches, GetParam().lines, GetParam().linesPerTicket),
        GetParam().fits);
}

// Lines are refused only when both the line count and the lines per ticket exceed 10. 50 lines at
// 10 fit because they spread over tickets, and 10 lines at 12 fit because no ticket gets more than
// 10; 11 at 12 would put 11 on one ticket. More than 12 matches are refused whatever the lines.
INSTANTIATE_TEST_SUITE_P(Cases, VrxFit,
                         testing::Values(FitCase{"all fit", 12, 50, 10, true},
                                         FitCase{"ten lines at twelve", 12, 10, 12, true},
                                         FitCase{"eleven lines at twelve", 12, 11, 12, false},
                                         FitCase{"thirteen matches", 13, 5, 5, false},
                                         FitCase{"thirteen matches ten lines", 13, 10, 12, false}),
                         [](const auto& info) { return casename(info.param.name); });

} // namespace
