// The main frame's own commands: the import types, the ticket-format file and the About box.
#include <wx/filedlg.h>
#include <wx/filename.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/gui/app/aboutbox.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/mainmenus.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/formatids.h"
#include "vrt/model/files/textimport.h"

wxString MainFrame::ChooseImportType(int& filterIndex) {
    filterIndex = 0;
    for (int type = importText; type <= importTotocalcio; ++type) {
        if (wxGetApp().Shell().strTextFileImport == importtypekey(type))
            filterIndex = type - 1;
    }
    wxString wildcard;
    for (const char* notation : {" [1X2, 102, 1N2]", " [310]", " [123]"}) {
        wildcard << _("Text File") << notation << " (*.txt)|*.txt|";
        wildcard << _("Reversed Text File") << notation << " (*.txt)|*.txt|";
    }
    return wildcard + "Totocalcio (*.col)|*.col";
}

// The chooser shows the selected format; before any is selected, the example format that the
// program brings in its data folder. The file dialog's modal loop may return after the main
// frame was closed: then nothing of the frame is touched.
void MainFrame::OnSelectTicketFormat(wxCommandEvent&) {
    RunBusy([this] {
        const wxString filter = strVrxFileFilter;
        const wxString wildcard =
            wxString::Format("%s (%s)|%s", translatetext(strVrxDescr), filter, filter);
        const wxString& selected = wxGetApp().Calculator().strTicketFormat;
        const wxFileName shown =
            selected.empty() ? wxFileName(wxGetApp().GetDataDir() + "/formats", "example.vrx")
                             : wxFileName(selected);
        auto* dialog = new wxFileDialog(this, _("Choose a Ticketformat file"), shown.GetPath(),
                                        shown.GetFullName(), wildcard,
                                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_CHANGE_DIR);
        modalDialog = dialog;
        const int answer = dialog->ShowModal();
        if (m_frameWasClosed)
            return;
        modalDialog = nullptr;
        if (answer == wxID_OK) {
            wxGetApp().Calculator().strTicketFormat = dialog->GetPath();
            logmessage(_("Format file %s selected"), dialog->GetPath());
            UpdatePrintTicketsLabel();
        }
        dialog->Destroy();
    });
}

// Silently while another of the frame's commands runs or the box is already open; with a bell
// while a calculation runs or the frame is neutralised.
void MainFrame::OnAbout(wxCommandEvent&) {
    if (IsBusy() || pAboutDialog)
        return;
    RunBusy([this] {
        wxString title = translatetext("&About");
        title.Replace("&", "");
        auto* dialog = new AboutDialog(GetDialogParent(), title, buildaddresses());
        pAboutDialog = dialog;
        modalDialog = dialog;
        dialog->Centre(wxBOTH);
        dialog->ShowModal();
        if (!m_frameWasClosed)
            modalDialog = nullptr;
        delete dialog;
    });
}

void MainFrame::UpdatePrintTicketsLabel() {
    wxGetApp().DiscardPrintFormat();
    updateprintticketslabels();
}

// The menu bars take their kept labels before this runs, "&Print Tickets" without its format.
void MainFrame::applytranslatorchanges() {
    CmnParentFrame::applytranslatorchanges();
    updateprintticketslabels();
}

// The editor's manager takes the application's place as the toolkit's document manager while
// it is made; the application's is given its place back.
void MainFrame::OnFormatEditor(wxCommandEvent&) {
    if (IsFrameBusy())
        return;
    if (formatEditor) {
        formatEditor->Raise();
        return;
    }
    RunBusy([this] {
        formatDocManager = new FormatDocManager;
        FormatDocManager::RestoreMainManager(wxGetApp().GetDocManager());
        formatEditor = new FormatEditorFrame(formatDocManager, this, idFormatEditorFrame,
                                             translatetext(strFeFrameTitle), wxPoint(100, 50),
                                             wxSize(780, 550));
        formatEditor->Show();
    });
}
