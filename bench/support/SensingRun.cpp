// SPDX-License-Identifier: GPL-3.0-or-later
// A sensing run of the real main window on a pseudo-terminal, for the receive benchmarks.
#include "SensingRun.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>

#include "chart/ChartHost.h"
#include "chart/GraphingFunctions.h"
#include "platform/Globals.h"
#include "platform/SerialPort.h"
#include "settings/SettingsEntries.h"
#include "simulator/ThermometerRecords.h"
#include "ui/frmMain.h"

// The chart engine's view of the main window during the measurement: the
// window's chart, and an interval caption that keeps the engine from plotting.
class ChartKeptOut : public ChartHost {
public:
    explicit ChartKeptOut(ChartHost &windowHost) : windowHost_(windowHost), chart_(windowHost.Chart()) {}
    ChartComponent &Chart() override { return chart_; }
    bool IsMenuChecked(ChartMenuItem) const override { return false; }
    void SetMenuChecked(ChartMenuItem, bool) override {}
    QString ParameterCaption(int) const override { return QStringLiteral("NO-INT"); }
    void SetParameterCaption(int, const QString &) override {}
    void ClearParameterLabels() override {}
    void SetResetChartVisible(bool) override {}
    void SetBusyPointer(bool) override {}
    CommonDialog &FileDialog() override { return windowHost_.FileDialog(); }

private:
    ChartHost &windowHost_;
    ChartComponent &chart_;
};

SensingRun::SensingRun()
{
    Globals::ProjectPath = folder_.path();
    Settings::SetText(SettingsEntry::HighAlarm, QStringLiteral("100"));
    Settings::SetText(SettingsEntry::LowAlarm, QStringLiteral("50"));
    line_.LinkAs(QDir(folder_.path()).filePath(QStringLiteral("COM1")));
    window_ = &MainWindow();
    // The readout follows the readings only while a plotting mode is chosen.
    window_->findChild<QAction *>(QStringLiteral("mnuRealTimeGraphOn"))->setChecked(true);
    sensing_ = window_->findChild<QAction *>(QStringLiteral("mnuSenseTemperature"));
    QObject::connect(&window_->Port(), &SerialPort::OnComm, window_, [this] { ++handled_; });
    sensing_->trigger();
    line_.WaitForListener(5000);
    simulator::ParameterSet parameters;
    parameters.intervalSeconds = 1;
    Feed(simulator::ParameterBlock(parameters));
    windowChartHost_ = &GraphingFunctions::Host();
    keptOut_ = std::make_unique<ChartKeptOut>(*windowChartHost_);
    GraphingFunctions::SetChartHost(keptOut_.get());
}

SensingRun::~SensingRun()
{
    GraphingFunctions::SetChartHost(windowChartHost_);
    window_->mnuStop_Click();
    MainWindow.Destroy();
}


void SensingRun::Feed(const QByteArray &bytes)
{
    const qint64 target = handled_ + bytes.size();
    qsizetype sent = 0;
    while (handled_ < target) {
        if (sent < bytes.size()) {
            const qsizetype n = line_.WriteSome(bytes.mid(sent, 16384));
            if (n > 0)
                sent += n;
        }
        QCoreApplication::processEvents(sent < bytes.size() ? QEventLoop::AllEvents
                                                            : QEventLoop::WaitForMoreEvents);
        if (!sensing_->isChecked())
            break; // the run stopped: the benchmark's input is wrong
    }
}


bool SensingRun::Running() const
{
    return sensing_->isChecked();
}
