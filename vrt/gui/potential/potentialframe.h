// The potential window of a document (id 7582): the tool window of the potential search.
#pragma once

#include "vrt/gui/app/documenttoolframe.h"

class PotentialPanel;

class PotentialFrame : public DocumentToolFrame {
public:
    PotentialFrame(const wxString& title, wxWindow* parent, TipsDocument* document,
                   const wxPoint& pos = wxDefaultPosition);

    // The document's name and ": Potential"; the argument is not used.
    void SetTitle(const wxString& title) override;
    PotentialPanel* Panel() const { return m_panel; }

    // ---- DocumentToolWindow ----
    void RefreshValues() override;

private:
    void OnCharHook(wxKeyEvent& event);
    void OnActivate(wxActivateEvent& event);

    PotentialPanel* m_panel = nullptr;
    bool m_focusPending = true;
};
