// Runs the whole application once in a test process: a configuration folder of the test's own,
// start-up with the given arguments, work inside the main loop, then the exit.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/wfstream.h>

#include <wx/menu.h>

#include "cmn/gui/app/cmnlogwindow.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "tests/shownmessage.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"

// A configuration folder of the test's own, also a place for the test's files. Its configuration
// names a translator, so that the translation tool does not ask for one at start-up.
class ConfigFolder {
public:
    ConfigFolder() {
        char pattern[] = "/tmp/pellaro-gui-XXXXXX";
        m_path = mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", m_path.c_str(), 1);
        Store("");
    }
    ~ConfigFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }

    // The translator's group that every stored configuration ends with.
    static inline const wxString translator = "[lexaro]\ntranslator_name=Tester\n";

    wxString Path(const wxString& name) const { return m_path + "/" + name; }
    wxString File() const { return Path("Pellaro.conf"); }
    void Write(const wxString& name, const wxString& text) const {
        wxFileOutputStream out(Path(name));
        out.Write(text.utf8_str().data(), text.utf8_str().length());
    }
    // The configuration: the text's keys with the translator added to its group "lexaro", or
    // followed by that group.
    void Store(const wxString& text) const {
        wxString stored = text;
        if (stored.Replace("[lexaro]\n", translator, false) == 0)
            stored << (stored.empty() || stored.EndsWith("\n") ? "" : "\n") << translator;
        Write("Pellaro.conf", stored);
    }
    // The configuration as written without the translator's group, for a test of the
    // translation tool's first run.
    void StoreWithoutTranslator(const wxString& text) const { Write("Pellaro.conf", text); }
    wxString Text() const {
        wxString text;
        wxFFile(File()).ReadAll(&text);
        return text;
    }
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

// The text of the log so far.
inline wxString logtext() {
    const LogWindow* log = wxGetApp().GetLogWindow();
    return log && log->GetFrame() ? log->GetFrame()->Text()->GetValue() : wxString();
}

// How often the log holds the text so far.
inline int loglines(const wxString& text) {
    const wxString log = logtext();
    int count = 0;
    for (size_t at = log.find(text); at != wxString::npos; at = log.find(text, at + 1))
        ++count;
    return count;
}

// Records the message boxes and answers each, without showing it, with the next of `answers`
// (OK once they are used up). A file dialog is shown and answered with OK and `path`, when one
// is set: GTK's open dialog gives a chosen path only while it is on the screen.
class MessageRecorder : public wxModalDialogHook {
public:
    MessageRecorder() { Register(); }
    ~MessageRecorder() override { Unregister(); }
    std::vector<wxString> messages;
    std::vector<wxString> captions; // of the messages
    std::deque<int> answers;
    wxString path;
    // Runs once, as the next file dialog has closed.
    std::function<void()> afterFile;

protected:
    int Enter(wxDialog* dialog) override {
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog); files && !path.empty())
            return m_onScreen.File(*files, path);
        auto* message = dynamic_cast<wxMessageDialogBase*>(dialog);
        if (!message)
            return wxID_NONE;
        messages.push_back(message->GetMessage());
        captions.push_back(message->GetCaption());
        if (answers.empty())
            return wxID_OK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Exit(wxDialog* dialog) override {
        if (m_onScreen.Ended(dialog) && afterFile && dynamic_cast<wxFileDialog*>(dialog))
            std::exchange(afterFile, nullptr)();
    }

private:
    OnScreenAnswers m_onScreen;
};

// Records the file dialogs and cancels them.
class FileDialogCanceller : public wxModalDialogHook {
public:
    FileDialogCanceller() { Register(); }
    ~FileDialogCanceller() override { Unregister(); }
    struct Seen {
        wxString title;
        wxString wildcard;
        int filterIndex;
        long style;
    };
    std::vector<Seen> dialogs;

protected:
    int Enter(wxDialog* dialog) override {
        auto* file = dynamic_cast<wxFileDialog*>(dialog);
        if (!file)
            return wxID_NONE;
        dialogs.push_back({file->GetMessage(), file->GetWildcard(), file->GetFilterIndex(),
                           file->GetWindowStyle()});
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// The main frame's menu commands as the user chooses them.
inline CmnDocManager* manager() {
    return wxGetApp().GetDocManager();
}

// Whether the main frame's item is enabled once its rule has run.
inline bool enabled(int id) {
    g_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    return g_frame->GetMenuBar()->IsEnabled(id);
}

// Chooses the main frame's menu command.
inline void choose(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    g_frame->GetEventHandler()->ProcessEvent(command);
}

// Starts the application with the arguments and runs `first` once the main loop runs; the program
// runs until the main frame is closed, by the steps that `first` starts, and then exits.
// `beforeStart` runs once the application object exists, before its start-up.
inline void rununtilclosed(std::vector<std::string> args, const std::function<void()>& first,
                           const std::function<void()>& beforeStart = {}) {
    args.insert(args.begin(), "pellaro");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    ASSERT_TRUE(wxEntryStart(argc, argv.data()));
    if (beforeStart)
        beforeStart();
    ASSERT_TRUE(wxTheApp->CallOnInit());
    wxTheApp->CallAfter(first);
    wxTheApp->OnRun();
    wxTheApp->OnExit();
    wxEntryCleanup();
    // The toolkit hears of a child's end through the application that started it, which is gone
    // now; the next application installs its own handler with its first child.
    std::signal(SIGCHLD, SIG_DFL);
}

// Starts the application with the arguments, runs `whileRunning` once the main loop runs, then
// closes the main frame and lets the application exit. `beforeStart` runs once the application
// object exists, before its start-up.
inline void runapplication(std::vector<std::string> args, const std::function<void()>& whileRunning,
                           const std::function<void()>& beforeStart = {}) {
    rununtilclosed(
        std::move(args),
        [whileRunning] {
            whileRunning();
            if (g_frame && !CmnParentFrame::m_frameWasClosed)
                g_frame->Close();
        },
        beforeStart);
}
