// The document's flows through files: saving in every form, opening with passwords, the
// messages of every failure, the example and new documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>

#include "tests/container/testdocument.h"
#include "tests/filesizelimit.h"
#include "tests/wxprint.h"

namespace {

using namespace containertest;

// The password of the tests as the dialogs would deliver it. PASSWORD holds the same text as UTF-8
// bytes for the container helpers.
const wxString password = wxString::FromUTF8(PASSWORD);

// Finds `part` as one unbroken run of bytes anywhere in `bytes`.
bool holds(const Bytes& bytes, const Bytes& part) {
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

// Copies the bytes from `from` up to but not including `to`. Nothing is checked here, so both must
// lie within the buffer and be in order.
Bytes rangeof(const Bytes& bytes, size_t from, size_t to) {
    return Bytes(bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(to));
}

// Expects the IV at the start of the blob and uses PASSWORD. It returns an empty buffer when crypt
// refuses.
Bytes decryptedblob(const Bytes& blob) {
    uint64_t length = 0;
    const auto plain = crypt(true, PASSWORD, blob.data(), blob.size(), &length);
    return plain ? Bytes(plain.get(), plain.get() + length) : Bytes();
}

// Two saves of an encrypted document differ in their IV: the header, the content checksum and
// the decrypted blob must agree.
void expectsamedocument(const Bytes& first, const Bytes& second, ContainerForm form) {
    if (!form.encrypted) {
        EXPECT_EQ(first, second);
        return;
    }
    // Ten bytes of header, the content checksum if compressed, then the blob checksum: the blob
    // starts at 14 for ENCRYPTED and at 18 for BOTH.
    const size_t blobStart = 10 + (form.compressed ? 4 : 0) + 4;
    ASSERT_GE(first.size(), blobStart);
    ASSERT_GE(second.size(), blobStart);
    // Stops before the blob checksum, which covers the IV and therefore changes with each save.
    EXPECT_EQ(rangeof(first, 0, blobStart - 4), rangeof(second, 0, blobStart - 4));
    EXPECT_EQ(decryptedblob(rangeof(first, blobStart, first.size())),
              decryptedblob(rangeof(second, blobStart, second.size())));
}

Bytes exampleof(const Bytes& body) {
    // A version-2171 header: no flags byte.
    return joined({'V', 'i', 'n', 't', 'r', 'e', 'x', 2171 & 0xFF, 2171 >> 8}, body);
}

// Takes each body through each form: Save As from one document, opening in a second one, and a
// plain Save from there over the same file. The bytes of the first and the last save are then
// compared.
TEST_F(DocumentFlow, EveryFormRoundTripsToTheSameBytes) {
    const struct {
        const char* what;
        Bytes body;
    } bodies[] = {{"new", {}}, {"calculated", calculatedbody(50000, 21)}};
    // The type is the index of the file dialog's filter. It is made up like the flags byte, 1 for
    // compression plus 2 for encryption, and `logged` is what the log line adds for it.
    const struct {
        int type;
        ContainerForm form;
        const char* logged;
    } types[] = {{0, PLAIN, ""},
                 {1, COMPRESSED, " (compressed)"},
                 {2, ENCRYPTED, " (encrypted)"},
                 {3, BOTH, " (compressed+encrypted)"}};
    for (const auto& [what, body] : bodies) {
        for (const auto& [type, form, logged] : types) {
            SCOPED_TRACE(std::string(what) + " " + std::to_string(type));
            const std::string path = Path(std::string(what) + std::to_string(type) + ".vrt");
            // Set before Loose() makes the document. The document has a `setup` of its own
            // afterwards, which is what the later steps change.
            testDocumentSetup.body = body;
            auto writer = Loose();
            writer->saveAsAnswers.push_back({path, type});
            if (form.encrypted)
                script.passwords.push_back({password, password});
            ASSERT_TRUE(writer->SaveAs());
            EXPECT_TRUE(log.Contains("File " + path + " saved" + logged));
            const Bytes first = readfile(path);
            // The first ten bytes are the header, and the last of them tells a reader which form
            // follows.
            EXPECT_EQ(rangeof(first, 0, 10), headerof(form));

            auto reader = Loose();
            if (form.encrypted)
                script.passwords.push_back({password, ""});
            ASSERT_TRUE(reader->OnOpenDocument(path));
            // The loaded body must match, and the reader must have taken over the form from the
            // header, since its next Save depends on these two fields.
            EXPECT_EQ(reader->loaded, body);
            EXPECT_EQ(reader->bCompressed, form.compressed);
            EXPECT_EQ(reader->iEncryptionMethod, form.encrypted ? 1 : 0);
            EXPECT_EQ(reader->recounts, 1);
            EXPECT_TRUE(reader->bHasContent);
            // Saved again in the form it was opened in, with the password given for opening.
            reader->setup.body = reader->loaded;
            // wxDocument's own Save returns at once for a document that is already on disk and
            // unchanged, and then the comparison below would only see the first file again.
            reader->Modify(true);
            // No further password is scripted, so an encrypted save has to reuse the one entered
            // for opening.
            ASSERT_TRUE(reader->Save());
            expectsamedocument(first, readfile(path), form);
        }
    }
    // Checked after all eight rounds: a successful save or opening shows no message box.
    EXPECT_TRUE(script.messages.empty());
}

TEST_F(DocumentFlow, SaveAsOffersTheFourTypesAndAddsTheExtension) {
    // The extension is recognized in either case and kept as typed. A different one is not
    // replaced but gets .vrt added, so "text.txt" becomes "text.txt.vrt".
    const struct {
        const char* chosen;
        const char* saved;
    } names[] = {{"plain", "plain.vrt"},
                 {"capitals.VRT", "capitals.VRT"},
                 {"text.txt", "text.txt.vrt"},
                 {"ending.vrt", "ending.vrt"}};
    for (const auto& [chosen, saved] : names) {
        auto document = Loose();
        // The earlier name supplies the file name and folder that the dialog is to propose, and
        // must give way to the chosen name after the save.
        document->SetFilename(Path("earlier.vrt"));
        document->iNeedsName = 1;
        document->saveAsAnswers.push_back({Path(chosen), 0});
        ASSERT_TRUE(document->SaveAs()) << chosen;
        EXPECT_TRUE(wxFileExists(Path(saved))) << chosen;
        EXPECT_EQ(document->GetFilename(), Path(saved));
        EXPECT_EQ(document->GetTitle(), saved);
        // Set to 1 above. A successful Save As clears it, so that the next Save can write without
        // asking for a name.
        EXPECT_EQ(document->iNeedsName, 0);
        ASSERT_EQ(document->saveAsQuestions.size(), 1u);
        const SaveAsQuestion& question = document->saveAsQuestions.front();
        // The order of the four filters matters, because the index that the dialog returns is
        // taken as the type.
        EXPECT_EQ(question.wildcard, "Ticket (*.vrt)|*.vrt|compressed (*.vrt)|*.vrt|"
                                     "encrypted (*.vrt)|*.vrt|compressed+encrypted (*.vrt)|*.vrt");
        EXPECT_EQ(question.fileName, "earlier.vrt");
        EXPECT_EQ(question.directory, wxPathOnly(Path("earlier.vrt")));
        EXPECT_TRUE(question.style & wxFD_SAVE);
        EXPECT_TRUE(question.style & wxFD_OVERWRITE_PROMPT) << "the file dialog asks";
    }
    // The file saved last stands at the top of the history, under the name with its extension.
    EXPECT_EQ(Manager().GetHistoryFile(0), Path("ending.vrt"));
}

TEST_F(DocumentFlow, SaveAsPreselectsTheDocumentsForm) {
    // Only method 1 counts as encryption that can be offered. With method 2 the plain type is
    // preselected, even if the document is compressed.
    const struct {
        bool compressed;
        int method;
        int type;
    } cases[] = {{false, 0, 0}, {true, 0, 1},  {false, 1, 2},
                 {true, 1, 3},  {false, 2, 0}, {true, 2, 0}};
    for (const auto& c : cases) {
        auto document = Loose();
        document->bCompressed = c.compressed;
        document->iEncryptionMethod = c.method;
        // No answer is scripted, so the dialog counts as cancelled. The question has been recorded
        // by then, and that is what the test looks at.
        EXPECT_FALSE(document->SaveAs());
        ASSERT_EQ(document->saveAsQuestions.size(), 1u);
        EXPECT_EQ(document->saveAsQuestions.front().fileType, c.type)
            << c.compressed << " " << c.method;
    }
}

// The file dialog can only ask about the name it was given. When "report" turns into "report.vrt"
// afterwards, the document has to ask about the new name itself.
TEST_F(DocumentFlow, AnAddedExtensionAsksBeforeReplacingAFile) {
    ASSERT_TRUE(writefile(Path("report.vrt"), bytesof("old")));
    testDocumentSetup.body = bytesof("new");
    auto document = Loose();
    document->saveAsAnswers = {{Path("report"), 0}, {Path("report"), 0}, {Path("report.vrt"), 0}};
    // The answers for the first two saves, No and then Yes. The third save must not need one.
    script.answers = {wxID_NO, wxID_YES};
    EXPECT_FALSE(document->SaveAs());
    EXPECT_EQ(readfile(Path("report.vrt")), bytesof("old"));
    EXPECT_TRUE(document->SaveAs());
    EXPECT_EQ(readfile(Path("report.vrt")), joined(headerof(PLAIN), bytesof("new")));
    // A chosen name that needs no extension was asked about by the file dialog itself.
    EXPECT_TRUE(document->SaveAs());
    const wxString question =
        "The file " + Path("report.vrt") + " already exists.\nDo you want to replace it?";
    // Two questions for three saves: the name typed with its extension brought none from the
    // document.
    EXPECT_EQ(script.Texts(), std::vector<wxString>({question, question}));
}

// Cancels the password prompt while saving over an existing file. The file, the name and the
// modified mark must stay, and no other file may be left in the folder.
TEST_F(DocumentFlow, CancellingThePasswordLeavesTheFileAsItWas) {
    ASSERT_TRUE(writefile(Path("kept.vrt"), bytesof("old")));
    auto document = Loose();
    document->SetFilename(Path("kept.vrt"));
    document->Modify(true);
    document->saveAsAnswers.push_back({Path("kept.vrt"), 2});
    // The third value marks the prompt as cancelled.
    script.passwords.push_back({"", "", true});
    EXPECT_FALSE(document->SaveAs());
    EXPECT_EQ(script.passwordTitles, std::vector<wxString>({"Encryption"}));
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text,
              "Sorry, could not save this file.\n\nFile: " + Path("kept.vrt"));
    EXPECT_EQ(script.messages[0].caption, "Error");
    EXPECT_TRUE(script.messages[0].style & wxICON_EXCLAMATION);
    EXPECT_FALSE(log.Mentions("Error saving")) << "the message alone";
    EXPECT_EQ(readfile(Path("kept.vrt")), bytesof("old"));
    EXPECT_EQ(Files(), std::vector<std::string>({"kept.vrt"}));
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetFilename(), Path("kept.vrt"));
    // The type is taken over from the dialog before the password is asked for, and a failed save
    // does not set it back.
    EXPECT_EQ(document->iEncryptionMethod, 1) << "the chosen type stays";
}

// One message, naming the file that was to be written and the system's reason where it gave one,
// and one log line naming the file; the toolkit's own error lines of a full disk stay out of both.
TEST_F(DocumentFlow, AFailedSaveSaysSoOnceAndLeavesTheOldFile) {
    // A folder that has the name of a document, as a target that cannot be opened for writing.
    ASSERT_TRUE(std::filesystem::create_directory(Path("folder.vrt")));
    const std::string openError = "Sorry, could not open this file for saving.";
    const std::string saveError = "Sorry, could not save this file.";
    const std::string full = "The file is larger than the system allows.";
    const auto nothing = [](TestDocumentSetup&) {};
    // Each case names the step that breaks and the message it leads to. Failures on opening the
    // target say "open", later ones say "save". The reason stays empty where the test document
    // itself refuses, since the system gave none.
    const struct {
        const char* what;
        std::function<void(TestDocumentSetup&)> setup;
        int type;
        std::string target;
        std::string message;
        std::string reason;
        bool diskFull = false;
    } cases[] = {
        {"header refused", [](TestDocumentSetup& s) { s.failHeader = true; }, 0, "target.vrt",
         saveError, ""},
        {"header refused, encrypted", [](TestDocumentSetup& s) { s.failHeader = true; }, 3,
         "target.vrt", saveError, ""},
        {"body breaks", [](TestDocumentSetup& s) { s.failBody = true; }, 0, "target.vrt", saveError,
         ""},
        {"body breaks, compressed", [](TestDocumentSetup& s) { s.failBody = true; }, 1,
         "target.vrt", saveError, ""},
        {"no such folder", nothing, 0, "missing/target.vrt", openError,
         "The folder was not found."},
        {"no such folder, compressed", nothing, 1, "missing/target.vrt", openError,
         "The folder was not found."},
        {"a folder in the way", nothing, 0, "folder.vrt", openError,
         "The name is that of a folder."},
        {"disk full", nothing, 0, "target.vrt", saveError, full, true},
        {"disk full, compressed", nothing, 1, "target.vrt", saveError, full, true},
        {"disk full, encrypted", nothing, 2, "target.vrt", saveError, full, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for every case, so that each one starts with an intact old file and the
        // check for "old" below means something.
        ASSERT_TRUE(writefile(Path("target.vrt"), bytesof("old")));
        // Reset first, or a failure switched on by an earlier case would stay on for the later
        // ones.
        testDocumentSetup = {};
        // Random bytes do not shrink, so the compressed form also exceeds the 100 bytes of the
        // disk-full cases.
        testDocumentSetup.body = randombody(5000, 8);
        c.setup(testDocumentSetup);
        auto document = Loose();
        // The document already has another name. The messages must speak of the target instead,
        // and the failed save must not change the name.
        document->SetFilename(Path("earlier.vrt"));
        document->Modify(true);
        document->saveAsAnswers.push_back({Path(c.target), c.type});
        // Types 2 and 3 are the encrypted ones. They need the new password twice.
        if (c.type >= 2)
            script.passwords.push_back({password, password});
        script.messages.clear();
        {
            // Room for the header and a little of the body.
            std::optional<FileSizeLimit> full;
            // Created only for the disk-full cases. The inner block ends the limit right after the
            // save, before the checks and the files of the next case.
            if (c.diskFull)
                full.emplace(100);
            EXPECT_FALSE(document->SaveAs());
        }
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages[0].text, c.message + "\n\nFile: " + Path(c.target) +
                                               (c.reason.empty() ? "" : "\nReason: " + c.reason));
        EXPECT_TRUE(log.Contains("Error saving the file " + Path(c.target)));
        EXPECT_FALSE(log.Mentions("earlier.vrt"));
        EXPECT_FALSE(log.Mentions(" saved"));
        EXPECT_EQ(log.ToolkitErrors(), 0);
        EXPECT_EQ(readfile(Path("target.vrt")), bytesof("old"));
        // The two are folder.vrt and target.vrt. A third entry would be a file left over from the
        // failed save.
        EXPECT_EQ(Files().size(), 2u) << "no temporary file is left";
        // The changes are still unsaved, so the document must go on saying so, or closing it would
        // lose them without a question.
        EXPECT_TRUE(document->IsModified());
        EXPECT_EQ(document->GetFilename(), Path("earlier.vrt"));
    }
}

TEST_F(DocumentFlow, SavingReplacesTheFileAndKeepsItsPermissions) {
    ASSERT_TRUE(writefile(Path("shared.vrt"), bytesof("old")));
    // Mode 0640 differs from the 0644 that a new file usually gets, so a replacement that did not
    // take over the old permissions would show.
    ASSERT_EQ(chmod(Path("shared.vrt").c_str(), 0640), 0);
    testDocumentSetup.body = bytesof("new");
    auto document = Loose();
    document->saveAsAnswers.push_back({Path("shared.vrt"), 1});
    ASSERT_TRUE(document->SaveAs());
    struct stat saved;
    ASSERT_EQ(stat(Path("shared.vrt").c_str(), &saved), 0);
    // The mask removes the file type from st_mode and leaves the permission bits.
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
    EXPECT_EQ(Files(), std::vector<std::string>({"shared.vrt"}));
    // Compression without encryption gives the same bytes each time, so the whole file can be
    // compared with what the helpers produce.
    EXPECT_EQ(readfile(Path("shared.vrt")),
              joined(headerof(COMPRESSED), packed(COMPRESSED, bytesof("new"))));
}

TEST_F(DocumentFlow, AWrongPasswordIsToldAndAskedAgain) {
    const Bytes body = calculatedbody(3000, 9);
    WriteDocument("secret.vrt", BOTH, body);
    // Answered in order: the first prompt gets the wrong password, the second the right one.
    script.passwords = {{"wrong", ""}, {password, ""}};
    // Opened through the manager, as the program does it. The pointer is null if the opening
    // failed, because the manager then returns no document.
    auto* document =
        dynamic_cast<TestDocument*>(Manager().CreateDocument(Path("secret.vrt"), wxDOC_SILENT));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->loaded, body);
    EXPECT_EQ(script.passwordTitles, std::vector<wxString>({"Decryption", "Decryption"}));
    // Two prompts but a single message: the right password on the second attempt opens the file
    // without another word.
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, "The password is wrong.\nPlease enter it again.");
    EXPECT_EQ(script.messages[0].caption, "Error");
}

// The message about the wrong password is the only one. Cancelling is the user's own decision, so
// no error follows it.
TEST_F(DocumentFlow, CancelAfterAWrongPasswordEndsTheOpeningQuietly) {
    WriteDocument("secret.vrt", ENCRYPTED, bytesof("body"));
    script.passwords = {{"wrong", ""}, {"", "", true}};
    EXPECT_EQ(Manager().CreateDocument(Path("secret.vrt"), wxDOC_SILENT), nullptr);
    EXPECT_EQ(script.Texts(),
              std::vector<wxString>({"The password is wrong.\nPlease enter it again."}));
    EXPECT_TRUE(Manager().GetDocumentsVector().empty()) << "single-document mode keeps none";
}

// In multi-document mode OnOpenDocument returns true although the load failed, and iLoadFailed
// carries the failure instead. Callers there cannot take the return value as proof of a loaded
// document.
TEST_F(DocumentFlow, AFailedLoadKeepsTheDocumentOnlyInMultiDocumentMode) {
    WriteDocument("refused.vrt", PLAIN, bytesof("body"));
    testDocumentSetup.loadResult = 1;
    for (const bool multi : {false, true}) {
        getcmnapp()->Shell().bMultiDocAtStart = multi;
        auto document = Loose();
        EXPECT_EQ(document->OnOpenDocument(Path("refused.vrt")), multi);
        EXPECT_EQ(document->iLoadFailed, 1);
        EXPECT_FALSE(document->bHasContent);
        // Nothing was loaded, so the recount that follows a successful load must not take place.
        EXPECT_EQ(document->recounts, 0);
    }
    EXPECT_EQ(script.Texts(), std::vector<wxString>({"Body refused", "Body refused"}));
    script.passwords = {{"", "", true}};
    WriteDocument("locked.vrt", ENCRYPTED, bytesof("body"));
    // The loop ended with multi-document mode switched on, and this part relies on it: a cancelled
    // password is treated like any other failed load.
    auto document = Loose();
    EXPECT_TRUE(document->OnOpenDocument(Path("locked.vrt"))) << "multi-document mode";
    EXPECT_EQ(document->iLoadFailed, 1);
}

// Every damage gives its own message, an error that names the file and says it is damaged, and
// none opens.
TEST_F(DocumentFlow, DamagedFilesGiveTheirMessages) {
    const Bytes body = calculatedbody(2000, 10);
    const std::string damaged = "The file is damaged or incomplete.";
    // The placeholder is filled in with the path in the loop below, as the path is not known in
    // the table.
    const std::string readError = "Error reading the file\n\nFile: %s\nReason: " + damaged;
    const std::string failed =
        "Failed to read document from the file \"%s\".\n\nReason: " + damaged;
    // The offsets include the ten bytes of header. The first checksum starts at 10, in a
    // compressed file the deflate data starts at 14, and a BOTH file cut to 16 bytes ends inside
    // its second checksum. The last column separates failures that set iLoadFailed from those that
    // only make the opening return false.
    const struct {
        const char* what;
        ContainerForm form;
        std::function<void(Bytes&)> damage;
        std::function<void(TestDocumentSetup&)> setup;
        std::vector<PasswordAnswer> passwords;
        std::string message; // %s: the path
        int loadFailed;
    } cases[] = {
        {"blob checksum differs", ENCRYPTED, [](Bytes& d) { d[11] ^= 1; }, {}, {}, readError, 1},
        {"cut inside the checksums", BOTH, [](Bytes& d) { d.resize(16); }, {}, {}, readError, 1},
        {"blob too short",
         ENCRYPTED,
         [](Bytes& d) {
             // Header, blob checksum and eleven bytes of blob, one too few for the IV and the
             // payload checksum.
             d.resize(10 + 4 + 11);
             // The checksum is made to fit the shortened blob and stored with the low byte first,
             // so that the length is what the reader objects to.
             const uint32_t sum = getchecksum(d.data() + 14, 11);
             for (int i = 0; i < 4; ++i)
                 d[10 + i] = static_cast<unsigned char>(sum >> (8 * i));
         },
         {},
         {},
         readError,
         1},
        {"content checksum differs", COMPRESSED, [](Bytes& d) { d[10] ^= 1; }, {}, {}, failed, 0},
        {"content checksum differs under encryption",
         BOTH,
         [](Bytes& d) { d[10] ^= 1; },
         {},
         {{password, ""}},
         failed,
         0},
        {"deflate stream broken", COMPRESSED, [](Bytes& d) { d[14] = 0xFF; }, {}, {}, failed, 0},
        {"stream breaks while the body loads",
         COMPRESSED,
         [](Bytes&) {},
         [](TestDocumentSetup& s) { s.breakLoad = true; },
         {},
         failed,
         1},
        {"stream breaks while a plain body loads",
         PLAIN,
         [](Bytes&) {},
         [](TestDocumentSetup& s) { s.breakLoad = true; },
         {},
         "",
         0},
        {"not a document", PLAIN, [](Bytes& d) { d[0] = 'W'; }, {}, {}, "Not a test document", 1},
        {"header cut short", BOTH, [](Bytes& d) { d.resize(8); }, {}, {}, "Not a test document", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A whole, intact file is built for each case before the damage, so the changes do not add
        // up.
        Bytes file = joined(headerof(c.form), packed(c.form, body));
        c.damage(file);
        ASSERT_TRUE(writefile(Path("damaged.vrt"), file));
        testDocumentSetup = {};
        // Most cases leave the function empty, and calling an empty std::function throws.
        if (c.setup)
            c.setup(testDocumentSetup);
        // Assigned rather than added, so that an answer left unused by one case cannot serve the
        // next.
        script.passwords.assign(c.passwords.begin(), c.passwords.end());
        script.messages.clear();
        auto document = Loose();
        EXPECT_FALSE(document->OnOpenDocument(Path("damaged.vrt")));
        std::vector<wxString> expected;
        // An empty message in the table means that the case shows no box at all. Messages without
        // a placeholder come out of Format unchanged.
        if (!c.message.empty())
            expected.push_back(
                wxString::Format(wxString(c.message), wxString(Path("damaged.vrt"))));
        EXPECT_EQ(script.Texts(), expected);
        for (const ShownMessage& message : script.messages)
            EXPECT_EQ(message.caption, "Error");
        EXPECT_EQ(document->iLoadFailed, c.loadFailed);
    }
}

// Neither a missing file nor a folder can be opened for reading. The message must tell the two
// apart.
TEST_F(DocumentFlow, AFileThatCannotBeOpenedIsNamedWithTheReason) {
    ASSERT_TRUE(std::filesystem::create_directory(Path("folder.vrt")));
    const std::pair<const char*, const char*> cases[] = {
        {"missing.vrt", "The file was not found."},
        {"folder.vrt", "The name is that of a folder."},
    };
    for (const auto& [name, reason] : cases) {
        script.messages.clear();
        auto document = Loose();
        EXPECT_FALSE(document->OnOpenDocument(Path(name)));
        EXPECT_EQ(script.Texts(), std::vector<wxString>({"Sorry, could not open the file " +
                                                         Path(name) + ".\n\nReason: " + reason}))
            << name;
        // Stays 0, because it marks a document whose reading failed, and here reading did not
        // begin.
        EXPECT_EQ(document->iLoadFailed, 0);
    }
}

// The lines of the log that name the file.
std::vector<wxString> linesabout(const std::vector<wxString>& lines, const wxString& path) {
    // Keeps the order of the log, so that a test can compare sequences such as opened and then
    // closed.
    std::vector<wxString> about;
    for (const wxString& line : lines) {
        if (line.Contains(path))
            about.push_back(line);
    }
    return about;
}

// The log tells of a document once it was read. A file that could not be read is named with the
// message the user saw, and is never said to be opened or closed; in multi-document mode the
// document that stays behind closes without a word.
TEST_F(DocumentFlow, AFailedOpeningIsLoggedWithItsMessage) {
    WriteDocument("good.vrt", PLAIN, bytesof("body"));
    ASSERT_TRUE(writefile(Path("foreign.vrt"), bytesof("Wintrex")));
    WriteDocument("locked.vrt", ENCRYPTED, bytesof("body"));
    // Twelve bytes are the header and half of the four-byte blob checksum, so the reading breaks
    // off in the checksum.
    ASSERT_TRUE(writefile(Path("cut.vrt"), rangeof(readfile(Path("locked.vrt")), 0, 12)));
    // `kept` is false only for the missing file: a file that was never opened leaves no document
    // behind, even in multi-document mode.
    const struct {
        const char* name;
        bool cancelPassword;
        std::string reason; // %s: the path
        bool kept;          // by multi-document mode, marked to close
    } cases[] = {
        {"missing.vrt", false, ": Sorry, could not open the file %s. The file was not found.",
         false},
        {"foreign.vrt", false, ": Not a test document", true},
        {"locked.vrt", true, "", true},
        // "Error reading the file" is not said twice.
        {"cut.vrt", false, ": The file is damaged or incomplete.", true},
    };
    for (const bool multi : {false, true}) {
        getcmnapp()->Shell().bMultiDocAtStart = multi;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (multi ? " multi" : " single"));
            // The log keeps growing through all cases. Only the lines from this position on belong
            // to the current one.
            const size_t before = log.Lines().size();
            if (c.cancelPassword)
                script.passwords.push_back({"", "", true});
            wxDocument* document = Manager().CreateDocument(Path(c.name), wxDOC_SILENT);
            EXPECT_EQ(document != nullptr, multi && c.kept);
            // A document kept in multi-document mode is closed before the lines are collected, so
            // a "closed" line for it would be noticed.
            if (document)
                Manager().CloseDocument(document, true);
            const std::vector<wxString> lines(log.Lines().begin() + static_cast<long>(before),
                                              log.Lines().end());
            const wxString path = Path(c.name);
            // Exactly one line may name the file, with the reason behind it. After a cancelled
            // password there is no reason to give, and the line ends with the path.
            EXPECT_EQ(linesabout(lines, path),
                      std::vector<wxString>({"Error reading the file " + path +
                                             wxString::Format(wxString(c.reason), path)}));
        }
        // The counterpart for both modes: a file that was read gets one line on opening and one on
        // closing, in this order.
        const size_t before = log.Lines().size();
        wxDocument* good = Manager().CreateDocument(Path("good.vrt"), wxDOC_SILENT);
        ASSERT_NE(good, nullptr);
        Manager().CloseDocument(good, true);
        const std::vector<wxString> lines(log.Lines().begin() + static_cast<long>(before),
                                          log.Lines().end());
        EXPECT_EQ(linesabout(lines, Path("good.vrt")),
                  std::vector<wxString>({"File " + Path("good.vrt") + " opened",
                                         "File " + Path("good.vrt") + " closed"}));
    }
}

TEST_F(DocumentFlow, ThePasswordIsKeptForSavingAndForgottenOnClosing) {
    // Long and unusual enough that finding it in the file or the log could not be chance.
    const wxString secret = "Zebra-Quartz-4711";
    testDocumentSetup.body = calculatedbody(1000, 11);
    auto document = Loose();
    document->saveAsAnswers.push_back({Path("kept.vrt"), 3});
    script.passwords.push_back({secret, secret});
    ASSERT_TRUE(document->SaveAs());
    // The second save has no scripted answer left, so it succeeds only if the document still holds
    // the password.
    document->Modify(true);
    ASSERT_TRUE(document->Save()) << "saved again without asking";
    EXPECT_EQ(script.passwordTitles.size(), 1u);

    const Bytes file = readfile(Path("kept.vrt"));
    const wxScopedCharBuffer utf8 = secret.utf8_str();
    EXPECT_FALSE(holds(file, Bytes(utf8.data(), utf8.data() + utf8.length())));
    // The password must not appear in its wide form either, the way it lies in memory:
    // sizeof(wchar_t) bytes for each character, without the terminator.
    const std::wstring wide = secret.ToStdWstring();
    const auto* wideBytes = reinterpret_cast<const unsigned char*>(wide.data());
    EXPECT_FALSE(holds(file, Bytes(wideBytes, wideBytes + wide.size() * sizeof(wchar_t))));
    EXPECT_FALSE(log.Mentions(secret));

    // Loose() hands out a document that the test owns, so it still exists after Close and can be
    // asked to save once more.
    ASSERT_TRUE(document->Close());
    EXPECT_TRUE(log.Contains("File " + Path("kept.vrt") + " closed"));
    document->Modify(true);
    // The prompt is answered with a cancel. If Close had left the password in place, no prompt
    // would appear and the save would go through.
    script.passwords.push_back({"", "", true});
    EXPECT_FALSE(document->Save());
    EXPECT_EQ(script.passwordTitles.size(), 2u) << "the password was forgotten";
    EXPECT_EQ(script.Texts(), std::vector<wxString>({"Sorry, could not save this file.\n\nFile: " +
                                                     Path("kept.vrt")}));
}

TEST_F(DocumentFlow, SaveAsAsksForTheNewPasswordTwice) {
    const Bytes body = calculatedbody(800, 12);
    WriteDocument("first.vrt", ENCRYPTED, body);
    auto document = Loose();
    script.passwords = {{password, ""}};
    ASSERT_TRUE(document->OnOpenDocument(Path("first.vrt")));
    // The test document writes its setup's body, so the loaded one has to be put there for the
    // second file to hold the same content.
    document->setup.body = document->loaded;
    document->saveAsAnswers.push_back({Path("second.vrt"), 3});
    // A new password is entered twice, hence both values. Opening needs only the first.
    script.passwords = {{"other", "other"}};
    ASSERT_TRUE(document->SaveAs());
    // The second title shows that Save As asks even though the password from opening is still
    // known. Reusing it would lock the new file with a password the user did not choose for it.
    EXPECT_EQ(script.passwordTitles, std::vector<wxString>({"Decryption", "Encryption"}));
    const Bytes saved = readfile(Path("second.vrt"));
    UnpackStatus status;
    // Unpacked without the document, behind the ten bytes of header. Success with "other" proves
    // which password was used.
    EXPECT_EQ(unpacked(BOTH, rangeof(saved, 10, saved.size()), status, "other"), body);
    EXPECT_EQ(status, UnpackStatus::Ok);
}

// A document never saved reaches Save As from Save; the password entered for the failed first
// attempt is not taken without asking.
TEST_F(DocumentFlow, SaveAsAsksForThePasswordAlsoWhenSaveLeadsThere) {
    // The refused header makes the first attempt fail after its password was entered, so the
    // document keeps a password but has no file.
    testDocumentSetup.failHeader = true;
    auto document = Loose();
    document->saveAsAnswers = {{Path("first.vrt"), 2}, {Path("first.vrt"), 2}};
    script.passwords = {{password, password}, {"", "", true}};
    EXPECT_FALSE(document->SaveAs());
    document->setup.failHeader = false;
    document->Modify(true);
    // No file name was set by the failed attempt, so Save goes on to Save As and uses up the
    // second dialog answer and the second, cancelled prompt.
    EXPECT_FALSE(document->Save());
    EXPECT_EQ(script.passwordTitles, std::vector<wxString>({"Encryption", "Encryption"}));
    EXPECT_FALSE(wxFileExists(Path("first.vrt")));
}

// The document has a name and changes, so only the flag can hold the save back. It returns false
// before a dialog is shown or a file is created.
TEST_F(DocumentFlow, SaveDoesNothingWhileAToolWindowOpens) {
    auto document = Loose();
    document->SetFilename(Path("guarded.vrt"));
    document->Modify(true);
    document->bOpeningToolWindow = true;
    EXPECT_FALSE(document->Save());
    EXPECT_TRUE(document->saveAsQuestions.empty());
    EXPECT_TRUE(Files().empty());
}

TEST_F(DocumentFlow, ClosingLogsOnceAndASecondCloseAsksNothing) {
    auto document = Loose();
    document->SetFilename(Path("closed.vrt"));
    EXPECT_TRUE(document->Close());
    EXPECT_TRUE(document->bClosed);
    EXPECT_EQ(document->iRefreshOrigin, 0);
    // A changed document would normally ask about saving before it closes. Once bClosed is set,
    // the second Close returns true without a question or another log line.
    document->Modify(true);
    EXPECT_TRUE(document->Close());
    const wxString closed = "File " + Path("closed.vrt") + " closed";
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), closed), 1);
}

TEST_F(DocumentFlow, TheExampleOpensUnderItsFileNameAndSavingAsksForAName) {
    // With the nine bytes of the older header the example comes to 1427 bytes.
    const Bytes body = calculatedbody(1427 - 9, 13);
    testDocumentSetup.example = exampleof(body);
    // The name with the question mark is not a file on disk. It makes the document load the
    // example from its setup instead.
    auto* document =
        dynamic_cast<TestDocument*>(Manager().CreateDocument("123?.vrt", wxDOC_SILENT));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetTitle(), "example.vrt");
    EXPECT_EQ(document->GetFilename(), "example.vrt");
    EXPECT_EQ(document->loaded, body);
    // The version comes from the example's header. At 2171 there is no flags byte, so the body
    // starts right after the version.
    EXPECT_EQ(document->iFileVersion, 2171);
    // The example has a file name, so without this mark Save would write to "example.vrt"
    // directly. With it, the dialog comes up, and as no answer is scripted, Save returns false.
    document->iNeedsName = 1;
    EXPECT_FALSE(document->Save());
    EXPECT_EQ(document->saveAsQuestions.size(), 1u);
}

// The header is intact and the body breaks while loading. The message speaks of the example only
// and names no path, since the user did not choose a file.
TEST_F(DocumentFlow, AnUnreadableExampleIsReported) {
    testDocumentSetup.example = exampleof(bytesof("body"));
    testDocumentSetup.breakLoad = true;
    auto document = Loose();
    EXPECT_FALSE(document->OnOpenDocument("123?.vrt"));
    EXPECT_EQ(script.Texts(), std::vector<wxString>({"Sorry, error opening the example file"}));
}

TEST_F(DocumentFlow, ANewDocumentIsPreparedOrRefused) {
    auto* document = dynamic_cast<TestDocument*>(Manager().CreateDocument("", wxDOC_NEW));
    // The manager owns this document. The pointer must not be used after CloseDocuments below.
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->bHasContent);
    EXPECT_EQ(document->refreshes, 1);
    Manager().CloseDocuments(true);

    // Lets the preparation of the next new document fail. The manager must then return null and
    // keep no half-prepared document in its list.
    testDocumentSetup.initResult = false;
    EXPECT_EQ(Manager().CreateDocument("", wxDOC_NEW), nullptr);
    EXPECT_TRUE(log.Contains("No new documented was created."));
    EXPECT_TRUE(Manager().GetDocumentsVector().empty());
}

TEST_F(DocumentFlow, ADocumentTakesTheDefaultPdfSettingsUnlessItKeepsItsOwn) {
    // A reference to the settings of the whole application, so the changes below affect every
    // document made from here on. They are put back at the end of the test.
    PDFFORMAT& defaults = getcmnapp()->defaultPdfFormat;
    const PDFFORMAT saved = defaults;
    defaults.uiPaperSize = 4;
    defaults.adMargins[0] = 72;
    defaults.astrInfo[2] = "Author";
    const std::unique_ptr<TestDocument> document = Loose();
    EXPECT_TRUE(arePDFFORMATsequal(&document->pdfFormat, &defaults));
    EXPECT_EQ(document->pdfFormat.adMargins[0], 72);
    EXPECT_TRUE(document->bPdfCompression);
    EXPECT_FALSE(document->bKeepPdfFormat);
    EXPECT_TRUE(document->strPdfPassword.empty());

    // The default changes after the document was made. While bKeepPdfFormat is set,
    // UseDefaultPdfFormat must leave the document's font step at the 2 it got when it was created.
    defaults.uiFontStep = 5;
    document->bKeepPdfFormat = true;
    document->UseDefaultPdfFormat();
    EXPECT_EQ(document->pdfFormat.uiFontStep, 2u);
    // With the mark taken away, the same call copies the current defaults and the step becomes 5.
    document->bKeepPdfFormat = false;
    document->UseDefaultPdfFormat();
    EXPECT_EQ(document->pdfFormat.uiFontStep, 5u);
    // Reached even when a check above fails, because they are all expectations that let the test
    // run on. An assertion would return early and leave the changed defaults to later tests.
    defaults = saved;
}

} // namespace
