// SPDX-License-Identifier: GPL-3.0-or-later
// The transmission watchdog's timer: it looks at the silence when the decision can next change.
#pragma once

#include <cstdint>

#include <QObject>
#include <QString>
#include <QTimer>

// On while sensing or while a download receives. Rather than read the clock
// on every tick, it looks at the silence when it can first time out (and at
// least every MaxLookIntervalMs, so that a resume from suspend is noticed),
// and at once when the installed clock is moved. Each Look is answered with SilenceOverLimit, which arms the next
// one, or with HoldLook while the receiving side may not be interrupted.
class WatchdogTimer : public QObject {
    Q_OBJECT
public:
    explicit WatchdogTimer(QObject *parent);

    // Switches the watchdog on (again): the first look comes at once.
    void Start();
    // Switches it off; no look comes until the next Start.
    void Stop();
    bool IsActive() const { return active_; }

    // The silence allowed for the INT (SECS) caption and the mode, worked out
    // again only when one of them has changed since the last call.
    int32_t Limit(const QString &intervalCaption, bool downloadMode);

    // One look by the installed clock: true when the silence since the
    // reception stamp last is over the limit. Otherwise the next look is armed.
    bool SilenceOverLimit(double last, int32_t limit);

    // The look cannot be taken now (a box of the receiving side is open);
    // ReleaseHeldLook takes it as soon as the receiving side is done.
    void HoldLook();
    void ReleaseHeldLook();

    // The wait the next look was armed with, in milliseconds; -1 when none is armed.
    int NextLookMs() const;

signals:
    // Time to look at the silence.
    void Look();

private:
    void LookSoon();

    QTimer timer_;
    bool active_ = false;
    bool held_ = false;
    bool limitKnown_ = false;
    QString caption_;
    bool downloadMode_ = false;
    int32_t limit_ = 0;
};
