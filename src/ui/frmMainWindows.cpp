// SPDX-License-Identifier: GPL-3.0-or-later
// The windows the main window owns, each made on first use with the main window as its owner.
#include "ui/frmMain.h"

#include "platform/Globals.h"
#include "ui/frmGraphSettings.h"
#include "ui/frmProgramParameters.h"
#include "ui/frmSystStatus.h"

// Each is a window of the main window, handed the small interface of the
// main window it needs. A use before the main window exists makes it first.

WindowSlot<frmGraphSettings> GraphSettingsWindow([] { return new frmGraphSettings(&MainWindow()); },
                                                 &Globals::GraphSettingsWindowOpen);

WindowSlot<frmMarkerData> MarkerDataWindow([] { return new frmMarkerData(&MainWindow(), MainWindow()); });

WindowSlot<frmTempBar> TempBarWindow([] { return new frmTempBar(&MainWindow(), MainWindow()); });

WindowSlot<frmAcquiredPoints> AcquiredPointsWindow([] { return new frmAcquiredPoints(&MainWindow(), MainWindow()); },
                                                   &Globals::AcquiredPointsWindowOpen);

WindowSlot<frmSystStatus> SystStatusWindow([] { return new frmSystStatus(&MainWindow()); },
                                           &Globals::SystemStatusWindowOpen);

WindowSlot<frmProgramParameters> ProgramParametersWindow([] {
    frmMain &main = MainWindow();
    return new frmProgramParameters(&main, &main.Port());
});
