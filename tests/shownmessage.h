// Message boxes and file dialogs answered the way a user answers them: on the screen. A box is
// left to show itself, its title is read back from the window system (the toolkit's own title
// of a native box is not what GTK shows), and it is then ended with the answer.
#pragma once

#include <dlfcn.h>
#include <functional>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

// A message box as the user saw it.
struct ShownMessage {
    wxString caption; // the title on the screen
    wxString text;
    long style = 0;
};

namespace onscreen {

// A function of GTK, which the toolkit has loaded.
template <typename Function> Function* gtk(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

// The title of the dialog's window as the window system shows it.
inline wxString title(wxDialog& dialog) {
    if (!dialog.GetHandle())
        return wxString();
    const char* text = gtk<const char*(void*)>("gtk_window_get_title")(dialog.GetHandle());
    return text ? wxString::FromUTF8(text) : wxString();
}

// GTK's response for the toolkit's button id.
inline int response(int id) {
    switch (id) {
    case wxID_YES:
        return -8;
    case wxID_NO:
        return -9;
    case wxID_CANCEL:
        return -6;
    default:
        return -5;
    }
}

// Ends a dialog on the screen: a box of the toolkit through its modal loop, GTK's native
// message box through GTK.
inline void end(wxDialog& dialog, int id) {
    if (dialog.IsModal())
        dialog.EndModal(id);
    else
        gtk<void(void*, int)>("gtk_dialog_response")(dialog.GetHandle(), response(id));
}

} // namespace onscreen

// The part of a dialog hook that lets a dialog show and answers it from inside its modal loop.
// The toolkit asks the hooks twice for some dialogs; the second time is let through.
class OnScreenAnswers {
public:
    // Lets the message box show; `answer` then gets it as shown and gives the button to end it.
    int Message(wxMessageDialogBase& box, const std::function<int(const ShownMessage&)>& answer) {
        return Run(box, [&box, answer] {
            const ShownMessage shown{onscreen::title(box), box.GetMessage(),
                                     box.GetMessageDialogStyle()};
            onscreen::end(box, answer(shown));
        });
    }
    // Lets the file dialog show, then chooses `path` in it and presses OK. GTK selects a file
    // once it has read the file's folder, which takes its time on a busy machine (a minute at
    // most).
    int File(wxFileDialog& dialog, const wxString& path) {
        return Run(dialog, [&dialog, path] {
            dialog.SetPath(path);
            const wxStopWatch clock;
            while (dialog.GetPath() != path && clock.Time() < 60000) {
                wxMilliSleep(5);
                wxTheApp->Yield(true);
            }
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            dialog.GetEventHandler()->ProcessEvent(ok);
        });
    }
    // Lets the dialog show and runs `work` inside its modal loop; `work` ends it.
    int Run(wxDialog& dialog, const std::function<void()>& work) {
        if (&dialog != m_shown) {
            m_shown = &dialog;
            wxTheApp->CallAfter(work);
        }
        return wxID_NONE;
    }
    // True when the dialog ended is the one shown, the first time its end is told.
    bool Ended(wxDialog* dialog) {
        if (dialog != m_shown)
            return false;
        m_shown = nullptr;
        return true;
    }

private:
    wxDialog* m_shown = nullptr;
};
