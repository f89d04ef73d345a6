// The page "Duplicates" without its window: the pairs of lines by their equal tips over all
// matches (column 0) and over the matches of the duplicates condition (column 1), the lines that
// have partners in each class, and the decimation by pairs, which follows every moved line in
// the lines' partner counters and the document's working pair counts.
#pragma once

#include "vrt/charts/linecountchart.h"

#include <wx/string.h>

class TipsDocumentModel;

// "<<" and ">>" on this page move this many lines, whatever the scale says.
inline constexpr int equalsStep = 10;

class EqualsChart : public LineCountChart {
public:
    EqualsChart(TipsDocumentModel& doc, bool decimation);

    void Refresh();
    void CountLineChange(int line, bool returned) override;

    // The classes of column 0: 0 up to the matches with chances.
    int Matches() const;
    // The matches of the duplicates condition; -1 when there is none.
    int DuplicateMatches() const;
    bool DuplicatesInUse() const;
    bool HasEquals() const;
    bool HasDuplicates() const;
    // Whether class n of a column has a row on the page.
    bool ClassShown(int column, int n) const;
    // Whether the count of class n of a column is known; unknown counts show no text.
    bool CountKnown(int column, int n) const;

    wxString Headline() const;
    wxString Header(int column) const;
    std::array<wxString, 4> Tooltips(int n) const;

    // Removes lines that have kept partners in class n of a column, or returns lines of the
    // class: at most `equalsStep` lines for "<<" and ">>", one otherwise, and never more than the
    // class has kept (remove) or removed (return) pairs. A return that finds too few lines with
    // kept partners there returns other removed lines of the class. Returns the lines moved.
    int RemoveOrReturn(DecimationWalk& walk, int column, int n, int action);
    // The kept pair counts become the document's, of its kept and of its working kept lines.
    void Apply();

private:
    void FillLists();
    LineMask DuplicatesMask() const;

    TipsDocumentModel& m_doc;
};
