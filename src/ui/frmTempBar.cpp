// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature bar window: the bar TempBar1 and its CONFIGURE command.
#include "ui/frmTempBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

#include "platform/Desktop.h"
#include "platform/Failure.h"
#include "platform/Globals.h"
#include "platform/NumberRules.h"
#include "platform/widgets/DialogOwner.h"
#include "platform/widgets/FixedSizeFrame.h"
#include "platform/widgets/TitleWidth.h"
#include "settings/SettingsEntries.h"
#include "tempbar/TempBar.h"
#include "ui/ControlColors.h"
#include "ui/EscapeKey.h"
#include "ui/MenuLetters.h"
#include "ui/WindowPlacement.h"
#include "ui/frmTempBarSettings.h"

namespace {

const QColor WindowGrey{192, 192, 192};

// The bar's range and limits are whole 16-bit numbers; one that does not fit
// is a failure that ends the set-up.
int16_t WholeEntry(SettingsEntry entry)
{
    return NumberRules::ToInt16(Settings::Whole(entry));
}

} // namespace

// The settings dialog belongs to this window and edits its bar.
WindowSlot<frmTempBarSettings> TempBarSettingsWindow([] {
    frmTempBar &bar = TempBarWindow();
    return new frmTempBarSettings(&bar, bar);
});

frmTempBar::frmTempBar(QWidget *owner, TempBarOwner &commands)
    // A tool window: the desktop keeps it in front of the main window, its owner.
    : QMainWindow(owner, Qt::Tool), TempBar1(new TempBar(this)),
      mnuConfigure(new QAction(QStringLiteral("&CONFIGURE"), this)), commands_(commands)
{
    TempBarWindow.Attach(this);
    setObjectName(QStringLiteral("frmTempBar"));
    setWindowTitle(QStringLiteral("TEMP BAR"));
    SetBackColor(this, WindowGrey);

    TempBar1->setObjectName(QStringLiteral("TempBar1"));
    setCentralWidget(TempBar1);
    // Wide enough for the window manager to show the whole title.
    TempBar1->setMinimumWidth(WidthForTitle(this, windowTitle()));

    mnuConfigure->setObjectName(QStringLiteral("mnuConfigure"));
    menuBar()->addAction(mnuConfigure);
    // The menu bar on the window's grey, with captions that read on it.
    SetBackColor(menuBar(), WindowGrey);
    connect(mnuConfigure, &QAction::triggered, this, &frmTempBar::mnuConfigure_Click);
    // Alt+C is CONFIGURE here, not the main window's CHART.
    KeepMenuLettersInWindow(menuBar());

    // Fixed single border: the window keeps the bar's own size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    GiveFixedSizeFrame(this);
    CloseOnEscape(this);
    GiveFocusBackOnClose(this);
}

bool frmTempBar::IsLoaded() const
{
    return TempBarWindow.IsLoaded(this);
}

void frmTempBar::Load()
{
    if (IsLoaded())
        return;
    TempBarWindow.SetLoaded(this, true);
    Form_Load();
}

void frmTempBar::Unload()
{
    if (!IsLoaded())
        return;
    TempBarWindow.SetLoaded(this, false);
    Form_Unload();
    hide();
}

void frmTempBar::ShowWindow()
{
    Load();
    ShowInFront(this);
}

void frmTempBar::Refresh()
{
    TempBar1->repaint();
    repaint();
}

void frmTempBar::SetTemp(int16_t temp)
{
    TempBar1->SetTemp(temp);
}

void frmTempBar::ClearTemp()
{
    TempBar1->ClearTemp();
}

void frmTempBar::SetUnitsDegF()
{
    TempBar1->SetUnitsDegF();
}

void frmTempBar::SetUnitsDegC()
{
    TempBar1->SetUnitsDegC();
}

TempBar &frmTempBar::Bar()
{
    return *TempBar1;
}

void frmTempBar::Form_Load()
{
    PlaceToolWindow(this, ChartCorner::TopRight);
    // A range the bar cannot hold (a damaged settings file) ends the set-up
    // where it fails; the bar keeps what it took before.
    try {
        TempBar1->ClearTemp();
        TempBar1->SetProjPath(Globals::ProjectPath);
        TempBar1->SetMaxTemp(WholeEntry(SettingsEntry::BarMax));
        TempBar1->SetMinTemp(WholeEntry(SettingsEntry::BarMin));
        TempBar1->SetHighLimit(WholeEntry(SettingsEntry::HighAlarm));
        TempBar1->SetLowLimit(WholeEntry(SettingsEntry::LowAlarm));
        TempBar1->EnableAlarmLimits(Settings::Flag(SettingsEntry::AlarmIndicators));
    } catch (const Failure &) {
    }
}

void frmTempBar::Form_Unload()
{
    // Closed by the user: the TEMP BAR command unchecks the menu item and
    // clears the flag. Closed by that command, the flag is already off.
    if (Globals::TempBarWindowOpen)
        commands_.mnuViewTempBar_Click();
}

void frmTempBar::mnuConfigure_Click()
{
    TempBarSettingsWindow().ShowModal();
}

void frmTempBar::closeEvent(QCloseEvent *event)
{
    Unload();
    event->accept();
}
