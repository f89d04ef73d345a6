// The page "Duplicates" (id 7587): the pairs of lines by their equal tips over all matches and
// over the matches of the duplicates condition, whose duplicates class is red and whose allowed
// classes are bracketed; in the decimation window it removes and returns lines by their pairs.
#pragma once

#include "vrt/charts/equalschart.h"
#include "vrt/gui/charts/linecountchartpanel.h"

class EqualsChartPanel : public LineCountPage<EqualsChart> {
public:
    explicit EqualsChartPanel(ChartsNotebook* notebook);

    void RefreshValues() override;
    void Apply() override;
    // The header of the duplicates column, with the matches when they are not all of them.
    void SetDuplicatesTitle();

protected:
    std::array<wxString, 4> Tooltips(int, int n) const override { return m_chart.Tooltips(n); }
    void LayoutChart() override {}
    bool ClassShown(int column, int n) const override { return m_chart.ClassShown(column, n); }
    bool CountKnown(int column, int n) const override { return m_chart.CountKnown(column, n); }
    void RemoveOrReturnLines(int column, int n, int action) override;
};
