/*
 * Loads, saves and edits a ticket format as a document of the toolkit. The overrides of opening
 * and saving call the toolkit's own versions, which come back to DoOpenDocument and DoSaveDocument
 * for the file itself. Each successful read or write ends in TakeSavedState, the state against
 * which ValuesChanged later sets the modified flag. The Submit methods hand edits to the command
 * processor as commands that can be undone.
 */
#include "vrt/gui/formats/ticketformatdoc.h"

#include <algorithm>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/fileerror.h"
#include "cmn/core/fileinput.h"
#include "cmn/core/replacingfile.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/model/formats/formatedit.h"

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
    // Read when the view closes, to decide whether the format is offered for printing tickets.
    if (saved)
        wasSaved = true;
    return saved;
}

bool TicketFormatDocument::OnOpenDocument(const wxString& file) {
    return wxDocument::OnOpenDocument(file) && !loadFailed;
}

// A new format takes the matches and the lines per ticket of the open pools document.
bool TicketFormatDocument::OnNewDocument() {
    if (!wxDocument::OnNewDocument())
        return false;
    const CmnDocManager* manager = wxGetApp().GetDocManager();
    if (const auto* pools =
            dynamic_cast<const TipsDocument*>(manager ? manager->GetCurrentDocument() : nullptr)) {
        // Reached only with a pools document at hand: without a manager, without a current
        // document or with one of another type the cast gives null, and the new format keeps the
        // values it has.
        fitformat(*this, pools->iMatches, pools->iLinesPerTicket);
        // The fitted values become the saved state, so that they do not count as a change by the
        // user.
        TakeSavedState();
    }
    RefreshViews();
    return true;
}

// The old file stays until the new one is complete; the outcome is logged once the replacing
// file, which holds back the toolkit's log, is gone.
bool TicketFormatDocument::DoSaveDocument(const wxString& file) {
    bool saved = false;
    int error = 0;
    {
        ReplacingFile target(file);
        // The order of the three tests matters: nothing is written to a file that could not be
        // opened, and Commit is reached only after Write has returned 0.
        saved = target.IsOk() && Write(target.Stream()) == 0 && target.Commit();
        // Has to be read inside the block, because the target is destroyed at its end.
        error = target.Error();
    }
    FinishSave(file, saved, error);
    return saved;
}

void TicketFormatDocument::FinishSave(const wxString& file, bool saved, int error) {
    if (saved) {
        TakeSavedState();
        logmessage(translatetext(strLogSavedOk), file);
    } else {
        const wxString failed = wxString::Format(translatetext(strLogSavedErr), file);
        logmessage(failed);
        wxLogError("%s", fileerrormessage(failed, file, error, FileAccess::writing));
    }
    TipsApp& app = wxGetApp();
    // A print format loaded earlier from this file would not match what has just been written, so
    // it is dropped, unless it is this very document. The empty name is ruled out since it would
    // equal an empty selection.
    if (app.printFormat.get() != this && !file.empty() && file == app.Calculator().strTicketFormat)
        app.DiscardPrintFormat();
}

// The messages of a failed load name the file.
bool TicketFormatDocument::DoOpenDocument(const wxString& file) {
    SetFilename(file, false);
    FileInput input(file);
    if (!input.IsOpened()) {
        wxLogError("%s", fileerrormessage(translatetext(strLogReadErr), file, input.Error(),
                                          FileAccess::reading));
        loadFailed = true;
        return false;
    }
    LoadObject(input.Stream());
    return !loadFailed;
}

// The stream is returned in either case, so callers learn of a failure only from loadFailed. Every
// result but vrxReadOk shows one message and then reaches the flag at the end; a result without a
// case of its own is reported as a damaged file.
wxInputStream& TicketFormatDocument::LoadObject(wxInputStream& stream) {
    const wxString& file = GetFilename();
    switch (Read(stream)) {
    case vrxReadOk:
        TakeSavedState();
        return stream;
    case vrxNotAFormat:
        wxLogError(_("File %s is not a Ticketformat-File!"), file);
        break;
    case vrxTooManyMarks:
        wxLogError(_("File %s has more than %d groups of extra marks or more than %d marks in a "
                     "group."),
                   file, maxExtraMarkGroups, maxExtraMarks);
        break;
    case vrxNewVersion:
        wxLogError(_("The file %s appears to use a new format that this version of Pellaro does "
                     "not support."),
                   file);
        break;
    default:
        wxLogError("%s", fileerrormessage(translatetext(strLogReadErr), file, damagedfilereason()));
        break;
    }
    loadFailed = true;
    return stream;
}

void TicketFormatDocument::ValuesChanged() {
    RefreshViews();
    // Computed afresh instead of just set, so that undoing back to the saved values clears the
    // flag again.
    Modify(DiffersFromSaved());
}

void TicketFormatDocument::RefreshViews() {
    UpdateAllViews();
    if (auto* manager = dynamic_cast<FormatDocManager*>(GetDocumentManager());
        manager && previewFrame)
        manager->ShowPrintPreview(true);
}

void TicketFormatDocument::setdisplay(int mode) {
    if (mode == displayMode)
        return;
    displayMode = mode;
    RefreshViews();
}

void TicketFormatDocument::SetXSize(int size) {
    if (!editor.XSizeAllowed(size))
        return;
    const std::vector<XSizeRaise> raises = editor.XSizeRaises(size);
    if (!raises.empty()) {
        wxString text = _("The following value(s) will be increased\nto apply the new size of an "
                          "'X':\n\n");
        for (const XSizeRaise& raise : raises)
            text += raise.label + "\n";
        // The labels carry the "&" of their keyboard shortcuts, which has no use in a message.
        text.Replace("&", "");
        // Cancel leaves everything as it was, since no command has been submitted yet.
        if (wxMessageBox(text, _("Format Editor"), wxOK | wxCANCEL | wxICON_INFORMATION) != wxOK)
            return;
    }
    for (const XSizeRaise& raise : raises) {
        std::vector<int> values;
        // A negative index means the whole array of that kind: each entry becomes the larger of
        // itself and the new size, so with size 30 the entries 25 and 40 become 30 and 40. With an
        // index of 0 or more the loop does not run and `values` stays empty.
        for (int i = 0; raise.index < 0 && i < editor.ArrayLength(raise.kind); ++i)
            values.push_back(std::max(editor.Value(raise.kind, i), size));
        // A side space needs half an 'X', rounded up: size 31 gives (31 + 1) / 2 = 16. Kinds other
        // than the two named here pass formatArrayValue in place of a number.
        const int value = raise.kind == KindXSpace      ? size
                          : raise.kind == KindSideSpace ? (size + 1) / 2
                                                        : formatArrayValue;
        SubmitValueCommand(raise.label, raise.kind, value, values.data(), raise.index);
    }
    // Comes last, so that the 'X' grows only after the values that depend on it have been raised.
    editor.SetXSizeOnly(size);
}

void TicketFormatDocument::SubmitValueCommand(const wxString& name, int kind, int value,
                                              const int* values, int index) {
    wxString plain = name;
    plain.Replace("&", "", false);
    // The processor takes ownership of the command, carries it out at once and keeps it for undo,
    // so it is not deleted here.
    GetCommandProcessor()->Submit(new FormatValueCommand(plain, kind, this, value, values, index));
}

void TicketFormatDocument::submitticknumbcommand() {
    if (editNumbering != numbering)
        GetCommandProcessor()->Submit(
            new TicketNumbersCommand(_("Ticket Numbers"), this, editNumbering));
}

void TicketFormatDocument::SubmitGroups(const wxString& name, const ArrayOfEMGs& changed) {
    // Equal groups submit nothing, which keeps steps without effect out of the undo history.
    if (!isequal_em_g_array(groups, changed))
        GetCommandProcessor()->Submit(new ExtraMarksCommand(name, this, changed));
}

void TicketFormatDocument::SubmitExtraMarksCommand() {
    SubmitGroups(_("Edit extra marks"), editGroups);
}

void TicketFormatDocument::SubmitDefaultExtraMarksCommand(const ArrayOfEMGs& defaults) {
    SubmitGroups(_("Default Extra Marks"), defaults);
}
