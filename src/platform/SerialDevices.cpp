// SPDX-License-Identifier: GPL-3.0-or-later
// The serial devices present, the names that keep meaning the same device
// after re-plugging, and pointing a COM<N> link at one of them.
#include "platform/SerialDevices.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include "platform/AtomicFile.h"
#include "platform/SerialPort.h"

// Lists the serial ports Qt reports, pairs each with a symbolic link that leads to the same node,
// and re-points COM links. PresentSerialDevices calls StableDeviceName once per port, so the
// folder is read afresh for each; the entries it returns hold only text, no open port. LinkComPort
// works apart from these two and takes its target as given, without checking that it exists.
QString StableDeviceName(const QString &device, const QString &folder)
{
    // A path that does not exist has an empty canonical form. Stopping here keeps it from matching
    // a dangling link, whose canonical path is empty as well.
    const QString wanted = QFileInfo(device).canonicalFilePath();
    if (wanted.isEmpty() || folder.isEmpty())
        return QString();
    const QDir dir(folder);
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (entry.isSymLink() && entry.canonicalFilePath() == wanted)
            return entry.absoluteFilePath();
    }
    return QString();
}

std::vector<SerialDevice> PresentSerialDevices(const QString &stableNamesFolder)
{
    std::vector<SerialDevice> devices;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts()) {
        SerialDevice device;
        device.device = port.systemLocation();
        device.description = port.description();
        device.manufacturer = port.manufacturer();
        // Both numbers must be known, or usbId stays empty. Each is padded to four hexadecimal
        // digits: vendor 0x403 with product 0x6001 gives "0403:6001".
        if (port.hasVendorIdentifier() && port.hasProductIdentifier())
            device.usbId = QStringLiteral("%1:%2")
                               .arg(port.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                               .arg(port.productIdentifier(), 4, 16, QLatin1Char('0'));
        device.serialNumber = port.serialNumber();
        device.stableName = StableDeviceName(device.device, stableNamesFolder);
        devices.push_back(device);
    }
    return devices;
}

bool LinkComPort(int portNumber, const QString &folder, const QString &target, QString *error)
{
    const QString path = ComPortLinkPath(portNumber, folder);
    QString why;
    if (ReplaceSymlinkAtomically(path, target, &why))
        return true;
    if (error) {
        // The path is examined only after the replacement failed, to choose the message. exists()
        // follows links, so a dangling link counts as absent and the reason in why is reported.
        const QFileInfo existing(path);
        *error = existing.exists() && !existing.isSymLink()
                     ? QStringLiteral("COM%1 in %2 is not a link: it is left as it is. "
                                      "Move it away to let COM %1 name a device.")
                           .arg(portNumber)
                           .arg(QDir::toNativeSeparators(existing.absolutePath()))
                     : why;
    }
    return false;
}
