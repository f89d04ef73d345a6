// The program's start and exit, under Xvfb. Every test starts the whole application once, so
// each runs in a process of its own (see the CTest entries).
#include <gtest/gtest.h>

#include "tests/filesizelimit.h"
#include "tests/freshconfig.h"
#include "tests/specialfiles.h"
#include "tests/wxprint.h"

#include <cstdio>
#include <dlfcn.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <vector>
#include <wx/ffile.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include "cmn/core/cmnconfig.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/uiactions.h"

// The commands that the process hands to a shell through the C library: the definitions below
// take the place of the library's, for the toolkit too, record the command and pass it on.
namespace {

std::vector<std::string> g_shellCommands;

template <typename Function> Function nextdefinition(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" FILE* popen(const char* command, const char* mode) {
    g_shellCommands.emplace_back(command);
    static const auto open = nextdefinition<FILE* (*)(const char*, const char*)>("popen");
    return open(command, mode);
}

extern "C" int system(const char* command) {
    if (command)
        g_shellCommands.emplace_back(command);
    static const auto run = nextdefinition<int (*)(const char*)>("system");
    return run(command);
}

namespace {

// The operating system as the kernel names it: name, release and machine.
wxString kernelnames() {
    utsname names{};
    EXPECT_EQ(uname(&names), 0);
    return wxString::Format("%s %s %s", names.sysname, names.release, names.machine);
}

TEST(Startup, ShowsTheMainFrameWithItsLogAndWritesTheDefaultsOnQuitting) {
    ConfigFolder folder;
    runapplication({}, [] {
        ASSERT_NE(g_frame, nullptr);
        EXPECT_TRUE(g_frame->IsShown());
        EXPECT_EQ(g_frame->GetTitle(), "Pellaro");
        EXPECT_EQ(g_frame->GetId(), 7465);
        EXPECT_EQ(wxTheApp->GetTopWindow(), g_frame);
        ASSERT_NE(g_frame->GetMenuBar(), nullptr);
        EXPECT_NE(g_frame->GetMenuBar()->FindItem(wxID_EXIT), nullptr);
        const wxString log = logtext();
        EXPECT_TRUE(log.Contains("Start of the application\n")) << log;
        EXPECT_TRUE(log.Contains("Pellaro 2.20.0 for Linux (64-bit)\n")) << log;
        EXPECT_TRUE(log.Contains(" " + kernelnames() + "\n")) << log;
        // The toolkit of the build keeps its debug checks (level 1).
        EXPECT_TRUE(log.Contains(" Debug level: library 1, application 0\n")) << log;

        wxGetApp().ShowLog();
        EXPECT_TRUE(wxGetApp().GetLogWindow()->GetFrame()->IsShown());
        wxGetApp().GetLogWindow()->GetFrame()->Close();
        EXPECT_FALSE(wxGetApp().GetLogWindow()->GetFrame()->IsShown());
    });
    auto keys = folder.Keys();
    // The recent-files list holds four empty places.
    for (int i = 1; i <= 4; ++i) {
        auto place = keys.extract(wxString::Format("file%d", i));
        ASSERT_FALSE(place.empty()) << i;
        EXPECT_EQ(place.mapped(), "");
    }
    // The program ran in English, the system's language of the tests, with English help.
    auto expected = freshConfigKeys;
    expected["Language"] = expected["HelpLanguage"] = "en";
    EXPECT_EQ(keys, expected);
}

TEST(Startup, NoShellIsStartedToNameTheSystem) {
    ConfigFolder folder;
    g_shellCommands.clear();
    runapplication({}, [] { EXPECT_TRUE(logtext().Contains(" " + kernelnames() + "\n")); });
    EXPECT_EQ(g_shellCommands, std::vector<std::string>{});
}

// A child that has its parent laid out and scrolled anew when it goes, as a bar or a pane does.
class LeavingPanel : public wxPanel {
public:
    explicit LeavingPanel(wxWindow* parent) : wxPanel(parent) {}
    ~LeavingPanel() override {
        GetParent()->SendSizeEvent();
        wxScrollWinEvent scrolled(wxEVT_SCROLLWIN_TOP, 0, wxVERTICAL);
        scrolled.SetEventObject(GetParent());
        GetParent()->GetEventHandler()->ProcessEvent(scrolled);
    }
};

// A frame that nobody closes is deleted by the toolkit's final clean-up: its windows hear
// nothing of it, neither that they are destroyed nor that their sizes or scroll bars change.
TEST(Startup, TheFinalCleanUpSendsNoDestroyOrSizeEvents) {
    ConfigFolder folder;
    std::vector<wxString> late;
    runapplication({}, [&late] {
        // The frame would keep the main loop running: the main frame's end ends it.
        wxFrame* main = g_frame;
        main->Bind(wxEVT_DESTROY, [main](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == main)
                wxTheApp->ExitMainLoop();
            event.Skip();
        });
        auto* frame = new wxFrame(nullptr, wxID_ANY, "left open");
        auto* panel = new LeavingPanel(frame);
        frame->Show();
        for (wxWindow* window : {static_cast<wxWindow*>(frame), static_cast<wxWindow*>(panel)}) {
            const wxString name = window == frame ? "frame" : "panel";
            window->Bind(wxEVT_DESTROY, [&late, name](wxWindowDestroyEvent& event) {
                if (g_AppIsClosingDown)
                    late.push_back(name + " destroyed");
                event.Skip();
            });
            window->Bind(wxEVT_SIZE, [&late, name](wxSizeEvent& event) {
                if (g_AppIsClosingDown)
                    late.push_back(name + " sized");
                event.Skip();
            });
            window->Bind(wxEVT_SCROLLWIN_TOP, [&late, name](wxScrollWinEvent& event) {
                if (g_AppIsClosingDown)
                    late.push_back(name + " scrolled");
                event.Skip();
            });
        }
    });
    EXPECT_EQ(late, std::vector<wxString>{});
}

TEST(Startup, OldConfigurationIsMigratedAndOldKeysStay) {
    ConfigFolder folder;
    folder.Store("Version=2121\nTilts=50\nSettings=1\nfile1=/tmp/recent.vrt\n"
                 "PdfPapersize=2150,2800,1,9,0\nPdfInfo2=Me\nPdfMargins=1,360,280,9001,450\n");
    runapplication({}, [] {
        EXPECT_TRUE(logtext().Contains(
            "Default Options - 'Unsuccessful Tries': Value updated from 50 to 10\n"));
        EXPECT_EQ(g_frame->GetStatusBar()->GetStatusText(0), "Default Options - Values updated");
        EXPECT_EQ(g_frame->GetDocumentManager()->GetFileHistory()->GetCount(), 1u);
    });
    const auto keys = folder.Keys();
    EXPECT_EQ(keys.at("Tilts217"), "10");
    EXPECT_EQ(keys.at("Tilts"), "50");
    EXPECT_EQ(keys.at("Version"), "2170");
    EXPECT_EQ(keys.at("Settings"), wxString::Format("%u", 1u | (1u << 7) | (1u << 14)));
    EXPECT_EQ(keys.at("file1"), "/tmp/recent.vrt");
    // The PDF defaults are read and written back: paper P4, the author, the unit alone.
    EXPECT_EQ(keys.at("PdfPapersize"), "2150,2800,1,9,0");
    EXPECT_EQ(keys.at("PdfInfo2"), "Me");
    EXPECT_EQ(keys.at("PdfMargins"), "1,360,280,450,450");
}

TEST(Startup, VersionPrintsTheLineShowsNoFrameAndWritesNothing) {
    ConfigFolder folder;
    testing::internal::CaptureStdout();
    bool frameShown = true;
    runapplication({"--version"}, [&frameShown] { frameShown = g_frame && g_frame->IsShown(); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(frameShown);
    EXPECT_EQ(out.rfind("Pellaro 2.20.0 for Linux (64-bit), Build Date: Aug 15 2023, ", 0), 0u)
        << out;
    EXPECT_EQ(folder.Text(), ConfigFolder::translator);
}

// A request for help, not a usage error: the usage text goes to standard output, as without a
// display, and no box is shown, also when the line holds a usage error.
TEST(Startup, HelpPrintsTheUsageShowsNoFrameAndWritesNothing) {
    ConfigFolder folder;
    MessageRecorder recorder;
    testing::internal::CaptureStdout();
    bool frameShown = true;
    runapplication({"--help", "-x", "-c"},
                   [&frameShown] { frameShown = g_frame && g_frame->IsShown(); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(frameShown);
    EXPECT_EQ(out, getusagetext("pellaro", 0).utf8_string());
    EXPECT_EQ(recorder.messages, std::vector<wxString>{});
    EXPECT_EQ(folder.Text(), ConfigFolder::translator);
}

// At a German start the usage is German, as the program would show it.
TEST(Startup, HelpPrintsTheUsageInTheLanguageOfTheStart) {
    ConfigFolder folder;
    setenv("LANG", "de_DE.UTF-8", 1);
    testing::internal::CaptureStdout();
    runapplication({"--help"}, [] {});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "pellaro [-h] [-f=xxx] ...\n\n"
                   "-h\tHilfe = diese Meldung\n"
                   "-c\tKonfigurationsdatei löschen und das Programm beenden.\n"
                   "-f=xxx oder \"-f=xxx\"  Die Datei xxx.vrt wird geöffnet.\n"
                   "-l=xx\tSprache (en, de, ...)\n"
                   "-d/-n\tDunkler Modus / Normaler Modus\n");
    EXPECT_EQ(folder.Text(), ConfigFolder::translator);
}

std::vector<wxString> g_asserts;

void recordassert(const wxString&, int, const wxString&, const wxString& cond, const wxString&) {
    g_asserts.push_back(cond);
}

// Every assertion of the toolkit while the program runs, recorded instead of shown.
class AssertRecorder {
public:
    AssertRecorder() : m_previous(wxSetAssertHandler(recordassert)) { g_asserts.clear(); }
    ~AssertRecorder() { wxSetAssertHandler(m_previous); }
    const std::vector<wxString>& Asserts() const { return g_asserts; }

private:
    wxAssertHandler_t m_previous;
};

// Every dialog shown, message boxes and the log's list of messages alike, answered with OK.
class DialogRecorder : public wxModalDialogHook {
public:
    DialogRecorder() { Register(); }
    ~DialogRecorder() override { Unregister(); }
    std::vector<wxString> dialogs;

protected:
    int Enter(wxDialog* dialog) override {
        const auto* message = dynamic_cast<wxMessageDialog*>(dialog);
        dialogs.push_back(dialog->GetTitle() + "|" + (message ? message->GetMessage() : ""));
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// The translation tool's first-run question, answered with OK by a DialogRecorder.
const std::vector<wxString> firstRunDialogs = {
    "Setup|This is first time you run Pellaro with Lexaro.\nPlease fill in your name and email "
    "address.\n(This information is used only in catalogs headers)",
    "Preferences|"};

TEST(Startup, AFailedWriteOfTheConfigurationIsReported) {
    ConfigFolder folder;
    setenv("XDG_CONFIG_HOME", "/dev/null/pellaro", 1);
    const DialogRecorder recorder;
    testing::internal::CaptureStderr();
    runapplication({}, [] {});
    const wxString told = "The settings were not saved: the configuration file could not be "
                          "written.\n\nFile: /dev/null/pellaro/Pellaro.conf\nReason: The folder "
                          "was not found.";
    std::vector<wxString> dialogs = firstRunDialogs;
    dialogs.push_back("Error|" + told);
    EXPECT_EQ(recorder.dialogs, dialogs);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(wxString::FromUTF8(err).Contains(told)) << err;
}

// Settings that cannot be written are told with the system's reason in a message box and on
// standard error, and what stands at the file's place stays as it was: a folder, a FIFO or a
// device at the end of a link (the start, which does not read them, waits for no writer of the
// FIFO, and the log tells why they were not read), or the old file when the disk fills up.
TEST(Startup, SettingsThatCannotBeWrittenAreToldWithTheReason) {
    struct Case {
        const char* name;
        std::optional<SpecialFile> thing; // what stands in the file's place
        bool throughLink;
        const char* reason;
    };
    for (const Case& c :
         {Case{"a folder in its place", SpecialFile::folder, false,
               "The name is that of a folder."},
          Case{"a link to a FIFO", SpecialFile::fifo, true,
               "The link leads to a named pipe (FIFO)."},
          Case{"a link to a device", SpecialFile::device, true, "The link leads to a device."},
          Case{"a full disk", std::nullopt, false, "The file is larger than the system allows."}}) {
        if (c.thing == SpecialFile::device && !maymakedevices())
            continue;
        ConfigFolder folder;
        folder.Store("Games=17\n");
        const wxString stored = folder.Text();
        const wxString thing = c.throughLink ? folder.Path("thing") : folder.File();
        if (c.thing) {
            ASSERT_TRUE(wxRemoveFile(folder.File())) << c.name;
            ASSERT_TRUE(makespecialfile(thing.ToStdString(), *c.thing)) << c.name;
            if (c.throughLink) {
                ASSERT_EQ(symlink("thing", folder.File().fn_str()), 0) << c.name;
            }
        }
        const FileIdentity identity = fileidentity(thing.ToStdString());
        const DialogRecorder recorder;
        std::optional<FileSizeLimit> fullDisk;
        testing::internal::CaptureStderr();
        runapplication({}, [&fullDisk, &folder, &c] {
            if (c.thing) {
                EXPECT_EQ(loglines("The configuration file " + folder.File() + " was not read. " +
                                   c.reason),
                          1)
                    << c.name;
            }
            // The disk takes the lines on standard error, not the settings.
            wxConfigBase::Get()->Write("Filler", wxString('x', 100000));
            fullDisk.emplace(16384);
        });
        fullDisk.reset();
        const wxString told = "The settings were not saved: the configuration file could not be "
                              "written.\n\nFile: " +
                              folder.File() + "\nReason: " + c.reason;
        // Without its file the translation tool asks for the translator first.
        std::vector<wxString> dialogs = c.thing ? firstRunDialogs : std::vector<wxString>{};
        dialogs.push_back("Error|" + told);
        EXPECT_EQ(recorder.dialogs, dialogs) << c.name;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(wxString::FromUTF8(err).Contains(told)) << err;
        if (c.thing)
            EXPECT_EQ(fileidentity(thing.ToStdString()), identity) << c.name;
        else
            EXPECT_EQ(folder.Text(), stored) << c.name;
    }
}

// Settings that would make a file the program does not read are not written: the old file stays,
// and the user is told in a message box and on standard error.
TEST(Startup, SettingsTooLargeToBeReadAgainKeepTheOldFileAndAreTold) {
    ConfigFolder folder;
    folder.Store("Games=17\n");
    const wxString stored = folder.Text();
    const DialogRecorder recorder;
    testing::internal::CaptureStderr();
    runapplication({}, [] {
        // Four bytes a character in the file.
        wxConfigBase::Get()->Write(
            "Filler", wxString(wxUniChar(0x1F600), static_cast<size_t>(MAX_CONFIG_FILE_BYTES / 4)));
    });
    const wxString told = "The settings were not saved: the configuration file " + folder.File() +
                          " would be larger than 8 MiB, which the program does not read. The "
                          "file keeps the settings saved before.";
    EXPECT_EQ(recorder.dialogs, std::vector<wxString>{"Error|" + told});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(wxString::FromUTF8(err).Contains(told)) << err;
    EXPECT_EQ(folder.Text(), stored);
}

// A stored file beyond the limit is neither read nor replaced: the settings of the run are lost,
// and the user is told so at the exit, as of every other failed write.
TEST(Startup, SettingsNotSavedOverAFileTooLargeToBeReadAreTold) {
    ConfigFolder folder;
    std::string bytes = "Games=17\n";
    bytes.resize(static_cast<size_t>(MAX_CONFIG_FILE_BYTES) + 1, '#');
    wxFFile(folder.File(), "wb").Write(bytes.data(), bytes.size());
    const DialogRecorder recorder;
    testing::internal::CaptureStderr();
    runapplication({}, [] { wxGetApp().Shell().strTextFileImport = "Totocalcio"; });
    const wxString told = "The settings were not saved: the configuration file " + folder.File() +
                          " is larger than 8 MiB, which the program does not read. The file is "
                          "kept as it is.";
    std::vector<wxString> dialogs = firstRunDialogs;
    dialogs.push_back("Error|" + told);
    EXPECT_EQ(recorder.dialogs, dialogs);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(wxString::FromUTF8(err).Contains(told)) << err;
    wxFFile kept(folder.File(), "rb");
    std::string keptBytes(static_cast<size_t>(kept.Length()), '\0');
    keptBytes.resize(kept.Read(keptBytes.data(), keptBytes.size()));
    EXPECT_TRUE(keptBytes == bytes) << "the file is kept as it is";
}

void storebytes(const wxString& path, const std::string& bytes) {
    wxFFile(path, "wb").Write(bytes.data(), bytes.size());
}

// A line that is no UTF-8 text among texts beyond ASCII, values that their keys cannot hold, a
// repeated group header, an entry without a name, an unterminated group header, an overlong value,
// a recent file of a megabyte and bytes that are no text: the values that can be read are read and
// written back as they stood, the others take their defaults and are written back so, and nothing
// is said but in the log.
TEST(Startup, ADamagedConfigurationShowsNoMessageAndGivesTheDefaults) {
    ConfigFolder folder;
    const std::string name = "J\xC3\xBCrgen \xC4\x8C\x61pek";
    std::string bytes = "Language=\xFF\nSettings=4294967296\nDisplay=-2147483649\n"
                        "Conditions1X2=-2147483649\nfile1=/tmp/" +
                        name + ".vrt\nfile2=/" + std::string(1 << 20, 'x') +
                        "\nfile3=/tmp/after.vrt\nPdfInfo2=" + name +
                        "\nTips=25\nGames=" + std::string(100000, '7') +
                        "\n[Window]\nx=1\n[Window]\n=5\n[unterminated\n";
    for (int i = 0; i < 2048; ++i)
        bytes += static_cast<char>((i * 7919) & 0xFF);
    storebytes(folder.File(), bytes + "\n[lexaro]\ntranslator_name=" + name + "\n");
    const AssertRecorder asserts;
    const DialogRecorder recorder;
    runapplication({}, [&folder] {
        EXPECT_EQ(wxGetApp().Calculator().defaults.iLines, 25);
        EXPECT_EQ(wxGetApp().Calculator().defaults.iMatches, 13);
        EXPECT_TRUE(g_frame->IsShown());
        EXPECT_EQ(loglines("The configuration file " + folder.File() +
                           ", line 1: the value of \"Language\" is not UTF-8 text and takes its "
                           "default.\n"),
                  1);
        EXPECT_EQ(loglines("The configuration file " + folder.File() +
                           ": the entry \"file2\" of the recent files is longer than a path can "
                           "be and is left out.\n"),
                  1);
        const wxFileHistory* recent = g_frame->GetDocumentManager()->GetFileHistory();
        ASSERT_EQ(recent->GetCount(), 2u);
        EXPECT_EQ(recent->GetHistoryFile(1), "/tmp/after.vrt");
    });
    EXPECT_EQ(recorder.dialogs, std::vector<wxString>{});
    EXPECT_EQ(asserts.Asserts(), std::vector<wxString>{});
    const ConfigFile written(folder.File(), folder.Path("global.conf"));
    const auto stored = [&written](const wxString& key) { return written.Config().Read(key, ""); };
    EXPECT_EQ(stored("Tips"), "25");
    EXPECT_EQ(stored("Games"), "13");
    EXPECT_EQ(stored("Language"), "en");
    EXPECT_EQ(stored("Settings"), "16531");
    EXPECT_EQ(stored("Display"), "1023");
    EXPECT_EQ(stored("Conditions1X2"), "646464646464");
    EXPECT_EQ(stored("file1"), wxString::FromUTF8("/tmp/" + name + ".vrt"));
    EXPECT_EQ(stored("file2"), "/tmp/after.vrt");
    EXPECT_EQ(stored("file3"), "");
    EXPECT_EQ(stored("PdfInfo2"), wxString::FromUTF8(name));
    EXPECT_EQ(stored("lexaro/translator_name"), wxString::FromUTF8(name));
    EXPECT_EQ(written.Notes(), std::vector<wxString>{});
}

// As on a fresh account, where the configuration folder does not exist yet.
TEST(Startup, AMissingConfigurationFolderIsMadeAndTheSettingsKept) {
    ConfigFolder folder;
    const wxString configHome = folder.Path("home/.config");
    setenv("XDG_CONFIG_HOME", configHome.fn_str(), 1);
    const DialogRecorder recorder;
    testing::internal::CaptureStderr();
    runapplication({}, [] { wxGetApp().Shell().strTextFileImport = "Totocalcio"; });
    EXPECT_EQ(recorder.dialogs, firstRunDialogs);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(wxString(err).Contains("the configuration could not be written")) << err;
    struct stat info {};
    ASSERT_EQ(stat(configHome.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    const ConfigFile written(configHome + "/Pellaro.conf", folder.Path("global.conf"));
    EXPECT_EQ(written.Config().Read("TextFileImport", ""), wxString("Totocalcio"));
    EXPECT_EQ(written.Config().Read("Settings", ""), wxString("16531"));
}

// A failed check, the toolkit's or the program's own, goes to the log and the standard error
// stream with its place; no window shows it, and the program goes on: it still quits on Ctrl+Q.
TEST(Startup, AFailedCheckIsLoggedAndTheProgramGoesOn) {
    ConfigFolder folder;
    const DialogRecorder recorder;
    testing::internal::CaptureStderr();
    wxString logged;
    runapplication({}, [&logged] {
        const wxAssertHandler_t failing = wxSetAssertHandler(nullptr);
        wxSetDefaultAssertHandler();
        wxASSERT_MSG(1 + 1 == 3, "a check of the test");
        wxSetAssertHandler(failing);
        logged = logtext();
        pointat(g_frame);
        press('Q', wxMOD_CONTROL);
        EXPECT_TRUE(CmnParentFrame::m_frameWasClosed);
    });
    const wxString err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(recorder.dialogs, std::vector<wxString>{});
    for (const char* part : {"A check of the program failed, and the program goes on: "
                             "\"1 + 1 == 3\" in ",
                             "startup_test.cpp, line ", "). a check of the test"}) {
        EXPECT_TRUE(logged.Contains(part)) << logged << "\n" << part;
        EXPECT_TRUE(err.Contains(part)) << err << "\n" << part;
    }
}

// Writes the text of every message box to standard error and answers it with OK.
class MessageToStderr : public wxModalDialogHook {
public:
    MessageToStderr() { Register(); }

protected:
    int Enter(wxDialog* dialog) override {
        if (auto* message = dynamic_cast<wxMessageDialog*>(dialog))
            std::fprintf(stderr, "%s|%s\n", message->GetTitle().utf8_str().data(),
                         message->GetMessage().utf8_str().data());
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

TEST(Startup, AFailedAllocationTellsTheUserAndEndsWithCodeOne) {
    ConfigFolder folder;
    runapplication({}, [] {
        EXPECT_EXIT(
            {
                MessageToStderr messages;
                nomemoryexit();
            },
            testing::ExitedWithCode(1),
            "Error\\|Fatal error: \na memory allocation failed.\nProgram aborted.");
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
