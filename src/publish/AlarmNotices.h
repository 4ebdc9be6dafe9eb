// SPDX-License-Identifier: GPL-3.0-or-later
// Alarms and halts of a run shown as notices on the desktop, through its notification service.
#pragma once

#include <cstdint>
#include <optional>

#include <QDBusServiceWatcher>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include "link/ReadingOutput.h"

// One notice: what the desktop shows, whether it is urgent, and the state
// of the run it tells of ("high", "low", "within", "halted" ...), whatever
// the reading.
struct Notice {
    QString summary;
    QString body;
    bool critical = false;
    QString state;
};

// The notices of the changes a run goes through.
Notice AlarmNotice(const LiveReading &reading);
Notice HaltNotice(const QDateTime &time, RunEnd why);
Notice DeviceAwaitedNotice(const QDateTime &time);

// Tells org.freedesktop.Notifications on the session bus of each change of
// the alarm state, of a run that stopped by itself and of a device that is
// waited for: one notice a change, each replacing the one before. While
// readings flap across a limit at most one notice goes out every
// MinimumGapMs (by the program's clock); the latest state waits and is shown
// when the gap has passed. Every call is asynchronous, so a slow or missing
// service never holds up the window; without a bus or a service nothing is
// shown, and one line on stderr says why. A service found missing is not
// called again until it comes onto the bus, and then shows the latest state.
class AlarmNotices : public QObject, public ReadingOutput {
public:
    explicit AlarmNotices(QObject *parent = nullptr);

    static constexpr int MinimumGapMs = 5000;
    inline static const QString AppName = QStringLiteral("KORVANEX");
    inline static const QString AppIcon = QStringLiteral("korvanex");

    // The desktop's id of the notice shown (0 before the first reply).
    uint32_t ShownId() const { return shownId_; }
    // The bus said no notification service is there; waiting for one to come.
    bool ServiceAway() const { return serviceAway_; }

    void AlarmChanged(const LiveReading &reading, AlarmState before) override;
    void RunHalted(const QDateTime &time, RunEnd why) override;
    void DeviceLost(const QDateTime &time) override;

private:
    void Show(const Notice &notice);
    // Sends the notice that waits, once the gap since the last one has passed.
    void SendWaiting();
    void Send(const Notice &notice);
    void WarnOnce(const QString &why);
    // No service to show the notice: kept for the one that comes.
    void KeepForTheService(const Notice &notice, uint64_t order);
    void ServiceCame();

    std::optional<Notice> waiting_;
    // The state the notice on the desktop tells of.
    QString shownState_;
    QDateTime lastSent_;
    QTimer gap_;
    // The desktop's id of the notice shown, which the next one replaces.
    uint32_t shownId_ = 0;
    bool warned_ = false;
    bool serviceAway_ = false;
    // The latest notice no service was there to show.
    std::optional<Notice> unshown_;
    // Notices handed to the bus so far, and which of them unshown_ is.
    uint64_t sends_ = 0;
    uint64_t unshownOrder_ = 0;
    QDBusServiceWatcher *serviceWatcher_ = nullptr;
};
