/*
 * Builds the format editor's window and ties it to its document manager, the main frame and the
 * window menu. Tables of items describe the menus, and the same pass over a table fills both a
 * menu and the shared toolbar, so the order of the tables is the order on screen. Commands then
 * arrive through the bindings made last in the constructor; those for closing, saving and printing
 * are left to the manager, to which the toolkit's parent frame passes events. Closing asks about
 * unsaved changes, unhooks the window from the rest of the program and destroys it; the destructor
 * saves the recent files and deletes the manager.
 */
#include "vrt/gui/formats/formateditorframe.h"

#include <array>
#include <wx/artprov.h>
#include <wx/config.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/tools/toolframe.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/formats/formatbitmaps.h"
#include "vrt/gui/formats/formatcanvas.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/formatids.h"
#include "vrt/gui/formats/ticketformatdoc.h"
#include "vrt/gui/formats/ticketformatview.h"

namespace {

// The leading slash makes the path absolute, so the group is the same wherever the configuration
// currently stands.
const wxString historyGroup = "/FormatEditor";

// One item of the editor's menus; a tool too when it names a picture.
struct EditorItem {
    // Either a command id or one of the two separator constants below; for a separator the texts
    // are not read.
    int id;
    wxString label;
    // Ends in a plus sign, since it is joined directly to the key: "Ctrl+" and "N" give "Ctrl+N".
    wxString modifier;
    wxString key;
    wxString help;
    wxString picture; // an art id, empty for no tool
    wxString suffix;  // the accelerator behind the help, when not "(modifier key)"
};

// A picture of this name is still drawn in the menu but makes no tool, while an empty string gives
// neither picture nor tool.
const char* const emptyPicture = "empty";

// A separator in the menu and the toolbar.
constexpr int FORMAT_MENU_SEPARATOR = -1;
// A separator in the toolbar only.
constexpr int TOOL_SEPARATOR = -2;

// Filled once, on the first call, and kept for the whole run, so a later change of the tip
// notation does not reach these texts. The first call needs the application's calculator to exist
// already.
std::array<wxString, 6>& tipsorders() {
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

// A stock picture of the toolkit by its art id, else one of the editor's own.
wxBitmap toolpicture(const wxString& name, bool dark) {
    // The toolkit's stock ids begin with their own constant's name, such as "wxART_NEW", which
    // tells them from the editor's pictures. `dark` matters only for the latter.
    if (name.StartsWith("wxART_"))
        return wxArtProvider::GetBitmap(name, wxART_TOOLBAR, wxSize(16, 16));
    return formattoolicon(name, dark);
}

// The items without a tool of their own show the empty picture in the menu.
void builditems(const std::vector<EditorItem>& items, bool dark) {
    // Works on the menu that setmenu made current, so it has to be called between setmenu(menu)
    // and setmenu(nullptr), as buildmenu does.
    for (const EditorItem& item : items) {
        if (item.id == FORMAT_MENU_SEPARATOR || item.id == TOOL_SEPARATOR) {
            inserttoolseparator(item.id == FORMAT_MENU_SEPARATOR);
            continue;
        }
        // Builds the accelerator shown behind the help: "Ctrl+" with "N" becomes " (Ctrl+N)", an
        // item without a key such as About gets none, and an explicit suffix wins, as with Redo's
        // " (Shift+Ctrl+Z)".
        const wxString suffix = !item.suffix.empty() ? item.suffix
                                : item.key.empty()   ? wxString()
                                                     : " (" + item.modifier + item.key + ")";
        const bool tool = !item.picture.empty() && item.picture != emptyPicture;
        setmenuitemex({item.id,
                       {item.label, item.modifier, item.key, item.help, suffix},
                       item.picture.empty() ? wxNullBitmap : toolpicture(item.picture, dark),
                       true,
                       tool});
    }
}

// clang-format off
std::vector<EditorItem> fileitems() {
    // The separator at the end shows in the toolbar alone; it parts the file tools from the
    // editing tools that the next table adds.
    return {
        {idNewFormat, wxTRANSLATE("&New"), "Ctrl+", "N", wxTRANSLATE("creates a new document"), wxART_NEW, ""},
        {idOpenFormat, wxTRANSLATE("&Open..."), "Ctrl+", "O", strOpenDoc, wxART_FILE_OPEN, ""},
        {idCloseFormat, wxTRANSLATE("&Close File"), "Ctrl+Shift+", "W", strCloseDoc, emptyPicture, ""},
        {idSaveFormat, wxTRANSLATE("&Save"), "Ctrl+", "S", strSaveDoc, wxART_FILE_SAVE, ""},
        {idSaveFormatAs, wxTRANSLATE("Save &As..."), "Ctrl+Shift+", "S", strSaveDocAs, emptyPicture, ""},
        {FORMAT_MENU_SEPARATOR, "", "", "", "", "", ""},
        {idTestPrint, wxTRANSLATE("&Testprint..."), "Ctrl+", "P", wxTRANSLATE("prints all 'X's of the document"), wxART_PRINT, ""},
        {idTestPrintPreview, wxTRANSLATE("Testprint Print Pre&view"), "Alt+Ctrl+", "P", wxTRANSLATE("displays the document on the screen as it would appear with the test print"), wxART_FIND, ""},
        {FORMAT_MENU_SEPARATOR, "", "", "", "", "", ""},
        {idQuitFormatEditor, wxTRANSLATE("Quit the Format Editor"), "Alt+Ctrl+", "Q", wxTRANSLATE("prompts you to save changes and quits the Format Editor"), "redcenter", ""},
        {TOOL_SEPARATOR, "", "", "", "", "", ""},
    };
}

std::vector<EditorItem> edititems() {
    return {
        {wxID_UNDO, wxTRANSLATE("&Undo"), "Ctrl+", "Z", wxTRANSLATE("Undo the last action"), wxART_UNDO, ""},
        {wxID_REDO, wxTRANSLATE("&Redo"), "Ctrl+Shift+", "Z", wxTRANSLATE("Redo the previously undone action"), wxART_REDO, " (Shift+Ctrl+Z)"},
        {FORMAT_MENU_SEPARATOR, "", "", "", "", "", ""},
        {idInsertDirection, strInsDir, "Ctrl+", "V", strInsertDir, "wupdowngreen", ""},
        {idJustification, strOrient, "Ctrl+", "F", strOrientation, "insert", ""},
        {idOutputRatio, strAdapt, "Ctrl+", "A", wxTRANSLATE("Specify the output ratio"), "prozent", ""},
        {FORMAT_MENU_SEPARATOR, "", "", "", "", "", ""},
        {idMatches, strCtM, "Ctrl+", "G", strCtMatches, "disthorgreenhorizontal", ""},
        {idLines, strCtL, "Ctrl+", "L", strCtLines, "disthorgreen", ""},
        {idTipsOrder, strOrd, "Ctrl+", "E", strOrderTips, "x2i", ""},
        {FORMAT_MENU_SEPARATOR, "", "", "", "", "", ""},
        {idXSize, strSizeOfX, "Ctrl+", "X", wxTRANSLATE("Specify the size of the 'X'"), "x", ""},
        {idXSpace, strSpaceX, "Ctrl+", "B", strSpaceTips, "xx", ""},
        {idSideSpaces, strSpaceS, "Ctrl+", "D", wxTRANSLATE("Specify the spaces between the sides and the tips"), "sides", ""},
        {idMatchSpaces, strSpaceM, "Ctrl+", "T", strSpaceMatches, "spacematches", ""},
        {idLineSpaces, strSpaceL, "Ctrl+", "I", strSpaceLines, "spacelines", ""},
        {FORMAT_MENU_SEPARATOR, "", "", "", "", "", ""},
        {idEditExtraMarks, wxTRANSLATE("Edit Extra Mar&ks"), "Ctrl+", "U", wxTRANSLATE("Edit additional marks on the ticket"), "emedit", ""},
        {idDefaultExtraMarks, wxTRANSLATE("De&fault Extra Marks"), "Alt+Ctrl+", "U", wxTRANSLATE("Specify the default values for the extra marks"), "emdefault", ""},
        {idTicketNumbers, wxTRANSLATE("Ticket &Numbers"), "Ctrl+", "J", wxTRANSLATE("Edit printout of numbering of the tickets"), "numbersign", " (Ctrl+J)"},
    };
}

std::vector<EditorItem> helpitems() {
    return {
        {idFormatEditorHelp, wxTRANSLATE("Format Editor &Help"), "Ctrl+", "?", wxTRANSLATE("displays help on the format editor"), "", ""},
        {wxID_ABOUT, wxTRANSLATE("&About Pellaro"), "", "", wxTRANSLATE("displays program information"), "", ""},
    };
}
// clang-format on

CmnMenu* buildmenu(const std::vector<EditorItem>& items, bool dark) {
    // The current menu is shared state outside this function, so it is cleared again once the
    // items are in; otherwise later items would land in this menu. The toolbar gets its tools in
    // the same calls.
    auto* menu = new CmnMenu;
    setmenu(menu);
    builditems(items, dark);
    setmenu(nullptr);
    return menu;
}

// The configuration's group of the editor's recent files, for the duration of the work.
template <typename Work> void inhistorygroup(Work work) {
    // Puts the earlier path back afterwards, because the configuration object is shared by the
    // whole program and others may read relative to its current group.
    wxConfigBase* config = wxConfigBase::Get();
    const wxString path = config->GetPath();
    config->SetPath(historyGroup);
    work(*config);
    config->SetPath(path);
}

} // namespace

// Valid orders are 0 to 5. Anything else throws std::out_of_range, a negative number too, as the
// cast turns it into a huge index.
const wxString& tipsordertext(int order) {
    return tipsorders().at(static_cast<size_t>(order));
}

FormatEditorFrame::FormatEditorFrame(FormatDocManager* manager, wxFrame* parent, wxWindowID id,
                                     const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxDocParentFrame(manager, parent, id, title, pos, size) {
    // Not a leak: the template registers itself with the manager, which owns it from then on.
    new wxDocTemplate(manager, translatetext(strVrxDescr), strVrxFileFilter, "", strVrxFileExt,
                      strVrxTypeName, strVrxViewName, wxCLASSINFO(TicketFormatDocument),
                      wxCLASSINFO(TicketFormatView), wxTEMPLATE_VISIBLE);
    // With a limit of one, the toolkit first closes the open format when another is created or
    // opened, and gives up the new one if that close is refused.
    manager->SetMaxDocsOpen(1);
    // Called for its side effect: it fixes the tip notation of the order texts now, not at the
    // first use of the tips order command.
    tipsorders();
    BuildMenus();
    // Made after the bars, so that the client size it takes is what they leave free.
    canvas = new FormatCanvas(nullptr, this, wxPoint(0, 0), GetClientSize(), 0);
    // 175 by 110 steps of 20 pixels give a scrollable area of 3500 by 2200 pixels.
    canvas->SetScrollbars(20, 20, 175, 110, 0, 0);
    if (!isdark())
        canvas->SetBackgroundColour(*wxWHITE);
    canvas->ClearBackground();
    wxGetApp().GetWindowMenuManager()->SetNormalSize(this);
    canvas->SetFocus();
    BindCommands();
}

// The bars must exist before the item tables run, and the toolbar is realized only after the last
// table has added its tools. The window menu is added between Edit and Help to get its place
// there.
void FormatEditorFrame::BuildMenus() {
    createbars(this, 1);
    auto* bar = new CmnMenuBar;
    const bool dark = isdark();
    CmnMenu* file = buildmenu(fileitems(), dark);
    editMenu = buildmenu(edititems(), dark);
    CmnMenu* help = buildmenu(helpitems(), dark);
    realizetoolbar();
    bar->Append(file, wxTRANSLATE("&File"));
    bar->Append(editMenu, wxTRANSLATE("&Edit"));
    WindowMenuManager* windows = wxGetApp().GetWindowMenuManager();
    windows->AddWindowMenu(this, bar, nullptr, false, 0, false);
    windows->RelabelItems(0);
    bar->Append(help, wxTRANSLATE("Help"));
    SetMenuBar(bar);
    // The File menu is registered before the history is loaded, because loading writes the entries
    // into the menus known at that moment.
    inhistorygroup([this, file](wxConfigBase& config) {
        GetDocumentManager()->FileHistoryUseMenu(file);
        GetDocumentManager()->FileHistoryLoad(config);
    });
}

// The history is saved while the manager still exists. The frame's pointer is cleared before the
// deletion, so that no event is passed on to a dying manager and Format() gives null. The main
// manager goes back into its slot afterwards, since the deletion empties that slot.
FormatEditorFrame::~FormatEditorFrame() {
    wxDocManager* manager = GetDocumentManager();
    inhistorygroup([manager](wxConfigBase& config) { manager->FileHistorySave(config); });
    m_docManager = nullptr;
    delete manager;
    FormatDocManager::RestoreMainManager(wxGetApp().GetDocManager());
    if (g_frame)
        g_frame->formatDocManager = nullptr;
}

// The cast needs no check, as the constructor accepts no other kind of manager; the result is null
// once the destructor has cleared the pointer.
FormatDocManager* FormatEditorFrame::Manager() const {
    return static_cast<FormatDocManager*>(GetDocumentManager());
}

TicketFormatDocument* FormatEditorFrame::Format() const {
    wxDocManager* manager = GetDocumentManager();
    return manager ? dynamic_cast<TicketFormatDocument*>(manager->GetCurrentDocument()) : nullptr;
}

// With no format open the offset is zero and the dialog starts at the window's own corner.
wxPoint FormatEditorFrame::DialogPosition() const {
    const TicketFormatDocument* format = Format();
    return GetScreenPosition() + (format ? format->dialogOffset : wxPoint());
}

// With a format open its view renews the title, which carries the document's name; without one the
// plain title is set here in the new language.
void FormatEditorFrame::applytranslatorchanges() {
    canvas->Refresh(true);
    if (wxView* view = GetDocumentManager()->GetCurrentView())
        view->OnChangeFilename();
    else
        SetTitle(translatetext(strFeFrameTitle));
}

// A calculation in the main program keeps the editor open; a forced close still asks to save,
// but a Cancel does not keep the format open then.
void FormatEditorFrame::OnCloseWindow(wxCloseEvent& event) {
    if (g_frame && g_frame->GetNeutralizeCount() > 0 && event.CanVeto()) {
        wxBell();
        event.Veto();
        return;
    }
    // The argument is the toolkit's force flag, true when the close cannot be vetoed. A refusal
    // keeps the window only if the event allows a veto; otherwise the closing goes on.
    if (!GetDocumentManager()->Clear(!event.CanVeto()) && event.CanVeto()) {
        event.Veto();
        return;
    }
    // Destroy deletes a top-level window later, from the event loop, so the references held by the
    // main frame and the window menu are removed first. The event is not skipped, which keeps the
    // toolkit's own close handler out.
    if (g_frame)
        g_frame->formatEditor = nullptr;
    wxGetApp().GetWindowMenuManager()->RemoveFrame(this);
    Destroy();
}

void FormatEditorFrame::OnUpdateNeedsFormat(wxUpdateUIEvent& event) {
    event.Enable(Format() != nullptr);
}

// Default values belong to existing groups, so an open format without extra marks is not enough.
void FormatEditorFrame::OnUpdateDefaultExtraMarks(wxUpdateUIEvent& event) {
    const TicketFormatDocument* format = Format();
    event.Enable(format && !format->groups.empty());
}

void FormatEditorFrame::OnHelp(wxCommandEvent&) {
    wxGetApp().ShowHelp("Format Editor");
}

// Only sends a close event, so quitting passes through the same questions and vetoes as the
// window's close button.
void FormatEditorFrame::OnQuit(wxCommandEvent&) {
    Close();
}

// The file dialog opens over the editor.
void FormatEditorFrame::OnOpenFormat(wxCommandEvent& event) {
    RunBusy([&] {
        // The toolkit takes the application's top window as parent of its file dialog. The former
        // one is put back once the command returns, so that later dialogs of the main program do
        // not attach to the editor.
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
    Bind(wxEVT_MENU, &FormatEditorFrame::OnEditExtraMarks, this, idEditExtraMarks);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnDefaultExtraMarks, this, idDefaultExtraMarks);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnTicketNumbers, this, idTicketNumbers);
    Bind(wxEVT_MENU, &FormatEditorFrame::OnHelp, this, idFormatEditorHelp);
    Bind(wxEVT_CLOSE_WINDOW, &FormatEditorFrame::OnCloseWindow, this);
    // Two ids make a range: each id from idTestPrint to idEditExtraMarks gets this handler, so
    // their numeric order in formatids.h decides which commands are disabled without a format.
    Bind(wxEVT_UPDATE_UI, &FormatEditorFrame::OnUpdateNeedsFormat, this, idTestPrint,
         idEditExtraMarks);
    Bind(wxEVT_UPDATE_UI, &FormatEditorFrame::OnUpdateDefaultExtraMarks, this, idDefaultExtraMarks);
}
