// The pools calculator's main frame: its view commands, the rules that enable the routed
// commands, the help of its windows and its close rules.
#pragma once

#include "cmn/gui/app/cmnframe.h"

class ConditionsFrame;
class FormatDocManager;
class FormatEditorFrame;
class GridFrame;
class OptionsFrame;
class PoolingFrame;
class TipsDocument;
class TipsView;

class MainFrame : public CmnParentFrame {
public:
    MainFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
              const wxPoint& pos, const wxSize& size, long style);
    ~MainFrame() override;

    // Builds the menus, toolbar, status bar and the recent-files list.
    void creategadgets();

    bool IsBusy() const override;
    wxWindow* CreateCanvasWindow(wxView* view, wxWindow* parent, const wxPoint& pos,
                                 const wxSize& size, long style) override;
    void doforwardtodoc(CmnDocument* doc, wxCommandEvent& event) override;
    bool doforwardtoview(CmnView* view, wxCommandEvent& event) override;
    void OnUpdateCommandUI(wxUpdateUIEvent& event) override;
    bool ShowWindowHelp(wxFrame* frame, int windowId, wxCommandEvent& event) override;
    void EnableCalculationMenu(bool neutralize) override;
    void FitMenusToActiveWindow() override;
    void OnCloseWindow(wxCloseEvent& event) override;
    // The seven import types; preselects the one remembered under "TextFileImport".
    wxString ChooseImportType(int& filterIndex) override;

    // The commands 7610-7616 of the "&Calculation" menu and of the calculation window's
    // toolbar, for the calculation window of the calculating (else the active) document.
    void ForwardCalculationCommand(wxCommandEvent& event);
    // The edit commands 7108-7116 of the Data menu and of the grid windows' toolbars, for the
    // active grid window.
    void ForwardEditCommand(wxCommandEvent& event);

    // The document whose calculation runs, null while none does.
    TipsDocument* pCalculatingDoc = nullptr;

    // Opens the format editor, or raises it when it is open.
    void OnFormatEditor(wxCommandEvent& event);
    // The format editor and its document manager, null while it is closed.
    FormatEditorFrame* formatEditor = nullptr;
    FormatDocManager* formatDocManager = nullptr;
    // "&Print Tickets" names the selected format, which the next ticket print reads again.
    void UpdatePrintTicketsLabel();
    // After a live translation change: "&Print Tickets" names its format again.
    void applytranslatorchanges() override;

    // Refreshes the open windows of the application's defaults but the sender's (a window id).
    void RefreshDefaultsWindows(int senderId) override;
    // The windows of the default options, of the default pooling and of the default
    // conditions, null while closed.
    OptionsFrame* pDefaultOptionsFrame = nullptr;
    PoolingFrame* pDefaultPoolingFrame = nullptr;
    ConditionsFrame* pDefaultConditions = nullptr;

private:
    void BindDefaultsCommands();
    void OnDefaultOptions(wxCommandEvent& event);
    void OnDefaultPooling(wxCommandEvent& event);
    void OnDefaultConditions(wxCommandEvent& event);
    void OnMoreOptions(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnSelectTicketFormat(wxCommandEvent& event);

    TipsDocument* TargetDocument() const;
    TipsView* ViewTarget() const;
    // The document of "Current Distribution" and "Complete Distribution".
    TipsDocument* DistributionDocument() const;
    void SetupFrameMenus(const GridFrame* frame, bool duringUpdate);
    void SetupCountItem(const GridFrame* frame);

    void OnUpdateGridCommand(wxUpdateUIEvent& event);
    void OnUpdateCalculate(wxUpdateUIEvent& event);
    void OnUpdateAnalysis(wxUpdateUIEvent& event);
    void OnUpdateDocumentCommand(wxUpdateUIEvent& event);
    void OnUpdateHighlight(wxUpdateUIEvent& event);
    void OnUpdateDisplayMode(wxUpdateUIEvent& event);
    void OnUpdateDistribution(wxUpdateUIEvent& event);
    void OnUpdateTicketNavigation(wxUpdateUIEvent& event);
    void OnUpdateLineNavigation(wxUpdateUIEvent& event);
    void OnUpdatePrintTickets(wxUpdateUIEvent& event);
};

extern MainFrame* g_frame;
