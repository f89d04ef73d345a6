// A window that shows the lines of a source file around one of a catalog entry's references
// ("file:line"), lets the user switch between the entry's references and opens the file in the
// external editor. Its caller shows it when a file could be shown and closes it otherwise.
#pragma once

#include <wx/arrstr.h>
#include <wx/frame.h>

class wxListCtrl;

class FileViewer : public wxFrame {
public:
    // Shows reference `index` of `references`, resolved against `basePath`.
    FileViewer(wxWindow* parent, const wxString& basePath, const wxArrayString& references,
               size_t index);
    // Stores the window's place and size.
    ~FileViewer() override;

    // Shows the lines around the reference's line, that line selected. A file that cannot be
    // read is reported and leaves the window as it was.
    void ShowReference(const wxString& reference);
    // The reference whose file is shown; empty until one could be shown.
    const wxString& GetShownReference() const { return m_shownReference; }

    // Starts the external editor of "lexaro/ext_editor" on the reference's file and line,
    // without a shell and without waiting for it.
    static void OpenInEditor(const wxString& basePath, const wxString& reference);

private:
    void OnChoice(wxCommandEvent& event);
    void OnEditFile(wxCommandEvent& event);
    void CreateContents();
    void PlaceWindow();

    wxString m_basePath;
    wxArrayString m_references;
    wxString m_shownReference;
    wxListCtrl* m_lines = nullptr;

    wxDECLARE_EVENT_TABLE();
};
