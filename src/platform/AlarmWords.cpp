// SPDX-License-Identifier: GPL-3.0-or-later
// Where a temperature stands against the alarm limits, in the words a screen reader says.
#include "platform/AlarmWords.h"

namespace AlarmWords {

QString AboveHigh(const QString &high)
{
    return QStringLiteral("ABOVE HIGH ALARM LIMIT ") + high;
}

QString BelowLow(const QString &low)
{
    return QStringLiteral("BELOW LOW ALARM LIMIT ") + low;
}

QString AtOrBelowLow(const QString &low)
{
    return QStringLiteral("AT OR BELOW LOW ALARM LIMIT ") + low;
}

QString Within(const QString &low, const QString &high)
{
    return QStringLiteral("WITHIN ALARM LIMITS ") + low + QStringLiteral(" TO ") + high;
}

} // namespace AlarmWords
