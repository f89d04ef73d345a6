// The arithmetic of the conditions window's pages, without a window: the rows of the duplicates
// page, the chart of a tip-count page, the scale, curve and marks of the probability page and
// the rows of the limits page. The charts are drawn through a ShapePainter.
#pragma once

#include "vrt/model/conditions/shapepainter.h"
#include "vrt/model/lines/lineanalysis.h"

#include <array>
#include <utility>
#include <vector>

// ---- Duplicates page ------------------------------------------------------------------------

// The rows of the first of the two columns for `matches` matches: three for every six matches
// (rounded), at least six.
int duplicatesrowspercolumn(int matches);
// The shown rows of both columns when the page was built for `builtFor` matches and shows
// `matches`.
std::pair<int, int> duplicatescolumns(int builtFor, int matches);
// The top of row `row` of a column: 15 pixels apart plus `extra`, with a gap of four after
// every third row, as on a ticket.
int duplicatesrowtop(int row, int extra);

// ---- Tip-count pages ------------------------------------------------------------------------

// What a tip-count chart shows: three rows of allowed ranges and the bar of the average line.
struct TipCountChart {
    // Left edge of the chart and the tops of the three rows and of the average bar.
    int x = 0;
    std::array<int, 3> rowTop{};
    int averageTop = 0;
    // The tips in a line, the average of each row's tip and the allowed ranges.
    int matches = 0;
    std::array<float, 3> averages{};
    std::array<CountRange, 3> limits{};
    // Colours, else everything grey: the window is active, the page enabled and not locked.
    bool coloured = true;
};

// Pixels per match and the height of a bar.
inline constexpr int chartMatchWidth = 15;
inline constexpr int chartBarHeight = 12;

// The brushes are the colours astrBrushColours, or all strDisabledBrushColour when grey.
// Row 0 from the left, the average bar split by tip, row 1 around the average's middle
// segment, row 2 from the right.
void drawtipcountchart(ShapePainter& painter, const TipCountChart& chart);

// ---- Probability page -----------------------------------------------------------------------

// Where the shown scale comes from: 0 it cannot be built, 1 the calculated lines, 2 an estimate
// of the lines, 3 the typical example.
enum class ScaleState { error = 0, current = 1, expected = 2, typical = 3 };

// The scale of line probabilities (per mille) and the peak width of the curve (pixels).
struct ProbabilityScaleView {
    int centre = 400;
    int lowest = 250;
    int highest = 500;
    int linesLowest = 360;
    int linesHighest = 460;
    int peakWidth = 110;
    ScaleState state = ScaleState::typical;
    bool operator==(const ProbabilityScaleView&) const = default;
};

// The typical example: a scale of 25.0% to 50.0% around 40.0%, lines 36.0% to 46.0%.
ProbabilityScaleView typicalprobabilityscale();
// Whether the document's chances can give a scale: all matches have chances, or some have and
// the lowest and highest possible line probabilities differ.
bool chancesgivescale(int matchesWithChances, int matches, int lowest, int highest);
// The scale of a document whose lines are current (their lowest and highest probability are
// given) or estimated from the centre; degenerate values give the typical example.
ProbabilityScaleView probabilityscaleof(int centre, int lowest, int highest, bool linesCurrent,
                                        int linesLowest, int linesHighest);
// 2000 / (highest - lowest) + 90 pixels, within 92..128.
int curvepeakwidth(int linesLowest, int linesHighest);

// The rows of the drawing: row 50 is the lowest possible probability, 263 the highest.
inline constexpr int scaleTopRow = 50;
inline constexpr int scaleRowRange = 213;
int probabilityrow(int value, int lowest, int range);

// The curve: one width per row from the lines' lowest to their highest probability, widest at
// the centre's row; `error` when it cannot be built.
struct ProbabilityCurve {
    int firstRow = 0;
    int lastRow = 0;
    int centreRow = 0;
    std::vector<int> widths;
    bool error = false;
};
ProbabilityCurve probabilitycurve(const ProbabilityScaleView& scale);

// The allowed range shown for the page's values (per mille in the count form, slider per cent
// otherwise), and the rows of its minimum and maximum marks.
struct ProbabilityMarks {
    int allowedMinimum = 0;
    int allowedMaximum = 0;
    int minimumRow = 0;
    int maximumRow = 0;
    bool operator==(const ProbabilityMarks&) const = default;
};
ProbabilityMarks probabilitymarks(bool perMille, int minimum, int maximum, int centre, int lowest,
                                  int highest);

// The tops of two labels that stand beside rows `upper` and `lower`: moved apart by half the
// shortfall each when they are less than `gap` apart.
std::pair<int, int> spreadlabels(int upper, int lower, int gap = 14);

// 130 heights of 0 to 10: half circles of radius 5, alternately up and down.
const std::array<int, 130>& wavetable();

// Everything the probability drawing shows, relative to its origin `x`.
struct ProbabilityDrawing {
    int x = 0;
    ProbabilityCurve curve;
    int minimumRow = 0;
    int maximumRow = 0;
    bool enabled = true;
};
void drawprobabilitydistribution(ShapePainter& painter, const ProbabilityDrawing& drawing);

// ---- Limits page ----------------------------------------------------------------------------

// The five rows of the limits page: the condition of each row in priority order and the limit
// chosen in each row's choice (the index of the item; item i shows `matches` - i equals).
struct LimitRows {
    std::array<int, 5> order{0, 1, 2, 3, 4};
    std::array<int, 5> choices{};
    bool operator==(const LimitRows&) const = default;
};
// The item that shows a limit: the last (no equals) for a limit beyond the matches or unset.
int limitchoice(int limit, int matches);
// Moves row `row` up (+1) or down (-1) with its condition and its limit; false when there is
// no row there.
bool movelimitrow(LimitRows& rows, int row, int direction);
// The limit of every condition, by condition number.
std::array<int, 5> limitsbycondition(const LimitRows& rows);
