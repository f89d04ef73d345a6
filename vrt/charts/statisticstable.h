// The statistics window without its window: per match the chances and the lines with each tip,
// the sums of tips, results and correct tips, the lines by probability class with the marks of
// the results' mean chance, the lines by number of correct tips, and the lengths that place all
// of it, derived from the text scale of the main view.
#pragma once

#include <array>
#include <functional>
#include <vector>
#include <wx/string.h>

class TipsDocumentModel;

// The lengths of the window, in pixels, for one text scale (per cent).
struct StatisticsLengths {
    explicit StatisticsLengths(int textScale);

    // The tip columns widen to fit a number `textWidth` pixels wide; the chart follows them.
    void WidenTipColumns(int textWidth);
    // The chance columns widen, when they need to, to fit a chance `textWidth` pixels wide with a
    // gap before it, so that no chance runs into the name or the chance left of it; the tip
    // columns and the chart follow them.
    void WidenChanceColumns(int textWidth);
    // Four tip columns when the document has empty tips, else three.
    void SetTipColumns(int columns);
    // The value column of the correct tips takes at least `width` pixels.
    void WidenValueColumn(int width);
    // The names take `width` pixels, at least their usual room and at most twice it; the columns
    // and the chart right of them follow.
    void WidenNames(int width);
    int NameWidth() const { return s + nameExtra; }
    // The labels of the marks, `width` pixels wide at most, stand inside the chart's frame right
    // of the marks' lines with a gap on either side: the chart widens when they need it.
    void FitMarkerLabels(int width);
    // The right edge of the marks' labels and the end of the longest mark line.
    int MarkerLabelRight() const { return chartX + chartWidth - 5; }
    int MarkerLinesRight() const { return chartX + barMax + 15; }

    // The right edges of chance column k (0..2) and tip column k (0..3).
    int ChanceEnd(int k) const { return chanceOrigin + (k + 1) * chanceWidth; }
    int TipEnd(int k) const { return tipOrigin + (k + 1) * tipWidth; }
    // The top of the row of match i (from 0): a gap after every third match.
    int MatchY(int i) const { return top + i * row + (i / 3) * gap; }

    int s;
    int top;
    int row;
    int gap;
    int headerY;
    int numberRight;
    int nameX;
    int chanceOrigin;
    int chanceWidth;
    int tipOrigin;
    int tipWidth;
    int tipColumns = 3;
    int chartX;
    int bar;
    int barMax;
    int chartWidth;
    int tableY;
    int valueWidth;
    int nameExtra = 0;

private:
    void PlaceChart() { chartX = s * 70 / 100 + tipOrigin + tipColumns * tipWidth; }
};

// One match row: the texts and what colours and slants them.
struct StatisticsMatchRow {
    wxString number;
    wxString name;
    // The name was made up ("Match 3") because the match has none: drawn in italics.
    bool generatedName = false;
    // Over- or underbetting moved the match's chances: drawn in italics.
    bool adjustedChances = false;
    // The column of the result, drawn red; -1 without a result that counts.
    int result = -1;
    std::array<int, 3> chances{-1, -1, -1};
    // Lines with tip 1, X, 2 and with an empty tip; -1 none.
    std::array<int, 4> tips{-1, -1, -1, -1};
    std::array<wxString, 3> chanceTexts;
    std::array<wxString, 4> tipTexts;
};

// "Sum", "Results" or "Correct Tips": a value and a share per tip.
struct StatisticsSummaryRow {
    wxString title;
    std::array<int, 3> values{};
    // A match with chances lacks its result: the row shows "n.a.".
    bool incomplete = false;
    std::array<wxString, 3> valueTexts;
    std::array<wxString, 3> shareTexts;
};

// A mark of the results' mean chance in the probability chart: 0 the mean of the results when
// all are known; 1 and 2 the lowest and highest mean the missing results allow; 3 and 4 the same
// with the interim results counted.
struct StatisticsMarker {
    int value = -1;
    // -2 none, -1 above the chart (below the lowest probability), 0..15, 16 below the chart.
    int probabilityClass = -2;
    wxString text;
};

inline constexpr int statisticsMarkers = 5;

// The text of a mark's label starts this far above the label's y.
inline constexpr int markerLabelRise = 7;

// Where the marks lie: the y of every line and of its label; a mark that is not drawn keeps -1.
struct MarkerPlacement {
    std::array<int, statisticsMarkers> lineY{-1, -1, -1, -1, -1};
    std::array<int, statisticsMarkers> labelY{-1, -1, -1, -1, -1};
    bool Shown(int marker) const { return lineY[marker] != -1; }
};

// Everything the window shows of a document, read at once.
class StatisticsFigures {
public:
    void Read(const TipsDocumentModel& doc, bool decimalComma);

    int Matches() const { return static_cast<int>(rows.size()); }
    // How many of the summary rows are drawn (0..3); the chart, the correct tips and the source
    // line come only with all three.
    int ShownSummaryRows() const;
    // The largest of the nine summary numbers.
    int LargestSummary() const;
    // The bar of class c (0..15) when the longest is `barMax` pixels: at least 4 with lines.
    int BarLength(int c, int barMax) const;
    // The class that holds the results' mean chance, -1 when none does.
    int MeanClass() const;
    // The mark lines and labels of the chart that the lengths place, for texts `textHeight`
    // pixels high. A mark below the lowest probability stands between the chart's heading and
    // its frame; the labels stand inside the frame.
    MarkerPlacement PlaceMarkers(const StatisticsLengths& lengths, int textHeight) const;

    std::vector<StatisticsMatchRow> rows;
    std::array<StatisticsSummaryRow, 3> summary;
    // "%d:" with 0 .. the number of matches.
    std::vector<wxString> numberLabels;
    // The tip characters over the chance and tip columns, "-" over the empty tips.
    std::array<wxString, 4> tipHeaders;
    bool emptyTips = false;
    bool tipsUpToDate = false;
    bool linesRemoved = false;
    bool fromTextImport = false;
    int lines = 0;

    // The probability chart.
    int lowest = 0;
    int highest = 0;
    wxString lowestText;
    wxString highestText;
    int largestClass = 0;
    std::array<int, 16> classLines{};
    std::array<int, 16> classBounds{};
    std::array<StatisticsMarker, statisticsMarkers> markers;

    // The correct tips: the title, the counts of 0 .. N correct tips and the most any line has.
    wxString correctTitle;
    std::vector<wxString> correctCounts;
    int mostCorrect = 0;

private:
    void ReadMatches(const TipsDocumentModel& doc, bool decimalComma);
    void ReadResults(const TipsDocumentModel& doc);
    void WriteSummaryTexts(bool decimalComma);
    void ReadChart(const TipsDocumentModel& doc, bool decimalComma);
    void ReadCorrectTips(const TipsDocumentModel& doc, bool decimalComma);
    int ClassLower(int c) const;
    int ClassWidth(int c) const;
    int MarkerLine(const StatisticsMarker& marker, const StatisticsLengths& lengths,
                   int textHeight) const;
};

// The title over the match table and its x: "Chances and Tips" when it ends before the chance
// columns (it starts left of the match numbers' right edge by the width of "20" with fewer than
// 20 matches), else "Chances". `measure` gives the width of a text in the title's font.
struct StatisticsTitle {
    wxString text;
    int x;
};
StatisticsTitle statisticstabletitle(const StatisticsLengths& lengths, int matches,
                                     const std::function<int(const wxString&)>& measure);

// Where entry k of the correct tips stands when there are entries 0..last, for `matches`
// matches: the right edge of its number label and the top of its text. The higher numbers fill
// the left column, each column ascending upwards.
struct CorrectTipsCell {
    int x;
    int y;
};
CorrectTipsCell correcttipscell(const StatisticsLengths& lengths, int matches, int last, int k);
// The height of the correct tips' box.
int correcttipsboxheight(const StatisticsLengths& lengths, int matches);
