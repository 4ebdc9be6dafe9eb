// SPDX-License-Identifier: GPL-3.0-or-later
// Things a file name can stand for that are not regular files, made for a test.
#include "support/SpecialFiles.h"

#include <cstdio>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace {

bool MakeNode(const QString &path, mode_t kind, dev_t device)
{
    return ::mknod(QFile::encodeName(path).constData(), kind | 0666, device) == 0;
}

bool MakeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (static_cast<size_t>(name.size()) >= sizeof address.sun_path)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", name.constData());
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

} // namespace

const std::vector<SpecialKind> &SpecialKinds()
{
    // The character device is the null device's number and the block
    // device a loop device's that is not set up: neither keeps what is written.
    static const std::vector<SpecialKind> kinds{
        {"a named pipe (FIFO)",
         [](const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"a character device", [](const QString &path) { return MakeNode(path, S_IFCHR, makedev(1, 3)); }},
        {"a block device", [](const QString &path) { return MakeNode(path, S_IFBLK, makedev(7, 250)); }},
        {"a folder", [](const QString &path) { return QDir().mkdir(path); }},
        {"a socket", MakeSocket},
    };
    return kinds;
}

Standing StandingAt(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {info.st_dev,
            info.st_ino,
            info.st_mode,
            info.st_rdev,
            info.st_size,
            info.st_mtim.tv_nsec,
            static_cast<long long>(info.st_mtim.tv_sec)};
}
