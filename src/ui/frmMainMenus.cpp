// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu tree: captions, names, hidden items and check items.
#include "ui/frmMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/CommandBinding.h"

namespace {

enum ItemFlag {
    Command = 0,
    Hidden = 1, // never shown, so never chosen
    Check = 2,  // carries a check mark, unchecked at start
};

void Configure(QAction *item, const char *name, int flags)
{
    item->setObjectName(QLatin1String(name));
    item->setCheckable((flags & Check) != 0);
    item->setChecked(false);
    item->setVisible((flags & Hidden) == 0);
    // The mark changes only through the item's command (or the program).
    if (flags & Check)
        KeepCheckMarkForCommand(item);
}

// An item of a menu, or a command directly on the menu bar.
QAction *AddItem(QWidget *menu, const QString &caption, const char *name, int flags = Command)
{
    auto *item = new QAction(caption, menu);
    Configure(item, name, flags);
    menu->addAction(item);
    return item;
}

// A submenu of the menu bar or of another menu. The menu and its item both
// carry the name; the item is what enabling and hiding act on.
QMenu *AddSubmenu(QWidget *parent, const QString &caption, const char *name, QAction *&item, int flags = Command)
{
    QMenu *menu = nullptr;
    if (auto *bar = qobject_cast<QMenuBar *>(parent))
        menu = bar->addMenu(caption);
    else
        menu = static_cast<QMenu *>(parent)->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    item = menu->menuAction();
    Configure(item, name, flags);
    return menu;
}

} // namespace

void frmMain::BuildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // The menu bar belongs to the window on every desktop.
    bar->setNativeMenuBar(false);

    mnuFileMenu = AddSubmenu(bar, QStringLiteral("&FILE"), "mnuFile", mnuFile);
    mnuLoadFile = AddItem(mnuFileMenu, QStringLiteral("&LOAD FILE (In NotePad)"), "mnuLoadFile");
    mnuSaveFile = AddItem(mnuFileMenu, QStringLiteral("&SAVE FILE (TEXT FILE)"), "mnuSaveFile", Hidden);
    mnuCreateExcelFile =
        AddItem(mnuFileMenu, QStringLiteral("&CREATE EXCEL FILE WITH ACQUIRED POINTS"), "mnuCreateExcelFile");

    mnuStop = AddItem(bar, QStringLiteral("&STOP"), "mnuStop");

    // The two mode items carry the mode in their check marks.
    mnuOperationMenu = AddSubmenu(bar, QStringLiteral("CO&MMAND"), "mnuOperation", mnuOperation);
    mnuTextStamp = AddItem(mnuOperationMenu, QStringLiteral("&TEXT STAMP"), "mnuTextStamp", Hidden);
    mnuSenseTemperature =
        AddItem(mnuOperationMenu, QStringLiteral("&SEND DATA IN REALTIME"), "mnuSenseTemperature", Check);
    mnuDownloadData = AddItem(mnuOperationMenu, QStringLiteral("&DOWNLOAD STORED DATA"), "mnuDownloadData", Check);

    mnuViewMenu = AddSubmenu(bar, QStringLiteral("&VIEW"), "mnuView", mnuView);
    mnuViewTempBar = AddItem(mnuViewMenu, QStringLiteral("&TEMP BAR"), "mnuViewTempBar", Check);
    mnuNewAcquiredDataPoints =
        AddItem(mnuViewMenu, QStringLiteral("&LAST OBTAINED DATA POINTS"), "mnuNewAcquiredDataPoints");
    mnuAcquiredDataPoints =
        AddItem(mnuViewMenu, QStringLiteral("&DOWNLOADED DATA POINTS"), "mnuAcquiredDataPoints", Hidden);
    mnuViewSystemStatus = AddItem(mnuViewMenu, QStringLiteral("&SYSTEM STATUS"), "mnuViewSystemStatus", Hidden);

    mnuChartingMenu = AddSubmenu(bar, QStringLiteral("&CHART"), "mnuCharting", mnuCharting);
    mnuRefreshChart = AddItem(mnuChartingMenu, QStringLiteral("&REFRESH CHART"), "mnuRefreshChart");
    mnuSavePlotToFile = AddItem(mnuChartingMenu, QStringLiteral("&SAVE PLOT TO FILE"), "mnuSavePlotToFile");
    mnuLoadPlotFile = AddItem(mnuChartingMenu, QStringLiteral("&LOAD PLOT FILE"), "mnuLoadPlotFile");
    mnuAutoScaleYAxis = AddItem(mnuChartingMenu, QStringLiteral("&AUTO SCALE Y AXIS"), "mnuAutoScaleYAxis", Check);
    mnuDispLimits = AddItem(mnuChartingMenu, QStringLiteral("&DISPLAY LIMIT MARKERS"), "mnuDispLimits", Check);
    mnuShowAllPts = AddItem(mnuChartingMenu, QStringLiteral("S&HOW ALL POINTS"), "mnuShowAllPts");
    // Never shown; its two check marks select the plotting mode.
    mnuPlottingModeMenu =
        AddSubmenu(mnuChartingMenu, QStringLiteral("&PLOTTING MODE"), "mnuPlottingMode", mnuPlottingMode, Hidden);
    mnuRealTimeGraphOn =
        AddItem(mnuPlottingModeMenu, QStringLiteral("&REAL TIME STRIP CHART"), "mnuRealTimeGraphOn", Check);
    mnuAutoCompressed =
        AddItem(mnuPlottingModeMenu, QStringLiteral("&AUTO COMPRESSED REAL TIME"), "mnuAutoCompressed", Check);
    mnuChartParameters = AddItem(mnuChartingMenu, QStringLiteral("PARA&METERS "), "mnuChartParameters");
    mnuClearChart = AddItem(mnuChartingMenu, QStringLiteral("&CLEAR CHART"), "mnuClearChart");
    mnuChartAppSelectMenu =
        AddSubmenu(mnuChartingMenu, QStringLiteral("&APPEARANCE SELECT"), "mnuChartAppSelect", mnuChartAppSelect);
    mnuStandardChart = AddItem(mnuChartAppSelectMenu, QStringLiteral("&STANDARD"), "mnuStandardChart", Check);
    mnuScopeChart = AddItem(mnuChartAppSelectMenu, QStringLiteral("&OSCILLISCOPE"), "mnuScopeChart", Check);
    mnuPlainChart = AddItem(mnuChartAppSelectMenu, QStringLiteral("&PLAIN"), "mnuPlainChart", Check);
    mnuCopyChart = AddItem(mnuChartingMenu, QStringLiteral("C&OPY CHART TO CLIPBOARD"), "mnuCopyChart");

    mnuSystemSetup = AddItem(bar, QStringLiteral("SE&TTINGS"), "mnuSystemSetup");

    mnuHelpMenu = AddSubmenu(bar, QStringLiteral("&HELP"), "mnuHelp", mnuHelp);
    mnuOnlineManual = AddItem(mnuHelpMenu, QStringLiteral("&ONLINE MANUAL"), "mnuOnlineManual");
    mnuAbout = AddItem(mnuHelpMenu, QStringLiteral("&ABOUT"), "mnuAbout");

    mnuExit = AddItem(bar, QStringLiteral("E&XIT"), "mnuExit");

    // Never shown; the items under it have no command.
    mnuDemoControlsMenu = AddSubmenu(bar, QStringLiteral("&DEMO CONTROLS"), "mnuDemoControls", mnuDemoControls, Hidden);
    mnuTestFunction = AddItem(mnuDemoControlsMenu, QStringLiteral("TEST FUNCTION"), "mnuTestFunction");
    mnuSearchForIR = AddItem(mnuDemoControlsMenu, QStringLiteral("SEARCH FOR IR"), "mnuSearchForIR");
    mnuControlTester = AddItem(mnuDemoControlsMenu, QStringLiteral("Control Tester"), "mnuControlTester");
    mnuSplash = AddItem(mnuDemoControlsMenu, QStringLiteral("SPLASH"), "mnuSplash");
    mnuCreateSettingsFile =
        AddItem(mnuDemoControlsMenu, QStringLiteral("CREATE SETTINGS FILE"), "mnuCreateSettingsFile");
    mnuIniChart = AddItem(mnuDemoControlsMenu, QStringLiteral("INITIALIZE CHART"), "mnuIniChart");
}
