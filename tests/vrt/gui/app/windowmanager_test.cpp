// The program under a window manager, which tells the toolkit the size of a frame's decorations
// only after the frame is shown, and takes them from a frame that is hidden: openbox runs on the
// test's display. Start, calculations and the print preview show no toolkit warnings, the
// preview opens at its full size, the format editor's status bar tells only of its own
// commands while the pointer passes the main frame's tools, and the main frame's Window menu,
// clicked while a tool window is active, acts on the tool window. Without openbox the tests are
// skipped.
#include <gtest/gtest.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/document/previewframe.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/toolkitwarnings.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/windowmanager.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/calculation/calcframe.h"
#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/formats/formatcanvas.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/formatids.h"

namespace {

WindowManager* windowManager = nullptr;

const char* fixedStartConfig = "Version=2200\nSettings=16535\n";

TipsDocument* openexample() {
    manager()->OpenExample();
    auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
    doc->iRounds = 2;
    doc->iUnsuccessfulTries = 2;
    return doc;
}

void calculate(TipsDocument* doc) {
    choose(ID_CALCULATE);
    settledpicture(doc->pCalculationFrame);
    doc->Modify(false);
}

class UnderAWindowManager : public testing::Test {
protected:
    void SetUp() override {
        if (!windowManager->Running())
            GTEST_SKIP() << "openbox is not installed";
        folder.Store(fixedStartConfig);
    }

    ConfigFolder folder;
};

TEST_F(UnderAWindowManager, StartCalculationsAndPreviewShowNoToolkitWarnings) {
    ToolkitWarnings warnings;
    runapplication({}, [&warnings] {
        settledpicture(g_frame);
        EXPECT_EQ(warnings.Take(), std::vector<std::string>{}) << "on start";
        TipsDocument* doc = openexample();
        // The second calculation hides the first one's window, and the third makes its window
        // after that.
        for (const char* step : {"first calculation", "second calculation", "third calculation"}) {
            calculate(doc);
            EXPECT_EQ(warnings.Take(), std::vector<std::string>{}) << step;
        }
        doc->pCalculationFrame->OnCloseCommand();
        choose(wxID_PREVIEW);
        ASSERT_NE(doc->pPreviewFrame, nullptr);
        settledpicture(doc->pPreviewFrame);
        EXPECT_EQ(warnings.Take(), std::vector<std::string>{}) << "preview";
    });
}

TEST_F(UnderAWindowManager, ThePreviewOpensAtItsFullSizeAfterTwoCalculations) {
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        calculate(doc);
        calculate(doc);
        doc->pCalculationFrame->OnCloseCommand();
        choose(wxID_PREVIEW);
        PreviewFrame* preview = doc->pPreviewFrame;
        ASSERT_NE(preview, nullptr);
        settledpicture(preview);
        EXPECT_GE(preview->GetSize().x, 600);
        EXPECT_GE(preview->GetSize().y, 650);
    });
}

// The window manager shows a frame only once it told its decorations; meanwhile a notebook laid
// out in a frame of no size makes GTK complain.
TEST_F(UnderAWindowManager, ToolWindowsOpenWithoutToolkitWarnings) {
    folder.Store("");
    ToolkitWarnings warnings;
    runapplication({}, [&warnings] {
        settledpicture(g_frame);
        warnings.Take();
        choose(ID_DEFAULT_CONDITIONS);
        ASSERT_NE(g_frame->pDefaultConditions, nullptr);
        settledpicture(g_frame->pDefaultConditions);
        EXPECT_EQ(warnings.Take(), std::vector<std::string>{}) << "default conditions";
        g_frame->pDefaultConditions->Close();
        settledpicture(g_frame);
        choose(wxID_NEW);
        auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        ASSERT_NE(doc, nullptr);
        for (const auto& [command, window] :
             {std::pair{ID_CONDITIONS, idConditionsWindow}, std::pair{ID_OPTIONS, idOptionsWindow},
              std::pair{ID_OVERBETTING, idOverbettingWindow},
              std::pair{ID_POOLING, idPoolingWindow}, std::pair{ID_INPUT, idInputWindow}}) {
            choose(command);
            auto* frame = dynamic_cast<wxWindow*>(doc->ToolWindow(window));
            ASSERT_NE(frame, nullptr) << command;
            settledpicture(frame);
            EXPECT_EQ(warnings.Take(), std::vector<std::string>{}) << command;
        }
        doc->Modify(false);
    });
}

// Edit › Conditions, the conditions window active, and the main frame's Window menu opened with a
// click, which makes the main frame active: the menu acts on the conditions window, which it
// checks, pages through and minimises.
TEST_F(UnderAWindowManager, TheWindowMenuClickedInTheMainFrameActsOnTheWindowWorkedIn) {
    folder.Store("");
    runapplication({}, [] {
        settledpicture(g_frame);
        choose(wxID_NEW);
        auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        ASSERT_NE(doc, nullptr);
        choose(ID_CONDITIONS);
        auto* conditions = dynamic_cast<ConditionsFrame*>(doc->ToolWindow(idConditionsWindow));
        ASSERT_NE(conditions, nullptr);
        wxMenuBar* bar = g_frame->GetMenuBar();
        conditions->Move(conditions->GetPosition().x, bar->GetScreenRect().GetBottom() + 60);
        settledpicture(conditions);
        clickcorner(conditions);
        WindowMenuManager& windows = *wxGetApp().GetWindowMenuManager();
        ASSERT_EQ(windows.GetActiveFrame(), conditions);

        const size_t window = static_cast<size_t>(bar->FindMenu("Window"));
        clickmenutitle(bar, window);
        EXPECT_TRUE(g_frame->IsActive());
        EXPECT_EQ(windows.GetActiveFrame(), conditions);
        EXPECT_TRUE(bar->IsChecked(ID_WINDOW_FIRST + windows.IndexOf(conditions)));
        EXPECT_FALSE(bar->IsChecked(ID_WINDOW_FIRST + windows.IndexOf(g_frame)));
        for (const int id : {ID_WINDOW_CLOSE, ID_WINDOW_PREVIOUS_TAB, ID_WINDOW_NEXT_TAB})
            EXPECT_TRUE(bar->IsEnabled(id)) << id;
        const int page = conditions->GetNotebook()->GetSelection();
        clickmenuitem(bar->FindItem(ID_WINDOW_NEXT_TAB));
        EXPECT_EQ(conditions->GetNotebook()->GetSelection(), page + 1);

        clickmenutitle(bar, window);
        clickmenuitem(bar->FindItem(ID_WINDOW_MINIMIZE));
        runloopuntil([conditions] { return conditions->IsIconized(); }, 30);
        EXPECT_TRUE(conditions->IsIconized());
        EXPECT_FALSE(g_frame->IsIconized());
        doc->Modify(false);
    });
}

// The format editor has menus and tools of its own: while the user works in it, the pointer on
// the main frame's tools tells of them in the main frame's status bar only, and on the editor's
// own tools in the editor's.
TEST_F(UnderAWindowManager, TheFormatEditorsStatusBarTellsOnlyOfItsOwnCommands) {
    folder.Store("");
    runapplication({}, [] {
        constexpr int translateTool = 7501;
        settledpicture(g_frame);
        choose(idFormatEditor);
        FormatEditorFrame* editor = g_frame->formatEditor;
        ASSERT_NE(editor, nullptr);
        editor->Move(g_frame->GetScreenRect().GetBottomLeft() + wxPoint(0, 40));
        settledpicture(editor);
        clickcorner(editor->canvas);
        ASSERT_EQ(wxGetApp().GetWindowMenuManager()->GetActiveFrame(), editor);

        hover(toolscreenrect(g_frame->GetToolBar(), translateTool));
        const wxString mainHelp = g_frame->GetToolBar()->GetToolLongHelp(translateTool);
        ASSERT_FALSE(mainHelp.empty());
        EXPECT_EQ(g_frame->GetStatusBar()->GetStatusText(0), mainHelp);
        EXPECT_NE(editor->GetStatusBar()->GetStatusText(0), mainHelp);
        EXPECT_EQ(wxGetApp().GetWindowMenuManager()->GetActiveFrame(), editor);

        hover(toolscreenrect(editor->GetToolBar(), idOpenFormat));
        EXPECT_EQ(editor->GetStatusBar()->GetStatusText(0),
                  editor->GetToolBar()->GetToolLongHelp(idOpenFormat));
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    WindowManager running;
    windowManager = &running;
    return RUN_ALL_TESTS();
}
