// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart engine needs from the main window: the chart, menu check marks, labels, pointer, dialog.
#pragma once

#include <QString>

class ChartComponent;
class CommonDialog;
class QWidget;

// The main window's menu items whose check marks the chart engine reads or sets.
enum class ChartMenuItem {
    SenseTemperature, // SEND DATA IN REALTIME
    RealTimeGraphOn,  // REAL TIME STRIP CHART
    AutoCompressed,   // AUTO COMPRESSED REAL TIME
    AutoScaleYAxis,   // AUTO SCALE Y AXIS
    DispLimits,       // DISPLAY LIMIT MARKERS
    StandardChart,    // STANDARD
    ScopeChart,       // OSCILLISCOPE
    PlainChart,       // PLAIN
};

class ChartHost {
public:
    virtual ~ChartHost() = default;
    // TempChart.
    virtual ChartComponent &Chart() = 0;
    // Setting a check mark never runs the item's command.
    virtual bool IsMenuChecked(ChartMenuItem item) const = 0;
    virtual void SetMenuChecked(ChartMenuItem item, bool checked) = 0;
    // Captions of the parameter labels: 1 UNITS, 2 INT (SECS).
    virtual QString ParameterCaption(int index) const = 0;
    virtual void SetParameterCaption(int index, const QString &caption) = 0;
    // Empties the captions of parameter labels 1 to 9.
    virtual void ClearParameterLabels() = 0;
    // The RESET CHART button.
    virtual void SetResetChartVisible(bool visible) = 0;
    // The main window's hourglass (true) or arrow (false) pointer.
    virtual void SetBusyPointer(bool busy) = 0;
    // The main window's common dialog, shared by its file commands.
    virtual CommonDialog &FileDialog() = 0;
    // The main window, over which long work shows its progress.
    virtual QWidget *Window() = 0;
};

namespace GraphingFunctions {

// The main window installs itself at start; tests install their own.
void SetChartHost(ChartHost *host);
// Uninstalls host if it is the installed one.
void WithdrawChartHost(ChartHost *host);
// The installed host; a Failure when there is none.
ChartHost &Host();
// Shorthand for Host().Chart().
ChartComponent &Chart();

} // namespace GraphingFunctions
