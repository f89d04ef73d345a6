/*
 * Exports the tips of a pools document to a text or champion file, and serves the view's menu
 * states and navigation. TextFileWildcard builds the file dialog's filter and finds the remembered
 * type. SaveTextFile then settles the name, checks the rows against the type, asks for jokers
 * where needed, writes the file and remembers the type. A type is a number that also indexes the
 * table of remembered names, so the table, the filter's entries and the export constants must keep
 * one order.
 */
#include "vrt/gui/document/tipsview.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <array>
#include <wx/stream.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmntext.h"
#include "cmn/core/fileerror.h"
#include "cmn/core/replacingfile.h"
#include "cmn/gui/app/cmnguitext.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/championexportdialog.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/model/files/championexport.h"
#include "vrt/model/files/textexport.h"

// Lets the toolkit create the view from its class information, which needs the default constructor
// below.
wxIMPLEMENT_DYNAMIC_CLASS(TipsView, CmnView);

TipsView::TipsView() = default;

namespace {

// The remembered names of the export types, in type order.
const std::array<wxString, 7> exportTypeKeys{"Windows",
                                             "Unix",
                                             "Mac",
                                             "TextFileWithCommas",
                                             "TotoCalcio",
                                             "TotoCalcioSpecial",
                                             "AustrianSystemChampion"};

// The remembered name of a type; "nx" for a number that is no type.
wxString exporttypekey(int type) {
    // The inverse of the search in TextFileWildcard: type 4 gives "TotoCalcio", and that name is
    // found again at index 4. The name "nx" is not in the table, so that search falls back to its
    // default.
    return type >= 0 && type < int(exportTypeKeys.size()) ? exportTypeKeys[type] : "nx";
}

// A type's name; a text file's line ends are named in a format of their own, so that a language
// may place them before the words "Text File".
wxString exporttypename(int type) {
    // The translated words are put into the line end formats, so a language translates "Text File"
    // once and places it in each format as it needs.
    const wxString textFile = _("Text File");
    switch (type) {
    case exportWindows:
        return wxString::Format(_("%s Windows"), textFile);
    case exportUnix:
        return wxString::Format(_("%s Unix"), textFile);
    case exportMac:
        return wxString::Format(_("%s Mac"), textFile);
    case exportCommas:
        return _("Text File with commas");
    case exportTotocalcio:
        return "Totocalcio";
    case exportTotocalcioSpecial:
        return _("Totocalcio special");
    // The champion type has no case of its own; a number that is no type would get its name too.
    default:
        return _("Austrian System Champion");
    }
}

bool istotocalcio(int type) {
    return type == exportTotocalcio || type == exportTotocalcioSpecial;
}

wxString exportextension(int type) {
    // The champion type is tested first; what is neither champion nor Totocalcio gets "txt", so
    // the four text file types share one extension.
    if (type == exportChampion)
        return "pcs";
    return istotocalcio(type) ? "col" : "txt";
}

// Asks for the jokers of a champion export; false when the dialog was cancelled.
bool askjokers(const TipsDocumentModel& doc, wxWindow* frame, ChampionJokers& jokers) {
    ChampionExportDialog dialog(doc, frame);
    // On a cancel the caller's jokers stay as they were; they are replaced only after OK.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    jokers = dialog.Jokers();
    return true;
}

// The rows must keep the rule of the system: 5 obligatory tips and 8 of the other 13 matches.
bool fitschampion(const TipsDocumentModel& doc, const ExportView& view) {
    if (CheckChampionRule(doc, view))
        return true;
    // With the numbers above, the message names 18 matches, 5 + 8 = 13 tips, 5 obligatory matches,
    // and 8 selected from the other 18 - 5 = 13.
    wxMessageBox(wxString::Format(_("Sorry, cannot save this file for '%s':\nThis type needs "
                                    "exactly %d matches with %d tips:\n%d obligatory matches "
                                    "and\n%d matches selected from the other %d."),
                                  _("Austrian System Champion"), championMatches,
                                  championObligatory + championSelected, championObligatory,
                                  championSelected, championMatches - championObligatory),
                 _("Error"), wxOK | wxICON_ERROR | wxCENTRE);
    return false;
}

bool writeexport(wxOutputStream& out, const TipsDocumentModel& doc, int type,
                 const ExportView& view, const ChampionJokers& jokers) {
    // Only the champion format takes the jokers; for the other types they are passed along unused.
    if (type == exportChampion)
        return WritePcsFile(out, doc, view, jokers);
    return writetextfile(out, doc, type, view);
}

// NotOpened means that nothing was written; Failed covers both an error while writing the rows and
// one in the final Commit.
enum class ExportStep { NotOpened, Failed, Written };
// How the export ended, with the system's error number of a failure.
struct ExportResult {
    ExportStep step;
    // Stays 0 when the export succeeded.
    int error = 0;
};

// The file is closed, and the toolkit's log is open again, when this returns.
ExportResult writeexportfile(const wxString& name, const TipsDocumentModel& doc, int type,
                             const ExportView& view, const ChampionJokers& jokers) {
    ReplacingFile out(name);
    // The error number is copied into the result before the file object is destroyed, so the
    // caller can still report it.
    if (!out.IsOk())
        return {ExportStep::NotOpened, out.Error()};
    // Commit runs only if the rows were written without error; a failed write returns without it,
    // and so the unfinished content does not replace the file.
    if (!writeexport(out.Stream(), doc, type, view, jokers) || !out.Commit())
        return {ExportStep::Failed, out.Error()};
    return {ExportStep::Written};
}

} // namespace

// A translation test asks whatever the document holds.
bool TipsView::ConfirmRemovedLinesExport() {
    const auto* doc = dynamic_cast<const TipsDocument*>(GetDocument());
    // The question is needed only when removed lines exist and are shown. If 500 of 500 calculated
    // lines are kept, nothing was removed and the answer is false without a message.
    if (!wxGetApp().m_bTranslationTest &&
        (!doc || bHideRemoved || doc->decimation.iKeptLines == doc->iCalcLines))
        return false;
    // True means that the user answered No, so the caller has to stop; false means go on, asked or
    // not.
    return wxMessageBox(_("The distribution was reduced,\nbut the removed lines are currently "
                          "shown\nand will be exported to the text file.\nDo you want to "
                          "continue?"),
                        strDocProgramName, wxYES_NO | wxICON_EXCLAMATION) == wxNO;
}

bool TipsView::ConfirmRemovedLinesPdf() {
    const auto* doc = dynamic_cast<const TipsDocument*>(GetDocument());
    // The same condition as for the text export, but without the exception for a translation test.
    if (!doc || bHideRemoved || doc->decimation.iKeptLines == doc->iCalcLines)
        return false;
    return wxMessageBox(_("The distribution was reduced,\nbut the removed lines are currently "
                          "shown\nand will be exported to the pdf.\nDo you want to continue?"),
                        strDocProgramName, wxYES_NO | wxICON_QUESTION) == wxNO;
}

wxString TipsView::TextFileWildcard(int& type) {
    const wxString& remembered = wxGetApp().Shell().strTextFileFormat;
    const auto found = std::find(exportTypeKeys.begin(), exportTypeKeys.end(), remembered);
    // An unknown or empty remembered name selects exportMac; otherwise the index in the table is
    // the type itself.
    type = found == exportTypeKeys.end() ? exportMac : int(found - exportTypeKeys.begin());
    wxString wildcard;
    for (int each = exportWindows; each <= exportChampion; ++each) {
        const wxString extension = exportextension(each);
        // Each type adds a description and a pattern, divided by "|" as the toolkit's file dialogs
        // expect: in English the first is "Text File Windows (*.txt)|*.txt". The entries follow
        // the type order, so an entry's index in the dialog matches the type.
        wildcard << (each == exportWindows ? "" : "|") << exporttypename(each) << " (*."
                 << extension << ")|*." << extension;
    }
    return wildcard;
}

wxString TipsView::ExportFileName(const wxString& file, int type) const {
    const wxString wanted = exportextension(type);
    // Lower case makes "TIPS.TXT" count as a text file; the name itself keeps its spelling.
    const wxString extension = findextension(file.wc_str()).Lower();
    // Any other ending counts as part of the name: "tips.v2" becomes "tips.v2.col" for a
    // Totocalcio type. As this name differs from the one passed in, an existing file of that name
    // needs its own question.
    if (extension != "txt" && extension != "col" && extension != "pcs") {
        const wxString named = file + "." + wanted;
        if (!wxFileExists(named))
            return named;
        return confirmreplacing(named, _("Confirmation"), GetFrame()) ? named : wxString();
    }
    // A matching name is returned without looking for an existing file.
    if (extension == wanted)
        return file;
    // The extension is a known one, but of another type, such as "tips.txt" for a champion export.
    // On Yes the name is kept and the content follows the type, not the extension.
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

bool TipsView::FitsExportType(int type) const {
    // The pointer is used unchecked below, so a document must be there; SaveTextFile ensures this,
    // as its name is empty without one.
    const auto* doc = dynamic_cast<const TipsDocument*>(GetDocument());
    // The check counts the same shown or hidden lines as the export, but leaves sorting off.
    const ExportView view{bHideRemoved, false};
    if (type == exportChampion)
        return fitschampion(*doc, view);
    // Plain text types have no rule for the matches and pass at once.
    if (!istotocalcio(type) || fitstotocalcio(*doc, view))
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
    // An empty name stands for a missing document or a declined question. It is tested first, so
    // FitsExportType is not called without a document.
    if (name.empty() || !FitsExportType(type))
        return;
    ChampionJokers jokers;
    // The jokers are asked for last, once the name and the rows are accepted, and before any file
    // is opened.
    if (type == exportChampion && !askjokers(*doc, GetFrame(), jokers))
        return;
    const ExportView view{bHideRemoved, wxGetApp().Calculator().settings.bExportSorted};
    // The messages below appear only after this returns, when the file is closed again.
    const ExportResult result = writeexportfile(name, *doc, type, view, jokers);
    if (result.step == ExportStep::NotOpened) {
        wxMessageBox(fileerrormessage(_("Sorry, could not open this file for saving."), name,
                                      result.error, FileAccess::writing),
                     _("Error"), wxOK | wxICON_EXCLAMATION, GetFrame());
        // A file that could not be opened leaves no log entry, and the remembered type stays
        // unchanged.
        return;
    }
    const bool written = result.step == ExportStep::Written;
    if (!written)
        wxMessageBox(fileerrormessage(_("Sorry, could not save this file."), name, result.error,
                                      FileAccess::writing),
                     _("Error"), wxOK | wxICON_EXCLAMATION, GetFrame());
    // The translated text is itself a format that takes the file name; the result is then put into
    // the log line behind the type's name.
    const wxString saved = translatetext(written ? strLogSavedOk : strLogSavedErr);
    logmessage(_("Text File for %s: %s"), exporttypename(type), wxString::Format(saved, name));
    // Also reached after a failed write, so the next export offers the same type again.
    wxGetApp().Shell().strTextFileFormat = exporttypekey(type);
}

bool TipsView::UpdateMenuItem(wxMenuBar* menuBar, int id) {
    switch (id) {
    case idStopHighlighting:
        // Each item is enabled only while its command has something to act on: a highlight,
        // several tickets or several lines.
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
        // False tells the caller that the item is not one of this view's, and its state is left
        // untouched.
        return false;
    }
}

bool TipsView::Navigate(int command) {
    // A command that leaves the position as it was ends here, so the window is neither raised nor
    // redrawn.
    if (!position.Apply(command))
        return false;
    UpdateTicketPosition();
    return true;
}
