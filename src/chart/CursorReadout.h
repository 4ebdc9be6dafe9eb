// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor readout: temperature under the pointer, and the axis limits kept around a drag zoom.
#pragma once

#include <QString>

namespace GraphingFunctions {

// The chart's axis limits as they were when the last drag zoom started.
inline double SavedXAxisMin = 0.0;
inline double SavedXAxisMax = 0.0;
inline double SavedYAxisMin = 0.0;
inline double SavedYAxisMax = 0.0;

// The text of the temperature label for the pointer's X data value x:
// "OFF CHART" outside the X axis limits (a pointer on a limit is on the
// chart), "NO DATA" where no two readings enclose x, else the temperature
// interpolated linearly between the two readings around x, as "0.00".
// found is set when an interpolated value is returned; the caller clears it
// first. At exactly x = 0 the first reading is returned and found stays clear.
QString GetCursorTemperature(double x, bool &found);

// Copies the four current axis limits into the saved ones.
void SaveAxisLimits();
// True when any current axis limit differs from its saved value (exactly).
bool AxisLimitsChanged();

} // namespace GraphingFunctions
