// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: construction, the chart's place, leaving, and the single instance.
#include "ui/frmMain.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QFrame>

#include "link/LinkMessages.h"
#include "link/ReconnectWait.h"
#include "platform/Desktop.h"
#include "platform/MsgBox.h"
#include "platform/SerialPort.h"
#include "ui/CommandBinding.h"
#include "ui/ControlColors.h"
#include "ui/EscapeKey.h"
#include "ui/ProgramIcon.h"
#include "ui/TabOrder.h"

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    MainWindow.Attach(this);
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProgramTitle);
    setWindowIcon(ProgramIcon());

    IR_Comm = new SerialPort(this);
    IR_Comm->setObjectName(QStringLiteral("IR_Comm"));
    deviceWait_ = new ReconnectWait(*IR_Comm, this);
    deviceWait_->setObjectName(QStringLiteral("deviceWait"));
    CommDiag1.Owner = this;

    BuildControls();
    BuildMenus();
    BuildChart();
    ConnectCommands();
    CentreOnScreen();
    CloseOnEscape(this);
}

frmMain::~frmMain() = default;

void frmMain::SetChartWidget(QWidget *chart)
{
    if (chart == chart_)
        return;
    delete chart_;
    chart_ = chart;
    if (chart_) {
        chart_->setParent(chartHost);
        chartLayout_->addWidget(chart_, 1);
        // The chart fills its place; the ring goes on the frame around it.
        ShowFocusAround(chart_, Frame3);
        chart_->show();
        // The first focus: a stray Space or Enter on the chart does nothing,
        // where on EXIT PROGRAM it would end the program.
        chart_->setFocus(Qt::OtherFocusReason);
    }
    // The chart takes its turn between EXIT PROGRAM and the buttons below it.
    OrderTabsAsLaidOut(centralWidget());
}

QWidget *frmMain::ChartWidget() const
{
    return chart_;
}

void frmMain::CentreOnScreen()
{
    const QSize design(TwipsToPixelsX(12000), TwipsToPixelsY(8400));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        setMinimumSize(MainWindowMinimumSize(available.size(), design));
        const QSize size = MainWindowOpeningSize(available.size(), design);
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available));
    } else {
        setMinimumSize(design);
        resize(design);
    }
}

ToolWindowSurroundings frmMain::SurroundingsOfToolWindows() const
{
    auto global = [](const QWidget *widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    ToolWindowSurroundings around;
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    around.screen = shownOn ? shownOn->availableGeometry() : frameGeometry();
    around.owner = geometry().marginsAdded(FrameMargins(this));
    around.chart = global(chartHost);
    // The title bar with the menu bar, the readout panel and EXIT PROGRAM.
    QRect heading = global(menuBar());
    heading.setTop(around.owner.top());
    around.keepVisible = {heading, global(Frame2), global(cmdExit)};
    return around;
}

void frmMain::mnuExit_Click()
{
    close();
}

void frmMain::cmdExit_Click()
{
    close();
}

bool frmMain::UserAgreesToEndTheRun()
{
    // The end of the desktop session is not the user at the window: it saves and ends.
    if (!RunUnderWay() || (qGuiApp && qGuiApp->isSavingSession()))
        return true;
    if (MsgBox(LinkMessages::StopLoggingAndExitText, MsgStyle::YesNo + MsgStyle::Question + MsgStyle::DefaultButton2,
               LinkMessages::StopLoggingAndExitTitle) != MsgAnswer::Yes)
        return false;
    // The run may have ended while the question was open.
    if (RunUnderWay())
        mnuStop_Click();
    return true;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The shutdown may itself close the window; it runs once per close.
    if (ShutDownProgram && !shuttingDown_) {
        shuttingDown_ = true;
        if (!UserAgreesToEndTheRun()) {
            shuttingDown_ = false;
            event->ignore();
            return;
        }
        RunCommand(ShutDownProgram);
        shuttingDown_ = false;
    }
    event->accept();
}

// A top-level window: it has no parent and lives until the program ends.
WindowSlot<frmMain> MainWindow([] { return new frmMain; });
