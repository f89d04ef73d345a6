#include "vrt/gui/document/tipsdocmanager.h"

#include "cmn/gui/cmnmenu.h"
#include "cmn/gui/gridframe.h"
#include "cmn/gui/windowmenu.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/formatids.h"

wxIMPLEMENT_DYNAMIC_CLASS(TipsDocManager, CmnDocManager);

namespace {

// The item shows its plain label again, once no grid window names its commands.
void showplainlabel(const wxUpdateUIEvent& event) {
    auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject());
    auto* item = menu ? dynamic_cast<CmnMenuItem*>(menu->FindItem(event.GetId())) : nullptr;
    if (item)
        item->applytranslatorchanges();
}

// The format editor's manager while the editor is the active window.
wxEvtHandler* formateditortarget() {
    const WindowMenuManager* windows = wxGetApp().GetWindowMenuManager();
    const wxFrame* active = windows ? windows->GetActiveFrame() : nullptr;
    if (!g_frame || !active || active->GetId() != idFormatEditorFrame)
        return nullptr;
    return g_frame->formatDocManager;
}

} // namespace

TipsDocManager::TipsDocManager() {
    Bind(wxEVT_MENU, &TipsDocManager::OnUndo, this, wxID_UNDO);
    Bind(wxEVT_MENU, &TipsDocManager::OnRedo, this, wxID_REDO);
    Bind(wxEVT_UPDATE_UI, &TipsDocManager::OnUpdateUndo, this, wxID_UNDO);
    Bind(wxEVT_UPDATE_UI, &TipsDocManager::OnUpdateRedo, this, wxID_REDO);
}

void TipsDocManager::OnPrintDone() {
    wxGetApp().printingTickets = 0;
}

void TipsDocManager::OnUndo(wxCommandEvent& event) {
    if (GridFrame* frame = getgridframe())
        frame->OnUndo();
    else if (wxEvtHandler* editor = formateditortarget())
        editor->ProcessEvent(event);
}

void TipsDocManager::OnRedo(wxCommandEvent& event) {
    if (GridFrame* frame = getgridframe())
        frame->OnRedo();
    else if (wxEvtHandler* editor = formateditortarget())
        editor->ProcessEvent(event);
}

void TipsDocManager::OnUpdateUndo(wxUpdateUIEvent& event) {
    if (GridFrame* frame = getgridframe()) {
        frame->OnUpdateUIUndo(event);
        return;
    }
    if (wxEvtHandler* editor = formateditortarget()) {
        editor->ProcessEvent(event);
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
    if (wxEvtHandler* editor = formateditortarget()) {
        editor->ProcessEvent(event);
        return;
    }
    event.Enable(false);
    showplainlabel(event);
}
