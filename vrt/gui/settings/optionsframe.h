// The options window (id 7468): the number of matches, lines and lines per ticket, the tip
// notation, the sorting of the lines and the calculation parameters, of one document or, without
// a document, of the application's defaults for new documents.
#pragma once

#include <array>
#include <wx/panel.h>

#include "cmn/gui/tools/toolframe.h"
#include "vrt/gui/app/toolwindowopener.h"
#include "vrt/model/settings/optionentries.h"

class wxButton;
class wxChoice;
class wxRadioButton;
class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;
class OptionsPanel;
class TipsDocument;
struct DocumentDefaults;

class OptionsFrame : public ToolFrame, public DocumentToolWindow {
public:
    // Without a document the frame edits the application's defaults.
    OptionsFrame(TipsDocument* document, wxWindow* parent, const wxString& title,
                 const wxPoint& pos, const wxSize& size);

    // The document's name and ": Options"; the defaults window keeps its title.
    void SetTitle(const wxString& title) override;
    void applytranslatorchanges() override;
    OptionsPanel* Panel() const { return m_panel; }
    void OnHelpCommand();

    // ---- DocumentToolWindow ----
    wxFrame& Frame() override { return *this; }
    int WindowId() const override { return GetId(); }
    void RefreshValues() override;
    void Neutralize(bool on) override;
    bool CloseWindow() override;

private:
    void OnCloseWindow(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);

    TipsDocument* m_document;
    OptionsPanel* m_panel = nullptr;
};

// The page of the options window. The values are the document's; DefaultOptionsPanel edits the
// application's defaults instead.
class OptionsPanel : public wxPanel {
public:
    // The number entries, in the order of their checks.
    enum Entry {
        entryLines,
        entryRounds,
        entryUnsuccessfulTries,
        entryDifference,
        entryExtraTries
    };
    static constexpr int entryCount = 5;

    OptionsPanel(OptionsFrame* frame, TipsDocument* document);

    // Builds the controls and shows the stored values.
    void BuildControls();
    // Shows the stored values: the document's, or the defaults without a document.
    void LoadControls();
    // Follows the document's sorting; the other fields keep what was typed.
    virtual void RefreshValues();
    virtual void ApplyOptions();
    // Puts the default values into the controls; true when anything differed.
    virtual bool ResetToDefaults();
    virtual wxString helpcommand() const { return "Options"; }
    virtual int GetLinesPerTicket() const;
    // Clears the owner's pointer to the window.
    virtual void PrepareClose();

    // Checks and applies the controls; true when an entry was invalid.
    bool ApplyControls();
    // Checks the entries in order up to the first invalid one, with a message unless `silent`.
    bool ValidateEntries(bool silent);
    void UpdateSortControls();
    void OnKey(wxKeyEvent& event);
    void FocusLinesOnce();

    TipsDocument* GetDocument() const { return m_document; }
    int GetCheckedSortMode() const;

protected:
    // What the controls hold, as an apply takes it.
    struct Values {
        int matches = 13;
        int lines = 20;
        int linesPerTicket = 12;
        int rounds = 100;
        int unsuccessfulTries = 10;
        int difference = 5;
        int extraTries = 10;
        int sortMode = 0;
        std::array<int, 4> sortDetails{};
        int notation = 0;
    };
    void ShowValues(const Values& values, bool checkSortMode);
    // Sets the controls to `values`; true when anything differed.
    bool ResetControls(const Values& values);
    static Values FromDefaults(const DocumentDefaults& defaults);
    void LogOnce(const wxString& line);
    EntryRange RangeOf(Entry entry) const;
    void CheckSortButton(int mode);

    TipsDocument* m_document;
    Values m_values;
    bool m_unsortedAvailable = false;

private:
    struct NumberField {
        wxTextCtrl* text = nullptr;
        wxSpinButton* spin = nullptr;
        wxString value;
    };
    wxSizer* CreateGeneralBox();
    wxSizer* CreateSortingBox();
    wxSizer* CreateCalculateBox();
    wxSizer* CreateButtons();
    wxSizer* CreateNumberEntry(Entry entry, wxWindow* parent, int textId, int spinId,
                               const wxString& tooltip);
    int SortModeCount() const { return m_unsortedAvailable ? 4 : 3; }
    void StepEntry(Entry entry, int direction);
    bool StepFocusedControl(int direction);
    bool CheckEntry(Entry entry, bool silent);
    bool HandleTab(const wxKeyEvent& event);
    void MarkChanged();
    void ResetButtons();
    void OnOk(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnDefault(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSelectionChanged(wxCommandEvent& event);
    void OnTextChanged(wxCommandEvent& event);
    void OnSpin(wxSpinEvent& event);

    OptionsFrame* m_frame;
    wxChoice* m_matches = nullptr;
    wxChoice* m_linesPerTicket = nullptr;
    wxChoice* m_notation = nullptr;
    std::array<wxRadioButton*, 4> m_sortButtons{};
    std::array<wxChoice*, 4> m_details{};
    wxSizer* m_detailSizer = nullptr;
    std::array<NumberField, entryCount> m_entries;
    wxButton* m_ok = nullptr;
    wxButton* m_apply = nullptr;
    int m_shownDetail = 0;
    int m_labelOrder = -1;
    int m_labelNotation = -1;
    bool m_firstUpdate = true;
    bool m_changeLogged = false;
    bool m_focusPending = true;
};

class DefaultOptionsPanel : public OptionsPanel {
public:
    explicit DefaultOptionsPanel(OptionsFrame* frame) : OptionsPanel(frame, nullptr) {}

    void RefreshValues() override;
    void ApplyOptions() override;
    bool ResetToDefaults() override;
    wxString helpcommand() const override { return "Default Options"; }
    int GetLinesPerTicket() const override;
    void PrepareClose() override;
};
