// What the windowed container tests share: an application object, a log that keeps its lines,
// a hook that answers the modal dialogs, and a small document whose body lives in memory.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <wx/docview.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stream.h>

#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/document/cmndocument.h"
#include "cmn/gui/document/passworddlg.h"
#include "tests/container/containerbytes.h"
#include "tests/shownmessage.h"

namespace containertest {

// The framework's application object, not started: the tests use only its settings.
class TestApp : public CmnApp {
public:
    void ReadDefaults(const wxConfigBase&) override {}
    CmnDocManager* CreateDocManager() override { return nullptr; }
    bool HandleExtraArgument(wxString&) override { return false; }
    wxClassInfo* DocClassInfo() override { return nullptr; }
    wxClassInfo* ViewClassInfo() override { return nullptr; }
    uint32_t ReadSettings(const wxConfigBase&) override { return 0; }
    uint32_t PackSettings() override { return 0; }
    bool OpenSpecialFile(const wxString&) override { return false; }
    CmnParentFrame* CreateMainFrame() override { return nullptr; }
};

// Keeps every log line, whatever its level, and passes nothing on.
class LogCapture {
public:
    LogCapture() : m_chain(new Recorder(m_lines, m_errors)) { m_chain.PassMessages(false); }

    const std::vector<wxString>& Lines() const { return m_lines; }
    bool Contains(const wxString& line) const;
    bool Mentions(const wxString& text) const;
    // Lines the toolkit logged as errors or warnings.
    int ToolkitErrors() const { return m_errors; }

private:
    class Recorder : public wxLog {
    public:
        Recorder(std::vector<wxString>& lines, int& errors) : m_out(lines), m_errors(errors) {}

    protected:
        void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
            m_out.push_back(text);
            if (level <= wxLOG_Warning)
                ++m_errors;
        }

    private:
        std::vector<wxString>& m_out;
        int& m_errors;
    };

    std::vector<wxString> m_lines;
    int m_errors = 0;
    wxLogChain m_chain;
};

// One answer to a password dialog: the texts typed into its fields, then OK, or Cancel.
struct PasswordAnswer {
    wxString password;
    wxString reentered;
    bool cancel = false;
};

// Answers the modal dialogs: message boxes, once on the screen, get OK (questions the next of
// `answers`), password dialogs are filled in with the next of `passwords` and ended through
// their own buttons. Anything else, or a dialog without an answer left, counts as unexpected
// and is cancelled.
class DialogScript : public wxModalDialogHook {
public:
    explicit DialogScript(bool answerPasswords = true) : m_answerPasswords(answerPasswords) {
        Register();
    }

    std::deque<PasswordAnswer> passwords;
    std::deque<int> answers;
    std::vector<ShownMessage> messages;
    // The titles of the password dialogs shown ("Encryption" or "Decryption").
    std::vector<wxString> passwordTitles;
    int unexpected = 0;

    std::vector<wxString> Texts() const;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override { m_onScreen.Ended(dialog); }

private:
    int AnswerMessage(const ShownMessage& shown);
    int AnswerPassword(PasswordDialog& dialog);

    bool m_answerPasswords;
    OnScreenAnswers m_onScreen;
};

// Clicks a button of the window.
void click(wxWindow* window, int id);
// Types a text into the named text field of the window.
void typeinto(wxWindow* window, const wxString& name, const wxString& text);

// What the next TestDocument does.
struct TestDocumentSetup {
    Bytes body;
    Bytes example;
    bool failHeader = false;
    bool failBody = false;  // the body's stream breaks after half the body
    int loadResult = 0;     // LoadBody's result
    bool breakLoad = false; // LoadBody leaves its stream with a read error
    bool initResult = true;
};
extern TestDocumentSetup testDocumentSetup;

// A document whose header is that of the pools document ("Vintrex", the version, from 2200 on
// the flags byte) and whose body is any bytes.
class TestDocument : public CmnDocument {
public:
    TestDocument() : setup(testDocumentSetup) {}

    TestDocumentSetup setup;
    Bytes loaded;
    int recounts = 0;
    int refreshes = 0;
    std::vector<SaveAsQuestion> saveAsQuestions;
    std::deque<SaveAsAnswer> saveAsAnswers;

    bool InitNewDocument() override { return setup.initResult; }
    void RecountAfterLoad() override { ++recounts; }
    int WriteHeader(wxOutputStream& stream) override;
    int ReadHeader(wxInputStream& stream) override;
    void Neutralize(bool) override {}
    void WriteBody(wxOutputStream& stream) const override;
    int LoadBody(wxInputStream& stream) override;
    void RefreshToolWindows() override { ++refreshes; }
    int GetRefreshOrigin() const override { return iRefreshOrigin; }
    void SetRefreshOrigin(int windowId) override { iRefreshOrigin = windowId; }

    int iRefreshOrigin = 0;
    std::span<const unsigned char> GetExample() const override { return setup.example; }

protected:
    bool AskSaveAsFile(const SaveAsQuestion& question, SaveAsAnswer& answer) override;

private:
    wxDECLARE_DYNAMIC_CLASS(TestDocument);
};

class TestView : public wxView {
public:
    void OnDraw(wxDC*) override {}

private:
    wxDECLARE_DYNAMIC_CLASS(TestView);
};

// A fresh folder, a log, the dialog answers and the document setup for every test; afterwards
// every scripted answer must have been used, nothing unexpected asked, and the toolkit must have
// logged no error of its own.
class DocumentFlow : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return (m_folder / name).string(); }
    // Files in the folder (a failed save leaves no temporary file behind).
    std::vector<std::string> Files() const;
    // A document outside the document manager, with the test template.
    std::unique_ptr<TestDocument> Loose() const;
    // Writes a file as the program saves it, with PASSWORD.
    void WriteDocument(const std::string& name, ContainerForm form, const Bytes& body) const;
    static wxDocManager& Manager() { return *wxDocManager::GetDocumentManager(); }

    DialogScript script;
    LogCapture log;

private:
    std::filesystem::path m_folder;
};

} // namespace containertest
