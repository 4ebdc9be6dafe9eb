// SPDX-License-Identifier: GPL-3.0-or-later
// The CHART menu commands and RESET CHART on the real chart.
#include "chart/ChartCommands.h"

#include <QApplication>

#include <gtest/gtest.h>

#include "ChartTestHost.h"
#include "RecordingPanel.h"
#include "chart/GraphingFunctions.h"
#include "platform/MsgBox.h"
#include "support/ChartRedraws.h"
#include "support/RecordingDesktop.h"
#include "support/ScriptedMessageBoxes.h"
#include "settings/SettingsEntries.h"

using namespace GraphingFunctions;

TEST(ChartCommands, AutoScaleYAxisTogglesItsMarkTheDialogAndEntry17)
{
    // A new host has no menu marks, so the first toggle switches on and the second off. The panel
    // keeps every call in order, hence true, then false.
    ChartTestHost host;
    RecordingPanel panel;
    ChartCommands::ToggleAutoScaleYAxis();
    EXPECT_TRUE(host.IsMenuChecked(ChartMenuItem::AutoScaleYAxis));
    EXPECT_EQ(Settings::Text(SettingsEntry::AutoScale), QStringLiteral("1"));
    ChartCommands::ToggleAutoScaleYAxis();
    EXPECT_FALSE(host.IsMenuChecked(ChartMenuItem::AutoScaleYAxis));
    EXPECT_EQ(Settings::Text(SettingsEntry::AutoScale), QStringLiteral("0"));
    EXPECT_EQ(panel.autoRange, (std::vector<bool>{true, false}));
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::Y), 120.0) << "the axes wait for the next reading";
}

TEST(ChartCommands, DisplayLimitMarkersTogglesTheLinesAndEntry21AtOnce)
{
    ChartTestHost host;
    // The host presets the entry to "1" but leaves the menu mark clear, so the mark is set by hand
    // to make the first toggle switch off. Series 2 and 3 are the limit lines.
    host.SetMenuChecked(ChartMenuItem::DispLimits, true);
    ChartCommands::ToggleDisplayLimitMarkers();
    EXPECT_FALSE(host.IsMenuChecked(ChartMenuItem::DispLimits));
    EXPECT_EQ(Settings::Text(SettingsEntry::LimitMarkers), QStringLiteral("0"));
    EXPECT_FALSE(host.Chart().SeriesShown(2));
    EXPECT_FALSE(host.Chart().SeriesShown(3));
    ChartCommands::ToggleDisplayLimitMarkers();
    EXPECT_TRUE(host.IsMenuChecked(ChartMenuItem::DispLimits));
    EXPECT_EQ(Settings::Text(SettingsEntry::LimitMarkers), QStringLiteral("1"));
    EXPECT_TRUE(host.Chart().SeriesShown(2));
    EXPECT_TRUE(host.Chart().SeriesShown(3));
}

// Runs the command first without readings, where it only shows a message, then with readings. The
// box count staying at 1 proves that the second call showed none.
TEST(ChartCommands, ShowAllPointsNeedsReadingsAndShowsResetChart)
{
    ChartTestHost host;
    ScriptedMessageBoxes boxes;
    ChartCommands::ShowAllPoints();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("YOU HAVE NO DATA TO CHART"));
    EXPECT_EQ(boxes.Last().title, ProgramTitle);
    EXPECT_EQ(boxes.Last().style, MsgStyle::OKOnly);
    EXPECT_FALSE(host.ResetChartVisible());

    // Three readings 5 seconds apart lie at X = 0, 5 and 10, so the X axis ends at 10.
    host.Plot({50, 20, 30}, 5.0f);
    ChartCommands::ShowAllPoints();
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(host.ResetChartVisible());
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::X), 10.0);
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::Y), 33.0);
    // The busy pointer was switched on once and is off again afterwards.
    EXPECT_EQ(host.BusyCount(), 1);
    EXPECT_FALSE(host.PointerBusy());
}

TEST(ChartCommands, ResetChartRebuildsTheViewOrClearsAnEmptyChart)
{
    ChartTestHost host;
    host.Plot({50, 20, 30}, 5.0f);
    ChartCommands::ShowAllPoints();
    // Created after ShowAllPoints, so its update count covers only what follows.
    RecordingPanel panel;
    ChartCommands::ResetChart();
    // The rebuilt view leaves a tenth of room around the readings: X ends at 10 + 1 = 11, Y runs
    // from 20 - 2 = 18 to 50 + 5 = 55.
    EXPECT_EQ(host.Chart().AxisMin(ChartAxis::X), 0.0);
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::X), 11.0);
    EXPECT_EQ(host.Chart().AxisMin(ChartAxis::Y), 18.0);
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::Y), 55.0);
    EXPECT_FALSE(host.ResetChartVisible());
    EXPECT_EQ(panel.updates, 1);
    EXPECT_FALSE(host.Chart().ChartRedrawDeferred());

    // For the empty case the flag, the visible button and the limit of 555 are planted, so each
    // later check can pass only if ResetChart changed them. The 100 is the ChartXMax entry that
    // the host sets.
    ChartCommands::ClearChart();
    GraphingFunctions::ChartHoldsPlot = true;
    host.SetResetChartVisible(true);
    host.Chart().SetAxisMax(ChartAxis::X, 555);
    ChartCommands::ResetChart();
    EXPECT_FALSE(GraphingFunctions::ChartHoldsPlot) << "as CLEAR CHART";
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::X), 100.0);
    EXPECT_FALSE(host.ResetChartVisible());
    EXPECT_EQ(panel.updates, 2);
}

TEST(ChartCommands, ClearChartEmptiesTheChartInOneRedraw)
{
    ChartTestHost host;
    host.Plot({50, 20, 30});
    GraphingFunctions::ChartHoldsPlot = true;
    RecordingPanel panel;
    // Counting starts after the plotting, so the readings' own redraws stay out. DrawDue lets the
    // pending redraw happen; a single whole redraw means that the steps of the clearing were
    // gathered into one.
    ChartRedraws redraws(host.Widget());
    ChartCommands::ClearChart();
    redraws.DrawDue();
    EXPECT_EQ(redraws.Whole(), 1);
    EXPECT_FALSE(ChartHasPoints());
    EXPECT_FALSE(GraphingFunctions::ChartHoldsPlot);
    EXPECT_EQ(panel.timeUnitsEnabled, std::vector<bool>{true});
}

TEST(ChartCommands, RefreshRedrawsAndCopyPlacesThePicture)
{
    ChartTestHost host;
    RecordingDesktop desktop;
    ChartRedraws redraws(host.Widget());
    ChartCommands::RefreshChart();
    // No DrawDue comes first, so the redraw has to happen inside the command itself.
    EXPECT_EQ(redraws.Whole(), 1) << "at once";
    ChartCommands::CopyChartToClipboard();
    ASSERT_EQ(desktop.ClipboardImages().size(), 1u);
    // The picture covers the whole widget, 640 by 480 in this host.
    EXPECT_EQ(desktop.ClipboardImages().front().size(), host.Widget().size());
}

// Follows one sensing run in call order: prepare, start, readings, stop. The stale limit of 555
// and the set flag show that preparing also restores the axes and clears the flag. The panel's
// lists keep growing through the test, so each check compares the full history so far.
TEST(ChartCommands, SensingStartsOnAnEmptyChartAndLocksTheDialogFieldsUntilStop)
{
    ChartTestHost host;
    host.Plot({50, 20, 30});
    host.Chart().SetAxisMax(ChartAxis::X, 555);
    GraphingFunctions::ChartHoldsPlot = true;
    RecordingPanel panel;
    ChartRedraws redraws(host.Widget());

    ChartCommands::PrepareChartForSensing();
    redraws.DrawDue();
    EXPECT_EQ(redraws.Whole(), 1);
    EXPECT_FALSE(ChartHasPoints());
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::X), 100.0);
    EXPECT_FALSE(GraphingFunctions::ChartHoldsPlot);
    EXPECT_TRUE(host.Chart().SensingOption());
    ChartCommands::SensingStarted();
    EXPECT_EQ(panel.limitFieldsEnabled, std::vector<bool>{false});

    // A reading on the chart at the stop decides the time units: the limit fields are released,
    // but the units stay locked.
    host.Plot({40});
    ChartCommands::SensingStopped();
    EXPECT_EQ(panel.limitFieldsEnabled, (std::vector<bool>{false, true}));
    EXPECT_EQ(panel.timeUnitsEnabled, std::vector<bool>{false}) << "readings on the chart keep the units";
    ChartCommands::ClearChart();
    ChartCommands::SensingStopped();
    // Traced: the stop with a reading gave false, ClearChart added true, and the stop on the empty
    // chart added another true.
    EXPECT_EQ(panel.timeUnitsEnabled, (std::vector<bool>{false, true, true}));
}

TEST(ChartCommands, ADownloadEmptiesAChartWithReadingsOnly)
{
    ChartTestHost host;
    // The odd limit acts as a marker: it survives the download on an empty chart, and goes back to
    // 100 once readings had to be removed.
    host.Chart().SetAxisMax(ChartAxis::X, 555);
    ChartCommands::EmptyChartForDownload();
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::X), 555.0) << "an empty chart is left alone";
    host.Plot({50, 20});
    ChartCommands::EmptyChartForDownload();
    EXPECT_FALSE(ChartHasPoints());
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::X), 100.0);
    EXPECT_FALSE(host.Chart().ChartRedrawDeferred());
}
