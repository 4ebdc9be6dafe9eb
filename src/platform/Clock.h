// SPDX-License-Identifier: GPL-3.0-or-later
// The clock every time stamp comes from, replaceable so tests can move time.
#pragma once

#include <QDateTime>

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
