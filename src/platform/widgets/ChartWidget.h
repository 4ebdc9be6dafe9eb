// SPDX-License-Identifier: GPL-3.0-or-later
// The strip chart widget: the chart component drawn by QCustomPlot, with its mouse and zoom events.
#pragma once

#include <memory>
#include <vector>

#include <QElapsedTimer>

#include <qcustomplot.h>

#include "platform/ChartComponent.h"

class ChartPolyline;
class ChartReadingsLayer;
class ChartSeriesData;
class QRubberBand;

// The chart the program draws its readings on. All state the chart engine
// sets is kept here exactly as set and read back from here; the plot below
// only shows it.
//
// Redrawing: a change outside a deferred-redraw bracket schedules one redraw,
// at most one a display frame, so a burst of readings is drawn once. While
// either deferred-redraw switch is on nothing is redrawn; switching the last
// one off schedules the redraw of everything. RedrawNow draws at once, and
// FlushRedraw draws a scheduled redraw at once, for whoever needs the picture
// up to date now.
//
// Layers: the first series (the readings) has a picture of its own between
// the grid and the other series, so that a change of its points alone
// redraws only the part of that picture around the changed points (their
// columns, between the heights the line takes there) and repaints only that
// part of the widget; the axes, grid, limit lines and backgrounds are
// redrawn only when something else changed.
//
// Mouse and keyboard: the chart does nothing by itself. Its signals report
// what happens, and the action map decides what the chart does about it. On a
// button press the MouseDown signal comes first and the bindings run after
// it, so a handler that adds bindings there has them act on that same press;
// on a release the bindings run first and MouseUp comes after, so a handler
// that removes the bindings there does not stop the release from finishing a
// zoom. Positions in the mouse signals are in twips from the chart's top-left
// corner (pixels times the screen's twips per pixel).
//
// The zoom: ZoomStart shows a rectangle at the pointer and raises ModifyStart
// before any limit changes; ZoomUpdate makes the rectangle follow the
// pointer; ZoomEnd raises ModifyProgress, sets the axes to the rectangle
// (an axis whose side of the rectangle is under 3 pixels keeps its limits)
// and raises ModifyEnd; Cancel drops the rectangle and raises ModifyEnd with
// the limits unchanged.
class ChartWidget : public QCustomPlot, public ChartComponent {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget *parent);
    ~ChartWidget() override;

    void SetChartRedrawDeferred(bool on) override;
    bool ChartRedrawDeferred() const override { return chartDeferred_; }
    void SetDataRedrawDeferred(bool on) override;
    bool DataRedrawDeferred() const override { return dataDeferred_; }

    void SetSeriesCount(int count) override;
    int SeriesCount() const override;
    void SetDataLayout(ChartDataLayout layout) override;
    ChartDataLayout DataLayout() const override { return layout_; }
    void SetHoleValue(double hole) override;
    double HoleValue() const override { return hole_; }
    void SetPointCount(int series, int count) override;
    int PointCount(int series) const override;
    double X(int series, int point) const override;
    double Y(int series, int point) const override;
    void SetX(int series, int point, double x) override;
    void SetY(int series, int point, double y) override;
    void SetPoint(int series, int point, double x, double y) override;
    bool XAscendingUpTo(int series, int lastPoint) const override;

    void SetSeriesShown(int series, bool shown) override;
    bool SeriesShown(int series) const override;
    void SetSeriesLinePattern(int series, LinePattern pattern) override;
    LinePattern SeriesLinePattern(int series) const override;
    void SetSeriesLineColour(int series, const QColor &colour) override;
    QColor SeriesLineColour(int series) const override;
    void SetSeriesLineWidth(int series, int width) override;
    int SeriesLineWidth(int series) const override;

    void SetAxisMin(int axis, double value) override;
    double AxisMin(int axis) const override;
    void SetAxisMax(int axis, double value) override;
    double AxisMax(int axis) const override;
    void SetAxisTitle(int axis, const QString &title) override;
    QString AxisTitle(int axis) const override;
    void SetAxisGridSpacingAutomatic(int axis) override;
    bool AxisGridSpacingAutomatic(int axis) const override;
    void SetAxisGridLinePattern(int axis, LinePattern pattern) override;
    LinePattern AxisGridLinePattern(int axis) const override;
    void SetAxisGridLineColour(int axis, const QColor &colour) override;
    QColor AxisGridLineColour(int axis) const override;
    void SetAxisLinePattern(int axis, LinePattern pattern) override;
    LinePattern AxisLinePattern(int axis) const override;
    void SetAxisLineColour(int axis, const QColor &colour) override;
    QColor AxisLineColour(int axis) const override;

    void SetChartAreaBackground(const QColor &colour) override;
    QColor ChartAreaBackground() const override { return chartArea_; }
    void SetPlotAreaBackground(const QColor &colour) override;
    QColor PlotAreaBackground() const override { return plotArea_; }

    void WriteData(QIODevice &device) const override;
    void ReadData(QIODevice &device, const ChartDataCheck &check = {}) override;
    ChartGroupValues DataValues() const override;
    void SetDataValues(const ChartGroupValues &group) override;
    void WriteDataFile(const QString &fileName) const override;
    void ReadDataFile(const QString &fileName, const ChartDataCheck &check = {}) override;

    void RedrawNow() override;
    void CopyPictureToClipboard() override;
    // Draws the scheduled redraw now (nothing while deferred or when nothing changed).
    void FlushRedraw();
    // True while a redraw waits for its frame.
    bool RedrawDue() const;

    void RemoveAllActions() override;
    void AddAction(int message, int modifier, int key, int action) override;
    std::vector<ChartAction> Actions() const override { return actions_; }

    void SetSensingOption(bool on) override { sensing_ = on; }
    bool SensingOption() const override { return sensing_; }
    void SetInitialisationOption(bool on) override { initialisation_ = on; }
    bool InitialisationOption() const override { return initialisation_; }

    void SetXMarkerShown(bool shown) override;
    bool XMarkerShown() const override { return markerShown_; }
    void SetXMarkerPlacement(MarkerPlacement placement) override;
    MarkerPlacement XMarkerPlacement() const override { return markerPlacement_; }
    void SetXMarkerValue(double value) override;
    double XMarkerValue() const override { return markerValue_; }

    ChartDataPoint PixelToData(int px, int py) const override;
    void TakeFocus() override;

    // True while a zoom rectangle is up.
    bool Zooming() const { return zooming_; }
    // The rectangle of the plotting region in pixels from the chart's top-left corner.
    QRect PlotAreaRect() const;

signals:
    // Buttons: 1 left, 2 right, 4 middle (for MouseMove all held); shift:
    // 1 Shift, 2 Control, 4 Alt; x and y in twips.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void DblClick();
    void GotFocus();
    void LostFocus();
    // The zoom's notifications (see above).
    void ModifyStart();
    void ModifyProgress();
    void ModifyEnd();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Series;
    struct AxisState {
        double min = 0.0;
        double max = 100.0;
        bool automaticSpacing = true;
        LinePattern gridPattern = LinePattern::Dotted;
        QColor gridColour = QColor(0, 0, 0);
        LinePattern linePattern = LinePattern::Solid;
        QColor lineColour = QColor(0, 0, 0);
    };

    Series &SeriesAt(int series);
    const Series &SeriesAt(int series) const;
    int CheckedPoint(const Series &series, int point) const;
    AxisState &AxisAt(int axis);
    const AxisState &AxisAt(int axis) const;
    QCPAxis *PlotAxis(int axis) const;
    void ShowAxisRange(int axis);
    void ShowAxisStyle(int axis);
    void ShowSeriesStyle(Series &series);
    // changed: the part of the widget the readings' line may have changed in
    // (for series 1; the whole chart is redrawn for the others).
    void ShowSeriesData(Series &series, const QRect &changed);
    QRect AreaAround(const Series &series, int point) const;
    void AddSeries();
    void PlaceMarker();
    // The accessible description: the chart's summary as last drawn.
    void DescribeSummary();

    // What the scheduled redraw has to draw, from least to most.
    enum class Stale { Nothing, ReadingsLine, Everything };
    bool Deferred() const { return chartDeferred_ || dataDeferred_; }
    void Changed() { MarkStale(Stale::Everything); }
    void MarkStale(Stale what);

    // The action map at work.
    // Runs the bindings of the message; false when none matched.
    bool RunBindings(int message, int modifier, int key, const QPoint &pos);
    void RunAction(int action, const QPoint &pos);
    void ApplyZoom(const QRect &rect);
    float ToTwipsX(double px) const;
    float ToTwipsY(double py) const;

    std::vector<std::unique_ptr<Series>> series_;
    ChartDataLayout layout_ = ChartDataLayout::OwnXValues;
    double hole_ = ChartHoleValue;
    AxisState axes_[2];
    QColor chartArea_ = QColor(255, 255, 255);
    QColor plotArea_ = QColor(255, 255, 255);

    bool chartDeferred_ = false;
    bool dataDeferred_ = false;
    Stale stale_ = Stale::Nothing;
    // A redraw is scheduled: on the frame timer, or posted.
    bool redrawDue_ = false;
    bool redrawPosted_ = false;
    // The display frame: a redraw soon after the last one waits for it.
    QTimer *frame_ = nullptr;
    QElapsedTimer sinceRedraw_;
    ChartReadingsLayer *readingsLayer_ = nullptr;
    // Where the readings' line changed since their picture was last drawn.
    QRect readingsArea_;

    std::vector<ChartAction> actions_;
    bool sensing_ = false;
    bool initialisation_ = true;

    QCPItemStraightLine *marker_ = nullptr;
    bool markerShown_ = false;
    MarkerPlacement markerPlacement_ = MarkerPlacement::ByDataValue;
    double markerValue_ = 0.0;

    QRubberBand *band_ = nullptr;
    bool zooming_ = false;
    QPoint zoomOrigin_;
    // The buttons held as the chart's own mouse events last reported them.
    Qt::MouseButtons heldButtons_ = Qt::NoButton;
};
