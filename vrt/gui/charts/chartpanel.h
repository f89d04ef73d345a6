// The base of every page of the charts and decimation windows: the headline, the line-count
// label, the column headers, the shared row height, the scale of "<<" and ">>", the remove and
// return buttons, the colours while the window is active and the greys otherwise.
#pragma once

#include "cmn/gui/tools/toolframe.h"
#include "vrt/charts/chartkit.h"

#include <wx/brush.h>
#include <wx/pen.h>
#include <wx/stattext.h>

class wxBitmapButton;
class wxChoice;
class ChartsNotebook;
class TipsDocument;

// A one-line label of a chart page that takes the size the toolkit gives a label, computed from
// its text's extent and the room around a text, which the first label measures: asking the
// toolkit for the size of each of the pages' hundreds of labels makes the windows slow to open.
class ChartLabel : public wxStaticText {
public:
    // Without a size the label fits its text.
    ChartLabel(wxWindow* parent, const wxString& text, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

    void SetLabel(const wxString& text) override;
    // Changes the font only when it differs: the toolkit looks a label's font up slowly.
    bool SetFont(const wxFont& font) override;

private:
    wxSize FittingSize(const wxString& text);

    wxFont m_font;
    // The width the toolkit adds to a text's extent, and the height of a line.
    static wxSize s_room;
};

// Window id of the scale choice.
constexpr int ID_DECIMATION_SCALE = 7714;
// Window id of a page's first remove or return button; the others follow it.
inline constexpr int firstButton = 10;

class ChartPanel : public ButtonPanel {
public:
    ChartPanel(ChartsNotebook* notebook, wxWindowID id);

    // Rebuilds everything from the document; the pages call ChartPanel's first for the scale.
    void RefreshValues() override;
    // Recomputes the kept counts and bars, the line-count label and the buttons, and repaints.
    void UpdateValues(int relayout) override = 0;
    // Colour while the window is active and the page takes commands, greys otherwise.
    void RecheckState() override;
    void Apply() override;
    void PlaceExtraControls() override;
    // "&default": returns every line removed in the window.
    void OnDefault(wxCommandEvent& event) override;
    void ResetToDefaults() override {}

    // The page's classes, for the walks of the notebook.
    virtual ChartClasses& Classes() = 0;

    // Makes the page's rows of controls and shows the current values in them; the notebook
    // asks for them when the page is first shown, so that a window opens with the rows of its
    // first page only.
    void MakeRows();

    // The image buttons of a row share this edge length; four of them take iMF_BMPSZm4.
    static int iMF_BMPSZ;
    static int iMF_BMPSZm4;

protected:
    // Makes the page's rows: labels, remove and return buttons. A page without rows of its own
    // makes them in its constructor.
    virtual void CreateRows() {}
    // Whether the rows are made; until then a page keeps its chart but shows nothing in rows.
    bool RowsMade() const { return bRowsMade; }

    // The page's handlers of its own buttons and of its painting.
    virtual void OnChartButton(wxCommandEvent& event) = 0;
    virtual void OnPaintPanel(wxPaintEvent& event) = 0;
    // Enables the remove and return buttons of every shown class.
    virtual void EnableButtons() = 0;

    ChartsNotebook* Notebook() const;
    bool DecimationMode() const { return bDecimation; }
    void UpdateLineCountLabel();
    // Moves lines of one class by the button's action.
    void RemoveOrReturnFromList(const LineList& lines, int total, int kept, int action);
    // Grows the frame to at least this size (0 keeps a side).
    void EnsureFrameSize(int width, int height);
    // A remove or return button of the page.
    wxBitmapButton* CreateDecimateButton(int id, int action, const wxPoint& pos);
    // Whether the button ids of the kit, which the page passes on.
    static bool IsKitButton(int id);
    bool DecimalComma() const;
    // A row's four buttons enabled by what the class has kept and removed.
    static void EnableRow(wxBitmapButton* const* buttons, int total, int kept);

    TipsDocument* pDocument;
    const bool bDecimation;
    const int iCountRows;
    int iMatches = -1;
    int iLines = -1;
    int iNotation = -1;
    int iScaleLineCount = -1;
    int iScaleEntries = -1;
    int iScaleIndex = 0;
    int iScaleLines = -1;
    int iHeaderY = 64;
    int iFirstBarY = 91;
    int iBarHeight;
    bool bDrawActive = true;
    bool bRowsMade = false;

    wxStaticText* pDescription;
    wxStaticText* pLinesLabel;
    std::array<wxStaticText*, 3> pHeaders{};
    wxChoice* pScaleChoice = nullptr;
    wxStaticText* pScaleLabel = nullptr;

    // Black, green and red; grey for the removed parts; greys for the inactive state.
    wxBrush brushBlack{wxColour(0, 0, 0)};
    wxBrush brushGreen{wxColour("GREEN")};
    wxBrush brushRed{wxColour(255, 0, 0)};
    wxBrush brushRemoved{wxColour(190, 190, 190)};
    wxBrush brushInactive{wxColour(169, 169, 169)};
    wxPen penBlack{wxColour(0, 0, 0)};
    wxPen penRed{wxColour(255, 0, 0)};
    wxPen penGreenWide{wxColour("GREEN"), 3};
    wxPen penInactiveWide{wxColour(169, 169, 169), 3};
    wxPen penInactive{wxColour(105, 105, 105)};

    // The largest row height seen in each mode; all pages of a mode share it.
    static int iChartsBalkenH;
    static int iDecimateBalkenH;

private:
    void FillScaleChoice();
    void OnScaleChoice(wxCommandEvent& event);
    void SetScaleIndex(int index);
    void OnButton(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    wxDECLARE_EVENT_TABLE();
};

// Moves a window so that its right edge stands at `right`.
void moveright(wxWindow* window, int right, int y);

// A page whose classes live in a chart of type ChartType, made from the page's document, its
// mode and the further arguments of the page.
template <class ChartType, class Base = ChartPanel> class ChartPage : public Base {
public:
    template <class... Args>
    ChartPage(ChartsNotebook* notebook, wxWindowID id, Args... args)
        : Base(notebook, id), m_chart(*this->pDocument, this->bDecimation, args...) {}

    ChartClasses& Classes() override { return m_chart; }
    const ChartType& Chart() const { return m_chart; }

protected:
    ChartType m_chart;
};
