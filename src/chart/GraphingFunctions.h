// SPDX-License-Identifier: GPL-3.0-or-later
// The strip chart engine: the chart model, plotting, axis ranges, views and plot files.
#pragma once

#include <cstdint>

#include <QString>

// Every routine works on the chart of the installed host (chart/ChartHost.h).
// Series 1 holds the readings and, after them, one open slot holding the
// hole value; series 2 and 3 are the high and low alarm-limit lines.
namespace GraphingFunctions {

// The readings the X window holds at most (the window of the 300 readings).
constexpr int WindowReadings = 300;

// The chart's program-wide state.
// Unit of the X axis: 0 seconds, 1 minutes, 2 hours, 3 days.
inline int16_t TimeUnitsIndex = 0;
// The chart holds a plot saved to or loaded from a plot file.
inline bool ChartHoldsPlot = false;
// Highest and lowest reading seen for Y auto-scaling since the chart was emptied.
inline double AutoScaleMaxTemp = 0.0;
inline double AutoScaleMinTemp = 0.0;

// Model and initialisation.
// Sets up the chart group, axes and limit lines from the settings; leaves
// the readings alone. No deferred-redraw bracket of its own.
void InitializeChart();
// Empties the readings, zeroes the auto-scale trackers, hides RESET CHART.
void ResetChartData();
// True when series 1 holds readings (its point count is not 1).
bool ChartHasPoints();

// Plotting. Appends the reading (the temperature in the thermometer's units)
// and keeps it in view. plotInterval holds the reading interval in seconds
// when called; it is converted in place into the current time unit and used
// as the X step, so the caller sets it to seconds again before each call.
// Nothing is plotted while the INT (SECS) caption is empty or "NO-INT".
void PlotReading(const int16_t &reading, float &plotInterval);
// The divisor from seconds of a time unit, 0 for an unknown unit.
int TimeUnitDivisor(int timeUnitsIndex);

// Axis ranges and scrolling.
void CompressXAxis();
void ScrollXForward();
void ScrollXBack();
void ScrollYUp();
void ScrollYDown();
// True when the X range lo..hi holds WindowReadings readings or more.
bool RangeHoldsFullWindow(const double &lo, const double &hi);
// The X distance of the first two readings as a whole number; 0 with fewer.
int16_t GetPointSpacing();
// lo = hi - the window's width, not below 0 (no change while the spacing is 0).
void FitXMinToWindow(double &lo, const double &hi);
// hi = lo + the window's width (no change while the spacing is 0).
void FitXMaxToWindow(const double &lo, double &hi);
// Series 2 and 3 drawn across the X range at the current alarm limits.
void DrawLimitLines();
// Puts the two alarm-limit lines (series 2 and 3) from X = from to X = to at
// the heights of settings entries 13 and 14.
void PlaceLimitLines(double from, double to);

// Views.
void ShowAllPoints();
// Axes from the data, for the first WindowReadings readings.
void RebuildChartView();
void ApplyStandardAppearance();
void ApplyScopeAppearance();
void ApplyPlainAppearance();
void ShowLimitMarkers();
void HideLimitMarkers();

// Plot files: the chart group's data followed by six trailer lines.
// SavePlotFile replaces the file only once everything is written.
void SavePlotFile(const QString &fileName);
// A file whose chart data is damaged is refused with a Failure before
// anything on the chart changes.
void LoadPlotFile(const QString &fileName);

} // namespace GraphingFunctions
