/*
 * Checks that logmessage writes to the log window's own target and nowhere else, while ordinary
 * log lines also reach the target that was active before.
 */
#include <gtest/gtest.h>

#include "tests/linecollector.h"

#include <vector>
#include <wx/log.h>

#include "cmn/core/cmnlog.h"

namespace {

class LogMessage : public testing::Test {
protected:
    void SetUp() override {
        wxLog::SetVerbose(true);
        wxLog::SetTimestamp("");
        // Keeps the former target so that TearDown can put it back before `earlier` is destroyed.
        previous = wxLog::SetActiveTarget(&earlier);
    }
    void TearDown() override { wxLog::SetActiveTarget(previous); }

    LineCollector earlier;
    wxLog* previous = nullptr;
};

TEST_F(LogMessage, WithoutALogWindowNothingIsWritten) {
    logmessage("dropped");
    logmessage("dropped %d", 1);
    EXPECT_TRUE(earlier.lines.empty());
}

TEST_F(LogMessage, GoesToTheLogWindowOnlyAndOtherLinesStillPassOn) {
    auto* window = new LineCollector;
    auto* logWindow = new wxLogChain(window); // becomes active; passes on to `earlier`

    // The argument's own %s must survive, so the finished text is not formatted again. A message
    // without arguments is not formatted at all.
    logmessage("File %s opened", "a%sb.vrt");
    logmessage("100% plain, %s untouched");
    wxLogWarning("passed on");

    EXPECT_EQ(window->lines,
              (std::vector<wxString>{"File a%sb.vrt opened", "100% plain, %s untouched",
                                     "Warning: passed on"}));
    EXPECT_EQ(earlier.lines, std::vector<wxString>{"Warning: passed on"});
    EXPECT_TRUE(logWindow->IsPassingMessages());
    delete logWindow; // makes `earlier` active again and deletes `window`
}

} // namespace
