// The page "Probabilities" (id 7585): the lines by probability class, with the mark of the
// results' probability and the bracket of the probability condition, and the lines by number of
// correct tips.
#pragma once

#include "vrt/charts/probabilitychart.h"
#include "vrt/gui/charts/chartpanel.h"

#include <array>

class ProbabilityChartPanel : public ChartPage<ProbabilityChart> {
public:
    explicit ProbabilityChartPanel(ChartsNotebook* notebook);

    void RefreshValues() override;
    void UpdateValues(int relayout) override;
    // Where the bar of class c stands on the page.
    wxRect ClassBar(int c) const;
    // The buttons of class c and of the row for k correct tips.
    wxBitmapButton* ClassButton(int c, int action) const { return m_classButtons[c][action]; }
    wxBitmapButton* CorrectButton(int k, int action) const {
        return m_correctButtons[20 - k][action];
    }

protected:
    void OnChartButton(wxCommandEvent& event) override;
    void OnPaintPanel(wxPaintEvent& event) override;
    void EnableButtons() override;

private:
    struct Widths {
        int classLabel = 0;
        int classCount = 0;
        int correctLabel = 0;
        int correctCount = 0;
        int resultLabel = 0;
        bool operator==(const Widths&) const = default;
    };

    void BuildRows();
    void InitTexts();
    void SetClassTexts();
    void SetCorrectTexts();
    Widths MeasureWidths() const;
    void LayoutChart();
    int CorrectRowY(int k) const;
    void DrawClasses(wxDC& dc) const;
    void DrawCorrectTips(wxDC& dc) const;

    std::array<wxStaticText*, probabilityClasses> m_classLabels{};
    std::array<std::array<wxStaticText*, 2>, probabilityClasses> m_classCounts{};
    std::array<std::array<wxBitmapButton*, 4>, probabilityClasses> m_classButtons{};
    // Row i shows 20 - i correct tips.
    std::array<wxStaticText*, correctTipRows> m_correctLabels{};
    std::array<std::array<wxStaticText*, 2>, correctTipRows> m_correctCounts{};
    std::array<std::array<wxBitmapButton*, 4>, correctTipRows> m_correctButtons{};
    wxStaticText* m_resultLabel = nullptr;

    Widths m_widths;
    Widths m_laidOut;
    bool m_layoutPending = true;
    int m_barLeft = 0;
    int m_correctLeft = 0;
    ProbabilityBarMarks m_marks;
};
