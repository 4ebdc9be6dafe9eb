// SPDX-License-Identifier: GPL-3.0-or-later
// The live readout's rules: alarm colours and beep, the interval check, and what gets logged.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "link/AlarmState.h"

// Colours in the 0x00BBGGRR layout.
namespace ReadoutColour {
constexpr uint32_t Yellow = 65535;
constexpr uint32_t Red = 255;
constexpr uint32_t Green = 65280;
} // namespace ReadoutColour

struct AlarmLimits {
    double low = 0.0;
    double high = 0.0;
    bool operator==(const AlarmLimits &) const = default;
};

// The readout's limits: the LowAlarm and HighAlarm entries by their
// leading numbers, as they are now.
AlarmLimits ReadoutAlarmLimits();

// Strict comparisons, the low limit first: with crossed limits a reading
// below low is under the limit even when it is also above high.
AlarmState ClassifyReading(int16_t reading, const AlarmLimits &limits);
uint32_t AlarmColour(AlarmState state);
// The beep timer runs while the last reading is outside the limits.
bool AlarmBeeps(AlarmState state);
// The alarm state in words, for screen readers: what the colour tells.
QString AlarmStateWords(AlarmState state, const AlarmLimits &limits);
// The reading as the readout shows it.
QString ReadingCaption(int16_t reading);

// Whether a beep tick sounds: the AudibleAlarms entry is on.
bool AudibleAlarmsOn();

// Whether the INT (SECS) caption holds an interval (neither empty nor
// "NO-INT"); only then are live records logged.
bool IntervalKnown(const QString &intervalCaption);

// The interval check after every record in sensing mode.
enum class IntervalState {
    AlreadyAsked, // "NO-INT": nothing to do
    AskRestart,   // empty: show "NO-INT" and ask for a restart of the thermometer
    Known,        // a number: it becomes the plotting interval
};
IntervalState CheckIntervalCaption(const QString &intervalCaption);
// The plotting interval that a caption holding a number gives; none when
// it is beyond a 32-bit float (the interval then stays as it was).
std::optional<float> IntervalOfCaption(const QString &intervalCaption);

inline const QString IntervalUnknownTitle = QStringLiteral("TIME INTERVAL UNKNOWN.");
inline const QString IntervalUnknownText = QStringLiteral("PLEASE RESTART IR SYSTEM.");
