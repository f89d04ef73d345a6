// The log window: collects the lines of the whole run and shows them when asked.
#pragma once

#include <wx/frame.h>
#include <wx/log.h>

#include "cmn/gui/app/cmnmenu.h"

class wxTextCtrl;
class LogWindow;

constexpr int ID_LOG_FRAME = 7420;

// The frame of the log. Closing it only hides it. Its title is the translation of a text of the
// program, looked up again after a live change of the translation.
class LogFrame : public wxFrame, public TranslatableFrame {
public:
    LogFrame(wxWindow* parent, LogWindow* log, const wxString& untranslatedTitle);
    ~LogFrame() override;
    void SetLog(LogWindow* log) { m_log = log; }
    void AddLine(const wxString& line);
    // Lines added from now on are written in the fixed-pitch font (on) or the normal one.
    void SetFixedPitch(bool on);
    // Writes the log's text to the file, replacing it only once the whole text is written.
    void WriteToFile(const wxString& path);
    const wxTextCtrl* Text() const { return m_text; }
    void applytranslatorchanges() override;

private:
    void FitLines();
    void OnActivate(wxActivateEvent& event);
    void OnClose(wxCloseEvent& event);

    LogWindow* m_log;
    wxTextCtrl* m_text;
    wxString m_untranslatedTitle;
};

// The application's log target. It keeps every line in its frame and passes lines on to the
// earlier target (which the program's own log lines switch off, see logmessage). The toolkit's
// debug and trace records are only passed on: the user's log is that of a release build.
class LogWindow : public wxLogPassThrough {
public:
    LogWindow(wxWindow* parent, const wxString& untranslatedTitle);
    ~LogWindow() override;

    // The frame, or nullptr once the toolkit has destroyed it with its parent.
    LogFrame* GetFrame() const { return m_frame; }
    void FrameDeleted() { m_frame = nullptr; }

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& msg) override;

private:
    LogFrame* m_frame;
};

// Ends the program after a failed memory allocation, telling the user first. Nothing is saved or
// written to the configuration.
[[noreturn]] void nomemoryexit();
