// The page "Duplicates" (id 7587): the pairs of lines by their equal tips over all matches and
// over the matches of the duplicates condition, whose duplicates class is red and whose allowed
// classes are bracketed; in the decimation window it removes and returns lines by their pairs.
#pragma once

#include "vrt/charts/equalschart.h"
#include "vrt/gui/linecountchartpanel.h"

class EqualsChartPanel : public LineCountChartPanel {
public:
    explicit EqualsChartPanel(ChartsNotebook* notebook);

    void RefreshValues() override;
    void Apply() override;
    ChartClasses& Classes() override { return m_chart; }
    const EqualsChart& Chart() const { return m_chart; }
    // The header of the duplicates column, with the matches when they are not all of them.
    void SetDuplicatesTitle();

protected:
    LineCountChart& Counts() override { return m_chart; }
    const LineCountChart& Counts() const override { return m_chart; }
    int ShownClasses() const override { return m_chart.Matches(); }
    std::array<wxString, 4> Tooltips(int, int n) const override { return m_chart.Tooltips(n); }
    void LayoutChart() override {}
    bool ClassShown(int column, int n) const override { return m_chart.ClassShown(column, n); }
    bool CountKnown(int column, int n) const override { return m_chart.CountKnown(column, n); }
    void RemoveOrReturnLines(int column, int n, int action) override;

private:
    EqualsChart m_chart;
};
