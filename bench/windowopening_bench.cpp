// The opening of the decimation window against the opening of the charts window, for the stored
// example (50 lines): the time from the command until the window is shown and every event its
// opening caused has been handled, as the clock and as the program's processor time (which other
// programs on a busy machine do not lengthen), the median of several openings of each. Run
// under a display, for example `xvfb-run -a build/bin/windowopening_bench [OPENINGS]`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "bench/benchprogram.h"
#include "bench/benchwindows.h"
#include "cmn/core/cmnids.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

using benchwindows::choose;
using Clock = std::chrono::steady_clock;

struct Opening {
    double wall = 0; // milliseconds
    double processor = 0;
};

double processorms() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

TipsDocument* currentdocument() {
    return dynamic_cast<TipsDocument*>(wxGetApp().GetDocManager()->GetCurrentDocument());
}

// Lets the toolkit handle what is pending: sizes, paints, activation.
void settle() {
    for (int round = 0; round < 5; ++round)
        wxTheApp->Yield(true);
}

// From the command to the shown and settled window; the window is closed again.
Opening openingtime(int command, int windowId) {
    TipsDocument* doc = currentdocument();
    const Clock::time_point start = Clock::now();
    const double processorStart = processorms();
    choose(command);
    settle();
    const Opening opening{std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
                          processorms() - processorStart};
    if (auto* window = dynamic_cast<wxFrame*>(doc->ToolWindow(windowId)))
        window->Close(true);
    settle();
    return opening;
}

Opening median(std::vector<Opening> openings) {
    const auto middle = [&openings](double Opening::*part) {
        std::vector<double> values;
        for (const Opening& opening : openings)
            values.push_back(opening.*part);
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    return {middle(&Opening::wall), middle(&Opening::processor)};
}

void run(int openings) {
    wxGetApp().GetDocManager()->OpenExample();
    settle();
    std::vector<Opening> charts;
    std::vector<Opening> decimation;
    for (int i = 0; i < openings; ++i) {
        charts.push_back(openingtime(ID_CHARTS, idChartsWindow));
        decimation.push_back(openingtime(ID_DECIMATE, idDecimationWindow));
    }
    const Opening c = median(charts);
    const Opening d = median(decimation);
    std::printf("openings of each window: %d (the example, %d lines); medians\n", openings,
                currentdocument()->iCalcLines);
    std::printf("                     clock ms  processor ms\n");
    std::printf("charts window:     %10.1f %13.1f\n", c.wall, c.processor);
    std::printf("decimation window: %10.1f %13.1f\n", d.wall, d.processor);
    std::printf("decimation / charts: %.2f (clock), %.2f (processor)\n", d.wall / c.wall,
                d.processor / c.processor);
    currentdocument()->Modify(false);
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    const int openings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const BenchFolder folder;
    const bool ran = folder.IsOk() && runprogram(argv[0], [openings] {
                         run(openings);
                         g_frame->Close();
                     });
    return ran ? 0 : 1;
}
