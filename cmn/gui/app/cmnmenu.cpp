/*
 * Builds the menus, toolbars and shortcuts of the frames and keeps their texts and enabled states.
 * Untranslated texts pass through shownmenulabel and shownmenuhelp when an item is made and again
 * from retranslateframe, which goes from a frame's bars down to their items. A lock runs through
 * NeutralCount, with counts kept for windows, items and tools, so neutralising and re-admitting
 * belong in pairs. The builder functions share one current menu and one current toolbar:
 * createbars and setmenu choose them, setmenuitemex and inserttoolseparator fill them, and
 * realizetoolbar comes last, so one frame's bars must be finished before the next createbars.
 */
#include "cmn/gui/app/cmnmenu.h"

#include <dlfcn.h>
#include <utility>
#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/textentry.h>

#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/lang/cmnlang.h"

// ---- Texts --------------------------------------------------------------------------------

namespace {

// A static inside the function is built on the first call, so a source can be set even while other
// static objects are still being constructed.
std::function<int()>& tipnotationsource() {
    static std::function<int()> source;
    return source;
}

wxString withoutlinefeeds(wxString text) {
    text.Replace("\n", " ");
    return text;
}

// Replaces the key's name where it stands as a word of its own: "Up" in "Ctrl+Alt+Up", not in
// "PgUp".
void replacekeyname(wxString& text, const wxString& name, const wxString& shown) {
    // A position at the end of the text counts as no letter, so a name that ends the text still
    // matches.
    const auto letter = [&text](size_t at) { return at < text.length() && wxIsalpha(text[at]); };
    for (size_t at = text.find(name); at != wxString::npos; at = text.find(name, at)) {
        if ((at > 0 && letter(at - 1)) || letter(at + name.length())) {
            at += name.length();
            continue;
        }
        // The search goes on behind the inserted text. From its front it would never end when the
        // shown name contains the searched one, as with an untranslated "End".
        text.replace(at, name.length(), shown);
        at += shown.length();
    }
}

// A key that is a character stands in the quotation marks of the user's language: "+" in
// English, „+“ in German. A language may name the comma and the full stop by their words
// ("Komma", "Punkt"), which read better than a quoted mark after "Ctrl+".
void quotekeys(wxString& suffix) {
    // These two come first, looked up together with their quotes. A language that uses a word
    // leaves nothing for the loop below to find; one that keeps the quoted mark gets its own
    // quotation marks there.
    for (const char* key : {wxTRANSLATE_IN_CONTEXT("keyboard key", "\",\""),
                            wxTRANSLATE_IN_CONTEXT("keyboard key", "\".\"")})
        suffix.Replace(key, translateincontext(key, "keyboard key"));
    // The translation serves as a format string, so it must keep exactly one %s.
    static const char* const quoted = wxTRANSLATE_IN_CONTEXT("keyboard key", "\"%s\"");
    for (const char* key : {"+", "-", ".", ","})
        suffix.Replace(wxString::Format("\"%s\"", key),
                       wxString::Format(translateincontext(quoted, "keyboard key"), key));
}

} // namespace

void settipnotationsource(std::function<int()> source) {
    tipnotationsource() = std::move(source);
}

// Asks the source anew on each call, so texts built later follow a changed notation. Calling an
// empty std::function would throw, hence the test.
int gettipnotation() {
    const auto& source = tipnotationsource();
    return source ? source() : 0;
}

// The reordering compares English words and so must come before their translation: "Alt+Ctrl+U"
// becomes "Ctrl+Alt+U" and then, with "Strg" for Ctrl, "Strg+Alt+U".
void translatemodifiers(wxString& text) {
    // The order in which the menus write the modifiers of a shortcut.
    text.Replace("Alt+Ctrl+", "Ctrl+Alt+");
    text.Replace("Alt+????+", "????+Alt+");
    text.Replace("Ctrl+Shift+", "Shift+Ctrl+");
    text.Replace("Ctrl+", TR("Ctrl") + "+");
    text.Replace("Alt+", TR("Alt") + "+");
    text.Replace("Shift+", TR("Shift") + "+");
    // The marker may stand without a plus behind it, where the replacements above leave a word
    // alone.
    text.Replace("????", TR("Ctrl"));
}

void translatemodifiersextra(wxString& text) {
    // The search is case-sensitive and takes whole words only, so "right arrow key" and "Right" do
    // not meet, and "Del" is not found inside "Delete".
    for (const char* name :
         {wxTRANSLATE("right arrow key"), wxTRANSLATE("down arrow key"),
          wxTRANSLATE("left arrow key"), wxTRANSLATE("up arrow key"), wxTRANSLATE("Space")})
        replacekeyname(text, name, TR(name));
    // The keys the toolkit names in shortcuts, as it names them in the menus.
    for (const char* name : {wxTRANSLATE_IN_CONTEXT("keyboard key", "PgDn"),
                             wxTRANSLATE_IN_CONTEXT("keyboard key", "PgUp"),
                             wxTRANSLATE_IN_CONTEXT("keyboard key", "End"),
                             wxTRANSLATE_IN_CONTEXT("keyboard key", "Home"),
                             wxTRANSLATE_IN_CONTEXT("keyboard key", "Delete"),
                             wxTRANSLATE_IN_CONTEXT("keyboard key", "Del"),
                             wxTRANSLATE_IN_CONTEXT("keyboard key", "Left"),
                             wxTRANSLATE_IN_CONTEXT("keyboard key", "Right"),
                             wxTRANSLATE_IN_CONTEXT("keyboard key", "Up"),
                             wxTRANSLATE_IN_CONTEXT("keyboard key", "Down")})
        replacekeyname(text, name, translateincontext(name, "keyboard key"));
}

wxString shownmenulabel(const MenuTexts& texts) {
    wxString label = texts.translate(texts.label);
    // The markers are replaced after the lookup, because the text with its markers is what is
    // looked up. A modifier "Ctrl+" with the key "N" then adds a tab and "Ctrl+N".
    replace102(label, gettipnotation(), false);
    // The key keeps its English name, which the toolkit reads in every language and GTK names in
    // the program's language when it draws the menu (`languages.h`); a translated name may be
    // another key's ("Löschen" is both Delete and Clear in German).
    if (!texts.modifier.empty() || !texts.key.empty())
        label << "\t" << TR(texts.modifier) << texts.key;
    return label;
}

wxString shownmenuhelp(const MenuTexts& texts) {
    wxString suffix = texts.helpSuffix;
    if (texts.keyNames)
        translatemodifiersextra(suffix);
    // The suffix is finished before it joins the help, so that quoted marks inside the help text
    // stay as they are. The modifiers are translated in the joined text, since both parts may name
    // them.
    quotekeys(suffix);
    wxString help = texts.translate(texts.help);
    replace102(help, gettipnotation(), false);
    help << suffix;
    translatemodifiers(help);
    return withoutlinefeeds(help);
}

// ---- Nesting count of the lock ------------------------------------------------------------

std::optional<bool> NeutralCount::Apply(bool neutralize, bool enabledNow) {
    // For an enabled object, two nested locks take the count through 1, 2, 1, 0 and return false,
    // nothing, nothing, true. A re-admit that comes first takes it to -1, and the next neutralise
    // returns it to 0 without a change of state.
    if (!neutralize)
        return --m_count == 0 ? std::optional<bool>(m_wasEnabled) : std::nullopt;
    if (m_count++ != 0)
        return std::nullopt;
    // Stored at the first level only: a deeper one would read the disabled state that the lock
    // itself caused.
    m_wasEnabled = enabledNow;
    return false;
}

namespace {

// The counts of the windows, each dropped with its window.
NeutralCount& windowcount(wxWindow* window) {
    static std::map<wxWindow*, NeutralCount> counts;
    // The handler is bound only when the entry is new, so a window does not collect one per lock.
    // Without the erase, a later window at the same address would inherit the old count. Destroy
    // events also travel up from child windows, hence the comparison with the window itself.
    auto [position, added] = counts.try_emplace(window);
    if (added)
        window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
            event.Skip();
            if (event.GetEventObject() == window)
                counts.erase(window);
        });
    return position->second;
}

} // namespace

void neutralizewindow(wxWindow* window, bool neutralize) {
    // IsThisEnabled() reads the window's own flag. IsEnabled() is also false below a disabled
    // parent, so a child, visited after its parent, would be remembered as disabled and stay so
    // after the lock.
    if (const auto state = windowcount(window).Apply(neutralize, window->IsThisEnabled()))
        window->Enable(*state);
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            neutralizewindow(child, neutralize);
}

// ---- Menus --------------------------------------------------------------------------------

CmnMenuItem::CmnMenuItem(wxMenu* menu, int id, const MenuTexts& texts, wxItemKind kind)
    : wxMenuItem(menu, id, shownmenulabel(texts), shownmenuhelp(texts), kind), m_texts(texts) {}

// Leaves m_texts empty; applytranslatorchanges takes the empty label as the sign to keep the item
// as it is.
CmnMenuItem::CmnMenuItem(wxMenu* menu, int id, const wxString& label, wxItemKind kind)
    : wxMenuItem(menu, id, label, "", kind) {}

void CmnMenuItem::applytranslatorchanges() {
    if (m_texts.label.empty())
        return;
    SetItemLabel(shownmenulabel(m_texts));
    SetHelp(shownmenuhelp(m_texts));
}

void CmnMenuItem::Neutralize() {
    Step(true);
}

void CmnMenuItem::Readmit() {
    Step(false);
}

void CmnMenuItem::Step(bool neutralize) {
    if (IsSeparator())
        return;
    // Goes past the class's own Enable, whose refusal is meant for callers outside the count.
    if (const auto state = m_neutral.Apply(neutralize, IsEnabled()))
        wxMenuItem::Enable(*state);
}

// Disabling passes at any time. Neither call alters the remembered state, so the last re-admit
// brings back what held before the lock.
void CmnMenuItem::Enable(bool enable) {
    if (!(enable && m_neutral.IsNeutralized()))
        wxMenuItem::Enable(enable);
}

CmnMenuItem* CmnMenu::AppendItem(int id, const MenuTexts& texts) {
    auto* item = new CmnMenuItem(this, id, texts, wxITEM_NORMAL);
    // The menu owns the item from here on; the returned pointer is only borrowed.
    Append(item);
    return item;
}

void CmnMenu::Neutralize(bool neutralize) {
    for (wxMenuItem* item : GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        if (auto* own = dynamic_cast<CmnMenuItem*>(item)) {
            neutralize ? own->Neutralize() : own->Readmit();
            continue;
        }
        // A toolkit item has no count of its own, so the menu keeps one under the item's id,
        // starting at 0 on first use.
        NeutralCount& count = m_toolkitItems[item->GetId()];
        if (const auto state = count.Apply(neutralize, item->IsEnabled()))
            item->Enable(*state);
    }
}

void CmnMenu::applytranslatorchanges() {
    for (wxMenuItem* item : GetMenuItems())
        if (auto* own = dynamic_cast<CmnMenuItem*>(item))
            own->applytranslatorchanges();
}

bool CmnMenuBar::Append(wxMenu* menu, const wxString& title) {
    // The bar itself holds only the translated title, so the menu has to keep the original for
    // later lookups.
    if (auto* own = dynamic_cast<CmnMenu*>(menu))
        own->SetUntranslatedTitle(title);
    return wxMenuBar::Append(menu, m_translate(title));
}

void CmnMenuBar::Neutralize(bool neutralize) {
    for (size_t position = 0; position < GetMenuCount(); ++position)
        if (auto* menu = dynamic_cast<CmnMenu*>(GetMenu(position)))
            menu->Neutralize(neutralize);
}

void CmnMenuBar::applytranslatorchanges() {
    for (size_t position = 0; position < GetMenuCount(); ++position) {
        auto* menu = dynamic_cast<CmnMenu*>(GetMenu(position));
        if (!menu)
            continue;
        // An empty result leaves the shown title alone; the items are translated either way.
        if (const wxString title = m_translate(menu->GetUntranslatedTitle()); !title.empty())
            SetMenuLabel(position, title);
        menu->applytranslatorchanges();
    }
}

// ---- Toolbar ------------------------------------------------------------------------------

namespace {

wxString toollabel(const wxString& label) {
    wxString shown = TR(label);
    // Only the first ampersand is removed: "&Open" becomes "Open".
    shown.Replace("&", "", false);
    return shown;
}

wxString toolhelp(const ToolTexts& texts) {
    // Takes the menus' path with an empty label and key. Key names are switched on for every tool,
    // and the lookup, not given here, defaults to translatetext.
    return shownmenuhelp({"", "", "", texts.help, texts.helpSuffix, true});
}

} // namespace

CmnToolBar::CmnToolBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
    : wxToolBar(parent, id, wxDefaultPosition, wxDefaultSize, style, name) {}

void CmnToolBar::AddTextTool(int id, const ToolTexts& texts, const wxBitmap& picture) {
    const wxString label = toollabel(texts.label);
    AddTool(id, label, picture, picture.ConvertToDisabled(), wxITEM_NORMAL, label, toolhelp(texts));
    // Kept untranslated, as ShowTexts looks the texts up again from here. A second tool with the
    // same id would replace the first one's entry.
    m_texts[id] = texts;
}

void CmnToolBar::applytranslatorchanges() {
    for (const auto& [id, texts] : m_texts)
        ShowTexts(id, texts);
}

void CmnToolBar::ShowTexts(int id, const ToolTexts& texts) {
    if (!texts.label.empty())
        SetToolShortHelp(id, toollabel(texts.label));
    if (!texts.help.empty())
        SetToolLongHelp(id, toolhelp(texts));
}

void CmnToolBar::Neutralize(bool neutralize) {
    // Covers the toolbar window and its child windows. Plain tools are not windows, so they get
    // counts of their own below.
    neutralizewindow(this, neutralize);
    for (size_t position = 0; position < GetToolsCount(); ++position) {
        const wxToolBarToolBase* tool = GetToolByPos(static_cast<int>(position));
        if (tool->IsSeparator())
            continue;
        const int id = tool->GetId();
        if (const auto state = m_counts[id].Apply(neutralize, tool->IsEnabled()))
            wxToolBar::EnableTool(id, *state);
    }
}

void CmnToolBar::EnableTool(int id, bool enable) {
    // find() adds no entry for a tool that was never locked; such a tool counts as not
    // neutralised.
    const auto count = m_counts.find(id);
    if (!(enable && count != m_counts.end() && count->second.IsNeutralized()))
        wxToolBar::EnableTool(id, enable);
}

// ---- Frames -------------------------------------------------------------------------------

void retranslateframe(wxFrame* frame) {
    // The casts give null for a missing bar and for the toolkit's plain classes, which are then
    // passed over.
    if (auto* bar = dynamic_cast<CmnMenuBar*>(frame->GetMenuBar()))
        bar->applytranslatorchanges();
    if (auto* tools = dynamic_cast<CmnToolBar*>(frame->GetToolBar()))
        tools->applytranslatorchanges();
    if (auto* own = dynamic_cast<TranslatableFrame*>(frame))
        own->applytranslatorchanges();
}

// ---- Builder ------------------------------------------------------------------------------

namespace {

// Borrowed pointers to the current targets. While one is null, the functions below skip the items
// or tools meant for it.
struct BuilderState {
    CmnMenu* menu = nullptr;
    CmnToolBar* toolBar = nullptr;
};

BuilderState& builder() {
    static BuilderState state;
    return state;
}

constexpr int ID_TOOLBAR = 7107;
constexpr int PICTURE_SIZE = 16;

bool menupicturesshown() {
    return getcmnapp()->Shell().bMenuBitmapsAtStart;
}

CmnMenuItem* makemenuitem(const MenuItemDesc& item) {
    CmnMenu* menu = builder().menu;
    auto* made = new CmnMenuItem(menu, item.id, item.texts, item.kind);
    // The picture is set before Append, because wxGTK builds the item's widget there.
    if (menupicturesshown() && item.picture.IsOk() && item.kind == wxITEM_NORMAL)
        made->SetBitmap(item.picture);
    menu->Append(made);
    return made;
}

} // namespace

// GTK's functions come from the library the toolkit loaded, whose headers keep them out of the
// program's build.
void showmenupictures(bool shown) {
    using DefaultSettings = void* (*)();
    using SetProperties = void (*)(void* object, const char* name, ...);
    // dlsym gives null where GTK is not loaded; the setting is then left alone.
    const auto settings =
        reinterpret_cast<DefaultSettings>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    const auto set = reinterpret_cast<SetProperties>(dlsym(RTLD_DEFAULT, "g_object_set"));
    // g_object_set reads pairs of name and value up to a null name, and GTK's boolean is an int,
    // hence the cast. The settings object itself can be null when there is no default screen.
    if (void* gtkSettings = settings && set ? settings() : nullptr)
        set(gtkSettings, "gtk-menu-images", static_cast<int>(shown), nullptr);
}

void createbars(wxFrame* frame, int statusFields) {
    auto* toolBar =
        new CmnToolBar(frame, ID_TOOLBAR, wxNO_BORDER | wxTB_DOCKABLE | wxTB_HORIZONTAL, "toolbar");
    toolBar->SetToolBitmapSize(wxSize(PICTURE_SIZE, PICTURE_SIZE));
    frame->SetToolBar(toolBar);
    builder().toolBar = toolBar;
    // The toolbar is already current here, so a frame without a status bar can still be given
    // tools.
    if (statusFields <= 0)
        return;
    auto* statusBar = new wxStatusBar(frame, wxID_ANY, wxSTB_DEFAULT_STYLE, "statusBar");
    statusBar->SetFieldsCount(statusFields);
    frame->SetStatusBar(statusBar);
}

void setmenu(CmnMenu* menu) {
    builder().menu = menu;
}

CmnMenuItem* setmenuitemex(const MenuItemDesc& item) {
    // Menu item and tool are made independently, so a null result does not mean that no tool was
    // made. The tool is not given the modifier and key: its help names a shortcut only if the
    // suffix does.
    CmnMenuItem* made = item.makeMenuItem && builder().menu ? makemenuitem(item) : nullptr;
    if (item.makeTool && item.picture.IsOk() && builder().toolBar)
        builder().toolBar->AddTextTool(
            item.id, {item.texts.label, item.texts.help, item.texts.helpSuffix}, item.picture);
    return made;
}

void inserttoolseparator(bool alsoMenu) {
    if (builder().toolBar)
        builder().toolBar->AddSeparator();
    if (alsoMenu && builder().menu)
        builder().menu->AppendSeparator();
}

void realizetoolbar() {
    if (builder().toolBar)
        builder().toolBar->Realize();
}

// ---- A window's commands in the main frame's menu -----------------------------------------

wxMenuItem* makecommandsitem(wxMenu* menu, size_t position, int id,
                             const std::vector<WindowCommand>& commands) {
    // The position must be that of an existing item, since the result is used unchecked.
    // GetLabelText drops mnemonic and shortcut, so "&Log" with "Ctrl+L" behind a tab gives "Log
    // (&Commands)", where the added word supplies the mnemonic.
    const wxMenuItem* at = menu->FindItemByPosition(position);
    const wxString label =
        wxMenuItem::GetLabelText(at->GetItemLabel()) + " (" + TR("&Commands") + ")";
    auto* submenu = new CmnMenu;
    setmenu(submenu);
    for (const WindowCommand& command : commands) {
        if (command.id == 0) {
            submenu->AppendSeparator();
            continue;
        }
        setmenuitemex({command.id,
                       {command.label, "Alt+Ctrl+", command.key, command.help, command.suffix,
                        command.keyNames},
                       wxArtProvider::GetBitmap(command.picture, wxART_MENU,
                                                wxSize(PICTURE_SIZE, PICTURE_SIZE)),
                       true,
                       false});
    }
    // Leaves no current menu: a caller still filling another one must call setmenu again before
    // its next item.
    setmenu(nullptr);
    // The new item takes over the submenu; the caller has to insert the item into a menu.
    auto* item = new wxMenuItem(menu, id, label, "", wxITEM_NORMAL, submenu);
    item->SetBitmap(wxNullBitmap);
    return item;
}

// ---- Shared shortcuts ---------------------------------------------------------------------

namespace {

// The first enabled item of the frame's menu bar among the ids, 0 for none.
int firstenabled(wxFrame* frame, const std::vector<int>& ids) {
    const wxMenuBar* bar = frame->GetMenuBar();
    if (!bar)
        return 0;
    // Update handlers normally run in idle time, so the enabled states may be out of date when a
    // key arrives. This runs them now.
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    // The order of the ids is their priority. FindItem comes first because IsEnabled expects an id
    // that the bar has.
    for (int id : ids)
        if (bar->FindItem(id) && bar->IsEnabled(id))
            return id;
    return 0;
}

bool iseditingkey(const wxKeyEvent& event) {
    if (event.AltDown())
        return false;
    switch (event.GetKeyCode()) {
    case 'A':
    case 'C':
    case 'X':
    case 'V':
    case 'Z':
        // Shift is not looked at, so Ctrl+Shift+Z counts as well as Ctrl+Z.
        return event.RawControlDown();
    case WXK_INSERT:
    case WXK_HOME:
    case WXK_END:
    case WXK_DELETE:
    case WXK_BACK:
    case WXK_NUMPAD_INSERT:
    case WXK_NUMPAD_HOME:
    case WXK_NUMPAD_END:
    case WXK_NUMPAD_DELETE:
        return true;
    default:
        return false;
    }
}

} // namespace

bool fieldtakeskey(const wxKeyEvent& event) {
    // wxTextEntry is a base beside wxWindow, so the cast goes across the focused control's
    // classes. With no focus it yields null and the answer is false.
    return iseditingkey(event) && dynamic_cast<wxTextEntry*>(wxWindow::FindFocus());
}

void bindsharedshortcuts(wxFrame* frame, std::vector<SharedShortcut> shortcuts) {
    // The hook sees a key before the focused control does. The list moves into the handler because
    // it must outlive this call.
    frame->Bind(wxEVT_CHAR_HOOK, [frame, shortcuts = std::move(shortcuts)](wxKeyEvent& event) {
        if (fieldtakeskey(event)) {
            event.Skip();
            return;
        }
        for (const SharedShortcut& shortcut : shortcuts) {
            if (event.GetKeyCode() != shortcut.keyCode ||
                event.GetModifiers() != shortcut.modifiers)
                continue;
            if (const int id = firstenabled(frame, shortcut.ids)) {
                // Returning without Skip() uses the key up, so it does not also reach the focused
                // control.
                frame->ProcessCommand(id);
                return;
            }
        }
        event.Skip();
    });
}
