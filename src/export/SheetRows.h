// SPDX-License-Identifier: GPL-3.0-or-later
// How the reading log and the downloaded data text become worksheet rows.
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringView>

#include "export/Sheet.h"

class WorkProgress;

namespace SheetRows {

// The one worksheet of every exported workbook.
inline const QString WorksheetName = QStringLiteral("IR DATA");

// Calls visit for each line of a file's text. CR LF ends a line, and so does
// a lone LF; the last line need not be ended. An empty text has no lines.
void ForEachLine(const QString &content, const std::function<void(QStringView line)> &visit);
qsizetype CountLines(const QString &content);

// One reading-log line: the first field is what stands before the first tab.
struct LogEntry {
    // The first field rounded to a whole number (halves to even) when it is a
    // number; none when it is empty or not a number.
    std::optional<double> value;
    // Everything after the first tab with the further tabs removed.
    QString text;
};
LogEntry DeriveLogEntry(QStringView line);

// The reading-log workbook: one row per non-empty line (empty lines use up no
// row), the value as a number in column 1 and the text in column 2, each left
// empty when there is none. progress, when given, counts the lines (from
// wherever the caller started it) and can stop the work (WorkCancelled).
Sheet FromReadingLog(const QString &content, WorkProgress *progress = nullptr);

// The downloaded-data workbook: line k of the text as text in row k,
// column 1, tabs kept, empty lines included as empty rows.
Sheet FromTextLines(const QString &content);

} // namespace SheetRows
