// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the working folder.
#include "platform/Globals.h"

QString ProjectFile(const QString &name)
{
    // Names are written with the classic separator in places ("Web Manual\Index.html");
    // on this system both mean a subfolder of the working folder.
    QString relative = name;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a working folder (before start-up has recorded it) a name stays
    // relative to the current folder rather than landing in the root folder.
    if (Globals::ProjectPath.isEmpty())
        return relative;
    return Globals::ProjectPath + QLatin1Char('/') + relative;
}
