// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point: one QApplication for the whole run, on the offscreen
// platform unless the environment chose another.
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/widgets/QtServices.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallQtServices();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
