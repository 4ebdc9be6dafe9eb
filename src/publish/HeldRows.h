// SPDX-License-Identifier: GPL-3.0-or-later
// Rows a full disk refused, kept in order until they can be written, up to a bound.
#pragma once

#include <cstddef>
#include <deque>

#include <QByteArray>
#include <QString>

// What a file of whole rows could not take yet. Rows are written in the
// order they were held; past the bound a row is not kept but counted, so
// the file can say later how many it is missing.
class HeldRows {
public:
    struct Row {
        QString path;
        QByteArray bytes;
    };

    explicit HeldRows(size_t limit) : limit_(limit) {}

    void Hold(Row row);
    bool Empty() const { return rows_.empty(); }
    size_t Size() const { return rows_.size(); }
    const Row &Front() const { return rows_.front(); }
    void PopFront() { rows_.pop_front(); }
    // The rows dropped past the bound since the last call.
    qint64 TakeDropped();

private:
    size_t limit_;
    std::deque<Row> rows_;
    qint64 dropped_ = 0;
};
