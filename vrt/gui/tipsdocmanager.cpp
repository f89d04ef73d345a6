#include "vrt/gui/tipsdocmanager.h"

#include "vrt/gui/tipsapp.h"

wxIMPLEMENT_DYNAMIC_CLASS(TipsDocManager, CmnDocManager);

void TipsDocManager::OnPrintDone() {
    wxGetApp().iPrinting = 0;
}
