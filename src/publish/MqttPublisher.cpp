// SPDX-License-Identifier: GPL-3.0-or-later
// Every reading, parameter block and stored record of a run published to an MQTT broker.
#include "publish/MqttPublisher.h"

#include <chrono>
#include <future>

#include <QCryptographicHash>
#include <QDateTime>
#include <QMetaObject>
#include <QSysInfo>

#include <pthread.h>

MqttPublisher::MqttPublisher(const BrokerSettings &settings, QObject *parent, std::size_t maxMessages,
                             std::size_t maxBytes)
    : QObject(parent), hostPort_(settings.broker.HostPort()),
      session_(std::make_shared<BrokerSession>(settings, maxMessages, maxBytes))
{
    session_->SetStateListener([this](BrokerState state) {
        QMetaObject::invokeMethod(
            this, [this, state] { TakeState(state); }, Qt::QueuedConnection);
    });
    thread_ = std::thread([session = session_] {
        // Named for top, perf and the figures of what each thread costs.
        pthread_setname_np(pthread_self(), "korvanex-mqtt");
        session->Run();
    });
}

MqttPublisher::~MqttPublisher()
{
    Stop();
}

void MqttPublisher::Stop(int withinMs)
{
    if (!thread_.joinable())
        return;
    // From here on the thread tells nobody: this object may be gone before it ends.
    session_->SetStateListener(nullptr);
    session_->RequestStop(withinMs);
    // The thread's own end, waited for with a bound: a name look-up cannot be cut short.
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> done = ended->get_future();
    std::thread watcher([thread = std::move(thread_), ended]() mutable {
        thread.join();
        ended->set_value();
    });
    if (done.wait_for(std::chrono::milliseconds(withinMs)) == std::future_status::ready)
        watcher.join();
    else
        watcher.detach();
    TellDroppedOnce();
    state_ = BrokerState::Off;
}

QString MqttPublisher::StateText() const
{
    return BrokerStateText(state_, hostPort_);
}

std::size_t MqttPublisher::Queued() const
{
    return session_->Queue().Count();
}

int64_t MqttPublisher::Dropped() const
{
    return session_->Queue().Dropped();
}

void MqttPublisher::TakeState(BrokerState state)
{
    state_ = state;
    if (state == BrokerState::Connected)
        TellDroppedOnce();
    emit StateChanged(StateText());
}

void MqttPublisher::CountDropped(std::size_t dropped)
{
    if (dropped == 0)
        return;
    untoldDropped_ += static_cast<int64_t>(dropped);
    emit DroppedChanged(Dropped());
}

void MqttPublisher::TellDroppedOnce()
{
    if (untoldDropped_ == 0)
        return;
    if (TellIncident)
        TellIncident(QDateTime::currentDateTime(), QStringLiteral("broker readings dropped: %1").arg(untoldDropped_));
    untoldDropped_ = 0;
}

void MqttPublisher::RunStarted(const QDateTime &)
{
    session_->SetStatus(MqttMessages::Status::Sensing);
}

void MqttPublisher::Reading(const LiveReading &reading)
{
    CountDropped(session_->Add(reading));
}

void MqttPublisher::Parameters(const ParameterReport &report)
{
    CountDropped(session_->Add(PublishQueue::Kind::Parameters, MqttMessages::ParametersPayload(report)));
}

void MqttPublisher::RunStopped(const QDateTime &, RunEnd)
{
    session_->SetStatus(MqttMessages::Status::Stopped);
}

void MqttPublisher::DeviceLost(const QDateTime &)
{
    session_->SetStatus(MqttMessages::Status::WaitingForDevice);
}

void MqttPublisher::DeviceBack(const QDateTime &)
{
    session_->SetStatus(MqttMessages::Status::Sensing);
}

void MqttPublisher::StoredRecord(int64_t seq, const QString &text)
{
    CountDropped(session_->Add(PublishQueue::Kind::Stored, MqttMessages::StoredPayload(seq, text)));
}

QString DefaultTopicPrefix()
{
    return QStringLiteral("korvanex/") + QSysInfo::machineHostName();
}

std::optional<BrokerSettings> BrokerSettingsFrom(const ProgramOptions::MqttOptions &options)
{
    const std::optional<BrokerAddress> broker = ParseBrokerAddress(options.broker);
    if (!broker)
        return std::nullopt;
    BrokerSettings settings;
    settings.broker = *broker;
    settings.prefix = options.topic.isEmpty() ? DefaultTopicPrefix() : options.topic;
    while (settings.prefix.endsWith(QLatin1Char('/')))
        settings.prefix.chop(1);
    settings.user = options.user;
    settings.passwordFile = options.passwordFile;
    settings.caFile = options.caFile;
    settings.discovery = options.discovery;
    // The same on every start for this machine and prefix, so that the broker
    // keeps what it holds for the program while it is away; letters, digits and
    // "_" only, as home automation wants its ids.
    const QByteArray digest =
        QCryptographicHash::hash(settings.prefix.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    QString host = QSysInfo::machineHostName();
    for (QChar &c : host) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            c = QLatin1Char('_');
    }
    settings.clientId = QStringLiteral("korvanex_%1_%2").arg(host, QString::fromLatin1(digest));
    settings.deviceName = QStringLiteral("KORVANEX %1").arg(QSysInfo::machineHostName());
    return settings;
}
