// The program's language under Xvfb: German from the command line and from the system, the
// language dialog with its keys and layout, the restart message and the choice written at exit.
// Every test starts the whole application once, so each runs in a process of its own.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <cstdlib>
#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/lang/languagedialog.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/languagesteps.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"

namespace {

const wxString restart = "Please restart the application\nto apply the selected language.";
const wxString germanRestart = wxString::FromUTF8(
    "Bitte starten Sie das Programm neu,\num die gewählte Sprache zu verwenden.");

std::vector<wxString> menutitles() {
    std::vector<wxString> titles;
    const wxMenuBar* bar = g_frame->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        titles.push_back(bar->GetMenuLabelText(i));
    return titles;
}

TEST(ProgramLanguage, DashLDeStartsInGermanAndKeepsItForTheNextStart) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    runapplication({"-l=de"}, [] {
        EXPECT_FALSE(wxGetApp().GetLanguages().IsUntranslated());
        EXPECT_EQ(menutitles(),
                  (std::vector<wxString>{"Datei", "Bearbeiten", "Daten", "Berechnung", "Ansicht",
                                         "Tippschein", wxString::FromUTF8("Einstellungen"),
                                         wxString::FromUTF8("Übersetzung"), "Fenster", "Hilfe"}));
        const wxMenuBar* bar = g_frame->GetMenuBar();
        EXPECT_EQ(bar->FindItem(ID_LANGUAGE)->GetItemLabelText(), "Sprache");
        EXPECT_EQ(bar->FindItem(wxID_HELP_CONTENTS)->GetItemLabelText(), "Pellaro-Hilfe");
        EXPECT_EQ(bar->FindItem(ID_LANGUAGE)->GetHelp(),
                  wxString::FromUTF8("wählt die Sprache des Programms"));
        // The toolkit's own texts come from its German catalog.
        EXPECT_EQ(wxGetTranslation("Help: %s"), "Hilfe: %s");
        // The start-up lines of the log are German, the debug level of the build's toolkit too.
        const wxString log = logtext();
        EXPECT_TRUE(log.Contains(" Start des Programms\n")) << log;
        EXPECT_TRUE(log.Contains(" Debug-Stufe: Bibliothek 1, Anwendung 0\n")) << log;
        // A new document is named as the toolkit names it in German.
        choose(wxID_NEW);
        ASSERT_NE(manager()->GetCurrentDocument(), nullptr);
        EXPECT_EQ(manager()->GetCurrentDocument()->GetUserReadableName(), "Unbenannt1");
    });
    EXPECT_EQ(folder.Keys().at("Language"), "de");
    EXPECT_EQ(folder.Keys().at("HelpLanguage"), "de") << "German has a book";
}

// The system's language stands in for an unset one; the German locale is generated on the test
// machines (scripts/install-deps.sh).
TEST(ProgramLanguage, TheSystemsLanguageIsTakenWhenNoneIsConfigured) {
    ConfigFolder folder;
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    setenv("LANG", "de_DE.UTF-8", 1);
    runapplication({}, [] {
        const wxLocale* locale = wxGetApp().GetLanguages().GetLocale();
        EXPECT_TRUE(locale->IsOk()) << "is the locale de_DE.UTF-8 generated?";
        EXPECT_EQ(locale->GetCanonicalName(), "de_DE");
        EXPECT_EQ(menutitles().front(), "Datei");
    });
    EXPECT_EQ(folder.Keys().at("Language"), "de");
}

TEST(ProgramLanguage, EnglishRunsUntranslatedWhatTheSystemSpeaks) {
    ConfigFolder folder;
    folder.Store("Language=en\nHelpLanguage=de\n");
    setenv("LANG", "de_DE.UTF-8", 1);
    runapplication({}, [] {
        EXPECT_TRUE(wxGetApp().GetLanguages().IsUntranslated());
        EXPECT_EQ(menutitles().front(), "File");
        EXPECT_EQ(wxGetTranslation("Sprache"), "Sprache");
    });
    EXPECT_EQ(folder.Keys().at("Language"), "en");
    EXPECT_EQ(folder.Keys().at("HelpLanguage"), "en");
}

// French is installed, but the system has no French locale: the toolkit's warning is no message,
// and the program runs with the catalogs of the language directory (German ones here).
TEST(ProgramLanguage, ALanguageTheSystemLacksIsUsedWithoutAMessage) {
    ConfigFolder folder;
    DataFolder data;
    data.Copy("de/wxstd.mo", "fr/wxstd.mo");
    data.Copy("de/vrt.mo", "fr/vrt.mo");
    DialogSteps steps;
    runapplication(
        {"-l=fr"},
        [&steps] {
            EXPECT_FALSE(wxGetApp().GetLanguages().IsUntranslated());
            EXPECT_FALSE(wxGetApp().GetLanguages().GetLocale()->IsOk());
            EXPECT_EQ(menutitles().front(), "Datei");
            settle();
            EXPECT_TRUE(steps.messages.empty());
        },
        usedata(data));
    EXPECT_TRUE(steps.messages.empty());
    EXPECT_EQ(folder.Keys().at("Language"), "fr");
}

// Lets the language dialog show and runs the steps inside it; each step ends it or not.
void inlanguagedialog(DialogSteps& steps,
                      const std::function<void(LanguageChoiceDialog&)>& inside) {
    steps.work = [inside](wxDialog& dialog) {
        auto* language = dynamic_cast<LanguageChoiceDialog*>(&dialog);
        ASSERT_NE(language, nullptr);
        inside(*language);
    };
}

std::vector<wxString> labelsof(const LanguageChoiceDialog& dialog) {
    std::vector<wxString> labels;
    for (const wxRadioButton* button : dialog.Buttons())
        labels.push_back(button->GetLabel());
    return labels;
}

// The keyboard goes to the dialog, the focus to its selected radio button.
void focusradio(LanguageChoiceDialog& dialog) {
    pointat(&dialog);
    dialog.Buttons()[static_cast<size_t>(dialog.GetSelection())]->SetFocus();
    settle();
}

wxString textof(const wxDialog& dialog) {
    for (const wxWindow* child : dialog.GetChildren())
        if (const auto* text = dynamic_cast<const wxStaticText*>(child))
            return text->GetLabel();
    return "";
}

TEST(ProgramLanguage, TheDialogShowsTheLanguagesAndItsKeysMoveTheSelection) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    DialogSteps steps;
    runapplication({}, [&steps] {
        inlanguagedialog(steps, [](LanguageChoiceDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Pellaro");
            EXPECT_EQ(textof(dialog), "Please select the language\nfor the application.");
            const wxStaticBox* box = dialog.Box();
            EXPECT_EQ(box->GetId(), ID_LANGUAGE_CHOICES);
            EXPECT_EQ(box->GetLabel(), "Language");
            EXPECT_EQ(labelsof(dialog), (std::vector<wxString>{"English", "Deutsch (German)"}));
            EXPECT_EQ(dialog.GetSelection(), 0);
            for (const wxRadioButton* button : dialog.Buttons())
                EXPECT_TRUE(box->GetRect().Contains(button->GetRect()));
            auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(ID_LANGUAGE_OK));
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->GetLabel(), "o&k");
            EXPECT_EQ(wxWindow::FindFocus(), ok);
            // The box and the button are equally wide, 20 pixels from the sides and the bottom.
            EXPECT_EQ(ok->GetSize().x, box->GetSize().x);
            EXPECT_EQ(dialog.GetClientSize().x, box->GetSize().x + 40);
            EXPECT_EQ(ok->GetPosition().y, box->GetRect().GetBottom() + 1 + 20);
            EXPECT_EQ(dialog.GetClientSize().y, ok->GetRect().GetBottom() + 1 + 20);

            focusradio(dialog);
            press(WXK_DOWN);
            EXPECT_EQ(dialog.GetSelection(), 1);
            press(WXK_DOWN);
            EXPECT_EQ(dialog.GetSelection(), 1) << "not past the last";
            press(WXK_PAGEUP);
            EXPECT_EQ(dialog.GetSelection(), 0);
            press(WXK_UP);
            EXPECT_EQ(dialog.GetSelection(), 0) << "not above the first";
            press(WXK_PAGEDOWN);
            EXPECT_EQ(dialog.GetSelection(), 1);
            press('W', wxMOD_CONTROL);
        });
        choose(ID_LANGUAGE);
        EXPECT_EQ(steps.dialogs, 1);
        EXPECT_TRUE(steps.messages.empty()) << "Ctrl+W takes no choice";
        EXPECT_EQ(wxGetApp().GetLanguages().LanguageCode(), "en");

        inlanguagedialog(steps, [](LanguageChoiceDialog& dialog) {
            focusradio(dialog);
            press(WXK_DOWN);
            press(WXK_RETURN);
        });
        choose(ID_LANGUAGE);
        ASSERT_EQ(steps.messages.size(), 1u);
        // Running untranslated, the message speaks English and, from the chosen language's
        // catalog, German; the box shows its title.
        EXPECT_EQ(steps.messages[0], restart + "\n\n" + germanRestart);
        EXPECT_EQ(steps.captions, std::vector<wxString>{"Message"});
        EXPECT_EQ(menutitles().front(), "File") << "the new language waits for the next start";
    });
    EXPECT_EQ(steps.dialogs, 2);
    EXPECT_EQ(folder.Keys().at("Language"), "de");
}

// Running German, the dialog names the languages in German after their own names, as the
// choice of a new language does: "English (Englisch)", and "Deutsch" alone.
TEST(ProgramLanguage, RunningGermanTheChoiceOfEnglishIsToldInBoth) {
    ConfigFolder folder;
    DialogSteps steps;
    runapplication({"-l=de"}, [&steps] {
        inlanguagedialog(steps, [](LanguageChoiceDialog& dialog) {
            EXPECT_EQ(dialog.Box()->GetLabel(), "Sprache");
            EXPECT_EQ(labelsof(dialog), (std::vector<wxString>{"English (Englisch)", "Deutsch"}));
            EXPECT_EQ(dialog.GetSelection(), 1);
            EXPECT_EQ(dynamic_cast<wxButton*>(dialog.FindWindow(ID_LANGUAGE_OK))->GetLabel(),
                      "O&K");
            pointat(&dialog);
            press(WXK_RETURN);
        });
        choose(ID_LANGUAGE);
        EXPECT_TRUE(steps.messages.empty()) << "the running language needs no restart";

        inlanguagedialog(steps, [](LanguageChoiceDialog& dialog) {
            dialog.SetSelection(0);
            wxCommandEvent ok(wxEVT_BUTTON, ID_LANGUAGE_OK);
            dialog.GetEventHandler()->ProcessEvent(ok);
        });
        choose(ID_LANGUAGE);
        ASSERT_EQ(steps.messages.size(), 1u);
        EXPECT_EQ(steps.messages[0], germanRestart + "\n\n" + restart);
    });
    EXPECT_EQ(folder.Keys().at("Language"), "en");
}

// A German program on an English system, where GTK speaks English: the standard buttons that GTK
// would label itself show the labels of the program's catalogs, beside the program's own labels.
// Read as GTK shows them: the buttons of the toolkit's chooser of a new document's type (the
// program edits texts too), the Cancel of a tool window and the buttons of the save question.
TEST(ProgramLanguage, OnAnEnglishSystemTheStandardButtonsSpeakTheProgramsLanguage) {
    ConfigFolder folder;
    folder.Store("Version=2170\nSettings=16539\n"); // the default word with bit 3: texts too
    setenv("LANGUAGE", "en", 1);
    DialogSteps steps;
    steps.answer = wxID_NO;
    std::vector<wxString> chooser;
    steps.work = [&chooser](wxDialog& dialog) {
        chooser.push_back(dialog.GetTitle());
        for (const int id : {wxID_OK, wxID_CANCEL})
            if (wxWindow* button = dialog.FindWindow(id))
                chooser.push_back(onscreen::buttonlabel(button->GetHandle()));
        dialog.EndModal(wxID_CANCEL);
    };
    runapplication({"-l=de"}, [&steps, &chooser] {
        choose(wxID_NEW);
        EXPECT_EQ(chooser, (std::vector<wxString>{"Vorlagen", "&OK", "&Abbrechen"}));
        steps.work = nullptr;
        // The document opens in a frame of its own, whose menus give the commands.
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        wxWindow* frame = doc->GetFirstView()->GetFrame();
        const auto command = [frame](int id) {
            wxCommandEvent event(wxEVT_MENU, id);
            frame->GetEventHandler()->ProcessEvent(event);
            settle();
        };
        command(ID_CONDITIONS);
        auto* conditions = dynamic_cast<wxFrame*>(doc->ToolWindow(idConditionsWindow));
        ASSERT_NE(conditions, nullptr);
        wxWindow* cancel = conditions->FindWindow(wxID_CANCEL);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(onscreen::buttonlabel(cancel->GetHandle()), "Abbrechen");
        conditions->Close();
        doc->Modify(true);
        command(wxID_CLOSE);
        ASSERT_EQ(steps.buttons.size(), 1u) << "the save question";
        EXPECT_EQ(steps.buttons[0], (std::vector<wxString>{"&Ja", "&Nein", "&Abbrechen"}));
    });
    unsetenv("LANGUAGE");
}

TEST(ProgramLanguage, ATranslationTestTakesNoChoice) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    DialogSteps steps;
    runapplication({}, [&steps] {
        wxGetApp().m_bTranslationTest = true;
        inlanguagedialog(steps, [](LanguageChoiceDialog& dialog) {
            dialog.SetSelection(1);
            dialog.EndModal(wxID_OK);
        });
        choose(ID_LANGUAGE);
        wxGetApp().m_bTranslationTest = false;
        EXPECT_EQ(steps.dialogs, 1);
        EXPECT_TRUE(steps.messages.empty());
    });
    EXPECT_EQ(folder.Keys().at("Language"), "en");
}

// The lines of the list's question, shown one label a line.
wxString listquestion(const wxDialog& dialog) {
    wxString question;
    for (const wxWindow* child : dialog.GetChildren())
        if (const auto* line = dynamic_cast<const wxStaticText*>(child))
            question << (question.empty() ? "" : "\n") << line->GetLabel();
    return question;
}

// Ten installed languages are too many radio buttons: they are offered in a list, and so are the
// help languages, for which the menu's command only asks.
TEST(ProgramLanguage, MoreThanNineLanguagesAreOfferedInAList) {
    ConfigFolder folder;
    folder.Store("Language=en\n");
    DataFolder data;
    for (const char* code : {"da", "de", "es", "fi", "fr", "it", "nl", "pl", "sv"})
        for (const char* catalog : {"wxstd.mo", "vrt.mo"})
            data.Copy("de/" + wxString(catalog), wxString(code) + "/" + catalog);
    DialogSteps steps;
    runapplication(
        {},
        [&steps] {
            steps.work = [](wxDialog& dialog) {
                auto* list = dynamic_cast<wxSingleChoiceDialog*>(&dialog);
                ASSERT_NE(list, nullptr);
                EXPECT_EQ(dialog.GetTitle(), "Language");
                EXPECT_EQ(list->GetSelection(), 0);
                list->SetSelection(6);
                list->EndModal(wxID_OK);
            };
            choose(ID_LANGUAGE);
            // The chosen language's catalog is a copy of the German one.
            EXPECT_EQ(steps.messages, (std::vector<wxString>{restart + "\n\n" + germanRestart}));

            steps.work = [](wxDialog& dialog) {
                ASSERT_NE(dynamic_cast<wxSingleChoiceDialog*>(&dialog), nullptr);
                EXPECT_EQ(dialog.GetTitle(), "Online Help");
                EXPECT_EQ(listquestion(dialog), "Please select the language\nfor the online help.");
                dialog.EndModal(wxID_CANCEL);
            };
            choose(ID_HELP_LANGUAGE);
            EXPECT_EQ(steps.dialogs, 2);
        },
        usedata(data));
    EXPECT_EQ(folder.Keys().at("Language"), "it");
}

TEST(ProgramLanguage, Screenshots) {
    ConfigFolder folder;
    DialogSteps steps;
    runapplication({"-l=de"}, [&steps] {
        inlanguagedialog(steps, [](LanguageChoiceDialog& dialog) {
            savescreenshot(&dialog, "language-dialog-de");
            dialog.EndModal(wxID_CANCEL);
        });
        choose(ID_LANGUAGE);
        steps.work = [](wxDialog& dialog) {
            savescreenshot(&dialog, "help-language-dialog-de");
            dialog.EndModal(wxID_CANCEL);
        };
        choose(ID_HELP_LANGUAGE);
        EXPECT_EQ(steps.dialogs, 2);
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
