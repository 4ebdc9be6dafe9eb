// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes of a plot file that could not be saved or loaded.
#include "chart/PlotFileMessages.h"

namespace PlotFileMessages {

namespace {
const QString ChartKept = QStringLiteral("THE CHART IS LEFT AS IT WAS.");
} // namespace

QString NotSavedText(const QString &fileName, const QString &reason)
{
    return FileNotSaved::Text(QStringLiteral("PLOT"), fileName, reason,
                              QStringLiteral("THE PLOT IS STILL ON THE CHART."));
}

QString NotAPlotText(const QString &fileName)
{
    return QStringLiteral("THE FILE %1 IS NOT A PLOT FILE OR IS DAMAGED.\r\n").arg(fileName) + ChartKept;
}

QString UnreadableText(const QString &fileName, const QString &reason)
{
    return QStringLiteral("THE FILE %1 CANNOT BE READ:\r\n%2\r\n").arg(fileName, reason) + ChartKept;
}

} // namespace PlotFileMessages
