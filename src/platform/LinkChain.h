// SPDX-License-Identifier: GPL-3.0-or-later
// The names a serial port is reached through: COM<N>, the links it leads along, the device.
#pragma once

#include <QString>
#include <QStringList>

// The name port number N means in folder before any link is followed: the
// file or link COM<N> there (a dangling link too), else /dev/ttyS<N-1>. An
// empty folder means the current folder; N < 1 gives the empty text.
QString ComPortName(int portNumber, const QString &folder);

// The names met from name on: name first, then the target of each symbolic
// link as the link holds it (a relative target taken from the link's
// folder), the device last. It ends at the first name that does not exist
// (a link that points nowhere is followed to the missing name) or when a
// name comes round again.
QStringList LinkChain(const QString &name);

// The name a lost device is waited for: the first name of the chain that no
// longer exists, the last one when all of them still do.
QString AwaitedName(const QStringList &chain);

// Where the chain's names come and go: the folder of each name, or the
// nearest folder above it that exists, each once.
QStringList FoldersOfChain(const QStringList &chain);
