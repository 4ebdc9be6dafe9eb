// SPDX-License-Identifier: GPL-3.0-or-later
// How the program comes up: the working folder, the splash window, the main
// window's load; and how its windows go at the very end.
#include "app/StartUp.h"

#include <limits>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QSessionManager>

#include "app/ShutDown.h"
#include "app/TerminateSignals.h"
#include "chart/ChartHost.h"
#include "chart/GraphingFunctions.h"
#include "link/PortControl.h"
#include "platform/AtomicFile.h"
#include "platform/Globals.h"
#include "platform/ChartComponent.h"
#include "platform/MsgBox.h"
#include "platform/NumberRules.h"
#include "settings/ProgramOptions.h"
#include "settings/SettingsFileIO.h"
#include "ui/CommandBinding.h"
#include "ui/SettingsApplyCollect.h"
#include "ui/SystemMemory.h"
#include "ui/frmAbout.h"
#include "ui/frmGraphSettings.h"
#include "ui/frmMain.h"
#include "ui/frmSplash.h"
#include "ui/frmTempBar.h"

namespace StartUp {

namespace {

QPointer<frmSplash> splashWindow;

// The load put the shipped values in place of the damaged numbers; the user
// is told once, before anything runs with them.
void TellDamagedSettings()
{
    const std::vector<DamagedEntry> &damaged = SettingsFileIO::DamagedAtLoad();
    if (damaged.empty())
        return;
    MsgBox(DamagedEntries::MessageText(damaged), MsgStyle::OKOnly + MsgStyle::Exclamation,
           DamagedEntries::MessageTitle());
}

} // namespace

void InstallTerminateEvent()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    // Nobody may be there to answer a message: a failed save goes to standard error.
    TerminateSignals::Install(app, [] { ShutDownProgram(ShutDown::FailureReport::StandardError); });
    static bool sessionConnected = false;
    if (!sessionConnected) {
        sessionConnected = true;
        QObject::connect(app, &QGuiApplication::commitDataRequest, app,
                         [](QSessionManager &) { ShutDown::CommitData(); });
        QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                         [] { ShutDownProgram(ShutDown::FailureReport::StandardError); });
    }
}

QString CurrentFolder()
{
    QString folder = QDir::currentPath();
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

int16_t PortNumberFromSettings()
{
    const double value = NumberRules::RoundHalfEven(Settings::Number(SettingsEntry::SerialPort));
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return 0;
    return static_cast<int16_t>(value);
}

void Main()
{
    Globals::ProjectPath = CurrentFolder();
    // A save cut off by a crash or a kill leaves its hidden temporary file;
    // nothing else would ever remove it. Settings.dat's also under the
    // naming of earlier releases.
    RemoveReplacementLeftovers(Globals::ProjectPath, {SettingsFileName});
    // The program ends through its shutdown only; in particular the moment
    // between the splash window and the main window, when a memory warning
    // may be the only window, must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallTerminateEvent();

    splashWindow = new frmSplash;
    splashWindow->setAttribute(Qt::WA_DeleteOnClose);
    splashWindow->OnFinished = [] {
        LoadMainWindow();
        MainWindow().show();
    };
    splashWindow->show();
}

void LoadMainWindow()
{
    frmMain &window = MainWindow();
    window.ShutDownProgram = [] { ShutDownProgram(); };

    // 1. The settings, applied as they are read.
    SettingsApplyCollect::InstallSettingsHandlers();
    RunCommand([] { SettingsFileIO::LoadSettings(); });
    ShutDown::SetSettingsLoaded(true);
    RunCommand([] { TellDamagedSettings(); });
    // The program's own options, from their file beside Settings.dat; the run's
    // outputs follow them, publishing to the broker among them.
    ProgramOptions::Load();
    // The outputs are made now, with the receive link that holds them, rather
    // than by whichever step first needs the link: a broker in the options then
    // hears "online" from the program's start, before any run.
    RunCommand([&window] { window.ReceiveLink(); });
    // 2. The chart configured from them, and empty.
    RunCommand([] {
        GraphingFunctions::InitializeChart();
        GraphingFunctions::ResetChartData();
    });
    // 3. The memory check.
    RunCommand([] { CheckSystemMemory(); });
    // 4. Nothing left over in the serial buffers.
    RunCommand([&window] { window.ClearPortBuffers(); });
    // 5. The working folder again.
    Globals::ProjectPath = CurrentFolder();
    // 6. The port number from the settings, 7. that port selected, not opened
    // (a number the system rejects brings its message and port 1).
    Globals::CommPortNumber = PortNumberFromSettings();
    RunCommand([&window] { SetCommPort(window.Port(), Globals::CommPortNumber); });
    // 8. The chart reacts to the mouse only through the program's own handlers.
    RunCommand([] { GraphingFunctions::Chart().RemoveAllActions(); });
    // 9. The chart parameters dialog loaded and unloaded once, so that its
    // load takes the units and check boxes from the chart and the settings.
    RunCommand([] {
        GraphSettingsWindow();
        GraphSettingsWindow.Close();
    });
    // 10. The temperature bar window loaded and unloaded once, so that the bar
    // takes its range, limits and indicators from the settings. The window is
    // not open for the user yet, so the unload leaves the menu alone.
    RunCommand([] {
        frmTempBar &bar = TempBarWindow();
        bar.Load();
        bar.Unload();
    });
}

void TearDown()
{
    TerminateSignals::Uninstall();
    delete splashWindow.data();
    AboutWindow.Destroy();
    MainWindow.Destroy();
}

} // namespace StartUp
