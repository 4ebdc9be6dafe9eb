// SPDX-License-Identifier: GPL-3.0-or-later
// How the link to the broker stands, in the words PROGRAM PARAMETERS shows.
#pragma once

#include <QString>

enum class BrokerState {
    Off,
    AddressNotUnderstood,
    PasswordFileNotReadable,
    Connecting,
    Connected,
    NotReachable,
    // It took the connection and never answered.
    NotAnswering,
    NotAuthorised,
    Refused,
    CertificateNotTrusted,
};

// "CONNECTED TO host:port", "BROKER NOT REACHABLE - RETRYING", "OFF" ...
QString BrokerStateText(BrokerState state, const QString &hostPort);
