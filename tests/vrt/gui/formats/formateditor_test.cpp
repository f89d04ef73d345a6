// The format editor as the user meets it: one editor however often it is opened, the value
// commands and their dialogs with undo by name, the rule of "&Save", clicks on the drawn
// values, the test print's preview, closing a saved format and the main program's quit rule.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <unistd.h>
#include <utility>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/dialogs/choicedialog.h"
#include "cmn/gui/document/previewframe.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/formats/formatcanvas.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/formatids.h"
#include "vrt/gui/formats/ticketformatdoc.h"

namespace {

// Answers every modal dialog with the next step; message boxes are recorded and, without a
// step, answered with OK.
class DialogSteps : public wxModalDialogHook {
public:
    // The hook works exactly as long as the object lives, so a test declares it just before the
    // command whose dialogs it has to answer; dialogs opened after its scope ends are real ones.
    DialogSteps() { Register(); }
    ~DialogSteps() override { Unregister(); }

    // Used up from the front, one step for each modal dialog whatever its type, so a message box
    // takes a step as well.
    std::deque<std::function<int(wxDialog&)>> steps;
    std::vector<wxString> messages;

protected:
    // wxWidgets calls this before a modal dialog appears. Any result but wxID_NONE (-3) skips
    // showing it and becomes the result of ShowModal(), so the -1 that some steps return also
    // counts as an answer, one that is not wxID_OK.
    int Enter(wxDialog* dialog) override {
        // Recorded before a step is looked for, so the text is kept even when a step gives the
        // answer.
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog))
            messages.push_back(message->GetMessage());
        if (steps.empty())
            return wxID_OK;
        // Copied and removed before the call: the step outlives its place in the queue, and a
        // dialog opened from within it would get the next step rather than the same one.
        const auto step = steps.front();
        steps.pop_front();
        return step(*dialog);
    }
    void Exit(wxDialog*) override {}
};

// Returns what the main frame holds after the menu command, so a call with the editor already open
// shows whether it was reused. The result is null when no editor is open.
FormatEditorFrame* openeditor() {
    choose(idFormatEditor);
    return g_frame->formatEditor;
}

// Handles the event before returning, including any modal dialog it opens, so a test can check the
// result on the next line. The event goes straight to the frame and not through the menu item, so
// a disabled item does not stop it; editorenabled() is the check for that.
void command(wxFrame* frame, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->GetEventHandler()->ProcessEvent(event);
}

bool editorenabled(FormatEditorFrame* editor, int id) {
    // Sends the update events now instead of waiting for idle time; otherwise the menu would still
    // show the state before the last change.
    editor->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    return editor->GetMenuBar()->IsEnabled(id);
}

TicketFormatDocument* newformat(FormatEditorFrame* editor) {
    command(editor, idNewFormat);
    return editor->Format();
}

// Counts the stored commands, not those in effect: an undone command stays in the list for Redo,
// so one submit followed by Undo still gives 1.
size_t historysize(const TicketFormatDocument* doc) {
    return doc->GetCommandProcessor()->GetCommands().GetCount();
}

// The texts of the dialog's labels that begin with `start`.
std::vector<wxString> labels(const wxWindow& dialog, const wxString& start) {
    std::vector<wxString> found;
    for (const wxWindow* child : dialog.GetChildren())
        if (const auto* text = dynamic_cast<const wxStaticText*>(child);
            text && text->GetLabel().StartsWith(start))
            found.push_back(text->GetLabel());
    return found;
}

// Previews that cannot be shown, as without a printer.
class UnusablePreviews : public wxNativePrintFactory {
public:
    // Both overloads are replaced because wxPrintPreview asks the factory through one or the
    // other, depending on the type of print data it was built with.
    wxPrintPreviewBase* CreatePrintPreview(wxPrintout* preview, wxPrintout* printout,
                                           wxPrintDialogData* data) override {
        return Unusable(wxNativePrintFactory::CreatePrintPreview(preview, printout, data));
    }
    wxPrintPreviewBase* CreatePrintPreview(wxPrintout* preview, wxPrintout* printout,
                                           wxPrintData* data) override {
        return Unusable(wxNativePrintFactory::CreatePrintPreview(preview, printout, data));
    }

private:
    // The preview is really created and only then marked as not OK, so the caller gets an object
    // whose IsOk() is false, not a null pointer.
    static wxPrintPreviewBase* Unusable(wxPrintPreviewBase* preview) {
        preview->SetOk(false);
        return preview;
    }
};

TEST(FormatEditor, OpenedTwiceIsOneEditorAndItsValueCommandsNeedAFormat) {
    ConfigFolder folder;
    runapplication({}, [] {
        FormatEditorFrame* editor = openeditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetId(), idFormatEditorFrame);
        EXPECT_EQ(editor->GetTitle(), "Pellaro Format Editor");
        EXPECT_EQ(openeditor(), editor);
        EXPECT_EQ(wxGetApp().GetWindowMenuManager()->IndexOf(editor), 0);
        // The constructor of a wxDocManager makes the new object the global one, so this checks
        // that opening the editor leaves the program's manager in that place.
        EXPECT_EQ(wxDocManager::GetDocumentManager(), wxGetApp().GetDocManager());
        // Walks the numeric range of the ids, so the commands covered depend on the order of their
        // values. The id is printed on failure because the line alone would not tell which command
        // it was.
        for (int id = idTestPrint; id <= idDefaultExtraMarks; ++id) {
            if (id != 7549) {
                EXPECT_FALSE(editorenabled(editor, id)) << id;
            }
        }
        EXPECT_TRUE(editorenabled(editor, idNewFormat));
        EXPECT_TRUE(editorenabled(editor, idOpenFormat));
        TicketFormatDocument* format = newformat(editor);
        ASSERT_NE(format, nullptr);
        // Ends earlier than the loop above, since idDefaultExtraMarks stays disabled for a new
        // format and is checked on its own.
        for (int id = idTestPrint; id <= idEditExtraMarks; ++id) {
            if (id != 7549) {
                EXPECT_TRUE(editorenabled(editor, id)) << id;
            }
        }
        EXPECT_FALSE(editorenabled(editor, idDefaultExtraMarks)) << "no extra-mark groups";
        // The new format has no changes, so closing needs no answer. The main frame's pointer must
        // be null at once, without waiting for the window's deferred destruction.
        editor->Close();
        EXPECT_EQ(g_frame->formatEditor, nullptr);
    });
}

// The dialog shows the directions as radio buttons in a box, at the current one; the chosen
// one becomes a command that Undo names and takes back.
TEST(FormatEditor, TheInsertDirectionIsChosenAndUndoneByName) {
    ConfigFolder folder;
    runapplication({}, [] {
        FormatEditorFrame* editor = openeditor();
        TicketFormatDocument* format = newformat(editor);
        // Set directly and not by a command, so the history stays empty and the one entry counted
        // later can only come from the dialog.
        format->insertDirection = 1;
        DialogSteps dialogs;
        // Runs before the dialog would appear, when its controls already exist. The step selects
        // through the dialog itself and returns wxID_OK as if the button had been pressed.
        dialogs.steps.push_back([](wxDialog& dialog) {
            auto& choice = dynamic_cast<BoxChoiceDialog&>(dialog);
            const auto* box = dynamic_cast<wxRadioBox*>(dialog.FindWindow(3000));
            // An ASSERT would not compile here, because it returns without a value from a lambda
            // that returns int; hence the EXPECT followed by the test for null.
            EXPECT_NE(box, nullptr);
            if (box) {
                EXPECT_EQ(box->GetCount(), 4u);
                EXPECT_EQ(box->GetString(3), "left");
            }
            EXPECT_EQ(choice.GetSelection(), 1);
            choice.SetSelection(2);
            return wxID_OK;
        });
        command(editor, idInsertDirection);
        EXPECT_EQ(format->insertDirection, 2);
        EXPECT_EQ(historysize(format), 1u);
        // Called for its side effect: the update events also refresh the text of the Undo item,
        // which the next line reads without its mnemonic and shortcut.
        editorenabled(editor, wxID_UNDO);
        EXPECT_EQ(editor->editMenu->GetLabelText(wxID_UNDO), "Undo Insert Direction");
        command(editor, wxID_UNDO);
        EXPECT_EQ(format->insertDirection, 1);
        // Makes the editor the active frame first, since the Redo and Undo below are chosen in the
        // main frame and have to be passed on.
        wxGetApp().GetWindowMenuManager()->ActivateFrame(editor);
        choose(wxID_REDO);
        EXPECT_EQ(format->insertDirection, 2) << "the main frame's Redo reaches the active editor";
        choose(wxID_UNDO);
        EXPECT_EQ(format->insertDirection, 1);

        dialogs.steps.push_back([](wxDialog&) { return wxID_CANCEL; });
        command(editor, idInsertDirection);
        EXPECT_EQ(format->insertDirection, 1);
        // The history size could not show this: the undone command is still stored, and a newly
        // submitted one would replace it, so the count would be 1 either way.
        EXPECT_FALSE(format->GetCommandProcessor()->CanUndo());
        // The hook ends with this lambda, so a question about saving asked after it would be a
        // real dialog that nobody answers. Clearing the flag leaves nothing to ask.
        format->Modify(false);
    });
}

// 12 matches have 11 spaces; Cancel submits nothing.
TEST(FormatEditor, TheMatchSpacesDialogHasARowPerSpace) {
    ConfigFolder folder;
    runapplication({}, [] {
        FormatEditorFrame* editor = openeditor();
        TicketFormatDocument* format = newformat(editor);
        ASSERT_EQ(format->maxMatches, 12);
        DialogSteps dialogs;
        std::vector<wxString> rows;
        // Reads the labels while the dialog exists and answers -1, so nothing is accepted. The
        // rows are captured by reference because the dialog is gone when they are compared.
        dialogs.steps.push_back([&rows](wxDialog& dialog) {
            rows = labels(dialog, "Matches ");
            return -1;
        });
        command(editor, idMatchSpaces);
        // Has to be an ASSERT, as front() and back() below are undefined on an empty vector.
        ASSERT_EQ(rows.size(), 11u);
        EXPECT_EQ(rows.front(), "Matches 1 - 2");
        EXPECT_EQ(rows.back(), "Matches 11 - 12");
        EXPECT_EQ(historysize(format), 0u);
    });
}

// The texts of all the dialog's labels, one after the other.
wxString alllabels(const wxWindow& dialog) {
    wxString text;
    for (const wxWindow* child : dialog.GetChildren())
        if (const auto* label = dynamic_cast<const wxStaticText*>(child))
            text += label->GetLabel() + "\n";
    return text;
}

// Running in German, the prompt's range takes the program's decimal separator, not the
// system's: the setting off shows points, on commas.
TEST(FormatEditor, TheSideSpacesRangeFollowsTheDecimalCommaSetting) {
    ConfigFolder folder;
    runapplication({"-l=de"}, [] {
        ASSERT_TRUE(wxGetApp().GetLanguages().GetLocale()->IsOk())
            << "is the locale de_DE.UTF-8 generated?";
        FormatEditorFrame* editor = openeditor();
        TicketFormatDocument* format = newformat(editor);
        ASSERT_EQ(format->xSize, 200);
        const std::pair<bool, wxString> cases[] = {{false, "1.00 - 400.00"},
                                                   {true, "1,00 - 400,00"}};
        for (const auto& [comma, range] : cases) {
            // Must be set before the command, because the step reads the prompt that the dialog
            // was built with.
            getcmnapp()->Shell().bDecimalComma = comma;
            DialogSteps dialogs;
            wxString prompt;
            dialogs.steps.push_back([&prompt](wxDialog& dialog) {
                prompt = alllabels(dialog);
                return -1;
            });
            command(editor, idSideSpaces);
            // The leading comma and the closing bracket pin down the whole range: a prompt with
            // \"11.00 - 400.00\" would not match \", 1.00 - 400.00)\".
            EXPECT_TRUE(prompt.Contains(", " + range + ")")) << prompt;
        }
        // The last turn leaves the setting on, and it belongs to the application, not to the
        // format.
        getcmnapp()->Shell().bDecimalComma = false;
        EXPECT_EQ(historysize(format), 0u);
    });
}

// Enabled for a new format, off for one just opened, on again after a change. Saved onto a
// symbolic link, the format goes to the file the link names, and the link stays.
TEST(FormatEditor, SaveIsOfferedForANewOrChangedFormat) {
    ConfigFolder folder;
    const wxString path = folder.Path("ticket.vrx");
    ASSERT_TRUE(wxMkdir(folder.Path("formats")));
    folder.Write("formats/club.vrx", "old");
    // The target is relative, so it is resolved from the folder that holds the link, not from the
    // working directory of the test.
    ASSERT_EQ(symlink("formats/club.vrx", folder.Path("club.vrx").fn_str()), 0);
    runapplication({}, [&folder, &path] {
        FormatEditorFrame* editor = openeditor();
        TicketFormatDocument* format = newformat(editor);
        EXPECT_TRUE(editorenabled(editor, idSaveFormat));
        ASSERT_TRUE(format->OnSaveDocument(folder.Path("club.vrx")));
        // With wxFILE_EXISTS_NO_FOLLOW the link itself is examined. A save that replaced it by an
        // ordinary file would fail here, although the path would still exist.
        EXPECT_TRUE(wxFileName::Exists(folder.Path("club.vrx"),
                                       wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
        // The second save gives an ordinary file to compare with. Equal contents show that the
        // first save went through the link and replaced \"old\".
        ASSERT_TRUE(format->OnSaveDocument(path));
        wxString saved;
        wxString written;
        // ISO 8859-1 turns each byte into one character, so the conversion cannot fail on the
        // file's contents and the comparison is byte for byte.
        EXPECT_TRUE(wxFFile(path, "rb").ReadAll(&saved, wxConvISO8859_1));
        EXPECT_TRUE(
            wxFFile(folder.Path("formats/club.vrx"), "rb").ReadAll(&written, wxConvISO8859_1));
        EXPECT_EQ(written, saved);
        DialogSteps dialogs;
        // Answers the question whether the saved format shall be used for printing tickets; No
        // leaves the current choice alone.
        dialogs.steps.push_back([](wxDialog&) { return wxID_NO; });
        command(editor, idCloseFormat);
        EXPECT_EQ(editor->Format(), nullptr);
        EXPECT_FALSE(editorenabled(editor, idSaveFormat));

        format = dynamic_cast<TicketFormatDocument*>(
            editor->Manager()->CreateDocument(path, wxDOC_SILENT));
        ASSERT_NE(format, nullptr);
        EXPECT_FALSE(editorenabled(editor, idSaveFormat));
        EXPECT_EQ(editor->GetTitle(), "Format Editor - ticket.vrx");
        format->SubmitValueCommand("Output R&atio", KindOutputRatio, 1200, nullptr, -1);
        EXPECT_TRUE(editorenabled(editor, idSaveFormat));
        // Undo leads back to the state as opened, and Save must go off again. A flag that a
        // command sets and Undo does not clear would fail here.
        format->GetCommandProcessor()->Undo();
        EXPECT_FALSE(editorenabled(editor, idSaveFormat));
    });
}

// A new format takes the matches and the lines per ticket of the open pools document; without
// one it has the defaults.
TEST(FormatEditor, ANewFormatStartsFromTheOpenDocument) {
    ConfigFolder folder;
    runapplication({}, [] {
        FormatEditorFrame* editor = openeditor();
        TicketFormatDocument* format = newformat(editor);
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->maxMatches, 12);
        EXPECT_EQ(format->maxLines, 12);
        choose(wxID_NEW);
        auto* pools = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        ASSERT_NE(pools, nullptr);
        // Both values differ from the default of 12 and from each other, so neither a default left
        // in place nor a mix-up of the two would go unnoticed.
        pools->iMatches = 15;
        pools->iLinesPerTicket = 5;
        format = newformat(editor);
        EXPECT_EQ(format->maxMatches, 15);
        EXPECT_EQ(format->maxLines, 5);
        // Values taken over from the pools document are the starting point of the format, not a
        // change to it.
        EXPECT_FALSE(format->IsModified());
        pools->Modify(false);
    });
}

// Rectangles as the drawing records them: a click on a value's text changes it by its step,
// a click on a total only explains it.
TEST(FormatEditor, AClickOnAValueChangesItAndOnATotalExplains) {
    ConfigFolder folder;
    runapplication({}, [] {
        FormatEditorFrame* editor = openeditor();
        TicketFormatDocument* format = newformat(editor);
        FormatCanvas* canvas = editor->canvas;
        // The hit rectangles are filled in by drawing, so the canvas has to be painted before they
        // are read.
        settle();
        // The middles of the texts as the view drew them.
        const auto middle = [&](int index) {
            const HitRect& rect = canvas->hitRects[static_cast<std::size_t>(index)];
            return wxPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
        };
        const wxPoint ratio = middle(hitOutputRatio);
        const wxPoint total = middle(hitTotalLength);
        wxUIActionSimulator input;
        // The simulator expects screen coordinates, while the rectangles are in the canvas's own.
        // Its events arrive through the event queue, so each action is followed by settle() before
        // anything depends on it.
        input.MouseMove(canvas->ClientToScreen(ratio));
        settle();
        input.MouseClick(wxMOUSE_BTN_LEFT);
        settle();
        EXPECT_EQ(format->outputRatio, 1001);
        ASSERT_EQ(historysize(format), 1u);
        EXPECT_EQ(format->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Output Ratio");

        DialogSteps dialogs;
        // Calls the canvas directly with a position and a direction. No step is queued, so the
        // explanation is recorded and answered with OK, and the history stays at one command.
        canvas->dochangevalue(format, total, 1);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages[0].StartsWith("\"Total Height\" and \"Total Length\""));
        EXPECT_EQ(historysize(format), 1u);
        // A change in the other direction, not an Undo: 1001 - 1 gives 1000 again.
        canvas->dochangevalue(format, ratio, -1);
        EXPECT_EQ(format->outputRatio, 1000);
        format->Modify(false);
    });
}

// The preview follows every change in its frame; a new preview that cannot be shown leaves the
// one shown before.
TEST(FormatEditor, ThePreviewFollowsChangesInItsFrameAndCloses) {
    ConfigFolder folder;
    runapplication({}, [] {
        FormatEditorFrame* editor = openeditor();
        TicketFormatDocument* format = newformat(editor);
        command(editor, idTestPrintPreview);
        PreviewFrame* preview = format->previewFrame;
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->GetSize().y, 650);
        EXPECT_GE(preview->GetSize().x, 600) << "at least as wide as its controls";
        wxPrintPreviewBase* shown = preview->GetControlBar()->GetPrintPreview();
        EXPECT_EQ(shown->GetZoom(), 85);
        // Moves away from the initial 85, so that 120 in the next preview proves the zoom was
        // carried over and not merely set afresh.
        shown->SetZoom(120);

        // The change puts a new preview into the same frame. From here the old pointer is only
        // compared, not followed, until it is read again below.
        format->SubmitValueCommand("Output R&atio", KindOutputRatio, 1200, nullptr, -1);
        EXPECT_EQ(format->previewFrame, preview);
        EXPECT_NE(preview->GetControlBar()->GetPrintPreview(), shown);
        EXPECT_EQ(preview->GetControlBar()->GetPrintPreview()->GetZoom(), 120);

        shown = preview->GetControlBar()->GetPrintPreview();
        // wxPrintFactory takes ownership and uses this factory for later previews too, so it is
        // set only after the previews that have to succeed exist.
        wxPrintFactory::SetPrintFactory(new UnusablePreviews);
        DialogSteps dialogs;
        // The Undo itself must succeed even though the preview it triggers does not: the ratio
        // returns to 1000 and the failure shows only as a message.
        format->GetCommandProcessor()->Undo();
        EXPECT_EQ(format->outputRatio, 1000);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0], "Sorry, print preview needs a printer to be installed.");
        EXPECT_EQ(preview->GetControlBar()->GetPrintPreview(), shown) << "the old preview stays";

        preview->Close(true);
        // The frame is destroyed after Close() returns, so the pending work has to run before the
        // format's pointer is checked.
        settle();
        EXPECT_EQ(format->previewFrame, nullptr);
        // With the preview closed, a change must not open it again.
        format->SubmitValueCommand("Output R&atio", KindOutputRatio, 1100, nullptr, -1);
        EXPECT_EQ(format->previewFrame, nullptr);
        format->Modify(false);
    });
}

// Closing a format saved in the editor asks whether tickets are printed with it from now on.
TEST(FormatEditor, ClosingASavedFormatOffersItForPrintingTickets) {
    ConfigFolder folder;
    const wxString path = folder.Path("club.vrx");
    runapplication({}, [&path] {
        FormatEditorFrame* editor = openeditor();
        TicketFormatDocument* format = newformat(editor);
        ASSERT_TRUE(format->OnSaveDocument(path));
        DialogSteps dialogs;
        dialogs.steps.push_back([](wxDialog&) { return wxID_YES; });
        command(editor, idCloseFormat);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0],
                  "Shall \"club\" be selected\nas the new format used to print tickets?");
        // The setting holds the full path, while the question and the menu item show only the bare
        // name \"club\".
        EXPECT_EQ(wxGetApp().Calculator().strTicketFormat, path);
        EXPECT_TRUE(g_frame->GetMenuBar()->GetLabel(7539).StartsWith("&Print Tickets (club)"));

        editor->Manager()->CreateDocument(path, wxDOC_SILENT);
        command(editor, idCloseFormat);
        // The messages add up over the test, so a count still at 1 means that the second closing
        // asked nothing.
        EXPECT_EQ(dialogs.messages.size(), 1u) << "opened, not saved: no question";
    });
}

// Closing the main frame without force can be vetoed, and Close() then returns false. The editor
// must survive the attempt, and undoing the change from 12 to 13 matches leaves the format
// unmodified, so nothing stands in the way when the run ends.
TEST(FormatEditor, TheProgramDoesNotQuitWhileTheEditorHasChanges) {
    ConfigFolder folder;
    runapplication({}, [] {
        FormatEditorFrame* editor = openeditor();
        TicketFormatDocument* format = newformat(editor);
        format->SubmitValueCommand("&Matches", KindMatches, 13, nullptr, -1);
        DialogSteps dialogs;
        EXPECT_FALSE(g_frame->Close());
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0],
                  "Please close the Format Editor\nbefore you quit the application!");
        EXPECT_EQ(g_frame->formatEditor, editor);
        format->GetCommandProcessor()->Undo();
        EXPECT_FALSE(format->IsModified());
    });
}

// Needs two runs over the same folder: the first writes the format file, the second gets its path
// as an argument and must have the editor open without any menu command.
TEST(FormatEditor, AFormatNamedOnTheCommandLineOpensInTheEditor) {
    ConfigFolder folder;
    const wxString path = folder.Path("line.vrx");
    runapplication({}, [&path] {
        FormatEditorFrame* editor = openeditor();
        newformat(editor)->OnSaveDocument(path);
        DialogSteps dialogs;
        // The format was saved in this run, so closing the editor asks about printing tickets with
        // it.
        dialogs.steps.push_back([](wxDialog&) { return wxID_NO; });
        editor->Close();
    });
    runapplication({path.ToStdString()}, [] {
        ASSERT_NE(g_frame->formatEditor, nullptr);
        const TicketFormatDocument* format = g_frame->formatEditor->Format();
        ASSERT_NE(format, nullptr);
        EXPECT_TRUE(format->GetFilename().EndsWith("line.vrx"));
    });
}

// The picture goes to the folder that PELLARO_SCREENSHOT names, when it is set.
TEST(FormatEditor, Screenshot) {
    ConfigFolder folder;
    runapplication({}, [] {
        FormatEditorFrame* editor = openeditor();
        newformat(editor);
        const wxImage picture = settledpicture(editor);
        ASSERT_TRUE(picture.IsOk());
        // Without the variable the test still checks that a picture of the editor can be taken;
        // only the file is left out.
        if (const char* target = getenv("PELLARO_SCREENSHOT")) {
            // Saving needs a registered PNG handler. The check avoids adding a second one, and
            // wxImage owns the one that is added.
            if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
                wxImage::AddHandler(new wxPNGHandler);
            picture.SaveFile(wxString(target) + "/formateditor.png", wxBITMAP_TYPE_PNG);
        }
    });
}

} // namespace

// Defines wxGetApp() and the creation of the application object but no main(), which leaves room
// for the one below.
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    // Removes the test framework's own options from the arguments. The rest is not passed to the
    // application, since each test gives runapplication() its own list.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
