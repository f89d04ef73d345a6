/*
 * Shows for each match how the lines divide among its three tips, as a stacked bar 100 pixels long
 * with a second bar for the kept lines. Refresh computes chances, first counts and full widths,
 * fills the line lists in decimation and ends with Update, which derives the kept widths and the
 * second counts. CountLineChange adjusts the working counts in the document's matches, so Update
 * can follow it alone, without another Refresh.
 */
#include "vrt/charts/matchtipschart.h"

#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <wx/translation.h>

namespace {

constexpr int shortestSegment = 8;

// A tip that occurs stays visible however rare it is: 3 of 100 lines would give 3 pixels and get
// 8, while a count of 0 stays 0.
int segment(int count, int lines) {
    const int width = count * 100 / lines;
    return count > 0 && width < shortestSegment ? shortestSegment : width;
}

} // namespace

TipSegments stackedbarwidths(const TipCounts& counts, int emptyTips, int lines) {
    if (lines <= 0)
        return {};
    TipSegments widths{segment(counts[0], lines), segment(counts[1], lines), 0,
                       segment(emptyTips, lines)};
    // Tip 2 takes the rest, so the four widths add up to 100 in spite of rounding. The raised
    // segments can make this rest too small or negative, which the branches below settle.
    widths[2] = 100 - widths[0] - widths[1] - widths[3];
    if (widths[2] < shortestSegment && counts[2] > 0) {
        // With 90, 9 and 1 of 100 lines the rest is 1, so 7 pixels are missing: tip 0 gives 3 and
        // tip 1 gives 4, which leaves 87, 5 and 8.
        const int missing = shortestSegment - widths[2];
        widths[2] = shortestSegment;
        int owed = 0;
        for (const int tip : {0, 1}) {
            const int share = tip == 0 ? missing / 2 : missing - missing / 2;
            const int given = std::min(share, widths[tip]);
            widths[tip] -= given;
            owed += share - given;
        }
        // What a narrow segment could not give is collected here, from the empty tips last. With
        // 98, 0 and 2 lines tip 1 has nothing to give, so tip 0 pays its 3 pixels as well and ends
        // at 92.
        for (const int segment : {0, 1, 3}) {
            const int given = std::min(owed, widths[segment]);
            widths[segment] -= given;
            owed -= given;
        }
    } else if (widths[2] < 0) {
        // Without tip 2 the short segments raised to 8 pixels are paid by the widest one.
        auto* widest = std::max_element(widths.begin(), widths.end());
        *widest += widths[2];
        // With 98 lines on tip 0, one on tip 1 and one empty the widths are 98, 8 and 8 and the
        // rest is -14; the widest drops to 84 and the sum is 100 again.
        widths[2] = 0;
    }
    return widths;
}

int keptsegmentwidth(int total, int kept, int full, int lines) {
    if (total == 0 || kept == 0)
        return 0;
    if (total == kept)
        return full;
    // The share is taken of all lines, not of this tip's total, to match the scale of the full
    // bar.
    const int share = kept * 100 / lines;
    // Both the kept and the removed part stay visible with 4 pixels: 49 kept of 50 in a 50 pixel
    // segment gives 46, not 49. Raised segments of 8 pixels have just enough room for both.
    return share < 4 ? 4 : std::min(share, full - 4);
}

MatchTipsChart::MatchTipsChart(TipsDocumentModel& doc, bool decimation)
    : m_doc(doc), m_decimation(decimation) {}

bool MatchTipsChart::HasTips(int m) const {
    return m_doc.aMatches[m].bHasTips;
}

wxString MatchTipsChart::Name(int m) const {
    const wxString& name = m_doc.aMatches[m].strName;
    return name.empty() ? wxString::Format(_("Match %d"), m + 1) : name;
}

int MatchTipsChart::ResultTip(int m) const {
    const Match& match = m_doc.aMatches[m];
    return match.bHasTips && match.HasFinalResult() ? match.iResult : -1;
}

bool MatchTipsChart::Overbet(int m) const {
    return m_doc.aMatches[m].iOverbetting != 0;
}

int MatchTipsChart::Total(int m, int tip) const {
    // A match without tips counts as 0, so callers can ask for it without a test of their own.
    return HasTips(m) ? m_doc.aMatches[m].aiTipCount[tip] : 0;
}

int MatchTipsChart::WorkingKept(int m, int tip) const {
    return HasTips(m) ? m_doc.aMatches[m].aiKeptTipCountSaved[tip] : 0;
}

int MatchTipsChart::KeptOfMode(int m, int tip) const {
    return m_decimation ? WorkingKept(m, tip) : m_doc.aMatches[m].aiKeptTipCount[tip];
}

void MatchTipsChart::Refresh(bool decimalComma) {
    m_matches = std::min(m_doc.iMatches, chartMatches);
    const int lines = m_doc.iCalcLines;
    for (int m = 0; m < m_matches; ++m) {
        Row& row = m_rows[m];
        const Match& match = m_doc.aMatches[m];
        // A match without tips leaves the loop early, so the widths of an earlier refresh must be
        // dropped here.
        row.full = {};
        if (!HasTips(m)) {
            for (int tip = 0; tip < 3; ++tip) {
                row.chances[tip] = _("n.a.%");
                row.counts[tip][0] = "-";
            }
            continue;
        }
        // Just the chances of tips 0 and 2 are stored, and the middle one is the rest to 1000: 450
        // and 250 leave 300. Unset chances are -1 and would give a middle value of 1002.
        const bool unset = match.aiChance[0] == -1;
        const std::array<int, 3> chances{match.aiChance[0],
                                         unset ? -1 : 1000 - match.aiChance[0] - match.aiChance[1],
                                         match.aiChance[1]};
        for (int tip = 0; tip < 3; ++tip) {
            makeperzentstring(&row.chances[tip], chances[tip], 10, true, !decimalComma, 1);
            // The first count is the total in decimation and the document's kept count otherwise;
            // Update fills the second.
            const int count = m_decimation ? Total(m, tip) : match.aiKeptTipCount[tip];
            row.counts[tip][0] =
                count == 0 ? wxString("-") : int32tostring(count, decimalComma, false);
        }
        row.full = stackedbarwidths(match.aiTipCount, std::max(match.iEmptyCounted, 0), lines);
    }
    if (m_decimation)
        FillLists();
    // Comes last because it starts from the full widths set above.
    Update(decimalComma);
}

void MatchTipsChart::FillLists() {
    // Clears every row, not just the first m_matches, since an earlier refresh may have filled
    // more.
    for (Row& row : m_rows)
        for (LineList& list : row.lines)
            list.clear();
    for (int m = 0; m < m_matches; ++m) {
        if (!HasTips(m))
            continue;
        const Match& match = m_doc.aMatches[m];
        // Values up to tipAway serve directly as the index of the tip's list; larger ones are left
        // out here as in CountLineChange.
        for (int i = 0; i < m_doc.iCalcLines; ++i)
            if (match.pcTips[i] <= tipAway)
                m_rows[m].lines[match.pcTips[i]].push_back(m_doc.apLines[i].get());
        for (LineList& list : m_rows[m].lines)
            sortlines(list, CmpLines);
    }
}

void MatchTipsChart::Update(bool decimalComma) {
    for (int m = 0; m < m_matches; ++m) {
        Row& row = m_rows[m];
        // Copying the full widths first leaves the segment of the empty tips at full length; the
        // loop then replaces the three tips.
        row.kept = row.full;
        for (int tip = 0; tip < 3; ++tip) {
            const int total = Total(m, tip);
            const int kept = KeptOfMode(m, tip);
            row.kept[tip] =
                HasTips(m) ? keptsegmentwidth(total, kept, row.full[tip], m_doc.iCalcLines) : 0;
            // The dash stands for a tip that no line has. If such lines exist but none is kept,
            // the number 0 is shown.
            row.counts[tip][1] = !HasTips(m) || total == 0
                                     ? wxString("-")
                                     : int32tostring(WorkingKept(m, tip), decimalComma, false);
        }
    }
}

void MatchTipsChart::CountLineChange(int line, bool returned) {
    // Runs over the document's matches rather than the m_matches shown, so the working counts stay
    // complete beyond the rows of the chart.
    for (int m = 0; m < m_doc.iMatches; ++m) {
        Match& match = m_doc.aMatches[m];
        if (!match.bHasTips || match.pcTips[line] > tipAway)
            continue;
        match.aiKeptTipCountSaved[match.pcTips[line]] += returned ? 1 : -1;
    }
}

std::array<wxString, 4> MatchTipsChart::Tooltips(int m, int tip) const {
    const wxString mark = m_doc.TipClassLabel(tip, 0);
    // Matches are counted from 0 in the code and from 1 in the texts, as in Name.
    return {wxString::Format(_("Remove lines with a tip %s for match no. %d"), mark, m + 1),
            wxString::Format(_("Remove one line with a tip %s for match no. %d"), mark, m + 1),
            wxString::Format(_("Return one line with a tip %s for match no. %d"), mark, m + 1),
            wxString::Format(_("Return lines with a tip %s for match no. %d"), mark, m + 1)};
}
