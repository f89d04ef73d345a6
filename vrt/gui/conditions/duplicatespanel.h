// The duplicates page of the conditions window: the matches on which no two lines may carry
// the same tips.
#pragma once

#include "vrt/gui/conditions/conditionsframe.h"

class DuplicatesPanel : public ConditionsPanel {
public:
    explicit DuplicatesPanel(ToolNotebook* notebook);

    void RefreshValues() override;
    void UpdateValues(int relayout) override;
    void Apply() override;
    void ResetToDefaults() override;

private:
    void CreateRows();
    void OnMatchCheckBox(wxCommandEvent& event);
    // Shows the rows of the first `matches` matches; true when that changed.
    bool ShowRows(int matches);
    // Names the rows shown after their matches; true when a label changed.
    bool LabelRows();

    std::array<wxString, 20> m_names;
    std::array<bool, 20> m_flags{};
    int m_rowsPerColumn = 6;
    std::array<wxStaticText*, 20> m_numbers{};
    std::array<wxCheckBox*, 20> m_matches{};
};
