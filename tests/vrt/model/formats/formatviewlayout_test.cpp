// The format editor's drawing of a format as numbers: the header and its rectangles, the ticket's
// place, the X boxes by tip, the extra marks by display mode, the dimension lines with their
// labels, and the ticket number. Texts are measured at 6 pixels a character and 14 pixels high
// at 10 points, so every position below is worked out by hand from the default format. The
// example format, measured as the toolkit's font measures it, shows every text apart from the
// others, the ticket's edges and the marks, in English and in German.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <wx/mstream.h>

#include "tests/casename.h"
#include "tests/memorycatalog.h"
#include "tests/wxprint.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/files/exampledoc.h"
#include "vrt/model/files/vrtfile.h"
#include "vrt/model/formats/formatedit.h"
#include "vrt/model/formats/formatviewlayout.h"
#include "vrt/model/formats/vrxexample.h"

void PrintTo(const HitRect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << ")";
}

namespace {

// Six pixels a character and four pixels more than the point size in height, at 10 points.
class FixedMeasure : public FormatTextMeasure {
public:
    TextSize Measure(const wxString& text, int pointSize) const override {
        return {static_cast<int>(text.length()) * pointSize * 6 / 10, pointSize + 4};
    }
};

constexpr HitRect unwritten{-7, -7, 7, 7};

struct Drawing {
    FormatViewPicture picture;
    FormatHitRects rects;

    std::vector<FormatText> Texts() const {
        std::vector<FormatText> texts;
        for (const FormatViewItem& item : picture.items)
            if (const auto* text = std::get_if<FormatText>(&item))
                texts.push_back(*text);
        return texts;
    }
    std::optional<FormatText> Text(const wxString& text) const {
        for (const FormatText& item : Texts())
            if (item.text == text)
                return item;
        return std::nullopt;
    }
    std::vector<FormatLine> Lines() const {
        std::vector<FormatLine> lines;
        for (const FormatViewItem& item : picture.items)
            if (const auto* line = std::get_if<FormatLine>(&item))
                lines.push_back(*line);
        return lines;
    }
    std::vector<FormatBox> Boxes() const {
        std::vector<FormatBox> boxes;
        for (const FormatViewItem& item : picture.items)
            if (const auto* box = std::get_if<FormatBox>(&item))
                boxes.push_back(*box);
        return boxes;
    }
    std::vector<FormatPictogram> Pictograms() const {
        std::vector<FormatPictogram> pictograms;
        for (const FormatViewItem& item : picture.items)
            if (const auto* pictogram = std::get_if<FormatPictogram>(&item))
                pictograms.push_back(*pictogram);
        return pictograms;
    }
    // The first stroke of every X of the colour, from its upper left corner.
    std::vector<FormatLine> Crosses(FormatInk colour) const {
        std::vector<FormatLine> crosses;
        const std::vector<FormatLine> lines = Lines();
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const FormatLine& a = lines[i];
            const FormatLine& b = lines[i + 1];
            if (a.colour == colour && a.width == 2 && a.x1 < a.x2 && a.y1 < a.y2 && b.x1 == a.x1 &&
                b.y1 == a.y2 && b.x2 == a.x2 && b.y2 == a.y1) {
                crosses.push_back(a);
                ++i;
            }
        }
        return crosses;
    }
};

FormatViewOptions options(int mode = 0) {
    FormatViewOptions result;
    result.displayMode = mode;
    result.fontSize = 10;
    result.tipsOrderText = "12X";
    return result;
}

Drawing draw(const TicketFormatModel& format, const FormatViewOptions& options,
             FormatViewPlace& place) {
    Drawing drawing;
    drawing.rects.fill(unwritten);
    const FixedMeasure measure;
    FormatViewLayout layout(format, options, measure, place, drawing.rects);
    drawing.picture = layout.Draw();
    return drawing;
}

Drawing draw(const TicketFormatModel& format, const FormatViewOptions& options = ::options()) {
    FormatViewPlace place;
    return draw(format, options, place);
}

struct RectCase {
    const char* name;
    int index;
    HitRect rect;
    const char* text; // the text drawn at the rectangle's corner
    int points = 10;
};

// The default format: 12 matches and lines, X 2.00 mm, spaces 3.80 mm and 3.91 mm, sides 20.79,
// 5.80, 44.20 and 5.20 mm. The ticket's top lies at (16 + 14) x 35 + 2310 = 3360, its first row
// at 5439, its first column at 1120 and its last at 14420 (1/100 mm).
const RectCase defaultRects[] = {
    {"insert direction", 0, {20, 20, 108 + 16, 16}, "Insert Direction: "},
    {"justification", 1, {155, 20, 90 + 16, 16}, "Justification: "},
    {"output ratio", 2, {272, 20, 120, 14}, "Output Ratio: 100.0%"},
    {"matches", 3, {403, 20, 66, 14}, "Matches: 12"},
    {"lines", 4, {480, 20, 54, 14}, "Lines: 12"},
    {"tips order with the sample X", 5, {272, 42, 114 + 32, 14}, "Tips Order: 12X -> "},
    {"top", 6, {24, 80, 126, 14}, "Space to Top: 20.79mm"},
    {"right", 7, {292, 131, 132, 14}, "Space to Right: 5.80mm"},
    {"bottom", 8, {276, 406, 144, 14}, "Space to Bottom: 44.20mm"},
    {"left", 9, {22, 288, 126, 14}, "Space to Left: 5.20mm"},
    // The labels of the match spaces of 11 pixels are 7 points small.
    {"matches 1 - 2", 10, {442, 155, 54, 11}, "1 - 2: 3.91mm", 7},
    {"matches 2 - 3", 11, {442, 166, 54, 11}, "2 - 3: 3.91mm", 7},
    {"matches 11 - 12", 20, {442, 267, 63, 11}, "11 - 12: 3.91mm", 7},
    {"lines 1 - 2 without unit", 29, {47, 321, 24, 14}, "3.80"},
    {"lines 2 - 3 without unit", 30, {80, 321, 24, 14}, "3.80"},
    // Its mark stands 12 right of the last sample X's centre, 8 clear of that X; the label 4 right
    // of the mark's bars.
    {"size of an X", 42, {431, 42, 114, 14}, "Size of 'X': 2.00mm"},
    {"space between the X", 43, {319, 59, 156, 14}, "Space between 'X's: 3.80mm"},
    // Right of the widest label of the match spaces, which ends at 442 + 63.
    {"total length", 44, {516, 160, 132, 14}, "Total Length: 144.00mm"},
    {"total height", 45, {522, 187, 132, 14}, "Total Height: 108.00mm"},
};

class DefaultFormatRects : public testing::TestWithParam<RectCase> {};

TEST_P(DefaultFormatRects, CoverTheirValuesText) {
    const RectCase& c = GetParam();
    const TicketFormatModel format;
    const Drawing drawing = draw(format);
    EXPECT_EQ(drawing.rects[static_cast<std::size_t>(c.index)], c.rect);
    const std::vector<FormatText> texts = drawing.Texts();
    const auto text = std::find_if(texts.begin(), texts.end(), [&](const FormatText& t) {
        return t.x == c.rect.left && t.y == c.rect.top;
    });
    ASSERT_NE(text, texts.end());
    EXPECT_EQ(text->text, c.text);
    EXPECT_EQ(text->pointSize, c.points);
}

INSTANTIATE_TEST_SUITE_P(Table, DefaultFormatRects, testing::ValuesIn(defaultRects),
                         [](const testing::TestParamInfo<RectCase>& info) {
                             return casename(info.param.name);
                         });

TEST(FormatViewLayout, TheDefaultFormatsTotalsAre144By108Millimetres) {
    const TicketFormatModel format;
    const Drawing drawing = draw(format);
    const std::optional<FormatText> length = drawing.Text("Total Length: 144.00mm");
    const std::optional<FormatText> height = drawing.Text("Total Height: 108.00mm");
    ASSERT_TRUE(length);
    ASSERT_TRUE(height);
    EXPECT_EQ(length->colour, FormatInk::Black);
    EXPECT_EQ(height->colour, FormatInk::Black);
    // The length's line is exactly as long as its label, which sits above it.
    const std::vector<FormatLine> lines = drawing.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        FormatLine{516 + 132, 178, 516, 178, 2, FormatInk::Black}),
              lines.end());
    // The height's line runs 4 x 2.00 mm down from below it.
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), FormatLine{516, 205, 516, 183, 2, FormatInk::Black}),
        lines.end());

    FormatViewOptions dark = options();
    dark.darkMode = true;
    dark.decimalComma = true;
    const Drawing darkDrawing = draw(format, dark);
    ASSERT_TRUE(darkDrawing.Text("Total Length: 144,00mm"));
    EXPECT_EQ(darkDrawing.Text("Total Length: 144,00mm")->colour, FormatInk::White);
    ASSERT_TRUE(darkDrawing.Text("Output Ratio: 100,0%"));
    EXPECT_EQ(darkDrawing.Text("Output Ratio: 100,0%")->colour, FormatInk::Context);
    ASSERT_TRUE(darkDrawing.Text("Total Height: 108,00mm"));
}

// How the unit follows a length is the language's: in German it stands apart, "144,00 mm".
TEST(FormatViewLayout, AGermanLengthStandsApartFromItsUnit) {
    const MemoryTranslations german({{"%smm", "%s mm"}, {"Total Length", "Gesamtlänge"}});
    const TicketFormatModel format;
    FormatViewOptions comma = options();
    comma.decimalComma = true;
    const Drawing drawing = draw(format, comma);
    EXPECT_TRUE(drawing.Text(wxString::FromUTF8("Gesamtlänge: 144,00 mm")));
    EXPECT_FALSE(drawing.Text(wxString::FromUTF8("Gesamtlänge: 144,00mm")));
}

TEST(FormatViewLayout, TheTicketAndTheBoxOfItsXStandWhereTheFormatPutsThem) {
    const TicketFormatModel format;
    FormatViewPlace place;
    const Drawing drawing = draw(format, options(), place);
    EXPECT_EQ(place.iTopOfTicket, 3360);
    EXPECT_EQ(place.iMindestTopOfTicket, (16 + 3 * 14) * 35 + 910 + 3 * 200);
    const std::vector<FormatBox> boxes = drawing.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    // The outline from 6.00 mm over 144.00 mm by 108.00 mm.
    EXPECT_EQ(boxes[0], (FormatBox{17, 96, 14400 / 35, 10800 / 35}));
    // The X field, 0.55 mm outside the outer X edges.
    EXPECT_EQ(boxes[1], (FormatBox{(1120 - 155) / 35, (5439 - 155) / 35, (13300 + 310) / 35,
                                   (4301 + 310) / 35}));
    EXPECT_EQ(drawing.picture.dialogOffsetX, 15000 / 35);
    EXPECT_EQ(drawing.picture.dialogOffsetY, 96);
    // Eleven separators in the middle of the gaps between the lines, as high as the field.
    std::vector<FormatLine> separators;
    for (const FormatLine& line : drawing.Lines())
        if (line.width == 1)
            separators.push_back(line);
    ASSERT_EQ(separators.size(), 11u);
    EXPECT_EQ(separators[0], (FormatLine{(1120 + 760 + 190) / 35, 150, (1120 + 760 + 190) / 35,
                                         150 + 131 - 1, 1, FormatInk::Context}));
    EXPECT_EQ(separators[10].x1, (1120 + 11 * 1140 - 190) / 35);
}

TEST(FormatViewLayout, TwelveMatchesOfTwelveLinesGiveEveryBoxOnceByTip) {
    const TicketFormatModel format;
    const Drawing drawing = draw(format);
    // Tips order 0 puts "1", "2" and "X" from the left: "1" in the pen's colour, "X" blue and
    // "2" green; each also has its sample in the header.
    for (const FormatInk ink : {FormatInk::Context, FormatInk::Blue, FormatInk::Green}) {
        SCOPED_TRACE(static_cast<int>(ink));
        const std::vector<FormatLine> crosses = drawing.Crosses(ink);
        ASSERT_EQ(crosses.size(), 1u + 12 * 12);
        std::vector<int> rows;
        for (std::size_t i = 1; i < crosses.size(); ++i)
            rows.push_back(crosses[i].y1);
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        ASSERT_EQ(rows.size(), 12u);
        EXPECT_EQ(rows.front(), (5439 - 100) / 35);
        EXPECT_EQ(rows.back(), (5439 + 11 * 391 - 100) / 35);
    }
    const int firstBox = drawing.Crosses(FormatInk::Context)[1].x1;
    const int lastBox = drawing.Crosses(FormatInk::Blue).back().x1;
    EXPECT_EQ(firstBox, (1120 - 100) / 35);
    EXPECT_EQ(lastBox, (14420 - 100) / 35);
    // The samples: "1" at 19 pixels right of the text, "2" in the middle, "X" on the right.
    EXPECT_EQ(drawing.Crosses(FormatInk::Context)[0],
              (FormatLine{391 - 2, 47, 391 + 2, 51, 2, FormatInk::Context}));
    EXPECT_EQ(drawing.Crosses(FormatInk::Green)[0].x1, 402 - 2);
    EXPECT_EQ(drawing.Crosses(FormatInk::Blue)[0].x1, 413 - 2);
}

TEST(FormatViewLayout, TheDarkAppearanceGivesTheTipsColoursOfItsOwn) {
    const TicketFormatModel format;
    FormatViewOptions dark = options();
    dark.darkMode = true;
    const Drawing drawing = draw(format, dark);
    EXPECT_EQ(drawing.Crosses(FormatInk::Orange).size(), 1u + 144);
    EXPECT_EQ(drawing.Crosses(FormatInk::SkyBlue).size(), 1u + 144);
    EXPECT_EQ(drawing.Crosses(FormatInk::Green).size(), 1u + 144);
    EXPECT_TRUE(drawing.Crosses(FormatInk::Context).empty());
}

TEST(FormatViewLayout, TheHeaderShowsTheDirectionAndJustificationPictograms) {
    struct Case {
        int direction;
        int justification;
        const char* first;
        const char* second;
    };
    for (const Case& c :
         {Case{0, 1, "wupgreen", "insertcentre"}, Case{1, 0, "wforwardgreen", "insertleft"},
          Case{2, 2, "wdowngreen", "insertright"}, Case{3, 1, "wbackgreen", "insertcentre"}}) {
        TicketFormatModel format;
        format.insertDirection = c.direction;
        format.justification = c.justification;
        const std::vector<FormatPictogram> pictograms = draw(format).Pictograms();
        ASSERT_EQ(pictograms.size(), 2u);
        EXPECT_EQ(pictograms[0], (FormatPictogram{c.first, 20 + 108, 20}));
        EXPECT_EQ(pictograms[1], (FormatPictogram{c.second, 155 + 90, 20}));
    }
}

// Modes 1 to 3 show what a dialog edits: no header but the direction's rectangle, no sample,
// no dimension line, the boxes grey; the ticket stays where the last normal drawing put it.
class DisplayMode : public testing::TestWithParam<int> {};

TEST_P(DisplayMode, DrawsTheTicketAloneWhereTheLastNormalDrawingPutIt) {
    TicketFormatModel format;
    FormatViewPlace place;
    draw(format, options(0), place);
    FormatViewOptions dialog = options(GetParam());
    dialog.fontSize = 20; // would move the ticket down in a normal drawing
    const Drawing drawing = draw(format, dialog, place);
    EXPECT_EQ(drawing.rects[0], (HitRect{20, 20, 18 * 12 + 16, 16}));
    for (std::size_t i = 1; i < drawing.rects.size(); ++i)
        EXPECT_EQ(drawing.rects[i], unwritten) << i;
    EXPECT_TRUE(drawing.Texts().empty());
    EXPECT_TRUE(drawing.Pictograms().empty());
    EXPECT_EQ(place.iTopOfTicket, 3360);
    EXPECT_EQ(drawing.Boxes().at(0).y, 96);
    EXPECT_EQ(drawing.Crosses(FormatInk::LightGrey).size(), 3u * 144);
    for (const FormatLine& line : drawing.Lines())
        EXPECT_TRUE(line.colour == FormatInk::LightGrey || line.width == 1);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DisplayMode, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Mode" + std::to_string(info.param);
                         });

TEST(FormatViewLayout, InModeZeroTheInsertDirectionsRectangleCoversTextAndPictogram) {
    const Drawing drawing = draw(TicketFormatModel());
    EXPECT_EQ(drawing.rects[0], (HitRect{20, 20, 124, 16}));
    EXPECT_TRUE(drawing.rects[0].Contains(20 + 108 + 15, 35));
    EXPECT_FALSE(drawing.rects[0].Contains(20 + 124, 20));
}

TEST(FormatViewLayout, ALowTopMovesTheTicketDownToItsLeastPlace) {
    TicketFormatModel format;
    format.sideSpaces[0] = 100;
    FormatViewPlace place;
    const Drawing drawing = draw(format, options(), place);
    const int least = (16 + 3 * 14) * 35 + 910 + 3 * 200;
    EXPECT_EQ(place.iTopOfTicket, least);
    EXPECT_EQ(drawing.Boxes().at(0).y, least / 35);
    // The first row of X lies at the least top plus the side space.
    EXPECT_EQ(drawing.Crosses(FormatInk::Blue).at(1).y1, (least + 100 - 100) / 35);
}

// A label's text is 4 pixels higher than its points: a space of 8 pixels takes 4 points, one of
// 17 pixels the font's 10 points, and the default spaces of 11 pixels take 7.
TEST(FormatViewLayout, ANarrowMatchSpaceShrinksItsLabelAndTheNextRestoresTheFont) {
    TicketFormatModel format;
    format.matchSpaces[3] = 300;
    format.matchSpaces[4] = 600;
    const Drawing drawing = draw(format);
    const std::optional<FormatText> narrow = drawing.Text("4 - 5: 3.00mm");
    const std::optional<FormatText> next = drawing.Text("5 - 6: 6.00mm");
    const std::optional<FormatText> usual = drawing.Text("6 - 7: 3.91mm");
    ASSERT_TRUE(narrow);
    ASSERT_TRUE(next);
    ASSERT_TRUE(usual);
    EXPECT_EQ(narrow->pointSize, 4);
    EXPECT_EQ(next->pointSize, 10);
    EXPECT_EQ(usual->pointSize, 7);
    EXPECT_EQ(drawing.rects[13].height, 8);
    ASSERT_TRUE(drawing.Text("Total Length: 144.00mm"));
    EXPECT_EQ(drawing.Text("Total Length: 144.00mm")->pointSize, 10);
}

TEST(FormatViewLayout, TheMatchLabelsRunFromOneTwoToTheLastPair) {
    TicketFormatModel format;
    format.maxMatches = 20;
    const Drawing drawing = draw(format);
    for (int i = 0; i < 19; ++i) {
        const wxString label = wxString::Format("%d - %d: 3.91mm", i + 1, i + 2);
        ASSERT_TRUE(drawing.Text(label)) << label;
        EXPECT_EQ(drawing.rects[static_cast<std::size_t>(10 + i)].left, 442);
    }
    EXPECT_EQ(drawing.rects[28].top, drawing.Text("19 - 20: 3.91mm")->y);
}

TEST(FormatViewLayout, AWideLineGapShowsItsLengthWithTheUnit) {
    TicketFormatModel format;
    format.lineSpaces[0] = 2000;
    const Drawing drawing = draw(format);
    EXPECT_TRUE(drawing.Text("20.00mm"));
    EXPECT_EQ(drawing.rects[29].width, 7 * 6);
    EXPECT_EQ(drawing.rects[30].width, 4 * 6);
}

TEST(FormatViewLayout, TheFourteenthLineIsDrawnWithoutASpaceBehindIt) {
    TicketFormatModel format;
    format.maxLines = 14;
    format.maxMatches = 2;
    const Drawing drawing = draw(format);
    EXPECT_EQ(drawing.Crosses(FormatInk::Green).size(), 1u + 2 * 14);
    EXPECT_EQ(drawing.rects[41].top, drawing.rects[29].top);
    // 5.20 + 14 x 7.60 + 13 x 3.80 + 5.80 mm
    EXPECT_TRUE(drawing.Text("Total Length: 166.80mm"));
}

TEST(FormatViewLayout, ALabelNeverStartsLeftOfTheCanvas) {
    const TicketFormatModel format;
    FormatViewPlace place;
    FormatHitRects rects{};
    const FixedMeasure measure;
    const FormatViewOptions opts = options();
    FormatViewLayout layout(format, opts, measure, place, rects);
    HitRect rect;
    layout.drawIhoriz(10, 50, -700, 2, rect, "A long label", 0, true);
    EXPECT_EQ(rect, (HitRect{0, 54, 20 * 6, 14}));
    layout.drawIvert(3, 50, 700, 2, rect, "Label", 1, 0);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, (50 + 70 - 14) / 2);
}

TEST(FormatViewLayout, HeaderValuesFollowEachOtherWithoutTheirFirstAmpersand) {
    const TicketFormatModel format;
    FormatViewPlace place;
    FormatHitRects rects{};
    const FixedMeasure measure;
    const FormatViewOptions opts = options();
    FormatViewLayout layout(format, opts, measure, place, rects);
    wxString text = "A&b &c";
    HitRect rect;
    layout.drawfeitems(text, rect, HitRect{5, 7, 10, 3});
    EXPECT_EQ(text, "Ab &c");
    EXPECT_EQ(rect, (HitRect{5 + 10 + 11, 7, 5 * 6, 14}));
}

TEST(HitRect, AnAllZeroRectangleContainsNothing) {
    const HitRect zero{};
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{-1, -1}, std::pair{1, 1}})
        EXPECT_FALSE(zero.Contains(x, y));
    const HitRect rect{10, 20, 3, 2};
    EXPECT_TRUE(rect.Contains(10, 20));
    EXPECT_TRUE(rect.Contains(12, 21));
    EXPECT_FALSE(rect.Contains(13, 21));
    EXPECT_FALSE(rect.Contains(12, 22));
    EXPECT_FALSE(rect.Contains(9, 20));
}

// Two groups: A with marks a0 (set) and a1, B with mark b0 (set).
class MarkedFormat : public testing::Test {
protected:
    MarkedFormat() {
        for (const int count : {2, 1}) {
            auto group = std::make_unique<ExtraMarkGroup>(&format);
            for (int m = 0; m < count; ++m) {
                auto mark = std::make_unique<ExtraMark>(&format);
                mark->left = 1000 * (static_cast<int>(format.groups.size()) + 1) + 350 * m;
                mark->value = m == 0;
                group->marks.push_back(std::move(mark));
            }
            format.groups.push_back(std::move(group));
        }
    }

    // The marks in drawing order: the left ends of their X and their colours.
    std::vector<std::pair<int, FormatInk>> Marks(const FormatViewOptions& options) {
        std::vector<std::pair<int, FormatInk>> marks;
        FormatViewPlace place{3360, 3540};
        const Drawing drawing = draw(format, options, place);
        const std::vector<FormatLine> lines = drawing.Lines();
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].y1 == (3360 + 200 - 100) / 35 && lines[i].x1 < lines[i].x2 &&
                lines[i].width == 2) {
                marks.emplace_back(lines[i].x1, lines[i].colour);
                ++i;
            }
        return marks;
    }

    // The left end of a mark's X in pixels.
    static int X(int left) { return (left + 600 - 100) / 35; }

    TicketFormatModel format;
};

TEST_F(MarkedFormat, NormalDrawingShowsEveryMarkLightGrey) {
    using M = std::vector<std::pair<int, FormatInk>>;
    EXPECT_EQ(Marks(options(0)), (M{{X(1000), FormatInk::LightGrey},
                                    {X(1350), FormatInk::LightGrey},
                                    {X(2000), FormatInk::LightGrey}}));
    EXPECT_EQ(Marks(options(3)), Marks(options(0)));
}

TEST_F(MarkedFormat, TheExtraMarksDialogHighlightsItsGroupAndMarkLast) {
    using M = std::vector<std::pair<int, FormatInk>>;
    FormatViewOptions edit = options(1);
    edit.chosenGroup = 0;
    edit.chosenMark = 1;
    EXPECT_EQ(
        Marks(edit),
        (M{{X(2000), FormatInk::Green}, {X(1000), FormatInk::Violet}, {X(1350), FormatInk::Red}}));
    edit.chosenGroup = -1;
    edit.chosenMark = -1;
    EXPECT_EQ(
        Marks(edit),
        (M{{X(1000), FormatInk::Green}, {X(1350), FormatInk::Green}, {X(2000), FormatInk::Green}}));
}

TEST_F(MarkedFormat, TheDefaultsDialogShowsTheMarksSetInItsGroupRedAndElsewhereBlack) {
    using M = std::vector<std::pair<int, FormatInk>>;
    FormatViewOptions defaults = options(2);
    defaults.chosenGroup = 0;
    EXPECT_EQ(
        Marks(defaults),
        (M{{X(2000), FormatInk::Black}, {X(1350), FormatInk::Violet}, {X(1000), FormatInk::Red}}));
    defaults.chosenGroup = 1;
    EXPECT_EQ(Marks(defaults), (M{{X(1350), FormatInk::LightGrey},
                                  {X(1000), FormatInk::Black},
                                  {X(2000), FormatInk::Red}}));
}

struct NumberCase {
    int mode;
    int format;
    FormatInk colour;
    const char* text;
};

class TicketNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(TicketNumber, StandsAtItsPlaceInTheColourOfTheMode) {
    const NumberCase& c = GetParam();
    TicketFormatModel format;
    TicketNumberingData shown;
    shown.print = 1;
    shown.format = c.format;
    shown.fontSize = 12;
    shown.left = 1000;
    shown.top = 700;
    format.shownNumbering = &shown;
    FormatViewPlace place{3360, 3540};
    const Drawing drawing = draw(format, options(c.mode), place);
    const std::optional<FormatText> number = drawing.Text(c.text);
    ASSERT_TRUE(number);
    EXPECT_EQ(*number, (FormatText{c.text, 1600 / 35, (700 + 3360) / 35, 12, c.colour}));
    shown.print = 0;
    EXPECT_FALSE(draw(format, options(c.mode), place).Text(c.text));
}

INSTANTIATE_TEST_SUITE_P(Modes, TicketNumber,
                         testing::Values(NumberCase{0, 1, FormatInk::LightGrey, "123/456"},
                                         NumberCase{1, 0, FormatInk::Black, "123"},
                                         NumberCase{2, 1, FormatInk::Black, "123/456"},
                                         NumberCase{3, 0, FormatInk::Red, "123"}),
                         [](const testing::TestParamInfo<NumberCase>& info) {
                             return "Mode" + std::to_string(info.param.mode);
                         });

TEST(FormatViewLayout, DimensionLinesAreRedAndCarryTheirEndBars) {
    const Drawing drawing = draw(TicketFormatModel());
    const std::vector<FormatLine> lines = drawing.Lines();
    // The top side's line from the first row up to the ticket's top, with its bars.
    const int x = 1120 / 35 - 4;
    for (const FormatLine& line : {FormatLine{x, 96, x, 155, 2, FormatInk::Red},
                                   FormatLine{x - 4, 155, x + 4, 155, 2, FormatInk::Red},
                                   FormatLine{x - 4, 96, x + 4, 96, 2, FormatInk::Red}})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
            << line.x1 << "," << line.y1 << "-" << line.x2 << "," << line.y2;
    EXPECT_EQ(drawing.Text("Space to Top: 20.79mm")->colour, FormatInk::Red);
}

bool overlap(const HitRect& a, const HitRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

struct OverlapCase {
    const char* name;
    int matches;
    int lines;
};

class ValueTexts : public testing::TestWithParam<OverlapCase> {};

// A click decides by the first rectangle that holds it, so overlapping texts would change the
// wrong value.
TEST_P(ValueTexts, NeverOverlap) {
    TicketFormatModel format;
    format.maxMatches = GetParam().matches;
    format.maxLines = GetParam().lines;
    const Drawing drawing = draw(format);
    std::vector<std::size_t> used{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 42, 43, 44, 45};
    for (int i = 0; i < format.maxMatches - 1; ++i)
        used.push_back(static_cast<std::size_t>(10 + i));
    for (int j = 0; j < format.maxLines - 1; ++j)
        used.push_back(static_cast<std::size_t>(29 + j));
    for (const std::size_t a : used) {
        for (const std::size_t b : used) {
            if (a < b) {
                EXPECT_FALSE(overlap(drawing.rects[a], drawing.rects[b])) << a << " and " << b;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ValueTexts,
                         testing::Values(OverlapCase{"default", 12, 12},
                                         OverlapCase{"most", 20, 14}, OverlapCase{"fewest", 2, 2}),
                         [](const testing::TestParamInfo<OverlapCase>& info) {
                             return casename(info.param.name);
                         });

// The widths of DejaVu Sans, the font the toolkit draws with on Debian, in 1/2048 of its size:
// the printable ASCII characters from the blank on, then "ä", "ö", "ü" and "ß".
constexpr int sansWidths[] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,
    690,  1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716,
    1716, 1087, 2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141,
    1767, 1532, 1612, 1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,
    690,  799,  1716, 1024, 1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 569,  1298, 569,
    569,  1186, 569,  1995, 1298, 1253, 1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212,
    1212, 1075, 1303, 690,  1303, 1716, 1255, 1253, 1298, 1290};

// Texts as the toolkit measures them in DejaVu Sans at 96 pixels an inch: a line is 1.164 times
// the font's size high.
class SansMeasure : public FormatTextMeasure {
public:
    TextSize Measure(const wxString& text, int pointSize) const override {
        long units = 0;
        for (const wxUniChar c : text)
            units += Width(c.GetValue());
        const double size = pointSize * 96.0 / 72.0;
        return {static_cast<int>(units * size / 2048 + 0.5),
                static_cast<int>(size * (1901 + 483) / 2048 + 0.5)};
    }

private:
    static int Width(wxUniChar::value_type c) {
        if (c >= ' ' && c <= '~')
            return sansWidths[c - ' '];
        switch (c) {
        case 0xE4:
            return sansWidths[95];
        case 0xF6:
            return sansWidths[96];
        case 0xFC:
            return sansWidths[97];
        default:
            return sansWidths[98];
        }
    }
};

// The example format that the program brings: the one kept in the program, fitted to the example
// document.
void readexampleformat(TicketFormatModel& format) {
    wxMemoryInputStream stream(vrxexample, sizeofvrxexample);
    EXPECT_EQ(format.Read(stream), vrxReadOk);
    wxMemoryInputStream document(example, sizeofexample);
    TipsDocumentModel doc{DocumentDefaults{}};
    VrtHeader header;
    EXPECT_EQ(readvrtheader(document, header), VrtHeaderStatus::Ok);
    EXPECT_EQ(readvrtbody(document, doc, header.iVersion), 0);
    fitformat(format, doc.iMatches, doc.iLinesPerTicket);
}

// The German catalog's texts of the drawing.
const CatalogEntries germanTexts = {
    {"In&sert Direction", "Ein&zugsrichtung"},
    {"&Justification", "&Lage im Einzug"},
    {"Output R&atio", "Ausgabe&verhältnis"},
    {"&Matches", "&Spiele"},
    {"&Lines", "Rei&hen"},
    {"Tips Ord&er", "Tipp&folge"},
    {"Size of '&X'", "Kre&uzgröße"},
    {"Space &between 'X's", "Abstand d&er Kreuze"},
    {"Space to &Top", "Abstand o&ben"},
    {"Space to &Right", "Abstand &rechts"},
    {"Space to &Bottom", "Abstand &unten"},
    {"Space to &Left", "Abstand &links"},
    {"Total Length", "Gesamtlänge"},
    {"Total Height", "Gesamthöhe"},
    {"%smm", "%s mm"},
};

struct DrawnText {
    wxString text;
    HitRect rect;
};

// Whether the line from (x1, y1) to (x2, y2) touches the text's rectangle: a pen of width 2 inks
// the pixel before the line's too, and a text keeps two pixels clear of a mark beside it (the
// height of its line keeps it clear above and below). The drawing's lines run across, down or at
// 45 degrees, so the points of the line in pixel steps tell.
bool touches(const FormatLine& line, const HitRect& text) {
    const HitRect near{text.left - 3, text.top - 1, text.width + 6, text.height + 2};
    const int steps = std::max(std::abs(line.x2 - line.x1), std::abs(line.y2 - line.y1));
    for (int step = 0; step <= steps; ++step) {
        const int x = line.x1 + (steps == 0 ? 0 : (line.x2 - line.x1) * step / steps);
        const int y = line.y1 + (steps == 0 ? 0 : (line.y2 - line.y1) * step / steps);
        if (near.Contains(x, y))
            return true;
    }
    return false;
}

// The four edges of the box as the context draws them, its width and height counting both
// edges.
std::vector<FormatLine> edges(const FormatBox& box) {
    const int right = box.x + box.width - 1;
    const int bottom = box.y + box.height - 1;
    return {{box.x, box.y, right, box.y, 1, FormatInk::Context},
            {right, box.y, right, bottom, 1, FormatInk::Context},
            {box.x, bottom, right, bottom, 1, FormatInk::Context},
            {box.x, box.y, box.x, bottom, 1, FormatInk::Context}};
}

struct LanguageCase {
    const char* name;
    bool german;
};

class ExampleFormatTexts : public testing::TestWithParam<LanguageCase> {};

// The example format as the editor shows it at its font's size: every text stands apart from
// the others, from the ticket's edges and from the dimension lines and their marks.
TEST_P(ExampleFormatTexts, StandApartFromEachOtherTheTicketsEdgesAndTheMarks) {
    std::optional<MemoryTranslations> german;
    if (GetParam().german)
        german.emplace(germanTexts);
    TicketFormatModel format;
    readexampleformat(format);
    FormatViewOptions shown = options();
    shown.decimalComma = GetParam().german;
    Drawing drawing;
    drawing.rects.fill(unwritten);
    FormatViewPlace place;
    const SansMeasure measure;
    FormatViewLayout layout(format, shown, measure, place, drawing.rects);
    drawing.picture = layout.Draw();

    std::vector<DrawnText> texts;
    for (const FormatText& text : drawing.Texts()) {
        const TextSize size = measure.Measure(text.text, text.pointSize);
        texts.push_back({text.text, {text.x, text.y, size.iWidth, size.iHeight}});
    }
    ASSERT_GT(texts.size(), 20u);
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b)
            EXPECT_FALSE(overlap(texts[a].rect, texts[b].rect))
                << texts[a].text << " and " << texts[b].text;
    std::vector<FormatLine> lines = edges(drawing.Boxes().at(0));
    for (const FormatLine& line : drawing.Lines())
        if (line.colour == FormatInk::Red)
            lines.push_back(line);
    for (const DrawnText& text : texts)
        for (const FormatLine& line : lines)
            EXPECT_FALSE(touches(line, text.rect)) << text.text << " under " << line.x1 << ","
                                                   << line.y1 << " - " << line.x2 << "," << line.y2;
}

INSTANTIATE_TEST_SUITE_P(Languages, ExampleFormatTexts,
                         testing::Values(LanguageCase{"English", false},
                                         LanguageCase{"German", true}),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
