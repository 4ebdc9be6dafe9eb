// SPDX-License-Identifier: GPL-3.0-or-later
// Every reading, parameter block and stored record of a run published to an MQTT broker.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include <QObject>
#include <QString>

#include "link/ReadingOutput.h"
#include "publish/BrokerSession.h"
#include "publish/BrokerState.h"
#include "settings/ProgramOptions.h"

// An output of the run: on the window's thread it only queues and wakes the
// publisher's own thread, which alone talks to the broker. Readings wait in
// the queue while the broker is away and are delivered in order once it is
// back; past the queue's bounds the oldest are dropped and counted.
class MqttPublisher : public QObject, public ReadingOutput {
    Q_OBJECT
public:
    // Starts the thread at once; the connection follows on it.
    explicit MqttPublisher(const BrokerSettings &settings, QObject *parent = nullptr,
                           std::size_t maxMessages = PublishQueue::DefaultMaxMessages,
                           std::size_t maxBytes = PublishQueue::DefaultMaxBytes);
    // Stops as Stop does.
    ~MqttPublisher() override;

    // "offline" published and the connection closed cleanly, waiting at most
    // withinMs; a thread still stuck (a name look-up) is left to end by itself.
    void Stop(int withinMs = 2000);

    BrokerState State() const { return state_; }
    QString StateText() const;
    // Messages waiting for the broker or out with it unacknowledged.
    std::size_t Queued() const;
    int64_t Dropped() const;
    // Told once for each time readings were dropped, when the broker is back
    // or at the end: "broker readings dropped: N".
    std::function<void(const QDateTime &, const QString &)> TellIncident;

    void RunStarted(const QDateTime &time) override;
    void Reading(const LiveReading &reading) override;
    void Parameters(const ParameterReport &report) override;
    void RunStopped(const QDateTime &time, RunEnd why) override;
    void DeviceLost(const QDateTime &time) override;
    void DeviceBack(const QDateTime &time) override;
    void StoredRecord(int64_t seq, const QString &text) override;

signals:
    // On the window's thread, queued from the publisher's.
    void StateChanged(const QString &text);
    // The count of messages dropped so far, each time it grows.
    void DroppedChanged(qint64 dropped);

private:
    void TakeState(BrokerState state);
    void CountDropped(std::size_t dropped);
    void TellDroppedOnce();

    const QString hostPort_;
    std::shared_ptr<BrokerSession> session_;
    std::thread thread_;
    BrokerState state_ = BrokerState::Connecting;
    // Dropped since the incident was last told.
    int64_t untoldDropped_ = 0;
};

// The settings the options give: the topic prefix defaults to
// "korvanex/<host name>", the client id is stable for the machine and prefix.
// Nothing when MqttBroker is empty or not understood.
std::optional<BrokerSettings> BrokerSettingsFrom(const ProgramOptions::MqttOptions &options);
QString DefaultTopicPrefix();
