// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's port control and modes: SEND DATA IN REALTIME, DOWNLOAD STORED DATA, STOP, watchdog.
#include "ui/frmMain.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

#include "acquisition/ParameterSet.h"
#include "link/LinkMessages.h"
#include "link/PortControl.h"
#include "link/ReconnectWait.h"
#include "link/TransmissionWatchdog.h"
#include "link/WatchdogTimer.h"
#include "platform/BusyPointer.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"
#include "platform/SerialPort.h"
#include "settings/ProgramOptions.h"
#include "ui/ChartAndBarCalls.h"
#include "ui/IRSystem.h"
#include "ui/MainReceiveLink.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmSystStatus.h"

MainReceiveLink &frmMain::ReceiveLink()
{
    if (!receiveLink_)
        receiveLink_ = new MainReceiveLink(*this, this);
    return *receiveLink_;
}

bool frmMain::AcquireData(bool start)
{
    try {
        ::AcquireData(*IR_Comm, ReceiveLink().Receiver, start);
        if (start && mnuDownloadData->isChecked())
            ReceiveLink().StartDownload();
        return true;
    } catch (const Failure &failure) {
        MsgBox(LinkMessages::PortOpenFailedText(failure.Message()), MsgStyle::Exclamation,
               LinkMessages::PortOpenFailedTitle);
        return false;
    }
}

void frmMain::ClearPortBuffers()
{
    ::ClearPortBuffers(*IR_Comm, ReceiveLink().Receiver);
}

void frmMain::SetWatchdogRunning(bool running)
{
    if (running)
        tmrCheckTransmission->Start();
    else
        tmrCheckTransmission->Stop();
}

void frmMain::SetSensingMenusEnabled(bool enabled)
{
    for (QAction *item : {mnuFile, mnuSystemSetup, mnuSavePlotToFile, mnuLoadPlotFile, mnuShowAllPts, mnuClearChart,
                          mnuCopyChart, mnuDownloadData, mnuNewAcquiredDataPoints, mnuAbout})
        item->setEnabled(enabled);
}

void frmMain::mnuSenseTemperature_Click()
{
    if (mnuSenseTemperature->isChecked()) {
        mnuSenseTemperature->setChecked(false);
        if (SystStatusWindow.Loaded())
            SystStatusWindow().SetToIdle();
        AcquireData(false);
        mnuStop_Click();
        return;
    }

    ClearParameterLabels();
    ChartAndBar::PrepareChartForSensing();
    mnuSenseTemperature->setChecked(true);
    // Whatever had the focus before, a stray Space or Enter during the run
    // meets the chart, where it does nothing.
    if (chart_)
        chart_->setFocus(Qt::OtherFocusReason);
    frmSystStatus &status = ScanForThermometer();
    if (!AcquireData(true)) {
        // Reported already; back to idle with nothing left running.
        status.CloseWindow();
        mnuStop_Click();
        return;
    }
    // The reading log is created with its header as the outputs are told.
    ReceiveLink().StartRun();
    SetSensingMenusEnabled(false);
    Globals::LastReceptionTime = TransmissionWatchdog::Now();
    ChartAndBar::SensingStarted();
}

frmSystStatus &frmMain::ScanForThermometer()
{
    frmSystStatus &status = SystStatusWindow();
    if (!SystStatusWindow.Loaded())
        status.ShowWindow();
    status.ScanForIrSystem();
    // The silence counts from now: a box shown before the run is under way
    // (a port or log that fails) must not meet the stamp of an earlier run.
    Globals::LastReceptionTime = TransmissionWatchdog::Now();
    tmrCheckTransmission->Start();
    return status;
}

void frmMain::mnuDownloadData_Click()
{
    if (mnuDownloadData->isChecked()) {
        AcquiredPointsWindow().CloseWindow();
        mnuDownloadData->setChecked(false);
        mnuStop_Click();
        return;
    }

    mnuDownloadData->setChecked(true);
    mnuSenseTemperature->setChecked(false);
    mnuSenseTemperature->setEnabled(false);
    mnuFile->setEnabled(false);
    mnuAbout->setEnabled(false);
    ClearParameterLabels();
    ChartAndBar::EmptyChartForDownload();
    mnuCharting->setEnabled(false);
    if (!AcquiredPointsWindow.Loaded())
        AcquiredPointsWindow().ShowWindow();
}

void frmMain::mnuStop_Click()
{
    BusyPointer busy(this);
    try {
        tmrBeep->stop();
        // A run waiting for its lost device waits no more.
        deviceWait_->End();
        if (SystStatusWindow.Loaded())
            SystStatusWindow().SetToIdle();
        // lblStatCurrentTemp hidden and lblCurrentTemp emptied.
        ShowDeviceWait(QString());
        ReceiveLink().EndRun();
        tmrCheckTransmission->Stop();
        AcquireData(false);
        mnuSystemSetup->setEnabled(true);
        if (AcquiredPointsWindow.Loaded()) {
            // Only a receiving window can be reached here; pressing the
            // button of one that is not receiving would start it.
            frmAcquiredPoints &points = AcquiredPointsWindow();
            if (points.Receiving())
                points.cmdStartDownload_Click();
        } else {
            mnuDownloadData->setChecked(false);
        }
        for (QAction *item :
             {mnuSavePlotToFile, mnuLoadPlotFile, mnuShowAllPts, mnuClearChart, mnuCopyChart, mnuDownloadData})
            item->setEnabled(true);
        mnuSenseTemperature->setChecked(false);
        mnuSenseTemperature->setEnabled(true);
        for (QAction *item : {mnuNewAcquiredDataPoints, mnuFile, mnuAbout, mnuCharting})
            item->setEnabled(true);
        ReceiveLink().Receiver.ResetBlankCounting();
        if (IR_Comm->IsOpen())
            IR_Comm->Close();
        if (Globals::TempBarWindowOpen)
            ChartAndBar::ClearBarTemperature();
        ChartAndBar::OfferToSavePlot();
        ChartAndBar::SensingStopped();
    } catch (const Failure &) {
        // The rest of the command is skipped; the guard brings the arrow back.
    }
}

void frmMain::tmrCheckTransmission_Timer()
{
    MainReceiveLink &link = ReceiveLink();
    link.StampReception();
    // Inside the timeout's own box the run is being stopped already: one
    // silence, one message.
    if (link.WatchdogFiring)
        return;
    // Inside a box of the receiving side the silence is not measured; the
    // look is taken once that side is done.
    if (link.Receiver.Busy()) {
        tmrCheckTransmission->HoldLook();
        return;
    }
    const int32_t limit =
        tmrCheckTransmission->Limit(lblSystParameters[ParameterRow::Interval]->text(), mnuDownloadData->isChecked());
    if (!tmrCheckTransmission->SilenceOverLimit(Globals::LastReceptionTime, limit))
        return;
    // A silence that outlasted a suspend may be an adapter that went with
    // it, its failure not yet read from the port: a run that waits for its
    // device does so rather than stop. The failure arrives as any other, and
    // the waiting holds the watchdog.
    if (mnuSenseTemperature->isChecked() && ProgramOptions::ReconnectAutomatically() && IR_Comm->CheckDevice())
        return;
    link.WatchdogFiring = true;
    tmrCheckTransmission->Stop();
    // Told before the box waits for the user: the outputs hear of it now.
    link.HaltRun(RunEnd::WatchdogHalt);
    if (Globals::TempBarWindowOpen)
        ChartAndBar::ClearBarTemperature();
    MsgBox(LinkMessages::SilenceText, MsgStyle::OKOnly + MsgStyle::Exclamation, LinkMessages::SilenceTitle);
    link.WatchdogFiring = false;
    // What arrived while the box was open belongs to the run: it is handled,
    // in order, before the run stops. The watchdog is off meanwhile, so this
    // silence stays one message; a record among them may end the run itself.
    IR_Comm->DeliverHeld();
    if (RunUnderWay())
        mnuStop_Click();
    if (SystStatusWindow.Loaded())
        SystStatusWindow().SetToIdle();
}
