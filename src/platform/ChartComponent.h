// SPDX-License-Identifier: GPL-3.0-or-later
// The strip chart as the chart engine sees it: one chart group of series, two axes, styles and services.
#pragma once

#include <functional>
#include <vector>

#include <QColor>
#include <QString>

class QIODevice;
struct ChartGroupValues;

// Axis numbers of the chart.
namespace ChartAxis {
constexpr int X = 1;
constexpr int Y = 2;
} // namespace ChartAxis

// Line patterns, numbered with the chart's own pattern codes.
enum class LinePattern : int {
    None = 1,
    Solid = 2,
    LongDash = 3,
    Dotted = 4,
    ShortDash = 5,
    DashDot = 6,
    DashDotDot = 7,
};

// How the series of the chart group share X values. The chart keeps one X
// value per point in every series.
enum class ChartDataLayout : int {
    OwnXValues = 2,
};

// How the X marker's value is read.
enum class MarkerPlacement : int {
    ByPixel = 1,     // the value is a pixel column counted from the chart's left edge
    ByDataValue = 2, // the value is an X data value
};

// One binding of the action map: a window message with the buttons and keys
// held (modifier), a key code for key messages, and the chart action it runs.
// The codes are in platform/ChartActions.h.
struct ChartAction {
    int message = 0;
    int modifier = 0;
    int key = 0;
    int action = 0;
    bool operator==(const ChartAction &) const = default;
};

// Tells whether data read from a file suits its reader (beyond being intact).
using ChartDataCheck = std::function<bool(const ChartGroupValues &)>;

// The most points one series holds, in the chart and in a chart data block.
constexpr int MaxChartPoints = 100'000'000;

// The hole value a chart starts with and the chart engine keeps: a point
// holding it is never drawn.
constexpr double ChartHoleValue = 999999999.0;

struct ChartDataPoint {
    double x = 0.0;
    double y = 0.0;
};

// Every operation fails with a Failure when it is given a series, point or
// axis that does not exist or a value the chart cannot take (a non-finite
// axis limit, a negative point count); nothing changes then.
// Series and points are numbered from 1.
class ChartComponent {
public:
    virtual ~ChartComponent() = default;

    // Deferred redraw: while either switch is on the chart is not redrawn;
    // when both are off again it is redrawn once.
    virtual void SetChartRedrawDeferred(bool on) = 0;
    virtual bool ChartRedrawDeferred() const = 0;
    virtual void SetDataRedrawDeferred(bool on) = 0;
    virtual bool DataRedrawDeferred() const = 0;

    // Chart group data.
    virtual void SetSeriesCount(int count) = 0;
    virtual int SeriesCount() const = 0;
    virtual void SetDataLayout(ChartDataLayout layout) = 0;
    virtual ChartDataLayout DataLayout() const = 0;
    // A point whose X or Y equals the hole value is not drawn and breaks its line.
    virtual void SetHoleValue(double hole) = 0;
    virtual double HoleValue() const = 0;
    // Raising the count adds points that hold the hole value in X and Y.
    virtual void SetPointCount(int series, int count) = 0;
    virtual int PointCount(int series) const = 0;
    virtual double X(int series, int point) const = 0;
    virtual double Y(int series, int point) const = 0;
    virtual void SetX(int series, int point, double x) = 0;
    virtual void SetY(int series, int point, double y) = 0;
    // Both values of a point at once: what SetX and then SetY do, for the
    // price of one change (a new reading sets both).
    virtual void SetPoint(int series, int point, double x, double y) = 0;
    // True only when X never decreases over points 1..lastPoint and none of
    // their X is the hole value or not a number (a hole in Y alone, a break
    // in the line, keeps the order), so that readers may search the X values
    // instead of walking them. It may answer false for other data; readers
    // then walk.
    virtual bool XAscendingUpTo(int series, int lastPoint) const = 0;

    // Series appearance.
    virtual void SetSeriesShown(int series, bool shown) = 0;
    virtual bool SeriesShown(int series) const = 0;
    virtual void SetSeriesLinePattern(int series, LinePattern pattern) = 0;
    virtual LinePattern SeriesLinePattern(int series) const = 0;
    virtual void SetSeriesLineColour(int series, const QColor &colour) = 0;
    virtual QColor SeriesLineColour(int series) const = 0;
    virtual void SetSeriesLineWidth(int series, int width) = 0;
    virtual int SeriesLineWidth(int series) const = 0;

    // Axes: the limits are kept exactly as set. A range that is empty or
    // inverted is shown as a sensible range around it.
    virtual void SetAxisMin(int axis, double value) = 0;
    virtual double AxisMin(int axis) const = 0;
    virtual void SetAxisMax(int axis, double value) = 0;
    virtual double AxisMax(int axis) const = 0;
    virtual void SetAxisTitle(int axis, const QString &title) = 0;
    virtual QString AxisTitle(int axis) const = 0;
    virtual void SetAxisGridSpacingAutomatic(int axis) = 0;
    virtual bool AxisGridSpacingAutomatic(int axis) const = 0;
    virtual void SetAxisGridLinePattern(int axis, LinePattern pattern) = 0;
    virtual LinePattern AxisGridLinePattern(int axis) const = 0;
    virtual void SetAxisGridLineColour(int axis, const QColor &colour) = 0;
    virtual QColor AxisGridLineColour(int axis) const = 0;
    virtual void SetAxisLinePattern(int axis, LinePattern pattern) = 0;
    virtual LinePattern AxisLinePattern(int axis) const = 0;
    virtual void SetAxisLineColour(int axis, const QColor &colour) = 0;
    virtual QColor AxisLineColour(int axis) const = 0;

    // Backgrounds of the whole chart area and of the plotting region.
    virtual void SetChartAreaBackground(const QColor &colour) = 0;
    virtual QColor ChartAreaBackground() const = 0;
    virtual void SetPlotAreaBackground(const QColor &colour) = 0;
    virtual QColor PlotAreaBackground() const = 0;

    // The chart group's own data file (layout in platform/ChartDataFile.h).
    // Writing starts at the device's position; reading starts there too and
    // stops right after the end of the data, leaving whatever follows alone.
    // A damaged or incomplete data block, or one that check refuses, is
    // refused whole with a Failure and leaves the chart as it was.
    virtual void WriteData(QIODevice &device) const = 0;
    virtual void ReadData(QIODevice &device, const ChartDataCheck &check = {}) = 0;
    // The same data as values: a copy that work on another thread may keep
    // while the chart goes on changing, and values read and checked
    // elsewhere (ChartDataFile) taking the place of the chart's data.
    virtual ChartGroupValues DataValues() const = 0;
    virtual void SetDataValues(const ChartGroupValues &group) = 0;
    // The same on a named file (writing replaces it).
    virtual void WriteDataFile(const QString &fileName) const = 0;
    virtual void ReadDataFile(const QString &fileName, const ChartDataCheck &check = {}) = 0;

    // Redraws at once (unless a deferred-redraw switch is on).
    virtual void RedrawNow() = 0;
    // Places the chart's picture on the clipboard.
    virtual void CopyPictureToClipboard() = 0;

    // The action map: the chart reacts to the mouse and keyboard only through it.
    virtual void RemoveAllActions() = 0;
    virtual void AddAction(int message, int modifier, int key, int action) = 0;
    virtual std::vector<ChartAction> Actions() const = 0;

    // Two plain options: the sensing option (on while real-time sensing has
    // run) and the initialisation option.
    virtual void SetSensingOption(bool on) = 0;
    virtual bool SensingOption() const = 0;
    virtual void SetInitialisationOption(bool on) = 0;
    virtual bool InitialisationOption() const = 0;

    // The X marker: a vertical line across the plotting region.
    virtual void SetXMarkerShown(bool shown) = 0;
    virtual bool XMarkerShown() const = 0;
    virtual void SetXMarkerPlacement(MarkerPlacement placement) = 0;
    virtual MarkerPlacement XMarkerPlacement() const = 0;
    virtual void SetXMarkerValue(double value) = 0;
    virtual double XMarkerValue() const = 0;

    // Converts a pixel position (from the chart's top-left corner) to data
    // values; a position outside the plotting region converts to values
    // outside the axis limits.
    virtual ChartDataPoint PixelToData(int px, int py) const = 0;

    // Gives the chart the input focus.
    virtual void TakeFocus() = 0;
};
