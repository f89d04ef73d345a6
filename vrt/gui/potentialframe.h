// The potential window of a document (id 7582): the tool window of the potential search.
#pragma once

#include "cmn/gui/toolframe.h"
#include "vrt/gui/toolwindowopener.h"

class PotentialPanel;
class TipsDocument;

class PotentialFrame : public ToolFrame, public DocumentToolWindow {
public:
    PotentialFrame(const wxString& title, wxWindow* parent, TipsDocument* document,
                   const wxPoint& pos = wxDefaultPosition);

    // The document's name and ": Potential"; the argument is not used.
    void SetTitle(const wxString& title) override;
    PotentialPanel* Panel() const { return m_panel; }

    // ---- DocumentToolWindow ----
    wxFrame& Frame() override { return *this; }
    int WindowId() const override { return GetId(); }
    void RefreshValues() override;
    void Neutralize(bool on) override;
    bool CloseWindow() override;

private:
    void OnCloseWindow(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnActivate(wxActivateEvent& event);

    TipsDocument* m_doc;
    PotentialPanel* m_panel = nullptr;
    bool m_focusPending = true;
};
