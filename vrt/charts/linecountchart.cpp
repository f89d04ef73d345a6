/*
 * Counts lines by a number from 0 to 20 and prepares the bars, brackets and marks that show the
 * result. LineCountChart holds the columns and scales their bars; TipsPerLineChart fills them in
 * Refresh from each line's tip counts and then marks the condition's range and the real results.
 * Clear must come before the filling, and the full bar lengths before the kept ones. After
 * CountLineChange the kept lengths are out of date until ComputeKeptLengths runs again.
 */
#include "vrt/charts/linecountchart.h"

#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <wx/translation.h>

wxString classcounttext(int count, bool pointSeparator) {
    return count == noCount || count == 0
               ? wxString("-")
               : uint32tostring(static_cast<uint32_t>(count), pointSeparator, false);
}

LineCountChart::LineCountChart(bool decimation) : m_decimation(decimation) {
    // The member initialisers leave the counts at 0; this turns them into noCount, so an unfilled
    // chart does not look like one without lines.
    Clear();
}

void LineCountChart::Clear() {
    for (CountColumn& column : m_columns) {
        column.total.fill(noCount);
        column.kept.fill(noCount);
        column.full.fill(0);
        column.keptLength.fill(0);
        column.highlight.fill(false);
        column.bracketLow = column.bracketHigh = column.resultMark = -1;
        // The lists hold pointers, so emptying them leaves the document's lines untouched.
        for (LineList& list : column.lines)
            list.clear();
    }
}

// One maximum over the three columns gives their bars a common scale. Skipping noCount matters,
// because its 65535 would otherwise dwarf the real counts.
int LineCountChart::Largest() const {
    int largest = 0;
    for (const CountColumn& column : m_columns)
        for (int count : column.total)
            if (count != noCount)
                largest = std::max(largest, count);
    return largest;
}

void LineCountChart::ComputeFullLengths() {
    const int largest = Largest();
    for (CountColumn& column : m_columns)
        for (int n = 0; n < countClasses; ++n) {
            const int total = column.total[n];
            column.full[n] = total == noCount ? 0 : fullbarlength(total, largest, 8);
        }
}

// Reads column.full, so ComputeFullLengths must have run for the current totals.
void LineCountChart::ComputeKeptLengths() {
    const int largest = Largest();
    for (CountColumn& column : m_columns)
        for (int n = 0; n < countClasses; ++n) {
            const int kept = column.kept[n];
            column.keptLength[n] =
                kept == noCount ? 0
                                : keptbarlength(kept, column.total[n], column.full[n], largest, 4);
        }
}

TipsPerLineChart::TipsPerLineChart(const TipsDocumentModel& doc, bool decimation, int tipKind)
    : LineCountChart(decimation), m_doc(doc), m_tipKind(tipKind) {}

int TipsPerLineChart::Matches() const {
    return std::min(m_doc.iMatchesWithChances, countClasses - 1);
}

int TipsPerLineChart::LineCount(int line, int column) const {
    // The counts lie in groups of three per tip kind: kind 1, column 2 is entry 3 * 1 + 2 = 5. The
    // clamp keeps the result valid as an index into the class arrays.
    return std::clamp<int>(m_doc.apLines[line]->acCondCounts[3 * m_tipKind + column], 0,
                           countClasses - 1);
}

void TipsPerLineChart::Refresh() {
    // MarkCondition and MarkResults can return without writing anything, so old highlights,
    // brackets and marks have to go first.
    Clear();
    for (CountColumn& column : m_columns) {
        // The classes shown start at 0, the others stay at noCount: with 13 matches classes 0 to
        // 13 are set and 14 to 20 have no value. The + 1 includes the class of the last match.
        std::fill_n(column.total.begin(), Matches() + 1, 0);
        std::fill_n(column.kept.begin(), Matches() + 1, 0);
    }
    // A decimation window counts by the working state, other windows by the document's own removal
    // bit.
    const unsigned char bit = m_decimation ? removedInWorkBit : removedBit;
    for (int i = 0; i < m_doc.iCalcLines; ++i) {
        SystemLine* line = m_doc.apLines[i].get();
        for (int c = 0; c < countColumns; ++c) {
            CountColumn& column = m_columns[c];
            const int n = LineCount(i, c);
            // A line may fall into a class above Matches(), which still holds noCount; its count
            // then starts at 1 instead of 65536.
            column.total[n] = column.total[n] == noCount ? 1 : column.total[n] + 1;
            if ((line->cDecimation & bit) == 0)
                column.kept[n] = column.kept[n] == noCount ? 1 : column.kept[n] + 1;
            if (m_decimation)
                column.lines[n].push_back(line);
        }
    }
    MarkCondition();
    MarkResults();
    ComputeFullLengths();
    ComputeKeptLengths();
}

bool TipsPerLineChart::ConditionInUse() const {
    // The condition of tip kind 0 has index 1 and that of kind 1 has index 2.
    const int condition = m_tipKind + 1;
    return m_doc.aiCondInForceCalc[condition] != 0 ||
           (m_doc.bComplianceAtOnce && m_doc.aiCondInForce[condition] != 0);
}

// The classes outside the range that the condition allows are red, the range is bracketed.
void TipsPerLineChart::MarkCondition() {
    if (!ConditionInUse())
        return;
    // When compliance is judged at once the current limits apply, otherwise those of the
    // calculation.
    const auto& limits = m_doc.bComplianceAtOnce ? m_doc.aiCondLimits : m_doc.aiCondLimitsCalc;
    for (int c = 0; c < countColumns; ++c) {
        CountColumn& column = m_columns[c];
        // Each column has a pair of limits, minimum first: kind 1, column 2 gives p = 5, so its
        // limits are entries 10 and 11.
        const int p = 3 * m_tipKind + c;
        const int minimum = limits[2 * p];
        const int maximum = limits[2 * p + 1];
        for (int n = 0; n < countClasses; ++n)
            column.highlight[n] = n < minimum || n > maximum;
        // A limit can lie above the classes shown. With limits 3 and 20 and 13 matches the bracket
        // runs from 3 to 13, while the highlights cover classes 0 to 2.
        column.bracketLow = std::min(minimum, Matches());
        column.bracketHigh = std::min(maximum, Matches());
    }
}

// With every result of a match with chances known: per column the number of results there.
void TipsPerLineChart::MarkResults() {
    std::array<int, countColumns> results{};
    int known = 0;
    for (int m = 0; m < m_doc.iCalcMatches; ++m) {
        const Match& match = m_doc.aMatches[m];
        if (!match.bHasTips || !match.HasFinalResult())
            continue;
        ++known;
        // For kind 0 the result itself is the column. For kind 1 it is the rank of the result's
        // tip in this match: a result 2 with rank 0 counts in column 0.
        ++results[m_tipKind == 0 ? match.iResult : match.aiTipRank[match.iResult]];
    }
    // While a result is missing the sums could still grow, so no mark is set. The test for 0
    // covers a system without such matches.
    if (known == 0 || known != m_doc.iMatchesWithChances)
        return;
    for (int c = 0; c < countColumns; ++c)
        m_columns[c].resultMark = results[c];
}

void TipsPerLineChart::CountLineChange(int line, bool returned) {
    for (int c = 0; c < countColumns; ++c) {
        int& kept = m_columns[c].kept[LineCount(line, c)];
        // Changing noCount would give 65534 or 65536, which would then pass for a real count.
        if (kept != noCount)
            kept += returned ? 1 : -1;
    }
}

wxString TipsPerLineChart::Header(int column) const {
    // wxTRANSLATE merely marks the texts for the translation catalogue, so the static array can
    // hold them untranslated; translatetext looks them up on each call.
    static const char* const headers[] = {wxTRANSLATE("Tip ?1?"),  wxTRANSLATE("Tip ?X?"),
                                          wxTRANSLATE("Tip ?2?"),  wxTRANSLATE("Favourites"),
                                          wxTRANSLATE("Neutrals"), wxTRANSLATE("Outsiders")};
    wxString text = translatetext(headers[3 * m_tipKind + column]);
    replace102(text, m_doc.iTipNotation, false);
    return text;
}

std::array<wxString, 4> TipsPerLineChart::Tooltips(int column, int n) const {
    static const char* const names[] = {wxTRANSLATE("Favourites"), wxTRANSLATE("Neutrals"),
                                        wxTRANSLATE("Outsiders")};
    const wxString name =
        m_tipKind == 0 ? m_doc.TipClassLabel(column, 0) : translatetext(names[column]);
    if (n == 0)
        return {wxString::Format(_("Remove lines with no tip '%s'"), name),
                wxString::Format(_("Remove one line with no tip '%s'"), name),
                wxString::Format(_("Return one line with no tip '%s'"), name),
                wxString::Format(_("Return lines with no tip '%s'"), name)};
    if (n == 1)
        return {wxString::Format(_("Remove lines with one tip '%s'"), name),
                wxString::Format(_("Remove one line with one tip '%s'"), name),
                wxString::Format(_("Return one line with one tip '%s'"), name),
                wxString::Format(_("Return lines with one tip '%s'"), name)};
    // The arguments follow the order of the texts, the number before the name. Classes 0 and 1
    // above spell out the number and take just the name.
    return {wxString::Format(_("Remove lines with %d tips '%s'"), n, name),
            wxString::Format(_("Remove one line with %d tips '%s'"), n, name),
            wxString::Format(_("Return one line with %d tips '%s'"), n, name),
            wxString::Format(_("Return lines with %d tips '%s'"), n, name)};
}
