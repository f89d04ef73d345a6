// The "View" page of the More Options window: the default representation of the tips in the
// main window and the colour style of the tip pictures, with a sample of the pictures in the
// chosen style, in colour while the window is active and grey while it is not.
#pragma once

#include <array>

#include "cmn/gui/tools/toolframe.h"

class wxRadioBox;
class wxStaticBitmap;
class wxStaticText;
class MoreOptionsNotebook;

class ViewSettingsPage : public ButtonPanel {
public:
    static constexpr int sampleRows = 3;
    static constexpr int sampleColumns = 13;

    explicit ViewSettingsPage(MoreOptionsNotebook* notebook);

    void RefreshValues() override;
    void UpdateValues(int relayout) override;
    void Apply() override;
    void ResetToDefaults() override;

    wxRadioBox* RepresentationBox() const { return m_representationBox; }
    wxRadioBox* ColoursBox() const { return m_coloursBox; }
    wxStaticText* StyleLabel() const { return m_styleLabel; }
    wxStaticBitmap* Sample(int row, int column) const { return m_sample[row][column]; }
    // The picture column that a column of the sample shows.
    static int SampleColumn(int column);

private:
    void LoadFromSettings();
    // Places the style label and the sample beside the colours box; the size the page needs.
    wxSize PlaceSample();
    void UpdateSample();

    int m_representation = 0;
    int m_style = 0;
    // The sample shows the colours of an active window.
    bool m_activeLook = false;
    wxRadioBox* m_representationBox = nullptr;
    wxRadioBox* m_coloursBox = nullptr;
    std::array<wxString, 2> m_styleNames;
    wxStaticText* m_styleLabel = nullptr;
    std::array<std::array<wxStaticBitmap*, sampleColumns>, sampleRows> m_sample{};
};
