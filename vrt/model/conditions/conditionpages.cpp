/*
 * Computes the geometry behind the pages for conditions and draws two of their pictures through a
 * ShapePainter. For the probability page the values pass through a chain: probabilityscaleof
 * settles the scale, probabilitycurve turns it into one width per pixel row, probabilitymarks
 * places the allowed limits, and drawprobabilitydistribution paints the result. Both curve and
 * marks rely on probabilityrow, though the marks may use a widened scale. The remaining functions
 * lay out rows and reorder limits without drawing.
 */
#include "vrt/model/conditions/conditionpages.h"

#include "cmn/core/cmnglobals.h"

#include <algorithm>
#include <cmath>

// ---- Duplicates page ------------------------------------------------------------------------

int duplicatesrowspercolumn(int matches) {
    // The integer division keeps the result a multiple of three, so groups of three are not split,
    // and never below six: 13 matches give 3 * (16 / 6) = 6, and 15 give 9.
    return std::max(6, 3 * ((matches + 3) / 6));
}

std::pair<int, int> duplicatescolumns(int builtFor, int matches) {
    // The split depends on the number of matches the page was built for, not on the current one.
    // Built for 13, the page shows 13 matches as 6 and 7, and 4 matches as 4 and 0.
    const int rows = duplicatesrowspercolumn(builtFor);
    return {std::min(matches, rows), std::max(0, matches - rows)};
}

int duplicatesrowtop(int row, int extra) {
    // Four extra pixels follow each group of three rows: with extra 0, row 2 starts at 104 and row
    // 3 at 123.
    return (15 + extra) * row + 4 * (row / 3) + 74;
}

// ---- Tip-count pages ------------------------------------------------------------------------

namespace {

class ChartBars {
public:
    ChartBars(ShapePainter& painter, const TipCountChart& chart)
        : painter(painter), coloured(chart.coloured) {
        // The pen is set once for all bars; Bar changes only the brush.
        painter.SetPen(chart.coloured ? PaintColour::Rgb(0, 0, 0)
                                      : PaintColour::Rgb(105, 105, 105));
    }

    void Bar(int brush, int x, int y, int width) {
        painter.SetBrush(
            PaintColour::Named(coloured ? astrBrushColours[brush] : strDisabledBrushColour));
        painter.DrawRectangle(x, y, width, chartBarHeight);
    }

private:
    ShapePainter& painter;
    const bool coloured;
};

} // namespace

void drawtipcountchart(ShapePainter& painter, const TipCountChart& chart) {
    ChartBars bars(painter, chart);
    const int x = chart.x;
    const int w0 = static_cast<int>(chart.averages[0] * chartMatchWidth);
    const int w1 = static_cast<int>(chart.averages[1] * chartMatchWidth);
    const int full = chart.matches * chartMatchWidth;
    // The third segment takes what truncating the first two left over, so the average bar fills
    // the full width exactly.
    const int w2 = full - w0 - w1;
    const auto width = [](int count) { return count * chartMatchWidth; };

    // Brushes go in pairs: 0, 2 and 4 paint a row's required minimum, 1, 3 and 5 the room up to
    // its maximum.
    const CountRange& row0 = chart.limits[0];
    if (row0.minimum > 0)
        bars.Bar(0, x, chart.rowTop[0], width(row0.minimum));
    bars.Bar(1, x + width(row0.minimum), chart.rowTop[0], width(row0.maximum - row0.minimum));

    bars.Bar(1, x, chart.averageTop, w0);
    bars.Bar(3, x + w0, chart.averageTop, w1);
    bars.Bar(5, x + w0 + w1, chart.averageTop, w2);

    // The room beyond the average is shared left and right as the other two segments are.
    const CountRange& row1 = chart.limits[1];
    // The minimum block is centred on the middle segment of the average bar.
    const int middle = x + w0 + w1 / 2;
    const int blockLeft = middle - width(row1.minimum) / 2;
    const int blockRight = blockLeft + width(row1.minimum);
    // With w0 = 60, w1 = 40, w2 = 30 and a maximum 100 wide, the excess of 60 puts 60 * 60 / 90 =
    // 40 to the left, so the bar runs from x + 20 to x + 120. When both outer segments are empty
    // the division would be by zero, and the bar starts at x.
    const int start = w0 + w2 == 0 ? x : x + w0 - (width(row1.maximum) - w1) * w0 / (w0 + w2);
    const int end = start + width(row1.maximum);
    if (row1.minimum > 0) {
        bars.Bar(2, blockLeft, chart.rowTop[1], width(row1.minimum));
        bars.Bar(3, start, chart.rowTop[1], blockLeft - start);
        bars.Bar(3, blockRight, chart.rowTop[1], end - blockRight);
    } else {
        bars.Bar(3, start, chart.rowTop[1], end - start);
    }

    const CountRange& row2 = chart.limits[2];
    // This row is the mirror image of the first: the minimum ends at the right edge and the room
    // extends to its left.
    const int blockStart = x + full - width(row2.minimum);
    if (row2.minimum > 0)
        bars.Bar(4, blockStart, chart.rowTop[2], width(row2.minimum));
    const int rest = width(row2.maximum - row2.minimum);
    bars.Bar(5, blockStart - rest, chart.rowTop[2], rest);
}

// ---- Probability page -----------------------------------------------------------------------

ProbabilityScaleView typicalprobabilityscale() {
    return {};
}

bool chancesgivescale(int matchesWithChances, int matches, int lowest, int highest) {
    // If every match has chances, equal extremes are accepted here; probabilityscaleof then falls
    // back to the typical scale.
    return matchesWithChances == matches || (matchesWithChances > 0 && lowest != highest);
}

// The narrower the spread of the lines, the wider the peak: a spread of 100 gives 20 + 90 = 110.
// The upper bound of 128 stays within the 130 columns of the drawing. The two values must differ,
// which probabilityscaleof checks before the call.
int curvepeakwidth(int linesLowest, int linesHighest) {
    const int width = static_cast<int>(2000.0 / (linesHighest - linesLowest) + 90.0);
    return std::clamp(width, 92, 128);
}

ProbabilityScaleView probabilityscaleof(int centre, int lowest, int highest, bool linesCurrent,
                                        int linesLowest, int linesHighest) {
    ProbabilityScaleView scale{
        centre, lowest, highest, linesLowest, linesHighest, 0, ScaleState::current};
    if (!linesCurrent) {
        // Without current lines their extremes are estimated. For centre 300 on a scale from 0 to
        // 600 this gives 220 and 480; multiplying before dividing keeps the integer precision.
        scale.linesLowest = lowest + (centre - lowest) * 110 / 150;
        scale.linesHighest = highest - (highest - centre) * 40 / 100;
        scale.state = ScaleState::expected;
    }
    // Equal extremes would lead to a division by zero further on, and a centre on the edge of the
    // scale leaves no room on one side.
    if (lowest == highest || scale.linesLowest == scale.linesHighest || centre == lowest ||
        highest == centre)
        return typicalprobabilityscale();
    scale.peakWidth = curvepeakwidth(scale.linesLowest, scale.linesHighest);
    return scale;
}

// The range must not be zero. The lowest value falls on scaleTopRow, the highest on scaleTopRow +
// scaleRowRange, one row past the frame's bottom line.
int probabilityrow(int value, int lowest, int range) {
    return (value - lowest) * scaleRowRange / range + scaleTopRow;
}

namespace {

// The width of a row `step` rows from the peak on a flank of `rows` rows, the other flank
// having `otherRows`: a hyperbolic secant, stretched on the shorter flank.
int flankwidth(double peak, int step, int rows, int otherRows) {
    // At step 0 the width is the full peak; towards the end of the flank x nears 4.2, where about
    // 3 percent is left. For a peak of 120, step 5 of 10 gives x = 2.1 and a width of 28. The
    // callers' loops do not run for an empty flank, so rows is above zero.
    const double x = step * 4.2 / rows;
    const double ratio = static_cast<double>(otherRows) / rows;
    // The stretch slows the fall near the peak and fades to 1 at x = 4.2. With 10 rows against 20
    // it is 3.1 at x = 2.1, and the width there becomes 96 instead of 28.
    const double stretch = rows < otherRows ? (4.2 - x) * ratio * 0.25 * 2 * (ratio - 1) + 1 : 1;
    return static_cast<int>(peak / std::cosh(x / stretch));
}

} // namespace

ProbabilityCurve probabilitycurve(const ProbabilityScaleView& scale) {
    ProbabilityCurve curve;
    const int range = scale.highest - scale.lowest;
    if (range <= 0) {
        curve.error = true;
        return curve;
    }
    curve.firstRow = probabilityrow(scale.linesLowest, scale.lowest, range);
    curve.lastRow = probabilityrow(scale.linesHighest, scale.lowest, range);
    curve.centreRow = probabilityrow(scale.centre, scale.lowest, range);
    // Both end rows belong to the curve.
    const int rows = curve.lastRow - curve.firstRow + 1;
    if (rows < 1) {
        curve.error = true;
        return curve;
    }
    curve.widths.assign(static_cast<std::size_t>(rows), 0);
    const auto set = [&curve](int row, int width) {
        // A centre outside the range of the lines lands beyond the vector; the error flag then
        // makes the drawing skip the curve altogether.
        const int index = row - curve.firstRow;
        if (index < 0 || index >= static_cast<int>(curve.widths.size())) {
            curve.error = true;
            return;
        }
        curve.widths[static_cast<std::size_t>(index)] = width;
    };
    const double peak = static_cast<float>(scale.peakWidth);
    const int above = curve.centreRow - curve.firstRow;
    const int below = curve.lastRow - curve.centreRow;
    set(curve.centreRow, scale.peakWidth);
    // The flank below passes j - 1 and the one above k, so both start at step 0 and the rows next
    // to the centre have the full peak width too.
    for (int j = 1; j <= below; ++j)
        set(curve.centreRow + j, flankwidth(peak, j - 1, below, above));
    for (int k = 0; k < above; ++k)
        set(curve.centreRow - 1 - k, flankwidth(peak, k, above, below));
    return curve;
}

ProbabilityMarks probabilitymarks(bool perMille, int minimum, int maximum, int centre, int lowest,
                                  int highest) {
    ProbabilityMarks marks;
    if (perMille) {
        // Here the limits are values on the scale itself, kept inside it and at least 5 away from
        // the centre: with centre 100, a minimum of 98 becomes 95.
        marks.allowedMinimum = minimum < lowest ? lowest : std::min(minimum, centre - 5);
        marks.allowedMaximum = maximum < centre + 5 ? centre + 5 : std::min(maximum, highest);
    } else {
        // Here the limits are percentages of the way from 5 beside the centre to the end of the
        // scale: centre 100, lowest 45 and minimum 40 give 95 - 50 * 40 / 100 = 75.
        marks.allowedMinimum = centre - 5 - (centre - 5 - lowest) * minimum / 100;
        marks.allowedMaximum = centre + 5 + (highest - (centre + 5)) * maximum / 100;
    }
    int bottom = lowest;
    int top = highest;
    // If the margin of 5 reaches past the scale, the scale is widened on that side. The range is
    // therefore at least 10 and safe as a divisor.
    if (centre - 5 < lowest) {
        bottom = centre - 5;
        marks.allowedMinimum = centre - 5;
    }
    if (centre + 5 > highest) {
        top = centre + 5;
        marks.allowedMaximum = centre + 5;
    }
    const int range = top - bottom;
    const auto row = [bottom, range](int value) { return probabilityrow(value, bottom, range); };
    marks.minimumRow = std::clamp(row(marks.allowedMinimum), scaleTopRow - 1, row(centre - 5));
    marks.maximumRow =
        std::clamp(row(marks.allowedMaximum), row(centre + 5), scaleTopRow + scaleRowRange);
    // Not on the frame lines.
    if (marks.minimumRow == scaleTopRow)
        marks.minimumRow = marks.allowedMinimum > lowest ? scaleTopRow + 1 : scaleTopRow - 1;
    // A mark on the bottom frame line moves up one row; one at the very end of the scale stays
    // just below the frame.
    if (marks.maximumRow == scaleTopRow + scaleRowRange - 1)
        marks.maximumRow = scaleTopRow + scaleRowRange - 2;
    return marks;
}

std::pair<int, int> spreadlabels(int upper, int lower, int gap) {
    const int shortfall = gap - (lower - upper);
    if (shortfall <= 0)
        return {upper, lower};
    // Both labels give way by half the shortfall: 100 and 110 with a gap of 16 become 97 and 113.
    return {upper - shortfall / 2, lower + shortfall / 2};
}

// Built on the first call and then shared. Half circles of radius 5 alternate above and below a
// height of 5, so the values run from 0 to 10: 10 at index 5 and 0 at index 15.
const std::array<int, 130>& wavetable() {
    static const std::array<int, 130> table = [] {
        std::array<int, 130> heights{};
        for (int k = 0; k < 130; ++k) {
            const int step = k % 10;
            const int t = static_cast<int>(std::sqrt(step * (10 - step)) + 0.5);
            heights[static_cast<std::size_t>(k)] = k % 20 < 10 ? 5 + t : 5 - t;
        }
        return heights;
    }();
    return table;
}

namespace {

// The probability drawing's pens and brushes: black (grey when disabled) for the fill.
class DistributionPens {
public:
    explicit DistributionPens(bool enabled) : enabled(enabled) {}

    PaintColour Fill() const {
        return enabled ? PaintColour::Rgb(0, 0, 0) : PaintColour::Rgb(169, 169, 169);
    }
    PaintColour Line(const PaintColour& colour) const {
        return enabled ? colour : PaintColour::Rgb(105, 105, 105);
    }
    // Green marks curve rows within the allowed limits, red those outside.
    PaintColour Curve(bool inside) const {
        if (!enabled)
            return PaintColour::Rgb(137, 137, 137);
        return inside ? PaintColour::Rgb(0, 255, 0) : PaintColour::Rgb(255, 0, 0);
    }

private:
    const bool enabled;
};

// Horizontal positions are relative to the drawing's x. The distance between curveLeft and
// curveRight has to stay 130, one column per entry of the wave table.
constexpr int curveLeft = 487;
constexpr int curveRight = 617;
constexpr int bandTop = 45;
constexpr int bandBottom = 266;
constexpr int frameBottom = scaleTopRow + scaleRowRange - 1;

} // namespace

void drawprobabilitydistribution(ShapePainter& painter, const ProbabilityDrawing& drawing) {
    const ProbabilityCurve& curve = drawing.curve;
    if (curve.error)
        return;
    const int x = drawing.x;
    const int minRow = drawing.minimumRow;
    const int maxRow = drawing.maximumRow;
    const DistributionPens pens(drawing.enabled);
    // The clip leaves room for the highest waves: 45 - 10 = 35 at the top and 266 + 10 = 276 at
    // the bottom.
    painter.SetClip(x + 476, 35, 627 - 476 + 1, 276 - 35 + 1);
    painter.SetPen(pens.Fill());
    painter.SetBrush(pens.Fill());
    const int width = curveRight - curveLeft;
    painter.DrawRectangle(x + curveLeft, bandTop, width,
                          minRow > scaleTopRow ? minRow - bandTop : 5);
    // Fills the part of the scale above the curve; the row of the minimum is left out for the
    // limit line drawn at the end.
    for (int y = scaleTopRow + 1; y < curve.firstRow; ++y)
        if (y != minRow)
            painter.DrawLine(x + curveLeft, y, x + curveRight, y);
    // The maximum may lie one row below the frame, and the band then starts there.
    const int bandStart = std::max(maxRow, frameBottom);
    painter.DrawRectangle(x + curveLeft, bandStart, width, bandBottom - bandStart + 1);
    for (int y = curve.lastRow + 1; y < frameBottom; ++y)
        if (y != maxRow)
            painter.DrawLine(x + curveLeft, y, x + curveRight, y);
    const std::array<int, 130>& waves = wavetable();
    for (int i = 0; i < 130; ++i) {
        painter.DrawLine(x + curveLeft + i, bandTop - waves[i], x + curveLeft + i, bandTop);
        painter.DrawLine(x + curveLeft + i, bandBottom + waves[i], x + curveLeft + i, bandBottom);
    }
    for (int y = curve.firstRow; y <= curve.lastRow; ++y) {
        if (y == minRow || y == maxRow)
            continue;
        const int rowWidth = curve.widths[static_cast<std::size_t>(y - curve.firstRow)];
        // Each row has two parts, the curve on the left and the fill on the right, so the pen
        // changes twice per row.
        painter.SetPen(pens.Curve(minRow <= y && y <= maxRow));
        painter.DrawLine(x + curveLeft, y, x + curveLeft + rowWidth, y);
        painter.SetPen(pens.Fill());
        painter.DrawLine(x + curveLeft + rowWidth, y, x + curveRight, y);
    }
    // The frame and then the limits come last, so that the fill does not cover them.
    painter.SetPen(pens.Line(PaintColour::Rgb(0, 255, 0)));
    painter.DrawLine(x + 482, scaleTopRow, x + 622, scaleTopRow);
    painter.DrawLine(x + 622, scaleTopRow, x + 622, frameBottom);
    painter.DrawLine(x + 622, frameBottom, x + 482, frameBottom);
    painter.DrawLine(x + 482, frameBottom, x + 482, scaleTopRow);
    painter.SetPen(pens.Line(PaintColour::Rgb(255, 0, 0)));
    painter.DrawLine(x + 477, minRow, x + 627, minRow);
    painter.DrawLine(x + 627, minRow, x + 627, maxRow);
    painter.DrawLine(x + 627, maxRow, x + 476, maxRow);
}

// ---- Limits page ----------------------------------------------------------------------------

int limitchoice(int limit, int matches) {
    // A limit outside 0 to matches turns into matches: with 13 matches, -1 gives 13, while 0 stays
    // 0.
    return limit < 0 || limit > matches ? matches : limit;
}

bool movelimitrow(LimitRows& rows, int row, int direction) {
    // Direction 1 moves the row up and -1 moves it down. A move past either end returns false and
    // changes nothing.
    const int target = row - direction;
    if (row < 0 || row > 4 || target < 0 || target > 4)
        return false;
    std::swap(rows.order[static_cast<std::size_t>(row)],
              rows.order[static_cast<std::size_t>(target)]);
    // The choice travels with its condition; swapping only the order would give the limits to the
    // wrong conditions.
    std::swap(rows.choices[static_cast<std::size_t>(row)],
              rows.choices[static_cast<std::size_t>(target)]);
    return true;
}

std::array<int, 5> limitsbycondition(const LimitRows& rows) {
    // Undoes the row order, which must hold each of 0 to 4 once. Order 2, 0, 1, 3, 4 with choices
    // 5, 6, 7, 8, 9 gives 6, 7, 5, 8, 9.
    std::array<int, 5> limits{};
    for (std::size_t row = 0; row < 5; ++row)
        limits[static_cast<std::size_t>(rows.order[row])] = rows.choices[row];
    return limits;
}
