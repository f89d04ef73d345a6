// The translation tool's start inside the program: the first run's question for the translator,
// the defaults in the configuration, and the tool's own interface language. Every test starts
// the whole application once, so each runs in a process of its own.
#include <gtest/gtest.h>

#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/languagesteps.h"
#include "tests/gui/screengrab.h"
#include "tests/translation/editor/dialogscript.h"
#include "tests/wxprint.h"

#include <wx/checkbox.h>
#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/confbase.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/xrc/xmlres.h>

#include "translation/catalog/gettext/parsers.h"
#include "translation/editor/chooselang.h"
#include "translation/editor/edframe.h"

namespace {

const wxString firstRunMessage =
    "Setup|This is first time you run Pellaro with Lexaro.\nPlease fill in your name and email "
    "address.\n(This information is used only in catalogs headers)";

template <typename Control> Control* xrc(wxWindow& window, const char* name) {
    return dynamic_cast<Control*>(window.FindWindow(XRCID(name)));
}

// The configuration file as the toolkit reads it.
std::unique_ptr<wxFileConfig> writtenconfig(const ConfigFolder& folder) {
    wxFileInputStream in(folder.File());
    return std::make_unique<wxFileConfig>(in);
}

TEST(FirstRun, AsksForTheTranslatorAndStoresTheAnswerWithTheDefaults) {
    ConfigFolder folder;
    folder.StoreWithoutTranslator("Version=2170\n");
    DialogScript script;
    script.Then("Preferences", [](wxDialog& preferences) {
        EXPECT_TRUE(preferences.IsShown());
        EXPECT_EQ(xrc<wxTextCtrl>(preferences, "user_name")->GetValue(), "");
        EXPECT_EQ(xrc<wxTextCtrl>(preferences, "user_email")->GetValue(), "");
        for (const char* on : {"compile_mo", "show_summary", "keep_crlf"})
            EXPECT_TRUE(xrc<wxCheckBox>(preferences, on)->GetValue()) << on;
        for (const char* off : {"manager_startup", "focus_to_text", "comment_window_editable",
                                "open_editor_immediately", "use_font_list", "use_font_text"})
            EXPECT_FALSE(xrc<wxCheckBox>(preferences, off)->GetValue()) << off;
        EXPECT_EQ(xrc<wxChoice>(preferences, "crlf_format")->GetStringSelection(), "Unix");
        EXPECT_EQ(xrc<wxTextCtrl>(preferences, "fontname_list")->GetValue(), "");
        EXPECT_EQ(xrc<wxListBox>(preferences, "parsers_list")->GetCount(), 7u);
        xrc<wxTextCtrl>(preferences, "user_name")->ChangeValue("Ana Souza");
        xrc<wxTextCtrl>(preferences, "user_email")->ChangeValue("ana@example.org");
        pressbutton(&preferences, wxID_OK);
    });
    runapplication({}, [] {});
    EXPECT_EQ(script.shown, (std::vector<wxString>{firstRunMessage, "Preferences"}));

    const auto config = writtenconfig(folder);
    EXPECT_EQ(config->Read("/lexaro/translator_name", ""), "Ana Souza");
    EXPECT_EQ(config->Read("/lexaro/translator_email", ""), "ana@example.org");
    EXPECT_EQ(config->Read("/lexaro/compile_mo", ""), "1");
    EXPECT_EQ(config->Read("/lexaro/crlf_format", ""), "unix");
    EXPECT_EQ(config->Read("/lexaro/version", ""), "1.4.6");
    EXPECT_EQ(config->Read("/lexaro/Parsers/DefaultsVersion", ""), "1.4.6");
    EXPECT_TRUE(config->Read("/lexaro/TM/database_path", "").EndsWith("/tm"));
    EXPECT_TRUE(config->Read("/lexaro/TM/search_paths", "")
                    .EndsWith(":/usr/share/locale:/usr/local/share/locale"));
    ParsersDB parsers;
    parsers.Read(config.get());
    EXPECT_EQ(parsers.GetCount(), 7u);
}

// Cancel is an answer too: the question is asked once, also of a player who never translates;
// what was typed is not stored, and the empty name counts as given at the next start.
TEST(FirstRun, ACancelledQuestionIsAnsweredWithAnEmptyNameAndNotAskedAgain) {
    ConfigFolder folder;
    folder.StoreWithoutTranslator("Version=2170\n");
    DialogScript script;
    script.Then("Preferences", [](wxDialog& preferences) {
        xrc<wxTextCtrl>(preferences, "user_name")->ChangeValue("Not stored");
        xrc<wxTextCtrl>(preferences, "user_email")->ChangeValue("not@stored.example");
        pressbutton(&preferences, wxID_CANCEL);
    });
    runapplication({}, [] {});
    EXPECT_EQ(script.shown, (std::vector<wxString>{firstRunMessage, "Preferences"}));
    const auto written = writtenconfig(folder);
    EXPECT_TRUE(written->HasEntry("/lexaro/translator_name"));
    EXPECT_EQ(written->Read("/lexaro/translator_name", "(none)"), "");
    EXPECT_EQ(written->Read("/lexaro/translator_email", ""), "");

    DialogScript none;
    runapplication({}, [] {});
    EXPECT_EQ(none.shown, std::vector<wxString>{});
}

// The first run's preferences are as tall as their tallest page, the tabs above it, the buttons
// below and the borders between need, and no more.
TEST(FirstRun, ThePreferencesTakeTheHeightTheirPagesNeed) {
    ConfigFolder folder;
    folder.StoreWithoutTranslator("");
    DialogScript script;
    script.Then("Preferences", [](wxDialog& preferences) {
        auto* notebook = xrc<wxNotebook>(preferences, "notebook");
        int tallest = 0;
        for (size_t i = 0; i < notebook->GetPageCount(); ++i)
            tallest = std::max(tallest, notebook->GetPage(i)->GetBestSize().y);
        const int tabs = notebook->GetCurrentPage()->GetPosition().y;
        const int buttons = preferences.FindWindow(wxID_OK)->GetSize().y;
        const int border = preferences.ConvertDialogToPixels(wxSize(5, 0)).x;
        EXPECT_LE(preferences.GetClientSize().y, tabs + tallest + buttons + 4 * border)
            << "tabs " << tabs << ", tallest page " << tallest << ", buttons " << buttons;
        // Neighbouring controls stand one border apart.
        notebook->SetSelection(1);
        const wxRect upper = preferences.FindWindow(XRCID("compile_mo"))->GetRect();
        const wxRect lower = preferences.FindWindow(XRCID("show_summary"))->GetRect();
        EXPECT_EQ(lower.GetTop() - upper.GetBottom() - 1, border);
        savescreenshot(&preferences, "firstrunpreferences");
        pressbutton(&preferences, wxID_CANCEL);
    });
    runapplication({}, [] {});
    EXPECT_EQ(script.shown, (std::vector<wxString>{firstRunMessage, "Preferences"}));
}

// A data directory of the test's own with the tool's catalogs of some languages, each
// translating "Setup" by its language's name.
class LocaleFolder {
public:
    LocaleFolder() {
        char pattern[] = "/tmp/pellaro-data-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    ~LocaleFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }

    // Points the program at this data directory, with the tool's catalog of every language,
    // once the program's object exists, which running msgfmt needs.
    std::function<void()> Use(const std::vector<wxString>& languages) const {
        return [this, languages] {
            for (const wxString& language : languages)
                AddCatalog(language);
            wxGetApp().SetDataDir(m_path);
        };
    }

private:
    void AddCatalog(const wxString& language) const {
        writecatalog(m_path + "/share/locale/" + language + "/LC_MESSAGES/lexaro",
                     "msgid \"Setup\"\nmsgstr \"Setup " + language + "\"\n");
    }

    wxString m_path;
};

struct CatalogCase {
    std::vector<wxString> installed;
    wxString stored;
    wxString setup;
};

void starttool(const CatalogCase& language) {
    ConfigFolder folder;
    folder.Store("[lexaro]\nui_language=" + language.stored + "\n");
    const LocaleFolder data;
    wxString setup;
    runapplication(
        {}, [&setup] { setup = _("Setup"); }, data.Use(language.installed));
    EXPECT_EQ(setup, language.setup);
}

TEST(ToolLanguage, BrazilianPortugueseFallsBackToPortuguese) {
    starttool({{"pt", "de"}, "pt_BR", "Setup pt"});
}

TEST(ToolLanguage, TheFullNameComesFirstAndTheDefaultAddsNone) {
    starttool({{"pt", "pt_BR"}, "pt_BR", "Setup pt_BR"});
    starttool({{"pt"}, "default", "Setup"});
}

// The titles of the editor window's menus and the first item of its Window menu.
wxString editormenus() {
    LexaroFrame* frame = LexaroFrame::Create("");
    if (!frame)
        return "(no window)";
    const wxMenuBar& bar = *frame->GetMenuBar();
    wxString texts;
    for (size_t menu = 0; menu < bar.GetMenuCount(); ++menu)
        texts << bar.GetMenuLabelText(menu) << " ";
    texts << "| " << bar.GetMenu(bar.GetMenuCount() - 1)->FindItemByPosition(0)->GetItemLabelText();
    frame->Close();
    return texts;
}

// With the default interface language the tool speaks the program's language, as far as the
// build brings the tool's catalog of it; a language of its own chosen for the tool comes first.
// Without a catalog of its language the tool speaks English, its menus and the Window menu too,
// whatever the program's catalogs and the toolkit's would translate.
TEST(ToolLanguage, TheDefaultSpeaksTheProgramsLanguage) {
    struct Case {
        std::vector<std::string> arguments;
        wxString stored;
        wxString setup;
        wxString menus;
    };
    const wxString german =
        "Datei Bearbeiten Katalog Ansicht Lesezeichen Hilfe Fenster | Minimieren";
    const wxString english = "File Edit Catalog View Bookmarks Help Window | Minimize";
    for (const Case& language :
         {Case{{"-l=de"}, "", "Einrichtung", german},
          Case{{"-l=de"}, "default", "Einrichtung", german}, Case{{}, "de", "Einrichtung", ""},
          Case{{}, "default", "Setup", english}, Case{{"-l=de"}, "pt_BR", "Setup", english}}) {
        ConfigFolder folder;
        folder.Store("[lexaro]\nui_language=" + language.stored + "\n");
        MessageRecorder messages;
        wxString setup;
        wxString menus;
        runapplication(language.arguments, [&setup, &menus] {
            setup = _("Setup");
            menus = editormenus();
        });
        EXPECT_EQ(setup, language.setup) << language.stored;
        if (!language.menus.empty()) {
            EXPECT_EQ(menus, language.menus) << language.stored;
        }
        EXPECT_EQ(messages.messages, std::vector<wxString>{}) << language.stored;
    }
}

TEST(ToolLanguage, AnUnknownStoredNameIsReportedOnceAndTheDefaultUsed) {
    ConfigFolder folder;
    folder.Store("[lexaro]\nui_language=xx_YY\n");
    DialogScript script;
    runapplication({}, [] {
        wxTheApp->ProcessIdle();
        EXPECT_EQ(_("Setup"), "Setup");
    });
    const wxString report = "Unknown locale code 'xx_YY' in registry.";
    int reported = 0;
    for (const wxString& shown : script.shown)
        reported += shown.Contains(report) ? 1 : 0;
    EXPECT_EQ(reported, 1) << testing::PrintToString(script.shown);
    EXPECT_EQ(writtenconfig(folder)->Read("/lexaro/ui_language", ""), "xx_YY");
}

// A stored name of a million characters is told cut, so that the box fits on the screen.
TEST(ToolLanguage, AnUnknownStoredNameOfAMillionCharactersIsToldCut) {
    ConfigFolder folder;
    const wxString name(1000000, 'x');
    folder.Store("[lexaro]\nui_language=" + name + "\n");
    DialogScript script;
    runapplication({}, [] { wxTheApp->ProcessIdle(); });
    const wxString report = "Unknown locale code '" + wxString(40, 'x') +
                            wxString::FromUTF8("\u2026 (1000000 characters)' in registry.");
    int reported = 0;
    for (const wxString& shown : script.shown) {
        EXPECT_LT(shown.length(), 200u);
        reported += shown.Contains(report) ? 1 : 0;
    }
    EXPECT_EQ(reported, 1) << testing::PrintToString(script.shown);
    EXPECT_EQ(writtenconfig(folder)->Read("/lexaro/ui_language", ""), name);
}

wxListBox* choicelist(wxDialog& dialog) {
    for (wxWindow* child : dialog.GetChildren())
        if (auto* list = dynamic_cast<wxListBox*>(child))
            return list;
    return nullptr;
}

// Chooses row `row` of the language choice and presses OK, after checking what it offers.
DialogScript::Step chooserow(int row) {
    return [row](wxDialog& dialog) {
        wxListBox* list = choicelist(dialog);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetCount(), 68u);
        EXPECT_EQ(list->GetSelection(), 0);
        EXPECT_EQ(list->GetString(0), "(Use default language)");
        EXPECT_EQ(list->GetString(25), "Deutsch (German)");
        list->SetSelection(row);
        pressbutton(&dialog, wxID_OK);
    };
}

TEST(ToolLanguage, AChosenLanguageIsStoredAndTakesEffectAtTheNextStart) {
    ConfigFolder folder;
    DialogScript script;
    script.Then("Language selection", chooserow(48));
    script.Then("Language selection", chooserow(0));
    script.Then("Language selection", [](wxDialog& dialog) { pressbutton(&dialog, wxID_CANCEL); });
    runapplication({}, [] {
        const wxConfigBase& config = *wxConfigBase::Get();
        EXPECT_EQ(ChangeUILanguage(nullptr), wxLANGUAGE_PORTUGUESE_BRAZILIAN);
        EXPECT_EQ(config.Read("/lexaro/ui_language", ""), "pt_BR");
        EXPECT_EQ(ChangeUILanguage(nullptr), wxLANGUAGE_DEFAULT);
        EXPECT_EQ(config.Read("/lexaro/ui_language", ""), "default");
        EXPECT_EQ(ChangeUILanguage(nullptr), wxLANGUAGE_UNKNOWN);
        EXPECT_EQ(config.Read("/lexaro/ui_language", ""), "default");
    });
    const wxString restart =
        "Lexaro|You must restart Pellaro 2 for Translators for this change to take effect.";
    EXPECT_EQ(script.shown,
              (std::vector<wxString>{"Language selection", restart, "Language selection", restart,
                                     "Language selection"}));
}

} // namespace

#include "tests/translation/editor/toolmain.h"
