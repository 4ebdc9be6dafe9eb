// SPDX-License-Identifier: GPL-3.0-or-later
// A sensing run of the real main window on a pseudo-terminal, for the receive benchmarks.
#include "SensingRun.h"

#include <QAction>
#include <QApplication>

#include "chart/ChartHost.h"
#include "platform/ChartComponent.h"
#include "platform/Globals.h"
#include "platform/SerialPort.h"
#include "settings/SettingsEntries.h"
#include "simulator/ThermometerRecords.h"
#include "ui/frmMain.h"

namespace {
// Where the run puts the chart's X window: beyond any reading it plots.
constexpr double FarX = 1e12;
} // namespace

SensingRun::SensingRun()
{
    Globals::ProjectPath = folder_.Path();
    Settings::SetText(SettingsEntry::HighAlarm, QStringLiteral("100"));
    Settings::SetText(SettingsEntry::LowAlarm, QStringLiteral("50"));
    line_.LinkAs(folder_.File(QStringLiteral("COM1")));
    window_ = &MainWindow();
    // The readout follows the readings only while a plotting mode is chosen.
    window_->findChild<QAction *>(QStringLiteral("mnuRealTimeGraphOn"))->setChecked(true);
    sensing_ = window_->findChild<QAction *>(QStringLiteral("mnuSenseTemperature"));
    sensing_->trigger();
    line_.WaitForListener(5000);
    simulator::ParameterSet parameters;
    parameters.intervalSeconds = 1;
    Feed(simulator::ParameterBlock(parameters));
    // Far beyond the readings: no reading reaches the right edge and the
    // window never holds any, so nothing ends the held redraw.
    QApplication::processEvents();
    ChartComponent &chart = GraphingFunctions::Chart();
    chart.SetChartRedrawDeferred(true);
    chart.SetAxisMin(ChartAxis::X, FarX - 1.0);
    chart.SetAxisMax(ChartAxis::X, FarX);
}

SensingRun::~SensingRun()
{
    GraphingFunctions::Chart().SetChartRedrawDeferred(false);
    window_->mnuStop_Click();
    MainWindow.Destroy();
}

void SensingRun::Feed(const QByteArray &bytes)
{
    const qint64 target = window_->Port().InputCount() + bytes.size();
    qsizetype sent = 0;
    while (window_->Port().InputCount() < target) {
        if (sent < bytes.size()) {
            const qsizetype n = line_.WriteSome(bytes.mid(sent, 16384));
            if (n > 0)
                sent += n;
        }
        QCoreApplication::processEvents(sent < bytes.size() ? QEventLoop::AllEvents : QEventLoop::WaitForMoreEvents);
        if (!sensing_->isChecked())
            break; // the run stopped: the benchmark's input is wrong
    }
}

bool SensingRun::Running() const
{
    return sensing_->isChecked();
}
