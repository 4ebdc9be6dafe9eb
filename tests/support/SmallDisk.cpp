// SPDX-License-Identifier: GPL-3.0-or-later
// A disk of its own for one test, small enough to be filled and given room again.
#include "support/SmallDisk.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace {
const QString FillerName = QStringLiteral("filler");
} // namespace

SmallDisk::SmallDisk(const QString &parent, int kibibytes) : path_(parent + QStringLiteral("/small-disk"))
{
    if (!QDir().mkpath(path_))
        throw std::runtime_error("cannot make " + path_.toStdString());
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0777";
    if (::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                options.constData()) != 0) {
        refusal_ = QStringLiteral("cannot mount a small disk: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk()
{
    // Lazily, so a file a test still holds open cannot keep the disk mounted.
    if (mounted_)
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
}

void SmallDisk::Fill()
{
    const int fd =
        ::open(QFile::encodeName(File(FillerName)).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot make the filler on " + path_.toStdString());
    const char block[4096] = {};
    // Down to single bytes, so not even the last page keeps room.
    for (size_t size = sizeof block; size > 0; size /= 2) {
        while (::write(fd, block, size) == static_cast<ssize_t>(size)) {
        }
    }
    ::close(fd);
}

void SmallDisk::MakeRoom()
{
    QFile::remove(File(FillerName));
}
