// The pools calculator's document manager.
#pragma once

#include "cmn/gui/cmndocmanager.h"

class TipsDocManager : public CmnDocManager {
public:
    // A print has ended: tickets are no longer being printed on a ticket format.
    void OnPrintDone() override;

    wxDECLARE_DYNAMIC_CLASS(TipsDocManager);
};
