// SPDX-License-Identifier: GPL-3.0-or-later
// The live readout's rules: alarm colours and beep, the interval check, and what gets logged.
#include "acquisition/LiveReadout.h"

#include "acquisition/ParameterSet.h"
#include "platform/AlarmWords.h"
#include "platform/Failure.h"
#include "platform/NumberRules.h"
#include "settings/SettingsEntries.h"

// Turns readings and interval captions into what the live readout shows and does. The alarm limits
// come from the settings entries, a reading is classed against them, and the resulting state alone
// decides colour and beep, while the wording also quotes the limits. The interval functions sort a
// caption into missing, already asked about or known, and convert a known one to a number. Apart
// from the limits remembered between calls, nothing here keeps state.
AlarmLimits ReadoutAlarmLimits()
{
    // Asked for every reading and changed seldom (the temperature bar
    // settings, a settings load): the numbers are read again only when the
    // text of either entry is no longer the text they were read from.
    static QString lowText;
    static QString highText;
    static AlarmLimits limits;
    // Needed for the first call: the remembered texts start empty and would match two empty
    // entries, so the limits would be returned without having been read.
    static bool read = false;
    const QString &low = Settings::Text(SettingsEntry::LowAlarm);
    const QString &high = Settings::Text(SettingsEntry::HighAlarm);
    if (!read || low != lowText || high != highText) {
        limits = {Settings::Number(SettingsEntry::LowAlarm), Settings::Number(SettingsEntry::HighAlarm)};
        lowText = low;
        highText = high;
        read = true;
    }
    return limits;
}

AlarmState ClassifyReading(int16_t reading, const AlarmLimits &limits)
{
    // A reading equal to a limit is still within: with limits 10 and 20, 9 is under, 10 and 20 are
    // within and 21 is over. With crossed limits 50 and 20, a reading of 30 meets both tests and
    // is returned as under.
    if (reading < limits.low)
        return AlarmState::UnderLimit;
    if (reading > limits.high)
        return AlarmState::OverLimit;
    return AlarmState::WithinLimits;
}

uint32_t AlarmColour(AlarmState state)
{
    switch (state) {
    case AlarmState::UnderLimit:
        return ReadoutColour::Yellow;
    case AlarmState::OverLimit:
        return ReadoutColour::Red;
    case AlarmState::WithinLimits:
        break;
    }
    // Reached for WithinLimits through the break, and for a value outside the enumeration, which
    // would thus show green.
    return ReadoutColour::Green;
}

bool AlarmBeeps(AlarmState state)
{
    return state != AlarmState::WithinLimits;
}

QString AlarmStateWords(AlarmState state, const AlarmLimits &limits)
{
    switch (state) {
    case AlarmState::UnderLimit:
        return AlarmWords::BelowLow(NumberRules::GeneralFormat(limits.low));
    case AlarmState::OverLimit:
        return AlarmWords::AboveHigh(NumberRules::GeneralFormat(limits.high));
    case AlarmState::WithinLimits:
        break;
    }
    return AlarmWords::Within(NumberRules::GeneralFormat(limits.low), NumberRules::GeneralFormat(limits.high));
}

QString ReadingCaption(int16_t reading)
{
    return QString::number(reading);
}

bool AudibleAlarmsOn()
{
    // Independent of the alarm state: AlarmBeeps tells whether the reading calls for a beep, this
    // whether the user wants to hear it.
    return Settings::Flag(SettingsEntry::AudibleAlarms);
}

bool IntervalKnown(const QString &intervalCaption)
{
    return !intervalCaption.isEmpty() && intervalCaption != NoIntervalCaption;
}

IntervalState CheckIntervalCaption(const QString &intervalCaption)
{
    // Once the caption has been set to this text, later records end here, so the restart is asked
    // for once and not with each record.
    if (intervalCaption == NoIntervalCaption)
        return IntervalState::AlreadyAsked;
    if (intervalCaption.isEmpty())
        return IntervalState::AskRestart;
    return IntervalState::Known;
}

std::optional<float> IntervalOfCaption(const QString &intervalCaption)
{
    // A Failure from either conversion becomes an empty result, as for a number beyond about
    // 3.4E38. The caption is not tested for being empty or "NO-INT" here; CheckIntervalCaption
    // tells those apart.
    try {
        return NumberRules::ToSingle(NumberRules::LeadingValue(intervalCaption));
    } catch (const Failure &) {
        return std::nullopt;
    }
}
