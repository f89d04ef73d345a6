/*
 * Routes the commands of the menus and the tool bar to the document, view or tool window they
 * concern, and enables or checks the entries to match. Document commands pass through
 * doforwardtodoc and view commands through doforwardtoview, edit commands go to the active grid
 * window, and calculation commands prefer the document that is calculating. The update handlers
 * look up their target afresh at each event, so they have to cope with a missing document or view.
 * The calculating document and the neutralize count decide which of the frame's own commands may
 * run and how the calculation menu behaves.
 */
#include "vrt/gui/app/mainframe.h"

#include <wx/artprov.h>
#include <wx/menu.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnids.h"
#include "cmn/gui/app/cmnlogwindow.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/dialogs/messagebox.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/document/cmnview.h"
#include "cmn/gui/document/previewframe.h"
#include "cmn/gui/grid/gridframe.h"
#include "vrt/gui/app/mainmenus.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/calculation/calcframe.h"
#include "vrt/gui/document/tipscanvas.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsview.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/formatids.h"
#include "vrt/gui/settings/optionsframe.h"
#include "vrt/gui/settings/settingsframe.h"

// Cleared by the destructor, so that nothing reaches a destroyed frame through it.
MainFrame* g_frame = nullptr;

MainFrame::MainFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
                     const wxPoint& pos, const wxSize& size, long style)
    : CmnParentFrame(manager, parent, id, title, pos, size, style) {
    // A Bind with two ids covers every value from the first to the last, so the numeric order of
    // the id constants decides what each handler receives.
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateGridCommand, this, ID_GRID_APPLY,
         ID_GRID_APPLY_AND_CLOSE);
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateGridCommand, this, ID_GRID_CUT, ID_GRID_PASTE);
    // This is one range where the updates above use two: an id with a value between the apply and
    // the clipboard commands is forwarded to the grid window as well.
    Bind(wxEVT_MENU, &MainFrame::ForwardEditCommand, this, ID_GRID_APPLY, ID_GRID_PASTE);
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateCalculate, this, ID_CALCULATE);
    for (int id : {ID_CHARTS, ID_POTENTIAL, ID_DECIMATE})
        Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateAnalysis, this, id);
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateDocumentCommand, this, ID_INPUT,
         ID_LAST_DOCUMENT_WINDOW);
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateHighlight, this, idStopHighlighting);
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateDisplayMode, this, ID_DISPLAY_TIPS,
         ID_DISPLAY_CLASSES_COLOURED);
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateDistribution, this, ID_CURRENT_DISTRIBUTION,
         ID_COMPLETE_DISTRIBUTION);
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateTicketNavigation, this, idNextTicket, idFirstTicket);
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateLineNavigation, this, idNextLine, idPreviousLine);
    Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdatePrintTickets, this, ID_PRINT_TICKETS);
    Bind(wxEVT_MENU, &MainFrame::OnAbout, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &MainFrame::OnSelectTicketFormat, this, ID_SELECT_TICKET_FORMAT);
    Bind(wxEVT_MENU, &MainFrame::OnFormatEditor, this, idFormatEditor);
    Bind(wxEVT_MENU, &MainFrame::ForwardCalculationCommand, this, ID_FREEZE, ID_STOP_CALCULATION);
    BindDefaultsCommands();
}

MainFrame::~MainFrame() {
    g_frame = nullptr;
}

void MainFrame::creategadgets() {
    ::creategadgets(FrameKind::Main, this);
}

// Silently while one of the frame's own commands runs; with a bell while a calculation runs or
// the frame is neutralised.
bool MainFrame::IsBusy() const {
    if (IsFrameBusy())
        return true;
    if (pCalculatingDoc || GetNeutralizeCount() > 0) {
        wxBell();
        return true;
    }
    return false;
}

wxWindow* MainFrame::CreateCanvasWindow(wxView* view, wxWindow* parent, const wxPoint& pos,
                                        const wxSize& size, long style) {
    return new TipsCanvas(view, parent, pos, size, style);
}

// Null both without a target and when the target is of another document type; the update handlers
// disable their command in either case.
TipsDocument* MainFrame::TargetDocument() const {
    return dynamic_cast<TipsDocument*>(GetTargetDocument());
}

TipsView* MainFrame::ViewTarget() const {
    return dynamic_cast<TipsView*>(GetViewTarget());
}

// In multi-document mode a document counts only when there is also a target view, so a target
// document alone gives null. Otherwise the document manager's current document is taken, without
// regard to the target.
TipsDocument* MainFrame::DistributionDocument() const {
    if (wxGetApp().Shell().bMultiDocAtStart)
        return ViewTarget() ? TargetDocument() : nullptr;
    return dynamic_cast<TipsDocument*>(m_docManager->GetCurrentDocument());
}

// The document's commands that exist so far: the calculation and the windows that are built.
void MainFrame::doforwardtodoc(CmnDocument* doc, wxCommandEvent& event) {
    auto* tips = dynamic_cast<TipsDocument*>(doc);
    if (tips == nullptr)
        return;
    // An id without a branch here is dropped silently, so a further document command needs its own
    // branch besides its menu entry.
    if (event.GetId() == ID_CALCULATE)
        tips->OnCalculate();
    else if (event.GetId() == ID_INPUT)
        tips->OnInput();
    else if (event.GetId() == ID_STANDARD_FILTER)
        tips->OnStandardFilter();
    else if (event.GetId() == ID_PROFESSIONAL_FILTER)
        tips->OnProfessionalFilter();
    else if (event.GetId() == ID_POTENTIAL)
        tips->OnPotential();
    else if (event.GetId() == ID_OPTIONS)
        tips->OnOptions();
    else if (event.GetId() == ID_OVERBETTING)
        tips->OnOverbetting();
    else if (event.GetId() == ID_POOLING)
        tips->OnPooling();
    else if (event.GetId() == ID_CHARTS)
        tips->OnCharts();
    else if (event.GetId() == ID_DECIMATE)
        tips->OnDecimation();
    else if (event.GetId() == ID_CONDITIONS)
        tips->OnConditions();
    else if (event.GetId() == ID_STATISTICS)
        tips->OnStatistics();
}

// The result tells whether the command was dealt with; for ids that no branch takes, Navigate
// decides.
bool MainFrame::doforwardtoview(CmnView* view, wxCommandEvent& event) {
    auto* tipsView = dynamic_cast<TipsView*>(view);
    if (!tipsView)
        return false;
    const int id = event.GetId();
    if (id >= ID_DISPLAY_TIPS && id <= ID_DISPLAY_CLASSES_COLOURED) {
        // The offset from the first id codes two switches, so the display ids must stay
        // consecutive and in order. Offset 1 gives coloured tips; offset 3 is at least 2 and odd,
        // so it sets both favourites and colour; offset 0 clears both.
        const int mode = id - ID_DISPLAY_TIPS;
        tipsView->bAsFavourites = mode >= 2;
        tipsView->bColoured = (mode % 2) == 1;
        tipsView->UpdateTicketPosition();
        return true;
    }
    if (id == ID_CURRENT_DISTRIBUTION || id == ID_COMPLETE_DISTRIBUTION) {
        // The flag is set before the position is updated and the preview requested, so that both
        // follow the new choice.
        tipsView->bHideRemoved = id == ID_CURRENT_DISTRIBUTION;
        tipsView->UpdateTicketPosition();
        wxGetApp().GetDocManager()->ShowPrintPreview(tipsView->GetDocument(), true);
        return true;
    }
    if (id == ID_PRINT_TICKETS) {
        tipsView->PrintTickets();
        return true;
    }
    // Without a highlight there is nothing to stop: the command counts as handled and the position
    // stays where it is.
    if (id == idStopHighlighting && !tipsView->position.HasHighlight())
        return true;
    return tipsView->Navigate(id);
}

void MainFrame::OnUpdateCommandUI(wxUpdateUIEvent& event) {
    const TipsDocument* doc = TargetDocument();
    const auto* view = doc ? dynamic_cast<const TipsView*>(doc->GetFirstView()) : nullptr;
    // A document alone is not enough: its first view must show at least one line.
    event.Enable(view && view->position.iLinesShown > 0);
}

void MainFrame::ForwardEditCommand(wxCommandEvent& event) {
    // Without an active grid window the command has no effect.
    if (GridFrame* frame = getgridframe())
        frame->DoEditCommand(event.GetId());
}

void MainFrame::OnUpdateGridCommand(wxUpdateUIEvent& event) {
    GridFrame* frame = getgridframe();
    // The update event of this one item also serves to fit the menu texts, so they follow a change
    // of the active window without a call from that window.
    if (event.GetId() == ID_GRID_ADD_COLUMNS)
        SetupFrameMenus(frame, true);
    if (frame)
        frame->UpdateEditCommand(event);
    else
        event.Enable(false);
}

// The command that adds a chosen number of filters stands in the Data menu as soon as a filter
// window is the active entry: its shortcut and its tool find it, and the menu opens in full.
void MainFrame::FitMenusToActiveWindow() {
    SetupFrameMenus(getgridframe(), false);
}

// The Data menu names the columns the active grid window adds, and offers its command that adds
// a chosen number of them; other windows get the plain texts. During a menu update, which runs
// over the items, that command's item comes and goes afterwards.
void MainFrame::SetupFrameMenus(const GridFrame* frame, bool duringUpdate) {
    wxMenu* dataMenu = nullptr;
    wxMenuBar* bar = GetMenuBar();
    // FindItem also reports the menu that holds the item, so dataMenu is set whenever the item was
    // found.
    auto* add =
        bar ? dynamic_cast<CmnMenuItem*>(bar->FindItem(ID_GRID_ADD_COLUMNS, &dataMenu)) : nullptr;
    if (!add)
        return;
    if (!frame) {
        add->applytranslatorchanges();
    } else if (const wxString label =
                   shownmenulabel({frame->GetAddLabel(), "Alt+Ctrl+", "B", "", "", false});
               add->GetItemLabel() != label) {
        // Reached only when the label differs. Update events come again and again, and the item is
        // not rewritten each time.
        add->SetItemLabel(label);
        add->SetHelp(shownmenuhelp({"", "", "", frame->GetAddHelp(), " (Alt+Ctrl+B)", false}));
    }
    const bool countWanted = frame && frame->HasCountCommand();
    // Acts only when the wish and the menu disagree: wanted but absent inserts the item, present
    // but unwanted removes it.
    if (countWanted == (dataMenu->FindItem(ID_GRID_ADD_COLUMN_COUNT) != nullptr))
        return;
    // Inserting or deleting items while the menu's items are being run over would upset that loop,
    // so the change waits until the event is done. The active grid window is asked for again then,
    // because the one passed in may have been closed meanwhile.
    if (duringUpdate)
        CallAfter([this] { SetupCountItem(getgridframe()); });
    else
        SetupCountItem(frame);
}

void MainFrame::SetupCountItem(const GridFrame* frame) {
    wxMenu* dataMenu = nullptr;
    if (!GetMenuBar()->FindItem(ID_GRID_ADD_COLUMNS, &dataMenu))
        return;
    // Any earlier item goes first, so the menu holds at most one, and its texts are those of the
    // window given.
    if (dataMenu->FindItem(ID_GRID_ADD_COLUMN_COUNT))
        dataMenu->Destroy(ID_GRID_ADD_COLUMN_COUNT);
    if (!frame || !frame->HasCountCommand())
        return;
    size_t position = 0;
    // The new item stands directly below the command that adds columns: with that one at index 4,
    // it is inserted at 5. The menu owns the item from then on.
    dataMenu->FindChildItem(ID_GRID_ADD_COLUMNS, &position);
    const MenuTexts texts{frame->GetCountLabel(), "Alt+Ctrl+",     "N",
                          frame->GetCountHelp(),  " (Alt+Ctrl+N)", false};
    auto* item = new CmnMenuItem(dataMenu, ID_GRID_ADD_COLUMN_COUNT, texts, wxITEM_NORMAL);
    if (getcmnapp()->Shell().bMenuBitmapsAtStart)
        item->SetBitmap(wxArtProvider::GetBitmap(wxART_ADD_BOOKMARK, wxART_MENU, wxSize(16, 16)));
    dataMenu->Insert(position + 1, item);
}

void MainFrame::OnUpdateCalculate(wxUpdateUIEvent& event) {
    const TipsDocument* doc = TargetDocument();
    // Only the target's own calculation counts here; one running in another document leaves the
    // entry enabled.
    event.Enable(doc && !doc->bCalculating);
}

void MainFrame::OnUpdateAnalysis(wxUpdateUIEvent& event) {
    const TipsDocument* doc = TargetDocument();
    event.Enable(doc && doc->bHasDistribution);
}

void MainFrame::OnUpdateDocumentCommand(wxUpdateUIEvent& event) {
    event.Enable(HasTargetDocument());
}

void MainFrame::OnUpdateHighlight(wxUpdateUIEvent& event) {
    const TipsView* view = ViewTarget();
    event.Enable(view && view->position.HasHighlight());
}

// The representation of the view is checked, in whichever frame's menu.
void MainFrame::OnUpdateDisplayMode(wxUpdateUIEvent& event) {
    const TipsView* view = ViewTarget();
    event.Enable(view);
    if (view && event.GetId() == view->RepresentationMenuId())
        event.Check(true);
}

// The distribution the view shows is checked, in whichever frame's menu.
void MainFrame::OnUpdateDistribution(wxUpdateUIEvent& event) {
    const TipsDocument* doc = DistributionDocument();
    // The choice needs a calculated distribution, -1 meaning none, and something to tell the two
    // apart: an open decimation window or lines already removed. With 500 lines calculated and 500
    // kept, the entries are grey unless that window is open; with 420 kept they are enabled.
    event.Enable(
        doc && doc->iCalcLines != -1 &&
        (doc->ToolWindow(idDecimationWindow) || doc->iCalcLines != doc->decimation.iKeptLines));
    const auto* view = doc ? dynamic_cast<const TipsView*>(doc->GetFirstView()) : nullptr;
    // Exactly one of the two ids matches: the current distribution when removed lines are hidden,
    // the complete one when they are shown.
    if (view && view->bHideRemoved == (event.GetId() == ID_CURRENT_DISTRIBUTION))
        event.Check(true);
}

// A pools document that failed to load in multi-document mode closes its frame here.
void MainFrame::OnUpdateTicketNavigation(wxUpdateUIEvent& event) {
    TipsView* view = ViewTarget();
    if (auto* doc = view ? dynamic_cast<CmnDocument*>(view->GetDocument()) : nullptr;
        doc && doc->bClosePending && view->GetFrame()) {
        // Closing may take the view with it, so the handler returns at once and uses neither the
        // view nor the event afterwards.
        view->GetFrame()->Close(false);
        return;
    }
    event.Enable(view && view->position.HasSeveralTickets());
}

void MainFrame::OnUpdateLineNavigation(wxUpdateUIEvent& event) {
    const TipsView* view = ViewTarget();
    event.Enable(view && view->position.HasSeveralLines());
}

void MainFrame::OnUpdatePrintTickets(wxUpdateUIEvent& event) {
    const TipsDocument* doc = TargetDocument();
    const auto* view = doc ? dynamic_cast<const TipsView*>(doc->GetFirstView()) : nullptr;
    // Counts the lines that would be printed as the view shows them. With 500 calculated and 420
    // kept, it is 420 while removed lines are hidden, else 500. If none were kept, hiding them
    // disables printing, and so does the -1 of a document without a calculation.
    const int count = !doc                         ? 0
                      : view && view->bHideRemoved ? doc->decimation.iKeptLines
                                                   : doc->iCalcLines;
    event.Enable(count > 0 && !wxGetApp().Calculator().strTicketFormat.empty());
}

// The grid windows name their topics, the option windows have theirs; the main window showing a
// document's tickets, the calculation, statistics and potential windows, the log and the print
// preview have fixed topics. An empty main window shows the contents, where a start is described.
bool MainFrame::ShowWindowHelp(wxFrame* frame, int windowId, wxCommandEvent&) {
    // The id is tested as well as the type: an options window with another id, such as that of the
    // defaults, passes on to the tests below.
    if (auto* options = dynamic_cast<OptionsFrame*>(frame);
        options && windowId == idOptionsWindow) {
        options->OnHelpCommand();
        return true;
    }
    if (auto* settings = dynamic_cast<SettingsFrame*>(frame)) {
        settings->OnHelpCommand();
        return true;
    }
    if (const auto* grid = dynamic_cast<const GridFrame*>(frame);
        grid && isgridwindowid(windowId)) {
        wxGetApp().ShowHelp(grid->GetHelpTopic());
        return true;
    }
    // Both the main frame and a document's own frame count as showing tickets, but only while
    // there is a target document.
    const bool ticketsShown =
        (windowId == ID_MAIN_FRAME || windowId == ID_POOLS_CHILD_FRAME) && GetTargetDocument();
    const wxString topic = ticketsShown                      ? "Main Window"
                           : windowId == idCalculationWindow ? "Calculate"
                           : windowId == idStatisticsWindow  ? "Statistics"
                           : windowId == idPotentialWindow   ? "Potential"
                           : windowId == ID_LOG_FRAME        ? "Log"
                           : windowId == ID_PREVIEW_FRAME    ? "Print and Print Preview"
                                                             : "";
    // False tells the caller that no topic was found here, which is also the case for a main
    // window without a document.
    if (topic.empty())
        return false;
    wxGetApp().ShowHelp(topic);
    return true;
}

namespace {

// The "&Calculation" menu of a menu bar stays usable during a calculation; after the last re-admit
// its items take their idle states.
void keepcalculationmenu(wxMenuBar* bar, bool neutralize, bool lastReadmit) {
    auto* menuBar = dynamic_cast<CmnMenuBar*>(bar);
    // The menu is found by its translated title, so the bar's titles and translatetext must use
    // the same language. A bar without this menu is left alone.
    const int index = menuBar ? menuBar->FindMenu(translatetext("&Calculation")) : wxNOT_FOUND;
    if (index == wxNOT_FOUND)
        return;
    // The flag is inverted on purpose: this menu is admitted when the rest is neutralized, and
    // gets the opposite call when the rest is re-admitted.
    if (auto* menu = dynamic_cast<CmnMenu*>(menuBar->GetMenu(index)))
        menu->Neutralize(!neutralize);
    if (!lastReadmit)
        return;
    // Comes after the menu's own state was changed, so that these idle states are the ones that
    // remain.
    menuBar->Enable(ID_CALCULATE, true);
    for (int id : {ID_FREEZE, ID_THAW, ID_NO_MORE_ROUNDS, ID_STOP_ROUND, ID_STOP_CALCULATION})
        menuBar->Enable(id, false);
}

} // namespace

// The main frame's menus and those of the documents' frames.
void MainFrame::EnableCalculationMenu(bool neutralize) {
    // The count is read here, so it must already be changed when this is called. With nested
    // neutralizing, going from 2 to 1 leaves the items as they are, and only going from 1 to 0
    // sets their idle states.
    for (wxMenuBar* bar : documentmenubars())
        keepcalculationmenu(bar, neutralize, GetNeutralizeCount() == 0);
    if (auto* toolBar = dynamic_cast<CmnToolBar*>(GetToolBar()))
        toolBar->Neutralize(neutralize);
}

void MainFrame::ForwardCalculationCommand(wxCommandEvent& event) {
    // A running calculation takes precedence over the target, so that freezing or stopping reaches
    // it even while another document is active.
    TipsDocument* doc = pCalculatingDoc ? pCalculatingDoc : TargetDocument();
    CalculationFrame* frame = doc ? doc->pCalculationFrame : nullptr;
    if (!frame)
        return;
    switch (event.GetId()) {
    case ID_FREEZE:
        frame->OnFreeze();
        break;
    case ID_THAW:
        frame->OnThaw();
        break;
    case ID_CLOSE_CALCULATION_WINDOW:
        frame->OnCloseCommand();
        break;
    case ID_CALCULATE_AGAIN:
        // Ignored while the document still calculates, so a second calculation is not started over
        // the first.
        if (!doc->bCalculating)
            doc->OnCalculate();
        break;
    case ID_NO_MORE_ROUNDS:
        frame->RequestNoMoreRounds();
        break;
    case ID_STOP_ROUND:
        frame->RequestStopRound();
        break;
    // Takes the stop command and also any other id of the bound range that has no case, so an id
    // added between ID_FREEZE and ID_STOP_CALCULATION needs a case of its own or it will stop the
    // calculation.
    default:
        frame->RequestStopCalculation();
        break;
    }
}

// The format editor's changes are not lost: the editor is closed by the user first.
void MainFrame::OnCloseWindow(wxCloseEvent& event) {
    // A calculation is tested before the editor, and both before the base class closes anything,
    // so a refusal leaves every window as it was. A close event that cannot be vetoed gets the
    // same message and return.
    if (pCalculatingDoc) {
        showmessage(_("Please stop the calculation\nbefore you quit the application!"), this);
        if (event.CanVeto())
            event.Veto();
        return;
    }
    if (formatEditor) {
        const wxDocument* format = formatDocManager->GetCurrentDocument();
        // The editor may be open without a document, which counts as having no changes.
        if (format && format->IsModified()) {
            showmessage(_("Please close the Format Editor\nbefore you quit the application!"),
                        this);
            if (event.CanVeto())
                event.Veto();
            return;
        }
        // An editor without changes is closed ahead of the main frame, and its pointer is cleared
        // so that nothing raises it again.
        formatEditor->Close();
        formatEditor = nullptr;
    }
    CmnParentFrame::OnCloseWindow(event);
}
