// The translation tool as a German user meets it: the program starts with "-l=de" and its example
// document, on a system that speaks English (CTest sets LANGUAGE), and every window of the
// Translation menu, with the dialogs that their menus and buttons open, shows no English text, no
// wording that reads wrong to a German player, no two controls or menu items sharing a mnemonic
// and no label narrower than it needs; started in English, the controls of the same windows have
// distinct mnemonics too. With PELLARO_SCREENSHOT set every window and every page of its notebooks
// is photographed. Every test starts the whole application once, so each runs in a process of its
// own.
#include <gtest/gtest.h>

#include "tests/gui/apprunner.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/keyboard.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/windowtexts.h"
#include "tests/wxprint.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <wx/choicdlg.h>
#include <wx/combobox.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/xrc/xmlres.h>

#include "cmn/core/languagetable.h"
#include "cmn/gui/app/aboutbox.h"
#include "cmn/gui/translators/translationtests.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/isocodes.h"
#include "translation/catalog/po/isonames.h"
#include "translation/editor/edframe.h"
#include "translation/editor/edlistctrl.h"
#include "translation/editor/fileviewer.h"
#include "translation/editor/findframe.h"
#include "translation/editor/lexaroapp.h"
#include "translation/editor/managerframe.h"
#include "translation/editor/transframe.h"

namespace {

constexpr int ID_RUN_LEXARO = 7500;
constexpr int ID_TRANSLATE_PROGRAM = 7501;

// The names of languages and countries that a catalog's settings offer are the standard's English
// ones, which the catalog's header keeps; the external editors offered are commands; and the
// texts of the test's catalog are English originals, shown as such.
const EnglishTexts& english() {
    static const EnglishTexts texts = [] {
        EnglishTexts english;
        for (const IsoCode& code : isoLanguages)
            english.Allow(code.name);
        for (const IsoCode& code : isoCountries)
            english.Allow(code.name);
        // A new language is chosen by its code and names: "or: ଓଡ଼ିଆ (Oriya)".
        for (const LanguageInfo& row : languagetable()) {
            const wxString native = row.NativeName();
            if (native.empty() || native == row.EnglishName())
                english.Allow(row.Code() + ": " + row.EnglishName());
            else
                english.Allow(row.Code() + ": " + native + " (" + row.EnglishName() + ")");
        }
        english.Allow("nedit -line %l %f");
        // The translation window's title names the program untranslated.
        english.Allow("Translation of Pellaro");
        for (const char* original : {"Hello", "New", "Old", "Quit", "%d line"})
            english.Allow(original);
        return english;
    }();
    return texts;
}

// The window's texts without the names of languages and countries, which are iso-codes' German
// wording, years included ("Neugriechisch (ab 1453)"), not the program's: a name alone, or in a
// new language's label after its code ("el: Ελληνικά (Neugriechisch (ab 1453))").
std::vector<ShownText> withoutisonames(std::vector<ShownText> texts) {
    static const std::set<wxString> names = [] {
        std::set<wxString> found;
        const IsoTranslations languages = IsoTranslations::Languages("de");
        const IsoTranslations countries = IsoTranslations::Countries("de");
        for (const LanguageInfo& row : languagetable())
            found.insert(languages.Name(row.Code(), row.EnglishName()));
        for (const IsoCode& row : isoLanguages)
            found.insert(languages.Name(row.code, row.name));
        for (const IsoCode& row : isoCountries)
            found.insert(countries.Name(row.code, row.name));
        found.erase(wxString());
        return found;
    }();
    std::erase_if(texts, [](const ShownText& shown) {
        return names.count(shown.text) || names.count(shown.text.AfterFirst(' ')) ||
               names.count(shown.text.AfterFirst('(').BeforeLast(')'));
    });
    return texts;
}

// The labels of the window's shown controls that are narrower than their text needs.
std::vector<wxString> cutlabels(wxWindow* window) {
    std::vector<wxString> cut;
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown())
            continue;
        const bool labelled =
            dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxAnyButton*>(child) ||
            dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxRadioButton*>(child);
        if (labelled && child->GetSize().x < child->GetBestSize().x)
            cut.push_back(child->GetLabel()
                          << " (" << child->GetSize().x << " of " << child->GetBestSize().x << ")");
        const std::vector<wxString> inner = cutlabels(child);
        cut.insert(cut.end(), inner.begin(), inner.end());
    }
    return cut;
}

// The shown notebooks in the window.
std::vector<wxNotebook*> notebooks(wxWindow* window) {
    std::vector<wxNotebook*> found;
    if (auto* book = dynamic_cast<wxNotebook*>(window); book && book->GetPageCount() > 0)
        found.push_back(book);
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel() && child->IsShown()) {
            const std::vector<wxNotebook*> inner = notebooks(child);
            found.insert(found.end(), inner.begin(), inner.end());
        }
    return found;
}

// A name for a picture file: letters and digits of the text, the others as "_".
wxString filename(const wxString& text) {
    wxString name;
    for (const wxUniChar c : text)
        name += (c < 128 && wxIsalnum(c)) ? c : wxUniChar('_');
    return name;
}

// The language a test starts the program in: German with every check, or English, in which only
// the letters are checked.
struct ToolLanguage {
    std::vector<std::string> arguments;
    bool german;
};
const ToolLanguage inGerman{{"-l=de"}, true};
const ToolLanguage inEnglish{{}, false};

// The mnemonics of the window's controls are distinct on every page of its notebooks; in German
// what the user sees of it is German, the letters and the labels of its menus are distinct and its
// labels are whole. (The tool's English menus keep the letters they share, as "E&xport..." and
// "E&xit".) Each page is photographed as `name`.
void expectshown(wxWindow* window, const wxString& name, bool german) {
    settle();
    if (german) {
        EXPECT_EQ(english().English(windowtexts(window)), std::vector<wxString>{}) << name;
        EXPECT_EQ(germanwordings(withoutisonames(windowtexts(window))), std::vector<wxString>{})
            << name;
    }
    EXPECT_EQ(mnemonicclashes(window), std::vector<wxString>{}) << name;
    if (auto* frame = dynamic_cast<wxFrame*>(window); german && frame && frame->GetMenuBar()) {
        EXPECT_EQ(menumnemonicclashes(frame->GetMenuBar()), std::vector<wxString>{}) << name;
        EXPECT_EQ(menulabelclashes(frame->GetMenuBar()), std::vector<wxString>{}) << name;
    }
    const wxString picture = (german ? "de-" : "en-") + filename(name);
    const std::vector<wxNotebook*> books = notebooks(window);
    if (books.empty()) {
        if (german) {
            EXPECT_EQ(cutlabels(window), std::vector<wxString>{}) << name;
        }
        savescreenshot(window, picture);
        return;
    }
    for (size_t page = 0; page < books[0]->GetPageCount(); ++page) {
        books[0]->SetSelection(page);
        settle();
        if (german) {
            EXPECT_EQ(cutlabels(window), std::vector<wxString>{}) << name << " page " << page;
        }
        savescreenshot(window, wxString::Format("%s-%zu", picture, page + 1));
    }
    books[0]->SetSelection(0);
}

// Every dialog shown while it lives. A message box is recorded as "caption|message" and answered
// with `answer` without being shown. A file dialog is recorded by its message and gets the next of
// `files` on the screen, or is cancelled. Any other dialog is recorded by its title and checked
// on the screen, photographed with the title after `prefix`, then the step given for its title
// ends it, or it is cancelled; without `onScreen` it is cancelled before it shows.
class GermanDialogs : public wxModalDialogHook {
public:
    using Step = std::function<void(wxDialog&)>;

    explicit GermanDialogs(const wxString& prefix, bool german = true)
        : m_prefix(prefix), m_german(german) {
        Register();
    }
    ~GermanDialogs() override { Unregister(); }
    GermanDialogs(const GermanDialogs&) = delete;
    GermanDialogs& operator=(const GermanDialogs&) = delete;

    void On(const wxString& title, Step step) { m_steps[title] = std::move(step); }

    std::vector<wxString> shown;
    std::deque<wxString> files;
    int answer = wxID_OK;
    bool onScreen = true;

protected:
    int Enter(wxDialog* dialog) override {
        if (dialog == m_current)
            return wxID_NONE;
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            shown.push_back(message->GetTitle() + "|" + message->GetMessage());
            return answer;
        }
        if (auto* chooser = dynamic_cast<wxFileDialog*>(dialog)) {
            shown.push_back(chooser->GetMessage());
            if (files.empty())
                return wxID_CANCEL;
            const wxString path = files.front();
            files.pop_front();
            m_current = dialog;
            return m_onScreen.File(*chooser, path);
        }
        const wxString title = dialog->GetTitle();
        shown.push_back(title);
        if (!onScreen)
            return wxID_CANCEL;
        m_current = dialog;
        const auto found = m_steps.find(title);
        Step step = found == m_steps.end() ? Step() : found->second;
        return m_onScreen.Run(*dialog, [this, dialog, name = m_prefix + title, step] {
            expectshown(dialog, name, m_german);
            if (step)
                step(*dialog);
            else
                dialog->EndModal(wxID_CANCEL);
        });
    }
    void Exit(wxDialog* dialog) override {
        m_onScreen.Ended(dialog);
        if (dialog == m_current)
            m_current = nullptr;
    }

private:
    wxString m_prefix;
    bool m_german;
    std::map<wxString, Step> m_steps;
    OnScreenAnswers m_onScreen;
    wxDialog* m_current = nullptr;
};

// The parts of the recorded dialogs and messages that are English or read wrong to a German
// player, the test's folder left out. The first part of each is a title.
std::vector<wxString> englishshown(const std::vector<wxString>& shown, const wxString& folder) {
    std::vector<wxString> found;
    for (wxString text : shown) {
        text.Replace(folder, "");
        const wxArrayString parts = wxSplit(text, '|', 0);
        for (size_t at = 0; at < parts.size(); ++at) {
            const wxString& part = parts[at];
            wxString why = english().Why(part);
            if (why.empty())
                why = germanwording({at == 0 ? "title" : "", part});
            if (!why.empty())
                found.push_back(part + " (" + why + ")");
        }
    }
    return found;
}

void command(wxWindow* window, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    window->GetEventHandler()->ProcessEvent(event);
    settle();
}

void command(wxWindow* window, const char* name) {
    command(window, XRCID(name));
}

void pressbutton(wxWindow* window, const char* name) {
    wxWindow* button = window->FindWindow(XRCID(name));
    ASSERT_TRUE(button) << name;
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void waitforchecks(LexaroFrame* frame) {
    runloopuntil([frame] { return !frame->IsChecking(); });
    settle();
}

// Selects the row of the entry, as a click on it does.
void selectentry(LexaroFrame* frame, const char* msgid) {
    const Catalog& catalog = *frame->GetCatalog();
    for (size_t i = 0; i < catalog.GetCount(); ++i)
        if (catalog[i].GetString() == msgid)
            frame->GetList()->SetItemState(frame->GetList()->GetItemIndex(static_cast<int>(i)),
                                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    settle();
}

template <typename Window> Window* toplevel() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<Window*>(window))
            return found;
    return nullptr;
}

void writefile(const wxString& path, const wxString& text) {
    wxFileName::Mkdir(wxPathOnly(path), 0700, wxPATH_MKDIR_FULL);
    wxFFile(path, "w").Write(text, wxConvUTF8);
}

// The strings of the dialog's list.
wxArrayString liststrings(wxDialog& dialog) {
    for (wxWindow* child : dialog.GetChildren())
        if (auto* list = dynamic_cast<wxListBox*>(child))
            return list->GetStrings();
    return {};
}

// A German catalog of a small program in "po", its sources in "src": translated, fuzzy and
// untranslated entries, a plural one, and one referenced twice; "Old" left the sources.
void writeproject(const ConfigFolder& folder) {
    writefile(folder.Path("src/main.cpp"),
              "#include <libintl.h>\n#define _(s) gettext(s)\nint main() {\n"
              "    puts(_(\"Hello\"));\n    puts(_(\"New\"));\n    puts(_(\"Hello\"));\n}\n");
    writefile(folder.Path("po/de.po"),
              "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: Pools 1\\n\"\n"
              "\"PO-Revision-Date: 2026-12-16 12:00+0000\\n\"\n"
              "\"Language: de\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
              "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n"
              "\"X-Lexaro-Basepath: ..\\n\"\n\"X-Lexaro-SearchPath-0: src\\n\"\n\n"
              "# Greets.\n#. The first line.\n#: src/main.cpp:4 src/main.cpp:6\n"
              "msgid \"Hello\"\nmsgstr \"Hallo\"\n\n"
              "#, fuzzy\nmsgid \"Old\"\nmsgstr \"Alt\"\n\n"
              "msgid \"Quit\"\nmsgstr \"\"\n\n"
              "msgid \"%d line\"\nmsgid_plural \"%d lines\"\nmsgstr[0] \"%d Reihe\"\n"
              "msgstr[1] \"%d Reihen\"\n");
}

// The editor, the catalogs manager and their dialogs. The program's first start in German asks
// in German for the translator, naming the tool in German too, and shows the preferences.
void editorwindows(const ToolLanguage& language) {
    ConfigFolder folder;
    const wxString config = "[lexaro]\ncompile_mo=0\nmanager_last_selected=0\n"
                            "[lexaro/Manager/project_0]\nName=Pools\nDirs=" +
                            folder.Path("po") + "\n";
    if (language.german)
        folder.StoreWithoutTranslator(config);
    else
        folder.Store(config);
    writeproject(folder);
    GermanDialogs dialogs("editor-", language.german);
    runapplication(language.arguments, [&] {
        const bool german = language.german;
        ASSERT_TRUE(openexample());
        choose(ID_RUN_LEXARO);
        ASSERT_EQ(LexaroFrame::ms_instances.size(), 1u);
        LexaroFrame* empty = LexaroFrame::ms_instances[0];
        expectshown(empty, "editor", german);
        command(empty, "menu_new");
        dialogs.On(_("Preferences"), [](wxDialog& preferences) {
            pressbutton(&preferences, "parser_edit");
            pressbutton(&preferences, "ui_language");
            preferences.EndModal(wxID_CANCEL);
        });
        // Each language by its own name, and in brackets by the name of the interface.
        dialogs.On(_("Language selection"), [german](wxDialog& choice) {
            const wxArrayString labels = liststrings(choice);
            EXPECT_NE(labels.Index(german ? "shqip (Albanisch)" : "shqip (Albanian)"), wxNOT_FOUND)
                << wxJoin(labels, '|');
            choice.EndModal(wxID_CANCEL);
        });
        command(empty, wxID_PREFERENCES);
        // The About box, which GTK shows without a modal loop, is named as its menu item.
        command(empty, wxID_ABOUT);
        auto* about = toplevel<wxGenericAboutDialog>();
        ASSERT_TRUE(about);
        expectshown(about, "about", german);
        EXPECT_TRUE(titlenamesitem(about->GetTitle(),
                                   empty->GetMenuBar()->FindItem(wxID_ABOUT)->GetItemLabel()))
            << about->GetTitle();
        about->Close();

        command(empty, "menu_manager");
        ManagerFrame* manager = ManagerFrame::ms_instance;
        ASSERT_TRUE(manager);
        expectshown(manager, "manager", german);
        // The catalog's revision date, as the language writes a date.
        ASSERT_EQ(manager->GetCatalogList()->GetItemCount(), 1);
        EXPECT_EQ(manager->GetCatalogList()->GetItemText(0, 5),
                  german ? "16.12.2026 12:00+0000" : "2026-12-16 12:00+0000");
        command(manager, "prj_new");
        manager->Close(true);
        settle();

        LexaroFrame* editor = LexaroFrame::Create(folder.Path("po/de.po"));
        waitforchecks(editor);
        expectshown(editor, "editor-catalog", german);
        selectentry(editor, "%d line");
        expectshown(editor, "editor-plural", german);
        selectentry(editor, "Hello");
        command(editor, "menu_find");
        FindFrame* find = FindFrame::Of(editor);
        ASSERT_TRUE(find);
        expectshown(find, "find", german);
        find->Close();
        command(editor, "menu_comment");
        dialogs.On(_("References"), [](wxDialog& references) {
            dynamic_cast<wxSingleChoiceDialog&>(references).SetSelection(0);
            references.EndModal(wxID_OK);
        });
        command(editor, "menu_references");
        FileViewer* viewer = toplevel<FileViewer>();
        ASSERT_TRUE(viewer);
        expectshown(viewer, "fileviewer", german);
        viewer->Close();
        command(editor, "menu_catsettings");
        command(editor, "menu_update");
        dialogs.answer = wxID_NO;
        editor->Close();
        empty->Close();
        settle();
    });
    const std::vector<wxString> titles{"Katalogeinstellungen",
                                       "Einstellungen",
                                       "Parser einrichten",
                                       "Sprachauswahl",
                                       "Projekt bearbeiten",
                                       "Kommentar bearbeiten",
                                       "Verweise",
                                       "Katalogeinstellungen",
                                       wxString::FromUTF8("Übersicht der Aktualisierung")};
    if (!language.german) {
        EXPECT_EQ(dialogs.shown.size(), titles.size());
        return;
    }
    EXPECT_EQ(englishshown(dialogs.shown, folder.Path("")), std::vector<wxString>{});
    const wxString firstStart = wxString::FromUTF8(
        "Einrichtung|Sie starten Pellaro mit Lexaro zum ersten Mal.\nBitte geben Sie Ihren Namen "
        "und Ihre E-Mail-Adresse ein.\n(Diese Angaben werden nur in den Köpfen der Kataloge "
        "verwendet)");
    std::vector<wxString> shown{firstStart, "Einstellungen"};
    shown.insert(shown.end(), titles.begin(), titles.end());
    EXPECT_EQ(dialogs.shown, shown);
}

TEST(GermanTool, TheFirstStartTheEditorTheManagerAndTheirDialogsSpeakGerman) {
    editorwindows(inGerman);
}

TEST(GermanTool, TheEditorTheManagerAndTheirDialogsHaveNoClashingLettersInEnglish) {
    editorwindows(inEnglish);
}

void translationwindows(const ToolLanguage& language) {
    ConfigFolder folder;
    folder.Store("[lexaro]\ncompile_mo=0\n");
    writeproject(folder);
    writefile(folder.Path("older.po"), "msgid \"\"\nmsgstr \"Content-Type: text/plain; "
                                       "charset=UTF-8\\n\"\n\nmsgid \"Quit\"\nmsgstr \"Ende\"\n\n"
                                       "msgid \"Gone\"\nmsgstr \"Fort\"\n");
    GermanDialogs dialogs("translation-", language.german);
    runapplication(language.arguments, [&] {
        ASSERT_TRUE(openexample());
        choose(ID_TRANSLATE_PROGRAM);
        TranslationFrame* frame = lexarotool()->Translator().GetTranslationFrame();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->GetTitle(), "Translation of Pellaro");
        expectshown(frame, "translation", language.german);
        frame->doopenlexarofile(folder.Path("po/de.po"));
        waitforchecks(frame);
        expectshown(frame, "translation-catalog", language.german);
        command(frame, wxID_PREFERENCES);
        // The first merge is taken, which makes the catalog modified; the second is undone.
        int merges = 0;
        dialogs.On(_("Update summary"), [&merges](wxDialog& summary) {
            summary.EndModal(merges++ == 0 ? wxID_OK : wxID_CANCEL);
        });
        dialogs.files = {folder.Path("older.po"), folder.Path("older.po")};
        command(frame, "menu_mergewitholdpo");
        command(frame, "menu_mergewitholdpoandobsolete");
        command(frame, "menu_createlanguage");
        dialogs.answer = wxID_NO;
        frame->Close();
        settle();
    });
    const wxString summary = wxString::FromUTF8("Übersicht der Aktualisierung");
    const wxString save = wxString::FromUTF8("Änderungen speichern|Lexaro:\n") +
                          folder.Path("po/de.po") +
                          wxString::FromUTF8("\nDer Katalog wurde geändert. Möchten Sie die "
                                             "Änderungen speichern?");
    const wxString report = wxString::FromUTF8(
        "Meldung|Texte in dieser Datei: 4\nÜbersetzungen vor dem Übernehmen: 3\nTexte in der "
        "anderen PO-Datei: 2\nÜbersetzungen in der anderen PO-Datei: 2\n\nGleiche Übersetzungen "
        "in beiden Dateien: 0\nErsetzte Übersetzungen: 0\nHinzugefügte Übersetzungen: 1");
    const std::vector<wxString> shown{"Einstellungen",
                                      wxString::FromUTF8("Katalog öffnen"),
                                      summary,
                                      report,
                                      wxString::FromUTF8("Katalog öffnen"),
                                      summary,
                                      "Neue Sprache",
                                      save};
    if (!language.german) {
        EXPECT_EQ(dialogs.shown.size(), shown.size());
        return;
    }
    EXPECT_EQ(englishshown(dialogs.shown, folder.Path("")), std::vector<wxString>{});
    EXPECT_EQ(dialogs.shown, shown);
}

TEST(GermanTool, TheTranslationWindowAndItsDialogsSpeakGerman) {
    translationwindows(inGerman);
}

TEST(GermanTool, TheTranslationWindowAndItsDialogsHaveNoClashingLettersInEnglish) {
    translationwindows(inEnglish);
}

// The lists of languages and countries name them in German, the catalog settings sorted as German
// sorts and taking a German name typed in, the choice of a new language and the File menu's
// translations after the language's own name. The German catalog names its language by the
// locale code alone, which the settings show.
TEST(GermanTool, TheListsOfLanguagesAndCountriesNameThemInGerman) {
    ConfigFolder folder;
    folder.Store("[lexaro]\ncompile_mo=0\n");
    writeproject(folder);
    GermanDialogs dialogs("lists-");
    wxArrayString newLanguages;
    runapplication(inGerman.arguments, [&] {
        choose(ID_TRANSLATE_PROGRAM);
        TranslationFrame* frame = lexarotool()->Translator().GetTranslationFrame();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->GetMenuBar()->GetLabel(ID_FIRST_TRANSLATION_FILE),
                  wxString::FromUTF8("Deutsch öffnen"));
        frame->doopenlexarofile(folder.Path("po/de.po"));
        waitforchecks(frame);
        dialogs.On("Katalogeinstellungen", [](wxDialog& settings) {
            auto* language = XRCCTRL(settings, "language", wxComboBox);
            auto* country = XRCCTRL(settings, "country", wxComboBox);
            EXPECT_EQ(language->GetValue(), "Deutsch");
            EXPECT_NE(language->FindString(wxString::FromUTF8("Niederländisch; Flämisch")),
                      wxNOT_FOUND);
            EXPECT_EQ(language->FindString("Dutch"), wxNOT_FOUND);
            const int austria = country->FindString(wxString::FromUTF8("Österreich"));
            EXPECT_LT(country->FindString("Oman"), austria);
            EXPECT_LT(austria, country->FindString("Pakistan"));
            // The language's name in small letters names it all the same.
            language->SetValue(wxString());
            click(language);
            Keyboard().Type("deutsch");
            click(country);
            Keyboard().Type("Schweiz");
            click(settings.FindWindow(wxID_OK));
        });
        command(frame, "menu_catsettings");
        const Catalog::HeaderData& header = frame->GetCatalog()->Header();
        EXPECT_EQ(header.Language, "German");
        EXPECT_EQ(header.Country, "SWITZERLAND");
        EXPECT_EQ(header.GetHeader("Language"), "de_CH");
        // A country of today that the list lacks is taken by its name in iso-codes' table; a
        // name without a code is refused, and the catalog keeps its country.
        const auto typecountry = [](const wxString& typed, const wxString& shown) {
            return [typed, shown](wxDialog& settings) {
                auto* country = XRCCTRL(settings, "country", wxComboBox);
                EXPECT_EQ(country->GetValue(), shown);
                country->SetValue(wxString());
                click(country);
                Keyboard().Type(typed);
                click(settings.FindWindow(wxID_OK));
            };
        };
        dialogs.On("Katalogeinstellungen", typecountry("Serbien", "Schweiz"));
        command(frame, "menu_catsettings");
        EXPECT_EQ(header.Country, "Serbia");
        EXPECT_EQ(header.GetHeader("Language"), "de_RS");
        dialogs.On("Katalogeinstellungen", typecountry("Xyzland", "Serbien"));
        command(frame, "menu_catsettings");
        EXPECT_EQ(header.Country, "Serbia");
        EXPECT_EQ(header.GetHeader("Language"), "de_RS");
        // A German name with an umlaut in small letters is taken; a name the list lacks is
        // refused as such a country is.
        const auto typelanguage = [](const wxString& typed) {
            return [typed](wxDialog& settings) {
                XRCCTRL(settings, "language", wxComboBox)->SetValue(typed);
                XRCCTRL(settings, "country", wxComboBox)->SetValue(wxString());
                click(settings.FindWindow(wxID_OK));
            };
        };
        dialogs.On("Katalogeinstellungen", typelanguage(wxString::FromUTF8("französisch")));
        command(frame, "menu_catsettings");
        EXPECT_EQ(header.Language, "French");
        EXPECT_EQ(header.Country, "");
        EXPECT_EQ(header.GetHeader("Language"), "fr");
        dialogs.On("Katalogeinstellungen", typelanguage("Klingonisch"));
        command(frame, "menu_catsettings");
        EXPECT_EQ(header.Language, "French");
        EXPECT_EQ(header.GetHeader("Language"), "fr");
        dialogs.On("Neue Sprache", [&newLanguages](wxDialog& choice) {
            newLanguages = liststrings(choice);
            click(choice.FindWindow(wxID_CANCEL));
        });
        command(frame, "menu_createlanguage");
        dialogs.answer = wxID_NO;
        frame->Close();
        settle();
    });
    EXPECT_EQ(dialogs.shown,
              (std::vector<wxString>{
                  "Katalogeinstellungen", "Katalogeinstellungen", "Katalogeinstellungen",
                  wxString::FromUTF8("Katalogeinstellungen|Das Land „Xyzland“ ist "
                                     "unter keinem Code bekannt. Der Katalog "
                                     "behält sein bisheriges Land."),
                  "Katalogeinstellungen", "Katalogeinstellungen",
                  wxString::FromUTF8("Katalogeinstellungen|Die Sprache „Klingonisch“ ist "
                                     "unter keinem Code bekannt. Der Katalog "
                                     "behält seine bisherige Sprache."),
                  "Neue Sprache",
                  wxString::FromUTF8("Änderungen speichern|Lexaro:\n") + folder.Path("po/de.po") +
                      wxString::FromUTF8("\nDer Katalog wurde geändert. "
                                         "Möchten Sie die Änderungen "
                                         "speichern?")}));
    EXPECT_NE(newLanguages.Index(wxString::FromUTF8("fr: français (Französisch)")), wxNOT_FOUND)
        << wxJoin(newLanguages, '|');
    EXPECT_NE(newLanguages.Index("cu: Kirchenslawisch; Altslawisch"), wxNOT_FOUND);
    EXPECT_EQ(newLanguages.Index(wxString::FromUTF8("fr: français (French)")), wxNOT_FOUND);
}

// The tests of the Translation menu show the program's messages as the translator checks them,
// the first one an old refusal in English above its translation on purpose. The windows of the
// other menus that they open are those menus' own and are left to their tests.
TEST(GermanTool, TheTranslationTestsShowTheirMessagesInGerman) {
    ConfigFolder folder;
    GermanDialogs dialogs("tests-");
    dialogs.onScreen = false;
    runapplication({"-l=de"}, [&] {
        english(); // read beside the program while the toolkit runs
        for (int test = ID_FIRST_TRANSLATION_TEST; test < ID_FIRST_TRANSLATION_TEST + 6; ++test)
            choose(test);
    });
    // The refusal names the program's web site only where the build sets one.
    const wxString web = buildaddresses().web;
    const wxString refusal =
        "This program uses Unicode and requires Windows NT/2000/XP/Vista/7/8/10.\nProgram "
        "aborted. Please get a version for\nWindows 95, 98 and ME" +
        (web.empty() ? wxString(".") : " on " + web) + "\n\n";
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_TRUE(dialogs.shown[0].Contains(refusal)) << dialogs.shown[0];
    dialogs.shown[0].Replace(refusal, "");
    EXPECT_EQ(englishshown(dialogs.shown, folder.Path("")), std::vector<wxString>{});
    EXPECT_TRUE(std::find(dialogs.shown.begin(), dialogs.shown.end(),
                          wxString::FromUTF8("Vorbereitung des Tests|--- Dieser Test öffnet die "
                                             "Beispieldatei ---")) != dialogs.shown.end());
}

} // namespace

#include "tests/translation/editor/toolmain.h"
