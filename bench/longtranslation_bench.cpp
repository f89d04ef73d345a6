// The editor window with one long translation: a catalog whose one entry has a translation of
// 1, 10 and 50 MB is read, opened in the editor window with its entry shown, shown again,
// repainted, saved whole and edited (the cursor to the end, Backspace, a typed letter; a
// question on the way is answered with Yes). For every step the clock and processor seconds, the
// longest time the window did not answer (the largest gap between the ticks of a 20 ms timer)
// and the peak memory of the process so far. Each size runs in a process of its own, so that its
// peak is its own. The long text stands in lines of the writer's width, or with "line" on one
// line, or with "comment" as a translator comment on one line. Run under a display, for example
// `xvfb-run -a build/bin/longtranslation_bench [lines|line|comment] [MEGABYTES...]`.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "bench/benchprogram.h"
#include "bench/benchwindows.h"
#include "translation/catalog/po/catalog.h"
#include "translation/editor/edframe.h"
#include "translation/editor/edlistctrl.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"

namespace {

using namespace benchwindows;

double peakmegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Where the long text stands: a translation in lines of the writer's width, a translation on
// one line, or a translator comment on one line.
enum class Shape { lines, line, comment };

// A catalog of one entry with `bytes` bytes of UTF-8 text in the shape, without line breaks:
// one paragraph, the hardest case for a text field.
std::string longcatalog(size_t bytes, Shape shape) {
    std::string po = "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n"
                     "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                     "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";
    const std::string words =
        "Ein langer Text mit \xc3\xa4, \xc3\xb6 und \xc3\xbc, Zeile um Zeile ";
    po.reserve(po.size() + bytes + bytes / words.size() * 4 + 100);
    const auto text = [&](const char* before, const char* between, const char* after) {
        po += before;
        for (size_t written = 0; written < bytes; written += words.size())
            po += (written == 0 ? "" : between) + words;
        po += after;
    };
    if (shape == Shape::comment) {
        text("# ", "", "\nmsgid \"A long text\"\nmsgstr \"Ein langer Text\"\n");
    } else {
        po += "msgid \"A long text\"\nmsgstr ";
        text(shape == Shape::lines ? "\"\"\n\"" : "\"", shape == Shape::lines ? "\"\n\"" : "",
             "\"\n");
    }
    return po;
}

const char* const shapeNames[] = {"lines", "line", "comment"};

class Steps {
public:
    explicit Steps(int megabytes) : m_megabytes(megabytes) {}

    template <class Work> void Time(const char* name, Work&& work) {
        const StepTimes times = timestep(m_ticks, work);
        std::printf("%3d MB  %-8s clock %7.2f s  processor %7.2f s  no answer %6.2f s  "
                    "peak %6.0f MB\n",
                    m_megabytes, name, times.clock, times.processor, times.noAnswer,
                    peakmegabytes());
        std::fflush(stdout);
    }

private:
    int m_megabytes;
    Responsiveness m_ticks;
};

void key(wxUIActionSimulator& input, int code, int modifiers = wxMOD_NONE) {
    input.Char(code, modifiers);
    settle();
}

void run(int megabytes, Shape shape, const BenchFolder& folder) {
    const wxString path = folder.Path("long.po");
    {
        const std::string po = longcatalog(static_cast<size_t>(megabytes) << 20, shape);
        wxFile(path, wxFile::write).Write(po.data(), po.size());
    }
    Steps steps(megabytes);
    steps.Time("read", [&] { Catalog catalog(path); });
    LexaroFrame* frame = nullptr;
    steps.Time("open", [&] { frame = LexaroFrame::Create(path); });
    if (!frame)
        return;
    frame->SetSize(900, 700);
    settle();
    LexaroListCtrl& list = *frame->GetList();
    steps.Time("show", [&] {
        list.Select(0, false);
        settle();
        list.SelectRow(0);
    });
    steps.Time("repaint", [&] {
        frame->Refresh();
        frame->Update();
    });
    steps.Time("save", [&] { frame->WriteCatalog(folder.Path("saved.po")); });
    wxTextCtrl* field = frame->GetTranslationField();
    wxUIActionSimulator input;
    input.MouseMove(field->GetScreenRect().GetLeftTop() + wxPoint(20, 20));
    field->SetFocus();
    settle();
    steps.Time("edit", [&] {
        key(input, WXK_END, wxMOD_CONTROL);
        key(input, WXK_BACK);
        key(input, 'x');
    });
    std::printf("%3d MB  file %lld bytes, saved %lld bytes, translation now %zu characters\n",
                megabytes, static_cast<long long>(wxFileName::GetSize(path).GetValue()),
                static_cast<long long>(wxFileName::GetSize(folder.Path("saved.po")).GetValue()),
                frame->GetCurrentItem()->GetTranslations()[0].length());
    std::fflush(stdout);
}

// One size in this process.
int runone(char* program, int megabytes, Shape shape) {
    const BenchFolder folder;
    // Errors are printed; the questions of editing and closing are answered with Yes.
    wxLogStderr errors;
    wxLog* logWindow = nullptr;
    const AnswerEveryQuestion yes(wxID_YES);
    const bool ran = folder.IsOk() && runprogram(
                                          program,
                                          [megabytes, shape, &folder, &errors, &logWindow] {
                                              logWindow = wxLog::SetActiveTarget(&errors);
                                              run(megabytes, shape, folder);
                                              g_frame->Close();
                                          },
                                          [&logWindow] { wxLog::SetActiveTarget(logWindow); });
    return ran ? 0 : 1;
}

// Every size in a child process of this program.
int runeach(char* program, const std::string& shape, const std::vector<std::string>& sizes) {
    int failures = 0;
    for (const std::string& size : sizes) {
        std::string one = "--one";
        std::vector<char*> arguments = {program, one.data(), const_cast<char*>(size.c_str()),
                                        const_cast<char*>(shape.c_str()), nullptr};
        const pid_t child = fork();
        if (child == 0) {
            execv("/proc/self/exe", arguments.data());
            _exit(127);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            std::printf("%s MB: the run failed\n", size.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--one") {
        const auto shape = std::find(std::begin(shapeNames), std::end(shapeNames), arguments[2]);
        return runone(
            argv[0], std::max(1, std::atoi(arguments[1].c_str())),
            static_cast<Shape>(shape == std::end(shapeNames) ? 0 : shape - std::begin(shapeNames)));
    }
    std::string shape = shapeNames[0];
    if (!arguments.empty() && std::find(std::begin(shapeNames), std::end(shapeNames),
                                        arguments[0]) != std::end(shapeNames)) {
        shape = arguments[0];
        arguments.erase(arguments.begin());
    }
    if (arguments.empty())
        arguments = {"1", "10", "50"};
    return runeach(argv[0], shape, arguments);
}
