// SPDX-License-Identifier: GPL-3.0-or-later
// Alarms and halts of a run shown as notices on the desktop, through its notification service.
#include "publish/AlarmNotices.h"

#include <cstdio>
#include <utility>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include "platform/Clock.h"
#include "platform/NumberRules.h"

namespace {

// Turns alarm changes, halts and a lost device into notices and sends them over the session bus.
// Each passes through Show, which keeps only the latest, and SendWaiting, which spaces them by
// MinimumGapMs and drops one whose state is already shown. Send calls the service without waiting
// for its reply, which brings the id that the next notice replaces. When the service is not there,
// the latest notice is kept until ServiceCame sends it.
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString ObjectPath = QStringLiteral("/org/freedesktop/Notifications");
// The hint's values: 1 normal, 2 critical.
constexpr uchar NormalUrgency = 1;
constexpr uchar CriticalUrgency = 2;

QString At(const QDateTime &time)
{
    return QStringLiteral(" AT ") + time.toLocalTime().time().toString(u"HH:mm:ss");
}

// A value with its unit, as the readout and the panel show them.
QString WithUnit(const QString &value, const QString &unit)
{
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

} // namespace

// The last field names the state alone, without value or time: SendWaiting compares it with the
// state shown, so two high alarms with different readings count as the same.
Notice AlarmNotice(const LiveReading &reading)
{
    const QString value = WithUnit(QString::number(reading.value), reading.unit);
    switch (reading.alarm) {
    case AlarmState::OverLimit:
        return {QStringLiteral("HIGH ALARM: ") + value,
                QStringLiteral("ABOVE THE HIGH LIMIT OF ") +
                    WithUnit(NumberRules::GeneralFormat(reading.highLimit), reading.unit) + At(reading.time),
                true, QStringLiteral("high")};
    case AlarmState::UnderLimit:
        return {QStringLiteral("LOW ALARM: ") + value,
                QStringLiteral("BELOW THE LOW LIMIT OF ") +
                    WithUnit(NumberRules::GeneralFormat(reading.lowLimit), reading.unit) + At(reading.time),
                true, QStringLiteral("low")};
    case AlarmState::WithinLimits:
        break;
    }
    return {QStringLiteral("WITHIN LIMITS: ") + value,
            QStringLiteral("BETWEEN ") + NumberRules::GeneralFormat(reading.lowLimit) + QStringLiteral(" AND ") +
                WithUnit(NumberRules::GeneralFormat(reading.highLimit), reading.unit) + At(reading.time),
            false, QStringLiteral("within")};
}

// Any end other than DeviceLost gets the text about silence, so RunHalted keeps an ordinary stop
// from coming here.
Notice HaltNotice(const QDateTime &time, RunEnd why)
{
    if (why == RunEnd::DeviceLost)
        return {QStringLiteral("SENSING STOPPED: DEVICE LOST"),
                QStringLiteral("THE THERMOMETER'S PORT WENT AWAY") + At(time), true, QStringLiteral("device lost")};
    return {QStringLiteral("SENSING HALTED"), QStringLiteral("THE THERMOMETER FELL SILENT") + At(time), true,
            QStringLiteral("halted")};
}

Notice DeviceAwaitedNotice(const QDateTime &time)
{
    return {QStringLiteral("WAITING FOR THE THERMOMETER"),
            QStringLiteral("ITS PORT WENT AWAY") + At(time) + QStringLiteral("; SENSING GOES ON WHEN IT IS BACK"), true,
            QStringLiteral("awaited")};
}

AlarmNotices::AlarmNotices(QObject *parent) : QObject(parent)
{
    gap_.setSingleShot(true);
    // A coarse timer may fire slightly early; SendWaiting would then find the gap still open and
    // have to wait again.
    gap_.setTimerType(Qt::PreciseTimer);
    connect(&gap_, &QTimer::timeout, this, &AlarmNotices::SendWaiting);
    // A clock that a test moves ends the gap as time passing would.
    connect(&ClockMoves(), &ClockEvents::Moved, this, [this] {
        if (waiting_)
            SendWaiting();
    });
}

void AlarmNotices::AlarmChanged(const LiveReading &reading, AlarmState before)
{
    (void)before;
    Show(AlarmNotice(reading));
}

void AlarmNotices::RunHalted(const QDateTime &time, RunEnd why)
{
    if (why != RunEnd::Stopped)
        Show(HaltNotice(time, why));
}

void AlarmNotices::DeviceLost(const QDateTime &time)
{
    Show(DeviceAwaitedNotice(time));
}

void AlarmNotices::Show(const Notice &notice)
{
    // A newer notice overwrites one still waiting, so a burst within the gap ends in a single
    // notice, the last.
    waiting_ = notice;
    SendWaiting();
}

void AlarmNotices::SendWaiting()
{
    if (!waiting_)
        return;
    const QDateTime now = CurrentClock().Now();
    // Invalid before the first send and after ServiceCame resets it; the notice then goes without
    // a wait.
    if (lastSent_.isValid()) {
        const qint64 since = lastSent_.msecsTo(now);
        // A clock set back counts as the gap having passed.
        if (since >= 0 && since < MinimumGapMs) {
            // Only the rest of the gap is waited for: 400 ms after the last send, the timer gets
            // MinimumGapMs less 400. A further notice restarts it with a smaller rest, so the
            // moment of sending does not move.
            gap_.start(static_cast<int>(MinimumGapMs - since));
            return;
        }
    }
    // A moved clock or a new notice can lead here while the timer still runs.
    gap_.stop();
    const Notice notice = *waiting_;
    waiting_.reset();
    // A flap that ended where it began changes nothing on the desktop.
    if (notice.state == shownState_)
        return;
    // Set only past the check above, so a dropped notice starts no new gap. With "high" shown,
    // "within" may wait and be replaced by "high", which then ends there.
    lastSent_ = now;
    shownState_ = notice.state;
    Send(notice);
}

void AlarmNotices::Send(const Notice &notice)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        WarnOnce(QStringLiteral("no session bus"));
        return;
    }
    // Numbers the notices in the order sent, as their error replies arrive later and
    // KeepForTheService must tell which is newest.
    const uint64_t order = ++sends_;
    if (serviceAway_) {
        KeepForTheService(notice, order);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(Service, ObjectPath, Service, QStringLiteral("Notify"));
    QVariantMap hints;
    // The value stays a uchar, which QtDBus sends as the byte this hint is defined to be; an int
    // would go out as another type.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(notice.critical ? CriticalUrgency : NormalUrgency));
    hints.insert(QStringLiteral("desktop-entry"), AppIcon);
    // The service may read the body as simple markup.
    call << AppName << shownId_ << AppIcon << notice.summary << notice.body.toHtmlEscaped() << QStringList() << hints
         << int32_t(-1);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notice, order](QDBusPendingCallWatcher *finished) {
                const QDBusPendingReply<uint32_t> reply = *finished;
                if (reply.isError()) {
                    WarnOnce(reply.error().message());
                    // Only a missing service makes the notice worth keeping, since its
                    // registration can be watched for; after other errors it is just reported.
                    if (reply.error().type() == QDBusError::ServiceUnknown)
                        KeepForTheService(notice, order);
                } else {
                    // Passed with the next call, this id makes the service replace the notice on
                    // the desktop instead of adding another.
                    shownId_ = reply.value();
                }
                finished->deleteLater();
            });
}

void AlarmNotices::KeepForTheService(const Notice &notice, uint64_t order)
{
    // Only the latest is worth showing; replies may tell of older ones after it.
    if (!unshown_ || order > unshownOrder_) {
        unshown_ = notice;
        unshownOrder_ = order;
    }
    // Nothing is on the desktop.
    shownState_.clear();
    // From now on Send keeps notices without calling, until ServiceCame clears this.
    serviceAway_ = true;
    if (!serviceWatcher_) {
        serviceWatcher_ = new QDBusServiceWatcher(Service, QDBusConnection::sessionBus(),
                                                  QDBusServiceWatcher::WatchForRegistration, this);
        connect(serviceWatcher_, &QDBusServiceWatcher::serviceRegistered, this, &AlarmNotices::ServiceCame);
    }
}

void AlarmNotices::ServiceCame()
{
    serviceAway_ = false;
    // Ids belong to the service that gave them; 0 asks the new one for a fresh notice.
    shownId_ = 0;
    if (!unshown_)
        return;
    // Emptied before Show, which may reach KeepForTheService again and store a notice there.
    const Notice notice = *std::exchange(unshown_, std::nullopt);
    // Not a flap: what the desktop missed goes at once.
    lastSent_ = QDateTime();
    Show(notice);
}

void AlarmNotices::WarnOnce(const QString &why)
{
    if (warned_)
        return;
    // Only the first reason is printed, so a run with many alarms does not fill stderr.
    warned_ = true;
    std::fprintf(stderr, "korvanex: alarm notices are not shown: %s\n", qPrintable(why));
}
