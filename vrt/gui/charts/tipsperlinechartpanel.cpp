/*
 * Fills a charts page with the lines by their tips per line, using m_chart for the counts, headers
 * and tooltips and the page's base for the controls.
 */
#include "vrt/gui/charts/tipsperlinechartpanel.h"

#include "vrt/gui/charts/chartsframe.h"
#include "vrt/gui/document/tipsdoc.h"

#include <wx/stattext.h>

namespace {

constexpr int ID_TIPS_PER_LINE_PAGE = 7588;

} // namespace

TipsPerLineChartPanel::TipsPerLineChartPanel(ChartsNotebook* notebook, int tipKind)
    : LineCountPage(notebook, ID_TIPS_PER_LINE_PAGE, tipKind) {
    pDescription->SetLabel(bDecimation ? _("Remove lines depending on the number of tips per line:")
                                       : _("This panel shows the number of tips per line."));
    InitControls();
}

void TipsPerLineChartPanel::RefreshValues() {
    ChartPanel::RefreshValues();
    iLines = pDocument->iCalcLines;
    iMatches = m_chart.Matches();
    iNotation = pDocument->iTipNotation;
    // The chart is refreshed before its headers are read and the counts shown.
    m_chart.Refresh();
    for (int c = 0; c < countColumns; ++c)
        pHeaders[c]->SetLabel(m_chart.Header(c));
    ShowCounts();
}

std::array<wxString, 4> TipsPerLineChartPanel::Tooltips(int column, int n) const {
    return m_chart.Tooltips(column, n);
}

void TipsPerLineChartPanel::LayoutChart() {
    const int width = bDecimation ? 3 * (iNumberWidth + iMF_BMPSZm4) + 6 * iCountWidth + 702
                                  : 3 * (iNumberWidth + iCountWidth) + 612;
    // A line can have 0 to iMatches tips of a kind, hence one bar more than matches: 13 matches
    // with bars of 16 need 14 * 16 + 231 = 455.
    EnsureFrameSize(width, (iMatches + 1) * iBarHeight + 231);
}
