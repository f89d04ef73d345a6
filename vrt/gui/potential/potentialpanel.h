// The content of the potential window: per match the results that may occur, the conditions
// the results are tested against, whether removed lines and results that do not comply count,
// the amount of results, the result table and the buttons. A timing probe decides whether a
// search runs at once after every change, on request, or on request under a progress dialog.
#pragma once

#include <array>
#include <wx/datetime.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include "vrt/model/document/resultselection.h"

class BmpCheckBox;
class PotentialFrame;
class TipsDocument;
class wxButton;
class wxCheckBox;
class wxStaticText;

class PotentialPanel : public wxPanel {
public:
    PotentialPanel(TipsDocument* document, PotentialFrame* frame);

    void CreateControls();
    void RefreshValues(bool setControls);
    void OnKey(wxKeyEvent& event);
    // The log's table of the working figures, as "-> &Log" writes it.
    wxString LogText();

    // Search modes.
    enum { undecided, atOnce, onRequest, withProgress };
    int SearchMode() const { return m_iSearchMode; }
    // The texts of the table's rows from the top down, for the tests: each row's shown texts.
    wxString TableText() const;

private:
    void LayoutRows();
    void InitTexts();
    void ReadControls(PotentialSettings& out) const;
    bool SetControlsFromSelection();
    void CorrectStartValues();
    void ChooseSearchMode();
    void Search();
    void RunProbe();
    void UpdateDisplay();
    void UpdateIncludeBoxes(bool pooling);
    void UpdateTableAndButtons();
    void Apply();
    void ApplyAndClose();
    void LogChange();
    void WriteToLog();
    void SetDefaultButton(wxButton* button, int action);
    int ColumnOfBoxes() const;
    bool ConditionBoxesDiffer(const PotentialSettings& selection) const;
    bool ResultBoxesEqual(const PotentialSettings& selection) const;
    void MoveFocus(int keyCode);
    bool EnterWasHandled();

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnDefault(wxCommandEvent& event);
    void OnSearch(wxCommandEvent& event);
    void OnLog(wxCommandEvent& event);
    void OnControl(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnProgressTimer(wxTimerEvent& event);

    TipsDocument* m_doc;
    PotentialFrame* m_frame;
    int m_iMatches = 0;
    int m_iTop = 0;
    PotentialSettings m_psWindow;
    PotentialSettings m_psLastSearch;
    int m_iSearchMode = undecided;
    unsigned m_iResultsPerProbe = 1;
    unsigned m_iResultCount = 0;
    int m_iEnterAction = 0;
    bool m_bChanged = false;
    bool m_bTableValid = false;
    bool m_bSearchNeeded = false;
    bool m_bChangeLogged = false;
    bool m_bDistributionChanged = false;
    bool m_bConditionsChanged = false;
    bool m_bDecimationChanged = false;
    bool m_bReevaluate = false;
    bool m_bFocusDefault = false;
    bool m_bSearchByEnter = false;
    wxLongLong m_enterTime = 0;
    wxTimer m_progressTimer;

    std::array<wxStaticText*, 20> m_numbers{};
    std::array<wxStaticText*, 20> m_names{};
    std::array<std::array<BmpCheckBox*, 3>, 20> m_boxes{};
    std::array<wxString, 20> m_logNames;
    std::array<wxStaticText*, 3> m_tipHeaders{};
    wxStaticText* m_headline = nullptr;
    wxStaticText* m_resultsLabel = nullptr;
    wxStaticText* m_amount = nullptr;
    wxStaticText* m_conditionsLabel = nullptr;
    std::array<wxCheckBox*, 4> m_conditions{};
    wxStaticText* m_poolingNote = nullptr;
    wxCheckBox* m_includeNonComplying = nullptr;
    wxCheckBox* m_includeRemoved = nullptr;
    wxStaticText* m_searchNote = nullptr;
    wxStaticText* m_tableHeading = nullptr;
    std::array<std::array<wxStaticText*, 5>, 23> m_table{};
    wxRect m_tableArea;
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
    wxButton* m_apply = nullptr;
    wxButton* m_default = nullptr;
    wxButton* m_search = nullptr;
    wxButton* m_log = nullptr;
};
