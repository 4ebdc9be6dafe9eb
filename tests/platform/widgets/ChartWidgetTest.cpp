// SPDX-License-Identifier: GPL-3.0-or-later
// The chart component on QCustomPlot: data, holes, deferred redraw, axes, data files, picture, marker.
#include "platform/widgets/ChartWidget.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "platform/ChartDataFile.h"
#include "platform/Failure.h"
#include "support/ChartRedraws.h"
#include "support/PixelCount.h"
#include "support/RecordingDesktop.h"
#include "support/WaitUntil.h"

namespace {

// The tests write this value into a point to leave a gap and expect it back from points that were
// never set.
constexpr double Hole = ChartHoleValue;

// Compares the bytes, not the numbers: with == the values 0.0 and -0.0 would pass as equal, and a
// NaN would differ from itself. The exact round-trip checks depend on this.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Three series on axes of 0..100, as the chart engine sets a chart up.
ChartWidget *NewChart(QWidget &window)
{
    // The window is the parent and owns the chart through Qt, so no test deletes it.
    auto *chart = new ChartWidget(&window);
    chart->setGeometry(0, 0, 600, 400);
    chart->SetSeriesCount(3);
    chart->SetHoleValue(Hole);
    chart->SetAxisMin(ChartAxis::X, 0);
    chart->SetAxisMax(ChartAxis::X, 100);
    chart->SetAxisMin(ChartAxis::Y, 0);
    chart->SetAxisMax(ChartAxis::Y, 100);
    return chart;
}

// A reading into series 1 the way the plotting writes it: into the open slot, then a new open slot.
void AddReading(ChartWidget &chart, double x, double y)
{
    // Points are numbered from 1, so the count is also the number of the open slot. With a count
    // of 1 the reading goes into point 1 and the count becomes 2. The series needs a slot before
    // the first call, which is why callers set the count to 1 first.
    const int m = chart.PointCount(1);
    chart.SetPoint(1, m, x, y);
    chart.SetPointCount(1, m + 1);
}

// What the screen shows of the chart once the window has painted what is due.
QImage OnScreen(ChartWidget &chart)
{
    // Paint events still waiting must run before the grab, or the picture would show the window as
    // it was before the latest drawing.
    QApplication::processEvents();
    QWidget *window = chart.window();
    const QPoint at = chart.mapTo(window, QPoint(0, 0));
    // The grab takes positions relative to the window, so the chart's own corner is mapped into
    // it. This matters where two charts share a window and the second starts at x 600.
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), chart.width(), chart.height()).toImage();
}

// Gives each test a shown window with a three-series chart in it and a counter of that chart's
// redraws. Tests count drawings through the counter and look at colours through the pixel helpers,
// which redraw the chart themselves, so a count must be checked before a helper is called.
class ChartWidgetTest : public ::testing::Test {
protected:
    // The chart is built from the window in the initialiser list, which works because the window
    // is declared first.
    ChartWidgetTest() : chart(NewChart(window))
    {
        window.resize(600, 400);
        window.show();
        redraws = std::make_unique<ChartRedraws>(*chart);
    }

    // Readings into series 1 the way the plotting writes them, open slot after them.
    void Fill(const std::vector<std::pair<double, double>> &points)
    {
        // Opens the one slot AddReading needs. On a series already filled this cuts it back to one
        // point, which the first reading then overwrites. Five readings leave six points, the last
        // being the open slot.
        chart->SetPointCount(1, 1);
        for (const auto &[x, y] : points)
            AddReading(*chart, x, y);
    }

    // Draws the chart afresh into an image and reads the pixel nearest to the data position. It
    // forces a whole redraw, so it says nothing about what a partial drawing left on the screen.
    QColor PixelAt(double x, double y)
    {
        chart->RedrawNow();
        const QImage image = chart->toPixmap().toImage();
        const int px = static_cast<int>(std::lround(chart->xAxis->coordToPixel(x)));
        const int py = static_cast<int>(std::lround(chart->yAxis->coordToPixel(y)));
        return image.pixelColor(px, py);
    }

    // Whether the colour is on the pixel column of x (or one beside it) at y.
    bool ColourNear(double x, double y, const QColor &colour)
    {
        chart->RedrawNow();
        const QImage image = chart->toPixmap().toImage();
        const int px = static_cast<int>(std::lround(chart->xAxis->coordToPixel(x)));
        const int py = static_cast<int>(std::lround(chart->yAxis->coordToPixel(y)));
        // Rounding the data value to a pixel can land one column beside a thin vertical line, so
        // both neighbours count as a hit.
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.pixelColor(px + dx, py) == colour)
                return true;
        }
        return false;
    }

    // The order of these members matters. The window must exist before the chart is made in it,
    // and in destruction the redraw counter goes first, while the window and the chart it refers
    // to are still alive.
    QWidget window;
    ChartWidget *chart;
    std::unique_ptr<ChartRedraws> redraws;
};

} // namespace

TEST_F(ChartWidgetTest, PointCountsGrowWithHolesAndValuesReadBackExactly)
{
    // Raising the count from 0 to 3 fills the new points with the hole value; point 3 is the last,
    // as numbering starts at 1.
    chart->SetPointCount(1, 3);
    EXPECT_EQ(chart->X(1, 3), Hole);
    EXPECT_EQ(chart->Y(1, 3), Hole);
    // A third has no exact binary form, so its last bits would change if the value passed through
    // a narrower type. The negative zero below would likewise lose its sign in a careless
    // conversion.
    const double third = 1.0 / 3.0;
    chart->SetX(1, 2, third);
    chart->SetY(1, 2, -0.0);
    EXPECT_TRUE(SameBits(chart->X(1, 2), third));
    EXPECT_TRUE(SameBits(chart->Y(1, 2), -0.0));
    // Every series has its own X values and length.
    EXPECT_EQ(chart->PointCount(2), 0);
    // Series 2 gets a different length and another X at a low point number, after which series 1
    // must still hold its own value.
    chart->SetPointCount(2, 2);
    chart->SetX(2, 1, 40.0);
    EXPECT_EQ(chart->X(2, 1), 40.0);
    EXPECT_TRUE(SameBits(chart->X(1, 2), third));
}

TEST_F(ChartWidgetTest, BadSeriesPointsAxesAndValuesFailAndChangeNothing)
{
    // A known state to compare with after the failing calls: two points, the first with X 5.
    chart->SetPointCount(1, 2);
    chart->SetX(1, 1, 5.0);
    // The refused values lie just past what exists: point 3 of 2, point 0 where numbering starts
    // at 1, series 4 of 3, and a count below zero.
    EXPECT_THROW(chart->X(1, 3), Failure);
    EXPECT_THROW(chart->SetX(1, 0, 1.0), Failure);
    EXPECT_THROW(chart->SetY(4, 1, 1.0), Failure);
    EXPECT_THROW(chart->SetPointCount(1, -1), Failure);
    EXPECT_THROW(chart->SetAxisMax(3, 1.0), Failure);
    EXPECT_THROW(chart->SetAxisMax(ChartAxis::X, std::numeric_limits<double>::infinity()), Failure);
    EXPECT_THROW(chart->SetSeriesCount(65), Failure);
    EXPECT_THROW(chart->AddAction(513, 0, 0, 99), Failure);
    // A refused call must leave no partial change, so the count, the value, the axis limit, the
    // number of series and the action list are read back after all the failures.
    EXPECT_EQ(chart->PointCount(1), 2);
    EXPECT_EQ(chart->X(1, 1), 5.0);
    EXPECT_EQ(chart->AxisMax(ChartAxis::X), 100.0);
    EXPECT_EQ(chart->SeriesCount(), 3);
    EXPECT_TRUE(chart->Actions().empty());
}

TEST_F(ChartWidgetTest, NoRedrawWhileEitherSwitchIsOnThenExactlyOne)
{
    // The two switches hold redraws independently. With both on, even the explicit RedrawNow below
    // draws nothing and leaves no redraw marked as due.
    chart->SetChartRedrawDeferred(true);
    chart->SetDataRedrawDeferred(true);
    chart->SetAxisMax(ChartAxis::X, 200);
    chart->SetPointCount(1, 5);
    chart->RedrawNow();
    QApplication::processEvents();
    EXPECT_FALSE(chart->RedrawDue());
    EXPECT_EQ(redraws->Whole(), 0);
    chart->SetChartRedrawDeferred(false);
    QApplication::processEvents();
    EXPECT_FALSE(chart->RedrawDue()) << "the data switch still holds the redraw";
    EXPECT_EQ(redraws->Whole(), 0);
    // Releasing the last switch only schedules the redraw. The count stays 0 until the due drawing
    // runs, so code that releases a switch does not pay for drawing inside that call.
    chart->SetDataRedrawDeferred(false);
    EXPECT_EQ(redraws->Whole(), 0) << "drawn after the change, not inside it";
    redraws->DrawDue();
    EXPECT_EQ(redraws->Whole(), 1);
    EXPECT_FALSE(chart->RedrawDue()) << "no second redraw for the same changes";
}

TEST_F(ChartWidgetTest, ARedrawDueWhenASwitchGoesOnIsDrawnWhenItGoesOff)
{
    // This redraw is scheduled before the switch goes on, unlike in the test above, where the
    // changes come while redraws are held.
    chart->SetAxisMax(ChartAxis::Y, 50);
    EXPECT_TRUE(chart->RedrawDue());
    chart->SetChartRedrawDeferred(true);
    // Gives the event loop time to run the redraw that was already scheduled, to show that the
    // switch holds it back too.
    SpinEventLoop(50);
    EXPECT_EQ(redraws->Whole(), 0);
    // The held redraw and this change merge into one drawing, which must show the later limit, 60.
    chart->SetAxisMax(ChartAxis::Y, 60);
    chart->SetChartRedrawDeferred(false);
    redraws->DrawDue();
    EXPECT_EQ(redraws->Whole(), 1);
    EXPECT_EQ(chart->yAxis->range().upper, 60.0);
}

TEST_F(ChartWidgetTest, ChangesOutsideABracketAreDrawnOnceSoonAndRedrawNowDrawsAtOnce)
{
    chart->SetPointCount(1, 3);
    chart->SetX(1, 1, 0);
    chart->SetY(1, 1, 20);
    chart->SetAxisMax(ChartAxis::Y, 50);
    EXPECT_EQ(redraws->Whole(), 0);
    redraws->DrawDue();
    EXPECT_EQ(redraws->Whole(), 1);
    // Draws although nothing is due, so the count goes from 1 to 2.
    chart->RedrawNow();
    EXPECT_EQ(redraws->Whole(), 2);
    // The change schedules a redraw and the direct call then takes its place: the count becomes 3,
    // and no fourth drawing may remain due.
    chart->SetAxisMax(ChartAxis::Y, 60);
    chart->RedrawNow();
    EXPECT_EQ(redraws->Whole(), 3);
    EXPECT_FALSE(chart->RedrawDue()) << "what was scheduled is drawn already";
}

// However many readings come in one turn of the event loop, their picture is
// drawn once, after the handler, and alone unless something else changed.
TEST_F(ChartWidgetTest, ReadingsOfOneTurnAreDrawnOnceInAPictureOfTheirOwn)
{
    Fill({{0, 50}});
    redraws->Restart();
    // The heights run from 50 to 56, inside the axis limits, so no reading calls for a new range.
    for (int i = 1; i <= 50; ++i)
        AddReading(*chart, i, 50 + i % 7);
    EXPECT_EQ(redraws->ReadingsDrawn(), 0) << "nothing drawn while the readings come";
    EXPECT_TRUE(chart->RedrawDue());
    redraws->DrawDue();
    EXPECT_EQ(redraws->ReadingsDrawn(), 1);
    EXPECT_EQ(redraws->Whole(), 0) << "axes, grid and limit lines keep their picture";

    // Here an axis change falls between two readings. Both readings and the new range must end up
    // in one whole redraw, with the readings' own picture also drawn once.
    redraws->Restart();
    AddReading(*chart, 51, 50);
    chart->SetAxisMax(ChartAxis::Y, 120);
    AddReading(*chart, 52, 50);
    redraws->DrawDue();
    EXPECT_EQ(redraws->Whole(), 1) << "a new axis range redraws everything, once";
    EXPECT_EQ(redraws->ReadingsDrawn(), 1);
}

// A reading repaints the chart only around its own line: the columns from the
// reading before it, between the heights of the two, not the whole height.
TEST_F(ChartWidgetTest, AReadingRepaintsOnlyAroundItsLine)
{
    // Three level readings at 50, so the line to the next one, at X 3 and height 54, covers only
    // the columns from 2 to 3 and the heights from 50 to 54.
    Fill({{0, 50}, {1, 50}, {2, 50}});
    redraws->DrawDue();
    QApplication::processEvents();
    // Collects the union of the regions the chart is asked to paint. It returns false so that the
    // events still reach the chart and the painting happens as usual.
    struct PaintedAreas : QObject {
        QRegion painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } areas;
    // Installed after the earlier readings are drawn and painted; otherwise their larger areas
    // would count against the one new reading.
    chart->installEventFilter(&areas);
    AddReading(*chart, 3, 54);
    redraws->DrawDue();
    QApplication::processEvents();
    chart->removeEventFilter(&areas);

    const QRect painted = areas.painted.boundingRect();
    const QRect plot = chart->PlotAreaRect();
    ASSERT_FALSE(painted.isEmpty()) << "the reading is shown";
    // Pixel rows grow downwards, so the higher value, 54, gives the upper edge of the expected
    // area.
    const int top = static_cast<int>(chart->yAxis->coordToPixel(54));
    const int bottom = static_cast<int>(chart->yAxis->coordToPixel(50));
    EXPECT_LE(painted.top(), top);
    EXPECT_GE(painted.bottom(), bottom);
    // The line spans 4 of 100 units in height and 1 of 100 in width. A quarter of the plot leaves
    // ample room for the pen and a margin, yet still fails if a full column or row is repainted.
    EXPECT_LT(painted.height(), plot.height() / 4) << "not the whole height of the plot";
    const int left = static_cast<int>(chart->xAxis->coordToPixel(2));
    const int right = static_cast<int>(chart->xAxis->coordToPixel(3));
    EXPECT_LE(painted.left(), left);
    EXPECT_GE(painted.right(), right);
    EXPECT_LT(painted.width(), plot.width() / 4) << "not the whole width of the plot";
}

// Drawn again around one reading, the readings' picture is what drawing it
// whole gives, also where the part drawn cuts through a thin line.
TEST_F(ChartWidgetTest, ThePictureDrawnAgainAroundAReadingIsThePictureDrawnWhole)
{
    for (const int width : {1, 2}) {
        chart->SetSeriesLineWidth(1, width);
        std::vector<std::pair<double, double>> zigzag;
        // Gives steep jumps between 40 and 69: the heights start 40, 53, 66, 49. Steep lines are
        // where a cut through a shaded edge would show.
        for (int i = 0; i <= 30; ++i)
            zigzag.emplace_back(i, 40 + (i * 13) % 30);
        Fill(zigzag);
        chart->RedrawNow();
        const QImage whole = OnScreen(*chart);
        redraws->Restart();
        // Writes the same value back. The data stay equal but the area around point 16 is drawn
        // again, so any difference between the images comes from the partial drawing.
        chart->SetY(1, 16, chart->Y(1, 16));
        redraws->DrawDue();
        EXPECT_EQ(redraws->Whole(), 0) << width;
        EXPECT_EQ(redraws->ReadingsDrawn(), 1) << width;
        EXPECT_EQ(OnScreen(*chart), whole) << "pen width " << width;
    }
}

// What is drawn after readings that came together is what drawing each one
// shows, and the same as drawing the whole chart again: whether the readings
// jump or lie many to a pixel, and whatever else changes among them.
TEST_F(ChartWidgetTest, ReadingsDrawnTogetherLookAsDrawnOneByOneAndAsAWholeRedraw)
{
    // Each case gives the number of readings, their spacing and a step run after every reading on
    // both charts. In the last case the spacing is 0.025 on an axis of 100 units; a chart 600
    // pixels wide has at most 6 pixels to a unit, so several readings share one pixel column.
    const struct {
        const char *what;
        int readings;
        double step; // X between readings
        void (*among)(ChartWidget &, int reading);
        bool movesALimitLine;
    } cases[] = {
        {"readings alone", 30, 1, [](ChartWidget &, int) {}, false},
        {"a limit line moved among them", 30, 1,
         [](ChartWidget &chart, int i) {
             // Series 2 stands in for the limit line, level at 80. Moving its end to 90 changes
             // something outside the readings' picture, so this case expects one whole redraw.
             if (i == 20)
                 chart.SetY(2, 2, 90);
         },
         true},
        {"an earlier reading moved, its neighbours far above", 30, 1,
         [](ChartWidget &chart, int i) {
             // Point 11 is the reading at X 10, drawn at 50 before. Its neighbours are at 67 and
             // 63, so moving it to 53 changes two long lines whose extent reaches well beyond the
             // point itself.
             if (i == 20)
                 chart.SetY(1, 11, 53);
         },
         false},
        {"a break in the line", 30, 1,
         [](ChartWidget &chart, int i) {
             // The last point is the open slot, so the count less one is the reading just written.
             // Its Y becomes a hole and the line stops at reading 11 and resumes at 13.
             if (i == 12)
                 chart.SetY(1, chart.PointCount(1) - 1, Hole);
         },
         false},
        {"many readings to a pixel", 120, 0.025, [](ChartWidget &, int) {}, false},
    };
    // The program's own line is 1 pixel wide, the thinnest and the most shaded
    // at its edges; at 2 pixels its middle keeps the pure colour.
    for (const int width : {1, 2})
        for (const auto &c : cases) {
            // A frame of two chart widths holds both charts side by side, so both are visible and
            // can be grabbed from the same window.
            QWidget frame;
            frame.resize(1200, 400);
            ChartWidget *oneByOne = NewChart(frame);
            ChartWidget *together = NewChart(frame);
            together->move(600, 0);
            frame.show();
            // Both charts must start out identical, or the image comparison below would report a
            // difference that has nothing to do with how the readings are drawn.
            for (ChartWidget *each : {oneByOne, together}) {
                each->SetSeriesLineColour(1, QColor(255, 0, 0));
                each->SetSeriesLineWidth(1, width);
                each->SetPointCount(1, 1);
                each->SetPointCount(2, 2);
                each->SetX(2, 1, 0);
                each->SetY(2, 1, 80);
                each->SetX(2, 2, 100);
                each->SetY(2, 2, 80);
                AddReading(*each, 0, 40);
            }
            ChartRedraws oneByOneRedraws(*oneByOne);
            ChartRedraws togetherRedraws(*together);
            // One function feeds both charts, so they receive the same values and changes in the
            // same order and differ only in when they are drawn.
            const auto addReading = [&c](ChartWidget &chart, int i) {
                AddReading(chart, i * c.step, 40 + (i * 13) % 30);
                c.among(chart, i);
            };
            // Drawing after every reading gives one readings picture per reading, 30 in most cases
            // and 120 in the dense one.
            for (int i = 1; i <= c.readings; ++i) {
                addReading(*oneByOne, i);
                oneByOneRedraws.DrawDue();
            }
            for (int i = 1; i <= c.readings; ++i)
                addReading(*together, i);
            EXPECT_EQ(togetherRedraws.ReadingsDrawn(), 0);
            togetherRedraws.DrawDue();
            EXPECT_EQ(togetherRedraws.ReadingsDrawn(), 1) << c.what;
            EXPECT_EQ(togetherRedraws.Whole(), c.movesALimitLine ? 1 : 0) << c.what;
            EXPECT_EQ(oneByOneRedraws.ReadingsDrawn(), c.readings) << c.what;
            EXPECT_EQ(oneByOneRedraws.Whole(), c.movesALimitLine ? 1 : 0) << c.what;

            const QImage shown = OnScreen(*together);
            EXPECT_EQ(shown, OnScreen(*oneByOne)) << c.what << ", width " << width;
            // The screen image was taken before this call, so it still shows the partial drawing
            // that the whole redraw is compared with.
            together->RedrawNow();
            EXPECT_EQ(OnScreen(*together), shown) << c.what << ", width " << width << ": the same as a whole redraw";
            // At 1 pixel the line may consist of shaded pixels only, so counting the pure colour
            // would not be reliable.
            if (width == 1)
                continue;
            EXPECT_GT(PixelsOf(shown, QColor(255, 0, 0)), 100) << c.what << ": the readings are drawn";
            // Drawn into one picture with everything else, the readings look the
            // same (a thin line's shaded edge may round one step of 255 apart).
            together->graph(0)->layer()->setMode(QCPLayer::lmLogical);
            // The new layer mode shows only after a redraw: the readings are now painted into the
            // buffer shared with neighbouring layers.
            together->RedrawNow();
            EXPECT_EQ(OnScreen(*together), shown)
                << c.what << ": a picture of their own changes nothing of what is drawn";
        }
}

TEST_F(ChartWidgetTest, AxisLimitsAreKeptAsSetAndEmptyOrInvertedRangesStillDraw)
{
    // Covers equal limits, inverted ones, and sizes where widening by a fixed amount fails: 1e300
    // + 1 is still 1e300 in a double.
    const struct {
        double min, max;
    } ranges[] = {{0, 0}, {4, 4}, {-9, -11}, {1e300, 1e300}, {0, 1e-300}, {-5, 5}};
    for (const auto &r : ranges) {
        // Setting one limit at a time also passes through mixed states, such as a minimum of 4
        // with a maximum of 0, which must be accepted too.
        chart->SetAxisMin(ChartAxis::Y, r.min);
        chart->SetAxisMax(ChartAxis::Y, r.max);
        EXPECT_EQ(chart->AxisMin(ChartAxis::Y), r.min);
        EXPECT_EQ(chart->AxisMax(ChartAxis::Y), r.max);
        const QCPRange shown = chart->yAxis->range();
        // The limits read back as set, while the range given to the axis must have its lower end
        // below its upper end. For -9 and -11 it has to reach from -11 or less to -9 or more.
        EXPECT_LT(shown.lower, shown.upper) << r.min << ".." << r.max;
        // At 1e300 only the order of the ends is checked, not that the range contains the limits.
        if (std::fabs(r.min) < 1e200) {
            EXPECT_LE(shown.lower, std::min(r.min, r.max));
            EXPECT_GE(shown.upper, std::max(r.min, r.max));
        }
        chart->RedrawNow();
    }
    // After the odd ranges an ordinary one must be shown exactly, with no widening left over.
    chart->SetAxisMin(ChartAxis::Y, -5);
    chart->SetAxisMax(ChartAxis::Y, 5);
    EXPECT_EQ(chart->yAxis->range().lower, -5.0);
    EXPECT_EQ(chart->yAxis->range().upper, 5.0);
}

TEST_F(ChartWidgetTest, PixelsOutsideThePlotAreaConvertOutsideTheLimits)
{
    chart->RedrawNow();
    const QRect area = chart->PlotAreaRect();
    // Three pixels outside an edge must give a value beyond the axis limit, not one clamped to it.
    const ChartDataPoint left = chart->PixelToData(area.left() - 3, area.center().y());
    // QRect::right() is left + width - 1 for historical reasons, so the edge is computed from left
    // and width here, and the bottom edge likewise.
    const ChartDataPoint right = chart->PixelToData(area.left() + area.width() + 3, area.center().y());
    const ChartDataPoint above = chart->PixelToData(area.center().x(), area.top() - 3);
    const ChartDataPoint below = chart->PixelToData(area.center().x(), area.top() + area.height() + 3);
    EXPECT_LT(left.x, 0.0);
    EXPECT_GT(right.x, 100.0);
    EXPECT_GT(above.y, 100.0);
    EXPECT_LT(below.y, 0.0);
    const ChartDataPoint middle = chart->PixelToData(area.center().x(), area.center().y());
    EXPECT_NEAR(middle.x, 50.0, 1.0);
    EXPECT_NEAR(middle.y, 50.0, 1.0);
}

TEST_F(ChartWidgetTest, HolesBreakTheLineAndHiddenSeriesAreNotDrawn)
{
    chart->SetSeriesLineColour(1, QColor(255, 0, 0));
    // A width of 3 keeps the pure line colour at the sampled pixel even when the rounding is one
    // off.
    chart->SetSeriesLineWidth(1, 3);
    // The hole at 40 leaves two lines, 0 to 20 and 60 to 80. The samples at 10 and 70 lie on them,
    // 40 lies in the gap and 90 beyond the last reading.
    Fill({{0, 50}, {20, 50}, {40, Hole}, {60, 50}, {80, 50}});
    EXPECT_EQ(PixelAt(10, 50), QColor(255, 0, 0));
    EXPECT_NE(PixelAt(40, 50), QColor(255, 0, 0)) << "no line through the hole";
    EXPECT_EQ(PixelAt(70, 50), QColor(255, 0, 0));
    EXPECT_NE(PixelAt(90, 50), QColor(255, 0, 0)) << "nothing drawn to the open slot";
    chart->SetSeriesShown(1, false);
    EXPECT_NE(PixelAt(10, 50), QColor(255, 0, 0));
}

TEST_F(ChartWidgetTest, ASeriesWhoseXGoesBackIsStillDrawnInSeriesOrder)
{
    chart->SetSeriesLineColour(2, QColor(0, 0, 255));
    chart->SetSeriesLinePattern(2, LinePattern::Solid);
    chart->SetSeriesLineWidth(2, 3);
    // X runs from 80 back to 20, so the line must cross 50. Once the first X becomes 10 the line
    // reaches only from 10 to 20: 15 is covered and 50 is clear.
    chart->SetPointCount(2, 2);
    chart->SetX(2, 1, 80);
    chart->SetY(2, 1, 30);
    chart->SetX(2, 2, 20);
    chart->SetY(2, 2, 30);
    EXPECT_EQ(PixelAt(50, 30), QColor(0, 0, 255));
    chart->SetX(2, 1, 10); // in order again
    EXPECT_EQ(PixelAt(15, 30), QColor(0, 0, 255));
    EXPECT_NE(PixelAt(50, 30), QColor(0, 0, 255));
}

TEST_F(ChartWidgetTest, DataBlockRoundTripIsExactAndLeavesWhatFollows)
{
    // The divisions are done in float and then widened, which gives other bits than the same
    // division in double. The file must bring back those bits, not a nearby rounded number.
    Fill({{0, 25}, {5.0f / 60.0f, 26}, {2 * (5.0f / 60.0f), -7}});
    // Both points of series 2 stay half filled: point 1 has only a Y, point 2 only an X, and the
    // holes beside them must survive as well.
    chart->SetPointCount(2, 2);
    chart->SetX(2, 2, 1e300);
    chart->SetY(2, 1, -0.0);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    chart->WriteData(buffer);
    // Reading must stop right at the end of the data block, as other content can follow it in the
    // same stream.
    buffer.write("\r\nTRAILER\r\n");

    // This chart gets no series count or hole value beforehand, so what it holds afterwards comes
    // from the block.
    ChartWidget other(&window);
    buffer.seek(0);
    other.ReadData(buffer);
    EXPECT_EQ(buffer.readAll(), QByteArray("\r\nTRAILER\r\n"));
    ASSERT_EQ(other.SeriesCount(), 3);
    for (int s = 1; s <= 3; ++s) {
        ASSERT_EQ(other.PointCount(s), chart->PointCount(s));
        for (int i = 1; i <= chart->PointCount(s); ++i) {
            EXPECT_TRUE(SameBits(other.X(s, i), chart->X(s, i))) << s << "/" << i;
            EXPECT_TRUE(SameBits(other.Y(s, i), chart->Y(s, i))) << s << "/" << i;
        }
    }
    EXPECT_EQ(other.X(1, 4), Hole) << "the open slot comes back";
}

TEST_F(ChartWidgetTest, DamagedOrUnsuitableDataLeavesTheChartAsItWas)
{
    Fill({{0, 25}, {5, 26}});
    TempFolder folder;
    ChartGroupValues group;
    group.series.resize(1);
    group.series[0].x = {1, 2};
    group.series[0].y = {3, 4};
    // Keeps only the first 40 bytes, so the data end too early.
    folder.Write("short.rec", ChartDataFile::Format(group).left(40));
    folder.Write("one-series.rec", ChartDataFile::Format(group));
    EXPECT_THROW(chart->ReadDataFile(folder.File("short.rec")), Failure);
    EXPECT_THROW(chart->ReadDataFile(folder.File("missing.rec")), Failure);
    // The file itself is well formed; the caller's check refuses it for having one series where
    // three are wanted.
    EXPECT_THROW(chart->ReadDataFile(folder.File("one-series.rec"),
                                     [](const ChartGroupValues &g) { return g.series.size() >= 3; }),
                 Failure);
    EXPECT_EQ(chart->SeriesCount(), 3);
    EXPECT_EQ(chart->PointCount(1), 3);
    EXPECT_EQ(chart->Y(1, 2), 26.0);
    // Without the check the same file loads and replaces all three series by its one, which shows
    // that the check alone caused the refusal above.
    chart->ReadDataFile(folder.File("one-series.rec"));
    EXPECT_EQ(chart->SeriesCount(), 1);
    EXPECT_EQ(chart->Y(1, 2), 4.0);
}

TEST_F(ChartWidgetTest, AHugeFileWithAForgedCountIsRefusedWhole)
{
    TempFolder folder;
    const QString name = folder.File("huge.rec");
    {
        // The inner block closes the file before the chart reads it, so what was written is on
        // disk by then.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The header announces 60 million points for the first series, but a single point line
        // follows. The count must not be taken as true, and nothing read before the failure may
        // reach the chart.
        file.write("KORVANEX CHART DATA 1\r\nHOLE 999999999\r\nSERIES 3\r\nPOINTS 60000000\r\n0 1\r\n");
        ASSERT_TRUE(file.resize(256 << 20)); // the rest: a quarter gigabyte of zero bytes
    }
    Fill({{0, 25}});
    EXPECT_THROW(chart->ReadDataFile(name), Failure);
    EXPECT_EQ(chart->PointCount(1), 2);
    EXPECT_EQ(chart->Y(1, 1), 25.0);
}

TEST_F(ChartWidgetTest, CopiesItsPictureToTheClipboard)
{
    // Has to exist before the copy, so that it can record the image.
    RecordingDesktop desktop;
    chart->SetChartAreaBackground(QColor(0, 0, 0));
    chart->CopyPictureToClipboard();
    ASSERT_EQ(desktop.ClipboardImages().size(), 1u);
    const QImage &image = desktop.ClipboardImages().front();
    EXPECT_EQ(image.size(), chart->size());
    // A pixel next to the corner, outside the plot area, shows that the background colour is part
    // of the copied picture.
    EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 0, 0));
}

TEST_F(ChartWidgetTest, TheXMarkerStandsAtItsDataValueAndMovesWithoutAFullRedraw)
{
    // The marker is drawn in the X axis line's colour. The checks look at height 50, halfway up
    // the plot, where the axis line itself cannot be mistaken for it.
    chart->SetAxisLineColour(ChartAxis::X, QColor(0, 128, 0));
    chart->SetXMarkerPlacement(MarkerPlacement::ByDataValue);
    chart->SetXMarkerValue(30);
    const QColor green(0, 128, 0);
    EXPECT_FALSE(ColourNear(30, 50, green)) << "hidden at first";
    chart->SetXMarkerShown(true);
    EXPECT_TRUE(chart->XMarkerShown());
    EXPECT_TRUE(ColourNear(30, 50, green));
    redraws->Restart();
    // The count and the screen are checked before RedrawNow and ColourNear, since both draw the
    // whole chart and would hide a marker that had not moved by itself.
    chart->SetXMarkerValue(70);
    redraws->DrawDue();
    EXPECT_EQ(redraws->Whole(), 0) << "only the marker's layer is redrawn";
    const QImage shown = OnScreen(*chart);
    chart->RedrawNow();
    EXPECT_EQ(shown, OnScreen(*chart)) << "the marker's layer alone shows what a whole redraw shows";
    EXPECT_EQ(chart->XMarkerValue(), 70.0);
    EXPECT_TRUE(ColourNear(70, 50, green));
    EXPECT_FALSE(ColourNear(30, 50, green));
}

TEST_F(ChartWidgetTest, OptionsAndLayoutAreKept)
{
    EXPECT_TRUE(chart->InitialisationOption());
    chart->SetInitialisationOption(false);
    chart->SetSensingOption(true);
    EXPECT_FALSE(chart->InitialisationOption());
    EXPECT_TRUE(chart->SensingOption());
    chart->SetDataLayout(ChartDataLayout::OwnXValues);
    EXPECT_EQ(chart->DataLayout(), ChartDataLayout::OwnXValues);
    chart->SetAxisTitle(ChartAxis::X, QStringLiteral("MINUTES"));
    EXPECT_EQ(chart->AxisTitle(ChartAxis::X), QStringLiteral("MINUTES"));
    // The title must also reach the axis that draws it, not just read back from the chart.
    EXPECT_EQ(chart->xAxis->label(), QStringLiteral("MINUTES"));
}
