/*
 * Shows log messages in a read-only text window that can be closed and reopened without losing its
 * text. A LogWindow receives the messages and passes them as lines to the LogFrame it creates. The
 * two hold pointers to each other, and whichever goes first tells the other, so neither calls into
 * a deleted partner.
 */
#include "cmn/gui/app/cmnlogwindow.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "cmn/core/fileerror.h"
#include "cmn/core/replacingfile.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/windowmenu.h"

namespace {

// The log shows lines of this many characters and this many lines, as far as the screen allows.
constexpr int shownColumns = 110;
constexpr int shownLines = 24;

} // namespace

LogFrame::LogFrame(wxWindow* parent, LogWindow* log, const wxString& untranslatedTitle)
    : wxFrame(parent, ID_LOG_FRAME, TR(untranslatedTitle), wxPoint(50, 100), wxDefaultSize,
              wxDEFAULT_FRAME_STYLE, "frame"),
      m_log(log), m_untranslatedTitle(untranslatedTitle) {
    m_text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                            wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH | wxHSCROLL);
    // Comes before FitLines, since the client size set there excludes the status bar.
    CreateStatusBar(1);
    FitLines();
    sharemainshortcuts(this);
    Bind(wxEVT_ACTIVATE, &LogFrame::OnActivate, this);
    Bind(wxEVT_CLOSE_WINDOW, &LogFrame::OnClose, this);
}

// Room for the lines of a run without scrolling sideways, within the screen's work area.
void LogFrame::FitLines() {
    SetClientSize(m_text->GetSizeFromTextSize(shownColumns * m_text->GetCharWidth(),
                                              shownLines * m_text->GetCharHeight()));
    // The size is capped by the distance from the frame's corner to the screen edge: at x = 50
    // with a right edge of 1919, the width is at most 1869.
    const wxRect screen = wxDisplay(this).GetClientArea();
    const wxPoint at = GetPosition();
    SetSize(std::min(GetSize().x, screen.GetRight() - at.x),
            std::min(GetSize().y, screen.GetBottom() - at.y));
}

LogFrame::~LogFrame() {
    if (m_log)
        m_log->FrameDeleted();
}

void LogFrame::AddLine(const wxString& line) {
    m_text->AppendText(line + "\n");
}

void LogFrame::applytranslatorchanges() {
    SetTitle(TR(m_untranslatedTitle));
}

// Affects only text appended afterwards. The control's own font stays unchanged, so switching off
// finds the normal font again.
void LogFrame::SetFixedPitch(bool on) {
    wxTextAttr style = m_text->GetDefaultStyle();
    const wxFont normal = m_text->GetFont();
    style.SetFont(on ? wxFont(normal.GetPointSize(), wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL,
                              wxFONTWEIGHT_NORMAL)
                     : normal);
    m_text->SetDefaultStyle(style);
}

void LogFrame::WriteToFile(const wxString& path) {
    int error = 0;
    if (!replacefile(path, m_text->GetValue().utf8_string(), &error))
        wxMessageBox(fileerrormessage(wxString::Format(_("Error saving the file %s"), path), path,
                                      error, FileAccess::writing),
                     _("Error"), wxOK | wxICON_ERROR, this);
}

void LogFrame::OnActivate(wxActivateEvent& event) {
    event.Skip();
    getcmnapp()->GetWindowMenuManager()->FrameActivated(this, event.GetActive());
}

// The event is not skipped, so the default handler doesn't destroy the frame: it is only hidden
// and keeps collecting lines.
void LogFrame::OnClose(wxCloseEvent&) {
    getcmnapp()->GetWindowMenuManager()->RemoveFrame(this);
    Hide();
}

LogWindow::LogWindow(wxWindow* parent, const wxString& untranslatedTitle)
    : m_frame(new LogFrame(parent, this, untranslatedTitle)) {}

LogWindow::~LogWindow() {
    if (m_frame) {
        // Destroy may delete the frame later, when this object is gone, so the back pointer must
        // be cleared first.
        m_frame->SetLog(nullptr);
        m_frame->Destroy();
    }
}

void LogWindow::DoLogTextAtLevel(wxLogLevel level, const wxString& msg) {
    // Lower levels are more severe: errors, warnings, messages, status and info pass, debug and
    // trace are dropped.
    if (m_frame && level <= wxLOG_Info)
        m_frame->AddLine(msg);
}

void nomemoryexit() {
    const wxString text =
        _("Fatal error: ") + "\n" + _("a memory allocation failed.") + "\n" + _("Program aborted.");
    wxMessageBox(text, _("Error"), wxOK | wxCENTRE);
    // Ends at once with status 1, running no static destructors or exit handlers, which might need
    // memory.
    std::_Exit(1);
}
