/*
 * Compares, prints, measures and stores runs of filter cells, singly and as sets. A sequence keeps
 * a search pattern built from its cells in the constructor, so new cells come in by replacing the
 * whole object, as Read does. The set passes its work on to its sequences and adds what concerns
 * the list: order, count and search. When storing, both levels have to agree on which sequences
 * are skipped, because the set writes the count first.
 */
#include "vrt/model/filters/vrtfilter.h"

#include "cmn/core/cmnstream.h"

#include <algorithm>
#include <compare>
#include <wx/intl.h>

namespace {

int threeway(std::strong_ordering order) {
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

wxString columnletters(int column) {
    wxString letters;
    for (;;) {
        letters.insert(0, 1, wxUniChar('A' + column % 26));
        if (column < 26) {
            return letters;
        }
        // The minus one is needed because these letters have no zero digit. Column 27 puts down
        // "B", goes on with 27 / 26 - 1 = 0 and ends as "AB"; column 702 gives "AAA". Columns
        // start at 0.
        column = column / 26 - 1;
    }
}

// The pattern is built from the member, since the parameter of the same name has been moved from
// by then. This relies on cells being declared before pattern in the class.
FilterSequence::FilterSequence(bool standard, int id, std::vector<FilterValue> cells)
    : bStandard(standard), iId(id), cells(std::move(cells)), pattern(this->cells) {}

int FilterSequence::Span() const {
    int position = 0;
    for (const FilterValue& cell : cells) {
        // Two free cells, one fixed at position 5 and another free one give 1, 2, 6 and 7.
        position = (cell.IsFixed() ? cell.FixedPosition() : position) + 1;
    }
    return position;
}

// Has to run before the first CountLine, because the counters start at -1. The lists hold plain
// pointers to lines owned elsewhere, and clearing them leaves those lines alone.
void FilterSequence::ClearHits() {
    aiHits.fill(0);
    apComplying.clear();
    apContaining.clear();
}

// Cells are ordered by their flags as numbers, so a fixed position, in the highest bits, outweighs
// the tips.
int FilterSequence::Compare(const FilterSequence& other) const {
    return threeway(std::lexicographical_compare_three_way(cells.begin(), cells.end(),
                                                           other.cells.begin(), other.cells.end()));
}

wxString FilterSequence::CellText(int index, int notation) const {
    return cells[static_cast<std::size_t>(index)].FormatText(notation);
}

wxString FilterSequence::GetText(int notation) const {
    wxString text;
    for (const FilterValue& cell : cells) {
        if (!text.empty() && !text.EndsWith("*")) {
            text += "-";
        }
        if (cell.IsFixed()) {
            // Positions count from 0 but are shown from 1: a cell "1" followed by an "X" fixed at
            // position 4 reads "1-5=X".
            text += wxString::Format("%d", cell.FixedPosition() + 1);
        }
        text += cell.FormatText(notation);
    }
    return text;
}

// wxTRANSLATE marks the text for the catalogue and returns it unchanged; Caption does the
// translating.
const char* FilterSequence::CaptionPrefix() const {
    return bStandard ? wxTRANSLATE("Fltr. ") : wxTRANSLATE("Prof. Fltr. ");
}

wxString FilterSequence::Caption(const wxString& prefix) const {
    return prefix + columnletters(iId) + ": ";
}

wxString FilterSequence::Caption() const {
    return Caption(translatetext(CaptionPrefix()));
}

int FilterSequence_compare_for_charts(const FilterSequence* const* a,
                                      const FilterSequence* const* b) {
    if ((*a)->bStandard != (*b)->bStandard)
        return (*a)->bStandard ? -1 : 1;
    return (*a)->iId < (*b)->iId ? -1 : 1;
}

int FilterSequence::Write(wxOutputStream& stream) const {
    // Skipping counts as success. FilterSet::Write leaves the same sequences out of its count, so
    // both tests must stay alike.
    if (!IsStorable()) {
        return 0;
    }
    if (writeshort(stream, bStandard ? 1 : 0) != 0 || writeshort(stream, iId) != 0 ||
        writeshort(stream, static_cast<int>(cells.size())) != 0) {
        return 1;
    }
    for (const FilterValue& cell : cells) {
        if (cell.Write(stream) != 0) {
            return 1;
        }
    }
    return 0;
}

int FilterSequence::Read(wxInputStream& stream) {
    int standard = 0;
    int id = 0;
    int count = 0;
    if (readshort(stream, standard) != 0 || readshort(stream, id) != 0 ||
        readshort(stream, count) != 0) {
        return 1;
    }
    // The cells go into a local vector first, so a failed read leaves this sequence as it was. The
    // assignment at the end also rebuilds the pattern and resets the counters and line lists. A
    // negative count is taken as no cells.
    std::vector<FilterValue> read(static_cast<std::size_t>(std::max(count, 0)));
    for (FilterValue& cell : read) {
        if (cell.Read(stream) != 0) {
            return 1;
        }
    }
    *this = FilterSequence(standard != 0, id, std::move(read));
    return 0;
}

int FilterSequence_compare(const FilterSequence& a, const FilterSequence& b) {
    return a.Compare(b);
}

bool FilterSet::ReplaceIfDifferent(ArrayOfFilterSequences replacement) {
    // Equality looks at cells alone: a replacement that differs just in column or kind is dropped,
    // and the present sequences keep their counters and line lists.
    if (Equals(replacement)) {
        return false;
    }
    sequences = std::move(replacement);
    return true;
}

bool FilterSet::Equals(const ArrayOfFilterSequences& other) const {
    return std::equal(sequences.begin(), sequences.end(), other.begin(), other.end(),
                      [](const FilterSequence& a, const FilterSequence& b) { return a.Equals(b); });
}

int FilterSet::Compare(const FilterSet& other) const {
    // The count decides before any cell is looked at, so a set of two sorts before a set of three
    // whatever they hold.
    if (sequences.size() != other.sequences.size()) {
        return sequences.size() < other.sequences.size() ? -1 : 1;
    }
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        if (const int order = sequences[i].Compare(other.sequences[i]); order != 0) {
            return order;
        }
    }
    return 0;
}

wxString FilterSet::CellText(int sequence, int cell, int notation) const {
    return sequences[static_cast<std::size_t>(sequence)].CellText(cell, notation);
}

int FilterSet::MaxSpan() const {
    int span = 0;
    for (const FilterSequence& sequence : sequences) {
        span = std::max(span, sequence.Span());
    }
    return span;
}

bool FilterSet::AnyMatches(const FilterBits& bits, int matches) const {
    // The line is prepared once and shared by all the searches. An empty set gives false.
    const FilterLine line(bits, matches);
    return std::any_of(sequences.begin(), sequences.end(),
                       [&line](const FilterSequence& sequence) { return sequence.Matches(line); });
}

// The copies bring their counters and line lists along. The target must be another set, as a
// vector cannot insert its own range into itself.
void FilterSet::CloneInto(FilterSet& other) const {
    other.sequences.insert(other.sequences.end(), sequences.begin(), sequences.end());
}

void FilterSet::Sort() {
    // A stable sort keeps sequences with equal cells, from different columns for example, in their
    // former order.
    std::stable_sort(sequences.begin(), sequences.end(),
                     [](const FilterSequence& a, const FilterSequence& b) {
                         return FilterSequence_compare(a, b) < 0;
                     });
}

int FilterSet::Write(wxOutputStream& stream) const {
    const auto stored = std::count_if(sequences.begin(), sequences.end(),
                                      [](const FilterSequence& s) { return s.IsStorable(); });
    if (writeshort(stream, static_cast<int>(stored)) != 0) {
        return 1;
    }
    for (const FilterSequence& sequence : sequences) {
        if (sequence.Write(stream) != 0) {
            return 1;
        }
    }
    return 0;
}

int FilterSet::Read(wxInputStream& stream) {
    // The old sequences are gone even if the count cannot be read. A count of zero or less
    // succeeds with an empty set.
    sequences.clear();
    int count = 0;
    if (readshort(stream, count) != 0) {
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        FilterSequence sequence;
        if (sequence.Read(stream) != 0) {
            return 1;
        }
        sequences.push_back(std::move(sequence));
    }
    return 0;
}
