// The entry of a windowed test program of the translation tool: the program's application object.
// Included once, at the end of the test program's source.
#pragma once

#include <gtest/gtest.h>

#include "vrt/gui/app/tipsapp.h"

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
