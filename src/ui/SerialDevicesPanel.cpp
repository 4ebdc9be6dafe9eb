// SPDX-License-Identifier: GPL-3.0-or-later
// The serial devices present, in PROGRAM PARAMETERS: pointing COM 1 or COM 2
// at a device by the name that keeps meaning it after re-plugging.
#include "ui/SerialDevicesPanel.h"

#include <algorithm>

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include "link/LinkMessages.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"
#include "ui/ColumnWidths.h"
#include "ui/DesignNames.h"

namespace {

// Shows serial devices as rows of a list and links a COM port to the selected one. The list starts
// empty; Refresh or ShowDevices fills it and keeps the same devices in devices_, in row order, so
// a row's index finds its device. UseSelectedFor relies on that match, writes the link and emits
// PortLinked. FitColumns shares out the width after each filling and whenever the list's viewport
// is resized.
enum Column { DeviceColumn, StableNameColumn, DescriptionColumn, ManufacturerColumn, UsbIdColumn, SerialColumn };

const QString NoDeviceChosenText = QStringLiteral("NO SERIAL DEVICE IS CHOSEN IN THE LIST.");

QPushButton *PlainButton(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    // Enter in the window must not repoint a port by itself.
    button->setAutoDefault(false);
    return button;
}

} // namespace

SerialDevicesPanel::SerialDevicesPanel(QWidget *parent) : QGroupBox(QStringLiteral("SERIAL DEVICES"), parent)
{
    lstSerialDevices = new QTreeWidget(this);
    lstSerialDevices->setRootIsDecorated(false);
    // The captions stand in the order of the Column values, which ShowDevices uses to place the
    // texts; a new column needs both changed together.
    lstSerialDevices->setHeaderLabels({QStringLiteral("DEVICE"), QStringLiteral("STABLE NAME"),
                                       QStringLiteral("DESCRIPTION"), QStringLiteral("MANUFACTURER"),
                                       QStringLiteral("USB ID"), QStringLiteral("SERIAL NUMBER")});
    // The columns share the list's width rather than run past it; a stable
    // name cut short keeps its start and its distinctive end.
    lstSerialDevices->header()->setStretchLastSection(false);
    lstSerialDevices->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstSerialDevices->setTextElideMode(Qt::ElideMiddle);
    for (int column = 0; column < lstSerialDevices->columnCount(); ++column)
        lstSerialDevices->headerItem()->setToolTip(column, lstSerialDevices->headerItem()->text(column));
    // The viewport is watched rather than the list, because its width also changes when the
    // vertical scroll bar comes or goes.
    lstSerialDevices->viewport()->installEventFilter(this);
    // Room for every caption whole, also beside a vertical scroll bar; the
    // device texts shorten instead.
    int captions = 2 * lstSerialDevices->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < lstSerialDevices->columnCount(); ++column)
        captions += lstSerialDevices->header()->sectionSizeHint(column);
    // With a frame of 1 pixel, a scroll bar of 16 and six captions of 80 each, this is 2 + 16 +
    // 480 = 498.
    lstSerialDevices->setMinimumWidth(captions);
    lstSerialDevices->setAccessibleName(QStringLiteral("SERIAL DEVICES"));
    cmdUseForCom1 = PlainButton(QStringLiteral("USE FOR COM 1"), this);
    cmdUseForCom2 = PlainButton(QStringLiteral("USE FOR COM 2"), this);
    cmdRefreshDevices = PlainButton(QStringLiteral("REFRESH"), this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(lstSerialDevices, 0, 0, 1, 3);
    layout->addWidget(cmdUseForCom1, 1, 0);
    layout->addWidget(cmdUseForCom2, 1, 1);
    layout->addWidget(cmdRefreshDevices, 1, 2);

    SetDesignNames({
        {lstSerialDevices, "lstSerialDevices"},
        {cmdUseForCom1, "cmdUseForCom1"},
        {cmdUseForCom2, "cmdUseForCom2"},
        {cmdRefreshDevices, "cmdRefreshDevices"},
    });

    connect(cmdUseForCom1, &QPushButton::clicked, this, [this] { UseSelectedFor(1); });
    connect(cmdUseForCom2, &QPushButton::clicked, this, [this] { UseSelectedFor(2); });
    connect(cmdRefreshDevices, &QPushButton::clicked, this, &SerialDevicesPanel::Refresh);
}

void SerialDevicesPanel::Refresh()
{
    ShowDevices(PresentSerialDevices());
}

void SerialDevicesPanel::ShowDevices(const std::vector<SerialDevice> &devices)
{
    // Replaced together with the rows and in the same order; sorting or filtering only one of the
    // two would link the wrong device.
    devices_ = devices;
    // The old selection goes with the rows, so a refresh does not keep the user's choice.
    lstSerialDevices->clear();
    for (const SerialDevice &device : devices_) {
        auto *row = new QTreeWidgetItem(lstSerialDevices);
        row->setText(DeviceColumn, device.device);
        row->setText(StableNameColumn, device.stableName);
        row->setText(DescriptionColumn, device.description);
        row->setText(ManufacturerColumn, device.manufacturer);
        row->setText(UsbIdColumn, device.usbId);
        row->setText(SerialColumn, device.serialNumber);
        for (int column = 0; column < row->columnCount(); ++column)
            row->setToolTip(column, row->text(column));
    }
    // Runs after the rows are in, since the widths are measured from their texts.
    FitColumns();
    // The first device is preselected, so the USE buttons act on it unless another row is picked.
    // An empty list leaves nothing selected, which UseSelectedFor reports.
    if (!devices_.empty())
        lstSerialDevices->setCurrentItem(lstSerialDevices->topLevelItem(0));
}

bool SerialDevicesPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstSerialDevices->viewport() && event->type() == QEvent::Resize)
        FitColumns();
    // The resize is only observed, not consumed, so the list still handles it itself.
    return QGroupBox::eventFilter(watched, event);
}

void SerialDevicesPanel::FitColumns()
{
    QHeaderView *header = lstSerialDevices->header();
    const QAbstractItemView *view = lstSerialDevices; // where the column's want is public
    std::vector<int> wanted;
    // A column wants the wider of its contents and its caption: contents of 180 pixels under a
    // caption of 90 ask for 180, and an empty list asks for the captions alone.
    for (int column = 0; column < header->count(); ++column)
        wanted.push_back(std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column)));
    // The result is indexed by column below, so it must hold one width for each entry of wanted.
    const std::vector<int> widths = FitColumnWidths(wanted, lstSerialDevices->viewport()->width());
    for (int column = 0; column < header->count(); ++column)
        header->resizeSection(column, widths[static_cast<size_t>(column)]);
}

void SerialDevicesPanel::UseSelectedFor(int portNumber)
{
    // The buttons stay enabled with nothing to choose, so the window's
    // controls are the same on every machine; the click then says why.
    const QList<QTreeWidgetItem *> selected = lstSerialDevices->selectedItems();
    const int row = selected.isEmpty() ? -1 : lstSerialDevices->indexOfTopLevelItem(selected.front());
    // No selection gives row -1 and stops here; the upper bound keeps the index into devices_
    // valid.
    if (row < 0 || row >= static_cast<int>(devices_.size())) {
        MsgBox(NoDeviceChosenText, MsgStyle::Exclamation, LinkMessages::PortOpenFailedTitle);
        return;
    }
    QString error;
    // The target comes from the stored device, not from the row's displayed text.
    if (!LinkComPort(portNumber, Globals::ProjectPath, devices_[static_cast<size_t>(row)].LinkTarget(), &error)) {
        MsgBox(error, MsgStyle::Exclamation, LinkMessages::PortOpenFailedTitle);
        return;
    }
    // Reached only once the link is written, so listeners never hear of a failed attempt.
    emit PortLinked(portNumber);
}
