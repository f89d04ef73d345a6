// The calculate command under Xvfb: the example document is calculated through the main
// frame's command, the frame is locked meanwhile, the calculation window's commands reach the
// running calculation, the limits are checked first, the window's title names the settings for
// testing, and memory that cannot be had ends the program. The fixed random start (bit 2 of
// "Settings") makes every calculation repeat itself.
#include <gtest/gtest.h>

#include <cstdio>

#include <wx/animate.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/regex.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/tools/moreoptions.h"
#include "tests/allocationfault.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "vrt/gui/calculation/calcframe.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/settings/optionsframe.h"

namespace {

constexpr int ID_FREEZE = 7610;
constexpr int ID_THAW = 7611;
constexpr int ID_STOP_CALCULATION = 7616;
constexpr int ID_NO_PROGRESS = 7681;
constexpr int ID_OPTIONS_OK = 7592;
constexpr int ID_OPTIONS_LINES = 7597;

const char* fixedStartConfig = "Version=2200\nSettings=16535\n";

TipsDocument* openexample() {
    CmnDocManager* manager = wxGetApp().GetDocManager();
    manager->OpenExample();
    auto* doc = dynamic_cast<TipsDocument*>(manager->GetCurrentDocument());
    doc->iRounds = 4;
    doc->iUnsuccessfulTries = 3;
    return doc;
}

std::vector<std::vector<unsigned char>> tipsof(const TipsDocument* doc) {
    std::vector<std::vector<unsigned char>> tips;
    for (int m = 0; m < doc->iMatches; ++m) {
        const auto& column = doc->aMatches[m].pcTips;
        tips.emplace_back(column.begin(), column.begin() + doc->iLines);
    }
    return tips;
}

// Calls `step` from the event loop while the document calculates, until it returns true.
class DuringCalculation : public wxTimer {
public:
    DuringCalculation(const TipsDocument* doc, std::function<bool()> step)
        : doc(doc), step(std::move(step)) {
        Start(5);
    }
    void Notify() override {
        if (!done && doc->bCalculating) {
            done = step();
        }
    }
    bool done = false;

private:
    const TipsDocument* doc;
    std::function<bool()> step;
};

TEST(Calculate, TheExampleIsCalculatedWhileTheFrameIsLocked) {
    ConfigFolder folder;
    folder.Store(fixedStartConfig);
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(
            g_frame->GetMenuBar()->FindItem(ID_CALCULATE)->GetItemLabel().Contains("Ctrl+B"));
        bool sawLock = false;
        DuringCalculation during(doc, [&] {
            sawLock = g_frame->pCalculatingDoc == doc && g_frame->GetNeutralizeCount() > 0 &&
                      enabled(ID_FREEZE) && !enabled(ID_INPUT) &&
                      doc->pCalculationFrame->GetAnimation()->IsPlaying();
            // Another calculation is refused while this one runs.
            choose(ID_CALCULATE);
            return true;
        });
        pointat(g_frame);
        wxUIActionSimulator().Char('B', wxMOD_CONTROL);
        runloopuntil([doc] { return !doc->strCalculationTime.empty(); });
        EXPECT_TRUE(during.done);
        EXPECT_TRUE(sawLock);
        EXPECT_FALSE(doc->bCalculating);
        EXPECT_EQ(g_frame->pCalculatingDoc, nullptr);
        EXPECT_EQ(g_frame->GetNeutralizeCount(), 0);
        EXPECT_TRUE(enabled(ID_CALCULATE));
        ASSERT_NE(doc->pCalculationFrame, nullptr);
        // The hundredths stand behind the decimal point, as every other number.
        EXPECT_TRUE(wxRegEx("^time spent: [0-9]+:[0-9]{2}:[0-9]{2}\\.[0-9]{2}$")
                        .Matches(doc->strCalculationTime))
            << doc->strCalculationTime;
        EXPECT_FALSE(doc->pCalculationFrame->GetAnimation()->IsPlaying());
        EXPECT_TRUE(doc->pCalculationFrame->GetTitleLabel()->GetLabel().StartsWith(
            "Finished the calculation! time spent: "));
        const wxString log = logtext();
        EXPECT_TRUE(log.Contains("Start of the calculation of the distribution"));
        EXPECT_TRUE(log.Contains("End of calculation, time spent: "));
        for (int m = 0; m < doc->iMatches; ++m) {
            const Match& match = doc->aMatches[m];
            EXPECT_EQ(match.aiTipCount, match.aiTargetCount) << m;
        }
        EXPECT_TRUE(doc->IsModified());
        doc->Modify(false);
    });
}

TEST(Calculate, ASecondCalculationBringsNoImprovement) {
    ConfigFolder folder;
    folder.Store(fixedStartConfig);
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        choose(ID_CALCULATE);
        const auto first = tipsof(doc);
        MessageRecorder recorder;
        choose(ID_CALCULATE);
        EXPECT_TRUE(logtext().Contains("Calculation brought no improvement."));
        EXPECT_EQ(tipsof(doc), first);
        doc->Modify(false);
    });
}

TEST(Calculate, TheWindowsCommandsReachTheRunningCalculation) {
    ConfigFolder folder;
    folder.Store(fixedStartConfig);
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        doc->iRounds = 1000;
        doc->iUnsuccessfulTries = 100;
        bool frozen = false;
        bool thawed = false;
        DuringCalculation during(doc, [&] {
            choose(ID_FREEZE);
            frozen = doc->pCalculationFrame->Requests().frozen && !enabled(ID_FREEZE) &&
                     enabled(ID_THAW);
            choose(ID_THAW);
            thawed = !doc->pCalculationFrame->Requests().frozen && enabled(ID_FREEZE);
            choose(ID_STOP_CALCULATION);
            return true;
        });
        choose(ID_CALCULATE);
        EXPECT_TRUE(frozen);
        EXPECT_TRUE(thawed);
        EXPECT_LT(doc->calculation.round, 1000);
        EXPECT_TRUE(logtext().Contains("End of calculation"));
        doc->Modify(false);
    });
}

// With the fixed random start in force, the user ticks "Show no progress" on the More Options'
// calculation page, asks for 3000 lines in the Options window and calculates: the window's title
// asks for patience and names both settings for testing.
TEST(Calculate, TheTitleNamesTheSettingsForTesting) {
    ConfigFolder folder;
    folder.Store(fixedStartConfig);
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        choose(ID_MORE_OPTIONS);
        MoreOptionsFrame* more = g_frame->pMoreOptionsFrame;
        ASSERT_NE(more, nullptr);
        checkbox(control<wxCheckBox>(more, ID_NO_PROGRESS), true);
        pressbutton(more->GetNotebook()->GetButtonPage(1), ID_BUTTON_OK);
        choose(ID_OPTIONS);
        auto* options = dynamic_cast<OptionsFrame*>(doc->ToolWindow(idOptionsWindow));
        ASSERT_NE(options, nullptr);
        type(options, ID_OPTIONS_LINES, "3000");
        pressbutton(options, ID_OPTIONS_OK);
        ASSERT_EQ(doc->iLines, 3000);
        wxString title;
        DuringCalculation during(doc, [&] {
            const wxStaticText* label = doc->pCalculationFrame->GetTitleLabel();
            title = label->GetLabel();
            EXPECT_GE(label->GetSize().x, label->GetTextExtent(title).x) << "the title is cut";
            choose(ID_STOP_CALCULATION);
            return true;
        });
        pointat(g_frame);
        wxUIActionSimulator().Char('B', wxMOD_CONTROL);
        runloopuntil([doc] { return !doc->strCalculationTime.empty(); });
        EXPECT_EQ(title.utf8_string(),
                  "Calculating 3,000 lines - please have patience! Test mode (random "
                  "generator, progress display)");
        doc->Modify(false);
    });
}

struct LimitCase {
    const char* what;
    int lines;
    int matchesWithChances;
    const char* message;
};

TEST(Calculate, TheLimitsAreCheckedFirst) {
    ConfigFolder folder;
    folder.Store(fixedStartConfig);
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        const LimitCase cases[] = {
            {"too many lines", 10001, 12,
             "The maximum number of lines allowed for calculation is 10,000."},
            {"one match with chances", 50, 1,
             "I cannot calculate the distribution because there are\nnot enough matches with "
             "specified chances or odds."},
        };
        for (const auto& c : cases) {
            doc->iLines = c.lines;
            doc->iMatchesWithChances = c.matchesWithChances;
            MessageRecorder recorder;
            choose(ID_CALCULATE);
            ASSERT_EQ(recorder.messages.size(), 1u) << c.what;
            EXPECT_EQ(recorder.messages[0], c.message);
            EXPECT_EQ(doc->pCalculationFrame, nullptr) << c.what;
        }
    });
}

TEST(Calculate, FewMatchesWithChancesAreConfirmedFirst) {
    ConfigFolder folder;
    folder.Store(fixedStartConfig);
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        doc->iMatchesWithChances = 2;
        doc->iMatches = 5;
        MessageRecorder recorder;
        recorder.answers = {wxID_NO};
        choose(ID_CALCULATE);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_TRUE(recorder.messages[0].StartsWith(
            "Chances or odds of only 2 of 5 matches are specified."));
        EXPECT_TRUE(recorder.messages[0].EndsWith("Calculate nevertheless?"));
        EXPECT_EQ(doc->pCalculationFrame, nullptr);
    });
}

TEST(Calculate, PoolingThatCannotBeUsedIsReportedBeforeCalculating) {
    ConfigFolder folder;
    folder.Store(fixedStartConfig);
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        doc->bPooling = true;
        doc->bPoolingActive = false;
        MessageRecorder recorder;
        recorder.answers = {wxID_NO};
        choose(ID_CALCULATE);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_TRUE(recorder.messages[0].StartsWith("Entries for 'Pooling' cannot be utilized."));
        EXPECT_EQ(doc->pCalculationFrame, nullptr);
    });
}

// The empty tips of the pooled matches cannot be distributed when the floating matches change
// behind the pooling's back; without an earlier distribution that fits, the calculation ends.
TEST(Calculate, AnAbortedCalculationSaysSo) {
    ConfigFolder folder;
    folder.Store(fixedStartConfig);
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        for (int m = 3; m < 8; ++m)
            doc->aMatches[m].bPooled = true;
        doc->bPooling = true;
        doc->iFloatingMatches = 2;
        doc->RecountAfterLoad();
        doc->iFloatingMatches = 1;
        const auto before = tipsof(doc);
        MessageRecorder recorder;
        choose(ID_CALCULATE);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_TRUE(recorder.messages[0].StartsWith("Calculation aborted:"));
        const wxString log = logtext();
        EXPECT_TRUE(log.Contains("Calculation aborted, time spent: "));
        EXPECT_FALSE(log.Contains("End of calculation"));
        EXPECT_TRUE(doc->pCalculationFrame->GetTitleLabel()->GetLabel().StartsWith(
            "Calculation aborted, time spent: "));
        EXPECT_EQ(tipsof(doc), before);
        doc->Modify(false);
    });
}

// Writes the text of every message box to standard error, where the test of a program that ends
// reads it, and answers a question with Yes.
class MessagesToStderr : public wxModalDialogHook {
public:
    MessagesToStderr() { Register(); }

protected:
    int Enter(wxDialog* dialog) override {
        auto* message = dynamic_cast<wxMessageDialogBase*>(dialog);
        if (!message)
            return wxID_NONE;
        std::fprintf(stderr, "%s\n", message->GetMessage().utf8_str().data());
        return (message->GetMessageDialogStyle() & wxYES_NO) ? wxID_YES : wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// The pooled matches' empty tips are calculated on a temporary document whose tip columns cannot
// be had: the user is told and the program ends.
TEST(Calculate, NoMemoryForThePooledMatchesEndsTheProgramWithAMessage) {
    // The calculation's windows must not share the test's connection to the display.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ConfigFolder folder;
    folder.Store(fixedStartConfig);
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        // An odd number of lines: only tip columns take that many bytes.
        constexpr int lines = 613;
        doc->iLines = lines;
        ASSERT_TRUE(doc->ResizeMatchLines());
        for (int m = 3; m < 8; ++m)
            doc->aMatches[m].bPooled = true;
        doc->bPooling = true;
        doc->iFloatingMatches = 2;
        doc->RecountAfterLoad();
        ASSERT_TRUE(doc->bPoolingActive);
        EXPECT_EXIT(
            {
                const MessagesToStderr messages;
                // The display keeps the focus on the test's own frame: the main frame of the
                // process that is to end is made the active window by hand.
                wxGetApp().GetWindowMenuManager()->ActivateFrame(g_frame);
                const AllocationFault fault(lines);
                choose(ID_CALCULATE);
            },
            testing::ExitedWithCode(1),
            "Fatal error: \na memory allocation failed.\nProgram aborted.");
        doc->Modify(false);
    });
}

// A picture of the calculation window in the middle of a run, for looking at.
TEST(Calculate, ScreenshotOfTheWindowMidRun) {
    ConfigFolder folder;
    folder.Store(fixedStartConfig);
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        doc->iRounds = 6;
        int shots = 0;
        DuringCalculation during(doc, [&] {
            CalculationFrame* frame = doc->pCalculationFrame;
            if (doc->calculation.round < 2) {
                return false;
            }
            frame->Update();
            wxClientDC source(frame);
            const wxSize size = frame->GetClientSize();
            wxBitmap bitmap(size);
            wxMemoryDC target(bitmap);
            target.Blit(0, 0, size.x, size.y, &source, 0, 0);
            target.SelectObject(wxNullBitmap);
            const char* path = getenv("PELLARO_SCREENSHOT");
            if (path != nullptr)
                bitmap.SaveFile(path, wxBITMAP_TYPE_PNG);
            ++shots;
            return true;
        });
        choose(ID_CALCULATE);
        EXPECT_EQ(shots, 1);
        doc->Modify(false);
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
