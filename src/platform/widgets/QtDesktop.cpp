// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services on Qt: beep, detached programs, documents, clipboard
// and busy pointer.
#include "platform/widgets/QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QWidget>

// Passes small desktop requests to Qt's application-wide services. Program starts and documents
// report failure to the caller, while the busy pointer either belongs to one window or, with no
// window given, is a program-wide override tracked by a flag.
void QtDesktop::Beep()
{
    QApplication::beep();
}

bool QtDesktop::StartProgram(const QString &program, const QString &argument)
{
    if (program.isEmpty())
        return false;
    // An empty argument is left out of the list, so the program does not receive an empty string
    // as its first parameter.
    const QStringList arguments = argument.isEmpty() ? QStringList() : QStringList{argument};
    return QProcess::startDetached(program, arguments);
}

QString QtDesktop::OpenDocument(const QString &path)
{
    const QString problem = DocumentProblem(path);
    if (!problem.isEmpty())
        return problem;
    // A relative path is resolved against the current folder first, because a file URL needs an
    // absolute path.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
        return QStringLiteral("No association for file extension");
    return QString();
}

void QtDesktop::CopyImageToClipboard(const QImage &image)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(image);
}

void QtDesktop::SetBusyPointer(QWidget *window, bool busy)
{
    if (window) {
        // A window's own cursor leaves the override flag untouched, so the two kinds of busy
        // pointer must each be ended the way they were begun.
        if (busy)
            window->setCursor(Qt::WaitCursor);
        else
            window->unsetCursor();
        return;
    }
    // The program-wide pointer is one level only, however often it is asked for.
    if (busy && !overrideCursorShown_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        overrideCursorShown_ = true;
    } else if (!busy && overrideCursorShown_) {
        QApplication::restoreOverrideCursor();
        overrideCursorShown_ = false;
    }
}
