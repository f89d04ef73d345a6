// Every control of every window clicked with real pointer events, one family of windows per test:
// the program answers after each click, with bounded memory (tests/gui/controlwalk.h).
#include <gtest/gtest.h>

#include "cmn/core/cmnids.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlwalk.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/screengrab.h"
#include "vrt/gui/calculation/calcframe.h"
#include "vrt/gui/settings/optionsframe.h"

namespace {

constexpr int ID_DEFAULT_OPTIONS = 7454;

// The document's tool window of the command, opened by the command when it is not open.
std::function<wxWindow*()> toolwindow(int command, int window) {
    return [command, window]() -> wxWindow* {
        TipsDocument* doc = currentdocument();
        if (auto* frame = dynamic_cast<wxWindow*>(doc->ToolWindow(window));
            frame && !frame->IsBeingDeleted())
            return frame;
        return opentool<wxFrame>(doc, command, window);
    };
}

// Closes the documents' windows without applying what the walk changed and leaves the documents
// unmodified, so that the program ends without asking.
void forgetchanges() {
    MessageRecorder no;
    no.answers.assign(100, wxID_NO);
    for (wxDocument* doc : manager()->GetDocumentsVector()) {
        dynamic_cast<TipsDocument*>(doc)->CloseToolWindows();
        doc->Modify(false);
    }
    settle();
}

TEST(ControlWalk, OptionWindows) {
    ConfigFolder folder;
    runapplication({}, [] {
        ControlWalk walk;
        openexample();
        EXPECT_GE(walk.Walk("Options", toolwindow(ID_OPTIONS, idOptionsWindow)), 20);
        const auto defaults = []() -> wxWindow* {
            if (!g_frame->pDefaultOptionsFrame) {
                choose(ID_DEFAULT_OPTIONS);
                g_frame->pDefaultOptionsFrame->Raise();
                settle();
            }
            return g_frame->pDefaultOptionsFrame;
        };
        EXPECT_GE(walk.Walk("Default Options", defaults), 20);
        forgetchanges();
    });
}

TEST(ControlWalk, MainFrameAndItsToolbar) {
    ConfigFolder folder;
    runapplication({}, [] {
        ControlWalk walk;
        openexample();
        EXPECT_GE(walk.Walk("Main frame", [] { return g_frame; }), 10);
        forgetchanges();
    });
}

TEST(ControlWalk, DocumentWindows) {
    ConfigFolder folder;
    runapplication({}, [] {
        ControlWalk walk;
        openexample();
        walk.Walk("Input", toolwindow(ID_INPUT, idInputWindow));
        walk.Walk("Over-/Underbetting", toolwindow(ID_OVERBETTING, idOverbettingWindow));
        walk.Walk("Pooling", toolwindow(ID_POOLING, idPoolingWindow));
        walk.Walk("Standard Filter", toolwindow(ID_STANDARD_FILTER, idStandardFilterWindow));
        walk.Walk("Professional Filter",
                  toolwindow(ID_PROFESSIONAL_FILTER, idProfessionalFilterWindow));
        walk.Walk("Conditions", toolwindow(ID_CONDITIONS, idConditionsWindow));
        forgetchanges();
    });
}

TEST(ControlWalk, ResultWindows) {
    ConfigFolder folder;
    runapplication({}, [] {
        ControlWalk walk;
        openexample();
        walk.Walk("Calculation", []() -> wxWindow* {
            TipsDocument* doc = currentdocument();
            if (!doc->pCalculationFrame) {
                doc->iRounds = 1;
                choose(ID_CALCULATE);
                runloopuntil([doc] { return !doc->bCalculating; });
            }
            return doc->pCalculationFrame;
        });
        walk.Walk("Statistics", toolwindow(ID_STATISTICS, idStatisticsWindow));
        walk.Walk("Charts", toolwindow(ID_CHARTS, idChartsWindow));
        walk.Walk("Decimation", toolwindow(ID_DECIMATE, idDecimationWindow));
        walk.Walk("Potential", toolwindow(ID_POTENTIAL, idPotentialWindow));
        forgetchanges();
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
