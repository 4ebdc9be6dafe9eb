// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a text file in the desktop's plain-text viewer ("Notepad"), found once and remembered.
#pragma once

#include <QString>
#include <QStringList>

class CommonDialog;

namespace TextViewer {

// The standard places of plain-text editors, searched after the remembered one.
const QStringList &StandardViewerPaths();

// True when an executable file exists at path.
bool IsViewerProgram(const QString &path);

// Tries path, then each candidate in turn. On success path becomes the
// accepted program and found is true; otherwise path is emptied and found is
// false.
void LocateNotepad(QString &path, bool &found, const QStringList &candidates = StandardViewerPaths());

// Shows fileName in the viewer: the one at notepadPath if still there, else a
// standard one, else the one the user picks with the dialog (remembered in
// notepadPath). The viewer is started with the file name as its only argument
// and is not waited for; a viewer that cannot be started ends it silently.
void ViewInNotepad(const QString &fileName, CommonDialog &dialog, QString &notepadPath,
                   const QStringList &candidates = StandardViewerPaths());

// LOAD FILE (In NotePad): the user picks a file to view; cancelling ends it.
void LoadFileInNotepad(CommonDialog &dialog, QString &notepadPath,
                       const QStringList &candidates = StandardViewerPaths());

// LAST OBTAINED DATA POINTS: views the reading log of the working folder.
void ViewLastObtainedDataPoints(CommonDialog &dialog, QString &notepadPath,
                                const QStringList &candidates = StandardViewerPaths());

} // namespace TextViewer
