// SPDX-License-Identifier: GPL-3.0-or-later
// The texts and titles of the boxes that halt or refuse a run.
#include "link/LinkMessages.h"

namespace LinkMessages {

QString PortOpenFailedText(const QString &reason)
{
    return QStringLiteral("THE SERIAL PORT COULD NOT BE OPENED.\r\n") + reason +
           QStringLiteral("\r\nPLEASE CHECK THE CONNECTION AND THE PORT SELECTED UNDER SETTINGS.");
}

QString PortLostText(const QString &reason)
{
    return QStringLiteral("THE SERIAL PORT HAS FAILED.\r\n") + reason +
           QStringLiteral("\r\nDATA LOGGING HAS BEEN HALTED.");
}

QString DisconnectedText(const QString &device)
{
    return QStringLiteral("THERMOMETER DISCONNECTED - WAITING FOR ") + device;
}

} // namespace LinkMessages
