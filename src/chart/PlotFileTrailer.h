// SPDX-License-Identifier: GPL-3.0-or-later
// The six text lines that follow the chart data in a plot file, written and found from the file's end.
#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace PlotFileTrailer {

// An empty line, the Y axis title, an empty line, the X axis title and the
// UNITS and INT (SECS) captions, each ended by CR LF, in Latin-1.
QByteArray Format(const QString &yTitle, const QString &xTitle, const QString &units, const QString &interval);

// What the trailer gives back. With L the number of text lines of the whole
// file (a last line without a break counts; CR LF, CR and LF end a line),
// the Y title is line L - 5, the X title line L - 3 and the captions lines
// L - 2 and L - 1 (counted from 0); a line that does not exist gives nothing.
// Only the end of the file is read. Its lines are titles and captions, short
// by nature: one longer than MaxLineLength is a Failure (the file is damaged).
constexpr qsizetype MaxLineLength = 65536;
struct Lines {
    std::optional<QString> yTitle;
    std::optional<QString> xTitle;
    std::optional<QString> units;
    std::optional<QString> interval;
};
Lines ReadFromEnd(QByteArrayView file);

} // namespace PlotFileTrailer
