// SPDX-License-Identifier: GPL-3.0-or-later
// The serial devices present, the names that keep meaning the same device
// after re-plugging, and pointing a COM<N> link at one of them.
#pragma once

#include <vector>

#include <QString>

// Where udev names each USB serial adapter after the adapter itself (maker,
// product, serial number) rather than after the order it was plugged in.
inline const QString StableNamesFolder = QStringLiteral("/dev/serial/by-id");

struct SerialDevice {
    QString device; // the device node, e.g. /dev/ttyUSB0
    QString description;
    QString manufacturer;
    QString usbId; // vendor:product in hexadecimal, empty when not a USB device
    QString serialNumber;
    QString stableName; // empty when the device has none

    // What a COM<N> link names for this device: its stable name where it has
    // one, so the link survives re-plugging; else the device node.
    QString LinkTarget() const { return stableName.isEmpty() ? device : stableName; }
};

// The first, in name order, of the symbolic links in folder whose chain ends
// at device (compared after following links on both sides); empty when none
// does. Dangling links and anything that is not a link are passed over.
QString StableDeviceName(const QString &device, const QString &folder = StableNamesFolder);

// The serial devices the system reports now, each with its stable name from
// stableNamesFolder.
std::vector<SerialDevice> PresentSerialDevices(const QString &stableNamesFolder = StableNamesFolder);

// Points COM<N> in folder at target, replacing an earlier link in one step.
// A COM<N> that is a file or folder rather than a link is never replaced:
// false, with error saying so; on any failure the old link stays.
bool LinkComPort(int portNumber, const QString &folder, const QString &target, QString *error);
