// SPDX-License-Identifier: GPL-3.0-or-later
// The working-folder fixture of the export tests.
#include "ExportFixture.h"

#include <QDir>

#include "platform/Globals.h"

void ExportFixture::SetUp()
{
    Globals::ProjectPath = folder.Path();
}

void ExportFixture::TearDown()
{
    Globals::ProjectPath.clear();
}

QStringList ExportFixture::FolderEntries() const
{
    return QDir(folder.Path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
