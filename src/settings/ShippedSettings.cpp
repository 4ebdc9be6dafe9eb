// SPDX-License-Identifier: GPL-3.0-or-later
// The settings the program is shipped with, as its installed Settings.dat holds them.
#include "settings/ShippedSettings.h"

const std::array<QString, SettingsEntryCount> &ShippedSettings()
{
    // In file order; the test of this table compares it with the installed file byte for byte.
    static const std::array<QString, SettingsEntryCount> entries{
        QStringLiteral("120"),         // chart Y maximum
        QStringLiteral("0"),           // chart Y minimum
        QStringLiteral("120"),         // chart X maximum
        QStringLiteral("0"),           // chart X minimum
        QString(),                     // not used
        QString(),                     // not used
        QStringLiteral("TEMPERATURE"), // Y axis title
        QStringLiteral("SECONDS"),     // X axis title
        QStringLiteral("0"),           // auto-scale at start
        QStringLiteral("0"),           // AUTO COMPRESSED REAL TIME
        QStringLiteral("1"),           // REAL TIME STRIP CHART
        QStringLiteral("120"),         // bar maximum
        QStringLiteral("40"),          // bar minimum
        QStringLiteral("100"),         // high alarm limit
        QStringLiteral("60"),          // low alarm limit
        QStringLiteral("1"),           // alarm indicators
        QStringLiteral("0"),           // time units: seconds
        QStringLiteral("0"),           // auto-scale, live state
        QStringLiteral("0"),           // appearance: standard
        QStringLiteral("1"),           // serial port
        QStringLiteral("300"),         // fixed value
        QStringLiteral("1"),           // limit markers
        QStringLiteral("1"),           // audible alarms
    };
    return entries;
}

const QString &ShippedValue(SettingsEntry entry)
{
    return ShippedSettings()[static_cast<size_t>(entry)];
}
