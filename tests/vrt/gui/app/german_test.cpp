// The program in German as a German user meets it: the example document in the main view, every
// window of the Edit menu with the dialogs of its buttons, and the menus show no English text
// and no two controls or items reached with the same letter; and the menus of the menu bar have
// distinct letters in English and German. Each window is written to PELLARO_SCREENSHOT.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <set>
#include <wx/bookctrl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/grid/gridframe.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/languagesteps.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/windowtexts.h"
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

// What the checks found, each line naming the window.
class Findings {
public:
    explicit Findings(const TipsDocument& document) {
        for (const Match& match : document.aMatches)
            m_english.Allow(match.strName);
    }

    void Texts(const wxString& window, const std::vector<ShownText>& texts) {
        for (const wxString& english : m_english.English(texts))
            lines.push_back(window + " english " + english);
    }
    void Clashes(const wxString& window, const std::vector<wxString>& clashes) {
        for (const wxString& clash : clashes)
            lines.push_back(window + " mnemonic " + clash);
    }
    // The window's texts and mnemonics, with those of its menu bar, and its pictures.
    void Window(wxWindow* window, const wxString& name) {
        Texts(name, windowtexts(window));
        Clashes(name, mnemonicclashes(window));
        if (auto* frame = dynamic_cast<wxFrame*>(window); frame && frame->GetMenuBar())
            Clashes(name, menumnemonicclashes(frame->GetMenuBar()));
        Clipped(window, name);
        if (getenv("PELLARO_SCREENSHOT"))
            Pictures(window, name);
    }
    // The controls of the window's panels that their German labels make stick out or cut.
    void Clipped(wxWindow* window, const wxString& name) {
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

// Checks every dialog: a message box by its text and title, answered with `answer`; any other
// dialog shown, checked as a window and cancelled.
class CheckedDialogs : public wxModalDialogHook {
public:
    explicit CheckedDialogs(Findings& findings) : m_findings(findings) { Register(); }
    ~CheckedDialogs() override { Unregister(); }

    int answer = wxID_OK;
    int entered = 0;

protected:
    int Enter(wxDialog* dialog) override {
        ++entered;
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            m_findings.Texts("message", {{"message", message->GetMessage()},
                                         {"message title", dialog->GetTitle()}});
            return answer;
        }
        return m_onScreen.Run(*dialog, [this, dialog] {
            m_findings.Window(dialog, picturename(dialog->GetTitle()));
            dialog->EndModal(wxID_CANCEL);
        });
    }
    void Exit(wxDialog* dialog) override { m_onScreen.Ended(dialog); }

private:
    Findings& m_findings;
    OnScreenAnswers m_onScreen;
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

// What the user does in the windows of the Edit menu to meet their dialogs and messages: an
// invalid entry in the options, an invalid chance in the input grid, the count of new filters.
// False for a window without such a step.
bool meetdialogs(int item, wxWindow* window) {
    constexpr int roundsEntry = 7602;
    constexpr int applyButton = 7593;
    switch (item) {
    case ID_OPTIONS:
        type(window, roundsEntry, "1001");
        pressbutton(window, applyButton);
        type(window, roundsEntry, "100");
        return true;
    case ID_INPUT:
        if (auto* input = dynamic_cast<GridFrame*>(window)) {
            CmnGrid* grid = input->GetGrid();
            grid->SetGridCursor(0, 3);
            grid->EnableCellEditControl();
            const wxGridCellEditorPtr editor(grid->GetCellEditor(0, 3));
            dynamic_cast<wxTextCtrl*>(editor->GetControl())->SetValue("abc");
            grid->DisableCellEditControl();
            gridcommand(input, ID_GRID_APPLY);
        }
        return true;
    case ID_STANDARD_FILTER:
    case ID_PROFESSIONAL_FILTER:
        gridcommand(window, ID_GRID_ADD_COLUMN_COUNT);
        return true;
    default:
        return false;
    }
}

TEST(German, TheMainViewAndEveryWindowOfTheEditMenuShowNoEnglishAndNoClashingLetters) {
    ConfigFolder folder;
    runapplication({"-l=de"}, [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        Findings findings(*doc);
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
                const int entered = dialogs.entered;
                if (meetdialogs(item->GetId(), window)) {
                    settle();
                    EXPECT_GT(dialogs.entered, entered) << name;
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

// Ctrl+E, Ctrl+N, Ctrl+D: the format editor, a new format and the dialog of the spaces beside the
// ticket's sides.
void sidespacesdialog(std::vector<std::string> args) {
    runapplication(std::move(args), [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        Findings findings(*doc);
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
