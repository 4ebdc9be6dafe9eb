// SPDX-License-Identifier: GPL-3.0-or-later
// Lines a file written line by line could not take yet, kept in order until it can.
#include "platform/PendingLines.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace {
// What the store keeps allocated once empty: room for the lines of a
// normal run, not the megabytes a long full disk made it take.
constexpr qsizetype KeptCapacity = 64 * 1024;

qint64 LinesIn(QByteArrayView bytes)
{
    return bytes.count('\n');
}
} // namespace

void PendingLines::Keep(QByteArrayView line)
{
    const qint64 lines = LinesIn(line);
    const qint64 counted = std::max<qint64>(1, lines);
    if (Bytes() + line.size() > maxBytes_ || lines_ + counted > maxLines_) {
        dropped_ += counted;
        return;
    }
    bytes_.append(line);
    lines_ += lines;
}

int PendingLines::WriteTo(int fd, qint64 &fileSize)
{
    qsizetype done = 0;
    const qsizetype total = Bytes();
    while (done < total) {
        const ssize_t n = ::write(fd, bytes_.constData() + head_ + done, static_cast<size_t>(total - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that took nothing and gave no reason can only be a full disk.
            const int code = n < 0 ? errno : ENOSPC;
            const QByteArrayView taken(bytes_.constData() + head_, done);
            qsizetype whole = taken.lastIndexOf('\n') + 1;
            // A file that cannot be cut back keeps the part it took: what
            // follows it then continues that line rather than repeating it.
            if (whole < done && ::ftruncate(fd, fileSize + whole) != 0)
                whole = done;
            ::lseek(fd, fileSize + whole, SEEK_SET);
            fileSize += whole;
            Written(whole);
            return code;
        }
        done += n;
    }
    fileSize += done;
    Written(done);
    return 0;
}

void PendingLines::Written(qsizetype bytes)
{
    lines_ -= LinesIn(QByteArrayView(bytes_).sliced(head_, bytes));
    head_ += bytes;
    if (IsEmpty()) {
        Clear();
    } else if (head_ > bytes_.size() / 2) {
        bytes_.remove(0, head_);
        head_ = 0;
    }
}

qint64 PendingLines::TakeDropped()
{
    const qint64 dropped = dropped_;
    dropped_ = 0;
    return dropped;
}

void PendingLines::Clear()
{
    // A small buffer stays for the next line, which then costs no allocation.
    if (bytes_.capacity() > KeptCapacity)
        bytes_ = QByteArray();
    else
        bytes_.resize(0);
    head_ = 0;
    lines_ = 0;
}
