// SPDX-License-Identifier: GPL-3.0-or-later
// Appending whole rows to a file of rows under a header, each row with one write.
#include "publish/RowFile.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/RegularFile.h"
#include "platform/WriteFailure.h"

bool RowFile::Open(const QString &path, QString *reason)
{
    Close();
    if (!OpenRegularFile(file_, path, QIODevice::WriteOnly | QIODevice::Append, reason))
        return false;
    struct stat status {};
    empty_ = ::fstat(file_.handle(), &status) == 0 && status.st_size == 0;
    path_ = path;
    return true;
}

void RowFile::Close()
{
    if (file_.isOpen())
        file_.close();
    path_.clear();
}

bool RowFile::Append(const QString &path, const QByteArray &row, QString *reason)
{
    if (path != path_ && !Open(path, reason))
        return false;
    const QByteArray *bytes = &row;
    if (empty_) {
        buffer_ = header_ + row;
        bytes = &buffer_;
    }
    const int fd = file_.handle();
    qsizetype done = 0;
    while (done < bytes->size()) {
        const ssize_t written = ::write(fd, bytes->constData() + done, static_cast<size_t>(bytes->size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int code = written < 0 ? errno : ENOSPC;
            // Appends go to the end, whoever else appends: the part written
            // is the last part of the file.
            struct stat status {};
            if (done > 0 && ::fstat(fd, &status) == 0)
                (void)::ftruncate(fd, status.st_size - done);
            if (reason)
                *reason = WriteFailureReason(code, path);
            return false;
        }
        done += written;
    }
    empty_ = false;
    return true;
}
