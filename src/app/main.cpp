// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: the application object, the start procedure, the event loop.
#include <QApplication>

#include "app/StartUp.h"
#include "platform/widgets/QtServices.h"
#include "ui/ProgramIcon.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVANEX"));
    // The desktop entry's name, which Wayland uses to find the window's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("korvanex"));
    QApplication::setWindowIcon(ProgramIcon());
    InstallQtServices();
    StartUp::Main();
    const int status = QApplication::exec();
    StartUp::TearDown();
    return status;
}
