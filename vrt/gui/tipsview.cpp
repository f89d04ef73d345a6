/*
 * Handles the text export, the navigation commands and the print-out object of the main view. For
 * an export, TextFileWildcard proposes the type used last, and SaveTextFile settles the name,
 * checks that the document fits the type, writes the file and remembers the type. Navigation
 * changes the position first and then redraws from it.
 */
#include "vrt/gui/tipsview.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <array>
#include <wx/wfstream.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/cmnguitext.h"
#include "vrt/gui/tipsapp.h"
#include "vrt/gui/tipsdoc.h"
#include "vrt/model/textexport.h"

wxIMPLEMENT_DYNAMIC_CLASS(TipsView, CmnView);

TipsView::TipsView() = default;

wxPrintout* TipsView::OnCreatePrintout() {
    return new ViewPrintout(this);
}

namespace {

// The remembered names of the export types, in type order.
const std::array<wxString, 6> exportTypeKeys{
    "Windows", "Unix", "Mac", "TextFileWithCommas", "TotoCalcio", "TotoCalcioSpecial"};

wxString exporttypename(int type) {
    const wxString textFile = _("Text File");
    switch (type) {
    case exportWindows:
        return wxString::Format("%s Windows", textFile);
    case exportUnix:
        return wxString::Format("%s Unix", textFile);
    case exportMac:
        return wxString::Format("%s Mac", textFile);
    case exportCommas:
        return _("Text File with commas");
    case exportTotocalcio:
        return "Totocalcio";
    default:
        return _("Totocalcio special");
    }
}

bool istotocalcio(int type) {
    return type == exportTotocalcio || type == exportTotocalcioSpecial;
}

} // namespace

// True means that the user declined the export. False covers a yes as well as the cases that need
// no question: no document, removed lines hidden, or no line removed.
bool TipsView::ConfirmRemovedLinesExport() {
    const auto* doc = dynamic_cast<const TipsDocument*>(GetDocument());
    if (!doc || bHideRemoved || doc->decimation.iKeptLines == doc->iCalcLines)
        return false;
    return wxMessageBox(_("The distribution was reduced,\nbut the removed lines are currently "
                          "shown\nand will be exported to the text file.\nDo you want to "
                          "continue?"),
                        strDocProgramName, wxYES_NO | wxICON_EXCLAMATION) == wxNO;
}

// The Austrian System Champion type comes with its own export.
wxString TipsView::TextFileWildcard(int& type) {
    const wxString& remembered = wxGetApp().Shell().strTextFileFormat;
    const auto found = std::find(exportTypeKeys.begin(), exportTypeKeys.end(), remembered);
    // The index in exportTypeKeys serves as the type number, so the keys, the type constants and
    // the wildcard entries below have to keep one order. An unknown or missing remembered name
    // falls back to Mac.
    type = found == exportTypeKeys.end() ? exportMac : int(found - exportTypeKeys.begin());
    const wxString textFile = _("Text File");
    return wxString::Format("%s Windows (*.txt)|*.txt|%s Unix (*.txt)|*.txt|%s Mac (*.txt)|*.txt|",
                            textFile, textFile, textFile) +
           _("Text File with commas") + " (*.txt)|*.txt|" + "Totocalcio (*.col)|*.col|" +
           _("Totocalcio special") + " (*.col)|*.col";
}

// An empty result means cancel, and SaveTextFile then stops without a message.
wxString TipsView::ExportFileName(const wxString& file, int type) const {
    const wxString wanted = istotocalcio(type) ? "col" : "txt";
    // Lower case makes the comparison accept names such as SYSTEM.TXT.
    const wxString extension = findextension(file.wc_str()).Lower();
    if (extension != "txt" && extension != "col" && extension != "pcs") {
        // A foreign extension is kept and the wanted one added: system.dat becomes system.dat.col
        // for Totocalcio. This is a new name, so an existing file needs its own confirmation.
        const wxString named = file + "." + wanted;
        if (!wxFileExists(named))
            return named;
        return confirmreplacing(named, _("Confirmation"), GetFrame()) ? named : wxString();
    }
    // A matching extension passes without a question about replacing the file.
    if (extension == wanted)
        return file;
    const wxString text =
        _("File type and file extension do not correspond!\n") +
        wxString::Format(_("%s.%s will be saved with the format for %s.\n"),
                         findfilename(file.wc_str()), extension, exporttypename(type)) +
        _("Do you want to create the text file?");
    return wxMessageBox(text, _("Confirmation"), wxYES_NO | wxICON_QUESTION | wxCENTRE,
                        GetFrame()) == wxYES
               ? file
               : wxString();
}

// The Totocalcio types need a document here, as it is dereferenced unchecked; SaveTextFile ensures
// it by leaving the name empty without one.
bool TipsView::FitsExportType(int type) const {
    const auto* doc = dynamic_cast<const TipsDocument*>(GetDocument());
    if (!istotocalcio(type) || fitstotocalcio(*doc, {bHideRemoved, false}))
        return true;
    wxMessageBox(wxString::Format(_("Sorry, cannot save this file with type '%s' :\nType '%s' "
                                    "needs the tips of exactly %d matches."),
                                  "Totocalcio", "Totocalcio", totocalcioMatches),
                 _("Error"), wxOK | wxICON_ERROR | wxCENTRE);
    return false;
}

// The file is replaced only once it is written completely.
void TipsView::SaveTextFile(const wxString& file, int type) {
    const auto* doc = dynamic_cast<const TipsDocument*>(GetDocument());
    const wxString name = doc ? ExportFileName(file, type) : wxString();
    if (name.empty() || !FitsExportType(type))
        return;
    wxTempFileOutputStream out(name);
    if (!out.IsOk()) {
        wxMessageBox(_("Sorry, could not open this file for saving."), strDocProgramName,
                     wxOK | wxICON_EXCLAMATION, GetFrame());
        return;
    }
    const ExportView view{bHideRemoved, wxGetApp().Calculator().settings.bExportSorted};
    // Commit runs only after a complete write. Without it the stream discards its temporary file
    // when it is destroyed, and an existing target stays as it was.
    const bool written = writetextfile(out, *doc, type, view) && out.Commit();
    if (!written)
        wxMessageBox(_("Sorry, could not save this file."), strDocProgramName,
                     wxOK | wxICON_EXCLAMATION, GetFrame());
    // The translated text is itself a format string that takes the file name.
    const wxString saved = wxGetTranslation(written ? strLogSavedOk : strLogSavedErr);
    logmessage(_("Text File for %s: %s"), exporttypename(type), wxString::Format(saved, name));
    // The type is remembered even when writing failed, but not when the export was given up
    // earlier.
    wxGetApp().Shell().strTextFileFormat = exportTypeKeys[type];
}

void TipsView::DrawTicket(wxDC*, bool, int) {}

bool TipsView::UpdateMenuItem(wxMenuBar* menuBar, int id) {
    switch (id) {
    case idStopHighlighting:
        menuBar->Enable(id, position.HasHighlight());
        return true;
    case idNextTicket:
    case idPreviousTicket:
    case idLastTicket:
    case idFirstTicket:
        menuBar->Enable(id, position.HasSeveralTickets());
        return true;
    case idNextLine:
    case idPreviousLine:
        menuBar->Enable(id, position.HasSeveralLines());
        return true;
    default:
        // False reports an id that is not handled here; its menu state is untouched.
        return false;
    }
}

bool TipsView::Navigate(int command) {
    if (!position.Apply(command))
        return false;
    UpdateTicketPosition();
    return true;
}

void TipsView::UpdateTicketPosition() {
    // The position is brought into range before OnUpdate reads it. OnUpdate is called directly, so
    // other views of the document are not notified.
    position.Update();
    if (wxWindow* frame = GetFrame())
        frame->Raise();
    OnUpdate(this, nullptr);
}
