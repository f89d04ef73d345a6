// Pools documents saved and opened through the running program, and the example kept in it,
// under Xvfb. Every test starts the whole application once, in a process of its own.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "cmn/core/cmnstream.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/document/passworddlg.h"
#include "tests/filesizelimit.h"
#include "tests/gui/apprunner.h"
#include "tests/obeyedpermissions.h"
#include "tests/specialfiles.h"
#include "tests/vrt/doclines.h"
#include "tests/wxprint.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/files/vrtfile.h"

namespace {

// Answers every modal dialog at once, noting what was asked: the message of a message box, or
// that a file name was asked for.
class DialogAnswers : public wxModalDialogHook {
public:
    DialogAnswers() { Register(); }
    ~DialogAnswers() override { Unregister(); }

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

// Answers the dialogs as a user does, on the screen: message boxes with OK, password dialogs with
// the next of `passwords` (an empty one cancels), file dialogs with `path`. Any other dialog,
// such as the toolkit's own error box, is cancelled and counted.
class ScreenUser : public wxModalDialogHook {
public:
    ScreenUser() { Register(); }
    ~ScreenUser() override { Unregister(); }

    std::vector<ShownMessage> messages;
    std::deque<wxString> passwords;
    wxString path;
    int others = 0;

protected:
    int Enter(wxDialog* dialog) override {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            return m_onScreen.Message(*box, [this](const ShownMessage& shown) {
                messages.push_back(shown);
                return int{wxID_OK};
            });
        }
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog); files && !path.empty())
            return m_onScreen.File(*files, path);
        if (auto* password = dynamic_cast<PasswordDialog*>(dialog); password && !passwords.empty())
            return Answer(*password);
        ++others;
        return wxID_CANCEL;
    }
    void Exit(wxDialog* dialog) override { m_onScreen.Ended(dialog); }

private:
    int Answer(PasswordDialog& dialog) {
        const wxString password = passwords.front();
        passwords.pop_front();
        return m_onScreen.Run(dialog, [&dialog, password] {
            for (const char* name : {"password", "reenteredpassword"}) {
                if (auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(name)))
                    field->SetValue(password);
            }
            const int button = password.empty() ? wxID_CANCEL : wxID_OK;
            wxCommandEvent press(wxEVT_BUTTON, button);
            press.SetEventObject(dialog.FindWindow(button));
            dialog.FindWindow(button)->GetEventHandler()->ProcessEvent(press);
        });
    }

    OnScreenAnswers m_onScreen;
};

// The lines of the log that name the file, without their time.
std::vector<wxString> loglinesabout(const wxString& path) {
    std::vector<wxString> lines;
    for (const wxString& line : wxSplit(logtext(), '\n')) {
        if (line.Contains(path))
            lines.push_back(line.AfterFirst(' '));
    }
    return lines;
}

std::vector<char> filebytes(const wxString& path) {
    wxFile file(path);
    std::vector<char> bytes(static_cast<std::size_t>(file.Length()));
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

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
            manager()->CloseDocuments(true);
            auto* opened =
                dynamic_cast<TipsDocument*>(manager()->CreateDocument(first, wxDOC_SILENT));
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(opened->iFileVersion, 2200);
            EXPECT_EQ(opened->bCompressed, compressed);
            EXPECT_EQ(opened->iCalcLines, 50);
            ASSERT_TRUE(opened->OnSaveDocument(second));
            EXPECT_EQ(filebytes(first), filebytes(second)) << compressed;
            manager()->CloseDocuments(true);
        }
    });
}

// The read() and write() calls of this thread so far, as the kernel counts them.
struct SystemCalls {
    long long reads = 0;
    long long writes = 0;
};

SystemCalls systemcalls() {
    std::ifstream io("/proc/thread-self/io");
    SystemCalls calls;
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        if (key == "syscr:")
            calls.reads = value;
        else if (key == "syscw:")
            calls.writes = value;
    }
    return calls;
}

// A document of 10000 random lines of twelve matches, about 50 KB, as the program writes it.
void writetenthousandlines(const wxString& path) {
    std::mt19937 random(3);
    std::vector<std::string> lines(10000, std::string(12, '1'));
    for (std::string& line : lines) {
        for (char& tip : line)
            tip = "1X2"[random() % 3];
    }
    TipsDocumentModel doc{DocumentDefaults{}};
    filllines(doc, lines);
    ByteOutputStream bytes;
    ASSERT_EQ(writevrtheader(bytes, VrtHeader{vrtWrittenVersion}), 0);
    ASSERT_EQ(writevrtbody(bytes, doc), 0);
    wxFile(path, wxFile::write).Write(bytes.Bytes().data(), bytes.Bytes().size());
}

// Opening and saving read and write the file in blocks, not field by field: the 10000 lines
// took one call per field, some 26,000 of each.
TEST(SavedDocument, TenThousandLinesAreReadAndWrittenInBlocks) {
    ConfigFolder folder;
    const wxString path = folder.Path("lines.vrt");
    const wxString saved = folder.Path("saved.vrt");
    writetenthousandlines(path);
    runapplication({}, [path, saved] {
        const SystemCalls beforeOpening = systemcalls();
        auto* doc = dynamic_cast<TipsDocument*>(manager()->CreateDocument(path, wxDOC_SILENT));
        const SystemCalls opened = systemcalls();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->iCalcLines, 10000);
        EXPECT_LT(opened.reads - beforeOpening.reads, 100);
        ASSERT_TRUE(doc->OnSaveDocument(saved));
        EXPECT_LT(systemcalls().writes - opened.writes, 100);
        EXPECT_EQ(filebytes(saved).size(), filebytes(path).size());
        manager()->CloseDocuments(true);
    });
}

// Each damage is told in a box with the caption "Error", which names the file and why it could
// not be read, and the log names the file with the error; it never says that such a file was
// opened or closed.
TEST(DamagedFile, ShowsAndLogsWhatIsWrong) {
    ConfigFolder folder;
    runapplication({}, [&folder] {
        struct Case {
            const char* name;
            const char* bytes;
            std::size_t size;
            wxString message; // %s: the path
            wxString logged;  // after the path in the log, %s: the path
        };
        const wxString damaged = "Error reading the file\n\nFile: %s\nReason: The file is damaged "
                                 "or incomplete.";
        const wxString foreign = "File %s is not a Pellaro-File!";
        const wxString newer = "The file %s appears to use a new format that this version of "
                               "Pellaro does not support.";
        const Case cases[] = {
            {"short.vrt", "Vintr", 5, damaged, ": The file is damaged or incomplete."},
            {"cut.vrt", "Vintrex\x98\x08\x00\x01\x00", 12, damaged,
             ": The file is damaged or incomplete."},
            {"foreign.vrt", "Wintrex\x7c\x08", 9, foreign, ": " + foreign},
            {"newer.vrt", "Vintrex\x7c\x08", 9, newer, ": " + newer},
        };
        for (const Case& c : cases) {
            const wxString path = folder.Path(c.name);
            wxFile(path, wxFile::write).Write(c.bytes, c.size);
            ScreenUser user;
            manager()->CreateDocument(path, wxDOC_SILENT);
            ASSERT_EQ(user.messages.size(), 1u) << c.name;
            EXPECT_EQ(user.messages[0].text, wxString::Format(c.message, path));
            EXPECT_EQ(user.messages[0].caption, "Error") << c.name;
            EXPECT_EQ(loglinesabout(path),
                      std::vector<wxString>(
                          {"Error reading the file " + path + wxString::Format(c.logged, path)}));
            EXPECT_TRUE(manager()->GetDocumentsVector().empty());
        }
    });
}

// A file that cannot be opened, as one that is not there, is named with the system's reason.
TEST(DamagedFile, AMissingFileIsNamedWithItsReason) {
    ConfigFolder folder;
    runapplication({}, [&folder] {
        const wxString path = folder.Path("missing.vrt");
        ScreenUser user;
        manager()->CreateDocument(path, wxDOC_SILENT);
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.messages[0].text, "Sorry, could not open the file " + path +
                                             ".\n\nReason: The file was not found.");
        EXPECT_EQ(user.messages[0].caption, "Error");
        EXPECT_EQ(loglinesabout(path), std::vector<wxString>({"Error reading the file " + path +
                                                              ": Sorry, could not open the file " +
                                                              path + ". The file was not found."}));
    });
}

// A wrong password is told in a box with the caption "Error" and asked again; giving up then
// leaves the error in the log.
TEST(EncryptedFile, AWrongPasswordIsToldAndTheGivingUpLogged) {
    ConfigFolder folder;
    const wxString path = folder.Path("locked.vrt");
    runapplication({}, [path] {
        TipsDocument* doc = openexample();
        doc->iEncryptionMethod = 1;
        {
            ScreenUser user;
            user.passwords = {"Quartz"};
            ASSERT_TRUE(doc->OnSaveDocument(path));
        }
        manager()->CloseDocuments(true);
        ScreenUser user;
        user.passwords = {"wrong", ""};
        ASSERT_TRUE(wxGetApp().OpenDocumentFile(path));
        EXPECT_TRUE(user.passwords.empty());
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.messages[0].text, "The password is wrong.\nPlease enter it again.");
        EXPECT_EQ(user.messages[0].caption, "Error");
        EXPECT_TRUE(manager()->GetDocumentsVector().empty());
        EXPECT_EQ(loglinesabout(path),
                  std::vector<wxString>({
                      "File " + path + " saved (encrypted)",
                      "File " + path + " closed",
                      "Error reading the file " + path + ": The password is wrong.",
                  }));
    });
}

// "Save As" onto a symbolic link writes the file the link names, and the link stays; onto a link
// that leads nowhere it cannot open the file, and nothing is made.
// A disk that fills up while "Save As" writes: one message, one log line naming the file that was
// to be written, none of the toolkit's own error lines, and the file it would have replaced
// stays as it was. The disk is the process's file-size limit, whose signal the program ignores.
TEST(SavedDocument, SaveAsWritesThroughALinkAndAFullDiskReplacesNothing) {
    ConfigFolder folder;
    folder.Write("target.vrt", "old");
    ASSERT_TRUE(wxMkdir(folder.Path("rounds")));
    folder.Write("rounds/round 12.vrt", "old");
    ASSERT_EQ(symlink("rounds/round 12.vrt", folder.Path("old.vrt").fn_str()), 0);
    ASSERT_EQ(symlink("rounds/missing.vrt", folder.Path("dangling.vrt").fn_str()), 0);
    const wxString first = folder.Path("first.vrt");
    const wxString target = folder.Path("target.vrt");
    runapplication({}, [&folder, first, target] {
        TipsDocument* doc = openexample();
        ASSERT_TRUE(doc->OnSaveDocument(first));
        doc->Modify(true);
        ScreenUser user;
        user.path = folder.Path("old.vrt");
        choose(wxID_SAVEAS);
        EXPECT_TRUE(user.messages.empty());
        EXPECT_TRUE(wxFileName::Exists(folder.Path("old.vrt"),
                                       wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
        EXPECT_EQ(filebytes(folder.Path("rounds/round 12.vrt")), filebytes(first));
        EXPECT_EQ(doc->GetFilename(), folder.Path("old.vrt"));
        user.path = folder.Path("dangling.vrt");
        choose(wxID_SAVEAS);
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.messages[0].text, "Sorry, could not open this file for saving.\n\nFile: " +
                                             folder.Path("dangling.vrt") +
                                             "\nReason: The link leads to no file.");
        EXPECT_FALSE(wxFileExists(folder.Path("rounds/missing.vrt")));
        ASSERT_TRUE(doc->OnSaveDocument(first));

        doc->Modify(true);
        user.messages.clear();
        user.path = target;
        {
            FileSizeLimit full(100, SizeSignal::leftToTheProgram);
            choose(wxID_SAVEAS);
            wxLog::FlushActive();
        }
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.messages[0].text,
                  "Sorry, could not save this file.\n\nFile: " + target +
                      "\nReason: The file is larger than the system allows.");
        EXPECT_EQ(user.messages[0].caption, "Error");
        EXPECT_EQ(user.others, 0);
        EXPECT_EQ(loglinesabout(target),
                  std::vector<wxString>({"Error saving the file " + target}));
        EXPECT_FALSE(logtext().Contains("Error saving the file " + first));
        EXPECT_FALSE(logtext().Contains("file descriptor"));
        EXPECT_EQ(filebytes(target), std::vector<char>({'o', 'l', 'd'}));
        wxArrayString left;
        wxDir::GetAllFiles(wxPathOnly(target), &left, "target*");
        EXPECT_EQ(left.size(), 1u) << "no temporary file is left";
        EXPECT_EQ(doc->GetFilename(), first);
        EXPECT_TRUE(doc->IsModified());
        doc->Modify(false);
    });
}

// A save onto a link to a FIFO or a device writes nothing and tells what the link leads to: the
// document's Save As, its text and PDF exports and the saved log alike. What the links lead to
// stays as it was, and the document keeps its file, its title and its changes.
TEST(SavedDocument, ASaveOntoALinkToAFifoOrADeviceChangesNothing) {
    for (const auto& [kind, what] : {std::pair{SpecialFile::fifo, "a named pipe (FIFO)"},
                                     std::pair{SpecialFile::device, "a device"}}) {
        if (kind == SpecialFile::device && !maymakedevices())
            continue;
        ConfigFolder folder;
        ASSERT_TRUE(wxMkdir(folder.Path("things")));
        const std::string thing = folder.Path("things/thing").ToStdString();
        ASSERT_TRUE(makespecialfile(thing, kind)) << what;
        const FileIdentity identity = fileidentity(thing);
        const wxString first = folder.Path("first.vrt");
        const wxString reason = wxString("\nReason: The link leads to ") + what + ".";
        const wxString notOpened = "Sorry, could not open this file for saving.\n\nFile: ";
        struct Save {
            int command;
            wxString link;
            wxString message;
            wxString caption;
            wxString typed; // when the name typed is not the link's: the report's gets ".pdf"
        };
        std::vector<Save> saves = {
            {wxID_SAVEAS, folder.Path("round.vrt"), notOpened, "Error", ""},
            {ID_EXPORT_TEXT, folder.Path("lines.txt"), notOpened, "Error", ""},
            {ID_EXPORT_PDF, folder.Path("report.pdf"), notOpened, "Error", folder.Path("report")},
            {ID_SAVE_LOG, folder.Path("log.txt"), "Error saving the file ", "Error", ""},
        };
        for (Save& save : saves) {
            ASSERT_EQ(symlink("things/thing", save.link.fn_str()), 0);
            save.message += save.link + (save.command == ID_SAVE_LOG ? "\n" : "") + reason;
        }
        runapplication({}, [&saves, first] {
            TipsDocument* doc = openexample();
            ASSERT_NE(doc, nullptr);
            ASSERT_TRUE(doc->OnSaveDocument(first));
            doc->Modify(true);
            const wxString title = g_frame->GetTitle();
            ScreenUser user;
            for (const Save& save : saves) {
                user.path = save.typed.empty() ? save.link : save.typed;
                choose(save.command);
            }
            EXPECT_EQ(user.others, 0);
            EXPECT_EQ(doc->GetFilename(), first);
            EXPECT_TRUE(doc->IsModified());
            EXPECT_EQ(g_frame->GetTitle(), title);
            doc->Modify(false);
            ASSERT_EQ(user.messages.size(), saves.size());
            for (size_t i = 0; i < saves.size(); ++i) {
                EXPECT_EQ(user.messages[i].text, saves[i].message);
                EXPECT_EQ(user.messages[i].caption, saves[i].caption);
            }
        });
        EXPECT_EQ(fileidentity(thing), identity) << what;
        for (const Save& save : saves)
            EXPECT_TRUE(
                wxFileName::Exists(save.link, wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
        wxArrayString left;
        EXPECT_EQ(wxDir::GetAllFiles(folder.Path("things"), &left), 1u) << "no temporary file";
    }
}

// Saving into a write-protected folder names the file and the reason, for the document, its
// text export and the log, and writes nothing there. The superuser obeys the folder's permissions
// too.
TEST(SavedDocument, AWriteProtectedFolderIsToldAsTheReason) {
    ConfigFolder folder;
    const wxString locked = folder.Path("locked");
    ASSERT_TRUE(wxMkdir(locked));
    runapplication({}, [&locked] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        chmod(locked.fn_str(), 0555);
        const ObeyedPermissions obeyed;
        const wxString reason = "\nReason: The folder is write-protected.";
        ScreenUser user;
        user.path = locked + "/round.vrt";
        choose(wxID_SAVEAS);
        user.path = locked + "/lines.txt";
        choose(ID_EXPORT_TEXT);
        user.path = locked + "/log.txt";
        choose(ID_SAVE_LOG);
        chmod(locked.fn_str(), 0755);
        ASSERT_EQ(user.messages.size(), 3u);
        const std::pair<wxString, wxString> told[] = {
            {"Sorry, could not open this file for saving.\n\nFile: " + locked + "/round.vrt" +
                 reason,
             "Error"},
            {"Sorry, could not open this file for saving.\n\nFile: " + locked + "/lines.txt" +
                 reason,
             "Error"},
            {"Error saving the file " + locked + "/log.txt\n" + reason, "Error"},
        };
        for (size_t i = 0; i < user.messages.size(); ++i) {
            EXPECT_EQ(user.messages[i].text, told[i].first);
            EXPECT_EQ(user.messages[i].caption, told[i].second);
        }
        EXPECT_EQ(loglinesabout(locked + "/round.vrt"),
                  std::vector<wxString>({"Error saving the file " + locked + "/round.vrt"}));
        wxArrayString written;
        EXPECT_EQ(wxDir::GetAllFiles(locked, &written), 0u);
        doc->Modify(false);
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
