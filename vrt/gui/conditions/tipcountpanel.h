// The two tip-count pages of the conditions window: how few and how many tips 1, X and 2
// (kind 0), or favourites, neutrals and outsiders (kind 1), a line may hold, with the minimum
// and maximum per line that the calculation will use and a chart of them.
#pragma once

#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/model/conditions/conditionpages.h"

class wxChoice;
class wxControl;
class ValueSlider;

class TipCountPanel : public ConditionsPanel {
public:
    TipCountPanel(ToolNotebook* notebook, int kind);

    // Completes the layout once every page measured its row labels, then shows the values.
    void LayoutChart();

    void RefreshValues() override;
    void UpdateValues(int relayout) override;
    void Apply() override;
    void ResetToDefaults() override;

    // What the chart shows now.
    const TipCountChart& Chart() const { return m_chart; }

private:
    static constexpr int firstRowY = 116;
    static constexpr int rowPitch = 32;

    int RowY(int row) const { return firstRowY + row * (rowPitch + m_extra); }
    // The stored setting of the kind: the document's or the defaults'.
    int StoredValue(int row, int column) const;
    bool AsCounts() const;
    void CreateRow(int row);
    void FillChoices();
    void SetControl(int row, int column, int value);
    int ReadControl(int row, int column) const;
    void PlaceHeader();
    void PlaceValueLabels();
    bool ReadValues();
    bool ComputeLimits();
    void OnValueControl(wxCommandEvent& event);
    void OnPaintPanel(wxPaintEvent& event);

    const int m_kind;
    int m_shownLines = -1;
    int m_shownTipTotal = -1;
    std::array<float, 3> m_averages{-1.0f, -1.0f, -1.0f};
    std::array<std::array<int, 2>, 3> m_values{{{-1, -1}, {-1, -1}, {-1, -1}}};
    int m_shownNotation = -1;
    int m_extra = 0;
    int m_offset = 0;
    int m_shownEffective = -1;
    int m_shift = 0;
    bool m_colouredLook = false;
    TipCountChart m_chart;

    std::array<wxStaticText*, 2> m_columnLabels{};
    std::array<wxStaticText*, 3> m_rowLabels{};
    wxStaticText* m_header = nullptr;
    std::array<std::array<wxStaticText*, 2>, 3> m_valueLabels{};
    wxStaticText* m_averageLabel = nullptr;
    std::array<std::array<ValueSlider*, 2>, 3> m_sliders{};
    std::array<std::array<wxChoice*, 2>, 3> m_choices{};
};
