// The pages that count lines by a number from 0 to 20 per line, without their windows: three
// columns of 21 classes with their counts, bars, highlights, brackets and result marks, and the
// tips-per-line pages that fill them with the lines' numbers of tips 1, X, 2 or of favourites,
// neutrals and outsiders.
#pragma once

#include "vrt/charts/chartkit.h"

#include <array>
#include <wx/string.h>

class TipsDocumentModel;

inline constexpr int countColumns = 3;
inline constexpr int countClasses = 21;
// A count that has no value.
inline constexpr int noCount = 65535;

// One column; every array is indexed by the class number n.
struct CountColumn {
    std::array<int, countClasses> total{};
    std::array<int, countClasses> kept{};
    std::array<int, countClasses> full{};
    std::array<int, countClasses> keptLength{};
    std::array<bool, countClasses> highlight{};
    // The bracket encloses the classes from `bracketHigh` down to `bracketLow`; -1 for none.
    int bracketLow = -1;
    int bracketHigh = -1;
    // The class of the results; -1 for none.
    int resultMark = -1;
    std::array<LineList, countClasses> lines;
};

// "-" for a count without value or 0, else the number with digit groups.
wxString classcounttext(int count, bool pointSeparator);

class LineCountChart : public ChartClasses {
public:
    explicit LineCountChart(bool decimation);

    const CountColumn& Column(int c) const { return m_columns[c]; }
    // The largest count of a class, the 100 pixels of the bars.
    int Largest() const;
    void ComputeFullLengths();
    void ComputeKeptLengths();

protected:
    void Clear();

    const bool m_decimation;
    std::array<CountColumn, countColumns> m_columns;
};

class TipsPerLineChart : public LineCountChart {
public:
    // Tip kind 0: tips 1, X and 2; 1: favourites, neutrals and outsiders.
    TipsPerLineChart(const TipsDocumentModel& doc, bool decimation, int tipKind);

    void Refresh();
    void CountLineChange(int line, bool returned) override;

    // The classes shown: 0 up to the matches with chances.
    int Matches() const;
    // Whether the count condition of the page's kind judges the lines.
    bool ConditionInUse() const;
    wxString Header(int column) const;
    std::array<wxString, 4> Tooltips(int column, int n) const;

private:
    int LineCount(int line, int column) const;
    void MarkCondition();
    void MarkResults();

    const TipsDocumentModel& m_doc;
    const int m_tipKind;
};
