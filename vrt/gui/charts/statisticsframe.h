// The statistics window of a document (id 7575): per match the chances and the lines with each
// tip, the sums of tips, results and correct tips, the lines by probability class with the marks
// of the results' mean chance, and the lines by number of correct tips, all drawn by one panel.
#pragma once

#include "vrt/charts/statisticstable.h"
#include "vrt/gui/app/documenttoolframe.h"

#include <wx/scrolwin.h>

class TipsDocument;
class StatisticsFrame;

class StatisticsPanel : public wxScrolledWindow {
public:
    StatisticsPanel(StatisticsFrame* frame, TipsDocument* document,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxHSCROLL | wxVSCROLL);

    // Reads the document anew and repaints; the next paint measures every text again.
    void RefreshValues();

    const StatisticsFigures& Figures() const { return m_figures; }
    // The lengths of the last paint.
    const StatisticsLengths& Lengths() const { return m_lengths; }
    // The match names as the last paint drew them.
    const std::vector<wxString>& ShownNames() const { return m_measures.names; }

private:
    struct Measures {
        int two = 0;
        int eightPercent = 0;
        int textHeight = 12;
        std::vector<wxString> names;
        int correctTitle = 0; // the width of the correct tips' title
        StatisticsTitle title;
        MarkerPlacement markers;
    };

    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    void Measure(wxDC& dc);
    int WidestChance(wxDC& dc) const;
    void MakeRoom();
    wxColour TextColour() const;
    void DrawRight(wxDC& dc, const wxString& text, int right, int y) const;
    void DrawHeaders(wxDC& dc) const;
    void DrawMatches(wxDC& dc) const;
    // The y after the last line drawn; false when the lower part is not shown.
    bool DrawSummary(wxDC& dc, int& y) const;
    void DrawChart(wxDC& dc) const;
    void DrawMarkers(wxDC& dc) const;
    void DrawCorrectTips(wxDC& dc) const;

    TipsDocument* m_doc;
    const bool m_dark;
    wxFont m_normal;
    wxFont m_bold;
    StatisticsFigures m_figures;
    StatisticsLengths m_lengths{100};
    Measures m_measures;
    bool m_remeasure = true;
    int m_drawnWidth = 0;
};

class StatisticsFrame : public DocumentToolFrame {
public:
    StatisticsFrame(TipsDocument* document, wxWindow* parent, wxWindowID id, const wxString& title,
                    const wxPoint& pos, const wxSize& size);

    // The document's name and ": Statistics"; the argument is not used.
    void SetTitle(const wxString& title) override;
    StatisticsPanel* Panel() const { return m_panel; }

    // ---- DocumentToolWindow ----
    void RefreshValues() override;

private:
    void OnActivate(wxActivateEvent& event);

    StatisticsPanel* m_panel = nullptr;
    bool m_focusPending = true;
};
