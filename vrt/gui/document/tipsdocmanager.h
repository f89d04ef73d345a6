// The pools calculator's document manager.
#pragma once

#include "cmn/gui/cmndocmanager.h"

class TipsDocManager : public CmnDocManager {
public:
    TipsDocManager();

    // A print has ended: tickets are no longer being printed on a ticket format.
    void OnPrintDone() override;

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
