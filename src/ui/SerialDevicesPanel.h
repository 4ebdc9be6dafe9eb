// SPDX-License-Identifier: GPL-3.0-or-later
// The serial devices present, in PROGRAM PARAMETERS: pointing COM 1 or COM 2
// at a device by the name that keeps meaning it after re-plugging.
#pragma once

#include <vector>

#include <QGroupBox>

#include "platform/SerialDevices.h"

class QPushButton;
class QTreeWidget;

class SerialDevicesPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SerialDevicesPanel(QWidget *parent);

    // Lists the devices the system reports now.
    void Refresh();
    // Lists these devices, one row each.
    void ShowDevices(const std::vector<SerialDevice> &devices);
    // Points COM<portNumber> in the working folder at the selected device;
    // no device chosen, or a link that cannot be written, is told in a
    // message box.
    void UseSelectedFor(int portNumber);

protected:
    // The list's width changed: its columns are shared out again.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A COM<N> link now names another device.
    void PortLinked(int portNumber);

private:
    // Sizes the columns to their contents within the list's width; a text
    // cut short shows whole as its tooltip.
    void FitColumns();

    QTreeWidget *lstSerialDevices = nullptr;
    QPushButton *cmdUseForCom1 = nullptr;     // "USE FOR COM 1"
    QPushButton *cmdUseForCom2 = nullptr;     // "USE FOR COM 2"
    QPushButton *cmdRefreshDevices = nullptr; // "REFRESH"
    std::vector<SerialDevice> devices_;
};
