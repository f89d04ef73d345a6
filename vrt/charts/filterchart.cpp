/*
 * Splits the lines by whether they comply with each filter sequence and turns the counts into a
 * four-part bar. Refresh collects pointers to the document's sequences, sorts them and builds,
 * under the same index, the two line lists and a lookup of complying lines. CountLineChange uses
 * that lookup to adjust the working counts inside the sequences, which WorkingKept and, in
 * decimation, Kept and Bar read back.
 */
#include "vrt/charts/filterchart.h"

#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <wx/translation.h>

FilterBar filterbarwidths(const std::array<int, 2>& totals, const std::array<int, 2>& kept,
                          int lines, double width) {
    FilterBar bar{};
    if (lines <= 0)
        return bar;
    const auto cut = [](double value) { return static_cast<int>(value); };
    std::array<int, 2> widths{cut(double(totals[0]) * width / lines), 0};
    // The second class gets the rest instead of its own share, so cutting fractions loses no unit:
    // 1 of 3 lines gives 66, the other two get 134.
    widths[1] = cut(width - widths[0]);
    // With 3 of 100 lines complying the share is 6 of 200 units; it is raised to 8 and the other
    // class shrinks to 192.
    if (widths[0] >= 1 && widths[0] <= 7)
        widths = {8, cut(width - 8)};
    if (widths[1] >= 1 && widths[1] <= 7)
        widths = {cut(width - 8), 8};
    for (int cls = 0; cls < 2; ++cls) {
        const int part = widths[cls];
        if (part <= 0 || totals[cls] <= 0)
            continue;
        // The unsigned product has twice the range of a signed one, but a negative count would
        // turn into a huge number. Total, Kept and WorkingKept therefore return at least 0.
        int keptPart =
            static_cast<int>(static_cast<unsigned>(kept[cls]) * static_cast<unsigned>(part) /
                             static_cast<unsigned>(totals[cls]));
        int removedPart = part - keptPart;
        // In a part of 100 units with 2 of 100 lines kept, the 2 units become 3 and the removed
        // part 97. A part of 0 units stays 0.
        if (keptPart == 1 || keptPart == 2) {
            keptPart = 3;
            removedPart = part - 3;
        }
        if (removedPart == 1 || removedPart == 2) {
            removedPart = 3;
            keptPart = part - 3;
        }
        bar[2 * cls] = keptPart;
        bar[2 * cls + 1] = removedPart;
    }
    return bar;
}

wxString cutfiltertext(const wxString& text, int maxWidth,
                       const std::function<int(const wxString&)>& measure) {
    wxString cut = text;
    while (!cut.empty() && measure(cut) > maxWidth)
        cut.RemoveLast();
    // Equal lengths mean that nothing had to be cut, so the text needs no dots.
    if (cut.length() == text.length())
        return text;
    // Two more characters make room for the dots: if "Abcde" is what fits, the result is "Abc...".
    // The minimum covers a cut text shorter than two characters.
    cut.RemoveLast(std::min<size_t>(2, cut.length()));
    return cut + "...";
}

FilterChart::FilterChart(TipsDocumentModel& doc, bool decimation)
    : m_doc(doc), m_decimation(decimation) {}

void FilterChart::Refresh() {
    // The three vectors are parallel: index i means the same sequence in each of them, so they are
    // cleared and filled together.
    m_sequences.clear();
    m_lists.clear();
    m_complies.clear();
    // Leaving here keeps m_firstRefresh set, so the working counts are seeded by the first Refresh
    // that finds an evaluation.
    if (m_doc.pEvaluatedFilters == nullptr)
        return;
    for (FilterSequence& sequence : m_doc.pEvaluatedFilters->Sequences())
        m_sequences.push_back(&sequence);
    std::sort(m_sequences.begin(), m_sequences.end(),
              [](const FilterSequence* a, const FilterSequence* b) {
                  // The comparison takes pointers to pointers and returns a sign; testing for less
                  // than 0 gives the strict order that std::sort requires.
                  return FilterSequence_compare_for_charts(&a, &b) < 0;
              });
    // The counts of the working state start from the document's kept lines.
    if (m_decimation && m_firstRefresh)
        for (FilterSequence* sequence : m_sequences) {
            // aiHits holds three pairs, complying before not complying: 0 and 1 the totals, 2 and
            // 3 the kept lines, 4 and 5 the working state. Copying again on a later Refresh would
            // discard what CountLineChange has counted since.
            sequence->aiHits[4] = sequence->aiHits[2];
            sequence->aiHits[5] = sequence->aiHits[3];
        }
    m_firstRefresh = false;
    const auto lines = static_cast<std::size_t>(std::max(m_doc.iCalcLines, 0));
    for (const FilterSequence* sequence : m_sequences) {
        std::array<LineList, 2> lists;
        // Indexed by line, so that CountLineChange finds a line's class without searching the
        // lists. A complying line's index must lie below iCalcLines.
        std::vector<bool> complies(lines, false);
        for (const SystemLine* line : sequence->apComplying) {
            lists[0].push_back(m_doc.apLines[line->Index()].get());
            complies[line->Index()] = true;
        }
        for (const SystemLine* line : sequence->apContaining)
            lists[1].push_back(m_doc.apLines[line->Index()].get());
        m_lists.push_back(std::move(lists));
        m_complies.push_back(std::move(complies));
    }
}

int FilterChart::Total(int i, int cls) const {
    return std::max(m_sequences[i]->aiHits[cls], 0);
}

int FilterChart::Kept(int i, int cls) const {
    return m_decimation ? WorkingKept(i, cls) : std::max(m_sequences[i]->aiHits[2 + cls], 0);
}

int FilterChart::WorkingKept(int i, int cls) const {
    return std::max(m_sequences[i]->aiHits[4 + cls], 0);
}

FilterBar FilterChart::Bar(int i) const {
    return filterbarwidths({Total(i, 0), Total(i, 1)}, {Kept(i, 0), Kept(i, 1)}, m_doc.iCalcLines);
}

void FilterChart::CountLineChange(int line, bool returned) {
    for (std::size_t i = 0; i < m_sequences.size(); ++i) {
        // For each sequence a line is in exactly one of the two classes, so a move changes one of
        // its two working counts.
        const int cls = m_complies[i][static_cast<std::size_t>(line)] ? 0 : 1;
        m_sequences[i]->aiHits[4 + cls] += returned ? 1 : -1;
    }
}

std::array<wxString, 4> FilterChart::Tooltips(int cls, const wxString& caption) {
    if (cls == 0)
        return {wxString::Format(_("Remove lines complying with %s"), caption),
                wxString::Format(_("Remove one line complying with %s"), caption),
                wxString::Format(_("Return one line complying with %s"), caption),
                wxString::Format(_("Return lines complying with %s"), caption)};
    return {wxString::Format(_("Remove lines NOT complying with %s"), caption),
            wxString::Format(_("Remove one line NOT complying with %s"), caption),
            wxString::Format(_("Return one line NOT complying with %s"), caption),
            wxString::Format(_("Return lines NOT complying with %s"), caption)};
}
