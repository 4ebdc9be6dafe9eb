// SPDX-License-Identifier: GPL-3.0-or-later
// The working folder and the scripted services of a file command's test.
#include "support/FileCommandScripts.h"

#include <QDir>

#include "platform/Globals.h"

FileCommandScripts::FileCommandScripts()
{
    Globals::ProjectPath = folder.Path();
}

FileCommandScripts::~FileCommandScripts()
{
    Globals::ProjectPath.clear();
}

QStringList FileCommandScripts::FolderEntries() const
{
    return QDir(folder.Path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
