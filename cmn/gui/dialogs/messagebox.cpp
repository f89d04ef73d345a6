#include "cmn/gui/dialogs/messagebox.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace {

long withicon(long style) {
    if ((style & wxICON_MASK) == 0 && (style & wxICON_NONE) == 0)
        style |= (style & wxYES) ? wxICON_QUESTION : wxICON_INFORMATION;
    return style;
}

int answer(int id) {
    switch (id) {
    case wxID_YES:
        return wxYES;
    case wxID_NO:
        return wxNO;
    case wxID_CANCEL:
        return wxCANCEL;
    default:
        return wxOK;
    }
}

} // namespace

int messagebox(const wxString& text, const wxString& caption, long style, wxWindow* parent) {
    wxMessageDialog box(parent, text, caption, withicon(style));
    // GTK's box leaves a caption equal to the toolkit's default caption ("Message") out of its
    // title; the window exists once the box shows, and then takes the caption.
    box.CallAfter([&box, caption] {
        if (box.GetHandle())
            box.wxTopLevelWindow::SetTitle(caption);
    });
    return answer(box.ShowModal());
}

void showmessage(const wxString& text, wxWindow* parent) {
    messagebox(text, _("Message"), wxOK | wxCENTRE, parent);
}
