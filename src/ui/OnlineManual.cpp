// SPDX-License-Identifier: GPL-3.0-or-later
// HELP > ONLINE MANUAL: opening the manual of the working folder, and the
// reasons the program gives when that fails.
#include "ui/OnlineManual.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Desktop.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"

namespace OnlineManual {

QString ErrorText(int result)
{
    if (result > 32)
        return QString();
    switch (result) {
    case 2: return QStringLiteral("File not found");
    case 3: return QStringLiteral("Path not found");
    case 5: return QStringLiteral("Access denied");
    case 8: return QStringLiteral("Out of memory");
    case 11: return QStringLiteral("Invalid EXE file or error in EXE image");
    case 26: return QStringLiteral("A sharing violation occurred");
    case 27: return QStringLiteral("Incomplete or invalid file association");
    case 28: return QStringLiteral("DDE Time out");
    case 29: return QStringLiteral("DDE transaction failed");
    case 30: return QStringLiteral("DDE busy");
    case 31: return QStringLiteral("No association for file extension");
    case 32: return QStringLiteral("DLL not found");
    default: return QStringLiteral("Unknown error");
    }
}

int ProbeDocument(const QString &path)
{
    const QFileInfo document(path);
    if (document.exists()) {
        if (document.isDir() || !document.isReadable())
            return AccessDenied;
        return Opened;
    }
    // Nothing at the path: is it only the document that is missing, or a
    // folder on the way to it? A missing manual in an existing working folder
    // is "File not found"; so is a missing manual folder, since that is how a
    // working folder without the manual looks.
    const QFileInfo manualFolder(document.absolutePath());
    if (manualFolder.exists() && !manualFolder.isDir())
        return PathNotFound;
    const QFileInfo workingFolder(QFileInfo(manualFolder.absoluteFilePath()).absolutePath());
    if (!manualFolder.exists() && !(workingFolder.exists() && workingFolder.isDir()))
        return PathNotFound;
    return FileNotFound;
}

QString ManualPath() { return ProjectFile(QStringLiteral("Web Manual/Index.html")); }

int OpenManual()
{
    const QString path = ManualPath();
    const int probe = ProbeDocument(path);
    if (probe != Opened)
        return probe;
    // The document is there and readable, so a refusal now means the desktop
    // has no program for web pages.
    const QString error = CurrentDesktop().OpenDocument(path);
    return error.isEmpty() ? Opened : NoAssociation;
}

} // namespace OnlineManual

void ShowOnlineManual()
{
    const int result = OnlineManual::OpenManual();
    if (result <= 32)
        MsgBox(OnlineManual::ErrorText(result), MsgStyle::OKOnly);
}
