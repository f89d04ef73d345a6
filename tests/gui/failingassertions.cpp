// Every windowed test program fails the running test on a failed check of the toolkit or of the
// program, from its start on. The program's own answer to one writes it to the log and goes on,
// which a test would not notice, so that a new one would ship unseen.
#include <gtest/gtest.h>

#include <wx/debug.h>
#include <wx/string.h>

namespace {

void failassert(const wxString& file, int line, const wxString& function, const wxString& condition,
                const wxString& message) {
    ADD_FAILURE_AT(file.utf8_str().data(), line) << function << ": " << condition << " " << message;
}

const wxAssertHandler_t toolkitsHandler = wxSetAssertHandler(failassert);

} // namespace
