// SPDX-License-Identifier: GPL-3.0-or-later
// The strip chart engine: the chart model, plotting, axis ranges, views and plot files.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "chart/ReadingWindow.h"
#include "platform/Failure.h"

// Every routine works on the chart of the installed host (chart/ChartHost.h).
// Series 1 holds the readings and, after them, one open slot holding the
// hole value; series 2 and 3 are the high and low alarm-limit lines.
namespace GraphingFunctions {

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

// What plotting a reading depends on besides the chart: the receiving side
// gathers it for each record and hands it down.
struct PlotOptions {
    // The reading interval in seconds, as the interval check last read it;
    // none while the INT (SECS) caption holds no interval, and then nothing
    // is plotted.
    std::optional<float> intervalSeconds;
    bool stripChart = false;     // REAL TIME STRIP CHART: the window moves on at its right edge
    bool autoCompressed = false; // AUTO COMPRESSED REAL TIME: the X maximum doubles there
    bool autoScaleY = false;     // AUTO SCALE Y AXIS
    bool sensing = false;        // SEND DATA IN REALTIME, for the way the window moves on
};

// Plotting. Appends the reading (the temperature in the thermometer's units)
// and keeps it in view. The X step is the interval converted into the
// current time unit; the first reading of a chart goes to X = 0 without it.
// Subscribers of the chart's changes hear of the narrowed window and of
// every reading but the first.
void PlotReading(const int16_t &reading, const PlotOptions &options);
// Readings are missing from here on (the thermometer was away): the line
// breaks after the last reading. The break takes the last reading's X, so the
// readings that follow go on along the X axis as if none had been missed. An
// empty chart, or one that ends with a break, gains nothing.
void PlotBreak();
// The divisor from seconds of a time unit, 0 for an unknown unit.
int TimeUnitDivisor(int timeUnitsIndex);

// Axis ranges and scrolling.
void CompressXAxis();
// Sensing in a unit other than seconds, the window starts again at the last
// reading; otherwise it moves by its width.
void ScrollXForward(bool sensing);
void ScrollXBack();
void ScrollYUp();
void ScrollYDown();
// The window of WindowReadings readings: chart/ReadingWindow.h.
// Series 2 and 3 drawn across the X range at the current alarm limits.
void DrawLimitLines();
// Puts the two alarm-limit lines (series 2 and 3) from X = from to X = to at
// the heights of the HighAlarm and LowAlarm entries.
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

// Plot files: the chart group's data followed by six trailer lines. Both
// do the writing or the reading off the window's thread under a progress
// dialog; a cancel there ends them with WorkCancelled and changes nothing.
// SavePlotFile replaces the file only once everything is written; a file
// that cannot be written is a Failure whose message is the system's reason.
void SavePlotFile(const QString &fileName);
// A file that cannot be opened is refused with PlotFileUnreadable, one whose
// content is no plot or a damaged one with a Failure, both before anything
// on the chart or the parameter panel changes. A plot read whole replaces
// the chart's data and titles and the UNITS and INT (SECS) captions, and
// empties the other captions; the chart takes it on the window's thread.
void LoadPlotFile(const QString &fileName);

// A plot file the system would not open; the message is its reason.
class PlotFileUnreadable : public Failure {
public:
    using Failure::Failure;
};

} // namespace GraphingFunctions
