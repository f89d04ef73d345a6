#include "vrt/gui/tipsdoc.h"

#include <wx/msgdlg.h>

#include "cmn/core/cmnglobals.h"

wxIMPLEMENT_DYNAMIC_CLASS(TipsDocument, wxDocument);

bool TipsDocument::DoOpenDocument(const wxString&) {
    wxMessageBox(_("This version cannot read pools documents yet."), _("Message"),
                 wxOK | wxICON_INFORMATION, GetDocumentWindow());
    return false;
}

bool TipsDocument::DoSaveDocument(const wxString&) {
    wxMessageBox(_("This version cannot save pools documents yet."), strDocProgramName,
                 wxOK | wxICON_INFORMATION, GetDocumentWindow());
    return false;
}
