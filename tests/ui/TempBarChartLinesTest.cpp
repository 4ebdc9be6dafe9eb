// SPDX-License-Identifier: GPL-3.0-or-later
// OK in the temperature bar settings moves the strip chart's alarm-limit lines.
#include <QLineEdit>

#include <gtest/gtest.h>

#include "platform/widgets/ChartWidget.h"
#include "platform/Globals.h"
#include "support/ScriptedMessageBoxes.h"
#include "settings/SettingsEntries.h"
#include "support/NamedControls.h"
#include "support/SettingsScope.h"
#include "ui/frmMain.h"
#include "ui/frmTempBar.h"
#include "ui/frmTempBarSettings.h"

TEST(TempBarChartLines, OkRedrawsTheChartLimitLinesAtTheNewLimits)
{
    // The entries are set before the main window is built, because its chart takes the limit lines
    // from them.
    const SettingsScope settings{{SettingsEntry::ChartYMax, "120"},     {SettingsEntry::ChartXMax, "100"},
                                 {SettingsEntry::BarMax, "100"},        {SettingsEntry::BarMin, "0"},
                                 {SettingsEntry::HighAlarm, "85"},      {SettingsEntry::LowAlarm, "25"},
                                 {SettingsEntry::AlarmIndicators, "1"}, {SettingsEntry::LimitMarkers, "1"}};
    ScriptedMessageBoxes boxes;
    // Drops a main window left by an earlier test; MainWindow() then builds a new one that starts
    // from the entries above.
    MainWindow.Destroy();
    frmMain &main = MainWindow();
    main.show();
    ChartWidget &chart = *ControlOf<::ChartWidget>(&main, "TempChart");
    // Series 2 stands at the high limit of 85 to begin with, so a later 90 proves that the line
    // moved.
    ASSERT_DOUBLE_EQ(chart.Y(2, 1), 85.0);

    TempBarWindow().ShowWindow();
    ControlOf<QAction>(&TempBarWindow(), "mnuConfigure")->trigger();
    frmTempBarSettings &dialog = TempBarSettingsWindow();
    ControlOf<QLineEdit>(&dialog, "txtHighLimit")->setText(QStringLiteral("90"));
    ControlOf<QLineEdit>(&dialog, "txtLowLimit")->setText(QStringLiteral("30"));
    ControlOf<QLineEdit>(&dialog, "txtMaxTemp")->setText(QStringLiteral("100"));
    ControlOf<QLineEdit>(&dialog, "txtMinTemp")->setText(QStringLiteral("0"));
    ControlOf<QPushButton>(&dialog, "cmdAccept")->click();

    EXPECT_EQ(boxes.Count(), 0);
    // Both points are checked because a limit line is level: series 2 goes to the high limit,
    // series 3 to the low one.
    for (int point = 1; point <= 2; ++point) {
        EXPECT_DOUBLE_EQ(chart.Y(2, point), 90.0);
        EXPECT_DOUBLE_EQ(chart.Y(3, point), 30.0);
    }
    // The window and the open flag are global, so both are put back for the tests that follow.
    MainWindow.Destroy();
    Globals::TempBarWindowOpen = false;
}
