// SPDX-License-Identifier: GPL-3.0-or-later
// Appending whole rows to a file of rows under a header, each row with one write.
#pragma once

#include <utility>

#include <QByteArray>
#include <QFile>
#include <QString>

// One file open at a time, for appending (O_APPEND) and only when it is a
// regular file. A file that is new or empty gets the header in the same
// write as its first row, so a crash loses at most the row being written,
// and a row the disk could not take whole is taken back: the file always
// ends with a whole row.
class RowFile {
public:
    explicit RowFile(QByteArray header) : header_(std::move(header)) {}

    // Appends row to the file at path, opening it first when another file
    // (or none) is open. False, with the reason, when it was not written.
    bool Append(const QString &path, const QByteArray &row, QString *reason);
    void Close();

private:
    bool Open(const QString &path, QString *reason);

    QByteArray header_;
    QFile file_;
    QString path_;
    bool empty_ = false;
    QByteArray buffer_;
};
