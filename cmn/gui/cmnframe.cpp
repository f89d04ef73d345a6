/*
 * Carries out the main frame's own commands and its closing. Quit merely calls Close, so it takes
 * the same path through OnCloseWindow as the window's close button. Keys pressed in a canvas go to
 * the application object together with this frame.
 */
#include "cmn/gui/cmnframe.h"

#include "cmn/gui/cmnapp.h"
#include "cmn/gui/windowmenu.h"
#include "translation/editor/lexaroapp.h"

CmnParentFrame* g_frame_cmn = nullptr;

CmnParentFrame* getmainframe_cmn() {
    return g_frame_cmn;
}

// clang-format off
wxBEGIN_EVENT_TABLE(CmnParentFrame, wxDocParentFrame)
    EVT_MENU(ID_SHOW_LOG, CmnParentFrame::OnShowLog)
    EVT_MENU(wxID_EXIT, CmnParentFrame::OnQuit)
    EVT_CLOSE(CmnParentFrame::OnCloseWindow)
wxEND_EVENT_TABLE()
    // clang-format on

    CmnParentFrame::CmnParentFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id,
                                   const wxString& title, const wxPoint& pos, const wxSize& size,
                                   long style)
    : wxDocParentFrame(manager, parent, id, title, pos, size, style) {}

CmnParentFrame::~CmnParentFrame() {
    // Destroying a frame that is not the registered one leaves the global pointer intact.
    if (g_frame_cmn == this)
        g_frame_cmn = nullptr;
}

wxWindow* CmnParentFrame::CreateCanvasWindow(wxView*, wxWindow* parent, const wxPoint& pos,
                                             const wxSize& size, long style) {
    // wxWANTS_CHARS lets the canvas receive Tab, Enter and the arrow keys, which dialog navigation
    // could otherwise take.
    auto* canvas = new wxWindow(parent, wxID_ANY, pos, size, style | wxWANTS_CHARS);
    canvas->Bind(wxEVT_KEY_DOWN, &CmnParentFrame::OnCanvasKey, this);
    return canvas;
}

void CmnParentFrame::OnShowLog(wxCommandEvent&) {
    getcmnapp()->ShowLog();
}

void CmnParentFrame::OnQuit(wxCommandEvent&) {
    Close();
}

void CmnParentFrame::OnCanvasKey(wxKeyEvent& event) {
    getcmnapp()->HandleFrameKey(this, event);
}

void CmnParentFrame::OnCloseWindow(wxCloseEvent& event) {
    // Clear is forced when the event cannot be vetoed. Otherwise a document that refuses to close
    // keeps the frame open, before anything is torn down.
    if (!m_docManager->Clear(!event.CanVeto())) {
        event.Veto();
        return;
    }
    getcmnapp()->GetLexaroApp()->OnExit();
    m_frameWasClosed = true;
    getcmnapp()->GetWindowMenuManager()->RemoveFrame(this);
    Destroy();
}
