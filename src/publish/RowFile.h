// SPDX-License-Identifier: GPL-3.0-or-later
// Appending whole rows to a file of rows under a header.
#pragma once

#include <utility>

#include <QByteArray>
#include <QFile>
#include <QString>

class PendingLines;

// One file open at a time, for appending (O_APPEND) and only when it is a
// regular file. A file that is new or empty gets the header before its first
// row. Rows are written from a store of pending lines, so a row the disk
// could not take whole is taken back and stays in the store: the file always
// ends with a whole row, and a crash loses at most the row being written.
class RowFile {
public:
    explicit RowFile(QByteArray header) : header_(std::move(header)) {}

    // Appends the rows to the file at path, opening it first when another
    // file (or none) is open; written rows leave the store. False, with the
    // reason, when some were not written.
    bool Append(const QString &path, PendingLines &rows, QString *reason);
    void Close();

private:
    bool Open(const QString &path, QString *reason);

    QByteArray header_;
    QFile file_;
    QString path_;
    // The file's size as this writes it: where a cut-off row is taken back to.
    qint64 size_ = 0;
};
