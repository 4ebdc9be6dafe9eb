// SPDX-License-Identifier: GPL-3.0-or-later
// How the link to the broker stands, in the words PROGRAM PARAMETERS shows.
#include "publish/BrokerState.h"

// Turns a link state into the fixed line shown to the user. Only Connecting and Connected put
// hostPort in their text, so Connected with "pc:1883" gives "CONNECTED TO pc:1883"; the other
// states ignore it.
QString BrokerStateText(BrokerState state, const QString &hostPort)
{
    // No default case, so a compiler's switch warning can point out a state added to the enum
    // without a text.
    switch (state) {
    case BrokerState::Off:
        break;
    case BrokerState::AddressNotUnderstood:
        return QStringLiteral("BROKER ADDRESS NOT UNDERSTOOD");
    case BrokerState::PasswordFileNotReadable:
        return QStringLiteral("PASSWORD FILE NOT READABLE - RETRYING");
    case BrokerState::Connecting:
        return QStringLiteral("CONNECTING TO %1").arg(hostPort);
    case BrokerState::Connected:
        return QStringLiteral("CONNECTED TO %1").arg(hostPort);
    case BrokerState::NotReachable:
        return QStringLiteral("BROKER NOT REACHABLE - RETRYING");
    case BrokerState::NotAnswering:
        return QStringLiteral("BROKER NOT ANSWERING - RETRYING");
    case BrokerState::NotAuthorised:
        return QStringLiteral("REFUSED: NOT AUTHORISED");
    case BrokerState::Refused:
        return QStringLiteral("REFUSED BY THE BROKER - RETRYING");
    case BrokerState::CertificateNotTrusted:
        return QStringLiteral("CERTIFICATE NOT TRUSTED");
    }
    // Reached by Off, and by a value outside the enum.
    return QStringLiteral("OFF");
}
