/*
 * Lets the user set a minimum and a maximum for three kinds of tips, by sliders or, when the
 * defaults ask for counts, by choice lists, and charts the resulting limits. The constructor makes
 * the rows and measures their labels; LayoutChart then adds the headings and fixes the horizontal
 * offset. RefreshValues takes matches and averages from the document or the defaults and ends in
 * UpdateValues, which reads the controls into m_values, computes the limits and fills m_chart for
 * painting. Apply stores m_values, so it relies on an earlier UpdateValues.
 */
#include "vrt/gui/conditions/tipcountpanel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/tools/numberentry.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/conditions/dcshapepainter.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

constexpr int ID_COLUMN_LABEL = 7624;
constexpr int ID_ROW_LABEL = 7625;
constexpr int ID_CHART_HEADER = 7626;
constexpr int ID_VALUE_LABEL = 7627;
constexpr int ID_AVERAGE_LABEL = 7628;
// The six value controls share this id, so one handler serves them; it reads them all again
// instead of asking which one moved.
constexpr int ID_VALUE_CONTROL = 7649;
constexpr std::array<int, 2> columnX{100, 261};
constexpr int columnWidth = 141;
constexpr int choiceIndent = 43;

// Aligns by the right edge, so numbers of different width end at the same place. A label has to be
// placed again after its text, and so its width, changes.
void placeright(wxWindow* window, int right, int y) {
    window->Move(right - window->GetSize().x, y);
}

} // namespace

TipCountPanel::TipCountPanel(ToolNotebook* notebook, int kind)
    : ConditionsPanel(notebook), m_kind(kind) {
    iPageNumber = kind + 1;
    m_explanation = new wxStaticText(this, 7623, "", wxPoint(20, 52), wxSize(782, 22));
    for (int row = 0; row < 3; ++row)
        CreateRow(row);
    if (kind == 1) {
        const wxString kinds[3] = {_("&Favourites:"), _("&Neutrals:"), _("&Outsiders:")};
        for (int row = 0; row < 3; ++row)
            m_rowLabels[static_cast<size_t>(row)]->SetLabel(kinds[row]);
        m_explanation->SetLabel(
            AsCounts() ? _("Specify the maximal and minimal numbers of likely and unlikely tips.")
                       : _("Set the allowed range for likely and unlikely tips."));
    } else {
        for (int row = 0; row < 3; ++row) {
            wxString label = _("Tip") + " " + astrRawTip[row] + ":";
            replace102(label, 0, false);
            m_rowLabels[static_cast<size_t>(row)]->SetLabel(label);
        }
    }
    // The width is raised, not replaced, so a wider label measured earlier still decides.
    for (wxStaticText* label : m_rowLabels)
        iMaxLabelLength = std::max(iMaxLabelLength, label->GetBestSize().x);
    Bind(wxEVT_SLIDER, &TipCountPanel::OnValueControl, this, ID_VALUE_CONTROL);
    Bind(wxEVT_CHOICE, &TipCountPanel::OnValueControl, this, ID_VALUE_CONTROL);
    Bind(wxEVT_PAINT, &TipCountPanel::OnPaintPanel, this);
}

bool TipCountPanel::AsCounts() const {
    return Defaults().bCondAsCounts;
}

// The settings lie in one flat array: six per kind, two per row, minimum before maximum. Kind 1,
// row 2, column 1 is entry 6 + 4 + 1 = 11.
int TipCountPanel::StoredValue(int row, int column) const {
    return StoredRange()[static_cast<size_t>(6 * m_kind + 2 * row + column)];
}

// Rows must be created from the top, because the first slider decides m_extra, which RowY uses for
// the rows below it. A cell gets either a slider or a choice; the other pointer stays null, and
// later methods tell the two forms apart by that.
void TipCountPanel::CreateRow(int row) {
    const auto r = static_cast<size_t>(row);
    m_rowLabels[r] =
        new wxStaticText(this, ID_ROW_LABEL, "", wxPoint(20, RowY(row)), wxSize(70, 22));
    for (int column = 0; column < 2; ++column) {
        const auto c = static_cast<size_t>(column);
        if (AsCounts()) {
            // One item is enough until FillChoices replaces the list with the counts.
            const wxString items[1] = {"pPpP"};
            m_choices[r][c] =
                new wxChoice(this, ID_VALUE_CONTROL,
                             wxPoint(columnX[c] + choiceIndent, firstRowY + rowPitch * row),
                             wxDefaultSize, 1, items);
            continue;
        }
        auto* slider =
            new ValueSlider(this, ID_VALUE_CONTROL, StoredValue(row, column), 0, 100,
                            wxPoint(columnX[c], RowY(row)), wxSize(columnWidth, -1), "slider");
        slider->SetLineSize(10);
        slider->SetPage(this);
        m_sliders[r][c] = slider;
        // A slider higher than the pitch of 32 spreads the rows: at a height of 40, m_extra is 8
        // and the rows start at 116, 156 and 196.
        if (row == 0 && column == 0 && slider->GetBestSize().y > rowPitch) {
            m_extra = slider->GetBestSize().y - rowPitch;
            slider->Move(slider->GetPosition().x, RowY(row));
        }
    }
    wxWindow* first = AsCounts() ? static_cast<wxWindow*>(m_choices[r][0]) : m_sliders[r][0];
    const int centre = first->GetPosition().y + first->GetSize().y / 2;
    m_rowLabels[r]->Move(20, centre - m_rowLabels[r]->GetSize().y / 2);
}

void TipCountPanel::LayoutChart() {
    const int widest = iMaxLabelLength;
    // The row labels have 70 pixels; what the widest needs beyond that moves the columns to the
    // right. A width of 85 gives a shift of 15.
    m_shift = widest >= 71 ? widest - 70 : 0;
    if (m_shift > 0) {
        for (size_t r = 0; r < 3; ++r) {
            m_rowLabels[r]->SetSize(widest, 22);
            for (size_t c = 0; c < 2; ++c) {
                if (m_sliders[r][c]) {
                    const wxPoint at = m_sliders[r][c]->GetPosition();
                    m_sliders[r][c]->MoveMySlider(at.x + m_shift, at.y);
                } else {
                    m_choices[r][c]->Move(m_choices[r][c]->GetPosition() + wxPoint(m_shift, 0));
                }
            }
        }
    }
    const wxString names[2] = {_("Minimum:"), _("Maximum:")};
    for (size_t c = 0; c < 2; ++c) {
        m_columnLabels[c] = new wxStaticText(this, ID_COLUMN_LABEL, names[c]);
        const int width = m_columnLabels[c]->GetSize().x;
        // Centres the title over its column: one 61 pixels wide starts (141 - 61) / 2 = 40 pixels
        // from the column's left edge.
        m_columnLabels[c]->Move(m_shift + columnX[c] + (columnWidth - width) / 2, 84);
    }
    wxString header = _("-> Number of Tips");
    header += Doc() ? wxString::Format(_(" (%d/%d Matches)"), 22, 22) : _(" (Average)");
    m_header = new wxStaticText(this, ID_CHART_HEADER, header);
    m_header->Move(Matches() * chartMatchWidth / 2 + 300 + (355 - m_header->GetSize().x) / 2, 84);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            m_valueLabels[static_cast<size_t>(row)][static_cast<size_t>(column)] =
                new wxStaticText(this, ID_VALUE_LABEL, "", wxPoint(422 + 25 * column, RowY(row)));
    // 212 + 3 * m_extra equals RowY(3), so the average takes the place of a fourth row.
    m_averageLabel =
        new wxStaticText(this, ID_AVERAGE_LABEL, _("Average:"), wxPoint(402, 212 + 3 * m_extra));
    // RefreshValues and UpdateValues write to the header and the value labels without a null
    // check, so these are created before the controls are initialised.
    InitControls();
    m_offset = std::max(m_shift, GetExtraWidth());
    placeright(m_averageLabel, m_offset + 467, m_averageLabel->GetPosition().y);
    if (m_offset > 0) {
        m_header->Move(m_header->GetPosition() + wxPoint(m_offset, 0));
        PlaceValueLabels();
        wxFrame* frame = GetFrame();
        // The chart starts at m_offset + 477, so this leaves 26 pixels to the right of its last
        // match. The frame is widened if needed but not narrowed, and the buttons are then placed
        // again for the new size.
        const int needed = m_offset + m_shownCount * chartMatchWidth + 503;
        if (frame->GetSize().x < needed) {
            frame->SetSize(needed, frame->GetSize().y);
            PlaceButtonsAtBottom();
        }
    }
}

void TipCountPanel::RefreshValues() {
    int matches = 0;
    int lines = 0;
    int tipTotal = 0;
    int effective = -1;
    int tipped = 0;
    std::array<float, 3> averages{};
    if (const TipsDocument* doc = Doc()) {
        // With pooling, the floating matches replace the pooled ones: 14 matches with 5 pooled and
        // 3 floating give 12.
        effective = doc->bPooling ? doc->iMatches - doc->iPooledMatches + doc->iFloatingMatches
                                  : doc->iMatches;
        tipped = doc->iTipsPerLine;
        // The tips per line, if set, are the highest count a line can reach; otherwise it is the
        // effective number of matches.
        matches = tipped >= 1 ? tipped : effective;
        const auto first = doc->aiTargetSum.begin() + 3 * m_kind;
        tipTotal = std::accumulate(first, first + 3, 0);
        lines = doc->iLines;
        std::copy_n(doc->afCondMean.begin() + 3 * m_kind, 3, averages.begin());
    } else {
        const DocumentDefaults& defaults = Defaults();
        matches = defaults.iMatches;
        if (defaults.bPooling)
            matches += defaults.iFloatingMatches - defaults.iPooledMatches;
        lines = defaults.iLines;
        // Without a document the matches are spread evenly: 12 matches give an average of 4.0 for
        // each kind of tip.
        averages.fill(static_cast<float>(matches) / 3.0f);
    }
    bool texts = false;
    const bool sameAverages =
        std::equal(averages.begin(), averages.end(), m_averages.begin(),
                   [](float a, float b) { return std::fabs(static_cast<double>(a) - b) <= 1e-7; });
    if (tipTotal != m_shownTipTotal || matches != m_shownCount || lines != m_shownLines ||
        effective != m_shownEffective || !sameAverages) {
        // Must be taken before m_shownCount is overwritten, or the choice lists would not be
        // refilled for a new number of matches.
        const bool matchesChanged = matches != m_shownCount;
        m_shownTipTotal = tipTotal;
        m_shownCount = matches;
        m_shownLines = lines;
        m_shownEffective = effective;
        m_averages = averages;
        wxString header = _("-> Number of Tips");
        if (!Doc())
            header += _(" (Average)");
        else if (tipped < effective)
            header += wxString::Format(_(" (%d/%d Matches)"), std::max(tipped, 0), effective);
        m_header->SetLabel(header);
        PlaceHeader();
        texts = true;
        if (matchesChanged && AsCounts())
            FillChoices();
    }
    // The texts of kind 1 name no tip signs, so a change of notation concerns kind 0 alone.
    if (m_kind == 0 && Notation() != m_shownNotation) {
        m_shownNotation = Notation();
        wxString explanation =
            AsCounts() ? _("Specify the maximal and minimal numbers of ?1?, ?X? and ?2?.")
                       : _("Set the allowed range for tips ?1?, ?X? and ?2?.");
        replace102(explanation, m_shownNotation, false);
        m_explanation->SetLabel(explanation);
        for (int row = 0; row < 3; ++row) {
            wxString label = _("Tip") + " &" + astrRawTip[row] + ":";
            replace102(label, m_shownNotation, false);
            m_rowLabels[static_cast<size_t>(row)]->SetLabel(label);
        }
        texts = true;
    }
    // Passing 1 makes UpdateValues compute and redraw even if no control moved, and keeps it from
    // marking the pages as changed.
    UpdateValues(texts ? 1 : 0);
}

void TipCountPanel::PlaceHeader() {
    const int width = m_header->GetSize().x;
    // 300 + 355 / 2 is about 477, where the chart starts, so adding half the chart's width centres
    // the header over the bars.
    m_header->Move(m_offset + 300 + (355 - width) / 2 + m_shownCount * chartMatchWidth / 2, 84);
}

// The values not read yet are those stored.
void TipCountPanel::FillChoices() {
    const int top = m_shownCount;
    for (int row = 0; row < 3; ++row) {
        const auto r = static_cast<size_t>(row);
        wxChoice* first = m_choices[r][0];
        wxChoice* second = m_choices[r][1];
        first->Clear();
        second->Clear();
        // The lists run in opposite directions, so an index in the maximum list is the distance
        // from the top: with 11 matches, index 2 there reads "9" and index 0 reads "11".
        for (int n = 0; n <= top; ++n) {
            first->Append(wxString::Format("%d", n));
            second->Append(wxString::Format("%d", top - n));
        }
        // Clearing the lists lost their selections, so they are set again, cut to the new top: a
        // value of 12 becomes 10 when there are 10 matches.
        const int firstValue = m_values[r][0] == -1 ? StoredValue(row, 0) : m_values[r][0];
        const int secondValue = m_values[r][1] == -1 ? StoredValue(row, 1) : m_values[r][1];
        first->SetSelection(firstValue < 0 ? top : std::min(firstValue, top));
        second->SetSelection(secondValue < 0 ? 0 : std::min(secondValue, top));
    }
}

void TipCountPanel::SetControl(int row, int column, int value) {
    const auto r = static_cast<size_t>(row);
    const auto c = static_cast<size_t>(column);
    if (m_sliders[r][c])
        m_sliders[r][c]->SetValue(value);
    else
        m_choices[r][c]->SetSelection(std::clamp(value, 0, m_shownCount));
}

int TipCountPanel::ReadControl(int row, int column) const {
    const auto r = static_cast<size_t>(row);
    const auto c = static_cast<size_t>(column);
    if (m_sliders[r][c])
        return m_sliders[r][c]->GetValue();
    // With nothing selected GetSelection gives -1, which becomes 0 here. The upper bound is kept
    // at 0 or more because std::clamp needs its bounds in order.
    return std::clamp(m_choices[r][c]->GetSelection(), 0, std::max(m_shownCount, 0));
}

bool TipCountPanel::ReadValues() {
    bool changed = false;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) {
            int& value = m_values[static_cast<size_t>(row)][static_cast<size_t>(column)];
            const int read = ReadControl(row, column);
            // The cell is copied below even after a difference was found, so m_values is complete
            // after one pass. Its initial -1 makes the first reading count as a change.
            changed = changed || read != value;
            value = read;
        }
    return changed;
}

bool TipCountPanel::ComputeLimits() {
    bool changed = false;
    for (size_t row = 0; row < 3; ++row) {
        // The limits depend on the averages and the matches too, which is why UpdateValues also
        // calls this when a refresh brought new figures but no control moved.
        const CountRange limits = tipcountlimits(m_averages[row], m_values[row][0],
                                                 m_values[row][1], m_shownCount, AsCounts());
        changed = changed || !(limits == m_chart.limits[row]);
        m_chart.limits[row] = limits;
    }
    return changed;
}

void TipCountPanel::PlaceValueLabels() {
    for (int row = 0; row < 3; ++row) {
        const auto& labels = m_valueLabels[static_cast<size_t>(row)];
        placeright(labels[0], m_offset + 447, RowY(row));
        placeright(labels[1], m_offset + 467, RowY(row));
    }
}

void TipCountPanel::UpdateValues(int relayout) {
    const bool enableChanged = TakeEnabledState();
    if (enableChanged) {
        // The enabling box and the buttons stay usable, or a page once switched off could not be
        // switched on again.
        for (wxWindow* child : GetChildren())
            if (child != m_enable && !dynamic_cast<wxButton*>(child))
                child->Enable(m_enabledShown);
    }
    const bool coloured = Frame()->IsActiveWindow() && !Frame()->IsNeutralized();
    const bool lookChanged = coloured != m_colouredLook;
    const bool valueChanged = ReadValues();
    const bool limitsChanged = (valueChanged || relayout != 0) && ComputeLimits();
    if (limitsChanged || relayout != 0) {
        for (size_t row = 0; row < 3; ++row) {
            m_valueLabels[row][0]->SetLabel(wxString::Format("%d -", m_chart.limits[row].minimum));
            m_valueLabels[row][1]->SetLabel(wxString::Format("%d", m_chart.limits[row].maximum));
        }
        PlaceValueLabels();
    }
    m_chart.x = m_offset + 477;
    for (int row = 0; row < 3; ++row)
        m_chart.rowTop[static_cast<size_t>(row)] = RowY(row) + 5;
    m_chart.averageTop = RowY(3) + 5;
    m_chart.matches = m_shownCount;
    m_chart.averages = m_averages;
    if (enableChanged || lookChanged) {
        m_colouredLook = coloured;
        m_chart.coloured = coloured && m_enabledShown;
        Refresh();
    } else if (relayout != 0) {
        Refresh();
    } else if (limitsChanged) {
        // The strip starts 56 pixels left of the chart, so the value labels, whose right edges lie
        // at 447 and 467 plus the offset, are drawn again together with the bars.
        RefreshRect(wxRect(m_offset + 421, 115, m_shownCount * chartMatchWidth + 57, 88));
    }
    // A relayout brings new figures or texts, not a new setting by the user, so it leaves the
    // pages unmarked.
    if (relayout == 0 && (valueChanged || limitsChanged || enableChanged))
        GetNotebook()->MarkAllPagesChanged();
}

void TipCountPanel::Apply() {
    // Compares before overwriting, here and for the six values below, so applying an unchanged
    // page does not mark the document's conditions as changed.
    bool changed = StoredEnabled() != m_enabledShown;
    StoredEnabled() = m_enabledShown;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) {
            int& stored = StoredRange()[static_cast<size_t>(6 * m_kind + 2 * row + column)];
            const int value = m_values[static_cast<size_t>(row)][static_cast<size_t>(column)];
            changed = changed || stored != value;
            stored = value;
        }
    if (changed)
        GetNotebook()->SetChanged();
    ButtonPanel::Apply();
    if (changed)
        MarkPotentialConditionsChanged(m_kind);
}

// Sets just the controls; m_values follow when UpdateValues next reads them, so nothing is stored
// yet.
void TipCountPanel::ResetToDefaults() {
    m_enable->SetValue(Doc() ? DefaultEnabled() : false);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) {
            // For counts, 0 in both columns leaves the whole range open, since index 0 of the
            // maximum list is the full number of matches.
            const int builtIn = AsCounts() ? 0 : 100;
            SetControl(
                row, column,
                Doc() ? Defaults().aiCondRange[static_cast<size_t>(6 * m_kind + 2 * row + column)]
                      : builtIn);
        }
}

void TipCountPanel::OnValueControl(wxCommandEvent& event) {
    event.Skip();
    UpdateValues(0);
    UpdateDefaultButton(false);
    Refresh();
}

void TipCountPanel::OnPaintPanel(wxPaintEvent& event) {
    wxPaintDC dc(this);
    DcShapePainter painter(dc);
    // Painting takes everything from m_chart, so a change shows once UpdateValues has filled it
    // and a repaint is requested.
    drawtipcountchart(painter, m_chart);
    event.Skip();
}
