// The calculation window of a document: gauges of the rounds and tries, the comparison of the
// distribution being worked on with the best one so far, and the user's requests to freeze the
// display, to end after this round, to end this round or to stop at once. The calculation reads
// the requests and writes its progress through CalculationHost; the window stays after the end
// with the final state and the time spent until it is closed or the next calculation starts.
#pragma once

#include <array>
#include <vector>
#include <wx/window.h>

#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/tools/toolframe.h"
#include "vrt/calc/calcsetup.h"
#include "vrt/calc/comp.h"

class ProgressGauge;
class TipsDocument;
class wxAnimationCtrl;
class wxStaticText;
struct ProgressCell;

class CalculationFrame;

// Ids of the calculation window's commands, which the main frame routes to it.
inline constexpr int ID_FREEZE = 7610;
inline constexpr int ID_THAW = 7611;
inline constexpr int ID_CLOSE_CALCULATION_WINDOW = 7612;
inline constexpr int ID_CALCULATE_AGAIN = 7613;
inline constexpr int ID_NO_MORE_ROUNDS = 7614;
inline constexpr int ID_STOP_ROUND = 7615;
inline constexpr int ID_STOP_CALCULATION = 7616;

// The window's only child: it carries every control and has the group boxes painted on it.
class CalculationCanvas : public wxWindow {
public:
    explicit CalculationCanvas(CalculationFrame* frame);

    void TakeFocusOnce();

private:
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    CalculationFrame* m_frame;
    bool m_focusPending = true;
};

// The rows of the comparison: per condition and per equals level a bar and a number for the
// best so far (left) and the current state (right).
struct ComparisonRow {
    ProgressGauge* bestBar = nullptr;
    ProgressGauge* currentBar = nullptr;
    wxStaticText* bestText = nullptr;
    wxStaticText* currentText = nullptr;
    wxStaticText* name = nullptr;
};

class CalculationFrame : public ToolFrame, public CalculationHost, public TranslatableFrame {
public:
    CalculationFrame(TipsDocument* document, unsigned windowListPosition, wxWindow* parent, int id,
                     const wxString& title, const wxPoint& pos, const wxSize& size);
    ~CalculationFrame() override;

    // The title is always the document's name and ": Calculation of Distribution".
    void SetTitle(const wxString& title) override;
    void applytranslatorchanges() override;
    void DrawGroupBoxes(wxDC& dc);
    // Widens the window by what long texts needed.
    void ApplyExtraWidth();
    // The calculation has ended: the commands of a finished window.
    void EndCommands();
    // The time spent and the final texts; an aborted calculation shows `text` instead.
    void Finish(const wxString& timeText, int hours, int minutes, int seconds, long hundredths);
    void FinishAborted(const wxString& text);
    // The document goes: the window goes without asking.
    void DropDocument();

    // Commands 7610-7616.
    void OnFreeze();
    void OnThaw();
    void OnCloseCommand();
    void OnCalculateCommand();
    void RequestNoMoreRounds();
    void RequestStopRound();
    void RequestStopCalculation();
    // A tool of the window's own toolbar.
    void EnableTool(int id, bool enable);
    // The item of the main frame's menu bar and the tool alike.
    void EnableCommand(int id, bool enable);

    // Plain writes into one control each.
    void SetRoundsGauge(int value);
    void SetExtraTriesGauge(int value);
    void SetUnsuccessfulTriesGauge(int value);
    void SetTriesGauge(int value);
    void SetPooledGauge(int value);
    void SetBestEqualsBar(int level, int value);
    void SetCurrentEqualsBar(int level, int value);
    void SetBestConditionBar(int condition, int value);
    void SetCurrentConditionBar(int condition, int value);

    // CalculationHost.
    long long Milliseconds() override;
    void Yield() override;
    CalculationRequests& Requests() override { return m_requests; }
    void DisableStopCommand() override;
    void ShowProgress(const DistributionCalculator& calculator, int which, int withCurrent,
                      int criterion) override;
    void ShowTriesGauges(int unsuccessful, int extra, bool withExtra) override;
    void ShowTries(int tries) override;
    void ShowCountdown(int seconds, int round, int rounds) override;
    void RefreshWindow() override;
    void BeginRound(int round, int rounds) override;
    void EndRound(int round, int rounds, int bestRound, bool pooling) override;
    void ShowEmptyTipsRound(int round, int rounds, bool countdown) override;
    void ResetDisplay() override;
    void EndCalculation(const DistributionCalculator* best, bool pooling) override;
    void ReportEmptyTipsFailure() override;
    [[noreturn]] void EndOutOfMemory() override;

    // Read by the tests and the calculate command.
    TipsDocument* GetDocument() const { return m_document; }
    CalculationCanvas* GetCanvas() const { return m_canvas; }
    bool HasExtraTriesGauge() const { return m_extraTriesGauge != nullptr; }
    bool HasPooledBox() const { return m_pooledGauge != nullptr; }
    wxAnimationCtrl* GetAnimation() const { return m_animation; }
    int GetRowHeight() const { return m_rowHeight; }
    int GetConditionsTop() const { return m_conditionsTop; }
    int GetHistogramTop() const { return m_histogramTop; }
    wxStaticText* GetTitleLabel() const { return m_titleLabel; }
    wxStaticText* GetSummaryLabel() const { return m_summaryLabel; }
    wxStaticText* GetBestHeading() const { return m_bestHeading; }
    wxStaticText* GetCurrentHeading() const { return m_currentHeading; }
    wxStaticText* GetDifferenceText() const { return m_differenceText; }
    wxStaticText* GetPooledLabel() const { return m_pooledLabel; }
    const ComparisonRow& ConditionRow(int condition) const { return m_conditionRows[condition]; }
    const ComparisonRow& LevelRow(int level) const { return m_levelRows[level]; }

private:
    struct Geometry;

    void BuildToolBar();
    void DisableAtStart();
    void BuildControls();
    void BuildDifferenceLabel(int v);
    void BuildLeftBox(int box, int range, long style, ProgressGauge*& gauge, int v);
    void BuildTriesBoxes();
    void BuildRightColumn();
    std::vector<int> ConditionsInEffect() const;
    void BuildConditionNames(const Geometry& g);
    ComparisonRow MakeRow(const Geometry& g, int textY, int barY, const wxColour& bestBar,
                          const wxColour& currentBar, const wxColour& background);
    void BuildConditionRows(const Geometry& g);
    void BuildMarker(Geometry& g);
    int LevelGap(const Geometry& g, int row) const;
    void BuildLevelRows(const Geometry& g);
    void BuildHeadings(const Geometry& g);
    void BuildTopArea();
    void BuildAnimation();
    int LeftBoxTop(int box) const;
    int BoxCount() const;

    wxStaticText* MakeText(const wxString& text, const wxPoint& pos, const wxSize& size,
                           long style);
    ProgressGauge* MakeGauge(int range, const wxPoint& pos, const wxSize& size, long style,
                             const wxColour& bar, const wxColour& background);
    int TextWidth(const wxString& text) const;
    void ApplyCell(ProgressGauge* bar, wxStaticText* text, const ProgressCell& cell);
    void ShowRoundsPassed(int round, int rounds, int bestRound);
    void ShowTimeTexts(const wxString& timeText);
    // The status, and the animation stopped, once the calculation has ended.
    void ShowEnd(const wxString& status);
    wxString TimeText() const;
    void RedrawAfterThaw();
    bool Calculating() const;
    void CloseFinished();

    void OnCloseWindow(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnCommand(wxCommandEvent& event);

    TipsDocument* m_document;
    CalculationCanvas* m_canvas = nullptr;
    CalculationRequests m_requests;
    int m_extraLeftWidth = 0;
    int m_extraNameWidth = 0;
    int m_extraSummaryWidth = 0;
    int m_extraHeight = 0;
    int m_conditionsTop = 0;
    int m_histogramTop = 0;
    int m_rowHeight = 20;
    ProgressGauge* m_roundsGauge = nullptr;
    ProgressGauge* m_unsuccessfulTriesGauge = nullptr;
    ProgressGauge* m_extraTriesGauge = nullptr;
    ProgressGauge* m_triesGauge = nullptr;
    wxStaticText* m_roundsLabel = nullptr;
    wxStaticText* m_bestHeading = nullptr;
    wxStaticText* m_triesLabel = nullptr;
    wxStaticText* m_currentHeading = nullptr;
    wxStaticText* m_differenceText = nullptr;
    std::array<ComparisonRow, equalsLevels> m_levelRows{};
    wxStaticText* m_titleLabel = nullptr;
    wxStaticText* m_summaryLabel = nullptr;
    ProgressGauge* m_pooledGauge = nullptr;
    wxStaticText* m_pooledLabel = nullptr;
    // The number column's width W.
    int m_numberWidth = 60;
    wxFont m_font;
    wxString m_summary;
    std::array<ComparisonRow, conditionCount> m_conditionRows{};
    wxAnimationCtrl* m_animation = nullptr;
    wxStaticText* m_differenceLabel = nullptr;
    int m_hours = 0;
    int m_minutes = 0;
    int m_seconds = 0;
    long m_hundredths = 0;
    bool m_timeKnown = false;
    bool m_dark = false;
    // A close that could not be refused came while the calculation ran; it is done at the end.
    bool m_closePending = false;
};
