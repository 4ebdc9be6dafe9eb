// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary working folders for tests.
#include "support/TempFolder.h"

#include <stdexcept>

#include <QFile>

// Gives a test its own temporary directory and throws if it cannot be created. File names are
// resolved inside that directory for writing and reading.
TempFolder::TempFolder()
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder: " + dir_.errorString().toStdString());
}

void TempFolder::Write(const QString &name, const QByteArray &bytes) const
{
    QFile file(File(name));
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + File(name).toStdString());
}

QByteArray TempFolder::Read(const QString &name) const
{
    QFile file(File(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
