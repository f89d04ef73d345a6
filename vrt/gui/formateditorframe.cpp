/*
 * Builds and runs the format editor's window, a document frame with a document manager of its own
 * beside the main program's. The constructor registers the format's document type, builds menus
 * and toolbar from tables of items, creates the canvas and binds the commands. The handlers find
 * the open format through the manager, which holds one document at most. Closing settles unsaved
 * changes first and then detaches the window from the main frame; the destructor saves the recent
 * files, deletes the manager and hands over to the main one.
 */
#include "vrt/gui/formateditorframe.h"

#include <array>
#include <wx/artprov.h>
#include <wx/config.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/toolframe.h"
#include "cmn/gui/windowmenu.h"
#include "vrt/gui/formatcanvas.h"
#include "vrt/gui/formatdocmanager.h"
#include "vrt/gui/formatids.h"
#include "vrt/gui/mainframe.h"
#include "vrt/gui/ticketformatdoc.h"
#include "vrt/gui/ticketformatview.h"
#include "vrt/gui/tipsapp.h"

namespace {

// The leading slash makes the path absolute, so the group is found whatever path the configuration
// has at that moment.
const wxString historyGroup = "/FormatEditor";

// One item of the editor's menus; a tool too when it names a picture.
struct EditorItem {
    // A command's id, or one of the two separator values below, for which the other fields are not
    // read.
    int id;
    wxString label;
    // Ends with "+", because the key is appended to it directly: "Ctrl+Shift+" and "W" give
    // "Ctrl+Shift+W".
    wxString modifier;
    // Empty for an item without an accelerator; its help then gets no suffix either.
    wxString key;
    wxString help;
    wxString picture; // an art id, empty for no tool
    wxString suffix;  // the accelerator behind the help, when not "(modifier key)"
};

// A separator in the menu and the toolbar.
constexpr int SEPARATOR = -1;
// A separator in the toolbar only.
constexpr int TOOL_SEPARATOR = -2;

std::array<wxString, 6>& tipsorders() {
    // The texts are made at the first call and kept for the rest of the run, with the tip notation
    // set at that time. The application object must exist by then.
    static std::array<wxString, 6> orders = [] {
        std::array<wxString, 6> texts;
        for (size_t i = 0; i < texts.size(); ++i) {
            texts[i] = astrTipsOrder[i];
            replace102(texts[i], wxGetApp().Calculator().defaults.iTipNotation, false);
        }
        return texts;
    }();
    return orders;
}

wxBitmap toolpicture(const wxString& art) {
    return wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(16, 16));
}

// Adds the items to the menu last given to setmenu and their tools to the current toolbar, so both
// must be set up before the call.
void builditems(const std::vector<EditorItem>& items) {
    for (const EditorItem& item : items) {
        if (item.id == SEPARATOR || item.id == TOOL_SEPARATOR) {
            // The argument tells whether the menu gets the separator as well: true for SEPARATOR,
            // false for TOOL_SEPARATOR.
            inserttoolseparator(item.id == SEPARATOR);
            continue;
        }
        // A suffix from the table goes first; otherwise it is made from the accelerator, such as "
        // (Ctrl+S)" for Save, or left empty without a key.
        const wxString suffix = !item.suffix.empty() ? item.suffix
                                : item.key.empty()   ? wxString()
                                                     : " (" + item.modifier + item.key + ")";
        // The picture alone decides whether an item becomes a tool; without one it gets a null
        // bitmap and appears only in the menu.
        const bool tool = !item.picture.empty();
        setmenuitemex({item.id,
                       {item.label, item.modifier, item.key, item.help, suffix},
                       tool ? toolpicture(item.picture) : wxNullBitmap,
                       true,
                       tool});
    }
}

// clang-format off
std::vector<EditorItem> fileitems() {
    // The toolbar separator at the end parts these tools from those of the Edit menu, which follow
    // in the same toolbar; the menu does not show it. The labels are only marked for translation
    // here.
    return {
        {idNewFormat, wxTRANSLATE("&New"), "Ctrl+", "N", wxTRANSLATE("creates a new document"), wxART_NEW, ""},
        {idOpenFormat, wxTRANSLATE("&Open..."), "Ctrl+", "O", strOpenDoc, wxART_FILE_OPEN, ""},
        {idCloseFormat, wxTRANSLATE("&Close File"), "Ctrl+Shift+", "W", strCloseDoc, "", ""},
        {idSaveFormat, wxTRANSLATE("&Save"), "Ctrl+", "S", strSaveDoc, wxART_FILE_SAVE, ""},
        {idSaveFormatAs, wxTRANSLATE("Save &As..."), "Ctrl+Shift+", "S", strSaveDocAs, "", ""},
        {SEPARATOR, "", "", "", "", "", ""},
        {idTestPrint, wxTRANSLATE("&Testprint..."), "Ctrl+", "P", wxTRANSLATE("prints all 'X's of the document"), wxART_PRINT, ""},
        {idTestPrintPreview, wxTRANSLATE("Testprint Print Pre&view"), "Alt+Ctrl+", "P", wxTRANSLATE("displays the document on the screen as it would appear with the test print"), wxART_FIND, ""},
        {SEPARATOR, "", "", "", "", "", ""},
        {idQuitFormatEditor, wxTRANSLATE("Quit the Format Editor"), "Alt+Ctrl+", "Q", wxTRANSLATE("prompts you to save changes and quits the Format Editor"), wxART_QUIT, ""},
        {TOOL_SEPARATOR, "", "", "", "", "", ""},
    };
}

std::vector<EditorItem> edititems() {
    // Undo and Redo use the toolkit's standard ids, which wxDocManager handles itself, so
    // BindCommands does not bind them. Redo brings its own suffix in place of the "
    // (Ctrl+Shift+Z)" that builditems would make.
    return {
        {wxID_UNDO, wxTRANSLATE("&Undo"), "Ctrl+", "Z", wxTRANSLATE("Undo the last action"), wxART_UNDO, ""},
        {wxID_REDO, wxTRANSLATE("&Redo"), "Ctrl+Shift+", "Z", wxTRANSLATE("Redo the previously undone action"), wxART_REDO, " (Shift+Ctrl+Z)"},
        {SEPARATOR, "", "", "", "", "", ""},
        {idInsertDirection, strInsDir, "Ctrl+", "V", strInsertDir, wxART_GO_UP, ""},
        {idJustification, strOrient, "Ctrl+", "F", strOrientation, wxART_GO_TO_PARENT, ""},
        {idOutputRatio, strAdapt, "Ctrl+", "A", wxTRANSLATE("Specify the output ratio"), wxART_PLUS, ""},
        {SEPARATOR, "", "", "", "", "", ""},
        {idMatches, strCtM, "Ctrl+", "G", strCtMatches, wxART_GO_DOWN, ""},
        {idLines, strCtL, "Ctrl+", "L", strCtLines, wxART_GO_FORWARD, ""},
        {idTipsOrder, strOrd, "Ctrl+", "E", strOrderTips, wxART_LIST_VIEW, ""},
        {SEPARATOR, "", "", "", "", "", ""},
        {idXSize, strSizeOfX, "Ctrl+", "X", wxTRANSLATE("Specify the size of the 'X'"), wxART_CROSS_MARK, ""},
        {idXSpace, strSpaceX, "Ctrl+", "B", strSpaceTips, wxART_GOTO_LAST, ""},
        {idSideSpaces, strSpaceS, "Ctrl+", "D", wxTRANSLATE("Specify the spaces between the sides and the tips"), wxART_FULL_SCREEN, ""},
        {idMatchSpaces, strSpaceM, "Ctrl+", "T", strSpaceMatches, wxART_REPORT_VIEW, ""},
        {idLineSpaces, strSpaceL, "Ctrl+", "I", strSpaceLines, wxART_LIST_VIEW, ""},
        {SEPARATOR, "", "", "", "", "", ""},
        {idEditExtraMarks, wxTRANSLATE("Edit Extra Mar&ks"), "Ctrl+", "U", wxTRANSLATE("Edit additional marks on the ticket"), wxART_TICK_MARK, ""},
        {idDefaultExtraMarks, wxTRANSLATE("De&fault Extra Marks"), "Alt+Ctrl+", "U", wxTRANSLATE("Specify the default values for the extra marks"), wxART_EXECUTABLE_FILE, ""},
        {idTicketNumbers, wxTRANSLATE("Ticket &Numbers"), "Ctrl+", "J", wxTRANSLATE("Edit printout of numbering of the tickets"), wxART_HELP_PAGE, " (Ctrl+J"},
    };
}

std::vector<EditorItem> helpitems() {
    // Neither item names a picture, so this menu adds nothing to the toolbar.
    return {
        {idFormatEditorHelp, wxTRANSLATE("Format Editor &Help"), "Ctrl+", "?", wxTRANSLATE("displays help on the format editor"), "", ""},
        {wxID_ABOUT, wxTRANSLATE("&About Pellaro"), "", "", wxTRANSLATE("displays program information"), "", ""},
    };
}
// clang-format on

CmnMenu* buildmenu(const std::vector<EditorItem>& items) {
    auto* menu = new CmnMenu;
    // The menu is the target for builditems only between the two setmenu calls; the reset keeps
    // later items from landing in it.
    setmenu(menu);
    builditems(items);
    setmenu(nullptr);
    return menu;
}

// The configuration's group of the editor's recent files, for the duration of the work.
template <typename Work> void inhistorygroup(Work work) {
    wxConfigBase* config = wxConfigBase::Get();
    // The configuration object is shared by the whole program, so its path is put back after the
    // work; otherwise later relative entries would be read and written in the editor's group.
    const wxString path = config->GetPath();
    config->SetPath(historyGroup);
    work(*config);
    config->SetPath(path);
}

} // namespace

const wxString& tipsordertext(int order) {
    // The order must be 0 to 5. Another value makes at() throw, a negative one too, since the cast
    // turns it into a very large index. The reference stays valid, as the texts are static.
    return tipsorders().at(static_cast<size_t>(order));
}

FormatEditorFrame::FormatEditorFrame(FormatDocManager* manager, wxFrame* parent, wxWindowID id,
                                     const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxDocParentFrame(manager, parent, id, title, pos, size) {
    // The template registers itself with the manager, which owns it from then on, so the pointer
    // is not kept. It ties the file type to its document and view classes.
    new wxDocTemplate(manager, wxGetTranslation(strVrxDescr), strVrxFileFilter, "", strVrxFileExt,
                      strVrxTypeName, strVrxViewName, wxCLASSINFO(TicketFormatDocument),
                      wxCLASSINFO(TicketFormatView), wxTEMPLATE_VISIBLE);
    // With one document allowed, opening another format closes the current one first, and Format()
    // has a single candidate.
    manager->SetMaxDocsOpen(1);
    const bool dark = isdark();
    // The result is not needed: the call only makes sure that the texts exist from here on.
    tipsorders();
    BuildMenus();
    // The canvas starts without a view, since no format is open yet.
    canvas = new FormatCanvas(nullptr, this, wxPoint(0, 0), GetClientSize(), 0);
    // Steps of 20 pixels, 175 across and 110 down, give a drawing area of 3500 by 2200 pixels.
    canvas->SetScrollbars(20, 20, 175, 110, 0, 0);
    // In a dark appearance the canvas keeps the system's background colour.
    if (!dark)
        canvas->SetBackgroundColour(*wxWHITE);
    canvas->ClearBackground();
    wxGetApp().GetWindowMenuManager()->SetNormalSize(this);
    canvas->SetFocus();
    BindCommands();
}

void FormatEditorFrame::BuildMenus() {
    // The toolbar must exist before the first buildmenu call, as the items add their tools while
    // the menus are built. The order of the three calls is therefore also the order of the tools.
    createbars(this, 1);
    auto* bar = new CmnMenuBar;
    CmnMenu* file = buildmenu(fileitems());
    editMenu = buildmenu(edititems());
    CmnMenu* help = buildmenu(helpitems());
    // Comes after the last menu, when all tools have been added.
    realizetoolbar();
    bar->Append(file, wxTRANSLATE("&File"));
    bar->Append(editMenu, wxTRANSLATE("&Edit"));
    WindowMenuManager* windows = wxGetApp().GetWindowMenuManager();
    windows->AddWindowMenu(this, bar, nullptr, false, 0, false);
    windows->RelabelItems(0);
    // Appended after the window menu has been added to the bar, so that Help stays the last menu.
    bar->Append(help, wxTRANSLATE("Help"));
    SetMenuBar(bar);
    inhistorygroup([this, file](wxConfigBase& config) {
        // The history must know its menu before it is loaded, because loading adds the recent
        // files to the menus it knows.
        GetDocumentManager()->FileHistoryUseMenu(file);
        GetDocumentManager()->FileHistoryLoad(config);
    });
}

FormatEditorFrame::~FormatEditorFrame() {
    wxDocManager* manager = GetDocumentManager();
    // The list of recent files belongs to the manager, so it has to be saved before the manager is
    // deleted.
    inhistorygroup([manager](wxConfigBase& config) { manager->FileHistorySave(config); });
    // The base class still passes events on to this pointer while the frame is taken down; cleared
    // first, it cannot lead to the deleted manager.
    m_docManager = nullptr;
    delete manager;
    FormatDocManager::RestoreMainManager(wxGetApp().GetDocManager());
    // The main frame may already be gone; if not, it must drop its pointer to the deleted manager.
    if (g_frame)
        g_frame->formatDocManager = nullptr;
}

FormatDocManager* FormatEditorFrame::Manager() const {
    // The unchecked cast holds because the constructor accepts only a FormatDocManager.
    return static_cast<FormatDocManager*>(GetDocumentManager());
}

TicketFormatDocument* FormatEditorFrame::Format() const {
    wxDocManager* manager = GetDocumentManager();
    // Null when no format is open, and also without a manager, so callers have to test the result.
    return manager ? dynamic_cast<TicketFormatDocument*>(manager->GetCurrentDocument()) : nullptr;
}

wxPoint FormatEditorFrame::DialogPosition() const {
    const TicketFormatDocument* format = Format();
    // The format's offset counts from the editor's corner: an editor at (100, 50) with an offset
    // of (20, 30) gives (120, 80). Without a format it is the corner itself.
    return GetScreenPosition() + (format ? format->dialogOffset : wxPoint());
}

void FormatEditorFrame::applytranslatorchanges() {
    canvas->Refresh(true);
    // With a format open, its view makes the title anew from the document's name; otherwise the
    // frame shows the editor's own title in the current language.
    if (wxView* view = GetDocumentManager()->GetCurrentView())
        view->OnChangeFilename();
    else
        SetTitle(wxGetTranslation(strFeFrameTitle));
}

// A calculation in the main program keeps the editor open; a forced close still asks to save,
// but a Cancel does not keep the format open then.
void FormatEditorFrame::OnCloseWindow(wxCloseEvent& event) {
    // A close that cannot be vetoed skips this test and goes on even during a calculation.
    if (g_frame && g_frame->GetNeutralizeCount() > 0 && event.CanVeto()) {
        wxBell();
        event.Veto();
        return;
    }
    // Clear is forced exactly when the close cannot be vetoed. In an ordinary close, a Cancel in
    // the question to save makes it return false, and the window stays open with its format.
    if (!GetDocumentManager()->Clear(!event.CanVeto()) && event.CanVeto()) {
        event.Veto();
        return;
    }
    // Destroy may delete the frame only later, so the main frame and the window menu forget it now
    // and cannot reach a closing editor.
    if (g_frame)
        g_frame->formatEditor = nullptr;
    wxGetApp().GetWindowMenuManager()->RemoveFrame(this);
    Destroy();
}

void FormatEditorFrame::OnUpdateNeedsFormat(wxUpdateUIEvent& event) {
    event.Enable(Format() != nullptr);
}

void FormatEditorFrame::OnUpdateDefaultExtraMarks(wxUpdateUIEvent& event) {
    const TicketFormatDocument* format = Format();
    // Default marks need a format that has at least one group of extra marks.
    event.Enable(format && !format->groups.empty());
}

void FormatEditorFrame::OnHelp(wxCommandEvent&) {
    wxGetApp().ShowHelp("Print Tickets");
}

void FormatEditorFrame::OnQuit(wxCommandEvent&) {
    // Goes through OnCloseWindow like the window's close button, so the user can still cancel.
    Close();
}

// The file dialog opens over the editor.
void FormatEditorFrame::OnOpenFormat(wxCommandEvent& event) {
    RunBusy([&] {
        // The toolkit uses the application's top window as the parent of its dialogs. The editor
        // takes that place for the command, and the former window gets it back afterwards.
        wxWindow* top = wxTheApp->GetTopWindow();
        wxTheApp->SetTopWindow(this);
        GetDocumentManager()->OnFileOpen(event);
        wxTheApp->SetTopWindow(top);
    });
}

void FormatEditorFrame::OnNewFormat(wxCommandEvent& event) {
    RunBusy([&] { GetDocumentManager()->OnFileNew(event); });
}

void FormatEditorFrame::BindCommands() {
    Bind(wxEVT_MENU, &FormatEditorFrame::OnNewFormat, this, idNewFormat);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnOpenFormat, this, idOpenFormat);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnQuit, this, idQuitFormatEditor);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnInsertDirection, this, idInsertDirection);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnJustification, this, idJustification);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnOutputRatio, this, idOutputRatio);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnMatches, this, idMatches);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnLines, this, idLines);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnTipsOrder, this, idTipsOrder);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnXSize, this, idXSize);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnXSpace, this, idXSpace);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnSideSpaces, this, idSideSpaces);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnMatchSpaces, this, idMatchSpaces);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnLineSpaces, this, idLineSpaces);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnDefaultExtraMarks, this, idDefaultExtraMarks);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnHelp, this, idFormatEditorHelp);
    // This handler is tried before the base class's own and does not skip the event, so the
    // closing above is the one that runs.
    Bind(wxEVT_CLOSE_WINDOW, &FormatEditorFrame::OnCloseWindow, this);
    // Covers every id from idTestPrint up to idEditExtraMarks, both included; a new id placed
    // between them is also disabled while no format is open.
    Bind(wxEVT_UPDATE_UI, &FormatEditorFrame::OnUpdateNeedsFormat, this, idTestPrint,
         idEditExtraMarks);
    Bind(wxEVT_UPDATE_UI, &FormatEditorFrame::OnUpdateDefaultExtraMarks, this, idDefaultExtraMarks);
}
