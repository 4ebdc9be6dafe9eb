// SPDX-License-Identifier: GPL-3.0-or-later
// "IR-SYSTEM STATUS": the small tool window that holds the link's status picture.
#pragma once

#include <QDialog>

#include "ui/WindowSlot.h"

class IRSystem;
class QCloseEvent;

// Shown modeless, owned by the main window, from the start of real-time
// sensing until the first received character, STOP or a timeout, or until
// the user closes it. Loading gives it a fresh status picture; it is loaded
// exactly while SystemStatusWindowOpen is set.
class frmSystStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmSystStatus(QWidget *owner);
    ~frmSystStatus() override;

    // Loads the window if needed and shows it.
    void ShowWindow();
    // Closes the window as its close box does.
    void CloseWindow();
    bool IsLoaded() const;

    void Form_Load();
    void Form_Unload();

    // The status picture: scanning for the thermometer, idle, or waiting
    // for the lost device named.
    void ScanForIrSystem();
    void SetToIdle();
    void WaitForDevice(const QString &device);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The status picture of the current load.
    IRSystem *IRSystem1 = nullptr;
};

// The one window, made on first use by the main window, which owns it.
extern WindowSlot<frmSystStatus> SystStatusWindow;
