// The program's start and exit, under Xvfb. Every test starts the whole application once, so
// each runs in a process of its own (see the CTest entries).
#include <gtest/gtest.h>

#include "tests/freshconfig.h"
#include "tests/wxprint.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/wfstream.h>

#include "cmn/gui/cmnlogwindow.h"
#include "vrt/gui/mainframe.h"
#include "vrt/gui/tipsapp.h"

namespace {

// A configuration folder of the test's own.
class ConfigFolder {
public:
    // mkdtemp fills in the six X's in place, so the pattern must be a writable array. The variable
    // has to be set before the application starts, so a test makes this object before it calls
    // runapplication.
    ConfigFolder() {
        char pattern[] = "/tmp/pellaro-startup-XXXXXX";
        m_path = mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", m_path.c_str(), 1);
    }
    ~ConfigFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }

    wxString File() const { return m_path + "/Pellaro.conf"; }
    void Store(const wxString& text) const {
        wxFileOutputStream out(File());
        out.Write(text.utf8_str().data(), text.utf8_str().length());
    }
    // Reads the file anew and gives the entries of its top level, without those of groups. A
    // missing file gives an empty map.
    std::map<wxString, wxString> Keys() const {
        std::map<wxString, wxString> keys;
        wxFileInputStream in(File());
        if (!in.IsOk())
            return keys;
        wxFileConfig config(in);
        wxString key;
        long cookie = 0;
        for (bool more = config.GetFirstEntry(key, cookie); more;
             more = config.GetNextEntry(key, cookie))
            keys[key] = config.Read(key, "");
        return keys;
    }

private:
    std::string m_path;
};

// Gives an empty text when there is no log window or frame, so that a check on it fails instead of
// following a null pointer.
wxString logtext() {
    const LogWindow* log = wxGetApp().GetLogWindow();
    return log && log->GetFrame() ? log->GetFrame()->Text()->GetValue() : wxString();
}

// Starts the application with the arguments, runs `whileRunning` once the main loop runs, then
// lets the main loop end and the application exit.
void runapplication(std::vector<std::string> args, const std::function<void()>& whileRunning) {
    args.insert(args.begin(), "pellaro");
    // With the program's name in front, {"--version"} becomes two arguments and argc 2, while argv
    // gets a third entry, the closing null. argv points into the strings of args, which must not
    // change from here on.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    // A failed ASSERT leaves only this function; the calling test goes on with its next line.
    ASSERT_TRUE(wxEntryStart(argc, argv.data()));
    ASSERT_TRUE(wxTheApp->CallOnInit());
    // The call waits in the event queue until the main loop runs. The frame is closed even if a
    // failed ASSERT made whileRunning return early.
    wxTheApp->CallAfter([whileRunning] {
        whileRunning();
        if (g_frame)
            g_frame->Close();
    });
    wxTheApp->OnRun();
    wxTheApp->OnExit();
    wxEntryCleanup();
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
        EXPECT_TRUE(log.Contains(wxGetOsDescription())) << log;

        wxGetApp().ShowLog();
        EXPECT_TRUE(wxGetApp().GetLogWindow()->GetFrame()->IsShown());
        wxGetApp().GetLogWindow()->GetFrame()->Close();
        EXPECT_FALSE(wxGetApp().GetLogWindow()->GetFrame()->IsShown());
    });
    // Not const, since extract below takes the nine entries out. What is left must equal
    // freshConfigKeys exactly, so a key too many fails as well as one missing.
    auto keys = folder.Keys();
    // The recent-files list is empty.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(keys.extract(wxString::Format("file%d", i)).mapped(), "");
    EXPECT_EQ(keys, freshConfigKeys);
}

TEST(Startup, OldConfigurationIsMigratedAndOldKeysStay) {
    ConfigFolder folder;
    folder.Store("Version=2121\nTilts=50\nSettings=1\nfile1=/tmp/recent.vrt\n");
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
    // Bit 0 was stored as 1 and stays; bits 7 and 14 are added: 1 + 128 + 16384 = 16513.
    EXPECT_EQ(keys.at("Settings"), wxString::Format("%u", 1u | (1u << 7) | (1u << 14)));
    EXPECT_EQ(keys.at("file1"), "/tmp/recent.vrt");
}

TEST(Startup, VersionPrintsTheLineShowsNoFrameAndWritesNothing) {
    ConfigFolder folder;
    testing::internal::CaptureStdout();
    // Starts as true so that the check below fails if the function never runs.
    bool frameShown = true;
    runapplication({"--version"}, [&frameShown] { frameShown = g_frame && g_frame->IsShown(); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(frameShown);
    // rfind from position 0 can match only at the start, so 0 means that the output begins with
    // this text.
    EXPECT_EQ(out.rfind("Pellaro 2.20.0 for Linux (64-bit), Build Date: Aug 15 2023, ", 0), 0u)
        << out;
    EXPECT_FALSE(wxFileExists(folder.File()));
}

TEST(Startup, AFailedWriteOfTheConfigurationIsReported) {
    ConfigFolder folder;
    // Replaces the folder that ConfigFolder has just set, so it must come after it. /dev/null is
    // no directory, so nothing can be created below it.
    setenv("XDG_CONFIG_HOME", "/dev/null/pellaro", 1);
    testing::internal::CaptureStderr();
    runapplication({}, [] {});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("the configuration could not be written"), std::string::npos) << err;
}

} // namespace

// Defines wxGetApp and registers how a TipsApp is made, which wxEntryStart uses, but leaves main
// to this file.
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
