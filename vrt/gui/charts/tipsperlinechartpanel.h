// The pages "?1?, ?X? and ?2?" and "Favourites" (id 7588): the lines by their number of tips 1,
// X and 2, or of favourites, neutrals and outsiders, with the classes that the count condition
// allows.
#pragma once

#include "vrt/charts/linecountchart.h"
#include "vrt/gui/charts/linecountchartpanel.h"

class TipsPerLineChartPanel : public LineCountPage<TipsPerLineChart> {
public:
    TipsPerLineChartPanel(ChartsNotebook* notebook, int tipKind);

    void RefreshValues() override;

protected:
    std::array<wxString, 4> Tooltips(int column, int n) const override;
    void LayoutChart() override;
    // The two tips-per-line pages line up their bars.
    bool SharesCountWidth() const override { return true; }
};
