// SPDX-License-Identifier: GPL-3.0-or-later
// GRAPH SETTINGS while a real sensing run comes in over the port: locked limit fields, refreshed values, no zoom.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "LinkFixture.h"
#include "chart/GraphSettingsRules.h"
#include "platform/widgets/ChartWidget.h"
#include "support/NamedControls.h"
#include "ui/frmGraphSettings.h"
#include "ui/frmMain.h"

namespace {

// Adds a mouse drag on the chart to the simulated link, so that a test can try to zoom while
// readings arrive.
class GraphSettingsSensingTest : public LinkFixture {
protected:
    void LeftDrag(QPoint from, QPoint to)
    {
        ChartWidget *chart = ControlOf<::ChartWidget>(window, "TempChart");
        // Button and held buttons are passed separately because Qt reports them so: a move has no
        // button of its own but the left one held, and a release names the left button with none
        // held any more.
        auto send = [chart](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, QPointF(pos), QPointF(chart->mapToGlobal(pos)), button, held, Qt::NoModifier);
            // sendEvent delivers the event before it returns, so the chart has handled the whole
            // drag when LeftDrag ends.
            QApplication::sendEvent(chart, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
};

} // namespace

TEST_F(GraphSettingsSensingTest, LimitFieldsAreLockedWhileSensingAndTheFieldsFollowTheChart)
{
    // The dialog is opened before sensing starts, so the lock has to reach a window that is
    // already loaded.
    ItemOf(window, "mnuChartParameters")->trigger();
    frmGraphSettings &dialog = GraphSettingsWindow();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(ControlOf<QLineEdit>(&dialog, "txtMaxX")->isEnabled());

    StartSensing();
    for (QWidget *w : std::initializer_list<QWidget *>{
             ControlOf<QLineEdit>(&dialog, "txtMaxX"), ControlOf<QLineEdit>(&dialog, "txtMinX"),
             ControlOf<QLineEdit>(&dialog, "txtMaxY"), ControlOf<QLineEdit>(&dialog, "txtMinY"),
             ControlOf<QPushButton>(&dialog, "cmdResetChartParameters")})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Activating the dialog during a run must not release the units list.
    dialog.Form_Activate();
    EXPECT_FALSE(ControlOf<QComboBox>(&dialog, "comTimeUnits")->isEnabled());

    // Each plotted reading refreshes the dialog from the chart.
    ChartWidget &chart = *ControlOf<::ChartWidget>(window, "TempChart");
    // The limit is changed on the chart alone; the field can show "95." only after the next
    // reading refreshes the dialog.
    chart.SetAxisMax(ChartAxis::Y, 95);
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    ASSERT_TRUE(chart.PointCount(1) > 1);
    EXPECT_EQ(ControlOf<QLineEdit>(&dialog, "txtMaxY")->text(), QStringLiteral("95."));

    // A drag on the chart zooms nothing while sensing.
    const double xMax = chart.AxisMax(ChartAxis::X);
    const QRect area = chart.PlotAreaRect();
    LeftDrag(area.topLeft() + QPoint(20, 20), area.center());
    EXPECT_EQ(chart.AxisMax(ChartAxis::X), xMax);
    // isVisibleTo asks whether the button would show with its window, so the check holds even if
    // the window itself is hidden.
    EXPECT_FALSE(ControlOf<QPushButton>(window, "cmdResetChart")->isVisibleTo(window));
    EXPECT_TRUE(chart.Actions().empty());

    ItemOf(window, "mnuStop")->trigger();
    EXPECT_FALSE(Sensing());
    EXPECT_TRUE(ControlOf<QLineEdit>(&dialog, "txtMaxX")->isEnabled());
    EXPECT_TRUE(ControlOf<QPushButton>(&dialog, "cmdResetChartParameters")->isEnabled());
    // The chart holds readings, so the units stay locked.
    EXPECT_FALSE(ControlOf<QComboBox>(&dialog, "comTimeUnits")->isEnabled());
}
