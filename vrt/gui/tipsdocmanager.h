// The pools calculator's document manager.
#pragma once

#include "cmn/gui/cmndocmanager.h"

class TipsDocManager : public CmnDocManager {
public:
    TipsDocManager();

    // A print has ended: tickets are no longer being printed on a ticket format.
    void OnPrintDone() override;

private:
    // Undo and redo act on the history of the active grid window; without one they are off.
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);

    wxDECLARE_DYNAMIC_CLASS(TipsDocManager);
};
