// SPDX-License-Identifier: GPL-3.0-or-later
// Where a temperature stands against the alarm limits, in the words a screen reader says.
#pragma once

#include <QString>

// The colour of a readout tells the alarm only to those who see it; these
// words tell the same to assistive technology. Limits are given as they are
// shown.
namespace AlarmWords {
QString AboveHigh(const QString &high);
QString BelowLow(const QString &low);
QString AtOrBelowLow(const QString &low);
QString Within(const QString &low, const QString &high);
} // namespace AlarmWords
