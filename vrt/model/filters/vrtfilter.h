// The filter model: a filter sequence is one column of a filter grid, a run of cells that a line
// must not contain; a filter set holds all sequences of the standard or the professional filter.
#pragma once

#include "vrt/model/filters/filterpattern.h"
#include "vrt/model/filters/filtervalue.h"
#include "vrt/model/lines/systemline.h"

#include <array>
#include <vector>
#include <wx/stream.h>
#include <wx/string.h>

// The spreadsheet letters of a grid column, with which the filter windows label their columns:
// 0 "A", 25 "Z", 26 "AA", 27 "AB", ...
wxString columnletters(int column);

class FilterSequence {
public:
    FilterSequence() = default;
    // `id` is the grid column of the sequence, which names it in captions.
    FilterSequence(bool standard, int id, std::vector<FilterValue> cells);

    const std::vector<FilterValue>& Cells() const { return cells; }

    // Whether the first `matches` matches of the line contain the sequence (filterpattern.h).
    bool Matches(const FilterBits& bits, int matches) const {
        return pattern.Matches(FilterLine(bits, matches));
    }
    bool Matches(const FilterLine& line) const { return pattern.Matches(line); }

    // The number of matches the sequence covers: each fixed cell moves on to its own match.
    int Span() const;

    // Empties the counters and the line lists, for a new count.
    void ClearHits();
    // Counts a line that contains the sequence or not, and keeps it in the list of such lines.
    void CountLine(const SystemLine& line, bool contains) {
        const int found = contains ? 1 : 0;
        ++aiHits[found];
        aiHits[2 + found] += (line.cDecimation & 1) == 0 ? 1 : 0;
        aiHits[4 + found] += (line.cDecimation & 2) == 0 ? 1 : 0;
        (contains ? apContaining : apComplying).push_back(&line);
    }

    bool Equals(const FilterSequence& other) const { return cells == other.cells; }
    // Cell by cell, the first difference deciding, then the shorter sequence first: -1, 0, 1.
    int Compare(const FilterSequence& other) const;

    wxString CellText(int index, int notation) const;
    // The cells joined by "-" (not after a placeholder), a fixed cell led by its match number.
    wxString GetText(int notation) const;
    // "Fltr. " or "Prof. Fltr. ", translated, the letters of the column and ": ".
    wxString Caption() const;
    // The same with the prefix as given, for texts that are prepared apart (the PDF report).
    wxString Caption(const wxString& prefix) const;
    // The untranslated prefix of the caption.
    const char* CaptionPrefix() const;

    // Grid columns beyond what a 16-bit field holds are not stored.
    bool IsStorable() const { return iId <= 32767; }
    // The kind, the id and the cell count as 16-bit fields, then the cells; 0 on success.
    int Write(wxOutputStream& stream) const;
    int Read(wxInputStream& stream);

    // The entered results do not contain the sequence.
    bool bResultsComply = false;
    bool bStandard = true;
    int iId = -1;
    // Lines not containing / containing the sequence: all lines, the kept lines, and the lines
    // kept in the decimation snapshot.
    std::array<int, 6> aiHits{-1, -1, -1, -1, -1, -1};
    std::vector<const SystemLine*> apComplying;
    std::vector<const SystemLine*> apContaining;

private:
    std::vector<FilterValue> cells;
    FilterPattern pattern;
};

// The order of the merged filter lists: as FilterSequence::Compare.
int FilterSequence_compare(const FilterSequence& a, const FilterSequence& b);

// The order of the filter chart and the report: standard-filter sequences before professional
// ones, each group by its column; -1 when a comes first, else 1 (never 0).
int FilterSequence_compare_for_charts(const FilterSequence* const* a,
                                      const FilterSequence* const* b);

using ArrayOfFilterSequences = std::vector<FilterSequence>;

class FilterSet {
public:
    const ArrayOfFilterSequences& Sequences() const { return sequences; }
    ArrayOfFilterSequences& Sequences() { return sequences; }
    bool Empty() const { return sequences.empty(); }

    // Takes the given sequences when they differ from the set's in number or in a cell;
    // returns whether it took them.
    bool ReplaceIfDifferent(ArrayOfFilterSequences replacement);
    // The same number of sequences, each with the same cells.
    bool Equals(const ArrayOfFilterSequences& other) const;
    // Fewer sequences first, then sequence by sequence: -1, 0, 1.
    int Compare(const FilterSet& other) const;

    wxString CellText(int sequence, int cell, int notation) const;
    int MaxSpan() const;
    // Whether the line contains any of the sequences.
    bool AnyMatches(const FilterBits& bits, int matches) const;
    // Appends copies of the set's sequences to `other`.
    void CloneInto(FilterSet& other) const;
    // Puts the sequences into the order of FilterSequence_compare.
    void Sort();

    // The number of sequences as a 16-bit field, then the sequences; 0 on success. A failed read
    // keeps the sequences read before the failing one.
    int Write(wxOutputStream& stream) const;
    int Read(wxInputStream& stream);

private:
    ArrayOfFilterSequences sequences;
};
