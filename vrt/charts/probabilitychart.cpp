/*
 * Turns the document's counters of lines into texts, bar lengths, line lists, marks and colours.
 * Refresh has to run first: it sets m_emptyTips and m_topCorrect, on which the correct-tips rows
 * depend, and the full bar lengths that Update then needs for the kept parts. The counts
 * themselves stay in the document and are read from there. CountLineChange moves the document's
 * working counters by one line and leaves texts and bars as they are until the next Update. Marks
 * works out the y positions beside the bars, and its result is handed to Colour for the fill of a
 * class.
 */
#include "vrt/charts/probabilitychart.h"

#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <wx/translation.h>

namespace {

constexpr int shortestClassBar = 8;
constexpr int shortestCorrectBar = 12;

} // namespace

bool hasemptytips(const TipsDocumentModel& doc) {
    return std::any_of(doc.aMatches.begin(), doc.aMatches.begin() + doc.iCalcMatches,
                       [](const Match& match) { return match.iEmptyCounted > 0; });
}

// The array holds lower bounds alone, so the last class has no next entry and ends at highest + 1,
// because highest itself still belongs to it. With bounds[15] = 700 and highest = 749 its width is
// 50. With lowest = 120 and bounds[1] = 150 class 0 is 30 wide, whatever bounds[0] holds.
int probabilityclasswidth(const std::array<int, probabilityClasses>& bounds, int lowest,
                          int highest, int c) {
    return c == 0                        ? bounds[1] - lowest
           : c == probabilityClasses - 1 ? highest + 1 - bounds[c]
                                         : bounds[c + 1] - bounds[c];
}

wxString probabilitytext(int perMille, bool decimalComma) {
    wxString text;
    makeperzentstring(&text, perMille, 10, false, !decimalComma, 1);
    return text;
}

ProbabilityChart::ProbabilityChart(TipsDocumentModel& doc, bool decimation)
    : m_doc(doc), m_decimation(decimation) {}

// The decimation window takes the working counter that CountLineChange moves; the charts window
// takes the kept counter, which this class never writes.
int ProbabilityChart::Kept(int total, int kept, int working) const {
    return total == 0 ? 0 : m_decimation ? working : kept;
}

bool ProbabilityChart::ClassHasLines(int c) const {
    return m_doc.aiProbClassLines[c] > 0;
}

int ProbabilityChart::ClassTotal(int c) const {
    return m_doc.aiProbClassLines[c];
}

int ProbabilityChart::ClassWorkingKept(int c) const {
    return m_doc.aiProbClassSaved[c];
}

int ProbabilityChart::CorrectTotal(int k) const {
    return m_doc.correctTips.aiHistogram[k];
}

int ProbabilityChart::CorrectWorkingKept(int k) const {
    return m_doc.correctTips.aiHistogramSaved[k];
}

// Before the first Refresh m_topCorrect is -1, so no row has buttons.
bool ProbabilityChart::CorrectRowHasButtons(int k) const {
    return k <= m_topCorrect && CorrectTotal(k) > 0;
}

int ProbabilityChart::DrawnCorrectRows() const {
    return m_emptyTips ? m_topCorrect : m_doc.correctTips.iMatchesWithResult;
}

void ProbabilityChart::Refresh(bool decimalComma) {
    // m_emptyTips must be set before the next line, which picks its limit by it; the cap of 20
    // keeps k within the 21 rows of m_correct.
    m_emptyTips = hasemptytips(m_doc);
    m_topCorrect = std::min(m_emptyTips ? m_doc.iMaxTipsPerLine : m_doc.iMatches, 20);
    RefreshClasses(decimalComma);
    RefreshCorrectTips(decimalComma);
    if (m_decimation)
        FillLists();
    Update(decimalComma);
}

void ProbabilityChart::RefreshClasses(bool decimalComma) {
    const int largest = m_doc.iProbClassLinesMax;
    for (int c = 0; c < probabilityClasses; ++c) {
        Row& row = m_classes[c];
        // The rows live on between refreshes, so a class that has lost its lines would otherwise
        // keep its old bar.
        row.full = row.kept = 0;
        if (!ClassHasLines(c)) {
            row.label = row.counts[0] = "-";
            continue;
        }
        const int lowest = m_doc.aiProbClassMin[c];
        const int highest = m_doc.aiProbClassMax[c];
        row.label = lowest == highest
                        ? probabilitytext(lowest, decimalComma)
                        : wxString::Format("%s - %s", probabilitytext(lowest, decimalComma),
                                           probabilitytext(highest, decimalComma));
        const int total = ClassTotal(c);
        // In the charts window the text shows the kept lines, but the bar below is still measured
        // by all lines of the class, so that Update can mark the kept part within it.
        row.counts[0] = counttext(m_decimation ? total : m_doc.aiProbClassKept[c], decimalComma);
        row.full = fullbarlength(total, largest, shortestClassBar);
    }
}

void ProbabilityChart::RefreshCorrectTips(bool decimalComma) {
    const CorrectTipStats& stats = m_doc.correctTips;
    for (int k = 0; k < correctTipRows; ++k) {
        Row& row = m_correct[k];
        row.full = row.kept = 0;
        // Rows that no line can reach get a dash and no bar: with m_topCorrect = 13 and
        // iMinOpenTips = 2 these are the rows from 12 upwards.
        if (k > m_topCorrect - stats.iMinOpenTips) {
            row.counts[0] = "-";
            continue;
        }
        row.counts[0] =
            counttext(m_decimation ? CorrectTotal(k) : stats.aiHistogramKept[k], decimalComma);
        if (stats.iHistogramPeak > 0)
            row.full = fullbarlength(CorrectTotal(k), stats.iHistogramPeak, shortestCorrectBar);
    }
}

void ProbabilityChart::FillLists() {
    for (Row& row : m_classes)
        row.lines.clear();
    for (Row& row : m_correct)
        row.lines.clear();
    // The lists hold plain pointers to lines that the document owns. When it replaces its lines,
    // Refresh has to rebuild the lists before they are used again.
    for (int i = 0; i < m_doc.iCalcLines; ++i) {
        SystemLine* line = m_doc.apLines[i].get();
        m_classes[std::clamp(line->iProbClass, 0, probabilityClasses - 1)].lines.push_back(line);
        m_correct[std::min<int>(line->cCorrect, correctTipRows - 1)].lines.push_back(line);
    }
    // The lower eight classes and the upper eight are sorted by different comparisons, so the
    // order of the lines changes between class 7 and class 8.
    for (int c = 0; c < probabilityClasses; ++c)
        sortlines(m_classes[c].lines,
                  c < probabilityClasses / 2 ? CmpLinesProbFirst : CmpLinesProbLast);
    for (Row& row : m_correct)
        sortlines(row.lines, CmpLines);
}

void ProbabilityChart::Update(bool decimalComma) {
    const int largest = m_doc.iProbClassLinesMax;
    for (int c = 0; c < probabilityClasses; ++c) {
        Row& row = m_classes[c];
        const int total = ClassTotal(c);
        const int kept = Kept(total, m_doc.aiProbClassKept[c], ClassWorkingKept(c));
        row.counts[1] = kept == 0 ? wxString("-") : counttext(kept, decimalComma);
        row.kept = keptbarlength(kept, total, row.full, largest, 4);
    }
    const CorrectTipStats& stats = m_doc.correctTips;
    // Row 0 is updated even while m_topCorrect is -1; rows above the top are left alone.
    for (int k = 0; k <= std::max(m_topCorrect, 0) && k < correctTipRows; ++k) {
        Row& row = m_correct[k];
        const int total = CorrectTotal(k);
        const int kept = Kept(total, stats.aiHistogramKept[k], CorrectWorkingKept(k));
        // More correct tips than matches with a result are impossible, so such a row shows a dash,
        // while a reachable row without kept lines shows its count of 0.
        row.counts[1] =
            k > stats.iMatchesWithResult ? wxString("-") : counttext(kept, decimalComma);
        row.kept = stats.iHistogramPeak == 0
                       ? 0
                       : keptbarlength(kept, total, row.full, stats.iHistogramPeak, 6);
    }
}

// Limits the class and the number of correct tips exactly as FillLists does, so a line is counted
// in the row that lists it: an iProbClass of -1 goes to class 0 in both. Change the two together.
void ProbabilityChart::CountLineChange(int line, bool returned) {
    const SystemLine& record = *m_doc.apLines[line];
    const int change = returned ? 1 : -1;
    m_doc.aiProbClassSaved[std::clamp(record.iProbClass, 0, probabilityClasses - 1)] += change;
    m_doc.correctTips.aiHistogramSaved[std::min<int>(record.cCorrect, correctTipRows - 1)] +=
        change;
}

unsigned long ProbabilityChart::CorrectColour(int k) const {
    const auto rgb = [](int red, int green, int blue) {
        return static_cast<unsigned long>(red | (green << 8) | (blue << 16));
    };
    // With tips still open the number of correct tips is not final, so the rows share one green
    // instead of the scale.
    if (m_emptyTips && m_doc.correctTips.iMaxOpenTips > 0)
        return rgb(50, 204, 50);
    const int rows = DrawnCorrectRows();
    // The whole-number step keeps both colour parts within 0..255 for k up to rows: 13 rows give a
    // step of 19, so row 13 has s = 247 and the colour (8, 247, 0). Without rows the step is 0 and
    // the colour pure red.
    const int step = rows == 0 ? 0 : 255 / rows;
    const int s = k * step;
    return rgb(255 - s, s, 0);
}

int ProbabilityChart::ResultClass() const {
    const CorrectTipStats& stats = m_doc.correctTips;
    return stats.aiResultProbability[0] == -1 ? -2 : stats.aiResultProbClass[0];
}

wxString ProbabilityChart::ResultText(bool decimalComma) const {
    return probabilitytext(m_doc.correctTips.aiResultProbability[0], decimalComma);
}

// In per mille; the outer classes reach to the lowest and the highest line probability.
int ProbabilityChart::ClassWidth(int c) const {
    return probabilityclasswidth(m_doc.aiProbClassBound, m_doc.iProbDisplayMin,
                                 m_doc.iProbDisplayMax, c);
}

// The last class whose lower bound is at most the probability; -1 below the first.
int ProbabilityChart::ClassAt(int probability) const {
    // Relies on ascending bounds, as the search stops at the first one above the probability.
    int k = -1;
    while (k + 1 < probabilityClasses && m_doc.aiProbClassBound[k + 1] <= probability)
        ++k;
    return k;
}

// A limit inside the classes: the top of its row at a lower bound, the row's last pixel just
// below the next one, else where it lies within the row.
int ProbabilityChart::MarkY(int value, int top, int row, bool& cancelled) const {
    const int k = std::max(ClassAt(value), 0);
    const int width = ClassWidth(k);
    // A class without width would mean a division by zero below. The flag is set here and never
    // cleared, so the caller can pass the same one for both limits and test it once.
    if (width == 0) {
        cancelled = true;
        return -1;
    }
    const int rowTop = top + k * row;
    const int end =
        k == probabilityClasses - 1 ? m_doc.iProbDisplayMax : m_doc.aiProbClassBound[k + 1] - 1;
    if (value == m_doc.aiProbClassBound[k])
        return rowTop;
    // Rounding down would leave a gap in narrow classes: with a width of 5 and rows of 20 pixels
    // the last value lies at 4 * 20 / 5 = 16, yet the mark belongs at 19.
    if (value == end)
        return rowTop + row - 1;
    return rowTop + (value - m_doc.aiProbClassBound[k]) * row / width;
}

ProbabilityBarMarks ProbabilityChart::Marks(int top, int row) const {
    ProbabilityBarMarks marks;
    const int resultClass = ResultClass();
    const int result = m_doc.correctTips.aiResultProbability[0];
    // Half a row outside the bars at either end: top = 40 and row = 20 give 30 above (32 in the
    // decimation window) and 370 below.
    const int aboveFirst = top - row / 2 + (m_decimation ? 2 : 0);
    const int belowLast = top + probabilityClasses * row + row / 2;
    if (resultClass == -1) {
        marks.result = aboveFirst;
    } else if (resultClass == probabilityClasses) {
        marks.result = belowLast;
    } else if (resultClass >= 0) {
        const int width = ClassWidth(resultClass) <= 0 ? 10 : ClassWidth(resultClass);
        const int rowTop = top + resultClass * row;
        const int y = rowTop + (result - m_doc.aiProbClassBound[resultClass]) * row / width;
        // Keeps the mark off the row's edges. The range is valid only for rows of at least 5
        // pixels, which std::clamp requires.
        marks.result = std::clamp(y, rowTop + 2, rowTop + row - 3);
    }

    // Set 1 holds the limits now in force, set 0 those of the calculation; the switch and the
    // limits must come from the same set.
    const int set = m_doc.bComplianceAtOnce ? 1 : 0;
    const bool enabled = set == 1 ? m_doc.aiCondInForce[3] != 0 : m_doc.aiCondInForceCalc[3] != 0;
    if (!enabled)
        return marks;
    const int low = m_doc.aiProbLimitMin[set];
    const int high = m_doc.aiProbLimitMax[set];
    const int lowest = m_doc.iProbDisplayMin;
    const int highest = m_doc.iProbDisplayMax;
    bool cancelled = false;
    int upper = low < lowest ? aboveFirst : MarkY(low, top, row, cancelled);
    int lower = high > highest ? belowLast : MarkY(high, top, row, cancelled);
    if (cancelled)
        return marks;
    bool pulledUp = false;
    if (low > highest && lower < upper) {
        upper = lower - 6;
        pulledUp = true;
    }
    // Both marks would lie at the same height above the bars. With aboveFirst = 30 the bracket
    // starts at 34 when the result is below the limit, and at 26 when the limit includes it. The
    // lower end follows the same idea.
    if (low < lowest && resultClass == -1)
        upper += result < low ? 4 : -4;
    if (high > highest && resultClass == probabilityClasses)
        lower += result <= high ? 4 : -4;
    if (pulledUp && resultClass == probabilityClasses)
        lower = upper + 2;
    marks.limitTop = upper;
    marks.limitBottom = lower;

    const bool sameAsCalculated = m_doc.aiCondInForceCalc[3] != 0 &&
                                  m_doc.aiProbLimitMin[0] == m_doc.aiProbLimitMin[1] &&
                                  m_doc.aiProbLimitMax[0] == m_doc.aiProbLimitMax[1];
    if (!m_doc.bComplianceAtOnce || sameAsCalculated) {
        const int lowClass = ClassAt(low);
        const int highClass = ClassAt(high);
        // A class that contains a limit counts as inside: limits in classes 3 and 9 leave 0..2 and
        // 10..15 outside. A lower limit below the first bound gives -1 and excludes nothing at
        // that end.
        for (int c = 0; c < probabilityClasses; ++c)
            marks.outside[c] = c > highClass || c < lowClass;
        marks.outsideValid = true;
    }
    return marks;
}

ClassColour ProbabilityChart::Colour(int c, const ProbabilityBarMarks& marks) const {
    if (marks.limitTop == -1)
        return ClassColour::green;
    if (!marks.outsideValid)
        return ClassColour::lime;
    return marks.outside[c] ? ClassColour::red : ClassColour::green;
}

std::array<wxString, 4> ProbabilityChart::ClassTooltips(int c) const {
    // The order is remove all, remove one, return one, return all; CorrectTooltips has to keep the
    // same one.
    const std::array<wxString, 4> formats{
        _("Remove lines with a probability of %s"), _("Remove one line with a probability of %s"),
        _("Return one line with a probability of %s"), _("Return lines with a probability of %s")};
    std::array<wxString, 4> texts;
    for (std::size_t action = 0; action < texts.size(); ++action)
        texts[action] = wxString::Format(formats[action], ClassLabel(c));
    return texts;
}

std::array<wxString, 4> ProbabilityChart::CorrectTooltips(int k) {
    // None and one have sentences of their own, so that translations need not fit a number into
    // them.
    if (k == 0)
        return {_("Remove lines with no correct tip"), _("Remove one line with no correct tip"),
                _("Return one line with no correct tip"), _("Return lines with no correct tip")};
    if (k == 1)
        return {_("Remove lines with one correct tip"), _("Remove one line with one correct tip"),
                _("Return one line with one correct tip"), _("Return lines with one correct tip")};
    return {wxString::Format(_("Remove lines with %d correct tips"), k),
            wxString::Format(_("Remove one line with %d correct tips"), k),
            wxString::Format(_("Return one line with %d correct tips"), k),
            wxString::Format(_("Return lines with %d correct tips"), k)};
}
