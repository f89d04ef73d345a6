// The dialog of the Austrian System Champion export: how many jokers per ticket, and the most
// jokers of the whole system.
#pragma once

#include <wx/dialog.h>
#include <wx/panel.h>

#include "cmn/gui/tools/numberentry.h"
#include "vrt/model/files/championexport.h"

class TipsDocumentModel;
class wxButton;
class wxRadioBox;

// Window ids of the dialog's controls.
enum ChampionExportIds : int {
    ID_CHAMPION_PANEL = 7718,
    ID_CHAMPION_JOKER = 7719,
    ID_CHAMPION_MAX_TEXT = 7720,
    ID_CHAMPION_MAX_SPIN = 7721,
    ID_CHAMPION_SAVE = 7722,
};

class ChampionExportPanel : public wxPanel {
public:
    ChampionExportPanel(wxWindow* parent, const TipsDocumentModel& doc);

    // Builds and places the controls with "Save" as the default button; the size the dialog
    // needs for them.
    wxSize BuildControls();

    NumberEntry& MaxJokers() { return m_maxJokers; }
    // "Save", the default button, takes the focus.
    void FocusSave();
    // The options taken by "Save".
    const ChampionJokers& Jokers() const { return m_jokers; }

private:
    // The width of the content: the widest of the maximum's row, the buttons and the label.
    int ContentWidth() const;
    // Places the controls in a content of `width`; the lower edge of the buttons.
    int PlaceControls(int width);
    // The maximum is asked for only when jokers are chosen.
    void EnableMaxJokers();

    void OnSave(wxCommandEvent& event);
    void OnJokerChoice(wxCommandEvent& event);
    void OnSpin(wxSpinEvent& event);

    const TipsDocumentModel* m_doc;
    NumberEntry m_maxJokers;
    ChampionJokers m_jokers;
    wxRadioBox* m_joker = nullptr;
    wxStaticText* m_maxLabel = nullptr;
    wxStaticText* m_linesLabel = nullptr;
    wxButton* m_save = nullptr;
    wxButton* m_cancel = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// ShowModal returns wxID_OK after "Save", with the options in Jokers(), and wxID_CANCEL
// otherwise. It always starts on no joker and a maximum of 50.
class ChampionExportDialog : public wxDialog {
public:
    ChampionExportDialog(const TipsDocumentModel& doc, wxWindow* parent);

    const ChampionJokers& Jokers() const { return m_panel->Jokers(); }

private:
    // Once the dialog shows, "Save" has the focus.
    void OnInitDialog(wxInitDialogEvent& event);
    // F1 opens the help on text exports. Up and Down step the maximum by 1, Page Up and Page Down
    // by 10, while its field has the focus.
    void OnKey(wxKeyEvent& event);

    ChampionExportPanel* m_panel;

    wxDECLARE_EVENT_TABLE();
};
