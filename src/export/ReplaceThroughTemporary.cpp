// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary file, flush to disk and rename for writers that write by file name.
#include "export/ReplaceThroughTemporary.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Forces the written file to the disk and gives it the mode an ordinary new
// file would get (the temporary file starts owner-only).
bool Finish(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDWR);
    if (fd < 0)
        return false;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

bool ReplaceThroughTemporary(const QString &target, const std::function<bool(const QString &tempPath)> &writeTemp)
{
    const QFileInfo info(target);
    if (target.isEmpty() || info.isDir() || !info.absoluteDir().exists())
        return false;
    QByteArray tempName =
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0)
        return false;
    ::close(fd);
    const QString tempPath = QFile::decodeName(tempName);

    bool written = false;
    try {
        written = writeTemp(tempPath) && Finish(tempName);
    } catch (...) {
        ::unlink(tempName.constData());
        throw;
    }
    if (!written || std::rename(tempName.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(tempName.constData());
        return false;
    }
    return true;
}
