// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows brought up as their commands bring them up, for the tests that go through every window.
#include "ShownWindows.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "support/NamedControls.h"
#include "ui/WindowPlacement.h"
#include "ui/frmAbout.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmGraphSettings.h"
#include "ui/frmMarkerData.h"
#include "ui/frmProgramParameters.h"
#include "ui/frmSystStatus.h"
#include "ui/frmTempBar.h"
#include "ui/frmTempBarSettings.h"

// Brings windows up for tests, by calling a window's own show method or by firing the menu action
// or button that opens it. The returned pointers are the addresses of what the window accessors
// refer to, so callers borrow them and must not delete them.
bool MadeActive(QWidget *window)
{
    ShowInFront(window);
    // Activation arrives through the event loop, so this keeps events running while it polls;
    // false means Qt's default timeout of five seconds ran out.
    return QTest::qWaitFor([window] { return window->isActiveWindow(); });
}

QWidget *ShownGraphSettings()
{
    GraphSettingsWindow().ShowWindow();
    return &GraphSettingsWindow();
}

QWidget *ShownTempBar()
{
    TempBarWindow().ShowWindow();
    return &TempBarWindow();
}

QWidget *ShownTempBarSettings()
{
    // The temp bar comes first because the settings are opened through its mnuConfigure action.
    ShownTempBar();
    ControlOf<QAction>(&TempBarWindow(), "mnuConfigure")->trigger();
    return &TempBarSettingsWindow();
}

QWidget *ShownStoredDataPoints()
{
    AcquiredPointsWindow().ShowWindow();
    return &AcquiredPointsWindow();
}

QWidget *ShownProgramParameters()
{
    ProgramParametersWindow().show();
    return &ProgramParametersWindow();
}

QWidget *ShownAbout()
{
    AboutWindow().show();
    return &AboutWindow();
}

void CloseToolWindows()
{
    // CloseWindow is called only when the window is loaded; the other two are closed
    // unconditionally.
    if (AcquiredPointsWindow.Loaded())
        AcquiredPointsWindow().CloseWindow();
    MarkerDataWindow.Close();
    GraphSettingsWindow.Close();
}

QWidget *ShownSystemStatus()
{
    SystStatusWindow().ShowWindow();
    return &SystStatusWindow();
}

QWidget *ShownCursorData(QWidget *mainWindow)
{
    // QPushButton ignores click() while disabled, so the button must be enabled beforehand.
    ControlOf<QPushButton>(mainWindow, "cmdMarkers")->click();
    return &MarkerDataWindow();
}
