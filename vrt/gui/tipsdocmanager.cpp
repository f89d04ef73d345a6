/*
 * Routes the undo and redo commands, and the updates of their menu items, to the active grid
 * window. The frame is looked up anew for each event, so no pointer to a closed window is kept.
 */
#include "vrt/gui/tipsdocmanager.h"

#include "cmn/gui/cmnmenu.h"
#include "cmn/gui/gridframe.h"
#include "vrt/gui/tipsapp.h"

wxIMPLEMENT_DYNAMIC_CLASS(TipsDocManager, CmnDocManager);

namespace {

// The item shows its plain label again, once no grid window names its commands.
void showplainlabel(const wxUpdateUIEvent& event) {
    auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject());
    // The event may come from something other than a menu, and the item may be of another class;
    // either way the label is left alone.
    auto* item = menu ? dynamic_cast<CmnMenuItem*>(menu->FindItem(event.GetId())) : nullptr;
    if (item)
        item->applytranslatorchanges();
}

} // namespace

TipsDocManager::TipsDocManager() {
    // Handlers bound at run time are tried before static event tables, so these precede any
    // entries there for the same ids.
    Bind(wxEVT_MENU, &TipsDocManager::OnUndo, this, wxID_UNDO);
    Bind(wxEVT_MENU, &TipsDocManager::OnRedo, this, wxID_REDO);
    Bind(wxEVT_UPDATE_UI, &TipsDocManager::OnUpdateUndo, this, wxID_UNDO);
    Bind(wxEVT_UPDATE_UI, &TipsDocManager::OnUpdateRedo, this, wxID_REDO);
}

void TipsDocManager::OnPrintDone() {
    wxGetApp().printingTickets = 0;
}

void TipsDocManager::OnUndo(wxCommandEvent&) {
    if (GridFrame* frame = getgridframe())
        frame->OnUndo();
}

void TipsDocManager::OnRedo(wxCommandEvent&) {
    if (GridFrame* frame = getgridframe())
        frame->OnRedo();
}

void TipsDocManager::OnUpdateUndo(wxUpdateUIEvent& event) {
    if (GridFrame* frame = getgridframe()) {
        frame->OnUpdateUIUndo(event);
        return;
    }
    event.Enable(false);
    showplainlabel(event);
}

void TipsDocManager::OnUpdateRedo(wxUpdateUIEvent& event) {
    if (GridFrame* frame = getgridframe()) {
        frame->OnUpdateUIRedo(event);
        return;
    }
    event.Enable(false);
    showplainlabel(event);
}
