// The over- and underbetting window of a document (id 7567): a value from -10 to 10 per match,
// or one for all, with the chances and tip counts before and after, recomputed on every move.
#pragma once

#include <array>

#include "cmn/gui/tools/numberentry.h"
#include "vrt/gui/settings/settingsframe.h"
#include "vrt/model/tips/tiptypes.h"

class wxCheckBox;
class wxStaticText;
class OverbettingPanel;

// Window ids of the switch and of the sliders of the matches and of "All".
constexpr int ID_OVERBETTING_ENABLE = 7685;
constexpr int ID_OVERBETTING_SLIDER = 7686;
constexpr int ID_OVERBETTING_ALL = 7687;

class OverbettingFrame : public SettingsFrame {
public:
    OverbettingFrame(TipsDocument* document, wxWindow* parent);
    OverbettingPanel* GetPanel() const;
};

// A slider of -10..10 whose keyboard changes reach the page like its moves.
class OBSlider : public ValueSlider {
public:
    OBSlider(OverbettingPanel* panel, int id);

protected:
    void doafterchangebychar(int id) override;

private:
    OverbettingPanel* m_panel;
};

class OverbettingPanel : public SettingsPanel {
public:
    static constexpr int rowCount = maxMatches + 1;
    static constexpr int allRow = maxMatches;
    static constexpr int columnCount = 14;

    OverbettingPanel(OverbettingFrame* frame, TipsDocument* document);

    void RefreshValues() override;
    void ApplyChanges() override;
    void SetDefaults() override;
    wxString helpcommand() const override { return "Over- and Underbetting"; }

    // A slider was moved (by mouse or keys): "All" first sets every match's slider.
    void SliderMoved(const wxWindow* slider);

    wxStaticText* Text(int row, int column) const { return m_texts[row][column]; }
    OBSlider* Slider(int row) const { return m_sliders[row]; }
    wxCheckBox* EnableBox() const { return m_enable; }

private:
    void BuildControls();
    void PlaceControls();
    void LoadFromDocument();
    void UpdateValues(bool changed);
    // The window still shows the settings of the imported text file it stands for.
    bool IsUnchanged() const;
    wxString ChanceText(int chance) const;
    wxString CountText(int count, bool hasChances) const;

    int m_matches = 0;
    int m_lines = 0;
    bool m_enabled = false;
    std::array<int, rowCount> m_values{};
    std::array<ChanceTriple, maxMatches> m_plain{};
    wxCheckBox* m_enable = nullptr;
    std::array<std::array<wxStaticText*, columnCount>, rowCount> m_texts{};
    std::array<OBSlider*, rowCount> m_sliders{};
    wxFont m_italic;
};
