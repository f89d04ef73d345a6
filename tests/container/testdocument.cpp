/*
 * Lets tests drive documents and their dialogs without a user. What a document does comes from a
 * shared setup that it copies when it is built, and what the dialogs get comes from queues that a
 * test fills beforehand. A dialog that needs an answer takes the front entry, and an empty queue
 * is counted as unexpected instead of leaving the test waiting. The fixture resets the setup
 * first, and at the end closes the documents before it checks the counts and queues.
 */
#include "tests/container/testdocument.h"

#include <cstdlib>
#include <wx/button.h>
#include <wx/textctrl.h>

#include "cmn/core/cmnstream.h"

namespace containertest {

TestDocumentSetup testDocumentSetup;

// The class information creates objects through the default constructor, so a setup reaches such a
// document only through the global, which must be filled before the document is created.
wxIMPLEMENT_DYNAMIC_CLASS(TestDocument, CmnDocument);
wxIMPLEMENT_DYNAMIC_CLASS(TestView, wxView);

bool LogCapture::Contains(const wxString& line) const {
    for (const wxString& logged : m_lines) {
        if (logged == line)
            return true;
    }
    return false;
}

bool LogCapture::Mentions(const wxString& text) const {
    for (const wxString& logged : m_lines) {
        if (logged.Contains(text))
            return true;
    }
    return false;
}

std::vector<wxString> DialogScript::Texts() const {
    std::vector<wxString> texts;
    for (const ShownMessage& message : messages)
        texts.push_back(message.text);
    return texts;
}

int DialogScript::Enter(wxDialog* dialog) {
    if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog))
        return m_onScreen.Message(
            *message, [this](const ShownMessage& shown) { return AnswerMessage(shown); });
    if (auto* password = dynamic_cast<PasswordDialog*>(dialog))
        return AnswerPassword(*password);
    // A result other than wxID_NONE becomes that of ShowModal, so this dialog never appears.
    ++unexpected;
    return wxID_CANCEL;
}

int DialogScript::AnswerMessage(const ShownMessage& shown) {
    messages.push_back(shown);
    // A box without Yes and No takes nothing from `answers`.
    if (!(shown.style & wxYES_NO))
        return wxID_OK;
    if (answers.empty()) {
        ++unexpected;
        return wxID_NO;
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

int DialogScript::AnswerPassword(PasswordDialog& dialog) {
    if (!m_answerPasswords)
        return wxID_NONE;
    passwordTitles.push_back(dialog.GetTitle());
    if (passwords.empty()) {
        ++unexpected;
        return wxID_CANCEL;
    }
    const PasswordAnswer answer = passwords.front();
    passwords.pop_front();
    // The hook runs before the dialog's modal loop, so the input is queued for that loop to carry
    // out. The answer is captured by value because the local is gone by then.
    wxTheApp->CallAfter([&dialog, answer, this] {
        if (answer.cancel) {
            click(&dialog, wxID_CANCEL);
            return;
        }
        typeinto(&dialog, "password", answer.password);
        if (dialog.FindWindow("reenteredpassword"))
            typeinto(&dialog, "reenteredpassword", answer.reentered);
        click(&dialog, wxID_OK);
        // The OK handler may refuse the input and keep the dialog open; ending it here keeps the
        // test from hanging.
        if (dialog.IsModal()) {
            ++unexpected;
            dialog.EndModal(wxID_CANCEL);
        }
    });
    return wxID_NONE;
}

void click(wxWindow* window, int id) {
    wxWindow* button = window->FindWindow(id);
    wxCommandEvent event(wxEVT_BUTTON, id);
    // ProcessEvent runs the handlers at once, so their effects are visible when click returns.
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void typeinto(wxWindow* window, const wxString& name, const wxString& text) {
    auto* field = dynamic_cast<wxTextCtrl*>(window->FindWindow(name));
    field->SetFocus();
    field->SetValue(text);
}

int TestDocument::WriteHeader(wxOutputStream& stream) {
    if (setup.failHeader)
        return 1;
    const int version = 2200;
    // Bit 0 is compression and bit 1 encryption: a document with both writes 3.
    const unsigned flags = (bCompressed ? 1 : 0) | (iEncryptionMethod > 0 ? 2 : 0);
    stream.Write("Vintrex", 7);
    if (!stream.IsOk())
        return 1;
    return filewrite(stream, &version, 4, 1, 2) || filewrite(stream, &flags, 4, 0, 1);
}

int TestDocument::ReadHeader(wxInputStream& stream) {
    char magic[8] = {};
    int version = 0;
    unsigned flags = 0;
    stream.Read(magic, 7);
    // Below 2200 no flags are read, so they stay 0 and both features end up off. The document's
    // fields change only after every check has passed.
    if (stream.LastRead() != 7 || fileread(stream, &version, 4, 1, 2) ||
        (version >= 2200 && fileread(stream, &flags, 4, 0, 1)) || wxString(magic) != "Vintrex") {
        ShowOpenMessage("Not a test document");
        return 1;
    }
    iFileVersion = version;
    bCompressed = (flags & 1) != 0;
    iEncryptionMethod = (flags & 2) != 0 ? 1 : 0;
    return 0;
}

void TestDocument::WriteBody(wxOutputStream& stream) const {
    // A failing body of 5 bytes writes 2 before the stream is marked broken.
    const size_t size = setup.failBody ? setup.body.size() / 2 : setup.body.size();
    if (size > 0)
        stream.Write(setup.body.data(), size);
    if (setup.failBody)
        stream.Reset(wxSTREAM_WRITE_ERROR);
}

int TestDocument::LoadBody(wxInputStream& stream) {
    loaded.clear();
    unsigned char chunk[4096];
    // A short read ends the loop. A body of exactly 4096 bytes takes a second read, which adds
    // nothing.
    do {
        stream.Read(chunk, sizeof chunk);
        loaded.insert(loaded.end(), chunk, chunk + stream.LastRead());
    } while (stream.LastRead() == sizeof chunk);
    if (setup.breakLoad)
        stream.Reset(wxSTREAM_READ_ERROR);
    if (setup.loadResult != 0)
        ShowOpenMessage("Body refused");
    return setup.loadResult;
}

bool TestDocument::AskSaveAsFile(const SaveAsQuestion& question, SaveAsAnswer& answer) {
    saveAsQuestions.push_back(question);
    if (saveAsAnswers.empty())
        return false;
    answer = saveAsAnswers.front();
    saveAsAnswers.pop_front();
    return true;
}

void DocumentFlow::SetUp() {
    testDocumentSetup = {};
    getcmnapp()->Shell().bMultiDocAtStart = false;
    std::string pattern = (std::filesystem::temp_directory_path() / "pellaro-doc-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
}

void DocumentFlow::TearDown() {
    // Unmodified documents close without a question about saving, which would upset the script's
    // counts.
    for (wxDocument* document : Manager().GetDocumentsVector())
        document->Modify(false);
    Manager().CloseDocuments(true);
    EXPECT_EQ(script.unexpected, 0);
    EXPECT_TRUE(script.passwords.empty()) << "a password was not asked for";
    EXPECT_TRUE(script.answers.empty()) << "a question was not asked";
    EXPECT_EQ(log.ToolkitErrors(), 0);
    std::filesystem::remove_all(m_folder);
}

std::vector<std::string> DocumentFlow::Files() const {
    // The iterator's order is unspecified, so sort the names before comparing several.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        names.push_back(entry.path().filename().string());
    return names;
}

std::unique_ptr<TestDocument> DocumentFlow::Loose() const {
    auto document = std::make_unique<TestDocument>();
    // The manager needs at least one template. It never lists this document, so TearDown does not
    // close it; the caller owns it.
    document->SetDocumentTemplate(Manager().GetTemplatesVector().front());
    return document;
}

void DocumentFlow::WriteDocument(const std::string& name, ContainerForm form,
                                 const Bytes& body) const {
    ASSERT_TRUE(writefile(Path(name), joined(headerof(form), packed(form, body))));
}

} // namespace containertest
