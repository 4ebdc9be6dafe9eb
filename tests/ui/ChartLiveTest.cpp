// SPDX-License-Identifier: GPL-3.0-or-later
// Readings from the serial port on the strip chart, and the plot saved when STOP offers it.
#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "LinkFixture.h"
#include "chart/GraphingFunctions.h"
#include "platform/widgets/ChartWidget.h"
#include "platform/MsgBox.h"
#include "support/NamedControls.h"
#include "ui/frmGraphSettings.h"
#include "ui/frmMain.h"

namespace {

// A block whose INT (SECS) line says the given text instead of a number of seconds.
QByteArray BlockWithInterval(const simulator::ParameterSet &parameters, const QByteArray &interval)
{
    // Starting from the regular lines and replacing only the interval keeps the other ten as the
    // simulator sends them.
    QList<QByteArray> lines = simulator::ParameterBlockLines(parameters);
    lines[1] = "  " + interval + " SEC";
    QByteArray block;
    for (const QByteArray &line : lines)
        block += line + "\r\n";
    // The extra CR keeps the character before BEL from being a line feed, as in a regular block.
    return block + "\r\a";
}

// Sends simulated records through the link and reads the result back from the chart's first
// series.
class ChartLiveTest : public LinkFixture {
protected:
    void TearDown() override
    {
        // The dialog and the time unit are global and outlive a test; left at 1, the unit would
        // make the next test plot in minutes.
        GraphSettingsWindow.Close();
        GraphingFunctions::TimeUnitsIndex = 0;
        LinkFixture::TearDown();
    }

    ChartWidget &Chart() const { return *ControlOf<::ChartWidget>(window, "TempChart"); }
    std::vector<double> PlottedX() const
    {
        std::vector<double> xs;
        // Points count from 1 and the last one is the open slot, so the loop stops before it: a
        // count of 4 gives three X values.
        for (int i = 1; i < Chart().PointCount(1); ++i)
            xs.push_back(Chart().X(1, i));
        return xs;
    }
};

} // namespace

TEST_F(ChartLiveTest, ReadingsFromThePortLandOnTheChartAtTheIntervalSteps)
{
    ChartWidget &chart = *ControlOf<::ChartWidget>(window, "TempChart");
    chart.SetPointCount(1, 5); // left over from before: sensing starts on an empty chart
    StartSensing();
    // Only the open slot for the first reading is left of the five points.
    EXPECT_EQ(chart.PointCount(1), 1);
    EXPECT_TRUE(chart.SensingOption());
    Send(simulator::ParameterBlock(parameters) + Reading("72") + Reading("73"));
    ASSERT_EQ(ParameterCaption(2), QStringLiteral("5"));
    // The block's own reading first, then one reading every 5 seconds.
    ASSERT_EQ(chart.PointCount(1), 4);
    EXPECT_EQ(chart.X(1, 1), 0.0);
    EXPECT_EQ(chart.X(1, 2), 5.0);
    EXPECT_EQ(chart.Y(1, 2), 72.0);
    EXPECT_EQ(chart.X(1, 3), 10.0);
    EXPECT_EQ(chart.Y(1, 3), 73.0);
    EXPECT_EQ(chart.X(1, 4), ChartHoleValue) << "the open slot";
}

TEST_F(ChartLiveTest, StopOffersToSaveThePlotOnceAndASavedPlotIsNotOfferedAgain)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    // The answer and the file name must be queued before STOP is triggered, because the trigger
    // uses both.
    boxes.Answer(MsgAnswer::Yes);
    dialogs.Choose(QStringLiteral("run.rec"));
    ItemOf(window, "mnuStop")->trigger();
    ASSERT_EQ(Boxes(QStringLiteral("SAVE PLOTTED DATA TO FILE?")), 1);
    EXPECT_TRUE(folder->Read(QStringLiteral("run.rec")).startsWith("KORVANEX CHART DATA 1"));
    // The plot is still on the chart after the save, so the second STOP stays silent because the
    // plot was saved, not because the chart is empty.
    EXPECT_TRUE(GraphingFunctions::ChartHoldsPlot);
    ItemOf(window, "mnuStop")->trigger();
    EXPECT_EQ(Boxes(QStringLiteral("SAVE PLOTTED DATA TO FILE?")), 1);
}

TEST_F(ChartLiveTest, InMinutesEveryReadingStepsByTheIntervalInMinutes)
{
    // Index 1 plots in minutes, so 30 seconds become steps of 0.5. The block's reading and the
    // three after it give the four values.
    GraphingFunctions::TimeUnitsIndex = 1;
    parameters.intervalSeconds = 30;
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72") + Reading("73") + Reading("74"));
    EXPECT_EQ(PlottedX(), (std::vector<double>{0.0, 0.5, 1.0, 1.5}));
}

TEST_F(ChartLiveTest, ABlockWithANewIntervalPlotsItsOwnReadingAtTheIntervalCheckedBefore)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    parameters.intervalSeconds = 10;
    Send(simulator::ParameterBlock(parameters) + Reading("73") + Reading("74"));
    ASSERT_EQ(ParameterCaption(2), QStringLiteral("10"));
    // The first block and 72 land on 0 and 5. The second block's own reading still steps by 5, to
    // 10; then 73 and 74 step by the new 10, to 20 and 30.
    EXPECT_EQ(PlottedX(), (std::vector<double>{0, 5, 10, 20, 30}));
}

TEST_F(ChartLiveTest, AnIntervalBeyondSinglePrecisionKeepsTheLastStep)
{
    GraphingFunctions::TimeUnitsIndex = 1;
    parameters.intervalSeconds = 30;
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    // 1E+39 is above the largest single-precision value, about 3.4E+38, so the step of 0.5 from
    // the first block stays in use.
    Send(BlockWithInterval(parameters, "1E+39") + Reading("73") + Reading("74"));
    // An interval that cannot be used must not stop sensing either.
    ASSERT_TRUE(Sensing());
    EXPECT_EQ(PlottedX(), (std::vector<double>{0.0, 0.5, 1.0, 1.5, 2.0})) << "the step never shrinks";
}

TEST_F(ChartLiveTest, AnOpenGraphSettingsDialogFollowsTheReadings)
{
    StartSensing();
    // Fetching the dialog before the readings arrive is what makes it an open one that has to
    // follow them.
    frmGraphSettings &dialog = GraphSettingsWindow();
    Chart().SetAxisMin(ChartAxis::X, 0);
    // The axis is exactly one 5-second step wide, so the second reading, at X = 5, already sits on
    // its right edge.
    Chart().SetAxisMax(ChartAxis::X, 5);
    // The limits were set on the chart directly, so the fields are filled here to give a known
    // start.
    dialog.UpdatePanelWithCurrentChartSettings();
    QLineEdit *minX = ControlOf<QLineEdit>(&dialog, "txtMinX");
    QLineEdit *maxX = ControlOf<QLineEdit>(&dialog, "txtMaxX");
    ASSERT_EQ(maxX->text(), QStringLiteral("5."));
    // The third reading finds the second at the right edge and moves the window on.
    Send(simulator::ParameterBlock(parameters) + Reading("72") + Reading("73"));
    // The third reading belongs at X = 10, so the window moves from 0-5 to 5-10 and keeps its
    // width.
    EXPECT_EQ(Chart().AxisMin(ChartAxis::X), 5.0);
    EXPECT_EQ(minX->text(), QStringLiteral("5."));
    EXPECT_EQ(maxX->text(), QStringLiteral("10."));
}
