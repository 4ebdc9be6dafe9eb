// SPDX-License-Identifier: GPL-3.0-or-later
// Where the broker is: "mqtt://host[:port]" or "mqtts://host[:port]".
#pragma once

#include <optional>

#include <QString>

struct BrokerAddress {
    QString host;
    int port = 0;
    // mqtts: the broker's certificate is checked and the line encrypted.
    bool tls = false;

    // "host:port", as the connection state names the broker.
    QString HostPort() const;
    bool operator==(const BrokerAddress &) const = default;
};

// The address of an MqttBroker value; nothing for an empty value or one the
// program does not understand. The port defaults to 1883 (mqtt) or 8883 (mqtts).
std::optional<BrokerAddress> ParseBrokerAddress(const QString &text);
