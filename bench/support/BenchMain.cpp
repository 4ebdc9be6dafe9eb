// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of every benchmark: one QApplication, offscreen unless chosen otherwise.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "platform/widgets/QtServices.h"
#include "ui/frmMain.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallQtServices();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The main window goes before the application it lives in.
    if (MainWindow.Exists())
        MainWindow.Destroy();
    return 0;
}
