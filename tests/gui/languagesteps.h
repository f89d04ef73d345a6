// Steps of the windowed tests of the languages and the help: dialogs answered from inside their
// modal loops, data directories of a test's own, and the help window as the user sees it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "cmn/gui/help/helpframe.h"
#include "tests/shownmessage.h"
#include "vrt/gui/app/tipsapp.h"

// Records the message boxes as they show on the screen, answering each with `answer`, and lets
// `work` act inside every other modal dialog; `work` ends the dialog. Without `work` such a
// dialog is cancelled.
class DialogSteps : public wxModalDialogHook {
public:
    DialogSteps() { Register(); }
    ~DialogSteps() override { Unregister(); }

    int answer = wxID_OK;
    std::vector<wxString> messages;
    // The titles of the message boxes on the screen.
    std::vector<wxString> captions;
    // The labels of each box's buttons as GTK shows them.
    std::vector<std::vector<wxString>> buttons;
    std::function<void(wxDialog&)> work;
    int dialogs = 0;

protected:
    int Enter(wxDialog* dialog) override {
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog))
            return m_onScreen.Message(*message, [this](const ShownMessage& shown) {
                messages.push_back(shown.text);
                captions.push_back(shown.caption);
                buttons.push_back(shown.buttons);
                return answer;
            });
        ++dialogs;
        if (!work)
            return wxID_CANCEL;
        return m_onScreen.Run(*dialog, [this, dialog] { work(*dialog); });
    }
    void Exit(wxDialog* dialog) override { m_onScreen.Ended(dialog); }

private:
    OnScreenAnswers m_onScreen;
};

// A data directory of the test's own, removed afterwards.
class DataFolder {
public:
    DataFolder() {
        char pattern[] = "/tmp/pellaro-data-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    ~DataFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const wxString& Path() const { return m_path; }
    // Copies a file of the build's data directory (beside the test program) into this one.
    void Copy(const wxString& name, const wxString& as = "") const {
        const wxFileName target(m_path + "/" + (as.empty() ? name : as));
        wxFileName::Mkdir(target.GetPath(), 0700, wxPATH_MKDIR_FULL);
        ASSERT_TRUE(wxCopyFile(builddata() + "/" + name, target.GetFullPath()));
    }

    // The build's data directory, also before the application exists.
    static wxString builddata() {
        return wxFileName(std::filesystem::read_symlink("/proc/self/exe").string()).GetPath();
    }

private:
    wxString m_path;
};

// A catalog of the test's own: the entries behind a header of UTF-8 text, written to `path` and
// ".po" and compiled into `path` and ".mo". Running msgfmt needs the program's object.
inline void writecatalog(const wxString& path, const wxString& entries) {
    const wxString po = path + ".po";
    const wxString mo = path + ".mo";
    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(po).GetPath(), 0700, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFFile(po, "w").Write(
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" + entries,
        wxConvUTF8));
    const wchar_t* const argv[] = {L"msgfmt", L"-o", mo.wc_str(), po.wc_str(), nullptr};
    ASSERT_EQ(wxExecute(argv, wxEXEC_SYNC), 0);
}

// Points the program at the data directory before it starts.
inline std::function<void()> usedata(const DataFolder& folder) {
    return [path = folder.Path()] { wxGetApp().SetDataDir(path); };
}

inline HelpFrame* helpframe() {
    HelpController* help = wxGetApp().GetHelpController();
    return help ? help->GetHelpFrame() : nullptr;
}

// The title of the page the help window shows.
inline wxString shownpage() {
    HelpFrame* frame = helpframe();
    if (!frame || !frame->GetHelpWindow())
        return "";
    return frame->GetHelpWindow()->GetHtmlWindow()->GetOpenedPageTitle();
}

// Tells the frame that it became active or inactive, as the window manager does.
inline void activate(wxFrame* frame, bool active) {
    wxActivateEvent event(wxEVT_ACTIVATE, active, frame->GetId());
    event.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(event);
    wxTheApp->ProcessIdle();
}
