// A windowed test under openbox, in a configuration folder of its own; skipped where openbox is
// not installed.
#pragma once

#include <gtest/gtest.h>

#include "tests/gui/apprunner.h"
#include "tests/gui/windowmanager.h"

class UnderAWindowManager : public testing::Test {
protected:
    void SetUp() override {
        if (!manager.Running())
            GTEST_SKIP() << "openbox is not installed";
    }

    WindowManager manager;
    ConfigFolder folder;
};
