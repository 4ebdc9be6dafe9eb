// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services on Qt: beep, detached programs, documents, clipboard,
// busy pointer and twips per pixel.
#include "platform/Desktop.h"
#include "platform/InstalledService.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include "platform/BusyPointer.h"

namespace {

class QtDesktop : public DesktopService {
public:
    void Beep() override { QApplication::beep(); }

    bool StartProgram(const QString &program, const QString &argument) override
    {
        if (program.isEmpty())
            return false;
        const QStringList arguments = argument.isEmpty() ? QStringList() : QStringList{argument};
        return QProcess::startDetached(program, arguments);
    }

    QString OpenDocument(const QString &path) override
    {
        const QString problem = DocumentProblem(path);
        if (!problem.isEmpty())
            return problem;
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
            return QStringLiteral("No association for file extension");
        return QString();
    }

    void CopyImageToClipboard(const QImage &image) override
    {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setImage(image);
    }
};

QtDesktop qtDesktop;
InstalledService<DesktopService> desktops(&qtDesktop);
bool overrideCursorShown = false;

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
    return *desktops.Find();
}

void SetBusyPointer(QWidget *window, bool busy)
{
    if (window) {
        if (busy)
            window->setCursor(Qt::WaitCursor);
        else
            window->unsetCursor();
        return;
    }
    // The program-wide pointer is one level only, however often it is asked for.
    if (busy && !overrideCursorShown) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        overrideCursorShown = true;
    } else if (!busy && overrideCursorShown) {
        QApplication::restoreOverrideCursor();
        overrideCursorShown = false;
    }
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
