// SPDX-License-Identifier: GPL-3.0-or-later
// The chart in one sentence for screen readers: its latest reading and the ranges it shows.
#pragma once

#include <QString>

class ChartComponent;

// The latest reading is the last point of the readings (series 1) that is
// not a hole; each axis is told by its title and the range it shows.
QString ChartSummary(const ChartComponent &chart);
