// The framework's main frame.
//
// It holds the drawing window, shows the log and closes the documents when it closes. The
// full menus, command routing and close rules come with the document windows.
#pragma once

#include <wx/docview.h>

class wxView;

// Command ids of the main frame's own commands.
constexpr int ID_MAIN_FRAME = 7465;
constexpr int ID_SHOW_LOG = 7459;

class CmnParentFrame : public wxDocParentFrame {
public:
    CmnParentFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
                   const wxPoint& pos, const wxSize& size, long style);
    ~CmnParentFrame() override;

    // Creates the drawing window of a view (or of the frame itself when `view` is null).
    virtual wxWindow* CreateCanvasWindow(wxView* view, wxWindow* parent, const wxPoint& pos,
                                         const wxSize& size, long style);
    void SetCanvas(wxWindow* canvas) { m_canvas = canvas; }
    wxWindow* GetCanvas() const { return m_canvas; }

    // Set once the frame has been closed: code that ran a modal loop from one of the frame's
    // commands tests it and then touches nothing of the frame.
    bool m_frameWasClosed = false;

protected:
    void OnShowLog(wxCommandEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnCanvasKey(wxKeyEvent& event);

private:
    wxWindow* m_canvas = nullptr;
    wxDECLARE_EVENT_TABLE();
};

// The one main frame.
CmnParentFrame* getmainframe_cmn();
extern CmnParentFrame* g_frame_cmn;
