// The Austrian System Champion export in the running program, under Xvfb: the export command
// with its file dialog, the joker dialog driven through its controls while it is shown, and the
// rule that refuses a document. Every test starts the whole application once.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <functional>
#include <string>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/radiobox.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/wfstream.h>

#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/uiactions.h"
#include "tests/vrt/model/files/championsystem.h"
#include "vrt/gui/document/championexportdialog.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsview.h"

namespace {

// An absent file gives the text "(missing)", so a comparison with expected bytes fails readably
// and cannot be mistaken for an empty file, which gives an empty string.
std::string filebytes(const wxString& path) {
    if (!wxFileExists(path))
        return "(missing)";
    wxFileInputStream in(path);
    // The buffer gets the file's exact length and the bytes are taken unconverted, so line ends
    // count in the comparisons.
    std::string bytes(in.GetLength(), '\0');
    in.Read(bytes.data(), bytes.size());
    return bytes;
}

// The controls of a shown dialog.
struct ChampionControls {
    // Each lookup yields null when the dialog has no such control or it is of another class. The
    // pointers belong to the dialog and must not be used after it is destroyed.
    explicit ChampionControls(ChampionExportDialog& dialog)
        : joker(dynamic_cast<wxRadioBox*>(dialog.FindWindow(ID_CHAMPION_JOKER))),
          field(dynamic_cast<wxTextCtrl*>(dialog.FindWindow(ID_CHAMPION_MAX_TEXT))),
          spin(dynamic_cast<wxSpinButton*>(dialog.FindWindow(ID_CHAMPION_MAX_SPIN))),
          save(dynamic_cast<wxButton*>(dialog.FindWindow(ID_CHAMPION_SAVE))),
          cancel(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL))),
          maxLabel(wxWindow::FindWindowByLabel("&Maximal amount of Jokers", &dialog)) {}

    // Selects a joker choice as a click on it does.
    void Choose(int choice) const {
        // SetSelection sends no event by itself, so the radio box event is built and processed by
        // hand. Processing is synchronous: what the handler enables or disables can be checked
        // right after the call.
        joker->SetSelection(choice);
        wxCommandEvent event(wxEVT_RADIOBOX, ID_CHAMPION_JOKER);
        event.SetEventObject(joker);
        event.SetInt(choice);
        joker->GetEventHandler()->ProcessEvent(event);
    }
    // Takes wxEVT_SPIN_UP or wxEVT_SPIN_DOWN and hands it straight to the spin button's handlers.
    // The field may be read as soon as this returns, because it settles first.
    void Spin(wxEventType direction) const {
        wxSpinEvent event(direction, ID_CHAMPION_MAX_SPIN);
        event.SetEventObject(spin);
        spin->GetEventHandler()->ProcessEvent(event);
        // The step follows the event.
        settle();
    }

    wxRadioBox* joker;
    wxTextCtrl* field;
    wxSpinButton* spin;
    wxButton* save;
    wxButton* cancel;
    wxWindow* maxLabel;
};

// Cancels the export's file dialog after noting its types and the preselected one, answers the
// message boxes like MessageRecorder, and runs `script` inside the joker dialog's modal loop; a
// dialog the script leaves open is cancelled.
class ExportAnswerer : public MessageRecorder {
public:
    // May be exchanged between two exports; the one set when the joker dialog is shown is run.
    // When empty, the dialog is just cancelled.
    std::function<void(ChampionExportDialog&)> script;
    // Counts over the answerer's whole life, so a test compares running totals, not the dialogs of
    // one export.
    int jokerDialogs = 0;
    // Stays -1 until a file dialog was met, which no real filter index equals.
    int preselected = -1;
    wxString wildcard;

protected:
    // The hook's result decides what happens to a dialog: wxID_NONE lets it be shown, any other
    // value is returned to the caller as its result without showing it.
    int Enter(wxDialog* dialog) override {
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
            preselected = files->GetFilterIndex();
            wildcard = files->GetWildcard();
            return wxID_CANCEL;
        }
        if (auto* champion = dynamic_cast<ChampionExportDialog*>(dialog)) {
            ++jokerDialogs;
            // ShowModal blocks its caller, so the script is queued here and runs once the dialog's
            // own event loop handles pending calls. The pointer is still valid then, as the dialog
            // is waiting in that loop.
            wxTheApp->CallAfter([this, champion] {
                settle();
                if (script)
                    script(*champion);
                // A script that clicked "Save" or "Cancel" has already ended the modal loop, and
                // ending it twice is an error in wxWidgets.
                if (champion->IsModal())
                    champion->EndModal(wxID_CANCEL);
            });
            return wxID_NONE;
        }
        return MessageRecorder::Enter(dialog);
    }
};

// Three lines of an 18-match system, in the order by tips, and the document they make.
wxString systemtext() {
    wxString text;
    for (const std::string& line : championSystemLines)
        text += line + "\r\n";
    return text;
}

// Returns null when the import leaves no pools document, so callers assert on the result. The
// check of the import's result is an EXPECT because GoogleTest's ASSERT macros need a function
// returning void.
TipsDocument* importsystem(const ConfigFolder& folder) {
    folder.Write("system.txt", systemtext());
    EXPECT_EQ(manager()->ImportTextFile(folder.Path("system.txt"), 0), 0);
    auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
    // The dialog shows this number as "Lines per Ticket: 2", which expectstartingstate looks for.
    if (doc)
        doc->iLinesPerTicket = 2;
    return doc;
}

// Needs an open document, as the current one is dereferenced unchecked; gives null if its first
// view is of another class.
TipsView* currentview() {
    return dynamic_cast<TipsView*>(manager()->GetCurrentDocument()->GetFirstView());
}

// The bytes expected for the imported system with two lines per ticket, joker choice 1 and a
// maximum of 4.
const std::string& writtenSystem = championSystemFile;

// The dialog starts on no joker with the maximum 50 and disabled, "Save" focused.
void expectstartingstate(ChampionExportDialog& dialog) {
    pointat(&dialog);
    const ChampionControls controls(dialog);
    EXPECT_EQ(dialog.GetTitle(), "Austrian System Champion");
    ASSERT_NE(controls.joker, nullptr);
    ASSERT_NE(controls.maxLabel, nullptr);
    EXPECT_EQ(controls.joker->GetCount(), 4u);
    EXPECT_EQ(controls.joker->GetSelection(), jokerNone);
    EXPECT_EQ(controls.field->GetValue(), "50");
    EXPECT_FALSE(controls.field->IsEnabled());
    EXPECT_FALSE(controls.spin->IsEnabled());
    EXPECT_FALSE(controls.maxLabel->IsEnabled());
    EXPECT_NE(wxWindow::FindWindowByLabel("Lines per Ticket: 2", &dialog), nullptr);
    EXPECT_EQ(wxWindow::FindFocus(), controls.save);
    EXPECT_EQ(controls.save->GetSize().x, controls.cancel->GetSize().x);
}

TEST(ChampionExport, TheExportCommandWritesTheSystemWithTheJokersChosen) {
    ConfigFolder folder;
    // Given without an extension: the export adds ".pcs", so the file is looked for under target +
    // ".pcs".
    const wxString target = folder.Path("system");
    runapplication({}, [&folder, target] {
        ASSERT_NE(importsystem(folder), nullptr);
        // Must exist before the first command, or the file dialog would wait for a user.
        ExportAnswerer answerer;
        choose(ID_EXPORT_TEXT);
        EXPECT_EQ(answerer.preselected, exportMac);
        EXPECT_TRUE(answerer.wildcard.EndsWith(
            "|Totocalcio special (*.col)|*.col|Austrian System Champion (*.pcs)|*.pcs"));

        answerer.script = [](ChampionExportDialog& dialog) {
            expectstartingstate(dialog);
            const ChampionControls controls(dialog);
            controls.Choose(1);
            EXPECT_TRUE(controls.field->IsEnabled());
            EXPECT_TRUE(controls.maxLabel->IsEnabled());
            controls.field->SetValue("4");
            click(controls.save);
        };
        // The answerer cancels the file dialog, so the command alone never writes. The view's
        // export is called directly with the name and type the dialog would have supplied.
        currentview()->SaveTextFile(target, exportChampion);
        EXPECT_EQ(answerer.jokerDialogs, 1);
        EXPECT_TRUE(answerer.messages.empty());
        EXPECT_EQ(filebytes(target + ".pcs"), writtenSystem);
        EXPECT_TRUE(logtext().Contains("Text File for Austrian System Champion: File " + target +
                                       ".pcs saved"));
        // A successful export stores its type, which is why the next file dialog preselects
        // exportChampion where the first one had exportMac.
        EXPECT_EQ(wxGetApp().Shell().strTextFileFormat, "AustrianSystemChampion");
        choose(ID_EXPORT_TEXT);
        EXPECT_EQ(answerer.preselected, exportChampion);

        // Again to the same name: replacing the file is asked, and a cancelled joker dialog
        // leaves the file as it was.
        answerer.answers = {wxID_YES};
        answerer.script = [](ChampionExportDialog& dialog) {
            click(ChampionControls(dialog).cancel);
        };
        currentview()->SaveTextFile(target, exportChampion);
        ASSERT_EQ(answerer.messages.size(), 1u);
        EXPECT_EQ(answerer.messages[0],
                  "The file " + target + ".pcs already exists.\nDo you want to replace it?");
        EXPECT_EQ(answerer.jokerDialogs, 2);
        EXPECT_EQ(filebytes(target + ".pcs"), writtenSystem);

        // Not replacing it asks for no jokers.
        answerer.answers = {wxID_NO};
        currentview()->SaveTextFile(target, exportChampion);
        // The messages grow from 1 to 2 while the joker dialogs stay at 2: the question about
        // replacing comes before the joker dialog, and a No ends the export there.
        EXPECT_EQ(answerer.messages.size(), 2u);
        EXPECT_EQ(answerer.jokerDialogs, 2);
        EXPECT_EQ(filebytes(target + ".pcs"), writtenSystem);
    });
}

TEST(ChampionExport, TheExampleIsRefusedAndTheFileItWouldReplaceStays) {
    ConfigFolder folder;
    folder.Write("example.pcs", "kept");
    const wxString target = folder.Path("example.pcs");
    runapplication({}, [target] {
        ASSERT_TRUE(manager()->OpenExample());
        ExportAnswerer answerer;
        currentview()->SaveTextFile(target, exportChampion);
        // The refusal is the only message although example.pcs exists, so the document is checked
        // before replacing is asked.
        EXPECT_EQ(answerer.messages,
                  std::vector<wxString>{"Sorry, cannot save this file for 'Austrian System "
                                        "Champion':\nThis type needs exactly 18 matches with "
                                        "13 tips:\n5 obligatory matches and\n8 matches selected "
                                        "from the other 13."});
        EXPECT_EQ(answerer.jokerDialogs, 0);
        EXPECT_EQ(filebytes(target), "kept");
        EXPECT_FALSE(logtext().Contains("Text File for"));
        EXPECT_NE(wxGetApp().Shell().strTextFileFormat, "AustrianSystemChampion");
    });
}

// Shows the dialog over the main frame, runs `script` while it is up and returns the result.
int showdialog(const TipsDocumentModel& doc,
               const std::function<void(ChampionExportDialog&)>& script) {
    // The dialog lives on this stack frame, so a script must copy out whatever its caller needs
    // later.
    ChampionExportDialog dialog(doc, g_frame);
    wxTheApp->CallAfter([&dialog, &script] {
        settle();
        script(dialog);
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    });
    return dialog.ShowModal();
}

TEST(ChampionExport, TheDialogStepsTheMaximumAndSavesWhatWasTyped) {
    ConfigFolder folder;
    runapplication({}, [&folder] {
        const TipsDocument* doc = importsystem(folder);
        ASSERT_NE(doc, nullptr);
        // Keys in the field and clicks on the spin button step by 1 and 10; keys with a
        // modifier do not.
        const int stepped = showdialog(*doc, [](ChampionExportDialog& dialog) {
            const ChampionControls controls(dialog);
            // The field starts disabled under jokerNone and could not take the focus; any real
            // joker choice enables it.
            controls.Choose(0);
            click(controls.field);
            ASSERT_EQ(wxWindow::FindFocus(), controls.field);
            struct Key {
                int code;
                int modifiers;
                const char* value;
            };
            // The values build on each other from the starting 50: 51, 61, 60, 50, and the two
            // keys with modifiers leave 50.
            const Key keys[] = {{WXK_UP, wxMOD_NONE, "51"},   {WXK_PAGEUP, wxMOD_NONE, "61"},
                                {WXK_DOWN, wxMOD_NONE, "60"}, {WXK_PAGEDOWN, wxMOD_NONE, "50"},
                                {WXK_UP, wxMOD_SHIFT, "50"},  {WXK_PAGEUP, wxMOD_CONTROL, "50"}};
            for (const Key& key : keys) {
                press(key.code, key.modifiers);
                EXPECT_EQ(controls.field->GetValue(), key.value)
                    << key.code << " " << key.modifiers;
            }
            // From 50, one step up gives 51 and two steps down give 49, the maximum saved below.
            controls.Spin(wxEVT_SPIN_UP);
            EXPECT_EQ(controls.field->GetValue(), "51");
            controls.Spin(wxEVT_SPIN_DOWN);
            controls.Spin(wxEVT_SPIN_DOWN);
            EXPECT_EQ(controls.field->GetValue(), "49");
            click(controls.save);
            EXPECT_EQ(dialog.Jokers().iJokerChoice, 0);
            EXPECT_EQ(dialog.Jokers().iMaxJokers, 49);
        });
        EXPECT_EQ(stepped, wxID_OK);

        struct Case {
            int choice;
            const char* typed;
            ChampionJokers jokers;
        };
        // 70000 is cut to 65000, 0 is kept, an empty field gives 50, and the 7 is saved even with
        // jokerNone, where the field is disabled.
        const Case cases[] = {
            {2, "70000", {2, 65000}},
            {0, "0", {0, 0}},
            {1, "", {1, 50}},
            {0, "12", {0, 12}},
            {jokerNone, "7", {jokerNone, 7}},
        };
        for (const Case& c : cases) {
            ChampionJokers saved;
            const int result = showdialog(*doc, [&c, &saved](ChampionExportDialog& dialog) {
                const ChampionControls controls(dialog);
                controls.Choose(c.choice);
                // Unlike SetValue, ChangeValue sends no text event, so the limits must be applied
                // when saving.
                controls.field->ChangeValue(c.typed);
                click(controls.save);
                saved = dialog.Jokers();
            });
            EXPECT_EQ(result, wxID_OK) << c.typed;
            EXPECT_EQ(saved.iJokerChoice, c.jokers.iJokerChoice) << c.typed;
            EXPECT_EQ(saved.iMaxJokers, c.jokers.iMaxJokers) << c.typed;
        }

        // Escape cancels.
        EXPECT_EQ(showdialog(*doc,
                             [](ChampionExportDialog& dialog) {
                                 click(ChampionControls(dialog).field);
                                 press(WXK_ESCAPE);
                             }),
                  wxID_CANCEL);
    });
}

} // namespace

// Defines wxGetApp and the application's factory but no main function, which leaves main to
// GoogleTest.
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

// Starts no application itself; the tests do so through runapplication. The exit code is nonzero
// when a test failed.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
