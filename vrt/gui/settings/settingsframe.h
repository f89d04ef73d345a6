// The frame and the page pattern shared by the over- and underbetting window and the pooling
// window: one page with the buttons "o&k", "Cancel", "a&pply" and "&default", live figures while
// the user edits, and an apply that stores the values in the document (or the defaults).
#pragma once

#include <array>
#include <functional>
#include <wx/panel.h>

#include "cmn/gui/tools/toolframe.h"
#include "vrt/gui/app/toolwindowopener.h"

class wxButton;
class SettingsPanel;
class TipsDocument;

class SettingsFrame : public ToolFrame, public DocumentToolWindow {
public:
    // `titleSuffix` (untranslated) follows the document's name in the title; a frame without a
    // document keeps `title`. `clearOwner` runs when the frame closes.
    SettingsFrame(TipsDocument* document, wxWindow* parent, int id, const wxString& title,
                  const wxString& titleSuffix, std::function<void()> clearOwner);

    // Shows the page, which the concrete frame has made, and fits the frame to it.
    void SetPanel(SettingsPanel* panel);
    SettingsPanel* Panel() const { return m_panel; }
    TipsDocument* GetDocument() const { return m_document; }

    void SetTitle(const wxString& title) override;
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
    wxString m_titleSuffix;
    std::function<void()> m_clearOwner;
    SettingsPanel* m_panel = nullptr;
    bool m_focusPending = true;
};

class SettingsPanel : public wxPanel {
public:
    SettingsPanel(SettingsFrame* frame, TipsDocument* document);

    // Reads the document's names, chances and counts again; the edited values stay.
    virtual void RefreshValues() = 0;
    // Stores the edited values and resets the buttons; the change, when there was one, is
    // passed on and logged once in the window's life.
    virtual void ApplyChanges() = 0;
    // Puts the factory or default values into the controls.
    virtual void SetDefaults() = 0;
    virtual wxString helpcommand() const = 0;

    bool IsChanged() const { return m_changed; }
    // The first activation of the window puts the focus on the page's first control, as in the
    // other option windows; the buttons follow the controls.
    void FocusFirstControl();
    wxButton* GetButton(int index) const { return m_buttons[index]; }

protected:
    enum { buttonOk, buttonCancel, buttonApply, buttonDefault };

    // The four buttons with their tooltips; the page places them.
    void CreateButtons(const wxString& okTip, const wxString& applyTip);
    // Places the buttons from (x, y) in one row, or in two when `width` is too narrow; returns
    // the y below them.
    int PlaceButtons(int x, int y, int width);
    // A value changed: "a&pply" is enabled, marked and triggered by Return.
    void MarkChanged();
    // After an apply: "o&k" is the marked default button and has the focus.
    void ResetButtons();
    // Logs `line` on the first apply with changes in the window's life.
    void LogOnce(const wxString& line);
    // Makes `size` the page's minimum size and, when its height changed, fits the frame to it.
    void FitFrameTo(const wxSize& size);

    SettingsFrame* m_frame;
    TipsDocument* m_document;
    bool m_changed = false;

private:
    void OnKey(wxKeyEvent& event);
    void OnOk(wxCommandEvent& event);
    // "o&k": applies with this window as the refresh origin, then closes.
    void ApplyAndClose();
    void OnApply(wxCommandEvent& event);

    std::array<wxButton*, 4> m_buttons{};
    bool m_logged = false;
    int m_placedHeight = -1;
    // When Return applied last, in milliseconds: the same key reaching "o&k" is not a press.
    long long m_returnApplied = -1000;
};
