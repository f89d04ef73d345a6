// The catalogs manager as a translator uses it: projects made in their dialog and kept across a
// restart, the catalogs of a project with their counts and state images, deleting projects, and
// the mass update with Debian's gettext tools, also over a file that cannot be read and over a
// catalog open in an editor window. Every test starts the whole application, so each runs in a
// process of its own.
#include <gtest/gtest.h>

#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/translation/editor/dialogscript.h"
#include "tests/wxprint.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <wx/confbase.h>
#include <wx/editlbox.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "cmn/gui/app/cmnapp.h"
#include "translation/catalog/editorlogic/catalogprojects.h"
#include "translation/catalog/po/catalog.h"
#include "translation/editor/edframe.h"
#include "translation/editor/managerframe.h"
#include "translation/editor/progressdlg.h"

namespace {

// A catalog of `all` entries of which the first `untranslated` have no translation.
wxString countedcatalog(int all, int untranslated) {
    // The entry with the empty msgid is the header, which the manager leaves out of its counts:
    // countedcatalog(4, 0) is listed with a total of 4. The fixed revision date is what the list's
    // last column is later compared with.
    wxString text = "msgid \"\"\nmsgstr \"\"\n\"PO-Revision-Date: 2024-03-01 10:00+0100\\n\"\n"
                    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    // The number in the msgid keeps the entries distinct. With all = 100 and untranslated = 33, s0
    // to s32 get an empty msgstr and s33 to s99 get "t". With all = 0 the catalog is its header
    // alone.
    for (int i = 0; i < all; ++i)
        text << "msgid \"s" << i << "\"\nmsgstr \"" << (i < untranslated ? "" : "t") << "\"\n\n";
    return text;
}

// A catalog of the sources in "src" beside its folder, which lack the string "New one".
const char* const sourcecatalog = "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: Demo\\n\"\n"
                                  "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                  "\"X-Lexaro-Basepath: ..\\n\"\n"
                                  "\"X-Lexaro-SearchPath-0: src\\n\"\n\n"
                                  "#: src/a.c:1\nmsgid \"Kept\"\nmsgstr \"Behalten\"\n";

// The same with a byte that is no UTF-8: the catalog cannot be read.
const std::string unreadablecatalog = std::string(sourcecatalog) + "msgid \"\xff\"\nmsgstr \"\"\n";
// The same with an entry that a merge left between conflict markers, which gettext's tools
// refuse from line 14 on.
const std::string conflictcatalog = std::string(sourcecatalog) +
                                    "\n#: src/a.c:2\nmsgid \"Gone\"\n<<<<<<< HEAD\n"
                                    "msgstr \"Weg\"\n=======\nmsgstr \"Fort\"\n>>>>>>> other\n";

std::string filebytes(const wxString& path) {
    // Binary mode keeps the bytes as they are on disk, so a comparison also notices a changed line
    // end or a byte that is not UTF-8.
    wxFFile file(path, "rb");
    std::string bytes(size_t(file.Length()), '\0');
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

void writebytes(const wxString& path, const std::string& bytes) {
    // Missing parent folders are made first, and folders that exist are no failure, so a test can
    // write "po/de.po" without preparing "po".
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0700, wxPATH_MKDIR_FULL);
    // Opening with "wb" empties a file that is already there. The file closes when the function
    // returns, so the program under test finds the whole content.
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

// A project folder "<name>" in the test's folder with its sources and catalogs.
struct ProjectFolder {
    ProjectFolder(const ConfigFolder& folder, const wxString& name) : root(folder.Path(name)) {
        // The source has two strings and sourcecatalog knows "Kept" alone, so an update from these
        // sources adds exactly one entry, "New one". The catalogs are left for each test to write.
        writebytes(Path("src/a.c"), "const char* a = _(\"Kept\");\n"
                                    "const char* b = _(\"New one\");\n");
    }
    wxString Path(const wxString& name) const { return root + "/" + name; }

    wxString root;
};

// The event goes straight to the frame's handler, without a click on a menu. ProcessEvent returns
// after the handler has finished, including any modal dialog it runs, so the answers to its
// dialogs must be prepared before this call.
void command(wxFrame* frame, const char* name) {
    wxCommandEvent event(wxEVT_MENU, XRCID(name));
    frame->GetEventHandler()->ProcessEvent(event);
    settle();
}

// The same for commands with a numeric id, such as wxID_EXIT, which needs no lookup by resource
// name.
void command(wxFrame* frame, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->GetEventHandler()->ProcessEvent(event);
    settle();
}

std::vector<wxString> projectnames(const ManagerFrame& manager) {
    std::vector<wxString> names;
    const wxListBox& list = *manager.GetProjectList();
    for (unsigned i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetString(i));
    return names;
}

// The rows of the catalog list: every column's text and the image.
std::vector<wxString> rows(const ManagerFrame& manager) {
    wxListCtrl& list = *manager.GetCatalogList();
    std::vector<wxString> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        // GetItem fills in what the mask asks for, for the row set as id. Without the image mask
        // the image number would not be fetched.
        wxListItem item;
        item.SetId(row);
        item.SetMask(wxLIST_MASK_IMAGE);
        list.GetItem(item);
        wxString text;
        // The texts are joined in column order with a bar after each, and the image number ends
        // the row. A catalog of four translated entries reads "path|4|0|0|0|date|2": total,
        // untranslated, fuzzy, bad tokens, date, image.
        for (int column = 0; column < list.GetColumnCount(); ++column)
            text << list.GetItemText(row, column) << "|";
        texts.push_back(text << item.GetImage());
    }
    return texts;
}

// Finds the list by its class, going depth first through the children, so it does not matter how
// deep the dialog nests it. The first one met is returned, null when there is none.
wxEditableListBox* directorylist(const wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* list = dynamic_cast<wxEditableListBox*>(child))
            return list;
        if (wxEditableListBox* list = directorylist(*child))
            return list;
    }
    return nullptr;
}

// The project dialog's step: the name and the directories typed in, then `answer`.
DialogScript::Step fillproject(const wxString& name, const wxArrayString& dirs,
                               int answer = wxID_OK) {
    // The values are captured by copy because the step runs later, when the dialog opens, and the
    // arguments of fillproject are gone by then.
    return [name, dirs, answer](wxDialog& dialog) {
        EXPECT_TRUE(control<wxButton>(&dialog, XRCID("adddir")));
        auto* list = directorylist(dialog);
        // ASSERT_TRUE leaves the lambda with a plain return, so a step that uses it must return
        // nothing.
        ASSERT_TRUE(list);
        control<wxTextCtrl>(&dialog, XRCID("prj_name"))->SetValue(name);
        list->SetStrings(dirs);
        // The fields are filled in whatever the answer is, so a cancelling step also leaves typed
        // values behind in the dialog.
        dialog.EndModal(answer);
    };
}

// Answers the project dialogs without showing them: each step fills one in and gives the
// answer.
class UnshownProjectDialogs : public wxModalDialogHook {
public:
    // The hook works from construction to destruction, so the object must live as long as the
    // commands whose dialogs it answers.
    UnshownProjectDialogs() { Register(); }
    ~UnshownProjectDialogs() override { Unregister(); }
    // Taken from the front, one for each project dialog. The step's result becomes the result of
    // ShowModal.
    std::deque<std::function<int(wxDialog&)>> steps;

protected:
    int Enter(wxDialog* dialog) override {
        // wxID_NONE tells the toolkit to show the dialog as usual. This is the way for dialogs
        // with another title, and for project dialogs once the steps have run out.
        if (steps.empty() || dialog->GetTitle() != "Edit project")
            return wxID_NONE;
        // The step is copied and removed before it runs: the copy keeps the function alive after
        // the pop, and a project dialog opened from within the step would get the next one.
        const auto step = steps.front();
        steps.pop_front();
        return step(*dialog);
    }
    // The base class demands this method; there is nothing to undo after a dialog.
    void Exit(wxDialog*) override {}
};

wxArrayString strings(std::initializer_list<wxString> texts) {
    wxArrayString result;
    for (const wxString& text : texts)
        result.Add(text);
    return result;
}

// A key of the written configuration, "(none)" when it is absent.
wxString storedkey(const ConfigFolder& folder, const wxString& key) {
    // The file is read anew at each call, so the result is what has been written to disk, not what
    // a running program holds in memory.
    wxFileInputStream in(folder.File());
    wxFileConfig config(in);
    // The default tells an absent key from one stored with an empty value.
    return config.Read(key, "(none)");
}

TEST(CatalogsManager, ProjectsMadeInTheDialogAreStored) {
    ConfigFolder folder;
    const ProjectFolder demo(folder, "demo");
    writebytes(demo.Path("po/de.po"), countedcatalog(4, 0).ToStdString());
    writebytes(demo.Path("po/fr.po"), countedcatalog(4, 4).ToStdString());
    runapplication({}, [&] {
        ManagerFrame* manager = ManagerFrame::Create();
        EXPECT_EQ(ManagerFrame::ms_instance, manager);
        EXPECT_EQ(manager->GetTitle(), "Lexaro - Catalogs manager");
        EXPECT_TRUE(projectnames(*manager).empty());
        UnshownProjectDialogs dialogs;
        // The step returns the answer instead of calling EndModal, because the hook keeps the
        // dialog from ever running modally.
        dialogs.steps.push_back([&](wxDialog& dialog) {
            control<wxTextCtrl>(&dialog, XRCID("prj_name"))->SetValue("Demo");
            directorylist(dialog)->SetStrings(strings({demo.Path("po")}));
            return wxID_OK;
        });
        dialogs.steps.push_back([&](wxDialog& dialog) {
            control<wxTextCtrl>(&dialog, XRCID("prj_name"))->SetValue("Tool");
            // The folder "src" holds a.c and no catalog, which is why the file list is expected
            // empty once this project is current.
            directorylist(dialog)->SetStrings(strings({demo.Path("src")}));
            return wxID_OK;
        });
        command(manager, "prj_new");
        // One command has used up exactly one step; the second step waits for the next prj_new.
        EXPECT_TRUE(dialogs.steps.size() == 1);
        EXPECT_EQ(projectnames(*manager), std::vector<wxString>{"Demo"});
        EXPECT_EQ(manager->GetCurrentProject(), 0);
        EXPECT_EQ(manager->GetCatalogFiles(),
                  strings({demo.Path("po/de.po"), demo.Path("po/fr.po")}));
        command(manager, "prj_new");
        EXPECT_EQ(projectnames(*manager), (std::vector<wxString>{"Demo", "Tool"}));
        EXPECT_EQ(manager->GetCurrentProject(), 1);
        EXPECT_TRUE(manager->GetCatalogFiles().empty());
        // SetSelection sends no event of its own, so the listbox event is sent by hand to make the
        // manager switch projects.
        manager->GetProjectList()->SetSelection(0);
        sendcommand(manager->GetProjectList(), wxEVT_LISTBOX);
        EXPECT_EQ(manager->GetCurrentProject(), 0);
        EXPECT_EQ(manager->GetCatalogFiles().size(), 2u);
        // The client size, not the outer size of the window, is what manager_w and manager_h are
        // expected to hold after the close.
        manager->SetClientSize(640, 360);
        settle();
        // The main frame's closing closes the manager.
    });
    EXPECT_FALSE(ManagerFrame::ms_instance);
    EXPECT_EQ(storedkey(folder, "lexaro/Manager/project_0/Name"), "Demo");
    EXPECT_EQ(storedkey(folder, "lexaro/Manager/project_0/Dirs"), demo.Path("po"));
    // This is the highest index in use, not a count: projects 0 and 1 give 1.
    EXPECT_EQ(storedkey(folder, "lexaro/Manager/max_project_num"), "1");
    // Project 1 was the newest, but the selection went back to project 0 before the close.
    EXPECT_EQ(storedkey(folder, "lexaro/manager_last_selected"), "0");
    EXPECT_EQ(storedkey(folder, "lexaro/manager_w"), "640");
    EXPECT_EQ(storedkey(folder, "lexaro/manager_h"), "360");
    EXPECT_EQ(storedkey(folder, "lexaro/manager_maximized"), "0");
}

// What the test before stored, read at the next start. (The toolkit keeps widgets that draw
// lists from one run to the next, which only one run in a process may use.)
TEST(CatalogsManager, StoredProjectsShowAtTheNextStart) {
    ConfigFolder folder;
    const ProjectFolder demo(folder, "demo");
    writebytes(demo.Path("po/de.po"), countedcatalog(4, 0).ToStdString());
    writebytes(demo.Path("po/fr.po"), countedcatalog(4, 4).ToStdString());
    // The keys repeat by hand what the program writes for the two projects, with manager_startup=1
    // added so that the start opens the manager.
    folder.Store("[lexaro]\nmanager_startup=1\nmanager_last_selected=0\nmanager_w=640\n"
                 "manager_h=360\nmanager_maximized=0\n[lexaro/Manager]\nmax_project_num=1\n"
                 "[lexaro/Manager/project_0]\nName=Demo\nDirs=" +
                 demo.Path("po") +
                 "\n[lexaro/Manager/project_1]\nName=Tool\nDirs=" + demo.Path("src") + "\n");
    runapplication({}, [&] {
        choose(7500);
        // The manager is looked up and not created here: the program's own start has to have
        // opened it, and without an editor window beside it.
        ManagerFrame* manager = ManagerFrame::ms_instance;
        ASSERT_TRUE(manager);
        EXPECT_TRUE(manager->IsShown());
        EXPECT_TRUE(LexaroFrame::ms_instances.empty());
        EXPECT_EQ(projectnames(*manager), (std::vector<wxString>{"Demo", "Tool"}));
        EXPECT_EQ(manager->GetProjectList()->GetSelection(), 0);
        EXPECT_EQ(manager->GetClientSize(), wxSize(640, 360));
        // Both catalogs have four entries. None untranslated gives image 2, all four untranslated
        // give image 0.
        EXPECT_EQ(rows(*manager), (std::vector<wxString>{
                                      demo.Path("po/de.po") + "|4|0|0|0|2024-03-01 10:00+0100|2",
                                      demo.Path("po/fr.po") + "|4|4|0|0|2024-03-01 10:00+0100|0"}));
        // The editor window's command raises the one manager.
        LexaroFrame* editor = LexaroFrame::Create(wxString());
        ASSERT_TRUE(editor);
        command(editor, "menu_manager");
        EXPECT_EQ(ManagerFrame::ms_instance, manager);
        // The editor window's write of a catalog lists it again with its new counts.
        wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, manager->GetCatalogList()->GetId());
        // Row 1 is fr.po, the catalog without translations, and activating it opens an editor
        // window on that file.
        activate.m_itemIndex = 1;
        manager->GetCatalogList()->GetEventHandler()->ProcessEvent(activate);
        settle();
        LexaroFrame* catalog = LexaroFrame::Find(demo.Path("po/fr.po"));
        ASSERT_TRUE(catalog);
        // The text and the translated flag are set separately; with both set on all four entries
        // the untranslated count can fall from 4 to 0.
        for (size_t i = 0; i < catalog->GetCatalog()->GetCount(); ++i) {
            (*catalog->GetCatalog())[i].SetTranslation("x");
            (*catalog->GetCatalog())[i].SetTranslated(true);
        }
        // After a full second the write gives the file a later modification time even where times
        // are kept in whole seconds.
        wxSleep(1);
        EXPECT_TRUE(catalog->WriteCatalog(demo.Path("po/fr.po")));
        // The date is taken from the catalog in memory, so the check holds for whatever revision
        // date the write has set.
        EXPECT_EQ(rows(*manager)[1], demo.Path("po/fr.po") + "|4|0|0|0|" +
                                         catalog->GetCatalog()->Header().RevisionDate + "|2");
        // Leaving the manager does not close the editor windows, which are closed separately
        // below.
        command(manager, wxID_EXIT);
        EXPECT_FALSE(ManagerFrame::ms_instance);
        // The editor windows may still be checking their entries.
        MessageRecorder messages;
        EXPECT_TRUE(LexaroFrame::closealllexaroframes());
        settle();
        // Pending log messages are brought out while the recorder still exists to take them; later
        // they would appear outside its reach.
        wxLog::FlushActive();
    });
}

TEST(CatalogsManager, ShowsTheCountsAndTheStateOfEveryCatalog) {
    ConfigFolder folder;
    // On Linux the backslash is an ordinary character, so "po\win" is one folder. It shows that
    // the cache's group names must replace a backslash as well as a slash.
    const wxString dir = folder.Path("po\\win");
    // This catalog and the next stand on both sides of a limit: 33 of 100 untranslated still gives
    // image 1, 34 of 100 gives image 0.
    writebytes(dir + "/a-amber.po", countedcatalog(100, 33).ToStdString());
    writebytes(dir + "/b-red.po", countedcatalog(100, 34).ToStdString());
    writebytes(dir + "/c-green.po", countedcatalog(5, 0).ToStdString());
    // With no entries at all nothing is untranslated, so the image is 2, as for a finished
    // catalog.
    writebytes(dir + "/d-empty.po", countedcatalog(0, 0).ToStdString());
    writebytes(dir + "/e-unreadable.po", unreadablecatalog);
    runapplication({}, [&] {
        // The project goes into the running program's configuration before the manager is created,
        // because the manager's list is checked right after Create.
        ManagerProjects(*wxConfigBase::Get()).Write(0, "Colours", strings({dir}));
        ManagerFrame* manager = ManagerFrame::Create();
        const wxString date = "2024-03-01 10:00+0100";
        EXPECT_EQ(rows(*manager),
                  (std::vector<wxString>{dir + "/a-amber.po|100|33|0|0|" + date + "|1",
                                         dir + "/b-red.po|100|34|0|0|" + date + "|0",
                                         dir + "/c-green.po|5|0|0|0|" + date + "|2",
                                         dir + "/d-empty.po|0|0|0|0|" + date + "|2",
                                         dir + "/e-unreadable.po|0|0|0|0|?|0"}));
        wxListCtrl& list = *manager->GetCatalogList();
        std::vector<wxString> headers;
        for (int column = 0; column < list.GetColumnCount(); ++column) {
            wxListItem item;
            item.SetMask(wxLIST_MASK_TEXT);
            list.GetColumn(column, item);
            headers.push_back(item.GetText());
        }
        EXPECT_EQ(headers, (std::vector<wxString>{"Catalog", "Total", "Untrans", "Fuzzy",
                                                  "Bad Tokens", "Last modified"}));
        // Column 4, counted from 0, is "Bad Tokens"; it must be at least as wide as its own title.
        EXPECT_GE(list.GetColumnWidth(4), list.GetTextExtent("Bad Tokens").x);
        // The reader's complaints about the unreadable file are not shown.
        EXPECT_EQ(loglines("UTF-8"), 0);
        savescreenshot(manager, "catalogsmanager");
    });
    // The expected group name is built from the path by turning each slash and backslash into an
    // underscore, so that ".../po\win/b-red.po" ends as "_po_win_b-red.po". A slash left in would
    // split the key into deeper groups.
    wxString group = folder.Path("po\\win/b-red.po");
    group.Replace("/", "_");
    group.Replace("\\", "_");
    EXPECT_EQ(storedkey(folder, "lexaro/Manager/project_0/FilesCache/" + group + "/untranslated"),
              "34");
    EXPECT_EQ(filescachegroup(0, folder.Path("po\\win/b-red.po")),
              "lexaro/Manager/project_0/FilesCache/" + group + "/");
    EXPECT_TRUE(group.StartsWith("_tmp_pellaro-gui-"));
    EXPECT_TRUE(group.EndsWith("_po_win_b-red.po"));
    wxString unreadable = folder.Path("po\\win/e-unreadable.po");
    unreadable.Replace("/", "_");
    unreadable.Replace("\\", "_");
    // A catalog that could not be read leaves no count in the cache, although the list shows zeros
    // for it.
    EXPECT_EQ(storedkey(folder, "lexaro/Manager/project_0/FilesCache/" + unreadable + "/all"),
              "(none)");
}

TEST(CatalogsManager, OverlappingFoldersListAFileTwice) {
    ConfigFolder folder;
    writebytes(folder.Path("tree/de.po"), countedcatalog(2, 0).ToStdString());
    writebytes(folder.Path("tree/sub/fr.po"), countedcatalog(2, 0).ToStdString());
    // A colon separates the folders in Dirs. The second lies inside the first.
    folder.Store("[lexaro/Manager/project_0]\nName=Twice\nDirs=" + folder.Path("tree") + ":" +
                 folder.Path("tree/sub") + "\n");
    runapplication({}, [&] {
        const ManagerFrame* manager = ManagerFrame::Create();
        // Each folder is searched with its subfolders, in the order of Dirs: "tree" gives de.po
        // and sub/fr.po, then "tree/sub" gives fr.po again. Duplicates stay in the list.
        EXPECT_EQ(manager->GetCatalogFiles(),
                  strings({folder.Path("tree/de.po"), folder.Path("tree/sub/fr.po"),
                           folder.Path("tree/sub/fr.po")}));
        EXPECT_EQ(manager->GetCatalogList()->GetItemCount(), 3);
    });
}

// The name of the project in the program's configuration, "(none)" when it has none.
wxString storedname(int project) {
    // This asks the running program's configuration, not the file, so it belongs inside
    // runapplication; storedkey is the counterpart for what was written.
    return wxConfigBase::Get()->Read(wxString::Format("lexaro/Manager/project_%i/Name", project),
                                     "(none)");
}

// Projects 0 and 2, each with a catalog in a folder of its own; project 2 shown.
void storetwoprojects(const ConfigFolder& folder) {
    writebytes(folder.Path("zero/de.po"), countedcatalog(1, 0).ToStdString());
    writebytes(folder.Path("two/fr.po"), countedcatalog(1, 0).ToStdString());
    // Index 1 is left free, and max_project_num is 2 because it names the highest index although
    // there are two projects.
    folder.Store("[lexaro]\nmanager_last_selected=2\n[lexaro/Manager]\nmax_project_num=2\n"
                 "[lexaro/Manager/project_0]\nName=Zero\nDirs=" +
                 folder.Path("zero") +
                 "\n[lexaro/Manager/project_2]\nName=Two\nDirs=" + folder.Path("two") + "\n");
}

TEST(CatalogsManager, DeletingTheShownProjectShowsProjectZeroAndThenNothing) {
    ConfigFolder folder;
    storetwoprojects(folder);
    runapplication({}, [&] {
        ManagerFrame* manager = ManagerFrame::Create();
        // The current project is given by its stored index: project 2 stands in row 1 of the list.
        EXPECT_EQ(manager->GetCurrentProject(), 2);
        EXPECT_EQ(manager->GetCatalogFiles(), strings({folder.Path("two/fr.po")}));
        MessageRecorder messages;
        // The answer must be in place before the command, which asks while it runs. No leaves both
        // projects as they were.
        messages.answers = {wxID_NO};
        command(manager, "prj_delete");
        EXPECT_EQ(messages.messages, std::vector<wxString>{"Do you want to delete the project?"});
        EXPECT_EQ(projectnames(*manager), (std::vector<wxString>{"Zero", "Two"}));
        messages.answers = {wxID_YES};
        command(manager, "prj_delete");
        EXPECT_EQ(projectnames(*manager), std::vector<wxString>{"Zero"});
        EXPECT_EQ(manager->GetProjectList()->GetSelection(), 0);
        EXPECT_EQ(manager->GetCurrentProject(), 0);
        EXPECT_EQ(manager->GetCatalogFiles(), strings({folder.Path("zero/de.po")}));
        EXPECT_EQ(manager->GetCatalogList()->GetItemCount(), 1);
        EXPECT_EQ(storedname(2), "(none)");
        messages.answers = {wxID_YES};
        command(manager, "prj_delete");
        EXPECT_TRUE(projectnames(*manager).empty());
        // With the last project gone the index is -1, and the catalog list loses its columns as
        // well as its rows.
        EXPECT_EQ(manager->GetCurrentProject(), -1);
        EXPECT_TRUE(manager->GetCatalogFiles().empty());
        EXPECT_EQ(manager->GetCatalogList()->GetItemCount(), 0);
        EXPECT_EQ(manager->GetCatalogList()->GetColumnCount(), 0);
        EXPECT_EQ(storedname(0), "(none)");
        // Without a selected project the commands do nothing.
        for (const char* name : {"prj_edit", "prj_delete", "prj_update"})
            command(manager, name);
        // The three questions are the deletion refused and the two confirmed. The commands sent
        // without a project have added none.
        EXPECT_EQ(messages.messages.size(), 3u);
    });
    // Neither the projects nor their cached counts are written.
    EXPECT_EQ(folder.Text().Find("Manager/project_"), wxNOT_FOUND) << folder.Text();
}

TEST(CatalogsManager, CancellingANewProjectTakesItsIndexBack) {
    ConfigFolder folder;
    storetwoprojects(folder);
    runapplication({}, [&] {
        ManagerFrame* manager = ManagerFrame::Create();
        DialogScript script;
        script.Then("Edit project", [&](wxDialog& dialog) {
            // The new project stands in the list while its dialog is open.
            EXPECT_EQ(projectnames(*manager), (std::vector<wxString>{"Zero", "Two", "<unnamed>"}));
            // The new project takes the lowest free index, 1, although its row stands last while
            // the dialog is open.
            EXPECT_EQ(manager->GetCurrentProject(), 1);
            // "<unnamed>" is the list's text for a project without a name; the name field itself
            // starts empty.
            EXPECT_EQ(control<wxTextCtrl>(&dialog, XRCID("prj_name"))->GetValue(), "");
            control<wxTextCtrl>(&dialog, XRCID("prj_name"))->SetValue("Typed");
            dialog.EndModal(wxID_CANCEL);
        });
        command(manager, "prj_new");
        EXPECT_EQ(projectnames(*manager), (std::vector<wxString>{"Zero", "Two"}));
        EXPECT_EQ(manager->GetCurrentProject(), 0);
        EXPECT_EQ(storedname(1), "(none)");
        // Index 1 lies below the highest, so neither making nor cancelling the project changes the
        // 2.
        EXPECT_EQ(wxConfigBase::Get()->Read("lexaro/Manager/max_project_num", -1L), 2);
        // The next new project takes the free index; one past the highest raises it.
        script.Then("Edit project", fillproject("One", strings({})));
        command(manager, "prj_new");
        script.Then("Edit project", fillproject("Three", strings({folder.Path("two")})));
        command(manager, "prj_new");
        // "One" fills the gap at index 1, "Three" gets index 3 and raises the maximum to 3. The
        // finished list follows the indexes, not the order of making.
        EXPECT_EQ(projectnames(*manager), (std::vector<wxString>{"Zero", "One", "Two", "Three"}));
        EXPECT_EQ(wxConfigBase::Get()->Read("lexaro/Manager/max_project_num", -1L), 3);
        // The default "-" shows that an empty folder list is stored as an empty value and not left
        // out.
        EXPECT_EQ(wxConfigBase::Get()->Read("lexaro/Manager/project_1/Dirs", "-"), "");
        // Editing shows what is stored.
        script.Then("Edit project", [](wxDialog& dialog) {
            EXPECT_EQ(control<wxTextCtrl>(&dialog, XRCID("prj_name"))->GetValue(), "Three");
            wxArrayString dirs;
            directorylist(dialog)->GetStrings(dirs);
            EXPECT_EQ(dirs.size(), 1u);
            dialog.EndModal(wxID_CANCEL);
        });
        command(manager, "prj_edit");
        // Four dialogs were shown: the cancelled new project, "One", "Three" and the edit.
        EXPECT_EQ(script.shown.size(), 4u);
    });
}

TEST(CatalogsManager, TheMassUpdateLeavesUnreadableCatalogsAndOtherFilesByteForByte) {
    ConfigFolder folder;
    const ProjectFolder demo(folder, "demo");
    writebytes(demo.Path("po/de.po"), sourcecatalog);
    // With show_summary=0 the update opens no summary dialogs, so the messages are the question
    // and the reader's report.
    folder.Store("[lexaro]\nshow_summary=0\n[lexaro/Manager/project_0]\nName=Demo\nDirs=" +
                 demo.Path("po") + "\n");
    struct Case {
        const char* file;
        std::string bytes;
        wxString told; // a part of the reader's message
    };
    const Case cases[] = {
        {"po/broken.po", unreadablecatalog, "broken.po"},
        {"po/conflict.po", conflictcatalog,
         "Line 14 of file '" + demo.Path("po/conflict.po") + "' cannot be read"},
        {"po/notes.po", "Notes for the translators\n\nKeep the texts short.\n",
         "File '" + demo.Path("po/notes.po") + "' holds no catalog: line 1 could not be read."},
    };
    runapplication({}, [&] {
        ManagerFrame* manager = ManagerFrame::Create();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            writebytes(demo.Path(c.file), c.bytes);
            // The manager listed the folder before this file was written, so the list is renewed
            // to bring the file into the update.
            manager->UpdateListCat(-1);
            // A recorder for each case makes the message indexes and the count below start from
            // zero.
            MessageRecorder messages;
            messages.answers = {wxID_YES};
            command(manager, "prj_update");
            ASSERT_FALSE(messages.messages.empty());
            EXPECT_EQ(messages.messages[0],
                      "Do you really want to do mass update of\nall catalogs in this project?");
            EXPECT_EQ(filebytes(demo.Path(c.file)), c.bytes);
            const std::string updated = filebytes(demo.Path("po/de.po"));
            EXPECT_NE(updated.find("msgid \"New one\""), std::string::npos) << updated;
            EXPECT_FALSE(wxFileExists(demo.Path("po/de.mo")));
            // The unreadable file shows "?" as its date, whereas de.po shows an empty one because
            // its header has no revision date. One of its two entries is untranslated, which gives
            // image 0.
            std::vector<wxString> expected{demo.Path(c.file) + "|0|0|0|0|?|0",
                                           demo.Path("po/de.po") + "|2|1|0|0||0"};
            // The list is in the order of the paths: broken.po and conflict.po come before de.po,
            // notes.po after it.
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(rows(*manager), expected);
            // The reader tells why the file was left alone.
            wxLog::FlushActive();
            // The question and one report make two messages. The check comes first because the
            // next line reads the second.
            ASSERT_EQ(messages.messages.size(), 2u);
            EXPECT_NE(messages.messages[1].Find(c.told), wxNOT_FOUND) << messages.messages[1];
            // The file goes away so that the next round meets de.po and its own file alone.
            wxRemoveFile(demo.Path(c.file));
        }
    });
}

TEST(CatalogsManager, TheMassUpdateUpdatesAnOpenCatalogInItsWindowWithoutWriting) {
    ConfigFolder folder;
    const ProjectFolder demo(folder, "demo");
    writebytes(demo.Path("po/de.po"), sourcecatalog);
    folder.Store("[lexaro]\nshow_summary=0\n[lexaro/Manager/project_0]\nName=Demo\nDirs=" +
                 demo.Path("po") + "\n");
    runapplication({}, [&] {
        ManagerFrame* manager = ManagerFrame::Create();
        wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, manager->GetCatalogList()->GetId());
        // Row 0 is de.po, the project's single catalog. Opening it before the update is what makes
        // the update work on the window's copy.
        activate.m_itemIndex = 0;
        manager->GetCatalogList()->GetEventHandler()->ProcessEvent(activate);
        settle();
        ASSERT_EQ(LexaroFrame::ms_instances.size(), 1u);
        LexaroFrame* editor = LexaroFrame::ms_instances[0];
        EXPECT_EQ(editor->GetFileName(), demo.Path("po/de.po"));
        EXPECT_EQ(editor->GetCatalog()->GetCount(), 1u);
        MessageRecorder messages;
        messages.answers = {wxID_YES};
        command(manager, "prj_update");
        // The new entry is in the window's catalog, which grows from 1 to 2, while the file keeps
        // its bytes until the translator saves.
        EXPECT_EQ(filebytes(demo.Path("po/de.po")), sourcecatalog);
        EXPECT_EQ(editor->GetCatalog()->GetCount(), 2u);
        EXPECT_TRUE(editor->IsModified());
        EXPECT_TRUE(editor->GetTitle().EndsWith(" (modified)")) << editor->GetTitle();
        EXPECT_EQ(LexaroFrame::ms_instances.size(), 1u);
        // The catalog is still modified at this point, so a No stands ready for a question about
        // saving when the window closes.
        messages.answers = {wxID_NO};
        editor->Close();
        settle();
    });
}

// The progress windows that are shown.
int shownprogress() {
    int shown = 0;
    // Progress windows that exist but are hidden do not count, nor do other top-level windows, for
    // which the cast gives null.
    for (const wxWindow* window : wxTopLevelWindows)
        shown += dynamic_cast<const ProgressDlg*>(window) && window->IsShown() ? 1 : 0;
    return shown;
}

// Each catalog's summary of a mass update comes once the progress window of its scan has gone,
// so that nothing covers it or keeps it from the keyboard and the mouse.
// The second catalog's file has become a folder by the time it is written: the update tells
// the file and the reason, and leaves the folder as it is.
TEST(CatalogsManager, TheSummaryOfAMassUpdateIsNotCoveredByItsProgressAndAFailedWriteIsTold) {
    ConfigFolder folder;
    const ProjectFolder demo(folder, "demo");
    writebytes(demo.Path("po/de.po"), sourcecatalog);
    writebytes(demo.Path("po/fr.po"), sourcecatalog);
    // Without show_summary=0 here, the update shows a summary for each catalog.
    folder.Store("[lexaro/Manager/project_0]\nName=Demo\nDirs=" + demo.Path("po") + "\n");
    runapplication({}, [&] {
        ManagerFrame* manager = ManagerFrame::Create();
        DialogScript script;
        script.messageAnswer = wxID_YES;
        std::vector<int> progressAtSummary;
        const wxString french = demo.Path("po/fr.po");
        // One step is queued for each summary, de.po first and fr.po second. The loop variable is
        // captured by copy because the steps run after the loop has ended.
        for (int catalog = 0; catalog < 2; ++catalog)
            script.Then("Update summary", [&, catalog](wxDialog& summary) {
                // The number is taken while the summary is open and checked after the update, when
                // both summaries have been answered.
                progressAtSummary.push_back(shownprogress());
                EXPECT_TRUE(summary.IsEnabled());
                EXPECT_EQ(XRCCTRL(summary, "new_strings", wxListBox)->GetStrings(),
                          wxArrayString(1, "New one"));
                // The update waits for this dialog before it writes the catalog, so replacing
                // fr.po by a folder now makes the write that follows fail.
                if (catalog == 1) {
                    EXPECT_TRUE(wxRemoveFile(french));
                    EXPECT_TRUE(wxMkdir(french));
                }
                summary.EndModal(wxID_OK);
            });
        command(manager, "prj_update");
        // The report of the failed write may still be pending in the log; flushing puts it into
        // script.shown before that is examined.
        wxLog::FlushActive();
        EXPECT_EQ(progressAtSummary, (std::vector<int>{0, 0}));
        EXPECT_EQ(shownprogress(), 0);
        // The failure with fr.po does not undo the first catalog, which was written with its new
        // entry.
        const std::string updated = filebytes(demo.Path("po/de.po"));
        EXPECT_NE(updated.find("msgid \"New one\""), std::string::npos) << updated;
        EXPECT_TRUE(wxDirExists(french));
        ASSERT_FALSE(script.shown.empty());
        EXPECT_EQ(script.shown.back(), "Error|File '" + french +
                                           "' could not be written.\n\nReason: The name is that "
                                           "of a folder.");
    });
}

} // namespace

#include "tests/translation/editor/toolmain.h"
