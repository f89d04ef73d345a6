// Message boxes and file dialogs answered the way a user answers them: on the screen. A box is
// left to show itself, its title is read back from the window system (the toolkit's own title
// of a native box is not what GTK shows), and it is then ended with the answer.
#pragma once

#include <dlfcn.h>
#include <functional>
#include <vector>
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
    // The labels of its buttons as GTK shows them, "&" before a letter: Yes, No, Cancel, OK and
    // Help, those it has.
    std::vector<wxString> buttons;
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

// A label of GTK with its letter marked by "&" as the toolkit marks it: "_Abbrechen" reads
// "&Abbrechen".
inline wxString withtoolkitletter(const wxString& gtk) {
    wxString label;
    for (size_t at = 0; at < gtk.length(); ++at) {
        if (gtk[at] == '&')
            label += "&&";
        else if (gtk[at] != '_' || at + 1 == gtk.length())
            label += gtk[at];
        else if (gtk[++at] == '_')
            label += '_';
        else
            label << '&' << gtk[at];
    }
    return label;
}

// GTK's label of its stock item, its letter marked with "&"; "" when GTK has no such item. GTK's
// functions are found at run time: the tests are built without GTK's headers.
inline wxString stockitemlabel(const char* stockId) {
    struct GtkStockItem {
        char* stockId;
        char* label;
        int modifier;
        unsigned keyval;
        char* translationDomain;
    };
    GtkStockItem item{};
    if (!stockId || !gtk<int(const char*, GtkStockItem*)>("gtk_stock_lookup")(stockId, &item) ||
        !item.label)
        return "";
    return withtoolkitletter(wxString::FromUTF8(item.label));
}

// The label of a GTK button that GTK draws as its own stock button, as GTK shows it; "" for a
// button that shows the label it was given.
inline wxString stocklabel(void* button) {
    if (!button || !gtk<int(void*)>("gtk_button_get_use_stock")(button))
        return "";
    return stockitemlabel(gtk<const char*(void*)>("gtk_button_get_label")(button));
}

// The label of a GTK button as GTK shows it, "&" before its letter.
inline wxString buttonlabel(void* button) {
    if (const wxString stock = stocklabel(button); !stock.empty())
        return stock;
    const char* label = gtk<const char*(void*)>("gtk_button_get_label")(button);
    const wxString text = label ? wxString::FromUTF8(label) : wxString();
    if (gtk<int(void*)>("gtk_button_get_use_underline")(button))
        return withtoolkitletter(text);
    wxString escaped = text;
    escaped.Replace("&", "&&");
    return escaped;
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
    case wxID_HELP:
        return -11;
    default:
        return -5;
    }
}

// The labels of the buttons of GTK's message box on the screen, as GTK shows them: Yes, No,
// Cancel, OK and Help, those it has.
inline std::vector<wxString> buttons(wxDialog& box) {
    std::vector<wxString> labels;
    if (!box.GetHandle())
        return labels;
    for (const int id : {wxID_YES, wxID_NO, wxID_CANCEL, wxID_OK, wxID_HELP})
        if (void* button = gtk<void*(void*, int)>("gtk_dialog_get_widget_for_response")(
                box.GetHandle(), response(id)))
            labels.push_back(buttonlabel(button));
    return labels;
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
                                     box.GetMessageDialogStyle(), onscreen::buttons(box)};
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
