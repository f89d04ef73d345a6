// The page "Filter" (id 7589): per filter sequence the lines complying with it and those not
// complying, sixteen sequences a page.
#pragma once

#include "vrt/charts/filterchart.h"
#include "vrt/gui/charts/chartpanel.h"

#include <array>

class wxButton;

class FilterChartPanel : public ChartPage<FilterChart> {
public:
    explicit FilterChartPanel(ChartsNotebook* notebook);

    void RefreshValues() override;
    void UpdateValues(int relayout) override;
    void PlaceButtonsAtBottom() override;
    int FirstShown() const { return m_first; }
    wxBitmapButton* Button(int row, int cls, int action) const {
        return m_rows[row].buttons[4 * cls + action];
    }
    // The text shown in row 0 when there is no sequence.
    wxString Message() const;

protected:
    void CreateRows() override;
    void OnChartButton(wxCommandEvent& event) override;
    void OnPaintPanel(wxPaintEvent& event) override;
    void EnableButtons() override;

private:
    struct Row {
        wxStaticText* caption = nullptr;
        wxStaticText* text = nullptr;
        wxStaticText* result = nullptr;
        // Class × count column.
        std::array<wxStaticText*, 4> counts{};
        std::array<wxBitmapButton*, 8> buttons{};
    };

    int ShownRows() const;
    void MeasureTexts();
    void ShowPage();
    void SetCounts();
    void LayoutChart();
    void TurnPage(int id);

    std::array<Row, filterRowsPerPage> m_rows;
    std::array<wxStaticText*, 3> m_headers{};
    wxButton* m_previous = nullptr;
    wxButton* m_next = nullptr;
    std::vector<wxString> m_texts;
    int m_first = 0;
    int m_captionWidth = 0;
    int m_textWidth = 0;
    int m_numberWidth = 20;
    int m_barLeft = 0;
};
