// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer search and the two viewing commands of the main window.
#include "export/TextViewer.h"

#include <QFileInfo>

#include "platform/CommonDialog.h"
#include "platform/Desktop.h"
#include "platform/Failure.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"

namespace TextViewer {

// Finds a plain-text viewer and starts it with a file name as argument. Both menu commands end in
// ViewInNotepad, which has LocateNotepad search and falls back on a dialog when nothing turns up.
// The viewer's path is passed by reference all the way, so a program found or picked once is the
// first one tried when the caller passes the same variable again.
const QStringList &StandardViewerPaths()
{
    static const QStringList paths = {
        QStringLiteral("/usr/bin/mousepad"),
        QStringLiteral("/usr/bin/gedit"),
        QStringLiteral("/usr/bin/gnome-text-editor"),
        QStringLiteral("/usr/bin/kate"),
        QStringLiteral("/usr/bin/xed"),
        QStringLiteral("/usr/bin/pluma"),
        QStringLiteral("/usr/bin/featherpad"),
        QStringLiteral("/usr/bin/leafpad"),
    };
    return paths;
}

bool IsViewerProgram(const QString &path)
{
    if (path.isEmpty())
        return false;
    // isFile follows symbolic links, so a linked editor counts. It also rules out folders, which
    // can carry the execute permission too.
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

void LocateNotepad(QString &path, bool &found, const QStringList &candidates)
{
    found = true;
    // The remembered program goes before the candidates, but is tested on every call because it
    // may have been removed since.
    if (IsViewerProgram(path))
        return;
    for (const QString &candidate : candidates) {
        if (IsViewerProgram(candidate)) {
            path = candidate;
            return;
        }
    }
    // Reached only when neither the remembered path nor a candidate passed, so the stale path is
    // dropped.
    path.clear();
    found = false;
}

void ViewInNotepad(const QString &fileName, CommonDialog &dialog, QString &notepadPath, const QStringList &candidates)
{
    // Only a Failure is swallowed here; other exceptions pass on to the caller.
    try {
        bool found = false;
        LocateNotepad(notepadPath, found, candidates);
        if (!found) {
            MsgBox(QStringLiteral("NOTEPAD CANNOT BE FOUND IN STANDARD LOCATION, \r\n"
                                  "PLEASE LOCATE IT WITH THE NEXT DIALOG"),
                   MsgStyle::OKOnly, QStringLiteral("CANNOT FIND NOTEPAD."));
            dialog.DialogTitle = QStringLiteral("PLEASE LOCATE NOTEPAD.EXE");
            // A cancelled dialog empties the path, which leads to the message below instead of a
            // start.
            notepadPath = dialog.ShowOpen() ? dialog.FileName : QString();
        }
        if (notepadPath.isEmpty()) {
            MsgBox(QStringLiteral("INVALID FILE NAME, PLEASE TRY AGAIN"), MsgStyle::OKOnly,
                   QStringLiteral("INVALID FILENAME RECEIVED"));
            return;
        }
        CurrentDesktop().StartProgram(notepadPath, fileName);
    } catch (const Failure &) {
        // A viewer that cannot be started ends the command quietly.
    }
}

void LoadFileInNotepad(CommonDialog &dialog, QString &notepadPath, const QStringList &candidates)
{
    dialog.InitDir = Globals::ProjectPath;
    dialog.DialogTitle = QStringLiteral("LOAD FILE");
    // A cancelled choice must not open whichever file the dialog named last.
    if (!dialog.ShowOpen())
        return;
    ViewInNotepad(dialog.FileName, dialog, notepadPath, candidates);
}

void ViewLastObtainedDataPoints(CommonDialog &dialog, QString &notepadPath, const QStringList &candidates)
{
    ViewInNotepad(ProjectFile(ReadingLogFileName), dialog, notepadPath, candidates);
}

} // namespace TextViewer
