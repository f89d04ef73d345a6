// Runs of the gettext tools (msgfmt, msgmerge, msgcat, xgettext and the parsers' commands) as
// child processes: waited for while the event loop goes on, or in the background with an event
// at the end. Every run is an argument array, never a command line, and no shell takes part.
//
// The children run with "LC_ALL", "LC_MESSAGES", "LANG" and "LANGUAGE" set to "C", so that the
// tools speak untranslated English; the program's own environment stays as it is.
#pragma once

#include <string>
#include <vector>
#include <wx/arrstr.h>
#include <wx/process.h>
#include <wx/timer.h>

// The program, then one element per option and per path.
using GettextCommand = std::vector<wxString>;

// What a run reports. Running is true from the start until the child has ended and all its
// output is read; ExitCode is valid once it is false.
struct GettextProcessData {
    bool Running = false;
    int ExitCode = 0;
    wxArrayString Stderr;
    wxArrayString Stdout;
};

// A child whose outputs are read into a GettextProcessData, line by line. Once the child has
// ended the toolkit sends wxEVT_END_PROCESS to the handler; when the handler does not consume
// it, the object deletes itself.
class GettextProcess : public wxProcess {
public:
    GettextProcess(GettextProcessData* data, wxEvtHandler* handler);

    // Reads all that both outputs hold now; true when anything was read.
    bool HasInput();
    // Reads the outputs every 50 milliseconds until the child ends, so that a chatty child
    // never blocks on a full pipe.
    void DrainWhileRunning();
    void OnTerminate(int pid, int status) override;
    // The start has returned. A child that ended during the start is finished from the event
    // loop, so that the starter always gets a live object and the end always comes afterwards.
    void Started();

private:
    bool ReadStream(wxInputStream* stream, std::string& pending, wxArrayString& lines);
    // The rest of each output after the last line end, as a last line.
    void FlushPending();
    // Reads what is left, completes the data and tells the handler; may delete this object.
    void Finish(int pid, int status);

    GettextProcessData* m_data;
    std::string m_pendingOut;
    std::string m_pendingErr;
    wxTimer m_drainTimer;
    bool m_starting = true;
    bool m_endedWhileStarting = false;
    int m_endPid = 0;
    int m_endStatus = 0;
};

// Runs the command in `workingDir` (empty: the program's) and waits for it, polling its outputs
// every 50 milliseconds while the event loop handles what comes; a loop that is already yielding
// yields again. Each line of its error output is logged, except msgmerge's progress dots and
// " done.": as an error when the child failed, as a warning when it ended with exit code 0.
// True when the child started and ended with exit code 0.
bool ExecuteGettext(const GettextCommand& command, const wxString& workingDir = wxString());

// Runs the command and waits for it as ExecuteGettext does, its outputs and exit code going to
// `data` and nothing to the log but a failed start. False when the child did not start.
bool RunGettext(const GettextCommand& command, GettextProcessData& data,
                const wxString& workingDir = wxString());

// Starts the command and returns at once; `handler` gets wxEVT_END_PROCESS after `data` is
// complete. Null, with an error logged, when no child could be started.
GettextProcess* ExecuteGettextNonblocking(const GettextCommand& command, GettextProcessData* data,
                                          wxEvtHandler* handler);

// While one lives, the catalogs wait for a gettext tool or an update: the events that the wait
// lets through must not close the windows whose catalogs the run works on. Windows ask
// IsGettextWaiting when they are to close and refuse meanwhile.
class GettextWait {
public:
    GettextWait();
    ~GettextWait();
    GettextWait(const GettextWait&) = delete;
    GettextWait& operator=(const GettextWait&) = delete;
};
bool IsGettextWaiting();
