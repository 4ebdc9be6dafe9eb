// SPDX-License-Identifier: GPL-3.0-or-later
// What the broker is sent: topics under the prefix and their JSON payloads.
#pragma once

#include <cstdint>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "link/AlarmState.h"
#include "link/ReadingOutput.h"

namespace MqttMessages {

// What a run is doing, as the state topic tells it.
enum class Status { Sensing, WaitingForDevice, Stopped };
// "sensing", "waiting for device", "stopped".
QString StatusName(Status status);

// A reading's fields as they travel: small enough that the queue of readings
// waiting for the broker holds a million of them in a few tens of megabytes.
struct ReadingFields {
    int64_t seq = 0;
    QString time;
    int value = 0;
    QString unit;
    QString alarm;
    QString run;
};
ReadingFields FieldsOf(const LiveReading &reading);

// {"seq": 17, "time": "...", "value": 72, "unit": "DEG F", "alarm": "none", "run": "..."}
QByteArray ReadingPayload(const ReadingFields &reading);
// The reading payload plus "status"; before the first reading only the status.
QByteArray StatePayload(const ReadingFields *latest, Status status);
// The block's values by their captions, and "time".
QByteArray ParametersPayload(const ParameterReport &report);
// {"seq": 3, "line": "..."}
QByteArray StoredPayload(int64_t seq, const QString &line);

// The sensor's announcement for home automation, retained under
// DiscoveryTopic(id): a temperature in unit ("°F" or "°C") read off the state topic.
QString DiscoveryTopic(const QString &id);
QByteArray DiscoveryPayload(const QString &id, const QString &prefix, const QString &unit, const QString &name);
// "°F" for "DEG F", "°C" for "DEG C"; empty for any other unit.
QString UnitSymbol(const QString &unit);

} // namespace MqttMessages
