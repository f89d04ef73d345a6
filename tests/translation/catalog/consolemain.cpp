// The entry of the tests that run child processes: the toolkit's console application, whose
// event loop notices the children's ends, and the toolkit's assertions failing the running test.
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/string.h>

namespace {

void failassert(const wxString& file, int line, const wxString& function, const wxString& cond,
                const wxString& message) {
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << function.utf8_str().data() << ": " << cond.utf8_str().data() << " "
        << message.utf8_str().data();
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!wxEntryStart(argc, argv))
        return 1;
    wxSetAssertHandler(failassert);
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
