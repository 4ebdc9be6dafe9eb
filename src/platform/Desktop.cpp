// SPDX-License-Identifier: GPL-3.0-or-later
// The installed desktop service, the shell's reasons a document cannot be
// opened, and twips per pixel.
#include "platform/Desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "platform/BusyPointer.h"
#include "platform/Failure.h"
#include "platform/InstalledService.h"

namespace {

// The program installs the Qt desktop at start; nothing stands in for it.
InstalledService<DesktopService> desktops;

double TwipsPerPixel(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 0.0;
    // Without a screen the classic 96 dots per inch stands in.
    return 1440.0 / (dpi > 0.0 ? dpi : 96.0);
}

} // namespace

QString DocumentProblem(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("File not found");
    const QFileInfo info(path);
    if (!info.exists())
        return QDir(info.absolutePath()).exists() ? QStringLiteral("File not found") : QStringLiteral("Path not found");
    if (!info.isReadable())
        return QStringLiteral("Access denied");
    return QString();
}

void SetDesktopService(DesktopService *service)
{
    desktops.Install(service);
}

DesktopService &CurrentDesktop()
{
    DesktopService *desktop = desktops.Find();
    if (desktop == nullptr)
        throw Failure(QStringLiteral("No desktop service is installed"));
    return *desktop;
}

void SetBusyPointer(QWidget *window, bool busy)
{
    CurrentDesktop().SetBusyPointer(window, busy);
}

BusyPointer::BusyPointer(QWidget *window)
{
    if (window == nullptr)
        return;
    show_ = [window](bool busy) { SetBusyPointer(window, busy); };
    show_(true);
}

double TwipsPerPixelX()
{
    return TwipsPerPixel(true);
}

double TwipsPerPixelY()
{
    return TwipsPerPixel(false);
}

int TwipsToPixelsX(double twips)
{
    return qRound(twips / TwipsPerPixelX());
}

int TwipsToPixelsY(double twips)
{
    return qRound(twips / TwipsPerPixelY());
}
