// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's TEMP BAR command: opens and closes the temperature bar window.
#include "ui/frmMain.h"

#include <QAction>

#include "platform/Globals.h"
#include "ui/frmTempBar.h"

void frmMain::mnuViewTempBar_Click()
{
    if (!mnuViewTempBar->isChecked()) {
        mnuViewTempBar->setChecked(true);
        Globals::TempBarWindowOpen = true;
        TempBarWindow().ShowWindow();
    } else {
        mnuViewTempBar->setChecked(false);
        Globals::TempBarWindowOpen = false;
        TempBarWindow().Unload();
    }
}
