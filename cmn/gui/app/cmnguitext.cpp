#include "cmn/gui/app/cmnguitext.h"

#include "cmn/core/cmntext.h"
#include "cmn/gui/dialogs/messagebox.h"

#include <wx/choicdlg.h>
#include <wx/dc.h>
#include <wx/msgdlg.h>
#include <wx/tooltip.h>
#include <wx/window.h>

wxString shortenstring(wxDC& dc, const wxString& text, int maxWidth) {
    return fittowidth(text, maxWidth,
                      [&dc](const wxString& candidate) { return dc.GetTextExtent(candidate).x; });
}

// Every candidate is set as the label before it is measured, so the label left behind is the
// last one measured. The window's width is read anew each time: setting a label may resize it.
void setwindowlabelwithmaxlength(wxWindow* window, const wxString& label) {
    if (!window)
        return;
    fittowidth(label, 0, [window](const wxString& candidate) {
        window->SetLabel(candidate);
        window->InvalidateBestSize();
        return window->GetBestSize().x - window->GetSize().x;
    });
}

int getsinglechoiceindex(const wxString& message, const wxString& caption, int count,
                         const wxString choices[], wxWindow* parent, int selection, long style) {
    wxSingleChoiceDialog dialog;
    if (!dialog.Create(parent, message, caption, count, choices, nullptr, style)) {
        showmessage(_("Error creating wxSingleChoiceDialog"), parent);
        return -1;
    }
    if (selection >= 0 && selection < count)
        dialog.SetSelection(selection);
    return dialog.ShowModal() == wxID_OK ? dialog.GetSelection() : -1;
}

bool confirmreplacing(const wxString& path, const wxString& caption, wxWindow* parent) {
    const wxString question =
        wxString::Format(_("The file %s already exists.\nDo you want to replace it?"), path);
    return wxMessageBox(question, caption, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, parent) ==
           wxYES;
}

void removetooltips() {
#ifdef __WXOSX__
    wxToolTip::RemoveToolTips();
#endif
}
