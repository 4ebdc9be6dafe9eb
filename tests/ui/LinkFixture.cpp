// SPDX-License-Identifier: GPL-3.0-or-later
// A main window on a pseudo-terminal linked as COM1 in a temporary working folder.
#include "LinkFixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "acquisition/ReadingLog.h"
#include "platform/Globals.h"
#include "platform/SerialPort.h"
#include "support/NamedControls.h"
#include "support/WaitUntil.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmMain.h"

// Puts the main window through real serial traffic: bytes written to the pseudo-terminal reach the
// window's own port and receive handler, and the outcome is read from its controls, the log file
// and the recorded boxes. SetUp redirects the global project path and the clock before it creates
// the window, and TearDown lets go of them only after the window is gone. A run has to be started
// before Send, which waits for handling only while the port is open.
void LinkFixture::SetUp()
{
    savedProjectPath_ = Globals::ProjectPath;
    folder = std::make_unique<TempFolder>();
    Globals::ProjectPath = folder->Path();
    SetClock(&clock);
    line = std::make_unique<simulator::PseudoTerminal>();
    line->LinkAs(folder->File(QStringLiteral("COM1")));
    // Discards a window an earlier test may have left, so that the next call builds one in its
    // start state.
    MainWindow.Destroy();
    window = &MainWindow();
    ItemOf(window, "mnuRealTimeGraphOn")->setChecked(true);
    parameters.intervalSeconds = 5;
}

void LinkFixture::TearDown()
{
    // A test may have destroyed the window itself, and the pointer would then dangle.
    if (MainWindow.Exists()) {
        if (Globals::AcquiredPointsWindowOpen)
            AcquiredPointsWindow().CloseWindow();
        // Ends a run while the window, the port and the terminal behind it still exist.
        if (Sensing() || ItemOf(window, "mnuDownloadData")->isChecked())
            window->mnuStop_Click();
    }
    MainWindow.Destroy();
    line.reset();
    SetClock(nullptr);
    Globals::ProjectPath = savedProjectPath_;
    folder.reset();
}

void LinkFixture::StartSensing()
{
    ItemOf(window, "mnuSenseTemperature")->trigger();
    ASSERT_TRUE(Sensing());
    ASSERT_TRUE(Thermometer().WaitForListener(5000));
}

void LinkFixture::StartReceivingDownload()
{
    ItemOf(window, "mnuDownloadData")->trigger();
    ASSERT_TRUE(Globals::AcquiredPointsWindowOpen);
    ControlOf<QPushButton>(&AcquiredPointsWindow(), "cmdStartDownload")->click();
    ASSERT_TRUE(Thermometer().WaitForListener(5000));
}

void LinkFixture::Send(const QByteArray &bytes)
{
    const SerialPort &port = *ControlOf<SerialPort>(window, "IR_Comm");
    // Taken before the write, so bytes handled during it count too: with 100 already counted and 5
    // sent, the wait is for 105.
    const qint64 target = port.InputCount() + bytes.size();
    ASSERT_TRUE(Thermometer().Write(bytes));
    // Through once every byte has been handed to the receive handler, or the
    // run stopped on the way (what was left went with the port's buffers).
    ASSERT_TRUE(WaitUntil([&] { return port.InputCount() >= target || !port.IsOpen(); }));
    Settle();
}

void LinkFixture::Settle()
{
    SpinEventLoop(30);
}

void LinkFixture::AdvanceClock(double seconds)
{
    clock.AdvanceSeconds(seconds);
    Settle();
}

QByteArray LinkFixture::LogBytes() const
{
    QFile file(folder->File(ReadingLogFileName));
    // A log that is missing or cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString LinkFixture::ParameterCaption(int index) const
{
    return ElementOf<QLabel>(window, "lblSystParameters", index)->text();
}

bool LinkFixture::Sensing() const
{
    return ItemOf(window, "mnuSenseTemperature")->isChecked();
}

namespace {
const QString SaveOfferTitle = QStringLiteral("SAVE PLOTTED DATA TO FILE?");
}

int LinkFixture::BoxesButTheSaveOffer() const
{
    return boxes.Count() - boxes.CountWithTitle(SaveOfferTitle);
}

const ShownMessageBox &LinkFixture::LastBoxButTheSaveOffer() const
{
    const std::vector<ShownMessageBox> &shown = boxes.Shown();
    // Newest first; when each box shown was a save offer, the last of them is returned.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (it->title != SaveOfferTitle)
            return *it;
    }
    return boxes.Last();
}
