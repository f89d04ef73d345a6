// The application-wide list of open windows and the "&Window" menus that show it.
//
// Every top-level window registers itself when it opens and leaves the list when it closes. The
// list knows the window the user activated last (the active entry, the context of every routed
// command) and the document each window belongs to. Frames registered with a menu bar get a
// Window menu of their own, whose commands and activation the list handles for them. While a
// calculation runs the list is neutralised: choosing a window only rings the bell, and afterwards
// the calculation window is raised and made active again.
#pragma once

#include <vector>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/weakref.h>

class wxActivateEvent;
class wxCommandEvent;
class wxDocument;
class wxFrame;
class wxTopLevelWindow;
class wxUpdateUIEvent;
class CmnMenu;
class CmnMenuBar;
class WindowMenuManager;

// The commands of the Window menu.
constexpr int ID_WINDOW_MINIMIZE = 7118;
constexpr int ID_WINDOW_MINIMIZE_ALL = 7168;
constexpr int ID_WINDOW_ZOOM = 7218;
constexpr int ID_WINDOW_CLOSE = 7268;
constexpr int ID_WINDOW_NEXT = 7318;
constexpr int ID_WINDOW_PREVIOUS_TAB = 7368;
constexpr int ID_WINDOW_NEXT_TAB = 7369;
// The window items: the window at index i of the list is item ID_WINDOW_FIRST + i.
constexpr int ID_WINDOW_FIRST = 7370;
constexpr int MAX_WINDOWS = 50;

struct WindowMenuEntry {
    wxFrame* frame = nullptr;
    // Shown in the Window menus instead of the frame's title when not empty.
    wxString title;
    // The frame's own Window menu, nullptr when it was registered without a menu bar.
    CmnMenu* menu = nullptr;
    wxDocument* document = nullptr;
    // "&Close  " is enabled while this frame is the active one.
    bool canClose = false;
    // "Previous Tab" and "Next Tab" are enabled while this frame is the active one.
    bool hasTabs = false;
    // The size "&Zoom" returns to (width 0: none), and the size it had before (width 0: none).
    wxSize normalSize{0, 0};
    wxSize otherSize{0, 0};

    wxString ShownTitle() const;
    // The frame's menus, tools and own texts in the current translation.
    void applytranslatorchanges() const;
};

// Carries out the Window-menu commands of the frames that own a Window menu.
class WindowMenuCommands {
public:
    explicit WindowMenuCommands(WindowMenuManager& manager) : m_manager(manager) {}

    // Binds (or unbinds) the frame's activation and its Window-menu commands.
    void Connect(wxFrame* frame, bool bind);

private:
    void OnActivate(wxActivateEvent& event);
    void OnMinimize(wxCommandEvent& event);
    void OnMinimizeAll(wxCommandEvent& event);
    void OnZoom(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnNextWindow(wxCommandEvent& event);
    void OnTab(wxCommandEvent& event);
    void OnChooseWindow(wxCommandEvent& event);
    void OnUpdateActiveCommand(wxUpdateUIEvent& event);
    void OnUpdateWindowItem(wxUpdateUIEvent& event);

    WindowMenuManager& m_manager;
};

class WindowMenuManager {
public:
    WindowMenuManager();
    WindowMenuManager(const WindowMenuManager&) = delete;
    WindowMenuManager& operator=(const WindowMenuManager&) = delete;

    // Registers the frame at the position (below 0: at the front; beyond the end: at the end) and,
    // with a menu bar, appends a Window menu to it. Sets the labels of the window items. Returns
    // the Window menu; nullptr without a menu bar and when the list is full. A frame registered
    // already keeps its entry.
    CmnMenu* AddWindowMenu(wxFrame* frame, CmnMenuBar* menuBar, wxDocument* document, bool canClose,
                           int position, bool hasTabs);
    // Sets the labels of the window items from that index on in every Window menu.
    void RelabelItems(size_t first);
    // Sets the label of the frame's item in every Window menu to the frame's title now.
    void RelabelFrame(const wxFrame* frame);
    // Unregisters the frame; nothing during the application's final clean-up.
    void RemoveFrame(wxFrame* frame);
    // Makes the frame the active entry, shows that in the Window menus and fits the main frame's
    // menus to it; nullptr stands for the main frame. Ignored while the list is neutralised,
    // unless the next activation is forced.
    void ActivateFrame(wxFrame* frame);
    // The frame became the active window of the screen, or stopped being it (then the main frame
    // stands for it). The main frame, when it takes over from a window in view that has no menus
    // of its own, becomes the active entry only once the user works in it (MainFrameUsed).
    void FrameActivated(wxFrame* frame, bool active);
    // The user clicked or typed in the main frame, outside its menu bar: it becomes the active
    // entry.
    void MainFrameUsed();
    void AttachDocument(wxFrame* frame, wxDocument* document);
    void SetFrameTitle(wxFrame* frame, const wxString& title);
    void SetNormalSize(wxFrame* frame);
    void SetNormalSize(wxFrame* frame, const wxSize& size);

    // The index of the frame's entry, -1 for none.
    int IndexOf(const wxFrame* frame) const;
    WindowMenuEntry* Find(const wxFrame* frame);
    const std::vector<WindowMenuEntry>& Entries() const { return m_entries; }
    // The index of the active entry, -1 when there is no valid one.
    int GetActiveIndex() const;
    wxFrame* GetActiveFrame() const;
    WindowMenuEntry* GetActiveEntry();
    wxDocument* GetActiveDocument() const;

    // One level of the lock: at the first level `afterwards` is remembered and the main frame
    // becomes the active entry.
    void Neutralize(wxFrame* afterwards);
    // One level less: at the last, the remembered frame (the main frame when it has closed
    // meanwhile) is raised and becomes the active entry.
    void Readmit();
    bool IsNeutralized() const { return m_nesting > 0; }
    // Lets the next activation through, even while neutralised.
    void ForceNextActivation() { m_force = true; }

    // Sets every frame's title again, so that a frame that builds its title rebuilds it.
    void RefreshTitles();
    // Re-translates every registered frame, in list order.
    void applytranslatorchanges();

private:
    void AppendWindowItem();
    void LabelItem(size_t index);
    void ShowActivation();
    void FitMainMenus();
    bool NextWindowEnabled() const;
    // Whether the main frame, becoming active, is passed on the way to its menus.
    bool MainFramePassed() const;

    std::vector<WindowMenuEntry> m_entries;
    WindowMenuCommands m_commands;
    // The frame the user activated last; it forgets a frame destroyed without leaving the list.
    wxWeakRef<wxFrame> m_activeFrame;
    wxFrame* m_remembered = nullptr;
    int m_activeIndex = -1;
    int m_countAtLastUpdate = -1;
    int m_nesting = 0;
    bool m_force = true;
};

// Raises the window when one is given.
void putframetofront(wxTopLevelWindow* window);
