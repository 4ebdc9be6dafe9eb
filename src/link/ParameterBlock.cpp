// SPDX-License-Identifier: GPL-3.0-or-later
// Taking apart a parameter block: its numbered lines, their log lines and its reading line.
#include "link/ParameterBlock.h"

#include "link/RecordParsers.h"

namespace {
constexpr qsizetype MinimumLineLength = 5;
constexpr int LoggedLineCount = 9;
constexpr int AverageLineNumber = 7;
constexpr int ReadingLineNumber = 11;
// The reading line is split this many characters before its end.
constexpr qsizetype ReadingSplit = 10;
const QChar LineFeed(u'\n');
const QChar Tab(u'\t');

// The reading line's log form: the text up to ten characters from its end,
// a blank and a tab, then the ten characters before its last one (the two
// parts share one character, and the last one, normally the CR, is left out).
void LogAndPlotReadingLine(const QString &readingLine, ParameterBlockSink &sink)
{
    const qsizetype length = readingLine.size();
    const QString part1 = readingLine.left(length - ReadingSplit);
    const QString part2 = readingLine.mid(length - ReadingSplit - 1, ReadingSplit);
    sink.WriteLogLine(QString(Tab) + QStringLiteral("\r\n"));
    sink.WriteLogLine(part1 + QStringLiteral(" ") + Tab + part2);

    bool valid = false;
    const double value = ParseTemperatureLine(readingLine, valid);
    if (!valid || !sink.PlottingModeChecked())
        return;
    if (const auto reading = ReadingTemperature(value))
        sink.PlotReading(*reading);
}
} // namespace

void ParseParameterBlock(const QString &block, ParameterLineArray &lines, ParameterBlockSink &sink)
{
    int lineNumber = 1;
    bool readingLineStored = false;
    // Showing the parameters again when no line was stored since the last
    // time shows exactly the same, so repeated short lines cost nothing.
    bool shownSinceLastStore = false;
    QString current;
    const qsizetype n = block.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = block.at(i);
        if (c != LineFeed) {
            current += c;
            if (i == n - 1) {
                // A block that ends without a line break carries a reading
                // line; the unfinished line itself is not used.
                if (readingLineStored && lines[ReadingLineNumber - 1].size() > ReadingSplit)
                    LogAndPlotReadingLine(lines[ReadingLineNumber - 1], sink);
            }
            continue;
        }
        if (current.size() >= MinimumLineLength && lineNumber <= ReadingLineNumber) {
            if (lineNumber == AverageLineNumber && current.contains(u'-'))
                lines[lineNumber - 1] = NoAverageMarker;
            else
                lines[lineNumber - 1] = current;
            if (lineNumber <= LoggedLineCount)
                sink.WriteLogLine(current + Tab);
            if (lineNumber == ReadingLineNumber)
                readingLineStored = true;
            ++lineNumber;
            shownSinceLastStore = false;
        }
        if (!shownSinceLastStore) {
            sink.ParametersChanged();
            shownSinceLastStore = true;
        }
        current.clear();
    }
}
