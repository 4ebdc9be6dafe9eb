// SPDX-License-Identifier: GPL-3.0-or-later
// Lines a file written line by line could not take yet, kept in order until it can.
#pragma once

#include <limits>

#include <QByteArray>
#include <QByteArrayView>

// A file written a line at a time (one write per reading) that the disk
// refuses, full or otherwise, loses nothing while this holds its lines: each
// line goes through here, and what the file did not take stays, in order,
// to be written with the next attempt. The store is bounded in bytes, and
// may be in lines too; past a bound the newest lines are dropped and counted
// instead.
class PendingLines {
public:
    // 64 MiB: some ten million readings of a few bytes each.
    static constexpr qsizetype DefaultMaxBytes = qsizetype(64) * 1024 * 1024;

    static constexpr qint64 AnyNumberOfLines = std::numeric_limits<qint64>::max();

    explicit PendingLines(qsizetype maxBytes = DefaultMaxBytes, qint64 maxLines = AnyNumberOfLines)
        : maxBytes_(maxBytes), maxLines_(maxLines)
    {
    }

    // Lines kept from now on are held to this many bytes; those kept stay.
    void SetMaxBytes(qsizetype maxBytes) { maxBytes_ = maxBytes; }

    // Keeps one line (its line end included; a text of several lines is
    // kept or dropped whole) after those kept before; one that would pass
    // the bound is dropped and its lines counted.
    void Keep(QByteArrayView line);

    // Writes what is kept to the file descriptor at its offset, oldest first.
    // The file only ever ends after a whole line: when the system takes part
    // of a line, the file is cut back to the end of its last whole line
    // (fileSize, which this keeps up to date), and that line stays kept, so
    // the next attempt neither leaves half of it nor writes any of it twice.
    // Returns 0 when everything kept was written, else the system's error.
    int WriteTo(int fd, qint64 &fileSize);

    bool IsEmpty() const { return head_ == bytes_.size(); }
    qsizetype Bytes() const { return bytes_.size() - head_; }
    // Lines (line feeds) kept and not yet written.
    qint64 Count() const { return lines_; }
    // Lines dropped since last asked, and the count set back to 0.
    qint64 TakeDropped();
    // Forgets what is kept (dropped lines stay counted).
    void Clear();

private:
    void Written(qsizetype bytes);

    qsizetype maxBytes_;
    qint64 maxLines_;
    // The kept lines are bytes_ from head_ on; what was written before head_
    // is let go of once it is the larger part, so keeping stays cheap.
    QByteArray bytes_;
    qsizetype head_ = 0;
    qint64 lines_ = 0;
    qint64 dropped_ = 0;
};
