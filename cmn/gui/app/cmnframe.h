// The framework's main frame: the only menu bar, toolbar and status bar the user works with,
// and the routing of every command to the document, its view, the active grid window, the
// calculation window, the document manager or the frame itself.
#pragma once

#include <functional>
#include <vector>
#include <wx/docview.h>

#include "cmn/gui/app/cmnmenu.h"

class wxDialog;
class wxMenuBar;
class AboutDialog;
class wxView;
class CmnDocument;
class CmnView;
class PreviewFrame;
class HelpFrame;
class MoreOptionsFrame;
class MoreOptionsNotebook;
class PdfDefaultsFrame;

// Window ids the routing looks at.
constexpr int ID_MAIN_FRAME = 7465;
constexpr int ID_INPUT_WINDOW = 7566;
constexpr int ID_STANDARD_FILTER_WINDOW = 7572;
constexpr int ID_PROFESSIONAL_FILTER_WINDOW = 7573;
// Commands of the frame itself.
constexpr int ID_SHOW_LOG = 7459;
constexpr int ID_RUN_LEXARO = 7500;
constexpr int ID_TRANSLATE_PROGRAM = 7501;
constexpr int ID_SAVE_LOG = 7463;
constexpr int ID_IMPORT_TEXT = 7462;
constexpr int ID_DEDICATION = 7457;
constexpr int ID_EXAMPLE = 7458;
constexpr int ID_EXPORT_TEXT = 7451;
constexpr int ID_EXPORT_PDF = 7460;
constexpr int ID_DEFAULT_PDF_OPTIONS = 7455;
constexpr int ID_LANGUAGE = 7452;
constexpr int ID_HELP_LANGUAGE = 7453;

// Sends a menu command to the frame as if the user had chosen it: only when the frame's menu
// bar has the item and, after the frame's menu update, the item is enabled.
bool processcommand(wxFrame* frame, int id);

// The ids of the menu's items, in its submenus too, whose shortcut is the pressed key, in menu
// order.
std::vector<int> shortcutitems(const wxMenu& menu, const wxKeyEvent& event);

// Gives a frame without menus of its own the main frame's shortcuts and sends its toolbar's
// commands to the main frame, as if they had been chosen in the main frame's menus.
void sharemainshortcuts(wxFrame* frame);

// A click or a key in the main frame, not on its menu bar, or a click on one of its tools, makes
// it the window the user works in, which its activation alone does not when the user came from a
// window that works with its menus. Every event the application handles passes here.
void notemainframeuse(const wxEvent& event);

class CmnParentFrame : public wxDocParentFrame, public TranslatableFrame {
public:
    CmnParentFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
                   const wxPoint& pos, const wxSize& size, long style);
    ~CmnParentFrame() override;

    // Hooks of the program's main frame.
    virtual bool IsBusy() const { return false; }
    virtual wxWindow* CreateCanvasWindow(wxView* view, wxWindow* parent, const wxPoint& pos,
                                         const wxSize& size, long style);
    // The framework knows no document or view commands, no window help and no calculation.
    virtual void doforwardtodoc(CmnDocument*, wxCommandEvent&) {}
    virtual bool doforwardtoview(CmnView*, wxCommandEvent&) { return false; }
    virtual void OnUpdateCommandUI(wxUpdateUIEvent& event);
    virtual bool ShowWindowHelp(wxFrame*, int, wxCommandEvent&) { return false; }
    virtual void EnableCalculationMenu(bool) {}
    // Gives the menus the items of the active window: whenever a window becomes the active entry,
    // so that a menu holds them before it opens (GTK measures a menu as it shows it), and before a
    // shortcut is looked up in them.
    virtual void FitMenusToActiveWindow() {}
    // The close sequence; the program's frame adds its own refusals first.
    virtual void OnCloseWindow(wxCloseEvent& event);
    void OnRunLexaro(wxCommandEvent& event);
    // The translation tests, ids 7502 to 7508, with the application's test flag set around them.
    void OnTranslationTest(wxCommandEvent& event);
    // "&Translate Pellaro": the translation window opened or raised.
    void OnTranslateProgram(wxCommandEvent& event);
    // The wildcard of the import dialog; may set the preselected filter index. Empty for the
    // framework's one type, plain text.
    virtual wxString ChooseImportType(int& filterIndex);
    // Refreshes the open windows of the application's defaults but the sender's (a window id).
    virtual void RefreshDefaultsWindows(int) {}

    // The parent of the frame's dialogs: the frame when it has the keyboard focus, else in
    // multi-document mode the frame of the current view, else the frame.
    wxWindow* GetDialogParent();

    // A drawing window for the view in the frame: the frame's client area, white and focused.
    wxWindow* CreateCanvas(wxView* view, wxFrame* frame);
    void SetCanvas(wxWindow* canvas) { m_canvas = canvas; }
    wxWindow* GetCanvas() const { return m_canvas; }

    // The pools document a routed command addresses; null when there is none. With
    // `plainTextCounts`, a plain-text child frame's document counts too.
    CmnDocument* GetTargetDocument() const;
    bool HasTargetDocument() const { return GetTargetDocument() != nullptr; }
    // Whether the active window is the frame that shows the target document's view.
    bool IsDocumentViewActive() const;
    // The first view of the target document while it is the active one, else null.
    CmnView* GetViewTarget() const;
    // The frame of the window the user works in: the window list's active frame.
    wxFrame* GetActiveFrame() const;

    // Neutralises (or re-admits) everything but the "&Calculation" menu for a calculation.
    void Neutralize(bool neutralize);
    int GetNeutralizeCount() const { return m_neutralizeCount; }
    bool IsFrameBusy() const { return m_busy; }
    // Whether one of the frame's menus is open, or the command chosen in it is on its way: the
    // toolkit closes a menu before it sends the command of the chosen item.
    bool IsMenuOpen() const { return m_openMenus > 0; }
    // An open menu's items follow a change of what enables them that came while it is open.
    void UpdateOpenMenus();

    void SetTitle(const wxString& title) override;
    // After a live translation change: the drawing in full, and the title from the document.
    void applytranslatorchanges() override;
    void DoGiveHelp(const wxString& text, bool show) override;

    // Set once the main frame's close has been accepted: code that ran a modal loop from one of
    // the frame's commands tests it afterwards and then touches nothing of the frame.
    static bool m_frameWasClosed;
    // The modal dialog that the frame ends when its close is accepted.
    static wxDialog* modalDialog;
    // The About box while it is open; the box clears it when it goes.
    AboutDialog* pAboutDialog = nullptr;
    // The help window while it is open; the window clears it when it goes.
    HelpFrame* pHelpFrame = nullptr;
    // The More Options window while it is open; the window clears it when it goes.
    MoreOptionsFrame* pMoreOptionsFrame = nullptr;
    // Shows the current settings on every page of the open More Options window.
    void RefreshMoreOptions();
    // The window of the default PDF settings while it is open; the window clears it when it goes.
    PdfDefaultsFrame* pPdfDefaultsFrame = nullptr;

protected:
    // Runs one of the frame's own commands under the busy flag: a command that comes in again
    // while another runs (a dialog of it is open) is ignored.
    template <typename Work> void RunBusy(Work work) {
        if (m_busy)
            return;
        m_busy = true;
        work();
        if (!m_frameWasClosed)
            m_busy = false;
    }

    // Opens the More Options window with the program's pages, or raises the open one.
    void OpenMoreOptions(const std::function<void(MoreOptionsNotebook&)>& addPages);

private:
    // The window that shows the help of this frame's menus and tools beside this frame, or null.
    wxFrame* HelpedFrame() const;
    void ForwardToDocument(wxCommandEvent& event);
    void ForwardToView(wxCommandEvent& event);
    PreviewFrame* TargetPreview() const;
    void OnUpdatePreviewCommand(wxUpdateUIEvent& event);
    void OnShowLog(wxCommandEvent& event);
    void OnSaveLog(wxCommandEvent& event);
    void OnImportTextFile(wxCommandEvent& event);
    void OnDedication(wxCommandEvent& event);
    void OnExample(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnDefaultPdfOptions(wxCommandEvent& event);
    void OnLanguage(wxCommandEvent& event);
    void OnHelpLanguage(wxCommandEvent& event);
    void forwardtohelpframe(wxCommandEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnMenuOpen(wxMenuEvent& event);
    void OnMenuClose(wxMenuEvent& event);
    void OnUpdateDocumentCommand(wxUpdateUIEvent& event);
    void NeutralizeDocuments(bool neutralize);
    void CloseHelperWindows();
    void EndModalDialog();

    bool m_busy = false;
    wxWindow* m_canvas = nullptr;
    int m_neutralizeCount = 0;
    int m_openMenus = 0;
};

// The menu bars built like the main frame's: its own and those of the documents' frames of the
// multi-document mode.
std::vector<wxMenuBar*> documentmenubars();

// The one main frame, null before it exists and after it is gone.
CmnParentFrame* getmainframe_cmn();
extern CmnParentFrame* g_frame_cmn;

// Whether the main frame is neutralised: its windows take no commands meanwhile.
inline bool neutralized() {
    return g_frame_cmn && g_frame_cmn->GetNeutralizeCount() > 0;
}
