// SPDX-License-Identifier: GPL-3.0-or-later
// How the chart's line patterns, default series colours and axis ranges look on screen.
#pragma once

#include <QColor>
#include <QPen>

#include "platform/ChartComponent.h"

namespace ChartStyles {

QPen MakePen(LinePattern pattern, const QColor &colour, int width);

// The colours and patterns a series starts with, by series number: the
// readings brown and solid, the high limit line dark red and the low one
// dark blue, both dashed, apart from the readings on the white plotting
// region the chart starts with (a colour preset gives its own).
QColor DefaultSeriesColour(int series);
LinePattern DefaultSeriesPattern(int series);

// The range an axis shows for the limits it holds: the limits themselves
// when the minimum is below the maximum, the two swapped when inverted, a
// span around the value when both are equal, kept within what can be drawn.
struct ShownRange {
    double lower = 0.0;
    double upper = 0.0;
};
ShownRange RangeToShow(double minimum, double maximum);

} // namespace ChartStyles
