// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: the command line, the application object, the start
// procedure, the event loop.
#include <cstdio>

#include <QApplication>

#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "platform/widgets/QtServices.h"
#include "ui/ProgramIcon.h"

int main(int argc, char **argv)
{
    // Answered before the application object, which needs a display.
    if (const auto answer = CommandLine::Answer(CommandLine::ArgumentsOf(argc, argv))) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    const QString refusal = CommandLine::Refusal(QCoreApplication::arguments().mid(1));
    if (!refusal.isEmpty()) {
        std::fputs(refusal.toLocal8Bit().constData(), stderr);
        return 2;
    }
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
