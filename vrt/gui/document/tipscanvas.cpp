/*
 * Routes a double click on the canvas through the main frame as ID_INPUT.
 */
#include "vrt/gui/document/tipscanvas.h"

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/cmnframe.h"

void TipsCanvas::OnCanvasDoubleClick() {
    processcommand(getmainframe_cmn(), ID_INPUT);
}
