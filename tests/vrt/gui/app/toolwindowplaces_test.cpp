// Where the windows open and how much they show: a new tool window opens at its stored place, or
// a step down and right of an open tool window that stands there, so that it hides none; the log
// window shows its lines whole. Pictures of both go to $PELLARO_SCREENSHOT.
#include <gtest/gtest.h>

#include <set>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnlogwindow.h"
#include "cmn/gui/tools/toolframe.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

wxFrame* toolwindow(TipsDocument* doc, int id) {
    return dynamic_cast<wxFrame*>(doc->ToolWindow(id));
}

TEST(ToolWindowPlaces, NewToolWindowsCascadeFromTheirStoredPlace) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        const std::vector<std::pair<int, int>> commands{{ID_OPTIONS, idOptionsWindow},
                                                        {ID_INPUT, idInputWindow},
                                                        {ID_CONDITIONS, idConditionsWindow},
                                                        {ID_STATISTICS, idStatisticsWindow},
                                                        {ID_POOLING, idPoolingWindow}};
        std::vector<wxPoint> places;
        for (const auto& [command, id] : commands) {
            choose(command);
            wxFrame* frame = toolwindow(doc, id);
            ASSERT_NE(frame, nullptr) << command;
            places.push_back(frame->GetScreenPosition());
        }
        settle();
        savescreenshot(wxRect(0, 0, 1280, 1024), "toolwindows-cascaded");
        // Each window a step down and right of the one before, the first at the stored place.
        EXPECT_EQ(places[0], wxPoint(100, 50));
        for (size_t i = 1; i < places.size(); ++i)
            EXPECT_EQ(places[i], places[i - 1] + wxPoint(30, 30)) << i;
        // A place is free again once its window closed.
        toolwindow(doc, idInputWindow)->Close();
        settle();
        choose(ID_OVERBETTING);
        ASSERT_NE(toolwindow(doc, idOverbettingWindow), nullptr);
        EXPECT_EQ(toolwindow(doc, idOverbettingWindow)->GetScreenPosition(), places[1]);
        doc->Modify(false);
    });
}

TEST(ToolWindowPlaces, TheLogShowsItsLinesWhole) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        choose(ID_CALCULATE);
        runloopuntil([doc] { return !doc->strCalculationTime.empty(); });
        choose(ID_SHOW_LOG);
        LogFrame* log = wxGetApp().GetLogWindow()->GetFrame();
        ASSERT_NE(log, nullptr);
        ASSERT_TRUE(log->IsShown());
        settledpicture(log);
        savescreenshot(log->GetScreenRect(), "log");
        const wxTextCtrl* text = log->Text();
        const wxArrayString lines = wxStringTokenize(text->GetValue(), "\n");
        ASSERT_GE(lines.size(), 5u);
        const wxSize room = text->GetClientSize();
        for (const wxString& line : lines)
            EXPECT_LT(text->GetTextExtent(line).x, room.x) << line;
        EXPECT_GT(room.y, static_cast<int>(lines.size() + 2) * text->GetCharHeight());
        doc->Modify(false);
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
