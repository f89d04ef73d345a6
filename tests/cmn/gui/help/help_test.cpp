// The help under Xvfb: every topic that a window asks for opens its page of the English book, and
// of the German book while the program runs in German; F1 opens a page of its own in every window
// with a help key; the menu paths the pages name; the help window's commands in the Help menu; its
// entry in the window list; the choice of the help language; a missing book. Every test starts the
// whole application once, so each runs in a process of its own.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/html/helpdata.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/regex.h>
#include <wx/splitter.h>
#include <wx/sstream.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/aboutbox.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnlogwindow.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/previewframe.h"
#include "cmn/gui/help/helpsettings.h"
#include "cmn/gui/pdfsettings/pdfdefaultsframe.h"
#include "cmn/gui/tools/moreoptions.h"
#include "cmn/lang/languagedialog.h"
#include "tests/cmn/gui/help/helpbook.h"
#include "tests/gui/answerwatch.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/languagesteps.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/toolkitwarnings.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/windowmanager.h"
#include "tests/gui/windowtexts.h"
#include "translation/editor/edframe.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/gui/document/championexportdialog.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/formatids.h"
#include "vrt/gui/settings/optionsframe.h"
#include "vrt/gui/settings/poolingframe.h"

namespace {

// Every topic a window asks for, with the title of its page in the German book.
struct Topic {
    const char* name;
    const char* german;
};
const std::vector<Topic> topics{
    {"Input", "Eingabe"},
    {"Options", "Optionen"},
    {"Menu Preferences", "Menü Einstellungen"},
    {"Pooling", "Pooling"},
    {"Over- and Underbetting", "Über- und Unterwetten"},
    {"Conditions", "Bedingungen"},
    {"Standard Filter", "Standard-Filter"},
    {"Professional Filter", "Profi-Filter"},
    {"Calculate", "Berechnen"},
    {"Charts", "Diagramme"},
    {"Decimation", "Dezimierung"},
    {"Statistics", "Statistik"},
    {"Potential", "Potenzial"},
    {"Print Tickets", "Tippscheine drucken"},
    {"Ticket Numbers", "Tippschein-Nummern"},
    {"Extra Marks", "Zusatzkreuze"},
    {"PDF File Format", "PDF-Bericht"},
    {"More Options", "Weitere Optionen"},
    {"Wanted: Translators", "Übersetzer gesucht"},
    {"wxWindows licence", "wxWindows-Lizenz"},
    {"Main Window", "Hauptfenster"},
    {"Default Options", "Standard-Optionen"},
    {"Default Pooling Options", "Standard-Pooling-Optionen"},
    {"Default Conditions", "Standard-Bedingungen"},
    {"Default PDF Options", "Standard-PDF-Einstellungen"},
    {"Format Editor", "Format-Editor"},
    {"Default Extra Marks", "Standard-Zusatzkreuze"},
    {"Print and Print Preview", "Drucken und Druckvorschau"},
    {"Log", "Protokoll"},
    {"Password", "Passwort"},
    {"Text Import and Export", "Textdateien importieren und exportieren"},
    {"Translation Editor", "Übersetzungseditor"}};

const wxString restart = "Please restart the application\nto apply the selected language.";
// The help-language dialog's question: from the menu it only asks; at the help's start-up, when
// the language in use has no help book, it says so.
const wxString helpQuestion = "Please select the language\nfor the online help.";
const wxString germanHelpQuestion =
    wxString::FromUTF8("Bitte wählen Sie die Sprache\nder Online-Hilfe.");
const wxString germanNoBook =
    wxString::FromUTF8("Die Online-Hilfe ist in der aktuellen Sprache\nnoch nicht verfügbar. "
                       "Bitte wählen Sie\ndie Sprache der Online-Hilfe.");

// The text of the dialog's label.
wxString questionof(const wxDialog& dialog) {
    for (const wxWindow* child : dialog.GetChildren())
        if (const auto* text = dynamic_cast<const wxStaticText*>(child))
            return text->GetLabel();
    return "";
}

std::vector<wxString> indexnames() {
    std::vector<wxString> names;
    const wxHtmlHelpDataItems& index =
        wxGetApp().GetHelpController()->GetHelpData()->GetIndexArray();
    for (size_t i = 0; i < index.size(); ++i)
        names.push_back(index[i].name);
    return names;
}

TEST(Help, EveryTopicOpensItsPageInTheEnglishBook) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({}, [] {
        wxGetApp().ShowHelp("");
        ASSERT_NE(helpframe(), nullptr);
        EXPECT_EQ(shownpage(), "Pellaro Help");
        const std::vector<wxString> index = indexnames();
        for (const Topic& topic : topics) {
            wxGetApp().ShowHelp(topic.name);
            EXPECT_EQ(shownpage(), topic.name);
            EXPECT_EQ(std::count(index.begin(), index.end(), topic.name), 1) << topic.name;
        }
    });
}

// A German book in the data directory: the German program takes German help without asking, and
// every topic opens its German page.
TEST(Help, EveryTopicOpensItsPageInTheGermanBookWithoutAsking) {
    ConfigFolder folder;
    DialogSteps steps;
    runapplication({"-l=de"}, [&steps] {
        wxGetApp().ShowHelp("");
        ASSERT_NE(helpframe(), nullptr);
        EXPECT_EQ(shownpage(), "Pellaro-Hilfe");
        const wxHtmlBookRecArray& books =
            wxGetApp().GetHelpController()->GetHelpData()->GetBookRecArray();
        ASSERT_EQ(books.size(), 1u);
        EXPECT_TRUE(books[0].GetBasePath().Contains("/de/vrthelp.htb")) << books[0].GetBasePath();
        const std::vector<wxString> index = indexnames();
        for (const Topic& topic : topics) {
            const wxString german = wxString::FromUTF8(topic.german);
            wxGetApp().ShowHelp(topic.name);
            EXPECT_EQ(shownpage(), german) << topic.name;
            EXPECT_EQ(std::count(index.begin(), index.end(), german), 1) << topic.name;
        }
        EXPECT_EQ(steps.dialogs, 0);

        // The help language chosen from the menu: the German help is there, and the dialog only
        // asks for the language.
        steps.work = [](wxDialog& dialog) {
            EXPECT_EQ(questionof(dialog), germanHelpQuestion);
            dialog.EndModal(wxID_CANCEL);
        };
        choose(ID_HELP_LANGUAGE);
        EXPECT_EQ(steps.dialogs, 1);
    });
    EXPECT_EQ(folder.Keys().at("HelpLanguage"), "de");
}

// Every path sign of the text, with a few words before and after, whose path the menus lack.
std::vector<wxString> missingpaths(const wxMenuBar& bar, const wxString& text) {
    std::vector<wxString> missing;
    size_t sign = text.find(PATH_SIGN);
    while (sign != wxString::npos) {
        PathPlace place{sign, sign + PATH_SIGN.size()};
        if (!pathitem(bar, text, sign, &place)) {
            const size_t from = sign > 30 ? sign - 30 : 0;
            missing.push_back(text.substr(from, place.end + 30 - from));
        }
        sign = text.find(PATH_SIGN, std::max(place.end, sign + PATH_SIGN.size()));
    }
    return missing;
}

// The translators' page names every test of the Translation menu by the name in its label
// ("Test 'start with argument -c' (6)", in German quotation marks "Test „Start mit Argument -c“
// (6)").
void expecttranslationtests(const wxMenuBar& bar, const wxString& book) {
    const wxString page = pagetexts(book).at("translators.html");
    wxMenu* translation = nullptr;
    ASSERT_NE(bar.FindItem(7503, &translation), nullptr);
    int tests = 0;
    for (const wxMenuItem* item : translation->GetMenuItems()) {
        const auto name = matches(wxString::FromUTF8("^Test ['„](.*)['“] \\([0-9]+\\)$"),
                                  item->GetItemLabelText());
        if (name.empty())
            continue;
        ++tests;
        EXPECT_TRUE(page.Contains(name[0][0])) << name[0][0];
    }
    EXPECT_EQ(tests, 6);
}

// Every menu path of the book's pages is a path of the main frame's menus.
void expectmenupaths(const wxString& book) {
    const wxMenuBar* bar = g_frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const std::map<wxString, wxString> pages = pagetexts(book);
    ASSERT_GT(pages.size(), 20u);
    int paths = 0;
    for (const auto& [name, text] : pages) {
        paths += static_cast<int>(text.Freq(PATH_SIGN[0]));
        for (const wxString& path : missingpaths(*bar, text))
            ADD_FAILURE() << name << ": \"" << path << "\"";
    }
    EXPECT_GT(paths, 20);
}

TEST(Help, EveryMenuPathOfTheEnglishPagesIsInTheMenus) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({}, [] {
        expectmenupaths("vrthelp.htb");
        expecttranslationtests(*g_frame->GetMenuBar(), "vrthelp.htb");
    });
}

TEST(Help, EveryMenuPathOfTheGermanPagesIsInTheGermanMenus) {
    ConfigFolder folder;
    runapplication({"-l=de"}, [] {
        ASSERT_EQ(g_frame->GetMenuBar()->GetMenuLabelText(1), "Bearbeiten");
        expectmenupaths("de/vrthelp.htb");
        expecttranslationtests(*g_frame->GetMenuBar(), "de/vrthelp.htb");
    });
}

// The German book reads as one book: every page's heading is its title, the contents and every
// link name a page by that title, and program texts stand in German quotation marks (only the
// licence's legal text, quoted as it is, keeps English ones); no page holds a wording that reads
// wrong to a German player.
TEST(Help, TheGermanBookNamesEveryPageByItsTitleAndQuotesInGerman) {
    ConfigFolder folder;
    runapplication({}, [] {
        const std::map<wxString, wxString> files = bookfiles("de/vrthelp.htb");
        std::map<wxString, wxString> titles;
        for (const auto& [name, html] : files)
            for (const auto& title : matches("<title>([^<]*)</title>", html))
                titles[name] = title[0];
        ASSERT_EQ(titles.size(), 40u);
        for (const auto& [name, html] : files) {
            for (const auto& heading : matches("<h2>([^<]*)</h2>", html))
                EXPECT_EQ(heading[0], titles.at(name)) << name;
            for (const auto& link : matches("<a href=\"([^\"]*)\">([^<]*)</a>", html))
                EXPECT_EQ(link[1], titles.at(link[0])) << name << " -> " << link[0];
        }
        const auto contents = matches("<param name=\"Name\" value=\"([^\"]*)\">[[:space:]]*"
                                      "<param name=\"Local\" value=\"([^\"]*)\">",
                                      files.at("vrthelp.hhc"));
        EXPECT_EQ(contents.size(), titles.size());
        for (const auto& entry : contents)
            EXPECT_EQ(entry[0], titles.at(entry[1])) << entry[1];
        for (const auto& [name, text] : pagetexts("de/vrthelp.htb"))
            if (name != "licence.html") {
                EXPECT_FALSE(text.Contains("\"")) << name;
                EXPECT_EQ(germanwordings({{name, text}}), std::vector<wxString>{});
            }
    });
}

// No book of German: the first request asks for a help language; the topics are found through
// the help-topic catalog.
TEST(Help, RunningGermanAsksForTheHelpLanguageAndFindsTheTopics) {
    ConfigFolder folder;
    DataFolder data;
    for (const char* name : {"vrthelp.htb", "help_id.mo", "de/wxstd.mo", "de/vrt.mo"})
        data.Copy(name);
    DialogSteps steps;
    runapplication(
        {"-l=de"},
        [&steps] {
            wxGetApp().ShowHelp("Statistics");
            EXPECT_EQ(steps.dialogs, 1) << "closed without a choice";
            EXPECT_EQ(helpframe(), nullptr);
            EXPECT_FALSE(wxGetApp().IsHelpStarted());

            steps.work = [](wxDialog& dialog) {
                auto* language = dynamic_cast<HelpLanguageDialog*>(&dialog);
                ASSERT_NE(language, nullptr);
                EXPECT_EQ(language->GetTitle(), "Pellaro");
                EXPECT_EQ(questionof(*language), germanNoBook);
                EXPECT_EQ(language->Box()->GetLabel(), "Online-Hilfe");
                EXPECT_EQ(language->Box()->GetId(), ID_HELP_LANGUAGE_CHOICES);
                ASSERT_EQ(language->Buttons().size(), 1u);
                EXPECT_EQ(language->Buttons()[0]->GetLabel(), "English (Englisch)");
                pointat(language);
                press(WXK_RETURN);
            };
            wxGetApp().ShowHelp("Statistics");
            EXPECT_EQ(steps.dialogs, 2);
            EXPECT_EQ(shownpage(), "Statistics");
            wxGetApp().ShowHelp("Wanted: Translators");
            EXPECT_EQ(shownpage(), "Wanted: Translators");
            EXPECT_EQ(steps.dialogs, 2) << "asked once";
            EXPECT_TRUE(steps.messages.empty());
        },
        usedata(data));
    EXPECT_EQ(folder.Keys().at("HelpLanguage"), "en");
}

// The main frame's help command shows the topic of the window the user works in: the main
// window's own page when no other window is active.
TEST(Help, TheHelpCommandShowsTheTopicOfTheActiveWindow) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        WindowMenuManager* windows = wxGetApp().GetWindowMenuManager();
        struct WindowTopic {
            int command;
            int window;
            const char* topic;
        };
        const std::vector<WindowTopic> windowTopics{
            {ID_CONDITIONS, 7578, "Conditions"},
            {ID_INPUT, 7566, "Input"},
            {ID_STANDARD_FILTER, 7572, "Standard Filter"},
            {ID_PROFESSIONAL_FILTER, 7573, "Professional Filter"},
            {ID_OPTIONS, 7468, "Options"},
            {ID_POOLING, 7569, "Pooling"},
            {ID_OVERBETTING, 7567, "Over- and Underbetting"},
        };
        for (const WindowTopic& w : windowTopics) {
            windows->ActivateFrame(nullptr);
            choose(w.command);
            auto* window = dynamic_cast<wxFrame*>(wxWindow::FindWindowById(w.window));
            ASSERT_NE(window, nullptr) << w.topic;
            activate(window, true);
            choose(wxID_HELP_CONTENTS);
            EXPECT_EQ(shownpage(), w.topic);
        }
        windows->ActivateFrame(nullptr);
        choose(wxID_HELP_CONTENTS);
        EXPECT_EQ(shownpage(), "Main Window");
    });
}

// F1 in a window of the German program opens that window's page of the German book, as a user
// sees it in the help window.
TEST(Help, F1InAWindowOfTheGermanProgramOpensItsGermanPage) {
    ConfigFolder folder;
    DialogSteps steps;
    runapplication({"-l=de"}, [&steps] {
        ASSERT_NE(openexample(), nullptr);
        struct WindowPage {
            int command;
            int window;
            const char* page;
        };
        const std::vector<WindowPage> windowPages{
            {ID_CONDITIONS, 7578, "Bedingungen"},
            {ID_OPTIONS, 7468, "Optionen"},
            {ID_CHARTS, 7580, "Diagramme"},
        };
        for (const WindowPage& w : windowPages) {
            choose(w.command);
            auto* window = dynamic_cast<wxFrame*>(wxWindow::FindWindowById(w.window));
            ASSERT_NE(window, nullptr) << w.page;
            window->Raise();
            pointat(window);
            press(WXK_F1);
            EXPECT_EQ(shownpage(), w.page);
            window->Close();
            settle();
        }
        EXPECT_EQ(steps.dialogs, 0);
    });
}

// The file types that a page names ("the file type "Ticket"", "den Dateityp „verschlüsselt“ oder
// „komprimiert+verschlüsselt“"), each as "page: type".
std::vector<wxString> quotedfiletypes(const wxString& book, const wxString& pattern,
                                      const wxString& quote) {
    std::vector<wxString> types;
    for (const auto& [name, text] : pagetexts(book))
        for (const auto& named : matches(pattern, text))
            for (const auto& type : matches(quote, named[0]))
                types.push_back(name + ": " + type[0]);
    return types;
}

// Notes the file types of every file dialog and cancels it.
class FileDialogTypes : public wxModalDialogHook {
public:
    FileDialogTypes() { Register(); }
    ~FileDialogTypes() override { Unregister(); }

    std::vector<wxString> wildcards;

protected:
    int Enter(wxDialog* dialog) override {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files)
            return wxID_NONE;
        wildcards.push_back(files->GetWildcard());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// The names of the file types that the file dialogs of the File menu offer.
std::set<wxString> offeredfiletypes() {
    std::set<wxString> offered;
    FileDialogTypes dialogs;
    for (const int command :
         {int{wxID_OPEN}, int{wxID_SAVEAS}, ID_EXPORT_TEXT, ID_IMPORT_TEXT, ID_EXPORT_PDF})
        choose(command);
    for (const wxString& wildcard : dialogs.wildcards) {
        const wxArrayString parts = wxSplit(wildcard, '|', 0);
        for (size_t part = 0; part < parts.size(); part += 2)
            offered.insert(parts[part].BeforeLast('(').Trim());
    }
    return offered;
}

// Every file type that the pages tell the user to choose is a type of the file dialogs.
void expectofferedfiletypes(const wxString& book, const wxString& pattern, const wxString& quote) {
    ASSERT_NE(openexample(), nullptr);
    const std::set<wxString> offered = offeredfiletypes();
    const std::vector<wxString> quoted = quotedfiletypes(book, pattern, quote);
    EXPECT_GE(quoted.size(), 4u);
    for (const wxString& type : quoted)
        EXPECT_EQ(offered.count(type.AfterFirst(' ')), 1u) << type;
}

TEST(Help, TheFileTypesTheEnglishPagesNameAreOfferedByTheFileDialogs) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({}, [] {
        expectofferedfiletypes("vrthelp.htb", "file types? (\"[^\"]+\"(,? (or|and) \"[^\"]+\")*)",
                               "\"([^\"]+)\"");
    });
}

TEST(Help, TheFileTypesTheGermanPagesNameAreOfferedByTheFileDialogs) {
    ConfigFolder folder;
    runapplication({"-l=de"}, [] {
        expectofferedfiletypes("de/vrthelp.htb",
                               wxString::FromUTF8("Dateityp („[^“]+“(,? (oder|und) „[^“]+“)*)"),
                               wxString::FromUTF8("„([^“]+)“"));
    });
}

// Runs `work` inside every dialog other than message boxes and file dialogs while it is on the
// screen; a dialog that `work` left open is ended.
class ModalWork : public wxModalDialogHook {
public:
    ModalWork() { Register(); }
    ~ModalWork() override { Unregister(); }

    std::function<void(wxDialog&)> work;
    int dialogs = 0;

protected:
    int Enter(wxDialog* dialog) override {
        if (dynamic_cast<wxMessageDialogBase*>(dialog) || dynamic_cast<wxFileDialog*>(dialog))
            return wxID_NONE;
        ++dialogs;
        return m_onScreen.Run(*dialog, [this, dialog] {
            work(*dialog);
            if (dialog->IsModal()) {
                ADD_FAILURE() << "the dialog did not answer: " << dialog->GetTitle();
                dialog->EndModal(-1);
            }
        });
    }
    void Exit(wxDialog* dialog) override { m_onScreen.Ended(dialog); }

private:
    OnScreenAnswers m_onScreen;
};

// A help window that holds the program's mouse and keys in a loop of its own while a modal dialog
// is open, as the toolkit's display of a page does, keeps the key that opened it from returning
// until the help window closes. Such a hold is let go here, so that the test goes on, and told.
class HeldInput : private wxEventFilter {
public:
    HeldInput() { wxEvtHandler::AddFilter(this); }
    ~HeldInput() override { wxEvtHandler::RemoveFilter(this); }
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;

    bool held = false;

private:
    int FilterEvent(wxEvent&) override {
        if (HelpFrame* frame = helpframe(); frame && frame->IsGrabbed()) {
            held = true;
            frame->RemoveGrab();
        }
        return Event_Skip;
    }
};

// The help window to the right of the dialog, so that each shows whole.
void placehelpbeside(const wxDialog& dialog) {
    if (HelpFrame* frame = helpframe()) {
        frame->Move(dialog.GetRect().GetRight() + 10, 0);
        settle();
    }
}

wxTreeItemId contentsline(const wxTreeCtrl& tree, const wxTreeItemId& from, const wxString& page) {
    if (!from.IsOk() || tree.GetItemText(from) == page)
        return from;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(from, cookie); child.IsOk();
         child = tree.GetNextChild(from, cookie))
        if (const wxTreeItemId found = contentsline(tree, child, page); found.IsOk())
            return found;
    return {};
}

// Clicks the page's line in the contents of the help window, as a reader goes to another page.
void clickcontents(const wxString& page) {
    auto* tree =
        dynamic_cast<wxTreeCtrl*>(helpframe()->GetHelpWindow()->FindWindow(wxID_HTML_TREECTRL));
    ASSERT_NE(tree, nullptr);
    const wxTreeItemId line = contentsline(*tree, tree->GetRootItem(), page);
    ASSERT_TRUE(line.IsOk()) << page;
    tree->EnsureVisible(line);
    settle();
    wxRect rect;
    ASSERT_TRUE(tree->GetBoundingRect(line, rect, true)) << page;
    wxUIActionSimulator input;
    input.MouseMove(tree->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
    input.MouseClick();
    settle();
}

// Closes the help window by its close box, as the window manager does.
void closehelpbyitsclosebox() {
    onscreen::gtk<void(void*)>("gtk_window_close")(helpframe()->GetHandle());
    runloopuntil([] { return helpframe() == nullptr; });
}

// How the user answers a dialog: its Escape key, its Cancel button or its ok button.
enum class Answer { escape, cancel, ok };

// F1 in the dialog opens its page beside it. The help window can be read and closed while the
// dialog is open, and the dialog answers meanwhile. A help window that was open already when the
// dialog opened is closed by its close box before the answer; one that F1 opened stays.
void answerbesidethehelp(wxDialog& dialog, const wxString& page, Answer answer) {
    SCOPED_TRACE(page.ToStdString());
    // The new dialog has the keyboard, as a window manager gives it.
    dialog.Move(0, 0);
    dialog.Raise();
    placehelpbeside(dialog);
    const bool wasOpen = helpframe() != nullptr;
    pointat(&dialog);
    {
        HeldInput input;
        press(WXK_F1);
        EXPECT_FALSE(input.held) << "the help window held the input of the program";
    }
    ASSERT_NE(helpframe(), nullptr);
    EXPECT_EQ(shownpage(), page);
    placehelpbeside(dialog);
    clickcontents("Input");
    EXPECT_EQ(shownpage(), "Input");
    if (wasOpen) {
        closehelpbyitsclosebox();
        EXPECT_EQ(helpframe(), nullptr) << "the close box did not close the help window";
    }
    if (answer == Answer::escape) {
        // The help window took the keyboard when it opened: the user goes back to the dialog.
        dialog.Raise();
        pointat(&dialog);
        press(WXK_ESCAPE);
    } else {
        const wxString label = answer == Answer::ok ? "* o&k *" : "Cancel";
        wxWindow* button = wxWindow::FindWindowByLabel(label, &dialog);
        ASSERT_NE(button, nullptr) << label;
        click(button);
    }
    EXPECT_FALSE(dialog.IsModal());
}

// Every modal dialog with a help key, opened as the user opens it: the PDF settings of an export
// to the file type "PDF File", answered in turn with Escape, Cancel and ok, and the format
// editor's extra marks, ticket numbers and default extra marks, answered with one each. The help
// window is by turns opened by the dialog's F1 and left open, and open from before and closed.
// Its own dialog, in turn, holds it.
TEST(Help, F1InAModalDialogOpensTheHelpBesideTheDialogWhichAnswers) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({}, [&folder] {
        ASSERT_NE(openexample(), nullptr);
        MessageRecorder messages;
        messages.path = folder.Path("report.pdf");
        ModalWork inside;
        choose(idFormatEditor);
        FormatEditorFrame* editor = g_frame->formatEditor;
        ASSERT_NE(editor, nullptr);
        g_frame->formatDocManager->CreateDocument(DataFolder::builddata() + "/formats/example.vrx",
                                                  wxDOC_SILENT);
        ASSERT_NE(editor->Format(), nullptr);
        const auto editorcommand = [editor](int id) {
            return [editor, id] {
                editor->UpdateWindowUI(wxUPDATE_UI_RECURSE);
                ASSERT_TRUE(editor->GetMenuBar()->IsEnabled(id)) << id;
                wxCommandEvent command(wxEVT_MENU, id);
                editor->GetEventHandler()->ProcessEvent(command);
            };
        };
        const auto exportpdf = [] { choose(ID_EXPORT_PDF); };
        struct Round {
            const char* page;
            std::function<void()> open;
            Answer answer;
        };
        const std::vector<Round> rounds{
            {"PDF File Format", exportpdf, Answer::escape},
            {"PDF File Format", exportpdf, Answer::cancel},
            {"PDF File Format", exportpdf, Answer::ok},
            {"Extra Marks", editorcommand(idEditExtraMarks), Answer::escape},
            {"Ticket Numbers", editorcommand(idTicketNumbers), Answer::cancel},
            {"Default Extra Marks", editorcommand(idDefaultExtraMarks), Answer::ok},
        };
        for (const Round& round : rounds) {
            inside.work = [&round](wxDialog& dialog) {
                answerbesidethehelp(dialog, round.page, round.answer);
            };
            round.open();
        }
        EXPECT_EQ(inside.dialogs, 6);
        EXPECT_TRUE(wxFileExists(folder.Path("report.pdf")));
        EXPECT_EQ(messages.messages.size(), 1u) << "the report was created";

        // The help window's own dialog, its options, holds it: the close box does nothing
        // until the dialog is answered.
        choose(wxID_HELP_CONTENTS);
        ASSERT_NE(helpframe(), nullptr);
        inside.work = [](wxDialog& dialog) {
            onscreen::gtk<void(void*)>("gtk_window_close")(helpframe()->GetHandle());
            settle();
            EXPECT_NE(helpframe(), nullptr);
            dialog.EndModal(wxID_CANCEL);
        };
        choose(wxID_HTML_OPTIONS);
        EXPECT_EQ(inside.dialogs, 7);
        closehelpbyitsclosebox();
        EXPECT_EQ(helpframe(), nullptr);
    });
}

// A window with a help key, the page its F1 opens, and how the user gets it on the screen:
// `show` opens the window, hands it to `inside` while it is open, and closes it.
using Inside = std::function<void(wxWindow*)>;
struct WindowHelp {
    const char* window;
    const char* page;
    std::function<void(const Inside&)> show;
    // A window of a document, or one of the program, the defaults, the format editor or a
    // dialog.
    bool document = false;
};

// The page F1 opens in the window, as the user presses it there. The help window then moves
// out of the way of the next window, or, opened from a modal dialog, closes: F1 there shows the
// help in an event loop of its own, which lasts until the help window closes, and the page is
// read inside that loop.
wxString pressf1(wxWindow* window) {
    if (auto* frame = dynamic_cast<wxFrame*>(window))
        activate(frame, true);
    window->Raise();
    pointat(window);
    wxString page;
    bool read = false;
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (read || !helpframe() || wxEventLoopBase::GetActive() == loop)
            return;
        page = shownpage();
        read = true;
        helpframe()->Close();
    });
    timer.Start(20);
    press(WXK_F1);
    timer.Stop();
    if (!read) {
        page = shownpage();
        if (helpframe())
            helpframe()->Move(wxPoint(wxGetDisplaySize().x - 40, wxGetDisplaySize().y - 40));
    }
    settle();
    return page;
}

// A window that a command of the main frame opens.
std::function<void(const Inside&)> openedby(int command, const std::function<wxWindow*()>& find) {
    return [command, find](const Inside& inside) {
        choose(command);
        wxWindow* window = find();
        ASSERT_NE(window, nullptr);
        inside(window);
        window->Close();
        settle();
    };
}

std::function<void(const Inside&)> openedwindow(int command, int windowId) {
    return openedby(command, [windowId] { return wxWindow::FindWindowById(windowId); });
}

// A modal dialog that `run` shows; `inside` works in it, and the dialog is cancelled.
std::function<void(const Inside&)> modal(DialogSteps& steps, const std::function<void()>& run) {
    return [&steps, run](const Inside& inside) {
        steps.work = [&inside](wxDialog& dialog) {
            inside(&dialog);
            dialog.EndModal(wxID_CANCEL);
        };
        run();
        steps.work = nullptr;
    };
}

template <typename Window> Window* topwindow() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<Window*>(window); found && window->IsShown())
            return found;
    return nullptr;
}

// The format editor on the example format that the program brings.
FormatEditorFrame* formateditor() {
    if (!g_frame->formatEditor)
        wxGetApp().OpenSpecialFile(wxGetApp().GetDataDir() + "/formats/example.vrx");
    return g_frame->formatEditor;
}

// A command of the format editor's menus.
std::function<void()> editorcommand(int id) {
    return [id] {
        wxCommandEvent command(wxEVT_MENU, id);
        formateditor()->GetEventHandler()->ProcessEvent(command);
    };
}

// Every window with a help key, with the page its F1 opens; the dialogs are answered by `steps`.
std::vector<WindowHelp> helpwindows(TipsDocument* doc, DialogSteps& steps, const wxString& pdf) {
    return {
        {"main window", "Main Window", [](const Inside& inside) { inside(g_frame); }, true},
        {"input", "Input", openedwindow(ID_INPUT, idInputWindow), true},
        {"options", "Options", openedwindow(ID_OPTIONS, idOptionsWindow), true},
        {"pooling", "Pooling", openedwindow(ID_POOLING, idPoolingWindow), true},
        {"over- and underbetting", "Over- and Underbetting",
         openedwindow(ID_OVERBETTING, idOverbettingWindow), true},
        {"conditions", "Conditions", openedwindow(ID_CONDITIONS, idConditionsWindow), true},
        {"standard filter", "Standard Filter",
         openedwindow(ID_STANDARD_FILTER, idStandardFilterWindow), true},
        {"professional filter", "Professional Filter",
         openedwindow(ID_PROFESSIONAL_FILTER, idProfessionalFilterWindow), true},
        {"calculation", "Calculate",
         [doc](const Inside& inside) {
             doc->iRounds = 1;
             openedwindow(ID_CALCULATE, idCalculationWindow)(inside);
         },
         true},
        {"statistics", "Statistics", openedwindow(ID_STATISTICS, idStatisticsWindow), true},
        {"charts", "Charts", openedwindow(ID_CHARTS, idChartsWindow), true},
        {"decimation", "Decimation", openedwindow(ID_DECIMATE, idDecimationWindow), true},
        {"potential", "Potential", openedwindow(ID_POTENTIAL, idPotentialWindow), true},
        {"print preview", "Print and Print Preview", openedwindow(wxID_PREVIEW, ID_PREVIEW_FRAME),
         true},
        {"PDF settings of an export", "PDF File Format",
         modal(steps, [doc, pdf] { doc->ShowPdfFormatDialog(pdf, 0); }), true},
        {"password", "Password", modal(steps, [doc] { doc->GetPassword(true); }), true},
        {"Austrian System Champion export", "Text Import and Export",
         modal(steps,
               [doc] {
                   ChampionExportDialog dialog(*doc, g_frame);
                   dialog.ShowModal();
               }),
         true},
        {"extra marks of a print", "Print Tickets",
         modal(steps,
               [] {
                   wxGetApp().Calculator().strTicketFormat =
                       wxGetApp().GetDataDir() + "/formats/example.vrx";
                   choose(ID_PRINT_TICKETS);
               }),
         true},
        {"default options", "Default Options",
         openedby(7454, [] { return g_frame->pDefaultOptionsFrame; })},
        {"default pooling", "Default Pooling Options",
         openedby(7537, [] { return g_frame->pDefaultPoolingFrame; })},
        {"default conditions", "Default Conditions",
         openedwindow(ID_DEFAULT_CONDITIONS, ID_DEFAULT_CONDITIONS_WINDOW)},
        {"default PDF options", "Default PDF Options",
         openedwindow(ID_DEFAULT_PDF_OPTIONS, PdfDefaultsFrame::windowId)},
        {"more options", "More Options", openedwindow(ID_MORE_OPTIONS, ID_MORE_OPTIONS_WINDOW)},
        {"log", "Log", openedby(ID_SHOW_LOG, [] { return wxGetApp().GetLogWindow()->GetFrame(); })},
        {"format editor", "Format Editor", [](const Inside& inside) { inside(formateditor()); }},
        {"ticket numbers", "Ticket Numbers", modal(steps, editorcommand(idTicketNumbers))},
        {"extra marks", "Extra Marks", modal(steps, editorcommand(idEditExtraMarks))},
        {"default extra marks", "Default Extra Marks",
         modal(steps, editorcommand(idDefaultExtraMarks))},
        {"translation editor", "Translation Editor",
         openedby(ID_RUN_LEXARO, [] { return topwindow<LexaroFrame>(); })},
    };
}

// Every window with a help key opens a page of its own with F1: no two windows share a page
// (the tabs of a window are one window), and none opens the contents. F1 is pressed in the
// windows of a document, or in the others.
void expectownpages(bool documentWindows) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    DialogSteps steps;
    runapplication({}, [&steps, &folder, documentWindows] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        const std::vector<WindowHelp> windows = helpwindows(doc, steps, folder.Path("report.pdf"));
        std::map<wxString, wxString> windowOfPage;
        for (const WindowHelp& window : windows)
            EXPECT_TRUE(windowOfPage.emplace(window.page, window.window).second)
                << window.window << " shares its page with the " << windowOfPage[window.page];
        EXPECT_EQ(windowOfPage.count("Pellaro Help"), 0u);
        for (const WindowHelp& window : windows) {
            if (window.document != documentWindows)
                continue;
            SCOPED_TRACE(window.window);
            wxString page;
            window.show([&page](wxWindow* shown) { page = pressf1(shown); });
            EXPECT_EQ(page, window.page);
        }
        doc->Modify(false);
    });
}

TEST(Help, F1OpensTheOwnPageOfEveryWindowOfADocument) {
    expectownpages(true);
}

TEST(Help, F1OpensTheOwnPageOfEveryOtherWindow) {
    expectownpages(false);
}

// What the pages say of the keys of the translation editor and the language dialogs holds in the
// windows: F1 in the editor opens the editor's page, which says so; Escape closes each language
// dialog without a choice, as the page of the Preferences menu says.
void expectpagedkeys(const wxString& book, const wxString& editorPage, const wxString& escape) {
    const std::map<wxString, wxString> pages = pagetexts(book);
    EXPECT_TRUE(pages.at("translationeditor.html").Contains("F1"));
    EXPECT_TRUE(pages.at("preferences.html").Contains(escape)) << escape;

    choose(ID_RUN_LEXARO);
    auto* editor = topwindow<LexaroFrame>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(pressf1(editor), editorPage);
    editor->Close();
    settle();

    DialogSteps steps;
    for (const int command : {ID_LANGUAGE, ID_HELP_LANGUAGE}) {
        const wxString language = wxGetApp().GetLanguages().LanguageCode();
        const wxString helpLanguage = wxGetApp().GetLanguages().ChosenHelpLanguageCode();
        bool ended = false;
        steps.work = [&ended](wxDialog& dialog) {
            auto* choice = dynamic_cast<LanguageChoiceDialog*>(&dialog);
            ASSERT_NE(choice, nullptr);
            choice->SetSelection(choice->GetSelection() == 0 ? 1 : 0);
            pointat(choice);
            choice->Buttons()[static_cast<size_t>(choice->GetSelection())]->SetFocus();
            settle();
            press(WXK_ESCAPE);
            ended = !choice->IsModal();
            if (!ended)
                choice->EndModal(wxID_CANCEL);
        };
        choose(command);
        EXPECT_TRUE(ended) << command;
        EXPECT_TRUE(steps.messages.empty()) << command;
        EXPECT_EQ(wxGetApp().GetLanguages().LanguageCode(), language) << command;
        EXPECT_EQ(wxGetApp().GetLanguages().ChosenHelpLanguageCode(), helpLanguage) << command;
    }
    EXPECT_EQ(steps.dialogs, 2);
}

TEST(Help, TheKeysTheEnglishPagesNameForTheEditorAndTheLanguageDialogsWork) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({}, [] { expectpagedkeys("vrthelp.htb", "Translation Editor", "Escape"); });
    EXPECT_EQ(folder.Keys().at("Language"), "en");
    EXPECT_EQ(folder.Keys().at("HelpLanguage"), "en");
}

TEST(Help, TheKeysTheGermanPagesNameForTheEditorAndTheLanguageDialogsWork) {
    ConfigFolder folder;
    runapplication({"-l=de"}, [] {
        expectpagedkeys("de/vrthelp.htb", wxString::FromUTF8("Übersetzungseditor"), "Esc schließt");
    });
    EXPECT_EQ(folder.Keys().at("Language"), "de");
    EXPECT_EQ(folder.Keys().at("HelpLanguage"), "de");
}

wxMenu* helpmenu() {
    wxMenuBar* bar = g_frame->GetMenuBar();
    return bar->GetMenu(bar->GetMenuCount() - 1);
}

// How often the "&Commands" item stands in the Help menu, and where.
int commandsitems(size_t* position = nullptr) {
    int count = 0;
    const wxMenuItemList& items = helpmenu()->GetMenuItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->GetId() == ID_HELP_COMMANDS) {
            ++count;
            if (position)
                *position = i;
        }
    return count;
}

TEST(Help, TheCommandsStandInTheHelpMenuWhileTheHelpIsActive) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({}, [] {
        EXPECT_EQ(commandsitems(), 0);
        wxGetApp().ShowHelp("Input");
        HelpFrame* frame = helpframe();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(g_frame->pHelpFrame, frame);
        size_t position = 0;
        ASSERT_EQ(commandsitems(&position), 1);
        size_t help = 0;
        helpmenu()->FindChildItem(wxID_HELP_CONTENTS, &help);
        EXPECT_EQ(position, help + 1);
        const wxMenuItem* item = helpmenu()->FindItem(ID_HELP_COMMANDS);
        EXPECT_EQ(item->GetItemLabelText(), "Pellaro Help (Commands)");

        const wxMenu* commands = item->GetSubMenu();
        std::vector<int> ids;
        for (const wxMenuItem* command : commands->GetMenuItems())
            ids.push_back(command->IsSeparator() ? 0 : command->GetId());
        EXPECT_EQ(ids, (std::vector<int>{6009, 0, 6010, 6011, 0, 6013, 6014, 0, 6017}));
        EXPECT_EQ(commands->GetLabel(6010), "Go back\tAlt+Ctrl+Left");
        EXPECT_EQ(commands->GetHelpString(6009),
                  "shows resp. hides the navigation panel on the left side (Ctrl+Alt+N)");
        EXPECT_EQ(commands->GetHelpString(6010),
                  "goes back to the last shown page (Alt+Left, Ctrl+Alt+Left)");
        wxToolBar* tools = frame->GetHelpWindow()->GetToolBar();
        ASSERT_NE(tools, nullptr);
        for (int id : {6009, 6010, 6011, 6013, 6014, 6017})
            EXPECT_EQ(tools->GetToolLongHelp(id), commands->GetHelpString(id)) << id;

        // The menu's commands act on the help window.
        wxGetApp().ShowHelp("Options");
        choose(6010);
        EXPECT_EQ(shownpage(), "Input");
        choose(6011);
        EXPECT_EQ(shownpage(), "Options");
        // So do their keys in the help window.
        pointat(frame);
        press(WXK_LEFT, wxMOD_ALT | wxMOD_CONTROL);
        EXPECT_EQ(shownpage(), "Input");

        // The main frame's menu is reached by leaving the help window: the item stays.
        activate(frame, false);
        activate(g_frame, true);
        EXPECT_EQ(commandsitems(), 1);
        // Another window takes it away, the help window brings it back once.
        wxGetApp().ShowLog();
        activate(g_frame, false);
        activate(wxGetApp().GetLogWindow()->GetFrame(), true);
        EXPECT_EQ(commandsitems(), 0);
        activate(wxGetApp().GetLogWindow()->GetFrame(), false);
        activate(frame, true);
        EXPECT_EQ(commandsitems(), 1);
        activate(frame, true);
        EXPECT_EQ(commandsitems(), 1);
        EXPECT_EQ(wxGetApp().GetWindowMenuManager()->GetActiveFrame(), frame);
    });
}

TEST(Help, ClosingTheHelpTakesItsEntryAndItsItem) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({}, [] {
        WindowMenuManager* windows = wxGetApp().GetWindowMenuManager();
        wxGetApp().ShowHelp("Charts");
        HelpFrame* frame = helpframe();
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(windows->IndexOf(frame), 0);
        EXPECT_EQ(windows->Entries()[0].ShownTitle(), "Help");
        const wxMenu* window =
            g_frame->GetMenuBar()->GetMenu(g_frame->GetMenuBar()->FindMenu("Window"));
        EXPECT_EQ(window->GetLabelText(ID_WINDOW_FIRST), "Help");

        frame->Close();
        settle();
        EXPECT_EQ(windows->IndexOf(frame), -1);
        EXPECT_EQ(commandsitems(), 0);
        EXPECT_EQ(g_frame->pHelpFrame, nullptr);
        EXPECT_EQ(helpframe(), nullptr);
        EXPECT_NE(window->GetLabelText(ID_WINDOW_FIRST), "Help");

        wxGetApp().ShowHelp("Charts");
        ASSERT_NE(helpframe(), nullptr);
        EXPECT_EQ(shownpage(), "Charts");
        EXPECT_EQ(windows->IndexOf(helpframe()), 0);
        EXPECT_EQ(commandsitems(), 1);
    });
}

// Counts the errors that the help's start-up logs.
class HelpErrors : public wxLog {
public:
    HelpErrors() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~HelpErrors() override { wxLog::SetActiveTarget(m_previous); }
    int count = 0;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
        count +=
            level == wxLOG_Error && text.Contains("Cannot initialize the help system.") ? 1 : 0;
    }

private:
    wxLog* m_previous;
};

TEST(Help, AMissingBookIsToldOnEveryRequest) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    DataFolder data;
    runapplication(
        {},
        [] {
            HelpErrors errors;
            wxGetApp().ShowHelp("");
            EXPECT_EQ(errors.count, 1);
            wxGetApp().ShowHelp("Input");
            EXPECT_EQ(errors.count, 2);
            EXPECT_FALSE(wxGetApp().IsHelpStarted());
            EXPECT_EQ(helpframe(), nullptr);
        },
        usedata(data));
}

// Writes the English book again with a stored padding file, as a book of another language that
// is long enough to count.
void writelongbook(const wxString& from, const wxString& to) {
    wxFileInputStream source(from);
    wxZipInputStream in(source);
    wxFileOutputStream target(to);
    wxZipOutputStream out(target);
    for (std::unique_ptr<wxZipEntry> entry(in.GetNextEntry()); entry;
         entry.reset(in.GetNextEntry()))
        out.CopyEntry(entry.release(), in);
    auto* padding = new wxZipEntry("padding.txt");
    padding->SetMethod(wxZIP_METHOD_STORE);
    out.PutNextEntry(padding);
    std::string bytes(MIN_HELP_BOOK_BYTES, ' ');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('a' + (i * 7919) % 26);
    out.Write(bytes.data(), bytes.size());
    out.Close();
}

TEST(Help, TheHelpLanguageChangesAtOnceUntilTheHelpHasStarted) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    DataFolder data;
    data.Copy("vrthelp.htb");
    data.Copy("help_id.mo");
    data.Copy("de/wxstd.mo");
    data.Copy("de/vrt.mo");
    writelongbook(DataFolder::builddata() + "/vrthelp.htb", data.Path() + "/de/vrthelp.htb");
    DialogSteps steps;
    runapplication(
        {},
        [&steps, &data] {
            EXPECT_EQ(wxGetApp().GetLanguages().HelpLanguage(), 0);
            steps.work = [](wxDialog& dialog) {
                auto* language = dynamic_cast<HelpLanguageDialog*>(&dialog);
                ASSERT_NE(language, nullptr);
                EXPECT_EQ(questionof(*language), helpQuestion);
                EXPECT_EQ(language->Buttons().size(), 2u);
                EXPECT_EQ(language->GetSelection(), 0);
                language->SetSelection(1);
                language->EndModal(wxID_OK);
            };
            choose(ID_HELP_LANGUAGE);
            EXPECT_TRUE(steps.messages.empty());
            EXPECT_EQ(wxGetApp().GetLanguages().HelpLanguage(), 1);

            wxGetApp().ShowHelp("Potential");
            EXPECT_EQ(shownpage(), "Potential");
            const wxHtmlBookRecArray& books =
                wxGetApp().GetHelpController()->GetHelpData()->GetBookRecArray();
            ASSERT_EQ(books.size(), 1u);
            EXPECT_TRUE(books[0].GetBasePath().Contains(data.Path() + "/de/vrthelp.htb"))
                << books[0].GetBasePath();

            steps.work = [](wxDialog& dialog) {
                auto* language = dynamic_cast<HelpLanguageDialog*>(&dialog);
                ASSERT_NE(language, nullptr);
                EXPECT_EQ(language->GetSelection(), 1);
                language->SetSelection(0);
                language->EndModal(wxID_OK);
            };
            choose(ID_HELP_LANGUAGE);
            EXPECT_EQ(steps.messages, (std::vector<wxString>{restart}));
            EXPECT_EQ(wxGetApp().GetLanguages().HelpLanguage(), 1) << "until the next start";
        },
        usedata(data));
    EXPECT_EQ(folder.Keys().at("HelpLanguage"), "en");
}

// The About box sends the reader to a page of the help for the toolkit's licence. Its credits read
// alike in every language and name the page as the English book does; that topic opens the
// licence's page of the book of the user's language, titled as that book titles it.
TEST(Help, TheLicenceTheAboutBoxNamesIsAPageOfTheBook) {
    struct Case {
        const char* language;
        const char* page;
    };
    for (const Case& c : {Case{"en", "wxWindows licence"}, Case{"de", "wxWindows-Lizenz"}}) {
        SCOPED_TRACE(c.language);
        ConfigFolder folder;
        DialogSteps steps;
        runapplication({std::string("-l=") + c.language}, [&steps, &c] {
            wxString credits;
            steps.work = [&credits](wxDialog& dialog) {
                for (const wxWindow* child : dialog.GetChildren())
                    if (const auto* text = dynamic_cast<const wxStaticText*>(child);
                        text && text->GetLabel().Contains("wxWindows Library Licence"))
                        credits = text->GetLabel();
                dialog.EndModal(wxID_CANCEL);
            };
            choose(wxID_ABOUT);
            ASSERT_EQ(credits.AfterFirst('"').BeforeFirst('"'), "wxWindows licence") << credits;
            wxGetApp().ShowHelp("wxWindows licence");
            const wxString page = wxString::FromUTF8(c.page);
            EXPECT_EQ(shownpage(), page);
            const std::vector<wxString> index = indexnames();
            EXPECT_EQ(std::count(index.begin(), index.end(), page), 1) << page;
            EXPECT_TRUE(steps.messages.empty());
        });
    }
}

// The titles of the contents tree that the tree cuts off at its right edge, with every chapter
// opened as the reader opens them; the widest title is scrolled into view.
std::vector<wxString> cuttitles(wxTreeCtrl* tree) {
    tree->ExpandAll();
    settle();
    std::vector<wxString> cut;
    wxTreeItemId widest;
    int widestRight = 0;
    std::function<void(wxTreeItemId)> visit = [&](wxTreeItemId parent) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree->GetFirstChild(parent, cookie); item.IsOk();
             item = tree->GetNextChild(parent, cookie)) {
            wxRect text;
            const bool shown = tree->GetBoundingRect(item, text, true);
            if (!shown || text.GetRight() >= tree->GetClientSize().x)
                cut.push_back(tree->GetItemText(item));
            if (shown && text.GetRight() > widestRight) {
                widest = item;
                widestRight = text.GetRight();
            }
            visit(item);
        }
    };
    visit(tree->GetRootItem());
    if (widest.IsOk())
        tree->ScrollTo(widest);
    return cut;
}

// At its first opening the help window's navigation panel is as wide as its longest title needs,
// in the English and in the German book; the page keeps its room beside it.
void expectcontentswhole(const wxString& language, const wxString& screenshot) {
    ConfigFolder folder;
    runapplication({"-l=" + language.ToStdString()}, [screenshot] {
        wxGetApp().ShowHelp("");
        HelpFrame* frame = helpframe();
        ASSERT_NE(frame, nullptr);
        frame->Move(0, 0);
        settle();
        savescreenshot(frame, screenshot);
        wxTreeCtrl* tree = frame->GetHelpWindow()->GetTreeCtrl();
        EXPECT_EQ(cuttitles(tree), std::vector<wxString>{});
        EXPECT_GE(frame->GetHelpWindow()->GetHtmlWindow()->GetClientSize().x, 400);
        savescreenshot(frame, screenshot + "-opened");
    });
}

TEST(Help, TheContentsShowEveryTitleWholeAtTheFirstOpening) {
    expectcontentswhole("en", "help-contents");
}

TEST(Help, TheGermanContentsShowEveryTitleWholeAtTheFirstOpening) {
    expectcontentswhole("de", "help-contents-german");
}

// The help window is one of the main frame's windows.
TEST(Help, TheHelpWindowBelongsToTheMainFrame) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({}, [] {
        choose(wxID_HELP_CONTENTS);
        HelpFrame* frame = helpframe();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetParent(), wxTheApp->GetTopWindow());
        EXPECT_EQ(wxTheApp->GetTopWindow(), g_frame);
        EXPECT_TRUE(frame->IsTopLevel());
        EXPECT_TRUE(frame->IsShown());
        EXPECT_EQ(shownpage(), "Pellaro Help");

        frame->Close();
        settle();
        EXPECT_EQ(helpframe(), nullptr);
        wxGetApp().ShowHelp("Input");
        ASSERT_NE(helpframe(), nullptr);
        EXPECT_EQ(helpframe()->GetParent(), g_frame);
        EXPECT_EQ(shownpage(), "Input");

        // Closed, it leaves nothing of it in the main frame: GTK hears of no widget that is gone
        // when the main frame takes a new size, the user's and then Window › Zoom's.
        helpframe()->Close();
        settle();
        ToolkitWarnings warnings;
        const wxSize normal = g_frame->GetSize();
        g_frame->SetSize(normal + wxSize(60, 40));
        settle();
        windows().ActivateFrame(g_frame);
        choose(ID_WINDOW_ZOOM);
        settle();
        EXPECT_EQ(g_frame->GetSize(), normal);
        EXPECT_EQ(warnings.Take(), std::vector<std::string>{});
    });
}

// The bookmarks list of the open help window, without its heading.
std::vector<wxString> bookmarks() {
    const auto* list = dynamic_cast<wxComboBox*>(
        helpframe()->GetHelpWindow()->FindWindow(wxID_HTML_BOOKMARKSLIST));
    std::vector<wxString> names;
    for (unsigned i = 1; list && i < list->GetCount(); ++i)
        names.push_back(list->GetString(i));
    return names;
}

// The stored bookmarks "Page 0", "Page 1"... of the first `count` pages of the book.
wxString storedbookmarks(int count) {
    static const char* const pages[] = {"input.html", "options.html", "pooling.html"};
    wxString text;
    for (int i = 0; i < count; ++i)
        text << wxString::Format("hcBookmark_%d=Page %d\nhcBookmark_%d_url=%s\n", i, i, i,
                                 pages[i % 3]);
    return text;
}

// The font size that the help window wrote back when it closed: one that its options offer.
void expectfontsizeoffered() {
    const long size = wxConfigBase::Get()->ReadLong("hcBaseFontSize", 0);
    EXPECT_GE(size, MIN_HELP_FONT_SIZE);
    EXPECT_LE(size, MAX_HELP_FONT_SIZE);
}

// A damaged configuration neither hides the help window nor stalls it: the window opens at
// once on the screen, at least of a size to read, with its page beside the navigation panel as
// wide as the window lets it, the bookmarks that are stored and a font size it offers, and the
// settings written back are those it showed.
TEST(Help, DamagedWindowSettingsGiveAWindowOnTheScreenAtOnce) {
    ConfigFolder folder;
    folder.Store("Language=en\nhcX=1\nhcY=1\nhcW=1\nhcH=32767\nhcSashPos=100000\n"
                 "hcBaseFontSize=99999\nhcBookmarksCnt=10000\n" +
                 storedbookmarks(3));
    runapplication({}, [] {
        struct Damage {
            long x, y, w, h, sash, fontSize;
            int width; // the window's width, when the stored one holds
        };
        const std::vector<Damage> damages{{1, 1, 1, 32767, 100000, 99999, 0},
                                          {-50000, -50000, 700, 480, 690, 1, 700},
                                          {40000, 40000, 100000, 100000, -5000, 101, 0},
                                          {2147483647, -2147483647, -5, 0, 4294967296, -14, 0},
                                          {100, 100, 770, 480, 100000, 12, 770}};
        for (const Damage& damage : damages) {
            SCOPED_TRACE(wxString::Format("%ld %ld %ld %ld %ld %ld", damage.x, damage.y, damage.w,
                                          damage.h, damage.sash, damage.fontSize)
                             .ToStdString());
            if (helpframe()) {
                helpframe()->Close();
                settle();
                expectfontsizeoffered();
                wxConfigBase* config = wxConfigBase::Get();
                config->Write("hcX", damage.x);
                config->Write("hcY", damage.y);
                config->Write("hcW", damage.w);
                config->Write("hcH", damage.h);
                config->Write("hcSashPos", damage.sash);
                config->Write("hcBaseFontSize", damage.fontSize);
            }
            const ProgramClock clock;
            const ProgramClock::Reading start = clock.Now();
            choose(wxID_HELP_CONTENTS);
            const ProgramClock::Span opening = ProgramClock::Between(start, clock.Now());
            EXPECT_LT(opening.Own(), std::chrono::seconds(10)) << opening.Describe();
            HelpFrame* frame = helpframe();
            ASSERT_NE(frame, nullptr);
            settle();
            const wxRect screen = wxDisplay(0u).GetClientArea();
            const wxRect window = frame->GetRect();
            EXPECT_TRUE(screen.Contains(window))
                << window.x << " " << window.y << " " << window.width << " " << window.height;
            EXPECT_GE(window.width, minHelpWindowSize.x);
            EXPECT_GE(window.height, minHelpWindowSize.y);
            if (damage.width) {
                EXPECT_EQ(window.width, damage.width);
            }
            // The sash stands where it leaves the page its width, or where the navigation panel
            // needs it in a window too narrow for both.
            const wxSplitterWindow* splitter = frame->GetHelpWindow()->GetSplitterWindow();
            EXPECT_LE(splitter->GetSashPosition(),
                      std::max(splitter->GetWindow1()->GetMinSize().x,
                               splitter->GetSize().x - MIN_HELP_PAGE_WIDTH));
            EXPECT_EQ(bookmarks(), (std::vector<wxString>{"Page 0", "Page 1", "Page 2"}));
            EXPECT_EQ(shownpage(), "Pellaro Help");
        }
        helpframe()->Close();
        settle();
        expectfontsizeoffered();
    });
    const std::map<wxString, wxString> keys = folder.Keys();
    const wxRect screen(0, 0, 1280, 1024);
    const wxRect written(wxAtoi(keys.at("hcX")), wxAtoi(keys.at("hcY")), wxAtoi(keys.at("hcW")),
                         wxAtoi(keys.at("hcH")));
    EXPECT_TRUE(screen.Contains(written)) << keys.at("hcX") << " " << keys.at("hcY") << " "
                                          << keys.at("hcW") << " " << keys.at("hcH");
    EXPECT_EQ(keys.at("hcBookmarksCnt"), "3");
}

// The page's first word shows whole in the page's window, as it stands before any scrolling.
void expectfirstwordshows(const wxHtmlWindow& page) {
    const wxHtmlContainerCell* cells = page.GetInternalRepresentation();
    ASSERT_NE(cells, nullptr);
    for (wxHtmlTerminalCellsInterator cell(cells->GetFirstTerminal(), nullptr); cell; ++cell) {
        if (cell->ConvertToText(nullptr).Trim().empty())
            continue;
        const wxRect word(cell->GetAbsPos(), wxSize(cell->GetWidth(), cell->GetHeight()));
        EXPECT_TRUE(wxRect(page.GetClientSize()).Contains(word))
            << cell->ConvertToText(nullptr) << " " << word.x << " " << word.y << " " << word.width
            << " " << word.height;
        return;
    }
    ADD_FAILURE() << "the page shows no word";
}

// The settings of the help window's page: its margin, the sizes of its seven fonts and its faces,
// and the faces of the help window's options.
const std::vector<wxString> pageSettings{"wxHtmlWindow/Borders",
                                         "wxHtmlWindow/FontsSize0",
                                         "wxHtmlWindow/FontsSize1",
                                         "wxHtmlWindow/FontsSize2",
                                         "wxHtmlWindow/FontsSize3",
                                         "wxHtmlWindow/FontsSize4",
                                         "wxHtmlWindow/FontsSize5",
                                         "wxHtmlWindow/FontsSize6",
                                         "wxHtmlWindow/FontFaceNormal",
                                         "wxHtmlWindow/FontFaceFixed",
                                         "hcNormalFace",
                                         "hcFixedFace"};

// A damaged setting of the help window's page neither stops the program on an assertion of the
// toolkit nor blanks the page: the help opens with its page shown, takes the setting's default
// and writes that back, and the program still quits.
TEST(Help, DamagedPageSettingsShowThePageAndAreWrittenBackAsTheirDefaults) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({}, [] {
        wxConfigBase* config = wxConfigBase::Get();
        choose(wxID_HELP_CONTENTS);
        ASSERT_NE(helpframe(), nullptr);
        helpframe()->Close();
        settle();
        // What the help window writes when nothing was stored.
        std::map<wxString, wxString> defaults;
        for (const wxString& key : pageSettings)
            defaults[key] = config->Read(key, "");
        for (const wxString& key : pageSettings)
            for (const char* damage : {"2147483647", "-2147483649", "100000"}) {
                SCOPED_TRACE((key + "=" + damage).ToStdString());
                config->Write(key, wxString(damage));
                choose(wxID_HELP_CONTENTS);
                HelpFrame* frame = helpframe();
                ASSERT_NE(frame, nullptr);
                settle();
                EXPECT_EQ(shownpage(), "Pellaro Help");
                expectfirstwordshows(*frame->GetHelpWindow()->GetHtmlWindow());
                frame->Close();
                settle();
                EXPECT_EQ(config->Read(key, ""), defaults[key]);
            }
        choose(wxID_EXIT);
        settle();
        EXPECT_TRUE(CmnParentFrame::m_frameWasClosed);
    });
}

// A person keeps at most so many bookmarks: the help window takes no more, so that all of them
// come back at the next start.
TEST(Help, BookmarksStopAtTheMostAPersonKeeps) {
    ConfigFolder folder;
    folder.Store(wxString::Format("Language=en\nhcBookmarksCnt=%d\n", MAX_HELP_BOOKMARKS) +
                 storedbookmarks(MAX_HELP_BOOKMARKS));
    runapplication({}, [] {
        wxGetApp().ShowHelp("Statistics");
        ASSERT_NE(helpframe(), nullptr);
        ASSERT_EQ(bookmarks().size(), size_t{MAX_HELP_BOOKMARKS});
        pressbutton(helpframe()->GetHelpWindow(), wxID_HTML_BOOKMARKSADD);
        const std::vector<wxString> kept = bookmarks();
        EXPECT_EQ(kept.size(), size_t{MAX_HELP_BOOKMARKS});
        EXPECT_EQ(std::count(kept.begin(), kept.end(), "Statistics"), 0);
    });
    EXPECT_EQ(folder.Keys().at("hcBookmarksCnt"), wxString::Format("%d", MAX_HELP_BOOKMARKS));
}

// Back and forward on Alt+Left and Alt+Right, keys that reach the window where the window
// manager keeps Ctrl+Alt+Left and Ctrl+Alt+Right for switching desktops, as openbox does; the
// keys page of both books names them.
void altarrowsgobackandforward() {
    wxGetApp().ShowHelp("Input");
    HelpFrame* frame = helpframe();
    ASSERT_NE(frame, nullptr);
    wxGetApp().ShowHelp("Options");
    frame->Raise();
    settle();
    pointat(frame);
    press(WXK_LEFT, wxMOD_ALT);
    EXPECT_EQ(shownpage(), "Input");
    press(WXK_RIGHT, wxMOD_ALT);
    EXPECT_EQ(shownpage(), "Options");
    EXPECT_EQ(frame->GetHelpWindow()->GetToolBar()->GetToolLongHelp(wxID_HTML_BACK),
              "goes back to the last shown page (Alt+Left, Ctrl+Alt+Left)");
    EXPECT_TRUE(pagetexts("vrthelp.htb").at("keys.html").Contains("Alt+Left, Alt+Right or"));
    EXPECT_TRUE(pagetexts("de/vrthelp.htb").at("keys.html").Contains("Alt+Links, Alt+Rechts oder"));
}

TEST(Help, AltLeftAndAltRightGoBackAndForward) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({}, altarrowsgobackandforward);
}

TEST(Help, AltLeftAndAltRightGoBackAndForwardUnderOpenbox) {
    const WindowManager manager;
    if (!manager.Running())
        GTEST_SKIP() << "openbox is not installed";
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({}, altarrowsgobackandforward);
}

TEST(Help, Screenshot) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({}, [] {
        wxGetApp().ShowHelp("Statistics");
        ASSERT_NE(helpframe(), nullptr);
        helpframe()->Move(0, 0);
        savescreenshot(helpframe(), "help-statistics");
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
