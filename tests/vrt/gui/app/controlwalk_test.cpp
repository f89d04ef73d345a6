// Every control of every window clicked with real pointer events, one family of windows per test:
// the program answers after each click, with bounded memory (tests/gui/controlwalk.h).
#include <gtest/gtest.h>

#include "cmn/core/cmnids.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlwalk.h"
#include "tests/gui/documentsteps.h"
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

// Leaves the documents unmodified, so that the program ends without asking.
void forgetchanges() {
    for (wxDocument* doc : manager()->GetDocumentsVector())
        doc->Modify(false);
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

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
