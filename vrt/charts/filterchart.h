// The filter page of the charts and decimation windows without its window: per filter sequence
// the lines that comply with it and those that do not, as counts, lists and one bar of 200
// pixels.
#pragma once

#include "vrt/charts/chartkit.h"

#include <array>
#include <functional>
#include <vector>
#include <wx/string.h>

class FilterSequence;
class TipsDocumentModel;

// The parts of a filter bar `width` long (whole units, fractions cut off): kept complying,
// removed complying, kept not complying, removed not complying. A class with lines gets at least
// 8 units, a part at least 3.
using FilterBar = std::array<int, 4>;
FilterBar filterbarwidths(const std::array<int, 2>& totals, const std::array<int, 2>& kept,
                          int lines, double width = 200);

// The text cut to `maxWidth` pixels by `measure`, ending in "..." when it was cut.
wxString cutfiltertext(const wxString& text, int maxWidth,
                       const std::function<int(const wxString&)>& measure);

inline constexpr int filterRowsPerPage = 16;

class FilterChart : public ChartClasses {
public:
    FilterChart(TipsDocumentModel& doc, bool decimation);

    // Rebuilds the list of sequences and their class lists from the document's evaluation.
    void Refresh();
    void CountLineChange(int line, bool returned) override;

    int Sequences() const { return static_cast<int>(m_sequences.size()); }
    const FilterSequence& Sequence(int i) const { return *m_sequences[i]; }
    // Class 0: the lines complying with sequence i; 1: those not complying.
    int Total(int i, int cls) const;
    // The kept lines of the window's mode: of the document, or of the working state.
    int Kept(int i, int cls) const;
    int WorkingKept(int i, int cls) const;
    const LineList& Lines(int i, int cls) const { return m_lists[i][cls]; }
    FilterBar Bar(int i) const;
    static std::array<wxString, 4> Tooltips(int cls, const wxString& caption);

private:
    TipsDocumentModel& m_doc;
    const bool m_decimation;
    bool m_firstRefresh = true;
    std::vector<FilterSequence*> m_sequences;
    std::vector<std::array<LineList, 2>> m_lists;
    // Per sequence and line index: the line complies.
    std::vector<std::vector<bool>> m_complies;
};
