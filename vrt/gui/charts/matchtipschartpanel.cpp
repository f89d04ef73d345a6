/*
 * Fills one row per match with a number, name, three chances, the counts and, when bDecimation is
 * set, four buttons per tip, then paints a stacked bar beside it. A refresh recalculates m_chart,
 * writes the texts through SetRowTexts and ends in UpdateValues, which renews the kept counts,
 * column widths and colours and repaints. LayoutRows derives the positions from four measured
 * widths and leaves m_barLeft for DrawBars, so a layout has to come before the first paint.
 * m_shownMatches limits the measuring, colouring and drawing to the visible rows.
 */
#include "vrt/gui/charts/matchtipschartpanel.h"

#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnguitext.h"
#include "vrt/gui/charts/chartsframe.h"
#include "vrt/gui/document/tipsdoc.h"

#include <algorithm>
#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

namespace {

constexpr int ID_MATCH_TIPS_PAGE = 7586;
// Its width in the page font fixes the name column, and each name label starts with it as
// placeholder text.
const char* const sampleName = "Austria Wien - Dynamo Dresden";
// In the order of the tip index: 0 is tip 1, 1 is X and 2 is tip 2. The strings are looked up in
// the wxWidgets colour database.
const char* const tipColours[] = {"GREEN", "MEDIUM SLATE BLUE", "RED"};

} // namespace

MatchTipsChartPanel::MatchTipsChartPanel(ChartsNotebook* notebook)
    : ChartPage(notebook, ID_MATCH_TIPS_PAGE), m_penWide(wxColour(0, 0, 0), 3),
      m_penInactiveWide(wxColour(105, 105, 105), 3), m_font(GetFont()),
      m_italic(GetFont().Italic()) {
    // Each tip has a solid and a cross-hatched brush of one colour, so a tip that missed the
    // result keeps its colour in the bar.
    for (int tip = 0; tip < 3; ++tip) {
        m_solid[tip] = wxBrush(wxColour(tipColours[tip]));
        m_hatched[tip] = wxBrush(wxColour(tipColours[tip]), wxBRUSHSTYLE_CROSSDIAG_HATCH);
    }
    pDescription->SetLabel(bDecimation ? _("Remove lines depending on the tips for the matches:")
                                       : _("This panel shows the number of tips for the matches."));
    InitControls();
}

// Makes the controls for all chartMatches rows once; later refreshes only show, hide, relabel and
// move them. The positions given here are provisional, since LayoutRows sets the final ones.
// Without bDecimation the button pointers stay null, so code that uses them has to check that flag
// or be reached only with it set.
void MatchTipsChartPanel::CreateRows() {
    for (int m = 0; m < chartMatches; ++m) {
        m_rows[m].number = new ChartLabel(this, wxString::Format("%d:", m + 1));
        m_numberWidth = std::max(m_numberWidth, m_rows[m].number->GetSize().x - 18);
    }
    {
        // A temporary label measures the name in the page's own font. The inner block destroys it
        // at once, so it does not stay on the page as a child window.
        const wxStaticText sample(this, wxID_ANY, sampleName);
        m_nameWidth = sample.GetSize().x;
    }
    for (int tip = 0; tip < 3; ++tip)
        m_tipHeaders[tip] = new wxStaticText(this, wxID_ANY, "X", wxPoint(1, iHeaderY));
    for (int m = 0; m < chartMatches; ++m) {
        Row& row = m_rows[m];
        const int y = iFirstBarY + m * iBarHeight;
        // wxST_NO_AUTORESIZE keeps the label at the width LayoutRows gives it when another name is
        // set.
        row.name = new wxStaticText(this, wxID_ANY, sampleName, wxPoint(1, y), wxDefaultSize,
                                    wxST_NO_AUTORESIZE);
        for (int tip = 0; tip < 3; ++tip) {
            row.chances[tip] = new ChartLabel(this, wxEmptyString, wxPoint(1, y));
            for (int c = 0; c < iCountRows; ++c)
                row.counts[tip][c] = new ChartLabel(this, wxEmptyString, wxPoint(1, y));
            // The id packs match, tip and action: 4 ids per match and 80 per tip. OnChartButton
            // takes it apart again, so both have to change together.
            for (int action = 0; bDecimation && action < 4; ++action)
                row.buttons[tip][action] = CreateDecimateButton(
                    firstButton + 4 * m + 80 * tip + action, action, wxPoint(1, y));
        }
    }
}

// The small headers over the chances take the bare mark of the tip. With bDecimation the headers
// over the counts take a translated phrase instead, whose tip sign replace102 adapts to the
// notation of the document.
void MatchTipsChartPanel::SetHeaderTexts() {
    for (int tip = 0; tip < 3; ++tip) {
        const wxString mark = pDocument->TipClassLabel(tip, 0);
        m_tipHeaders[tip]->SetLabel(mark);
        if (!bDecimation) {
            pHeaders[tip]->SetLabel(mark);
            continue;
        }
        static const char* const headers[] = {wxTRANSLATE("Tip ?1?"), wxTRANSLATE("Tip ?X?"),
                                              wxTRANSLATE("Tip ?2?")};
        wxString text = translatetext(headers[tip]);
        replace102(text, pDocument->iTipNotation, false);
        pHeaders[tip]->SetLabel(text);
    }
}

void MatchTipsChartPanel::RefreshValues() {
    ChartPanel::RefreshValues();
    iLines = pDocument->iCalcLines;
    // Before the rows exist the label pointers are null, so only the chart and the line count are
    // brought up to date.
    if (!RowsMade()) {
        m_chart.Refresh(DecimalComma());
        UpdateLineCountLabel();
        return;
    }
    // The comparison has to come before iMatches is overwritten, or a change in the number of
    // matches would go unnoticed.
    const bool matchesChanged = iMatches != pDocument->iMatches;
    iMatches = pDocument->iMatches;
    if (pDocument->iTipNotation != iNotation) {
        iNotation = pDocument->iTipNotation;
        SetHeaderTexts();
    }
    m_chart.Refresh(DecimalComma());
    // SetRowTexts may widen m_chanceWidth, so the old value is kept to tell whether the columns
    // have to move.
    const int chanceWidth = m_chanceWidth;
    SetRowTexts();
    if (matchesChanged || chanceWidth != m_chanceWidth || m_shownMatches == -1)
        LayoutRows();
    UpdateValues(0);
}

void MatchTipsChartPanel::SetRowTexts() {
    const int matches = m_chart.Matches();
    m_shownMatches = matches;
    for (int m = 0; m < chartMatches; ++m) {
        Row& row = m_rows[m];
        const bool shown = m < matches;
        row.number->Show(shown);
        row.name->Show(shown);
        for (int tip = 0; tip < 3; ++tip) {
            row.chances[tip]->Show(shown);
            for (int c = 0; c < iCountRows; ++c)
                row.counts[tip][c]->Show(shown);
            // A match without tips keeps its name and counts but shows no buttons.
            for (int action = 0; bDecimation && action < 4; ++action)
                row.buttons[tip][action]->Show(shown && m_chart.HasTips(m));
        }
        // Hidden rows keep their old texts. This does no harm to the widths, because the measuring
        // stops at m_shownMatches.
        if (!shown)
            continue;
        setwindowlabelwithmaxlength(row.name, m_chart.Name(m));
        for (int tip = 0; tip < 3; ++tip) {
            row.chances[tip]->SetFont(!bDecimation && m_chart.Overbet(m) ? m_italic : m_font);
            row.chances[tip]->SetLabel(m_chart.ChanceText(m, tip));
            row.counts[tip][0]->SetLabel(m_chart.CountText(m, tip, 0));
            const auto tips = m_chart.Tooltips(m, tip);
            for (int action = 0; bDecimation && action < 4; ++action)
                row.buttons[tip][action]->SetToolTip(tips[action]);
        }
    }
    // The width only grows, so the columns do not jump back when shorter texts follow.
    m_chanceWidth = std::max(m_chanceWidth, WidestChance());
}

// The 30 taken off is added again in LayoutRows: a widest label of 42 gives 12, and the column
// becomes 12 + 30 = 42 wide.
int MatchTipsChartPanel::WidestChance() const {
    int widest = 0;
    for (int m = 0; m < m_shownMatches; ++m)
        for (const wxStaticText* label : m_rows[m].chances)
            widest = std::max(widest, label->GetSize().x - 30);
    return widest;
}

int MatchTipsChartPanel::WidestCount() const {
    int widest = 0;
    for (int m = 0; m < m_shownMatches; ++m)
        for (const auto& counts : m_rows[m].counts)
            for (int c = 0; c < iCountRows; ++c)
                widest = std::max(widest, counts[c]->GetSize().x - 20);
    return widest;
}

void MatchTipsChartPanel::UpdateValues(int) {
    UpdateLineCountLabel();
    m_chart.Update(DecimalComma());
    if (!RowsMade())
        return;
    // Only the kept counts are renewed here; the full counts in column 0 are set by SetRowTexts.
    // The texts have to be in place before WidestCount measures them.
    for (int m = 0; bDecimation && m < m_shownMatches; ++m)
        for (int tip = 0; tip < 3; ++tip)
            m_rows[m].counts[tip][1]->SetLabel(m_chart.CountText(m, tip, 1));
    const int countWidth = std::max(m_countWidth, WidestCount());
    // With bDecimation the layout runs on every update, because new kept counts change the label
    // widths and their right edges have to be lined up again.
    if (countWidth != m_countWidth || bDecimation) {
        m_countWidth = countWidth;
        LayoutRows();
    }
    if (bDecimation)
        EnableButtons();
    SetTextColours();
    Refresh();
}

// The result colour depends on bDrawActive, so the labels are coloured again after the base has
// rechecked the state.
void MatchTipsChartPanel::RecheckState() {
    ChartPanel::RecheckState();
    SetTextColours();
}

void MatchTipsChartPanel::SetTextColours() {
    const wxColour plain = isdark() ? *wxWHITE : *wxBLACK;
    const wxColour result = bDrawActive ? wxColour(255, 0, 0) : wxColour(204, 0, 0);
    for (int m = 0; m < m_shownMatches; ++m)
        for (int tip = 0; tip < 3; ++tip) {
            const wxColour& colour = m_chart.ResultTip(m) == tip ? result : plain;
            m_rows[m].chances[tip]->SetForegroundColour(colour);
            for (int c = 0; c < iCountRows; ++c)
                m_rows[m].counts[tip][c]->SetForegroundColour(colour);
        }
}

void MatchTipsChartPanel::LayoutRows() {
    const int n = m_numberWidth;
    const int w = m_nameWidth;
    const int c = m_chanceWidth;
    const int k = m_countWidth;
    // Distance between the right edges of the two count columns: the second count (k + 20), the
    // four buttons and 5 pixels on either side of them.
    const int step = k + 30 + iMF_BMPSZm4;
    // Width of one tip's block. With k = 10 and buttons 20 wide, step is 120 and s is 150: the
    // counts end at g + 30 and g + 150, and the buttons fill g + 35 to g + 115.
    const int s = bDecimation ? 2 * k + 50 + iMF_BMPSZm4 : k + 20;
    const int o = Notebook()->iLabelOffsetY;
    for (int m = 0; m < chartMatches; ++m) {
        Row& row = m_rows[m];
        const int y = iFirstBarY + m * iBarHeight;
        moveright(row.number, n + 33, y + o);
        row.name->SetSize(n + 38, y + o, w, row.name->GetSize().y);
        for (int tip = 0; tip < 3; ++tip) {
            const int chanceRight = n + 41 + w + tip * (c + 38) + c + 30;
            moveright(row.chances[tip], chanceRight, y + o);
            // Left edge of the tip's count block, 10 pixels after the last chance column; the
            // blocks are 12 apart.
            const int g = n + w + 3 * c + 157 + tip * (s + 12);
            for (int col = 0; col < iCountRows; ++col)
                moveright(row.counts[tip][col], g + k + 20 + col * step, y + o);
            for (int action = 0; bDecimation && action < 4; ++action)
                row.buttons[tip][action]->Move(g + k + 25 + action * iMF_BMPSZ, y);
            // The headers exist once per tip, so they are placed with the first row only.
            if (m > 0)
                continue;
            moveright(m_tipHeaders[tip], chanceRight - 12, iHeaderY);
            if (bDecimation)
                pHeaders[tip]->Move(g + (k + s - pHeaders[tip]->GetSize().x) / 2, iHeaderY);
            else
                moveright(pHeaders[tip], g + s, iHeaderY);
        }
    }
    // The bars start 24 pixels after the last count of the third tip. The frame width asked for
    // below equals m_barLeft + 120, so a change to one sum has to be made in the other.
    m_barLeft = n + w + 3 * c + 157 + 2 * (s + 12) + k + 20 + (iCountRows - 1) * step + 24;
    // With no match shown, one row is still assumed, which keeps the height from falling below a
    // single row.
    const int lastRow = iFirstBarY + (std::max(m_shownMatches, 1) - 1) * iBarHeight;
    EnsureFrameSize(n + k + 3 * c + w + 345 + 2 * s + (iCountRows - 1) * step,
                    lastRow + 140 + iBarHeight);
}

void MatchTipsChartPanel::EnableButtons() {
    for (int m = 0; m < m_shownMatches; ++m)
        if (m_chart.HasTips(m))
            for (int tip = 0; tip < 3; ++tip)
                EnableRow(m_rows[m].buttons[tip].data(), m_chart.Total(m, tip),
                          m_chart.WorkingKept(m, tip));
}

void MatchTipsChartPanel::OnChartButton(wxCommandEvent& event) {
    // Reverses the packing from CreateRows, which needs chartMatches to be 20. Match 5, tip 2,
    // action 3 gives a = 20 + 160 + 3 = 183; then 183 / 4 = 45 and 45 % 20 = 5, 183 / 80 = 2 and
    // 183 % 4 = 3.
    const int a = event.GetId() - firstButton;
    const int match = (a / 4) % chartMatches;
    const int tip = a / 80;
    RemoveOrReturnFromList(m_chart.Lines(match, tip), m_chart.Total(match, tip),
                           m_chart.WorkingKept(match, tip), a % 4);
}

void MatchTipsChartPanel::OnPaintPanel(wxPaintEvent&) {
    wxPaintDC dc(this);
    DrawBars(dc);
}

void MatchTipsChartPanel::DrawBars(wxDC& dc) const {
    for (int m = 0; m < m_shownMatches; ++m) {
        if (!m_chart.HasTips(m))
            continue;
        const int y = iFirstBarY + m * iBarHeight;
        const int result = m_chart.ResultTip(m);
        const TipSegments& full = m_chart.Full(m);
        const TipSegments& kept = m_chart.Kept(m);
        int x = m_barLeft;
        for (int segment = 0; segment < 4; ++segment) {
            const bool isResult = segment == result;
            if (bDrawActive) {
                dc.SetPen(isResult ? m_penWide : penBlack);
                // Segment 3 is tested first because it belongs to no tip and the tip brushes have
                // only three entries. Without a result (-1) all tips are solid; with one, only the
                // result's tip stays solid.
                dc.SetBrush(segment == 3               ? m_emptyBrush
                            : result == -1 || isResult ? m_solid[segment]
                                                       : m_hatched[segment]);
            } else {
                dc.SetPen(isResult ? m_penInactiveWide : penInactive);
                dc.SetBrush(brushRemoved);
            }
            if (full[segment] > 0)
                dc.DrawRectangle(x, y, full[segment], iBarHeight);
            // The removed share is painted over the right end of the segment. With full 50 and
            // kept 20, the 30 pixels from x + 20 take the removed brush.
            const int removed = full[segment] - kept[segment];
            if (segment < 3 && removed > 0) {
                dc.SetBrush(brushRemoved);
                dc.DrawRectangle(x + kept[segment], y, removed, iBarHeight);
            }
            // Advancing by the full width, not the kept one, holds the other segments in place
            // while lines are removed.
            x += full[segment];
        }
    }
}
