// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's serial receive event and the loss of the port during a run.
#include "ui/frmMain.h"

#include <array>
#include <utility>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QTimer>

#include "acquisition/ParameterSet.h"
#include "link/LinkMessages.h"
#include "link/ReconnectWait.h"
#include "link/TransmissionWatchdog.h"
#include "link/RecordParsers.h"
#include "link/WatchdogTimer.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"
#include "platform/SerialPort.h"
#include "settings/ProgramOptions.h"
#include "ui/ChartAndBarCalls.h"
#include "ui/CommandBinding.h"
#include "ui/MainReceiveLink.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmSystStatus.h"

namespace {
// How often a port failure that arrived inside a message box is looked at again.
constexpr int DeviceErrorRetryMs = 50;
} // namespace

void frmMain::IR_Comm_OnComm()
{
    MainReceiveLink &link = ReceiveLink();
    // The watchdog's box is open: what comes now waits in the port and is
    // handled, in order, once the box has been dismissed.
    if (link.WatchdogFiring)
        return;
    // One receive event per character, each its own command, in order. A
    // character is taken from the port only when its turn comes, so a STOP
    // on the way (which closes the port) ends the delivery of the rest.
    QChar c;
    while (IR_Comm->Input(c)) {
        // What the port dropped while a box was open, told after this character.
        link.Receiver.NoteDroppedCharacters(IR_Comm->TakeDroppedBytes());
        RunCommand([&] { link.Receiver.HandleEvent(c); });
    }
    // The clock is read once for what came together.
    link.StampReception();
    tmrCheckTransmission->ReleaseHeldLook();
}

void frmMain::IR_Comm_DeviceError(const QString &reason)
{
    MainReceiveLink &link = ReceiveLink();
    link.PendingDeviceError = reason;
    // A box of the receiving side or of the watchdog is open: the failure is
    // taken up once it has been dismissed, so one STOP ends the run.
    if (link.Receiver.Busy() || link.WatchdogFiring) {
        QTimer::singleShot(DeviceErrorRetryMs, this, [this] { IR_Comm_DeviceError(ReceiveLink().PendingDeviceError); });
        return;
    }
    link.PendingDeviceError.clear();
    if (!RunUnderWay())
        return;
    // A sensing run can pick up where it was; a download of the memory cannot.
    if (mnuSenseTemperature->isChecked() && ProgramOptions::ReconnectAutomatically()) {
        WaitForLostDevice();
        return;
    }
    // The run ends here: no silence is to be reported over this box.
    tmrCheckTransmission->Stop();
    link.HaltRun(RunEnd::DeviceLost);
    MsgBox(LinkMessages::DeviceLostText(LostDeviceName(*IR_Comm), reason, mnuSenseTemperature->isChecked()),
           MsgStyle::OKOnly + MsgStyle::Exclamation, LinkMessages::DeviceLostTitle);
    mnuStop_Click();
}

void frmMain::WaitForLostDevice()
{
    // No silence is measured while the thermometer is away.
    tmrCheckTransmission->Stop();
    tmrBeep->stop();
    // What came of the record being sent when the line went cannot be
    // completed by what comes after it.
    MainReceiveLink &link = ReceiveLink();
    link.Receiver.DiscardWaitingCharacters();
    link.Receiver.DiscardPartialRecord();
    ChartAndBar::PlotBreak();
    deviceWait_->Begin();
    frmSystStatus &status = SystStatusWindow();
    if (!SystStatusWindow.Loaded())
        status.ShowWindow();
    status.WaitForDevice(deviceWait_->AwaitedName());
    ShowDeviceWait(deviceWait_->AwaitedName());
    link.TellDeviceLost();
}

void frmMain::IR_Comm_Reconnected()
{
    // Back as at the start of the run: scanning until the first character,
    // the silence counted from now.
    ShowDeviceWait(QString());
    ScanForThermometer();
    ReceiveLink().TellDeviceBack();
}

void frmMain::ShowDeviceWait(const QString &device)
{
    const QString text = device.isEmpty() ? QString() : LinkMessages::DisconnectedText(device);
    setWindowTitle(device.isEmpty() ? ProgramTitle : ProgramTitle + QStringLiteral(" - ") + text);
    lblCurrentTemp->setText(QString());
    // No reading, no alarm to tell.
    lblCurrentTemp->SetState(QString());
    describedAlarm_.reset();
    // The narrow panel shows the text shortened; the tip, the description
    // read out and the title hold it whole.
    lblStatCurrentTemp->setText(device.isEmpty() ? CurrentTempCaption : text);
    lblStatCurrentTemp->setToolTip(text);
    lblStatCurrentTemp->setAccessibleDescription(text);
    lblStatCurrentTemp->setVisible(!device.isEmpty());
}

bool frmMain::RunUnderWay() const
{
    return mnuSenseTemperature->isChecked() || (AcquiredPointsWindow.Loaded() && AcquiredPointsWindow().Receiving());
}

bool frmMain::Sensing() const
{
    return mnuSenseTemperature->isChecked();
}

bool frmMain::Downloading() const
{
    return mnuDownloadData->isChecked();
}

bool frmMain::StripChartChecked() const
{
    return mnuRealTimeGraphOn->isChecked();
}

bool frmMain::AutoCompressedChecked() const
{
    return mnuAutoCompressed->isChecked();
}

bool frmMain::AutoScaleYChecked() const
{
    return mnuAutoScaleYAxis->isChecked();
}

SerialPort &frmMain::Port()
{
    return *IR_Comm;
}

QString frmMain::IntervalCaption() const
{
    return lblSystParameters[ParameterRow::Interval]->text();
}

void frmMain::SetIntervalCaption(const QString &caption)
{
    lblSystParameters[ParameterRow::Interval]->setText(caption);
}

QString frmMain::UnitsCaption() const
{
    return lblSystParameters[ParameterRow::Units]->text();
}

std::vector<std::pair<QString, QString>> frmMain::ParameterPanel() const
{
    const std::array<const QLabel *, 10> names{nullptr, Label3,  Label5,  Label6,  Label7,
                                               Label9,  Label11, Label16, Label14, Label12};
    std::vector<std::pair<QString, QString>> panel;
    for (int row = ParameterRow::Units; row <= ParameterRow::Last; ++row)
        panel.emplace_back(names[row]->text(), lblSystParameters[row]->text());
    return panel;
}

bool frmMain::IsStoredDataPoint(const QString &line) const
{
    return ::IsStoredDataPoint(line);
}
