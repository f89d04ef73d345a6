/*
 * Carries out the File commands on top of the toolkit's document manager. Opening, importing and
 * the example all go through CreateDocument, which holds back the name for the recent files until
 * the document shows whether its body was read. Open, New, Close, Print and Preview run one at a
 * time under a shared busy flag. Direct printing and a preview's own Print button meet in
 * PrintPrintout, which keeps the print settings and has the open previews rebuilt when the paper
 * changed.
 */
#include "cmn/gui/document/cmndocmanager.h"

#include <functional>
#include <memory>
#include <utility>
#include <wx/filedlg.h>
#include <wx/print.h>
#include <wx/translation.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/dialogs/messagebox.h"
#include "cmn/gui/document/cmndocument.h"
#include "cmn/gui/document/cmnview.h"
#include "cmn/gui/document/previewframe.h"

wxIMPLEMENT_DYNAMIC_CLASS(CmnDocManager, wxDocManager);

namespace {

// The entries of the recent files take consecutive ids from here: with four files, 5051 to 5054.
constexpr int ID_FIRST_RECENT_FILE = 5051;
constexpr int ID_EXPORT_PDF_COMMAND = 7460;

// A text of the toolkit as the toolkit's own catalog translates it (the system's "wxstd-3.2" or
// the "wxstd" beside the program); the text itself where neither does.
wxString toolkittext(const char* text) {
    const char* const domains[] = {
        "wxstd-" wxSTRINGIZE(wxMAJOR_VERSION) "." wxSTRINGIZE(wxMINOR_VERSION), "wxstd"};
    // No translations object may be set, and then the text comes back as it is. The catalog with
    // the version in its name is asked first.
    if (const wxTranslations* translations = wxTranslations::Get())
        for (const char* domain : domains)
            if (const wxString* found = translations->GetTranslatedString(text, domain))
                return *found;
    return text;
}

// A pools document whose body could not be read.
bool loadfailed(const wxDocument* doc) {
    const auto* pools = dynamic_cast<const CmnDocument*>(doc);
    // The class alone does not decide: the document's type name must match as well, so a
    // CmnDocument of another type never counts as failed here.
    return pools && doc->GetDocumentName() == strDocTypeName && pools->iLoadFailed;
}

} // namespace

// The base is told not to initialize itself: Initialize calls the virtual OnCreateFileHistory, and
// from the base constructor that call would not reach the override. Called here, it does.
CmnDocManager::CmnDocManager() : wxDocManager(0, false) {
    Initialize();
    // Handlers bound at run time are searched before the toolkit's static event table, so these
    // take the place of the base class's handlers for the same ids.
    Bind(wxEVT_MENU, &CmnDocManager::OnOpen, this, wxID_OPEN);
    Bind(wxEVT_MENU, &CmnDocManager::OnNew, this, wxID_NEW);
    Bind(wxEVT_MENU, &CmnDocManager::OnClose, this, wxID_CLOSE);
    Bind(wxEVT_MENU, &CmnDocManager::OnSave, this, wxID_SAVE);
    Bind(wxEVT_MENU, &CmnDocManager::OnSaveAs, this, wxID_SAVEAS);
    Bind(wxEVT_MENU, &CmnDocManager::OnPrintCommand, this, wxID_PRINT);
    Bind(wxEVT_MENU, &CmnDocManager::OnPrintCommand, this, wxID_PREVIEW);
    Bind(wxEVT_UPDATE_UI, &CmnDocManager::OnUpdateSave, this, wxID_SAVE);
    Bind(wxEVT_UPDATE_UI, &CmnDocManager::OnUpdateDocumentCommand, this, wxID_CLOSE);
    Bind(wxEVT_UPDATE_UI, &CmnDocManager::OnUpdateDocumentCommand, this, wxID_SAVEAS);
    for (int id : {int{wxID_PRINT}, int{wxID_PREVIEW}, ID_EXPORT_PDF_COMMAND})
        Bind(wxEVT_UPDATE_UI, &CmnDocManager::OnUpdatePrintCommand, this, id);
}

wxString CmnDocManager::MakeNewDocumentName() {
    // The translated text is a format and must keep its one %d. The counter moves on with each
    // call, so two new documents get different names.
    return wxString::Format(toolkittext("unnamed%d"), m_defaultDocumentNameCounter++);
}

wxFileHistory* CmnDocManager::OnCreateFileHistory() {
    return new wxFileHistory(MAX_RECENT_FILES, ID_FIRST_RECENT_FILE);
}

// The toolkit adds a name while it opens a document, before the document can tell whether its
// body was read: the name waits until the document exists.
void CmnDocManager::AddFileToHistory(const wxString& file) {
    // An empty name means the one remembered from the last call; CreateDocument uses this to
    // repeat a call that was held back.
    if (!file.empty())
        m_historyName = file;
    // While the base class opens "a.txt" no document is pending, so the name is only stored and
    // marked as deferred. CreateDocument then sets the document and calls again with an empty
    // name, and "a.txt" enters the list unless its body failed to load.
    if (!m_pendingDocument) {
        m_historyDeferred = true;
        return;
    }
    if (loadfailed(m_pendingDocument))
        return;
    if (m_historyEnabled) {
        wxDocManager::AddFileToHistory(m_historyName);
        m_pendingDocument = nullptr;
    }
}

wxDocument* CmnDocManager::CreateDocument(const wxString& path, long flags) {
    wxDocument* doc = wxDocManager::CreateDocument(path, flags);
    m_pendingDocument = doc;
    if (m_historyDeferred && doc)
        AddFileToHistory("");
    // Both are reset whatever came of the opening, or the next document would inherit this one's
    // deferred name.
    m_pendingDocument = nullptr;
    m_historyDeferred = false;
    // In multi-document mode a document whose body failed to load still counts as opened and
    // arrives here; it is marked for closing, not deleted, and the caller still receives it.
    if (auto* pools = dynamic_cast<CmnDocument*>(doc); pools && loadfailed(doc))
        pools->bClosePending = true;
    return doc;
}

// The file dialog of "&Open...". A file that no document type takes is refused with the message
// that the command line gives for it; the log names it.
wxDocTemplate* CmnDocManager::SelectDocumentPath(wxDocTemplate** templates, int count,
                                                 wxString& path, long, bool) {
    // The path stays empty unless a template is returned, so cancelling and refusing leave no
    // stale name behind.
    path.clear();
    wxString wildcard;
    for (int i = 0; i < count; ++i) {
        if (!wildcard.empty())
            wildcard += "|";
        const wxString filter = templates[i]->GetFileFilter();
        // Each template adds a description and its pattern, parted by a bar: two templates give "A
        // (*.a)|*.a|B (*.b)|*.b".
        wildcard += templates[i]->GetDescription() + " (" + filter + ")|" + filter;
    }
    wxFileDialog dialog(wxTheApp->GetTopWindow(), _("Open File"), GetLastDirectory(), "", wildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
        return nullptr;
    const wxString chosen = dialog.GetPath();
    SetLastDirectory(wxPathOnly(chosen));
    // The file's name decides the type, not the filter picked in the dialog; the first template
    // that matches wins.
    for (int i = 0; i < count; ++i) {
        if (templates[i]->FileMatchesTemplate(chosen)) {
            path = chosen;
            return templates[i];
        }
    }
    logopenfailure(chosen, _("Sorry, the format for this file is unknown."));
    getcmnapp()->ShowUsage(0);
    return nullptr;
}

bool CmnDocManager::OpenExample() {
    // The flag covers the creation and the work after it, while the history is off only during the
    // creation. The special name makes the document load its stored bytes instead of a file.
    m_openingExample = true;
    m_historyEnabled = false;
    wxDocument* doc = CreateDocument(strDocExampleRecognizeName, wxDOC_SILENT);
    m_historyEnabled = true;
    if (auto* pools = dynamic_cast<CmnDocument*>(doc)) {
        // The example has no file of its own, so the first Save must go through Save As.
        pools->iNeedsName = 1;
        pools->doaftercreationofexamplefile();
    }
    m_openingExample = false;
    return doc != nullptr;
}

int CmnDocManager::ImportTextFile(const wxString& path, int type) {
    // In multi-document mode the user chooses the type of the new document.
    wxDocument* doc = CreateDocument("", wxDOC_NEW);
    if (!doc)
        return 1;
    auto* pools = dynamic_cast<CmnDocument*>(doc);
    if (!pools || doc->GetDocumentName() != strDocTypeName) {
        showmessage(_("No ticket imported, but new text file created"));
        return 2;
    }
    // The type is stored one higher because 0 means that nothing is being imported: types 0 to 6
    // become 1 to 7.
    pools->iImportType = type + 1;
    pools->strImportFileName = path;
    // Opening gives the document the name of the text file. The provisional name is kept and put
    // back below, so that a later Save does not write over the imported text.
    const wxString provisional = doc->GetFilename();
    if (!doc->OnOpenDocument(path) || pools->iLoadFailed) {
        // Deleting the views also deletes the document, so it must not be touched after this line.
        doc->DeleteAllViews();
        return 3;
    }
    // The imported data has no file yet: marked as unsaved, the document asks for a name on its
    // first Save.
    doc->SetDocumentSaved(false);
    doc->SetFilename(provisional, true);
    logmessage(_("Imported data of %s"), path);
    return 0;
}

wxDocument* CmnDocManager::GetActiveDocument() const {
    if (multidocument())
        return getcmnapp()->GetWindowMenuManager()->GetActiveDocument();
    return GetCurrentDocument();
}

template <typename Work> void CmnDocManager::RunGuarded(Work work) {
    // A command that arrives while another one's dialog is open is dropped, not queued. Work must
    // come back by returning, since the flag is cleared only after it.
    if (m_commandBusy)
        return;
    m_commandBusy = true;
    work();
    m_commandBusy = false;
}

void CmnDocManager::OnOpen(wxCommandEvent& event) {
    RunGuarded([&] { OnFileOpen(event); });
}

void CmnDocManager::OnNew(wxCommandEvent& event) {
    RunGuarded([&] { OnFileNew(event); });
}

void CmnDocManager::OnClose(wxCommandEvent&) {
    RunGuarded([this] {
        wxDocument* doc = GetActiveDocument();
        if (!doc || !doc->Close())
            return;
        // The document normally goes with its last view. The list is therefore asked whether it
        // still holds the pointer, which is only compared; deleting without this test could free
        // the document twice.
        doc->DeleteAllViews();
        if (wxList& docs = GetDocuments(); docs.Member(doc))
            delete doc;
    });
}

void CmnDocManager::OnSave(wxCommandEvent&) {
    // Save and Save As do not use the busy flag here; the document has flags of its own against a
    // second call.
    if (wxDocument* doc = GetActiveDocument())
        doc->Save();
}

void CmnDocManager::OnSaveAs(wxCommandEvent&) {
    if (wxDocument* doc = GetActiveDocument())
        doc->SaveAs();
}

void CmnDocManager::OnPrintCommand(wxCommandEvent& event) {
    RunGuarded([&] {
        // The active window's document need not be the current one. Activating its view makes it
        // current, so that GetCurrentView below finds the view the user is looking at.
        if (wxDocument* doc = GetActiveDocument(); doc && doc->GetFirstView())
            doc->GetFirstView()->Activate(true);
        if (!GetCurrentView())
            return;
        if (event.GetId() == wxID_PRINT)
            PrintView(GetCurrentView());
        else
            ShowPrintPreview(GetActiveDocument(), false);
        OnPrintDone();
    });
}

void CmnDocManager::PrintView(wxView* view) {
    // The view hands over a new printout, which is freed here after printing; a null one prints
    // nothing.
    const std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
    if (printout)
        PrintPrintout(view->GetFrame(), printout.get());
}

namespace {

bool samepaper(const wxPrintData& a, const wxPrintData& b) {
    // The size is compared too, because papers without a standard id share one id and differ only
    // in their size.
    return a.GetOrientation() == b.GetOrientation() && a.GetPaperId() == b.GetPaperId() &&
           a.GetPaperSize() == b.GetPaperSize();
}

} // namespace

// A preview prints from its own printout, inside its own button's handler: the previews are
// shown anew only after that.
void CmnDocManager::PrintPrintout(wxWindow* parent, wxPrintout* printout) {
    // The settings are copied before the printer runs, as m_printData is overwritten with the
    // dialog's settings before the comparison.
    const wxPrintData before = m_printData.GetPrintData();
    wxPrinter printer(&m_printData);
    m_printing = true;
    printer.Print(parent, printout, true);
    m_printing = false;
    m_printData = printer.GetPrintDialogData();
    if (m_refreshAfterPrint || !samepaper(before, m_printData.GetPrintData())) {
        m_refreshAfterPrint = false;
        CallAfter(&CmnDocManager::RefreshPreviews);
    }
}

void CmnDocManager::RefreshPreviews() {
    // The vector is a copy of the document list, so changes to the list meanwhile do not disturb
    // the loop. Documents without an open preview are passed over in ShowPreview.
    for (wxDocument* doc : GetDocumentsVector())
        ShowPrintPreview(doc, true);
}

namespace {

// A preview whose Print button prints through the document manager that made it.
class ManagedPreview : public wxPrintPreview {
public:
    ManagedPreview(wxPrintout* shown, wxPrintout* printed, wxPrintDialogData* data,
                   std::function<void(wxWindow*, wxPrintout*)> print)
        : wxPrintPreview(shown, printed, data), m_print(std::move(print)) {}

    // The argument, whether to show the print dialog, is ignored: PrintPrintout always shows it.
    bool Print(bool) override {
        if (!GetPrintoutForPrinting())
            return false;
        m_print(GetFrame(), GetPrintoutForPrinting());
        return true;
    }

private:
    std::function<void(wxWindow*, wxPrintout*)> m_print;
};

} // namespace

wxPrintPreviewBase* CmnDocManager::MakeUsablePreview(wxView* view) {
    // One printout is drawn on the screen and the other is printed; the preview owns both and
    // frees them. The print function holds this manager, which must therefore outlive the preview.
    wxPrintPreviewBase* preview = new ManagedPreview(
        view->OnCreatePrintout(), view->OnCreatePrintout(), &m_printData,
        [this](wxWindow* parent, wxPrintout* printout) { PrintPrintout(parent, printout); });
    if (preview->IsOk())
        return preview;
    delete preview;
    showmessage(_("Sorry, print preview needs a printer to be installed."));
    return nullptr;
}

// A refresh keeps the open preview until the new one is known to be usable.
void CmnDocManager::ShowPreview(wxView* view, PreviewFrame** slot, bool refresh, bool openNew,
                                int zoom) {
    PreviewFrame* open = *slot;
    if (open && !refresh) {
        open->Raise();
        return;
    }
    if (!open && !openNew)
        return;
    // The running print may use the printout that the open preview owns, and replacing the preview
    // would free it. The wish is noted, and PrintPrintout has the previews rebuilt when it is
    // done.
    if (open && m_printing) {
        m_refreshAfterPrint = true;
        return;
    }
    wxPrintPreviewBase* preview = MakeUsablePreview(view);
    if (!preview)
        return;
    if (open) {
        open->ReplacePreview(preview);
        return;
    }
    // The zoom is given only to a new frame's preview. The frame receives the slot as well,
    // through which the document refers to its open preview.
    preview->SetZoom(zoom);
    auto* frame = new PreviewFrame(view->GetDocument(), slot, preview, wxTheApp->GetTopWindow(),
                                   wxPoint(100, 100), wxSize(600, 650));
    frame->Centre(wxBOTH);
    frame->Initialize();
    frame->Show();
    getcmnapp()->GetWindowMenuManager()->SetNormalSize(frame);
}

void CmnDocManager::ShowPrintPreview(wxDocument* doc, bool refresh) {
    auto* document = dynamic_cast<CmnDocument*>(doc);
    // A null document or one of another class fails the cast and shows nothing. Refreshing never
    // opens a frame, as openNew is the opposite of refresh.
    if (wxView* view = document ? document->GetFirstView() : nullptr)
        ShowPreview(view, &document->pPreviewFrame, refresh, !refresh, 70);
}

// The rules need a current document and an active window; in multi-document mode the main
// frame (and, for printing, a plain-text frame) has no document to act on.
wxDocument* CmnDocManager::UpdateTarget(bool printing) const {
    const WindowMenuManager* windows = getcmnapp()->GetWindowMenuManager();
    const wxFrame* active = windows ? windows->GetActiveFrame() : nullptr;
    // Without a window manager there is no active frame either, so this test also covers the use
    // of the manager further down.
    if (!GetCurrentDocument() || !active)
        return nullptr;
    if (!multidocument())
        return GetCurrentDocument();
    if (active->GetId() == ID_MAIN_FRAME || (printing && active->GetId() == ID_TEXT_CHILD_FRAME))
        return nullptr;
    return windows->GetActiveDocument();
}

void CmnDocManager::OnUpdateSave(wxUpdateUIEvent& event) {
    const wxDocument* doc = UpdateTarget(false);
    // A document never saved can be saved even when unmodified, such as one just imported from a
    // text file.
    event.Enable(doc && (!doc->GetDocumentSaved() || doc->IsModified()));
}

void CmnDocManager::OnUpdateDocumentCommand(wxUpdateUIEvent& event) {
    event.Enable(UpdateTarget(false) != nullptr);
}

void CmnDocManager::OnUpdatePrintCommand(wxUpdateUIEvent& event) {
    event.Enable(UpdateTarget(true) != nullptr);
}
