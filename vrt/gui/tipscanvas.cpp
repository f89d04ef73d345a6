/*
 * Turns a double click on the canvas into main frame command 7514.
 */
#include "vrt/gui/tipscanvas.h"

#include "cmn/gui/cmnframe.h"

namespace {
constexpr int ID_INPUT = 7514;
}

void TipsCanvas::OnCanvasDoubleClick() {
    processcommand(getmainframe_cmn(), ID_INPUT);
}
