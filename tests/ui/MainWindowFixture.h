// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh main window for each test, removed again afterwards.
#pragma once

#include <QFrame>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "support/NamedControls.h"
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

// A tool window of the main window must leave its menu bar and readout panel in view.
inline ::testing::AssertionResult LeavesMenuAndReadoutInView(const QWidget &tool, const frmMain &window)
{
    auto global = [](const QWidget *widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    const QRect place = tool.frameGeometry();
    if (place.intersects(global(window.menuBar())))
        return ::testing::AssertionFailure() << "covers the menu bar";
    if (place.intersects(global(ControlOf<QFrame>(&window, "Frame2"))))
        return ::testing::AssertionFailure() << "covers the readout";
    return ::testing::AssertionSuccess();
}
