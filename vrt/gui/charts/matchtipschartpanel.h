// The page "Tips" (id 7586): per match the chances and counts of the tips 1, X and 2 and one
// stacked bar of their shares, with the entered result highlighted.
#pragma once

#include "vrt/charts/matchtipschart.h"
#include "vrt/gui/charts/chartpanel.h"

#include <array>
#include <wx/font.h>

class MatchTipsChartPanel : public ChartPage<MatchTipsChart> {
public:
    explicit MatchTipsChartPanel(ChartsNotebook* notebook);

    void RefreshValues() override;
    void UpdateValues(int relayout) override;
    void RecheckState() override;
    wxBitmapButton* Button(int match, int tip, int action) const {
        return m_rows[match].buttons[tip][action];
    }

protected:
    void CreateRows() override;
    void OnChartButton(wxCommandEvent& event) override;
    void OnPaintPanel(wxPaintEvent& event) override;
    void EnableButtons() override;

private:
    struct Row {
        wxStaticText* number = nullptr;
        wxStaticText* name = nullptr;
        std::array<wxStaticText*, 3> chances{};
        std::array<std::array<wxStaticText*, 2>, 3> counts{};
        std::array<std::array<wxBitmapButton*, 4>, 3> buttons{};
    };

    void SetHeaderTexts();
    void SetRowTexts();
    void SetTextColours();
    // The widest labels of a kind, less the room the layout gives them anyway.
    int WidestChance() const;
    int WidestCount() const;
    void LayoutRows();
    void DrawBars(wxDC& dc) const;

    std::array<Row, chartMatches> m_rows;
    std::array<wxStaticText*, 3> m_tipHeaders{};
    int m_numberWidth = 0;
    int m_nameWidth = 0;
    int m_chanceWidth = 0;
    int m_countWidth = 0;
    int m_barLeft = 0;
    int m_shownMatches = -1;

    std::array<wxBrush, 3> m_solid;
    std::array<wxBrush, 3> m_hatched;
    wxBrush m_emptyBrush{wxColour("GRAY")};
    wxPen m_penWide;
    wxPen m_penInactiveWide;
    wxFont m_font;
    wxFont m_italic;
};
