// SPDX-License-Identifier: GPL-3.0-or-later
// Where the broker is: "mqtt://host[:port]" or "mqtts://host[:port]".
#include "publish/BrokerAddress.h"

#include <QUrl>

QString BrokerAddress::HostPort() const
{
    // An IPv6 address keeps its brackets so that the port stays readable.
    const QString shown = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return shown + QLatin1Char(':') + QString::number(port);
}

std::optional<BrokerAddress> ParseBrokerAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    // Anything but the bare address (a user, a path, a query) would be ignored
    // silently; better to say the value is not understood.
    if (!url.userInfo().isEmpty() || !(url.path().isEmpty() || url.path() == QLatin1String("/")) || url.hasQuery() ||
        url.hasFragment())
        return std::nullopt;
    BrokerAddress address;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mqtt"))
        address.tls = false;
    else if (scheme == QLatin1String("mqtts"))
        address.tls = true;
    else
        return std::nullopt;
    address.host = url.host();
    address.port = url.port(address.tls ? 8883 : 1883);
    if (address.port < 1 || address.port > 65535)
        return std::nullopt;
    return address;
}
