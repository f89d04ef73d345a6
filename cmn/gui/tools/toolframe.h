// The tool-window kit: the frames, notebooks and pages on which every tool window of the program
// stands.
//
// A notebook tool window holds a ToolNotebook whose pages are ButtonPanels. Every page carries
// the buttons "o&k", "Cancel", "a&pply" and "&default"; the button that Enter triggers shows its
// label between "* " and " *". An apply on one page applies every page, writes the window's log
// line once in its life and passes every change on.
#pragma once

#include "cmn/gui/tools/toolwindowdoc.h"

#include <array>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>

class wxButton;
class ToolNotebook;

// Whether the program shows itself dark: "-d" or "-n" on the command line decide, otherwise the
// system's appearance.
bool isdark();

// A top-level tool window that keeps the window list's active entry in step with its
// activation. It does not enter itself in the window list; the concrete window does.
//
// A tool window opens at the place it is given, its stored place, unless an open tool window
// was placed there: then it opens one step down and right of it, and so on, so that it hides
// none of them.
class ToolFrame : public wxFrame {
public:
    ToolFrame(wxWindow* parent, wxWindowID id, const wxString& title,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxFrameNameStr);

    // The place the window was opened at.
    const wxPoint& GetPlacedAt() const { return m_placedAt; }

private:
    void OnActivate(wxActivateEvent& event);

    wxPoint m_placedAt;

    wxDECLARE_EVENT_TABLE();
};

// Command id that shows a notebook tool window's help.
constexpr int ID_TOOL_WINDOW_HELP = 7106;

// A tool window whose content is a ToolNotebook. It enters itself in the window list, hands
// every key to the current page first, re-checks its pages when it is activated or deactivated
// and leaves the window list when it closes. The concrete window creates the notebook, sets it
// and its document, and adds the pages.
class NotebookToolFrame : public ToolFrame {
public:
    NotebookToolFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                      const wxSize& size, long style = wxDEFAULT_FRAME_STYLE,
                      const wxString& name = wxFrameNameStr);

    // Opens the help topic of the window.
    virtual void ShowFrameHelp() = 0;
    // Called while the window closes: clears its owner's pointer to it.
    virtual void ClearOwnerReference() = 0;

    ToolNotebook* GetNotebook() const { return m_notebook; }
    // The edited document; null for the windows of the application's defaults.
    ToolWindowDocument* GetDocument() const { return m_document; }
    // Whether the last activation event made the window active.
    bool IsActiveWindow() const { return m_active; }

protected:
    void SetNotebook(ToolNotebook* notebook) { m_notebook = notebook; }
    void SetDocument(ToolWindowDocument* document) { m_document = document; }

private:
    void OnHelpCommand(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnActivate(wxActivateEvent& event);

    ToolNotebook* m_notebook = nullptr;
    ToolWindowDocument* m_document = nullptr;
    bool m_active = true;

    wxDECLARE_EVENT_TABLE();
};

class ButtonPanel;

// The notebook of a NotebookToolFrame. Its pages are ButtonPanels and always show the same
// button state.
class ToolNotebook : public wxNotebook {
public:
    ToolNotebook(NotebookToolFrame* frame, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0,
                 const wxString& name = wxNotebookNameStr);

    // Shows the current values on every page, in page order.
    virtual void RefreshValues();
    // Passes an applied change on (redraws views, updates the main frame); nothing here.
    virtual void PropagateChanges() {}
    // Writes the log line of a change.
    virtual void LogChanges() = 0;

    NotebookToolFrame* GetFrame() const;
    ButtonPanel* GetButtonPage(size_t index) const;

    // A page calls it when its Apply stored a change.
    void SetChanged() { m_changed = true; }

    // Enables and marks "a&pply" on every page; a page calls it when a control changed a value.
    void MarkAllPagesChanged();
    // Applies every page, logs the first change of the window's life and passes it on.
    void ApplyAllPages();
    // What Enter does: closes the window when nothing is pending, else applies every page.
    void DoDefaultAction();
    // Widens the frame so that all page titles fit; the concrete notebook calls it after it has
    // added its pages.
    void FitTabs();

private:
    void OnPageChanged(wxBookCtrlEvent& event);

    // A page stored a change that has not been passed on yet.
    bool m_changed = false;
    // A change has been logged in this window's life.
    bool m_logged = false;

    wxDECLARE_EVENT_TABLE();
};

// Window ids of a page's buttons.
constexpr int ID_BUTTON_OK = 7100;
constexpr int ID_BUTTON_APPLY = 7101;
constexpr int ID_BUTTON_DEFAULT = 7102;

// A notebook page with the buttons "o&k", "Cancel", "a&pply" and "&default", and the contract
// that every settings page fills: show the current values, re-read the controls, store the
// values, put the defaults into the controls.
class ButtonPanel : public wxPanel {
public:
    enum Button { buttonOk, buttonCancel, buttonApply, buttonDefault };

    ButtonPanel(ToolNotebook* notebook, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = wxPanelNameStr);

    // Shows the current values (of the document, or of the application's defaults) in the
    // controls.
    virtual void RefreshValues() = 0;
    // Re-reads the controls and marks all pages changed when they differ from the stored values.
    // The kit always passes 0.
    virtual void UpdateValues(int relayout);
    virtual void RecheckState();
    // Stores the page's values. A page stores them, calls its notebook's SetChanged when it
    // stored a change, and then calls this, which marks "o&k" as the Enter button again.
    virtual void Apply();
    // Moves the buttons to 15 pixels above the bottom edge, then PlaceExtraControls.
    virtual void PlaceButtonsAtBottom();
    // Places the page's own controls that follow the buttons.
    virtual void PlaceExtraControls() {}
    virtual void OnApply(wxCommandEvent& event);
    // Shows the values, disables "a&pply" and lays the buttons out; a page calls it when it has
    // built its controls.
    virtual void InitControls();
    virtual void OnDefault(wxCommandEvent& event);
    // Puts the default values into the controls.
    virtual void ResetToDefaults() = 0;
    // The page's keys: F1 shows the help, Escape closes, Enter does the notebook's default
    // action; every other key goes on.
    virtual void OnKey(wxKeyEvent& event);

    // Makes "a&pply" the marked default button while it is enabled, else "o&k"; with `focus`
    // the marked button gets the keyboard focus.
    void UpdateDefaultButton(bool focus);
    // Lets every button grow to fit its marked label, keeping them side by side.
    void LayoutButtons();
    // Gives "o&k" another label (and marked label), for a page that only shows.
    void RelabelOkButton(const wxString& label);

    ToolNotebook* GetNotebook() const;
    NotebookToolFrame* GetFrame() const;
    wxButton* GetButton(Button button) const { return m_buttons[button]; }
    // The total width and the largest height that LayoutButtons added to the buttons.
    int GetExtraWidth() const { return m_extraWidth; }
    int GetExtraHeight() const { return m_extraHeight; }

    // For the concrete page's own use.
    int iPageNumber = -1;

private:
    void OnControlChanged(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void MarkButton(Button marked, Button plain);
    void ApplyAsRefreshOrigin();

    std::array<wxButton*, 4> m_buttons{};
    int m_extraWidth = 0;
    int m_extraHeight = 0;
    std::array<wxString, 4> m_labels;
    wxString m_markedOkLabel;
    wxString m_markedApplyLabel;

    wxDECLARE_EVENT_TABLE();
};
