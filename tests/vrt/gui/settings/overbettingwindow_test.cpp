// The over- and underbetting window under Xvfb: the chances and counts after follow every move,
// "All" sets every match and colours the rows, Cancel stores nothing, and an applied value
// reaches the tips of the next calculation.
#include <gtest/gtest.h>

#include <wx/stattext.h>

#include "cmn/core/cmnids.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/settings/overbettingframe.h"

namespace {

// Start configuration for the test that compares exact tip counts after a calculation. It has to
// be stored before the application starts.
const char* fixedStartConfig = "Version=2200\nSettings=16535\n";

// The example with 100 lines and match 1 at 50%, 30%, 20%.
TipsDocument* openexample() {
    manager()->OpenExample();
    auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
    doc->iRounds = 2;
    doc->iUnsuccessfulTries = 3;
    doc->iLines = 100;
    // The match data is resized after the number of lines has changed and before match 1 is filled
    // in.
    doc->ResizeMatchLines();
    // The pair holds the first and the last chance in tenths of a percent; the middle one is what
    // is left of 1000: 1000 - 500 - 200 = 300, or 30%.
    doc->aMatches[0].aiChance = {500, 200};
    doc->aMatches[0].ApplyOverbetting();
    // Comes last, because the counts depend on the lines and chances set above.
    doc->RecountAfterLoad();
    return doc;
}

// Gives null if the window is missing or of another class, so a test can assert on the panel
// before it uses it.
OverbettingPanel* overbettingof(TipsDocument* doc) {
    choose(ID_OVERBETTING);
    auto* frame = dynamic_cast<OverbettingFrame*>(doc->ToolWindow(idOverbettingWindow));
    return frame ? frame->GetPanel() : nullptr;
}

// Columns 8 to 10 hold the three chances after the move, columns 11 to 13 the counts of lines that
// result from them.
std::vector<wxString> after(const OverbettingPanel* panel, int row) {
    std::vector<wxString> texts;
    for (int column = 8; column < 14; ++column)
        texts.push_back(panel->Text(row, column)->GetLabel());
    return texts;
}

TEST(OverbettingWindow, TheFiguresAfterFollowTheSlidersAndAllColoursEveryRow) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        OverbettingPanel* panel = overbettingof(doc);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetParent()->GetLabel(),
                  doc->GetUserReadableName() + ": Over- and Underbetting");
        EXPECT_EQ(after(panel, 0),
                  (std::vector<wxString>{"50.0%", "30.0%", "20.0%", "50", "30", "20"}));
        // With the switch off the rows are disabled, yet the figures follow the sliders.
        EXPECT_FALSE(panel->Slider(0)->IsEnabled());
        // The counts have to add up to the 100 lines. 66.8, 26.6 and 6.6 rounded one by one would
        // give 67 + 27 + 7 = 101, so the last count is 6.
        moveslider(panel->Slider(0), 10);
        EXPECT_EQ(after(panel, 0),
                  (std::vector<wxString>{"66.8%", "26.6%", "6.6%", "67", "27", "6"}));
        // A raised chance is shown in red; the rows lowered to -3 below turn blue.
        EXPECT_EQ(panel->Text(0, 8)->GetForegroundColour(), wxColour(255, 0, 0));
        // Button 2 is Apply: the move enables it, and in the next test it is disabled again after
        // the values are stored.
        EXPECT_TRUE(panel->GetButton(2)->IsEnabled());
        // The slider of the extra row moves those of all the matches, including row 0, which stood
        // at 10.
        moveslider(panel->Slider(OverbettingPanel::allRow), -3);
        for (int row = 0; row < OverbettingPanel::rowCount; ++row) {
            EXPECT_EQ(panel->Slider(row)->GetValue(), -3) << row;
            EXPECT_EQ(panel->Text(row, 11)->GetForegroundColour(), wxColour(0, 0, 255)) << row;
        }
        // Cancel stores nothing.
        pressbutton(panel, wxID_CANCEL);
        settle();
        EXPECT_EQ(doc->ToolWindow(idOverbettingWindow), nullptr);
        // Row 0 was moved to 10 and then to -3, yet the document still has 0.
        EXPECT_EQ(doc->aMatches[0].iOverbetting, 0);
        EXPECT_FALSE(doc->bOverbetting);
        doc->Modify(false);
    });
}

TEST(OverbettingWindow, AnAppliedValueReachesTheNextCalculation) {
    ConfigFolder folder;
    folder.Store(fixedStartConfig);
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        OverbettingPanel* panel = overbettingof(doc);
        // The switch is stored together with the values, and bOverbetting below shows it reached
        // the document.
        checkbox(panel->EnableBox(), true);
        moveslider(panel->Slider(0), 10);
        pressbutton(panel, ID_BUTTON_APPLY);
        EXPECT_TRUE(doc->bOverbetting);
        EXPECT_EQ(doc->aMatches[0].iOverbetting, 10);
        // Applying turns the figures shown in the window into the target counts of the match, with
        // the same rounding to 100 lines.
        EXPECT_EQ(doc->aMatches[0].aiTargetCount, (TipCounts{67, 27, 6}));
        EXPECT_FALSE(panel->GetButton(2)->IsEnabled());
        // Another row is changed so that the second apply has something to store; the single log
        // line is then not just the result of an empty apply.
        moveslider(panel->Slider(1), 2);
        pressbutton(panel, ID_BUTTON_APPLY);
        // The second apply writes no second line.
        EXPECT_EQ(logtext().Replace(": Over- and Underbetting changed", ""), 1u);
        choose(ID_CALCULATE);
        // The calculation goes on after the command has returned. The time it writes into the
        // document is taken as the sign that it is done, and the event loop has to run meanwhile.
        runloopuntil([doc] { return !doc->strCalculationTime.empty(); });
        EXPECT_EQ(doc->aMatches[0].aiTipCount, (TipCounts{67, 27, 6}));
        doc->Modify(false);
    });
}

// Return as the window's key handling gets it.
void pressreturn(wxWindow* panel) {
    // Builds the event by hand and gives it straight to the panel, so the result does not depend
    // on which control has the focus. ProcessEvent handles it before it returns, and the caller
    // can check at once.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_RETURN;
    key.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(key);
}

TEST(OverbettingWindow, ReturnAppliesAPendingChangeAndOtherwiseCloses) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        OverbettingPanel* panel = overbettingof(doc);
        moveslider(panel->Slider(2), 4);
        pressreturn(panel);
        EXPECT_EQ(doc->aMatches[2].iOverbetting, 4);
        EXPECT_NE(doc->ToolWindow(idOverbettingWindow), nullptr);
        // Button 0 is OK. Once nothing is pending its label carries the stars, and the next Return
        // closes the window.
        EXPECT_EQ(panel->GetButton(0)->GetLabel(), "* o&k *");
        pressreturn(panel);
        settle();
        EXPECT_EQ(doc->ToolWindow(idOverbettingWindow), nullptr);
        doc->Modify(false);
    });
}

TEST(OverbettingWindow, EveryControlFitsTheWindowOfTwentyMatches) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        doc->iMatches = 20;
        // Five-digit counts together with the minus signs of -10 in every row give long texts, and
        // twenty rows give a tall window.
        doc->iLines = 12345;
        doc->ResizeMatchLines();
        doc->RecountAfterLoad();
        OverbettingPanel* panel = overbettingof(doc);
        moveslider(panel->Slider(OverbettingPanel::allRow), -10);
        settle();
        EXPECT_EQ(clippedcontrols(panel), std::vector<wxString>{});
        doc->Modify(false);
    });
}

// As in the other option windows the first control takes the first focus: Space ticks "Enable"
// and closes nothing.
TEST(OverbettingWindow, OpensWithTheFocusOnItsFirstControl) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        OverbettingPanel* panel = overbettingof(doc);
        ASSERT_NE(panel, nullptr);
        wxWindow* frame = panel->GetParent();
        frame->Raise();
        settle();
        clickcorner(panel);
        // Waits for the focus to reach any control of the window, not the expected one, so that a
        // wrong control is named in the message below.
        runloopuntil([frame] {
            const wxWindow* focus = wxWindow::FindFocus();
            return focus && wxGetTopLevelParent(const_cast<wxWindow*>(focus)) == frame;
        });
        settle();
        const wxWindow* focus = wxWindow::FindFocus();
        EXPECT_EQ(focus, panel->EnableBox()) << (focus ? focus->GetLabel() : wxString("none"));
        press(WXK_SPACE);
        // Space on a focused OK or Cancel would have closed the window. The test must stop then,
        // since panel would no longer be valid in the next line.
        ASSERT_NE(doc->ToolWindow(idOverbettingWindow), nullptr);
        EXPECT_TRUE(panel->EnableBox()->GetValue());
        doc->Modify(false);
    });
}

// The window is as high as the rows of the document's matches and follows their number.
TEST(OverbettingWindow, TheWindowFitsTheRowsOfItsMatches) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        doc->iMatches = 4;
        doc->ResizeMatchLines();
        doc->RecountAfterLoad();
        OverbettingPanel* panel = overbettingof(doc);
        ASSERT_NE(panel, nullptr);
        wxWindow* frame = panel->GetParent();
        settle();
        // The height left between the lower edge of button 0 and that of the window; more than 60
        // pixels would mean empty space for rows that are not there.
        const auto spare = [panel, frame] {
            return frame->GetClientSize().y - panel->GetButton(0)->GetRect().GetBottom();
        };
        EXPECT_LE(spare(), 60);
        // Rows count from 0, so slider 3 belongs to the last of four matches, and the buttons have
        // to lie below it.
        EXPECT_GT(panel->GetButton(0)->GetPosition().y, panel->Slider(3)->GetRect().GetBottom());
        const int fourMatches = frame->GetClientSize().y;
        savescreenshot(frame, "overbetting-4-matches");
        doc->iMatches = 13;
        doc->ResizeMatchLines();
        doc->RecountAfterLoad();
        // The fields were changed directly in the document, so the open window has to be told to
        // take up the new number of rows.
        doc->RefreshToolWindows();
        settle();
        EXPECT_LE(spare(), 60);
        EXPECT_GT(panel->GetButton(0)->GetPosition().y, panel->Slider(12)->GetRect().GetBottom());
        // Nine rows are added from 4 to 13. Asking for more than eight slider heights leaves some
        // room for differences in layout.
        EXPECT_GT(frame->GetClientSize().y, fourMatches + 8 * panel->Slider(0)->GetSize().y);
        EXPECT_EQ(clippedcontrols(panel), std::vector<wxString>{});
        savescreenshot(frame, "overbetting-13-matches");
        doc->Modify(false);
    });
}

} // namespace

// The application class is set up without a main() of its own, as the one below belongs to the
// test runner.
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
