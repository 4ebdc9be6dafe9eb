// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature bar settings dialog: range, alarm limits and the two alarm switches.
#pragma once

#include <functional>

#include <QDialog>

#include "ui/WindowSlot.h"

class QCheckBox;
class TempBar;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the settings dialog needs of the temperature bar window.
class TempBarSettingsOwner {
public:
    virtual ~TempBarSettingsOwner() = default;
    // The window is loaded along with the bar it holds.
    virtual void Load() = 0;
    // Repaints the window and its bar at once.
    virtual void Refresh() = 0;
    // TempBar1, the bar the dialog edits.
    virtual TempBar &Bar() = 0;
};

// "TEMPERATURE BAR SETTINGS", shown modal over the temperature bar window.
// It edits TempBar1 of frmTempBar only through the bar's public operations
// and keeps the bar's settings entries (BarMax, BarMin, HighAlarm, LowAlarm,
// AlarmIndicators) and AudibleAlarms in step with it:
//  - the two check boxes act at once (AlarmIndicators and AudibleAlarms),
//    also when the dialog is then cancelled;
//  - OK (or Enter in any text box) checks the four numbers, applies them,
//    stores HighAlarm and LowAlarm, redraws the chart's alarm-limit lines and
//    closes; a failed check shows its message and leaves everything as it was;
//  - closing in any way stores the bar's entries from the bar.
class frmTempBarSettings : public QDialog {
    Q_OBJECT
public:
    // What redraws the chart's two alarm-limit lines at HighAlarm and
    // LowAlarm; the main window installs the chart's routine. Without one, OK
    // has no chart to redraw.
    static void SetDrawLimitLines(std::function<void()> draw);

    // Steps of the settings loader: at start the audible-alarm check box is
    // set from AudibleAlarms, at save AudibleAlarms is taken from it. Both load the
    // dialog (without showing it) when it is not loaded.
    static void ApplyAudibleAlarmSetting();
    static void CollectAudibleAlarmSetting();

    // A dialog of owner, editing the bar of barWindow.
    frmTempBarSettings(QWidget *owner, TempBarSettingsOwner &barWindow);

    // Load resets the controls to their design state and runs Form_Load
    // unless the dialog is loaded already.
    void Load();
    bool IsLoaded() const;
    // Loads the dialog if needed and shows it modal to its window.
    void ShowModal();

public slots:
    // Every way of closing (OK, CANCEL, the close box, Escape) ends here.
    void done(int result) override;

private:
    void Form_Load();
    void Form_Unload();
    void chkEnableAlarms_Click();
    void chkAudibleAlarms_Click();
    void cmdAccept_Click();
    void cmdCancel_Click();

    QLabel *const Label8;
    QLabel *const Label9;
    QLabel *const Label10;
    QGroupBox *const Frame2;
    QCheckBox *const chkAudibleAlarms;
    QLabel *const Label7;
    QCheckBox *const chkEnableAlarms;
    QLabel *const Label1;
    QLineEdit *const txtHighLimit;
    QLabel *const Label5;
    QLineEdit *const txtLowLimit;
    QLabel *const Label4;
    QGroupBox *const Frame1;
    QLineEdit *const txtMaxTemp;
    QLabel *const Label2;
    QLineEdit *const txtMinTemp;
    QLabel *const Label3;
    QPushButton *const cmdAccept;
    QPushButton *const cmdCancel;

    void BuildLayout();
    TempBar &Bar();

    TempBarSettingsOwner &barWindow_;
};

// The one dialog, made on first use by the temperature bar window, which owns it.
extern WindowSlot<frmTempBarSettings> TempBarSettingsWindow;
