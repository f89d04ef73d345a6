// The catalogs manager: named projects, each a list of directories, at the left, and every
// catalog file below the current project's directories with its counts and a state image at
// the right. From it the translator edits the projects, opens a catalog in an editor window
// and updates all catalogs of a project from their sources at once.
//
// There is at most one manager. Projects and the counts of their files live in the
// configuration (ManagerProjects).
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/frame.h>

class wxListBox;
class wxListCtrl;
class wxListEvent;

class ManagerFrame : public wxFrame {
public:
    ManagerFrame();
    ~ManagerFrame() override;

    // The manager, created and shown when there is none.
    static ManagerFrame* Create();
    // The manager window, or null.
    static ManagerFrame* ms_instance;

    // A catalog was written: the list of the current project's catalogs is built again.
    void NotifyFileChanged(const wxString& catalog);
    // Fills the project list; the project `select`, when it exists, becomes the current one.
    void UpdateListPrj(int select);
    // Fills the catalog list with the project's catalogs; -1 is the current project.
    void UpdateListCat(int project = -1);
    // Edits the project in its dialog; true when that was closed with OK.
    bool EditProject(int project);
    // Removes the project with its cached counts.
    void DeleteProject(int project);

    int GetCurrentProject() const { return m_curPrj; }
    const wxArrayString& GetCatalogFiles() const { return m_catalogFiles; }
    wxListBox* GetProjectList() const { return m_listPrj; }
    wxListCtrl* GetCatalogList() const { return m_listCat; }

private:
    // The project of the selected entry of the project list, or -1.
    int SelectedProject() const;
    void PlaceWindow();

    void OnNewProject(wxCommandEvent& event);
    void OnEditProject(wxCommandEvent& event);
    void OnDeleteProject(wxCommandEvent& event);
    void OnUpdateProject(wxCommandEvent& event);
    void OnSelectProject(wxCommandEvent& event);
    void OnOpenCatalog(wxListEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnPreferences(wxCommandEvent& event);

    wxListCtrl* m_listCat = nullptr;
    wxListBox* m_listPrj = nullptr;
    // The full path of the catalog of every row, in row order.
    wxArrayString m_catalogFiles;
    int m_curPrj = -1;

    wxDECLARE_EVENT_TABLE();
};

// The dialog of a project: its name and its list of directories.
class ProjectDlg : public wxDialog {
private:
    // Adds a directory chosen in the toolkit's chooser to the list.
    void OnBrowse(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
