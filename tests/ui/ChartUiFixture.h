// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with its real strip chart offscreen, for the chart dialogs and the cursor.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "chart/ChartHost.h"
#include "chart/GraphingFunctions.h"
#include "platform/widgets/ChartWidget.h"
#include "platform/Desktop.h"
#include "platform/Globals.h"
#include "support/ScriptedMessageBoxes.h"
#include "settings/SettingsEntries.h"
#include "support/NamedControls.h"
#include "support/SettingsScope.h"
#include "ui/frmGraphSettings.h"
#include "ui/frmMain.h"
#include "ui/frmMarkerData.h"

class ChartUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GraphingFunctions::TimeUnitsIndex = 0;
        GraphingFunctions::ChartHoldsPlot = false;

        MainWindow.Destroy();
        window = &MainWindow();
        chart = ControlOf<::ChartWidget>(window, "TempChart");
        window->setGeometry(100, 80, 1000, 700);
        window->show();
        GraphingFunctions::InitializeChart();
        GraphingFunctions::ResetChartData();
        chart->SetAxisTitle(ChartAxis::X, QStringLiteral("SECONDS"));
        chart->SetAxisTitle(ChartAxis::Y, QStringLiteral("DEG F"));
        chart->RemoveAllActions();
        chart->RedrawNow();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        MainWindow.Destroy(); // the dialogs go with it
        QApplication::processEvents();
        Globals::GraphSettingsWindowOpen = false;
    }

    // Series 1 holds these readings at X = 0, spacing, 2 x spacing, ...
    void PutReadings(std::initializer_list<double> temperatures, double spacing = 1.0);
    void PutManyReadings(int count, double spacing, double temperature);

    // Where data X, Y lies on the chart, in pixels.
    QPoint At(double x, double y) const;
    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held);
    // A left-button drag on the chart, with Escape pressed halfway if asked.
    void Drag(QPoint from, QPoint to, bool escapeMidway = false);

    frmMain *window = nullptr;
    ::ChartWidget *chart = nullptr;
    ScriptedMessageBoxes boxes;
    SettingsScope settings{{SettingsEntry::ChartYMax, "120"}, {SettingsEntry::ChartXMax, "100"},
                           {SettingsEntry::HighAlarm, "100"}, {SettingsEntry::LowAlarm, "60"},
                           {SettingsEntry::TimeUnits, "0"},   {SettingsEntry::AutoScale, "0"},
                           {SettingsEntry::LimitMarkers, "0"}};
};
