// The translation tool's preferences: every key shown and stored, Cancel storing nothing, and
// the parser list with its buttons. Every test starts the whole application once, so each
// runs in a process of its own.
#include <gtest/gtest.h>

#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/translation/editor/dialogscript.h"
#include "tests/wxprint.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/confbase.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/xrc/xmlres.h>

#include "translation/editor/prefsdlg.h"

namespace {

// Drives the preferences dialog through its named controls and checks both what it shows and what
// it leaves in the configuration. Each test writes its keys into a ConfigFolder before
// runapplication starts, and the body then opens the dialog with runpreferences. That function
// loads the dialog from the configuration, lets the test's lambda act on it while it is modal, and
// writes back only when it ended with OK. What was written is read back through the same global
// wxConfigBase object, so it must be checked inside the application's run.
template <typename Control> Control* xrc(wxWindow& window, const char* name) {
    // The result is null both when no window has the name and when the window is of another class,
    // so the name and the type asked for must both match the resource.
    return dynamic_cast<Control*>(window.FindWindow(XRCID(name)));
}

// The slash separates groups in a wxConfig path, so the parser listed as C/C++ has its own group
// under the name C_C++. The list holds two parsers here, fewer than the dialog shows.
const wxString storedKeys = "[lexaro]\ntranslator_name=Ana\ntranslator_email=ana@example.org\n"
                            "compile_mo=0\nshow_summary=0\nmanager_startup=1\nfocus_to_text=1\n"
                            "comment_window_editable=1\nkeep_crlf=0\ncrlf_format=native\n"
                            "ext_editor=gvim +%l %f\nopen_editor_immediately=1\n"
                            "custom_font_list_use=1\ncustom_font_list_name=Sans 10\n"
                            "custom_font_text_use=0\ncustom_font_text_name=Monospace 12\n"
                            "[lexaro/Parsers]\nList=C/C++;Perl\n"
                            "[lexaro/Parsers/C_C++]\nExtensions=*.c\nCommand=cc-strings %F\n"
                            "[lexaro/Parsers/Perl]\nExtensions=*.pl\nCommand=pl-strings %F\n";

// Opens the preferences on the program's configuration; `edit` acts on the dialog on the
// screen and ends it; what OK gives is stored.
void runpreferences(const std::function<void(PreferencesDialog&)>& edit) {
    PreferencesDialog dialog;
    // The dialog is filled before it is shown, so the lambda finds the stored values already in
    // the controls.
    dialog.init(nullptr);
    dialog.TransferTo(wxConfigBase::Get());
    DialogScript script;
    // The step must be registered before ShowModal, which does not return until the dialog ends.
    // The lambda therefore has to finish by pressing OK or Cancel. The references it holds stay
    // valid because the dialog and the script live until this function returns.
    script.Then("Preferences", [&edit, &dialog](wxDialog&) { edit(dialog); });
    if (dialog.ShowModal() == wxID_OK)
        dialog.TransferFrom(wxConfigBase::Get());
}

wxString stored(const char* key) {
    // The default tells a key that is missing from one stored with an empty value. The key may
    // name subgroups too: Parsers/Lua/Command is read from /lexaro/Parsers/Lua/Command.
    return wxConfigBase::Get()->Read(wxString("/lexaro/") + key, "(absent)");
}

TEST(Preferences, ShowEveryKeyAndStoreItBack) {
    ConfigFolder folder;
    folder.StoreWithoutTranslator(storedKeys);
    runapplication({}, [] {
        runpreferences([](PreferencesDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Preferences");
            auto* notebook = xrc<wxNotebook>(dialog, "notebook");
            ASSERT_EQ(notebook->GetPageCount(), 3u);
            EXPECT_EQ(notebook->GetPageText(0), "Personalize");
            EXPECT_EQ(notebook->GetPageText(1), "Editor");
            EXPECT_EQ(notebook->GetPageText(2), "Parsers");
            // The control exists in the resource but is hidden, so it must still be found by name.
            EXPECT_FALSE(xrc<wxCheckBox>(dialog, "enable_spellchecking")->IsShown());
            EXPECT_EQ(xrc<wxTextCtrl>(dialog, "user_name")->GetValue(), "Ana");
            EXPECT_EQ(xrc<wxTextCtrl>(dialog, "user_email")->GetValue(), "ana@example.org");
            // Control names and keys differ for the fonts: use_font_text shows
            // custom_font_text_use, stored as 0, and use_font_list shows custom_font_list_use,
            // stored as 1.
            for (const char* off : {"compile_mo", "show_summary", "keep_crlf", "use_font_text"})
                EXPECT_FALSE(xrc<wxCheckBox>(dialog, off)->GetValue()) << off;
            for (const char* on : {"manager_startup", "focus_to_text", "comment_window_editable",
                                   "open_editor_immediately", "use_font_list"})
                EXPECT_TRUE(xrc<wxCheckBox>(dialog, on)->GetValue()) << on;
            EXPECT_EQ(xrc<wxChoice>(dialog, "crlf_format")->GetStringSelection(),
                      "current platform's default");
            auto* editor = xrc<wxComboBox>(dialog, "ext_editor");
            EXPECT_EQ(editor->GetValue(), "gvim +%l %f");
            // The stored command is the text of the field, while the drop-down offers two commands
            // of its own.
            EXPECT_EQ(editor->GetCount(), 2u);
            EXPECT_EQ(editor->GetString(0), "nedit -line %l %f");
            EXPECT_EQ(xrc<wxTextCtrl>(dialog, "fontname_list")->GetValue(), "Sans 10");
            EXPECT_EQ(xrc<wxTextCtrl>(dialog, "fontname_text")->GetValue(), "Monospace 12");
            auto* parsers = xrc<wxListBox>(dialog, "parsers_list");
            // The two stored parsers are followed by five more, C#, Java, PHP, Python and TCL,
            // which makes seven rows. Perl keeps its stored place at row 1.
            ASSERT_EQ(parsers->GetCount(), 7u);
            EXPECT_EQ(parsers->GetString(1), "Perl");
            EXPECT_EQ(parsers->GetSelection(), 0);

            // ChangeValue sets the text without sending a text event, so the new name reaches the
            // configuration only because OK reads the control.
            xrc<wxTextCtrl>(dialog, "user_name")->ChangeValue("Bea");
            xrc<wxCheckBox>(dialog, "compile_mo")->SetValue(true);
            editor->SetValue("nedit -line %l %f");
            pressbutton(&dialog, wxID_OK);
        });
        // Three values were changed in the dialog; the others must come back exactly as they were
        // stored.
        EXPECT_EQ(stored("translator_name"), "Bea");
        EXPECT_EQ(stored("translator_email"), "ana@example.org");
        EXPECT_EQ(stored("compile_mo"), "1");
        EXPECT_EQ(stored("show_summary"), "0");
        EXPECT_EQ(stored("manager_startup"), "1");
        EXPECT_EQ(stored("crlf_format"), "native");
        EXPECT_EQ(stored("ext_editor"), "nedit -line %l %f");
        EXPECT_EQ(stored("custom_font_list_name"), "Sans 10");
        EXPECT_EQ(stored("custom_font_text_use"), "0");
        EXPECT_EQ(stored("Parsers/C_C++/Command"), "cc-strings %F");
    });
}

// The stored line ends are compared exactly; each position stores its own value.
TEST(Preferences, LineEndsOfAnotherCaseShowAsUnixAndEveryPositionIsStored) {
    ConfigFolder folder;
    folder.Store("[lexaro]\ncrlf_format=Native\n");
    runapplication({}, [] {
        const char* const values[] = {"unix", "win", "mac", "native"};
        for (int position = 0; position < 4; ++position) {
            runpreferences([position](PreferencesDialog& dialog) {
                auto* choice = xrc<wxChoice>(dialog, "crlf_format");
                // Only the first pass opens on the stored "Native", which matches none of the four
                // values and so falls back to position 0. Later passes open on what the pass
                // before stored: position 2 starts from "win".
                if (position == 0) {
                    EXPECT_EQ(choice->GetSelection(), 0);
                }
                select(choice, position);
                pressbutton(&dialog, wxID_OK);
            });
            EXPECT_EQ(stored("crlf_format"), values[position]);
        }
    });
}

TEST(Preferences, CancelStoresNothingOfWhatWasChanged) {
    ConfigFolder folder;
    folder.StoreWithoutTranslator(storedKeys);
    runapplication({}, [] {
        // This script answers the parser editor, which opens while the preferences are still
        // modal. It is separate from the script inside runpreferences and must exist before the
        // Edit button is pressed.
        DialogScript editors;
        editors.Then("Parser setup", [](wxDialog& editor) {
            xrc<wxTextCtrl>(editor, "parser_language")->ChangeValue("Renamed");
            pressbutton(&editor, wxID_OK);
        });
        runpreferences([](PreferencesDialog& dialog) {
            xrc<wxTextCtrl>(dialog, "user_name")->ChangeValue("Changed");
            xrc<wxCheckBox>(dialog, "show_summary")->SetValue(true);
            select(xrc<wxChoice>(dialog, "crlf_format"), 1);
            // Row 0 is selected when the dialog opens, so Edit renames C/C++. Row 1, Perl, is then
            // selected and deleted.
            pressbutton(&dialog, XRCID("parser_edit"));
            xrc<wxListBox>(dialog, "parsers_list")->SetSelection(1);
            pressbutton(&dialog, XRCID("parser_delete"));
            // The rename is visible here, which proves that the dialog's own list had changed
            // before Cancel dropped it.
            EXPECT_EQ(xrc<wxListBox>(dialog, "parsers_list")->GetString(0), "Renamed");
            pressbutton(&dialog, wxID_CANCEL);
        });
        EXPECT_EQ(stored("translator_name"), "Ana");
        EXPECT_EQ(stored("show_summary"), "0");
        EXPECT_EQ(stored("crlf_format"), "native");
        // Both C/C++ and Perl are still listed. The five added names are there although Cancel
        // skips TransferFrom, so their presence does not depend on OK.
        EXPECT_EQ(stored("Parsers/List"), "C/C++;Perl;C#;Java;PHP;Python;TCL");
    });
}

// New, Edit and Delete change the working list and the buttons follow it; a cancelled new
// parser leaves no row behind.
TEST(Preferences, TheParserListAndItsButtonsFollowNewEditAndDelete) {
    ConfigFolder folder;
    folder.StoreWithoutTranslator(storedKeys);
    runapplication({}, [] {
        // The steps are used in the order given: the first New is cancelled, the second adds Lua,
        // and Edit then reopens that parser.
        DialogScript editors;
        editors.Then("Parser setup", [](wxDialog& editor) {
            EXPECT_EQ(editor.GetTitle(), "Parser setup");
            EXPECT_EQ(xrc<wxTextCtrl>(editor, "parser_language")->GetValue(), "");
            xrc<wxTextCtrl>(editor, "parser_language")->ChangeValue("Dropped");
            pressbutton(&editor, wxID_CANCEL);
        });
        editors.Then("Parser setup", [](wxDialog& editor) {
            xrc<wxTextCtrl>(editor, "parser_language")->ChangeValue("Lua");
            xrc<wxTextCtrl>(editor, "parser_extensions")->ChangeValue("*.lua");
            xrc<wxTextCtrl>(editor, "parser_command")->ChangeValue("lua-strings -o %o %F");
            pressbutton(&editor, wxID_OK);
        });
        editors.Then("Parser setup", [](wxDialog& editor) {
            EXPECT_EQ(xrc<wxTextCtrl>(editor, "parser_language")->GetValue(), "Lua");
            EXPECT_EQ(xrc<wxTextCtrl>(editor, "parser_extensions")->GetValue(), "*.lua");
            xrc<wxTextCtrl>(editor, "parser_files")->ChangeValue("\"%f\"");
            pressbutton(&editor, wxID_OK);
        });
        runpreferences([](PreferencesDialog& dialog) {
            auto* list = xrc<wxListBox>(dialog, "parsers_list");
            wxWindow* edit = dialog.FindWindow(XRCID("parser_edit"));
            wxWindow* remove = dialog.FindWindow(XRCID("parser_delete"));
            // The first row is selected again on every round because the rows move up after a
            // deletion. The loop ends only if each press removes a row.
            while (list->GetCount() > 0) {
                list->SetSelection(0);
                pressbutton(&dialog, XRCID("parser_delete"));
            }
            EXPECT_FALSE(edit->IsEnabled());
            EXPECT_FALSE(remove->IsEnabled());
            pressbutton(&dialog, XRCID("parser_new"));
            // The cancelled editor had a name typed in, yet the list stays empty and the Edit
            // button stays disabled.
            EXPECT_EQ(list->GetCount(), 0u);
            EXPECT_FALSE(edit->IsEnabled());
            pressbutton(&dialog, XRCID("parser_new"));
            ASSERT_EQ(list->GetCount(), 1u);
            EXPECT_EQ(list->GetString(0), "Lua");
            EXPECT_TRUE(edit->IsEnabled());
            EXPECT_TRUE(remove->IsEnabled());
            list->SetSelection(0);
            pressbutton(&dialog, XRCID("parser_edit"));
            pressbutton(&dialog, wxID_OK);
        });
        EXPECT_EQ(stored("Parsers/List"), "Lua");
        // The command was entered with New and left alone in the later Edit, so it must survive
        // that second pass through the editor.
        EXPECT_EQ(stored("Parsers/Lua/Command"), "lua-strings -o %o %F");
        // The quotes belong to the value and must come back from the configuration with it.
        EXPECT_EQ(stored("Parsers/Lua/FileItem"), "\"%f\"");
    });
}

} // namespace

#include "tests/translation/editor/toolmain.h"
