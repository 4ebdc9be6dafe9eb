// SPDX-License-Identifier: GPL-3.0-or-later
// The MqttBroker values the program understands, and their default ports.
#include "publish/BrokerAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(BrokerAddress, SchemesHostsAndPorts)
{
    const struct {
        const char *text;
        bool understood;
        const char *host;
        int port;
        bool tls;
    } cases[] = {
        {"mqtt://broker.example", true, "broker.example", 1883, false},
        {"mqtts://broker.example", true, "broker.example", 8883, true},
        {"mqtt://127.0.0.1:1999", true, "127.0.0.1", 1999, false},
        {"MQTTS://10.0.0.2:9000/", true, "10.0.0.2", 9000, true},
        {"  mqtt://host  ", true, "host", 1883, false},
        {"mqtt://[::1]:1884", true, "::1", 1884, false},
        {"", false, "", 0, false},
        {"broker.example", false, "", 0, false},
        {"http://broker.example", false, "", 0, false},
        {"mqtt://", false, "", 0, false},
        {"mqtt://host:0", false, "", 0, false},
        {"mqtt://host:70000", false, "", 0, false},
        {"mqtt://user:secret@host", false, "", 0, false},
        {"mqtt://host/topic", false, "", 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<BrokerAddress> address = ParseBrokerAddress(QString::fromUtf8(c.text));
        ASSERT_EQ(address.has_value(), c.understood);
        if (!address)
            continue;
        EXPECT_EQ(address->host, QString::fromUtf8(c.host));
        EXPECT_EQ(address->port, c.port);
        EXPECT_EQ(address->tls, c.tls);
    }
}

TEST(BrokerAddress, HostPortNamesTheBroker)
{
    EXPECT_EQ(ParseBrokerAddress(QStringLiteral("mqtt://127.0.0.1"))->HostPort(), QStringLiteral("127.0.0.1:1883"));
    EXPECT_EQ(ParseBrokerAddress(QStringLiteral("mqtt://[::1]:1884"))->HostPort(), QStringLiteral("[::1]:1884"));
}

} // namespace
