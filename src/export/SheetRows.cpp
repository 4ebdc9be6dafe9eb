// SPDX-License-Identifier: GPL-3.0-or-later
// Line splitting and the per-line rules of the two workbook exports.
#include "export/SheetRows.h"

#include <cmath>

#include <QHash>

#include "platform/BackgroundWork.h"
#include "platform/NumberRules.h"

namespace SheetRows {

void ForEachLine(const QString &content, const std::function<void(QStringView line)> &visit)
{
    const QStringView all(content);
    qsizetype start = 0;
    while (start < all.size()) {
        const qsizetype lf = all.indexOf(QLatin1Char('\n'), start);
        if (lf < 0) {
            visit(all.mid(start));
            return;
        }
        qsizetype end = lf;
        if (end > start && all[end - 1] == QLatin1Char('\r'))
            --end;
        visit(all.mid(start, end - start));
        start = lf + 1;
    }
}

qsizetype CountLines(const QString &content)
{
    qsizetype lines = 0;
    ForEachLine(content, [&lines](QStringView) { ++lines; });
    return lines;
}

LogEntry DeriveLogEntry(QStringView line)
{
    LogEntry entry;
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    const QString first = (tab < 0 ? line : line.left(tab)).toString();
    if (!first.isEmpty() && NumberRules::IsNumeric(first)) {
        const double rounded = NumberRules::RoundHalfEven(NumberRules::TextToDouble(first));
        // A spreadsheet cell cannot hold an infinite or undefined number.
        if (std::isfinite(rounded))
            entry.value = rounded;
    }
    if (tab >= 0) {
        entry.text = line.mid(tab + 1).toString();
        entry.text.remove(QLatin1Char('\t'));
    }
    return entry;
}

Sheet FromReadingLog(const QString &content, WorkProgress *progress)
{
    Sheet sheet(WorksheetName, 2);
    // A log repeats the same few lines (one temperature, the same units) over
    // and over: deriving each distinct line once keeps a long log fast, and
    // the repeated texts share one copy. The keys point into content, which
    // outlives the loop.
    constexpr qsizetype MaxRemembered = 65536;
    QHash<QStringView, LogEntry> derived;
    qsizetype lines = 0;
    ForEachLine(content, [&](QStringView line) {
        if (progress) {
            progress->StopIfCancelled();
            progress->Advance(++lines);
        }
        if (line.isEmpty())
            return;
        auto found = derived.constFind(line);
        if (found == derived.constEnd()) {
            LogEntry entry = DeriveLogEntry(line);
            if (derived.size() >= MaxRemembered)
                derived.clear();
            found = derived.insert(line, std::move(entry));
        }
        const LogEntry &entry = found.value();
        const qsizetype row = sheet.AppendRow();
        if (entry.value)
            sheet.SetCell(row, 0, SheetCell::Number(*entry.value));
        if (!entry.text.isEmpty())
            sheet.SetCell(row, 1, SheetCell::Text(entry.text));
    });
    return sheet;
}

Sheet FromTextLines(const QString &content)
{
    Sheet sheet(WorksheetName, 1);
    ForEachLine(content, [&sheet](QStringView line) {
        const qsizetype row = sheet.AppendRow();
        if (!line.isEmpty())
            sheet.SetCell(row, 0, SheetCell::Text(line.toString()));
    });
    return sheet;
}

} // namespace SheetRows
