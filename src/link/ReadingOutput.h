// SPDX-License-Identifier: GPL-3.0-or-later
// What a run tells each output that follows it beside the window, and the one fan-out that tells them all.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QString>

#include "link/AlarmState.h"

// A time's moment and its offset from UTC, read from the time zone once so
// that the outputs write it without walking the zone again.
struct LocalStamp {
    int64_t msecs = 0;
    int offsetSeconds = 0;
    // False for an invalid time.
    bool valid = false;
};

// Reads the time zone once for the moment and the offset the time carries.
LocalStamp StampOf(const QDateTime &time);

// One live reading as every output sees it.
struct LiveReading {
    // Counts from 1 in each run.
    int64_t seq = 0;
    // When its record ended, in local time.
    QDateTime time;
    int16_t value = 0;
    // The UNITS caption without its blanks ("DEG F", "DEG C"); empty before
    // the first parameter block.
    QString unit;
    // By the rule that colours the readout, against the limits as they were.
    AlarmState alarm = AlarmState::WithinLimits;
    double lowLimit = 0.0;
    double highLimit = 0.0;
    // When SEND DATA IN REALTIME began this run.
    QDateTime runStarted;
    // The record's text as the reading log writes it.
    QString record;
    // time and runStarted as read once by whoever made the reading; without
    // them an output reads them from the times themselves.
    std::optional<LocalStamp> timeStamp;
    std::optional<LocalStamp> runStamp;
};

// A parameter block's values as the panel shows them, in the panel's order:
// each caption ("UNITS", "INT (SECS)", "EM", "MAX" ...) with its shown text.
struct ParameterReport {
    QDateTime time;
    std::vector<std::pair<QString, QString>> values;
};

// Why a run ended.
enum class RunEnd {
    // STOP, the EXIT command or the end of the program.
    Stopped,
    // The thermometer fell silent and the watchdog ended the run.
    WatchdogHalt,
    // The device went away and nothing waits for it.
    DeviceLost,
};

// An output of the run beside the window: the reading log, the broker, the
// journal, the desktop's notices. Each is told everything and takes what it
// needs; none may block the window's thread, so slow work goes to its own
// thread or queue.
class ReadingOutput {
public:
    virtual ~ReadingOutput() = default;
    virtual void RunStarted(const QDateTime &time) { (void)time; }
    virtual void Reading(const LiveReading &reading) { (void)reading; }
    // The reading moved between the alarm states; told after Reading.
    virtual void AlarmChanged(const LiveReading &reading, AlarmState before)
    {
        (void)reading;
        (void)before;
    }
    virtual void Parameters(const ParameterReport &report) { (void)report; }
    // One line of the run's reading log as it is written: each record but a
    // parameter block while the interval is known (valid readings or not),
    // and the lines a parameter block logs.
    virtual void LogLine(const QString &text) { (void)text; }
    // The run ends by itself (why is not Stopped): told as soon as the halt
    // is found, before its message waits for the user. What the port held
    // meanwhile may still come; RunStopped with the same why follows.
    virtual void RunHalted(const QDateTime &time, RunEnd why)
    {
        (void)time;
        (void)why;
    }
    virtual void RunStopped(const QDateTime &time, RunEnd why)
    {
        (void)time;
        (void)why;
    }
    // The run's device went away and the run waits for it, and came back.
    virtual void DeviceLost(const QDateTime &time) { (void)time; }
    virtual void DeviceBack(const QDateTime &time) { (void)time; }
    // One record of a memory download; seq counts from 1 in each download.
    virtual void StoredRecord(int64_t seq, const QString &text)
    {
        (void)seq;
        (void)text;
    }
    // Something worth a line in a record of the run that is no reading:
    // "log write failed", "readings not logged: 12", "broker readings dropped: 5".
    virtual void Incident(const QDateTime &time, const QString &event)
    {
        (void)time;
        (void)event;
    }
};

// Tells every subscribed output, in the order they subscribed. An output
// stays subscribed until it unsubscribes; the fan-out owns none of them.
class ReadingFanOut {
public:
    void Subscribe(ReadingOutput &output);
    void Unsubscribe(ReadingOutput &output);

    void RunStarted(const QDateTime &time);
    void Reading(const LiveReading &reading);
    void AlarmChanged(const LiveReading &reading, AlarmState before);
    void Parameters(const ParameterReport &report);
    void LogLine(const QString &text);
    void RunHalted(const QDateTime &time, RunEnd why);
    void RunStopped(const QDateTime &time, RunEnd why);
    void DeviceLost(const QDateTime &time);
    void DeviceBack(const QDateTime &time);
    void StoredRecord(int64_t seq, const QString &text);
    void Incident(const QDateTime &time, const QString &event);

private:
    template <typename Tell> void TellAll(Tell tell);

    std::vector<ReadingOutput *> outputs_;
};
