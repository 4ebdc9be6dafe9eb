// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: live readout, parameter panel, strip chart, buttons and menus.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include <QColor>
#include <QMainWindow>
#include <QObject>
#include <QPointer>

#include "platform/CommonDialog.h"
#include "acquisition/LiveReadout.h"
#include "ui/ValueBox.h"
#include "ui/WindowPlacement.h"
#include "ui/MainReceiveLink.h"
#include "ui/WindowSlot.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmMarkerData.h"
#include "ui/frmTempBar.h"

class ChartWidget;
class QAction;
class QCloseEvent;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class WatchdogTimer;
class QVBoxLayout;
class ReconnectWait;
class frmSystStatus;
class SerialPort;

// The program's only main window. Its controls and menu items are private
// members under their design names; their captions, check marks,
// visibility, enabled states and colours are the program's state, read and
// set by the handlers below. Every other window and module sees the window
// only through the small interface of what it needs: the chart engine its
// ChartHost, the receiving side its ReceiveWindow, each tool window its
// owner's interface (TempBarOwner, AcquiredPointsOwner, MarkerDataOwner,
// ToolWindowOwner).
// Only the files that build the window and the start-up include this header.
//
// Extending it: a subsystem defines its handlers of frmMain in its own file
// (named below, next to each group of declarations) and connects them in its
// own section of frmMainCommands.cpp with ConnectCommand (CommandBinding.h).
// A check item's command finds the mark as it was before the click and sets
// it itself; choosing the item never flips the mark on its own, and setting
// the mark from code never runs the command.
class frmMain : public QMainWindow,
                public ReceiveWindow,
                public TempBarOwner,
                public AcquiredPointsOwner,
                public MarkerDataOwner,
                public ToolWindowOwner {
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // ----- What the start-up and the other windows call ---------------------
    // Each command can be called directly, as if its item had been chosen.

    void mnuStop_Click() override;
    void mnuDownloadData_Click() override;
    void mnuViewTempBar_Click() override;
    void mnuClearChart_Click();
    void mnuStandardChart_Click();
    void mnuScopeChart_Click();
    void mnuPlainChart_Click();
    void cmdMarkers_Click() override;

    // start: opens the closed port (a port that will not open is reported
    // and false returned); not start: closes the open port.
    bool AcquireData(bool start) override;
    // Empties the port's receive buffers (start-up does it once).
    void ClearPortBuffers();
    // IR_Comm, the thermometer's serial port, closed at start.
    SerialPort &Port() override;
    // The receiving side's state: record being assembled, reading log.
    MainReceiveLink &ReceiveLink();
    // True when the line holds a "#": a reading from the thermometer's memory.
    bool IsStoredDataPoint(const QString &line) const;
    // Exports the reading log to the workbook fileName (nothing for an empty name).
    void CreateExcelFile_New(const QString &fileName);
    // Writes the STORED DATA POINTS text and one CR LF to fileName, appended
    // or replacing it; false (no message) when the file cannot be written.
    bool CreateTextFile2(const QString &fileName, bool append);
    // The text viewer found or chosen during this run, remembered until the end.
    QString NotepadPath;

    // Puts the chart widget into the chart's place (the window takes it over;
    // a chart put there earlier is deleted).
    void SetChartWidget(QWidget *chart);
    QWidget *ChartWidget() const;

    // The shutdown sequence, installed by the start-up code. Empty: the
    // window just closes. Closing cannot be cancelled, except by the user
    // who answers No to ending a run under way.
    std::function<void()> ShutDownProgram;

    // Where its tool windows may open and what they must leave in view.
    ToolWindowSurroundings SurroundingsOfToolWindows() const override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // ----- Controls (created in frmMainControls.cpp) -------------------------

    QFrame *Frame3 = nullptr;             // dark blue container of all but cmdExit
    QFrame *Frame2 = nullptr;             // purple readout panel on the left
    QFrame *Frame1 = nullptr;             // black strip holding lblStatCurrentTemp
    QLabel *lblStatCurrentTemp = nullptr; // "CURRENT TEMP...", hidden until a reading is shown
    static inline const QString CurrentTempCaption = QStringLiteral("CURRENT TEMP...");
    ValueBox *lblCurrentTemp = nullptr; // the current temperature in large figures
    // The alarm lblCurrentTemp's description tells now; none while it is empty.
    struct DescribedAlarm {
        AlarmState state;
        AlarmLimits limits;
    };
    std::optional<DescribedAlarm> describedAlarm_;
    QLabel *Label1 = nullptr; // heading of the parameter panel
    // The parameter values, indices 1 to 9 (UNITS, INT (SECS), EM, MAX, MIN,
    // DIFF, AVG, HAL, LAL); index 0 is not used and stays null.
    std::array<ValueBox *, 10> lblSystParameters{};
    // The names beside lblSystParameters(1) to (9), in that order.
    QLabel *Label3 = nullptr;  // "UNITS"
    QLabel *Label5 = nullptr;  // "INT (SECS)"
    QLabel *Label6 = nullptr;  // "EM"
    QLabel *Label7 = nullptr;  // "MAX"
    QLabel *Label9 = nullptr;  // "MIN"
    QLabel *Label11 = nullptr; // "DIFF"
    QLabel *Label16 = nullptr; // "AVG"
    QLabel *Label14 = nullptr; // "HAL"
    QLabel *Label12 = nullptr; // "LAL"
    // Where the strip chart TempChart sits: right of Frame2, filling Frame3.
    QWidget *chartHost = nullptr;
    QPushButton *cmdMarkers = nullptr;             // "CURSOR OFF" / "CURSOR ON"
    QPushButton *cmdResetChart = nullptr;          // "RESET CHART", hidden until the view is changed
    QPushButton *cmdExit = nullptr;                // "EXIT PROGRAM", top right outside Frame3
    QTimer *tmrBeep = nullptr;                     // alarm beep, 250 ms, stopped at start
    WatchdogTimer *tmrCheckTransmission = nullptr; // transmission watchdog, stopped at start
    SerialPort *IR_Comm = nullptr;                 // the thermometer's serial port, closed at start
    ReconnectWait *deviceWait_ = nullptr;          // waits for IR_Comm's lost device
    CommonDialog CommDiag1;                        // open/save file dialog owned by this window

    // The strip chart, in chartHost; created with the window (frmMainChart.cpp).
    ::ChartWidget *TempChart = nullptr;

    // ----- Menu items (created in frmMainMenus.cpp) --------------------------
    // A submenu has its QMenu (…Menu) and its menu item under the design name;
    // enabling, disabling and hiding a submenu works on that item.

    QMenu *mnuFileMenu = nullptr;
    QAction *mnuFile = nullptr;            // "&FILE"
    QAction *mnuLoadFile = nullptr;        // "&LOAD FILE (In NotePad)"
    QAction *mnuSaveFile = nullptr;        // "&SAVE FILE (TEXT FILE)", hidden
    QAction *mnuCreateExcelFile = nullptr; // "&CREATE EXCEL FILE WITH ACQUIRED POINTS"
    QAction *mnuStop = nullptr;            // "&STOP", on the menu bar
    QMenu *mnuOperationMenu = nullptr;
    QAction *mnuOperation = nullptr;        // "CO&MMAND"
    QAction *mnuTextStamp = nullptr;        // "&TEXT STAMP", hidden
    QAction *mnuSenseTemperature = nullptr; // "&SEND DATA IN REALTIME", checked while sensing
    QAction *mnuDownloadData = nullptr;     // "&DOWNLOAD STORED DATA", checked while downloading
    QMenu *mnuViewMenu = nullptr;
    QAction *mnuView = nullptr;                  // "&VIEW"
    QAction *mnuViewTempBar = nullptr;           // "&TEMP BAR", check item
    QAction *mnuNewAcquiredDataPoints = nullptr; // "&LAST OBTAINED DATA POINTS"
    QAction *mnuAcquiredDataPoints = nullptr;    // "&DOWNLOADED DATA POINTS", hidden
    QAction *mnuViewSystemStatus = nullptr;      // "&SYSTEM STATUS", hidden
    QMenu *mnuChartingMenu = nullptr;
    QAction *mnuCharting = nullptr;       // "&CHART"
    QAction *mnuRefreshChart = nullptr;   // "&REFRESH CHART"
    QAction *mnuSavePlotToFile = nullptr; // "&SAVE PLOT TO FILE"
    QAction *mnuLoadPlotFile = nullptr;   // "&LOAD PLOT FILE"
    QAction *mnuAutoScaleYAxis = nullptr; // "&AUTO SCALE Y AXIS", check item
    QAction *mnuDispLimits = nullptr;     // "&DISPLAY LIMIT MARKERS", check item
    QAction *mnuShowAllPts = nullptr;     // "S&HOW ALL POINTS"
    QMenu *mnuPlottingModeMenu = nullptr;
    QAction *mnuPlottingMode = nullptr;    // "&PLOTTING MODE", hidden submenu
    QAction *mnuRealTimeGraphOn = nullptr; // "&REAL TIME STRIP CHART", check mark is state only
    QAction *mnuAutoCompressed = nullptr;  // "&AUTO COMPRESSED REAL TIME", check mark is state only
    QAction *mnuChartParameters = nullptr; // "PARA&METERS " (trailing blank)
    QAction *mnuClearChart = nullptr;      // "&CLEAR CHART"
    QMenu *mnuChartAppSelectMenu = nullptr;
    QAction *mnuChartAppSelect = nullptr; // "&APPEARANCE SELECT"
    QAction *mnuStandardChart = nullptr;  // "&STANDARD", check item
    QAction *mnuScopeChart = nullptr;     // "&OSCILLISCOPE", check item
    QAction *mnuPlainChart = nullptr;     // "&PLAIN", check item
    QAction *mnuCopyChart = nullptr;      // "C&OPY CHART TO CLIPBOARD"
    QAction *mnuSystemSetup = nullptr;    // "SE&TTINGS", on the menu bar
    QMenu *mnuHelpMenu = nullptr;
    QAction *mnuHelp = nullptr;         // "&HELP"
    QAction *mnuOnlineManual = nullptr; // "&ONLINE MANUAL"
    QAction *mnuAbout = nullptr;        // "&ABOUT"
    QAction *mnuExit = nullptr;         // "E&XIT", on the menu bar
    QMenu *mnuDemoControlsMenu = nullptr;
    QAction *mnuDemoControls = nullptr;       // "&DEMO CONTROLS", hidden submenu
    QAction *mnuTestFunction = nullptr;       // "TEST FUNCTION"
    QAction *mnuSearchForIR = nullptr;        // "SEARCH FOR IR"
    QAction *mnuControlTester = nullptr;      // "Control Tester"
    QAction *mnuSplash = nullptr;             // "SPLASH"
    QAction *mnuCreateSettingsFile = nullptr; // "CREATE SETTINGS FILE"
    QAction *mnuIniChart = nullptr;           // "INITIALIZE CHART"

    // ----- Handlers, by the subsystem that defines them ----------------------
    // Hidden items and submenu titles raise no command.

    // Port control, modes and watchdog: frmMainLink.cpp.
    void mnuSenseTemperature_Click();
    void tmrCheckTransmission_Timer();
    void SetWatchdogRunning(bool running) override;
    void SetSensingMenusEnabled(bool enabled);
    // The status window scanning until the first character comes, and the
    // silence counted from now: the start of a run, and its start again
    // once a lost device is back.
    frmSystStatus &ScanForThermometer();

    // Receive state machine (IR_Comm's receive event): frmMainReceive.cpp.
    void IR_Comm_OnComm();
    // The open port failed (unplugged adapter), for the system's reason: the
    // run ends with a message, or, sensing with RECONNECT AUTOMATICALLY on,
    // waits for the device.
    void IR_Comm_DeviceError(const QString &reason);
    // Sensing, or a download receiving: a run the port's silence or loss ends.
    bool RunUnderWay() const;
    void WaitForLostDevice();
    // The lost device is open again: the run goes on.
    void IR_Comm_Reconnected();
    // The main window's part of the wait: the device waited for, or the
    // normal sensing display for an empty name.
    void ShowDeviceWait(const QString &device);
    // What the receiving side reads of the window.
    bool Sensing() const override;
    bool Downloading() const override;
    bool StripChartChecked() const override;
    bool AutoCompressedChecked() const override;
    bool AutoScaleYChecked() const override;
    QString IntervalCaption() const override;
    void SetIntervalCaption(const QString &caption) override;
    QString UnitsCaption() const override;
    std::vector<std::pair<QString, QString>> ParameterPanel() const override;

    // Live readout, parameter panel and alarm beep: frmMainReadout.cpp.
    void tmrBeep_Timer();
    void ConvertParameterValues() override;
    void ShowParameters() override;
    void ClearParameterLabels();
    void ShowReadout(int16_t temp, const AlarmLimits &limits) override;

    // Text files, Notepad viewing and spreadsheet export: frmMainFiles.cpp.
    void mnuLoadFile_Click();
    void mnuNewAcquiredDataPoints_Click();
    void mnuCreateExcelFile_Click();
    CommonDialog &FileDialog() override;

    // Chart views and commands: frmMainChart.cpp.
    void BuildChart();
    void mnuRefreshChart_Click();
    void mnuAutoScaleYAxis_Click();
    void mnuDispLimits_Click();
    void mnuShowAllPts_Click();
    void mnuCopyChart_Click();
    void cmdResetChart_Click();
    // The chart engine's view of this window (its ChartHost).
    class ChartHostPart;

    // Plot files: frmMainPlotFiles.cpp.
    void mnuSavePlotToFile_Click();
    void mnuLoadPlotFile_Click();

    // Cursor and marker readout, and the chart's mouse handling: frmMainCursor.cpp.
    bool CursorOn() const override;
    void TempChart_GotFocus();
    void TempChart_LostFocus();
    void TempChart_DblClick();
    // button and shift as the chart reports them; x and y in twips from the chart's corner.
    void TempChart_MouseDown(int button, int shift, float x, float y);
    void TempChart_MouseMove(int button, int shift, float x, float y);
    void TempChart_MouseUp(int button, int shift, float x, float y);
    // The drag zoom's notifications.
    void TempChart_ModifyStart();
    void TempChart_ModifyProgress();
    void TempChart_ModifyEnd();
    // Routes TempChart's mouse, focus and zoom events to their handlers.
    void ConnectTempChartEvents();
    // cmdMarkers' background while the cursor is off, given back when it is switched off.
    QColor cmdMarkersOffColor;

    // Chart parameters dialog: frmMainGraphSettings.cpp.
    void mnuChartParameters_Click();

    // Auxiliary windows (program parameters, manual, about): frmMainAuxiliary.cpp.
    void mnuSystemSetup_Click();
    void mnuOnlineManual_Click();
    void mnuAbout_Click();

    // Leaving the program: frmMain.cpp. EXIT PROGRAM, E&XIT, Esc and the
    // close box all close the window, and closing runs ShutDownProgram;
    // during a run, once the user has agreed to end it (the run is stopped
    // as STOP stops it, with its offer to save the plot).
    void mnuExit_Click();
    void cmdExit_Click();
    bool UserAgreesToEndTheRun();

    void BuildControls();
    void BuildReadoutPanel();
    void BuildMenus();
    void ConnectCommands();
    void CentreOnScreen();

    QVBoxLayout *chartLayout_ = nullptr;
    // The receiver of TempChart's events. As a member it goes before the
    // window's own teardown, so no chart event reaches a half-destroyed window.
    QObject tempChartEvents_;
    QPointer<QWidget> chart_;
    bool shuttingDown_ = false;
    MainReceiveLink *receiveLink_ = nullptr; // a child, created on first use
};

// The single main window, made on first use. MainWindow.Exists() is true
// while it exists; MainWindow.Destroy() deletes it, and the next use makes a
// fresh one (tests).
extern WindowSlot<frmMain> MainWindow;
