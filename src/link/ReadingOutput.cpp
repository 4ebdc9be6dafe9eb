// SPDX-License-Identifier: GPL-3.0-or-later
// What a run tells each output that follows it beside the window, and the one fan-out that tells them all.
#include "link/ReadingOutput.h"

#include <algorithm>

#include <QVarLengthArray>

LocalStamp StampOf(const QDateTime &time)
{
    if (!time.isValid())
        return {};
    // The moment needs the zone; the wall time the QDateTime already holds,
    // so the offset is their difference rather than a second walk of the zone.
    const qint64 msecs = time.toMSecsSinceEpoch();
    const qint64 wall = QDateTime(time.date(), time.time(), Qt::UTC).toMSecsSinceEpoch();
    return {msecs, static_cast<int>((wall - msecs) / 1000), true};
}

void ReadingFanOut::Subscribe(ReadingOutput &output)
{
    if (std::find(outputs_.begin(), outputs_.end(), &output) == outputs_.end())
        outputs_.push_back(&output);
}

void ReadingFanOut::Unsubscribe(ReadingOutput &output)
{
    outputs_.erase(std::remove(outputs_.begin(), outputs_.end(), &output), outputs_.end());
}

template <typename Tell> void ReadingFanOut::TellAll(Tell tell)
{
    // A copy, so an output that unsubscribes while told does not disturb the
    // round; on the stack, as this runs several times a reading.
    const QVarLengthArray<ReadingOutput *, 8> outputs(outputs_.begin(), outputs_.end());
    for (ReadingOutput *output : outputs)
        tell(*output);
}

void ReadingFanOut::RunStarted(const QDateTime &time)
{
    TellAll([&](ReadingOutput &o) { o.RunStarted(time); });
}

void ReadingFanOut::Reading(const LiveReading &reading)
{
    TellAll([&](ReadingOutput &o) { o.Reading(reading); });
}

void ReadingFanOut::AlarmChanged(const LiveReading &reading, AlarmState before)
{
    TellAll([&](ReadingOutput &o) { o.AlarmChanged(reading, before); });
}

void ReadingFanOut::Parameters(const ParameterReport &report)
{
    TellAll([&](ReadingOutput &o) { o.Parameters(report); });
}

void ReadingFanOut::LogLine(const QString &text)
{
    TellAll([&](ReadingOutput &o) { o.LogLine(text); });
}

void ReadingFanOut::RunHalted(const QDateTime &time, RunEnd why)
{
    TellAll([&](ReadingOutput &o) { o.RunHalted(time, why); });
}

void ReadingFanOut::RunStopped(const QDateTime &time, RunEnd why)
{
    TellAll([&](ReadingOutput &o) { o.RunStopped(time, why); });
}

void ReadingFanOut::DeviceLost(const QDateTime &time)
{
    TellAll([&](ReadingOutput &o) { o.DeviceLost(time); });
}

void ReadingFanOut::DeviceBack(const QDateTime &time)
{
    TellAll([&](ReadingOutput &o) { o.DeviceBack(time); });
}

void ReadingFanOut::StoredRecord(int64_t seq, const QString &text)
{
    TellAll([&](ReadingOutput &o) { o.StoredRecord(seq, text); });
}

void ReadingFanOut::Incident(const QDateTime &time, const QString &event)
{
    TellAll([&](ReadingOutput &o) { o.Incident(time, event); });
}
