// The pools calculator's document manager.
#pragma once

#include "cmn/gui/cmndocmanager.h"

class TipsDocManager : public CmnDocManager {
    wxDECLARE_DYNAMIC_CLASS(TipsDocManager);
};
