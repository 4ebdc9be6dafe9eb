// SPDX-License-Identifier: GPL-3.0-or-later
// A main window on a pseudo-terminal linked as COM1 in a temporary working folder.
#pragma once

#include <array>
#include <memory>

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "support/RecordingDesktop.h"
#include "support/ScriptedFileDialog.h"
#include "support/ScriptedMessageBoxes.h"
#include "settings/SettingsEntries.h"
#include "simulator/PseudoTerminal.h"
#include "simulator/ThermometerRecords.h"
#include "support/SettingsScope.h"
#include "support/TempFolder.h"

class frmMain;

// A live reading with the value alone: its digits, CR LF, BEL.
inline QByteArray Reading(const char *digits)
{
    return QByteArray(digits) + "\r\n\a";
}

// The thermometer is the simulator's pseudo-terminal; message boxes are
// scripted, the clock stands still until a test moves it, beeps are counted.
// Settings as shipped but for the low alarm limit: readout limits low 50
// (LowAlarm) and high 100 (HighAlarm), temperature bar 40 to 120, audible
// alarms on, plotting mode REAL TIME STRIP CHART.
class LinkFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Chooses SEND DATA IN REALTIME and waits until the port is open.
    void StartSensing();
    // Chooses DOWNLOAD STORED DATA, presses START RECEIVING and waits until the port is open.
    void StartReceivingDownload();
    // Sends bytes as the thermometer does and waits until they have all been handled.
    void Send(const QByteArray &bytes);
    // Lets the event loop run a while (the watchdog looks at once when the clock moves).
    void Settle();
    // Moves the clock and lets the watchdog look at it.
    void AdvanceClock(double seconds);
    QByteArray LogBytes() const;
    QString ParameterCaption(int index) const;
    bool Sensing() const;
    int Boxes(const QString &title) const { return boxes.CountWithTitle(title); }
    // A run that ends with readings on the chart ends with STOP's offer to
    // save them; these leave that box out.
    int BoxesButTheSaveOffer() const;
    const ShownMessageBox &LastBoxButTheSaveOffer() const;
    // The terminal the thermometer sends on now.
    virtual simulator::PseudoTerminal &Thermometer() { return *line; }

    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<simulator::PseudoTerminal> line;
    ScriptedMessageBoxes boxes;
    // The save dialog of STOP's offer is cancelled unless a test chooses a name.
    ScriptedFileDialog dialogs;
    RecordingDesktop desktop;
    ManualClock clock{QDateTime(QDate(2026, 3, 4), QTime(10, 0, 0))};
    frmMain *window = nullptr;
    simulator::ParameterSet parameters;

private:
    // The shipped settings, with the readout's low limit at 50.
    SettingsScope settings_{{"120", "40",  "120", "0", "",  "",  "TEMPERATURE", "SECONDS", "0",   "0", "1", "120",
                             "40",  "100", "50",  "1", "0", "0", "0",           "1",       "300", "1", "1"}};
    QString savedProjectPath_;
};
