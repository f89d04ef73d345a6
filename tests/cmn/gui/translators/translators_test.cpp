// The translators' side under Xvfb, on data directories of the tests' own: the translation
// window's File menu of translatable languages, the live translation in lookups and menus, the
// creation of a new language with its failures, and the translation tests with the windows they
// show and the effects they leave out. Every test starts the whole application once, so each
// runs in a process of its own.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <filesystem>
#include <functional>
#include <map>
#include <unistd.h>
#include <vector>
#include <wx/choicdlg.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/translators/translationtests.h"
#include "cmn/lang/languagedialog.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/languagesteps.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/specialfiles.h"
#include "tests/toolrun.h"
#include "translation/catalog/po/catalog.h"
#include "translation/editor/edframe.h"
#include "translation/editor/lexaroapp.h"
#include "translation/editor/newlanguage.h"
#include "translation/editor/transframe.h"

namespace {

// Counts the windows that are shown modally and answers each without showing it: message boxes
// with Yes or OK, single choices with the position `choose` gives (-1 cancels), the language
// dialog with `language`; a file dialog is shown and given `path`, or cancelled without one.
class DialogWatcher : public wxModalDialogHook {
public:
    DialogWatcher() { Register(); }
    ~DialogWatcher() override { Unregister(); }

    int windows = 0;
    std::vector<wxString> messages;
    std::vector<int> answers; // for the message boxes in turn, before Yes or OK
    std::function<int(const wxArrayString& labels)> choose = [](const wxArrayString&) { return 0; };
    int language = 0;
    wxString path;

protected:
    int Enter(wxDialog* dialog) override {
        if (dialog == m_onScreenDialog)
            return wxID_NONE;
        ++windows;
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog))
            return Answer(*message);
        if (auto* choice = dynamic_cast<wxSingleChoiceDialog*>(dialog))
            return Choose(*choice);
        if (auto* languages = dynamic_cast<LanguageDialog*>(dialog)) {
            languages->SetSelection(language);
            return wxID_OK;
        }
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog); files && !path.empty()) {
            m_onScreenDialog = dialog;
            return m_onScreen.File(*files, path);
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog* dialog) override {
        m_onScreen.Ended(dialog);
        if (dialog == m_onScreenDialog)
            m_onScreenDialog = nullptr;
    }

private:
    int Answer(const wxMessageDialogBase& box) {
        messages.push_back(box.GetMessage());
        if (!answers.empty()) {
            const int answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        }
        return (box.GetMessageDialogStyle() & wxYES_NO) ? wxID_YES : wxID_OK;
    }
    int Choose(wxSingleChoiceDialog& dialog) {
        wxArrayString labels;
        for (const wxWindow* child : dialog.GetChildren())
            if (const auto* list = dynamic_cast<const wxListBox*>(child))
                for (unsigned i = 0; i < list->GetCount(); ++i)
                    labels.Add(list->GetString(i));
        const int position = choose(labels);
        if (position < 0)
            return wxID_CANCEL;
        dialog.SetSelection(position);
        return wxID_OK;
    }

    OnScreenAnswers m_onScreen;
    wxDialog* m_onScreenDialog = nullptr;
};

// Chooses the label that starts with the text.
std::function<int(const wxArrayString&)> labelstarting(const wxString& start) {
    return [start](const wxArrayString& labels) {
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i].StartsWith(start))
                return static_cast<int>(i);
        return -1;
    };
}

CmnApp& app() {
    return wxGetApp();
}

// A language directory: both compiled catalogs and the catalog for translation, all empty.
void translatable(const DataFolder& data, const wxString& code) {
    wxFileName::Mkdir(data.Path() + "/" + code, 0700);
    for (const char* name : {"wxstd.mo", "vrt.mo", "vrt.po"})
        wxFFile(data.Path() + "/" + code + "/" + name, "w");
}

// The File menu's own item, below the translatable languages.
constexpr int ownItem = 100;

struct ShownItem {
    int id;
    wxString label;
    wxString help;
};

std::vector<ShownItem> itemsof(const wxMenu& menu) {
    std::vector<ShownItem> items;
    for (const wxMenuItem* item : menu.GetMenuItems())
        items.push_back({item->GetId(), item->GetItemLabel(), item->GetHelp()});
    return items;
}

void expectitems(const std::vector<ShownItem>& shown, const std::vector<ShownItem>& wanted) {
    ASSERT_EQ(shown.size(), wanted.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].id, wanted[i].id) << i;
        EXPECT_EQ(shown[i].label, wanted[i].label) << i;
        EXPECT_EQ(shown[i].help, wanted[i].help) << i;
    }
}

// The File menu of the translation window with the items of `codes` (their labels in order)
// inserted above its own item, and without them again.
void checkmenu(const std::vector<const char*>& codes, const std::vector<wxString>& labels) {
    ConfigFolder folder;
    DataFolder data;
    for (const char* code : codes)
        translatable(data, code);
    runapplication(
        {},
        [&] {
            wxMenu menu;
            menu.Append(ownItem, "Close", "closes the window");
            app().AppendTranslationMenu(&menu);
            std::vector<ShownItem> wanted;
            for (size_t i = 0; i < std::min<size_t>(codes.size(), 5); ++i)
                wanted.push_back({22004 + static_cast<int>(i), labels[i],
                                  "opens the file '" + data.Path() + "/" + codes[i] + "/vrt.po'"});
            if (codes.size() > 5)
                wanted.push_back({22009, "More languages...", "Choose from all translations"});
            wanted.push_back({ownItem, "Close", "closes the window"});
            expectitems(itemsof(menu), wanted);
            app().RemoveTranslationMenuItems(&menu);
            expectitems(itemsof(menu), {{ownItem, "Close", "closes the window"}});
            app().AppendTranslationMenu(nullptr);
            app().RemoveTranslationMenuItems(nullptr);
        },
        usedata(data));
}

TEST(TranslationMenu, NoTranslatableLanguageInsertsNothing) {
    checkmenu({}, {});
}

TEST(TranslationMenu, FiveLanguagesGetFiveItemsWithoutMore) {
    checkmenu({"de", "es", "fr", "it", "nl"},
              {"Open Deutsch (German)", wxString::FromUTF8("Open español (Spanish)"),
               wxString::FromUTF8("Open français (French)"), "Open Italiano (Italian)",
               "Open Nederlands (Dutch)"});
}

TEST(TranslationMenu, SevenLanguagesGetFiveItemsAndMore) {
    checkmenu({"de", "es", "fr", "it", "nl", "pl", "sv"},
              {"Open Deutsch (German)", wxString::FromUTF8("Open español (Spanish)"),
               wxString::FromUTF8("Open français (French)"), "Open Italiano (Italian)",
               "Open Nederlands (Dutch)"});
}

TEST(TranslationMenu, CatalogsOfTheTranslatableLanguages) {
    ConfigFolder folder;
    DataFolder data;
    for (const char* code : {"de", "fr"})
        translatable(data, code);
    runapplication(
        {},
        [&] {
            EXPECT_EQ(app().getpofileformenuitem(0), data.Path() + "/de/vrt.po");
            DialogWatcher watcher;
            EXPECT_EQ(app().getpofileformenuitem(2), "");
            EXPECT_EQ(app().getpofileformenuitem(-1), "");
            EXPECT_EQ(watcher.messages,
                      std::vector<wxString>(2, "internal error in CmnApp::getpofileformenuitem"));
            watcher.choose = labelstarting(wxString::FromUTF8("Open français"));
            EXPECT_EQ(app().OpenTranslation(nullptr), data.Path() + "/fr/vrt.po");
            watcher.choose = [](const wxArrayString&) { return -1; };
            EXPECT_EQ(app().OpenTranslation(nullptr), "");
            EXPECT_EQ(watcher.windows, 4);
            // Running untranslated, a PO file is added to the locale, nothing else.
            EXPECT_TRUE(app().AddTranslationCatalog(data.Path() + "/fr/vrt.po"));
            EXPECT_FALSE(app().AddTranslationCatalog(data.Path() + "/fr/vrt.PO"));
            EXPECT_FALSE(app().AddTranslationCatalog(data.Path() + "/fr/vrt.mo"));
        },
        usedata(data));
}

TEST(TranslationMenu, NoCatalogIsAddedWhileTranslated) {
    ConfigFolder folder;
    DataFolder data;
    for (const char* name : {"de/vrt.mo", "de/wxstd.mo", "de/vrt.po"})
        data.Copy(name);
    runapplication(
        {"-l=de"},
        [&] {
            ASSERT_FALSE(app().GetLanguages().IsUntranslated());
            EXPECT_FALSE(app().AddTranslationCatalog(data.Path() + "/de/vrt.po"));
        },
        usedata(data));
}

// The translation window's answers stand in a source of the test's own.
TEST(LiveTranslation, ATypedTranslationShowsInLookupsAndInTheMenusAfterApplying) {
    ConfigFolder folder;
    runapplication({}, [] {
        std::map<wxString, wxString> answers;
        setnewtranslationsource([&answers](const wxString& text) {
            const auto found = answers.find(text);
            return found == answers.end() ? wxString() : found->second;
        });
        const wxMenuBar* bar = g_frame->GetMenuBar();
        EXPECT_EQ(bar->GetMenuLabelText(0), "File");
        answers["&File"] = "&Fichier";
        answers["Open %s"] = "Ouvrir %s";
        EXPECT_EQ(TR("&File"), "&Fichier");
        EXPECT_EQ(bar->GetMenuLabelText(0), "File");
        app().applytranslatorchanges();
        EXPECT_EQ(bar->GetMenuLabelText(0), "Fichier");
        wxMenu menu;
        app().AppendTranslationMenu(&menu);
        ASSERT_GE(menu.GetMenuItemCount(), 1u);
        EXPECT_EQ(menu.FindItemByPosition(0)->GetItemLabel(), "Ouvrir Deutsch (German)");
        // A translation whose conversion differs is no format: the English one stands in.
        app().RemoveTranslationMenuItems(&menu);
        answers["Open %s"] = "Ouvrir %d";
        app().AppendTranslationMenu(&menu);
        EXPECT_EQ(menu.FindItemByPosition(0)->GetItemLabel(), "Open Deutsch (German)");
        setnewtranslationsource({});
        app().applytranslatorchanges();
        EXPECT_EQ(bar->GetMenuLabelText(0), "File");
    });
}

// ---- A new language ---------------------------------------------------------------------------

// A data directory with the build's templates of new languages.
class NewLanguageData {
public:
    NewLanguageData() {
        data.Copy("locale/vrt.po");
        data.Copy("locale/wxstd.po");
    }
    wxString Path(const wxString& name) const { return data.Path() + "/" + name; }
    void Directory(const wxString& name) const { wxFileName::Mkdir(Path(name), 0700); }
    void File(const wxString& name, const wxString& text = "kept") const {
        wxFFile(Path(name), "w").Write(text);
    }
    wxString Text(const wxString& name) const {
        wxString text;
        wxFFile(Path(name)).ReadAll(&text);
        return text;
    }
    // The names in the data directory.
    std::vector<wxString> Names() const {
        std::vector<wxString> names;
        wxDir dir(data.Path());
        wxString name;
        for (bool more = dir.GetFirst(&name, "", wxDIR_DIRS | wxDIR_FILES); more;
             more = dir.GetNext(&name))
            names.push_back(name);
        std::sort(names.begin(), names.end());
        return names;
    }

    ConfigFolder config;
    DataFolder data;
};

// msgfmt's check of a PO file, or msgunfmt's reading of an MO file.
ToolResult checkcatalog(const wxString& path) {
    if (path.EndsWith(".po"))
        return runtool({"msgfmt", "-c", "-o", "/dev/null", path.ToStdString()});
    return runtool({"msgunfmt", "-o", "/dev/null", path.ToStdString()});
}

// The start of the report of creating French.
wxString reportstart() {
    return "Creation of new Language:\n\nLanguage to be created: fr: " +
           wxString::FromUTF8("français") + " (French).\n";
}

TEST(NewLanguage, FrBesideFrAndFrBakIsMadeAfterMovingFrToFr1Bak) {
    NewLanguageData folder;
    folder.Directory("fr");
    folder.File("fr/old.txt");
    folder.Directory("fr.bak");
    wxString report;
    runapplication(
        {},
        [&] {
            DialogWatcher watcher;
            watcher.choose = labelstarting("fr: ");
            LexaroFrame* frame = LexaroFrame::Create(wxString());
            ASSERT_TRUE(frame);
            wxMenu menu;
            NewLanguage(app(), frame, &menu).Run();
            ASSERT_EQ(watcher.messages.size(), 2u);
            EXPECT_EQ(watcher.messages[0],
                      "The directory 'fr' already exists and will be renamed to 'fr1.bak'");
            report = watcher.messages[1];
            EXPECT_EQ(frame->GetFileName(), folder.Path("fr/vrt.po"));
            EXPECT_EQ(loglines("Creation of new Language:"), 1);
            EXPECT_EQ(app().GetLanguages().Lists().FindLanguage("fr"), 1);
            EXPECT_EQ(app().getpofileformenuitem(0), folder.Path("fr/vrt.po"));
            expectitems(itemsof(menu), {{22004, wxString::FromUTF8("Open français (French)"),
                                         "opens the file '" + folder.Path("fr/vrt.po") + "'"}});
        },
        usedata(folder.data));
    EXPECT_EQ(report, reportstart() + "The directory 'fr' was renamed to 'fr1.bak'.\n" +
                          "New language directory '" + folder.Path("fr") + "' created.\n" +
                          "Copied files 'vrt.po' and 'wxstd.po' to the new language directory.\n" +
                          "Created vrt.mo and wxstd.mo.\nOpened '" + folder.Path("fr/vrt.po") +
                          "'\nThe application will use the new language.");
    EXPECT_EQ(folder.Text("fr1.bak/old.txt"), "kept");
    EXPECT_TRUE(wxFileName::DirExists(folder.Path("fr.bak")));
    for (const char* name : {"fr/vrt.po", "fr/wxstd.po", "fr/vrt.mo", "fr/wxstd.mo"}) {
        const ToolResult checked = checkcatalog(folder.Path(name));
        EXPECT_EQ(checked.exitCode, 0) << name << checked.output;
        // Both catalogs name their language, as msginit writes them.
        EXPECT_EQ(checked.output.find("'Language'"), std::string::npos) << checked.output;
    }
    for (const char* name : {"fr/vrt.po", "fr/wxstd.po"})
        EXPECT_TRUE(folder.Text(name).Contains("\n\"Language: fr\\n\"\n")) << name;
    // The program runs in French from the next start.
    EXPECT_EQ(folder.config.Keys().at("Language"), "fr");
}

TEST(NewLanguage, APlainFileNamedLikeTheCodeIsMovedWithTheFileWording) {
    NewLanguageData folder;
    folder.File("fr");
    std::vector<wxString> messages;
    runapplication(
        {},
        [&] {
            DialogWatcher watcher;
            watcher.choose = labelstarting("fr: ");
            NewLanguage(app(), nullptr, nullptr).Run();
            messages = watcher.messages;
        },
        usedata(folder.data));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "The file 'fr' already exists and will be renamed to 'fr.bak'");
    EXPECT_TRUE(messages[1].Contains("The file 'fr' was renamed to 'fr.bak'.\n"));
    EXPECT_FALSE(messages[1].Contains("Included strings"));
    EXPECT_EQ(folder.Text("fr.bak"), "kept");
    EXPECT_TRUE(wxFileName::FileExists(folder.Path("fr/vrt.mo")));
}

// A backup's name that a FIFO or a link leading nowhere holds is taken: the rename would replace
// it. Both stay as they were.
TEST(NewLanguage, ABackupNameTakenByAFifoOrALinkIsPassedOver) {
    NewLanguageData folder;
    folder.File("fr");
    const std::string pipe = folder.Path("fr.bak").ToStdString();
    ASSERT_TRUE(makespecialfile(pipe, SpecialFile::fifo));
    const FileIdentity identity = fileidentity(pipe);
    ASSERT_EQ(symlink("missing", folder.Path("fr1.bak").fn_str()), 0);
    std::vector<wxString> messages;
    runapplication(
        {},
        [&] {
            DialogWatcher watcher;
            watcher.choose = labelstarting("fr: ");
            NewLanguage(app(), nullptr, nullptr).Run();
            messages = watcher.messages;
        },
        usedata(folder.data));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "The file 'fr' already exists and will be renamed to 'fr2.bak'");
    EXPECT_EQ(folder.Text("fr2.bak"), "kept");
    EXPECT_EQ(fileidentity(pipe), identity);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("fr1.bak").ToStdString()));
    EXPECT_TRUE(wxFileName::FileExists(folder.Path("fr/vrt.mo")));
}

// The entries of a compiled catalog as msgunfmt writes them, without the header.
std::string compiledentries(const wxString& mo) {
    const ToolResult result = runtool({"msgunfmt", mo.ToStdString()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const size_t header = result.output.find("\n\n");
    return header == std::string::npos ? std::string() : result.output.substr(header + 2);
}

// The toolkit's own translations of a new language, as the system installs its catalog, go into
// the toolkit's catalog of the language, entry by entry as gettext keys them (the Ukrainian
// catalog translates some texts differently in the context "keyboard key") with its plural forms;
// the translation tool's existing translations go into the program's catalog, a translation of
// similar text only where it takes the msgid's arguments. The translation window then opens the
// new catalog without a bad entry.
TEST(NewLanguage, ExistingTranslationsAreTakenIntoTheirOwnCatalogs) {
    NewLanguageData folder;
    folder.data.Copy("locale/wxstd/fr.po");
    folder.data.Copy("locale/wxstd/uk.po");
    folder.Directory("locale/lexaro");
    folder.File("locale/lexaro/fr.po",
                wxString::FromUTF8("msgid \"\"\nmsgstr \"Content-Type: text/plain; "
                                   "charset=UTF-8\\n\"\n\nmsgid \"Language\"\nmsgstr "
                                   "\"Langue\"\n\nmsgid \"File %d saved\"\nmsgstr \"Fichier "
                                   "%d enregistré\"\n\nmsgid \"file: %s saved\"\nmsgstr "
                                   "\"Fichier %s enregistré\"\n"));
    std::vector<wxString> reports;
    runapplication(
        {},
        [&] {
            choose(7501);
            TranslationFrame* frame = lexarotool()->Translator().GetTranslationFrame();
            ASSERT_TRUE(frame);
            DialogWatcher watcher;
            for (const char* code : {"fr", "uk"}) {
                SCOPED_TRACE(code);
                watcher.choose = labelstarting(wxString(code) + ": ");
                watcher.messages.clear();
                wxCommandEvent event(wxEVT_MENU, XRCID("menu_createlanguage"));
                frame->GetEventHandler()->ProcessEvent(event);
                settle();
                ASSERT_FALSE(watcher.messages.empty());
                reports.push_back(watcher.messages.back());
                EXPECT_EQ(frame->GetFileName(), folder.Path(wxString(code) + "/vrt.po"));
                runloopuntil([frame] { return !frame->IsChecking(); });
                const Catalog& catalog = *frame->GetCatalog();
                for (size_t i = 0; i < catalog.GetCount(); ++i)
                    EXPECT_NE(catalog[i].GetValidity(), VALIDITY_INVALID)
                        << catalog[i].GetString() << ": " << catalog[i].GetErrorString();
            }
            frame->Close();
            settle();
        },
        usedata(folder.data));
    ASSERT_EQ(reports.size(), 2u);
    const size_t lexaro =
        reports[0].find("Included strings from 'lexaro.po': 0 translations replaced, ");
    const size_t wxstd =
        reports[0].find("Included strings from 'wxstd.po': 0 translations replaced, ");
    EXPECT_NE(lexaro, wxString::npos) << reports[0];
    EXPECT_NE(wxstd, wxString::npos) << reports[0];
    EXPECT_LT(lexaro, wxstd);
    EXPECT_FALSE(reports[1].Contains("'lexaro.po'")) << reports[1];
    for (const wxString& report : reports)
        EXPECT_TRUE(report.Contains("Created vrt.mo and wxstd.mo.\n")) << report;
    for (const char* code : {"fr", "uk"}) {
        SCOPED_TRACE(code);
        const wxString installed =
            wxString("/usr/share/locale/") + code + "/LC_MESSAGES/wxstd-3.2.mo";
        EXPECT_EQ(compiledentries(folder.Path(wxString(code) + "/wxstd.mo")),
                  compiledentries(installed));
        const ToolResult checked = checkcatalog(folder.Path(wxString(code) + "/wxstd.po"));
        EXPECT_EQ(checked.exitCode, 0) << checked.output;
    }
    // The program's compiled catalog holds the tool's translation alone: the toolkit's stay in
    // its own, and the similar text is taken fuzzy where its arguments are the msgid's.
    EXPECT_EQ(compiledentries(folder.Path("fr/vrt.mo")), "msgid \"Language\"\nmsgstr \"Langue\"\n");
    EXPECT_TRUE(folder.Text("fr/vrt.po")
                    .Contains(wxString::FromUTF8("#, fuzzy, c-format\nmsgid \"File %s saved\"\n"
                                                 "msgstr \"Fichier %s enregistré\"\n")))
        << folder.Text("fr/vrt.po");
    EXPECT_EQ(compiledentries(folder.Path("uk/vrt.mo")), "");
    // Both catalogs of a language count as gettext counts in it, by the plural rule of the
    // toolkit's installed catalog, not by the template's English one: French takes 0 as one.
    EXPECT_EQ(Catalog(folder.Path("fr/vrt.po")).Header().GetHeader("Plural-Forms"),
              "nplurals=2; plural=(n > 1);");
    for (const char* code : {"fr", "uk"}) {
        SCOPED_TRACE(code);
        const wxString directory = folder.Path(code) + "/";
        EXPECT_EQ(Catalog(directory + "vrt.po").Header().GetHeader("Plural-Forms"),
                  Catalog(directory + "wxstd.po").Header().GetHeader("Plural-Forms"));
    }
}

// Each failure ends the creation with its message and leaves what was done before it.
TEST(NewLanguage, FailuresLeaveWhatTheyHadDone) {
    NewLanguageData folder;
    runapplication(
        {},
        [&] {
            const LanguageLists& lists = app().GetLanguages().Lists();
            DialogWatcher watcher;
            const std::vector<wxString> before = folder.Names();
            // The choice cancelled.
            watcher.choose = [](const wxArrayString&) { return -1; };
            NewLanguage(app(), nullptr, nullptr).Run();
            EXPECT_TRUE(watcher.messages.empty());
            EXPECT_EQ(folder.Names(), before);
            // The question about the existing directory cancelled.
            watcher.choose = labelstarting("fr: ");
            folder.Directory("fr");
            const std::vector<wxString> withFr = folder.Names();
            watcher.answers = {wxID_CANCEL};
            NewLanguage(app(), nullptr, nullptr).Run();
            EXPECT_EQ(watcher.messages.size(), 1u);
            EXPECT_EQ(folder.Names(), withFr);
            wxFileName::Rmdir(folder.Path("fr"));
            // A name that is no file and no directory, and yet taken.
            ASSERT_EQ(symlink("nowhere", folder.Path("fr").fn_str()), 0);
            watcher.messages.clear();
            NewLanguage(app(), nullptr, nullptr).Run();
            EXPECT_EQ(watcher.messages,
                      std::vector<wxString>{"Error creating the directory '" + folder.Path("fr") +
                                            "'!\nDo you have write access?"});
            wxRemoveFile(folder.Path("fr"));
            // No templates.
            wxRemoveFile(folder.Path("locale/vrt.po"));
            watcher.messages.clear();
            NewLanguage(app(), nullptr, nullptr).Run();
            EXPECT_EQ(watcher.messages,
                      std::vector<wxString>{"Error copying the files 'vrt.po' and 'wxstd.po'\nto "
                                            "new language directory."});
            EXPECT_TRUE(wxFileName::DirExists(folder.Path("fr")));
            EXPECT_EQ(lists.FindLanguage("fr"), -1);
            EXPECT_TRUE(lists.TranslatableLanguages().empty());
            wxFileName::Rmdir(folder.Path("fr"), wxPATH_RMDIR_RECURSIVE);
            // A template that is no catalog: nothing compiled, the language added all the same.
            folder.File("locale/vrt.po", "msgid \"unterminated\nmsgstr");
            watcher.messages.clear();
            watcher.answers.clear();
            NewLanguage(app(), nullptr, nullptr).Run();
            ASSERT_FALSE(watcher.messages.empty());
            EXPECT_TRUE(watcher.messages.back().Contains("vrt.mo and wxstd.mo NOT created.\n"));
            EXPECT_FALSE(wxFileName::FileExists(folder.Path("fr/vrt.mo")));
            EXPECT_EQ(lists.FindLanguage("fr"), 1);
        },
        usedata(folder.data));
}

// The translation window's own File menu: its languages' items open their catalogs in the window,
// "More languages..." opens the chosen one, and a language created from it joins the items.
TEST(TranslationMenu, TheTranslationWindowOpensAndCreatesLanguagesFromItsFileMenu) {
    NewLanguageData folder;
    const std::vector<const char*> codes = {"de", "es", "it", "nl", "pl", "sv"};
    for (const char* code : codes) {
        translatable(folder.data, code);
        std::filesystem::copy_file(folder.Path("locale/vrt.po").ToStdString(),
                                   folder.Path(wxString(code) + "/vrt.po").ToStdString(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    runapplication(
        {},
        [&] {
            choose(7501);
            TranslationFrame* frame = lexarotool()->Translator().GetTranslationFrame();
            ASSERT_TRUE(frame);
            wxMenuBar* bar = frame->GetMenuBar();
            ASSERT_TRUE(bar->FindItem(22004));
            EXPECT_EQ(bar->GetLabel(22004), "Open Deutsch (German)");
            EXPECT_EQ(bar->GetLabel(22008), "Open polski (Polish)");
            EXPECT_EQ(bar->GetLabel(22009), "More languages...");
            const auto command = [frame](int id) {
                wxCommandEvent event(wxEVT_MENU, id);
                frame->GetEventHandler()->ProcessEvent(event);
                settle();
            };
            command(22005);
            EXPECT_EQ(frame->GetFileName(), folder.Path("es/vrt.po"));
            DialogWatcher watcher;
            watcher.choose = labelstarting("Open svenska");
            command(22009);
            EXPECT_EQ(frame->GetFileName(), folder.Path("sv/vrt.po"));
            watcher.choose = [](const wxArrayString&) { return -1; };
            command(22009);
            EXPECT_EQ(frame->GetFileName(), folder.Path("sv/vrt.po")) << "cancelled";
            watcher.choose = labelstarting("fr: ");
            command(XRCID("menu_createlanguage"));
            EXPECT_EQ(frame->GetFileName(), folder.Path("fr/vrt.po"));
            EXPECT_EQ(bar->GetLabel(22006), wxString::FromUTF8("Open français (French)"));
            EXPECT_EQ(bar->GetLabel(22008), "Open Nederlands (Dutch)");
            EXPECT_EQ(bar->GetLabel(22009), "More languages...");
            frame->Close();
            settle();
        },
        usedata(folder.data));
}

// ---- The translation tests --------------------------------------------------------------------

// Runs the test of the menu item; the number of windows it showed.
int runtest(DialogWatcher& watcher, int id) {
    watcher.windows = 0;
    choose(id);
    EXPECT_FALSE(app().m_bTranslationTest);
    return watcher.windows;
}

TEST(TranslationTests, EachShowsItsWindowsAndChangesNothing) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    folder.Write("lines.txt", "1X2\n");
    runapplication({}, [&folder] {
        DialogWatcher watcher;
        EXPECT_EQ(runtest(watcher, 7502), 4);
        EXPECT_TRUE(watcher.messages.front().StartsWith("This program uses Unicode"));
        EXPECT_EQ(runtest(watcher, 7503), 6);
        watcher.path = folder.Path("lines.txt");
        EXPECT_EQ(runtest(watcher, 7504), 5);
        EXPECT_TRUE(manager()->GetDocumentsVector().empty());
        // Without a pools document the example is opened first, once.
        watcher.path = folder.Path("export.txt");
        watcher.messages.clear();
        EXPECT_EQ(runtest(watcher, 7505), 1 + 4);
        EXPECT_EQ(watcher.messages.front(), "--- This test opens the example file ---");
        EXPECT_EQ(manager()->GetDocumentsVector().size(), 1u);
        EXPECT_EQ(runtest(watcher, 7505), 4);
        EXPECT_FALSE(wxFileName::FileExists(folder.Path("export.txt")));
        watcher.path.clear();
        EXPECT_EQ(runtest(watcher, 7506), 4);
        EXPECT_EQ(manager()->GetDocumentsVector().size(), 1u);
        watcher.language = 1;
        EXPECT_EQ(runtest(watcher, 7507), 2);
        EXPECT_EQ(app().GetLanguages().LanguageCode(), "en");
        EXPECT_EQ(runtest(watcher, 7508), 0);
    });
    EXPECT_EQ(folder.Keys().at("Language"), "en");
}

TEST(TranslationTests, ThePrintingTestOpensTheExampleOnceToo) {
    ConfigFolder folder;
    runapplication({}, [] {
        DialogWatcher watcher;
        EXPECT_EQ(runtest(watcher, 7506), 1 + 4);
        EXPECT_EQ(watcher.messages.front(), "--- This test opens the example file ---");
        EXPECT_EQ(manager()->GetDocumentsVector().size(), 1u);
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
