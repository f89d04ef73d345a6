// The translation tool's dialog resources and images, compiled into the program: every resource
// loads, and every control, menu item and tool that the windows use is found by its name.
#include <gtest/gtest.h>

#include "tests/gui/apprunner.h"
#include "tests/translation/editor/dialogscript.h"
#include "tests/wxprint.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>
#include <wx/artprov.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

#include "translation/editor/lexaroimages.h"

namespace {

// Checks that the dialogs, menus, toolbars and images built into the program can be loaded and
// carry the names, labels and sizes expected of them. A table pairs each XRC resource with its
// kind and the names it must contain; the kind decides how the resource is loaded, searched and
// freed. Further tests look at menu labels, at image sizes and transparency, and at icons read
// from a data folder. The checks run inside runapplication, because they need the application's
// main frame and its loaded resources.
enum class Kind { MenuBar, ToolBar, Dialog, Panel };

// One row of the table. The kind must match the element in the resource, since it selects both the
// wxXmlResource call and the class the result is cast to.
struct Resource {
    const char* file;
    Kind kind;
    const char* name;
    std::vector<const char*> controls;
};

// Shared by the main menu and the translation frame's menu, so a name added here is required of
// both.
const std::vector<const char*> editMenuItems = {"menu_insert_orig", "menu_find", "menu_fuzzy",
                                                "menu_comment", "wxID_PREFERENCES"};
// Shared by the two preferences dialogs. Each row of the table adds the names that only its own
// dialog has, such as that of its notebook.
const std::vector<const char*> prefsControls = {
    "user_name",     "user_email",      "ui_language",     "compile_mo",
    "show_summary",  "manager_startup", "focus_to_text",   "comment_window_editable",
    "crlf_format",   "keep_crlf",       "ext_editor",      "open_editor_immediately",
    "use_font_list", "fontname_list",   "fontpicker_list", "use_font_text",
    "fontname_text", "fontpicker_text", "parsers_list",    "parser_new",
    "parser_edit",   "parser_delete",   "tm_page",         "enable_spellchecking",
    "wxID_OK",       "wxID_CANCEL"};
const std::vector<const char*> parserControls = {
    "parser_language", "parser_extensions", "parser_command", "parser_keywords",
    "parser_files",    "parser_charset",    "wxID_OK",        "wxID_CANCEL"};
// Shared by the three summary dialogs, which must therefore all keep the same control names.
const std::vector<const char*> summaryControls = {"notebook",    "new_strings", "obsolete_strings",
                                                  "items_count", "wxID_OK",     "wxID_CANCEL"};

// Both lists are taken by value, so the shared list stays as it was for the next row. The 26
// preferences names joined with "notebook" give 27.
std::vector<const char*> with(std::vector<const char*> names, std::vector<const char*> more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// This table is built from the lists above when the program starts. Objects of one source file are
// initialised in the order they are defined, so those lists must stay above it.
const Resource resources[] = {
    {"menus.xrc", Kind::MenuBar, "mainmenu",
     with(editMenuItems, {"menu_manager",        "menu_new",
                          "menu_new_from_pot",   "wxID_OPEN",
                          "wxID_SAVE",           "wxID_SAVEAS",
                          "menu_export",         "close_frame",
                          "wxID_EXIT",           "menu_references",
                          "menu_update",         "menu_update_from_pot",
                          "menu_auto_translate", "menu_purge_deleted",
                          "menu_catsettings",    "menu_fullscreen",
                          "menu_quotes",         "menu_lines",
                          "menu_comment_win",    "menu_auto_comments_win",
                          "menu_shaded",         "menu_help",
                          "wxID_ABOUT"})},
    {"prefs.xrc", Kind::Dialog, "preferences", with(prefsControls, {"notebook"})},
    {"prefs.xrc", Kind::Dialog, "edit_parser", parserControls},
    {"progress.xrc", Kind::Dialog, "parser_progress", {"info", "progress", "wxID_CANCEL"}},
    {"settings.xrc",
     Kind::Dialog,
     "settings",
     {"prj_name", "team_name", "team_email", "language", "country", "charset",
      "source_code_charset", "plural_forms", "basepath", "paths", "keywords", "wxID_OK",
      "wxID_CANCEL"}},
    {"summary.xrc", Kind::Dialog, "summary", summaryControls},
    {"toolbar.xrc",
     Kind::ToolBar,
     "toolbar",
     {"wxID_OPEN", "wxID_SAVE", "menu_update", "menu_fuzzy", "menu_comment", "menu_fullscreen"}},
    {"find.xrc",
     Kind::Dialog,
     "find_frame",
     {"string_to_find", "case_sensitive", "from_first", "whole_words", "in_orig", "in_trans",
      "in_comments", "in_auto_comments", "wxID_CLOSE", "find_prev", "find_next"}},
    {"comment.xrc", Kind::Dialog, "comment_dlg", {"comment", "wxID_OK", "wxID_CANCEL", "clear"}},
    {"fileview.xrc", Kind::ToolBar, "fileview_toolbar", {"edit_file", "references"}},
    {"manager.xrc", Kind::Panel, "manager_panel", {"prj_list", "prj_files"}},
    {"manager.xrc",
     Kind::ToolBar,
     "manager_toolbar",
     {"prj_new", "prj_edit", "prj_delete", "prj_update"}},
    {"manager.xrc",
     Kind::Dialog,
     "manager_prj_dlg",
     {"prj_name", "prj_dirs", "adddir", "wxID_OK", "wxID_CANCEL"}},
    {"manager.xrc", Kind::MenuBar, "manager_menu", {"wxID_PREFERENCES", "wxID_EXIT"}},
    {"menus_translationframe.xrc", Kind::MenuBar, "menutranslationframe",
     with(editMenuItems, {"menu_createlanguage",
                          "wxID_OPEN",
                          "wxID_SAVE",
                          "wxID_SAVEAS",
                          "menu_export",
                          "close_frame",
                          "wxID_EXIT",
                          "menu_gotonext",
                          "menu_gotoprev",
                          "menu_gotonextbad",
                          "menu_gotoprevbad",
                          "menu_mergewitholdpo",
                          "menu_mergewitholdpoandobsolete",
                          "menu_checktranslations",
                          "menu_apply",
                          "menu_purge_deleted",
                          "menu_fullscreen",
                          "menu_quotes",
                          "menu_lines",
                          "menu_comment_win",
                          "menu_shaded",
                          "menu_help",
                          "wxID_ABOUT"})},
    {"toolbar_translationframe.xrc",
     Kind::ToolBar,
     "toolbar_translator",
     {"wxID_OPEN", "wxID_SAVE", "menu_fuzzy", "menu_comment", "menu_fullscreen"}},
    {"prefs_translationframe.xrc", Kind::Dialog, "preferences_translator",
     with(prefsControls, {"notebook_translator", "parsers_page"})},
    {"summary_translationframe.xrc", Kind::Dialog, "summary_translationframe", summaryControls},
    {"summary_inclusion.xrc", Kind::Dialog, "summary_inclusion", summaryControls},
};

// Whether the loaded resource has the named control, item or tool.
bool hasname(wxObject* loaded, Kind kind, const char* name) {
    // XRCID gives the same number for the same name throughout the run, and turns stock names such
    // as wxID_OPEN into the toolkit's own ids. One lookup therefore serves both sorts of name.
    const int id = XRCID(name);
    switch (kind) {
    case Kind::MenuBar:
        // FindItem searches submenus too, so the table need not say in which menu an item stands.
        return static_cast<wxMenuBar*>(loaded)->FindItem(id) != nullptr;
    case Kind::ToolBar: {
        auto* toolbar = static_cast<wxToolBar*>(loaded);
        // FindById looks through the toolbar's tools; FindWindow then looks for a control that
        // sits on the toolbar as a child window.
        return toolbar->FindById(id) != nullptr || toolbar->FindWindow(id) != nullptr;
    }
    // Dialogs and panels are both searched as plain windows, through all their descendants.
    default: {
        // A placeholder for a control made later is found by the name of its container.
        auto* window = static_cast<wxWindow*>(loaded);
        // If "keywords" has no window with its id, for example, a window named
        // "keywords_container" counts as found.
        return window->FindWindow(id) || window->FindWindow(wxString(name) + "_container");
    }
    }
}

// Gives null when the resource cannot be loaded, so the caller must check before it searches or
// releases the result.
wxObject* load(const Resource& resource, wxFrame* parent) {
    wxXmlResource& xrc = *wxXmlResource::Get();
    switch (resource.kind) {
    case Kind::MenuBar:
        // The menu bar gets no parent and is attached to no frame, which leaves it to the caller
        // to delete.
        return xrc.LoadMenuBar(nullptr, resource.name);
    case Kind::ToolBar:
        return xrc.LoadToolBar(parent, resource.name);
    case Kind::Panel:
        return xrc.LoadPanel(parent, resource.name);
    case Kind::Dialog:
        return xrc.LoadDialog(parent, resource.name);
    }
    return nullptr;
}

// Must be given the kind the object was loaded with. A menu bar attached to no frame is deleted
// directly, while the other kinds are windows and go through Destroy, which lets the toolkit put
// off the deletion of a dialog until it is idle.
void release(wxObject* loaded, Kind kind) {
    if (kind == Kind::MenuBar)
        delete loaded;
    else
        static_cast<wxWindow*>(loaded)->Destroy();
}

TEST(Resources, EveryResourceLoadsWithItsNamedControls) {
    ConfigFolder folder;
    // The script has no steps: it is there to record dialogs that appear during the loading. It is
    // declared outside the run so that its record can be read afterwards.
    DialogScript errors;
    runapplication({}, [] {
        auto* parent = new wxFrame(g_frame, wxID_ANY, "parent");
        for (const Resource& resource : resources) {
            wxObject* loaded = load(resource, parent);
            // This must stop the test, because the search below casts and dereferences the
            // pointer. A missing name is only noted, so one run reports all of them.
            ASSERT_NE(loaded, nullptr) << resource.name;
            for (const char* name : resource.controls)
                EXPECT_TRUE(hasname(loaded, resource.kind, name)) << resource.name << " " << name;
            release(loaded, resource.kind);
        }
        parent->Destroy();
        // Destroy only marks frames and dialogs for deletion. The idle step deletes them here,
        // while the application is still running.
        wxTheApp->ProcessIdle();
    });
    // A dialog shown at any point of the run, such as an error report about a resource, would
    // appear in this list.
    EXPECT_EQ(errors.shown, std::vector<wxString>{});
}

// Gives null for a name the bar does not have, so it is meant for items that must exist.
wxMenuItem* item(wxMenuBar& bar, const char* name) {
    return bar.FindItem(XRCID(name));
}

// On Linux: Preferences in the Edit menu, F1 for help, Alt+C and Alt+U, Alt+F4 for Exit.
TEST(Resources, TheMenusCarryTheUnixVariants) {
    ConfigFolder folder;
    runapplication({}, [] {
        // No frame takes this menu bar over, so the pointer owns it and deletes it at the end of
        // the body.
        std::unique_ptr<wxMenuBar> bar(wxXmlResource::Get()->LoadMenuBar("mainmenu"));
        ASSERT_NE(bar, nullptr);
        const std::vector<wxString> titles = {"&File", "&Edit", "C&atalog", "&View", "&Help"};
        // The count is checked first because the loop asks for a label at every index up to it.
        ASSERT_EQ(bar->GetMenuCount(), titles.size());
        for (size_t i = 0; i < titles.size(); ++i)
            EXPECT_EQ(bar->GetMenuLabel(i), titles[i]);
        // The label is the raw text: an ampersand marks the mnemonic letter, and what follows the
        // tab is the shortcut. A change to either one fails the comparison.
        EXPECT_EQ(item(*bar, "menu_insert_orig")->GetItemLabel(),
                  "Copy original to translation field\tAlt+C");
        EXPECT_EQ(item(*bar, "menu_fuzzy")->GetItemLabel(), "Translation is &fuzzy\tAlt+U");
        EXPECT_TRUE(item(*bar, "menu_fuzzy")->IsCheckable());
        EXPECT_EQ(item(*bar, "menu_help")->GetItemLabel(), "Help\tF1");
        EXPECT_EQ(item(*bar, "wxID_EXIT")->GetItemLabel(), "E&xit\tAlt+F4");
        EXPECT_EQ(item(*bar, "wxID_SAVEAS")->GetItemLabel(), "Save &as...");
        EXPECT_EQ(item(*bar, "close_frame")->GetItemLabel(), "Close Window\tCtrl+W");
        // Menu 1 is Edit in the list of titles above, so this pins the item to that menu and not
        // only to the bar.
        EXPECT_EQ(item(*bar, "wxID_PREFERENCES")->GetMenu(), bar->GetMenu(1));
        EXPECT_EQ(item(*bar, "wxID_PREFERENCES")->GetItemLabel(), "&Preferences");
        EXPECT_TRUE(item(*bar, "menu_fullscreen")->IsCheckable());

        std::unique_ptr<wxMenuBar> manager(wxXmlResource::Get()->LoadMenuBar("manager_menu"));
        // The manager uses the stock exit id for closing its window, with the Ctrl+W that belongs
        // to close_frame in the main menu.
        EXPECT_EQ(item(*manager, "wxID_EXIT")->GetItemLabel(), "&Close\tCtrl+W");
        std::unique_ptr<wxMenuBar> translation(
            wxXmlResource::Get()->LoadMenuBar("menutranslationframe"));
        EXPECT_EQ(item(*translation, "menu_apply")->GetItemLabel(),
                  "Check translations and &update windows\tCtrl+R");
        EXPECT_EQ(item(*translation, "wxID_PREFERENCES")->GetMenu(), translation->GetMenu(1));
        // The main menu has this item and the translation frame's menu must not, so here a null
        // result is the expected one.
        EXPECT_EQ(translation->FindItem(XRCID("menu_auto_comments_win")), nullptr);
    });
}

const char* const gifs[] = {"document-open.gif",       "document-save.gif", "document-new.gif",
                            "document-properties.gif", "edit-delete.gif",   "view-fullscreen.gif",
                            "lexaro-update.gif",       "lexaro-fuzzy.gif",  "lexaro-comment.gif"};

// The XPM's number of colours, transparency included, and characters per pixel.
std::pair<int, int> xpmcolours(const char* const* xpm) {
    // The zeros remain where the header cannot be read, so a malformed image gives {0, 0} and
    // fails the comparison instead of yielding stray numbers.
    int width = 0, height = 0, colours = 0, perPixel = 0;
    // The first string of an XPM is its header: width, height, colours and characters per pixel. A
    // header of "16 16 93 2" gives {93, 2}.
    std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &perPixel);
    return {colours, perPixel};
}

TEST(Resources, TheImagesLoadAtTheirSizesAndTheToolbarsShowThem) {
    ConfigFolder folder;
    runapplication({}, [] {
        wxFileSystem files;
        for (const char* gif : gifs) {
            // The resources compiled into the program are served by the memory file system, so the
            // images are opened by that path and not from the disk.
            const std::unique_ptr<wxFSFile> file(
                files.OpenFile(wxString("memory:XRC_resource/lexaroresources.cpp$") + gif));
            // The stream is dereferenced on the next line, so a missing file has to end the test
            // here.
            ASSERT_NE(file, nullptr) << gif;
            const wxImage image(*file->GetStream(), wxBITMAP_TYPE_GIF);
            ASSERT_TRUE(image.IsOk()) << gif;
            EXPECT_EQ(image.GetSize(), wxSize(22, 22)) << gif;
            // The transparent colour of a GIF becomes the image's mask, so a picture saved without
            // transparency fails here.
            EXPECT_TRUE(image.HasMask()) << gif;
        }
        auto* toolbar = wxXmlResource::Get()->LoadToolBar(g_frame, "toolbar");
        EXPECT_EQ(toolbar->GetToolBitmapSize(), wxSize(22, 22));
        const wxToolBarToolBase* fuzzy = toolbar->FindById(XRCID("menu_fuzzy"));
        EXPECT_EQ(fuzzy->GetNormalBitmap().GetSize(), wxSize(22, 22));
        // The tool has to be a toggle, because its pressed state is what shows whether the
        // translation is fuzzy.
        EXPECT_TRUE(fuzzy->CanBeToggled());
        EXPECT_EQ(fuzzy->GetShortHelp(), "Toggled if selected string has fuzzy translation");
        toolbar->Destroy();

        const char* const* const xpms[] = {lexaro_xpm,
                                           translator_xpm,
                                           lexaro_status_nothing_xpm,
                                           lexaro_status_comment_xpm,
                                           lexaro_status_modified_xpm,
                                           lexaro_status_cat_no_xpm,
                                           lexaro_status_cat_mid_xpm,
                                           lexaro_status_cat_ok_xpm};
        for (const char* const* xpm : xpms) {
            const wxBitmap bitmap(xpm);
            // The header string is printed on failure, since the pixel data carries no name that
            // would identify the image.
            ASSERT_TRUE(bitmap.IsOk()) << xpm[0];
            EXPECT_EQ(bitmap.GetSize(), wxSize(16, 16)) << xpm[0];
        }
        EXPECT_EQ(xpmcolours(translator_xpm), std::make_pair(93, 2));
        const wxImage nothing = wxBitmap(lexaro_status_nothing_xpm).ConvertToImage();
        // The diagonal samples 16 pixels, one in each row and column, which stands in for checking
        // all 256.
        for (int x = 0; x < 16; ++x)
            EXPECT_TRUE(nothing.IsTransparent(x, x));
        // Checked last, so that it covers the log of every load above.
        EXPECT_FALSE(logtext().Contains("Error")) << logtext();
    });
}

// PNG files of the installation's icon folder answer the ids that the toolkit does not know.
TEST(Resources, TheInstallationsIconsAnswerOnlyUnknownIds) {
    ConfigFolder folder;
    // The data folder lies inside the test's own ConfigFolder, so the icons written below do not
    // touch an installed copy.
    const wxString data = folder.Path("data");
    const wxString icons = data + "/share/lexaro/icons";
    runapplication(
        {},
        [&icons] {
            // With neither the toolkit nor the folder knowing the id, the answer must be an
            // invalid bitmap. Another name is used for the icon below, which is asked for only
            // once its file exists, because wxArtProvider keeps its answers in a cache.
            EXPECT_FALSE(wxArtProvider::GetBitmap("lexaro-missing-icon").IsOk());
            // None of share/lexaro/icons need exist yet; the flag creates the missing parent
            // folders as well.
            ASSERT_TRUE(wxFileName::Mkdir(icons, 0700, wxPATH_MKDIR_FULL));
            wxImage square(8, 8);
            square.SaveFile(icons + "/lexaro-test-icon.png", wxBITMAP_TYPE_PNG);
            // The odd shape makes the file recognisable. It is saved under the name of a stock id,
            // so a bitmap of 24 by 8 would mean that the folder had answered before the toolkit.
            wxImage wide(24, 8);
            wide.SaveFile(icons + "/" + wxART_FILE_OPEN + ".png", wxBITMAP_TYPE_PNG);
            const wxBitmap found = wxArtProvider::GetBitmap("lexaro-test-icon");
            ASSERT_TRUE(found.IsOk());
            // The size shows that the picture came from the file and was not scaled.
            EXPECT_EQ(found.GetSize(), wxSize(8, 8));
            EXPECT_NE(wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_TOOLBAR).GetSize(),
                      wxSize(24, 8));
        },
        [&data] { wxGetApp().SetDataDir(data); });
}

} // namespace

#include "tests/translation/editor/toolmain.h"
