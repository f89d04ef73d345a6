// The quit after a large plain-text document in multi-document mode: a text file of lines of 100
// characters (500,000 lines at 50 MB) is opened, shown for a second while the program runs as it
// does for a user, its frame closed or left open, and the program quit. The clock seconds of the
// opening (until the document's frame is shown), of the closing of its frame, and of the quit,
// from the main frame's close to the end of the toolkit's clean-up. Run under a display, for
// example `xvfb-run -a build/bin/textquit_bench [MEGABYTES] [open|closed]` (default: 50, with the
// frame closed first).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <wx/app.h>
#include <wx/docview.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/timer.h>

#include "bench/benchprogram.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondssince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Lines of 99 letters and a line end, `megabytes` millions of bytes in all.
void writetext(const wxString& path, long megabytes) {
    std::string line(99, 'x');
    for (size_t i = 0; i < line.size(); ++i)
        line[i] = static_cast<char>('a' + i % 26);
    line += '\n';
    std::string text;
    text.reserve(static_cast<size_t>(megabytes) * 1000000);
    for (long i = 0; i < megabytes * 10000; ++i)
        text += line;
    wxFile(path, wxFile::write).Write(text.data(), text.size());
}

struct Times {
    double open = 0;
    double close = 0;
    Clock::time_point quitStart;
};

// Opens the text, then after a second, in which the program runs as for a user, closes its frame
// when asked to and quits.
class Run {
public:
    Run(const wxString& path, bool closeFirst) : m_path(path), m_closeFirst(closeFirst) {}

    void Start() {
        const Clock::time_point start = Clock::now();
        wxGetApp().OpenDocumentFile(m_path);
        m_times.open = secondssince(start);
        m_pause = std::make_unique<wxTimer>();
        m_pause->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Quit(); });
        m_pause->StartOnce(1000);
    }
    const Times& Figures() const { return m_times; }
    void End() { m_pause.reset(); }

private:
    void Quit() {
        if (m_closeFirst) {
            const Clock::time_point start = Clock::now();
            for (wxDocument* doc : wxGetApp().GetDocManager()->GetDocumentsVector())
                doc->GetFirstView()->GetFrame()->Close();
            m_times.close = secondssince(start);
        }
        m_times.quitStart = Clock::now();
        g_frame->Close();
    }

    wxString m_path;
    bool m_closeFirst;
    Times m_times;
    std::unique_ptr<wxTimer> m_pause;
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    const long megabytes = argc > 1 ? std::max(1L, std::atol(argv[1])) : 50;
    const bool closeFirst = !(argc > 2 && std::strcmp(argv[2], "open") == 0);
    // Multi-document mode.
    const BenchFolder folder("Version=2170\nSettings=16539\n");
    if (!folder.IsOk())
        return 1;
    const wxString path = folder.Path("large.txt");
    writetext(path, megabytes);
    Run run(path, closeFirst);
    if (!runprogram(
            argv[0], [&run] { run.Start(); }, [&run] { run.End(); }))
        return 1;
    const Times times = run.Figures();
    const double quit = secondssince(times.quitStart);
    std::printf("text of %ld MB (%ld lines of 100 characters), frame %s before the quit\n",
                megabytes, megabytes * 10000, closeFirst ? "closed" : "left open");
    std::printf("open:  %8.2f s\n", times.open);
    if (closeFirst)
        std::printf("close: %8.2f s\n", times.close);
    std::printf("quit:  %8.2f s\n", quit);
    return 0;
}
