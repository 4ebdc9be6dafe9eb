// SPDX-License-Identifier: GPL-3.0-or-later
// The published payloads: times with their offset, alarm and status names, the
// reading, state, parameters, stored and discovery objects.
#include "publish/MqttMessages.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "publish/ReadingText.h"
#include "support/QtPrinting.h"

namespace {

QJsonObject Json(const QByteArray &payload)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << payload.constData();
    return document.object();
}

QDateTime At(const char *iso, int offsetSeconds)
{
    const QDateTime local = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
    return QDateTime(local.date(), local.time(), Qt::OffsetFromUTC, offsetSeconds);
}

TEST(MqttMessages, TimesCarryTheirOffsetAndMilliseconds)
{
    const struct {
        const char *local;
        int offset;
        const char *iso;
    } cases[] = {
        {"2027-01-03T10:15:02.123", 3600, "2027-01-03T10:15:02.123+01:00"},
        {"2027-01-03T10:15:02.000", 0, "2027-01-03T10:15:02.000+00:00"},
        {"2027-07-31T23:59:59.999", -(4 * 3600 + 30 * 60), "2027-07-31T23:59:59.999-04:30"},
        {"2027-03-01T00:00:00.005", 13 * 3600 + 45 * 60, "2027-03-01T00:00:00.005+13:45"},
        {"1969-12-31T23:59:59.999", 0, "1969-12-31T23:59:59.999+00:00"},
        {"2028-02-29T00:00:00.000", -3600, "2028-02-29T00:00:00.000-01:00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.iso);
        const QDateTime time = At(c.local, c.offset);
        EXPECT_EQ(ReadingText::IsoTime(time), QString::fromLatin1(c.iso));
        EXPECT_EQ(ReadingText::IsoTime(time.toMSecsSinceEpoch(), c.offset), QString::fromLatin1(c.iso));
    }
    EXPECT_EQ(ReadingText::IsoTime(QDateTime()), QString());
}

TEST(MqttMessages, AlarmAndStatusNames)
{
    EXPECT_EQ(ReadingText::AlarmName(AlarmState::OverLimit), QStringLiteral("high"));
    EXPECT_EQ(ReadingText::AlarmName(AlarmState::UnderLimit), QStringLiteral("low"));
    EXPECT_EQ(ReadingText::AlarmName(AlarmState::WithinLimits), QStringLiteral("none"));
    EXPECT_EQ(MqttMessages::StatusName(MqttMessages::Status::Sensing), QStringLiteral("sensing"));
    EXPECT_EQ(MqttMessages::StatusName(MqttMessages::Status::WaitingForDevice), QStringLiteral("waiting for device"));
    EXPECT_EQ(MqttMessages::StatusName(MqttMessages::Status::Stopped), QStringLiteral("stopped"));
}

TEST(MqttMessages, ReadingAndStateHoldTheReadingsFields)
{
    LiveReading reading;
    reading.seq = 17;
    reading.time = At("2027-01-03T10:15:02.123", 3600);
    reading.value = 72;
    reading.unit = QStringLiteral("DEG F");
    reading.alarm = AlarmState::OverLimit;
    reading.runStarted = At("2027-01-03T10:00:00.000", 3600);
    const MqttMessages::ReadingFields fields = MqttMessages::FieldsOf(reading);

    const QJsonObject object = Json(MqttMessages::ReadingPayload(fields));
    EXPECT_EQ(object.size(), 6);
    EXPECT_EQ(object.value(QStringLiteral("seq")).toInteger(), 17);
    EXPECT_EQ(object.value(QStringLiteral("time")).toString(), QStringLiteral("2027-01-03T10:15:02.123+01:00"));
    EXPECT_EQ(object.value(QStringLiteral("value")).toInt(), 72);
    EXPECT_EQ(object.value(QStringLiteral("unit")).toString(), QStringLiteral("DEG F"));
    EXPECT_EQ(object.value(QStringLiteral("alarm")).toString(), QStringLiteral("high"));
    EXPECT_EQ(object.value(QStringLiteral("run")).toString(), QStringLiteral("2027-01-03T10:00:00.000+01:00"));

    QJsonObject state = Json(MqttMessages::StatePayload(&fields, MqttMessages::Status::WaitingForDevice));
    EXPECT_EQ(state.take(QStringLiteral("status")).toString(), QStringLiteral("waiting for device"));
    EXPECT_EQ(state, object);
    EXPECT_EQ(Json(MqttMessages::StatePayload(nullptr, MqttMessages::Status::Sensing)),
              QJsonObject({{QStringLiteral("status"), QStringLiteral("sensing")}}));
}

TEST(MqttMessages, ParametersByTheirCaptionsAndStoredLines)
{
    ParameterReport report;
    report.time = At("2027-01-03T10:00:01.500", 0);
    report.values = {{QStringLiteral("UNITS"), QStringLiteral("DEG C")},
                     {QStringLiteral("EM"), QStringLiteral("0.95")}};
    EXPECT_EQ(Json(MqttMessages::ParametersPayload(report)),
              QJsonObject({{QStringLiteral("UNITS"), QStringLiteral("DEG C")},
                           {QStringLiteral("EM"), QStringLiteral("0.95")},
                           {QStringLiteral("time"), QStringLiteral("2027-01-03T10:00:01.500+00:00")}}));
    EXPECT_EQ(Json(MqttMessages::StoredPayload(3, QStringLiteral("#003  451 DEG F"))),
              QJsonObject({{QStringLiteral("seq"), 3}, {QStringLiteral("line"), QStringLiteral("#003  451 DEG F")}}));
}

TEST(MqttMessages, DiscoveryMakesATemperatureSensorOfTheStateTopic)
{
    EXPECT_EQ(MqttMessages::UnitSymbol(QStringLiteral("DEG F")), QStringLiteral("\u00B0F"));
    EXPECT_EQ(MqttMessages::UnitSymbol(QStringLiteral("DEG C")), QStringLiteral("\u00B0C"));
    EXPECT_EQ(MqttMessages::UnitSymbol(QString()), QString());
    EXPECT_EQ(MqttMessages::DiscoveryTopic(QStringLiteral("korvanex_bench_1a2b")),
              QStringLiteral("homeassistant/sensor/korvanex_bench_1a2b/config"));

    const QJsonObject object =
        Json(MqttMessages::DiscoveryPayload(QStringLiteral("korvanex_bench_1a2b"), QStringLiteral("korvanex/bench"),
                                            QStringLiteral("\u00B0C"), QStringLiteral("KORVANEX bench")));
    EXPECT_EQ(object.value(QStringLiteral("device_class")).toString(), QStringLiteral("temperature"));
    EXPECT_EQ(object.value(QStringLiteral("state_topic")).toString(), QStringLiteral("korvanex/bench/state"));
    EXPECT_EQ(object.value(QStringLiteral("value_template")).toString(), QStringLiteral("{{ value_json.value }}"));
    EXPECT_EQ(object.value(QStringLiteral("unit_of_measurement")).toString(), QStringLiteral("\u00B0C"));
    EXPECT_EQ(object.value(QStringLiteral("availability_topic")).toString(), QStringLiteral("korvanex/bench/status"));
    EXPECT_EQ(object.value(QStringLiteral("unique_id")).toString(), QStringLiteral("korvanex_bench_1a2b"));
}

} // namespace
