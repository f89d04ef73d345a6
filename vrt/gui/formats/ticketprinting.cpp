// Printing a document's tickets on the selected ticket format: the checks and questions, the
// extra marks chosen per ticket, and the toolkit's print of the main view with one ticket on
// each page. A translation test runs through every message on the example format and prints
// nothing.
#include "vrt/gui/document/tipsview.h"

#include <memory>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/gui/dialogs/messagebox.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/mainmenus.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/formats/extramarksprintdlg.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/vrxdcpainter.h"
#include "vrt/model/formats/vrxexample.h"

namespace {

// The example format read from memory for a translation test.
TicketFormatDocument* loadexampleformat() {
    TipsApp& app = wxGetApp();
    app.printFormat = std::make_unique<TicketFormatDocument>();
    wxMemoryInputStream stream(vrxexample, sizeofvrxexample);
    app.printFormat->LoadObject(stream);
    const wxStreamError error = stream.GetLastError();
    if (error != wxSTREAM_NO_ERROR && error != wxSTREAM_EOF)
        wxLogError(_("Sorry, error opening the vrx-example file"));
    return app.printFormat.get();
}

// The selected file, read once and kept. A file that cannot be read is no longer selected.
TicketFormatDocument* loadselectedformat() {
    TipsApp& app = wxGetApp();
    if (app.printFormat)
        return app.printFormat.get();
    wxString& name = app.Calculator().strTicketFormat;
    app.printFormat = std::make_unique<TicketFormatDocument>();
    logmessage(_("Format file %s opened for printing"), name);
    if (app.printFormat->OnOpenDocument(name) && !app.printFormat->loadFailed)
        return app.printFormat.get();
    name.clear();
    app.DiscardPrintFormat();
    updateprintticketslabels();
    return nullptr;
}

// Changes of the selected format in the format editor print only once they are saved.
void offertosaveeditedformat() {
    FormatDocManager* manager = g_frame ? g_frame->formatDocManager : nullptr;
    wxDocument* edited = manager ? manager->GetCurrentDocument() : nullptr;
    if (!edited || !edited->IsModified() ||
        edited->GetFilename() != wxGetApp().Calculator().strTicketFormat)
        return;
    const wxString name = edited->GetFilename();
    if (wxMessageBox(wxString::Format(_("\"%s\" was changed with the Format Editor.\nThe changes "
                                        "are applied only after saving the file.\nShall \"%s\" "
                                        "be saved now?"),
                                      name, name),
                     translatetext(strFeFrameTitle), wxYES_NO) == wxYES)
        edited->Save();
}

} // namespace

void TipsView::PrintTickets() {
    if (printBusy)
        return;
    printBusy = true;
    RunTicketPrint();
    printBusy = false;
}

void TipsView::RunTicketPrint() {
    const bool test = wxGetApp().m_bTranslationTest;
    if (!test)
        offertosaveeditedformat();
    TicketFormatDocument* format = TicketPrintFormat();
    if (!format || (!FitsPrintFormat(*format) && !test) || (!RemovedLinesConfirmed() && !test))
        return;
    const int tickets =
        test ? 25 : (position.iLinesShown - 1) / std::max(position.iLinesPerTicket, 1) + 1;
    printExtraMarks = nullptr;
    std::unique_ptr<ExtraMarksPrintDialog, void (*)(ExtraMarksPrintDialog*)> dialog(
        nullptr, [](ExtraMarksPrintDialog* shown) { shown->Destroy(); });
    if (!format->groups.empty()) {
        dialog.reset(new ExtraMarksPrintDialog(_("Extra Marks"), GetFrame(), format->groups,
                                               tickets, format, false, wxDefaultPosition));
        if (dialog->ShowModal() != 1)
            return;
        printExtraMarks = &dialog->WorkingGroups();
    }
    PrintEveryTicket();
    printExtraMarks = nullptr;
}

TicketFormatDocument* TipsView::TicketPrintFormat() {
    if (!wxGetApp().m_bTranslationTest)
        return loadselectedformat();
    wxGetApp().DiscardPrintFormat();
    return loadexampleformat();
}

bool TipsView::FitsPrintFormat(const TicketFormatDocument& format) {
    const auto* doc = dynamic_cast<const TipsDocument*>(GetDocument());
    const bool fits =
        doc && ticketsfitformat(format, doc->iCalcMatches, doc->iCalcLines, doc->iLinesPerTicket);
    if (!fits || wxGetApp().m_bTranslationTest)
        showmessage(_("The ticket can't be printed:\nThe number of matches or the number of "
                      "lines\nexceeds the maximum values of the Ticketformat.\nPlease adapt the "
                      "options of the document!"),
                    GetFrame());
    return fits;
}

bool TipsView::RemovedLinesConfirmed() {
    const auto* doc = dynamic_cast<const TipsDocument*>(GetDocument());
    const bool removedShown = doc && !bHideRemoved && doc->iCalcLines != doc->decimation.iKeptLines;
    if (!removedShown && !wxGetApp().m_bTranslationTest)
        return true;
    return wxMessageBox(_("The distribution was reduced,\nbut the removed lines are currently "
                          "shown and will be printed.\nDo you want to continue?"),
                        strDocProgramName, wxYES_NO | wxICON_WARNING, GetFrame()) == wxYES;
}

// The toolkit's print of the main view: its printout has a page for each ticket while
// printingTickets is set, and the document manager clears it when the print is done.
void TipsView::PrintEveryTicket() {
    TipsApp& app = wxGetApp();
    app.printingTickets = 1;
    if (GetCanvas())
        GetCanvas()->Refresh();
    wxMenuBar* bar = g_frame ? g_frame->GetMenuBar() : nullptr;
    if (bar && bar->FindItem(wxID_PRINT))
        bar->Enable(wxID_PRINT, true);
    if (app.m_bTranslationTest) {
        app.printingTickets = 0;
        app.DiscardPrintFormat();
        return;
    }
    if (g_frame)
        g_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    if (bar && bar->FindItem(wxID_PRINT) && bar->IsEnabled(wxID_PRINT)) {
        wxCommandEvent print(wxEVT_MENU, wxID_PRINT);
        g_frame->GetEventHandler()->ProcessEvent(print);
    } else {
        app.printingTickets = 0;
    }
}

void TipsView::DrawTicketFormat(wxDC& dc, int ticket) {
    if (layout.iMatchCount >= 0 && position.iLinesShown >= 0 && position.iLinesPerTicket > 0)
        paintvrx(this, dc, nullptr, ticket);
}
