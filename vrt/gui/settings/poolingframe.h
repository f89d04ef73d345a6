// The pooling window of a document (id 7569) and of the application's defaults (id 7570): per
// match fixed or pooled with its tip share, the floating matches and the distribution of the
// empty tips; with a document also the resulting tip counts and empty tips, live.
#pragma once

#include <array>

#include "cmn/gui/tools/numberentry.h"
#include "vrt/gui/settings/settingsframe.h"
#include "vrt/model/settings/panelfigures.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class PoolingPanel;

constexpr int ID_POOLING_ENABLE = 7688;
constexpr int ID_POOLING_RADIO = 7689;
constexpr int ID_POOLING_ALL = 7690;
constexpr int ID_POOLING_SHARE = 7691;
constexpr int ID_POOLING_FLOATING = 7712;
constexpr int ID_POOLING_HEURISTIC = 7713;

class PoolingFrame : public SettingsFrame {
public:
    // Without a document the window edits the application's defaults.
    PoolingFrame(TipsDocument* document, wxWindow* parent);
    PoolingPanel* GetPanel() const;
};

class PoolingSlider : public ValueSlider {
public:
    explicit PoolingSlider(PoolingPanel* panel);

protected:
    void doafterchangebychar(int id) override;

private:
    PoolingPanel* m_panel;
};

class PoolingPanel : public SettingsPanel {
public:
    static constexpr int columnCount = 6;

    PoolingPanel(PoolingFrame* frame, TipsDocument* document);
    // Builds the controls; the concrete page's values are loaded first.
    void BuildControls();

    void RefreshValues() override;
    void ApplyChanges() override;
    void SetDefaults() override;
    wxString helpcommand() const override { return "Pooling"; }
    virtual void LoadFromDocument();

    // Re-reads the controls and shows the figures; `changed` marks a change.
    void UpdateValues(bool changed);

    wxCheckBox* EnableBox() const { return m_enable; }
    wxRadioButton* FixButton(int row) const { return m_fix[row]; }
    wxRadioButton* PoolButton(int row) const { return m_pool[row]; }
    wxChoice* ShareChoice(int row) const { return m_share[row]; }
    wxStaticText* Text(int row, int column) const { return m_texts[row][column]; }
    wxChoice* FloatingChoice() const { return m_floating; }
    PoolingSlider* HeuristicSlider() const { return m_heuristic; }
    // Which of "fix", "pool" and the hidden third button of the "All" row is selected.
    PooledState AllState() const;

protected:
    // The settings as the window edits them; the document's or the defaults' at loading.
    struct Settings {
        bool enabled = false;
        std::array<bool, maxMatches> pooled{};
        std::array<int, maxMatches> shares{};
        int floating = 0;
        int heuristic = 0;

        bool operator==(const Settings&) const = default;
    };
    // Shows `settings` in the controls; true when they differed.
    bool ShowSettings(const Settings& settings);
    void ShowRows();
    void StoreInDocument();

    Settings m_settings;
    std::array<int, maxMatches> m_savedShares{};
    PoolingEdit m_edit;
    int m_notation = 0;
    bool m_namesSet = false;

private:
    void PlaceControls();
    bool IsUnchanged() const;
    void OnMatchRadio(wxCommandEvent& event);
    void OnAllRadio(wxCommandEvent& event);

    wxCheckBox* m_enable = nullptr;
    std::array<std::array<wxStaticText*, columnCount>, maxMatches> m_texts{};
    std::array<wxRadioButton*, maxMatches> m_fix{};
    std::array<wxRadioButton*, maxMatches> m_pool{};
    std::array<wxChoice*, maxMatches> m_share{};
    std::array<wxStaticText*, 4> m_headers{};
    std::array<wxRadioButton*, 3> m_all{};
    wxStaticText* m_allLabel = nullptr;
    wxStaticText* m_floatingLabel = nullptr;
    wxChoice* m_floating = nullptr;
    wxStaticText* m_heuristicLabel = nullptr;
    PoolingSlider* m_heuristic = nullptr;
    Settings m_snapshot;
    bool m_snapshotTaken = false;
};

class DefaultPoolingPanel : public PoolingPanel {
public:
    explicit DefaultPoolingPanel(PoolingFrame* frame) : PoolingPanel(frame, nullptr) {}

    void RefreshValues() override;
    void ApplyChanges() override;
    void SetDefaults() override;
    wxString helpcommand() const override { return "Default Pooling Options"; }
    void LoadFromDocument() override;
};
