// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file all at once: the new content or the old file, never half of one.
#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

namespace {

bool Fail(QString *error, const QString &what)
{
    if (error)
        *error = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace

// Plain POSIX calls on purpose: QSaveFile in this Qt release reports success
// when the disk fills up part-way through its final flush.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo target(path);
    QByteArray tempName =
        QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0)
        return Fail(error, QStringLiteral("cannot create a file in %1").arg(target.absolutePath()));

    // Keep the mode an ordinary new file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Fail(error, QStringLiteral("cannot write %1").arg(path));
            ::close(fd);
            ::unlink(tempName.constData());
            return false;
        }
        data += n;
        left -= n;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        Fail(error, QStringLiteral("cannot write %1").arg(path));
        ::unlink(tempName.constData());
        return false;
    }
    if (::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0) {
        Fail(error, QStringLiteral("cannot replace %1").arg(path));
        ::unlink(tempName.constData());
        return false;
    }
    return true;
}
