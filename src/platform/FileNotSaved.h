// SPDX-License-Identifier: GPL-3.0-or-later
// The box of a file command whose file could not be written: which file, and why.
#pragma once

#include <QString>

namespace FileNotSaved {

// The box of the commands that write the user's data (text files, workbooks);
// the plot files have their own title.
inline const QString Title = QStringLiteral("FILE NOT SAVED");
inline const QString PlotTitle = QStringLiteral("PLOT FILE NOT SAVED");

// "THE <what> COULD NOT BE SAVED TO <file>:", the system's reason, then what
// stays as it was (kept), each on a line of its own.
QString Text(const QString &what, const QString &fileName, const QString &reason, const QString &kept);

// Tells a failed save of the user's data (what: "DATA", "WORKBOOK") to
// fileName in one box: a file that was there is left as it was.
void Tell(const QString &what, const QString &fileName, const QString &reason);

} // namespace FileNotSaved
