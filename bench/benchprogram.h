// The whole program in a windowed benchmark: a configuration folder of the benchmark's own, the
// start-up, the benchmark's work once the main loop runs, and the exit.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>

// A configuration folder of the benchmark's own, removed at its end. Its configuration holds the
// keys given and names a translator, so that the translation tool does not ask for one at
// start-up.
class BenchFolder {
public:
    explicit BenchFolder(const wxString& keys = "") {
        char pattern[] = "/tmp/pellaro-bench-XXXXXX";
        if (!mkdtemp(pattern))
            return;
        m_path = pattern;
        setenv("XDG_CONFIG_HOME", pattern, 1);
        wxFile(Path("Pellaro.conf"), wxFile::write)
            .Write(keys + "[lexaro]\ntranslator_name=Benchmark\n");
    }
    ~BenchFolder() {
        if (IsOk())
            wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    bool IsOk() const { return !m_path.empty(); }
    wxString Path(const wxString& name) const { return m_path + "/" + name; }

private:
    wxString m_path;
};

// Starts the program and runs `start` once its main loop runs; the program runs until the main
// frame is closed, by `start` or the work it starts, then `afterLoop` runs and the program exits.
// False when the program could not start.
inline bool runprogram(char* program, const std::function<void()>& start,
                       const std::function<void()>& afterLoop = {}) {
    int toolkitArgc = 1;
    char* toolkitArgv[] = {program, nullptr};
    if (!wxEntryStart(toolkitArgc, toolkitArgv) || !wxTheApp->CallOnInit())
        return false;
    wxTheApp->CallAfter(start);
    wxTheApp->OnRun();
    if (afterLoop)
        afterLoop();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return true;
}
