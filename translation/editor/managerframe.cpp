/*
 * Shows the projects stored in the configuration in one list and the catalog files of the current
 * project in another, and turns menu commands into changes of either. The configuration, read
 * through a fresh ManagerProjects wherever it is needed, is the source of truth, and both lists
 * are rebuilt from it after a change. Choosing a project sets m_curPrj and refills m_catalogFiles,
 * whose order matches the rows, so that an activated row leads straight to its path. Project
 * numbers travel through the list box as client data, because the position of an entry need not be
 * the number of its project.
 */
#include "translation/editor/managerframe.h"

#include <algorithm>
#include <cstdint>
#include <wx/confbase.h>
#include <wx/dirdlg.h>
#include <wx/editlbox.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include "cmn/gui/app/cmnmenu.h"
#include "translation/catalog/editorlogic/catalogprojects.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/edframe.h"
#include "translation/editor/lexaroimages.h"
#include "translation/editor/prefsdlg.h"
#include "translation/editor/resourcemenubar.h"
#include "translation/editor/windowplace.h"

// Set by the constructor and cleared by the destructor, so it is non-null just while a manager
// exists.
ManagerFrame* ManagerFrame::ms_instance = nullptr;

namespace {

wxConfigBase& config() {
    return *wxConfigBase::Get();
}

// The number itself is stored in the pointer: nothing is allocated or freed, and the value must
// not be dereferenced. Project 0 becomes a null pointer, which is valid data here.
void* asclientdata(int project) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(project));
}

int fromclientdata(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

// The project dialog's list of directories. Its placeholder gives it the placeholder's name.
wxEditableListBox* directorylist(const wxWindow& window) {
    // Searches depth first by type, so the list is found however deeply the dialog nests it; null
    // when there is none.
    for (wxWindow* child : window.GetChildren()) {
        if (auto* list = dynamic_cast<wxEditableListBox*>(child))
            return list;
        if (wxEditableListBox* list = directorylist(*child))
            return list;
    }
    return nullptr;
}

// Columns 1 to 4 as wide as their contents or their header, whichever is wider.
void fitcolumns(wxListCtrl& list) {
    // The first and last columns follow their contents alone. Widths are measured from the rows
    // present, so the list must be filled before this runs.
    list.SetColumnWidth(0, wxLIST_AUTOSIZE);
    list.SetColumnWidth(5, wxLIST_AUTOSIZE);
    for (int column = 1; column <= 4; ++column) {
        list.SetColumnWidth(column, wxLIST_AUTOSIZE);
        // Each autosize overwrites the width before it, so the first result is kept aside:
        // contents of 30 and a header of 55 give 55.
        const int contents = list.GetColumnWidth(column);
        list.SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        list.SetColumnWidth(column, std::max(contents, list.GetColumnWidth(column)));
    }
}

} // namespace

ManagerFrame::ManagerFrame() : wxFrame(nullptr, wxID_ANY, _("Lexaro - Catalogs manager")) {
    ms_instance = this;
    wxXmlResource& resources = *wxXmlResource::Get();
    if (wxToolBar* tools = resources.LoadToolBar(this, "manager_toolbar"))
        SetToolBar(tools);
    if (CmnMenuBar* bar = loadcmnmenubar("manager.xrc", "manager_menu"))
        SetMenuBar(bar);
    wxPanel* panel = resources.LoadPanel(this, "manager_panel");
    m_listPrj = XRCCTRL(*panel, "prj_list", wxListBox);
    m_listCat = XRCCTRL(*panel, "prj_files", wxListCtrl);
    auto* images = new wxImageList(16, 16, true);
    for (const char* const* image :
         {lexaro_status_cat_no_xpm, lexaro_status_cat_mid_xpm, lexaro_status_cat_ok_xpm})
        images->Add(wxBitmap(image));
    // The list control takes ownership of the images. Their order is a contract with catalogstate,
    // whose result UpdateListCat passes as the image index: 0, 1 and 2 in the order added above.
    m_listCat->AssignImageList(images, wxIMAGE_LIST_SMALL);
    const int last = int(lexarokey::managerLastSelected.ReadNumber(config()));
    UpdateListPrj(last);
    if (m_listPrj->GetCount() > 0)
        UpdateListCat(last);
    PlaceWindow();
}

void ManagerFrame::PlaceWindow() {
    placewindow(*this, lexarokey::managerX, lexarokey::managerY, lexarokey::managerW,
                lexarokey::managerH, smallestManagerSize, true);
    // Maximizing comes after the placing, so that restoring the window returns it to the stored
    // place and size.
    if (lexarokey::managerMaximized.ReadFlag(config()))
        Maximize();
}

ManagerFrame::~ManagerFrame() {
    // Get(false) does not create a configuration when none is left, in which case nothing is
    // stored.
    if (wxConfigBase* cfg = wxConfigBase::Get(false)) {
        // An iconized or full-screen window leaves the stored place and flag as they were. A
        // maximized one writes the flag only, which keeps the last normal place for a later
        // restore.
        if (!IsIconized() && !IsFullScreen()) {
            if (!IsMaximized())
                storewindowplace(*this, lexarokey::managerX, lexarokey::managerY,
                                 lexarokey::managerW, lexarokey::managerH);
            lexarokey::managerMaximized.WriteFlag(*cfg, IsMaximized());
        }
        if (const int project = SelectedProject(); project >= 0)
            lexarokey::managerLastSelected.WriteNumber(*cfg, project);
    }
    ms_instance = nullptr;
}

ManagerFrame* ManagerFrame::Create() {
    // The constructor sets ms_instance itself, so the result of new need not be kept; the frame is
    // destroyed when it closes.
    if (!ms_instance)
        (new ManagerFrame)->Show();
    return ms_instance;
}

void ManagerFrame::NotifyFileChanged(const wxString&) {
    UpdateListCat(-1);
}

int ManagerFrame::SelectedProject() const {
    // Translates position to number: with projects 0 and 2 in the list, entry 1 yields 2.
    const int selection = m_listPrj->GetSelection();
    return selection == wxNOT_FOUND
               ? -1
               : fromclientdata(m_listPrj->GetClientData(static_cast<unsigned>(selection)));
}

void ManagerFrame::UpdateListPrj(int select) {
    const ManagerProjects projects(config());
    m_listPrj->Clear();
    for (const int project : projects.Existing()) {
        const int entry = m_listPrj->Append(projects.Name(project), asclientdata(project));
        if (project == select) {
            // Selecting from code sends no selection event, so the catalog list stays as it is
            // until the caller runs UpdateListCat. When no project matches, m_curPrj keeps its old
            // value, which DeleteProject relies on.
            m_listPrj->SetSelection(entry);
            m_curPrj = project;
        }
    }
}

void ManagerFrame::UpdateListCat(int project) {
    const wxBusyCursor busy;
    if (project == -1)
        project = m_curPrj;
    ManagerProjects projects(config());
    m_catalogFiles = projectcatalogfiles(projects.Dirs(project));
    m_listCat->Freeze();
    // ClearAll removes the columns along with the rows, which is why they are appended anew each
    // time. Freeze must stay paired with the Thaw at the end.
    m_listCat->ClearAll();
    const wxString columns[] = {_("Catalog"), _("Total"),      _("Untrans"),
                                _("Fuzzy"),   _("Bad Tokens"), _("Last modified")};
    for (const wxString& column : columns)
        m_listCat->AppendColumn(column);
    for (size_t i = 0; i < m_catalogFiles.size(); ++i) {
        const CatalogFileStatistics statistics = projects.Statistics(project, m_catalogFiles[i]);
        const long row =
            m_listCat->InsertItem(long(i), m_catalogFiles[i], int(catalogstate(statistics)));
        // In the order of columns 1 to 4, so column 2 shows counts[1], the untranslated entries.
        const int counts[] = {statistics.all, statistics.untranslated, statistics.fuzzy,
                              statistics.badTokens};
        for (int column = 1; column <= 4; ++column)
            m_listCat->SetItem(row, column, wxString::Format("%i", counts[column - 1]));
        m_listCat->SetItem(row, 5, shownrevisiondate(statistics.lastModified));
    }
    fitcolumns(*m_listCat);
    m_listCat->Thaw();
}

bool ManagerFrame::EditProject(int project) {
    ProjectDlg dialog;
    // Loads the resource into the existing object, so the dialog remains a ProjectDlg and its
    // event table handles the browse button.
    wxXmlResource::Get()->LoadDialog(&dialog, this, "manager_prj_dlg");
    auto* dirs =
        new wxEditableListBox(&dialog, XRCID("prj_dirs"), _("Directories:"), wxDefaultPosition,
                              wxDefaultSize, wxEL_DEFAULT_STYLE, "editableListBox");
    // The placeholder exists only once the dialog is loaded, so the list is attached after
    // LoadDialog.
    wxXmlResource::Get()->AttachUnknownControl("prj_dirs", dirs, &dialog);
    ManagerProjects projects(config());
    wxTextCtrl* name = XRCCTRL(dialog, "prj_name", wxTextCtrl);
    name->SetValue(projects.Name(project));
    dirs->SetStrings(projects.Dirs(project));
    // Up to here nothing has been written, so cancelling leaves the project as it was;
    // OnNewProject takes the false as its cue to drop the new project.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    wxArrayString chosen;
    dirs->GetStrings(chosen);
    projects.Write(project, name->GetValue(), chosen);
    UpdateListPrj(project);
    UpdateListCat(project);
    return true;
}

void ManagerFrame::DeleteProject(int project) {
    ManagerProjects(config()).Delete(project);
    UpdateListPrj(0);
    // Compared after UpdateListPrj(0), which may have changed m_curPrj. When the current project 2
    // is deleted and project 0 is listed, 0 is now current and its catalogs are shown; without a
    // project 0, m_curPrj is still 2 and the catalog list is emptied.
    if (project == m_curPrj) {
        m_listCat->ClearAll();
        m_catalogFiles.Clear();
        m_curPrj = -1;
    } else {
        UpdateListCat(m_curPrj);
    }
}

void ManagerFrame::OnNewProject(wxCommandEvent&) {
    ManagerProjects projects(config());
    const int project = projects.FirstFree();
    if (project < 0)
        return;
    // A provisional entry to show behind the dialog. After OK or cancel the list is rebuilt from
    // the configuration, which replaces or removes it.
    m_listPrj->Append(_("<unnamed>"), asclientdata(project));
    m_curPrj = project;
    if (EditProject(project))
        projects.Kept(project);
    else
        DeleteProject(project);
}

void ManagerFrame::OnEditProject(wxCommandEvent&) {
    if (const int project = SelectedProject(); project >= 0)
        EditProject(project);
}

void ManagerFrame::OnDeleteProject(wxCommandEvent&) {
    const int project = SelectedProject();
    if (project >= 0 && wxMessageBox(_("Do you want to delete the project?"), _("Confirmation"),
                                     wxYES_NO | wxICON_QUESTION, this) == wxYES)
        DeleteProject(project);
}

void ManagerFrame::OnUpdateProject(wxCommandEvent&) {
    if (SelectedProject() < 0 ||
        wxMessageBox(_("Do you really want to do mass update of\nall catalogs in this project?"),
                     _("Confirmation"), wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    const wxBusyCursor busy;
    // A copy, because UpdateListCat replaces m_catalogFiles, and selecting another project during
    // the loop would call it.
    const wxArrayString files = m_catalogFiles;
    // The catalogs' tools keep the program's events flowing, and the manager may be closed
    // while they run.
    const wxWeakRef<ManagerFrame> self(this);
    for (const wxString& file : files) {
        // A catalog open in an editor is updated through its window, so that the window shows the
        // result; the others are updated as files.
        if (LexaroFrame* frame = LexaroFrame::Find(file)) {
            frame->UpdateCatalog(wxString());
            frame->RefreshControls();
        } else {
            updatecatalogfile(file);
        }
        // The weak reference turns null when the manager is destroyed. From then on no member may
        // be touched, and the remaining files are left without an update.
        if (!self)
            return;
    }
    UpdateListCat(-1);
}

void ManagerFrame::OnSelectProject(wxCommandEvent&) {
    if (const int project = SelectedProject(); project >= 0) {
        m_curPrj = project;
        UpdateListCat(project);
    }
}

void ManagerFrame::OnOpenCatalog(wxListEvent& event) {
    const long row = event.GetIndex();
    if (row < 0 || size_t(row) >= m_catalogFiles.size())
        return;
    if (LexaroFrame* frame = LexaroFrame::Create(m_catalogFiles[size_t(row)]))
        frame->Raise();
}

void ManagerFrame::OnQuit(wxCommandEvent&) {
    // The forced close cannot be vetoed.
    Close(true);
}

void ManagerFrame::OnPreferences(wxCommandEvent&) {
    PreferencesDialog dialog;
    dialog.init(this);
    dialog.TransferTo(&config());
    if (dialog.ShowModal() == wxID_OK)
        dialog.TransferFrom(&config());
}

void ProjectDlg::OnBrowse(wxCommandEvent&) {
    const wxString dir = wxDirSelector(_("Select directory"), wxString(), wxDD_DEFAULT_STYLE,
                                       wxDefaultPosition, this);
    wxEditableListBox* list = directorylist(*this);
    // A cancelled chooser returns an empty string.
    if (dir.empty() || !list)
        return;
    // The control hands over its strings only as a whole, so they are read, extended and set
    // again. The configuration changes only when EditProject sees OK.
    wxArrayString dirs;
    list->GetStrings(dirs);
    dirs.Add(dir);
    list->SetStrings(dirs);
}

// clang-format off
wxBEGIN_EVENT_TABLE(ManagerFrame, wxFrame)
    EVT_MENU(XRCID("prj_new"), ManagerFrame::OnNewProject)
    EVT_MENU(XRCID("prj_edit"), ManagerFrame::OnEditProject)
    EVT_MENU(XRCID("prj_delete"), ManagerFrame::OnDeleteProject)
    EVT_MENU(XRCID("prj_update"), ManagerFrame::OnUpdateProject)
    EVT_LISTBOX(XRCID("prj_list"), ManagerFrame::OnSelectProject)
    EVT_LIST_ITEM_ACTIVATED(XRCID("prj_files"), ManagerFrame::OnOpenCatalog)
    EVT_MENU(wxID_EXIT, ManagerFrame::OnQuit)
    EVT_MENU(wxID_PREFERENCES, ManagerFrame::OnPreferences)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(ProjectDlg, wxDialog)
    EVT_BUTTON(XRCID("adddir"), ProjectDlg::OnBrowse)
wxEND_EVENT_TABLE()
    // clang-format on
