#include "vrt/gui/tipsview.h"

#include "cmn/gui/cmnframe.h"

wxIMPLEMENT_DYNAMIC_CLASS(TipsView, wxView);

bool TipsView::OnCreate(wxDocument*, long) {
    SetFrame(getmainframe_cmn());
    return true;
}

void TipsView::OnDraw(wxDC*) {}
