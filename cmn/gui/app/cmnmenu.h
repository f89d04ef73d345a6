// Menus, toolbars and status bars of the program's frames.
//
// Menu and tool texts are handed over untranslated: they are looked up when shown, their tip
// markers replaced by the user's tip notation, and kept, so that a live change of a translation
// can be shown at once (applytranslatorchanges). While a calculation runs, windows, menus, items
// and tools are neutralised: a nesting count remembers the enabled state at the first level and
// restores it at the last.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <wx/menu.h>
#include <wx/toolbar.h>

class wxFrame;

// ---- Texts --------------------------------------------------------------------------------

// The lookup of the texts of one part of the program: translatetext for the program's own,
// translatetooltext for the translation tool's.
using TextLookup = wxString (*)(const wxString& text);

// The untranslated texts of a menu item.
struct MenuTexts {
    wxString label;    // with its "&" mnemonic and tip markers ("?1?", "?X?", "?2?")
    wxString modifier; // "Ctrl+", "Alt+Ctrl+" ..., or a whole key name such as "PgDn"
    wxString key;      // a letter, a digit or a key name such as "Delete"
    wxString help;
    wxString helpSuffix;   // shown behind the help as it stands, such as " (Ctrl+N)"
    bool keyNames = false; // the suffix names keys that translatemodifiersextra translates
    TextLookup translate = translatetext; // of the label and the help
};

// The tip notation (an index into astr102) in which tip markers are shown; 0 until set.
void settipnotationsource(std::function<int()> source);
int gettipnotation();

// The modifier words "Ctrl+", "Alt+" and "Shift+" of a help text in the user's language and in
// the order the menus write them, "Shift+Ctrl+Alt+"; "????" stands for the word Ctrl itself.
void translatemodifiers(wxString& text);
// The key names of a help suffix that have a translation: the arrow keys and Space, and the keys
// of shortcuts as the menus name them.
void translatemodifiersextra(wxString& text);

// The label as shown: translated, tip markers replaced, the shortcut behind a tab.
wxString shownmenulabel(const MenuTexts& texts);
// The help text as shown: translated, tip markers replaced, the suffix with its keys named and
// quoted in the user's language, on one line.
wxString shownmenuhelp(const MenuTexts& texts);

// ---- Nesting count of the lock ------------------------------------------------------------

// Neutralising and re-admitting one object. The first level remembers whether the object was
// enabled and disables it; the re-admit that brings the count back to exactly 0 restores it. The
// count may drop below 0 for a while: then a neutralise only brings it back to 0.
class NeutralCount {
public:
    // The enabled state the object must take after one level, or nothing to keep its state.
    std::optional<bool> Apply(bool neutralize, bool enabledNow);
    bool IsNeutralized() const { return m_count > 0; }

private:
    int m_count = 0;
    bool m_wasEnabled = false;
};

// One level for a window and, each with a count of its own, its child windows. Child top-level
// windows are left out: each of them is locked (or, like the calculation window, not) on its own.
void neutralizewindow(wxWindow* window, bool neutralize);

// ---- Menus --------------------------------------------------------------------------------

class CmnMenuItem : public wxMenuItem {
public:
    // An item that shows and keeps the texts.
    CmnMenuItem(wxMenu* menu, int id, const MenuTexts& texts, wxItemKind kind);
    // An item with a label of its own making and no kept texts.
    CmnMenuItem(wxMenu* menu, int id, const wxString& label, wxItemKind kind);

    // Shows the kept texts again in the current translation and tip notation.
    void applytranslatorchanges();

    void Neutralize();
    void Readmit();
    // A neutralised item stays disabled, whoever asks to enable it.
    void Enable(bool enable = true) override;

private:
    void Step(bool neutralize);

    MenuTexts m_texts;
    NeutralCount m_neutral;
};

class CmnMenu : public wxMenu {
public:
    // Appends a normal item made from the texts.
    CmnMenuItem* AppendItem(int id, const MenuTexts& texts);

    void SetUntranslatedTitle(const wxString& title) { m_title = title; }
    const wxString& GetUntranslatedTitle() const { return m_title; }

    // One level for every item but the separators; submenus are not entered.
    void Neutralize(bool neutralize);
    void applytranslatorchanges();

private:
    wxString m_title;
    // The counts of the items that the toolkit puts in, such as the recent files.
    std::map<int, NeutralCount> m_toolkitItems;
};

class CmnMenuBar : public wxMenuBar {
public:
    // A menu bar whose menu titles are looked up by `translate`.
    explicit CmnMenuBar(TextLookup translate = translatetext) : m_translate(translate) {}

    // Appends the menu under the translation of the title; a CmnMenu keeps the title.
    bool Append(wxMenu* menu, const wxString& title) override;
    // How the bar looks its texts up, for the items of menus that it gets from elsewhere.
    TextLookup Translate() const { return m_translate; }
    // One level for every item of every menu; the bar itself stays enabled.
    void Neutralize(bool neutralize);
    // The menu titles and the items in the current translation.
    void applytranslatorchanges();

private:
    TextLookup m_translate;
};

// ---- Toolbar ------------------------------------------------------------------------------

// The untranslated texts of a tool.
struct ToolTexts {
    wxString label;
    wxString help;
    wxString helpSuffix;
};

class CmnToolBar : public wxToolBar {
public:
    CmnToolBar(wxWindow* parent, wxWindowID id, long style, const wxString& name);

    // Adds a tool whose short help is the label without its mnemonic and whose long help, shown
    // in the status bar, is the help text. Disabled, the tool shows its picture greyed.
    void AddTextTool(int id, const ToolTexts& texts, const wxBitmap& picture);
    // The short and long help of the tools in the current translation.
    void applytranslatorchanges();

    // The toolbar window, then every tool but the separators, one level.
    void Neutralize(bool neutralize);
    // A neutralised tool stays disabled, whoever asks to enable it.
    void EnableTool(int id, bool enable) override;

private:
    void ShowTexts(int id, const ToolTexts& texts);

    std::map<int, ToolTexts> m_texts;
    std::map<int, NeutralCount> m_counts;
};

// ---- Frames -------------------------------------------------------------------------------

// A frame that shows its own texts again after a live translation change, such as its title.
class TranslatableFrame {
public:
    virtual ~TranslatableFrame() = default;
    virtual void applytranslatorchanges() = 0;
};

// The menus and tools of a frame in the current translation, then the frame's own texts.
void retranslateframe(wxFrame* frame);

// ---- Builder ------------------------------------------------------------------------------

// One item: a menu item in the current menu, a tool in the current toolbar, or both.
struct MenuItemDesc {
    int id = 0;
    MenuTexts texts;
    wxBitmap picture; // invalid: no picture, and no tool
    bool makeMenuItem = true;
    bool makeTool = false;
    wxItemKind kind = wxITEM_NORMAL;
};

// Gives the frame a toolbar (id 7107) that becomes the current one and, with `statusFields`
// above 0, a status bar with that many fields of equal width.
void createbars(wxFrame* frame, int statusFields);
// The menu that receives the next items and menu separators; nullptr makes no menu items.
void setmenu(CmnMenu* menu);
// Makes the item; returns the menu item, nullptr when none was made. Menu items get their picture
// only when menu pictures are switched on and the item is of normal kind.
CmnMenuItem* setmenuitemex(const MenuItemDesc& item);
// GTK draws the pictures of menu items only while its setting "gtk-menu-images" is on, which it
// leaves off unless the user's GTK settings turn it on: the program gives it the menu-pictures
// setting read at start-up, also for the pictures the toolkit adds to stock items.
void showmenupictures(bool shown);
// A separator at the end of the current toolbar and, when `alsoMenu` is set, of the current menu.
void inserttoolseparator(bool alsoMenu);
// Lays out the current toolbar.
void realizetoolbar();

// ---- A window's commands in the main frame's menu -----------------------------------------

// One command of a window's "&Commands" submenu, with Alt+Ctrl and the key as its shortcut.
// An id of 0 stands for a separator.
struct WindowCommand {
    int id;
    const char* label;
    const char* key;
    const char* help;
    const char* suffix;
    const char* picture;   // a bitmap of the toolkit's art provider
    bool keyNames = false; // the suffix names keys that translatemodifiersextra translates
};

// A new item of `menu`, not yet inserted, whose submenu holds the commands: labelled with the
// label text of the menu's item at `position`, " (", the translated "&Commands" and ")".
wxMenuItem* makecommandsitem(wxMenu* menu, size_t position, int id,
                             const std::vector<WindowCommand>& commands);

// ---- Shared shortcuts ---------------------------------------------------------------------

// A key that several menu items carry. The first of them that is enabled gets the key, so that
// a disabled item never takes it away from the others; with none enabled the key goes on.
struct SharedShortcut {
    int keyCode;
    int modifiers; // wxMOD_... as the key event reports them
    std::vector<int> ids;
};
void bindsharedshortcuts(wxFrame* frame, std::vector<SharedShortcut> shortcuts);

// Whether the key is one of the standard editing keys (select all, copy, cut, paste, undo and
// redo, Insert, Home, End, Delete and Backspace) and the focus is in a text field or a grid's
// cell editor: such keys belong to the field, not to the window's shortcuts.
bool fieldtakeskey(const wxKeyEvent& event);
