// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary working folder for one test, removed with everything in it afterwards.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TempFolder {
public:
    TempFolder();

    // The folder, without a trailing separator.
    QString Path() const { return dir_.path(); }
    // A file or folder inside it.
    QString File(const QString &name) const { return dir_.filePath(name); }

    // Writes bytes to a file inside it (replacing it); reads one back (empty when missing).
    void Write(const QString &name, const QByteArray &bytes) const;
    QByteArray Read(const QString &name) const;

private:
    QTemporaryDir dir_;
};
