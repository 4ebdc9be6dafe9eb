// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the program's own and the user's files only when they are ordinary files.
#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

namespace {

bool Refuse(const QString &path, const QString &why, QString *error)
{
    if (error)
        *error = QStringLiteral("Cannot open %1: %2").arg(path, why);
    return false;
}

QString SystemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The reason for a name whose links end at something else than a regular file.
QString NotRegular(const QString &path, const struct stat &info)
{
    const QString end = QFileInfo(path).canonicalFilePath();
    return NotARegularFileReason(path, end.isEmpty() ? path : end, info.st_mode);
}

} // namespace

QString FileKindName(unsigned mode)
{
    switch (mode & S_IFMT) {
    case S_IFIFO:
        return QStringLiteral("a named pipe (FIFO)");
    case S_IFCHR:
        return QStringLiteral("a character device");
    case S_IFBLK:
        return QStringLiteral("a block device");
    case S_IFSOCK:
        return QStringLiteral("a socket");
    case S_IFDIR:
        return QStringLiteral("a folder");
    case S_IFLNK:
        return QStringLiteral("a symbolic link");
    case S_IFREG:
        return QStringLiteral("a regular file");
    default:
        return QStringLiteral("something other than a file");
    }
}

QString NotARegularFileReason(const QString &name, const QString &end, unsigned mode)
{
    const QString kind = FileKindName(mode);
    if (QDir::cleanPath(QFileInfo(name).absoluteFilePath()) == QDir::cleanPath(end))
        return QStringLiteral("it is %1, not a regular file").arg(kind);
    return QStringLiteral("it leads to %1, %2, not a regular file").arg(end, kind);
}

bool OpenRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    const bool append = mode.testFlag(QIODevice::Append);
    // A look before opening keeps devices (a serial port among them) from being opened at all.
    struct stat before {};
    int create = 0;
    if (::stat(name.constData(), &before) != 0) {
        // Appending to a file that is not there yet makes it, as an append always has.
        if (!(append && errno == ENOENT))
            return Refuse(path, SystemReason(errno), error);
        create = O_CREAT;
    } else if (!S_ISREG(before.st_mode)) {
        return Refuse(path, NotRegular(path, before), error);
    }

    // Non-blocking, so that a name swapped for a FIFO between the look and the
    // open cannot wait for a writer; the file itself is then checked again.
    const int flags = (append ? O_WRONLY | O_APPEND : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int fd = ::open(name.constData(), flags | create, 0666);
    if (fd < 0)
        return Refuse(path, SystemReason(errno), error);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return Refuse(path, NotRegular(path, opened), error);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const QIODevice::OpenMode qtMode = append ? (QIODevice::WriteOnly | QIODevice::Append) : QIODevice::ReadOnly;
    if (!file.open(fd, qtMode, QFileDevice::AutoCloseHandle)) {
        const QString reason = file.errorString();
        ::close(fd);
        return Refuse(path, reason, error);
    }
    return true;
}
