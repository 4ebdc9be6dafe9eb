// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes of a plot file that could not be saved or loaded.
#pragma once

#include <QString>

#include "platform/FileNotSaved.h"

namespace PlotFileMessages {

// A save that failed; reason is the system's, and the plot stays on the chart.
inline const QString &NotSavedTitle = FileNotSaved::PlotTitle;
QString NotSavedText(const QString &fileName, const QString &reason);

// A load that was refused; the chart, its titles and the captions stay as they were.
inline const QString NotLoadedTitle = QStringLiteral("PLOT FILE NOT LOADED");
// What the file holds is no plot, or a damaged one.
QString NotAPlotText(const QString &fileName);
// The file could not be opened at all; reason is the system's.
QString UnreadableText(const QString &fileName, const QString &reason);

} // namespace PlotFileMessages
