#include "translation/catalog/gettext/gexecute.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/translation.h>
#include <wx/utils.h>

namespace {

constexpr int POLL_MILLISECONDS = 50;
// What one poll reads of one output at most, so that a child that never stops writing still
// lets the event loop run.
constexpr size_t MAX_BYTES_PER_POLL = size_t{1} << 20;

int gs_waitingRuns = 0;

// The path under which a program is run. Without an application bundle to look in, the word
// stands as it is and the search path finds the program.
wxString MacGetPathToBinary(const wxString& program) {
    return program;
}

// A line of a child's output: UTF-8 when it is, else ISO-8859-1, without its CR.
wxString decodeline(std::string line) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const wxString text = wxString::FromUTF8(line.data(), line.size());
    return text.empty() && !line.empty() ? wxString(line.data(), wxConvISO8859_1, line.size())
                                         : text;
}

// The program's environment with the four locale variables set to "C".
wxExecuteEnv clocaleenvironment(const wxString& workingDir) {
    wxExecuteEnv env;
    wxGetEnvMap(&env.env);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        env.env[name] = "C";
    env.cwd = workingDir;
    return env;
}

// Starts the child of the process object; its process id, 0 when none started.
long startchild(const GettextCommand& command, GettextProcess* process,
                const wxString& workingDir) {
    if (command.empty())
        return 0;
    std::vector<std::wstring> arguments;
    arguments.push_back(MacGetPathToBinary(command[0]).ToStdWstring());
    for (size_t i = 1; i < command.size(); ++i)
        arguments.push_back(command[i].ToStdWstring());
    std::vector<const wchar_t*> argv;
    for (const std::wstring& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    const wxExecuteEnv env = clocaleenvironment(workingDir);
    const long pid = wxExecute(argv.data(), wxEXEC_ASYNC, process, &env);
    if (pid != 0) {
        process->CloseOutput(); // a tool that reads its input finds it ended at once
        process->Started();
    }
    return pid;
}

void logcannotexecute(const GettextCommand& command) {
    wxLogError("%s", _("Cannot execute program: ") + (command.empty() ? wxString() : command[0]));
}

// Lets the event loop handle what is pending, also from inside another yield, then hands the
// signals caught meanwhile to their handlers: the toolkit learns of a child's end from SIGCHLD,
// which a console loop's yield leaves to its dispatch.
void yieldnested() {
    if (!wxTheApp)
        return;
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
        loop->YieldFor(wxEVT_CATEGORY_ALL);
    else
        wxTheApp->Yield(true);
    wxTheApp->CheckSignal();
}

bool ismsgmerge(const GettextCommand& command) {
    return !command.empty() && wxFileName(command[0]).GetFullName().EndsWith("msgmerge");
}

// msgmerge writes a line of dots ending in " done." while it works.
bool ismsgmergeprogress(wxString line) {
    line.Replace(".", "");
    return line.empty() || line == " done";
}

// The lines of a run that failed are errors; those of a run that succeeded are warnings.
void logoutputlines(const wxArrayString& lines, bool msgmerge, bool failed) {
    for (const wxString& line : lines) {
        if (line.empty() || (msgmerge && ismsgmergeprogress(line)))
            continue;
        if (failed)
            wxLogError("%s", line);
        else
            wxLogWarning("%s", line);
    }
}

} // namespace

GettextProcess::GettextProcess(GettextProcessData* data, wxEvtHandler* handler)
    : wxProcess(handler), m_data(data), m_drainTimer(this) {
    Redirect();
    m_data->Running = true;
    m_data->Stderr.clear();
    m_data->Stdout.clear();
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { HasInput(); });
}

bool GettextProcess::ReadStream(wxInputStream* stream, std::string& pending, wxArrayString& lines) {
    if (!stream)
        return false;
    bool read = false;
    char buffer[4096];
    size_t total = 0;
    while (total < MAX_BYTES_PER_POLL && stream->CanRead()) {
        const size_t count = stream->Read(buffer, sizeof buffer).LastRead();
        if (count == 0)
            break;
        total += count;
        read = true;
        pending.append(buffer, count);
    }
    size_t start = 0;
    for (size_t end = pending.find('\n'); end != std::string::npos;
         end = pending.find('\n', start)) {
        lines.Add(decodeline(pending.substr(start, end - start)));
        start = end + 1;
    }
    pending.erase(0, start);
    return read;
}

bool GettextProcess::HasInput() {
    const bool out = ReadStream(GetInputStream(), m_pendingOut, m_data->Stdout);
    const bool err = ReadStream(GetErrorStream(), m_pendingErr, m_data->Stderr);
    return out || err;
}

void GettextProcess::DrainWhileRunning() {
    m_drainTimer.Start(POLL_MILLISECONDS);
}

void GettextProcess::FlushPending() {
    if (!m_pendingOut.empty())
        m_data->Stdout.Add(decodeline(m_pendingOut));
    if (!m_pendingErr.empty())
        m_data->Stderr.Add(decodeline(m_pendingErr));
    m_pendingOut.clear();
    m_pendingErr.clear();
}

// The toolkit may report a child that ends at once already inside its start, before the starter
// has the object back.
void GettextProcess::OnTerminate(int pid, int status) {
    if (m_starting) {
        m_endedWhileStarting = true;
        m_endPid = pid;
        m_endStatus = status;
        return;
    }
    Finish(pid, status);
}

void GettextProcess::Started() {
    m_starting = false;
    if (m_endedWhileStarting)
        CallAfter([this] { Finish(m_endPid, m_endStatus); });
}

void GettextProcess::Finish(int pid, int status) {
    m_drainTimer.Stop();
    while (HasInput()) {
    }
    FlushPending();
    m_data->Running = false;
    m_data->ExitCode = status;
    wxProcess::OnTerminate(pid, status);
}

bool RunGettext(const GettextCommand& command, GettextProcessData& data,
                const wxString& workingDir) {
    const GettextWait wait;
    auto* process = new GettextProcess(&data, nullptr);
    if (startchild(command, process, workingDir) == 0) {
        delete process;
        data.Running = false;
        logcannotexecute(command);
        return false;
    }
    while (data.Running) {
        process->HasInput();
        wxMilliSleep(POLL_MILLISECONDS);
        yieldnested();
    }
    return true;
}

bool ExecuteGettext(const GettextCommand& command, const wxString& workingDir) {
    GettextProcessData data;
    if (!RunGettext(command, data, workingDir))
        return false;
    logoutputlines(data.Stderr, ismsgmerge(command), data.ExitCode != 0);
    return data.ExitCode == 0;
}

GettextProcess* ExecuteGettextNonblocking(const GettextCommand& command, GettextProcessData* data,
                                          wxEvtHandler* handler) {
    auto* process = new GettextProcess(data, handler);
    if (startchild(command, process, wxString()) == 0) {
        delete process;
        data->Running = false;
        logcannotexecute(command);
        return nullptr;
    }
    process->DrainWhileRunning();
    return process;
}

GettextWait::GettextWait() {
    ++gs_waitingRuns;
}

GettextWait::~GettextWait() {
    --gs_waitingRuns;
}

bool IsGettextWaiting() {
    return gs_waitingRuns > 0;
}
