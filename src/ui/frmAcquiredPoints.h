// SPDX-License-Identifier: GPL-3.0-or-later
// "STORED DATA POINTS": the window in which the thermometer's memory is downloaded.
#pragma once

#include <QDialog>

#include "ui/WindowSlot.h"

class CommonDialog;
class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// What the STORED DATA POINTS window needs of the main window.
class AcquiredPointsOwner {
public:
    virtual ~AcquiredPointsOwner() = default;
    // The DOWNLOAD STORED DATA command: download mode ends when the user
    // closes the window.
    virtual void mnuDownloadData_Click() = 0;
    // Opens (start) or closes the port; false when it would not open (reported already).
    virtual bool AcquireData(bool start) = 0;
    // The transmission watchdog runs while the window receives.
    virtual void SetWatchdogRunning(bool running) = 0;
    // The main window's file dialog, shared by the save buttons.
    virtual CommonDialog &FileDialog() = 0;
};

// Modal to the main window while open. The receiving state is the caption of
// cmdStartDownload: "START RECEIVING" while not receiving, "STOP RECEIVING"
// while receiving. The receive side appends each memory record through
// AppendDataPoints; the text is kept exactly as appended (CR LF line ends)
// for the save buttons, whose commands belong to the export side.
class frmAcquiredPoints : public QDialog {
    Q_OBJECT
public:
    // A window of owner, modal to it while shown.
    frmAcquiredPoints(QWidget *owner, AcquiredPointsOwner &main);
    ~frmAcquiredPoints() override;

    // Loads the window if needed and shows it modal to its owner.
    void ShowWindow();
    // Closes the window for the DOWNLOAD STORED DATA command, which is
    // already ending download mode and so is not run again by the unload.
    void CloseWindow();
    bool IsLoaded() const;

    void Form_Load();
    // The user closed the window: download mode ends through the main
    // window's DOWNLOAD STORED DATA command.
    void Form_Unload();

    // START RECEIVING / STOP RECEIVING, as if the button had been pressed.
    void cmdStartDownload_Click();

    // Whether the window is receiving (the button reads "STOP RECEIVING").
    bool Receiving() const;

    // The text of txtDataPointsDisplay as appended, with the user's edits.
    QString DataPointsText() const { return text_; }
    void AppendDataPoints(const QString &text);
    // A memory record received: appended, and the caption blinks "RECEIVING...".
    void ShowReceivedRecord(const QString &text);
    void ClearDataPoints();

    static inline const QString StartCaption = QStringLiteral("START RECEIVING");
    static inline const QString StopCaption = QStringLiteral("STOP RECEIVING");
    static inline const QString IdleCaption = QStringLiteral("STORED DATA POINTS...");
    static inline const QString WaitingCaption = QStringLiteral("WAITING...");
    static inline const QString ReceivingCaption = QStringLiteral("RECEIVING...");

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void cmdClearAcqPts_Click();
    void BlinkTimer_Timer();
    // The save buttons: frmAcquiredPointsFiles.cpp.
    void cmdSaveToTxtFile_Click();
    void cmdSaveToExcel_Click();

    QPlainTextEdit *const txtDataPointsDisplay;
    QLabel *const lblAcquiredPoints;
    QPushButton *const cmdStartDownload;
    QPushButton *const cmdClearAcqPts;
    QPushButton *const cmdSaveToTxtFile;
    QPushButton *const cmdSaveToExcel;
    QTimer *const BlinkTimer;

    void SetSaveAndClearEnabled(bool enabled);

    AcquiredPointsOwner &main_;
    QString text_;
    // Set while the window itself changes the box, whose text_ it keeps exactly.
    bool changingText_ = false;
    bool closingByCommand_ = false;
};

// The one window, made on first use by the main window, which owns it;
// loaded exactly while AcquiredPointsWindowOpen is set.
extern WindowSlot<frmAcquiredPoints> AcquiredPointsWindow;
