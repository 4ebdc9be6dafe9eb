// SPDX-License-Identifier: GPL-3.0-or-later
// The strip chart widget: the chart component drawn by QCustomPlot, with its mouse and zoom events.
#include "platform/widgets/ChartWidget.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include <QBuffer>
#include <QFile>
#include <QRubberBand>

#include "platform/AtomicFile.h"
#include "platform/ChartDataFile.h"
#include "platform/ChartSummary.h"
#include "platform/widgets/ChartPolyline.h"
#include "platform/widgets/ChartReadingsLayer.h"
#include "platform/widgets/ChartSeriesData.h"
#include "platform/widgets/ChartStyles.h"
#include "platform/widgets/ChartTicker.h"
#include "platform/Desktop.h"
#include "platform/Failure.h"
#include "platform/RegularFile.h"

struct ChartWidget::Series {
    explicit Series(double hole) : data(hole) {}
    ChartSeriesData data;
    QCPGraph *graph = nullptr;
    ChartPolyline *polyline = nullptr;
    LinePattern pattern = LinePattern::Solid;
    QColor colour;
    int width = 1;
    bool shown = true;
};

namespace {

[[noreturn]] void OutOfRange(const char *what, int value)
{
    throw Failure(QStringLiteral("Subscript out of range: %1 %2").arg(QLatin1String(what)).arg(value));
}

void CheckFinite(double value)
{
    if (!std::isfinite(value))
        throw Failure(QStringLiteral("Invalid property value"));
}

// A frame of a 60 Hz display: readings that come faster are drawn together.
constexpr qint64 FrameMilliseconds = 16;

} // namespace

ChartWidget::ChartWidget(QWidget *parent) : QCustomPlot(parent)
{
    frame_ = new QTimer(this);
    frame_->setSingleShot(true);
    connect(frame_, &QTimer::timeout, this, &ChartWidget::FlushRedraw);

    // The chart has no legend; a hidden one would still be laid out on every redraw.
    setAutoAddPlottableToLegend(false);
    delete legend;
    readingsLayer_ = new ChartReadingsLayer(this, QStringLiteral("readings"));
    mLayers.insert(layer(QStringLiteral("grid"))->index() + 1, readingsLayer_);
    updateLayerIndices();
    readingsLayer_->setMode(QCPLayer::lmBuffered);
    setupPaintBuffers();

    setInteractions(QCP::Interactions());
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("TEMPERATURE CHART"));

    marker_ = new QCPItemStraightLine(this);
    marker_->setLayer(QStringLiteral("overlay"));
    marker_->setVisible(false);
    marker_->setSelectable(false);
    marker_->setAntialiased(false);
    marker_->layer()->setMode(QCPLayer::lmLogical);
    PlaceMarker();

    for (int axis = ChartAxis::X; axis <= ChartAxis::Y; ++axis) {
        ChartTicker::Install(PlotAxis(axis));
        ShowAxisRange(axis);
        ShowAxisStyle(axis);
    }
    SetChartAreaBackground(chartArea_);
    SetPlotAreaBackground(plotArea_);

    band_ = new QRubberBand(QRubberBand::Rectangle, this);
    band_->setAccessibleName(QStringLiteral("Zoom rectangle"));
    band_->hide();
    // The first showing draws all of it.
    stale_ = Stale::Nothing;
    redrawDue_ = false;
}

ChartWidget::~ChartWidget() = default;

// Deferred redraw ----------------------------------------------------------

void ChartWidget::SetChartRedrawDeferred(bool on)
{
    const bool was = Deferred();
    chartDeferred_ = on;
    if (was && !Deferred())
        MarkStale(Stale::Nothing);
}

void ChartWidget::SetDataRedrawDeferred(bool on)
{
    const bool was = Deferred();
    dataDeferred_ = on;
    if (was && !Deferred())
        MarkStale(Stale::Nothing);
}

// A redraw soon after a quiet spell, yet never sooner than a frame after the
// last one: however fast the readings come, the chart is drawn once a frame
// and never from inside the handler that received them. What changed while
// redrawing was deferred is kept for when it is no longer.
//
// After a quiet spell the redraw is posted rather than timed, so that it runs
// before the window paints what the same reading changed elsewhere (the
// readout): one paint of the window, and one wake-up, for both.
void ChartWidget::MarkStale(Stale what)
{
    stale_ = std::max(stale_, what);
    if (stale_ == Stale::Nothing || Deferred() || redrawDue_)
        return;
    redrawDue_ = true;
    const qint64 waited = sinceRedraw_.isValid() ? sinceRedraw_.elapsed() : FrameMilliseconds;
    if (waited < FrameMilliseconds) {
        frame_->start(static_cast<int>(FrameMilliseconds - waited));
    } else if (!redrawPosted_) {
        redrawPosted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                redrawPosted_ = false;
                if (redrawDue_ && !frame_->isActive())
                    FlushRedraw();
            },
            Qt::QueuedConnection);
    }
}

// New points of the readings redraw their own picture alone and repaint the
// widget where they changed it; everything is redrawn when the plot's
// pictures no longer fit together (a layer's contents or order changed). The
// widget is repainted with the next paint of the window rather than at once.
void ChartWidget::FlushRedraw()
{
    // Switching deferred redraw off, or the next change, schedules it again.
    redrawDue_ = false;
    frame_->stop();
    if (Deferred() || stale_ == Stale::Nothing)
        return;
    const Stale what = std::exchange(stale_, Stale::Nothing);
    const QRect area = std::exchange(readingsArea_, QRect());
    if (what == Stale::ReadingsLine && area.isEmpty())
        return;
    sinceRedraw_.start();
    DescribeSummary();
    if (what == Stale::Everything || hasInvalidatedPaintBuffers() || !readingsLayer_->RedrawPicture(area))
        replot(rpQueuedRefresh);
    else
        update(area);
}

bool ChartWidget::RedrawDue() const
{
    return redrawDue_;
}

void ChartWidget::RedrawNow()
{
    if (Deferred()) {
        stale_ = Stale::Everything;
        return;
    }
    frame_->stop();
    redrawDue_ = false;
    stale_ = Stale::Nothing;
    readingsArea_ = QRect();
    sinceRedraw_.start();
    DescribeSummary();
    replot(rpRefreshHint);
}

// Told with each redraw, so at most once a frame however fast the points
// come; Qt announces a changed description, so an unchanged one is not set.
void ChartWidget::DescribeSummary()
{
    const QString summary = ChartSummary(*this);
    if (summary != accessibleDescription())
        setAccessibleDescription(summary);
}

// Series -------------------------------------------------------------------

ChartWidget::Series &ChartWidget::SeriesAt(int series)
{
    if (series < 1 || series > static_cast<int>(series_.size()))
        OutOfRange("series", series);
    return *series_[static_cast<size_t>(series - 1)];
}

const ChartWidget::Series &ChartWidget::SeriesAt(int series) const
{
    if (series < 1 || series > static_cast<int>(series_.size()))
        OutOfRange("series", series);
    return *series_[static_cast<size_t>(series - 1)];
}

int ChartWidget::CheckedPoint(const Series &series, int point) const
{
    if (point < 1 || point > series.data.Count())
        OutOfRange("point", point);
    return point - 1;
}

void ChartWidget::AddSeries()
{
    const int number = static_cast<int>(series_.size()) + 1;
    auto series = std::make_unique<Series>(hole_);
    series->pattern = ChartStyles::DefaultSeriesPattern(number);
    series->colour = ChartStyles::DefaultSeriesColour(number);
    series->graph = addGraph(xAxis, yAxis);
    series->graph->setData(series->data.Drawn());
    series->graph->setLineStyle(QCPGraph::lsLine);
    series->graph->setAdaptiveSampling(true);
    series->graph->setSelectable(QCP::stNone);
    series->polyline = new ChartPolyline(xAxis, yAxis, series->data.Drawn());
    series->polyline->setSelectable(QCP::stNone);
    if (series_.empty()) {
        series->graph->setLayer(readingsLayer_);
        series->polyline->setLayer(readingsLayer_);
    }
    ShowSeriesStyle(*series);
    ShowSeriesData(*series, rect());
    series_.push_back(std::move(series));
}

void ChartWidget::SetSeriesCount(int count)
{
    if (count < 0 || count > ChartDataFile::MaxSeries)
        throw Failure(QStringLiteral("Invalid number of series %1").arg(count));
    while (static_cast<int>(series_.size()) > count) {
        Series &last = *series_.back();
        removePlottable(last.graph);
        removePlottable(last.polyline);
        series_.pop_back();
    }
    while (static_cast<int>(series_.size()) < count)
        AddSeries();
    Changed();
}

int ChartWidget::SeriesCount() const
{
    return static_cast<int>(series_.size());
}

void ChartWidget::SetDataLayout(ChartDataLayout layout)
{
    layout_ = layout;
}

void ChartWidget::SetHoleValue(double hole)
{
    hole_ = hole;
    for (auto &series : series_) {
        series->data.SetHole(hole);
        ShowSeriesData(*series, rect());
    }
    Changed();
}

void ChartWidget::SetPointCount(int series, int count)
{
    Series &s = SeriesAt(series);
    const int before = s.data.Count();
    s.data.SetCount(count);
    // Points added hold the hole value: nothing more is drawn.
    ShowSeriesData(s, count >= before ? QRect() : rect());
}

int ChartWidget::PointCount(int series) const
{
    return SeriesAt(series).data.Count();
}

double ChartWidget::X(int series, int point) const
{
    const Series &s = SeriesAt(series);
    return s.data.X(CheckedPoint(s, point));
}

double ChartWidget::Y(int series, int point) const
{
    const Series &s = SeriesAt(series);
    return s.data.Y(CheckedPoint(s, point));
}

void ChartWidget::SetX(int series, int point, double x)
{
    SetPoint(series, point, x, Y(series, point));
}

void ChartWidget::SetY(int series, int point, double y)
{
    SetPoint(series, point, X(series, point), y);
}

void ChartWidget::SetPoint(int series, int point, double x, double y)
{
    Series &s = SeriesAt(series);
    const int i = CheckedPoint(s, point);
    const QRect before = AreaAround(s, i);
    s.data.Set(i, x, y);
    ShowSeriesData(s, before | AreaAround(s, i));
}

bool ChartWidget::XAscendingUpTo(int series, int lastPoint) const
{
    return SeriesAt(series).data.XAscendingUpTo(lastPoint);
}

// The graph draws a series whose keys are in order; the polyline the rest.
void ChartWidget::ShowSeriesData(Series &series, const QRect &changed)
{
    // A single segment along an axis (a limit line) gains nothing from
    // smoothing and costs a good share of every redraw with it.
    const SeriesPoints &points = *series.data.Drawn();
    const bool alongAxis = points.size() <= 2 && (points.size() < 2 || points.At(0).key == points.At(1).key ||
                                                  points.At(0).value == points.At(1).value);
    const bool inOrder = series.data.DrawnInOrder();
    const bool lookKept = series.graph->antialiased() == !alongAxis &&
                          series.graph->visible() == (series.shown && inOrder) &&
                          series.polyline->visible() == (series.shown && !inOrder);
    series.graph->setAntialiased(!alongAxis);
    series.polyline->setAntialiased(!alongAxis);
    series.graph->setVisible(series.shown && inOrder);
    series.polyline->setVisible(series.shown && !inOrder);
    if (series.graph->layer() != readingsLayer_) {
        Changed();
        return;
    }
    // Drawn in order, the line changes only near the changed points; a line
    // drawn in series order may cross the whole chart.
    readingsArea_ |= lookKept && inOrder ? changed : rect();
    MarkStale(Stale::ReadingsLine);
}

// The part of the plotting region the line through the point and its
// neighbours may have changed: the columns from the second point before it
// to the second after it (a thin line is shaded along a whole segment by
// whether the line ends where the segment does, so the segments beside the
// changed ones change too), and in them the heights the line takes there.
// The line in those columns joins the points drawn in them and the nearest
// drawn point on either side, so it stays between their heights, whatever
// the plot's sampling makes of many points to a pixel. The pen's width, its
// caps and the smoothing reach a little beyond. Where too many points share
// the columns to look at, the whole height is taken.
QRect ChartWidget::AreaAround(const Series &series, int point) const
{
    const ChartSeriesData &data = series.data;
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    for (int i = std::max(0, point - 2); i <= std::min(point + 2, data.Count() - 1); ++i) {
        if (!data.IsDrawn(i))
            continue;
        const double px = xAxis->coordToPixel(data.X(i));
        left = std::min(left, px);
        right = std::max(right, px);
    }
    if (left > right)
        return {};
    const double reach = std::max(1, series.width) + 3;
    const QRect plot = axisRect()->rect().adjusted(-1, -2, 1, 2);
    // Beside the plotting region the line is not drawn.
    if (right + reach < plot.left() || left - reach > plot.right())
        return {};
    const double from = std::max(left - reach, double(plot.left()));
    const double to = std::min(right + reach, double(plot.right()));

    constexpr int MostPointsLookedAt = 64;
    const int drawnEnd = data.DrawnEnd();
    double top = std::numeric_limits<double>::infinity();
    double bottom = -top;
    for (const int step : {-1, 1}) {
        int looked = 0;
        for (int i = step < 0 ? std::min(point, drawnEnd - 1) : point; i >= 0 && i < drawnEnd; i += step) {
            if (++looked > MostPointsLookedAt) {
                top = plot.top();
                bottom = plot.bottom();
                break;
            }
            if (!data.IsDrawn(i))
                continue;
            const double py = yAxis->coordToPixel(data.Y(i));
            top = std::min(top, py);
            bottom = std::max(bottom, py);
            const double px = xAxis->coordToPixel(data.X(i));
            if (step < 0 ? px < from : px > to)
                break;
        }
    }
    if (top > bottom)
        return {};
    const double high = std::clamp(top - reach, double(plot.top()), double(plot.bottom()));
    const double low = std::clamp(bottom + reach, double(plot.top()), double(plot.bottom()));
    return QRect(QPoint(static_cast<int>(std::floor(from)), static_cast<int>(std::floor(high))),
                 QPoint(static_cast<int>(std::ceil(to)), static_cast<int>(std::ceil(low))));
}

void ChartWidget::ShowSeriesStyle(Series &series)
{
    const QPen pen = ChartStyles::MakePen(series.pattern, series.colour, series.width);
    series.graph->setPen(pen);
    series.polyline->setPen(pen);
}

void ChartWidget::SetSeriesShown(int series, bool shown)
{
    Series &s = SeriesAt(series);
    s.shown = shown;
    ShowSeriesData(s, rect());
}

bool ChartWidget::SeriesShown(int series) const
{
    return SeriesAt(series).shown;
}

void ChartWidget::SetSeriesLinePattern(int series, LinePattern pattern)
{
    Series &s = SeriesAt(series);
    s.pattern = pattern;
    ShowSeriesStyle(s);
    Changed();
}

LinePattern ChartWidget::SeriesLinePattern(int series) const
{
    return SeriesAt(series).pattern;
}

void ChartWidget::SetSeriesLineColour(int series, const QColor &colour)
{
    Series &s = SeriesAt(series);
    s.colour = colour;
    ShowSeriesStyle(s);
    Changed();
}

QColor ChartWidget::SeriesLineColour(int series) const
{
    return SeriesAt(series).colour;
}

void ChartWidget::SetSeriesLineWidth(int series, int width)
{
    if (width < 0 || width > 100)
        throw Failure(QStringLiteral("Invalid line width %1").arg(width));
    Series &s = SeriesAt(series);
    s.width = width;
    ShowSeriesStyle(s);
    Changed();
}

int ChartWidget::SeriesLineWidth(int series) const
{
    return SeriesAt(series).width;
}

// Axes ---------------------------------------------------------------------

ChartWidget::AxisState &ChartWidget::AxisAt(int axis)
{
    if (axis != ChartAxis::X && axis != ChartAxis::Y)
        OutOfRange("axis", axis);
    return axes_[axis - 1];
}

const ChartWidget::AxisState &ChartWidget::AxisAt(int axis) const
{
    if (axis != ChartAxis::X && axis != ChartAxis::Y)
        OutOfRange("axis", axis);
    return axes_[axis - 1];
}

QCPAxis *ChartWidget::PlotAxis(int axis) const
{
    return axis == ChartAxis::X ? xAxis : yAxis;
}

// A limit written again unchanged, as the 300-reading window does on every
// reading, leaves the axes' picture as it is.
void ChartWidget::ShowAxisRange(int axis)
{
    const AxisState &state = AxisAt(axis);
    const ChartStyles::ShownRange shown = ChartStyles::RangeToShow(state.min, state.max);
    QCPAxis *plotAxis = PlotAxis(axis);
    const QCPRange before = plotAxis->range();
    plotAxis->setRange(shown.lower, shown.upper);
    if (plotAxis->range() != before)
        Changed();
}

// Ticks, labels and title take the axis line's colour, so that they read on
// every chart area background the presets choose.
void ChartWidget::ShowAxisStyle(int axis)
{
    const AxisState &state = AxisAt(axis);
    QCPAxis *plotAxis = PlotAxis(axis);
    plotAxis->setBasePen(ChartStyles::MakePen(state.linePattern, state.lineColour, 1));
    const QPen tickPen = ChartStyles::MakePen(LinePattern::Solid, state.lineColour, 1);
    plotAxis->setTickPen(tickPen);
    plotAxis->setSubTickPen(tickPen);
    plotAxis->setTickLabelColor(state.lineColour);
    plotAxis->setLabelColor(state.lineColour);
    plotAxis->grid()->setPen(ChartStyles::MakePen(state.gridPattern, state.gridColour, 0));
    plotAxis->grid()->setZeroLinePen(Qt::NoPen);
    plotAxis->grid()->setSubGridVisible(false);
    if (axis == ChartAxis::X)
        marker_->setPen(ChartStyles::MakePen(LinePattern::Solid, state.lineColour, 1));
}

void ChartWidget::SetAxisMin(int axis, double value)
{
    CheckFinite(value);
    AxisAt(axis).min = value;
    ShowAxisRange(axis);
}

double ChartWidget::AxisMin(int axis) const
{
    return AxisAt(axis).min;
}

void ChartWidget::SetAxisMax(int axis, double value)
{
    CheckFinite(value);
    AxisAt(axis).max = value;
    ShowAxisRange(axis);
}

double ChartWidget::AxisMax(int axis) const
{
    return AxisAt(axis).max;
}

void ChartWidget::SetAxisTitle(int axis, const QString &title)
{
    AxisAt(axis);
    PlotAxis(axis)->setLabel(title);
    Changed();
}

QString ChartWidget::AxisTitle(int axis) const
{
    AxisAt(axis);
    return PlotAxis(axis)->label();
}

void ChartWidget::SetAxisGridSpacingAutomatic(int axis)
{
    AxisAt(axis).automaticSpacing = true;
    ChartTicker::Install(PlotAxis(axis));
    Changed();
}

bool ChartWidget::AxisGridSpacingAutomatic(int axis) const
{
    return AxisAt(axis).automaticSpacing;
}

void ChartWidget::SetAxisGridLinePattern(int axis, LinePattern pattern)
{
    AxisAt(axis).gridPattern = pattern;
    ShowAxisStyle(axis);
    Changed();
}

LinePattern ChartWidget::AxisGridLinePattern(int axis) const
{
    return AxisAt(axis).gridPattern;
}

void ChartWidget::SetAxisGridLineColour(int axis, const QColor &colour)
{
    AxisAt(axis).gridColour = colour;
    ShowAxisStyle(axis);
    Changed();
}

QColor ChartWidget::AxisGridLineColour(int axis) const
{
    return AxisAt(axis).gridColour;
}

void ChartWidget::SetAxisLinePattern(int axis, LinePattern pattern)
{
    AxisAt(axis).linePattern = pattern;
    ShowAxisStyle(axis);
    Changed();
}

LinePattern ChartWidget::AxisLinePattern(int axis) const
{
    return AxisAt(axis).linePattern;
}

void ChartWidget::SetAxisLineColour(int axis, const QColor &colour)
{
    AxisAt(axis).lineColour = colour;
    ShowAxisStyle(axis);
    Changed();
}

QColor ChartWidget::AxisLineColour(int axis) const
{
    return AxisAt(axis).lineColour;
}

void ChartWidget::SetChartAreaBackground(const QColor &colour)
{
    chartArea_ = colour;
    setBackground(QBrush(colour));
    Changed();
}

void ChartWidget::SetPlotAreaBackground(const QColor &colour)
{
    plotArea_ = colour;
    axisRect()->setBackground(QBrush(colour));
    Changed();
}

// Data file ----------------------------------------------------------------

ChartGroupValues ChartWidget::DataValues() const
{
    ChartGroupValues group;
    group.hole = hole_;
    group.series.resize(static_cast<size_t>(SeriesCount()));
    for (size_t i = 0; i < group.series.size(); ++i)
        series_[i]->data.Extract(group.series[i].x, group.series[i].y);
    return group;
}

void ChartWidget::SetDataValues(const ChartGroupValues &group)
{
    hole_ = group.hole;
    SetSeriesCount(static_cast<int>(group.series.size()));
    for (size_t i = 0; i < group.series.size(); ++i) {
        Series &series = *series_[i];
        series.data.SetCount(0);
        series.data.SetHole(hole_);
        series.data.Assign(group.series[i].x, group.series[i].y);
        ShowSeriesData(series, rect());
    }
    Changed();
}

void ChartWidget::WriteData(QIODevice &device) const
{
    const QByteArray bytes = ChartDataFile::Format(DataValues());
    if (!device.isWritable() || device.write(bytes) != bytes.size())
        throw Failure(QStringLiteral("Cannot write the chart data: %1").arg(device.errorString()));
}

void ChartWidget::ReadData(QIODevice &device, const ChartDataCheck &check)
{
    const ChartGroupValues group = ChartDataFile::Read(device);
    if (check && !check(group))
        throw Failure(QStringLiteral("The chart data does not suit this chart"));
    SetDataValues(group);
}

void ChartWidget::WriteDataFile(const QString &fileName) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteData(buffer);
    QString error;
    if (!WriteFileAtomically(fileName, buffer.data(), &error))
        throw Failure(error);
}

void ChartWidget::ReadDataFile(const QString &fileName, const ChartDataCheck &check)
{
    QFile file;
    QString error;
    if (!OpenRegularFile(file, fileName, QIODevice::ReadOnly, &error))
        throw Failure(error);
    ReadData(file, check);
}

// Picture, marker, conversion ----------------------------------------------

void ChartWidget::CopyPictureToClipboard()
{
    FlushRedraw();
    CurrentDesktop().CopyImageToClipboard(toPixmap().toImage());
}

void ChartWidget::PlaceMarker()
{
    const auto type =
        markerPlacement_ == MarkerPlacement::ByDataValue ? QCPItemPosition::ptPlotCoords : QCPItemPosition::ptAbsolute;
    marker_->point1->setType(type);
    marker_->point2->setType(type);
    marker_->point1->setCoords(markerValue_, 0.0);
    marker_->point2->setCoords(markerValue_, 1.0);
}

// The marker's layer keeps a picture of its own only while the marker is
// shown: moving it then redraws that layer alone, and while it is hidden
// every redraw is spared clearing and laying one more picture.
void ChartWidget::SetXMarkerShown(bool shown)
{
    markerShown_ = shown;
    marker_->setVisible(shown);
    marker_->layer()->setMode(shown ? QCPLayer::lmBuffered : QCPLayer::lmLogical);
    Changed();
}

void ChartWidget::SetXMarkerPlacement(MarkerPlacement placement)
{
    if (placement != MarkerPlacement::ByPixel && placement != MarkerPlacement::ByDataValue)
        throw Failure(QStringLiteral("Invalid property value"));
    markerPlacement_ = placement;
    PlaceMarker();
    Changed();
}

// Moving the marker redraws only the layer it lies on, so that following the
// pointer stays cheap however many readings the chart holds.
void ChartWidget::SetXMarkerValue(double value)
{
    CheckFinite(value);
    markerValue_ = value;
    PlaceMarker();
    if (!markerShown_)
        return;
    if (Deferred()) {
        MarkStale(Stale::Everything);
        return;
    }
    // The marker is laid over the picture the readings are drawn in now.
    FlushRedraw();
    marker_->layer()->replot();
}

ChartDataPoint ChartWidget::PixelToData(int px, int py) const
{
    return ChartDataPoint{xAxis->pixelToCoord(px), yAxis->pixelToCoord(py)};
}

QRect ChartWidget::PlotAreaRect() const
{
    return axisRect()->rect();
}

void ChartWidget::TakeFocus()
{
    setFocus(Qt::OtherFocusReason);
}
