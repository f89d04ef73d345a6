/*
 * Builds the menu bar and toolbar of a frame from constant tables whose rows hold a command's id,
 * texts, shortcut and picture. creategadgets drives it: createmenubar turns each table into a
 * menu, createtools finds the rows of the frame's tools by id, and the ticket item gets its format
 * name last. The helper that adds items takes no menu but works on the one last given to setmenu,
 * so the order of calls matters. The frames share one recent-files history, which the main frame
 * loads and a document's frame only lists, so the main frame is expected to be built first.
 */
#include "vrt/gui/app/mainmenus.h"

#include "cmn/core/cmnids.h"

#include <vector>
#include <wx/artprov.h>
#include <wx/config.h>
#include <wx/docview.h>
#include <wx/frame.h>

#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/lang/cmnlang.h"
#include "vrt/gui/app/tipbitmaps.h"
#include "vrt/gui/app/tipsapp.h"

namespace {

// Serves as the id of a menu row and as an entry of the tool lists. createmenu and createtools
// test for it before anything else, so no command may have the id -1.
constexpr int SEPARATOR = -1;
// The blank picture that keeps the labels of items without a picture of their own in line.
const char* const BLANK = "blank";

// One row of a menu, a separator when made without arguments. The texts are untranslated.
struct MenuRow {
    // An empty {} in a table uses this and keeps the id SEPARATOR, which createmenu turns into a
    // separator.
    MenuRow() = default;
    // Only id and label are required, so the rows 7502 to 7507 have no shortcut, help or picture.
    // The arguments are positional: to give a later one, the earlier ones must be written out, as
    // the "" entries do.
    MenuRow(int id_, const char* label_, const char* modifier_ = "", const char* key_ = "",
            const char* help_ = "", const char* suffix_ = "", const char* picture_ = "",
            wxItemKind kind_ = wxITEM_NORMAL, bool keyNames_ = false)
        : id(id_), label(label_), modifier(modifier_), key(key_), help(help_), suffix(suffix_),
          picture(picture_), kind(kind_), keyNames(keyNames_) {}

    int id = SEPARATOR;
    const char* label = "";
    // Read together with key: "Ctrl+" and "N" stand for Ctrl+N. "Next Ticket" has its whole key
    // name, PgDn, here and leaves key empty.
    const char* modifier = "";
    const char* key = "";
    const char* help = "";
    // Spells out the shortcut in parentheses and may list further keys: "Last Ticket" has
    // Ctrl+PgDn as its shortcut but also names End here. A changed shortcut has to be changed in
    // both places.
    const char* suffix = "";
    const char* picture = ""; // a stock or navigation picture, BLANK, or "" for none
    wxItemKind kind = wxITEM_NORMAL;
    // Set on the rows whose shortcut texts contain words such as Delete, PgDn or Space.
    bool keyNames = false;
};

// The rows stand in the order of the menu. Their texts are literals that live as long as the
// program, so nothing has to be freed.
struct MenuTable {
    // wxTRANSLATE only marks a text for extraction and yields it unchanged, as these tables are
    // filled before the application object can load a language.
    const char* title;
    std::vector<MenuRow> rows;
};

// clang-format off
const MenuTable fileMenu{wxTRANSLATE("&File"), {
    {wxID_NEW, wxTRANSLATE("&New"), "Ctrl+", "N", wxTRANSLATE("creates a new, empty document"), " (Ctrl+N)", wxART_NEW},
    {wxID_OPEN, wxTRANSLATE("&Open..."), "Ctrl+", "O", wxTRANSLATE("opens an existing document"), " (Ctrl+O)", wxART_FILE_OPEN},
    {wxID_CLOSE, wxTRANSLATE("&Close File"), "Ctrl+Shift+", "W", wxTRANSLATE("prompts you to save changes and closes the active document"), " (Ctrl+Shift+W)", BLANK},
    {wxID_SAVE, wxTRANSLATE("&Save"), "Ctrl+", "S", wxTRANSLATE("saves the active document using the same filename"), " (Ctrl+S)", wxART_FILE_SAVE},
    {wxID_SAVEAS, wxTRANSLATE("Save &As..."), "Ctrl+Shift+", "S", wxTRANSLATE("saves the active document to a specified file name"), " (Ctrl+Shift+S)", BLANK},
    {},
    {7462, wxTRANSLATE("&Import Text File..."), "", "", wxTRANSLATE("creates a new document and imports data of a text file"), "", BLANK},
    {7451, wxTRANSLATE("Save as &Text File..."), "", "", wxTRANSLATE("saves the current distribution as a text file"), "", BLANK},
    {7460, wxTRANSLATE("Create a PD&F document..."), "", "", wxTRANSLATE("creates a pdf-file from the current document"), "", BLANK},
    {},
    {wxID_PRINT, wxTRANSLATE("&Print (DIN A4)..."), "Ctrl+", "P", wxTRANSLATE("prints the document"), " (Ctrl+P)", wxART_PRINT},
    {wxID_PREVIEW, wxTRANSLATE("Print Pre&view"), "Alt+Ctrl+", "P", wxTRANSLATE("displays the document on the screen as it would appear printed"), " (Alt+Ctrl+P)", wxART_FIND},
    {},
    {wxID_EXIT, wxTRANSLATE("&Quit"), "Ctrl+", "Q", wxTRANSLATE("quits the application"), " (Ctrl+Q)", wxART_QUIT},
}};

// Ctrl+R belongs to 7516 here and to 7109 in the Data menu. A key used twice like this needs an
// entry in sharedShortcuts, which settles who gets it.
const MenuTable editMenu{wxTRANSLATE("&Edit"), {
    {7515, wxTRANSLATE("&Options..."), "Ctrl+", "T", wxTRANSLATE("specifies the settings for the active document"), " (Ctrl+T)", wxART_HELP_SETTINGS},
    {7514, wxTRANSLATE("&Input..."), "Ctrl+", "I", wxTRANSLATE("opens a window for the input of the matches, results, chances and odds"), " (Ctrl+I)", wxART_EDIT},
    {},
    {7519, wxTRANSLATE("&Statistics"), "Ctrl+", "A", wxTRANSLATE("displays compact statistic information"), " (Ctrl+A)", wxART_REPORT_VIEW},
    {},
    {7518, wxTRANSLATE("Con&ditions..."), "Ctrl+", "D", wxTRANSLATE("specifies conditions for each line"), " (Ctrl+D)", BLANK},
    {7516, wxTRANSLATE("Over- and &Underbetting..."), "Ctrl+", "R", wxTRANSLATE("augments the chances for the favourites or for the outsiders"), " (Ctrl+R)", BLANK},
    {7517, wxTRANSLATE("Poo&ling..."), "Ctrl+", "J", wxTRANSLATE("specifies fixed and pooled matches"), " (Ctrl+J)", BLANK},
    {7520, wxTRANSLATE("Standard &Filter..."), "Ctrl+", "K", wxTRANSLATE("specifies combinations of tips to be excluded from lines"), " (Ctrl+K)", BLANK},
    {7521, wxTRANSLATE("&Professional Filter..."), "Alt+Ctrl+", "K", wxTRANSLATE("specifies special combinations of tips to be excluded from lines"), " (Alt+Ctrl+K)", BLANK},
    {},
    {7523, wxTRANSLATE("D&ecimate..."), "Ctrl+Shift+", "E", wxTRANSLATE("removes unwanted lines"), " (Ctrl+Shift+E)", BLANK},
    {7511, wxTRANSLATE("&Charts"), "Ctrl+Shift+", "D", wxTRANSLATE("displays statistic information of the calculated tips"), " (Ctrl+Shift+D)", BLANK},
    {7512, wxTRANSLATE("Po&tential"), "Ctrl+Shift+", "G", wxTRANSLATE("searches for the amount of correct tips for each possible result"), " (Ctrl+Shift+G)", BLANK},
}};

// Delete has no modifier here and is also the key of "Stop Highlighting" in the View menu;
// sharedShortcuts puts 7113 first.
const MenuTable dataMenu{wxTRANSLATE("&Data"), {
    {7108, wxTRANSLATE("&Apply"), "Ctrl+", "H", wxTRANSLATE("checks and applies the changes"), " (Ctrl+H)", wxART_TICK_MARK},
    {7109, wxTRANSLATE("Apply and C&lose"), "Ctrl+", "R", wxTRANSLATE("checks and applies the changes, closes the window"), " (Ctrl+R)", wxART_CLOSE},
    {},
    {wxID_UNDO, wxTRANSLATE("&Undo"), "Ctrl+", "Z", wxTRANSLATE("Undo the last action"), " (Ctrl+Z)", wxART_UNDO},
    {wxID_REDO, wxTRANSLATE("&Redo"), "Ctrl+Shift+", "Z", wxTRANSLATE("Redo the previously undone action"), " (Shift+Ctrl+Z)", wxART_REDO},
    {},
    {7111, wxTRANSLATE("Cu&t"), "Ctrl+", "X", wxTRANSLATE("deletes the currently selected cells and moves it to the clipboard"), " (Ctrl+X)", wxART_CUT},
    {7112, wxTRANSLATE("&Copy"), "Ctrl+", "C", wxTRANSLATE("copies the currently selected cells to the clipboard"), " (Ctrl+C)", wxART_COPY},
    {7116, wxTRANSLATE("&Paste"), "Ctrl+", "V", wxTRANSLATE("pastes cells from the clipboard into the selected cells and replaces the current text"), " (Ctrl+V)", wxART_PASTE},
    {7113, wxTRANSLATE("&Delete"), "", "Delete", wxTRANSLATE("deletes the currently selected cells"), " (Delete)", wxART_DELETE, wxITEM_NORMAL, true},
    {},
    {7114, wxTRANSLATE("Additional Columns"), "Alt+Ctrl+", "B", wxTRANSLATE("adds columns in input windows"), " (Alt+Ctrl+B)", wxART_PLUS},
}};

// Freeze and Thaw share Ctrl+U, and the enabled one of the two gets it. The items from 7610 on are
// repeated in calculationCommands; one added only here would start out enabled in a new frame.
const MenuTable calculationMenu{wxTRANSLATE("&Calculation"), {
    {7510, wxTRANSLATE("&Calculate"), "Ctrl+", "B", wxTRANSLATE("calculates the optimal distribution of the tips"), " (Ctrl+B)", wxART_EXECUTABLE_FILE},
    {},
    {7610, wxTRANSLATE("&Freeze"), "Ctrl+", "U", wxTRANSLATE("stops displaying the progress, for better performance"), " (Ctrl+U)", wxART_MINUS},
    {7611, wxTRANSLATE("&Thaw"), "Ctrl+", "U", wxTRANSLATE("starts displaying the progress again"), " (Ctrl+U)", wxART_PLUS},
    {},
    {7614, wxTRANSLATE("&No more Rounds"), "Ctrl+", "Y", wxTRANSLATE("stops the calculation after the current round"), " (Ctrl+Y)", wxART_GOTO_LAST},
    {7615, wxTRANSLATE("Sto&p current Round"), "Alt+Ctrl+", "Y", wxTRANSLATE("stops the current round"), " (Alt+Ctrl+Y)", wxART_CROSS_MARK},
    {7616, wxTRANSLATE("&Stop the Calculation"), "Ctrl+", "W", wxTRANSLATE("stops the calculation"), " (Ctrl+W)", wxART_STOP},
}};

// wxWidgets joins adjacent radio items into one group, so the separator after 7527 is needed: it
// keeps the four display modes apart from the choice between 7528 and 7529. Without it, choosing a
// distribution would uncheck the display mode.
const MenuTable viewMenu{wxTRANSLATE("&View"), {
    {7524, wxTRANSLATE("Display ?1??X??2? - normal"), "Alt+Ctrl+", "1", wxTRANSLATE("show tips as ?1?, ?X? and ?2?"), " (Alt+Ctrl+1)", "", wxITEM_RADIO},
    {7525, wxTRANSLATE("Display ?1??X??2? - coloured"), "Alt+Ctrl+", "2", wxTRANSLATE("show tips as ?1?, ?X? and ?2? with colours"), " (Alt+Ctrl+2)", "", wxITEM_RADIO},
    {7526, wxTRANSLATE("Display Favourites - normal"), "Alt+Ctrl+", "3", wxTRANSLATE("shows tips as favourites, neutrals and outsider"), " (Alt+Ctrl+3)", "", wxITEM_RADIO},
    {7527, wxTRANSLATE("Display Favourites - coloured"), "Alt+Ctrl+", "4", wxTRANSLATE("shows tips as favourites, neutrals and outsider with colours"), " (Alt+Ctrl+4)", "", wxITEM_RADIO},
    {},
    {7528, wxTRANSLATE("Current Distribution"), "Alt+Ctrl+", "5", wxTRANSLATE("shows the current distribution, without any removed lines"), " (Alt+Ctrl+5)", "", wxITEM_RADIO},
    {7529, wxTRANSLATE("Complete Distribution"), "Alt+Ctrl+", "6", wxTRANSLATE("shows the complete distribution, with the removed lines"), " (Alt+Ctrl+6)", "", wxITEM_RADIO},
    {},
    {7530, wxTRANSLATE("Next Ticket"), "PgDn", "", wxTRANSLATE("displays the next ticket"), " (PgDn, ????+\"+\", \"+\")", "southlightblue", wxITEM_NORMAL, true},
    {7531, wxTRANSLATE("Previous Ticket"), "PgUp", "", wxTRANSLATE("displays the previous ticket"), " (PgUp, ????+\"-\", \"-\")", "northlightblue", wxITEM_NORMAL, true},
    {7532, wxTRANSLATE("Last Ticket"), "Ctrl+", "PgDn", wxTRANSLATE("displays the last ticket"), " (Ctrl+PgDn, End, Alt+????+\"+\")", "southendlightblue", wxITEM_NORMAL, true},
    {7533, wxTRANSLATE("First Ticket"), "Ctrl+", "PgUp", wxTRANSLATE("displays the first ticket"), " (Ctrl+PgUp, Home, Alt+????+\"-\")", "northendlightblue", wxITEM_NORMAL, true},
    {},
    {7534, wxTRANSLATE("Next Line"), "", "", wxTRANSLATE("highlights the next line"), " (Space, right arrow key, down arrow key, ????+\".\", \".\")", "wforwardblue", wxITEM_NORMAL, true},
    {7535, wxTRANSLATE("Previous Line"), "", "", wxTRANSLATE("highlights the previous line"), " (????+Space, left arrow key, up arrow key, ????+\",\", \",\")", "wbackblue", wxITEM_NORMAL, true},
    {7513, wxTRANSLATE("Stop Highlighting"), "", "Delete", wxTRANSLATE("stops highlighting the lines"), " (????+Delete, Delete, Esc)", BLANK, wxITEM_NORMAL, true},
}};

// The label of the first item is only a start: updateprintticketslabel replaces it once the menu
// bar exists and repeats Ctrl+G there, so a new shortcut must be entered in both places.
const MenuTable ticketMenu{wxTRANSLATE("&Ticket"), {
    {ID_PRINT_TICKETS, wxTRANSLATE("&Print Tickets"), "Ctrl+", "G", wxTRANSLATE("prints the tickets using the current format - Take care and read help first!"), " (Ctrl+G)", wxART_NORMAL_FILE},
    {},
    {7540, wxTRANSLATE("Select &Format..."), "Ctrl+", "F", wxTRANSLATE("lets you select the format used to print tickets"), " (Ctrl+F)", BLANK},
    {7541, wxTRANSLATE("Format &Editor"), "Ctrl+", "E", wxTRANSLATE("starts the format editor"), " (Ctrl+E)", BLANK},
}};

// No row names a picture, not even BLANK, since there is no pictured item here whose label the
// others would have to line up with.
const MenuTable preferencesMenu{wxTRANSLATE("&Preferences"), {
    {7452, wxTRANSLATE("&Language"), "", "", wxTRANSLATE("lets you select the language that the application shall use")},
    {7453, wxTRANSLATE("Language of Online &Help"), "", "", wxTRANSLATE("lets you select the language that the online help shall use")},
    {},
    {7454, wxTRANSLATE("Default &Options"), "", "", wxTRANSLATE("specifies the settings used for new documents and as default values")},
    {7538, wxTRANSLATE("Default &Conditions"), "", "", wxTRANSLATE("specifies the conditions used for new documents and as default values")},
    {7537, wxTRANSLATE("Default Pool&ing Options"), "", "", wxTRANSLATE("specifies the settings for fixed and pooled matches used for new documents and as default values")},
    {7455, wxTRANSLATE("Default &PDF Options"), "", "", wxTRANSLATE("specifies the default options for PDF files")},
    {7456, wxTRANSLATE("&More Options"), "", "", wxTRANSLATE("sets permanent settings for the application")},
}};

// As part of mainMenus this table also supplies the texts and pictures of the tools 7500 and 7501.
const MenuTable translationMenu{wxTRANSLATE("T&ranslation"), {
    {7500, wxTRANSLATE("&Run Lexaro"), "", "", wxTRANSLATE("starts the integrated version of Lexaro"), "", wxART_HELP_BOOK},
    {7501, wxTRANSLATE("&Translate Pellaro"), "Ctrl+Shift+", "J", wxTRANSLATE("lets you translate the program into another language"), " (Ctrl+Shift+J)", wxART_FIND_AND_REPLACE},
    {},
    {7502, wxTRANSLATE("Test 'start of the application' (4)")},
    {7503, wxTRANSLATE("Test 'start with argument -c' (6)")},
    {7504, wxTRANSLATE("Test 'File > Import Text File...' (5)")},
    {7505, wxTRANSLATE("Test 'File > Save as Text File...' (4)")},
    {7506, wxTRANSLATE("Test 'Ticket > Print Tickets...' (4)")},
    {7507, wxTRANSLATE("Test 'Preferences > Language' (2)")},
}};

// Kept out of mainMenus because the Window menu is added between them. findrow does not search
// this table, so a command found only here cannot be put into a tool list.
const MenuTable helpMenu{wxTRANSLATE("Help"), {
    {7457, wxTRANSLATE("&Dedication"), "", "", wxTRANSLATE("shows a dedication")},
    {wxID_HELP_CONTENTS, wxTRANSLATE("Pellaro Help"), "", "F1", wxTRANSLATE("displays help"), " (F1)"},
    {7458, wxTRANSLATE("&Example"), "", "", wxTRANSLATE("opens an exemplary file")},
    {},
    {7459, wxTRANSLATE("&Log"), "Ctrl+", "L", wxTRANSLATE("display the steps of the session so far"), " (Ctrl+L)"},
    {7463, wxTRANSLATE("&Save Log..."), "", "", wxTRANSLATE("Save log contents to file")},
    {},
    {wxID_ABOUT, wxTRANSLATE("&About Pellaro"), "", "", wxTRANSLATE("displays program information")},
}};
// clang-format on

// The menus before the Window menu, in the order of the menu bar; the Help menu follows it.
const std::vector<const MenuTable*> mainMenus{&fileMenu,        &editMenu,       &dataMenu,
                                              &calculationMenu, &viewMenu,       &ticketMenu,
                                              &preferencesMenu, &translationMenu};

// The tools of each frame; the document tools only where a pools document is shown in the frame
// itself, the translation tools only in the main frame.
const std::vector<int> singleDocumentMainTools{
    wxID_NEW, wxID_OPEN, wxID_SAVE, SEPARATOR, wxID_PRINT, wxID_PREVIEW, SEPARATOR, 7515, 7514,
    7519,     SEPARATOR, 7510,      SEPARATOR, 7530,       7531,         7532,      7533, SEPARATOR,
    7534,     7535,      SEPARATOR, 7539,      SEPARATOR,  7500,         7501};
// For a main frame that shows no document itself: there is nothing to save, print or calculate in
// it, so only the tools that create or open a document remain beside the translation tools.
const std::vector<int> multiDocumentMainTools{wxID_NEW, wxID_OPEN, SEPARATOR, 7500, 7501};
// Equals singleDocumentMainTools without the translation tools, so a new tool for pools documents
// belongs in both lists.
const std::vector<int> poolsChildTools{
    wxID_NEW, wxID_OPEN, wxID_SAVE, SEPARATOR, wxID_PRINT, wxID_PREVIEW, SEPARATOR, 7515,
    7514,     7519,      SEPARATOR, 7510,      SEPARATOR,  7530,         7531,      7532,
    7533,     SEPARATOR, 7534,      7535,      SEPARATOR,  7539,         SEPARATOR};
const std::vector<int> textChildTools{wxID_NEW, wxID_OPEN, wxID_SAVE, SEPARATOR};

// Items with the same key: the first one enabled gets it. An open grid window's commands go
// before the document's, the calculation's stop before closing a window, and the notebook pages
// of the active window before the tickets.
const std::vector<SharedShortcut> sharedShortcuts{
    {'R', wxMOD_CONTROL, {7109, 7516}},
    {'U', wxMOD_CONTROL, {7610, 7611}},
    {'W', wxMOD_CONTROL, {7616, ID_WINDOW_CLOSE}},
    {WXK_PAGEDOWN, wxMOD_NONE, {ID_WINDOW_NEXT_TAB, 7530}},
    {WXK_PAGEUP, wxMOD_NONE, {ID_WINDOW_PREVIOUS_TAB, 7531}},
    {WXK_DELETE, wxMOD_NONE, {7113, 7513}},
};

// The calculation commands are enabled by the calculation window while it runs.
const std::vector<int> calculationCommands{7610, 7611, 7614, 7615, 7616};

// The blank has the same 16 by 16 pixels that picture requests for stock art; another size would
// shift the labels it is meant to align.
wxBitmap blankpicture() {
    wxImage image(16, 16);
    // A new wxImage is black and has no alpha channel. SetAlpha needs the channel to exist, and
    // without transparency the blank would show as a black square.
    image.InitAlpha();
    for (int x = 0; x < image.GetWidth(); ++x)
        for (int y = 0; y < image.GetHeight(); ++y)
            image.SetAlpha(x, y, wxIMAGE_ALPHA_TRANSPARENT);
    return wxBitmap(image);
}

// Tries the sources in a fixed order: no name gives an invalid bitmap, BLANK the transparent one,
// then come the program's own navigation pictures and last the stock art. "southlightblue" is
// found in the third step, while wxART_PRINT passes on to the fourth.
wxBitmap picture(const char* name) {
    if (*name == '\0')
        return wxNullBitmap;
    // Compares the characters, not the pointers, because equal literals need not share an address.
    if (wxString(name) == BLANK)
        return blankpicture();
    if (const wxBitmap drawn = navigationpicture(name); drawn.IsOk())
        return drawn;
    return wxArtProvider::GetBitmap(name, wxART_TOOLBAR, wxSize(16, 16));
}

// Packs a row for setmenuitemex. createmenu asks for a menu item only and createtools for a tool
// only, so both take their texts, picture and kind from the same row and cannot drift apart.
MenuItemDesc describe(const MenuRow& row, bool menuItem, bool tool) {
    return {row.id,
            {row.label, row.modifier, row.key, row.help, row.suffix, row.keyNames},
            picture(row.picture),
            menuItem,
            tool,
            row.kind};
}

// Returns the first match in menu bar order. The pointer stays valid because the tables are
// constant and live until the program ends.
const MenuRow* findrow(int id) {
    for (const MenuTable* table : mainMenus)
        for (const MenuRow& row : table->rows)
            if (row.id == id)
                return &row;
    // createtools uses the result directly, so each id in a tool list other than SEPARATOR must
    // have a row in one of mainMenus.
    return nullptr;
}

// Separators count as well: in the File menu, five items, a separator, three items, a separator
// and the print item come before "Print Preview", which gives 11.
int positionof(wxMenu* menu, int id) {
    size_t position = 0;
    menu->FindChildItem(id, &position);
    return static_cast<int>(position);
}

// Where a print preview and the help window put their "&Commands" items: behind "Print Preview"
// and behind the help item.
void recordcommandsitems(wxMenu* fileMenu, wxMenu* helpMenu) {
    // The positions are taken before the recent files are added. Those go to the end of the File
    // menu, so the recorded index stays right.
    CmnApp::global_preview_menu = fileMenu;
    CmnApp::indexofpreviewmenuitem = positionof(fileMenu, wxID_PREVIEW);
    CmnApp::global_help_menu = helpMenu;
    CmnApp::indexofhelpmenuitem = positionof(helpMenu, wxID_HELP_CONTENTS);
}

// The menu has no owner until the caller appends it to a menu bar, which then deletes it.
CmnMenu* createmenu(const MenuTable& table) {
    auto* menu = new CmnMenu;
    // Has to come before the first row, since setmenuitemex is not told which menu to extend.
    setmenu(menu);
    for (const MenuRow& row : table.rows) {
        if (row.id == SEPARATOR)
            menu->AppendSeparator();
        else
            setmenuitemex(describe(row, true, false));
    }
    return menu;
}

// The choice for the main frame depends on whether documents get frames of their own. The lists
// are constants of this file, so returning a reference is enough.
const std::vector<int>& toolsof(FrameKind kind) {
    switch (kind) {
    case FrameKind::Main:
        return getcmnapp()->Shell().bMultiDocAtStart ? multiDocumentMainTools
                                                     : singleDocumentMainTools;
    case FrameKind::PoolsChild:
        return poolsChildTools;
    case FrameKind::TextChild:
        // Goes on to the return below the switch, which gives the function a result on every path.
        break;
    }
    return textChildTools;
}

// Every tool shows at the frame's first size; none hides behind the toolbar's overflow arrow.
void createtools(FrameKind kind, wxFrame* frame) {
    for (int id : toolsof(kind)) {
        if (id == SEPARATOR)
            inserttoolseparator(false);
        else
            setmenuitemex(describe(*findrow(id), false, true));
    }
    // The tools must be realized before the toolbar is measured, or the best size would not
    // account for them.
    realizetoolbar();
    const int needed = frame->GetToolBar()->GetBestSize().x;
    const wxSize client = frame->GetClientSize();
    // Only widens: if the tools need 900 pixels and the client area is 800 by 600, it becomes 900
    // by 600; a wider frame keeps its size.
    if (client.x < needed)
        frame->SetClientSize(needed, client.y);
}

// The main frame's menus; a document's frame in multi-document mode gets menus built the same
// way, whose commands act on its document while it is the active window. The print preview and the
// help window put their "&Commands" items into the main frame's menus.
void createmenubar(FrameKind kind, wxFrame* frame) {
    auto* bar = new CmnMenuBar;
    for (const MenuTable* table : mainMenus)
        bar->Append(createmenu(*table), table->title);
    // Stands between the loop and the Help menu because the order of these calls decides the order
    // in the menu bar.
    getcmnapp()->GetWindowMenuManager()->AddWindowMenu(frame, bar, nullptr, false, 0, false);
    CmnMenu* help = createmenu(helpMenu);
    bar->Append(help, helpMenu.title);
    // The recorded menus are shared by the whole application. A document's frame must not replace
    // them with its own, which vanish when it closes.
    if (kind == FrameKind::Main)
        recordcommandsitems(bar->GetMenu(0), help);
    frame->SetMenuBar(bar);
    // New menu items are enabled by default, so a fresh frame would otherwise offer these commands
    // while no calculation runs.
    for (int id : calculationCommands)
        bar->Enable(id, false);
    wxFileHistory* history = getcmnapp()->GetDocManager()->GetFileHistory();
    // Menu 0 is the File menu because fileMenu is the first entry of mainMenus. It is registered
    // before Load, which writes the files it reads into the registered menus.
    history->UseMenu(bar->GetMenu(0));
    // Load reads the list from the configuration, which is needed once. For a later frame the list
    // is already in memory and is added to the new menu alone, so the other menus do not get their
    // entries twice.
    if (kind == FrameKind::Main)
        history->Load(*wxConfigBase::Get());
    else
        history->AddFilesToMenu(bar->GetMenu(0));
}

// Returns quietly when there is no menu bar or it lacks the item. With a format named "abc" the
// English label reads "Print Tickets (abc)...", and without a name "Print Tickets...".
void updateprintticketslabel(wxMenuBar* bar) {
    if (!bar || !bar->FindItem(ID_PRINT_TICKETS))
        return;
    // Translated anew on each call, so calling this after a change of language also renews the
    // wording.
    wxString label = TR("&Print Tickets");
    const wxString& format = wxGetApp().Calculator().strTicketFormat;
    if (const wxString name = findfilename(format.wc_str()); !name.empty())
        label << " (" << name << ")";
    // SetLabel replaces the entire label, and wxWidgets takes the part after the tab as the
    // shortcut; leaving it out would remove Ctrl+G from the item.
    bar->SetLabel(ID_PRINT_TICKETS, label + "...\tCtrl+G");
}

} // namespace

void creategadgets(FrameKind kind, wxFrame* frame) {
    // The function reads the default notation whenever it is called instead of capturing today's
    // value, so a later change of the defaults is seen.
    settipnotationsource([] { return wxGetApp().Calculator().defaults.iTipNotation; });
    createbars(frame, 1);
    // Drops the menu an earlier frame's build left as the current one; createmenu then sets its
    // own.
    setmenu(nullptr);
    createmenubar(kind, frame);
    createtools(kind, frame);
    // Needs the menu bar that createmenubar has attached to the frame.
    updateprintticketslabel(frame->GetMenuBar());
    if (kind == FrameKind::Main)
        bindsharedshortcuts(frame, sharedShortcuts);
}

// Goes through the menu bars one by one, because each frame has its own copy of the item.
void updateprintticketslabels() {
    for (wxMenuBar* bar : documentmenubars())
        updateprintticketslabel(bar);
}
