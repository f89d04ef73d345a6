/*
 * Prepares the statistics table: StatisticsLengths holds the measures of the layout,
 * StatisticsFigures the texts and values read from the document, and the free functions at the end
 * place the title and the box of correct tips. The lengths start from the text scale and are then
 * widened by measured texts; changes to the columns before the chart end with PlaceChart, since
 * the chart's place depends on them. Read fills all figures in one pass and has to run before the
 * query methods. PlaceMarkers then combines figures and lengths into the heights of the marker
 * lines and their labels.
 */
#include "vrt/charts/statisticstable.h"

#include "cmn/core/cmntext.h"
#include "vrt/charts/probabilitychart.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/tips/tiparith.h"

#include <algorithm>
#include <numeric>
#include <wx/translation.h>

namespace {

// A per-mille value as a percentage: 0 as a middle dot, -1 as "n.a.%".
wxString sharetext(int perMille, bool decimalComma) {
    wxString text;
    makeperzentstring(&text, perMille, 10, true, !decimalComma, 1);
    return text;
}

} // namespace

// The base length s grows by 65 for 100 points of text scale: 100 gives 100, 200 gives 165.
// Members are initialised in the order of their declaration, so s must be declared first, and top,
// row and gap before headerY. With s = 100 these are 50, 17, 10 and 23.
StatisticsLengths::StatisticsLengths(int textScale)
    : s((textScale * 65 - 6500) / 100 + 100), top(s / 2), row(s * 17 / 100), gap(s / 10),
      headerY(top - row - gap), numberRight(s * 30 / 100), nameX(s * 35 / 100),
      chanceOrigin(s / 20 + s * 35 / 100 + s), chanceWidth(s * 42 / 100),
      tipOrigin(s * 140 / 100 + s * 35 / 100 + s), tipWidth(s * 42 / 100), bar(s * 12 / 100),
      barMax(s * 215 / 100), chartWidth(s * 280 / 100), tableY(s * 288 / 100), valueWidth(s / 2) {
    PlaceChart();
}

// Sets the width outright, so a shorter text also narrows the columns, unlike the chance columns.
void StatisticsLengths::WidenTipColumns(int textWidth) {
    tipWidth = textWidth + s / 20;
    PlaceChart();
}

void StatisticsLengths::WidenChanceColumns(int textWidth) {
    const int extra = std::max(textWidth + s / 20 - chanceWidth, 0);
    chanceWidth += extra;
    // Three chance columns lie before the tips, so these move by three times the growth: with s =
    // 100 a text of 50 widens each column from 42 to 55 and shifts the tips by 39.
    tipOrigin += 3 * extra;
    PlaceChart();
}

void StatisticsLengths::SetTipColumns(int columns) {
    tipColumns = columns;
    PlaceChart();
}

void StatisticsLengths::WidenValueColumn(int width) {
    valueWidth = std::max(valueWidth, width);
}

void StatisticsLengths::WidenNames(int width) {
    // Subtracting what was already added makes repeated calls replace each other instead of adding
    // up. With s = 100 a width of 130 adds 30, and a later call with 110 takes 20 back. The extra
    // room ends at s.
    const int extra = std::clamp(width - s, 0, s) - nameExtra;
    nameExtra += extra;
    chanceOrigin += extra;
    tipOrigin += extra;
    PlaceChart();
}

void StatisticsLengths::FitMarkerLabels(int width) {
    // Hides the member gap within this method: a fixed distance that does not grow with the text
    // scale.
    const int gap = 6;
    chartWidth = std::max(chartWidth, MarkerLinesRight() - chartX + gap + width + 5);
}

void StatisticsFigures::Read(const TipsDocumentModel& doc, bool decimalComma) {
    // The sums are built with +=, so a second Read would add to the old values without this reset.
    summary = {};
    summary[0].title = _("Sum");
    summary[1].title = _("Results");
    summary[2].title = _("Correct Tips");
    emptyTips = hasemptytips(doc);
    tipsUpToDate = doc.bTipsFitChances;
    linesRemoved = doc.decimation.iKeptLines != doc.iCalcLines;
    fromTextImport = doc.bFromTextImport;
    lines = doc.iCalcLines;
    numberLabels.clear();
    // One label more than matches, because the correct tips count from 0; match m takes label m +
    // 1. ReadMatches needs them filled.
    for (int i = 0; i <= doc.iMatches; ++i)
        numberLabels.push_back(wxString::Format("%d:", i));
    for (int k = 0; k < 3; ++k)
        tipHeaders[k] = doc.TipClassLabel(k, 0);
    tipHeaders[3] = emptyTips ? "-" : "";
    ReadMatches(doc, decimalComma);
    // Without this step the rows for results and correct tips stay at zero, and ShownSummaryRows
    // leaves them out. It must come before WriteSummaryTexts, which turns the sums into texts.
    if (tipsUpToDate)
        ReadResults(doc);
    WriteSummaryTexts(decimalComma);
    ReadChart(doc, decimalComma);
    ReadCorrectTips(doc, decimalComma);
}

void StatisticsFigures::ReadMatches(const TipsDocumentModel& doc, bool decimalComma) {
    rows.assign(static_cast<std::size_t>(doc.iMatches), StatisticsMatchRow{});
    for (int m = 0; m < doc.iMatches; ++m) {
        const Match& match = doc.aMatches[m];
        StatisticsMatchRow& row = rows[m];
        row.number = numberLabels[m + 1];
        row.generatedName = match.strName.empty();
        row.name = row.generatedName ? wxString::Format(_("Match %d"), m + 1) : match.strName;
        row.adjustedChances = match.iOverbetting != 0;
        row.result = match.HasFinalResult() ? match.EffectiveResult() : -1;
        for (int k = 0; k < 3; ++k) {
            row.chances[k] = match.aiChance[0] == -1 ? -1 : match.Chance(k, true);
            row.chanceTexts[k] = sharetext(row.chances[k], decimalComma);
            if (row.chances[k] == 0)
                row.chanceTexts[k] += "   ";
            row.tips[k] = match.aiTipCount[k];
            // The mark -1 for missing tips must not lower the sum.
            if (row.tips[k] != -1)
                summary[0].values[k] += row.tips[k];
        }
        row.tips[3] = match.aiTipCount[0] == -1 && !match.bPooled ? -1 : match.iEmptyCounted;
        // A pooled match shows numbers even where its tips are missing: tips of -1 with 40 empty
        // ones read 0, 0, 0 and 40. Without pooling the missing tips are dashes.
        for (int k = 0; k < 4; ++k)
            row.tipTexts[k] = row.tips[k] == -1 && !match.bPooled
                                  ? wxString("-")
                                  : counttext(std::max(row.tips[k], 0), decimalComma);
    }
}

void StatisticsFigures::ReadResults(const TipsDocumentModel& doc) {
    for (int m = 0; m < doc.iMatches; ++m) {
        const Match& match = doc.aMatches[m];
        if (!match.HasChances(1))
            continue;
        if (!match.HasFinalResult()) {
            // A single match with chances but no final result makes both rows incomplete, and
            // their texts become "n.a." in all columns, although the values go on being counted.
            summary[1].incomplete = summary[2].incomplete = true;
            continue;
        }
        const int result = match.EffectiveResult();
        ++summary[1].values[result];
        summary[2].values[result] += std::max(match.aiTipCount[result], 0);
    }
}

void StatisticsFigures::WriteSummaryTexts(bool decimalComma) {
    for (StatisticsSummaryRow& row : summary) {
        const int total = std::accumulate(row.values.begin(), row.values.end(), 0);
        for (int k = 0; k < 3; ++k) {
            if (row.incomplete) {
                row.valueTexts[k] = _("n.a.");
                row.shareTexts[k] = _("n.a.%");
                continue;
            }
            row.valueTexts[k] = counttext(row.values[k], decimalComma);
            // The factor is a long long, so large tip counts do not overflow before the division.
            // Values of 5, 3 and 2 give 500, 300 and 200 per mille; a total of 0 has no share and
            // must not reach the division.
            row.shareTexts[k] =
                total == 0 ? _("n.a.%")
                           : sharetext(div_arr(row.values[k] * 1000LL, total), decimalComma);
        }
    }
}

void StatisticsFigures::ReadChart(const TipsDocumentModel& doc, bool decimalComma) {
    lowest = doc.iProbDisplayMin;
    highest = doc.iProbDisplayMax;
    lowestText = probabilitytext(lowest, decimalComma);
    highestText = probabilitytext(highest, decimalComma);
    largestClass = doc.iProbClassLinesMax;
    classLines = doc.aiProbClassLines;
    classBounds = doc.aiProbClassBound;
    // The second range differs from the first only by the interim results.
    const bool interimRange = doc.ulInterimMatches != 0;
    for (int i = 0; i < statisticsMarkers; ++i) {
        StatisticsMarker& marker = markers[i];
        marker.value = doc.correctTips.aiResultProbability[i];
        // Class -2 means that the marker is not drawn; markers 3 and 4 form the second range and
        // get it whenever there are no interim results.
        marker.probabilityClass = marker.value == -1 || (i >= 3 && !interimRange)
                                      ? -2
                                      : doc.correctTips.aiResultProbClass[i];
        marker.text = probabilitytext(marker.value, decimalComma);
    }
}

void StatisticsFigures::ReadCorrectTips(const TipsDocumentModel& doc, bool decimalComma) {
    const CorrectTipStats& stats = doc.correctTips;
    // The upper limit keeps the loop below inside the histogram, the lower one leaves at least the
    // count for no correct tip.
    const int last = std::clamp(emptyTips ? doc.iMaxTipsPerLine : doc.iTippedMatches, 0,
                                static_cast<int>(stats.aiHistogram.size()) - 1);
    correctTitle = stats.iMatchesWithResult == doc.iMatches
                       ? _("Correct Tips")
                       : wxString::Format(_("Correct Tips (known Results: %d of %d)"),
                                          stats.iMatchesWithResult, doc.iMatches);
    correctCounts.clear();
    for (int k = 0; k <= last; ++k)
        correctCounts.push_back(counttext(stats.aiHistogram[k], decimalComma));
    mostCorrect = stats.iMaxCorrect;
}

// Results and correct tips appear only while the tips fit the chances and no line is removed.
// Otherwise the sum stands alone, or nothing when there are no tips.
int StatisticsFigures::ShownSummaryRows() const {
    if (tipsUpToDate && !linesRemoved)
        return 3;
    const auto& sums = summary[0].values;
    return std::accumulate(sums.begin(), sums.end(), 0) > 0 ? 1 : 0;
}

int StatisticsFigures::LargestSummary() const {
    int largest = 0;
    for (const StatisticsSummaryRow& row : summary)
        largest = std::max(largest, *std::max_element(row.values.begin(), row.values.end()));
    return largest;
}

int StatisticsFigures::BarLength(int c, int barMax) const {
    if (classLines[c] == 0 || largestClass == 0)
        return 0;
    // A class with lines keeps a visible bar: 1 line of 1000 with barMax = 215 would round to 0
    // and gets 4. The product is formed as long long against overflow.
    return std::max(static_cast<int>(static_cast<long long>(barMax) * classLines[c] / largestClass),
                    4);
}

int StatisticsFigures::MeanClass() const {
    const int c = markers[0].probabilityClass;
    return c >= 0 && c < probabilityClasses ? c : -1;
}

// Class 0 starts at the lowest line probability, as its width does; using its stored bound here
// would shift the markers in it.
int StatisticsFigures::ClassLower(int c) const {
    return c == 0 ? lowest : classBounds[c];
}

// Bounds fitted to a probability condition beyond the lines can leave a class without width.
int StatisticsFigures::ClassWidth(int c) const {
    const int width = probabilityclasswidth(classBounds, lowest, highest, c);
    return width > 0 ? width : 10;
}

int StatisticsFigures::MarkerLine(const StatisticsMarker& marker, const StatisticsLengths& lengths,
                                  int textHeight) const {
    const int top = lengths.top;
    const int bar = lengths.bar;
    const int c = marker.probabilityClass;
    // A value below the lines goes halfway between the heading and the frame. With headerY = 23,
    // textHeight = 12, top = 50 and bar = 12 the heading ends at 35 and the frame starts at 44,
    // which gives 39.
    if (c == -1) {
        const int headingBottom = lengths.headerY + textHeight;
        return std::max(headingBottom, (headingBottom + top - bar / 2) / 2);
    }
    if (c == probabilityClasses)
        return top + probabilityClasses * bar + bar / 2 + textHeight / 2;
    // Interpolates within the row: for 165 in class 2 from 150 to 179, top = 50 and bar = 12 give
    // 50 + 24 + 15 * 12 / 30 = 80. ClassWidth never returns 0, so the division holds.
    return top + c * bar + (marker.value - ClassLower(c)) * bar / ClassWidth(c);
}

MarkerPlacement StatisticsFigures::PlaceMarkers(const StatisticsLengths& lengths,
                                                int textHeight) const {
    const int top = lengths.top;
    const int bar = lengths.bar;
    MarkerPlacement placement;
    auto& line = placement.lineY;
    for (int i = 0; i < statisticsMarkers; ++i) {
        // When both ends of the second range are equal, marker 4 stands for the two.
        const bool dropped = i == 3 && markers[3].value == markers[4].value;
        if (markers[i].probabilityClass != -2 && !dropped)
            line[i] = MarkerLine(markers[i], lengths, textHeight);
    }
    // Lines of the second range that would cover an end of the first move by one pixel towards its
    // inside, so both stay visible.
    if (placement.Shown(3)) {
        if (line[3] == line[1])
            line[3] = line[1] + 1;
        else if (line[3] == line[2])
            line[3] = line[2] - 1;
    }
    if (placement.Shown(4) && line[4] == line[2])
        line[4] = line[2] - 1;

    // A label starts no higher than just inside the frame: the frame's edge never runs through
    // it.
    auto& label = placement.labelY;
    const int highestLabel = top - bar / 2 + 1 + markerLabelRise;
    label[0] = placement.Shown(0) ? std::max(line[0], highestLabel) : -1;
    std::vector<int> order;
    // From top to bottom, since low probabilities are at the top: the second range lies between
    // the ends of the first. Label 0 is placed by itself and not spaced against these.
    for (const int i : {1, 3, 4, 2})
        if (placement.Shown(i))
            order.push_back(i);
    if (order.empty())
        return placement;
    const int step = textHeight + 1;
    label[order[0]] = std::max(line[order[0]], highestLabel);
    for (std::size_t n = 1; n < order.size(); ++n)
        label[order[n]] = std::max(line[order[n]], label[order[n - 1]] + step);
    const int lowestLabel = top + probabilityClasses * bar + bar / 2 + textHeight / 2;
    // Pushing downwards can drive the last label out at the bottom; then it returns to its line
    // and the others give way upwards. With a step of 13 and a limit of 254, lines at 245 and 250
    // first give 245 and 258, then 237 and 250.
    if (label[order.back()] > lowestLabel) {
        label[order.back()] = line[order.back()];
        for (std::size_t n = order.size() - 1; n-- > 0;)
            label[order[n]] = std::min(line[order[n]], label[order[n + 1]] - step);
    }
    return placement;
}

StatisticsTitle statisticstabletitle(const StatisticsLengths& lengths, int matches,
                                     const std::function<int(const wxString&)>& measure) {
    const int s = lengths.s;
    const int twenty = matches < 20 ? measure("20") : 0;
    // The space from the title's start to the chance columns before any widening: 110 with s =
    // 100, plus the width of "20" by which the title starts further left when there are fewer than
    // 20 matches.
    const int room = s + s * 35 / 100 + s / 20 - s * 30 / 100 + twenty;
    const wxString full = _("Chances and Tips");
    return {measure(full) <= room ? full : _("Chances"), lengths.numberRight - twenty};
}

CorrectTipsCell correcttipscell(const StatisticsLengths& lengths, int matches, int last, int k) {
    // Rounds up, so the first column takes the odd count: last = 12 means 13 counts, 7 and 6.
    // Column 0 is the right one and its lines run upwards from the bottom, so k = 9 stands on the
    // left, two rows above the lowest.
    const int perColumn = (last + 2) / 2;
    const int column = k / perColumn;
    const int line = k % perColumn;
    return {lengths.chartX + 50 + (1 - column) * lengths.chartWidth / 2,
            lengths.tableY + ((matches + 2) / 2) * lengths.row - line * lengths.row};
}

int correcttipsboxheight(const StatisticsLengths& lengths, int matches) {
    // Uses the same number of rows as correcttipscell, which must change with it: 13 matches give
    // 7 rows, so with s = 100 the height is 30 + 119 = 149.
    return 3 * lengths.gap + ((matches + 2) / 2) * lengths.row;
}
