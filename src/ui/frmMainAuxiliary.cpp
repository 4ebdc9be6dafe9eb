// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands for the auxiliary windows: SETTINGS, ONLINE MANUAL and ABOUT.
#include "ui/frmMain.h"

#include "ui/OnlineManual.h"
#include "ui/frmAbout.h"

void frmMain::mnuAbout_Click()
{
    // Modeless and without an owner.
    frmAbout &about = AboutWindow();
    about.show();
    about.raise();
    about.activateWindow();
}

void frmMain::mnuOnlineManual_Click()
{
    ShowOnlineManual();
}
