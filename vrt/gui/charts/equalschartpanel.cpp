/*
 * Connects an EqualsChart to the shared count page: the chart supplies headers, headline, tooltips
 * and the visibility of the classes, and the base class places and paints them. A refresh
 * recomputes the chart before texts are read from it. Removing or returning lines runs through the
 * chart with a walk over all pages, and the notebook then updates them.
 */
#include "vrt/gui/charts/equalschartpanel.h"

#include "vrt/gui/charts/chartsframe.h"
#include "vrt/gui/document/tipsdoc.h"

#include <algorithm>
#include <wx/stattext.h>

namespace {

constexpr int ID_EQUALS_PAGE = 7587;

} // namespace

EqualsChartPanel::EqualsChartPanel(ChartsNotebook* notebook)
    : LineCountPage(notebook, ID_EQUALS_PAGE) {
    pHeaders[0]->SetLabel(m_chart.Header(0));
    SetDuplicatesTitle();
    pHeaders[2]->Hide();
    InitControls();
}

void EqualsChartPanel::RefreshValues() {
    ChartPanel::RefreshValues();
    iLines = pDocument->iCalcLines;
    iMatches = m_chart.Matches();
    iNotation = pDocument->iTipNotation;
    m_chart.Refresh();
    pDescription->SetLabel(m_chart.Headline());
    pHeaders[0]->SetLabel(m_chart.Header(0));
    SetDuplicatesTitle();
    pHeaders[1]->Show(m_chart.DuplicatesInUse());
    // Comes last, because it reads the refreshed chart and centres the headers by the sizes they
    // have just been given.
    ShowCounts();
}

// The header keeps the width it had; a second line doubles its height.
void EqualsChartPanel::SetDuplicatesTitle() {
    wxStaticText* header = pHeaders[1];
    const int width = header->GetSize().x;
    const wxString title = m_chart.Header(1);
    header->SetLabel(title);
    const int lines = title.Contains("\n") ? 2 : 1;
    header->SetSize(std::max(width, header->GetBestSize().x), pHeaders[0]->GetBestSize().y * lines);
}

void EqualsChartPanel::Apply() {
    if (bDecimation)
        m_chart.Apply();
    ChartPanel::Apply();
}

void EqualsChartPanel::RemoveOrReturnLines(int column, int n, int action) {
    // Replaces the base version, which moves the line list of a single class; here the chart
    // itself works out the lines from the class and moves them through the walk.
    DecimationWalk walk = Notebook()->Walk();
    m_chart.RemoveOrReturn(walk, column, n, action);
    Notebook()->AfterLinesMoved();
}
