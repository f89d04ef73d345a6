#include "cmn/gui/app/cmnframe.h"

#include <algorithm>
#include <memory>
#include <vector>
#include <wx/choicdlg.h>
#include <wx/dialog.h>
#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textentry.h>
#include <wx/toolbar.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnids.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnguitext.h"
#include "cmn/gui/app/cmnlogwindow.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/dialogs/progressdlg.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/document/cmndocument.h"
#include "cmn/gui/document/cmnview.h"
#include "cmn/gui/document/previewframe.h"
#include "cmn/gui/help/helpframe.h"
#include "cmn/gui/pdfsettings/pdfdefaultsframe.h"
#include "cmn/gui/tools/toolframe.h"
#include "cmn/gui/translators/translationtests.h"
#include "cmn/gui/translators/translationtool.h"
#include "cmn/lang/languagedialog.h"

CmnParentFrame* g_frame_cmn = nullptr;
bool CmnParentFrame::m_frameWasClosed = false;
wxDialog* CmnParentFrame::modalDialog = nullptr;

CmnParentFrame* getmainframe_cmn() {
    return g_frame_cmn;
}

namespace {

constexpr int ID_FIRST_PREVIEW_COMMAND = 7424;
constexpr int ID_LAST_PREVIEW_COMMAND = 7430;

bool ispoolsdocument(const wxDocument* doc) {
    return doc && doc->GetDocumentName() == strDocTypeName;
}

// The document whose window is active: in multi-document mode the active entry's, in
// single-document mode the document manager's current one.
wxDocument* activedocument(wxDocManager* manager) {
    if (!windowlist().GetActiveFrame())
        return nullptr;
    return multidocument() ? windowlist().GetActiveDocument() : manager->GetCurrentDocument();
}

} // namespace

std::vector<wxMenuBar*> documentmenubars() {
    std::vector<wxMenuBar*> bars;
    if (g_frame_cmn && g_frame_cmn->GetMenuBar())
        bars.push_back(g_frame_cmn->GetMenuBar());
    for (const WindowMenuEntry& entry : windowlist().Entries()) {
        const int id = entry.frame->GetId();
        if ((id == ID_POOLS_CHILD_FRAME || id == ID_TEXT_CHILD_FRAME) && entry.frame->GetMenuBar())
            bars.push_back(entry.frame->GetMenuBar());
    }
    return bars;
}

bool processcommand(wxFrame* frame, int id) {
    wxMenuBar* menuBar = frame && id != 0 ? frame->GetMenuBar() : nullptr;
    if (!menuBar || !menuBar->FindItem(id))
        return false;
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    if (!menuBar->IsEnabled(id))
        return false;
    return frame->ProcessCommand(id);
}

namespace {

int acceleratorflags(const wxKeyEvent& event) {
    return (event.RawControlDown() ? wxACCEL_CTRL : 0) | (event.AltDown() ? wxACCEL_ALT : 0) |
           (event.ShiftDown() ? wxACCEL_SHIFT : 0);
}

// The key with its modifiers, or the character it types: a shortcut such as Ctrl+"<" is Shift
// and another key on many keyboards, where Shift belongs to the character.
bool isshortcut(const wxAcceleratorEntry& accel, const wxKeyEvent& event) {
    if (accel.GetFlags() == acceleratorflags(event) && accel.GetKeyCode() == event.GetKeyCode())
        return true;
    const wxChar typed = event.GetUnicodeKey();
    return event.ShiftDown() && typed != WXK_NONE && !wxIsalnum(typed) &&
           accel.GetKeyCode() == static_cast<int>(typed) &&
           accel.GetFlags() == (acceleratorflags(event) & ~wxACCEL_SHIFT);
}

void collectshortcut(const wxMenu& menu, const wxKeyEvent& event, std::vector<int>& ids) {
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSubMenu()) {
            collectshortcut(*item->GetSubMenu(), event, ids);
            continue;
        }
        const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        if (accel && isshortcut(*accel, event))
            ids.push_back(item->GetId());
    }
}

// A text field erases the text before the cursor at Ctrl+U, the key of Freeze and Thaw: the key
// never reaches a field, whether a calculation runs or not.
bool keptfromfield(const wxKeyEvent& event) {
    return event.GetKeyCode() == 'U' && event.GetModifiers() == wxMOD_CONTROL &&
           dynamic_cast<wxTextEntry*>(wxWindow::FindFocus());
}

// The main frame decides shared shortcuts itself; any other shortcut goes to the first of its
// items that takes it. A key whose items are all disabled passes on, unless a text field would
// edit with it.
bool forwardshortcut(wxKeyEvent& event) {
    CmnParentFrame* main = g_frame_cmn;
    wxMenuBar* menuBar = main ? main->GetMenuBar() : nullptr;
    if (!menuBar || fieldtakeskey(event))
        return false;
    main->FitMenusToActiveWindow();
    std::vector<int> ids;
    for (size_t i = 0; i < menuBar->GetMenuCount(); ++i)
        collectshortcut(*menuBar->GetMenu(i), event, ids);
    if (ids.empty())
        return false;
    wxKeyEvent toMain(event);
    toMain.SetEventObject(main);
    if (main->GetEventHandler()->ProcessEvent(toMain))
        return true;
    return std::any_of(ids.begin(), ids.end(),
                       [main](int id) { return processcommand(main, id); }) ||
           keptfromfield(event);
}

// Files dropped on the main frame open as the desktop's open requests.
class FileDrop : public wxFileDropTarget {
public:
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override {
        for (const wxString& file : files)
            getcmnapp()->MacOpenFile(file);
        return true;
    }
};

} // namespace

std::vector<int> shortcutitems(const wxMenu& menu, const wxKeyEvent& event) {
    std::vector<int> ids;
    collectshortcut(menu, event, ids);
    return ids;
}

void sharemainshortcuts(wxFrame* frame) {
    frame->Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& event) {
        if (!forwardshortcut(event))
            event.Skip();
    });
    frame->Bind(wxEVT_MENU, [frame](wxCommandEvent& event) {
        if (frame->GetToolBar() && frame->GetToolBar()->FindById(event.GetId()))
            processcommand(g_frame_cmn, event.GetId());
        else
            event.Skip();
    });
}

namespace {

bool ispointerpress(wxEventType type) {
    return type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN ||
           type == wxEVT_LEFT_DCLICK;
}

// The key comes to the window that has the keyboard, not as the shortcut of another window
// that passes it on to the main frame.
bool typedin(const wxWindow* frame) {
    const wxWindow* focus = wxWindow::FindFocus();
    return focus && wxGetTopLevelParent(const_cast<wxWindow*>(focus)) == frame;
}

} // namespace

void notemainframeuse(const wxEvent& event) {
    const wxEventType type = event.GetEventType();
    if (!g_frame_cmn || (!ispointerpress(type) && type != wxEVT_CHAR_HOOK && type != wxEVT_TOOL))
        return;
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!window || dynamic_cast<wxMenuBar*>(window) || wxGetTopLevelParent(window) != g_frame_cmn)
        return;
    if (type == wxEVT_CHAR_HOOK && !typedin(g_frame_cmn))
        return;
    if (type == wxEVT_TOOL && !dynamic_cast<wxToolBar*>(window))
        return;
    windowlist().MainFrameUsed();
}

CmnParentFrame::CmnParentFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id,
                               const wxString& title, const wxPoint& pos, const wxSize& size,
                               long style)
    : wxDocParentFrame(manager, parent, id, title, pos, size, style) {
    // Shown at once, not after the window manager told the size of its decorations: meanwhile
    // the toolkit lays the frame out two pixels wide.
    m_deferShow = false;
    m_frameWasClosed = false;
    modalDialog = nullptr;
    Bind(wxEVT_MENU, &CmnParentFrame::OnShowLog, this, ID_SHOW_LOG);
    Bind(wxEVT_MENU, &CmnParentFrame::OnRunLexaro, this, ID_RUN_LEXARO);
    Bind(wxEVT_MENU, &CmnParentFrame::OnTranslationTest, this, ID_FIRST_TRANSLATION_TEST,
         ID_LAST_TRANSLATION_TEST);
    Bind(wxEVT_MENU, &CmnParentFrame::OnTranslateProgram, this, ID_TRANSLATE_PROGRAM);
    Bind(wxEVT_MENU, &CmnParentFrame::OnSaveLog, this, ID_SAVE_LOG);
    Bind(wxEVT_MENU, &CmnParentFrame::OnImportTextFile, this, ID_IMPORT_TEXT);
    Bind(wxEVT_MENU, &CmnParentFrame::OnDedication, this, ID_DEDICATION);
    Bind(wxEVT_MENU, &CmnParentFrame::OnExample, this, ID_EXAMPLE);
    Bind(wxEVT_MENU, &CmnParentFrame::OnHelp, this, wxID_HELP_CONTENTS);
    Bind(wxEVT_MENU, &CmnParentFrame::OnDefaultPdfOptions, this, ID_DEFAULT_PDF_OPTIONS);
    Bind(wxEVT_MENU, &CmnParentFrame::OnLanguage, this, ID_LANGUAGE);
    Bind(wxEVT_MENU, &CmnParentFrame::OnHelpLanguage, this, ID_HELP_LANGUAGE);
    Bind(wxEVT_MENU, &CmnParentFrame::forwardtohelpframe, this, ID_FIRST_HELP_COMMAND,
         ID_LAST_HELP_COMMAND);
    Bind(wxEVT_MENU, &CmnParentFrame::OnQuit, this, wxID_EXIT);
    Bind(wxEVT_MENU, &CmnParentFrame::ForwardToDocument, this, ID_FIRST_DOCUMENT_COMMAND,
         ID_LAST_DOCUMENT_COMMAND);
    Bind(wxEVT_MENU, &CmnParentFrame::ForwardToView, this, ID_FIRST_PREVIEW_COMMAND,
         ID_LAST_PREVIEW_COMMAND);
    for (int viewCommand : {ID_EXPORT_TEXT, ID_EXPORT_PDF, ID_STOP_HIGHLIGHTING, ID_PRINT_TICKETS})
        Bind(wxEVT_MENU, &CmnParentFrame::ForwardToView, this, viewCommand);
    Bind(wxEVT_MENU, &CmnParentFrame::ForwardToView, this, ID_FIRST_VIEW_COMMAND,
         ID_LAST_VIEW_COMMAND);
    Bind(wxEVT_UPDATE_UI, &CmnParentFrame::OnUpdateCommandUI, this, ID_EXPORT_TEXT);
    Bind(wxEVT_UPDATE_UI, &CmnParentFrame::OnUpdatePreviewCommand, this, ID_PREVIEW_FIRST,
         ID_LAST_PREVIEW_COMMAND);
    Bind(wxEVT_CLOSE_WINDOW, &CmnParentFrame::OnCloseWindow, this);
    Bind(wxEVT_ACTIVATE, &CmnParentFrame::OnActivate, this);
    Bind(wxEVT_MENU_OPEN, &CmnParentFrame::OnMenuOpen, this);
    Bind(wxEVT_MENU_CLOSE, &CmnParentFrame::OnMenuClose, this);
    SetDropTarget(new FileDrop);
}

CmnParentFrame::~CmnParentFrame() {
    EndModalDialog();
    m_frameWasClosed = true;
    if (g_frame_cmn == this) {
        g_frame_cmn = nullptr;
        CmnApp::global_preview_menu = nullptr;
        CmnApp::global_help_menu = nullptr;
    }
}

wxWindow* CmnParentFrame::CreateCanvasWindow(wxView* view, wxWindow* parent, const wxPoint& pos,
                                             const wxSize& size, long style) {
    return new ViewCanvas(view, parent, pos, size, style);
}

wxWindow* CmnParentFrame::CreateCanvas(wxView* view, wxFrame* frame) {
    wxWindow* canvas = CreateCanvasWindow(view, frame, wxPoint(0, 0), frame->GetClientSize(), 0);
    canvas->SetBackgroundColour(*wxWHITE);
    canvas->ClearBackground();
    canvas->SetFocus();
    return canvas;
}

wxFrame* CmnParentFrame::GetActiveFrame() const {
    return windowlist().GetActiveFrame();
}

CmnDocument* CmnParentFrame::GetTargetDocument() const {
    wxDocument* doc = activedocument(m_docManager);
    if (!m_docManager->GetCurrentDocument() || !ispoolsdocument(doc))
        return nullptr;
    return dynamic_cast<CmnDocument*>(doc);
}

bool CmnParentFrame::IsDocumentViewActive() const {
    const wxFrame* active = GetActiveFrame();
    return active && active->GetId() == (multidocument() ? ID_POOLS_CHILD_FRAME : ID_MAIN_FRAME);
}

CmnView* CmnParentFrame::GetViewTarget() const {
    CmnDocument* doc = GetTargetDocument();
    if (!doc || !IsDocumentViewActive())
        return nullptr;
    return dynamic_cast<CmnView*>(doc->GetFirstView());
}

void CmnParentFrame::ForwardToDocument(wxCommandEvent& event) {
    if (CmnDocument* doc = GetTargetDocument())
        doforwardtodoc(doc, event);
}

void CmnParentFrame::ForwardToView(wxCommandEvent& event) {
    const int id = event.GetId();
    if (id >= ID_FIRST_PREVIEW_COMMAND && id <= ID_LAST_PREVIEW_COMMAND) {
        if (PreviewFrame* preview = TargetPreview())
            preview->OnPreviewCommand(event);
        return;
    }
    CmnDocument* doc = GetTargetDocument();
    auto* view = doc ? dynamic_cast<CmnView*>(doc->GetFirstView()) : nullptr;
    if (!view)
        return;
    if (id == ID_EXPORT_TEXT)
        view->OnExportTextFile(event);
    else if (id == ID_EXPORT_PDF)
        view->OnExportPdf(event);
    else
        doforwardtoview(view, event);
}

// The preview of the document the user works on; from the main frame, the preview whose
// "&Commands" item stands in its menu.
PreviewFrame* CmnParentFrame::TargetPreview() const {
    const CmnDocument* doc = GetTargetDocument();
    if (doc && doc->pPreviewFrame)
        return doc->pPreviewFrame;
    return PreviewFrame::MenuOwner();
}

void CmnParentFrame::OnUpdatePreviewCommand(wxUpdateUIEvent& event) {
    if (PreviewFrame* preview = TargetPreview())
        preview->OnUpdatePreviewCommand(event);
}

void CmnParentFrame::OnUpdateCommandUI(wxUpdateUIEvent& event) {
    event.Enable(HasTargetDocument());
}

void CmnParentFrame::OnShowLog(wxCommandEvent&) {
    if (!IsBusy())
        RunBusy([] { getcmnapp()->ShowLog(); });
}

// The file dialog's modal loop may return after the main frame was closed: then the frame, its
// log and the dialog are on their way out and nothing of them is touched.
void CmnParentFrame::OnSaveLog(wxCommandEvent&) {
    if (IsBusy())
        return;
    RunBusy([] { getcmnapp()->ShowLog(); });
    LogWindow* log = getcmnapp()->GetLogWindow();
    if (!log || !log->GetFrame())
        return;
    auto* dialog = new wxFileDialog(this, _("Save Log"), "", "log.txt", "*.txt",
                                    wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    modalDialog = dialog;
    const int answer = dialog->ShowModal();
    if (m_frameWasClosed)
        return;
    modalDialog = nullptr;
    const wxString path = dialog->GetPath();
    dialog->Destroy();
    if (answer == wxID_OK)
        log->GetFrame()->WriteToFile(path);
}

wxString CmnParentFrame::ChooseImportType(int&) {
    return "";
}

wxWindow* CmnParentFrame::GetDialogParent() {
    const wxWindow* focus = FindFocus();
    if (focus && wxGetTopLevelParent(const_cast<wxWindow*>(focus)) == this)
        return this;
    if (multidocument()) {
        wxView* view = m_docManager->GetCurrentView();
        if (view && view->GetFrame())
            return view->GetFrame();
    }
    return this;
}

// Like "Save Log...", the dialog's modal loop may return after the main frame was closed.
void CmnParentFrame::OnImportTextFile(wxCommandEvent&) {
    if (m_busy)
        return;
    m_busy = true;
    int filterIndex = 0;
    wxString wildcard = ChooseImportType(filterIndex);
    if (wildcard.empty())
        wildcard = _("Text File") + " (*.txt)|*.txt";
    auto* dialog = new wxFileDialog(GetDialogParent(), _("Import Text File"), "", "", wildcard,
                                    wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_CHANGE_DIR);
    dialog->SetFilterIndex(filterIndex);
    modalDialog = dialog;
    const int answer = dialog->ShowModal();
    if (m_frameWasClosed)
        return;
    modalDialog = nullptr;
    // A translation test shows the dialog and imports nothing.
    if (answer == wxID_OK && !getcmnapp()->m_bTranslationTest)
        getcmnapp()->GetDocManager()->ImportTextFile(dialog->GetPath(), dialog->GetFilterIndex());
    m_busy = false;
    dialog->Destroy();
}

void CmnParentFrame::OnDedication(wxCommandEvent&) {
    if (IsBusy())
        return;
    RunBusy([this] {
        wxMessageBox(_("Special Compilation for\nall translators\npresented with best wishes\nby "
                       "Orvellan"),
                     _("Dedication"), wxOK | wxICON_INFORMATION | wxCENTRE, this);
    });
}

void CmnParentFrame::OnDefaultPdfOptions(wxCommandEvent&) {
    RunBusy([] { openpdfdefaults(); });
}

void CmnParentFrame::OnExample(wxCommandEvent&) {
    if (!IsBusy())
        getcmnapp()->GetDocManager()->OpenExample();
}

// The help of the window the user works in, the main window's among them; the contents when that
// window has no topic.
void CmnParentFrame::OnHelp(wxCommandEvent& event) {
    if (IsBusy())
        return;
    wxFrame* active = GetActiveFrame();
    if (auto* notebook = dynamic_cast<NotebookToolFrame*>(active)) {
        notebook->ShowFrameHelp();
        return;
    }
    if (dynamic_cast<PdfDefaultsFrame*>(active)) {
        PdfFormatEditor::ShowPdfHelp(true);
        return;
    }
    if (active && ShowWindowHelp(active, active->GetId(), event))
        return;
    getcmnapp()->ShowHelp("");
}

namespace {

// More languages than this are offered in a list instead of the radio buttons of the dialogs.
constexpr size_t MAX_LANGUAGE_BUTTONS = 9;

// The toolkit's single-choice list; the chosen index, -1 when the user cancels.
int chooseinlist(const wxString& prompt, const wxString& caption,
                 const std::vector<wxString>& labels, wxWindow* parent, int selection) {
    return getsinglechoiceindex(prompt, caption, static_cast<int>(labels.size()), labels.data(),
                                parent, selection, wxCHOICEDLG_STYLE);
}

} // namespace

void CmnParentFrame::OnLanguage(wxCommandEvent&) {
    RunBusy([this] {
        Languages& languages = getcmnapp()->GetLanguages();
        const LanguageLists& lists = languages.Lists();
        const int index = lists.IsValid(languages.Language()) ? languages.Language() : 0;
        if (lists.size() <= MAX_LANGUAGE_BUTTONS) {
            LanguageDialog dialog(index, this, strDocProgramName, wxPoint(200, 210), wxDefaultSize,
                                  lists);
            if (dialog.ShowModal() == wxID_OK)
                getcmnapp()->ApplyLanguageChoice(dialog.OpenedIndex(), dialog.ChosenIndex());
            return;
        }
        const int chosen = chooseinlist(TR("Please select the language\nfor the application."),
                                        TR("Language"), lists.Labels(), this, index);
        if (chosen >= 0)
            getcmnapp()->ApplyLanguageChoice(index, chosen);
    });
}

void CmnParentFrame::OnHelpLanguage(wxCommandEvent&) {
    RunBusy([this] {
        const LanguageLists& lists = getcmnapp()->GetLanguages().Lists();
        const int index = getcmnapp()->GetLanguages().ChosenHelpLanguage();
        if (lists.size() <= MAX_LANGUAGE_BUTTONS) {
            HelpLanguageDialog dialog(index, false, this, strDocProgramName, wxPoint(200, 210),
                                      wxDefaultSize, lists);
            if (dialog.ShowModal() == wxID_OK)
                getcmnapp()->ApplyHelpLanguageChoice(dialog.ChosenIndex());
            return;
        }
        const int position = chooseinlist(helplanguagequestion(false), TR("Online Help"),
                                          lists.HelpLabels(), this, lists.HelpPosition(index));
        if (position >= 0)
            getcmnapp()->ApplyHelpLanguageChoice(lists.IndexOfHelpPosition(position));
    });
}

void CmnParentFrame::forwardtohelpframe(wxCommandEvent& event) {
    HelpController* help = getcmnapp()->GetHelpController();
    if (HelpFrame* frame = help ? help->GetHelpFrame() : nullptr)
        frame->RunCommand(event);
}

void CmnParentFrame::OnQuit(wxCommandEvent&) {
    Close();
}

// The Window menus list the frame under its new title.
void CmnParentFrame::SetTitle(const wxString& title) {
    if (title.empty())
        return;
    wxDocParentFrame::SetTitle(title);
    if (WindowMenuManager* windows = getcmnapp()->GetWindowMenuManager())
        windows->RelabelFrame(this);
}

void CmnParentFrame::applytranslatorchanges() {
    if (m_canvas)
        m_canvas->Refresh(true);
    if (wxView* view = m_docManager->GetCurrentView(); view && view->GetFrame() == this) {
        if (auto* own = dynamic_cast<CmnView*>(view))
            own->InvalidateLayout();
        view->OnChangeFilename();
    }
}

// The help text of a highlighted item also shows in the status bar of the window the user works
// in, when that window works with this frame's menus and tools; a window with menus of its own
// (the format editor) has other commands, and its status bar tells only of them.
void CmnParentFrame::DoGiveHelp(const wxString& text, bool show) {
    if (wxFrame* active = HelpedFrame())
        active->DoGiveHelp(text, show);
    wxDocParentFrame::DoGiveHelp(text, show);
}

wxFrame* CmnParentFrame::HelpedFrame() const {
    wxFrame* active = GetActiveFrame();
    return active && active != this && !active->GetMenuBar() ? active : nullptr;
}

// The menu's items are updated after this, for the window they act on.
void CmnParentFrame::OnMenuOpen(wxMenuEvent& event) {
    ++m_openMenus;
    FitMenusToActiveWindow();
    event.Skip();
}

void CmnParentFrame::UpdateOpenMenus() {
    if (IsMenuOpen() && GetMenuBar())
        GetMenuBar()->UpdateMenus();
}

// The command of the chosen item comes after the menu closed.
void CmnParentFrame::OnMenuClose(wxMenuEvent& event) {
    if (wxFrame* active = HelpedFrame())
        active->DoGiveHelp("", false);
    CallAfter([this] { m_openMenus = std::max(m_openMenus - 1, 0); });
    event.Skip();
}

void CmnParentFrame::OnActivate(wxActivateEvent& event) {
    event.Skip();
    windowlist().FrameActivated(this, event.GetActive());
    if (event.GetActive() && m_canvas)
        m_canvas->SetFocus();
}

void CmnParentFrame::Neutralize(bool neutralize) {
    m_neutralizeCount += neutralize ? 1 : -1;
    if (auto* menuBar = dynamic_cast<CmnMenuBar*>(GetMenuBar()))
        menuBar->Neutralize(neutralize);
    if (auto* toolBar = dynamic_cast<CmnToolBar*>(GetToolBar()))
        toolBar->Neutralize(neutralize);
    NeutralizeDocuments(neutralize);
    if (pPdfDefaultsFrame)
        pPdfDefaultsFrame->Neutralize(neutralize);
    EnableCalculationMenu(neutralize);
}

// Pools documents pass the call to their tool windows; the documents' own frames lock their bars.
void CmnParentFrame::NeutralizeDocuments(bool neutralize) {
    for (wxDocument* doc : m_docManager->GetDocumentsVector()) {
        if (auto* pools = dynamic_cast<CmnDocument*>(doc); pools && ispoolsdocument(doc))
            pools->Neutralize(neutralize);
        wxView* view = doc->GetFirstView();
        auto* frame = view ? dynamic_cast<wxFrame*>(view->GetFrame()) : nullptr;
        if (!frame || frame == this)
            continue;
        if (auto* menuBar = dynamic_cast<CmnMenuBar*>(frame->GetMenuBar()))
            menuBar->Neutralize(neutralize);
        if (auto* toolBar = dynamic_cast<CmnToolBar*>(frame->GetToolBar()))
            toolBar->Neutralize(neutralize);
    }
}

void CmnParentFrame::OnCloseWindow(wxCloseEvent& event) {
    TranslationTool* tool = getcmnapp()->GetTranslationTool();
    // A catalog that a gettext tool works on must outlive the wait for it.
    if (m_neutralizeCount > 0 || MyProgressDialog::iCtOpenProgressDlgs > 0 ||
        (tool && tool->IsBusy())) {
        wxBell();
        if (event.CanVeto())
            event.Veto();
        return;
    }
    CloseHelperWindows();
    if (!m_frameWasClosed && tool && !tool->CloseWindows() && event.CanVeto()) {
        event.Veto();
        return;
    }
    if (!m_frameWasClosed && tool)
        tool->Stop();
    const bool closed = m_docManager->Clear(!event.CanVeto());
    if (closed || !event.CanVeto()) {
        EndModalDialog();
        m_frameWasClosed = true;
    }
    // A frame that stays keeps its place in the window list, with its Window menu.
    if (!closed && event.CanVeto()) {
        event.Veto();
        return;
    }
    windowlist().RemoveFrame(this);
    Destroy();
}

void CmnParentFrame::OnRunLexaro(wxCommandEvent&) {
    if (TranslationTool* tool = getcmnapp()->GetTranslationTool())
        tool->OpenEditorWindow();
}

// The commands a test runs must not find the frame busy, so the test itself does not make it so;
// a test does not start while another runs.
void CmnParentFrame::OnTranslationTest(wxCommandEvent& event) {
    CmnApp& app = *getcmnapp();
    if (m_busy || app.m_bTranslationTest)
        return;
    app.m_bTranslationTest = true;
    doontesttranslation(event.GetId());
    app.m_bTranslationTest = false;
}

void CmnParentFrame::OnTranslateProgram(wxCommandEvent&) {
    if (TranslationTool* tool = getcmnapp()->GetTranslationTool())
        tool->OpenTranslationWindow();
}

void CmnParentFrame::CloseHelperWindows() {
    if (pHelpFrame)
        pHelpFrame->Close();
    if (pPdfDefaultsFrame)
        pPdfDefaultsFrame->Close(true);
    LogWindow* log = getcmnapp()->GetLogWindow();
    if (log && log->GetFrame())
        log->GetFrame()->Close();
}

void CmnParentFrame::EndModalDialog() {
    if (modalDialog && modalDialog->IsModal())
        modalDialog->EndModal(-1);
    modalDialog = nullptr;
}
