/*
 * Shows one row per filter sequence with its counts and a bar and, for decimation, two groups of
 * four buttons. The controls of the rows are reused from page to page: m_first is the sequence in
 * the top row, and turning the page changes it and refills the labels. RefreshValues recomputes
 * the chart and then measures, fills and lays out the rows. UpdateValues renews the counts and
 * button states and lays out again only when the number columns have become wider.
 */
#include "vrt/gui/charts/filterchartpanel.h"

#include "cmn/core/cmntext.h"
#include "vrt/gui/charts/chartsframe.h"
#include "vrt/gui/document/tipsdoc.h"

#include <algorithm>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

namespace {

constexpr int ID_FILTER_PAGE = 7589;
constexpr int ID_PREVIOUS_PAGE = 7103;
constexpr int ID_NEXT_PAGE = 7104;

// The caption without its trailing ": ".
wxString captionname(const wxString& caption) {
    // Cuts two characters without looking at them, so "ab: " gives "ab". A shorter caption gives
    // an empty string; without the test the unsigned length() - 2 would wrap round to a huge
    // count.
    return caption.Left(caption.length() >= 2 ? caption.length() - 2 : 0);
}

} // namespace

FilterChartPanel::FilterChartPanel(ChartsNotebook* notebook) : ChartPage(notebook, ID_FILTER_PAGE) {
    m_previous = new wxButton(this, ID_PREVIOUS_PAGE, "<", wxDefaultPosition, wxSize(87, 22));
    m_next = new wxButton(this, ID_NEXT_PAGE, ">", wxDefaultPosition, wxSize(87, 22));
    const std::array<wxString, 3> headers{"+", "-", _("Res.")};
    for (std::size_t h = 0; h < headers.size(); ++h)
        m_headers[h] = new wxStaticText(this, wxID_ANY, headers[h], wxPoint(1, iHeaderY));
    // The headers of the base class are not used here; this page places its own three in
    // LayoutChart.
    for (wxStaticText* header : pHeaders)
        header->Hide();
    pDescription->SetLabel(
        bDecimation ? _("Remove lines depending on their compliance with the filter conditions:")
                    : _("This panel shows the compliance with the filter conditions."));
    InitControls();
}

void FilterChartPanel::CreateRows() {
    const int offset = Notebook()->iLabelOffsetY;
    for (int r = 0; r < filterRowsPerPage; ++r) {
        Row& row = m_rows[r];
        const int y = iFirstBarY + r * iBarHeight;
        // The id holds row, class and action: row 2 with b = 5 is class 1, action 1, and gets
        // firstButton + 21. Outside decimation the loop does not run and the pointers stay null,
        // so later code must test bDecimation before it uses them.
        for (int b = 0; bDecimation && b < 8; ++b)
            row.buttons[b] = CreateDecimateButton(firstButton + 8 * r + b, b % 4, wxPoint(15, y));
        row.caption = new wxStaticText(this, wxID_ANY, wxEmptyString, wxPoint(15, y + offset),
                                       wxSize(60, iBarHeight));
        row.text = new wxStaticText(this, wxID_ANY, wxEmptyString, wxPoint(15, y + offset),
                                    wxSize(60, iBarHeight));
        // The width of 10 stays fixed whatever the label says; LayoutChart relies on it when it
        // centres the header at resultX + 5.
        row.result = new wxStaticText(this, wxID_ANY, wxEmptyString, wxPoint(15, y + offset),
                                      wxSize(10, iBarHeight),
                                      wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
        // The index is class * iCountRows + column, as SetCounts expects. The array holds four
        // labels, so iCountRows may be 2 at most.
        for (int c = 0; c < 2 * iCountRows; ++c)
            row.counts[c] = new wxStaticText(this, wxID_ANY, wxEmptyString, wxPoint(15, y + offset),
                                             wxDefaultSize, wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    }
}

// With 20 sequences and m_first at 16 this gives 4. Without sequences it gives 0, and a full page
// is the upper limit.
int FilterChartPanel::ShownRows() const {
    return std::clamp(m_chart.Sequences() - m_first, 0, filterRowsPerPage);
}

wxString FilterChartPanel::Message() const {
    return m_chart.Sequences() == 0 ? _("No filter") : wxString();
}

void FilterChartPanel::RefreshValues() {
    ChartPanel::RefreshValues();
    iLines = pDocument->iCalcLines;
    m_chart.Refresh();
    // The new filter may have fewer sequences than before; a start beyond its end goes back to the
    // first page.
    if (m_first >= m_chart.Sequences())
        m_first = 0;
    if (!RowsMade()) {
        UpdateLineCountLabel();
        return;
    }
    // The order matters: MeasureTexts fills m_texts, which ShowPage reads, and sets the column
    // widths that LayoutChart uses.
    MeasureTexts();
    ShowPage();
    LayoutChart();
    UpdateValues(0);
}

// The columns are as wide as the widest caption and text of all sequences, so that turning the
// page does not move them.
void FilterChartPanel::MeasureTexts() {
    m_texts.clear();
    m_captionWidth = m_textWidth = 0;
    const int notation = pDocument->iTipNotation;
    // This label is borrowed only to measure with its font; its own text is not touched.
    wxStaticText* probe = m_rows[0].text;
    for (int i = 0; i < m_chart.Sequences(); ++i) {
        const FilterSequence& sequence = m_chart.Sequence(i);
        // One entry is added per sequence in order, so ShowPage can index m_texts by m_first + r.
        // The width below is taken from the shortened text, not from the full one.
        m_texts.push_back(
            cutfiltertext(sequence.GetText(notation), 190,
                          [probe](const wxString& text) { return probe->GetTextExtent(text).x; }));
        m_captionWidth = std::max(m_captionWidth, probe->GetTextExtent(sequence.Caption()).x);
        m_textWidth = std::max(m_textWidth, probe->GetTextExtent(m_texts.back()).x);
    }
}

void FilterChartPanel::ShowPage() {
    const bool message = m_chart.Sequences() == 0;
    const bool results = pDocument->bAllResultsKnown;
    for (int r = 0; r < filterRowsPerPage; ++r) {
        Row& row = m_rows[r];
        const bool visible = !message && r < ShownRows();
        if (visible) {
            const FilterSequence& sequence = m_chart.Sequence(m_first + r);
            row.caption->SetLabel(sequence.Caption());
            row.text->SetLabel(m_texts[static_cast<std::size_t>(m_first + r)]);
            row.result->SetLabel(sequence.bResultsComply ? "+" : "-");
            for (int cls = 0; bDecimation && cls < 2; ++cls) {
                // The tooltips name the caption, so they have to be set again whenever the row
                // shows another sequence.
                const auto tips = FilterChart::Tooltips(cls, captionname(sequence.Caption()));
                for (int action = 0; action < 4; ++action)
                    row.buttons[4 * cls + action]->SetToolTip(tips[action]);
            }
        }
        // Without sequences the caption of row 0 stays visible, because it carries the message set
        // after the loop.
        row.caption->Show(visible || (message && r == 0));
        row.text->Show(visible);
        row.result->Show(visible && results);
        for (int c = 0; c < 2 * iCountRows; ++c)
            row.counts[c]->Show(visible);
        for (int b = 0; bDecimation && b < 8; ++b)
            row.buttons[b]->Show(visible);
    }
    if (message)
        m_rows[0].caption->SetLabel(Message());
    m_headers[0]->Show(!message);
    m_headers[1]->Show(!message);
    m_headers[2]->Show(!message && results);
}

void FilterChartPanel::SetCounts() {
    for (int r = 0; r < filterRowsPerPage; ++r) {
        Row& row = m_rows[r];
        for (int cls = 0; cls < 2; ++cls)
            for (int column = 0; column < iCountRows; ++column) {
                wxStaticText* label = row.counts[cls * iCountRows + column];
                // Rows below the last sequence are emptied and skipped before the chart is asked
                // for an index it does not have.
                if (r >= ShownRows()) {
                    label->SetLabel(wxEmptyString);
                    continue;
                }
                const int i = m_first + r;
                const int total = m_chart.Total(i, cls);
                // In decimation the first column shows all lines of the class and the second those
                // kept; otherwise the single column shows those kept.
                const int value = !bDecimation  ? m_chart.Kept(i, cls)
                                  : column == 0 ? total
                                                : m_chart.Kept(i, cls);
                const wxString text = bDecimation && total == 0
                                          ? wxString("-")
                                          : int32tostring(value, DecimalComma(), false);
                label->SetLabel(text);
                // The width only grows, so removing lines does not make the columns narrower and
                // shift the chart.
                m_numberWidth = std::max(m_numberWidth, label->GetTextExtent(text).x + 4);
            }
    }
}

void FilterChartPanel::LayoutChart() {
    // Has to run first, since it may raise m_numberWidth, from which the positions below are
    // computed.
    SetCounts();
    if (m_chart.Sequences() == 0) {
        m_rows[0].caption->SetSize(m_rows[0].caption->GetBestSize());
        return;
    }
    const int n = m_numberWidth;
    const int b = iMF_BMPSZ;
    const int o = Notebook()->iLabelOffsetY;
    const int x0 = m_captionWidth + m_textWidth + 40;
    int last = 0;
    for (int r = 0; r < filterRowsPerPage; ++r) {
        Row& row = m_rows[r];
        const int y = iFirstBarY + r * iBarHeight;
        row.caption->SetSize(15, y + o, m_captionWidth, iBarHeight);
        row.text->SetSize(m_captionWidth + 20, y + o, m_textWidth, iBarHeight);
        // Labels beyond 2 * iCountRows were not created and are null.
        for (wxStaticText* count : row.counts)
            if (count)
                count->SetSize(n, iBarHeight);
        for (int cls = 0; cls < 2; ++cls) {
            if (!bDecimation) {
                row.counts[cls]->Move(x0 + cls * (n + 5), y + o);
                last = x0 + n + 5;
                continue;
            }
            // A class takes its total, four buttons and its kept count. With n = 20 and b = 16,
            // for instance, the total starts at xk, the buttons at xk + 20 and the kept count at
            // xk + 89, and class 1 begins 129 to the right of class 0.
            const int xk = x0 + 5 + cls * (2 * n + 25 + 4 * b);
            row.counts[2 * cls]->Move(xk, y + o);
            for (int action = 0; action < 4; ++action)
                row.buttons[4 * cls + action]->Move(xk + n + action * b, y);
            row.counts[2 * cls + 1]->Move(xk + n + 4 * b + 5, y + o);
            last = xk + n + 4 * b + 5;
        }
    }
    for (int cls = 0; cls < 2; ++cls) {
        wxStaticText* header = m_headers[cls];
        // The left edge of the third button is the middle of the group of four, so the header is
        // centred over the buttons. Without buttons it ends flush right with its count column.
        if (bDecimation)
            header->Move(m_rows[0].buttons[4 * cls + 2]->GetPosition().x - header->GetSize().x / 2,
                         iHeaderY);
        else
            moveright(header, m_rows[0].counts[cls]->GetRect().GetRight() + 1, iHeaderY);
    }
    // After the loops, last is the left edge of the rightmost count column. The bars start 24
    // beyond that column and the results 224 after the start of the bars.
    m_barLeft = last + n + 24;
    const int resultX = last + n + 248;
    for (Row& row : m_rows)
        row.result->Move(resultX, row.result->GetPosition().y);
    m_headers[2]->Move(resultX + 5 - m_headers[2]->GetSize().x / 2, iHeaderY);
    EnsureFrameSize(m_headers[2]->GetRect().GetRight() + 20, 0);
}

void FilterChartPanel::UpdateValues(int) {
    UpdateLineCountLabel();
    if (!RowsMade())
        return;
    const bool paging = m_chart.Sequences() > filterRowsPerPage;
    m_previous->Show(paging);
    m_next->Show(paging);
    m_previous->Enable(m_first > 0);
    // With 20 sequences the second page starts at 16; 16 + 16 is not below 20, so there is no
    // further page.
    m_next->Enable(m_first + filterRowsPerPage < m_chart.Sequences());
    const int width = m_numberWidth;
    SetCounts();
    // Compares with the width from before SetCounts, so the controls are moved only when a number
    // needed more room.
    if (width != m_numberWidth)
        LayoutChart();
    if (bDecimation)
        EnableButtons();
    Refresh();
}

void FilterChartPanel::PlaceButtonsAtBottom() {
    ButtonPanel::PlaceButtonsAtBottom();
    // Until the constructor has made the paging buttons there is nothing to place.
    if (!m_previous)
        return;
    // The paging buttons stand to the right of this control, so the base class must have placed it
    // first.
    const wxWindow* reference =
        bDecimation ? static_cast<wxWindow*>(pScaleChoice) : GetButton(buttonOk);
    const wxRect rect = reference->GetRect();
    m_previous->Move(rect.GetRight() + 8, rect.y);
    m_next->Move(m_previous->GetRect().GetRight() + 8, rect.y);
}

// Uses WorkingKept, the count OnChartButton passes on too, so that the state of a button and its
// effect rest on the same number.
void FilterChartPanel::EnableButtons() {
    for (int r = 0; r < ShownRows(); ++r)
        for (int cls = 0; cls < 2; ++cls)
            EnableRow(m_rows[r].buttons.data() + 4 * cls, m_chart.Total(m_first + r, cls),
                      m_chart.WorkingKept(m_first + r, cls));
}

void FilterChartPanel::TurnPage(int id) {
    m_first += id == ID_PREVIOUS_PAGE ? -filterRowsPerPage : filterRowsPerPage;
    m_first = std::clamp(m_first, 0, std::max(m_chart.Sequences() - 1, 0));
    ShowPage();
    // Moves the focus away before UpdateValues may disable the paging button that was just
    // clicked. The column widths cover all sequences, so no new measuring is needed.
    GetButton(buttonOk)->SetFocus();
    UpdateValues(0);
}

void FilterChartPanel::OnChartButton(wxCommandEvent& event) {
    const int id = event.GetId();
    if (id == ID_PREVIOUS_PAGE || id == ID_NEXT_PAGE) {
        TurnPage(id);
        return;
    }
    // Undoes the numbering of CreateRows: 21 with m_first at 16 gives sequence 2 + 16 = 18, class
    // (21 / 4) % 2 = 1 and action 21 % 4 = 1.
    const int n = id - firstButton;
    const int i = n / 8 + m_first;
    const int cls = (n / 4) % 2;
    RemoveOrReturnFromList(m_chart.Lines(i, cls), m_chart.Total(i, cls),
                           m_chart.WorkingKept(i, cls), n % 4);
}

void FilterChartPanel::OnPaintPanel(wxPaintEvent&) {
    wxPaintDC dc(this);
    // The four parts come in pairs, one pair per class: a coloured part and then its removed part.
    const std::array<wxBrush, 4> active{brushGreen, brushRemoved, brushRed, brushRemoved};
    dc.SetPen(bDrawActive ? penBlack : penInactive);
    for (int r = 0; r < ShownRows(); ++r) {
        const FilterBar bar = m_chart.Bar(m_first + r);
        const int y = iFirstBarY + r * iBarHeight;
        int x = m_barLeft;
        for (int part = 0; part < 4; ++part) {
            const int width = bar[part];
            if (width <= 0)
                continue;
            // A removed part starts one pixel early to share the border of the part before it.
            // With widths 40 and 10 from x = 100, the second is drawn from 139 with width 11 and
            // still ends at 149. When the part before it is empty there is no border to share.
            const bool shifted = part % 2 == 1 && bar[part - 1] > 0;
            dc.SetBrush(bDrawActive ? active[part] : brushRemoved);
            dc.DrawRectangle(shifted ? x - 1 : x, y, shifted ? width + 1 : width, iBarHeight);
            x += width;
        }
    }
}
