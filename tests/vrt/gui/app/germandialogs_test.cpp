// The windows of the Preferences, Ticket and Calculation menus of a program started in German
// with the example document, on a system that speaks English (CTest sets LANGUAGE): the menus and
// every window, dialog and message box that their items open, the boxes' buttons included, show
// no English text, no wording that reads wrong to a German player, no two controls of
// one window with the same mnemonic (also while a change is pending) and no control that sticks
// out or is cut; the PDF defaults keep one size over their pages. Started in English, they show no
// shared mnemonic either. In German each item's window is named as the item. Each window is also
// written as a picture to PELLARO_SCREENSHOT when that folder is set. The menus name their keys
// in the program's language, whatever the system speaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <wx/button.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/wfstream.h>

#include "cmn/core/cmncmdline.h"
#include "cmn/core/cmnids.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/document/previewframe.h"
#include "cmn/gui/pdfsettings/pdfformateditor.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/languagesteps.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/windowtexts.h"
#include "tests/wxprint.h"
#include "vrt/gui/calculation/calcframe.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/formatids.h"
#include "vrt/gui/formats/ticketformatdoc.h"

namespace {

// The language a case starts the program in; in English only the mnemonics are checked.
struct Language {
    const char* code;
    bool checkTexts;
};
const Language german{"de", true};
const Language english{"en", false};

// The words of the program's English texts that no German text holds. A shown text with one of
// them is left in English also when it is no text of the catalogs, as one never marked for
// translation.
class EnglishOnlyWords {
public:
    EnglishOnlyWords() {
        const std::set<wxString> german = Words(DataFolder::builddata() + "/de/vrt.po", "msgstr");
        for (const wxString& word : Words(DataFolder::builddata() + "/locale/vrt.po", "msgid"))
            if (!german.count(word))
                m_words.insert(word);
        // The file names of the example document and format, example.vrt and example.vrx, are
        // names in every language.
        m_words.erase("example");
    }

    // The first such word of the text before its shortcut, "" for none.
    wxString Find(const wxString& text) const {
        for (const wxString& word : Split(text.BeforeFirst('\t')))
            if (m_words.count(word.Lower()))
                return word;
        return "";
    }

private:
    std::set<wxString> m_words;

    // The words of three letters or more in the text, split at every other character.
    static std::vector<wxString> Split(const wxString& text) {
        std::vector<wxString> words(1);
        for (const wxUniChar c : text) {
            if (wxIsalpha(c) || c.GetValue() > 127)
                words.back() += c;
            else if (!words.back().empty())
                words.emplace_back();
        }
        words.erase(std::remove_if(words.begin(), words.end(),
                                   [](const wxString& word) { return word.length() < 3; }),
                    words.end());
        return words;
    }

    // The words, in lower case, of the catalog's fields of the kind ("msgid" or "msgstr").
    static std::set<wxString> Words(const wxString& path, const wxString& kind) {
        std::set<wxString> words;
        wxString text;
        if (!wxFFile(path).ReadAll(&text, wxConvUTF8))
            ADD_FAILURE() << path;
        bool inField = false;
        for (const wxString& line : wxSplit(text, '\n', 0)) {
            if (line.StartsWith("msg"))
                inField = line.BeforeFirst(' ').StartsWith(kind);
            else if (!line.StartsWith("\""))
                inField = false;
            if (!inField)
                continue;
            wxString quoted = line.AfterFirst('"').BeforeLast('"');
            quoted.Replace("\\n", " ");
            quoted.Replace("\\t", " ");
            for (const wxString& word : Split(quoted))
                words.insert(word.Lower());
        }
        return words;
    }
};

void findbuttons(wxWindow* window, const wxString& label, std::vector<wxButton*>& buttons) {
    for (wxWindow* child : window->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
            buttons.push_back(button);
        findbuttons(child, label, buttons);
    }
}

// The clashes of the window's mnemonics while a change is pending: its marked OK buttons then
// read "o&k", and the marked apply buttons show the letter they already have.
std::vector<wxString> pendingclashes(wxWindow* window) {
    std::vector<wxButton*> buttons;
    findbuttons(window, translatetext("* o&k *"), buttons);
    if (buttons.empty())
        return {};
    for (wxButton* button : buttons)
        button->SetLabel(translatetext("o&k"));
    const std::vector<wxString> clashes = mnemonicclashes(window);
    for (wxButton* button : buttons)
        button->SetLabel(translatetext("* o&k *"));
    return clashes;
}

// What the user met that is not German: "window: text (why)", and in both languages
// "window: clash letter: label / label".
class LanguageCheck {
public:
    explicit LanguageCheck(const Language& language) : m_language(language) {
        // English is named by its own name first in the lists of languages.
        for (const char* name :
             {"Pellaro", "English", "English (Englisch)", "example.vrt", "example.vrx"})
            Allow(name);
        // The version text names the program as the PDF files record it.
        Allow(translatetext("Application") + ": " + getversiontext());
    }

    std::vector<wxString> found;

    // A name that the user or a document gave.
    void Allow(const wxString& name) {
        m_english.Allow(name);
        m_allowed.insert(name);
    }

    // The window's texts and mnemonics, and its picture.
    void Window(wxWindow* window, const wxString& name) {
        for (const ShownText& shown : windowtexts(window))
            Text(name + ": " + shown.where, shown.text, shown.where);
        for (const wxString& clash : mnemonicclashes(window))
            found.push_back(name + ": clash " + clash);
        for (const wxString& clash : pendingclashes(window))
            found.push_back(name + " with a change pending: clash " + clash);
        if (auto* frame = dynamic_cast<wxFrame*>(window); frame && frame->GetMenuBar())
            for (const wxString& clash : menumnemonicclashes(frame->GetMenuBar()))
                found.push_back(name + ": clash " + clash);
        if (dynamic_cast<wxDialog*>(window))
            Clipped(name, clippedcontrols(window));
        ClippedInPanels(window, name);
        window->Raise();
        savescreenshot(window, wxString(m_language.code) + "-" + name);
    }

    // In German one of the windows that a menu item opens is named as the item, or as one of
    // the names given.
    void Titles(const wxString& name, const std::vector<wxString>& titles,
                const std::vector<wxString>& names) {
        if (!m_language.checkTexts)
            return;
        for (const wxString& named : names)
            if (titlesmismatch(titles, named).empty())
                return;
        found.push_back(name + ": title " + titlesmismatch(titles, names.front()));
    }

    // The items of the main frame's menu of that English title, and their letters.
    void Menu(const wxString& title) {
        wxMenuBar* bar = g_frame->GetMenuBar();
        const int index = bar->FindMenu(translatetext(title));
        ASSERT_NE(index, wxNOT_FOUND) << title;
        std::vector<ShownText> texts;
        shownwindowtexts::add(texts, "menu", bar->GetMenuLabel(index));
        shownwindowtexts::menuitemtexts(bar->GetMenu(index), texts);
        for (const ShownText& shown : texts)
            Text(title + ": " + shown.where, shown.text);
        std::vector<wxString> clashes;
        shownwindowtexts::menuclashes(bar->GetMenu(index), bar->GetMenuLabel(index), clashes);
        for (const wxString& clash : clashes)
            found.push_back("clash " + clash);
    }

    // The text of a control of the class `where`, or of a message or file dialog.
    void Text(const wxString& name, const wxString& text, const wxString& where = "") {
        if (!m_language.checkTexts || m_allowed.count(text))
            return;
        wxString why = m_english.Why(text);
        if (const wxString word = m_words.Find(text); why.empty() && !word.empty())
            why = "English word \"" + word + "\"";
        if (why.empty())
            why = germanwording({where, text});
        if (!why.empty())
            found.push_back(name + ": " + text + " (" + why + ")");
    }

private:
    Language m_language;

    void Clipped(const wxString& name, const std::vector<wxString>& controls) {
        for (const wxString& control : controls)
            found.push_back(name + ": clipped " + control);
    }
    // The controls that stick out of their panel or are cut.
    void ClippedInPanels(wxWindow* window, const wxString& name) {
        for (wxWindow* child : window->GetChildren()) {
            if (child->IsTopLevel())
                continue;
            if (dynamic_cast<wxPanel*>(child) && child->IsShown())
                Clipped(name, clippedcontrols(child));
            ClippedInPanels(child, name);
        }
    }

    EnglishTexts m_english;
    EnglishOnlyWords m_words;
    std::set<wxString> m_allowed;
};

// Lets every modal dialog and message box show, checks it and answers it: a message box with
// `answer` (and records its text), a file or print dialog with Cancel, another dialog after
// `work` (when set for the dialog's name) with Cancel, unless `work` ended it.
class CheckedDialogs : public wxModalDialogHook {
public:
    explicit CheckedDialogs(LanguageCheck& check) : m_check(check) { Register(); }
    ~CheckedDialogs() override { Unregister(); }

    wxString name;
    int answer = wxID_NO;
    std::function<void(wxDialog&)> work;
    std::vector<wxString> messages;
    int fileDialogs = 0;
    int printDialogs = 0;
    // The titles of the dialogs other than message boxes, file dialogs by their message.
    std::vector<wxString> titles;
    // Checks only the first paragraph of the message, for a message that adds the English one.
    bool firstParagraph = false;

protected:
    int Enter(wxDialog* dialog) override {
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog))
            return m_onScreen.Message(*message, [this, message](const ShownMessage& shown) {
                messages.push_back(shown.text);
                m_check.Text(name + " message caption", shown.caption);
                m_check.Text(name + " message caption", message->GetCaption());
                m_check.Text(name + " message",
                             firstParagraph ? shown.text.BeforeFirst('\n') : shown.text);
                for (const wxString& button : shown.buttons)
                    m_check.Text(name + " message button", button);
                const bool yesNo = (shown.style & wxYES_NO) != 0;
                return yesNo ? answer : wxID_OK;
            });
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
            ++fileDialogs;
            titles.push_back(files->GetMessage());
            m_check.Text(name + " file dialog", files->GetMessage(), "title");
            for (const wxString& filter : wxSplit(files->GetWildcard(), '|'))
                m_check.Text(name + " file dialog", filter);
            return wxID_CANCEL;
        }
        if (dynamic_cast<wxPrintDialogBase*>(dialog)) {
            ++printDialogs;
            return wxID_CANCEL;
        }
        titles.push_back(dialog->GetTitle());
        return m_onScreen.Run(*dialog, [this, dialog] {
            pointat(dialog);
            m_check.Window(dialog, name);
            if (work)
                work(*dialog);
            if (dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
        });
    }
    void Exit(wxDialog* dialog) override { m_onScreen.Ended(dialog); }

private:
    LanguageCheck& m_check;
    OnScreenAnswers m_onScreen;
};

std::set<wxWindow*> toplevels() {
    return {wxTopLevelWindows.begin(), wxTopLevelWindows.end()};
}

// The shown top-level windows that are not among `before`.
std::vector<wxWindow*> newwindows(const std::set<wxWindow*>& before) {
    std::vector<wxWindow*> opened;
    for (wxWindow* window : wxTopLevelWindows)
        if (!before.count(window) && window->IsShown() && !window->IsBeingDeleted())
            opened.push_back(window);
    return opened;
}

// The editor of PDF settings in the window, if any.
PdfFormatEditor* pdfeditor(wxWindow* window) {
    if (auto* editor = dynamic_cast<PdfFormatEditor*>(window))
        return editor;
    for (wxWindow* child : window->GetChildren())
        if (PdfFormatEditor* editor = pdfeditor(child))
            return editor;
    return nullptr;
}

wxBookCtrlBase* notebook(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child))
            return book;
        if (wxBookCtrlBase* book = notebook(child))
            return book;
    }
    return nullptr;
}

// Chooses the main frame's item; its dialogs are checked by `dialogs`, the windows it opens
// here, each also page by page or section by section. They are closed again. The language
// dialogs are titled with the program's name, every other item's window is named as the item.
void checkitem(LanguageCheck& check, CheckedDialogs& dialogs, int id, const wxString& name) {
    const std::set<wxWindow*> before = toplevels();
    const wxMenuItem* item = g_frame->GetMenuBar()->FindItem(id);
    ASSERT_NE(item, nullptr) << name;
    dialogs.name = name;
    dialogs.titles.clear();
    choose(id);
    settle();
    std::vector<wxString> titles = dialogs.titles;
    for (wxWindow* window : newwindows(before))
        titles.push_back(window->GetLabel());
    const bool language = id == ID_LANGUAGE || id == ID_HELP_LANGUAGE;
    check.Titles(name, titles, {language ? wxString("Pellaro") : item->GetItemLabel()});
    for (wxWindow* window : newwindows(before)) {
        check.Window(window, name);
        if (wxBookCtrlBase* book = notebook(window))
            for (size_t page = 1; page < book->GetPageCount(); ++page) {
                book->SetSelection(page);
                settle();
                check.Window(window, wxString::Format("%s %zu", name, page));
            }
        if (PdfFormatEditor* pdf = pdfeditor(window)) {
            const wxSize size = window->GetSize();
            for (int page = 1; page < static_cast<int>(pdf->GetPageChoice()->GetCount()); ++page) {
                pdf->SelectPage(page);
                settle();
                const wxString pageName = wxString::Format("%s %d", name, page);
                check.Window(window, pageName);
                if (window->GetSize() != size)
                    check.found.push_back(
                        wxString::Format("%s: size %dx%d, on the first page %dx%d", pageName,
                                         window->GetSize().x, window->GetSize().y, size.x, size.y));
            }
        }
        window->Close(true);
        settle();
    }
}

wxString exampleformat() {
    return DataFolder::builddata() + "/formats/example.vrx";
}

TipsDocument* openexample() {
    manager()->OpenExample();
    return dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
}

// The example format's groups and marks are named as its maker named them.
void allowformatnames(LanguageCheck& check) {
    ASSERT_TRUE(wxFileExists(exampleformat())) << exampleformat();
    TicketFormatDocument format;
    wxFileInputStream stream(exampleformat());
    format.LoadObject(stream);
    for (const auto& group : format.groups) {
        check.Allow(group->name);
        for (const auto& mark : group->marks)
            check.Allow(mark->name);
    }
    EXPECT_FALSE(format.groups.empty());
}

// Types the value into the dialog's first field and presses OK.
void typevalue(wxDialog& dialog, const wxString& value) {
    for (wxWindow* child : dialog.GetChildren())
        if (auto* field = dynamic_cast<wxTextCtrl*>(child)) {
            field->SetValue(value);
            break;
        }
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog.GetEventHandler()->ProcessEvent(ok);
}

void editorcommand(FormatEditorFrame* editor, int id) {
    editor->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(editor->GetMenuBar()->IsEnabled(id)) << id;
    wxCommandEvent command(wxEVT_MENU, id);
    editor->GetEventHandler()->ProcessEvent(command);
    settle();
}

void preferenceswindows(const Language& language) {
    ConfigFolder folder;
    runapplication({std::string("-l=") + language.code}, [&language] {
        ASSERT_NE(openexample(), nullptr);
        LanguageCheck check(language);
        check.Menu("&Preferences");
        CheckedDialogs dialogs(check);
        const std::pair<int, const char*> items[] = {
            {7453, "help language"},   {7454, "default options"}, {7538, "default conditions"},
            {7537, "default pooling"}, {7455, "default pdf"},     {7456, "more options"}};
        for (const auto& [id, name] : items)
            checkitem(check, dialogs, id, name);
        // Choosing the other language tells, in the language in use and then in the chosen
        // one, that it needs a restart.
        dialogs.work = [](wxDialog& dialog) {
            for (wxWindow* child : dialog.GetChildren())
                if (auto* radio = dynamic_cast<wxRadioButton*>(child);
                    radio && !radio->GetValue()) {
                    radio->SetValue(true);
                    break;
                }
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            dialog.GetEventHandler()->ProcessEvent(ok);
        };
        dialogs.firstParagraph = true;
        checkitem(check, dialogs, 7452, "language");
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(check.found, std::vector<wxString>{});
    });
}

// Each value dialog of the format editor, opened by its item.
const std::pair<int, const char*> formatItems[] = {
    {idInsertDirection, "insert direction"},
    {idJustification, "justification"},
    {idOutputRatio, "output ratio"},
    {idMatches, "matches"},
    {idLines, "lines"},
    {idTipsOrder, "tips order"},
    {idXSize, "size of x"},
    {idXSpace, "space between x"},
    {idSideSpaces, "side spaces"},
    {idMatchSpaces, "match spaces"},
    {idLineSpaces, "line spaces"},
    {idEditExtraMarks, "extra marks"},
    {idDefaultExtraMarks, "default extra marks"},
    {idTicketNumbers, "ticket numbers"},
};

void ticketwindows(const Language& language) {
    ConfigFolder folder;
    runapplication({std::string("-l=") + language.code}, [&language] {
        ASSERT_NE(openexample(), nullptr);
        LanguageCheck check(language);
        check.Menu("&Ticket");
        CheckedDialogs dialogs(check);
        allowformatnames(check);
        if (testing::Test::HasFatalFailure())
            return;
        wxGetApp().Calculator().strTicketFormat = exampleformat();
        // The extra marks chosen, the print dialog follows.
        dialogs.work = [](wxDialog& dialog) { dialog.EndModal(1); };
        checkitem(check, dialogs, ID_PRINT_TICKETS, "print tickets");
        dialogs.work = nullptr;
        checkitem(check, dialogs, ID_SELECT_TICKET_FORMAT, "select format");

        checkitem(check, dialogs, idFormatEditor, "format editor");
        choose(idFormatEditor);
        FormatEditorFrame* editor = g_frame->formatEditor;
        ASSERT_NE(editor, nullptr);
        g_frame->formatDocManager->CreateDocument(exampleformat(), wxDOC_SILENT);
        TicketFormatDocument* format = editor->Format();
        ASSERT_NE(format, nullptr);
        check.Window(editor, "format editor with the example");
        // Each item's dialog is named as the item or, as the editor's value dialogs share their
        // title, as the editor.
        const wxString editorItem = g_frame->GetMenuBar()->FindItem(idFormatEditor)->GetItemLabel();
        const auto titled = [&](int id, const wxString& name) {
            dialogs.name = name;
            dialogs.titles.clear();
            editorcommand(editor, id);
            check.Titles(name, dialogs.titles,
                         {editor->GetMenuBar()->FindItem(id)->GetItemLabel(), editorItem});
        };
        for (const auto& [id, name] : formatItems)
            titled(id, name);
        // A side space out of its range is refused with a message; a larger 'X' asks before
        // it enlarges the spaces that it leaves too small.
        dialogs.work = [](wxDialog& dialog) { typevalue(dialog, "999"); };
        dialogs.name = "side spaces with a wrong entry";
        editorcommand(editor, idSideSpaces);
        EXPECT_EQ(dialogs.messages.size(), 1u);
        dialogs.work = [](wxDialog& dialog) { typevalue(dialog, "10"); };
        dialogs.name = "size of x raising the spaces";
        dialogs.answer = wxID_CANCEL;
        editorcommand(editor, idXSize);
        EXPECT_EQ(dialogs.messages.size(), 2u);
        dialogs.work = nullptr;

        titled(idOpenFormat, "format files");
        titled(idSaveFormatAs, "format files");
        dialogs.name = "test print";
        editorcommand(editor, idTestPrint);
        editorcommand(editor, idTestPrintPreview);
        ASSERT_NE(format->previewFrame, nullptr);
        check.Window(format->previewFrame, "test print preview");
        // The test print's preview is the format's print preview, titled as the program's.
        check.Titles("test print preview", {format->previewFrame->GetLabel()},
                     {editor->GetMenuBar()->FindItem(idTestPrintPreview)->GetItemLabel(),
                      g_frame->GetMenuBar()->FindItem(wxID_PREVIEW)->GetItemLabel()});
        format->previewFrame->Close(true);
        settle();

        // Closing a changed format asks whether to save it.
        format->Modify(true);
        dialogs.name = "close changed format";
        dialogs.answer = wxID_NO;
        editorcommand(editor, idCloseFormat);
        EXPECT_EQ(dialogs.messages.size(), 3u);
        EXPECT_EQ(dialogs.fileDialogs, 3);
        EXPECT_EQ(dialogs.printDialogs, 2);
        EXPECT_EQ(check.found, std::vector<wxString>{});
    });
}

// Runs `work` once the document's calculation runs in its window.
void whilecalculating(TipsDocument* doc, const std::function<void()>& work) {
    auto* timer = new wxTimer;
    timer->Bind(wxEVT_TIMER, [doc, work, timer](wxTimerEvent&) {
        if (!doc->bCalculating || !doc->pCalculationFrame)
            return;
        timer->Stop();
        work();
        wxTheApp->CallAfter([timer] { delete timer; });
    });
    timer->Start(50);
}

void calculationwindows(const Language& language) {
    ConfigFolder folder;
    runapplication({std::string("-l=") + language.code}, [&language] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        LanguageCheck check(language);
        check.Menu("&Calculation");
        CheckedDialogs dialogs(check);
        dialogs.answer = wxID_YES;
        const size_t logStart = logtext().length();
        // While it runs: the window, then frozen, thawed, and no more rounds asked for.
        whilecalculating(doc, [&] {
            check.Window(doc->pCalculationFrame, "calculating");
            choose(7610);
            check.Window(doc->pCalculationFrame, "calculating frozen");
            choose(7611);
            choose(7614);
            check.Window(doc->pCalculationFrame, "calculating the last round");
        });
        dialogs.name = "calculate";
        choose(7510);
        settle();
        ASSERT_NE(doc->pCalculationFrame, nullptr);
        check.Window(doc->pCalculationFrame, "calculated");
        check.Titles("calculated", {doc->pCalculationFrame->GetLabel()},
                     {g_frame->GetMenuBar()->FindItem(7510)->GetItemLabel()});
        check.Window(g_frame->GetStatusBar(), "main frame's status after calculating");

        // Calculating again asks first, as the distribution no longer fits the chances.
        doc->bTipsFitChances = false;

        // Again: the distribution is not saved; the calculation is stopped on the way.
        whilecalculating(doc, [&] {
            dialogs.name = "stop the calculation";
            choose(7616);
        });
        dialogs.name = "calculate again";
        choose(7510);
        settle();
        EXPECT_EQ(dialogs.messages.size(), 1u);
        check.Window(doc->pCalculationFrame, "stopped");
        check.Window(g_frame->GetStatusBar(), "main frame's status after stopping");
        // What the calculations wrote in the log, their ends with the time spent among it.
        for (const wxString& line : wxSplit(logtext().Mid(logStart), '\n'))
            check.Text("log", line);
        EXPECT_EQ(check.found, std::vector<wxString>{});
        doc->Modify(false);
    });
}

// The keys of the main frame's menus as GTK shows them beside the items with a document open, by
// the items' ids. `unnamed` gets each key, as "label: key (keys of the help)", that the item's
// help leaves out where the help names keys.
std::map<int, wxString> menukeys(std::vector<wxString>& unnamed) {
    std::map<int, wxString> shown;
    const std::function<void(const wxMenu*)> walk = [&](const wxMenu* menu) {
        for (const wxMenuItem* item : menu->GetMenuItems()) {
            if (item->GetSubMenu())
                walk(item->GetSubMenu());
            const wxString key = shownkey(*item);
            if (key.empty())
                continue;
            shown[item->GetId()] = key;
            const wxString named = item->GetHelp().AfterLast('(').BeforeLast(')');
            wxArrayString keys = wxSplit(named, ',', 0);
            for (wxString& listed : keys)
                listed.Trim(false);
            if (!named.empty() && keys.Index(key) == wxNOT_FOUND)
                unnamed.push_back(item->GetItemLabelText() + ": " + key + " (" + named + ")");
        }
    };
    const wxMenuBar* bar = g_frame->GetMenuBar();
    for (size_t menu = 0; menu < bar->GetMenuCount(); ++menu)
        walk(bar->GetMenu(menu));
    return shown;
}

// The menus name their keys in the program's language, as a system of that language names them:
// in German "Strg+N" and "Bild ab" also on a system that speaks English, as each item's help
// names them, and in English "Ctrl+N" and "Page Down" also on a German system.
void menukeysin(const Language& language, const std::map<int, wxString>& expected) {
    ConfigFolder folder;
    runapplication({std::string("-l=") + language.code}, [&language, &expected] {
        ASSERT_NE(openexample(), nullptr);
        std::vector<wxString> unnamed;
        std::map<int, wxString> shown = menukeys(unnamed);
        for (const auto& [id, key] : expected)
            EXPECT_EQ(shown[id], key) << id;
        if (language.checkTexts) {
            EXPECT_EQ(unnamed, std::vector<wxString>{});
        }
    });
}

TEST(GermanDialogs, TheMenusNameTheirKeysInGerman) {
    menukeysin(german, {{wxID_NEW, "Strg+N"},
                        {wxID_CLOSE, "Umschalt+Strg+W"},
                        {7530, "Bild ab"},
                        {7532, "Strg+Bild ab"},
                        {7513, "Entf"}});
}

TEST(GermanDialogs, TheMenusNameTheirKeysInEnglishOnAGermanSystem) {
    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LANGUAGE", "de", 1);
    menukeysin(english, {{wxID_NEW, "Ctrl+N"},
                         {wxID_CLOSE, "Shift+Ctrl+W"},
                         {7530, "Page Down"},
                         {7532, "Ctrl+Page Down"},
                         {7513, "Delete"}});
}

TEST(GermanDialogs, ThePreferencesWindowsSpeakGerman) {
    preferenceswindows(german);
}

TEST(GermanDialogs, TheTicketWindowsSpeakGerman) {
    ticketwindows(german);
}

TEST(GermanDialogs, TheCalculationWindowsSpeakGerman) {
    calculationwindows(german);
}

TEST(GermanDialogs, ThePreferencesWindowsHaveNoMnemonicClashInEnglish) {
    preferenceswindows(english);
}

TEST(GermanDialogs, TheTicketWindowsHaveNoMnemonicClashInEnglish) {
    ticketwindows(english);
}

TEST(GermanDialogs, TheCalculationWindowsHaveNoMnemonicClashInEnglish) {
    calculationwindows(english);
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
