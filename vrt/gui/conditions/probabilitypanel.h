// The probability page of the conditions window: the allowed range of line probabilities,
// drawn as a bracket beside the curve of the lines over the scale of possible probabilities.
#pragma once

#include <memory>

#include "cmn/gui/tools/numberentry.h"
#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/model/conditions/conditionpages.h"

class ProbabilityPanel;
class ValueSlider;

// A per-mille value of the page, entered as a percentage with one decimal.
class ProbabilityNumberEntry : public NumberEntry {
public:
    ProbabilityNumberEntry(ProbabilityPanel& page, int value);
    void ValueChanged() override;

private:
    ProbabilityPanel& m_page;
};

class ProbabilityPanel : public ConditionsPanel {
public:
    explicit ProbabilityPanel(ToolNotebook* notebook);

    void RefreshValues() override;
    void UpdateValues(int fromRefresh) override;
    void Apply() override;
    void ResetToDefaults() override;
    void OnKey(wxKeyEvent& event) override;

    bool IsRefreshing() const { return m_refreshing; }
    // What the page shows now.
    const ProbabilityScaleView& Scale() const { return m_scale; }
    const ProbabilityMarks& Marks() const { return m_marks; }
    wxString Title() const;
    // The texts of the lowest and highest possible probability, of the lines' lowest and
    // highest, and of the allowed minimum and maximum.
    std::array<wxString, 6> ValueTexts() const;

private:
    enum Label { possibleLow, possibleHigh, linesLow, linesHigh, allowedLow, allowedHigh };

    void CreateColumns();
    void PlaceRightSide(int origin);
    // The scale of the document's chances, or of the typical example; true when it changed.
    bool TakeScale();
    void BuildCurve();
    void ShowScaleLabels();
    bool ReadValues();
    void SetValues(int minimum, int maximum);
    wxString Percent(int perMille) const;
    void OnSlider(wxCommandEvent& event);
    void OnSpin(wxSpinEvent& event);
    void OnText(wxCommandEvent& event);
    void OnPaintPanel(wxPaintEvent& event);

    bool m_perMille;
    bool m_examplePending;
    int m_seenMatches = -1;
    int m_seenWithChances = -1;
    bool m_decimalPoint;
    bool m_refreshing = true;
    int m_origin = 0;
    int m_labelWidth = 0;
    ProbabilityScaleView m_scale{0, 0, 0, 0, 0, 0, ScaleState::typical};
    ProbabilityCurve m_curve;
    ProbabilityMarks m_marks;
    std::array<int, 2> m_values{-1, -1};

    wxStaticText* m_rangeLabel = nullptr;
    wxStaticText* m_title = nullptr;
    std::array<wxStaticText*, 2> m_columnLabels{};
    std::array<wxStaticText*, 6> m_valueLabels{};
    std::array<std::unique_ptr<ProbabilityNumberEntry>, 2> m_entries;
    std::array<ValueSlider*, 2> m_sliders{};
};
