// The help window: the toolkit's HTML help frame, listed in the window list as "Help", whose
// toolbar commands also stand in the main frame's Help menu as the "&Commands" submenu.
//
// The submenu's item comes when the help window becomes active. It stays while the user goes
// from there to the main frame, whose menu bar holds it, and goes when another window becomes
// active or the help window closes.
#pragma once

#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>

// The item of the Help menu that carries the help window's commands.
constexpr int ID_HELP_COMMANDS = 7431;
// The help window's toolbar commands, which the main frame's menu passes on to it.
constexpr int ID_FIRST_HELP_COMMAND = wxID_HTML_PANEL;
constexpr int ID_LAST_HELP_COMMAND = wxID_HTML_OPTIONS;

class HelpFrame : public wxHtmlHelpFrame {
public:
    explicit HelpFrame(wxHtmlHelpData* data);
    ~HelpFrame() override;

    // Builds the "&Commands" submenu and lists the window; once per window.
    void CreateCommandsMenu();
    // Carries out one of the help window's toolbar commands.
    void RunCommand(wxCommandEvent& event);
    // Whether the "&Commands" item stands in the Help menu.
    bool IsCommandsItemShown() const { return m_bAttached; }
    // Has the help window refuse a bookmark beyond the most a person keeps; once it is created.
    void LimitBookmarks();
    // Once the window shows, widens the navigation panel until the contents show their longest
    // title whole with every chapter open: the window with it as far as the screen allows, or,
    // for a window of a stored width, within that width as far as the page keeps its own.
    void FitNavigationPanelWhenShown(bool widthStored);

private:
    void OnAddBookmark(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void FitNavigationPanel();
    void ShowCommandsItem();
    void HideCommandsItem();
    // The item goes from the Help menu, or alone when it is not there; the window leaves the
    // window list and the main frame.
    void Detach();

    wxMenu* m_pCommandsMenu = nullptr;     // owned by the item
    wxMenuItem* m_pCommandsItem = nullptr; // owned by the Help menu while it stands there
    bool m_bMenuBuilt = false;
    bool m_bAttached = false;
    bool m_bFitPending = false;
    bool m_bFitWithinWidth = false;
};

// The program's help controller: its help window is a HelpFrame, which reads its stored place,
// size and bookmarks only after they were bounded (helpsettings.h).
//
// The help window is a window of its own beside a modal dialog that asks for help: both take the
// mouse and the keys, and the help window closes by its close box. The toolkit's own display
// would hold the program's input in the help window, in a loop of its own, until it closed.
class HelpController : public wxHtmlHelpController {
public:
    HelpController();

    // Shows the page of the topic, or the contents for an empty topic, in the help window.
    void ShowTopic(const wxString& topic);
    // The open help window, null when there is none.
    HelpFrame* GetHelpFrame();

protected:
    wxWindow* CreateHelpWindow() override;
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override;
};
