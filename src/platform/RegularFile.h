// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the program's own and the user's files only when they are ordinary files.
#pragma once

#include <QFile>
#include <QString>

// As many links as the system itself follows before it reports a loop.
constexpr int MostLinksFollowed = 40;

// Opens path in mode (ReadOnly, or WriteOnly | Append) only when it names a
// regular file, or a link to one. A FIFO, a device, a directory or a socket
// is refused at once instead of blocking the window in open() or read(), and
// a device is never opened at all. The links are followed to their end first
// and the last name is opened in the folder there without following it, then
// what was opened is looked at, so that a name swapped between the look and
// the open cannot lead elsewhere. Appending to a missing file creates it. On
// refusal, or when the file cannot be opened, false is returned and, when
// given, error holds the reason.
bool OpenRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode, QString *error = nullptr);

// What a thing that is not a regular file is, in the user's words: "a named
// pipe (FIFO)", "a character device", "a block device", "a socket", "a
// folder" or "a symbolic link"; mode is the st_mode the system gives it.
QString FileKindName(unsigned mode);

// Why name is refused when end, where its links lead, is no regular file:
// "it is a socket, not a regular file", or, when links lead elsewhere, "it
// leads to /dev/sda, a block device, not a regular file".
QString NotARegularFileReason(const QString &name, const QString &end, unsigned mode);
