/*
 * Edits one document's PDF settings and password in a modal dialog. The editor base supplies the
 * controls and the working copy m_format; OnOk reads the page on show, copies the settings and the
 * password into the document, and ends the dialog once the password fits the encryption.
 * RefusePassword otherwise leads the user back to the password field.
 */
#include "cmn/gui/pdfsettings/pdfformatdialog.h"

#include <wx/choice.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/dialogs/messagebox.h"
#include "cmn/gui/document/cmndocument.h"
#include "cmn/pdf/pdfdocument.h"

PdfFormatDialog::PdfFormatDialog(const wxString& title, wxWindow* parent, CmnDocument* doc,
                                 bool defaults, const wxPoint& pos)
    : wxDialog(parent, wxID_ANY, title, pos, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER),
      PdfFormatEditor(doc, defaults) {
    // The close box gives the same result, -1, as Cancel and Escape.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(-1); });
}

void PdfFormatDialog::OnOk() {
    if (!ReadPage(GetPageChoice()->GetSelection()))
        return;
    m_pDocument->pdfFormat.copy(m_format);
    wipetext(m_pDocument->strPdfPassword);
    m_pDocument->strPdfPassword = m_pPassword->GetValue();
    const wxString& password = m_pDocument->strPdfPassword;
    if (m_format.uiEncryption == 0 || (!password.empty() && pdfpasswordusable(password))) {
        doonclose(1);
        return;
    }
    RefusePassword(
        password.empty()
            ? wxString::Format(_("Please enter a password\nor choose \"%s\"\nfor \"%s\""),
                               translatetext(EncMeth[0].label), _("Document Open Password"))
            : pdfpasswordrefusal());
}

// The password stays in its field, selected, so that typing replaces it.
void PdfFormatDialog::RefusePassword(const wxString& message) {
    wipetext(m_pDocument->strPdfPassword);
    SelectPage(pageSecurity);
    Refresh();
    m_pPassword->SetFocus();
    m_pPassword->SelectAll();
    messagebox(message, _("Error"), wxOK | wxICON_ERROR | wxCENTRE, this);
}

void PdfFormatDialog::SetDefaults() {
    const int page = GetPageChoice()->GetSelection();
    PDFFORMATcpypage(&m_format, &getcmnapp()->defaultPdfFormat, page);
    // A new margin needs a new number entry, and UpdateControls formats the margin fields with the
    // entries, so they are rebuilt before it runs.
    if (page == pageMargins)
        ApplyUnitToMargins();
    UpdateControls();
    FocusKeyControl();
}
