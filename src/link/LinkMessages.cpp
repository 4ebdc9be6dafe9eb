// SPDX-License-Identifier: GPL-3.0-or-later
// The texts and titles of the boxes that halt or refuse a run.
#include "link/LinkMessages.h"

namespace LinkMessages {

// Builds the texts for a port that will not open, a device lost during a run and a wait for its
// return; each function only joins fixed words with the caller's device name or reason.
QString PortOpenFailedText(const QString &reason)
{
    return QStringLiteral("THE SERIAL PORT COULD NOT BE OPENED.\r\n") + reason +
           QStringLiteral("\r\nPLEASE CHECK THE CONNECTION AND THE PORT SELECTED UNDER SETTINGS.");
}

QString DeviceLostText(const QString &device, const QString &reason, bool sensing)
{
    QString text = QStringLiteral("THE THERMOMETER'S DEVICE ") + device + QStringLiteral(" HAS BEEN DISCONNECTED.\r\n");
    // The sensing text says the program would have waited, so it suits only a run with automatic
    // reconnection unticked.
    if (sensing)
        text += QStringLiteral("DATA LOGGING HAS BEEN HALTED.\r\n"
                               "WITH RECONNECT AUTOMATICALLY TICKED IN PROGRAM PARAMETERS (SETTINGS), THE PROGRAM "
                               "WOULD HAVE WAITED FOR IT TO BE PLUGGED IN AGAIN.\r\n");
    else
        text += QStringLiteral("THE DOWNLOAD HAS BEEN HALTED.\r\n");
    // Both branches end in CR LF, so this further one leaves an empty line before the detail.
    return text + QStringLiteral("\r\nDETAIL: ") + reason;
}

QString DisconnectedText(const QString &device)
{
    return QStringLiteral("THERMOMETER DISCONNECTED - WAITING FOR ") + device;
}

} // namespace LinkMessages
