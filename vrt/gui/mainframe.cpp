/*
 * Passes construction on to the base frame, hands the building of the menus to a free function and
 * clears g_frame when the frame dies.
 */
#include "vrt/gui/mainframe.h"

#include "vrt/gui/mainmenus.h"

MainFrame* g_frame = nullptr;

MainFrame::MainFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
                     const wxPoint& pos, const wxSize& size, long style)
    : CmnParentFrame(manager, parent, id, title, pos, size, style) {}

MainFrame::~MainFrame() {
    g_frame = nullptr;
}

void MainFrame::creategadgets() {
    ::creategadgets(FrameKind::Main, this);
}
