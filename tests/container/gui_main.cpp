// Starts the toolkit once for the windowed container tests, with a document manager and the
// test document's template.
#include <gtest/gtest.h>

#include <cstdlib>
#include <wx/init.h>
#include <wx/wxcrt.h>

#include "tests/container/testdocument.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new containertest::TestApp);
    if (!wxEntryStart(argc, argv))
        return EXIT_FAILURE;
    // A failed assertion of the toolkit fails the test instead of waiting in a dialog.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& function,
                          const wxString& condition, const wxString& message) {
        ADD_FAILURE_AT(file.utf8_str(), line) << function << ": " << condition << " " << message;
    });
    wxLog::DisableTimestamp();
    wxLog::SetVerbose(true);
    auto* manager = new CmnDocManager;
    new wxDocTemplate(manager, "Ticket", "*.vrt", "", "vrt", "Test Document", "Test View",
                      CLASSINFO(containertest::TestDocument), CLASSINFO(containertest::TestView));
    const int result = RUN_ALL_TESTS();
    delete manager;
    wxEntryCleanup();
    return result;
}
