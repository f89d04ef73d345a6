// The drawing window of a pools document's view.
#pragma once

#include "cmn/gui/document/cmnview.h"

class TipsCanvas : public ViewCanvas {
public:
    using ViewCanvas::ViewCanvas;

    // A double click opens the input window, when that command is enabled.
    void OnCanvasDoubleClick() override;
};
