// SPDX-License-Identifier: GPL-3.0-or-later
// The clock every time stamp comes from, replaceable so tests can move time.
#pragma once

#include <QDateTime>
#include <QObject>

class Clock {
public:
    virtual ~Clock() = default;
    // Time of day in seconds since midnight, with its fraction.
    virtual double SecondsSinceMidnight() const = 0;
    // The current local date and time.
    virtual QDateTime Now() const = 0;
    // Seconds, with their fraction, on a clock that runs on while the machine
    // is suspended and is not moved when the system time or the time zone is
    // set: how long something lasted is measured on it, never on the time of
    // day.
    virtual double SecondsSinceBoot() const = 0;
};

// The installed clock; the system clock unless a test installed another.
Clock &CurrentClock();
void SetClock(Clock *clock); // nullptr restores the system clock

// Tells whoever waits for a moment of the day that the clock moved other than
// by the passing of time: a manual clock was set or advanced, or another
// clock was installed. (The system clock's own jumps are not reported; a wait
// on it is kept short instead.)
class ClockEvents : public QObject {
    Q_OBJECT
signals:
    void Moved();
};
ClockEvents &ClockMoves();

// A clock that stands still until told to move: for tests and benchmarks.
class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0, 0)));
    double SecondsSinceMidnight() const override;
    QDateTime Now() const override;
    double SecondsSinceBoot() const override;
    // The system time or the time zone is set: the date and time jump, the
    // boot clock does not.
    void Set(const QDateTime &when);
    // Time passes, awake or suspended: the date and time and the boot clock
    // move on together.
    void AdvanceSeconds(double seconds);

private:
    QDateTime now_;
    // In whole milliseconds, as the date and time move, so that both stay
    // exact. Started more than a day on, so a reading of 0 (nothing stamped
    // yet) lies long before.
    qint64 sinceBootMs_ = qint64{100000} * 1000;
};
