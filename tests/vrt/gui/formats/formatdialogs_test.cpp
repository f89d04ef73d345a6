// The format editor's ticket numbers and extra marks dialogs under Xvfb, opened modally the way
// the editor opens them: the labels of the Enter button, Apply, OK and Cancel with the one
// command they leave, the limits of the values, the keys inside the value fields, the
// generated names and the removal of empty groups, with Undo and Redo of each opening.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "cmn/gui/document/previewframe.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/keyboard.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/wxprint.h"
#include "vrt/gui/formats/extramarksdlg.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/formatids.h"
#include "vrt/gui/formats/ticketformatdoc.h"
#include "vrt/gui/formats/ticketnumbersdlg.h"

namespace {

// The tests work on a document without a view. Its command processor is set by hand because the
// helpers below dereference it unchecked; wxDocument deletes it together with the document.
std::unique_ptr<TicketFormatDocument> newformat() {
    auto doc = std::make_unique<TicketFormatDocument>();
    doc->SetCommandProcessor(new wxCommandProcessor);
    return doc;
}

wxCommandProcessor& commands(TicketFormatDocument& doc) {
    return *doc.GetCommandProcessor();
}

// Undone commands still count until a new one is submitted, because Undo moves the current
// position without shortening the list.
std::size_t history(TicketFormatDocument& doc) {
    return commands(doc).GetCommands().GetCount();
}

// Fills the document directly, so the history stays empty. Marks are numbered from 1: "Joker" with
// two marks gives "Joker 1" and "Joker 2". The returned reference survives further calls, since
// the vector holds pointers and only these move when it grows.
ExtraMarkGroup& addgroup(TicketFormatDocument& doc, const wxString& name, int marks) {
    doc.groups.push_back(std::make_unique<ExtraMarkGroup>(&doc));
    ExtraMarkGroup& group = *doc.groups.back();
    group.name = name;
    for (int i = 0; i < marks; ++i) {
        group.marks.push_back(std::make_unique<ExtraMark>(&doc));
        group.marks.back()->name = wxString::Format("%s %d", name, i + 1);
    }
    return group;
}

// The format dialogs work from inside their modal loop; message boxes are recorded and
// answered with OK.
class DialogDriver : public wxModalDialogHook {
public:
    // The hook is active for the driver's whole lifetime, so one driver serves several openings in
    // a test; only `work` has to be exchanged between them.
    DialogDriver() { Register(); }
    ~DialogDriver() override { Unregister(); }

    // Works in the dialog; the dialog must have ended when it returns.
    std::function<void(wxDialog&)> work;
    // Collected over all openings and not cleared between them, so a second opening adds to the
    // count of the first.
    std::vector<wxString> messages;
    // Taken from the format dialog that ended last: 1 after OK, -1 after Cancel or Escape.
    int returnCode = 0;

protected:
    // wxWidgets calls this before a modal dialog shows. wxID_NONE lets the dialog run as usual;
    // any other value becomes the result of ShowModal() without the dialog appearing.
    int Enter(wxDialog* dialog) override {
        // Message boxes come up while `work` is still running, for example when a value is
        // refused. Answering them here keeps them from blocking it.
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            messages.push_back(message->GetMessage());
            return wxID_OK;
        }
        // Dialogs of other kinds are left alone, as `work` expects one of these two.
        if (!dynamic_cast<ExtraMarksDialog*>(dialog) && !dynamic_cast<TicketNumbersDialog*>(dialog))
            return wxID_NONE;
        return m_onScreen.Run(*dialog, [this, dialog] {
            pointat(dialog);
            work(*dialog);
            // A modal loop that nobody ends would hang the whole test run. It can happen after a
            // failed ASSERT too, which only leaves `work` early, so the failure is recorded and
            // the dialog ended by force.
            if (dialog->IsModal()) {
                ADD_FAILURE() << "the dialog is still open";
                dialog->EndModal(-1);
            }
        });
    }
    // Only the code of a format dialog is kept; a message box must not overwrite it.
    void Exit(wxDialog* dialog) override {
        if (!dynamic_cast<wxMessageDialogBase*>(dialog))
            returnCode = dialog->GetReturnCode();
        m_onScreen.Ended(dialog);
    }

private:
    OnScreenAnswers m_onScreen;
};

// Checks the class along with the id. A missing control, or one of another class, is recorded as a
// failure and comes back as null; ASSERT cannot be used here because it needs a function returning
// void.
template <typename Control> Control* find(wxWindow& dialog, int id) {
    auto* found = dynamic_cast<Control*>(dialog.FindWindow(id));
    EXPECT_NE(found, nullptr) << id;
    return found;
}

// The text keeps its '&', so the tests see the Alt letter together with the stars that mark the
// Enter button.
wxString label(wxWindow& dialog, int id) {
    return dialog.FindWindow(id)->GetLabel();
}

// Gives the field the keyboard and the caret at `position`.
void focusfield(wxTextCtrl* field, long position) {
    // The focus change is worked off before the caret is set, so that nothing it does to caret or
    // selection comes afterwards.
    field->SetFocus();
    settle();
    field->SetInsertionPoint(position);
}

// Home and End reach neither the dialog's handling nor the text field: typed after them, the
// text goes where the caret was.
void expecthomeandendignored(wxTextCtrl* field, Keyboard& keys) {
    // With "9.60" and the caret after the 9, the field must end as "912.60". A working Home would
    // put the "1" in front of the 9, and a working End would put the "2" after the last 0.
    const wxString text = field->GetValue();
    focusfield(field, 1);
    keys.Key(WXK_HOME);
    keys.Type("1");
    keys.Key(WXK_END);
    keys.Type("2");
    EXPECT_EQ(field->GetValue(), text.Left(1) + "12" + text.Mid(1));
    // SetValue() sends a text event, unlike ChangeValue(), so the dialog learns of the restored
    // text as it did of the typed one.
    field->SetValue(text);
}

// Writes the dialog as it shows to PELLARO_SCREENSHOT with `name` when that folder is set.
void screenshot(wxDialog& dialog, const wxString& name) {
    // The picture is taken and checked even when no folder is set; only the saving depends on it.
    const wxImage picture = settledpicture(&dialog);
    EXPECT_TRUE(picture.IsOk());
    const char* folder = getenv("PELLARO_SCREENSHOT");
    // wxImage keeps its handlers for the whole process and owns them, so the PNG handler is added
    // only if none is there yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (folder)
        picture.SaveFile(wxString(folder) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

// Returns after the dialog has closed, with the driver's `work` done inside the call. A
// DialogDriver therefore has to exist with its `work` set before this is called. The pointer is
// passed by reference, names the dialog while it is open and must be null again afterwards.
void openticketnumbers(TicketFormatDocument& doc) {
    TicketNumbersDialog* open = nullptr;
    editticketnumbers(doc, g_frame, wxDefaultPosition, open);
    EXPECT_EQ(open, nullptr);
}

// Works like openticketnumbers(), for the groups of extra marks: the driver must be ready before
// the call, and the result is in the document when it returns.
void openextramarks(TicketFormatDocument& doc) {
    ExtraMarksDialog* open = nullptr;
    editextramarks(doc, g_frame, wxDefaultPosition, open);
    EXPECT_EQ(open, nullptr);
}

using TN = TicketNumbersDialog;
using EM = ExtraMarksDialog;

// Opened unchanged: the starred OK, Apply disabled, the check box focused; 200 shows 2.00.
// Enter in a value field closes as OK and leaves no command.
TEST(TicketNumbersDialog, EnterWithoutChangesClosesAsOkAndAddsNoCommand) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        // Without printing, the value fields are disabled and could not take the focus for the
        // Enter key.
        doc->numbering.print = 1;
        DialogDriver driver;
        driver.work = [&doc](wxDialog& dialog) {
            // While the dialog is open the document draws from the dialog's working copy, so
            // changes show before they are applied. Mode and pointer must both be back after
            // closing, as the copy dies with the dialog.
            EXPECT_EQ(doc->displayMode, 3);
            EXPECT_EQ(doc->shownNumbering, &dynamic_cast<TN&>(dialog).workingData);
            EXPECT_EQ(label(dialog, TN::idOk), "* o&k *");
            EXPECT_EQ(label(dialog, TN::idApply), "a&pply");
            EXPECT_FALSE(dialog.FindWindow(TN::idApply)->IsEnabled());
            EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(TN::idPrint));
            auto* top = find<wxTextCtrl>(dialog, TN::idFirstValue);
            EXPECT_EQ(top->GetValue(), "2.00");
            // Spin buttons and data hold hundredths of a millimetre; only the text field shows
            // millimetres.
            EXPECT_EQ(find<wxSpinButton>(dialog, TN::idFirstSpin)->GetValue(), 200);
            EXPECT_NE(wxWindow::FindWindowByLabel("Space to &Top (1.00 - 294.00)", &dialog),
                      nullptr);
            Keyboard keys;
            focusfield(top, 0);
            // The Enter key itself closes the dialog here, so `work` ends without pressing a
            // button.
            keys.Key(WXK_RETURN);
            EXPECT_FALSE(dialog.IsModal());
        };
        openticketnumbers(*doc);
        EXPECT_EQ(driver.returnCode, 1);
        EXPECT_EQ(history(*doc), 0u);
        EXPECT_EQ(doc->displayMode, 0);
        EXPECT_EQ(doc->shownNumbering, &doc->numbering);
        EXPECT_TRUE(driver.messages.empty());
    });
}

// What was applied becomes one command; the change after it is lost with Cancel.
TEST(TicketNumbersDialog, ApplyThenCancelGivesOneCommandWithoutTheLaterChanges) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        DialogDriver driver;
        driver.work = [&doc](wxDialog& dialog) {
            auto& numbers = dynamic_cast<TN&>(dialog);
            checkbox(find<wxCheckBox>(dialog, TN::idPrint), true);
            // Three copies are in play: workingData follows each input, editNumbering receives it
            // with Apply, and the document's numbering changes through the command after the
            // dialog has closed.
            EXPECT_EQ(numbers.workingData.print, 1) << "shown at once";
            EXPECT_EQ(label(dialog, TN::idOk), "o&k");
            EXPECT_EQ(label(dialog, TN::idApply), "* a&pply *");
            // The value fields have consecutive ids with top first, so + 1 is the space to the
            // left. 12.5 mm is stored as 1250, and Apply rewrites the text with two decimals.
            type(&dialog, TN::idFirstValue + 1, "12.5");
            pressbutton(&dialog, TN::idApply);
            EXPECT_EQ(doc->editNumbering.print, 1);
            EXPECT_EQ(doc->editNumbering.left, 1250);
            EXPECT_EQ(doc->numbering.print, 0) << "the document changes after the dialog";
            EXPECT_EQ(label(dialog, TN::idOk), "* o&k *");
            EXPECT_FALSE(dialog.FindWindow(TN::idApply)->IsEnabled());
            EXPECT_EQ(find<wxTextCtrl>(dialog, TN::idFirstValue + 1)->GetValue(), "12.50");
            // Changed after Apply, so this 7 reaches workingData only; the command below still
            // holds 10.
            select(&dialog, TN::idFontSize, 0);
            EXPECT_EQ(numbers.workingData.fontSize, 7);
            Keyboard keys;
            expecthomeandendignored(find<wxTextCtrl>(dialog, TN::idFirstValue), keys);
            // Cancel drops only what came after the last Apply. What was applied is submitted all
            // the same, which is why the history holds a command although the return code is -1.
            pressbutton(&dialog, wxID_CANCEL);
        };
        openticketnumbers(*doc);
        EXPECT_EQ(driver.returnCode, -1);
        ASSERT_EQ(history(*doc), 1u);
        EXPECT_EQ(commands(*doc).GetCurrentCommand()->GetName(), "Ticket Numbers");
        // The order is print, font size, format, top, left: printed in 10 pt with format 1, 2.00
        // mm from the top and 12.50 mm from the left.
        const TicketNumberingData applied{1, 10, 1, 200, 1250};
        EXPECT_EQ(doc->numbering, applied);
        EXPECT_TRUE(doc->IsModified());
        commands(*doc).Undo();
        EXPECT_EQ(doc->numbering, TicketNumberingData{});
        EXPECT_FALSE(doc->IsModified());
        commands(*doc).Redo();
        EXPECT_EQ(doc->numbering, applied);
    });
}

// Default on the defaults changes and marks nothing; data outside the choices show as the
// nearest items, and Default then unticks the box and disables the rest.
TEST(TicketNumbersDialog, DefaultMarksOnlyWhatItChangesAndOddDataShowAsTheNearestItems) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        DialogDriver driver;
        driver.work = [](wxDialog& dialog) {
            // The defaults replace equal values here, so Apply stays disabled and OK remains the
            // Enter button. The font size is disabled because the defaults do not print.
            pressbutton(&dialog, TN::idDefault);
            EXPECT_FALSE(dialog.FindWindow(TN::idApply)->IsEnabled());
            EXPECT_EQ(label(dialog, TN::idOk), "* o&k *");
            EXPECT_FALSE(dialog.FindWindow(TN::idFontSize)->IsEnabled());
            pressbutton(&dialog, TN::idOk);
        };
        openticketnumbers(*doc);
        EXPECT_EQ(history(*doc), 0u);

        // 13 pt and format 5 are not among the choices, while 29400 and 100 lie exactly on the
        // limits of 294.00 and 1.00 mm and show unchanged.
        doc->numbering = {1, 13, 5, 29400, 100};
        // The same driver serves the second opening with new work.
        driver.work = [](wxDialog& dialog) {
            auto* size = find<wxChoice>(dialog, TN::idFontSize);
            EXPECT_EQ(size->GetStringSelection(), "12 pt");
            EXPECT_EQ(find<wxChoice>(dialog, TN::idFormat)->GetStringSelection(), "123/456");
            EXPECT_EQ(size->GetString(0), "7 pt");
            EXPECT_TRUE(size->IsEnabled());
            EXPECT_EQ(find<wxTextCtrl>(dialog, TN::idFirstValue)->GetValue(), "294.00");
            pressbutton(&dialog, TN::idDefault);
            EXPECT_FALSE(find<wxCheckBox>(dialog, TN::idPrint)->GetValue());
            EXPECT_TRUE(dialog.FindWindow(TN::idApply)->IsEnabled());
            EXPECT_EQ(find<wxTextCtrl>(dialog, TN::idFirstValue)->GetValue(), "2.00");
            // Default replaces all five values, including those whose controls are disabled once
            // the box is unticked.
            EXPECT_EQ(dynamic_cast<TN&>(dialog).workingData, TicketNumberingData{});
            pressbutton(&dialog, TN::idOk);
        };
        openticketnumbers(*doc);
        EXPECT_EQ(doc->numbering, TicketNumberingData{});
    });
}

// Lets the toolkit work until the condition holds or a second passed, inside the dialog's own
// modal loop, which a loop of the test's own would keep from ending.
void yielduntil(const std::function<bool()>& condition) {
    // At most 200 rounds of 5 ms. The condition is tested before each wait, so one that already
    // holds costs no time. Running out is not reported here; the caller's own checks have to show
    // it.
    for (int round = 0; round < 200 && !condition(); ++round) {
        wxMilliSleep(5);
        // With true, a Yield inside another Yield returns quietly instead of raising an assertion.
        wxTheApp->Yield(true);
    }
}

// Alt with the letter of a button works while a digits-only value field has the focus.
TEST(TicketNumbersDialog, AltDInAValueFieldRestoresTheDefaultsAndAltKCloses) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        doc->numbering = {1, 13, 5, 29400, 100};
        DialogDriver driver;
        driver.work = [](wxDialog& dialog) {
            auto* first = find<wxTextCtrl>(dialog, TN::idFirstValue);
            focusfield(first, 0);
            // Without the focus in the field the Alt keys would prove nothing. A failure leaves
            // only this lambda, and the driver then ends the dialog.
            ASSERT_EQ(wxWindow::FindFocus(), first);
            press('d', wxMOD_ALT);
            // GTK shows the button pressed for a moment before it is clicked.
            yielduntil([first] { return first->GetValue() == "2.00"; });
            EXPECT_EQ(first->GetValue(), "2.00");
            EXPECT_EQ(dynamic_cast<TN&>(dialog).workingData, TicketNumberingData{});
            // The 'k' comes from "o&k" and stays the Alt letter whether or not the label carries
            // the stars.
            press('k', wxMOD_ALT);
            // The driver checks IsModal() as soon as `work` returns, so the delayed click has to
            // be waited for here.
            yielduntil([&dialog] { return !dialog.IsModal(); });
        };
        openticketnumbers(*doc);
        EXPECT_EQ(doc->numbering, TicketNumberingData{});
    });
}

// Unticking disables all but the box and the buttons; the copy the drawing shows follows.
TEST(TicketNumbersDialog, UntickingTheBoxDisablesTheRest) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        doc->numbering.print = 1;
        DialogDriver driver;
        driver.work = [&doc](wxDialog& dialog) {
            // Font size, format, and the text field and spin button for each of top and left.
            const std::vector<int> dependent{TN::idFontSize,   TN::idFormat,
                                             TN::idFirstValue, TN::idFirstValue + 1,
                                             TN::idFirstSpin,  TN::idFirstSpin + 1};
            // Checked as enabled first; otherwise controls that are disabled from the start would
            // pass the second loop too.
            for (int id : dependent)
                EXPECT_TRUE(dialog.FindWindow(id)->IsEnabled()) << id;
            checkbox(find<wxCheckBox>(dialog, TN::idPrint), false);
            for (int id : dependent)
                EXPECT_FALSE(dialog.FindWindow(id)->IsEnabled()) << id;
            // The captions are greyed together with their controls, while Default stays usable
            // because it can still change the data.
            EXPECT_FALSE(wxWindow::FindWindowByLabel("Font &Size", &dialog)->IsEnabled());
            EXPECT_TRUE(dialog.FindWindow(TN::idDefault)->IsEnabled());
            // Read through the document while the dialog is open, so this is the dialog's working
            // copy and not the stored numbering, which still prints.
            EXPECT_EQ(doc->shownNumbering->print, 0);
            pressbutton(&dialog, TN::idOk);
        };
        openticketnumbers(*doc);
        EXPECT_EQ(doc->numbering.print, 0);
    });
}

// With the decimal comma the values show and are read with it.
TEST(TicketNumbersDialog, ShowsMillimetresWithTheDecimalComma) {
    ConfigFolder folder;
    runapplication({}, [] {
        // Set before the dialog opens, because the captions and values checked below are the ones
        // it opens with.
        getcmnapp()->Shell().bDecimalComma = true;
        auto doc = newformat();
        DialogDriver driver;
        driver.work = [](wxDialog& dialog) {
            EXPECT_EQ(find<wxTextCtrl>(dialog, TN::idFirstValue)->GetValue(), "2,00");
            EXPECT_NE(wxWindow::FindWindowByLabel("Space to &Left (1,00 - 294,00)", &dialog),
                      nullptr);
            // Typed with the comma as well: 3,5 mm is stored as 350.
            type(&dialog, TN::idFirstValue, "3,5");
            pressbutton(&dialog, TN::idOk);
        };
        openticketnumbers(*doc);
        EXPECT_EQ(doc->numbering.top, 350);
        // The setting belongs to the application and not to the document, so it is put back to
        // keep it from outlasting the test.
        getcmnapp()->Shell().bDecimalComma = false;
    });
}

// A refused value keeps the focus: the click into the other field is swallowed once, Tab and
// OK stay; the second click goes through.
TEST(TicketNumbersDialog, AClickIntoTheOtherFieldIsSwallowedWhileAValueIsRefused) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        doc->numbering.print = 1;
        DialogDriver driver;
        driver.work = [&driver](wxDialog& dialog) {
            auto* top = find<wxTextCtrl>(dialog, TN::idFirstValue);
            auto* left = find<wxTextCtrl>(dialog, TN::idFirstValue + 1);
            click(top);
            // One hundredth below the lower limit of 1.00 mm. SetValue() alone brings no message;
            // the check comes when the field is to be left.
            top->SetValue("0.99");
            click(left);
            ASSERT_EQ(driver.messages.size(), 1u);
            EXPECT_EQ(driver.messages[0],
                      "Entry of \"Space to Top (1.00 - 294.00)\" is "
                      "invalid!\nValid entries are numbers from 1.00 to 294.00");
            EXPECT_EQ(wxWindow::FindFocus(), top);
            Keyboard keys;
            // Tab and the OK button are each refused with a message of their own, which together
            // with the first click makes three.
            keys.Key(WXK_TAB);
            EXPECT_EQ(wxWindow::FindFocus(), top);
            pressbutton(&dialog, TN::idOk);
            EXPECT_TRUE(dialog.IsModal());
            EXPECT_EQ(driver.messages.size(), 3u);
            // Only the click lets the focus go while the value is still wrong; the dialog has
            // already refused a click into this same field once.
            click(left);
            EXPECT_EQ(wxWindow::FindFocus(), left) << "the same field again";
            // The limit itself is accepted and stored as 100. The correction comes before OK,
            // which would otherwise keep the dialog open again.
            top->SetValue("1.00");
            pressbutton(&dialog, TN::idOk);
        };
        openticketnumbers(*doc);
        EXPECT_EQ(doc->numbering.top, 100);
    });
}

TEST(ExtraMarksDialog, AFormatWithoutGroupsEnablesOnlyNewGroupOkAndCancel) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        DialogDriver driver;
        driver.work = [&doc](wxDialog& dialog) {
            auto& marks = dynamic_cast<EM&>(dialog);
            // The extra marks use display mode 1, where the ticket numbers use 3, and the document
            // shows the dialog's working groups in place of its own until the dialog closes.
            EXPECT_EQ(doc->displayMode, 1);
            EXPECT_EQ(doc->shownGroups, &marks.WorkingGroups());
            // With no group there is nothing to name, move or delete, so besides the two closing
            // buttons only the way to a first group is open.
            for (int id : std::vector<int>{EM::idNewGroup, EM::idOk, wxID_CANCEL})
                EXPECT_TRUE(dialog.FindWindow(id)->IsEnabled()) << id;
            for (int id : std::vector<int>{
                     EM::idDeleteGroup, EM::idGroupUp, EM::idGroupDown, EM::idOneOfGroup,
                     EM::idNewMark, EM::idDeleteMark, EM::idMarkUp, EM::idMarkDown, EM::idApply,
                     EM::idGroupList, EM::idMarkList, EM::idGroupName, EM::idMarkName,
                     EM::idFirstValue, EM::idFirstValue + 2, EM::idFirstSpin, EM::idFirstSpin + 2})
                EXPECT_FALSE(dialog.FindWindow(id)->IsEnabled()) << id;
            // Without groups the captions end in a colon; with groups they show position and
            // count, such as "&Group 1/2".
            EXPECT_NE(wxWindow::FindWindowByLabel("&Group:", &dialog), nullptr);
            EXPECT_NE(wxWindow::FindWindowByLabel("&Extra Mark:", &dialog), nullptr);
            EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(EM::idNewGroup));
            EXPECT_EQ(marks.ChosenGroup(), wxNOT_FOUND);
            EXPECT_EQ(marks.ChosenMark(), wxNOT_FOUND);

            // A new group comes with a first mark already in it and both are chosen, so the value
            // fields are usable at once.
            pressbutton(&dialog, EM::idNewGroup);
            EXPECT_EQ(marks.ChosenGroup(), 0);
            EXPECT_EQ(marks.ChosenMark(), 0);
            EXPECT_EQ(find<wxTextCtrl>(dialog, EM::idGroupName)->GetValue(), "Group1");
            EXPECT_TRUE(dialog.FindWindow(EM::idFirstValue + 2)->IsEnabled());
            EXPECT_EQ(marks.WorkingGroups().size(), 1u);

            // Deleting the only group leaves no selection and the focus on "++".
            pressbutton(&dialog, EM::idDeleteGroup);
            EXPECT_EQ(marks.ChosenGroup(), wxNOT_FOUND);
            EXPECT_EQ(find<wxChoice>(dialog, EM::idGroupList)->GetCount(), 0u);
            EXPECT_EQ(find<wxChoice>(dialog, EM::idMarkList)->GetCount(), 0u);
            EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(EM::idNewGroup));
            EXPECT_FALSE(dialog.FindWindow(EM::idDeleteGroup)->IsEnabled());
            EXPECT_EQ(find<wxTextCtrl>(dialog, EM::idFirstValue)->GetValue(), "");
            pressbutton(&dialog, EM::idOk);
        };
        openextramarks(*doc);
        EXPECT_EQ(driver.returnCode, 1);
        // The group was made and deleted within one opening, so the groups end as they began and
        // OK has nothing to submit.
        EXPECT_EQ(history(*doc), 0u);
        EXPECT_EQ(doc->displayMode, 0);
        EXPECT_EQ(doc->shownGroups, &doc->groups);
    });
}

// The second of two groups is named "Group3": the new one is "Group4" with "unnamed1"; then
// deleting the first of three groups makes the new first group current.
TEST(ExtraMarksDialog, NewGroupsSkipTakenNamesAndDeletingTheFirstKeepsTheNext) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        addgroup(*doc, "Joker", 2);
        addgroup(*doc, "Group3", 1);
        DialogDriver driver;
        driver.work = [](wxDialog& dialog) {
            auto& marks = dynamic_cast<EM&>(dialog);
            EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(EM::idMarkName));
            EXPECT_NE(wxWindow::FindWindowByLabel("&Group 1/2", &dialog), nullptr);
            EXPECT_EQ(find<wxTextCtrl>(dialog, EM::idMarkName)->GetValue(), "Joker 1");
            // With two groups the next number is 3, but "Group3" is taken, so the name moves on to
            // "Group4". The new group is added last, is chosen, and gets the focus on its name.
            pressbutton(&dialog, EM::idNewGroup);
            EXPECT_EQ(find<wxTextCtrl>(dialog, EM::idGroupName)->GetValue(), "Group4");
            EXPECT_EQ(find<wxChoice>(dialog, EM::idGroupList)->GetString(2), "Group4");
            EXPECT_EQ(find<wxTextCtrl>(dialog, EM::idMarkName)->GetValue(), "unnamed1");
            EXPECT_NE(wxWindow::FindWindowByLabel("&Group 3/3", &dialog), nullptr);
            EXPECT_NE(wxWindow::FindWindowByLabel("&Extra Mark 1/1", &dialog), nullptr);
            EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(EM::idGroupName));
            EXPECT_EQ(label(dialog, EM::idApply), "* a&pply *");

            // The new third group is the chosen one, so the first has to be chosen before it can
            // be deleted.
            select(&dialog, EM::idGroupList, 0);
            EXPECT_EQ(marks.ChosenGroup(), 0);
            pressbutton(&dialog, EM::idDeleteGroup);
            // The index stays 0 but now means the group that moved up, so names, captions and
            // buttons have to be refreshed even though the number is unchanged.
            EXPECT_EQ(marks.ChosenGroup(), 0);
            EXPECT_EQ(find<wxTextCtrl>(dialog, EM::idGroupName)->GetValue(), "Group3");
            EXPECT_EQ(find<wxTextCtrl>(dialog, EM::idMarkName)->GetValue(), "Group3 1");
            EXPECT_NE(wxWindow::FindWindowByLabel("&Group 1/2", &dialog), nullptr);
            // On the first of two groups only the way down is open.
            EXPECT_FALSE(dialog.FindWindow(EM::idGroupUp)->IsEnabled());
            EXPECT_TRUE(dialog.FindWindow(EM::idGroupDown)->IsEnabled());
            pressbutton(&dialog, EM::idOk);
        };
        openextramarks(*doc);
        ASSERT_EQ(doc->groups.size(), 2u);
        EXPECT_EQ(doc->groups[0]->name, "Group3");
        EXPECT_EQ(doc->groups[1]->name, "Group4");
        // New marks start with the document's present size of an 'X' and not with a fixed number.
        EXPECT_EQ(doc->groups[1]->marks[0]->size, doc->xSize);
    });
}

// One input to a value field with the result expected after Apply.
struct ValueCase {
    int field; // 0 top, 1 left, 2 size
    const char* text;
    bool accepted;
    // In hundredths of a millimetre; for a refused text it is not looked at.
    int stored;
};

// Top and left take 2.00 to 297.00 mm, the size 1.00 to 10.00 mm; a refused value shows the
// entry's message and Apply stores nothing.
TEST(ExtraMarksDialog, ValuesOutsideTheirLimitsAreRefused) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        addgroup(*doc, "Joker", 1);
        DialogDriver driver;
        driver.work = [&doc, &driver](wxDialog& dialog) {
            // The order matters for the end of the test: the last accepted text of each field
            // stays, which leaves 297.00, 297.00 and 1.00 mm.
            const std::vector<ValueCase> cases{{0, "1.99", false, 0},    {0, "297.01", false, 0},
                                               {0, "2.00", true, 200},   {0, "297.00", true, 29700},
                                               {1, "1.99", false, 0},    {1, "297", true, 29700},
                                               {2, "10.01", false, 0},   {2, "0.99", false, 0},
                                               {2, "10.00", true, 1000}, {2, "1", true, 100}};
            for (const ValueCase& c : cases) {
                // Messages add up over the cases, so each case compares with the count just before
                // it.
                const std::size_t before = driver.messages.size();
                type(&dialog, EM::idFirstValue + c.field, c.text);
                pressbutton(&dialog, EM::idApply);
                EXPECT_EQ(driver.messages.size(), before + (c.accepted ? 0 : 1)) << c.text;
                // The edit groups are read even in the first case, whose Apply is refused, so they
                // must have been filled when the dialog opened.
                const ExtraMark& mark = *doc->editGroups[0]->marks[0];
                const int stored = c.field == 0 ? mark.top : c.field == 1 ? mark.left : mark.size;
                // 2.00 lies within the limits of all three fields. Left in place, a refused text
                // would hold the focus and raise its message again in the next case.
                if (c.accepted)
                    EXPECT_EQ(stored, c.stored) << c.text;
                else
                    type(&dialog, EM::idFirstValue + c.field, "2.00");
            }
            EXPECT_TRUE(
                driver.messages.back().StartsWith("Entry of \"Size of 'X' (1.00 - 10.00)\""))
                << driver.messages.back();
            pressbutton(&dialog, wxID_CANCEL);
        };
        openextramarks(*doc);
        // Several Applies within one opening still give a single command, holding the state of the
        // last one.
        ASSERT_EQ(history(*doc), 1u);
        const ExtraMark& mark = *doc->groups[0]->marks[0];
        EXPECT_EQ(mark.top, 29700);
        EXPECT_EQ(mark.left, 29700);
        EXPECT_EQ(mark.size, 100);
    });
}

// Right after construction three label updates change nothing and the fourth marks Apply;
// typing the stored name back does not unmark it. Shown, the dialog has used those three
// updates for filling its value fields, so the first keystroke marks it.
TEST(ExtraMarksDialog, TheFirstThreeLabelUpdatesAfterConstructionChangeNothing) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        addgroup(*doc, "Joker", 1);
        {
            // Built without being shown, so neither the modal loop nor the driver takes part. The
            // block destroys this dialog before the second one opens on the same document.
            EM dialog("Extra Marks", g_frame, doc.get(), wxDefaultPosition);
            auto* name = find<wxTextCtrl>(dialog, EM::idMarkName);
            // SetValue() sends a text event each time, so every round is one label update; these
            // three are used up without effect.
            for (const char* text : {"a", "ab", "abc"}) {
                name->SetValue(text);
                EXPECT_EQ(label(dialog, EM::idOk), "* o&k *") << text;
                EXPECT_FALSE(dialog.FindWindow(EM::idApply)->IsEnabled());
            }
            name->SetValue("abcd");
            EXPECT_EQ(label(dialog, EM::idOk), "o&k");
            EXPECT_EQ(label(dialog, EM::idApply), "* a&pply *");
            EXPECT_TRUE(dialog.FindWindow(EM::idApply)->IsEnabled());
            // Apply is not decided by comparing with the stored data: once marked, it stays
            // enabled although the name is back.
            name->SetValue("Joker 1");
            EXPECT_TRUE(dialog.FindWindow(EM::idApply)->IsEnabled());
        }
        DialogDriver driver;
        driver.work = [](wxDialog& dialog) {
            EXPECT_FALSE(dialog.FindWindow(EM::idApply)->IsEnabled());
            Keyboard keys;
            // "Joker 1" has seven characters, so position 7 is its end.
            focusfield(find<wxTextCtrl>(dialog, EM::idMarkName), 7);
            keys.Type("x");
            EXPECT_TRUE(dialog.FindWindow(EM::idApply)->IsEnabled());
            keys.Key(WXK_ESCAPE);
        };
        openextramarks(*doc);
        EXPECT_EQ(driver.returnCode, -1) << "Escape cancels";
        // The typed "x" was never applied, so Escape leaves nothing to submit.
        EXPECT_EQ(history(*doc), 0u);
    });
}

// Enter with Apply enabled applies and stays; again it closes. Apply then Cancel leaves one
// command with what was applied, undone and redone as a whole.
TEST(ExtraMarksDialog, EnterAppliesThenClosesAndApplyThenCancelGivesOneCommand) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        addgroup(*doc, "Joker", 2);
        // The group was added past the command processor. Taking it into the saved state lets the
        // document count as unmodified again after both undos below.
        doc->TakeSavedState();
        DialogDriver driver;
        driver.work = [&doc](wxDialog& dialog) {
            Keyboard keys;
            auto* name = find<wxTextCtrl>(dialog, EM::idMarkName);
            focusfield(name, 7);
            keys.Type("b");
            // Enter acts as the button with the stars. The typed letter moved them to Apply, so
            // the dialog stays open; Apply moves them back to OK, and the second Enter closes.
            keys.Key(WXK_RETURN);
            EXPECT_TRUE(dialog.IsModal());
            EXPECT_EQ(doc->editGroups[0]->marks[0]->name, "Joker 1b");
            EXPECT_EQ(find<wxChoice>(dialog, EM::idMarkList)->GetString(0), "Joker 1b");
            EXPECT_FALSE(dialog.FindWindow(EM::idApply)->IsEnabled());
            keys.Key(WXK_RETURN);
            EXPECT_FALSE(dialog.IsModal());
        };
        openextramarks(*doc);
        EXPECT_EQ(driver.returnCode, 1);
        EXPECT_EQ(history(*doc), 1u);
        EXPECT_EQ(doc->groups[0]->marks[0]->name, "Joker 1b");

        driver.work = [](wxDialog& dialog) {
            checkbox(find<wxCheckBox>(dialog, EM::idOneOfGroup), false);
            // Two marks are there, so the new one is "unnamed3". It is added at index 2, and one
            // step up brings it to index 1.
            pressbutton(&dialog, EM::idNewMark);
            EXPECT_EQ(find<wxTextCtrl>(dialog, EM::idMarkName)->GetValue(), "unnamed3");
            EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(EM::idMarkName));
            pressbutton(&dialog, EM::idMarkUp);
            EXPECT_EQ(find<wxChoice>(dialog, EM::idMarkList)->GetString(1), "unnamed3");
            pressbutton(&dialog, EM::idApply);
            // Deleted in the working groups after Apply, so Cancel discards it and the applied
            // three marks are what is submitted.
            pressbutton(&dialog, EM::idDeleteGroup);
            pressbutton(&dialog, wxID_CANCEL);
        };
        openextramarks(*doc);
        EXPECT_EQ(driver.returnCode, -1);
        ASSERT_EQ(history(*doc), 2u);
        EXPECT_EQ(commands(*doc).GetCurrentCommand()->GetName(), "Edit extra marks");
        ASSERT_EQ(doc->groups.size(), 1u) << "the deletion after Apply is lost";
        EXPECT_EQ(doc->groups[0]->oneOfGroup, 0);
        ASSERT_EQ(doc->groups[0]->marks.size(), 3u);
        EXPECT_EQ(doc->groups[0]->marks[1]->name, "unnamed3");
        // The new mark, its move and the box belong to one command, so one undo takes back all of
        // them and stops at the state after the first opening.
        commands(*doc).Undo();
        EXPECT_EQ(doc->groups[0]->marks.size(), 2u);
        EXPECT_EQ(doc->groups[0]->oneOfGroup, 1);
        EXPECT_EQ(doc->groups[0]->marks[0]->name, "Joker 1b");
        commands(*doc).Undo();
        EXPECT_EQ(doc->groups[0]->marks[0]->name, "Joker 1");
        EXPECT_FALSE(doc->IsModified());
        // Repeats both openings in their order: first the renamed mark, then the third mark with
        // the cleared box.
        commands(*doc).Redo();
        commands(*doc).Redo();
        EXPECT_EQ(doc->groups[0]->marks.size(), 3u);
        EXPECT_EQ(doc->groups[0]->oneOfGroup, 0);
    });
}

// Page Up steps the size by 0.20 mm, Up by 0.05 mm, and both stop at 10.00 mm; Home and End
// do nothing in the value fields.
TEST(ExtraMarksDialog, PageUpAndUpStepTheSizeUpToItsLimit) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        // 9.60 mm leaves room for one Page Up and one Up: 960 + 20 = 980, + 5 = 985. The next Page
        // Up would reach 1005 and stops at 1000, where another Up changes nothing.
        addgroup(*doc, "Joker", 1).marks[0]->size = 960;
        DialogDriver driver;
        driver.work = [](wxDialog& dialog) {
            auto& marks = dynamic_cast<EM&>(dialog);
            auto* size = find<wxTextCtrl>(dialog, EM::idFirstValue + 2);
            EXPECT_EQ(size->GetValue(), "9.60");
            Keyboard keys;
            expecthomeandendignored(size, keys);
            // The check before restored the text with SetValue(), so focus and caret are set anew
            // for the keys that follow.
            focusfield(size, 0);
            // Looks the mark up afresh at each call, so it does not depend on the working groups
            // staying the same objects.
            const auto stored = [&marks] { return marks.WorkingGroups()[0]->marks[0]->size; };
            keys.Key(WXK_PAGEUP);
            EXPECT_EQ(size->GetValue(), "9.80");
            EXPECT_EQ(stored(), 980);
            EXPECT_TRUE(dialog.FindWindow(EM::idApply)->IsEnabled());
            keys.Key(WXK_UP);
            EXPECT_EQ(size->GetValue(), "9.85");
            keys.Key(WXK_PAGEUP);
            EXPECT_EQ(size->GetValue(), "10.00");
            keys.Key(WXK_UP);
            EXPECT_EQ(size->GetValue(), "10.00");
            EXPECT_EQ(stored(), 1000);
            // Text, stored value and spin button have to agree, whichever of them was used for the
            // change.
            EXPECT_EQ(find<wxSpinButton>(dialog, EM::idFirstSpin + 2)->GetValue(), 1000);
            // The keys are ignored in the name field as well, not only in the number fields.
            expecthomeandendignored(find<wxTextCtrl>(dialog, EM::idMarkName), keys);
            pressbutton(&dialog, EM::idOk);
        };
        openextramarks(*doc);
        EXPECT_EQ(doc->groups[0]->marks[0]->size, 1000);
    });
}

// Groups left without marks go when the dialog closes, named in the singular or plural message.
TEST(ExtraMarksDialog, EmptyGroupsAreRemovedWithAMessageThatNamesThem) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        addgroup(*doc, "A", 1);
        addgroup(*doc, "B", 1);
        addgroup(*doc, "C", 1);
        DialogDriver driver;
        driver.work = [](wxDialog& dialog) {
            // The middle group is emptied, which shows that its neighbours keep their order when
            // it goes.
            select(&dialog, EM::idGroupList, 1);
            pressbutton(&dialog, EM::idDeleteMark);
            // With the last mark gone the focus moves to the button that makes a new one, as the
            // mark's own fields are disabled. The group's name stays editable.
            EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(EM::idNewMark));
            EXPECT_FALSE(dialog.FindWindow(EM::idMarkName)->IsEnabled());
            EXPECT_TRUE(dialog.FindWindow(EM::idGroupName)->IsEnabled());
            pressbutton(&dialog, EM::idOk);
        };
        openextramarks(*doc);
        // The message comes during closing and not when the mark is deleted, so a group may be
        // empty for a while and be filled again.
        ASSERT_EQ(driver.messages.size(), 1u);
        EXPECT_EQ(driver.messages[0],
                  "This group has no extra marks:\nB\n\nIt is without use and is removed.");
        ASSERT_EQ(doc->groups.size(), 2u);
        EXPECT_EQ(doc->groups[1]->name, "C");

        driver.work = [](wxDialog& dialog) {
            // Emptied groups stay in the list until the dialog closes, so index 1 is still "C"
            // after "A" has lost its mark.
            for (int group = 0; group < 2; ++group) {
                select(&dialog, EM::idGroupList, group);
                pressbutton(&dialog, EM::idDeleteMark);
            }
            pressbutton(&dialog, EM::idOk);
        };
        openextramarks(*doc);
        // The first message is still in the driver's list, which makes this the second.
        ASSERT_EQ(driver.messages.size(), 2u);
        EXPECT_EQ(driver.messages[1], "These groups have no extra marks:\nA\nC\n\nThey are without "
                                      "use and are removed.");
        EXPECT_TRUE(doc->groups.empty());
        // The removal on closing is part of the opening's command, so one undo brings both groups
        // back.
        commands(*doc).Undo();
        EXPECT_EQ(doc->groups.size(), 2u);
    });
}

// Stands for choosing the menu item. The event is handled before the call returns, so a command
// that opens a dialog comes back only after that dialog has closed.
void command(wxFrame* frame, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->GetEventHandler()->ProcessEvent(event);
}

// The preview of the test print that the format shows at present.
const wxPrintPreviewBase* shownpreview(const TicketFormatDocument& format) {
    // Null while no test print preview is open.
    return format.previewFrame ? format.previewFrame->GetControlBar()->GetPrintPreview() : nullptr;
}

// Through the editor's menu: while a dialog is open the editor names it and the test print's
// preview follows every accepted change; Undo and Redo take back and repeat a whole opening.
TEST(FormatEditorDialogs, UndoAndRedoTakeBackAndRepeatAWholeOpening) {
    ConfigFolder folder;
    runapplication({}, [] {
        choose(idFormatEditor);
        FormatEditorFrame* editor = g_frame->formatEditor;
        ASSERT_NE(editor, nullptr);
        command(editor, idNewFormat);
        TicketFormatDocument* format = editor->Format();
        ASSERT_NE(format, nullptr);
        // Opened before the dialogs, so that there is a preview that can follow their changes.
        command(editor, idTestPrintPreview);
        ASSERT_NE(format->previewFrame, nullptr);
        DialogDriver driver;
        driver.work = [editor, format](wxDialog& dialog) {
            EXPECT_EQ(editor->ticketNumbersDialog, &dialog);
            const wxPrintPreviewBase* before = shownpreview(*format);
            checkbox(find<wxCheckBox>(dialog, TN::idPrint), true);
            // Compares addresses: a change puts another preview object into the window, so a
            // different pointer shows that the test print was made anew.
            EXPECT_NE(shownpreview(*format), before) << "the preview follows at once";
            type(&dialog, TN::idFirstValue, "30");
            pressbutton(&dialog, TN::idApply);
            // Chosen after Apply but confirmed with OK, so it joins the applied 30.00 mm in the
            // same command: format 0 and top 3000.
            select(&dialog, TN::idFormat, 0);
            pressbutton(&dialog, TN::idOk);
        };
        command(editor, idTicketNumbers);
        EXPECT_EQ(editor->ticketNumbersDialog, nullptr);
        const TicketNumberingData numbered{1, 10, 0, 3000, 200};
        EXPECT_EQ(format->numbering, numbered);

        driver.work = [editor](wxDialog& dialog) {
            auto& marks = dynamic_cast<EM&>(dialog);
            EXPECT_EQ(editor->extraMarksDialog, &marks);
            pressbutton(&dialog, EM::idNewGroup);
            // The group's first mark came with it, so this is the second, chosen at index 1; the
            // 40 typed below goes to it as 4000.
            pressbutton(&dialog, EM::idNewMark);
            EXPECT_EQ(editor->extraMarksDialog->ChosenGroup(), 0);
            EXPECT_EQ(editor->extraMarksDialog->ChosenMark(), 1);
            type(&dialog, EM::idFirstValue, "40");
            pressbutton(&dialog, EM::idOk);
        };
        command(editor, idEditExtraMarks);
        EXPECT_EQ(editor->extraMarksDialog, nullptr);
        ASSERT_EQ(format->groups.size(), 1u);
        ASSERT_EQ(format->groups[0]->marks.size(), 2u);
        EXPECT_EQ(format->groups[0]->marks[1]->top, 4000);
        EXPECT_EQ(format->displayMode, 0);

        // Menu texts are refreshed by update events, which normally wait for idle time, so they
        // are forced here before the label is read.
        editor->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_EQ(editor->editMenu->GetLabelText(wxID_UNDO), "Undo Edit extra marks");
        // Each opening left one command, so the first undo removes the group with both marks and
        // the second restores the numbering; Redo goes the other way round.
        command(editor, wxID_UNDO);
        EXPECT_TRUE(format->groups.empty());
        command(editor, wxID_UNDO);
        EXPECT_EQ(format->numbering, TicketNumberingData{});
        command(editor, wxID_REDO);
        EXPECT_EQ(format->numbering, numbered);
        command(editor, wxID_REDO);
        EXPECT_EQ(format->groups[0]->marks.size(), 2u);
        // Clears the modified state, so that closing the format does not ask whether to save it.
        format->Modify(false);
    });
}

TEST(FormatDialogs, Screenshots) {
    ConfigFolder folder;
    runapplication({}, [] {
        auto doc = newformat();
        // Printing is switched on so that the picture shows the fields enabled, and the group
        // gives the second dialog something to list.
        doc->numbering.print = 1;
        addgroup(*doc, "Joker", 2);
        DialogDriver driver;
        driver.work = [](wxDialog& dialog) {
            screenshot(dialog, "ticketnumbers");
            // Cancel leaves the document as it was, so the second picture does not depend on the
            // first.
            pressbutton(&dialog, wxID_CANCEL);
        };
        openticketnumbers(*doc);
        driver.work = [](wxDialog& dialog) {
            screenshot(dialog, "extramarks");
            pressbutton(&dialog, wxID_CANCEL);
        };
        openextramarks(*doc);
    });
}

} // namespace

// Supplies the application object for runapplication() without a main(), which would clash with
// the one below.
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

// InitGoogleTest() takes its own options out of the arguments, so it has to run before the tests
// are started.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
