// SPDX-License-Identifier: GPL-3.0-or-later
// What the broker is sent: topics under the prefix and their JSON payloads.
#include "publish/MqttMessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "publish/ReadingText.h"

namespace MqttMessages {

namespace {

// QJsonObject keeps its keys sorted, so the payload's fields come out in key order, not in the
// order of the insert calls.
QByteArray Compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Shared by ReadingPayload and StatePayload, so a reading has the same keys on both topics.
void AddReading(QJsonObject &object, const ReadingFields &reading)
{
    // The cast picks the qint64 constructor of QJsonValue; where int64_t is long, the plain value
    // would be ambiguous between its number types.
    object.insert(QStringLiteral("seq"), static_cast<qint64>(reading.seq));
    object.insert(QStringLiteral("time"), reading.time);
    object.insert(QStringLiteral("value"), reading.value);
    object.insert(QStringLiteral("unit"), reading.unit);
    object.insert(QStringLiteral("alarm"), reading.alarm);
    object.insert(QStringLiteral("run"), reading.run);
}

} // namespace

QString StatusName(Status status)
{
    switch (status) {
    case Status::Sensing:
        return QStringLiteral("sensing");
    case Status::WaitingForDevice:
        return QStringLiteral("waiting for device");
    case Status::Stopped:
        break;
    }
    return QStringLiteral("stopped");
}

// Both times and the alarm become text here, so the result no longer depends on the LiveReading.
ReadingFields FieldsOf(const LiveReading &reading)
{
    return {reading.seq,
            ReadingText::IsoTime(ReadingText::TimeOf(reading)),
            reading.value,
            reading.unit,
            ReadingText::AlarmName(reading.alarm),
            ReadingText::IsoTime(ReadingText::RunStartedOf(reading))};
}

QByteArray ReadingPayload(const ReadingFields &reading)
{
    QJsonObject object;
    AddReading(object, reading);
    return Compact(object);
}

// A null latest leaves out all the reading's keys rather than sending empty ones.
QByteArray StatePayload(const ReadingFields *latest, Status status)
{
    QJsonObject object;
    if (latest)
        AddReading(object, *latest);
    object.insert(QStringLiteral("status"), StatusName(status));
    return Compact(object);
}

QByteArray ParametersPayload(const ParameterReport &report)
{
    QJsonObject object;
    for (const auto &[caption, value] : report.values)
        object.insert(caption, value);
    // Inserted last, so the report's own time replaces a value whose caption is also "time"; of
    // equal captions the later value stays.
    object.insert(QStringLiteral("time"), ReadingText::IsoTime(report.time));
    return Compact(object);
}

QByteArray StoredPayload(int64_t seq, const QString &line)
{
    QJsonObject object;
    object.insert(QStringLiteral("seq"), static_cast<qint64>(seq));
    object.insert(QStringLiteral("line"), line);
    return Compact(object);
}

// The match is exact, including case: "deg f" gives the empty string, like an unknown unit.
QString UnitSymbol(const QString &unit)
{
    if (unit == QLatin1String("DEG F"))
        return QStringLiteral("\u00B0F");
    if (unit == QLatin1String("DEG C"))
        return QStringLiteral("\u00B0C");
    return QString();
}

QString DiscoveryTopic(const QString &id)
{
    return QStringLiteral("homeassistant/sensor/%1/config").arg(id);
}

// The prefix must come without a trailing slash, since the topics are made by appending:
// "korvanex/pc" gives "korvanex/pc/state". BrokerSettingsFrom strips trailing slashes from the
// prefix it makes.
QByteArray DiscoveryPayload(const QString &id, const QString &prefix, const QString &unit, const QString &name)
{
    QJsonObject device;
    device.insert(QStringLiteral("identifiers"), QJsonArray{id});
    device.insert(QStringLiteral("name"), name);
    QJsonObject object;
    object.insert(QStringLiteral("name"), name);
    object.insert(QStringLiteral("unique_id"), id);
    object.insert(QStringLiteral("device_class"), QStringLiteral("temperature"));
    object.insert(QStringLiteral("state_class"), QStringLiteral("measurement"));
    object.insert(QStringLiteral("state_topic"), prefix + QStringLiteral("/state"));
    // Reads the "value" key that AddReading writes into the state payload; renaming it there
    // without changing this would leave the sensor without a number.
    object.insert(QStringLiteral("value_template"), QStringLiteral("{{ value_json.value }}"));
    object.insert(QStringLiteral("unit_of_measurement"), unit);
    // Availability has a topic of its own with the plain words "online" and "offline", apart from
    // the "status" key inside the state payload.
    object.insert(QStringLiteral("availability_topic"), prefix + QStringLiteral("/status"));
    object.insert(QStringLiteral("payload_available"), QStringLiteral("online"));
    object.insert(QStringLiteral("payload_not_available"), QStringLiteral("offline"));
    object.insert(QStringLiteral("device"), device);
    return Compact(object);
}

} // namespace MqttMessages
