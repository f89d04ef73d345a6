/*
 * Shows the program's rarely seen messages and dialogs with example values, so that their
 * translations can be looked at in place. A menu id selects one test, which runs from top to
 * bottom; its message boxes are modal, so each waits for the one before. Where a real dialog is
 * wanted, the test sends the main frame or the pools view the same command that the menu would
 * send. Since the user can close the main frame while a box is open, the frame's closed flag is
 * read again before the frame is used.
 */
#include "cmn/gui/translators/translationtests.h"

#include <wx/docview.h>
#include <wx/msgdlg.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnids.h"
#include "cmn/gui/app/aboutbox.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/dialogs/messagebox.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/document/cmnview.h"

namespace {

// TRANSLATORS: The name of a file in the messages of the translation tests, where a message names
// the file it is about.
const char* const placeholderFile = wxTRANSLATE("Filename");

void showerror(const wxString& text) {
    messagebox(text, TR("Error"), wxOK | wxICON_ERROR | wxCENTRE);
}

// The current view when it shows a pools document.
CmnView* currentpoolsview() {
    // Each step can come up empty: no manager, no current view, or a view without a document. The
    // type name is compared before the cast, so views of other document types are turned away.
    CmnDocManager* manager = getcmnapp()->GetDocManager();
    wxView* view = manager ? manager->GetCurrentView() : nullptr;
    if (!view || !view->GetDocument() || view->GetDocument()->GetDocumentName() != strDocTypeName)
        return nullptr;
    return dynamic_cast<CmnView*>(view);
}

// The pools view that the export and printing tests work on: the current one, else the example
// document's, which is opened after a note. Null when there is none after that either.
CmnView* preparedpoolsview() {
    if (CmnView* view = currentpoolsview())
        return view;
    messagebox(TR("--- This test opens the example file ---"), TR("Preparing the test"),
               wxOK | wxCENTRE);
    CmnDocManager* manager = getcmnapp()->GetDocManager();
    // The note above is modal, so the main frame may have been closed while it was open; the
    // example must not be opened then.
    if (!manager || CmnParentFrame::m_frameWasClosed)
        return nullptr;
    manager->OpenExample();
    // Asks again instead of relying on OpenExample: if the example did not become the current
    // pools view, the caller gets null.
    return currentpoolsview();
}

// ProcessEvent handles the command before it returns, so the messages that a test shows afterwards
// follow the command's own dialogs. Without an open main frame nothing happens.
void runmaincommand(int id) {
    if (CmnParentFrame* frame = g_frame_cmn; frame && !CmnParentFrame::m_frameWasClosed) {
        wxCommandEvent command(wxEVT_MENU, id);
        frame->GetEventHandler()->ProcessEvent(command);
    }
}

// The refusal of old systems, in English or translated. It names the program's web site where
// the build sets one.
wxString oldsystemsrefusal(const wxString& web, bool translated) {
    // wxTRANSLATE only marks the literals for the catalog and leaves them in English, so the same
    // text can serve as the English version and as the key for TR. The two versions are whole
    // texts, so a translator sees each complete.
    const wxString text =
        web.empty()
            ? wxTRANSLATE("This program uses Unicode and requires Windows NT/2000/XP/Vista/7/8/10."
                          "\nProgram aborted. Please get a version for\nWindows 95, 98 and ME.\n\n")
            : wxTRANSLATE("This program uses Unicode and requires Windows NT/2000/XP/Vista/7/8/10."
                          "\nProgram aborted. Please get a version for\nWindows 95, 98 and ME on "
                          "%s\n\n");
    const wxString shown = translated ? TR(text) : text;
    // Only the text with an address has a "%s" to fill in. The lookup comes before the formatting,
    // because the catalog knows the text with "%s", not with the address in it.
    return web.empty() ? shown : wxString::Format(shown, web);
}

} // namespace

// The ids count up from 7502: 7504, for example, runs the text import test. 7508, the last id of
// the range, falls to the default and does nothing.
void doontesttranslation(int id) {
    switch (id) {
    case ID_FIRST_TRANSLATION_TEST:
        testtranslation_start();
        break;
    case ID_FIRST_TRANSLATION_TEST + 1:
        testtranslation_argumentc();
        break;
    case ID_FIRST_TRANSLATION_TEST + 2:
        testtranslation_importtextfile();
        break;
    case ID_FIRST_TRANSLATION_TEST + 3:
        testtranslation_exportastextfile();
        break;
    case ID_FIRST_TRANSLATION_TEST + 4:
        testtranslation_printticket();
        break;
    case ID_FIRST_TRANSLATION_TEST + 5:
        testtranslation_language();
        break;
    default:
        break;
    }
}

// The refusal of old systems shows in English and in the translation, one above the other.
void testtranslation_start() {
    const wxString web = buildaddresses().web;
    messagebox(oldsystemsrefusal(web, false) + oldsystemsrefusal(web, true), TR("Message"),
               wxOK | wxCENTRE);
    getcmnapp()->ShowUsage(2);
    getcmnapp()->ShowUsage(1);
    showerror(TR("Cannot initialize the help system."));
}

// The answers to the two questions are not read, so Yes deletes nothing here, and the messages of
// success and failure all follow whatever was chosen.
void testtranslation_argumentc() {
    const wxString program = strDocProgramName;
    messagebox(TR("Do you really want to delete\nthe entries in the registry?"), TR("Confirmation"),
               wxYES_NO | wxICON_QUESTION);
    messagebox(TR("Do you really want to delete\nthe config file?"), TR("Confirmation"),
               wxYES_NO | wxICON_QUESTION);
    messagebox(TR("Entries in the registry successfully deleted"), program,
               wxOK | wxICON_INFORMATION | wxCENTRE);
    messagebox(TR("config file successfully deleted"), program,
               wxOK | wxICON_INFORMATION | wxCENTRE);
    showerror(TR("Error deleting the config file"));
    showerror(TR("Error deleting entries in the registry"));
}

void testtranslation_importtextfile() {
    runmaincommand(ID_IMPORT_TEXT);
    // Each text stands in its own TR call as a complete sentence and is filled in afterwards,
    // giving three boxes, in English the first with "File Filename is not a suitable text file."
    for (const wxString& notSuitable : {TR("File %s is not a suitable text file."),
                                        TR("File %s is not a suitable reversed text file."),
                                        TR("File %s is not a Totocalcio-File.")})
        messagebox(wxString::Format(notSuitable, TR(placeholderFile)), TR("Error"),
                   wxOK | wxCENTRE);
    messagebox(wxString::Format(TR("File %s has too many lines."), TR(placeholderFile)),
               TR("Error"), wxOK | wxCENTRE);
}

void testtranslation_exportastextfile() {
    // Without a pools view only the export dialog is left out; the messages below are still shown.
    if (CmnView* view = preparedpoolsview()) {
        wxCommandEvent command(wxEVT_MENU, ID_EXPORT_TEXT);
        view->OnExportTextFile(command);
    }
    // The type is itself a formatted text: "Text File" gives "Text File Windows", which fills the
    // third place below. In English the middle sentence reads "Filename.col will be saved with the
    // format for Text File Windows."
    const wxString type = wxString::Format(TR("%s Windows"), TR("Text File"));
    messagebox(TR("File type and file extension do not correspond!\n") +
                   wxString::Format(TR("%s.%s will be saved with the format for %s.\n"),
                                    TR(placeholderFile), "col", type) +
                   TR("Do you want to create the text file?"),
               TR("Confirmation"), wxYES_NO | wxICON_QUESTION | wxCENTRE);
    // In English this ends with "Type 'Totocalcio' needs the tips of exactly 14 matches." A
    // translation must keep the order of the two "%s" and the "%d", or number them.
    showerror(wxString::Format(
        TR("Sorry, cannot save this file with type '%s' :\nType '%s' needs the tips of exactly "
           "%d matches."),
        "Totocalcio", "Totocalcio", 14));
}

void testtranslation_printticket() {
    // Fetched before the question, so the note about the example file and its opening come first.
    CmnView* view = preparedpoolsview();
    const wxString format = TR(placeholderFile);
    messagebox(wxString::Format(TR("\"%s\" was changed with the Format Editor.\nThe changes are "
                                   "applied only after saving the file.\nShall \"%s\" be saved "
                                   "now?"),
                                format, format),
               TR("Pellaro Format Editor"), wxYES_NO);
    // The closed flag is read after the question, during which the main frame could have been
    // closed. The command goes to the view fetched above, not to whichever is current by now.
    if (view && g_frame_cmn && !CmnParentFrame::m_frameWasClosed) {
        wxCommandEvent command(wxEVT_MENU, ID_PRINT_TICKETS);
        g_frame_cmn->doforwardtoview(view, command);
    }
}

// The restart message follows the language command whatever was chosen there, as the command's
// result is not looked at.
void testtranslation_language() {
    runmaincommand(ID_LANGUAGE);
    messagebox(TR("Please restart the application\nto apply the selected language."), TR("Message"),
               wxOK | wxCENTRE);
}
