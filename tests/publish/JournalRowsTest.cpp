// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's file names, time stamps and CSV fields.
#include "publish/JournalRows.h"

#include <gtest/gtest.h>

#include "LocalZone.h"

namespace {

TEST(JournalRows, TimesAreLocalWithMillisecondsAndTheOffset)
{
    struct Case {
        const char *zone;
        QDateTime utc;
        const char *expected;
    };
    const Case cases[] = {
        {"Europe/Berlin", QDateTime(QDate(2027, 1, 3), QTime(9, 15, 2, 123), Qt::UTC), "2027-01-03T10:15:02.123+01:00"},
        {"Europe/Berlin", QDateTime(QDate(2027, 7, 3), QTime(9, 15, 2, 5), Qt::UTC), "2027-07-03T11:15:02.005+02:00"},
        {"America/St_Johns", QDateTime(QDate(2027, 1, 3), QTime(3, 0, 0), Qt::UTC), "2027-01-02T23:30:00.000-03:30"},
        {"UTC", QDateTime(QDate(2027, 1, 3), QTime(23, 59, 59, 999), Qt::UTC), "2027-01-03T23:59:59.999+00:00"},
    };
    for (const Case &c : cases) {
        LocalZone zone(c.zone);
        EXPECT_EQ(JournalRows::TimeText(c.utc), QLatin1String(c.expected)) << c.zone;
        // A local time gives the same text as the moment it is.
        EXPECT_EQ(JournalRows::TimeText(c.utc.toLocalTime()), QLatin1String(c.expected)) << c.zone;
    }
}

TEST(JournalRows, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    const std::pair<const char *, const char *> cases[] = {
        {"DEG F", "DEG F"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"lf\nonly", "\"lf\nonly\""},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(JournalRows::Field(QString::fromLatin1(text)), QLatin1String(expected)) << text;
}

TEST(JournalRows, RowsHaveFiveFieldsAndEndInCrLf)
{
    LocalZone zone("UTC");
    LiveReading reading;
    reading.time = QDateTime(QDate(2027, 1, 3), QTime(10, 15, 2, 123), Qt::UTC);
    reading.value = -12;
    reading.unit = QStringLiteral("DEG C");
    const std::pair<AlarmState, const char *> alarms[] = {
        {AlarmState::OverLimit, "high"}, {AlarmState::UnderLimit, "low"}, {AlarmState::WithinLimits, "none"}};
    for (const auto &[state, text] : alarms) {
        reading.alarm = state;
        EXPECT_EQ(JournalRows::ReadingRow(reading),
                  QByteArray("2027-01-03T10:15:02.123+00:00,-12,DEG C,") + text + ",\r\n");
    }
    EXPECT_EQ(JournalRows::EventRow(reading.time, QStringLiteral("readings not logged: 3")),
              "2027-01-03T10:15:02.123+00:00,,,,readings not logged: 3\r\n");
    EXPECT_EQ(JournalRows::FileName(QDate(2027, 1, 3)), QStringLiteral("KORVANEX-2027-01-03.csv"));
}

} // namespace
