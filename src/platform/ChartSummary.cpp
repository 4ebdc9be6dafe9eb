// SPDX-License-Identifier: GPL-3.0-or-later
// The chart in one sentence for screen readers: its latest reading and the ranges it shows.
#include "platform/ChartSummary.h"

#include "platform/ChartComponent.h"
#include "platform/NumberRules.h"

namespace {

constexpr int Readings = 1;

QString AxisWords(const ChartComponent &chart, int axis, const char *which)
{
    return QStringLiteral("%1 axis %2 from %3 to %4")
        .arg(QLatin1String(which), chart.AxisTitle(axis), NumberRules::GeneralFormat(chart.AxisMin(axis)),
             NumberRules::GeneralFormat(chart.AxisMax(axis)));
}

} // namespace

QString ChartSummary(const ChartComponent &chart)
{
    QString text = QStringLiteral("No reading");
    if (chart.SeriesCount() >= Readings) {
        // The open slot after the last reading, and any gap, are holes.
        for (int point = chart.PointCount(Readings); point >= 1; --point) {
            const double y = chart.Y(Readings, point);
            if (y == chart.HoleValue())
                continue;
            text = QStringLiteral("Latest reading %1 at %2")
                       .arg(NumberRules::GeneralFormat(y), NumberRules::GeneralFormat(chart.X(Readings, point)));
            break;
        }
    }
    return text + QStringLiteral(". ") + AxisWords(chart, ChartAxis::X, "X") + QStringLiteral(", ") +
           AxisWords(chart, ChartAxis::Y, "Y") + QStringLiteral(".");
}
