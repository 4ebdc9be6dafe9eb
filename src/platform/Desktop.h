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
    // Shows the busy (hourglass) pointer on a window, or the normal arrow
    // again; a null window means the whole program, one level deep.
    virtual void SetBusyPointer(QWidget *window, bool busy) = 0;
};

// Why a document cannot be opened, in the shell's words ("File not found",
// "Path not found", "Access denied"); empty when it exists and can be read.
QString DocumentProblem(const QString &path);

// Installs the service the commands use (the program installs the Qt desktop
// at start, tests a recording one). The caller keeps ownership; with none
// installed, CurrentDesktop fails.
void SetDesktopService(DesktopService *service);
DesktopService &CurrentDesktop();

// The busy pointer through the installed desktop.
void SetBusyPointer(QWidget *window, bool busy);

// Screen twips per pixel (1440 twips to the inch).
double TwipsPerPixelX();
double TwipsPerPixelY();
// A length in twips as whole screen pixels.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
