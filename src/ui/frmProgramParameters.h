// SPDX-License-Identifier: GPL-3.0-or-later
// The window "PROGRAM PARAMETERS": the serial port choice and a few facts
// about the computer.
#pragma once

#include <QDialog>
#include <QPointer>

#include "ui/WindowSlot.h"

class BrokerPanel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QBoxLayout;
class QLineEdit;
class QRect;
class QScrollArea;
class SerialPort;
class SerialDevicesPanel;

class frmProgramParameters : public QDialog {
    Q_OBJECT
public:
    // A window of owner, modal to it while shown; the port choices select
    // port (the main window's serial control).
    frmProgramParameters(QWidget *owner, SerialPort *port);
    ~frmProgramParameters() override;

    // Fills the labels and selects the port in use; runs each time the
    // window is shown (after it was closed).
    void Form_Load();
    // A choice in comCommPort: selects that port.
    void comCommPort_Click();
    // Refreshes the device shown beside each choice.
    void ShowPortDevices();
    // A change of chkReconnectAutomatically: the option taken and saved.
    void chkReconnectAutomatically_Click();

    // Sizes the window to its groups, in two columns where the screen is wide
    // enough, never larger than the free area of the screen it opens on (its
    // frame included); what does not fit is scrolled to within the window.
    void FitToScreen();
    // The same against a free area in screen coordinates, the frame kept within it.
    void FitWithin(const QRect &available);

    // ----- The run's journal and the desktop's notices (frmProgramParametersRecords.cpp)
    // Each change takes its option at once and saves it.
    void chkJournal_Click();
    void txtJournalFolder_Change();
    void chkNotifyOnAlarm_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The groups, scrolled within the window when the screen is too small for them.
    QScrollArea *scrParameters = nullptr;
    // The two columns of groups, side by side or one above the other.
    QBoxLayout *columns_ = nullptr;
    QGroupBox *fraCommunications = nullptr; // "COMMUNICATIONS"
    QLabel *lblCommPort = nullptr;          // "COMM PORT"
    QComboBox *comCommPort = nullptr;       // "COM 1", "COM 2"
    // Beside the list: the device each choice means now ("COM 1 = /dev/ttyS0").
    QLabel *lblDeviceCom1 = nullptr;
    QLabel *lblDeviceCom2 = nullptr;
    // The devices present, to point COM 1 or COM 2 at one by its stable name.
    SerialDevicesPanel *fraSerialDevices = nullptr;
    // "RECONNECT AUTOMATICALLY": a run waits for a lost device instead of ending.
    QCheckBox *chkReconnectAutomatically = nullptr;
    // "MQTT BROKER": where the readings are published, and how that stands.
    BrokerPanel *fraBroker = nullptr;
    QGroupBox *fraPcParameters = nullptr;  // "PC PARAMETERS"
    QLabel *lblProcessorCaption = nullptr; // "PROCESSOR"
    QLabel *lblProcessor = nullptr;
    QLabel *lblRamSizeCaption = nullptr; // "RAM SIZE"
    QLabel *lblRamSize = nullptr;
    QLabel *lblAvailiableRamCaption = nullptr; // "CURRENT AVAILIABLE RAM"
    QLabel *lblAvailiableRam = nullptr;

    // ----- The run's journal and the desktop's notices
    QGroupBox *fraRunRecords = nullptr;    // "JOURNAL AND NOTICES"
    QCheckBox *chkJournal = nullptr;       // "TIMESTAMPED JOURNAL"
    QLabel *lblJournalFolder = nullptr;    // "JOURNAL FOLDER"
    QLineEdit *txtJournalFolder = nullptr; // empty: the working folder
    QCheckBox *chkNotifyOnAlarm = nullptr; // "NOTIFY ON ALARM"
    QGroupBox *BuildRunRecordsGroup();
    // Shows the options as they are, writing nothing.
    void LoadRunRecordOptions();

    QPointer<SerialPort> port_;
};

// The text beside a port choice: "COM <n> = <device>", with " - not connected"
// when COM<n> is a link to a device that is not there, and " (not present)"
// when the device does not exist otherwise.
QString PortDeviceText(int portNumber, const QString &folder);

// The program parameters window, made on first use by the main window,
// which owns it; loaded from each showing until it is closed.
extern WindowSlot<frmProgramParameters> ProgramParametersWindow;
