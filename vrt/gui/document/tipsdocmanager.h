// The pools calculator's document manager.
#pragma once

#include "cmn/gui/document/cmndocmanager.h"

class TipsDocManager : public CmnDocManager {
public:
    TipsDocManager();

    // A print has ended: tickets are no longer being printed on a ticket format.
    void OnPrintDone() override;
    // The main view of every open pools document takes the default representation of the tips,
    // and the View menu checks it.
    void ApplyDisplayModeToAllViews() override;
    // The main view of every open pools document is measured and drawn again, with the
    // application's contents of the main page.
    void MarkAllViewsForRedraw();
    // Every open pools document judges its lines again by the application's setting of when
    // compliance is shown, and its windows show the result.
    void ReevaluateAllDocuments();

protected:
    // Undo and redo act on the history of the active grid window, or of the format editor's
    // format while the editor is the active window; without either they are off.
    virtual void OnUndo(wxCommandEvent& event);
    virtual void OnRedo(wxCommandEvent& event);
    virtual void OnUpdateUndo(wxUpdateUIEvent& event);
    virtual void OnUpdateRedo(wxUpdateUIEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS(TipsDocManager);
};
