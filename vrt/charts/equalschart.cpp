/*
 * Sorts pairs of lines into classes by their number of equal tips and lets the user remove or
 * return lines class by class. Refresh copies the document's pair statistics into columns 0 and 1
 * and, for decimation, lists the lines that have partners in each class. RemoveOrReturn picks
 * lines from these lists by their partner counters and hands them to the DecimationWalk, while
 * CountLineChange keeps those counters and the working pair counts in step with a moved line.
 * Apply finally writes the chart's kept counts back to the document, so it needs a Refresh before
 * it.
 */
#include "vrt/charts/equalschart.h"

#include "cmn/core/cmnglobals.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <bit>
#include <wx/translation.h>

namespace {

bool keptinwork(const SystemLine& line) {
    return (line.cDecimation & removedInWorkBit) == 0;
}

// The partner counters of a line: entry n of column c counts its kept partners with n equals.
int& partnercounter(SystemLine& line, int column, int n) {
    // Both columns share one flat array in which column 1 starts at entry 21: class 3 of column 1
    // is entry 21 * 1 + 3 = 24.
    return line.aiDecimationSaved[countClasses * column + n];
}

bool haskeptpartner(const SystemLine& line, int column, int n) {
    return line.aiDecimationSaved[countClasses * column + n] != 0;
}

} // namespace

EqualsChart::EqualsChart(TipsDocumentModel& doc, bool decimation)
    : LineCountChart(decimation), m_doc(doc) {}

int EqualsChart::Matches() const {
    // The result is used as a class number, so it is capped at 20, the last entry of the class
    // arrays.
    return std::min(m_doc.iMatchesWithChances, countClasses - 1);
}

int EqualsChart::DuplicateMatches() const {
    const int matches = m_doc.equals.iDuplicateMatches;
    return matches > 0 ? std::min(matches, countClasses - 1) : -1;
}

bool EqualsChart::DuplicatesInUse() const {
    return m_doc.ConditionShown(0);
}

bool EqualsChart::HasEquals() const {
    return m_doc.equals.bEqualsValid;
}

bool EqualsChart::HasDuplicates() const {
    return m_doc.equals.bDuplicatesValid;
}

bool EqualsChart::ClassShown(int column, int n) const {
    if (column == 0)
        return n <= Matches();
    // With no condition DuplicateMatches is -1, so no n passes and the column has no rows.
    return column == 1 && DuplicatesInUse() && n <= std::min(DuplicateMatches(), Matches());
}

bool EqualsChart::CountKnown(int column, int n) const {
    if (column == 0)
        return HasEquals();
    // Without the full equals just one class is known, the pairs that agree in every match of the
    // condition: with 8 such matches class 8 is known and 0 to 7 are not.
    return HasDuplicates() && (HasEquals() || n == DuplicateMatches());
}

LineMask EqualsChart::DuplicatesMask() const {
    return m_doc.bComplianceAtOnce ? m_doc.ulDuplicatesMask : m_doc.ulDuplicatesMaskCalc;
}

void EqualsChart::Refresh() {
    // Clearing comes first because FillLists appends to the lists and the marks below are set only
    // under a condition.
    Clear();
    const EqualsStatistics& equals = m_doc.equals;
    // Decimation reads the working counts, so moves made since the last Apply are still there
    // after a refresh.
    const EqualsHistogram& equalsKept =
        m_decimation ? equals.aiEqualsPairsSaved : equals.aiEqualsPairsKept;
    const EqualsHistogram& duplicatesKept =
        m_decimation ? equals.aiDuplicatesPairsSaved : equals.aiDuplicatesPairsKept;
    for (int n = 0; n < countClasses; ++n) {
        // Unknown statistics become 0 rather than noCount, so the bar lengths can be computed;
        // CountKnown tells such a 0 from a real one. Column 2 keeps the noCount values of Clear.
        m_columns[0].total[n] = HasEquals() ? equals.aiEqualsPairs[n] : 0;
        m_columns[0].kept[n] = HasEquals() ? equalsKept[n] : 0;
        m_columns[1].total[n] = HasDuplicates() ? equals.aiDuplicatesPairs[n] : 0;
        m_columns[1].kept[n] = HasDuplicates() ? duplicatesKept[n] : 0;
    }
    // The condition allows every class below the duplicates.
    const int d = DuplicateMatches();
    // With 8 matches in the condition class 8 is highlighted and the bracket spans classes 0 to 7.
    if (DuplicatesInUse() && d >= 0) {
        m_columns[1].highlight[d] = true;
        if (d > 0) {
            m_columns[1].bracketLow = 0;
            m_columns[1].bracketHigh = d - 1;
        }
    }
    // CountLineChange returns early under the same test. Without duplicates data the lists stay
    // empty and RemoveOrReturn moves nothing.
    if (m_decimation && HasDuplicates())
        FillLists();
    // The kept lengths are derived from the full lengths, so the order of these two calls matters.
    ComputeFullLengths();
    ComputeKeptLengths();
}

// Every line that has another line with n equals, from the classes each line has partners in.
void EqualsChart::FillLists() {
    const int d = DuplicateMatches();
    for (int i = 0; i < m_doc.iCalcLines; ++i) {
        SystemLine* line = m_doc.apLines[i].get();
        for (int n = 0; n < countClasses; ++n) {
            const std::uint64_t bit = std::uint64_t{1} << n;
            // Bit n is set when the line has a partner with n equals. A line can have several bits
            // set and then stands in several lists.
            if (HasEquals() && (line->ulEqualsSeen & bit) != 0)
                m_columns[0].lines[n].push_back(line);
            if ((HasEquals() || n == d) && (line->ulDuplicatesSeen & bit) != 0)
                m_columns[1].lines[n].push_back(line);
        }
    }
    // RemoveOrReturn removes from the front of a list and returns from its back, so this order
    // decides which lines go first and which come back first.
    for (int c = 0; c < 2; ++c)
        for (LineList& list : m_columns[c].lines)
            sortlines(list, CmpLines);
}

// Compares the moved line with each other calculated line, so one move costs a pass over the whole
// system. The moved line's own partner counters stay as they are, because none of its partners
// changed state. The bar lengths are not recomputed here.
void EqualsChart::CountLineChange(int line, bool returned) {
    if (!m_decimation || !HasDuplicates())
        return;
    const int change = returned ? 1 : -1;
    const LineMask own = m_doc.aulLineMasks[line];
    const LineMask duplicates = DuplicatesMask();
    const int d = DuplicateMatches();
    EqualsStatistics& equals = m_doc.equals;
    for (int u = 0; u < m_doc.iCalcLines; ++u) {
        // Compared with itself the line would count as its own partner.
        if (u == line)
            continue;
        SystemLine& other = *m_doc.apLines[u];
        const LineMask common = own & m_doc.aulLineMasks[u];
        // The common bits of two line masks are their equal tips. With 9 common bits, 6 of them
        // inside the duplicates mask, the pair belongs to class 9 of column 0 and class 6 of
        // column 1.
        const int e = std::min(std::popcount(common), countClasses - 1);
        const int h = std::min(std::popcount(common & duplicates), countClasses - 1);
        const bool kept = keptinwork(other);
        if (HasEquals()) {
            // A pair counts as kept when both its lines are kept, so the pair counts change only
            // if the other line is kept. Chart and document are changed together, so that a later
            // Refresh shows the same numbers.
            if (kept) {
                m_columns[0].kept[e] += change;
                equals.aiEqualsPairsSaved[e] += change;
            }
            // This counter changes for a removed line too, because RemoveOrReturn asks removed
            // lines for kept partners when it chooses which to return.
            partnercounter(other, 0, e) += change;
        }
        // The same rule as in CountKnown and FillLists: without the full equals just class d is
        // followed.
        if (HasEquals() || h == d) {
            if (kept) {
                m_columns[1].kept[h] += change;
                equals.aiDuplicatesPairsSaved[h] += change;
            }
            partnercounter(other, 1, h) += change;
        }
    }
}

int EqualsChart::RemoveOrReturn(DecimationWalk& walk, int column, int n, int action) {
    const CountColumn& counts = m_columns[column];
    const LineList& lines = counts.lines[n];
    const int step = action == removeLines || action == returnLines ? equalsStep : 1;
    int moved = 0;
    if (action == removeLines || action == removeOneLine) {
        // The limit is fixed before the first move, since the pair count may change while lines
        // move. With 3 kept pairs "<<" removes at most 3 lines, not 10.
        const int limit = std::min(step, counts.kept[n]);
        // The partner counter is read afresh for each line. If A and B are each other's last
        // partners in the class and A's removal has been counted, B no longer qualifies and stays.
        for (auto it = lines.begin(); it != lines.end() && moved < limit; ++it)
            if (keptinwork(**it) && haskeptpartner(**it, column, n)) {
                walk.Move(**it, false);
                ++moved;
            }
        return moved;
    }
    const int limit = std::min(step, counts.total[n] - counts.kept[n]);
    // Lines with a kept partner come first, since returning one restores a pair of this class at
    // once.
    for (auto it = lines.rbegin(); it != lines.rend() && moved < limit; ++it)
        if (!keptinwork(**it) && haskeptpartner(**it, column, n)) {
            walk.Move(**it, true);
            ++moved;
        }
    // When both lines of a pair are removed, neither has a kept partner and the first pass finds
    // nothing; this pass brings such lines back. It goes on counting in `moved`, so both passes
    // together stay within the limit.
    for (auto it = lines.rbegin(); it != lines.rend() && moved < limit; ++it)
        if (!keptinwork(**it)) {
            walk.Move(**it, true);
            ++moved;
        }
    return moved;
}

void EqualsChart::Apply() {
    EqualsStatistics& equals = m_doc.equals;
    for (int n = 0; n < countClasses; ++n) {
        // Kept and working counts become equal here, so a chart without decimation reads the same
        // numbers after its next Refresh. Before the first Refresh the columns hold noCount, which
        // would be stored as a count.
        equals.aiEqualsPairsKept[n] = equals.aiEqualsPairsSaved[n] = m_columns[0].kept[n];
        equals.aiDuplicatesPairsKept[n] = equals.aiDuplicatesPairsSaved[n] = m_columns[1].kept[n];
    }
}

wxString EqualsChart::Headline() const {
    if (HasEquals())
        return m_decimation ? _("Remove lines depending on the 'equals' of the lines:")
                            : _("This panel shows the 'equals' of the lines.");
    if (HasDuplicates())
        return m_decimation ? _("Remove lines depending on the 'duplicates' (no data about other "
                                "'equals' available):")
                            : _("This panel shows the 'duplicates' (no data about other 'equals' "
                                "available).");
    return _("No data about 'equals' available");
}

// Column 1 names the matches of the condition when they are not all of them.
wxString EqualsChart::Header(int column) const {
    if (column == 0)
        return _("All matches");
    if (column != 1)
        return wxEmptyString;
    wxString title = translatetext(strCondDbl);
    if (DuplicateMatches() < Matches())
        title += "\n" + _("Matches") + " " + m_doc.DuplicateMatchesText(m_doc.bComplianceAtOnce);
    return title;
}

std::array<wxString, 4> EqualsChart::Tooltips(int n) const {
    if (n == 0)
        return {_("Remove lines with no 'equal'"), _("Remove one line with no 'equal'"),
                _("Return one line with no 'equal''"), _("Return lines with no 'equal'")};
    if (n == 1)
        return {_("Remove lines with one 'equal'"), _("Remove one line with one 'equal'"),
                _("Return one line with one 'equal'"), _("Return lines with one 'equal'")};
    // Classes 0 and 1 have texts of their own above, so this wording is used with a number other
    // than 0 and 1.
    return {wxString::Format(_("Remove lines with %d 'equals'"), n),
            wxString::Format(_("Remove one line with %d 'equals'"), n),
            wxString::Format(_("Return one line with %d 'equals'"), n),
            wxString::Format(_("Return lines with %d 'equals'"), n)};
}
