#include "cmn/gui/messagebox.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

// The generic box needs the declarations of the toolkit's message boxes first.
#include <wx/generic/msgdlgg.h>

void showmessage(const wxString& text, wxWindow* parent) {
    wxGenericMessageDialog box(parent, text, _("Message"), wxOK | wxCENTRE);
    box.ShowModal();
}
