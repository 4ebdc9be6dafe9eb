// SPDX-License-Identifier: GPL-3.0-or-later
// "IR-SYSTEM STATUS": the small tool window that holds the link's status picture.
#include "ui/frmSystStatus.h"

#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/widgets/DialogOwner.h"
#include "ui/EscapeKey.h"
#include "ui/IRSystem.h"
#include "ui/WindowPlacement.h"

// Wraps one IRSystem picture in a tool window and passes the scan, idle and wait calls on to it.
// Loaded and visible are separate states: ShowWindow loads before it shows, and CloseWindow
// unloads before it hides. Loading builds the picture and sets the loaded mark in
// SystStatusWindow; unloading stops the picture's timer and clears that mark. Before the first
// load there is no picture, so the passed-on calls skip it; after an unload the stopped picture
// stays until the next load replaces it.
frmSystStatus::frmSystStatus(QWidget *owner) : QDialog(owner, Qt::Tool)
{
    SystStatusWindow.Attach(this);
    setObjectName(QStringLiteral("frmSystStatus"));
    setWindowTitle(QStringLiteral("IR-SYSTEM STATUS"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CloseOnEscape(this);
    GiveFocusBackOnClose(this);
}

frmSystStatus::~frmSystStatus() = default;

bool frmSystStatus::IsLoaded() const
{
    return SystStatusWindow.IsLoaded(this);
}

void frmSystStatus::ShowWindow()
{
    if (!IsLoaded())
        Form_Load();
    // A window already on screen stays where the user has moved it.
    if (!isVisible())
        PlaceToolWindow(this, ChartCorner::Centre);
    show();
}

void frmSystStatus::CloseWindow()
{
    if (IsLoaded())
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
    SystStatusWindow.SetLoaded(this, true);
}

void frmSystStatus::Form_Unload()
{
    // The picture outlives the unload, so its timer has to be stopped here.
    if (IRSystem1)
        IRSystem1->tmrIRGraphics->stop();
    SystStatusWindow.SetLoaded(this, false);
}

void frmSystStatus::ScanForIrSystem()
{
    if (IRSystem1)
        IRSystem1->ScanForIrSystem();
}

void frmSystStatus::SetToIdle()
{
    if (IRSystem1)
        IRSystem1->SetToIdle();
}

void frmSystStatus::WaitForDevice(const QString &device)
{
    if (IRSystem1)
        IRSystem1->WaitForDevice(device);
    adjustSize();
}

void frmSystStatus::closeEvent(QCloseEvent *event)
{
    if (IsLoaded())
        Form_Unload();
    event->accept();
}
