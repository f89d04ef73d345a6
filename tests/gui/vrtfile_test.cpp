// Pools documents saved and opened through the running program, and the example kept in it,
// under Xvfb. Every test starts the whole application once, in a process of its own.
#include <gtest/gtest.h>

#include <vector>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "cmn/gui/cmndocmanager.h"
#include "tests/gui/apprunner.h"
#include "vrt/gui/tipsdoc.h"

namespace {

// Answers every modal dialog at once, noting what was asked: the message of a message box, or
// that a file name was asked for.
class DialogAnswers : public wxModalDialogHook {
public:
    // Hooks the dialogs from here until the object goes out of scope, so it is made just before
    // the step whose dialogs count.
    DialogAnswers() { Register(); }
    ~DialogAnswers() override { Unregister(); }

    // An answer other than wxID_NONE makes ShowModal return it at once without showing the dialog,
    // so no test waits for a user. Cancel also means that no file name is chosen.
    int Enter(wxDialog* dialog) override {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
            messages.push_back(box->GetMessage());
        if (dynamic_cast<wxFileDialog*>(dialog) != nullptr)
            ++fileQuestions;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

    std::vector<wxString> messages;
    int fileQuestions = 0;
};

std::vector<char> filebytes(const wxString& path) {
    wxFile file(path);
    std::vector<char> bytes(static_cast<std::size_t>(file.Length()));
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

// Null when no document is current or it is of another type; the tests assert on it before use.
TipsDocument* openexample() {
    manager()->OpenExample();
    return dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
}

TEST(Example, OpensFromMemoryAsExampleVrtAndAsksForANameWhenSaved) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->GetTitle(), "example.vrt");
        EXPECT_EQ(doc->iCalcLines, 50);
        EXPECT_EQ(doc->iMatches, 12);
        EXPECT_EQ(doc->iFileVersion, 2171);
        EXPECT_EQ(manager()->GetFileHistory()->GetCount(), 0u);

        DialogAnswers answers;
        // The dialog for the name is cancelled, so Save reports failure.
        EXPECT_FALSE(doc->Save());
        EXPECT_EQ(answers.fileQuestions, 1);
    });
}

// A saved document opens again and saves to the same bytes, plain and compressed.
TEST(SavedDocument, OpensAgainAndSavesTheSameBytes) {
    ConfigFolder folder;
    runapplication({}, [&folder] {
        for (const bool compressed : {false, true}) {
            TipsDocument* doc = openexample();
            ASSERT_NE(doc, nullptr);
            doc->bCompressed = compressed;
            const wxString first = folder.Path("first.vrt");
            const wxString second = folder.Path("second.vrt");
            ASSERT_TRUE(doc->OnSaveDocument(first));
            // Closes by force, without asking about changes. doc must not be used after this; the
            // file is then read into a new document.
            manager()->CloseDocuments(true);
            auto* opened =
                dynamic_cast<TipsDocument*>(manager()->CreateDocument(first, wxDOC_SILENT));
            ASSERT_NE(opened, nullptr);
            // The example came in with version 2171; the saved file carries 2200.
            EXPECT_EQ(opened->iFileVersion, 2200);
            EXPECT_EQ(opened->bCompressed, compressed);
            EXPECT_EQ(opened->iCalcLines, 50);
            ASSERT_TRUE(opened->OnSaveDocument(second));
            EXPECT_EQ(filebytes(first), filebytes(second)) << compressed;
            manager()->CloseDocuments(true);
        }
    });
}

TEST(DamagedFile, ShowsTheMessageOfWhatIsWrong) {
    ConfigFolder folder;
    runapplication({}, [&folder] {
        struct Case {
            const char* bytes;
            std::size_t size;
            wxString message;
        };
        const wxString path = folder.Path("damaged.vrt");
        // The size is given apart because strlen stops at a zero byte: for the second case it
        // would give 9 instead of 12. The last two cases differ only in their first letter, yet
        // expect different messages.
        const Case cases[] = {
            {"Vintr", 5, "Error reading the file"},
            {"Vintrex\x98\x08\x00\x01\x00", 12, "Error reading the file"},
            {"Wintrex\x7c\x08", 9, "File " + path + " is not a Pellaro-File!"},
            {"Vintrex\x7c\x08", 9,
             "The file " + path +
                 " appears to use a new format that this version of Pellaro does not support."},
        };
        for (const Case& c : cases) {
            // The temporary file object closes at the end of the statement, so the bytes are
            // written before the document is opened. Write mode empties the file first, so the 12
            // bytes of one case leave nothing behind the 9 of the next.
            wxFile(path, wxFile::write).Write(c.bytes, c.size);
            // New for each case, so that front() below is this case's first message and not an
            // earlier one's.
            DialogAnswers answers;
            manager()->CreateDocument(path, wxDOC_SILENT);
            ASSERT_FALSE(answers.messages.empty()) << c.message;
            EXPECT_EQ(answers.messages.front(), c.message);
            manager()->CloseDocuments(true);
        }
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
