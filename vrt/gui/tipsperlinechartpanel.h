// The pages "?1?, ?X? and ?2?" and "Favourites" (id 7588): the lines by their number of tips 1,
// X and 2, or of favourites, neutrals and outsiders, with the classes that the count condition
// allows.
#pragma once

#include "vrt/charts/linecountchart.h"
#include "vrt/gui/linecountchartpanel.h"

class TipsPerLineChartPanel : public LineCountChartPanel {
public:
    TipsPerLineChartPanel(ChartsNotebook* notebook, int tipKind);

    void RefreshValues() override;
    ChartClasses& Classes() override { return m_chart; }
    const TipsPerLineChart& Chart() const { return m_chart; }

protected:
    LineCountChart& Counts() override { return m_chart; }
    const LineCountChart& Counts() const override { return m_chart; }
    int ShownClasses() const override { return m_chart.Matches(); }
    std::array<wxString, 4> Tooltips(int column, int n) const override;
    void LayoutChart() override;
    // The two tips-per-line pages line up their bars.
    bool SharesCountWidth() const override { return true; }

private:
    TipsPerLineChart m_chart;
};
