// The grid windows with one long cell: a text of 20,000 and of 65,534 bytes (the longest a
// document keeps) is pasted into cell A1 of the input window, the standard filter and the
// professional filter, and into the input window's Notes; the window is then repainted and
// resized. For every step the clock and processor seconds and the longest time the window did
// not answer (the largest gap between the ticks of a 20 ms timer), and at the end the width of
// the cell's column. Run under a display, for example
// `xvfb-run -a build/bin/griddrawing_bench [BYTES...]`.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <wx/clipbrd.h>

#include "bench/benchprogram.h"
#include "bench/benchwindows.h"
#include "cmn/core/cmnids.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/grid/gridframe.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

using namespace benchwindows;

struct Window {
    const char* name;
    int command;
    int id;
    // The cell the text goes into; a negative column counts from the last.
    int column;
};

const Window windows[] = {
    {"input A1", ID_INPUT, idInputWindow, 0},
    {"input notes", ID_INPUT, idInputWindow, -1},
    {"standard A1", ID_STANDARD_FILTER, idStandardFilterWindow, 0},
    {"professional A1", ID_PROFESSIONAL_FILTER, idProfessionalFilterWindow, 0},
};

class Steps {
public:
    Steps(const Window& window, size_t bytes) : m_window(window), m_bytes(bytes) {}

    template <class Work> void Time(const char* name, Work&& work) {
        const StepTimes times = timestep(m_ticks, work);
        std::printf("%-16s %6zu bytes  %-8s clock %6.2f s  processor %6.2f s  no answer %6.2f s\n",
                    m_window.name, m_bytes, name, times.clock, times.processor, times.noAnswer);
        std::fflush(stdout);
    }

private:
    const Window& m_window;
    size_t m_bytes;
    Responsiveness m_ticks;
};

// `bytes` bytes of UTF-8 words on one line, as a note copied from a letter.
wxString longtext(size_t bytes) {
    const std::string words =
        "Ein langer Text mit \xc3\xa4, \xc3\xb6 und \xc3\xbc, Zeile um Zeile ";
    std::string text;
    while (text.size() + words.size() <= bytes)
        text += words;
    text.append(bytes - text.size(), 'x');
    return wxString::FromUTF8(text);
}

void measure(TipsDocument* doc, const Window& window, size_t bytes) {
    choose(window.command);
    auto* frame = dynamic_cast<GridFrame*>(doc->ToolWindow(window.id));
    if (!frame)
        return;
    frame->Raise();
    settle();
    CmnGrid* grid = frame->GetGrid();
    const int column = window.column < 0 ? grid->GetNumberCols() + window.column : window.column;
    {
        wxClipboardLocker locker;
        wxTheClipboard->SetData(new wxTextDataObject(longtext(bytes)));
    }
    Steps steps(window, bytes);
    steps.Time("paste", [&] {
        grid->SetGridCursor(0, column);
        frame->DoEditCommand(ID_GRID_PASTE);
    });
    steps.Time("repaint", [&] {
        frame->Refresh();
        frame->Update();
    });
    const wxSize size = frame->GetSize();
    steps.Time("resize", [&] { frame->SetSize(size + wxSize(40, 40)); });
    steps.Time("resize", [&] { frame->SetSize(size); });
    std::printf("%-16s %6zu bytes  the column is %d pixels wide\n", window.name, bytes,
                grid->GetColSize(column));
    frame->Close(true);
    settle();
}

// The pasted cells are not applied: the questions are answered with No.
void run(const std::vector<size_t>& lengths) {
    choose(wxID_NEW);
    settle();
    auto* doc = dynamic_cast<TipsDocument*>(wxGetApp().GetDocManager()->GetCurrentDocument());
    if (!doc)
        return;
    for (const Window& window : windows)
        for (const size_t bytes : lengths)
            measure(doc, window, bytes);
    {
        wxClipboardLocker locker;
        wxTheClipboard->Clear();
    }
    doc->Modify(false);
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    std::vector<size_t> lengths;
    for (int i = 1; i < argc; ++i)
        lengths.push_back(static_cast<size_t>(std::max(1, std::atoi(argv[i]))));
    if (lengths.empty())
        lengths = {20000, 65534};
    const BenchFolder folder;
    const AnswerEveryQuestion no(wxID_NO);
    const bool ran = folder.IsOk() && runprogram(argv[0], [&lengths] {
                         run(lengths);
                         g_frame->Close();
                     });
    return ran ? 0 : 1;
}
