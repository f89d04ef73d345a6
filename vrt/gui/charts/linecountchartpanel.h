// The base of the pages that count lines by a number from 0 to 20: three columns of 21 class
// rows, each with its number, counts, bar and, in the decimation window, the remove and return
// buttons; a bracket and a result mark per column.
#pragma once

#include "vrt/charts/linecountchart.h"
#include "vrt/gui/charts/chartpanel.h"

#include <array>

class LineCountChartPanel : public ChartPanel {
public:
    LineCountChartPanel(ChartsNotebook* notebook, wxWindowID id);

    void UpdateValues(int relayout) override;
    wxBitmapButton* Button(int column, int n, int action) const {
        return m_cells[column][n].buttons[action];
    }
    // The count shown in row 0 (all) or 1 (kept, decimation) of class n of a column.
    wxString CountText(int column, int n, int row) const;
    // Where the bar of class n of a column stands on the page.
    wxRect ClassBar(int column, int n) const;

protected:
    // The counts of the page's classes.
    virtual LineCountChart& Counts() = 0;
    virtual const LineCountChart& Counts() const = 0;
    // The classes shown, 0 up to this.
    virtual int ShownClasses() const = 0;
    // The tooltips of the buttons of class n of a column.
    virtual std::array<wxString, 4> Tooltips(int column, int n) const = 0;
    // Grows the frame to the page's needs after a layout.
    virtual void LayoutChart() = 0;
    // Whether class n of a column has a row; every class up to ShownClasses by default.
    virtual bool ClassShown(int column, int n) const;
    // Whether the count of class n of a column is known; an unknown count shows no text.
    virtual bool CountKnown(int, int) const { return true; }
    // Whether the page's count labels are as wide as those of the other pages that share them.
    virtual bool SharesCountWidth() const { return false; }
    // Removes or returns lines of class n of a column; by default from the class's list.
    virtual void RemoveOrReturnLines(int column, int n, int action);

    void CreateRows() override;
    // Shows the counts of a refresh: labels, buttons, layout, kept bars.
    void ShowCounts();
    void OnChartButton(wxCommandEvent& event) override;
    void OnPaintPanel(wxPaintEvent& event) override;
    void EnableButtons() override;

    // Widest number label less 18 and widest count label less 20, as last laid out.
    int iNumberWidth = 0;
    int iCountWidth = 0;

private:
    struct Cell {
        wxStaticText* number = nullptr;
        std::array<wxStaticText*, 2> counts{};
        std::array<wxBitmapButton*, 4> buttons{};
    };

    void SetCountTexts();
    int WidestCount() const;
    void LayoutLineCountChart();
    int RowY(int n) const;
    int TrackX(int column) const;
    void DrawColumn(wxDC& dc, int column) const;

    std::array<std::array<Cell, countClasses>, countColumns> m_cells;
    int m_laidOutClasses = -1;
};

// A line-count page whose chart holds the counts, of the classes 0 up to the chart's matches.
template <class ChartType> class LineCountPage : public ChartPage<ChartType, LineCountChartPanel> {
public:
    using ChartPage<ChartType, LineCountChartPanel>::ChartPage;

protected:
    LineCountChart& Counts() override { return this->m_chart; }
    const LineCountChart& Counts() const override { return this->m_chart; }
    int ShownClasses() const override { return this->m_chart.Matches(); }
};
