// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature bar window: the bar TempBar1 and its CONFIGURE command.
#pragma once

#include <cstdint>

#include <QMainWindow>

#include "ui/WindowSlot.h"
#include "ui/frmTempBarSettings.h"

class QAction;
class QCloseEvent;
class TempBar;

// What the temperature bar window needs of the main window.
class TempBarOwner {
public:
    virtual ~TempBarOwner() = default;
    // The TEMP BAR command: its check mark and TempBarWindowOpen go off
    // when the user closes the window itself.
    virtual void mnuViewTempBar_Click() = 0;
};

// "TEMP BAR": a tool window of the main window holding the one temperature
// bar, TempBar1. The main window's TEMP BAR command opens and closes it and
// keeps Globals::TempBarWindowOpen; the reading path feeds TempBar1 only
// while that flag is set:
//
//     if (Globals::TempBarWindowOpen)
//         TempBarWindow().SetTemp(temp);   // or ClearTemp()
//
// Loading (Form_Load) sets the bar up from the bar's settings entries;
// unloading (Form_Unload) runs the TEMP BAR command when the user closed the
// window itself, so that the menu's check mark goes off. The widgets live as
// long as the window object, so the bar keeps its units between loads.
class frmTempBar : public QMainWindow, public TempBarSettingsOwner {
    Q_OBJECT
public:
    // A tool window of owner; closing it runs owner's TEMP BAR command.
    frmTempBar(QWidget *owner, TempBarOwner &commands);

    // Load runs Form_Load unless the window is loaded already; Unload runs
    // Form_Unload and hides the window unless it is not loaded.
    void Load() override;
    void Unload();
    bool IsLoaded() const;
    // Loads the window if needed and shows it modeless, in front with the keys.
    void ShowWindow();
    // Repaints the window and its bar at once.
    void Refresh() override;

    // What the reading path shows on TempBar1.
    void SetTemp(int16_t temp);
    void ClearTemp();
    void SetUnitsDegF();
    void SetUnitsDegC();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void mnuConfigure_Click();
    TempBar &Bar() override;

    TempBar *const TempBar1;
    QAction *const mnuConfigure;
    TempBarOwner &commands_;
};

// The one window, made on first use by the main window, which owns it.
extern WindowSlot<frmTempBar> TempBarWindow;
