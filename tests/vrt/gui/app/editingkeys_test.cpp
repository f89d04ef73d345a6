// The standard editing keys belong to the focused text field or cell editor, not to the main
// frame's shortcuts that every tool window shares: Ctrl+A selects the field's text and opens no
// statistics, Ctrl+X, Ctrl+V and Delete edit the text of a grid's cell editor. Each case runs
// without a window manager, where the keyboard goes to the window under the mouse, and under
// openbox, where it goes to the active window.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/windowmenu.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/underwindowmanager.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/grids/inputframe.h"
#include "vrt/gui/settings/optionsframe.h"

namespace {

constexpr int ID_ROUNDS = 7602;

// Puts the keyboard focus into the text field as a user does, with a click.
void focusfield(wxFrame* frame, wxTextCtrl* field) {
    frame->Raise();
    settle();
    click(field);
    field->SetFocus();
    settle();
}

bool selectsall(const wxTextCtrl* field) {
    long from = -1;
    long to = -1;
    field->GetSelection(&from, &to);
    return from == 0 && to == field->GetLastPosition() && to > 0;
}

wxString clipboardtext() {
    wxTextDataObject data;
    if (wxTheClipboard->Open()) {
        wxTheClipboard->GetData(data);
        wxTheClipboard->Close();
    }
    return data.GetText();
}

// The example's calculated lines let Ctrl+A open the statistics as long as no field takes it.
TipsDocument* examplewithstatistics() {
    TipsDocument* doc = openexample();
    EXPECT_TRUE(enabled(ID_STATISTICS));
    return doc;
}

void ctrlainanoptionsfield() {
    TipsDocument* doc = examplewithstatistics();
    choose(ID_OPTIONS);
    auto* frame = dynamic_cast<OptionsFrame*>(doc->ToolWindow(idOptionsWindow));
    ASSERT_NE(frame, nullptr);
    auto* field = control<wxTextCtrl>(frame, ID_ROUNDS);
    focusfield(frame, field);
    ASSERT_EQ(wxWindow::FindFocus(), field);
    field->SetInsertionPointEnd();
    press('a', wxMOD_CONTROL);
    EXPECT_TRUE(selectsall(field)) << field->GetStringSelection();
    EXPECT_EQ(doc->ToolWindow(idStatisticsWindow), nullptr);
    EXPECT_EQ(wxWindow::FindFocus(), field);
}

InputFrame* openinput(const TipsDocument* doc) {
    choose(ID_INPUT);
    return dynamic_cast<InputFrame*>(doc->ToolWindow(idInputWindow));
}

// The editor of the row's name, opened in the raised window with the keyboard on it; null when
// it does not take the keyboard.
wxTextCtrl* openeditor(InputFrame* input, int row) {
    CmnGrid* grid = input->GetGrid();
    input->Raise();
    settle();
    click(grid->GetGridWindow());
    grid->SetGridCursor(row, 0);
    grid->EnableCellEditControl();
    settle();
    auto* editor = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
    if (editor)
        pointat(editor);
    return editor;
}

void editingkeysinacelleditor() {
    TipsDocument* doc = examplewithstatistics();
    InputFrame* input = openinput(doc);
    ASSERT_NE(input, nullptr);
    CmnGrid* grid = input->GetGrid();
    const wxString name = grid->GetCellValue(0, 0);
    ASSERT_GT(name.length(), 2u);
    const wxString secondName = grid->GetCellValue(1, 0);
    wxTextCtrl* editor = openeditor(input, 0);
    ASSERT_NE(editor, nullptr);
    editor->SetInsertionPointEnd();
    press('a', wxMOD_CONTROL);
    EXPECT_TRUE(selectsall(editor)) << editor->GetStringSelection();
    EXPECT_EQ(doc->ToolWindow(idStatisticsWindow), nullptr);
    press('x', wxMOD_CONTROL);
    EXPECT_EQ(editor->GetValue(), "");
    EXPECT_EQ(clipboardtext(), name);
    press('v', wxMOD_CONTROL);
    EXPECT_EQ(editor->GetValue(), name);
    editor->SetInsertionPoint(0);
    press(WXK_DELETE);
    EXPECT_EQ(editor->GetValue(), name.Mid(1));
    EXPECT_TRUE(grid->IsCellEditControlShown());
    EXPECT_EQ(grid->GetCellValue(1, 0), secondName);
    // Ctrl+U is Freeze, which waits for a calculation: the field's own meaning of the key, erasing
    // the text before the cursor, is not the menu's.
    editor->ChangeValue("Hello World");
    editor->SetInsertionPoint(8);
    press('u', wxMOD_CONTROL);
    EXPECT_EQ(editor->GetValue(), "Hello World");
    EXPECT_TRUE(grid->IsCellEditControlShown());
    editor->ChangeValue(name);
    grid->DisableCellEditControl();
    EXPECT_EQ(grid->GetCellValue(0, 0), name);
}

// Back in a grid window from a window that a shortcut opened from a cell editor, the keyboard is
// on the grid again; Window > Next Window goes round from the grid windows too.
void shortcutsfromagridwindow() {
    TipsDocument* doc = openexample();
    InputFrame* input = openinput(doc);
    ASSERT_NE(input, nullptr);
    CmnGrid* grid = input->GetGrid();
    const wxString name = grid->GetCellValue(2, 0);
    wxTextCtrl* editor = openeditor(input, 2);
    ASSERT_NE(editor, nullptr);
    editor->ChangeValue("N");
    editor->SetInsertionPointEnd();
    press('d', wxMOD_CONTROL);
    wxFrame* conditions = dynamic_cast<wxFrame*>(doc->ToolWindow(idConditionsWindow));
    ASSERT_NE(conditions, nullptr);
    conditions->Raise();
    pointat(conditions);
    press(WXK_ESCAPE);
    ASSERT_EQ(doc->ToolWindow(idConditionsWindow), nullptr);
    input->Raise();
    pointat(grid->GetGridWindow());
    settle();
    wxWindow* focus = wxWindow::FindFocus();
    EXPECT_TRUE(focus && (focus == grid || grid->IsDescendant(focus)))
        << (focus ? focus->GetClassInfo()->GetClassName() : L"nothing");
    press('q');
    press(WXK_RETURN);
    EXPECT_FALSE(grid->IsCellEditControlShown());
    EXPECT_EQ(grid->GetCellValue(2, 0), "q");

    int nextWindow = 0;
    g_frame->Bind(
        wxEVT_MENU,
        [&nextWindow](wxCommandEvent& event) {
            ++nextWindow;
            event.Skip();
        },
        ID_WINDOW_NEXT);
    pointat(grid->GetGridWindow());
    press(',', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(nextWindow, 1);
    grid->SetCellValue(2, 0, name);
    doc->Modify(false);
}

TEST(EditingKeys, CtrlASelectsAllInAnOptionsField) {
    ConfigFolder folder;
    runapplication({}, ctrlainanoptionsfield);
}

TEST(EditingKeys, TheEditingKeysEditACellEditor) {
    ConfigFolder folder;
    runapplication({}, editingkeysinacelleditor);
}

TEST(EditingKeys, AfterAShortcutTheGridHasTheKeyboardAndTheWindowsGoRound) {
    ConfigFolder folder;
    runapplication({}, shortcutsfromagridwindow);
}

TEST_F(UnderAWindowManager, CtrlASelectsAllInAnOptionsFieldUnderOpenbox) {
    runapplication({}, ctrlainanoptionsfield);
}

TEST_F(UnderAWindowManager, TheEditingKeysEditACellEditorUnderOpenbox) {
    runapplication({}, editingkeysinacelleditor);
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
