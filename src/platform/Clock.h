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
    void Set(const QDateTime &when);
    void AdvanceSeconds(double seconds);

private:
    QDateTime now_;
};
