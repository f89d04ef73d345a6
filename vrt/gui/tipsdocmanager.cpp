#include "vrt/gui/tipsdocmanager.h"

wxIMPLEMENT_DYNAMIC_CLASS(TipsDocManager, CmnDocManager);
