// SPDX-License-Identifier: GPL-3.0-or-later
// The compound file container (version 3, 512-byte sectors) that an Excel 97-2003 workbook lives in.
#pragma once

#include <QByteArray>
#include <QString>

namespace CompoundFile {

constexpr int SectorSize = 512;
constexpr int MiniSectorSize = 64;
// Streams shorter than this live in the mini stream.
constexpr int MiniStreamCutoff = 4096;
// The longest stream name, in UTF-16 units without the terminating zero.
constexpr int MaxNameLength = 31;

// The whole container file holding one stream, named streamName, under the
// root storage. A name that is too long or a stream beyond the container's
// size limit is a Failure.
QByteArray BuildWithOneStream(const QString &streamName, const QByteArray &stream);

} // namespace CompoundFile
