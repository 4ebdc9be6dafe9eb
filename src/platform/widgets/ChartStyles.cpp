// SPDX-License-Identifier: GPL-3.0-or-later
// How the chart's line patterns, default series colours and axis ranges look on screen.
#include "platform/widgets/ChartStyles.h"

#include <algorithm>
#include <cmath>

namespace ChartStyles {

QPen MakePen(LinePattern pattern, const QColor &colour, int width)
{
    QPen pen(colour);
    pen.setWidth(std::max(0, width));
    switch (pattern) {
    case LinePattern::None:
        pen.setStyle(Qt::NoPen);
        break;
    case LinePattern::Solid:
        pen.setStyle(Qt::SolidLine);
        break;
    case LinePattern::LongDash:
        pen.setDashPattern({6.0, 3.0});
        break;
    case LinePattern::Dotted:
        pen.setStyle(Qt::DotLine);
        break;
    case LinePattern::ShortDash:
        pen.setDashPattern({2.0, 3.0});
        break;
    case LinePattern::DashDot:
        pen.setStyle(Qt::DashDotLine);
        break;
    case LinePattern::DashDotDot:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    }
    return pen;
}

QColor DefaultSeriesColour(int series)
{
    switch (series) {
    case 1:
        return QColor(128, 64, 0);
    case 2:
        return QColor(128, 0, 0);
    case 3:
        return QColor(0, 0, 170);
    default:
        break;
    }
    static const QColor others[] = {QColor(0, 110, 0), QColor(120, 0, 120), QColor(0, 100, 120)};
    return others[(series - 4) % 3];
}

LinePattern DefaultSeriesPattern(int series)
{
    return series == 2 || series == 3 ? LinePattern::LongDash : LinePattern::Solid;
}

ShownRange RangeToShow(double minimum, double maximum)
{
    // Beyond this the plot's own range checks refuse the range.
    constexpr double Largest = 1e248;
    double lower = std::clamp(std::min(minimum, maximum), -Largest, Largest);
    double upper = std::clamp(std::max(minimum, maximum), -Largest, Largest);
    // A span too small for the plot to divide is shown around its middle.
    const double middle = lower / 2 + upper / 2;
    const double smallest = std::max(1e-9 * std::fabs(middle), 1e-200);
    if (upper - lower < smallest) {
        const double half = std::max(1.0, std::fabs(middle) * 0.05);
        lower = middle - half;
        upper = middle + half;
    }
    return {lower, upper};
}

} // namespace ChartStyles
