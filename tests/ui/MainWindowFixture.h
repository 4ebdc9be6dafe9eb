// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh main window for each test, removed again afterwards.
#pragma once

#include <gtest/gtest.h>

#include "ui/frmMain.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainWindow.Destroy();
        window = &MainWindow();
    }
    void TearDown() override { MainWindow.Destroy(); }

    frmMain *window = nullptr;
};
