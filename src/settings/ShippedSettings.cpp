// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of the Settings.dat the program comes with.
#include "settings/ShippedSettings.h"

const std::array<QString, SettingsEntryCount> &ShippedSettings()
{
    // Line by line as dist/Settings.dat holds them: a first run plots,
    // colours and sounds readings with these.
    static const std::array<QString, SettingsEntryCount> shipped = {
        QStringLiteral("120"),         // Y axis maximum
        QStringLiteral("0"),           // Y axis minimum
        QStringLiteral("120"),         // X axis maximum
        QStringLiteral("0"),           // X axis minimum
        QString(),                     // not used
        QString(),                     // not used
        QStringLiteral("TEMPERATURE"), // Y axis title
        QStringLiteral("SECONDS"),     // X axis title
        QStringLiteral("0"),           // auto-scale at start
        QStringLiteral("0"),           // AUTO COMPRESSED REAL TIME
        QStringLiteral("1"),           // REAL TIME STRIP CHART
        QStringLiteral("120"),         // temperature bar maximum
        QStringLiteral("40"),          // temperature bar minimum
        QStringLiteral("100"),         // high alarm limit
        QStringLiteral("60"),          // low alarm limit
        QStringLiteral("1"),           // alarm indicators
        QStringLiteral("0"),           // time units: SECONDS
        QStringLiteral("0"),           // auto-scale, live state
        QStringLiteral("0"),           // appearance: standard
        QStringLiteral("1"),           // serial port number
        QStringLiteral("300"),         // fixed value
        QStringLiteral("1"),           // limit markers
        QStringLiteral("1"),           // audible alarms
    };
    return shipped;
}

const QString &ShippedValue(SettingsEntry entry)
{
    return ShippedSettings()[static_cast<size_t>(entry)];
}
