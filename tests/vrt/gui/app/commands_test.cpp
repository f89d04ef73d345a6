// The command line and the main frame's own commands in the running program, under Xvfb. Every
// test starts the whole application once, so each runs in a process of its own.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <utility>
#include <wx/button.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>

#include "cmn/core/cmncmdline.h"
#include "cmn/core/cmnids.h"
#include "cmn/core/cmnlog.h"
#include "cmn/gui/app/aboutbox.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/tools/numberentry.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/screengrab.h"
#include "tests/specialfiles.h"

namespace {

// One message box as the user sees it.
struct Message {
    wxString text;
    wxString caption;
    long style;
};

// Records the message boxes and answers each: questions with `answer`, the others with OK.
class MessageAnswerer : public wxModalDialogHook {
public:
    explicit MessageAnswerer(int answer = wxID_YES) : m_answer(answer) { Register(); }
    ~MessageAnswerer() override { Unregister(); }
    std::vector<Message> messages;

protected:
    int Enter(wxDialog* dialog) override {
        auto* message = dynamic_cast<wxMessageDialogBase*>(dialog);
        if (!message)
            return wxID_NONE;
        messages.push_back(
            {message->GetMessage(), message->GetTitle(), message->GetMessageDialogStyle()});
        return message->GetMessageDialogStyle() & wxYES_NO ? m_answer : wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    int m_answer;
};

// What the About box shows, read while it is open: its texts and the labels of its links in their
// order, and the colours of the web link and the e-mail link where it has them.
struct AboutContents {
    wxString title;
    std::vector<wxString> texts;
    wxString closeLabel;
    std::vector<wxColour> linkColours;
    int nestedBoxes = 0;
};

AboutContents readabout(const AboutDialog& about) {
    AboutContents contents{about.GetTitle(), {}, about.GetCloseButton()->GetLabel(), {}};
    for (const wxWindow* child : about.GetChildren()) {
        if (const auto* text = dynamic_cast<const wxStaticText*>(child))
            contents.texts.push_back(text->GetLabel());
        if (const auto* link = dynamic_cast<const HyperlinkLabel*>(child))
            contents.texts.push_back(link->GetLabel());
    }
    for (const HyperlinkLabel* link : {about.GetWebLink(), about.GetMailLink()}) {
        if (link)
            contents.linkColours.push_back(link->GetNormalColour());
    }
    return contents;
}

// Every address set, in the domain kept for tests.
const AboutAddresses everyAddress = {"www.pellaro.test", "service@pellaro.test", "www.lexaro.test"};

// Reads the About box when it opens and closes it; meanwhile chooses "&About" once more.
class AboutReader : public wxModalDialogHook {
public:
    AboutReader() { Register(); }
    ~AboutReader() override { Unregister(); }
    std::vector<AboutContents> boxes;

protected:
    int Enter(wxDialog* dialog) override {
        auto* about = dynamic_cast<AboutDialog*>(dialog);
        if (!about)
            return wxID_NONE;
        if (m_inBox) {
            ++boxes.back().nestedBoxes;
            return wxID_CANCEL;
        }
        EXPECT_EQ(g_frame->pAboutDialog, about);
        boxes.push_back(readabout(*about));
        m_inBox = true;
        wxCommandEvent again(wxEVT_MENU, wxID_ABOUT);
        g_frame->GetEventHandler()->ProcessEvent(again);
        m_inBox = false;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    bool m_inBox = false;
};

// The usage box's text, with the command line and why a file named on it was not opened.
wxString usagetext(const wxString& commandLine, const wxString& notOpened = "") {
    return "commands_gui_test [-h] [-f=xxx] ...\n\n"
           "-h\tHelp = this message\n"
           "-c\tDelete config file and quit the application.\n"
           "-f=xxx or \"-f=xxx\"  File xxx.vrt is opened.\n"
           "-l=xx\tLanguage (en, de, ...)\n"
           "-d/-n\tDark mode / Normal mode\n\n\n" +
           commandLine + (notOpened.empty() ? "" : "\n\n" + notOpened);
}

// Why the file was not found, named as the program looked for it.
wxString notfound(const wxString& file) {
    return "Sorry, could not open the file " + file + ".\n\nReason: The file was not found.";
}

TEST(Usage, AFileThatCannotBeOpenedShowsTheWholeCommandLineAndTheProgramGoesOn) {
    ConfigFolder folder;
    MessageAnswerer answerer;
    runapplication({"-f=missing", "-q"}, [&answerer] {
        ASSERT_EQ(answerer.messages.size(), 1u);
        EXPECT_EQ(answerer.messages[0].text,
                  usagetext("pellaro -f=missing -q ", notfound(wxGetCwd() + "/missing.vrt")));
        EXPECT_EQ(answerer.messages[0].caption, "Usage");
        EXPECT_TRUE(answerer.messages[0].style & wxICON_INFORMATION);
        ASSERT_NE(g_frame, nullptr);
        EXPECT_TRUE(g_frame->IsShown());
        EXPECT_FALSE(CmnParentFrame::m_frameWasClosed);
    });
    EXPECT_EQ(answerer.messages.size(), 1u);
    EXPECT_TRUE(folder.Keys().count("Settings"));
}

// The box ends with the command line and why the file was not opened also when the only fault is
// the file to open: an existing file of no known type named first, a missing file or a folder
// named by "-f=".
TEST(Usage, AnExistingFileOfAnotherTypeShowsTheCommandLine) {
    ConfigFolder folder;
    const wxString path = folder.Path("notes.txt");
    folder.Write("notes.txt", "Plain text, no pools system.\n");
    MessageAnswerer answerer;
    runapplication({path.ToStdString()}, [&answerer] {
        ASSERT_EQ(answerer.messages.size(), 1u);
        EXPECT_TRUE(manager()->GetDocumentsVector().empty());
    });
    ASSERT_EQ(answerer.messages.size(), 1u);
    EXPECT_EQ(answerer.messages[0].text,
              usagetext("pellaro " + path + " ",
                        "Sorry, could not open the file " + path +
                            ".\n\nReason: The program does not open files of this type."));
}

TEST(Usage, AMissingFileNamedAloneShowsTheCommandLine) {
    ConfigFolder folder;
    ASSERT_TRUE(wxMkdir(folder.Path("folder.vrt")));
    const std::pair<wxString, wxString> named[] = {
        {folder.Path("missing"), notfound(folder.Path("missing.vrt"))},
        {folder.Path("missing.vrt"), notfound(folder.Path("missing.vrt"))},
        {folder.Path("folder.vrt"), "Sorry, could not open the file " + folder.Path("folder.vrt") +
                                        ".\n\nReason: The name is that of a folder."},
    };
    for (const auto& [path, why] : named) {
        const wxString option = "-f=" + path;
        MessageAnswerer answerer;
        runapplication({option.ToStdString()}, [] {});
        ASSERT_EQ(answerer.messages.size(), 1u);
        EXPECT_EQ(answerer.messages[0].text, usagetext("pellaro " + option + " ", why));
    }
}

// In German the box says why in German.
TEST(Usage, AMissingFileIsToldInGerman) {
    ConfigFolder folder;
    MessageAnswerer answerer;
    runapplication({"-l=de", "-f=/missing.vrt"}, [] {});
    ASSERT_EQ(answerer.messages.size(), 1u);
    EXPECT_TRUE(answerer.messages[0].text.EndsWith(
        "pellaro -l=de -f=/missing.vrt \n\n" +
        wxString::FromUTF8("Die Datei /missing.vrt konnte leider nicht geöffnet werden.\n\n"
                           "Grund: Die Datei wurde nicht gefunden.")))
        << answerer.messages[0].text;
}

// The code becomes part of a folder path: only installed languages are taken.
TEST(Usage, ALanguageThatIsNotInstalledIsRefused) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    MessageAnswerer answerer;
    runapplication({"-L=../../tmp"}, [&answerer] {
        ASSERT_EQ(answerer.messages.size(), 1u);
        EXPECT_EQ(answerer.messages[0].text, usagetext("pellaro -L=../../tmp "));
    });
    EXPECT_EQ(folder.Keys().at("Language"), "en");
}

// Where the usage box shows each option and its meaning, read while the box is on the screen.
class UsageReader : public wxModalDialogHook {
public:
    UsageReader() { Register(); }
    ~UsageReader() override { Unregister(); }
    // The screen rectangles of each option's text and of its meaning's.
    std::vector<std::pair<wxRect, wxRect>> rows;
    int boxes = 0;
    // The name of the box's picture.
    wxString picture;

protected:
    int Enter(wxDialog* dialog) override {
        auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
        if (!box)
            return wxID_NONE;
        return m_onScreen.Run(*box, [this, box] {
            ++boxes;
            for (const UsageOption& option : usageoptions(0))
                rows.emplace_back(Shown(*box, option.option), Shown(*box, option.meaning));
            savescreenshot(box, picture);
            onscreen::end(*box, wxID_OK);
        });
    }
    void Exit(wxDialog* dialog) override { m_onScreen.Ended(dialog); }

private:
    // Where the box shows the text; an empty rectangle where it does not show it as a text of
    // its own.
    static wxRect Shown(const wxWindow& box, const wxString& text) {
        for (const wxWindow* child : box.GetChildren())
            if (const auto* label = dynamic_cast<const wxStaticText*>(child);
                label && label->GetLabel() == text)
                return label->GetScreenRect();
        return wxRect();
    }
    OnScreenAnswers m_onScreen;
};

// The usage box sets the options as a table: every meaning starts at one place, right of the
// widest option, in any language.
void usagetable(const std::string& language) {
    ConfigFolder folder;
    UsageReader reader;
    reader.picture = "usage-" + language;
    runapplication({"-l=" + language, "-q"}, [&reader] {
        ASSERT_EQ(reader.boxes, 1);
        ASSERT_EQ(reader.rows.size(), 5u);
        const int meanings = reader.rows.front().second.x;
        for (const auto& [option, meaning] : reader.rows) {
            EXPECT_FALSE(option.IsEmpty());
            EXPECT_FALSE(meaning.IsEmpty());
            EXPECT_EQ(meaning.x, meanings);
            EXPECT_EQ(option.x, reader.rows.front().first.x);
            EXPECT_LT(option.GetRight(), meanings);
        }
    });
}

TEST(Usage, TheMeaningsOfTheOptionsStartAtOnePlaceInEnglish) {
    usagetable("en");
}

TEST(Usage, TheMeaningsOfTheOptionsStartAtOnePlaceInGerman) {
    usagetable("de");
}

TEST(DeleteConfig, YesDeletesTheFileAndNothingIsWrittenAtExit) {
    ConfigFolder folder;
    folder.Store("Language=en\nfile1=/tmp/recent.vrt\n");
    MessageAnswerer answerer(wxID_YES);
    runapplication({"-C"}, [] { EXPECT_TRUE(CmnParentFrame::m_frameWasClosed); });
    ASSERT_EQ(answerer.messages.size(), 2u);
    EXPECT_EQ(answerer.messages[0].text, "Do you really want to delete\nthe config file?");
    EXPECT_EQ(answerer.messages[0].caption, "Confirmation");
    EXPECT_TRUE(answerer.messages[0].style & wxICON_QUESTION);
    EXPECT_EQ(answerer.messages[1].text, "config file successfully deleted");
    EXPECT_EQ(answerer.messages[1].caption, "Pellaro");
    EXPECT_FALSE(wxFileExists(folder.File()));
}

// Cancels the dialogs that are no message boxes: the first run's question for the translator,
// which a configuration that cannot be read asks.
class DialogCanceller : public wxModalDialogHook {
public:
    DialogCanceller() { Register(); }
    ~DialogCanceller() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override {
        return dynamic_cast<wxMessageDialogBase*>(dialog) ? wxID_NONE : wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// A configuration that cannot be deleted, here a folder or a FIFO in its file's place, is told
// with the file and the system's reason, in a box titled as every error box, and stays.
TEST(DeleteConfig, AFileThatCannotBeDeletedIsToldWithItsReason) {
    for (const auto& [kind, reason] :
         {std::pair{SpecialFile::folder, "The name is that of a folder."},
          std::pair{SpecialFile::fifo, "The name is that of a named pipe (FIFO)."}}) {
        ConfigFolder folder;
        ASSERT_TRUE(wxRemoveFile(folder.File()));
        ASSERT_TRUE(makespecialfile(folder.File().ToStdString(), kind));
        const FileIdentity thing = fileidentity(folder.File().ToStdString());
        MessageAnswerer answerer(wxID_YES);
        const DialogCanceller canceller;
        runapplication({"-c"}, [] { EXPECT_TRUE(CmnParentFrame::m_frameWasClosed); });
        ASSERT_GE(answerer.messages.size(), 2u);
        const Message& told = answerer.messages.back();
        EXPECT_EQ(told.text, "Error deleting the config file\n\nFile: " + folder.File() +
                                 "\nReason: " + reason);
        EXPECT_EQ(told.caption, "Error");
        EXPECT_TRUE(told.style & wxICON_ERROR);
        EXPECT_EQ(fileidentity(folder.File().ToStdString()), thing);
    }
}

// A link in the configuration's place that leads nowhere or round in a circle is deleted as a
// link to a file is: the deletion told is the one that happened.
TEST(DeleteConfig, ALinkThatLeadsNowhereOrRoundInACircleIsDeleted) {
    for (const char* contents : {"missing.conf", "Pellaro.conf"}) {
        ConfigFolder folder;
        ASSERT_TRUE(wxRemoveFile(folder.File()));
        ASSERT_EQ(symlink(contents, folder.File().fn_str()), 0);
        MessageAnswerer answerer(wxID_YES);
        const DialogCanceller canceller;
        runapplication({"-c"}, [] { EXPECT_TRUE(CmnParentFrame::m_frameWasClosed); });
        ASSERT_GE(answerer.messages.size(), 2u);
        EXPECT_EQ(answerer.messages.back().text, "config file successfully deleted") << contents;
        EXPECT_FALSE(
            wxFileName::Exists(folder.File(), wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW))
            << contents;
    }
}

TEST(DeleteConfig, NoKeepsEverySettingAndTheProgramRuns) {
    ConfigFolder folder;
    folder.Store("Language=en\nfile1=/tmp/recent.vrt\n");
    MessageAnswerer answerer(wxID_NO);
    runapplication({"-c"}, [] {
        ASSERT_NE(g_frame, nullptr);
        EXPECT_TRUE(g_frame->IsShown());
    });
    ASSERT_EQ(answerer.messages.size(), 1u);
    const auto keys = folder.Keys();
    EXPECT_EQ(keys.at("Language"), "en");
    EXPECT_EQ(keys.at("file1"), "/tmp/recent.vrt");
    EXPECT_TRUE(keys.count("Settings"));
}

TEST(Commands, DedicationShowsItsMessage) {
    ConfigFolder folder;
    runapplication({}, [] {
        MessageAnswerer answerer;
        choose(ID_DEDICATION);
        ASSERT_EQ(answerer.messages.size(), 1u);
        EXPECT_EQ(answerer.messages[0].text,
                  "Special Compilation for\nall translators\npresented with best wishes\nby "
                  "Orvellan");
        EXPECT_EQ(answerer.messages[0].caption, "Dedication");
        EXPECT_TRUE(answerer.messages[0].style & wxICON_INFORMATION);
        // The busy flag is cleared again.
        choose(ID_DEDICATION);
        EXPECT_EQ(answerer.messages.size(), 2u);
    });
}

TEST(Commands, ExampleOpensTheStoredExampleOutsideTheRecentFiles) {
    ConfigFolder folder;
    runapplication({}, [] {
        MessageAnswerer answerer;
        choose(ID_EXAMPLE);
        EXPECT_TRUE(answerer.messages.empty());
        CmnDocManager* manager = wxGetApp().GetDocManager();
        ASSERT_EQ(manager->GetDocumentsVector().size(), 1u);
        EXPECT_EQ(manager->GetFileHistory()->GetCount(), 0u);
    });
}

// Index 6 is appended straight after index 5; anything unknown preselects the first type.
TEST(Commands, ImportOffersSevenTypesAndPreselectsTheRememberedOne) {
    ConfigFolder folder;
    folder.Store("TextFileImport=Totocalcio\n");
    runapplication({}, [] {
        FileDialogCanceller answerer;
        choose(ID_IMPORT_TEXT);
        ASSERT_EQ(answerer.dialogs.size(), 1u);
        EXPECT_EQ(answerer.dialogs[0].title, "Import Text File");
        EXPECT_EQ(answerer.dialogs[0].wildcard,
                  "Text File [1X2, 102, 1N2] (*.txt)|*.txt|"
                  "Reversed Text File [1X2, 102, 1N2] (*.txt)|*.txt|"
                  "Text File [310] (*.txt)|*.txt|Reversed Text File [310] (*.txt)|*.txt|"
                  "Text File [123] (*.txt)|*.txt|Reversed Text File [123] (*.txt)|*.txt|"
                  "Totocalcio (*.col)|*.col");
        EXPECT_EQ(answerer.dialogs[0].filterIndex, 6);
        EXPECT_TRUE(answerer.dialogs[0].style & wxFD_FILE_MUST_EXIST);
        EXPECT_TRUE(wxGetApp().GetDocManager()->GetDocumentsVector().empty());

        const std::vector<std::pair<wxString, int>> remembered{
            {"nx", 0},
            {"Text File", 0},
            {"Reversed Text File", 1},
            {"Text File [310]", 2},
            {"Reversed Text File [310]", 3},
            {"Text File [123]", 4},
            {"Reversed Text File [123]", 5},
            {"Totocalcio", 6},
            {"totocalcio", 0},
        };
        for (const auto& [name, expected] : remembered) {
            wxGetApp().Shell().strTextFileImport = name;
            int index = -1;
            g_frame->ChooseImportType(index);
            EXPECT_EQ(index, expected) << name;
        }
    });
}

// The toolkit's file dialog gives its chosen path only when the user has chosen it, so a test
// can only cancel it: the stored format stays as it was.
TEST(Commands, ACancelledTicketFormatChoiceKeepsTheStoredFormat) {
    ConfigFolder folder;
    folder.Store("Ticketformat=/tmp/old.vrx\n");
    runapplication({}, [] {
        FileDialogCanceller answerer;
        choose(ID_SELECT_TICKET_FORMAT);
        ASSERT_EQ(answerer.dialogs.size(), 1u);
        EXPECT_EQ(answerer.dialogs[0].title, "Choose a Ticketformat file");
        EXPECT_EQ(answerer.dialogs[0].wildcard, "Ticketformat (*.vrx)|*.vrx");
        EXPECT_EQ(wxGetApp().Calculator().strTicketFormat, "/tmp/old.vrx");
        EXPECT_FALSE(logtext().Contains("Format file")) << logtext();
        // The busy flag is cleared again.
        choose(ID_SELECT_TICKET_FORMAT);
        EXPECT_EQ(answerer.dialogs.size(), 2u);
    });
    EXPECT_EQ(folder.Keys().at("Ticketformat"), "/tmp/old.vrx");
}

// The file holds the log's lines as the log window shows them, in UTF-8, from the first byte on.
// "Save Log..." has the log frame write the file chosen in its dialog.
TEST(Log, SaveLogWritesExactlyTheLinesInUtf8) {
    ConfigFolder folder;
    const wxString path = folder.Path("saved log.txt");
    runapplication({}, [path] {
        logmessage(wxString::FromUTF8("Größe – “%s” ✓"), wxString::FromUTF8("Ünïcode"));
        choose(ID_SHOW_LOG);
        LogFrame* frame = wxGetApp().GetLogWindow()->GetFrame();
        ASSERT_TRUE(frame->IsShown());
        MessageRecorder recorder;
        frame->WriteToFile(path);
        EXPECT_TRUE(recorder.messages.empty());

        wxFile file(path);
        ASSERT_TRUE(file.IsOpened());
        std::string bytes(file.Length(), '\0');
        ASSERT_EQ(file.Read(bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        EXPECT_NE(wxMBConvStrictUTF8().ToWChar(nullptr, 0, bytes.data(), bytes.size()),
                  wxCONV_FAILED);
        const wxString text = wxString::FromUTF8(bytes);
        EXPECT_EQ(text, logtext());
        EXPECT_TRUE(text.BeforeFirst('\n').EndsWith(": Start of the application")) << bytes;
        EXPECT_TRUE(text.EndsWith(wxString::FromUTF8(": Größe – “Ünïcode” ✓\n"))) << bytes;
    });
}

// The box's name, version, build date and credits, which read alike in every language.
void expectprogramnamed(const AboutContents& box) {
    ASSERT_GE(box.texts.size(), 4u);
    EXPECT_EQ(box.texts[0], "Pellaro 2 for Translators");
    EXPECT_EQ(box.texts[1], "v. 2.20.0 for Linux (64-bit)");
    EXPECT_EQ(box.texts[2], "Build Date: 2023-08-15");
}
const wxString credits = "This Software uses " wxVERSION_STRING
                         ",\ncovered by the wxWindows Library Licence\n(see \"wxWindows "
                         "licence\" in the Online-Help)\nand Lexaro 1.4.6";

// The box names the addresses that the build sets, each after its label and as a blue link, and
// no other: a build that sets none shows no link and no placeholder address. The translation
// editor's project address stands after its version where it is set.
TEST(About, ShowsTheProgramAndBlueLinksAndOpensOnlyOnce) {
    ConfigFolder folder;
    runapplication({"-n"}, [] {
        AboutReader reader;
        choose(wxID_ABOUT);
        ASSERT_EQ(reader.boxes.size(), 1u);
        const AboutContents& box = reader.boxes[0];
        EXPECT_EQ(box.title, "About");
        EXPECT_EQ(box.closeLabel, "&Close");
        EXPECT_EQ(box.nestedBoxes, 0);
        expectprogramnamed(box);
        const auto expected = [](const AboutAddresses& set) {
            std::vector<wxString> texts = {credits + (set.translationProject.empty()
                                                          ? ""
                                                          : " (" + set.translationProject + ")")};
            if (!set.web.empty())
                texts.insert(texts.end(), {"Web:", set.web});
            if (!set.mail.empty())
                texts.insert(texts.end(), {"E-Mail:", set.mail});
            return texts;
        };
        const AboutAddresses built = {PELLARO_TEST_WEB_ADDRESS, PELLARO_TEST_SERVICE_EMAIL,
                                      PELLARO_TEST_LEXARO_PROJECT_ADDRESS};
        EXPECT_EQ(std::vector<wxString>(box.texts.begin() + 3, box.texts.end()), expected(built));
        for (const wxString& text : box.texts)
            EXPECT_FALSE(text.Contains("example.")) << text;
        EXPECT_EQ(box.linkColours.size(),
                  (built.web.empty() ? 0u : 1u) + (built.mail.empty() ? 0u : 1u));

        for (const AboutAddresses& set : {everyAddress, AboutAddresses{}}) {
            const AboutContents made = readabout(AboutDialog(g_frame, "About", set));
            EXPECT_EQ(std::vector<wxString>(made.texts.begin() + 3, made.texts.end()),
                      expected(set));
            EXPECT_EQ(made.linkColours,
                      std::vector<wxColour>(set.web.empty() ? 0 : 2, wxColour(0, 0, 255)));
        }
        // Closed, the box lets go of the frame: the next command opens it again.
        EXPECT_EQ(g_frame->pAboutDialog, nullptr);
        choose(wxID_ABOUT);
        EXPECT_EQ(reader.boxes.size(), 2u);
    });
}

// In German only the button speaks German: the name, version, build date and credits read as in
// English.
TEST(About, InGermanOnlyTheButtonIsTranslated) {
    ConfigFolder folder;
    runapplication({"-l=de"}, [] {
        const AboutContents box = readabout(AboutDialog(g_frame, "About", AboutAddresses{}));
        EXPECT_EQ(box.closeLabel, wxString::FromUTF8("&Schließen"));
        expectprogramnamed(box);
        EXPECT_EQ(box.texts.back(), credits);
    });
}

TEST(About, LinksAreRedInDarkMode) {
    ConfigFolder folder;
    runapplication({"-d"}, [] {
        EXPECT_EQ(readabout(AboutDialog(g_frame, "About", everyAddress)).linkColours,
                  std::vector<wxColour>(2, wxColour(255, 0, 0)));
    });
}

TEST(About, NothingOpensWhileTheFrameIsNeutralised) {
    ConfigFolder folder;
    runapplication({}, [] {
        AboutReader reader;
        MessageAnswerer answerer;
        g_frame->Neutralize(true);
        choose(wxID_ABOUT);
        choose(ID_DEDICATION);
        g_frame->Neutralize(false);
        EXPECT_TRUE(reader.boxes.empty());
        EXPECT_TRUE(answerer.messages.empty());
        choose(wxID_ABOUT);
        EXPECT_EQ(reader.boxes.size(), 1u);
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
