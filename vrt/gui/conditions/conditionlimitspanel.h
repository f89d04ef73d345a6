// The limits page of the conditions window: for each condition the number of equals up to which
// the calculation uses it, and the priority order of the conditions.
#pragma once

#include <span>

#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/model/conditions/conditionpages.h"

class wxBitmapButton;
class wxChoice;
class wxRadioButton;

class ConditionLimitsPanel : public ConditionsPanel {
public:
    explicit ConditionLimitsPanel(ToolNotebook* notebook);

    void RefreshValues() override;
    void UpdateValues(int fromRefresh) override;
    void Apply() override;
    void ResetToDefaults() override;

    // +1 moves the selected row up, -1 down.
    void MoveSelectedRow(int direction);
    // The rows as the page shows them.
    const LimitRows& Rows() const { return m_rows; }

private:
    void LayoutRows(int x, int y);
    void FillLimitChoices();
    void SetTipsTitle();
    int SelectedRow() const;
    std::span<int, 5> StoredLimits() const;
    std::span<int, 5> StoredOrder() const;
    void OnLimitChoice(wxCommandEvent& event);
    void OnRowSelected(wxCommandEvent& event);

    int m_matches = -1;
    std::array<int, 5> m_wanted{};
    LimitRows m_rows;
    std::array<wxPoint, 5> m_titlePositions{};
    bool m_relayout = false;
    bool m_noRowSelected = true;

    std::array<wxStaticText*, 5> m_titles{};
    std::array<wxChoice*, 5> m_choices{};
    std::array<wxRadioButton*, 5> m_radios{};
    wxRadioButton* m_hiddenRadio = nullptr;
    wxBitmapButton* m_up = nullptr;
    wxBitmapButton* m_down = nullptr;
    wxStaticText* m_note = nullptr;
};
