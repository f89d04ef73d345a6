#include "vrt/gui/mainframe.h"

#include <wx/config.h>
#include <wx/menu.h>

MainFrame* g_frame = nullptr;

MainFrame::MainFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
                     const wxPoint& pos, const wxSize& size, long style)
    : CmnParentFrame(manager, parent, id, title, pos, size, style) {}

MainFrame::~MainFrame() {
    g_frame = nullptr;
}

void MainFrame::creategadgets() {
    auto* file = new wxMenu;
    file->Append(wxID_EXIT, _("&Quit") + "\tCtrl+Q", _("quits the application"));
    auto* help = new wxMenu;
    help->Append(ID_SHOW_LOG, _("&Log") + "\tCtrl+L",
                 _("display the steps of the session so far") + " (Ctrl+L)");
    auto* bar = new wxMenuBar;
    bar->Append(file, _("&File"));
    bar->Append(help, _("Help"));
    SetMenuBar(bar);
    CreateStatusBar();

    wxFileHistory* history = m_docManager->GetFileHistory();
    history->UseMenu(file);
    history->Load(*wxConfigBase::Get());
    history->AddFilesToMenu();
}
