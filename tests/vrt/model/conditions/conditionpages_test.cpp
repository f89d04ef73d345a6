// The arithmetic of the conditions window's pages: tip-count limits, duplicates columns, the
// probability scale with its curve, marks and labels, the limit rows, and both charts recorded
// as shapes.
#include <gtest/gtest.h>

#include "tests/casename.h"
#include "vrt/model/conditions/conditionpages.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// ---- Tip counts -----------------------------------------------------------------------------

struct ConditionLimitCase {
    // Chooses the reading of the next two numbers: percentages that widen the range from the
    // average towards 0 and 13, or tip counts.
    bool asCounts;
    int first;
    // As a count it is taken off the 13 matches: 0 leaves the maximum at 13, while 10 gives 3,
    // which is raised to 5.
    int second;
    CountRange limits;
};

class ThirteenMatches : public testing::TestWithParam<ConditionLimitCase> {};

// The same function gives the page's numbers and the calculation's limits.
TEST_P(ThirteenMatches, AroundAnAverageOfAThird) {
    const ConditionLimitCase& c = GetParam();
    EXPECT_EQ(tipcountlimits(13.0f / 3.0f, c.first, c.second, 13, c.asCounts), c.limits);
}

// Worked in percent with the average 4.33: 50 and 50 give 2.17 and 8.67, rounded to 2 and 9; 30
// and 70 give 3.03 and 10.4, so 3 and 10. At 0 and 0 plain rounding would put the maximum at 4,
// but it may not fall below the average rounded up, hence 5.
INSTANTIATE_TEST_SUITE_P(Settings, ThirteenMatches,
                         testing::Values(ConditionLimitCase{false, 100, 100, {0, 13}},
                                         ConditionLimitCase{false, 0, 0, {4, 5}},
                                         ConditionLimitCase{false, 50, 50, {2, 9}},
                                         ConditionLimitCase{false, 100, 0, {0, 5}},
                                         ConditionLimitCase{false, 30, 70, {3, 10}},
                                         // The minimum is cut to the average's integer part, the
                                         // maximum raised to the average rounded up.
                                         ConditionLimitCase{true, 6, 0, {4, 13}},
                                         ConditionLimitCase{true, 2, 10, {2, 5}},
                                         ConditionLimitCase{true, 0, 0, {0, 13}}),
                         [](const testing::TestParamInfo<ConditionLimitCase>& info) {
                             return std::string(info.param.asCounts ? "Counts" : "Percent") + "_" +
                                    numbername(info.param.first) + "_" +
                                    numbername(info.param.second);
                         });

TEST(TipCountLimits, WithoutMatchesAreEmpty) {
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(tipcountlimits(0.0f, 100, 100, 0, false), (CountRange{0, 0}));
    EXPECT_EQ(tipcountlimits(0.0f, 0, 0, 0, true), (CountRange{0, 0}));
}

// ---- Duplicates -----------------------------------------------------------------------------

struct ColumnCase {
    int matches;
    std::pair<int, int> columns;
};

class DuplicatesColumns : public testing::TestWithParam<ColumnCase> {};

// Both arguments are equal here. The first decides how many rows the first column offers, the
// second how many matches are spread over the two columns.
TEST_P(DuplicatesColumns, HoldSixRowsUpToFourteenMatchesAndNineAbove) {
    EXPECT_EQ(duplicatescolumns(GetParam().matches, GetParam().matches), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(Matches, DuplicatesColumns,
                         testing::Values(ColumnCase{8, {6, 2}}, ColumnCase{14, {6, 8}},
                                         ColumnCase{15, {9, 6}}, ColumnCase{20, {9, 11}},
                                         ColumnCase{2, {2, 0}}),
                         [](const testing::TestParamInfo<ColumnCase>& info) {
                             return "Matches" + numbername(info.param.matches);
                         });

TEST(DuplicatesColumns, KeepTheirRowsWhenTheMatchesChangeLater) {
    // The six rows chosen for 13 matches stay when 20 are spread, so the second column takes 14.
    // In the next line the nine rows chosen for 20 are cut to the 4 matches there are.
    EXPECT_EQ(duplicatescolumns(13, 20), (std::pair{6, 14}));
    EXPECT_EQ(duplicatescolumns(20, 4), (std::pair{4, 0}));
}

TEST(DuplicatesRows, LeaveAGapAfterEveryThirdRow) {
    // Rows are 15 pixels apart, so row 2 is at 74 + 30 = 104. Row 3 would be at 119 and moves to
    // 123 by the gap of 4. A second argument of 2 adds 6 pixels there, as much as 2 for each of
    // the three rows above.
    EXPECT_EQ(duplicatesrowtop(0, 0), 74);
    EXPECT_EQ(duplicatesrowtop(2, 0), 104);
    EXPECT_EQ(duplicatesrowtop(3, 0), 123);
    EXPECT_EQ(duplicatesrowtop(3, 2), 129);
}

// ---- Recorded shapes ------------------------------------------------------------------------

struct Shape {
    char kind; // 'R' rectangle, 'L' line
    int x1;
    int y1;
    int x2; // width of a rectangle
    int y2; // height of a rectangle
    PaintColour pen;
    PaintColour brush;
};

// Keeps the colours as current state and copies them into each shape as it is drawn, so later
// colour changes leave recorded shapes alone. Shapes stay in call order, and nothing is cut to the
// clip, so those outside it are recorded too.
class ShapeRecorder : public ShapePainter {
public:
    void SetPen(const PaintColour& colour) override { pen = colour; }
    void SetBrush(const PaintColour& colour) override { brush = colour; }
    void DrawRectangle(int x, int y, int width, int height) override {
        shapes.push_back({'R', x, y, width, height, pen, brush});
    }
    void DrawLine(int x1, int y1, int x2, int y2) override {
        shapes.push_back({'L', x1, y1, x2, y2, pen, brush});
    }
    void SetClip(int x, int y, int width, int height) override { clip = {x, y, width, height}; }

    std::vector<Shape> Rectangles() const { return Of('R'); }
    std::vector<Shape> Lines() const { return Of('L'); }
    // The horizontal lines that start at x on row y.
    std::vector<Shape> RowLines(int x, int y) const {
        std::vector<Shape> found;
        for (const Shape& s : shapes)
            if (s.kind == 'L' && s.y1 == y && s.y2 == y && s.x1 == x)
                found.push_back(s);
        return found;
    }

    std::vector<Shape> shapes;
    std::array<int, 4> clip{};

private:
    std::vector<Shape> Of(char kind) const {
        std::vector<Shape> found;
        std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(found),
                     [kind](const Shape& s) { return s.kind == kind; });
        return found;
    }

    PaintColour pen;
    PaintColour brush;
};

// A chart rectangle reduced to what the expectations list; the height is left out because barsof
// checks it against chartBarHeight.
struct Bar {
    wxString colour;
    int x;
    int y;
    int width;
    bool operator==(const Bar&) const = default;
};

std::vector<Bar> barsof(const ShapeRecorder& painter) {
    std::vector<Bar> bars;
    for (const Shape& s : painter.Rectangles()) {
        EXPECT_EQ(s.y2, chartBarHeight);
        bars.push_back({s.brush.name, s.x1, s.y1, s.x2});
    }
    return bars;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Bar.
void PrintTo(const Bar& bar, std::ostream* out) {
    *out << bar.colour << " x " << bar.x << " y " << bar.y << " width " << bar.width;
}

// The limits are the ThirteenMatches results for 50/50, 0/0 and 30/70 percent. The coloured flag
// keeps its default, which the tests with named colours depend on.
TipCountChart thirteenmatches() {
    TipCountChart chart;
    chart.x = 1000;
    chart.rowTop = {100, 200, 300};
    chart.averageTop = 400;
    chart.matches = 13;
    chart.averages.fill(13.0f / 3.0f);
    chart.limits = {CountRange{2, 9}, CountRange{4, 5}, CountRange{3, 10}};
    return chart;
}

// One match is 15 pixels wide, 195 for all 13. The first row grows from the left: the minimum 2
// takes 30 pixels and the range up to 9 adds 105. The third grows from the right edge at 1195: its
// minimum 3 starts at 1150, its maximum 10 at 1195 - 150 = 1045. In the middle row 7 + 60 + 8
// makes the 75 pixels of the maximum 5.
TEST(TipCountChart, DrawsTheRangesAroundTheAverageLine) {
    ShapeRecorder painter;
    drawtipcountchart(painter, thirteenmatches());
    // Each tip holds 65 pixels of the average line.
    const std::vector<Bar> expected{
        {"LIME GREEN", 1000, 100, 30},
        {"GREEN", 1030, 100, 105},
        {"GREEN", 1000, 400, 65},
        {"MEDIUM SLATE BLUE", 1065, 400, 65},
        {"RED", 1130, 400, 65},
        // The minimum block is centred on the middle segment; the range around it starts 5
        // pixels left of the segment, half of what the maximum adds to it.
        {"MEDIUM BLUE", 1067, 200, 60},
        {"MEDIUM SLATE BLUE", 1060, 200, 7},
        {"MEDIUM SLATE BLUE", 1127, 200, 8},
        {"VIOLET RED", 1150, 300, 45},
        {"RED", 1045, 300, 105},
    };
    EXPECT_EQ(barsof(painter), expected);
    EXPECT_EQ(painter.shapes.front().pen, PaintColour::Rgb(0, 0, 0));
}

TEST(TipCountChart, WithoutMinimumsDrawsOneBarPerRow) {
    TipCountChart chart = thirteenmatches();
    chart.limits = {CountRange{0, 13}, CountRange{0, 13}, CountRange{0, 13}};
    ShapeRecorder painter;
    drawtipcountchart(painter, chart);
    const std::vector<Bar> bars = barsof(painter);
    // Three rows and the three segments of the average line; a minimum of 0 draws no block of its
    // own. The order is that of the drawing, so the average segments are bars 1 to 3.
    ASSERT_EQ(bars.size(), 6u);
    EXPECT_EQ(bars[0], (Bar{"GREEN", 1000, 100, 195}));
    EXPECT_EQ(bars[4], (Bar{"MEDIUM SLATE BLUE", 1000, 200, 195}));
    EXPECT_EQ(bars[5], (Bar{"RED", 1000, 300, 195}));
}

TEST(TipCountChart, IsGreyWhenNotColoured) {
    TipCountChart chart = thirteenmatches();
    chart.coloured = false;
    ShapeRecorder painter;
    drawtipcountchart(painter, chart);
    ASSERT_EQ(painter.shapes.size(), 10u);
    for (const Shape& shape : painter.shapes) {
        EXPECT_EQ(shape.brush, PaintColour::Named("LIGHT GREY"));
        EXPECT_EQ(shape.pen, PaintColour::Rgb(105, 105, 105));
    }
}

// ---- Probability ----------------------------------------------------------------------------

TEST(ProbabilityScale, TheTypicalExample) {
    const ProbabilityScaleView scale = typicalprobabilityscale();
    EXPECT_EQ(scale, (ProbabilityScaleView{400, 250, 500, 360, 460, 110, ScaleState::typical}));
    const ProbabilityCurve curve = probabilitycurve(scale);
    ASSERT_FALSE(curve.error);
    // Smaller values lie higher up. Rows 50 to 262 stand for 250 to 500, which is 0.848 rows for a
    // step of 1: 360 is at 50 + 93.3, so row 143, 460 at 50 + 178.1, so row 228, and the centre
    // 400 at 50 + 127.2, so row 177.
    EXPECT_EQ(curve.firstRow, 143);
    EXPECT_EQ(curve.lastRow, 228);
    EXPECT_EQ(curve.centreRow, 177);
    ASSERT_EQ(curve.widths.size(), 86u);
    EXPECT_EQ(*std::max_element(curve.widths.begin(), curve.widths.end()), 110);
    EXPECT_EQ(curve.widths[177 - 143], 110);
    // Falling on both flanks, to a tail a tenth of the peak.
    EXPECT_TRUE(std::is_sorted(curve.widths.begin(), curve.widths.begin() + 35));
    // Both sorted ranges include index 34, the peak, so the order is checked right up to it from
    // either side.
    EXPECT_TRUE(std::is_sorted(curve.widths.begin() + 34, curve.widths.end(), std::greater<>()));
    EXPECT_LT(curve.widths.front(), 20);
    EXPECT_LT(curve.widths.back(), 20);
}

TEST(ProbabilityScale, EstimatesTheLinesOfAnOutdatedDistribution) {
    // With false the last two arguments have no effect: the lines are estimated, here at 360 and
    // 460, and the state says so.
    const ProbabilityScaleView scale = probabilityscaleof(400, 250, 500, false, 0, 0);
    EXPECT_EQ(scale, (ProbabilityScaleView{400, 250, 500, 360, 460, 110, ScaleState::expected}));
    const ProbabilityScaleView current = probabilityscaleof(380, 300, 480, true, 350, 360);
    EXPECT_EQ(current, (ProbabilityScaleView{380, 300, 480, 350, 360, 128, ScaleState::current}));
    // The peak gets narrower as the lines move apart: 128 pixels at a distance of 10, 110 at 100,
    // 93 at 600 and 92 at 800.
    EXPECT_EQ(probabilityscaleof(380, 300, 480, true, 200, 800).peakWidth, 93);
    EXPECT_EQ(curvepeakwidth(100, 900), 92);
}

TEST(ProbabilityScale, DegenerateValuesGiveTheTypicalExample) {
    // In turn: a scale whose ends coincide, lines that coincide, a centre on the lower end and a
    // centre on the upper end. Passing true does not save them; the whole view is replaced, state
    // included.
    for (const auto& values :
         {std::array<int, 5>{400, 400, 400, 300, 500}, std::array<int, 5>{400, 250, 500, 380, 380},
          std::array<int, 5>{250, 250, 500, 300, 400},
          std::array<int, 5>{500, 250, 500, 300, 400}}) {
        EXPECT_EQ(probabilityscaleof(values[0], values[1], values[2], true, values[3], values[4]),
                  typicalprobabilityscale());
    }
    // A first count of 0 gives no scale, however wide the range. With 5 of 13 the two ends have to
    // differ; with 13 of 13 equal ends are accepted.
    EXPECT_FALSE(chancesgivescale(0, 13, 250, 500));
    EXPECT_FALSE(chancesgivescale(5, 13, 300, 300));
    EXPECT_TRUE(chancesgivescale(5, 13, 300, 310));
    EXPECT_TRUE(chancesgivescale(13, 13, 300, 300));
}

TEST(ProbabilityScale, ACentreOutsideTheLinesCannotBeDrawn) {
    ProbabilityScaleView scale{450, 250, 500, 300, 400, 110, ScaleState::current};
    EXPECT_TRUE(probabilitycurve(scale).error);
}

struct MarkCase {
    std::string name;
    bool perMille;
    int minimum;
    int maximum;
    ProbabilityMarks marks;
};

class ProbabilityMarksOf : public testing::TestWithParam<MarkCase> {};

TEST_P(ProbabilityMarksOf, TheTypicalScale) {
    const MarkCase& c = GetParam();
    EXPECT_EQ(probabilitymarks(c.perMille, c.minimum, c.maximum, 400, 250, 500), c.marks);
}

// The band of the centre is 395 to 405. Slider 50 goes halfway from it to each end: 395 - 72.5 =
// 322.5 gives 323, and 405 + 47.5 = 452.5 gives 452. In per mille a minimum above the band is cut
// to 395 and a maximum below it raised to 405, so the centre stays allowed. Marks at the ends of
// the scale take rows 49 and 263, one outside the frame lines at 50 and 262.
INSTANTIATE_TEST_SUITE_P(
    Values, ProbabilityMarksOf,
    testing::Values(
        // Sliders at 0 keep the band of the centre; at 100 the marks leave the frame lines.
        MarkCase{"sliders 0", false, 0, 0, {395, 405, 173, 182}},
        MarkCase{"sliders 100", false, 100, 100, {250, 500, 49, 263}},
        MarkCase{"sliders 50", false, 50, 50, {323, 452, 112, 222}},
        MarkCase{"zero and above the scale", true, 0, 1000, {250, 500, 49, 263}},
        MarkCase{"minimum above the centre", true, 420, 410, {395, 410, 173, 186}},
        MarkCase{"maximum below the centre", true, 300, 380, {300, 405, 92, 182}},
        // Just above the lowest possible: off the frame line, into the frame.
        MarkCase{"one above the lowest", true, 251, 499, {251, 499, 51, 261}}),
    [](const testing::TestParamInfo<MarkCase>& info) { return casename(info.param.name); });

TEST(ProbabilityMarks, ANarrowScaleIsWidenedToTheCentresBand) {
    // The band of 5 on either side of the centre 252 reaches beyond the scale of 250 to 255, so
    // the marks go to 247 and 257 and take the rows of the ends.
    const ProbabilityMarks marks = probabilitymarks(false, 100, 100, 252, 250, 255);
    EXPECT_EQ(marks.allowedMinimum, 247);
    EXPECT_EQ(marks.allowedMaximum, 257);
    EXPECT_EQ(marks.minimumRow, 49);
    EXPECT_EQ(marks.maximumRow, 263);
}

TEST(ProbabilityLabels, ArePushedApartByHalfTheShortfallEach) {
    // Labels need 14 pixels between them. From 100 and 105 the shortfall is 9, whose half is cut
    // to 4, so they end 13 apart. From 100 and 104 it is 10, and they end exactly 14 apart.
    EXPECT_EQ(spreadlabels(100, 105), (std::pair{96, 109}));
    EXPECT_EQ(spreadlabels(100, 104), (std::pair{95, 109}));
    EXPECT_EQ(spreadlabels(100, 114), (std::pair{100, 114}));
    EXPECT_EQ(spreadlabels(100, 150), (std::pair{100, 150}));
}

TEST(ProbabilityWaves, AreHalfCirclesAlternatelyUpAndDown) {
    // Middle and radius are both 5, and a half circle spans 10 entries. At index 1 the circle is
    // sqrt(25 - 16) = 3 above the middle, which gives 8; index 11 is the same point of the
    // downward half and gives 2.
    const std::array<int, 130>& waves = wavetable();
    EXPECT_EQ(waves[0], 5);
    EXPECT_EQ(waves[5], 10);
    EXPECT_EQ(waves[15], 0);
    EXPECT_EQ(waves[1], 8);
    EXPECT_EQ(waves[11], 2);
    EXPECT_EQ(*std::max_element(waves.begin(), waves.end()), 10);
    EXPECT_EQ(*std::min_element(waves.begin(), waves.end()), 0);
}

ProbabilityDrawing typicaldrawing(int minimumRow, int maximumRow, bool enabled) {
    ProbabilityDrawing drawing;
    drawing.x = 10;
    drawing.curve = probabilitycurve(typicalprobabilityscale());
    drawing.minimumRow = minimumRow;
    drawing.maximumRow = maximumRow;
    drawing.enabled = enabled;
    return drawing;
}

TEST(ProbabilityDrawing, ColoursTheCurveInsideAndOutsideTheBracket) {
    ShapeRecorder painter;
    drawprobabilitydistribution(painter, typicaldrawing(173, 182, true));
    EXPECT_EQ(painter.clip, (std::array<int, 4>{486, 35, 152, 242}));
    const PaintColour green = PaintColour::Rgb(0, 255, 0);
    const PaintColour red = PaintColour::Rgb(255, 0, 0);
    const PaintColour black = PaintColour::Rgb(0, 0, 0);
    // The peak row inside the bracket, a row above it outside; each row ends in black.
    const std::vector<Shape> peak = painter.RowLines(497, 177);
    ASSERT_EQ(peak.size(), 1u);
    EXPECT_EQ(peak[0].x2, 497 + 110);
    EXPECT_EQ(peak[0].pen, green);
    ASSERT_EQ(painter.RowLines(497 + 110, 177).size(), 1u);
    EXPECT_EQ(painter.RowLines(497 + 110, 177)[0].pen, black);
    ASSERT_EQ(painter.RowLines(497, 150).size(), 1u);
    EXPECT_EQ(painter.RowLines(497, 150)[0].pen, red);
    // The mark rows carry the bracket only; empty rows are black across.
    ASSERT_EQ(painter.RowLines(487, 173).size(), 1u);
    EXPECT_EQ(painter.RowLines(487, 173)[0].pen, red);
    EXPECT_EQ(painter.RowLines(497, 173).size(), 0u);
    ASSERT_EQ(painter.RowLines(497, 100).size(), 1u);
    EXPECT_EQ(painter.RowLines(497, 100)[0].x2, 627);
    EXPECT_EQ(painter.RowLines(497, 100)[0].pen, black);
    // The scale's frame, green, from 50 to 262; the bracket to the right of it.
    ASSERT_EQ(painter.RowLines(492, 50).size(), 1u);
    EXPECT_EQ(painter.RowLines(492, 50)[0].pen, green);
    EXPECT_EQ(painter.RowLines(637, 182).size(), 1u);
    // The band above the frame reaches down to the minimum mark, the one below starts at the
    // frame; both have wavy edges, besides the frame's and the bracket's vertical lines.
    const std::vector<Shape> bands = painter.Rectangles();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].y1, 45);
    EXPECT_EQ(bands[0].y1 + bands[0].y2, 173);
    EXPECT_EQ(bands[1].y1, 262);
    EXPECT_EQ(bands[1].y1 + bands[1].y2, 267);
    // Equal x1 and x2 mark a vertical line. The wavy edge of a band takes 130 of them, as many as
    // the wave table has entries.
    EXPECT_EQ(std::count_if(painter.shapes.begin(), painter.shapes.end(),
                            [](const Shape& s) { return s.kind == 'L' && s.x1 == s.x2; }),
              2 * 130 + 2 + 1);
}

TEST(ProbabilityDrawing, IsGreyWhileDisabledAndAbsentInTheErrorState) {
    ShapeRecorder painter;
    drawprobabilitydistribution(painter, typicaldrawing(49, 263, false));
    for (const Shape& shape : painter.shapes) {
        EXPECT_NE(shape.pen, PaintColour::Rgb(0, 255, 0));
        EXPECT_NE(shape.pen, PaintColour::Rgb(255, 0, 0));
        EXPECT_NE(shape.pen, PaintColour::Rgb(0, 0, 0));
    }
    EXPECT_EQ(painter.RowLines(497, 177)[0].pen, PaintColour::Rgb(137, 137, 137));
    ProbabilityDrawing broken = typicaldrawing(49, 263, true);
    // The rows and widths stay valid, so the flag alone is what suppresses the drawing.
    broken.curve.error = true;
    ShapeRecorder nothing;
    drawprobabilitydistribution(nothing, broken);
    EXPECT_TRUE(nothing.shapes.empty());
}

// ---- Limits ---------------------------------------------------------------------------------

TEST(LimitRows, TheFilterMovedUpFourTimesLeadsWithItsLimit) {
    // The order says which condition stands in a row, the choices which limit that row shows.
    // Moving by +1 swaps a row with the one above it in both arrays, so a limit travels with its
    // condition.
    LimitRows rows;
    rows.choices = {2, 3, 4, 5, 6};
    for (int row = 4; row > 0; --row)
        EXPECT_TRUE(movelimitrow(rows, row, +1));
    EXPECT_EQ(rows.order, (std::array<int, 5>{4, 0, 1, 2, 3}));
    EXPECT_EQ(rows.choices, (std::array<int, 5>{6, 2, 3, 4, 5}));
    EXPECT_EQ(limitsbycondition(rows), (std::array<int, 5>{2, 3, 4, 5, 6}));
}

TEST(LimitRows, ARotationOfThreeRowsKeepsEveryLimitWithItsCondition) {
    LimitRows rows;
    rows.choices = {7, 8, 9, 1, 0};
    // The order goes from 0,1,2 through 0,2,1 and 2,0,1 to 2,1,0, and the choices end as 9,8,7 in
    // these rows. Reading them by condition gives the starting values again.
    EXPECT_TRUE(movelimitrow(rows, 2, +1));
    EXPECT_TRUE(movelimitrow(rows, 1, +1));
    EXPECT_TRUE(movelimitrow(rows, 1, -1));
    EXPECT_EQ(rows.order, (std::array<int, 5>{2, 1, 0, 3, 4}));
    EXPECT_EQ(limitsbycondition(rows), (std::array<int, 5>{7, 8, 9, 1, 0}));
}

TEST(LimitRows, NoMoveBeyondTheEnds) {
    LimitRows rows;
    EXPECT_FALSE(movelimitrow(rows, 0, +1));
    EXPECT_FALSE(movelimitrow(rows, 4, -1));
    EXPECT_EQ(rows, LimitRows{});
}

TEST(LimitChoice, ALimitBeyondTheMatchesShowsNoEquals) {
    EXPECT_EQ(limitchoice(2, 12), 2);
    EXPECT_EQ(limitchoice(12, 12), 12);
    // A limit above the 12 matches and a negative one both fall back to 12, the same entry as a
    // limit of exactly 12.
    EXPECT_EQ(limitchoice(13, 12), 12);
    EXPECT_EQ(limitchoice(-1, 12), 12);
}

} // namespace
