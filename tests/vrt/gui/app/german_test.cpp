// The program in German as a German user meets it: the example document in the main view, every
// window of the Edit menu with the dialogs of its buttons, the windows and dialogs of the File
// and Help menus, the commands of the Data and View menus, and the menus show no English text,
// no wording that reads wrong to a German player, no key named in a menu's help otherwise than in
// the menu, no two controls or items reached with the same letter and no two menu commands of one
// label; in English the same windows and the menus of the menu bar have distinct letters too. In
// German each menu item's window is named as the item. Each window is written to
// PELLARO_SCREENSHOT.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <set>
#include <sys/stat.h>
#include <wx/bookctrl.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/aboutbox.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/grid/gridframe.h"
#include "cmn/gui/pdfsettings/pdfformatdialog.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/languagesteps.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/windowtexts.h"
#include "tests/obeyedpermissions.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/formatids.h"

namespace {

// A file name for the pictures of a window from its menu item's label or its title.
wxString picturename(const wxString& label) {
    wxString name = "de-" + EnglishTexts::Plain(label);
    for (const char* unwanted : {" ", "/", ".", ":"})
        name.Replace(unwanted, "-");
    return name;
}

// The language a test starts the program in: its argument, and whether the texts are checked
// (German) or only the letters (English).
struct Language {
    std::vector<std::string> arguments;
    bool checkTexts;
};
const Language german{{"-l=de"}, true};
const Language english{{}, false};

// What the checks found, each line naming the window.
class Findings {
public:
    Findings(const TipsDocument& document, const Language& language)
        : m_checkTexts(language.checkTexts) {
        for (const Match& match : document.aMatches)
            m_english.Allow(match.strName);
    }

    // Texts shown alike in every language: names and versions.
    void Allow(const wxString& text) { m_english.Allow(text); }

    void Texts(const wxString& window, const std::vector<ShownText>& texts) {
        if (!m_checkTexts)
            return;
        for (const wxString& english : m_english.English(texts))
            lines.push_back(window + " english " + english);
        for (const wxString& wrong : germanwordings(texts))
            lines.push_back(window + " wording " + wrong);
        for (const wxString& key : keynamemismatches(texts))
            lines.push_back(window + " key " + key);
    }
    // In German one of the windows that a menu item opens is named as the item.
    void Titles(const wxString& window, const std::vector<wxString>& titles, const wxString& item) {
        if (!m_checkTexts)
            return;
        if (const wxString why = titlesmismatch(titles, item); !why.empty())
            lines.push_back(window + " title " + why);
    }
    void Clashes(const wxString& window, const std::vector<wxString>& clashes) {
        for (const wxString& clash : clashes)
            lines.push_back(window + " mnemonic " + clash);
    }
    // The window's texts and mnemonics, with those of its menu bar, and its pictures. The About
    // box reads alike in every language but for its title and button.
    void Window(wxWindow* window, const wxString& name) {
        std::vector<ShownText> texts = windowtexts(window);
        if (dynamic_cast<AboutDialog*>(window))
            std::erase_if(texts,
                          [](const ShownText& text) { return text.where == "wxStaticText"; });
        Texts(name, texts);
        Clashes(name, mnemonicclashes(window));
        if (auto* frame = dynamic_cast<wxFrame*>(window); frame && frame->GetMenuBar()) {
            Clashes(name, menumnemonicclashes(frame->GetMenuBar()));
            if (m_checkTexts)
                for (const wxString& clash : menulabelclashes(frame->GetMenuBar()))
                    lines.push_back(name + " menu label " + clash);
        }
        Clipped(window, name);
        // The names begin with "de-"; in English the pictures are named "en-".
        if (getenv("PELLARO_SCREENSHOT"))
            Pictures(window, m_checkTexts ? name : "en-" + name.Mid(3));
    }
    // The controls of the window's panels that their German labels make stick out or cut.
    void Clipped(wxWindow* window, const wxString& name) {
        if (!m_checkTexts)
            return;
        for (wxWindow* child : window->GetChildren()) {
            if (child->IsTopLevel())
                continue;
            if (dynamic_cast<wxPanel*>(child) && child->IsShown())
                for (const wxString& control : clippedcontrols(child))
                    lines.push_back(name + " clipped " + control);
            Clipped(child, name);
        }
    }

    std::vector<wxString> lines;

private:
    const bool m_checkTexts;
    EnglishTexts m_english;

    // The window as it shows, once for every page of its notebooks.
    static void Pictures(wxWindow* window, const wxString& name) {
        std::vector<wxBookCtrlBase*> books;
        Books(window, books);
        window->Move(0, 0);
        savescreenshot(window, name);
        for (wxBookCtrlBase* book : books) {
            const int shown = book->GetSelection();
            for (size_t page = 0; page < book->GetPageCount(); ++page) {
                book->SetSelection(page);
                savescreenshot(window, wxString::Format("%s-%zu", name, page));
            }
            book->SetSelection(shown);
        }
    }
    static void Books(wxWindow* window, std::vector<wxBookCtrlBase*>& books) {
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(window))
            books.push_back(book);
        for (wxWindow* child : window->GetChildren())
            if (!child->IsTopLevel())
                Books(child, books);
    }
};

// The program's texts in a file dialog: its title and the names of its file types. The rest of
// the dialog is the toolkit's.
std::vector<ShownText> filedialogtexts(const wxFileDialog& dialog) {
    std::vector<ShownText> texts{{"file dialog title", dialog.GetMessage()}};
    const wxArrayString parts = wxSplit(dialog.GetWildcard(), '|', 0);
    for (size_t part = 0; part < parts.size(); part += 2)
        texts.push_back({"file dialog type", parts[part]});
    return texts;
}

// Checks every dialog: a message box by its text and title, answered with `answer`; a file
// dialog by its title and file types, answered with the first of `files` or cancelled when there
// is none; any other dialog shown, checked as a window and cancelled.
class CheckedDialogs : public wxModalDialogHook {
public:
    explicit CheckedDialogs(Findings& findings) : m_findings(findings) { Register(); }
    ~CheckedDialogs() override { Unregister(); }

    int answer = wxID_OK;
    int entered = 0;
    std::vector<wxString> files;
    // The message boxes shown, each its text and title.
    std::vector<std::pair<wxString, wxString>> messages;
    // The titles of the dialogs other than message boxes, file dialogs by their message.
    std::vector<wxString> titles;

protected:
    int Enter(wxDialog* dialog) override {
        ++entered;
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            m_findings.Texts("message", {{"message", message->GetMessage()},
                                         {"message title", dialog->GetTitle()}});
            messages.emplace_back(message->GetMessage(), dialog->GetTitle());
            return answer;
        }
        if (auto* file = dynamic_cast<wxFileDialog*>(dialog)) {
            // The toolkit asks twice for a file dialog that shows.
            if (file == m_answeredFile)
                return m_onScreen.File(*file, "");
            m_findings.Texts(picturename(file->GetMessage()), filedialogtexts(*file));
            titles.push_back(file->GetMessage());
            if (files.empty())
                return wxID_CANCEL;
            m_answeredFile = file;
            const wxString path = files.front();
            files.erase(files.begin());
            return m_onScreen.File(*file, path);
        }
        titles.push_back(dialog->GetTitle());
        return m_onScreen.Run(*dialog, [this, dialog] {
            m_findings.Window(dialog, picturename(dialog->GetTitle()));
            if (auto* pdf = dynamic_cast<PdfFormatDialog*>(dialog))
                PdfPages(*pdf);
            dialog->EndModal(wxID_CANCEL);
        });
    }
    void Exit(wxDialog* dialog) override {
        m_onScreen.Ended(dialog);
        if (dialog == m_answeredFile)
            m_answeredFile = nullptr;
    }

private:
    Findings& m_findings;
    OnScreenAnswers m_onScreen;

    // Every page of the PDF settings, chosen in its list as the user does, and the message of an
    // encryption without a password.
    void PdfPages(PdfFormatDialog& dialog) {
        wxChoice* pages = dialog.GetPageChoice();
        for (unsigned page = 1; page < pages->GetCount(); ++page) {
            pages->SetSelection(static_cast<int>(page));
            wxCommandEvent chosen(wxEVT_CHOICE, pages->GetId());
            chosen.SetInt(static_cast<int>(page));
            chosen.SetEventObject(pages);
            pages->GetEventHandler()->ProcessEvent(chosen);
            settle();
            m_findings.Window(&dialog,
                              wxString::Format("%s-%u", picturename(dialog.GetTitle()), page));
        }
        // An encryption without a password is refused with a message.
        select(&dialog, ID_PDF_ENCRYPTION, 1);
        const int before = entered;
        pressbutton(&dialog, ID_PDF_OK);
        EXPECT_GT(entered, before);
    }
    const wxFileDialog* m_answeredFile = nullptr;
};

// The shown top-level windows other than those given.
std::vector<wxWindow*> newwindows(const std::set<wxWindow*>& before) {
    std::vector<wxWindow*> found;
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown() && !before.count(window))
            found.push_back(window);
    return found;
}

std::set<wxWindow*> shownwindows() {
    const std::vector<wxWindow*> shown = newwindows({});
    return {shown.begin(), shown.end()};
}

// The main frame's command for the grid window, which becomes the active one.
void gridcommand(wxWindow* window, int id) {
    activate(dynamic_cast<wxFrame*>(window), true);
    choose(id);
}

// Types the text into a cell of the grid window and applies it, as Ctrl+H does.
void applycell(wxWindow* window, int row, int column, const wxString& text) {
    auto* frame = dynamic_cast<GridFrame*>(window);
    if (!frame)
        return;
    CmnGrid* grid = frame->GetGrid();
    grid->SetGridCursor(row, column);
    grid->EnableCellEditControl();
    const wxGridCellEditorPtr editor(grid->GetCellEditor(row, column));
    dynamic_cast<wxTextCtrl*>(editor->GetControl())->SetValue(text);
    grid->DisableCellEditControl();
    gridcommand(frame, ID_GRID_APPLY);
}

// What the user does in the windows of the Edit menu to meet their dialogs and messages: an
// invalid count of lines and of rounds in the options, an invalid chance in the input grid, the
// count of new filters and a cell of a filter that no tip reads. False for a window without such
// a step.
bool meetdialogs(int item, wxWindow* window) {
    constexpr int linesEntry = 7597;
    constexpr int roundsEntry = 7602;
    constexpr int applyButton = 7593;
    switch (item) {
    case ID_OPTIONS: {
        auto* lines = dynamic_cast<wxTextCtrl*>(window->FindWindow(linesEntry));
        const wxString count = lines ? lines->GetValue() : wxString();
        type(window, linesEntry, "0");
        pressbutton(window, applyButton);
        type(window, linesEntry, count);
        type(window, roundsEntry, "1001");
        pressbutton(window, applyButton);
        type(window, roundsEntry, "100");
        return true;
    }
    case ID_INPUT:
        applycell(window, 0, 3, "abc");
        return true;
    case ID_STANDARD_FILTER:
    case ID_PROFESSIONAL_FILTER:
        gridcommand(window, ID_GRID_ADD_COLUMN_COUNT);
        applycell(window, 0, 0, "Z");
        return true;
    default:
        return false;
    }
}

void editmenuwindows(const Language& language) {
    ConfigFolder folder;
    runapplication(language.arguments, [&language] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        Findings findings(*doc, language);
        CheckedDialogs dialogs(findings);
        g_frame->Raise();
        findings.Window(g_frame, "de-main");

        const wxMenu* edit = g_frame->GetMenuBar()->GetMenu(1);
        for (const wxMenuItem* item : edit->GetMenuItems()) {
            if (item->IsSeparator())
                continue;
            const wxString name = picturename(item->GetItemLabel());
            if (!enabled(item->GetId())) {
                findings.lines.push_back(name + " disabled");
                continue;
            }
            const std::set<wxWindow*> before = shownwindows();
            choose(item->GetId());
            settle();
            const std::vector<wxWindow*> opened = newwindows(before);
            if (opened.empty())
                findings.lines.push_back(name + " opened nothing");
            for (wxWindow* window : opened) {
                window->Raise();
                findings.Window(window, name);
                findings.Titles(name, {window->GetLabel()}, item->GetItemLabel());
                // The main frame's menus as they read for the window, whose history names their
                // undo and redo.
                if (auto* frame = dynamic_cast<wxFrame*>(window)) {
                    activate(frame, true);
                    g_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
                    findings.Texts(name + " menus", menutexts(g_frame->GetMenuBar()));
                }
                const int entered = dialogs.entered;
                if (meetdialogs(item->GetId(), window)) {
                    settle();
                    EXPECT_GT(dialogs.entered, entered) << name;
                }
                // A wrong entry names its field by the field's label.
                if (item->GetId() == ID_OPTIONS && language.checkTexts) {
                    ASSERT_FALSE(dialogs.messages.empty());
                    EXPECT_TRUE(dialogs.messages.front().first.StartsWith(
                        wxString::FromUTF8("Die Eingabe für „Anzahl der Reihen“ ist ungültig!")))
                        << dialogs.messages.front().first;
                }
                dialogs.answer = wxID_NO;
                window->Close();
                dialogs.answer = wxID_OK;
            }
            settle();
        }
        EXPECT_EQ(findings.lines, std::vector<wxString>{});
    });
}

TEST(German, TheMainViewAndEveryWindowOfTheEditMenuShowNoEnglishAndNoClashingLetters) {
    editmenuwindows(german);
}

TEST(German, TheMainViewAndEveryWindowOfTheEditMenuHaveNoClashingLettersInEnglish) {
    editmenuwindows(english);
}

// A menu item that opens windows, dialogs or messages, with the files its file dialogs choose.
struct Opening {
    int id;
    std::vector<wxString> files;
};

// Chooses the item in the window's menus and checks every window that opens and every dialog
// shown meanwhile; each window opened is closed again. False when the item is disabled or
// neither opened a window nor showed a dialog.
bool checkopened(const Opening& item, wxFrame* window, Findings& findings,
                 CheckedDialogs& dialogs) {
    const wxMenuItem* menuItem = g_frame->GetMenuBar()->FindItem(item.id);
    const wxString name = picturename(menuItem ? menuItem->GetItemLabel() : wxString("missing"));
    activate(window, true);
    if (!menuItem || !enabled(item.id)) {
        findings.lines.push_back(name + " disabled");
        return false;
    }
    const std::set<wxWindow*> before = shownwindows();
    const bool helpShown = helpframe() && helpframe()->IsShown();
    const int entered = dialogs.entered;
    dialogs.files = item.files;
    dialogs.titles.clear();
    if (window == g_frame)
        choose(item.id);
    else
        gridcommand(window, item.id);
    settle();
    std::vector<wxWindow*> opened = newwindows(before);
    std::vector<wxString> titles = dialogs.titles;
    for (wxWindow* shown : opened)
        titles.push_back(shown->GetLabel());
    // The help window shows the title of its page; it is not among the toolkit's top-level
    // windows.
    if (!helpShown && helpframe() && helpframe()->IsShown())
        opened.push_back(helpframe());
    else if (!titles.empty())
        findings.Titles(name, titles, menuItem->GetItemLabel());
    for (wxWindow* shown : opened) {
        shown->Raise();
        findings.Window(shown, name);
        dialogs.answer = wxID_NO;
        shown->Close();
        dialogs.answer = wxID_OK;
    }
    settle();
    return !opened.empty() || dialogs.entered > entered;
}

void fileandhelpwindows(const Language& language) {
    ConfigFolder folder;
    const wxString text = folder.Path("distribution.txt");
    runapplication(language.arguments, [&folder, &text, &language] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        Findings findings(*doc, language);
        // The PDF settings name the program with its version.
        findings.Allow(_("Application") + ": " + wxGetApp().GetVersionText());
        CheckedDialogs dialogs(findings);
        g_frame->Raise();
        const std::vector<Opening> fileAndHelp{
            {wxID_HELP_CONTENTS, {}}, {wxID_OPEN, {}},
            {wxID_SAVEAS, {}},        {ID_EXPORT_TEXT, {text}},
            {ID_IMPORT_TEXT, {text}}, {ID_EXPORT_PDF, {folder.Path("report.pdf")}},
            {wxID_PREVIEW, {}},       {ID_DEDICATION, {}},
            {ID_SHOW_LOG, {}},        {ID_SAVE_LOG, {}},
            {wxID_ABOUT, {}},
        };
        for (const Opening& item : fileAndHelp)
            if (!checkopened(item, g_frame, findings, dialogs))
                findings.lines.push_back(wxString::Format("%d opened nothing", item.id));
        // The help window's options, the toolkit's dialog.
        choose(wxID_HELP_CONTENTS);
        const int entered = dialogs.entered;
        choose(wxID_HTML_OPTIONS);
        EXPECT_GT(dialogs.entered, entered);
        if (helpframe())
            helpframe()->Close();
        settle();
        EXPECT_EQ(findings.lines, std::vector<wxString>{});
        // The log of all this reads right too, the saved text file's line among it.
        if (language.checkTexts) {
            EXPECT_EQ(germanwordings({{"log", logtext()}}), std::vector<wxString>{});
            EXPECT_TRUE(logtext().Contains("Export als Windows-Textdatei: Datei ")) << logtext();
        }
    });
}

TEST(German, TheWindowsOfTheFileAndHelpMenusShowNoEnglishAndNoClashingLetters) {
    fileandhelpwindows(german);
}

TEST(German, TheWindowsOfTheFileAndHelpMenusHaveNoClashingLettersInEnglish) {
    fileandhelpwindows(english);
}

// The commands of the Data menu in the input window, with an unreadable chance that Apply
// refuses, and those of the View menu in the main view: the messages they show, the columns
// they add and any window they open show no English text.
TEST(German, TheCommandsOfTheDataAndViewMenusShowNoEnglish) {
    ConfigFolder folder;
    runapplication({"-l=de"}, [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        Findings findings(*doc, german);
        CheckedDialogs dialogs(findings);
        const std::set<wxWindow*> before = shownwindows();
        choose(ID_INPUT);
        settle();
        const std::vector<wxWindow*> opened = newwindows(before);
        ASSERT_EQ(opened.size(), 1u);
        auto* input = dynamic_cast<GridFrame*>(opened.front());
        ASSERT_NE(input, nullptr);
        const int entered = dialogs.entered;
        for (const int id : {ID_GRID_COPY, ID_GRID_CUT, ID_GRID_PASTE, ID_GRID_DELETE,
                             ID_GRID_ADD_COLUMNS, int{wxID_UNDO}, int{wxID_REDO}, ID_GRID_APPLY})
            checkopened({id, {}}, input, findings, dialogs);
        meetdialogs(ID_INPUT, input);
        settle();
        EXPECT_GT(dialogs.entered, entered);
        findings.Window(input, "de-Eingabe-Daten");
        const wxWeakRef<wxWindow> shown(input);
        checkopened({ID_GRID_APPLY_AND_CLOSE, {}}, input, findings, dialogs);
        dialogs.answer = wxID_NO;
        if (shown)
            shown->Close();
        dialogs.answer = wxID_OK;
        settle();

        constexpr size_t viewMenu = 4;
        for (const wxMenuItem* item : g_frame->GetMenuBar()->GetMenu(viewMenu)->GetMenuItems())
            if (!item->IsSeparator() && enabled(item->GetId()))
                checkopened({item->GetId(), {}}, g_frame, findings, dialogs);
        // The changed document closes without being saved.
        dialogs.answer = wxID_NO;
        g_frame->Close();
        EXPECT_EQ(findings.lines, std::vector<wxString>{});
    });
}

// A save into a write-protected folder and files that cannot be opened or read are told in German,
// each naming the file and the reason; the errors of saving and of opening are titled as errors.
// The superuser obeys the folder's permissions too.
TEST(German, TheErrorsOfSavingAndOpeningSayWhatHappened) {
    ConfigFolder folder;
    const wxString locked = folder.Path("gesperrt");
    ASSERT_TRUE(wxMkdir(locked));
    folder.Write("kurz.vrt", "Vintr");
    folder.Write("fremd.vrt", "Wintrex\x7c\x08");
    runapplication({"-l=de"}, [&folder, &locked] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        Findings findings(*doc, german);
        CheckedDialogs dialogs(findings);
        dialogs.files = {locked + "/runde.vrt"};
        chmod(locked.fn_str(), 0555);
        {
            const ObeyedPermissions obeyed;
            choose(wxID_SAVEAS);
        }
        chmod(locked.fn_str(), 0755);
        doc->Modify(false);
        for (const char* name : {"fehlt.vrt", "kurz.vrt", "fremd.vrt"})
            manager()->CreateDocument(folder.Path(name), wxDOC_SILENT);
        const std::vector<std::pair<wxString, wxString>> told{
            {wxString::FromUTF8("Die Datei konnte leider nicht zum Speichern geöffnet "
                                "werden.\n\nDatei: ") +
                 locked + wxString::FromUTF8("/runde.vrt\nGrund: Der Ordner ist schreibgeschützt."),
             "Fehler"},
            {"Die Datei " + folder.Path("fehlt.vrt") +
                 wxString::FromUTF8(" konnte leider nicht geöffnet werden.\n\nGrund: Die Datei "
                                    "wurde nicht gefunden."),
             "Fehler"},
            {"Fehler beim Lesen der Datei\n\nDatei: " + folder.Path("kurz.vrt") +
                 wxString::FromUTF8("\nGrund: Die Datei ist beschädigt oder unvollständig."),
             "Fehler"},
            {"Die Datei " + folder.Path("fremd.vrt") + " ist kein Pellaro-Dokument!", "Fehler"},
        };
        EXPECT_EQ(dialogs.messages, told);
        EXPECT_EQ(findings.lines, std::vector<wxString>{});
    });
}

// Ctrl+E, Ctrl+N, Ctrl+D: the format editor, a new format and the dialog of the spaces beside the
// ticket's sides.
void sidespacesdialog(std::vector<std::string> args) {
    runapplication(std::move(args), [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        Findings findings(*doc, german);
        CheckedDialogs dialogs(findings);
        g_frame->Raise();
        pointat(g_frame);
        press('E', wxMOD_CONTROL);
        FormatEditorFrame* editor = g_frame->formatEditor;
        ASSERT_NE(editor, nullptr);
        editor->Raise();
        pointat(editor);
        press('N', wxMOD_CONTROL);
        press('D', wxMOD_CONTROL);
        EXPECT_EQ(dialogs.entered, 1);
        wxCommandEvent close(wxEVT_MENU, idCloseFormat);
        editor->GetEventHandler()->ProcessEvent(close);
        editor->Close();
        EXPECT_EQ(findings.lines, std::vector<wxString>{});
    });
}

TEST(German, TheFormatEditorsSideSpacesDialogShowsNoEnglish) {
    ConfigFolder folder;
    sidespacesdialog({"-l=de"});
}

TEST(German, TheFormatEditorsSideSpacesDialogShowsNoEnglishOnAGermanSystem) {
    ConfigFolder folder;
    setenv("LANG", "de_DE.UTF-8", 1);
    sidespacesdialog({});
}

// The menus of the main frame with a document open, in the language of the arguments.
std::vector<wxString> menuclashes(std::vector<std::string> args) {
    std::vector<wxString> clashes;
    runapplication(std::move(args), [&clashes] {
        ASSERT_NE(openexample(), nullptr);
        clashes = menumnemonicclashes(g_frame->GetMenuBar());
    });
    return clashes;
}

TEST(German, TheMenusHaveDistinctLettersInEnglish) {
    ConfigFolder folder;
    EXPECT_EQ(menuclashes({}), std::vector<wxString>{});
}

TEST(German, TheMenusHaveDistinctLettersInGerman) {
    ConfigFolder folder;
    EXPECT_EQ(menuclashes({"-l=de"}), std::vector<wxString>{});
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
