/*
 * Edits the allowed probability range of the lines beside a chart of their distribution. The range
 * comes from two sliders or from two number fields with spin buttons, a choice m_perMille fixes at
 * construction. UpdateValues reads the controls into m_values, turns them into marks on the chart
 * and moves the labels; the paint handler only draws the stored curve and marks. RefreshValues
 * takes the scale from the document or a typical one and rebuilds the curve when needed, and Apply
 * stores the values. While m_refreshing is set, new field contents do not count as edits.
 */
#include "vrt/gui/conditions/probabilitypanel.h"

#include <algorithm>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/conditions/dcshapepainter.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

constexpr int ID_PROBABILITY_COLUMN_LABEL = 7624;
constexpr int ID_RANGE_LABEL = 7625;
constexpr int ID_TITLE = 7626;
constexpr int ID_FIRST_FIELD = 7649;
// The column number is added to the base: fields have 7649 and 7650, spin buttons 7651 and 7652.
constexpr int ID_FIRST_SPIN = 7651;
// Equal to the first field's id, which is no conflict because a page has either sliders or fields.
constexpr int ID_SLIDER = 7649;
constexpr std::array<int, 2> probabilityColumnX{100, 261};
constexpr int probabilityColumnWidth = 141;
constexpr int rowY = 116;
constexpr int rightLabelsX = 462;
constexpr int allowedLabelsX = 637;
const wxString rangeLabelText = "&0,0%-100,0%:";

} // namespace

ProbabilityNumberEntry::ProbabilityNumberEntry(ProbabilityPanel& page, int value)
    : NumberEntry(value, "", 0, 1000, 10, 10, 1, 10, false, ""), m_page(page) {}

// A field filled by the page itself must not get here as an edit, since UpdateValues(0) marks all
// pages as changed.
void ProbabilityNumberEntry::ValueChanged() {
    if (!m_page.IsRefreshing())
        m_page.UpdateValues(0);
}

ProbabilityPanel::ProbabilityPanel(ToolNotebook* notebook)
    : ConditionsPanel(notebook),
      m_perMille(Doc() ? Doc()->bProbPerMille : Defaults().bCondAsCounts), m_examplePending(!Doc()),
      m_decimalPoint(!DecimalComma()) {
    iPageNumber = 3;
    CreateExplanation(m_perMille ? _("Specify the maximal and minimal probability of the lines.")
                                 : _("Set the allowed range for probable and improbable lines."));
    m_rangeLabel =
        new wxStaticText(this, ID_RANGE_LABEL, m_perMille ? rangeLabelText : _("&Range:"),
                         wxPoint(20, rowY), wxSize(70, 22));
    CreateColumns();
    const wxString names[2] = {_("Minimum:"), _("Maximum:")};
    // Labels up to 70 pixels wide leave the columns in place; one of 90 pixels moves them 20 to
    // the right.
    const int shift = iMaxLabelLength >= 71 ? iMaxLabelLength - 70 : 0;
    for (size_t c = 0; c < 2; ++c) {
        m_columnLabels[c] = new wxStaticText(this, ID_PROBABILITY_COLUMN_LABEL, names[c]);
        m_columnLabels[c]->Move(shift + probabilityColumnX[c] +
                                    (probabilityColumnWidth - m_columnLabels[c]->GetSize().x) / 2,
                                84);
    }
    m_title = new wxStaticText(this, ID_TITLE, translatetext(strTitleRight[3]));
    for (wxStaticText*& label : m_valueLabels)
        label = new wxStaticText(this, wxID_ANY, "99.9%");
    // The sample text supplies the width with which the labels left of the chart are placed to end
    // at x 462.
    m_labelWidth = m_valueLabels[0]->GetSize().x;
    m_scale = typicalprobabilityscale();
    PlaceRightSide(0);
    InitControls();
    const int descriptionEnd = 20 + m_explanation->GetSize().x + 30;
    // The chart moves right by the largest of three needs. An explanation 420 wide ends at 470
    // with its margins; labels 40 wide would start at 422, so the origin becomes at least 48.
    m_origin = std::max({GetExtraWidth(), shift, descriptionEnd - (rightLabelsX - m_labelWidth)});
    // Placed a second time, because the origin depends on sizes known only after InitControls.
    PlaceRightSide(m_origin);
    ShowScaleLabels();
    UpdateValues(1);
    // Leaves 16 pixels to the right of the allowed labels, which start at 637. With origin 48 and
    // labels 40 wide the page needs 741 by 316.
    GrowFrameForPage(wxSize(m_origin + 653 + m_labelWidth, 306 + 10));
    // From here on a changed field counts as an edit.
    m_refreshing = false;
}

// The fields and spin buttons, or the sliders, of the minimum and the maximum.
void ProbabilityPanel::CreateColumns() {
    const int shift = iMaxLabelLength >= 71 ? iMaxLabelLength - 70 : 0;
    if (shift > 0)
        m_rangeLabel->SetSize(iMaxLabelLength, 22);
    const std::array<int, 2> stored =
        Doc() ? std::array<int, 2>{Doc()->aiProbMin[1], Doc()->aiProbMax[1]}
              : std::array<int, 2>{Defaults().iProbMin, Defaults().iProbMax};
    for (size_t c = 0; c < 2; ++c) {
        const int x = probabilityColumnX[c] + shift;
        if (!m_perMille) {
            auto* slider = new ValueSlider(this, ID_SLIDER, stored[c], 0, 100, wxPoint(x, rowY),
                                           wxSize(probabilityColumnWidth, -1), "slider");
            slider->SetLineSize(10);
            slider->SetPage(this);
            m_sliders[c] = slider;
            continue;
        }
        m_entries[c] = std::make_unique<ProbabilityNumberEntry>(*this, stored[c]);
        m_entries[c]->CreateControls(this, ID_FIRST_FIELD + static_cast<int>(c),
                                     ID_FIRST_SPIN + static_cast<int>(c));
        wxTextCtrl* field = m_entries[c]->GetTextCtrl();
        field->SetSize(x + 38, rowY, 55, -1);
        wxSpinButton* spin = m_entries[c]->GetSpinButton();
        // The spin button adjoins the field (38 + 55 = 93) and is centred on its height.
        spin->Move(x + 93, rowY + (field->GetSize().y - spin->GetSize().y) / 2);
    }
    // All handlers are bound in both modes; OnSpin and OnText return early when the page has
    // sliders.
    Bind(wxEVT_SLIDER, &ProbabilityPanel::OnSlider, this, ID_SLIDER);
    Bind(wxEVT_SPIN_UP, &ProbabilityPanel::OnSpin, this, ID_FIRST_SPIN, ID_FIRST_SPIN + 1);
    Bind(wxEVT_SPIN_DOWN, &ProbabilityPanel::OnSpin, this, ID_FIRST_SPIN, ID_FIRST_SPIN + 1);
    Bind(wxEVT_TEXT, &ProbabilityPanel::OnText, this);
    Bind(wxEVT_PAINT, &ProbabilityPanel::OnPaintPanel, this);
}

void ProbabilityPanel::PlaceRightSide(int origin) {
    // Centres the title between 375 and 730, counted from the origin: a title 155 wide starts at
    // 475. It has to be placed again whenever its text changes.
    m_title->Move(origin + 375 + (730 - 375 - m_title->GetSize().x) / 2, 10);
    const int x = origin + rightLabelsX - m_labelWidth;
    m_valueLabels[possibleLow]->Move(x, 42);
    m_valueLabels[possibleHigh]->Move(x, 254);
}

wxString ProbabilityPanel::Percent(int perMille) const {
    wxString text;
    makeperzentstring(&text, perMille, 10, false, m_decimalPoint, 1);
    return text;
}

void ProbabilityPanel::RefreshValues() {
    m_refreshing = true;
    bool changed = false;
    if (m_decimalPoint != !DecimalComma()) {
        m_decimalPoint = !DecimalComma();
        changed = true;
    }
    if (m_perMille) {
        // Starts from the constant each time, so the conversion works on the comma form whatever
        // the label shows now.
        wxString range = rangeLabelText;
        changedecimalpoint(range, m_decimalPoint);
        m_rangeLabel->SetLabel(range);
        for (const auto& entry : m_entries)
            entry->RefreshValues();
    }
    // TakeScale stands first because it must run even when `changed` is already true: it stores
    // the new scale.
    changed = TakeScale() || changed;
    // Without a document the scale equals the typical one from the start, so TakeScale reports no
    // change; m_examplePending gets the curve built once all the same.
    if (changed || m_examplePending) {
        m_examplePending = false;
        // The curve comes first: a failure changes the scale's state, which selects the title, and
        // ShowScaleLabels needs the curve's rows. The title is placed after its new text has given
        // it a new width.
        BuildCurve();
        m_title->SetLabel(translatetext(strTitleRight[static_cast<int>(m_scale.state)]));
        PlaceRightSide(m_origin);
        ShowScaleLabels();
    }
    // What the refresh shows was not edited: it enables no "a&pply".
    UpdateValues(1);
    m_refreshing = false;
}

// Stores the scale to draw and tells whether the chart must be rebuilt. The typical scale stays
// unless the document's chances suffice for one of its own.
bool ProbabilityPanel::TakeScale() {
    bool changed = false;
    ProbabilityScaleView scale = typicalprobabilityscale();
    if (TipsDocument* doc = Doc()) {
        const int matches = doc->iMatches;
        // Counts only the matches in use; a first chance of -1 marks a match without chances. A
        // different count alone already reports a change, even if the scale stays equal.
        const auto withChances =
            static_cast<int>(std::count_if(doc->aMatches.begin(), doc->aMatches.begin() + matches,
                                           [](const Match& m) { return m.aiChance[0] != -1; }));
        changed = matches != m_seenMatches || withChances != m_seenWithChances;
        m_seenMatches = matches;
        m_seenWithChances = withChances;
        if (chancesgivescale(withChances, matches, doc->aiProbLow[1], doc->aiProbHigh[1])) {
            // The lines' own range is asked for only when a distribution exists and mean, low and
            // high agree between entries 1 and 0. Otherwise `current` is false and the range goes
            // on as 0 to 0.
            const bool current =
                doc->bHasDistribution && doc->aiProbMean[1] == doc->aiProbMean[0] &&
                doc->aiProbLow[1] == doc->aiProbLow[0] && doc->aiProbHigh[1] == doc->aiProbHigh[0];
            int lowest = 0;
            int highest = 0;
            if (current)
                doc->LineProbabilityRange(lowest, highest);
            scale = probabilityscaleof(doc->aiProbMean[1], doc->aiProbLow[1], doc->aiProbHigh[1],
                                       current, lowest, highest);
        }
    }
    changed = changed || !(scale == m_scale);
    m_scale = scale;
    return changed;
}

void ProbabilityPanel::BuildCurve() {
    m_curve = probabilitycurve(m_scale);
    // The error state makes UpdateValues hide the value labels, so BuildCurve has to run before
    // it.
    if (m_curve.error)
        m_scale.state = ScaleState::error;
}

void ProbabilityPanel::ShowScaleLabels() {
    m_valueLabels[possibleLow]->SetLabel(Percent(m_scale.lowest));
    m_valueLabels[possibleHigh]->SetLabel(Percent(m_scale.highest));
    m_valueLabels[linesLow]->SetLabel(Percent(m_scale.linesLowest));
    m_valueLabels[linesHigh]->SetLabel(Percent(m_scale.linesHighest));
    // The labels start 8 pixels above their rows and are held between 56 and 240, clear of the
    // fixed labels at 42 and 254. A first row of 50 gives 42 and is raised to 56; a last row of
    // 260 gives 252 and is cut to 240.
    const auto [low, high] =
        spreadlabels(std::max(m_curve.firstRow - 8, 56), std::min(m_curve.lastRow - 8, 240));
    const int x = m_origin + rightLabelsX - m_labelWidth;
    m_valueLabels[linesLow]->Move(x, low);
    m_valueLabels[linesHigh]->Move(x, high);
}

// Both columns are stored even after the first has differed, so m_values matches the controls
// afterwards.
bool ProbabilityPanel::ReadValues() {
    bool changed = false;
    for (size_t c = 0; c < 2; ++c) {
        const int value = m_perMille ? m_entries[c]->GetValue() : m_sliders[c]->GetValue();
        changed = changed || value != m_values[c];
        m_values[c] = value;
    }
    return changed;
}

void ProbabilityPanel::UpdateValues(int fromRefresh) {
    const bool enableChanged = TakeEnabledState();
    if (enableChanged) {
        for (wxWindow* control : std::initializer_list<wxWindow*>{
                 m_explanation, m_rangeLabel, m_title, m_columnLabels[0], m_columnLabels[1]})
            control->Enable(m_enabledShown);
        for (wxStaticText* label : m_valueLabels)
            label->Enable(m_enabledShown);
        for (size_t c = 0; c < 2; ++c) {
            if (m_perMille)
                m_entries[c]->Enable(m_enabledShown);
            else
                m_sliders[c]->Enable(m_enabledShown);
        }
    }
    const bool valueChanged = ReadValues();
    // The marks depend on the scale as well as on the values, which is why RefreshValues calls
    // UpdateValues after taking a new scale.
    m_marks = probabilitymarks(m_perMille, m_values[0], m_values[1], m_scale.centre, m_scale.lowest,
                               m_scale.highest);
    m_valueLabels[allowedLow]->SetLabel(Percent(m_marks.allowedMinimum));
    m_valueLabels[allowedHigh]->SetLabel(Percent(m_marks.allowedMaximum));
    const auto [low, high] = spreadlabels(m_marks.minimumRow - 8, m_marks.maximumRow - 8);
    m_valueLabels[allowedLow]->Move(m_origin + allowedLabelsX, low);
    m_valueLabels[allowedHigh]->Move(m_origin + allowedLabelsX, high);
    const bool error = m_scale.state == ScaleState::error;
    for (wxStaticText* label : m_valueLabels)
        label->Show(!error);
    Refresh();
    // A difference found during a refresh is taken into m_values without being reported, so a
    // later call with 0 does not see it as an edit.
    if (fromRefresh == 0 && (enableChanged || valueChanged)) {
        GetNotebook()->MarkAllPagesChanged();
        UpdateDefaultButton(false);
    }
}

void ProbabilityPanel::Apply() {
    bool changed = StoredEnabled() != m_enabledShown;
    StoredEnabled() = m_enabledShown;
    // References into the document or the defaults: the comparison must come before the two
    // assignments, which change the stored values directly.
    int& minimum = Doc() ? Doc()->aiProbMin[1] : Defaults().iProbMin;
    int& maximum = Doc() ? Doc()->aiProbMax[1] : Defaults().iProbMax;
    changed = changed || minimum != m_values[0] || maximum != m_values[1];
    minimum = m_values[0];
    maximum = m_values[1];
    if (m_perMille) {
        // Putting the stored numbers back into the fields would otherwise reach UpdateValues as an
        // edit and mark the pages as changed again.
        m_refreshing = true;
        m_entries[0]->SetValue(minimum);
        m_entries[1]->SetValue(maximum);
        m_refreshing = false;
    }
    if (changed)
        GetNotebook()->SetChanged();
    ButtonPanel::Apply();
    // Left out when nothing differed, so that applying the same values twice does not put the
    // search results out of date.
    if (changed)
        MarkPotentialConditionsChanged(2);
}

void ProbabilityPanel::SetValues(int minimum, int maximum) {
    for (size_t c = 0; c < 2; ++c) {
        const int value = c == 0 ? minimum : maximum;
        if (m_perMille)
            m_entries[c]->SetValue(value);
        else
            m_sliders[c]->SetValue(value);
    }
}

// Changes only the controls; m_values follows with the next UpdateValues. The defaults page clears
// the enable box and sets the fields to 0 and 1000, or both sliders to 100.
void ProbabilityPanel::ResetToDefaults() {
    m_refreshing = true;
    if (Doc()) {
        m_enable->SetValue(DefaultEnabled());
        const std::array<int, 2> limits =
            wxGetApp().Calculator().GetDefaultProbabilityLimits(m_perMille);
        SetValues(limits[0], limits[1]);
    } else {
        m_enable->SetValue(false);
        SetValues(m_perMille ? 0 : 100, m_perMille ? 1000 : 100);
    }
    m_refreshing = false;
}

// Up and Down step the value of the focused field; PageUp and PageDown are the window's.
void ProbabilityPanel::OnKey(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (m_perMille && key != WXK_PAGEUP && key != WXK_PAGEDOWN) {
        // Only the entry whose field has the focus is offered the key, and a key it does not take
        // goes on to ButtonPanel.
        const wxWindow* focus = FindFocus();
        for (const auto& entry : m_entries)
            if (focus == entry->GetTextCtrl() && entry->OnKey(event))
                return;
    }
    ButtonPanel::OnKey(event);
}

void ProbabilityPanel::OnSlider(wxCommandEvent& event) {
    event.Skip();
    UpdateValues(0);
}

void ProbabilityPanel::OnSpin(wxSpinEvent& event) {
    const size_t column = event.GetId() == ID_FIRST_SPIN ? 0 : 1;
    if (!m_entries[column])
        return;
    // The column is captured by value and the entry tested again, so the step does not depend on
    // this handler still running.
    StepAfterSpin(event, [this, column](int direction) {
        if (m_entries[column])
            m_entries[column]->StepValue(direction, false);
    });
}

void ProbabilityPanel::OnText(wxCommandEvent& event) {
    event.Skip();
    if (!m_perMille)
        return;
    const size_t column = event.GetId() == ID_FIRST_FIELD ? 0 : 1;
    // Comes before the spin button is set, because it brings m_values up to date through
    // UpdateValues, except during a refresh.
    m_entries[column]->ValueChanged();
    // A value of -1 is not passed on, and the spin button then keeps its position.
    if (m_values[column] != -1)
        m_entries[column]->GetSpinButton()->SetValue(m_values[column]);
}

void ProbabilityPanel::OnPaintPanel(wxPaintEvent&) {
    // A paint handler must create a wxPaintDC. The painter is declared after it and so destroyed
    // first, while the context it clips still exists.
    wxPaintDC dc(this);
    DcShapePainter painter(dc);
    ProbabilityDrawing drawing;
    drawing.x = m_origin;
    drawing.curve = m_curve;
    drawing.minimumRow = m_marks.minimumRow;
    drawing.maximumRow = m_marks.maximumRow;
    drawing.enabled = m_enabledShown;
    drawprobabilitydistribution(painter, drawing);
}

wxString ProbabilityPanel::Title() const {
    return m_title->GetLabel();
}

// The texts come in the order of m_valueLabels, also while an error keeps the labels hidden.
std::array<wxString, 6> ProbabilityPanel::ValueTexts() const {
    std::array<wxString, 6> texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_valueLabels[i]->GetLabel();
    return texts;
}
