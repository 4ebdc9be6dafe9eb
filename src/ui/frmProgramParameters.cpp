// SPDX-License-Identifier: GPL-3.0-or-later
// The window "PROGRAM PARAMETERS": the serial port choice and a few facts
// about the computer.
#include "ui/frmProgramParameters.h"

#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "link/PortControl.h"
#include "platform/Globals.h"
#include "platform/SerialPort.h"
#include "platform/SystemInfo.h"
#include "platform/widgets/DialogOwner.h"
#include "settings/ProgramOptions.h"
#include "ui/BrokerPanel.h"
#include "ui/DesignNames.h"
#include "ui/ElidedLabel.h"
#include "ui/EscapeKey.h"
#include "ui/OptionNotSaved.h"
#include "ui/SerialDevicesPanel.h"
#include "ui/SystemMemory.h"
#include "ui/TabOrder.h"
#include "ui/WindowPlacement.h"

// Builds the window that picks the serial port and reports the computer's processor and memory,
// and fits it to the screen. The constructor makes the controls without values; the first showing,
// and the first after each close, runs Form_Load, which fills them and selects the port in use.
// That selection goes through comCommPort_Click, the same path as a user's choice, so loading also
// hands the port to the serial control. Globals::CommPortNumber carries the choice from one
// showing to the next.
QString PortDeviceText(int portNumber, const QString &folder)
{
    const QString device = ResolveComPortDevice(portNumber, folder);
    // The device goes in last, so a percent sign in its path is not taken for a placeholder. With
    // port 1 and an existing /dev/ttyS0 the result is "COM 1 = /dev/ttyS0" with nothing added. The
    // link test below comes before the existence test, so a link to a missing device reads "not
    // connected".
    QString text = QStringLiteral("COM %1 = %2").arg(portNumber).arg(device);
    if (ComPortLinkPointsNowhere(portNumber, folder))
        text += QStringLiteral(" - not connected");
    else if (!QFileInfo::exists(device))
        text += QStringLiteral(" (not present)");
    return text;
}

// The port may be null, or be destroyed before this window: port_ is a QPointer and is tested
// before use.
frmProgramParameters::frmProgramParameters(QWidget *owner, SerialPort *port) : QDialog(owner), port_(port)
{
    ProgramParametersWindow.Attach(this);
    setWindowTitle(QStringLiteral("PROGRAM PARAMETERS"));
    setWindowModality(Qt::WindowModal);

    fraCommunications = new QGroupBox(QStringLiteral("COMMUNICATIONS"), this);
    lblCommPort = new QLabel(QStringLiteral("COMM PORT"), fraCommunications);
    comCommPort = new QComboBox(fraCommunications);
    // The order and the texts both matter: Form_Load picks entry 1 for port 2 and entry 0
    // otherwise, while comCommPort_Click compares the texts.
    comCommPort->addItems({QStringLiteral("COM 1"), QStringLiteral("COM 2")});
    // Nothing selected until the load selects the port in use, so that the
    // selection always counts as a choice.
    comCommPort->setCurrentIndex(-1);
    lblCommPort->setBuddy(comCommPort);
    // A long device name is shortened in its column, never moving the list.
    lblDeviceCom1 = new ElidedLabel(fraCommunications);
    lblDeviceCom2 = new ElidedLabel(fraCommunications);
    lblCommPort->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    comCommPort->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *comms = new QGridLayout(fraCommunications);
    comms->addWidget(lblCommPort, 0, 0);
    comms->addWidget(comCommPort, 0, 1);
    comms->addWidget(lblDeviceCom1, 0, 2);
    comms->addWidget(lblDeviceCom2, 1, 2);
    // Spare width goes to the device column alone; the caption and the list keep their size.
    comms->setColumnStretch(2, 1);
    chkReconnectAutomatically = new QCheckBox(QStringLiteral("RECONNECT AUTOMATICALLY"), fraCommunications);
    comms->addWidget(chkReconnectAutomatically, 2, 0, 1, 3);
    fraSerialDevices = new SerialDevicesPanel(this);
    connect(fraSerialDevices, &SerialDevicesPanel::PortLinked, this, &frmProgramParameters::ShowPortDevices);

    fraPcParameters = new QGroupBox(QStringLiteral("PC PARAMETERS"), this);
    lblProcessorCaption = new QLabel(QStringLiteral("PROCESSOR"), fraPcParameters);
    lblProcessor = new QLabel(fraPcParameters);
    lblRamSizeCaption = new QLabel(QStringLiteral("RAM SIZE"), fraPcParameters);
    lblRamSize = new QLabel(fraPcParameters);
    lblAvailiableRamCaption = new QLabel(QStringLiteral("CURRENT AVAILIABLE RAM"), fraPcParameters);
    lblAvailiableRam = new QLabel(fraPcParameters);
    lblProcessorCaption->setBuddy(lblProcessor);
    lblRamSizeCaption->setBuddy(lblRamSize);
    lblAvailiableRamCaption->setBuddy(lblAvailiableRam);
    auto *pc = new QGridLayout(fraPcParameters);
    pc->addWidget(lblProcessorCaption, 0, 0);
    pc->addWidget(lblProcessor, 0, 1);
    pc->addWidget(lblRamSizeCaption, 1, 0);
    pc->addWidget(lblRamSize, 1, 1);
    pc->addWidget(lblAvailiableRamCaption, 2, 0);
    pc->addWidget(lblAvailiableRam, 2, 1);

    // Publishing the readings to an MQTT broker.
    fraBroker = new BrokerPanel(this);

    // Read down the first column, then the second: the same order whether
    // the columns stand side by side or one above the other.
    auto *groups = new QWidget;
    columns_ = new QBoxLayout(QBoxLayout::LeftToRight, groups);
    auto *first = new QVBoxLayout;
    first->addWidget(fraCommunications);
    // Makes the journal controls too, which must exist before Form_Load calls
    // LoadRunRecordOptions.
    first->addWidget(BuildRunRecordsGroup());
    first->addWidget(fraSerialDevices);
    first->addStretch();
    auto *second = new QVBoxLayout;
    second->addWidget(fraBroker);
    second->addWidget(fraPcParameters);
    second->addStretch();
    columns_->addLayout(first, 1);
    columns_->addLayout(second, 1);
    scrParameters = new QScrollArea(this);
    scrParameters->setFrameShape(QFrame::NoFrame);
    scrParameters->setWidgetResizable(true);
    // Tab goes from control to control, each scrolled into view as it takes the focus.
    scrParameters->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes ownership of groups, which was made without a parent. Its layout has
    // to be in place before this call.
    scrParameters->setWidget(groups);
    auto *layout = new QVBoxLayout(this);
    // FitWithin sizes the window from the groups alone, so a margin here would take room from them
    // and bring up scroll bars.
    layout->setContentsMargins(QMargins());
    layout->addWidget(scrParameters);
    OrderTabsAsLaidOut(groups);
    CloseOnEscape(this);
    GiveFocusBackOnClose(this);

    SetDesignNames({
        {fraCommunications, "fraCommunications"},
        {lblCommPort, "lblCommPort"},
        {comCommPort, "comCommPort"},
        {lblDeviceCom1, "lblDeviceCom1"},
        {lblDeviceCom2, "lblDeviceCom2"},
        {fraSerialDevices, "fraSerialDevices"},
        {fraBroker, "fraBroker"},
        {chkReconnectAutomatically, "chkReconnectAutomatically"},
        {fraPcParameters, "fraPcParameters"},
        {lblProcessorCaption, "lblProcessorCaption"},
        {lblProcessor, "lblProcessor"},
        {lblRamSizeCaption, "lblRamSizeCaption"},
        {lblRamSize, "lblRamSize"},
        {lblAvailiableRamCaption, "lblAvailiableRamCaption"},
        {lblAvailiableRam, "lblAvailiableRam"},
        {scrParameters, "scrParameters"},
    });

    // Connected only after the list is filled: adding the first entry selects it, which would run
    // the handler and overwrite the port in use with COM 1.
    connect(comCommPort, &QComboBox::currentIndexChanged, this, &frmProgramParameters::comCommPort_Click);
    connect(chkReconnectAutomatically, &QCheckBox::toggled, this,
            &frmProgramParameters::chkReconnectAutomatically_Click);
    FitToScreen();
}

void frmProgramParameters::FitToScreen()
{
    // The owner's window decides the screen, since this one may not have been shown yet. If no
    // screen is found at all, the size is left as it is.
    const QWidget *shownBeside = parentWidget() ? parentWidget()->window() : this;
    const QScreen *shownOn = shownBeside->screen() ? shownBeside->screen() : QGuiApplication::primaryScreen();
    if (shownOn)
        FitWithin(shownOn->availableGeometry());
}

// Works on the inside size: an area of 800 by 600 with a frame of 4 left, right and below and 30
// above leaves room for 792 by 566. Groups 1000 wide side by side are then stacked; if that gives
// 520 by 900, a bar 16 wide makes it 536, and the window becomes 536 by 566.
void frmProgramParameters::FitWithin(const QRect &available)
{
    const QMargins frame = FrameMargins(this);
    const QSize room = available.size().shrunkBy(frame);
    QWidget *groups = scrParameters->widget();
    // Side by side where that fits across the screen, else one above the other.
    columns_->setDirection(QBoxLayout::LeftToRight);
    // Measured side by side first, whatever the last call left, so a wider area brings the two
    // columns back.
    columns_->activate();
    if (groups->sizeHint().width() > room.width())
        columns_->setDirection(QBoxLayout::TopToBottom);
    columns_->activate();
    QSize wanted = groups->sizeHint();
    // Cut short one way, the window makes room for the scroll bar the other way.
    const int bar = scrParameters->verticalScrollBar()->sizeHint().width();
    if (wanted.height() > room.height())
        wanted.rwidth() += bar;
    // Tested after the vertical bar is added, since that bar alone can make the width too large:
    // 790 fits in 792, but 806 does not.
    if (wanted.width() > room.width())
        wanted.rheight() += scrParameters->horizontalScrollBar()->sizeHint().height();
    // Kept within the area: moved up or left as far as it runs past it.
    const QRect placed = OnScreen(QRect(geometry().topLeft(), wanted.boundedTo(room)).marginsAdded(frame), available);
    // setGeometry takes the area without the frame, so the frame added for placing comes off
    // again.
    setGeometry(placed.marginsRemoved(frame));
}

frmProgramParameters::~frmProgramParameters() = default;

void frmProgramParameters::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored;
    // they must not reload the controls.
    if (!ProgramParametersWindow.IsLoaded(this) && !event->spontaneous()) {
        // Set before the load, so a show event arriving during it cannot start a second one.
        ProgramParametersWindow.SetLoaded(this, true);
        Form_Load();
    }
}

void frmProgramParameters::closeEvent(QCloseEvent *event)
{
    // Closed, the window is unloaded: the next showing loads it afresh.
    ProgramParametersWindow.SetLoaded(this, false);
    // Unblocked, clearing the list would run comCommPort_Click during the close and select the
    // current port again. The cleared list makes the next load's selection a real change.
    comCommPort->blockSignals(true);
    comCommPort->setCurrentIndex(-1);
    comCommPort->blockSignals(false);
    event->accept();
}

void frmProgramParameters::Form_Load()
{
    const SystemInfoService &machine = CurrentSystemInfo();
    // Read once, so both memory figures come from the same moment; they do not change while the
    // window stays open.
    const MemoryStatus memory = machine.Memory();
    lblProcessor->setText(QString::number(machine.ProcessorType()));
    lblRamSize->setText(SystemMemory::MegabyteLabel(memory.totalPhysical));
    lblAvailiableRam->setText(SystemMemory::MegabyteLabel(memory.availablePhysical));
    ShowPortDevices();
    fraSerialDevices->Refresh();
    // Showing the option as it is changes nothing, so it writes nothing.
    chkReconnectAutomatically->blockSignals(true);
    chkReconnectAutomatically->setChecked(ProgramOptions::ReconnectAutomatically());
    chkReconnectAutomatically->blockSignals(false);
    fraBroker->ShowOptions();
    LoadRunRecordOptions();

    // Any number but 2 selects COM 1. With 0, entry 0 is selected, the handler runs and the number
    // becomes 1.
    const int wanted = Globals::CommPortNumber == 2 ? 1 : 0;
    // setCurrentIndex sends no signal when the entry stays the same, so the handler is called
    // directly.
    if (comCommPort->currentIndex() == wanted)
        comCommPort_Click(); // the same entry again still counts as a choice
    else
        comCommPort->setCurrentIndex(wanted);
}

// With nothing selected the text matches neither entry and the number stays as it was.
void frmProgramParameters::comCommPort_Click()
{
    const QString choice = comCommPort->currentText();
    if (choice == QLatin1String("COM 1"))
        Globals::CommPortNumber = 1;
    else if (choice == QLatin1String("COM 2"))
        Globals::CommPortNumber = 2;
    // Without a serial control the choice is still kept in Globals.
    if (Globals::CommPortNumber != 0 && port_)
        SetCommPort(*port_, Globals::CommPortNumber);
    ShowPortDevices();
}

// Both labels are read anew whichever port is selected, because a link made in the devices panel
// can change either one.
void frmProgramParameters::ShowPortDevices()
{
    for (const auto &[label, portNumber] : {std::pair{lblDeviceCom1, 1}, std::pair{lblDeviceCom2, 2}}) {
        label->setText(PortDeviceText(portNumber, Globals::ProjectPath));
        label->setToolTip(label->text()); // whole, where the label shortens it
    }
}

// If saving fails, the user is told and the box stays as clicked.
void frmProgramParameters::chkReconnectAutomatically_Click()
{
    QString error;
    if (!ProgramOptions::SetReconnectAutomatically(chkReconnectAutomatically->isChecked(), &error))
        TellOptionNotSaved(error);
}
