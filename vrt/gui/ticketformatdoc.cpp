/*
 * Carries a ticket format through the toolkit's save and load steps. Saving goes from
 * DoSaveDocument through Write to FinishSave, loading from DoOpenDocument through LoadObject to
 * Read, and both record the saved state that ValuesChanged later compares with. A failed load is
 * remembered in loadFailed, because LoadObject can only hand back its stream; DoOpenDocument and
 * OnOpenDocument turn the flag into their result.
 */
#include "vrt/gui/ticketformatdoc.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/replacingfile.h"
#include "vrt/gui/tipsapp.h"

wxIMPLEMENT_DYNAMIC_CLASS(TicketFormatDocument, wxDocument);

bool TicketFormatDocument::Close() {
    const bool closed = wxDocument::Close();
    if (closed && closeLogged)
        logmessage(_("Format file %s closed"), GetFilename());
    closeLogged = true;
    return closed;
}

bool TicketFormatDocument::OnSaveDocument(const wxString& file) {
    const bool saved = wxDocument::OnSaveDocument(file);
    if (saved)
        wasSaved = true;
    return saved;
}

bool TicketFormatDocument::OnOpenDocument(const wxString& file) {
    return wxDocument::OnOpenDocument(file) && !loadFailed;
}

bool TicketFormatDocument::OnNewDocument() {
    if (!wxDocument::OnNewDocument())
        return false;
    RefreshViews();
    return true;
}

// The old file stays until the new one is complete; the outcome is logged once the replacing
// file, which holds back the toolkit's log, is gone.
bool TicketFormatDocument::DoSaveDocument(const wxString& file) {
    bool saved = false;
    {
        ReplacingFile target(file);
        // Commit is reached only when the file opened and Write returned 0.
        saved = target.IsOk() && Write(target.Stream()) == 0 && target.Commit();
    }
    FinishSave(file, saved);
    return saved;
}

void TicketFormatDocument::FinishSave(const wxString& file, bool saved) {
    if (saved) {
        TakeSavedState();
        logmessage(wxGetTranslation(strLogSavedOk), file);
    } else {
        logmessage(wxGetTranslation(strLogSavedErr), file);
        wxLogError(wxGetTranslation(strLogSavedErr), file);
    }
    // A print format loaded from the same path is dropped, after a failed save too. The comparison
    // with this keeps the print format from discarding itself.
    TipsApp& app = wxGetApp();
    if (app.printFormat.get() != this && !file.empty() && file == app.Calculator().strTicketFormat)
        app.DiscardPrintFormat();
}

// The messages of a failed load name the file.
bool TicketFormatDocument::DoOpenDocument(const wxString& file) {
    // Has to come first, since LoadObject takes the name for its messages from GetFilename.
    SetFilename(file, false);
    wxFile handle;
    {
        wxLogNull quiet; // the error below says it
        handle.Open(file);
    }
    wxFileInputStream stream(handle);
    // The directory test is separate because some platforms let a directory be opened for reading.
    if (wxDirExists(file) || !handle.IsOpened() || !stream.IsOk()) {
        wxLogError("%s", wxGetTranslation(strLogReadErr));
        loadFailed = true;
        return false;
    }
    LoadObject(stream);
    return !loadFailed;
}

wxInputStream& TicketFormatDocument::LoadObject(wxInputStream& stream) {
    const wxString& file = GetFilename();
    switch (Read(stream)) {
    case vrxReadOk:
        TakeSavedState();
        return stream;
    case vrxNotAFormat:
        wxLogError(_("File %s is not a Ticketformat-File!"), file);
        break;
    case vrxNewVersion:
        wxLogError(_("The file %s appears to use a new format that this version of Pellaro does "
                     "not support."),
                   file);
        break;
    default:
        wxLogError("%s", wxGetTranslation(strLogReadErr));
        break;
    }
    loadFailed = true;
    return stream;
}

void TicketFormatDocument::ValuesChanged() {
    RefreshViews();
    // Changing a value back to what was saved clears the modified flag again.
    Modify(DiffersFromSaved());
}

void TicketFormatDocument::RefreshViews() {
    if (wxView* view = GetFirstView(); view && view->GetFrame())
        view->GetFrame()->Refresh();
}

void TicketFormatDocument::setdisplay(int mode) {
    if (mode == displayMode)
        return;
    displayMode = mode;
    RefreshViews();
}
