#include "vrt/gui/document/tipscanvas.h"

#include "cmn/core/cmnids.h"
#include "cmn/gui/cmnframe.h"

void TipsCanvas::OnCanvasDoubleClick() {
    processcommand(getmainframe_cmn(), ID_INPUT);
}
