// SPDX-License-Identifier: GPL-3.0-or-later
// The CHART menu, RESET CHART and the plot file commands chosen in the real main window.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "chart/ChartAppearance.h"
#include "chart/ChartCommands.h"
#include "chart/ChartHost.h"
#include "chart/GraphingFunctions.h"
#include "platform/widgets/ChartWidget.h"
#include "settings/SettingsEntries.h"
#include "support/ChartRedraws.h"
#include "support/FileCommandScripts.h"
#include "support/NamedControls.h"
#include "support/SettingsScope.h"
#include "ui/MainReceiveLink.h"

namespace {

// Drives the CHART menu through the real main window and checks what each command leaves on the
// chart widget, in the settings entries and in the shared plotting state. SetUp puts that state
// and the system parameter labels in a known condition; Plot then feeds readings through the
// window's receive link, so the commands meet points placed the way received data is. Items are
// triggered by name, and the messages, file dialogs and clipboard are scripted or recorded, so a
// test can check them without a user.
class ChartMenuTest : public MainWindowTest, protected FileCommandScripts {
protected:
    void SetUp() override
    {
        // Both values outlive a single test, so they are reset before the base SetUp runs; a plot
        // left held by an earlier test would otherwise carry over.
        GraphingFunctions::ChartHoldsPlot = false;
        GraphingFunctions::TimeUnitsIndex = 0;
        MainWindowTest::SetUp();
        window->show();
        chart = ControlOf<::ChartWidget>(window, "TempChart");
        // Label 2 is the reading interval: with 5 here, readings land at X = 0, 5, 10, which the
        // expected positions rely on. Label 1 is text the load test expects back from the file.
        ElementOf<QLabel>(window, "lblSystParameters", 1)->setText(QStringLiteral("F"));
        ElementOf<QLabel>(window, "lblSystParameters", 2)->setText(QStringLiteral("5"));
    }
    // Plots each reading as the receiving side does, with its interval check after it.
    void Plot(std::initializer_list<int> readings)
    {
        MainReceiveLink &link = window->ReceiveLink();
        for (const int r : readings) {
            link.PlotReading(static_cast<int16_t>(r));
            link.CheckInterval();
        }
    }

    // Members are built before SetUp runs, so these entries come ahead of the window. The 100 and
    // 120 are the axis ends that clearing the chart must return to.
    SettingsScope settings{{SettingsEntry::ChartYMax, "120"},
                           {SettingsEntry::ChartXMax, "100"},
                           {SettingsEntry::HighAlarm, "100"},
                           {SettingsEntry::LowAlarm, "60"},
                           {SettingsEntry::LimitMarkers, "1"}};
    // Belongs to the window through its Qt parent, so it is not deleted here.
    ChartWidget *chart = nullptr;
};

} // namespace

TEST_F(ChartMenuTest, TempChartSitsInTheWindowEmptyAndWithoutBindings)
{
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(window->ChartWidget(), chart);
    EXPECT_EQ(chart->parentWidget(), ControlOf(window, "chartHost"));
    // An empty series still counts one point, so the count is one more than the readings held.
    EXPECT_EQ(chart->PointCount(1), 1);
    EXPECT_FALSE(GraphingFunctions::ChartHasPoints());
    EXPECT_TRUE(chart->Actions().empty());
    EXPECT_TRUE(ControlOf<QPushButton>(window, "cmdResetChart")->isHidden());
}

TEST_F(ChartMenuTest, PlottedReadingsLandOnTempChart)
{
    Plot({25, 26});
    EXPECT_EQ(chart->X(1, 2), 5.0);
    EXPECT_EQ(chart->Y(1, 2), 26.0);
    // Two readings make a count of 3. With NO-INT as the interval a third reading must add no
    // point, so the count stays 3.
    ElementOf<QLabel>(window, "lblSystParameters", 2)->setText(QStringLiteral("NO-INT"));
    Plot({27});
    EXPECT_EQ(chart->PointCount(1), 3);
}

TEST_F(ChartMenuTest, AutoScaleAndLimitMarkerItemsToggleTheirMarksAndEntries)
{
    ItemOf(window, "mnuAutoScaleYAxis")->trigger();
    EXPECT_TRUE(ItemOf(window, "mnuAutoScaleYAxis")->isChecked());
    EXPECT_EQ(Settings::Text(SettingsEntry::AutoScale), QStringLiteral("1"));
    ItemOf(window, "mnuAutoScaleYAxis")->trigger();
    EXPECT_FALSE(ItemOf(window, "mnuAutoScaleYAxis")->isChecked());
    EXPECT_EQ(Settings::Text(SettingsEntry::AutoScale), QStringLiteral("0"));

    // The fixture stores "1" for this entry, yet the first choice must still end with the mark on;
    // only the second turns off the mark, the entry and both limit series.
    ItemOf(window, "mnuDispLimits")->trigger();
    EXPECT_TRUE(ItemOf(window, "mnuDispLimits")->isChecked());
    EXPECT_EQ(Settings::Text(SettingsEntry::LimitMarkers), QStringLiteral("1"));
    EXPECT_TRUE(chart->SeriesShown(2));
    ItemOf(window, "mnuDispLimits")->trigger();
    EXPECT_FALSE(ItemOf(window, "mnuDispLimits")->isChecked());
    EXPECT_EQ(Settings::Text(SettingsEntry::LimitMarkers), QStringLiteral("0"));
    EXPECT_FALSE(chart->SeriesShown(2));
    EXPECT_FALSE(chart->SeriesShown(3));
}

TEST_F(ChartMenuTest, ShowAllPointsThenResetChart)
{
    ItemOf(window, "mnuShowAllPts")->trigger();
    // Asserted rather than expected, because Last() below needs a message to look at.
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().text, QStringLiteral("YOU HAVE NO DATA TO CHART"));
    EXPECT_EQ(messages.Last().title, QStringLiteral("KORVANEX"));

    Plot({50, 20, 30});
    ItemOf(window, "mnuShowAllPts")->trigger();
    EXPECT_FALSE(ControlOf<QPushButton>(window, "cmdResetChart")->isHidden());
    // Three readings at interval 5 end at X = 10, and showing all points ends the axis exactly
    // there.
    EXPECT_EQ(chart->AxisMax(ChartAxis::X), 10.0);
    EXPECT_EQ(chart->AxisMax(ChartAxis::Y), 33.0);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor) << "the arrow is back";

    ControlOf<QPushButton>(window, "cmdResetChart")->click();
    EXPECT_TRUE(ControlOf<QPushButton>(window, "cmdResetChart")->isHidden());
    // Reset leaves a tenth of room around the data: X ends at 10 x 1.1 = 11, and Y runs from 20 x
    // 0.9 = 18 to 50 x 1.1 = 55.
    EXPECT_EQ(chart->AxisMax(ChartAxis::X), 11.0);
    EXPECT_EQ(chart->AxisMin(ChartAxis::Y), 18.0);
    EXPECT_EQ(chart->AxisMax(ChartAxis::Y), 55.0);
}

TEST_F(ChartMenuTest, ClearChartEmptiesTheChartAndForgetsThePlot)
{
    Plot({50, 20});
    // Set by hand, so the check below shows that clearing itself drops the flag.
    GraphingFunctions::ChartHoldsPlot = true;
    ItemOf(window, "mnuClearChart")->trigger();
    EXPECT_FALSE(GraphingFunctions::ChartHasPoints());
    EXPECT_FALSE(GraphingFunctions::ChartHoldsPlot);
    EXPECT_EQ(chart->AxisMax(ChartAxis::X), 100.0);
    EXPECT_EQ(chart->AxisMax(ChartAxis::Y), 120.0);
}

TEST_F(ChartMenuTest, AppearanceItemsSwitchPresetsAndMarks)
{
    ItemOf(window, "mnuScopeChart")->trigger();
    EXPECT_TRUE(ItemOf(window, "mnuScopeChart")->isChecked());
    EXPECT_FALSE(ItemOf(window, "mnuStandardChart")->isChecked());
    EXPECT_EQ(chart->PlotAreaBackground(), ChartAppearance::Scope.plotArea);
    // Choosing the preset already in force falls back to the standard one instead of just
    // unchecking it, so one preset stays marked.
    ItemOf(window, "mnuScopeChart")->trigger();
    EXPECT_TRUE(ItemOf(window, "mnuStandardChart")->isChecked());
    EXPECT_FALSE(ItemOf(window, "mnuScopeChart")->isChecked());
    EXPECT_EQ(chart->ChartAreaBackground(), ChartAppearance::Standard.chartArea);
    ItemOf(window, "mnuPlainChart")->trigger();
    EXPECT_TRUE(ItemOf(window, "mnuPlainChart")->isChecked());
    EXPECT_EQ(chart->SeriesLineColour(1), ChartAppearance::Plain.readings);
    ItemOf(window, "mnuStandardChart")->trigger();
    EXPECT_TRUE(ItemOf(window, "mnuStandardChart")->isChecked());
    EXPECT_FALSE(ItemOf(window, "mnuPlainChart")->isChecked());
    EXPECT_EQ(chart->SeriesLineColour(1), ChartAppearance::Standard.readings);
}

TEST_F(ChartMenuTest, RefreshRedrawsAndCopyPutsThePictureOnTheClipboard)
{
    // Must exist before the refresh is triggered, so that it sees the redraw it is to count.
    ChartRedraws redraws(*chart);
    ItemOf(window, "mnuRefreshChart")->trigger();
    EXPECT_EQ(redraws.Whole(), 1);
    ItemOf(window, "mnuCopyChart")->trigger();
    ASSERT_EQ(desktop.ClipboardImages().size(), 1u);
    EXPECT_EQ(desktop.ClipboardImages().front().size(), chart->size());
}

TEST_F(ChartMenuTest, APlotSavedFromTheMenuLoadsBackFromTheMenu)
{
    Plot({25, 26, 27});
    chart->SetAxisTitle(ChartAxis::Y, QStringLiteral("TEMPERATURE"));
    chart->SetAxisTitle(ChartAxis::X, QStringLiteral("SECONDS"));
    dialogs.Choose(QStringLiteral("menu.rec"));
    ItemOf(window, "mnuSavePlotToFile")->trigger();
    EXPECT_TRUE(GraphingFunctions::ChartHoldsPlot);
    ASSERT_FALSE(folder.Read("menu.rec").isEmpty());
    EXPECT_EQ(GraphingFunctions::Host().FileDialog().FileName, folder.File("menu.rec"));

    // Chart and labels are emptied first, so whatever the checks find came from the file. Label 3
    // gets a text the saved plot did not have, which loading must wipe.
    ItemOf(window, "mnuClearChart")->trigger();
    ElementOf<QLabel>(window, "lblSystParameters", 1)->clear();
    ElementOf<QLabel>(window, "lblSystParameters", 2)->clear();
    ElementOf<QLabel>(window, "lblSystParameters", 3)->setText(QStringLiteral("0.95"));
    dialogs.Choose(folder.File("menu.rec"));
    ItemOf(window, "mnuLoadPlotFile")->trigger();
    EXPECT_EQ(chart->PointCount(1), 4);
    EXPECT_EQ(chart->Y(1, 3), 27.0);
    EXPECT_EQ(ElementOf<QLabel>(window, "lblSystParameters", 1)->text(), QStringLiteral("F"));
    EXPECT_EQ(ElementOf<QLabel>(window, "lblSystParameters", 2)->text(), QStringLiteral("5"));
    EXPECT_EQ(ElementOf<QLabel>(window, "lblSystParameters", 3)->text(), QString());
    EXPECT_TRUE(GraphingFunctions::ChartHoldsPlot);

    // A plot just loaded is already in a file, so the held flag must keep this call from asking.
    ChartCommands::OfferToSavePlot();
    EXPECT_EQ(messages.Count(), 0) << "STOP would not offer to save a loaded plot";
}
