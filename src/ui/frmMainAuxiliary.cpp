// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands for the auxiliary windows: SETTINGS, ONLINE MANUAL and ABOUT.
#include "ui/frmMain.h"

#include "ui/OnlineManual.h"
#include "ui/WindowPlacement.h"
#include "ui/frmAbout.h"
#include "ui/frmProgramParameters.h"

void frmMain::mnuSystemSetup_Click()
{
    // Modal to the main window: its commands wait until the window is closed.
    frmProgramParameters &parameters = ProgramParametersWindow();
    if (!parameters.isVisible()) {
        parameters.FitToScreen();
        PlaceToolWindow(&parameters, ChartCorner::Centre);
    }
    ShowInFront(&parameters);
}

void frmMain::mnuAbout_Click()
{
    // Modeless and without an owner.
    frmAbout &about = AboutWindow();
    if (!about.isVisible())
        PlaceToolWindow(&about, ChartCorner::Centre, this);
    ShowInFront(&about);
}

void frmMain::mnuOnlineManual_Click()
{
    ShowOnlineManual();
}
