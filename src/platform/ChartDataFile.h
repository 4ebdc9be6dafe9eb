// SPDX-License-Identifier: GPL-3.0-or-later
// The chart group's data block: its text layout, writer and strict reader.
#pragma once

#include <vector>

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;
class WorkProgress;

#include "platform/ChartComponent.h"

// The layout, one item per line, every line ended by CR LF (a bare LF is
// read too), plain ASCII:
//
//   KORVANEX CHART DATA 1          the block's mark and layout version
//   HOLE <number>                  the hole value
//   SERIES <count>                 number of series, 0 to MaxSeries
//   POINTS <count>                 for each series: its point count, then
//   <x> <y>                        one line per point, one blank between
//   ...
//   END CHART DATA                 the block ends after this line's break
//
// A number is the shortest decimal text that reads back to the same double
// ("0", "-0", "0.08333333432674408", "1e+300"), or, for infinities and NaNs,
// "0x" and the 16 upper-case hex digits of the double's bits, so that every
// value comes back bit for bit. Whatever follows the block is not read.
//
// The reader accepts exactly this layout. Anything else (a missing line, an
// extra token, a count that the remaining bytes cannot hold, a number that is
// not one) refuses the whole block; nothing is allocated for counts the block
// cannot back with its own bytes.

struct ChartSeriesValues {
    std::vector<double> x;
    std::vector<double> y;
};

struct ChartGroupValues {
    double hole = ChartHoleValue;
    std::vector<ChartSeriesValues> series;
};

namespace ChartDataFile {

constexpr int MaxSeries = 64;

// progress, when given, counts the points written and can stop the work
// (WorkCancelled); so it does in Parse and Read, counting the bytes read.
QByteArray Format(const ChartGroupValues &group, WorkProgress *progress = nullptr);

// Whether bytes begin with the block's first line: a cheap look before a
// file is read whole.
bool BeginsWithMark(QByteArrayView bytes);

// Reads one block from the start of bytes into group and returns the number
// of bytes it took (through the last line break). A damaged block is a
// Failure and group is left as it was.
qsizetype Parse(QByteArrayView bytes, ChartGroupValues &group, WorkProgress *progress = nullptr);

// Reads one block from the device's position and leaves the device right
// after it. A file is read where it lies on the disk rather than copied in
// whole. A device that cannot be read, or a damaged block, is a Failure.
ChartGroupValues Read(QIODevice &device, WorkProgress *progress = nullptr);

} // namespace ChartDataFile
