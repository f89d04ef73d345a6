// The settings dialog of a PDF export: the document's settings in the PDF settings editor, and
// on its Security page the password that opens the file.
#pragma once

#include <wx/dialog.h>

#include "cmn/gui/pdfsettings/pdfformateditor.h"

class PdfFormatDialog : public wxDialog, public PdfFormatEditor {
public:
    PdfFormatDialog(const wxString& title, wxWindow* parent, CmnDocument* doc, bool defaults,
                    const wxPoint& pos = wxDefaultPosition);

    // Copies the settings into the document and the password into its export; stays open while
    // a margin is invalid or an encryption has no password or one that cannot protect a PDF.
    void OnOk() override;
    void ApplyChanges() override {}
    // The page shown from the application's defaults.
    void SetDefaults() override;
    void EnableApply() override {}
    void doonclose(int code) override { EndModal(code); }
    wxWindow* getthiswin() override { return this; }
    wxWindow* getthistop() override { return this; }

private:
    // Tells why the password cannot be used, on the Security page with the password focused.
    void RefusePassword(const wxString& message);
};
