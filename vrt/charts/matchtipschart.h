// The match tips page of the charts and decimation windows without its window: per match the
// chances and counts of the tips 1, X and 2, one stacked bar of their shares with the empty tips,
// and the lists of the lines by their tip at the match.
#pragma once

#include "vrt/charts/chartkit.h"

#include <array>
#include <wx/string.h>

class TipsDocumentModel;

inline constexpr int chartMatches = 20;

// The widths of the segments of a stacked bar of 100 pixels: tips 1, X, 2 and the empty tips.
using TipSegments = std::array<int, 4>;

// The whole bar: a tip with lines gets at least 8 pixels; tip 2 takes the rest, and when that is
// less than 8 the tips 1 and X give way, as far as they can, then the empty tips.
TipSegments stackedbarwidths(const TipCounts& counts, int emptyTips, int lines);
// The part of a segment that stands for the kept lines.
int keptsegmentwidth(int total, int kept, int full, int lines);

class MatchTipsChart : public ChartClasses {
public:
    MatchTipsChart(TipsDocumentModel& doc, bool decimation);

    void Refresh(bool decimalComma);
    void Update(bool decimalComma);
    void CountLineChange(int line, bool returned) override;

    int Matches() const { return m_matches; }
    bool HasTips(int m) const;
    wxString Name(int m) const;
    // The entered result 0..2 that counts, else -1.
    int ResultTip(int m) const;
    // Chances were shifted by over- or underbetting.
    bool Overbet(int m) const;
    const wxString& ChanceText(int m, int tip) const { return m_rows[m].chances[tip]; }
    // Column 0: all lines (decimation) or kept lines (charts); column 1: working kept lines.
    const wxString& CountText(int m, int tip, int column) const {
        return m_rows[m].counts[tip][column];
    }
    const TipSegments& Full(int m) const { return m_rows[m].full; }
    const TipSegments& Kept(int m) const { return m_rows[m].kept; }

    int Total(int m, int tip) const;
    int WorkingKept(int m, int tip) const;
    const LineList& Lines(int m, int tip) const { return m_rows[m].lines[tip]; }
    std::array<wxString, 4> Tooltips(int m, int tip) const;

private:
    struct Row {
        std::array<wxString, 3> chances;
        std::array<std::array<wxString, 2>, 3> counts;
        TipSegments full{};
        TipSegments kept{};
        std::array<LineList, 3> lines;
    };

    int KeptOfMode(int m, int tip) const;
    void FillLists();

    TipsDocumentModel& m_doc;
    const bool m_decimation;
    int m_matches = 0;
    std::array<Row, chartMatches> m_rows;
};
