// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: take the working folder, show the main window, run.
#include <QApplication>
#include <QDir>

#include "platform/Globals.h"
#include "ui/frmMain.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Globals::ProjectPath = QDir::currentPath();
    MainWindow().show();
    return app.exec();
}
