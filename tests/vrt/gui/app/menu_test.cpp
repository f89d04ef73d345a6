// The main frame's menus, toolbar and status bar, the lock of menus, tools and windows, live
// re-translation, shared shortcuts and the Window menu, in the running program under Xvfb. The
// application starts once; the tests run inside its main loop.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <X11/XKBlib.h>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "cmn/core/cmnlog.h"
#include "cmn/gui/app/cmnlogwindow.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/lang/cmnlang.h"
#include "tests/gui/uiactions.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/mainmenus.h"
#include "vrt/gui/app/tipsapp.h"

namespace {

// The manager belongs to the application, so its list of windows, its active entry and its lock
// outlast a single test. A test that opens a window or neutralises the manager has to close or
// readmit again before it ends, because later tests compare the whole list with exact labels.
WindowMenuManager& windows() {
    return *wxGetApp().GetWindowMenuManager();
}

// The cast gives null if the main frame's bar is of another class. The bar is looked up on each
// call, so no test keeps a pointer to it from here.
CmnMenuBar* menubar() {
    return dynamic_cast<CmnMenuBar*>(g_frame->GetMenuBar());
}

CmnToolBar* toolbar() {
    return dynamic_cast<CmnToolBar*>(g_frame->GetToolBar());
}

// The text the status bar shows while the pointer is on the menu item.
wxString statushelp(int id) {
    // The highlight event is made by hand and handled before ProcessEvent returns, so the status
    // text can be read straight away and no menu has to be opened.
    wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, id);
    g_frame->GetEventHandler()->ProcessEvent(highlight);
    return g_frame->GetStatusBar()->GetStatusText(0);
}

// Sends the command directly to the main frame's handlers. Nothing here asks whether the item is
// enabled, which lets a test choose a window while the lock is on.
void choose(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    g_frame->GetEventHandler()->ProcessEvent(command);
}

// The labels of the window items of the main frame's Window menu, in menu order.
std::vector<wxString> windowitems() {
    std::vector<wxString> labels;
    // New windows are put in front of the older ones, so the main frame, registered first, is the
    // last entry and back() finds its menu.
    const CmnMenu* menu = windows().Entries().back().menu;
    // Window items have ids from ID_WINDOW_FIRST upwards, while the fixed commands of the same
    // menu, such as Minimize or Next Window, lie below it and are left out.
    for (const wxMenuItem* item : menu->GetMenuItems())
        if (item->GetId() >= ID_WINDOW_FIRST)
            labels.push_back(item->GetItemLabelText());
    return labels;
}

// The window item that carries the check mark, -1 for none.
int checkedwindowitem() {
    const CmnMenu* menu = windows().Entries().back().menu;
    for (const wxMenuItem* item : menu->GetMenuItems())
        if (item->GetId() >= ID_WINDOW_FIRST && item->IsChecked())
            return item->GetId();
    return -1;
}

// A window of the list, as a tool window registers itself.
class ListedFrame : public wxFrame {
public:
    ListedFrame(const wxString& title, bool canClose, bool hasTabs)
        : wxFrame(g_frame, wxID_ANY, title, wxPoint(600, 50), wxSize(300, 200)) {
        // Registration puts the window at the front of the list. It happens in the constructor, so
        // a test can read the new list as soon as the object exists.
        windows().AddWindowMenu(this, nullptr, nullptr, canClose, 0, hasTabs);
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
            // The entry has to go before the frame does, or the manager would keep a pointer to a
            // deleted window. Destroy puts off the deletion of a top-level window, whereas the
            // list is already shorter when Close returns, and the tests rely on that.
            windows().RemoveFrame(this);
            Destroy();
        });
        Show();
    }
};

// A window whose title is a text of the catalogs.
class TitledFrame : public ListedFrame, public TranslatableFrame {
public:
    TitledFrame() : ListedFrame(TR("Charts"), true, false) {}
    // Looks the title up again under the current translation. The tests call only the manager's
    // function of the same name and expect this override to run as a result.
    void applytranslatorchanges() override { SetTitle(TR("Charts")); }
};

// The enabled state of every item of the bar and every tool of the toolbar.
std::map<std::string, bool> enabledstates() {
    // The keys carry a prefix because a command and its tool share one id: "item 7510" and "tool
    // 7510" are two entries. Without it the tool's state would overwrite the item's. Submenus are
    // not entered.
    std::map<std::string, bool> states;
    wxMenuBar* bar = menubar();
    for (size_t position = 0; position < bar->GetMenuCount(); ++position)
        for (const wxMenuItem* item : bar->GetMenu(position)->GetMenuItems())
            if (!item->IsSeparator())
                states["item " + std::to_string(item->GetId())] = item->IsEnabled();
    for (size_t position = 0; position < toolbar()->GetToolsCount(); ++position) {
        const wxToolBarToolBase* tool = toolbar()->GetToolByPos(static_cast<int>(position));
        if (!tool->IsSeparator())
            states["tool " + std::to_string(tool->GetId())] = tool->IsEnabled();
    }
    return states;
}

// Puts the lock on the bar and the toolbar together, or takes it off both. The locks are counted,
// so each call with true needs one with false, or the main frame stays disabled for the tests that
// follow.
void neutralizeframe(bool neutralize) {
    menubar()->Neutralize(neutralize);
    toolbar()->Neutralize(neutralize);
}

// ---- The menu bar ---------------------------------------------------------------------------

TEST(MenuBar, HasTheMenusInOrderWithTheWindowMenuBeforeHelp) {
    // Other tests address menus by their position in this list: 0 is the File menu, 3 the
    // Calculation menu and 8 the Window menu. A menu inserted here shifts those numbers too.
    const std::vector<wxString> expected{"&File",   "&Edit",   "&Data",        "&Calculation",
                                         "&View",   "&Ticket", "&Preferences", "T&ranslation",
                                         "&Window", "Help"};
    std::vector<wxString> titles;
    for (size_t position = 0; position < menubar()->GetMenuCount(); ++position)
        titles.push_back(menubar()->GetMenuLabel(position));
    EXPECT_EQ(titles, expected);
}

// One expected menu item. The label holds the mnemonic and, after the tab, the shortcut in the
// notation wxWidgets parses. The help text spells the same shortcut for the reader, in another
// order: "Ctrl+Shift+W" in the label of 5001 is "Shift+Ctrl+W" in its help.
struct ItemCase {
    int id;
    const char* label;
    const char* statusHelp;
};

// clang-format off
const ItemCase itemCases[] = {
    {5002, "&New\tCtrl+N", "creates a new, empty document (Ctrl+N)"},
    {5000, "&Open...\tCtrl+O", "opens an existing document (Ctrl+O)"},
    {5001, "&Close File\tCtrl+Shift+W", "prompts you to save changes and closes the active document (Shift+Ctrl+W)"},
    {5003, "&Save\tCtrl+S", "saves the active document using the same filename (Ctrl+S)"},
    {5004, "Save &As...\tCtrl+Shift+S", "saves the active document to a specified file name (Shift+Ctrl+S)"},
    {7462, "&Import Text File...", "creates a new document and imports data of a text file"},
    {7451, "Save as &Text File...", "saves the current distribution as a text file"},
    {7460, "Create a PD&F document...", "creates a pdf-file from the current document"},
    {5010, "&Print (DIN A4)...\tCtrl+P", "prints the document (Ctrl+P)"},
    {5013, "Print Pre&view\tAlt+Ctrl+P", "displays the document on the screen as it would appear printed (Ctrl+Alt+P)"},
    {5006, "&Quit\tCtrl+Q", "quits the application (Ctrl+Q)"},
    {7515, "&Options...\tCtrl+T", "specifies the settings for the active document (Ctrl+T)"},
    {7514, "&Input...\tCtrl+I", "opens a window for the input of the matches, results, chances and odds (Ctrl+I)"},
    {7519, "&Statistics\tCtrl+A", "displays compact statistic information (Ctrl+A)"},
    {7518, "Con&ditions...\tCtrl+D", "specifies conditions for each line (Ctrl+D)"},
    {7516, "Over- and &Underbetting...\tCtrl+R", "augments the chances for the favourites or for the outsiders (Ctrl+R)"},
    {7517, "Poo&ling...\tCtrl+J", "specifies fixed and pooled matches (Ctrl+J)"},
    {7520, "Standard &Filter...\tCtrl+K", "specifies combinations of tips to be excluded from lines (Ctrl+K)"},
    {7521, "&Professional Filter...\tAlt+Ctrl+K", "specifies special combinations of tips to be excluded from lines (Ctrl+Alt+K)"},
    {7523, "D&ecimate...\tCtrl+Shift+E", "removes unwanted lines (Shift+Ctrl+E)"},
    {7511, "&Charts\tCtrl+Shift+D", "displays statistic information of the calculated tips (Shift+Ctrl+D)"},
    {7512, "Po&tential\tCtrl+Shift+G", "searches for the amount of correct tips for each possible result (Shift+Ctrl+G)"},
    {7108, "&Apply\tCtrl+H", "checks and applies the changes (Ctrl+H)"},
    {7109, "Apply and C&lose\tCtrl+R", "checks and applies the changes, closes the window (Ctrl+R)"},
    {5007, "&Undo\tCtrl+Z", "Undo the last action (Ctrl+Z)"},
    {5008, "&Redo\tCtrl+Shift+Z", "Redo the previously undone action (Shift+Ctrl+Z)"},
    {7111, "Cu&t\tCtrl+X", "deletes the currently selected cells and moves it to the clipboard (Ctrl+X)"},
    {7112, "&Copy\tCtrl+C", "copies the currently selected cells to the clipboard (Ctrl+C)"},
    {7116, "&Paste\tCtrl+V", "pastes cells from the clipboard into the selected cells and replaces the current text (Ctrl+V)"},
    {7113, "&Delete\tDelete", "deletes the currently selected cells (Delete)"},
    {7114, "Additional Columns\tAlt+Ctrl+B", "adds columns in input windows (Ctrl+Alt+B)"},
    {7510, "&Calculate\tCtrl+B", "calculates the optimal distribution of the tips (Ctrl+B)"},
    {7610, "&Freeze\tCtrl+U", "stops displaying the progress, for better performance (Ctrl+U)"},
    {7611, "&Thaw\tCtrl+U", "starts displaying the progress again (Ctrl+U)"},
    {7614, "&No more Rounds\tCtrl+Y", "stops the calculation after the current round (Ctrl+Y)"},
    {7615, "Sto&p current Round\tAlt+Ctrl+Y", "stops the current round (Ctrl+Alt+Y)"},
    {7616, "&Stop the Calculation\tCtrl+W", "stops the calculation (Ctrl+W)"},
    {7524, "Display 1X2 - normal\tAlt+Ctrl+1", "show tips as 1, X and 2 (Ctrl+Alt+1)"},
    {7525, "Display 1X2 - coloured\tAlt+Ctrl+2", "show tips as 1, X and 2 with colours (Ctrl+Alt+2)"},
    {7526, "Display Favourites - normal\tAlt+Ctrl+3", "shows tips as favourites, neutrals and outsider (Ctrl+Alt+3)"},
    {7527, "Display Favourites - coloured\tAlt+Ctrl+4", "shows tips as favourites, neutrals and outsider with colours (Ctrl+Alt+4)"},
    {7528, "Current Distribution\tAlt+Ctrl+5", "shows the current distribution, without any removed lines (Ctrl+Alt+5)"},
    {7529, "Complete Distribution\tAlt+Ctrl+6", "shows the complete distribution, with the removed lines (Ctrl+Alt+6)"},
    {7530, "Next Ticket\tPgDn", "displays the next ticket (PgDn, Ctrl+\"+\", \"+\")"},
    {7531, "Previous Ticket\tPgUp", "displays the previous ticket (PgUp, Ctrl+\"-\", \"-\")"},
    {7532, "Last Ticket\tCtrl+PgDn", "displays the last ticket (Ctrl+PgDn, End, Ctrl+Alt+\"+\")"},
    {7533, "First Ticket\tCtrl+PgUp", "displays the first ticket (Ctrl+PgUp, Home, Ctrl+Alt+\"-\")"},
    {7534, "Next Line", "highlights the next line (Space, right arrow key, down arrow key, Ctrl+\".\", \".\")"},
    {7535, "Previous Line", "highlights the previous line (Ctrl+Space, left arrow key, up arrow key, Ctrl+\",\", \",\")"},
    {7513, "Stop Highlighting\tDelete", "stops highlighting the lines (Ctrl+Delete, Delete, Esc)"},
    {7539, "&Print Tickets...\tCtrl+G", "prints the tickets using the current format - Take care and read help first! (Ctrl+G)"},
    {7540, "Select &Format...\tCtrl+F", "lets you select the format used to print tickets (Ctrl+F)"},
    {7541, "Format &Editor\tCtrl+E", "starts the format editor (Ctrl+E)"},
    {7452, "&Language", "lets you select the language that the application shall use"},
    {7453, "Language of Online &Help", "lets you select the language that the online help shall use"},
    {7454, "Default &Options", "specifies the settings used for new documents and as default values"},
    {7538, "Default &Conditions", "specifies the conditions used for new documents and as default values"},
    {7537, "Default Pool&ing Options", "specifies the settings for fixed and pooled matches used for new documents and as default values"},
    {7455, "Default &PDF Options", "specifies the default options for PDF files"},
    {7456, "&More Options", "sets permanent settings for the application"},
    {7500, "&Run Lexaro", "starts the integrated version of Lexaro"},
    {7501, "&Translate Pellaro\tCtrl+Shift+J", "lets you translate the program into another language (Shift+Ctrl+J)"},
    {7502, "Test 'start of the application' (4)", ""},
    {7503, "Test 'start with argument -c' (6)", ""},
    {7504, "Test 'File > Import Text File...' (5)", ""},
    {7505, "Test 'File > Save as Text File...' (4)", ""},
    {7506, "Test 'Ticket > Print Tickets...' (4)", ""},
    {7507, "Test 'Preferences > Language' (2)", ""},
    {7118, "&Minimize\tCtrl+M", ""},
    {7168, "Minimize &All", ""},
    {7218, "&Zoom", ""},
    {7368, "Previous Tab\tPgUp", ""},
    {7369, "Next Tab\tPgDn", ""},
    {7268, "&Close  \tCtrl+W", ""},
    {7318, "&Next Window\tCtrl+<", ""},
    {7457, "&Dedication", "shows a dedication"},
    {5015, "Pellaro Help\tF1", "displays help (F1)"},
    {7458, "&Example", "opens an exemplary file"},
    {7459, "&Log\tCtrl+L", "display the steps of the session so far (Ctrl+L)"},
    {7463, "&Save Log...", "Save log contents to file"},
    {5014, "&About Pellaro", "displays program information"},
};
// clang-format on

TEST(MenuBar, EveryItemShowsItsLabelShortcutAndHelpInTheStatusBar) {
    // Collects the ids of the table, so that the second half of the test can go the other way and
    // find menu items that the table does not name.
    std::set<int> listed;
    for (const ItemCase& item : itemCases) {
        SCOPED_TRACE(item.id);
        listed.insert(item.id);
        ASSERT_NE(menubar()->FindItem(item.id), nullptr);
        EXPECT_EQ(menubar()->GetLabel(item.id), item.label);
        // An item without help must clear the status bar, not leave the text of the item before
        // it. Item 7502 follows 7501, whose help has just been shown, and has to bring back an
        // empty string.
        EXPECT_EQ(statushelp(item.id), item.statusHelp);
    }
    // Nothing else stands in the menus but separators, the recent files and the window items.
    for (size_t position = 0; position < menubar()->GetMenuCount(); ++position) {
        for (const wxMenuItem* item : menubar()->GetMenu(position)->GetMenuItems()) {
            const int id = item->GetId();
            // The file history gives its items the ids wxID_FILE1 to wxID_FILE9. Their number
            // depends on the settings and not on the table, so they are passed over.
            const bool recent = id >= wxID_FILE1 && id <= wxID_FILE9;
            if (!item->IsSeparator() && !recent && id < ID_WINDOW_FIRST) {
                EXPECT_TRUE(listed.count(id)) << id;
            }
        }
    }
}

// Whether GTK draws the picture of the menu item: its picture widget is on the screen.
bool picturedrawn(const wxMenuItem* item) {
    using GetImage = void* (*)(void* item);
    using Mapped = int (*)(void* widget);
    // RTLD_DEFAULT searches the libraries already loaded into the process, so the call reaches the
    // GTK that the toolkit itself uses, and the test needs no GTK headers.
    const auto image =
        reinterpret_cast<GetImage>(dlsym(RTLD_DEFAULT, "gtk_image_menu_item_get_image"));
    const auto mapped = reinterpret_cast<Mapped>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    void* picture = image(item->GetMenuItem());
    // GTK returns null for an item without a picture, so the pointer is tested before it is passed
    // on. A picture that exists but is not shown is unmapped and counts as not drawn.
    return picture && mapped(picture);
}

// GTK draws the pictures of menu items only while its setting of menu pictures is on, which the
// program sets from its own: the File menu, opened with a click, shows the pictures of its items.
TEST(MenuBar, AnOpenedMenuShowsThePicturesOfItsItems) {
    // The menu must really be open while the loop runs, because the pictures are mapped only when
    // the menu is on the screen.
    clickmenutitle(menubar(), 0);
    for (int id : {wxID_NEW, wxID_OPEN, wxID_EXIT}) {
        // Asks first whether the item has a bitmap at all, so that a failure of the next check can
        // only concern the drawing.
        ASSERT_TRUE(menubar()->FindItem(id)->GetBitmap().IsOk()) << id;
        EXPECT_TRUE(picturedrawn(menubar()->FindItem(id))) << id;
    }
    // Closes the menu again. An open menu keeps the mouse and the keyboard to itself and would
    // disturb the tests that follow.
    press(WXK_ESCAPE);
}

TEST(MenuBar, TheCalculationCommandsStartDisabledAndTheDisplaysAreRadioGroups) {
    // These five items act on a running calculation. Tests that enable one of them switch it off
    // again at their end, which keeps this expectation true in another test order.
    for (int id : {7610, 7611, 7614, 7615, 7616})
        EXPECT_FALSE(menubar()->IsEnabled(id)) << id;
    EXPECT_TRUE(menubar()->IsEnabled(7510));
    // Items 7524 to 7527 form one radio group, 7528 and 7529 the next. Checking 7526 takes the
    // mark from 7524, while checking 7529 must leave 7526 marked.
    menubar()->Check(7526, true);
    EXPECT_FALSE(menubar()->IsChecked(7524));
    menubar()->Check(7529, true);
    EXPECT_TRUE(menubar()->IsChecked(7526)) << "the separator ends the first group";
    // Marks the first item of each group again, since the bar is shared with the tests that
    // follow.
    menubar()->Check(7524, true);
    menubar()->Check(7528, true);
}

TEST(MenuBar, TheTipNotationChangesTheMenuTexts) {
    // This is a reference to the application's own default, not a copy, so an assignment in the
    // loop changes what the menu texts are built from.
    int& notation = wxGetApp().Calculator().defaults.iTipNotation;
    const struct {
        int notation;
        const char* label;
        const char* help;
    } cases[] = {
        {1, "Display 102 - normal\tAlt+Ctrl+1", "show tips as 1, 0 and 2 (Ctrl+Alt+1)"},
        {3, "Display 310 - normal\tAlt+Ctrl+1", "show tips as 3, 1 and 0 (Ctrl+Alt+1)"},
        {0, "Display 1X2 - normal\tAlt+Ctrl+1", "show tips as 1, X and 2 (Ctrl+Alt+1)"},
    };
    // The case for notation 0 comes last on purpose: it checks the 1X2 texts and also restores
    // them for later tests, which compare the same labels. A new case belongs before it.
    for (const auto& tip : cases) {
        notation = tip.notation;
        // Changing the notation alone leaves the menu as it is. The texts are built anew by this
        // call, the same one that serves a change of language.
        windows().applytranslatorchanges();
        EXPECT_EQ(menubar()->GetLabel(7524), tip.label);
        EXPECT_EQ(statushelp(7524), tip.help);
    }
}

TEST(MenuBar, ALiveTranslationIsShownAfterReTranslation) {
    // Key names such as "Ctrl" and "Space" have entries of their own, because the help in the
    // status bar is put together from the sentence and the translated key names.
    const std::map<wxString, wxString> german{
        {"&Calculation", "&Berechnung"},
        {"&Calculate", "&Berechnen"},
        {"calculates the optimal distribution of the tips", "berechnet die Verteilung"},
        {"Ctrl", "Strg"},
        {"Space", "Leertaste"},
        {"&Window", "&Fenster"},
        {"&Minimize", "&Minimieren"},
        {"Charts", "Diagramme"},
    };
    // The frame is created before the German source is set, so it starts with the title "Charts"
    // and can get the German one only through the re-translation.
    auto* frame = new TitledFrame;
    // An empty answer means that this source has no translation, and the catalogs are asked
    // instead. The function holds a reference to the local map, so it must be taken out again
    // before the test returns.
    setnewtranslationsource([&german](const wxString& text) {
        const auto found = german.find(text);
        return found == german.end() ? wxString() : found->second;
    });
    windows().applytranslatorchanges();
    EXPECT_EQ(menubar()->GetMenuLabel(3), "&Berechnung");
    // The shortcut after the tab stays "Ctrl+B" even in German, and only the help text speaks of
    // "Strg+B".
    EXPECT_EQ(menubar()->GetLabel(7510), "&Berechnen\tCtrl+B");
    EXPECT_EQ(statushelp(7510), "berechnet die Verteilung (Strg+B)");
    // The sentence has no entry in the map and stays English, but "Ctrl" and "Space" inside the
    // brackets are still replaced one by one.
    EXPECT_EQ(statushelp(7535),
              "highlights the previous line (Strg+Leertaste, left arrow key, up arrow key, "
              "Strg+\",\", \",\")");
    EXPECT_EQ(toolbar()->GetToolShortHelp(7510), "Berechnen");
    EXPECT_EQ(toolbar()->GetToolLongHelp(7510), "berechnet die Verteilung (Strg+B)");
    EXPECT_EQ(menubar()->GetMenuLabel(8), "&Fenster");
    EXPECT_EQ(menubar()->GetLabel(ID_WINDOW_MINIMIZE), "&Minimieren\tCtrl+M");
    EXPECT_EQ(translatetext("&Open..."), "&Open...") << "the catalogs answer the rest";
    EXPECT_EQ(frame->GetTitle(), "Diagramme");
    EXPECT_EQ(windowitems().front(), "Diagramme") << "the Window menu follows the title";

    // An empty function removes the source. The second call is needed as well, because the bars
    // and titles keep the German texts until they are built again.
    setnewtranslationsource({});
    windows().applytranslatorchanges();
    EXPECT_EQ(menubar()->GetMenuLabel(3), "&Calculation");
    EXPECT_EQ(menubar()->GetLabel(7510), "&Calculate\tCtrl+B");
    EXPECT_EQ(toolbar()->GetToolShortHelp(7510), "Calculate");
    EXPECT_EQ(frame->GetTitle(), "Charts");
    frame->Close();
}

// ---- The toolbar ----------------------------------------------------------------------------

constexpr int SEP = -1;

// Lists the tools from left to right with SEP in place of each separator, so a comparison also
// covers how the tools are grouped.
std::vector<int> toolids(const wxToolBar* tools) {
    std::vector<int> ids;
    for (size_t position = 0; position < tools->GetToolsCount(); ++position) {
        const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(position));
        ids.push_back(tool->IsSeparator() ? SEP : tool->GetId());
    }
    return ids;
}

TEST(Toolbar, TheMainFrameHasTheDocumentAndTranslationToolsWithTheirHelp) {
    const std::vector<int> expected{5002, 5000, 5003, SEP,  5010, 5013, SEP,  7515, 7514,
                                    7519, SEP,  7510, SEP,  7530, 7531, 7532, 7533, SEP,
                                    7534, 7535, SEP,  7539, SEP,  7500, 7501};
    EXPECT_EQ(toolids(toolbar()), expected);
    EXPECT_EQ(toolbar()->GetId(), 7107);
    // A tool's short help is the menu label without mnemonic and shortcut: "Print Pre&view" with
    // its tab and keys becomes "Print Preview". The dots of "Options..." stay.
    EXPECT_EQ(toolbar()->GetToolShortHelp(5013), "Print Preview");
    EXPECT_EQ(toolbar()->GetToolShortHelp(7515), "Options...");
    EXPECT_EQ(toolbar()->GetToolShortHelp(7501), "Translate Pellaro");
    EXPECT_EQ(toolbar()->GetToolLongHelp(5002), "creates a new, empty document (Ctrl+N)");
    EXPECT_EQ(g_frame->GetStatusBar()->GetFieldsCount(), 1);
}

// At the main frame's first size no tool hides behind the toolbar's overflow arrow.
TEST(Toolbar, TheFirstSizeShowsEveryTool) {
    EXPECT_GE(toolbar()->GetSize().x, toolbar()->GetBestSize().x);
}

// A document's frame has the main frame's menus, the recent files and a Window menu of its own
// among them: a frame without menus of its own shows none under GTK.
TEST(Toolbar, TheFramesOfTheDocumentsHaveTheirToolsStatusBarAndTheMainFramesMenus) {
    const struct {
        FrameKind kind;
        int id;
        std::vector<int> tools;
    } cases[] = {
        {FrameKind::PoolsChild, 7466, {5002, 5000, 5003, SEP,  5010, 5013, SEP,  7515,
                                       7514, 7519, SEP,  7510, SEP,  7530, 7531, 7532,
                                       7533, SEP,  7534, 7535, SEP,  7539, SEP}},
        {FrameKind::TextChild, 7467, {5002, 5000, 5003, SEP}},
    };
    wxFileHistory* history = wxGetApp().GetDocManager()->GetFileHistory();
    for (const auto& frameCase : cases) {
        auto* frame = new wxFrame(g_frame, frameCase.id, "document");
        // Gives the plain frame its menus, toolbar and status bar and enters it in the list of
        // windows. The steps at the end of the loop have to undo that entry by hand, since this
        // frame has no close handler of its own.
        creategadgets(frameCase.kind, frame);
        EXPECT_EQ(toolids(frame->GetToolBar()), frameCase.tools);
        // The frame must be wide enough from the start for its toolbar to show every tool.
        EXPECT_GE(frame->GetClientSize().x, frame->GetToolBar()->GetBestSize().x);
        wxMenuBar* bar = frame->GetMenuBar();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->GetMenuCount(), menubar()->GetMenuCount());
        for (size_t position = 0; position < bar->GetMenuCount(); ++position) {
            EXPECT_EQ(bar->GetMenuLabel(position), menubar()->GetMenuLabel(position));
            // The counts cover the File and Window menus too, so the new bar must already hold the
            // recent files and list the same windows as the main frame's bar.
            EXPECT_EQ(bar->GetMenu(position)->GetMenuItemCount(),
                      menubar()->GetMenu(position)->GetMenuItemCount())
                << bar->GetMenuLabel(position);
        }
        EXPECT_NE(bar->FindItem(wxID_FILE1), nullptr) << "the recent files";
        EXPECT_FALSE(bar->IsEnabled(7616));
        EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 1);
        EXPECT_EQ(windows().IndexOf(frame), 0) << "listed first";
        // Position 8 is the Window menu, and the new entry must point to the one in the frame's
        // own bar, not to the main frame's.
        EXPECT_EQ(windows().Entries()[0].menu, bar->GetMenu(8));
        // The file history and the manager both keep pointers into this frame. They are told to
        // let go before Destroy, otherwise the next change of the recent files or of the list
        // would reach a deleted menu.
        history->RemoveMenu(bar->GetMenu(0));
        windows().RemoveFrame(frame);
        frame->Destroy();
    }
}

TEST(Toolbar, MenuPicturesFollowTheSettingWhileToolsAlwaysHaveTheirs) {
    // The setting is shared by the whole application, so its value is kept here and put back at
    // the end of the test.
    const bool before = wxGetApp().Shell().bMenuBitmapsAtStart;
    const wxBitmap picture = wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR, wxSize(16, 16));
    for (bool pictures : {true, false}) {
        wxGetApp().Shell().bMenuBitmapsAtStart = pictures;
        auto* frame = new wxFrame(g_frame, wxID_ANY, "pictures");
        createbars(frame, 0);
        CmnMenu menu;
        // Makes the local menu the target of the setmenuitemex calls below. It is reset to null
        // after the last item, because the menu ends with each round of the loop and must not
        // remain the target.
        setmenu(&menu);
        const MenuTexts texts{"&New", "Ctrl+", "N", "creates a new, empty document", "", false};
        const CmnMenuItem* item = setmenuitemex({1, texts, picture, true, true, wxITEM_NORMAL});
        const CmnMenuItem* check = setmenuitemex({2, texts, picture, true, false, wxITEM_CHECK});
        const CmnMenuItem* none =
            setmenuitemex({3, texts, wxNullBitmap, true, true, wxITEM_NORMAL});
        setmenu(nullptr);
        // The setting decides only about the picture in the menu. Item 1 has its tool in both
        // rounds, as the list of tool ids shows.
        EXPECT_EQ(item->GetBitmap().IsOk(), pictures);
        EXPECT_FALSE(check->GetBitmap().IsOk());
        EXPECT_FALSE(none->GetBitmap().IsOk());
        // Three items are created but one tool is expected: item 2 is passed with false where the
        // other two have true, and item 3 has no picture.
        EXPECT_EQ(toolids(frame->GetToolBar()), std::vector<int>{1}) << "no picture, no tool";
        EXPECT_EQ(frame->GetStatusBar(), nullptr);
        frame->Destroy();
    }
    wxGetApp().Shell().bMenuBitmapsAtStart = before;
}

// ---- The lock -------------------------------------------------------------------------------

TEST(Lock, NeutralisingTwiceAndReadmittingOnceKeepsEverythingDisabled) {
    // Enables one item of the calculation, so that the remembered states include a calculation
    // command that is on as well as 7610, which is off.
    menubar()->Enable(7616, true);
    const auto before = enabledstates();
    ASSERT_FALSE(before.at("item 7610"));
    neutralizeframe(true);
    neutralizeframe(true);
    // Enabling something during the lock must neither show nor be remembered. Item 7610 was off
    // before, is enabled here under a lock count of two, and has to be off again after the second
    // release.
    menubar()->Enable(7514, true);
    toolbar()->EnableTool(5002, true);
    menubar()->Enable(7610, true);
    // The count falls from two to one, so everything must still be disabled. The second release
    // brings it to zero and restores the states taken at the beginning.
    neutralizeframe(false);
    for (const auto& [name, enabled] : enabledstates())
        EXPECT_FALSE(enabled) << name;
    neutralizeframe(false);
    EXPECT_EQ(enabledstates(), before);
    menubar()->Enable(7616, false);
}

void enablealways(wxUpdateUIEvent& event) {
    event.Enable(true);
}

TEST(Lock, TheRecentFilesOfTheFileMenuAreLockedToo) {
    // The entry comes from the settings file that main writes before the program starts.
    const wxMenuItem* recent = menubar()->FindItem(wxID_FILE1);
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->GetItemLabelText(), "1 /tmp/recent.vrt");
    EXPECT_EQ(menubar()->GetMenu(0)->GetMenuItems().GetLast()->GetData(), recent)
        << "the recent files follow the File menu's items, once";
    neutralizeframe(true);
    EXPECT_FALSE(recent->IsEnabled());
    neutralizeframe(false);
    EXPECT_TRUE(recent->IsEnabled());
}

TEST(Lock, AnUpdateHandlerCannotEnableANeutralisedItemOrTool) {
    // Unbind finds a handler by comparing it with the one given to Bind, so both get the same
    // function pointer.
    const auto enable = &enablealways;
    g_frame->Bind(wxEVT_UPDATE_UI, enable, 7514);
    g_frame->Bind(wxEVT_UPDATE_UI, enable, 5002);
    neutralizeframe(true);
    // Sends the update events at once instead of waiting for idle time. The handler bound above
    // answers with Enable(true), and the lock has to win over it.
    g_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(menubar()->IsEnabled(7514));
    EXPECT_FALSE(toolbar()->GetToolEnabled(5002));
    neutralizeframe(false);
    g_frame->Unbind(wxEVT_UPDATE_UI, enable, 7514);
    g_frame->Unbind(wxEVT_UPDATE_UI, enable, 5002);
    EXPECT_TRUE(menubar()->IsEnabled(7514));
    EXPECT_TRUE(toolbar()->GetToolEnabled(5002));
}

// N neutralises, R re-admits; the item's enabled state after each step.
TEST(Lock, TheCountRestoresTheRememberedStateOnlyAtExactlyZero) {
    // The expected letters show that the count may fall below zero. For "RNNR" it goes -1, 0, 1,
    // 0: the first N only makes up for the early R, so the item stays enabled and the states are
    // "EEDE". With "RRNNN" it takes the third N to disable it.
    const struct {
        bool enabled;
        const char* steps;
        const char* states;
    } cases[] = {
        {true, "NNRR", "DDDE"},   {false, "NR", "DD"},    {true, "RNNR", "EEDE"},
        {true, "RRNNN", "EEEED"}, {true, "NRNR", "DEDE"},
    };
    for (const auto& sequence : cases) {
        CmnMenu menu;
        CmnMenuItem* item = menu.AppendItem(1, {"&Item", "", "", "", "", false});
        item->Enable(sequence.enabled);
        std::string states;
        for (const char* step = sequence.steps; *step; ++step) {
            *step == 'N' ? item->Neutralize() : item->Readmit();
            states += item->IsEnabled() ? 'E' : 'D';
        }
        EXPECT_EQ(states, sequence.states) << sequence.steps;
    }
}

TEST(Lock, TheCalculationMenuReadmittedInsideTheFrameLockStaysUsable) {
    CmnMenu* calculation = dynamic_cast<CmnMenu*>(menubar()->GetMenu(3));
    neutralizeframe(true);
    // The frame's lock has raised the count of these items to one, and this brings it back to zero
    // for this menu alone, so 7616 can be enabled while 7514 in another menu stays locked.
    calculation->Neutralize(false);
    menubar()->Enable(7616, true);
    EXPECT_TRUE(menubar()->IsEnabled(7616));
    EXPECT_FALSE(menubar()->IsEnabled(7514));
    // Takes back the release above, so that the frame's own release ends at zero. Without it the
    // count would drop to -1 and the next lock would have no effect on this menu. The state of
    // 7616 is remembered at this moment, which is why it is enabled afterwards.
    calculation->Neutralize(true);
    neutralizeframe(false);
    EXPECT_TRUE(menubar()->IsEnabled(7616)) << "the state at the end of the calculation";
    menubar()->Enable(7616, false);
}

TEST(Lock, AWindowPassesTheLockToItsChildrenButNotToChildFrames) {
    auto* frame = new wxFrame(g_frame, wxID_ANY, "tool window");
    auto* panel = new wxPanel(frame);
    auto* entry = new wxTextCtrl(panel, wxID_ANY);
    auto* fixed = new wxTextCtrl(panel, wxID_ANY);
    // This control is disabled before the lock, so it shows that the release restores the earlier
    // state instead of enabling everything.
    fixed->Disable();
    auto* calculation = new wxFrame(frame, 7574, "calculation window");
    // The count runs 1, 2, 1, so the children have to be disabled after each of the three steps.
    // Only the release after the loop reaches zero.
    for (bool neutralize : {true, true, false}) {
        neutralizewindow(frame, neutralize);
        // IsThisEnabled reads the window's own state. IsEnabled would also be false for a child
        // whose parent is disabled, and would not show whether the lock reached the child itself.
        EXPECT_FALSE(panel->IsThisEnabled());
        EXPECT_FALSE(entry->IsThisEnabled());
        EXPECT_TRUE(calculation->IsThisEnabled());
    }
    neutralizewindow(frame, false);
    EXPECT_TRUE(frame->IsThisEnabled());
    EXPECT_TRUE(panel->IsThisEnabled());
    EXPECT_TRUE(entry->IsThisEnabled());
    EXPECT_FALSE(fixed->IsThisEnabled());
    frame->Destroy();
}

// ---- Shared shortcuts -----------------------------------------------------------------------

// Records the commands that reach the main frame and keeps them from being carried out; the
// items it records are enabled exactly when they are in `enabled`, whatever their rules say.
class CommandRecorder : public wxEvtHandler {
public:
    explicit CommandRecorder(std::set<int> ids) : m_ids(std::move(ids)) {
        Bind(wxEVT_MENU, &CommandRecorder::OnCommand, this);
        Bind(wxEVT_UPDATE_UI, &CommandRecorder::OnUpdate, this);
    }
    std::vector<int> commands;
    std::set<int> enabled;

private:
    // Answers for the recorded ids without Skip, so the handlers behind this one cannot change the
    // state a test has set when the update events arrive in idle time. Other ids are passed on.
    void OnUpdate(wxUpdateUIEvent& event) {
        if (m_ids.count(event.GetId()))
            event.Enable(enabled.count(event.GetId()) > 0);
        else
            event.Skip();
    }
    // A recorded command ends here, because it is not skipped. Thus a key press in the test
    // neither closes a window nor starts anything.
    void OnCommand(wxCommandEvent& event) {
        if (m_ids.count(event.GetId()))
            commands.push_back(event.GetId());
        else
            event.Skip();
    }
    std::set<int> m_ids;
};

// Each case names a key, the items that are enabled and the one command that must arrive. Ctrl+W
// with 7616 and 7268 enabled reaches 7616. With 7268 alone it reaches 7268, so the disabled item
// must not use the key up. With nothing enabled no command may arrive.
TEST(Shortcuts, TheFirstEnabledItemGetsASharedKeyAndADisabledOneNeverSwallowsIt) {
    const struct {
        int key;
        int modifiers;
        std::vector<int> enabled;
        std::vector<int> reached;
    } cases[] = {
        {'r', wxMOD_CONTROL, {7109, 7516}, {7109}},
        {'r', wxMOD_CONTROL, {7516}, {7516}},
        {'r', wxMOD_CONTROL, {}, {}},
        {'u', wxMOD_CONTROL, {7611}, {7611}},
        {'w', wxMOD_CONTROL, {7616, 7268}, {7616}},
        {'w', wxMOD_CONTROL, {7268}, {7268}},
        {WXK_PAGEDOWN, wxMOD_NONE, {7369, 7530}, {7369}},
        {WXK_PAGEDOWN, wxMOD_NONE, {7530}, {7530}},
        {WXK_PAGEUP, wxMOD_NONE, {7531}, {7531}},
        {WXK_DELETE, wxMOD_NONE, {7113, 7513}, {7113}},
        {WXK_DELETE, wxMOD_NONE, {7513}, {7513}},
    };
    // Holds each item that shares one of the tested keys, for example 7610 and 7611 for Ctrl+U. An
    // item left out here would keep its own state and could take the key unnoticed.
    const std::set<int> shared{7109, 7516, 7610, 7611, 7616, 7268,
                               7368, 7369, 7530, 7531, 7113, 7513};
    auto* recorder = new CommandRecorder(shared);
    // A pushed handler sees the frame's events before the frame does, which the recorder needs in
    // order to hold commands back.
    g_frame->PushEventHandler(recorder);
    g_frame->Raise();
    g_frame->GetCanvas()->SetFocus();
    wxUIActionSimulator keyboard;
    // Simulated keys go through the X server like real ones. If its focus follows the pointer,
    // they reach the window under the pointer, so the pointer is placed over the canvas as well.
    keyboard.MouseMove(g_frame->GetCanvas()->GetScreenRect().GetPosition() + wxPoint(40, 40));
    wxYield();
    for (const auto& shortcut : cases) {
        // Makes the main frame the active entry again, so that each case starts from the same
        // window.
        windows().ActivateFrame(nullptr);
        // Switches off all sharing items first, so that nothing remains enabled from the case
        // before.
        for (int id : shared)
            menubar()->Enable(id, false);
        for (int id : shortcut.enabled)
            menubar()->Enable(id, true);
        // The menu and the recorder must agree. If the recorder kept the former set, the next
        // update event would undo the states set just above.
        recorder->enabled = std::set<int>(shortcut.enabled.begin(), shortcut.enabled.end());
        recorder->commands.clear();
        keyboard.Char(shortcut.key, shortcut.modifiers);
        // The simulator only posts the key to the X server. The command is recorded once the
        // pending events have been handled here.
        wxYield();
        EXPECT_EQ(recorder->commands, shortcut.reached) << shortcut.key;
    }
    for (int id : shared)
        menubar()->Enable(id, false);
    // Item 7516 is the one of the shared items that is enabled again for the tests that follow;
    // the others stay off.
    menubar()->Enable(7516, true);
    // Passing true also deletes the recorder, which was created with new.
    g_frame->PopEventHandler(true);
}

TEST(Shortcuts, CtrlLShowsTheLogWhichTheWindowMenuThenLists) {
    wxUIActionSimulator keyboard;
    keyboard.Char('l', wxMOD_CONTROL);
    wxYield();
    const LogFrame* log = wxGetApp().GetLogWindow()->GetFrame();
    ASSERT_TRUE(log->IsShown());
    EXPECT_EQ(windowitems(), (std::vector<wxString>{"Log", "Pellaro"}));
    // Closing takes the log out of the Window menu, but the frame itself lives on: the tests of
    // the log fetch it again and read its text.
    wxGetApp().GetLogWindow()->GetFrame()->Close();
    EXPECT_EQ(windowitems(), std::vector<wxString>{"Pellaro"});
}

// ---- The log --------------------------------------------------------------------------------

// The user's log holds the program's lines; what the toolkit writes for its own developers
// stays out of it.
TEST(Log, TheToolkitsDebugAndTraceLinesStayOut) {
    // Without the mask wxWidgets drops the trace line itself, and the check below would pass
    // without testing the log window.
    wxLog::AddTraceMask("focus");
    wxLogDebug("window %s lost focus even though it didn't have it", "wxTextCtrl@0x1");
    wxLogTrace("focus", "focus moved on");
    wxLog::RemoveTraceMask("focus");
    logmessage("A line of the program");
    const wxString text = wxGetApp().GetLogWindow()->GetFrame()->Text()->GetValue();
    EXPECT_FALSE(text.Contains("lost focus")) << text;
    EXPECT_FALSE(text.Contains("focus moved on")) << text;
    // Shows that the log does take lines, otherwise the two checks above would also hold for an
    // empty log. The blank in front means that the log writes something before the message.
    EXPECT_TRUE(text.Contains(" A line of the program\n")) << text;
}

// The log keeps its title when hidden: shown again, it is in the current translation too.
TEST(Log, ItsTitleFollowsALiveTranslation) {
    LogFrame* log = wxGetApp().GetLogWindow()->GetFrame();
    // The source refers to this variable, so assigning "Logbuch" later changes the translation
    // without setting a new source.
    wxString german = "Protokoll";
    setnewtranslationsource(
        [&german](const wxString& text) { return text == "Log" ? german : wxString(); });
    wxGetApp().ShowLog();
    windows().applytranslatorchanges();
    EXPECT_EQ(log->GetTitle(), "Protokoll");
    EXPECT_EQ(windowitems().front(), "Protokoll");
    log->Close();

    german = "Logbuch";
    // The log is hidden and off the list at this point, yet its title has to change, because
    // ShowLog is expected to bring it back as "Logbuch".
    windows().applytranslatorchanges();
    wxGetApp().ShowLog();
    EXPECT_EQ(log->GetTitle(), "Logbuch");
    EXPECT_EQ(windowitems().front(), "Logbuch");
    log->Close();
    // The source refers to a local variable, so it is removed before the test ends, and the texts
    // are then built again without it.
    setnewtranslationsource({});
    windows().applytranslatorchanges();
}

// ---- The Window menu ------------------------------------------------------------------------

TEST(WindowMenu, ListsWindowsAsTheyOpenAndCloseAndActivatesTheChosenOne) {
    windows().ActivateFrame(nullptr);
    EXPECT_EQ(windowitems(), std::vector<wxString>{"Pellaro"});
    EXPECT_EQ(checkedwindowitem(), ID_WINDOW_FIRST);
    EXPECT_FALSE(menubar()->IsEnabled(ID_WINDOW_NEXT)) << "one window, not minimised";
    EXPECT_FALSE(menubar()->IsEnabled(ID_WINDOW_CLOSE)) << "the main frame is not closed here";

    auto* input = new ListedFrame("Input", true, false);
    auto* statistics = new ListedFrame("Statistics", true, false);
    EXPECT_EQ(windowitems(), (std::vector<wxString>{"Statistics", "Input", "Pellaro"}));

    // The newest window stands first: Statistics has ID_WINDOW_FIRST, Input the next id and
    // Pellaro the one after it. The command therefore means Input.
    choose(ID_WINDOW_FIRST + 1);
    EXPECT_EQ(windows().GetActiveFrame(), input);
    EXPECT_EQ(checkedwindowitem(), ID_WINDOW_FIRST + 1);
    EXPECT_TRUE(menubar()->IsEnabled(ID_WINDOW_CLOSE));
    EXPECT_TRUE(menubar()->IsEnabled(ID_WINDOW_NEXT));

    // The title is changed in the manager's entry, and the menu items are then relabelled from it.
    // The frame's own title is not set here.
    windows().SetFrameTitle(statistics, "Statistics of round 12");
    windows().RelabelItems(0);
    EXPECT_EQ(windowitems(), (std::vector<wxString>{"Statistics of round 12", "Input", "Pellaro"}));

    // Closes Input, the active window at position 1. The main frame moves up to that position and
    // becomes the active entry.
    choose(ID_WINDOW_CLOSE);
    EXPECT_EQ(windowitems(), (std::vector<wxString>{"Statistics of round 12", "Pellaro"}));
    EXPECT_EQ(windows().GetActiveFrame(), g_frame) << "the window after the closed one";

    statistics->Close();
    EXPECT_EQ(windowitems(), std::vector<wxString>{"Pellaro"});
}

// Counts the bells of the X server's keyboard.
class BellCounter {
public:
    BellCounter() {
        // Opens a connection of its own to the server named by the environment. Events selected on
        // it come to this object alone, and the toolkit's main loop cannot take them away.
        m_display = call<decltype(&XOpenDisplay)>("XOpenDisplay")(nullptr);
        // The version numbers are passed in as what the headers offer and come back as what the
        // server has. Of the other results only the event code is kept, since all events of the
        // keyboard extension share it.
        int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        call<decltype(&XkbQueryExtension)>("XkbQueryExtension")(m_display, &opcode, &m_event,
                                                                &error, &major, &minor);
        call<decltype(&XkbSelectEvents)>("XkbSelectEvents")(m_display, XkbUseCoreKbd,
                                                            XkbBellNotifyMask, XkbBellNotifyMask);
        // Sends the selection to the server and throws away what has gathered so far, so that the
        // first count of a test starts at zero.
        Count();
    }
    ~BellCounter() { call<decltype(&XCloseDisplay)>("XCloseDisplay")(m_display); }

    // The bells rung since the last count, once the toolkit's requests have reached the server.
    int Count() {
        using DisplayOf = void* (*)(void*);
        void* toolkit = call<DisplayOf>("gdk_x11_display_get_xdisplay")(
            call<void* (*)()>("gdk_display_get_default")());
        const auto sync = call<decltype(&XSync)>("XSync");
        // The order matters. The toolkit's connection is synchronised first, so the server has
        // carried out a waiting bell request. The counter's own connection follows, which brings
        // the resulting event into its queue. The other way round a bell could be missed. False
        // keeps the queued events.
        sync(static_cast<Display*>(toolkit), False);
        sync(m_display, False);
        int bells = 0;
        XEvent event;
        while (call<decltype(&XPending)>("XPending")(m_display) > 0) {
            call<decltype(&XNextEvent)>("XNextEvent")(m_display, &event);
            const auto& xkb = reinterpret_cast<const XkbAnyEvent&>(event);
            // The event code only tells that the extension sent the event, and its kind is in
            // xkb_type. The comparison adds 1 for a bell and 0 for anything else.
            bells += event.type == m_event && xkb.xkb_type == XkbBellNotify;
        }
        return bells;
    }

private:
    // Finds an X or GDK function by name among the loaded libraries. The callers use decltype on
    // the declaration, which is not evaluated, so the type is checked without linking the test to
    // the library.
    template <typename Function> static Function call(const char* name) {
        return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    }

    Display* m_display = nullptr;
    int m_event = 0;
};

TEST(WindowMenu, WhileNeutralisedChoosingAWindowOnlyRingsTheBell) {
    BellCounter bells;
    auto* input = new ListedFrame("Input", true, false);
    auto* calculation = new ListedFrame("Calculation", true, false);
    // Calculation was opened last and is first in the list, with Input second and the main frame
    // third.
    choose(ID_WINDOW_FIRST);
    ASSERT_EQ(windows().GetActiveFrame(), calculation);

    // Two locks need two releases. The main frame is the active entry in the meantime, and the
    // window given here is the one that becomes active when the lock ends.
    windows().Neutralize(calculation);
    windows().Neutralize(calculation);
    EXPECT_EQ(windows().GetActiveFrame(), g_frame);
    choose(ID_WINDOW_FIRST + 1);
    // Counting also empties the queue, so the later check for zero concerns only what happened
    // after this point.
    EXPECT_EQ(bells.Count(), 1);
    EXPECT_EQ(windows().GetActiveFrame(), g_frame);
    // This request must not change the active window during the lock, and it does not win
    // afterwards either: after the second Readmit the active window is Calculation, not Input.
    windows().ActivateFrame(input);
    EXPECT_EQ(windows().GetActiveFrame(), g_frame) << "activations wait for the end of the lock";
    windows().Readmit();
    EXPECT_EQ(windows().GetActiveFrame(), g_frame);
    windows().Readmit();
    EXPECT_EQ(windows().GetActiveFrame(), calculation);
    EXPECT_EQ(checkedwindowitem(), ID_WINDOW_FIRST);
    choose(ID_WINDOW_FIRST + 1);
    EXPECT_EQ(bells.Count(), 0);
    EXPECT_EQ(windows().GetActiveFrame(), input);
    calculation->Close();
    input->Close();
}

TEST(WindowMenu, AWindowThatClosesDuringTheLockLeavesTheActiveEntryAlone) {
    auto* calculation = new ListedFrame("Calculation", true, false);
    auto* input = new ListedFrame("Input", true, false);
    windows().Neutralize(calculation);
    // Before this the list is Input, Calculation, Pellaro. When Input goes, the main frame moves
    // from position 2 to 1 and the check mark has to move with it.
    input->Close();
    EXPECT_EQ(windows().GetActiveFrame(), g_frame);
    EXPECT_EQ(checkedwindowitem(), ID_WINDOW_FIRST + 1);
    // Closes the very window that the lock was to return to. The Readmit that follows must notice
    // that it is gone and leave the main frame active.
    calculation->Close();
    windows().Readmit();
    EXPECT_EQ(windows().GetActiveFrame(), g_frame) << "the closed window is not raised";
    EXPECT_EQ(windowitems(), std::vector<wxString>{"Pellaro"});
}

TEST(WindowMenu, TheActiveWindowNamesItsDocumentAndTheListFollowsNewTitles) {
    wxDocument document;
    auto* frame = new ListedFrame("Input", true, false);
    // Ties the document to the window's entry. It is then reported as the active document while
    // that window is active, and null is reported for the main frame.
    windows().AttachDocument(frame, &document);
    choose(ID_WINDOW_FIRST);
    EXPECT_EQ(windows().GetActiveDocument(), &document);
    windows().ActivateFrame(nullptr);
    EXPECT_EQ(windows().GetActiveDocument(), nullptr);
    frame->SetTitle("Input - round 12");
    // A title set on the frame itself reaches the list with this call, which the test makes before
    // it reads the labels.
    windows().RefreshTitles();
    EXPECT_EQ(windowitems().front(), "Input - round 12");
    frame->Close();
}

TEST(WindowMenu, ZoomTogglesBetweenTheNormalSizeAndTheUsersSize) {
    auto* frame = new ListedFrame("Charts", true, false);
    choose(ID_WINDOW_FIRST);
    frame->SetSize(wxSize(300, 200));
    choose(ID_WINDOW_ZOOM);
    EXPECT_EQ(frame->GetSize(), wxSize(300, 200)) << "no normal size stored";
    // From here on zooming has a target. The frame is at that size already and no other size is
    // known, so the next zoom changes nothing. After the resize to 420 x 310, one zoom gives 300 x
    // 200 and the next returns to 420 x 310.
    windows().SetNormalSize(frame, wxSize(300, 200));
    choose(ID_WINDOW_ZOOM);
    EXPECT_EQ(frame->GetSize(), wxSize(300, 200)) << "at its normal size, no other size yet";
    frame->SetSize(wxSize(420, 310));
    choose(ID_WINDOW_ZOOM);
    EXPECT_EQ(frame->GetSize(), wxSize(300, 200));
    choose(ID_WINDOW_ZOOM);
    EXPECT_EQ(frame->GetSize(), wxSize(420, 310));
    frame->Close();
}

TEST(WindowMenu, TheTabCommandsPageThroughTheActiveWindowsNotebookAndWrapAround) {
    auto* frame = new ListedFrame("Conditions", true, true);
    // The notebook sits inside a panel and is not a direct child of the frame, so the tab commands
    // have to search deeper to find it.
    auto* book = new wxNotebook(new wxPanel(frame), wxID_ANY);
    for (const char* page : {"Duplicates", "Tips", "Favourites"})
        book->AddPage(new wxPanel(book), page);
    choose(ID_WINDOW_FIRST);
    EXPECT_TRUE(menubar()->IsEnabled(ID_WINDOW_NEXT_TAB));
    // The book starts on page 0. Previous wraps to the last page, 2, Next wraps from there to 0,
    // and another Next gives 1.
    const struct {
        int command;
        int page;
    } steps[] = {{ID_WINDOW_PREVIOUS_TAB, 2}, {ID_WINDOW_NEXT_TAB, 0}, {ID_WINDOW_NEXT_TAB, 1}};
    for (const auto& step : steps) {
        choose(step.command);
        EXPECT_EQ(book->GetSelection(), step.page);
    }
    frame->Close();
    windows().ActivateFrame(nullptr);
    EXPECT_FALSE(menubar()->IsEnabled(ID_WINDOW_NEXT_TAB));
}

// Chooses the item of the main frame's Window menu with clicks, as a user does.
void clickinwindowmenu(int id) {
    // The menu is found by its title without the mnemonic, so this helper works only while the
    // English texts are shown.
    clickmenutitle(menubar(), static_cast<size_t>(menubar()->FindMenu("Window")));
    clickmenuitem(menubar()->FindItem(id));
}

// The main frame's Window menu opened with a click while a window without menus of its own is
// the active one, as a window manager makes it: the click passes the main frame, and the menu acts
// on the window the user came from, which it checks, pages through and closes. "Next Window"
// goes on to the main frame, and the window's item brings the window back.
TEST(WindowMenu, OpenedWithAClickItActsOnTheWindowWorkedIn) {
    auto* frame = new ListedFrame("Conditions", true, true);
    auto* book = new wxNotebook(new wxPanel(frame), wxID_ANY);
    for (const char* page : {"Duplicates", "Tips", "Favourites"})
        book->AddPage(new wxPanel(book), page);
    windows().ActivateFrame(frame);
    settle();
    clickmenutitle(menubar(), static_cast<size_t>(menubar()->FindMenu("Window")));
    // These checks run while the menu is still open. The click on the main frame must not have
    // made it the active entry, or the commands would act on the wrong window.
    EXPECT_EQ(windows().GetActiveFrame(), frame);
    EXPECT_EQ(checkedwindowitem(), ID_WINDOW_FIRST);
    for (const int id : {ID_WINDOW_CLOSE, ID_WINDOW_PREVIOUS_TAB, ID_WINDOW_NEXT_TAB})
        EXPECT_TRUE(menubar()->IsEnabled(id)) << id;
    // Clicks in the menu opened above, so it does not use the helper that would open it first. The
    // book goes from page 0 to 1.
    clickmenuitem(menubar()->FindItem(ID_WINDOW_NEXT_TAB));
    EXPECT_EQ(book->GetSelection(), 1);

    clickinwindowmenu(ID_WINDOW_NEXT);
    EXPECT_EQ(windows().GetActiveFrame(), g_frame);
    EXPECT_EQ(checkedwindowitem(), ID_WINDOW_FIRST + 1);
    clickinwindowmenu(ID_WINDOW_FIRST);
    EXPECT_EQ(windows().GetActiveFrame(), frame);
    clickinwindowmenu(ID_WINDOW_CLOSE);
    EXPECT_EQ(windowitems(), std::vector<wxString>{"Pellaro"});
}

TEST(WindowMenu, TheFiftyFirstWindowIsNotListed) {
    std::vector<ListedFrame*> frames;
    // Fills the list up to its limit. The main frame's entry counts as one of them, so one window
    // fewer than MAX_WINDOWS is created at most.
    while (windows().Entries().size() < MAX_WINDOWS)
        frames.push_back(new ListedFrame("many", true, false));
    // A plain frame is used because a ListedFrame would register itself in its constructor, and
    // the result of AddWindowMenu could not be examined. As it never enters the list, it is
    // destroyed without RemoveFrame.
    auto* extra = new wxFrame(g_frame, wxID_ANY, "one too many");
    EXPECT_EQ(windows().AddWindowMenu(extra, nullptr, nullptr, true, 0, false), nullptr);
    EXPECT_EQ(windows().IndexOf(extra), -1);
    EXPECT_EQ(windowitems().size(), size_t{MAX_WINDOWS});
    extra->Destroy();
    for (ListedFrame* frame : frames)
        frame->Close();
    EXPECT_EQ(windowitems(), std::vector<wxString>{"Pellaro"});
}

// ---- Pictures -----------------------------------------------------------------------------

// Saves the part of the screen as a PNG file in the working folder.
void savescreen(const wxRect& rect, const wxString& name) {
    wxBitmap picture(rect.GetSize());
    {
        // The inner block ends both device contexts before the file is written, because a bitmap
        // should not be used elsewhere while it is selected into a memory context.
        wxScreenDC screen;
        wxMemoryDC memory(picture);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    const wxString file = wxFileName::GetCwd() + "/" + name;
    EXPECT_TRUE(picture.SaveFile(file, wxBITMAP_TYPE_PNG));
    std::printf("screenshot: %s\n", file.utf8_str().data());
}

// Lets the toolkit lay the frame out at its new size.
void waitforlayout(int toolbarWidth) {
    // Waits for at most 100 rounds of 10 milliseconds, about a second, and then goes on even if
    // the toolbar is still narrower. The events that resize it are handled in wxYield.
    for (int round = 0; round < 100 && g_frame->GetToolBar()->GetSize().x < toolbarWidth; ++round) {
        wxMilliSleep(10);
        wxYield();
    }
}

TEST(Screenshot, TheMainFrameWithItsMenusAndToolbar) {
    g_frame->SetSize(wxSize(820, 300));
    g_frame->Raise();
    // The toolbar has to reach 800 of the frame's 820 pixels before the picture is taken,
    // otherwise it could still show the old layout.
    waitforlayout(800);
    g_frame->SetStatusText(statushelp(7510));
    wxYield();
    savescreen(g_frame->GetScreenRect(), "menu_mainframe.png");
}

} // namespace

// Provides wxGetApp and the creation of the application object but no main function, so the one
// below can prepare the environment before the toolkit starts.
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // A writable array is needed, since mkdtemp replaces the six X characters in place. Afterwards
    // the same variable holds the real name of the folder.
    char folder[] = "/tmp/pellaro-menu-XXXXXX";
    // Must come before the toolkit starts, so that the program looks for its settings in the
    // temporary folder instead of the user's own.
    setenv("XDG_CONFIG_HOME", mkdtemp(folder), 1);
    // The temporary file object is closed at the end of the statement, so the settings are
    // complete when the program reads them. The entry file1 becomes the recent file that the tests
    // of the File menu look for.
    wxFile(wxString(folder) + "/Pellaro.conf", wxFile::write)
        .Write("file1=/tmp/recent.vrt\n[lexaro]\ntranslator_name=Tester\n");
    // The program gets only its own name, so the options given to the test run are not taken for
    // options of the application.
    char program[] = "pellaro";
    char* arguments[] = {program, nullptr};
    int count = 1;
    if (!wxEntryStart(count, arguments) || !wxTheApp->CallOnInit())
        return 1;
    // Starts as a failure, so main does not report success if the main loop ends before the tests
    // have run.
    int result = 1;
    // The call is queued and runs once the main loop has started. It refers to the local result,
    // which stays valid because main does not return before the loop has ended.
    wxTheApp->CallAfter([&result] {
        result = RUN_ALL_TESTS();
        // Closing the main frame lets the main loop end, so that OnRun returns and the shutdown
        // below can begin.
        g_frame->Close();
    });
    wxTheApp->OnRun();
    wxTheApp->OnExit();
    wxEntryCleanup();
    // The folder is removed after the toolkit has been shut down, so settings written on exit are
    // deleted along with it.
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return result;
}
