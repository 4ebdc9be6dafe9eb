// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop services the commands use: the beep, other programs, documents,
// the clipboard, the busy pointer and the screen's twips-per-pixel factors.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

class DesktopService {
public:
    virtual ~DesktopService() = default;
    virtual void Beep() = 0;
    // Starts a program with exactly one argument, never through a shell.
    // Returns false when it could not be started.
    virtual bool StartProgram(const QString &program, const QString &argument) = 0;
    // Opens a document with the desktop's handler for it; returns the
    // platform's error text, empty on success.
    virtual QString OpenDocument(const QString &path) = 0;
    virtual void CopyImageToClipboard(const QImage &image) = 0;
};

// Why a document cannot be opened, in the shell's words ("File not found",
// "Path not found", "Access denied"); empty when it exists and can be read.
QString DocumentProblem(const QString &path);

void SetDesktopService(DesktopService *service); // nullptr restores the real one
DesktopService &CurrentDesktop();

// Shows the busy (hourglass) pointer on a window, or the normal arrow again.
void SetBusyPointer(QWidget *window, bool busy);

// Screen twips per pixel (1440 twips to the inch).
double TwipsPerPixelX();
double TwipsPerPixelY();
// A length in twips as whole screen pixels.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
