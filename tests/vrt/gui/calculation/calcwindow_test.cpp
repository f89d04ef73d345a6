// The calculation window with the example document under Xvfb: its commands and their items,
// its closing rules while a calculation runs, its layout, and a picture of a calculator's
// progress. The calculation itself is stood in for by the document's running flag.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include "cmn/gui/document/cmndocmanager.h"
#include "tests/gui/apprunner.h"
#include "vrt/calc/calcdriver.h"
#include "vrt/gui/calculation/calcframe.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

TipsDocument* openexample() {
    wxGetApp().GetDocManager()->OpenExample();
    return dynamic_cast<TipsDocument*>(wxGetApp().GetDocManager()->GetCurrentDocument());
}

CalculationFrame* openwindow(TipsDocument* doc) {
    auto* frame = new CalculationFrame(doc, 0, doc->GetDocumentWindow(), 7574, "", wxPoint(100, 50),
                                       wxSize(100, doc->bPooling ? 619 : 525));
    doc->pCalculationFrame = frame;
    frame->Show();
    return frame;
}

// The document counts as calculating, as during the calculate command.
void startcalculating(TipsDocument* doc) {
    doc->bCalculating = true;
    g_frame->pCalculatingDoc = doc;
}

void endcalculating(TipsDocument* doc) {
    doc->bCalculating = false;
    g_frame->pCalculatingDoc = nullptr;
}

void clicktool(CalculationFrame* frame, int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame->GetToolBar());
    frame->GetToolBar()->GetEventHandler()->ProcessEvent(command);
}

// "mt" per command: enabled in the main menu bar (m) and in the window's toolbar (t).
std::string itemstates(CalculationFrame* frame) {
    std::string states;
    for (int id : {7610, 7611, 7614, 7615, 7616}) {
        states += g_frame->GetMenuBar()->IsEnabled(id) ? '1' : '0';
        states += frame->GetToolBar()->GetToolEnabled(id) ? '1' : '0';
        states += ' ';
    }
    return states;
}

std::string requests(CalculationFrame* frame) {
    const CalculationRequests& r = frame->Requests();
    return std::string(r.frozen ? "F" : "-") + (r.noMoreRounds ? "N" : "-") +
           (r.noMoreRoundsByUser ? "U" : "-") + (r.stopRound ? "R" : "-") +
           (r.stopCalculation ? "S" : "-");
}

TEST(CalculationWindow, CommandsSetTheRequestsAndSwitchTheirItems) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        CalculationFrame* frame = openwindow(doc);
        startcalculating(doc);
        EXPECT_EQ(itemstates(frame), "11 00 11 11 11 ");
        EXPECT_FALSE(frame->GetToolBar()->GetToolEnabled(7612));
        EXPECT_FALSE(frame->GetToolBar()->GetToolEnabled(7613));
        // Each step through the menu (m) or the window's toolbar (t); the items and flags after.
        const struct {
            char from;
            int id;
            const char* items;
            const char* flags;
        } steps[] = {
            {'m', 7610, "00 11 00 00 00 ", "F----"},
            {'t', 7611, "11 00 11 11 11 ", "-----"},
            {'t', 7614, "11 00 00 00 11 ", "-NU--"},
            {'m', 7610, "00 11 00 00 00 ", "FNU--"},
            // "No more Rounds" stays off after thawing once it was asked for.
            {'m', 7611, "11 00 00 11 11 ", "-NU--"},
            {'m', 7615, "11 00 00 00 11 ", "-NUR-"},
            {'t', 7616, "11 00 00 00 00 ", "-NURS"},
        };
        for (const auto& step : steps) {
            if (step.from == 'm')
                choose(step.id);
            else
                clicktool(frame, step.id);
            EXPECT_EQ(itemstates(frame), step.items) << step.id;
            EXPECT_EQ(requests(frame), step.flags) << step.id;
        }
        // Closing by command is ignored while the calculation runs.
        clicktool(frame, 7612);
        EXPECT_EQ(doc->pCalculationFrame, frame);
        endcalculating(doc);
        frame->EndCommands();
        EXPECT_EQ(itemstates(frame), "00 00 00 00 00 ");
        EXPECT_TRUE(g_frame->GetMenuBar()->IsEnabled(7510));
        EXPECT_TRUE(frame->GetToolBar()->GetToolEnabled(7613));
        clicktool(frame, 7612);
        EXPECT_EQ(doc->pCalculationFrame, nullptr);
    });
}

TEST(CalculationWindow, ClosingWhileRunningBecomesAStopRequest) {
    ConfigFolder folder;
    runapplication({}, [] {
        MessageRecorder recorder;
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        CalculationFrame* frame = openwindow(doc);
        startcalculating(doc);
        // Frozen: no question, the window stays.
        frame->OnFreeze();
        EXPECT_FALSE(frame->Close());
        EXPECT_TRUE(recorder.messages.empty());
        frame->OnThaw();
        // No keeps the calculation going, Yes asks it to stop; the window stays either way.
        recorder.answers = {wxID_NO, wxID_YES};
        EXPECT_FALSE(frame->Close());
        EXPECT_FALSE(frame->Requests().stopCalculation);
        EXPECT_FALSE(frame->Close());
        EXPECT_TRUE(frame->Requests().stopCalculation);
        ASSERT_EQ(recorder.messages.size(), 2u);
        EXPECT_EQ(recorder.messages[0], "Do you really want to stop the calculation?");
        // Asked to stop already: a bell; a close that cannot be refused waits for the end.
        EXPECT_FALSE(frame->Close());
        frame->Close(true);
        EXPECT_EQ(doc->pCalculationFrame, frame);
        EXPECT_FALSE(frame->IsBeingDeleted());
        EXPECT_EQ(recorder.messages.size(), 2u);
        endcalculating(doc);
        frame->EndCommands();
        frame->Finish("time spent: 0:00:01,50", 0, 0, 1, 50);
        EXPECT_EQ(frame->GetTitleLabel()->GetLabel(),
                  "Finished the calculation! time spent: 0:00:01,50");
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(doc->pCalculationFrame, nullptr);
    });
}

TEST(CalculationWindow, TheLayoutFollowsTheDocument) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        const struct {
            int extraTries;
            bool pooling;
            int matches;
            std::array<int, 4> inForce;
            int clientHeight;
            int conditionsTop;
            int rowHeight;
            int histogramTop;
        } cases[] = {
            {0, false, 13, {0, 0, 0, 0}, 428, 60, 20, 60},
            {3, true, 2, {0, 0, 0, 0}, 522, 170, 20, 170},
            {1, false, 12, {1, 1, 1, 1}, 428, 70, 16, 70 + 4 * 16 + 5},
            // 21 levels reach below the boxes: the window grows.
            {0, false, 20, {0, 0, 0, 0}, 553, 50, 20, 50},
        };
        for (const auto& c : cases) {
            doc->iExtraTries = c.extraTries;
            doc->bPooling = c.pooling;
            doc->iMatches = c.matches;
            doc->aiCondInForce = c.inForce;
            CalculationFrame* frame = openwindow(doc);
            EXPECT_EQ(frame->HasExtraTriesGauge(), c.extraTries > 0);
            EXPECT_EQ(frame->HasPooledBox(), c.pooling);
            EXPECT_EQ(frame->GetClientSize().y, c.clientHeight) << c.matches;
            EXPECT_EQ(frame->GetConditionsTop(), c.conditionsTop);
            EXPECT_EQ(frame->GetRowHeight(), c.rowHeight);
            EXPECT_EQ(frame->GetHistogramTop(), c.histogramTop);
            EXPECT_EQ(frame->LevelRow(c.matches).name->GetLabel(),
                      wxString::Format("%d:", c.matches));
            if (c.matches + 1 < equalsLevels) {
                EXPECT_EQ(frame->LevelRow(c.matches + 1).name, nullptr);
            }
            frame->OnCloseCommand();
            EXPECT_EQ(doc->pCalculationFrame, nullptr);
        }
    });
}

int calculationwindows() {
    int count = 0;
    for (const wxWindow* window : wxTopLevelWindows)
        count += dynamic_cast<const CalculationFrame*>(window) ? 1 : 0;
    return count;
}

// The document closes while its finished windows are open, or right after one was closed and
// before the toolkit destroyed it; the windows go with it and touch nothing of it afterwards.
TEST(CalculationWindow, ClosingTheDocumentTakesItsWindowsAlong) {
    ConfigFolder folder;
    runapplication({}, [] {
        const struct {
            const char* order;
            bool retired;
            bool closedFirst;
        } cases[] = {
            {"the window open", false, false},
            {"a retired window and the current one open", true, false},
            {"the window closed just before", false, true},
        };
        for (const auto& c : cases) {
            TipsDocument* doc = openexample();
            ASSERT_NE(doc, nullptr) << c.order;
            CalculationFrame* retired = c.retired ? openwindow(doc) : nullptr;
            CalculationFrame* frame = openwindow(doc);
            if (retired) {
                retired->Hide();
                doc->SetRetiredCalculationFrame(retired);
            }
            frame->EndCommands();
            if (c.closedFirst) {
                frame->OnCloseCommand();
                EXPECT_EQ(doc->pCalculationFrame, nullptr) << c.order;
            }
            choose(wxID_CLOSE);
            ASSERT_TRUE(manager()->GetDocumentsVector().empty()) << c.order;
            wxTheApp->ProcessIdle();
            EXPECT_EQ(calculationwindows(), 0) << c.order;
        }
    });
}

// Fills the window from a first distribution of the example and keeps its picture.
TEST(CalculationWindow, ShowsTheProgressOfACalculator) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        doc->abCondEnabled[0] = true;
        doc->aiCondInForce[0] = 1;
        CalculationFrame* frame = openwindow(doc);
        const CalculationInput input = calculationinput(*doc, DriverSettings{});
        CalculationState state;
        DistributionCalculator calculator(input, state, *frame, 0);
        calculator.PrepareMatches();
        calculator.InitialDistribution();
        const DistributionCalculator best(calculator);
        calculator.SetBest(&best);
        frame->ShowProgress(calculator, 0, 1, 6);
        frame->ShowTries(1234);
        EXPECT_EQ(frame->GetCurrentHeading()->GetLabel(), "Current Round: 1");
        EXPECT_EQ(frame->GetBestHeading()->GetLabel(), "best so far: Round 1");
        EXPECT_EQ(frame->GetDifferenceText()->GetLabel(), "Difference: 0");
        EXPECT_TRUE(frame->LevelRow(0).currentText->GetLabel().EndsWith(" *"));
        frame->Raise();
        frame->Update();
        wxTheApp->Yield(true);
        wxMilliSleep(300);
        wxTheApp->Yield(true);
        const wxRect rect = frame->GetScreenRect();
        wxBitmap bitmap(rect.GetSize());
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
        memory.SelectObject(wxNullBitmap);
        if (const char* path = getenv("PELLARO_CALCWINDOW_PICTURE"))
            bitmap.SaveFile(path, wxBITMAP_TYPE_PNG);
        frame->OnCloseCommand();
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
