// The pools calculator's main frame.
#pragma once

#include "cmn/gui/cmnframe.h"

class MainFrame : public CmnParentFrame {
public:
    MainFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
              const wxPoint& pos, const wxSize& size, long style);
    ~MainFrame() override;

    // Builds the menus, accelerators and the recent-files list.
    void creategadgets();
};

extern MainFrame* g_frame;
