// The standard editing keys belong to the focused text field or cell editor, not to the main
// frame's shortcuts that every tool window shares: Ctrl+A selects the field's text and opens no
// statistics, Ctrl+X, Ctrl+V and Delete edit the text of a grid's cell editor. Each case runs
// without a window manager, where the keyboard goes to the window under the mouse, and under
// openbox, where it goes to the active window.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "cmn/core/cmnids.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/windowmanager.h"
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

void editingkeysinacelleditor() {
    TipsDocument* doc = examplewithstatistics();
    choose(ID_INPUT);
    auto* input = dynamic_cast<InputFrame*>(doc->ToolWindow(idInputWindow));
    ASSERT_NE(input, nullptr);
    CmnGrid* grid = input->GetGrid();
    const wxString name = grid->GetCellValue(0, 0);
    ASSERT_GT(name.length(), 2u);
    const wxString secondName = grid->GetCellValue(1, 0);
    input->Raise();
    settle();
    click(grid->GetGridWindow());
    grid->SetGridCursor(0, 0);
    grid->EnableCellEditControl();
    settle();
    auto* editor = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
    ASSERT_NE(editor, nullptr);
    pointat(editor);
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

TEST(EditingKeys, CtrlASelectsAllInAnOptionsField) {
    ConfigFolder folder;
    runapplication({}, ctrlainanoptionsfield);
}

TEST(EditingKeys, TheEditingKeysEditACellEditor) {
    ConfigFolder folder;
    runapplication({}, editingkeysinacelleditor);
}

class UnderAWindowManager : public testing::Test {
protected:
    void SetUp() override {
        if (!manager.Running())
            GTEST_SKIP() << "openbox is not installed";
    }

    WindowManager manager;
    ConfigFolder folder;
};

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
