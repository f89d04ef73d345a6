// The chart sections of the report: the equals and duplicates of the pairs of lines, and the
// lines by their numbers of tips 1, X, 2 or of favourites, neutrals and outsiders, with the
// values that the conditions permit and the value of the results.
#include "vrt/report/vrtpdf.h"

#include <algorithm>
#include <wx/intl.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "vrt/charts/linecountchart.h"
#include "vrt/model/document/tipsdocmodel.h"

bool TipsPdfDocument::WriteEqualsDuplicates() {
    ClearChartData();
    const int N = ChartRowCount() - 1;
    const int d = std::clamp(doc.equals.iDuplicateMatches, 0, N);
    m_anRowsShown[1] = d + 1;
    SelectFont(PDF_BOLD, Size(0));
    m_astrChartHeading[0][0] = PrepareText(wxTRANSLATE("Equals"), true);
    m_astrChartHeading[1][0] = PrepareText(wxTRANSLATE("Duplicates"), true);
    SelectFont(PDF_REGULAR, Size(0));
    const bool duplicates = m_anSubCharts[0] >= 2;
    if (duplicates)
        m_astrChartHeading[1][1] = PrepareText(wxTRANSLATE("Matches"), true) + " " +
                                   doc.DuplicateMatchesText(doc.bComplianceAtOnce);
    if (doc.ConditionShown(0)) {
        m_abRowFlagged[1][static_cast<std::size_t>(N - d)] = 1;
        m_aiMarkRows[1] = {N, N + 1 - d};
    }
    DrawBarChart(0);
    return duplicates;
}

bool TipsPdfDocument::WriteTipsChart(int chart) {
    ClearChartData();
    const int b = std::clamp(chart, 0, 1);
    const int N = ChartRowCount() - 1;
    SelectFont(PDF_BOLD, Size(0));
    for (std::size_t c = 0; c < 3; ++c) {
        wxString heading = PrepareText(*pstrModCondVar[3 * b + static_cast<int>(c)], true);
        if (b == 0)
            replace102(heading, doc.iTipNotation, false);
        m_astrChartHeading[c][0] = heading;
    }
    SelectFont(PDF_REGULAR, Size(0));
    const auto condition = static_cast<std::size_t>(b + 1);
    const bool on = doc.bComplianceAtOnce ? doc.aiCondInForce[condition] != 0
                                          : doc.aiCondInForceCalc[condition] != 0;
    if (on) {
        const auto& limits = doc.bComplianceAtOnce ? doc.aiCondLimits : doc.aiCondLimitsCalc;
        for (std::size_t c = 0; c < 3; ++c) {
            const auto p = static_cast<std::size_t>(3 * b) + c;
            const int minimum = limits[2 * p];
            const int maximum = limits[2 * p + 1];
            for (int r = 0; r <= N; ++r) {
                const int v = N - r;
                m_abRowFlagged[c][static_cast<std::size_t>(r)] = v < minimum || v > maximum;
            }
            m_aiMarkRows[c] = {std::max(N - minimum, 0), std::max(N - maximum, 0)};
        }
    }
    // The value of the results, once every match with chances has its result, as the charts
    // window marks it.
    TipsPerLineChart counted(doc, false, b);
    counted.Refresh();
    for (std::size_t c = 0; c < 3; ++c)
        m_aiResultValue[c] = counted.Column(static_cast<int>(c)).resultMark;
    DrawBarChart(b + 1);
    return on;
}
