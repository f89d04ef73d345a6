/*
 * Paints the statistics of a document as one scrollable drawing and wraps it in a tool window.
 * RefreshValues reads the figures and only marks the measuring as due, because text widths need a
 * device context. The next paint lets Measure turn the figures into lengths, shortened names and
 * marker places, and then the Draw methods put the parts down from top to bottom. These methods
 * share m_figures, m_lengths and m_measures, so a paint must not draw new figures with old
 * measures.
 */
#include "vrt/gui/charts/statisticsframe.h"

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/windowmenu.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"

#include <algorithm>
#include <wx/dcclient.h>
#include <wx/display.h>

namespace {

const wxColour lightGrey(192, 192, 192);
const wxColour darkBlue(51, 173, 255);

} // namespace

StatisticsPanel::StatisticsPanel(StatisticsFrame* frame, TipsDocument* document, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxScrolledWindow(frame, wxID_ANY, pos, size, style, "panel"), m_doc(document),
      m_dark(isdark()), m_normal(GetFont()), m_bold(GetFont().Bold()) {
    SetScrollRate(30, 30);
    // The dark background is left as the system gives it, and TextColour matches that choice with
    // white text. m_dark is read once, so both stay the same for the life of the panel.
    if (!m_dark)
        SetBackgroundColour(*wxWHITE);
    ClearBackground();
    Bind(wxEVT_PAINT, &StatisticsPanel::OnPaint, this);
    Bind(wxEVT_KEY_DOWN, &StatisticsPanel::OnKeyDown, this);
}

void StatisticsPanel::RefreshValues() {
    m_figures.Read(*m_doc, wxGetApp().Shell().bDecimalComma);
    // DrawMatches indexes m_measures.names by match, so without a new measuring a document that
    // has gained matches would be read past the end of the names.
    m_remeasure = true;
    Refresh();
}

wxColour StatisticsPanel::TextColour() const {
    return m_dark ? *wxWHITE : *wxBLACK;
}

// Subtracts the width of the text from its right edge: 30 pixels of text with right at 200 start
// at 170. The width is that of the font now set in dc, so callers choose the font first.
void StatisticsPanel::DrawRight(wxDC& dc, const wxString& text, int right, int y) const {
    dc.DrawText(text, right - dc.GetTextExtent(text).x, y);
}

// Starts from fresh lengths for the current text scale, so that columns can also become narrower
// again, and then widens them to the texts found. It leaves the bold font set in dc.
void StatisticsPanel::Measure(wxDC& dc) {
    const StatisticsFigures& figures = m_figures;
    m_lengths = StatisticsLengths(wxGetApp().iTextScale);
    m_lengths.SetTipColumns(figures.emptyTips ? 4 : 3);
    dc.SetFont(m_normal);
    const auto measure = [&dc](const wxString& text) { return dc.GetTextExtent(text).x; };
    m_measures.two = measure("2");
    const wxSize eight = dc.GetTextExtent("8%");
    m_measures.eightPercent = eight.x;
    m_measures.textHeight = eight.y;
    // Up to 10000 lines the value column keeps its default width; from 10001 on it must hold the
    // placeholder text plus 10 pixels.
    if (figures.lines > 10000)
        m_lengths.WidenValueColumn(
            measure(createplaceholderstring(static_cast<unsigned>(figures.lines))) + 10);
    if (const int largest = figures.LargestSummary(); largest > 9999)
        m_lengths.WidenTipColumns(
            measure(int32tostring(largest, wxGetApp().Shell().bDecimalComma, false)));
    m_lengths.WidenChanceColumns(WidestChance(dc));
    int widestName = 0;
    for (const StatisticsMatchRow& row : figures.rows)
        widestName = std::max(widestName, measure(row.name));
    // The column is widened before the names are shortened, since the ellipsis is fitted to the
    // final NameWidth.
    m_lengths.WidenNames(widestName);
    m_measures.names.clear();
    for (const StatisticsMatchRow& row : figures.rows)
        m_measures.names.push_back(fitwithellipsis(row.name, m_lengths.NameWidth(), measure));
    int widestMark = 0;
    for (const StatisticsMarker& marker : figures.markers)
        widestMark = std::max(widestMark, measure(marker.text));
    m_lengths.FitMarkerLabels(widestMark);
    // The lambda measures in whatever font dc has at the call. Both titles below are drawn in
    // bold, so the font must change before they are measured.
    dc.SetFont(m_bold);
    m_measures.correctTitle = measure(figures.correctTitle);
    m_measures.title = statisticstabletitle(m_lengths, figures.Matches(), measure);
    m_measures.markers = figures.PlaceMarkers(m_lengths, m_measures.textHeight);
    MakeRoom();
}

// The width of the widest chance, in the font it is drawn in; the normal font is set again.
int StatisticsPanel::WidestChance(wxDC& dc) const {
    int widest = 0;
    for (const StatisticsMatchRow& row : m_figures.rows) {
        // The same choice of font as in DrawMatches, so that the column fits the chances as they
        // are drawn.
        dc.SetFont(row.adjustedChances ? m_normal.Italic() : m_normal);
        for (const wxString& chance : row.chanceTexts)
            widest = std::max(widest, dc.GetTextExtent(chance).x);
    }
    dc.SetFont(m_normal);
    return widest;
}

// The drawing's width, with the title of the correct tips above their box, as the window's, when
// the screen has room for it: after the paint, which measured it.
void StatisticsPanel::MakeRoom() {
    // The right end of the chart or of the title, whichever reaches further, plus a margin: chartX
    // 600, chartWidth 150, a title of 170 and s of 100 give 600 + 170 + 10 = 780.
    const int width = m_lengths.chartX + std::max(m_lengths.chartWidth, m_measures.correctTitle) +
                      m_lengths.s / 10;
    // A refresh that needs the same width as before leaves the window alone, even if the user has
    // made it narrower since.
    if (width == m_drawnWidth)
        return;
    m_drawnWidth = width;
    CallAfter([this] {
        SetVirtualSize(std::max(m_drawnWidth, GetVirtualSize().x), GetVirtualSize().y);
        wxWindow* frame = GetParent();
        // With a drawing of 780 and a client area of 700 the frame grows by 80, but no further
        // than the right end of the screen's usable area. The rest is reached by scrolling.
        const int missing = m_drawnWidth - GetClientSize().x;
        const wxRect screen = wxDisplay(frame).GetClientArea();
        if (missing > 0)
            frame->SetSize(
                std::min(frame->GetSize().x + missing, screen.GetRight() - frame->GetPosition().x),
                frame->GetSize().y);
    });
}

void StatisticsPanel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // Shifts the origin by the scroll position, so the drawing methods work with positions in the
    // whole drawing and need not know what is visible.
    DoPrepareDC(dc);
    dc.Clear();
    if (m_remeasure)
        Measure(dc);
    dc.SetTextForeground(TextColour());
    DrawHeaders(dc);
    DrawMatches(dc);
    dc.SetFont(m_bold);
    dc.DrawText(m_measures.title.text, m_measures.title.x, m_lengths.headerY);
    int y = 0;
    // y comes back as the top of the last row of shares, and the note on the import goes one row
    // and one gap below it. If summary rows are left out, the chart, markers and correct tips are
    // left out too.
    if (DrawSummary(dc, y)) {
        dc.SetFont(m_normal);
        if (m_figures.fromTextImport)
            dc.DrawText(translatetext(strSourceImportedTextFile), m_lengths.nameX,
                        y + m_lengths.row + m_lengths.gap);
        DrawChart(dc);
        DrawMarkers(dc);
        DrawCorrectTips(dc);
    }
    // Later paints, after scrolling for example, reuse the measures until the figures are read
    // again.
    m_remeasure = false;
}

void StatisticsPanel::DrawHeaders(wxDC& dc) const {
    dc.SetFont(m_bold);
    const int columns = m_figures.emptyTips ? 4 : 3;
    // The headers start left of the column's right edge by the widths of "2" and "8%": with an
    // edge at 300 and widths of 7 and 18, at 275. The tip headers below step back by "2" only.
    for (int k = 0; k < 3; ++k)
        dc.DrawText(m_figures.tipHeaders[k],
                    m_lengths.ChanceEnd(k) - m_measures.two - m_measures.eightPercent,
                    m_lengths.headerY);
    for (int k = 0; k < columns; ++k)
        dc.DrawText(m_figures.tipHeaders[k], m_lengths.TipEnd(k) - m_measures.two,
                    m_lengths.headerY);
}

// The chance and the tips of the result's column are red.
void StatisticsPanel::DrawMatches(wxDC& dc) const {
    const wxFont italic = m_normal.Italic();
    const int columns = m_figures.emptyTips ? 4 : 3;
    for (int i = 0; i < m_figures.Matches(); ++i) {
        const StatisticsMatchRow& row = m_figures.rows[i];
        const int y = m_lengths.MatchY(i);
        dc.SetFont(m_normal);
        DrawRight(dc, row.number, m_lengths.numberRight, y);
        dc.SetFont(row.generatedName ? italic : m_normal);
        dc.DrawText(m_measures.names[i], m_lengths.nameX, y);
        dc.SetFont(row.adjustedChances ? italic : m_normal);
        for (int k = 0; k < 3; ++k) {
            // The result is compared with the column number, so a result that matches no column
            // leaves the row in the normal colour.
            dc.SetTextForeground(k == row.result ? *wxRED : TextColour());
            DrawRight(dc, row.chanceTexts[k], m_lengths.ChanceEnd(k), y);
        }
        for (int k = 0; k < columns; ++k) {
            dc.SetFont(k == 3 ? italic : m_normal);
            dc.SetTextForeground(k == row.result ? *wxRED : TextColour());
            DrawRight(dc, row.tipTexts[k], m_lengths.TipEnd(k), y);
        }
        // The number and name of the next row are drawn before a colour is set, and would be red
        // if the last column was.
        dc.SetTextForeground(TextColour());
    }
}

bool StatisticsPanel::DrawSummary(wxDC& dc, int& y) const {
    dc.SetFont(m_normal);
    const int shown = m_figures.ShownSummaryRows();
    // Without matches the summary is placed as if there were one, because MatchY must not get -1.
    y = m_lengths.MatchY(std::max(m_figures.Matches() - 1, 0));
    for (int r = 0; r < shown; ++r) {
        const StatisticsSummaryRow& row = m_figures.summary[r];
        // Each summary row takes two text rows, values above shares. With the last match at 200,
        // row 14 and gap 4, values stand at 218, shares at 232 and the next values at 250.
        y += m_lengths.row + m_lengths.gap;
        dc.DrawText(row.title, m_lengths.nameX, y);
        for (int k = 0; k < 3; ++k)
            DrawRight(dc, row.valueTexts[k], m_lengths.TipEnd(k), y);
        y += m_lengths.row;
        for (int k = 0; k < 3; ++k)
            DrawRight(dc, row.shareTexts[k], m_lengths.TipEnd(k), y);
    }
    return shown == static_cast<int>(m_figures.summary.size());
}

// The class holding the results' mean chance is green with a red outline.
void StatisticsPanel::DrawChart(wxDC& dc) const {
    const StatisticsLengths& l = m_lengths;
    dc.SetFont(m_bold);
    dc.DrawText(_("Probabilities"), l.chartX, l.headerY);
    dc.SetFont(m_normal);
    dc.SetPen(wxPen(TextColour()));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The box is 17 bars high for 16 classes, which leaves half a bar free at both ends: with bar
    // 12 and top 100 it spans 94 to 298, the bars 100 to 292.
    dc.DrawRectangle(l.chartX, l.top - l.bar / 2, l.chartWidth, 17 * l.bar);
    const int mean = m_figures.MeanClass();
    for (int k = 0; k < 16; ++k) {
        const int length = m_figures.BarLength(k, l.barMax);
        // A class without length is skipped before the colours are chosen, so even the mean class
        // shows nothing then.
        if (length == 0)
            continue;
        dc.SetPen(wxPen(k == mean ? *wxRED : lightGrey));
        dc.SetBrush(wxBrush(k == mean ? wxColour(0, 255, 0) : lightGrey));
        dc.DrawRectangle(l.chartX, l.top + k * l.bar, length, l.bar);
    }
    DrawRight(dc, m_figures.lowestText, l.chartX - 5, l.top - 7);
    DrawRight(dc, m_figures.highestText, l.chartX - 5, l.top - 7 + 16 * l.bar);
}

// Marker 0 is a solid red bar; 1 and 2 red and 3 and 4 blue dotted lines, each pair joined at
// its right end.
void StatisticsPanel::DrawMarkers(wxDC& dc) const {
    const StatisticsLengths& l = m_lengths;
    const MarkerPlacement& place = m_measures.markers;
    const wxColour blue = m_dark ? darkBlue : *wxBLUE;
    for (int i = 0; i < statisticsMarkers; ++i) {
        if (!place.Shown(i))
            continue;
        const wxColour colour = i >= 3 ? blue : *wxRED;
        // The blue lines end 4 pixels before the red ones, at barMax + 11 instead of + 15, so the
        // vertical joints of the two pairs do not cover each other.
        const int length = l.barMax + (i >= 3 ? 11 : 15);
        const int y = place.lineY[i];
        if (i == 0) {
            dc.SetPen(wxPen(colour));
            dc.SetBrush(wxBrush(colour));
            dc.DrawRectangle(l.chartX, y, length, 2);
        } else {
            dc.SetPen(wxPen(colour, 1, wxPENSTYLE_DOT));
            dc.DrawLine(l.chartX, y, l.chartX + length, y);
        }
        // The joint is drawn with the second line of a pair, 2 or 4, in that line's pen, and only
        // if the first one is shown as well.
        const int partner = i == 2 ? 1 : i == 4 ? 3 : -1;
        if (partner != -1 && place.Shown(partner))
            dc.DrawLine(l.chartX + length, place.lineY[partner], l.chartX + length, y);
        dc.SetTextForeground(colour);
        DrawRight(dc, m_figures.markers[i].text, l.chartX + l.chartWidth - 5,
                  place.labelY[i] - markerLabelRise);
    }
    dc.SetTextForeground(TextColour());
}

// The most correct tips that a line reached are bold and red.
void StatisticsPanel::DrawCorrectTips(wxDC& dc) const {
    const StatisticsLengths& l = m_lengths;
    const int matches = m_figures.Matches();
    dc.SetFont(m_bold);
    dc.DrawText(m_figures.correctTitle, l.chartX, l.tableY - l.row - l.gap);
    dc.SetPen(wxPen(TextColour()));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(l.chartX, l.tableY, l.chartWidth, correcttipsboxheight(l, matches));
    // An empty list gives -1, and the loop does not run.
    const int last = static_cast<int>(m_figures.correctCounts.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        const bool best = k == m_figures.mostCorrect;
        dc.SetFont(best ? m_bold : m_normal);
        dc.SetTextForeground(best ? *wxRED : TextColour());
        const CorrectTipsCell cell = correcttipscell(l, matches, last, k);
        // cell.x is the right edge of the label; the count ends valueWidth further right.
        DrawRight(dc, wxString::Format("%d:", k), cell.x, cell.y);
        DrawRight(dc, m_figures.correctCounts[k], cell.x + l.valueWidth, cell.y);
    }
    dc.SetFont(m_normal);
    dc.SetTextForeground(TextColour());
}

// The Help key, and F1 for keyboards without it.
void StatisticsPanel::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if ((key == WXK_HELP || key == WXK_F1) && !event.ShiftDown() && !event.AltDown() &&
        !event.RawControlDown() && !event.ControlDown()) {
        getcmnapp()->ShowHelp("Statistics");
        return;
    }
    // Other keys, and Help or F1 with a modifier, are passed on; otherwise the window would lose
    // its keys for scrolling.
    event.Skip();
}

StatisticsFrame::StatisticsFrame(TipsDocument* document, wxWindow* parent, wxWindowID id,
                                 const wxString& title, const wxPoint& pos, const wxSize& size)
    : DocumentToolFrame(document, parent, id, title, pos, size) {
    // Called again here because a virtual call in the base constructor does not reach this class's
    // override.
    SetTitle(title);
    if (!isdark())
        SetBackgroundColour(*wxWHITE);
    WindowMenuManager* windows = getcmnapp()->GetWindowMenuManager();
    windows->AddWindowMenu(this, nullptr, document, true, -1, false);
    windows->RelabelItems(0);
    m_panel = new StatisticsPanel(this, document, wxPoint(0, 0), wxSize(50, 50));
    m_panel->SetVirtualSize(GetClientSize());
    m_panel->RefreshValues();
    Bind(wxEVT_ACTIVATE, &StatisticsFrame::OnActivate, this);
}

void StatisticsFrame::SetTitle(const wxString&) {
    // Without a document the title stays as it is. The qualified call is needed, as a plain
    // SetTitle would call this method again.
    if (Document())
        ToolFrame::SetTitle(Document()->GetUserReadableName() + _(": Statistics"));
}

void StatisticsFrame::RefreshValues() {
    m_panel->RefreshValues();
}

// The panel takes the keys once the window is first active.
void StatisticsFrame::OnActivate(wxActivateEvent& event) {
    // Passed on first, so that the default handling of the activation still takes place.
    event.Skip();
    if (event.GetActive() && m_focusPending) {
        m_focusPending = false;
        m_panel->SetFocus();
    }
}
