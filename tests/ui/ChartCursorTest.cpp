// SPDX-License-Identifier: GPL-3.0-or-later
// The chart cursor with CURSOR DATA, and the drag zoom, driven by real clicks, moves and keys on the main window.
#include "support/NamedControls.h"
#include "ui/frmMarkerData.h"

#include <QLabel>
#include <QLineEdit>

#include "ChartUiFixture.h"
#include "MainWindowFixture.h"
#include "chart/CursorReadout.h"
#include "chart/GraphSettingsRules.h"
#include "platform/ChartComponent.h"
#include "ui/ControlColors.h"

namespace {

const QColor LightGreen(128, 255, 128);
const QColor Yellow(255, 255, 0);

class ChartCursorTest : public ChartUiTest {
protected:
    void SetUp() override
    {
        ChartUiTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
    }

    void ClickCursorButton() { QTest::mouseClick(ControlOf<QPushButton>(window, "cmdMarkers"), Qt::LeftButton); }

    // One X data unit per pixel across the plotting region, so a pixel is an exact time.
    void OneUnitPerPixel()
    {
        chart->RedrawNow();
        QApplication::processEvents();
        const QRect area = chart->PlotAreaRect();
        chart->SetAxisMin(ChartAxis::X, 0);
        chart->SetAxisMax(ChartAxis::X, area.width());
        chart->RedrawNow();
        QApplication::processEvents();
    }
    // The pointer moved onto the pixel column of data X = k (k whole).
    void PointAt(int k, int yOffset = 20)
    {
        const QRect area = chart->PlotAreaRect();
        Mouse(QEvent::MouseMove, QPoint(area.left() + k, area.top() + yOffset), Qt::NoButton, Qt::NoButton);
    }
    QString Temp() { return ControlOf<QLabel>(&MarkerDataWindow(), "lblTemp")->text(); }
    QString Time() { return ControlOf<QLabel>(&MarkerDataWindow(), "lblTime")->text(); }
    bool PointerIsArrow() const { return window->cursor().shape() == Qt::ArrowCursor; }
};

} // namespace

TEST_F(ChartCursorTest, SwitchingOnAndOffRestoresTheButtonColour)
{
    // Whatever the button showed before the first switch-on comes back.
    const QColor before(10, 20, 200);
    SetBackColor(ControlOf<QPushButton>(window, "cmdMarkers"), before);
    for (int round = 0; round < 2; ++round) {
        ClickCursorButton();
        EXPECT_EQ(ControlOf<QPushButton>(window, "cmdMarkers")->text(), QStringLiteral("CURSOR ON"));
        EXPECT_EQ(BackColor(ControlOf<QPushButton>(window, "cmdMarkers")), Yellow);
        EXPECT_TRUE(chart->XMarkerShown());
        EXPECT_EQ(chart->XMarkerPlacement(), MarkerPlacement::ByDataValue);
        ASSERT_TRUE(MarkerDataWindow.Exists());
        EXPECT_TRUE(MarkerDataWindow().isVisible());
        EXPECT_EQ(MarkerDataWindow().windowTitle(), QStringLiteral("CURSOR DATA"));

        ClickCursorButton();
        EXPECT_EQ(ControlOf<QPushButton>(window, "cmdMarkers")->text(), QStringLiteral("CURSOR OFF"));
        EXPECT_EQ(BackColor(ControlOf<QPushButton>(window, "cmdMarkers")), before);
        EXPECT_FALSE(chart->XMarkerShown());
        EXPECT_FALSE(MarkerDataWindow.Exists());
    }
    EXPECT_FALSE(chart->ChartRedrawDeferred());
}

TEST_F(ChartCursorTest, CursorDataWindowStartsEmptyBelowTheMainWindowTop)
{
    EXPECT_EQ(BackColor(ControlOf<QPushButton>(window, "cmdMarkers")), LightGreen);
    ClickCursorButton();
    frmMarkerData &data = MarkerDataWindow();
    EXPECT_EQ(data.parentWidget(), window);
    EXPECT_EQ(ControlOf<QLabel>(&data, "Label1")->text(), QStringLiteral("Y VALUE"));
    EXPECT_EQ(ControlOf<QLabel>(&data, "Label2")->text(), QStringLiteral("TIME"));
    EXPECT_TRUE(ControlOf<QLabel>(&data, "lblTemp")->text().isEmpty());
    EXPECT_TRUE(ControlOf<QLabel>(&data, "lblTime")->text().isEmpty());
    EXPECT_EQ(BackColor(ControlOf<QLabel>(&data, "lblTemp")), Yellow);
    EXPECT_EQ(BackColor(ControlOf<QLabel>(&data, "lblTime")), Yellow);
    EXPECT_TRUE(LeavesMenuAndReadoutInView(data, *window));
}

TEST_F(ChartCursorTest, ClosingCursorDataByItsCloseBoxSwitchesTheCursorOff)
{
    ClickCursorButton();
    ASSERT_TRUE(MarkerDataWindow.Exists());
    MarkerDataWindow().close();
    EXPECT_EQ(ControlOf<QPushButton>(window, "cmdMarkers")->text(), QStringLiteral("CURSOR OFF"));
    EXPECT_EQ(BackColor(ControlOf<QPushButton>(window, "cmdMarkers")), LightGreen);
    EXPECT_FALSE(chart->XMarkerShown());
    EXPECT_FALSE(MarkerDataWindow.Exists());
    // And the button switches it on again as usual.
    ClickCursorButton();
    EXPECT_EQ(ControlOf<QPushButton>(window, "cmdMarkers")->text(), QStringLiteral("CURSOR ON"));
    EXPECT_TRUE(MarkerDataWindow.Exists());
}

TEST_F(ChartCursorTest, PointerReadsTemperatureAndTimeOffTheChart)
{
    OneUnitPerPixel();
    const int width = chart->PlotAreaRect().width();
    ASSERT_GT(width, 200);
    // Readings 10, 20, 30 at X = 0, 50 and 100.
    PutReadings({10, 20, 30}, 50);
    ClickCursorButton();
    const struct {
        int k;
        const char *temp;
        const char *time;
    } cases[] = {
        {0, "10.00", "NO DATA"}, // X = 0: the first reading, no time
        {25, "15.00", "25.00"},  // between two readings
        {50, "20.00", "50.00"},  // on a reading
        {90, "28.00", "90.00"},
        {100, "30.00", "100.00"},
        {101, "NO DATA", "NO DATA"},   // past the last reading
        {width, "NO DATA", "NO DATA"}, // on the X axis maximum
        {width + 3, "OFF CHART", "NO DATA"},
        {-3, "OFF CHART", "NO DATA"},
    };
    for (const auto &c : cases) {
        PointAt(c.k);
        EXPECT_EQ(Temp(), QString::fromLatin1(c.temp)) << "k = " << c.k;
        EXPECT_EQ(Time(), QString::fromLatin1(c.time)) << "k = " << c.k;
        EXPECT_EQ(chart->XMarkerValue(), static_cast<double>(c.k)) << "the marker follows the pointer";
    }
    // With the cursor off the pointer changes nothing.
    ClickCursorButton();
    PointAt(50);
    EXPECT_FALSE(chart->XMarkerShown());
}

TEST_F(ChartCursorTest, MarkerFollowsTheChartsFocus)
{
    OneUnitPerPixel();
    PutReadings({10, 20}, 50);
    ClickCursorButton();
    PointAt(10);
    EXPECT_TRUE(chart->hasFocus());
    EXPECT_TRUE(chart->XMarkerShown());
    // Focus elsewhere hides the marker; the next move over the chart brings it back.
    ControlOf<QPushButton>(window, "cmdResetChart")->setFocusPolicy(Qt::StrongFocus);
    ControlOf<QPushButton>(window, "cmdMarkers")->setFocus();
    EXPECT_FALSE(chart->XMarkerShown());
    PointAt(20);
    EXPECT_TRUE(chart->hasFocus());
    EXPECT_TRUE(chart->XMarkerShown());
    // Losing the focus with the cursor off hides it too, and gaining it shows nothing.
    ClickCursorButton();
    chart->setFocus();
    EXPECT_FALSE(chart->XMarkerShown());
}

TEST_F(ChartCursorTest, ZoomDuringSensingDoesNothing)
{
    ItemOf(window, "mnuSenseTemperature")->setChecked(true);
    Drag(At(20, 100), At(60, 30));
    EXPECT_EQ(chart->AxisMin(ChartAxis::X), 0.0);
    EXPECT_EQ(chart->AxisMax(ChartAxis::X), 100.0);
    EXPECT_EQ(chart->AxisMin(ChartAxis::Y), 0.0);
    EXPECT_EQ(chart->AxisMax(ChartAxis::Y), 120.0);
    EXPECT_FALSE(ControlOf<QPushButton>(window, "cmdResetChart")->isVisible());
    EXPECT_TRUE(chart->Actions().empty());
    EXPECT_FALSE(GraphSettingsWindow.Loaded());
}

TEST_F(ChartCursorTest, ZoomChangingLimitsShowsResetChartAndRefreshesTheDialog)
{
    frmGraphSettings &dialog = GraphSettingsWindow();
    bool busyWhileApplied = false;
    QObject::connect(chart, &::ChartWidget::ModifyProgress, chart, [&] { busyWhileApplied = !PointerIsArrow(); });
    Drag(At(20, 100), At(60, 30));
    EXPECT_NEAR(chart->AxisMin(ChartAxis::X), 20.0, 0.5);
    EXPECT_NEAR(chart->AxisMax(ChartAxis::X), 60.0, 0.5);
    EXPECT_NEAR(chart->AxisMax(ChartAxis::Y), 100.0, 0.5);
    EXPECT_TRUE(ControlOf<QPushButton>(window, "cmdResetChart")->isVisibleTo(window));
    EXPECT_EQ(ControlOf<QLineEdit>(&dialog, "txtMaxX")->text(),
              GraphSettingsRules::FieldText(chart->AxisMax(ChartAxis::X)));
    EXPECT_EQ(ControlOf<QLineEdit>(&dialog, "txtMinY")->text(),
              GraphSettingsRules::FieldText(chart->AxisMin(ChartAxis::Y)));
    EXPECT_TRUE(busyWhileApplied);
    EXPECT_TRUE(PointerIsArrow());
    EXPECT_TRUE(chart->Actions().empty()) << "no bindings after the release";
    // The limits saved when the zoom started are the old ones.
    EXPECT_EQ(GraphingFunctions::SavedXAxisMax, 100.0);
}

TEST_F(ChartCursorTest, ZoomChangingOnlyTheYMaximumShowsResetChart)
{
    // One Y unit per pixel, so the rectangle's lower edge on the region's
    // bottom is exactly the old minimum; one pixel wide leaves X alone.
    chart->RedrawNow();
    QApplication::processEvents();
    const QRect area = chart->PlotAreaRect();
    chart->SetAxisMax(ChartAxis::Y, area.height());
    chart->RedrawNow();
    QApplication::processEvents();
    const double oldYMax = chart->AxisMax(ChartAxis::Y);
    const int x = area.left() + 50;
    Drag(QPoint(x, area.bottom() + 20), QPoint(x + 1, area.top() + 40));
    EXPECT_EQ(chart->AxisMin(ChartAxis::X), 0.0);
    EXPECT_EQ(chart->AxisMax(ChartAxis::X), 100.0);
    EXPECT_EQ(chart->AxisMin(ChartAxis::Y), 0.0);
    EXPECT_NE(chart->AxisMax(ChartAxis::Y), oldYMax);
    EXPECT_TRUE(ControlOf<QPushButton>(window, "cmdResetChart")->isVisibleTo(window));
}

TEST_F(ChartCursorTest, ZoomThatChangesNothingLeavesResetChartHidden)
{
    // A click without a drag, and a drag cancelled with Escape.
    Drag(At(40, 60), At(40, 60));
    EXPECT_FALSE(ControlOf<QPushButton>(window, "cmdResetChart")->isVisibleTo(window));
    Drag(At(20, 100), At(60, 30), true);
    EXPECT_EQ(chart->AxisMax(ChartAxis::X), 100.0);
    EXPECT_EQ(chart->AxisMax(ChartAxis::Y), 120.0);
    EXPECT_FALSE(ControlOf<QPushButton>(window, "cmdResetChart")->isVisibleTo(window));
    EXPECT_TRUE(PointerIsArrow());
    EXPECT_TRUE(chart->Actions().empty());
    EXPECT_FALSE(GraphSettingsWindow.Loaded()) << "no refresh, so the dialog was not loaded";
}
