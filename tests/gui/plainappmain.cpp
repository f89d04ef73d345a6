// Starts the toolkit with a plain application object for windowed tests that need no frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <wx/app.h>
#include <wx/init.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return EXIT_FAILURE;
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
