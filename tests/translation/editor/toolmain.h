// The entry of a windowed test program of the translation tool: the program's application
// object, and the toolkit's assertions failing the running test instead of waiting in a dialog.
// Included once, at the end of the test program's source.
#pragma once

#include <gtest/gtest.h>

#include <wx/debug.h>

#include "vrt/gui/app/tipsapp.h"

namespace toolmain {

inline void failassert(const wxString& file, int line, const wxString& function,
                       const wxString& cond, const wxString& message) {
    ADD_FAILURE_AT(file.utf8_str().data(), line) << function << ": " << cond << " " << message;
}

} // namespace toolmain

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxSetAssertHandler(toolmain::failassert);
    return RUN_ALL_TESTS();
}
