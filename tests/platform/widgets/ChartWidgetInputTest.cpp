// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's mouse, key and focus events, its action map and the zoom it runs.
#include "platform/widgets/ChartWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/ChartActions.h"
#include "platform/Desktop.h"

namespace {

// Fixture with a shown chart whose axes both run from 0 to 100. It feeds Qt events straight to the
// chart and collects the three modify signals, in the order they arrive, in events.
class ChartInputTest : public ::testing::Test {
protected:
    // The window is the chart's Qt parent and deletes it, so the fixture has no delete of its own.
    // The window member must stay declared before chart, because its address is used here.
    ChartInputTest() : chart(new ChartWidget(&window))
    {
        window.resize(600, 400);
        chart->setGeometry(0, 0, 600, 400);
        window.show();
        chart->SetSeriesCount(3);
        chart->SetAxisMin(ChartAxis::X, 0);
        chart->SetAxisMax(ChartAxis::X, 100);
        chart->SetAxisMin(ChartAxis::Y, 0);
        chart->SetAxisMax(ChartAxis::Y, 100);
        // Lays the plot area out once, so that coordToPixel in At() works with the real geometry
        // before the first event is sent.
        chart->RedrawNow();
        QObject::connect(chart, &ChartWidget::ModifyStart, chart, [this] { events << "start"; });
        QObject::connect(chart, &ChartWidget::ModifyProgress, chart, [this] { events << "progress"; });
        QObject::connect(chart, &ChartWidget::ModifyEnd, chart, [this] { events << "end"; });
    }

    // The bindings the cursor's press handler installs for a drag zoom.
    void BindDragZoom()
    {
        // Clearing first keeps repeated calls, such as one per press, from piling up duplicate
        // bindings.
        chart->RemoveAllActions();
        chart->AddAction(ChartActions::MsgLeftButtonDown, 0, 0, ChartActions::ZoomStart);
        // This binding carries the held left button as its condition, so moving the mouse without
        // it is no part of the zoom.
        chart->AddAction(ChartActions::MsgMouseMove, ChartActions::LeftButtonHeld, 0, ChartActions::ZoomUpdate);
        chart->AddAction(ChartActions::MsgLeftButtonUp, 0, 0, ChartActions::ZoomEnd);
        chart->AddAction(ChartActions::MsgKeyDown, ChartActions::LeftButtonHeld, ChartActions::KeyEscape,
                         ChartActions::Cancel);
    }

    // Turns axis values into a widget pixel. The casts cut off the fraction, so a dragged limit
    // can miss its value by a part of a pixel step; the tests allow 0.5 units for that.
    QPoint At(double x, double y) const
    {
        return QPoint(static_cast<int>(chart->xAxis->coordToPixel(x)), static_cast<int>(chart->yAxis->coordToPixel(y)));
    }

    // The held buttons follow Qt's convention: a press includes the button just pressed, a release
    // no longer does. sendEvent returns after the event is handled, so a test can check the result
    // on the next line.
    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(pos), QPointF(chart->mapToGlobal(pos)), button, held, Qt::NoModifier);
        QApplication::sendEvent(chart, &event);
    }

    // Press, two moves and a release with the left button. With escapeMidway the second move and
    // the release still follow the Escape key, so a cancelled zoom also has to ignore what comes
    // after it.
    void Drag(QPoint from, QPoint to, bool escapeMidway = false)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        if (escapeMidway) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(chart, &key);
        }
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    QWidget window;
    ChartWidget *chart;
    QStringList events;
};

} // namespace

TEST_F(ChartInputTest, WithoutBindingsADragChangesNothing)
{
    // The same drag as in the zoom test below, so the bindings are the one thing that differs.
    Drag(At(20, 80), At(60, 30));
    EXPECT_EQ(chart->AxisMin(ChartAxis::X), 0.0);
    EXPECT_EQ(chart->AxisMax(ChartAxis::X), 100.0);
    EXPECT_EQ(chart->AxisMax(ChartAxis::Y), 100.0);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ChartInputTest, ADragZoomSetsTheRectangleAsLimitsWithNotificationsInOrder)
{
    BindDragZoom();
    bool limitsUnchangedAtStart = false;
    // Reads the limits from inside the signal, because a look after the drag could not tell
    // whether ModifyStart came before or after the change.
    QObject::connect(chart, &ChartWidget::ModifyStart, chart, [&] {
        limitsUnchangedAtStart = chart->AxisMax(ChartAxis::X) == 100.0 && chart->AxisMin(ChartAxis::Y) == 0.0;
    });
    Drag(At(20, 80), At(60, 30));
    // Drag sends two moves but one progress is expected, so the signal does not count mouse moves.
    EXPECT_EQ(events, (QStringList{"start", "progress", "end"}));
    EXPECT_TRUE(limitsUnchangedAtStart);
    EXPECT_NEAR(chart->AxisMin(ChartAxis::X), 20.0, 0.5);
    EXPECT_NEAR(chart->AxisMax(ChartAxis::X), 60.0, 0.5);
    // The drag runs from Y 80 down to Y 30, so the end point gives the minimum and the start point
    // the maximum: the limits are sorted, not taken in drag order.
    EXPECT_NEAR(chart->AxisMin(ChartAxis::Y), 30.0, 0.5);
    EXPECT_NEAR(chart->AxisMax(ChartAxis::Y), 80.0, 0.5);
    EXPECT_FALSE(chart->Zooming());
}

TEST_F(ChartInputTest, BindingsAddedOnPressActOnThatPressAndRemovalOnReleaseComesAfterTheZoom)
{
    // The bindings do not exist until MouseDown is emitted, so the chart has to emit it before it
    // looks up the action for that press. On release the order is the reverse: if MouseUp came
    // before the action, the handler would remove ZoomEnd and the zoom would never finish.
    QObject::connect(chart, &ChartWidget::MouseDown, chart, [this] { BindDragZoom(); });
    QObject::connect(chart, &ChartWidget::MouseUp, chart, [this] { chart->RemoveAllActions(); });
    Drag(At(10, 90), At(50, 50));
    EXPECT_EQ(events, (QStringList{"start", "progress", "end"}));
    EXPECT_NEAR(chart->AxisMax(ChartAxis::X), 50.0, 0.5);
    EXPECT_TRUE(chart->Actions().empty()) << "no bindings after the release";
}

TEST_F(ChartInputTest, EscapeWhileDraggingCancelsTheZoom)
{
    BindDragZoom();
    Drag(At(20, 80), At(60, 30), true);
    // A cancelled zoom still closes its start with one end but reports no progress, and the later
    // release adds no second end.
    EXPECT_EQ(events, (QStringList{"start", "end"}));
    EXPECT_EQ(chart->AxisMin(ChartAxis::X), 0.0);
    EXPECT_EQ(chart->AxisMax(ChartAxis::X), 100.0);
    EXPECT_EQ(chart->AxisMin(ChartAxis::Y), 0.0);
    EXPECT_EQ(chart->AxisMax(ChartAxis::Y), 100.0);
}

TEST_F(ChartInputTest, AClickWithoutDragLeavesTheLimitsAlone)
{
    BindDragZoom();
    // Start and end are the same pixel, which makes an empty rectangle. The notifications still
    // come in full, but using it as limits would give axes of zero length.
    Drag(At(40, 40), At(40, 40));
    EXPECT_EQ(events, (QStringList{"start", "progress", "end"}));
    EXPECT_EQ(chart->AxisMax(ChartAxis::X), 100.0);
    EXPECT_EQ(chart->AxisMax(ChartAxis::Y), 100.0);
}

TEST_F(ChartInputTest, ADragBeyondThePlotAreaZoomsToItsEdge)
{
    BindDragZoom();
    const QRect area = chart->PlotAreaRect();
    // The end lies 40 pixels right of and above the plot area. Converted as it is, it would give
    // limits above 100; the zoom has to stop at the edge instead.
    Drag(At(50, 50), QPoint(area.right() + 40, area.top() - 40));
    EXPECT_NEAR(chart->AxisMax(ChartAxis::X), 100.0, 0.5);
    EXPECT_NEAR(chart->AxisMax(ChartAxis::Y), 100.0, 0.5);
    EXPECT_NEAR(chart->AxisMin(ChartAxis::X), 50.0, 0.5);
}

TEST_F(ChartInputTest, MouseSignalsCarryButtonsAndTwips)
{
    // Keeps the signal's name, its first argument (the button) and the position; the second
    // argument is not recorded.
    std::vector<std::tuple<QString, int, float, float>> seen;
    QObject::connect(chart, &ChartWidget::MouseDown, chart,
                     [&](int b, int, float x, float y) { seen.emplace_back("down", b, x, y); });
    QObject::connect(chart, &ChartWidget::MouseMove, chart,
                     [&](int b, int, float x, float y) { seen.emplace_back("move", b, x, y); });
    QObject::connect(chart, &ChartWidget::MouseUp, chart,
                     [&](int b, int, float x, float y) { seen.emplace_back("up", b, x, y); });
    int doubleClicks = 0;
    QObject::connect(chart, &ChartWidget::DblClick, chart, [&] { ++doubleClicks; });
    Mouse(QEvent::MouseButtonPress, QPoint(100, 50), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, QPoint(120, 60), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(120, 60), Qt::LeftButton, Qt::NoButton);
    // Qt sends a double click in place of a second press. The chart is expected to report it both
    // as a further button signal, the fourth entry with button 2, and as DblClick.
    Mouse(QEvent::MouseButtonDblClick, QPoint(120, 60), Qt::RightButton, Qt::RightButton);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(std::get<0>(seen[0]), "down");
    EXPECT_EQ(std::get<1>(seen[0]), 1);
    // Positions arrive in twips, not pixels: with 15 twips to a pixel, (100, 50) would come as
    // (1500, 750).
    EXPECT_FLOAT_EQ(std::get<2>(seen[0]), static_cast<float>(100 * TwipsPerPixelX()));
    EXPECT_FLOAT_EQ(std::get<3>(seen[0]), static_cast<float>(50 * TwipsPerPixelY()));
    EXPECT_EQ(std::get<0>(seen[1]), "move");
    // A Qt move event names no button of its own, so the 1 here has to come from the buttons held.
    EXPECT_EQ(std::get<1>(seen[1]), 1);
    EXPECT_EQ(std::get<0>(seen[2]), "up");
    EXPECT_EQ(std::get<1>(seen[3]), 2);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(ChartInputTest, FocusChangesAreReported)
{
    int gained = 0;
    int lost = 0;
    QObject::connect(chart, &ChartWidget::GotFocus, chart, [&] { ++gained; });
    QObject::connect(chart, &ChartWidget::LostFocus, chart, [&] { ++lost; });
    // The focus events are made by hand, so the result does not hang on whether the window system
    // gives the window the focus.
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(chart, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(chart, &out);
    EXPECT_EQ(gained, 1);
    EXPECT_EQ(lost, 1);
}
