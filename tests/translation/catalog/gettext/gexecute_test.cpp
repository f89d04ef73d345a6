// Runs of the gettext tools, answered by fake tools first on the search path: what reaches the
// log, the exit codes, a chatty child, the children's locale and working directory, waits inside
// waits, and runs in the background.
#include "tests/translation/catalog/gettexttesting.h"
#include "translation/catalog/gettext/gexecute.h"

#include <chrono>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>

namespace {

using namespace gettexttesting;

struct ErrorOutputCase {
    const char* name;
    const char* program;
    const char* body;
    bool result;
    std::vector<const char*> logged;
};

void PrintTo(const ErrorOutputCase& c, std::ostream* os) {
    *os << c.name;
}

// A msgmerge run writes its progress dots and " done." and, between them, its warnings.
const char* const msgmergeOutput = "printf '........ done.\\n....\\n' >&2\n"
                                   "printf 'de.po:12: warning: a message is not defined\\n' >&2\n"
                                   "printf '\\n...\\n' >&2";

const ErrorOutputCase errorOutputCases[] = {
    {"MsgmergeProgressIsNotLogged",
     "msgmerge",
     msgmergeOutput,
     true,
     {"de.po:12: warning: a message is not defined"}},
    {"OtherToolsLogTheDots",
     "msgfmt",
     msgmergeOutput,
     true,
     {"........ done.", "....", "de.po:12: warning: a message is not defined", "..."}},
    {"SilentFailureLogsNothing", "msgfmt", "exit 1", false, {}},
    {"LastLineWithoutLineEnd",
     "msgcat",
     "printf 'x.po: no end' >&2; exit 2",
     false,
     {"x.po: no end"}},
    {"Latin1Line",
     "msgcat",
     "printf 'caf\\351 \\342\\202\\254\\r\\ncaf\\303\\251\\n' >&2",
     true,
     {"caf\xC3\xA9 \xC3\xA2\xC2\x82\xC2\xAC", "caf\xC3\xA9"}},
};

class ErrorOutput : public testing::TestWithParam<ErrorOutputCase> {};

TEST_P(ErrorOutput, ReachesTheLogLineByLine) {
    const ErrorOutputCase& c = GetParam();
    FakeTools tools;
    tools.Add(c.program, c.body);
    LoggedLines log;
    EXPECT_EQ(ExecuteGettext({c.program, "-o", "out.mo", "in.po"}), c.result);
    std::vector<wxString> expected;
    for (const char* line : c.logged)
        expected.push_back(wxString::FromUTF8(line));
    // A run that succeeded logs its lines as warnings, one that failed as errors.
    EXPECT_EQ(c.result ? log.warnings() : log.errors(), expected);
    EXPECT_TRUE((c.result ? log.errors() : log.warnings()).empty());
    EXPECT_FALSE(IsGettextWaiting());
}

INSTANTIATE_TEST_SUITE_P(Runs, ErrorOutput, testing::ValuesIn(errorOutputCases),
                         [](const testing::TestParamInfo<ErrorOutputCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ExecuteGettext, AProgramThatCannotRunFailsWithOneLoggedLine) {
    LoggedLines log;
    EXPECT_FALSE(ExecuteGettext({"lexaro-no-such-tool", "-c"}));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.errors()[0].Contains("lexaro-no-such-tool")) << log.errors()[0];
}

TEST(ExecuteGettext, AnEmptyCommandCannotBeExecuted) {
    LoggedLines log;
    EXPECT_FALSE(ExecuteGettext({}));
    GettextProcessData data;
    EXPECT_EQ(ExecuteGettextNonblocking({}, &data, nullptr), nullptr);
    EXPECT_FALSE(data.Running);
    EXPECT_EQ(log.errors(), std::vector<wxString>(2, "Cannot execute program: "));
}

// Records the end event of a background run and what the run's record held then.
class EndRecorder : public wxEvtHandler {
public:
    explicit EndRecorder(const GettextProcessData& data) : m_data(data) {
        Bind(wxEVT_END_PROCESS, &EndRecorder::OnEnd, this);
    }

    bool ended = false;
    bool runningAtEnd = true;
    size_t stderrAtEnd = 0;
    size_t stdoutAtEnd = 0;
    int exitCode = -1;

private:
    void OnEnd(wxProcessEvent& event) {
        ended = true;
        runningAtEnd = m_data.Running;
        stderrAtEnd = m_data.Stderr.size();
        stdoutAtEnd = m_data.Stdout.size();
        exitCode = event.GetExitCode();
        event.Skip(); // the process object deletes itself
    }

    const GettextProcessData& m_data;
};

// Runs an event loop until `done` holds or half a minute has passed, as the program's main loop
// runs while a background run goes on: the system's events, then the queued ones.
bool yielduntil(const std::function<bool()>& done) {
    wxEventLoop loop;
    const wxEventLoopActivator active(&loop);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        loop.DispatchTimeout(5);
        wxTheApp->ProcessPendingEvents();
    }
    return done();
}

// 100000 numbered lines on both outputs, far more than a pipe holds.
const char* const chattyBody = "seq 1 100000 | sed 's/^/line /' >&2\n"
                               "seq 1 100000 | sed 's/^/out /'\nexit 3";

void expectnumberedlines(const wxArrayString& lines, const wxString& prefix) {
    ASSERT_EQ(lines.size(), 100000u);
    EXPECT_EQ(lines[0], prefix + "1");
    EXPECT_EQ(lines[54321], prefix + "54322");
    EXPECT_EQ(lines.back(), prefix + "100000");
}

// A child that ends at once may be reported inside the toolkit's start, before the starter has
// the process object back: its end waits for the start and then comes from the event loop.
TEST(EarlyEnd, AChildEndedDuringTheStartEndsAfterItFromTheLoop) {
    GettextProcessData data;
    EndRecorder handler(data);
    auto* process = new GettextProcess(&data, &handler);
    process->OnTerminate(4242, 5);
    EXPECT_TRUE(data.Running) << "not before the start has returned";
    EXPECT_FALSE(handler.ended);
    process->Started();
    EXPECT_FALSE(handler.ended) << "not inside the starter either";
    ASSERT_TRUE(yielduntil([&handler] { return handler.ended; }));
    EXPECT_FALSE(data.Running);
    EXPECT_EQ(data.ExitCode, 5);
    EXPECT_EQ(handler.exitCode, 5);
}

// Children that end at once, many times over: every run reports its end and exit code.
TEST(EarlyEnd, ManyShortRunsEachReportTheirEnd) {
    FakeTools tools;
    tools.Add("msgfmt", "exit 7");
    for (int run = 0; run < 40; ++run) {
        GettextProcessData data;
        EndRecorder handler(data);
        ASSERT_NE(ExecuteGettextNonblocking({"msgfmt"}, &data, &handler), nullptr);
        ASSERT_TRUE(yielduntil([&handler] { return handler.ended; })) << run;
        EXPECT_EQ(data.ExitCode, 7) << run;
        EXPECT_FALSE(ExecuteGettext({"msgfmt"})) << run;
    }
}

TEST(ChattyChild, AWaitingRunReadsAMegabyteOfErrorLinesAndEnds) {
    FakeTools tools;
    tools.Add("xgettext", chattyBody);
    LoggedLines log;
    EXPECT_FALSE(ExecuteGettext({"xgettext"}));
    wxArrayString logged;
    for (const wxString& line : log.errors())
        logged.Add(line);
    expectnumberedlines(logged, "line ");
}

TEST(ChattyChild, ABackgroundRunIsDrainedWhileItRunsAndCompleteAtItsEnd) {
    FakeTools tools;
    tools.Add("msgfmt", chattyBody);
    GettextProcessData data;
    EndRecorder handler(data);
    ASSERT_NE(ExecuteGettextNonblocking({"msgfmt"}, &data, &handler), nullptr);
    EXPECT_TRUE(data.Running);
    ASSERT_TRUE(yielduntil([&handler] { return handler.ended; }));
    EXPECT_FALSE(handler.runningAtEnd);
    EXPECT_EQ(handler.exitCode, 3);
    EXPECT_EQ(data.ExitCode, 3);
    EXPECT_EQ(handler.stderrAtEnd, 100000u);
    EXPECT_EQ(handler.stdoutAtEnd, 100000u);
    expectnumberedlines(data.Stderr, "line ");
    expectnumberedlines(data.Stdout, "out ");
}

// A tool that writes the four locale variables as it sees them to the file named first.
const char* const localeBody =
    "printf '%s|%s|%s|%s' \"${LC_ALL-unset}\" \"${LC_MESSAGES-unset}\" \"${LANG-unset}\" "
    "\"${LANGUAGE-unset}\" > \"$1\"";

class ChildLocale : public testing::Test {
protected:
    ChildLocale() { tools.Add("msgfmt", localeBody); }

    void ExpectProgramEnvironmentAsBefore() const {
        EXPECT_EQ(envvalue("LC_ALL"), std::nullopt);
        EXPECT_EQ(envvalue("LC_MESSAGES"), std::nullopt);
        EXPECT_EQ(envvalue("LANG"), std::optional<std::string>("de_DE.UTF-8"));
        EXPECT_EQ(envvalue("LANGUAGE"), std::optional<std::string>("de"));
    }

    FakeTools tools;
    TempFolder folder;
    ScopedEnv lcAll{"LC_ALL", std::nullopt};
    ScopedEnv lcMessages{"LC_MESSAGES", std::nullopt};
    ScopedEnv lang{"LANG", "de_DE.UTF-8"};
    ScopedEnv language{"LANGUAGE", "de"};
};

TEST_F(ChildLocale, AWaitingRunsChildSeesCAndTheProgramKeepsItsEnvironment) {
    const auto seen = folder / "seen";
    EXPECT_TRUE(ExecuteGettext({"msgfmt", pathtext(seen)}));
    EXPECT_EQ(readbytes(seen), "C|C|C|C");
    ExpectProgramEnvironmentAsBefore();
}

TEST_F(ChildLocale, ABackgroundRunsChildSeesCAndTheProgramKeepsItsEnvironment) {
    const auto seen = folder / "seen";
    GettextProcessData data;
    EndRecorder handler(data);
    ASSERT_NE(ExecuteGettextNonblocking({"msgfmt", pathtext(seen)}, &data, &handler), nullptr);
    ExpectProgramEnvironmentAsBefore();
    ASSERT_TRUE(yielduntil([&handler] { return handler.ended; }));
    EXPECT_EQ(readbytes(seen), "C|C|C|C");
    EXPECT_EQ(data.ExitCode, 0);
}

TEST(ExecuteGettext, TheToolRunsInItsWorkingDirectoryAndTheProgramStaysInItsOwn) {
    FakeTools tools;
    tools.Add("xgettext", "pwd > \"$1\"");
    TempFolder folder;
    std::filesystem::create_directory(folder / "base dir");
    const wxString before = wxGetCwd();
    EXPECT_TRUE(
        ExecuteGettext({"xgettext", pathtext(folder / "seen")}, pathtext(folder / "base dir")));
    EXPECT_EQ(readbytes(folder / "seen"), (folder / "base dir").string() + "\n");
    EXPECT_EQ(wxGetCwd(), before);
}

// A wait in which an event handler runs a second waiting run, as a command chosen during the
// first would; with the program's event loop active or without one.
class NestedWait : public testing::TestWithParam<bool> {};

TEST_P(NestedWait, TheInnerRunEndsInsideTheOuterAndBothSucceed) {
    std::unique_ptr<wxEventLoop> loop;
    std::unique_ptr<wxEventLoopActivator> active;
    if (GetParam()) {
        loop = std::make_unique<wxEventLoop>();
        active = std::make_unique<wxEventLoopActivator>(loop.get());
    }
    FakeTools tools;
    TempFolder folder;
    tools.Add("msgmerge", "sleep 1");
    tools.Add("msgfmt", "touch \"$1\"");
    const ScopedEnv lcAll("LC_ALL", std::nullopt);
    bool innerResult = false;
    bool waitingInside = false;
    std::optional<std::string> lcAllInside = "not asked";
    wxEvtHandler commands;
    commands.CallAfter([&] {
        waitingInside = IsGettextWaiting();
        lcAllInside = envvalue("LC_ALL");
        innerResult = ExecuteGettext({"msgfmt", pathtext(folder / "inner")});
    });
    EXPECT_TRUE(ExecuteGettext({"msgmerge"}));
    EXPECT_TRUE(innerResult);
    EXPECT_TRUE(waitingInside);
    EXPECT_EQ(lcAllInside, std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(folder / "inner"));
    EXPECT_FALSE(IsGettextWaiting());
}

INSTANTIATE_TEST_SUITE_P(Loops, NestedWait, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "InTheActiveLoop" : "WithoutALoop");
                         });

} // namespace
