// SPDX-License-Identifier: GPL-3.0-or-later
// A folder on a small file system of its own that is full, for as long as it lives.
#include "support/FullDisk.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QFile>

FullDisk::FullDisk()
{
    const QByteArray path = QFile::encodeName(folder_.Path());
    mounted_ = ::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0777") == 0;
    if (!mounted_)
        return;
    // Filled to the last block by one file.
    const int fd = ::open((path + "/filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const QByteArray block(4096, 'f');
    while (fd >= 0) {
        const ssize_t n = ::write(fd, block.constData(), static_cast<size_t>(block.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
    }
    if (fd >= 0)
        ::close(fd);
}

FullDisk::~FullDisk()
{
    if (mounted_)
        ::umount2(QFile::encodeName(folder_.Path()).constData(), MNT_DETACH);
}
