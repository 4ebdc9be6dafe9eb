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

#include "platform/WriteFailure.h"

namespace {

bool Refuse(const QString &path, const QString &why, QString *error)
{
    if (error)
        *error = QStringLiteral("Cannot open %1: %2").arg(path, why);
    return false;
}

// The reason for a name whose links end at something else than a regular file.
QString NotRegular(const QString &path, const struct stat &info)
{
    const QString end = QFileInfo(path).canonicalFilePath();
    return NotARegularFileReason(path, end.isEmpty() ? path : end, info.st_mode);
}

// The folder path's links end in, resolved, and the last name there.
bool FindEnd(const QString &path, QByteArray &folder, QByteArray &name)
{
    QString at = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (int hops = 0; hops <= MostLinksFollowed; ++hops) {
        const QFileInfo info(at);
        if (!info.isSymLink()) {
            const QString resolved = QFileInfo(info.absolutePath()).canonicalFilePath();
            if (resolved.isEmpty()) {
                errno = ENOENT;
                return false;
            }
            folder = QFile::encodeName(resolved);
            name = QFile::encodeName(info.fileName());
            return true;
        }
        at = info.symLinkTarget();
    }
    errno = ELOOP;
    return false;
}

// Opens the end of path's links in flags, and nothing but a regular file:
// the last name is taken in the folder there without following it, looked at
// through a handle that opens nothing, and only a regular file is then
// opened through that same handle, so that a name swapped meanwhile cannot
// lead to a device or a FIFO. A missing name is made when flags asks for it.
// -1 when refused (refused then holds what stood there) or failed (errno).
int OpenEnd(const QString &path, int flags, mode_t &refused)
{
    refused = 0;
    QByteArray folder;
    QByteArray name;
    if (!FindEnd(path, folder, name))
        return -1;
    if (name.isEmpty()) {
        refused = S_IFDIR;
        return -1;
    }
    const int folderFd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return -1;
    int fd = -1;
    const int handle = ::openat(folderFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) {
        if (errno == ENOENT && (flags & O_CREAT))
            fd = ::openat(folderFd, name.constData(), flags | O_NOFOLLOW, 0666);
    } else {
        struct stat info {};
        const bool looked = ::fstat(handle, &info) == 0;
        if (looked && !S_ISREG(info.st_mode))
            refused = info.st_mode;
        else if (looked)
            fd = ::open(("/proc/self/fd/" + QByteArray::number(handle)).constData(), flags & ~O_CREAT);
    }
    const int code = errno;
    if (handle >= 0)
        ::close(handle);
    ::close(folderFd);
    errno = code;
    return fd;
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
    const bool append = mode.testFlag(QIODevice::Append);
    // Non-blocking, so that nothing opened can wait; appending to a file that
    // is not there yet makes it, as an append always has.
    const int flags = (append ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    mode_t refused = 0;
    const int fd = OpenEnd(path, flags, refused);
    if (fd < 0) {
        if (refused == 0)
            return Refuse(path, SystemReason(errno), error);
        struct stat standing {};
        standing.st_mode = refused;
        return Refuse(path, NotRegular(path, standing), error);
    }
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
