#include "cmn/gui/dialogs/messagebox.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/modalhook.h>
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

const char* captionof(int icon) {
    switch (icon) {
    case wxICON_ERROR:
        return wxTRANSLATE("Error");
    case wxICON_WARNING:
        return wxTRANSLATE("Warning");
    default:
        return wxTRANSLATE("Information");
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

namespace {

// While it exists, the first dialog other than a message box that opens gets the title.
class FirstDialogTitle : public wxModalDialogHook {
public:
    explicit FirstDialogTitle(const wxString& title) : m_title(title) { Register(); }
    ~FirstDialogTitle() override { Unregister(); }
    FirstDialogTitle(const FirstDialogTitle&) = delete;
    FirstDialogTitle& operator=(const FirstDialogTitle&) = delete;

protected:
    int Enter(wxDialog* dialog) override {
        if (!m_given && !dynamic_cast<wxMessageDialogBase*>(dialog)) {
            dialog->SetTitle(m_title);
            m_given = true;
        }
        return wxID_NONE;
    }

private:
    wxString m_title;
    bool m_given = false;
};

} // namespace

// The toolkit's dialog of several messages is the first dialog that the flush opens.
void MessageBoxLog::Flush() {
    if (!m_bHasMessages) {
        wxLogGui::Flush();
        return;
    }
    const FirstDialogTitle title(translatetext(captionof(GetSeverityIcon())));
    wxLogGui::Flush();
}

void MessageBoxLog::DoShowSingleLogMessage(const wxString& message, const wxString&, int style) {
    messagebox(message, translatetext(captionof(style)), wxOK | style | wxCENTRE);
}
