// The translation tool's small windows: the comment dialog, the source file viewer with the
// external editor, the merge summary and the progress window. Every test starts the whole
// application once, so each runs in a process of its own.
#include <gtest/gtest.h>

#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/translation/editor/dialogscript.h"
#include "tests/wxprint.h"

#include <wx/choice.h>
#include <wx/confbase.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textfile.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

#include "translation/catalog/gettext/mergesummary.h"
#include "translation/catalog/gettext/progressinfo.h"
#include "translation/editor/commentdlg.h"
#include "translation/editor/fileviewer.h"
#include "translation/editor/progressdlg.h"

namespace {

// XRCID turns the name from the resource file into the number that FindWindow searches for,
// through nested windows too. The result is null if there is no such window or if it is of another
// class.
template <typename Control> Control* xrc(wxWindow& window, const char* name) {
    return dynamic_cast<Control*>(window.FindWindow(XRCID(name)));
}

TEST(CommentDialog, ShowsThePlainLinesAndClearEmptiesTheComment) {
    ConfigFolder folder;
    runapplication({}, [] {
        CommentDialog dialog(g_frame, "# first line\n#\n# second line\n");
        EXPECT_EQ(dialog.GetTitle(), "Edit comment");
        auto* field = xrc<wxTextCtrl>(dialog, "comment");
        // The field shows the lines without their marks, and the bare # in the middle becomes an
        // empty line.
        EXPECT_EQ(field->GetValue(), "first line\n\nsecond line\n");
        // The way back is not an exact inverse: the empty line between the two is dropped,
        // although nothing was typed.
        EXPECT_EQ(dialog.GetComment(), "# first line\n# second line\n");
        // Windows line ends and a blank line go in; GetComment must return neither the carriage
        // returns nor an empty comment line.
        field->ChangeValue("typed\r\n\r\nbelow");
        EXPECT_EQ(dialog.GetComment(), "# typed\n# below\n");
        pressbutton(&dialog, XRCID("clear"));
        EXPECT_EQ(field->GetValue(), "");
        // An empty field gives no comment at all, not a lone mark.
        EXPECT_EQ(dialog.GetComment(), "");
    });
}

// A source file of 300 lines, with a tab in every tenth; its folder's name holds a blank.
class SourceFolder {
public:
    SourceFolder() {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/pellaro-src-XXXXXX";
        m_path = mkdtemp(pattern);
        wxFileName::Mkdir(m_path + "/my src", 0700);
        wxString text;
        for (int line = 1; line <= 300; ++line)
            text << (line % 10 == 0 ? "\tline " : "line ") << line << "\n";
        // The temporary file object is closed at the end of this statement, so the whole text is
        // on disk before a viewer opens it.
        wxFFile(File(), "w").Write(text);
    }
    // The removal is recursive, so it also takes the files that a test puts beside the source,
    // such as the fake editor and its output.
    ~SourceFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    // The base that references are resolved against. The class does not create this folder; the
    // references leave it again with "..".
    wxString Base() const { return m_path + "/po"; }
    wxString File() const { return m_path + "/my src/main.c"; }
    wxString Path(const wxString& name) const { return m_path + "/" + name; }

private:
    wxString m_path;
};

struct Shown {
    long firstLine;
    long rows;
    // The value is -1 when no row is selected.
    long selectedRow;
};

Shown shown(const wxListCtrl& lines) {
    // Starting from -1 makes the search include the first row.
    const long selected = lines.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    long first = 0;
    // An empty list has no first row to read, so the line number stays 0. The text of a row such
    // as "60  " ends in blanks, which are trimmed because ToLong accepts a text only if all of it
    // is a number.
    if (lines.GetItemCount() > 0)
        lines.GetItemText(0).Trim().ToLong(&first);
    return {first, lines.GetItemCount(), selected};
}

// The list is looked for by its class among the grandchildren of the viewer, and the first one
// found is returned. A list placed directly in the viewer or nested deeper would not be found.
wxListCtrl* linesof(FileViewer& viewer) {
    for (wxWindow* panel : viewer.GetChildren())
        for (wxWindow* child : panel->GetChildren())
            if (auto* list = dynamic_cast<wxListCtrl*>(child))
                return list;
    return nullptr;
}

TEST(FileViewer, ShowsTheLinesAroundEachReference) {
    ConfigFolder folder;
    SourceFolder sources;
    runapplication({}, [&sources] {
        // The null character as the last argument turns escaping off, so the backslashes of the
        // first reference reach the viewer. It must then show that reference with forward slashes.
        const wxArrayString references =
            wxSplit("..\\my src\\main.c:100;../my src/main.c:5;../my src/main.c:290;"
                    "../my src/main.c:300;../my src/main.c:12(in main);../missing.c:3",
                    ';', '\0');
        auto* viewer = new FileViewer(g_frame, sources.Base(), references, 0);
        viewer->Show();
        EXPECT_EQ(viewer->GetTitle(), "Source file");
        EXPECT_EQ(viewer->GetShownReference(), "../my src/main.c:100");
        EXPECT_EQ(viewer->GetClientSize(), wxSize(600, 400));
        wxListCtrl* lines = linesof(*viewer);
        ASSERT_NE(lines, nullptr);
        const Shown at100 = shown(*lines);
        EXPECT_EQ(at100.firstLine, 60);
        EXPECT_EQ(at100.rows, 80);
        EXPECT_EQ(at100.selectedRow, 40);
        EXPECT_EQ(lines->GetItemText(0), "60  ");
        EXPECT_EQ(lines->GetItemText(40, 1), "    line 100");
        EXPECT_EQ(lines->GetItemText(41, 1), "line 101");

        auto* choice = xrc<wxChoice>(*viewer, "references");
        ASSERT_EQ(choice->GetCount(), 6u);
        const Shown expected[] = {{1, 44, 4}, {250, 51, 40}, {260, 41, 40}, {1, 51, 11}};
        // Reference 0 was shown when the viewer opened, so the choices start at 1 and the expected
        // values are found at index - 1.
        for (int index = 1; index <= 4; ++index) {
            select(choice, index);
            const Shown now = shown(*lines);
            EXPECT_EQ(now.firstLine, expected[index - 1].firstLine) << index;
            EXPECT_EQ(now.rows, expected[index - 1].rows) << index;
            EXPECT_EQ(now.selectedRow, expected[index - 1].selectedRow) << index;
        }
        EXPECT_EQ(lines->GetItemText(50), "51  ");

        // Created just before the missing file is chosen, so it records the message box and
        // answers it; without an answer the modal box would hold up the test.
        DialogScript errors;
        select(choice, 5);
        wxTheApp->ProcessIdle();
        // A file that cannot be opened leaves the previous reference and its selected row in
        // place.
        EXPECT_EQ(viewer->GetShownReference(), "../my src/main.c:12(in main)");
        EXPECT_EQ(shown(*lines).selectedRow, 11);
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_TRUE(errors.shown[0].Contains(
            "Error opening file " + wxFileName(sources.Path("missing.c")).GetFullPath() + "!"))
            << errors.shown[0];
        viewer->Move(30, 40);
        // The client size is set, and the same two numbers are expected in the configuration. The
        // size inside the window's frame is thus what is stored.
        viewer->SetClientSize(500, 300);
        // Destroy may put the deletion of a top-level window off until idle time, so the idle
        // processing has to come before the configuration is read.
        viewer->Destroy();
        wxTheApp->ProcessIdle();
        const wxConfigBase& cfg = *wxConfigBase::Get();
        EXPECT_EQ(cfg.Read("/lexaro/fileviewer/frame_w", 0L), 500);
        EXPECT_EQ(cfg.Read("/lexaro/fileviewer/frame_h", 0L), 300);
    });
}

TEST(FileViewer, AMissingFileLeavesNothingShown) {
    ConfigFolder folder;
    runapplication({}, [] {
        // The script has to exist before the viewer, because the failing file is opened by the
        // constructor.
        DialogScript errors;
        auto* viewer = new FileViewer(g_frame, "/nonexistent", wxArrayString(1, "x.c:1"), 0);
        // No earlier reference exists to fall back on, so none is reported as shown.
        EXPECT_EQ(viewer->GetShownReference(), "");
        viewer->Destroy();
        wxTheApp->ProcessIdle();
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_TRUE(errors.shown[0].Contains("Error opening file /nonexistent/x.c!"));
    });
}

// The fake editor writes its arguments, one a line, beside itself.
TEST(FileViewer, TheExternalEditorGetsThePathAndTheLineAsArgumentsOfTheirOwn) {
    ConfigFolder folder;
    SourceFolder sources;
    // The blank in the editor's own name makes the quotes in the configured command necessary.
    const wxString editor = sources.Path("fake editor.sh");
    const wxString written = sources.Path("arguments.txt");
    // The script writes to a .part file and renames it when done. The test waits for the final
    // name to appear, so it cannot meet a half-written file.
    wxFFile(editor, "w")
        .Write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + written + ".part\"\nmv \"" + written +
               ".part\" \"" + written + "\"\n");
    wxChmod(editor, 0700);
    runapplication({}, [&] {
        DialogScript errors;
        // No editor is configured yet, so this call has to end in the message and not in a started
        // program.
        FileViewer::OpenInEditor(sources.Base(), "../my src/main.c:12");
        wxTheApp->ProcessIdle();
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_TRUE(
            errors.shown[0].Contains("No editor specified. Please set it in Preferences dialog."));

        // The editor's path is quoted but %f is not. The source's path contains a blank as well
        // and must still arrive as one argument.
        wxConfigBase::Get()->Write("/lexaro/ext_editor", "'" + editor + "' --line %l %f");
        FileViewer::OpenInEditor(sources.Base(), "../my src/main.c:12");
        // The editor is a process of its own and may finish after OpenInEditor has returned, so
        // the event loop runs until its output exists.
        runloopuntil([&written] { return wxFileExists(written); });
    });
    wxTextFile arguments(written);
    ASSERT_TRUE(arguments.Open());
    // If the source's path were split at its blank, there would be four lines here.
    ASSERT_EQ(arguments.GetLineCount(), 3u);
    EXPECT_EQ(arguments[0], "--line");
    EXPECT_EQ(arguments[1], "12");
    EXPECT_EQ(arguments[2], sources.File());
}

// The summary's answer: Undo refuses, OK agrees; the dialog opens where it was closed.
TEST(MergeSummary, ShowsTheCountsAndListsAndKeepsItsPlace) {
    ConfigFolder folder;
    runapplication({}, [] {
        DialogScript script;
        // Each Confirm call below uses up one of the three steps, in this order. A step runs while
        // its dialog is open and has to close it, or Confirm would not return.
        script.Then("Update summary", [](wxDialog& summary) {
            EXPECT_EQ(xrc<wxStaticText>(summary, "items_count")->GetLabel(), "(3 new, 1 obsolete)");
            auto* added = xrc<wxListBox>(summary, "new_strings");
            ASSERT_EQ(added->GetCount(), 3u);
            EXPECT_EQ(added->GetString(2), "third");
            EXPECT_EQ(xrc<wxListBox>(summary, "obsolete_strings")->GetString(0), "gone");
            EXPECT_EQ(summary.FindWindow(wxID_CANCEL)->GetLabel(), "Undo");
            // Changed just before Undo, to show that place and size are kept also when the answer
            // is no.
            summary.SetSize(70, 80, 420, 330);
            pressbutton(&summary, wxID_CANCEL);
        });
        // Filled by the second step through a reference, so it has to outlive that step and is
        // compared after the second Confirm.
        wxSize closedSize;
        script.Then("Update summary", [&closedSize](wxDialog& summary) {
            EXPECT_EQ(summary.GetPosition(), wxPoint(70, 80));
            closedSize = summary.GetClientSize();
            pressbutton(&summary, wxID_OK);
        });
        // The translations taken from another catalog replace those of this one.
        script.Then("Update summary", [](wxDialog& summary) {
            // The same two lists are passed as before; the kind alone turns "obsolete" into
            // "replaced" and changes the titles of the pages.
            EXPECT_EQ(xrc<wxStaticText>(summary, "items_count")->GetLabel(), "(3 new, 1 replaced)");
            auto* notebook = xrc<wxNotebook>(summary, "notebook");
            EXPECT_EQ(notebook->GetPageText(0), "New translations");
            EXPECT_EQ(notebook->GetPageText(1), "Replaced translations");
            pressbutton(&summary, wxID_OK);
        });
        MergeSummary* summary = MergeSummary::Get();
        ASSERT_NE(summary, nullptr);
        const wxArrayString added = wxSplit("first;second;third", ';');
        const wxArrayString gone(1, "gone");
        EXPECT_FALSE(summary->Confirm(nullptr, MergeSummaryKind::Update, added, gone));
        const wxConfigBase& cfg = *wxConfigBase::Get();
        EXPECT_EQ(cfg.Read("/lexaro/summary_pos_x", -1L), 70);
        EXPECT_EQ(cfg.Read("/lexaro/summary_pos_y", -1L), 80);
        // The step set the outer size, whereas the client size is compared, so the numbers 420 and
        // 330 are not expected here. The keys are read before the second Confirm, whose dialog may
        // write them again when it closes.
        const wxSize stored(cfg.Read("/lexaro/summary_pos_w", -1L),
                            cfg.Read("/lexaro/summary_pos_h", -1L));
        EXPECT_TRUE(summary->Confirm(nullptr, MergeSummaryKind::Update, added, gone));
        EXPECT_EQ(closedSize, stored);
        EXPECT_TRUE(summary->Confirm(nullptr, MergeSummaryKind::Inclusion, added, gone));
        // Three entries and no others also mean that no message box came up in between. The
        // dialog's title is the same for both kinds.
        EXPECT_EQ(script.shown, (std::vector<wxString>(3, "Update summary")));
    });
}

TEST(ProgressWindow, DisablesTheOtherWindowsUntilItGoesAndCancelStaysSet) {
    ConfigFolder folder;
    runapplication({}, [] {
        {
            // The inner block ends the life of this object. What it does on its way out, enabling
            // the main window and storing its place, is checked after the block.
            std::unique_ptr<ProgressInfo> progress = ProgressInfo::Create();
            // Create returns the general interface, and the dialog can be reached only through the
            // class behind it.
            auto* window = dynamic_cast<ProgressWindow*>(progress.get());
            ASSERT_NE(window, nullptr);
            ProgressDlg* dialog = window->GetDialog();
            EXPECT_TRUE(dialog->IsShown());
            EXPECT_FALSE(g_frame->IsEnabled());
            progress->SetTitle("Updating catalog...");
            EXPECT_EQ(dialog->GetTitle(), "Updating catalog...");
            progress->UpdateMessage("Scanning files...");
            auto* info = xrc<wxStaticText>(*dialog, "info");
            EXPECT_EQ(info->GetLabel(), "Scanning files...");
            // A longer message, as the German one of the merge, shows whole.
            const wxSize before = dialog->GetSize();
            // The text is split before "ft" because a hexadecimal escape takes in all hex digits
            // that follow it, and f is one of them.
            progress->UpdateMessage(
                wxString::FromUTF8("Die Unterschiede werden zusammengef\xC3\xBChrt und "
                                   "noch einmal gepr\xC3\xBC"
                                   "ft..."));
            // The new layout has to take effect before the sizes are compared.
            settle();
            EXPECT_GE(info->GetSize().x, info->GetBestSize().x);
            EXPECT_GE(dialog->GetSize().x, before.x);
            progress->UpdateMessage("Short");
            // After a short message the dialog is still at least as wide as it was before the long
            // one.
            EXPECT_GE(dialog->GetSize().x, before.x);
            auto* gauge = xrc<wxGauge>(*dialog, "progress");
            progress->SetGaugeMax(40);
            progress->UpdateGauge(16);
            // The gauge adds up its steps: 16 and 16 give 32. A third step would make 48, which is
            // held at the maximum of 40.
            progress->UpdateGauge(16);
            EXPECT_EQ(gauge->GetValue(), 32);
            progress->UpdateGauge(16);
            EXPECT_EQ(gauge->GetValue(), 40);
            // The argument is the new position, not a step: 40 becomes 5.
            progress->ResetGauge(5);
            EXPECT_EQ(gauge->GetValue(), 5);
            EXPECT_FALSE(progress->Cancelled());
            // The button just sets a flag that the running work can ask for. The window stays, and
            // its button is disabled, so it cannot be pressed twice.
            pressbutton(dialog, wxID_CANCEL);
            EXPECT_TRUE(progress->Cancelled());
            EXPECT_FALSE(dialog->FindWindow(wxID_CANCEL)->IsEnabled());
            // Moved as the last act in the block, so the place stored when the object goes must be
            // this one.
            dialog->Move(90, 60);
        }
        EXPECT_TRUE(g_frame->IsEnabled());
        const wxConfigBase& cfg = *wxConfigBase::Get();
        EXPECT_EQ(cfg.Read("/lexaro/progress_pos_x", -1L), 90);
        EXPECT_EQ(cfg.Read("/lexaro/progress_pos_y", -1L), 60);
    });
}

} // namespace

#include "tests/translation/editor/toolmain.h"
