// SPDX-License-Identifier: GPL-3.0-or-later
// "IR-SYSTEM STATUS": the small tool window that holds the link's status picture.
#include "ui/frmSystStatus.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/Globals.h"
#include "ui/IRSystem.h"
#include "ui/WindowPlacement.h"
#include "ui/frmMain.h"

namespace {
QPointer<frmSystStatus> statusWindowInstance;
}

frmSystStatus &frmSystStatus::Instance()
{
    if (!statusWindowInstance)
        statusWindowInstance = new frmSystStatus(&MainWindow());
    return *statusWindowInstance;
}

bool frmSystStatus::Exists()
{
    return !statusWindowInstance.isNull();
}

frmSystStatus::frmSystStatus(QWidget *owner) : QDialog(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("frmSystStatus"));
    setWindowTitle(QStringLiteral("IR-SYSTEM STATUS"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

frmSystStatus::~frmSystStatus()
{
    if (loaded_)
        Globals::SystemStatusWindowOpen = false;
}

void frmSystStatus::ShowWindow()
{
    if (!loaded_)
        Form_Load();
    if (!isVisible())
        PlaceToolWindow(this, ChartCorner::Centre);
    show();
}

void frmSystStatus::CloseWindow()
{
    if (loaded_)
        Form_Unload();
    hide();
}

void frmSystStatus::Form_Load()
{
    // Every load starts with a new picture: idle, sweep at its start.
    delete IRSystem1;
    IRSystem1 = new IRSystem(this);
    layout()->addWidget(IRSystem1);
    adjustSize();
    loaded_ = true;
    Globals::SystemStatusWindowOpen = true;
}

void frmSystStatus::Form_Unload()
{
    if (IRSystem1)
        IRSystem1->tmrIRGraphics->stop();
    loaded_ = false;
    Globals::SystemStatusWindowOpen = false;
}

void frmSystStatus::closeEvent(QCloseEvent *event)
{
    if (loaded_)
        Form_Unload();
    event->accept();
}
