// SPDX-License-Identifier: GPL-3.0-or-later
// The six text lines that follow the chart data in a plot file, written and found from the file's end.
#include "chart/PlotFileTrailer.h"

#include <vector>

#include "platform/Failure.h"

namespace PlotFileTrailer {

// Writes the six closing lines of a plot file and recovers the titles and captions by walking back
// from the file's end. The reader depends on the order written here, since it knows a line only by
// its distance from the end. It needs no knowledge of the chart data in front.
QByteArray Format(const QString &yTitle, const QString &xTitle, const QString &units, const QString &interval)
{
    QByteArray out;
    for (const QString &line : {QString(), yTitle, QString(), xTitle, units, interval}) {
        out.append(line.toLatin1());
        out.append("\r\n");
    }
    return out;
}

Lines ReadFromEnd(QByteArrayView file)
{
    // The last lines, the last one first.
    std::vector<QString> last;
    qsizetype end = file.size();
    if (end > 0) {
        // The final break is dropped first; otherwise it would count as an extra empty line and
        // shift every position.
        if (end >= 2 && file[end - 2] == '\r' && file[end - 1] == '\n')
            end -= 2;
        else if (file[end - 1] == '\r' || file[end - 1] == '\n')
            end -= 1;
        while (last.size() < 5) {
            qsizetype start = end;
            while (start > 0 && file[start - 1] != '\r' && file[start - 1] != '\n') {
                --start;
                if (end - start > MaxLineLength)
                    throw Failure(QStringLiteral("The plot file is damaged: a line of its trailer is too long"));
            }
            last.push_back(QString::fromLatin1(file.sliced(start, end - start)));
            if (start == 0)
                break;
            // Steps over one break, taking CR LF as a single one.
            end = start - 1;
            if (file[end] == '\n' && end > 0 && file[end - 1] == '\r')
                --end;
        }
    }
    Lines lines;
    auto fromEnd = [&](size_t k) { return k <= last.size() ? std::optional<QString>(last[k - 1]) : std::nullopt; };
    // Fifth from the end is the Y title; the fourth is the empty line between the titles and is
    // skipped.
    lines.yTitle = fromEnd(5);
    // These three are set together or not at all; LoadPlotFile relies on this when it reads both
    // captions after testing only xTitle.
    if (last.size() >= 3) {
        lines.xTitle = fromEnd(3);
        lines.units = fromEnd(2);
        lines.interval = fromEnd(1);
    }
    return lines;
}

} // namespace PlotFileTrailer
