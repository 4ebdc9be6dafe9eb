// SPDX-License-Identifier: GPL-3.0-or-later
// Readings from the serial port on the strip chart, and the plot saved when STOP offers it.
#include <QAction>
#include <QLabel>

#include "LinkFixture.h"
#include "chart/GraphingFunctions.h"
#include "platform/ChartWidget.h"
#include "platform/MsgBox.h"
#include "support/NamedControls.h"
#include "ui/frmMain.h"

namespace {

QByteArray Reading(const char *digits)
{
    return QByteArray(digits) + "\r\n\a";
}

class ChartLiveTest : public LinkFixture {};

} // namespace

TEST_F(ChartLiveTest, ReadingsFromThePortLandOnTheChartAtTheIntervalSteps)
{
    ChartWidget &chart = *ControlOf<::ChartWidget>(window, "TempChart");
    chart.SetPointCount(1, 5); // left over from before: sensing starts on an empty chart
    StartSensing();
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
    boxes.Answer(MsgAnswer::Yes);
    dialogs.Choose(QStringLiteral("run.rec"));
    ItemOf(window, "mnuStop")->trigger();
    ASSERT_EQ(Boxes(QStringLiteral("SAVE PLOTTED DATA TO FILE?")), 1);
    EXPECT_TRUE(folder->Read(QStringLiteral("run.rec")).startsWith("KORVANEX CHART DATA 1"));
    EXPECT_TRUE(GraphingFunctions::ChartHoldsPlot);
    ItemOf(window, "mnuStop")->trigger();
    EXPECT_EQ(Boxes(QStringLiteral("SAVE PLOTTED DATA TO FILE?")), 1);
}
