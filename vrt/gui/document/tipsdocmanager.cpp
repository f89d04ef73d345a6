/*
 * Serves undo and redo for the active editing window and carries application-wide settings into
 * the open pools documents. Undo, redo and their update events go to the grid frame first, then to
 * the format editor's manager; with neither, the menu items are disabled and show their plain
 * labels. The passes over the documents share one pattern: collect the pools documents, change or
 * mark the main view where there is one, then have the windows brought up to date.
 */
#include "vrt/gui/document/tipsdocmanager.h"

#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/grid/gridframe.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsview.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/formatids.h"

wxIMPLEMENT_DYNAMIC_CLASS(TipsDocManager, CmnDocManager);

namespace {

// The item shows its plain label again, once no grid window names its commands.
void showplainlabel(const wxUpdateUIEvent& event) {
    // An update event can come from something other than a menu, such as a toolbar; the cast then
    // gives null and no label is touched.
    auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject());
    auto* item = menu ? dynamic_cast<CmnMenuItem*>(menu->FindItem(event.GetId())) : nullptr;
    if (item)
        item->applytranslatorchanges();
}

// The format editor's manager while the editor is the active window.
wxEvtHandler* formateditortarget() {
    const WindowMenuManager* windows = wxGetApp().GetWindowMenuManager();
    const wxFrame* active = windows ? windows->GetActiveFrame() : nullptr;
    // The editor is recognised by the id of the active frame; without a main frame or an active
    // frame there is no target.
    if (!g_frame || !active || active->GetId() != idFormatEditorFrame)
        return nullptr;
    return g_frame->formatDocManager;
}

// The open pools documents; plain-text documents are left alone.
std::vector<TipsDocument*> poolsdocuments(const wxDocManager& manager) {
    std::vector<TipsDocument*> documents;
    for (wxDocument* document : manager.GetDocumentsVector())
        if (auto* pools = dynamic_cast<TipsDocument*>(document))
            documents.push_back(pools);
    return documents;
}

TipsView* mainview(const TipsDocument* document) {
    // Null when the first view is missing or of another class, so callers test the result.
    return dynamic_cast<TipsView*>(document->GetFirstView());
}

// The view is measured again and, when it has grown, its frame with it.
void remeasure(TipsView& view) {
    view.layout.bRemeasure = true;
    view.layout.bFitFrame = true;
}

} // namespace

TipsDocManager::TipsDocManager() {
    // Handlers bound at run time are tried before static event tables, so these take precedence
    // over wxDocManager's own undo and redo entries. They do not skip the event, so it goes no
    // further when there is no target.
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
        // The editor gets the same event object, so its answer on enabling and label reaches the
        // menu item.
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

void TipsDocManager::ApplyDisplayModeToAllViews() {
    for (TipsDocument* document : poolsdocuments(*this)) {
        if (TipsView* view = mainview(document))
            view->LoadDefaultRepresentation();
        document->RefreshToolWindows();
    }
    const CalculatorSettings& settings = wxGetApp().Calculator().settings;
    // The ids must be four in a row from ID_DISPLAY_TIPS: coloured alone adds 1, classes alone
    // adds 2 and both together add 3.
    const int item =
        ID_DISPLAY_TIPS + 2 * int(settings.bTipsAsClasses) + int(settings.bTipsColoured);
    if (wxMenuBar* bar = g_frame ? g_frame->GetMenuBar() : nullptr)
        bar->Check(item, true);
}

void TipsDocManager::MarkAllViewsForRedraw() {
    for (TipsDocument* document : poolsdocuments(*this)) {
        if (TipsView* view = mainview(document)) {
            // The flags must be set before UpdateAllViews, so that the drawing it brings about
            // finds them.
            remeasure(*view);
            document->UpdateAllViews();
        }
    }
}

void TipsDocManager::ReevaluateAllDocuments() {
    const bool atOnce = wxGetApp().Calculator().settings.bComplianceAtOnce;
    for (TipsDocument* document : poolsdocuments(*this)) {
        document->bComplianceAtOnce = atOnce;
        // The duplicates of the lines follow the conditions the setting now judges by, and the
        // potential search's results, counted by the old ones, are out of date.
        document->bPrepareEquals = true;
        document->bPotentialConditionsChanged = true;
        if (TipsView* view = mainview(document))
            remeasure(*view);
        // The recount comes after the new setting and the flags, which it has to work with, and
        // before the tool windows are refreshed to show its result.
        document->RecountAfterLoad();
        document->RefreshToolWindows();
    }
}
