/*
 * Carries out the File commands of the format editor on the one open ticket format, mostly by
 * handing them to the toolkit's document manager. Close, save, print and preview run through one
 * guard with a shared flag, so a command that arrives while another still waits in a dialog is
 * dropped, not queued. The preview frame is kept in the document, and the update handlers enable
 * commands by the current document's state.
 */
#include "vrt/gui/formats/formatdocmanager.h"

#include "cmn/gui/document/previewframe.h"
#include "vrt/gui/formats/formatids.h"
#include "vrt/gui/formats/ticketformatdoc.h"

namespace {

constexpr int previewZoom = 85;

} // namespace

// The toolkit's manager makes itself the application's manager when it is made.
FormatDocManager::FormatDocManager() {
    Bind(wxEVT_MENU, &FormatDocManager::OnCloseFormatFile, this, idCloseFormat);
    Bind(wxEVT_MENU, &FormatDocManager::OnSaveFormat, this, idSaveFormat);
    Bind(wxEVT_MENU, &FormatDocManager::OnSaveFormatAs, this, idSaveFormatAs);
    Bind(wxEVT_MENU, &FormatDocManager::OnPrintFormat, this, idTestPrint);
    Bind(wxEVT_MENU, &FormatDocManager::OnPreview, this, idTestPrintPreview);
    Bind(wxEVT_UPDATE_UI, &FormatDocManager::OnUpdateCloseFormat, this, idCloseFormat);
    Bind(wxEVT_UPDATE_UI, &FormatDocManager::OnUpdateFileSave, this, idSaveFormat);
    Bind(wxEVT_UPDATE_UI, &FormatDocManager::OnUpdateSaveFormatAs, this, idSaveFormatAs);
}

// The slot is a protected static of wxDocManager, whose destructor empties it, so this has to be
// called after the editor's manager is deleted.
void FormatDocManager::RestoreMainManager(wxDocManager* manager) {
    sm_docManager = manager;
}

template <typename Work> void FormatDocManager::RunGuarded(Work work) {
    if (busy)
        return;
    busy = true;
    work();
    busy = false;
}

void FormatDocManager::OnCloseFormatFile(wxCommandEvent& event) {
    RunGuarded([&] { OnFileClose(event); });
}

void FormatDocManager::OnSaveFormat(wxCommandEvent& event) {
    RunGuarded([&] { OnFileSave(event); });
}

void FormatDocManager::OnSaveFormatAs(wxCommandEvent& event) {
    RunGuarded([&] { OnFileSaveAs(event); });
}

void FormatDocManager::OnPrintFormat(wxCommandEvent&) {
    RunGuarded([this] {
        if (wxView* view = GetCurrentView())
            PrintView(view);
    });
}

void FormatDocManager::OnPreview(wxCommandEvent&) {
    RunGuarded([this] { ShowPrintPreview(false); });
}

void FormatDocManager::ShowPrintPreview(bool refresh) {
    wxView* view = GetCurrentView();
    auto* format = view ? dynamic_cast<TicketFormatDocument*>(view->GetDocument()) : nullptr;
    if (format)
        ShowPreview(view, &format->previewFrame, refresh, true, previewZoom);
}

// Without an open preview frame nothing happens, so a refresh does not bring up a window the user
// has not asked for.
void FormatDocManager::RefreshPreviews() {
    wxView* view = GetCurrentView();
    auto* format = view ? dynamic_cast<TicketFormatDocument*>(view->GetDocument()) : nullptr;
    if (format && format->previewFrame)
        ShowPrintPreview(true);
}

void FormatDocManager::OnUpdateCloseFormat(wxUpdateUIEvent& event) {
    event.Enable(GetCurrentDocument() != nullptr);
}

// A new format can be saved even when unchanged, since it has not been stored yet; a stored one
// needs a modification first.
void FormatDocManager::OnUpdateFileSave(wxUpdateUIEvent& event) {
    const wxDocument* doc = GetCurrentDocument();
    event.Enable(doc && (!doc->GetDocumentSaved() || doc->IsModified()));
}

void FormatDocManager::OnUpdateSaveFormatAs(wxUpdateUIEvent& event) {
    event.Enable(GetCurrentDocument() != nullptr);
}

// Goes straight to wxDocManager, past the direct base TipsDocManager; the three handlers below do
// the same.
void FormatDocManager::OnUndo(wxCommandEvent& event) {
    wxDocManager::OnUndo(event);
}

void FormatDocManager::OnRedo(wxCommandEvent& event) {
    wxDocManager::OnRedo(event);
}

void FormatDocManager::OnUpdateUndo(wxUpdateUIEvent& event) {
    wxDocManager::OnUpdateUndo(event);
}

void FormatDocManager::OnUpdateRedo(wxUpdateUIEvent& event) {
    wxDocManager::OnUpdateRedo(event);
}
