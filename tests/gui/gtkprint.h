// Printing through the toolkit's GTK printing to a PDF file under Xvfb, its print dialog answered
// as a user would answer it.
#pragma once

#include <dlfcn.h>
#include <string>
#include <wx/filename.h>
#include <wx/gtk/print.h>
#include <wx/modalhook.h>

#include "tests/gui/apprunner.h"

// The GTK functions that answer the toolkit's print dialog, looked up in the loaded library.
template <typename Function> Function gtkfunction(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// Prints go through the toolkit's GTK printing to a PDF file: its print dialog opens with the
// printer "Print to File", the file and the paper given, and is answered with Print once it
// shows the printer chosen.
class GtkPrintToFile : public wxModalDialogHook {
public:
    explicit GtkPrintToFile(const ConfigFolder& folder) : folder(folder.Path("").BeforeLast('/')) {
        Register();
    }
    ~GtkPrintToFile() override { Unregister(); }

    // Leaves GTK the printer "Print to File" alone, without looking for others, for the
    // application that starts next with this configuration folder.
    static void PrintToFileOnly(const ConfigFolder& folder) {
        wxFileName::Mkdir(folder.Path("gtk-3.0"));
        folder.Write("gtk-3.0/settings.ini", "[Settings]\ngtk-print-backends=file\n");
    }

    wxString folder;
    // The file's name without its extension "pdf".
    wxString name;
    wxPaperSize paper = wxPAPER_A4;
    wxPrintOrientation orientation = wxPORTRAIT;

protected:
    int Enter(wxDialog* dialog) override {
        auto* print = dynamic_cast<wxGtkPrintDialog*>(dialog);
        if (!print)
            return wxID_NONE;
        wxPrintData& data = print->GetPrintDialogData().GetPrintData();
        data.SetPaperId(paper);
        data.SetOrientation(orientation);
        data.SetPrinterName("Print to File");
        data.ConvertToNative();
        GtkPrintSettings* settings =
            dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData())->GetPrintConfig();
        using Set = void (*)(GtkPrintSettings*, const char*, const char*);
        const auto set = gtkfunction<Set>("gtk_print_settings_set");
        set(settings, "output-file-format", "pdf");
        set(settings, "output-dir", ("file://" + folder).utf8_str().data());
        set(settings, "output-basename", name.utf8_str().data());
        set(settings, "output-uri", ("file://" + folder + "/" + name + ".pdf").utf8_str().data());
        using Timeout = unsigned (*)(unsigned, int (*)(void*), void*);
        gtkfunction<Timeout>("g_timeout_add")(50, &GtkPrintToFile::Answer, this);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    static int Answer(void*) {
        const auto toplevels = gtkfunction<List* (*)()>("gtk_window_list_toplevels");
        const auto name = gtkfunction<const char* (*)(void*)>("gtk_widget_get_name");
        const auto selected =
            gtkfunction<void* (*)(void*)>("gtk_print_unix_dialog_get_selected_printer");
        const auto printerName = gtkfunction<const char* (*)(void*)>("gtk_printer_get_name");
        const auto respond = gtkfunction<void (*)(void*, int)>("gtk_dialog_response");
        List* windows = toplevels();
        bool answered = false;
        for (List* w = windows; w && !answered; w = w->next) {
            if (std::string(name(w->data)) != "GtkPrintUnixDialog")
                continue;
            void* printer = selected(w->data);
            if (printer && std::string(printerName(printer)) == "Print to File") {
                respond(w->data, -5); // GTK_RESPONSE_OK
                answered = true;
            }
        }
        gtkfunction<void (*)(List*)>("g_list_free")(windows);
        return answered ? 0 : 1;
    }
};
