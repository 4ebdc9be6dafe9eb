// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary file, flush to disk and rename for AtomicFile.
#include "export/AtomicFile.h"

#include <cstdio>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace AtomicFile {
namespace {

// Replaces a file by filling a temporary one beside it, forcing that to disk and renaming it over
// the target. The flush comes before the rename so that the target's name does not come to stand
// for data still waiting to be written. Until the rename succeeds the target is untouched, and the
// failure paths after the temporary file is created remove it.
bool FlushToDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return ::fsync(file.handle()) == 0;
}

} // namespace

bool Replace(const QString &target, const std::function<bool(const QString &tempPath)> &writeTemp)
{
    const QFileInfo info(target);
    if (target.isEmpty() || info.isDir() || !info.absoluteDir().exists())
        return false;

    QString tempPath;
    {
        QTemporaryFile temp(info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() +
                                                        QStringLiteral(".XXXXXX")));
        // The object goes out of scope at the end of this block, but its file must remain for
        // writeTemp to fill.
        temp.setAutoRemove(false);
        if (!temp.open())
            return false;
        tempPath = temp.fileName();
    }

    bool written = false;
    try {
        written = writeTemp(tempPath) && FlushToDisk(tempPath);
    } catch (...) {
        // An exception from writeTemp still reaches the caller, after the cleanup.
        QFile::remove(tempPath);
        throw;
    }
    if (!written) {
        QFile::remove(tempPath);
        return false;
    }

    // A replaced file keeps its permissions; a new one gets the usual ones
    // instead of the temporary file's owner-only access.
    const QFile::Permissions permissions =
        info.exists() ? QFile::permissions(target)
                      : (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                         QFile::ReadGroup | QFile::ReadOther);
    // Set before the rename, so the target does not appear under its own name with owner-only
    // access.
    QFile::setPermissions(tempPath, permissions);

    // A POSIX rename replaces an existing target in one step; the temporary file shares its
    // folder, which normally keeps both on one file system.
    if (std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(tempPath);
        return false;
    }
    return true;
}

bool ReplaceWithBytes(const QString &target, const QByteArray &bytes)
{
    return Replace(target, [&bytes](const QString &tempPath) {
        QFile file(tempPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // A short write counts as failure, so a partial file is never renamed into place.
        if (file.write(bytes) != bytes.size())
            return false;
        return file.flush();
    });
}

} // namespace AtomicFile

