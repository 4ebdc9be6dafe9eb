// SPDX-License-Identifier: GPL-3.0-or-later
// The publisher's own thread: the one connection to the broker and everything
// libmosquitto does, fed from the window's thread through a queue and a wake-up.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

#include <QString>

#include "link/ReadingOutput.h"
#include "publish/BrokerAddress.h"
#include "publish/BrokerState.h"
#include "publish/MqttMessages.h"
#include "publish/PublishQueue.h"

struct mosquitto;

// What the session needs to reach the broker and name its topics.
struct BrokerSettings {
    BrokerAddress broker;
    // Topics are "<prefix>/reading", "<prefix>/state" ...
    QString prefix;
    QString user;
    // The password is read from the file's first line when connecting and
    // kept nowhere else.
    QString passwordFile;
    // For mqtts: the CA certificates to trust; the system's store when empty.
    QString caFile;
    bool discovery = false;
    // Stable, so that the broker keeps the session while the program is away.
    QString clientId;
    // The sensor's name in home automation.
    QString deviceName;
};

// Shared by the window's side and the thread; the thread keeps it alive, so a
// thread still stuck in a name look-up at the program's end harms nothing.
class BrokerSession {
public:
    explicit BrokerSession(BrokerSettings settings, std::size_t maxMessages = PublishQueue::DefaultMaxMessages,
                           std::size_t maxBytes = PublishQueue::DefaultMaxBytes);
    ~BrokerSession();
    BrokerSession(const BrokerSession &) = delete;
    BrokerSession &operator=(const BrokerSession &) = delete;

    // The window's side: never waits for the broker.
    PublishQueue &Queue() { return queue_; }
    void SetLatest(const LiveReading &reading);
    void SetStatus(MqttMessages::Status status);
    // Something changed for the thread to send.
    void Wake();
    // Told on the thread at each change of state; cleared (under the lock) before the
    // window's side goes away.
    void SetStateListener(std::function<void(BrokerState)> listener);
    BrokerState State() const;

    // The thread's body: connects, publishes, reconnects, until asked to stop;
    // then "offline", a clean disconnect, bounded by stopWithinMs.
    void Run();
    void RequestStop(int stopWithinMs);

private:
    // libmosquitto's callbacks, on the thread.
    static void OnConnect(mosquitto *mosq, void *self, int code);
    static void OnDisconnect(mosquitto *mosq, void *self, int code);
    static void OnPublish(mosquitto *mosq, void *self, int mid);

    bool Configure(mosquitto *mosq);
    void Serve(mosquitto *mosq);
    void Pump(mosquitto *mosq);
    void PublishOnline(mosquitto *mosq);
    void PublishDiscovery(mosquitto *mosq, const QString &unit);
    void SayGoodbye(mosquitto *mosq);
    // Waits up to ms for a wake-up; false once a stop was asked for.
    bool Sleep(int ms);
    bool Stopping() const { return stopping_.load(); }
    void Tell(BrokerState state);
    int Publish(mosquitto *mosq, const QString &suffix, const QByteArray &payload, bool retain, int *mid);

    const BrokerSettings settings_;
    PublishQueue queue_;
    int wakeFd_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<int> stopWithinMs_{0};

    mutable std::mutex mutex_;
    // Under mutex_: what the state topic should say next, and whether it changed.
    std::optional<LiveReading> latest_;
    MqttMessages::Status status_ = MqttMessages::Status::Stopped;
    bool stateChanged_ = false;
    std::function<void(BrokerState)> listener_;
    BrokerState state_ = BrokerState::Connecting;

    // The thread's own.
    bool connected_ = false;
    bool connectedOnce_ = false;
    int refusal_ = 0;
    // The message ids out with the broker: the queue's, the state's, "offline".
    std::optional<std::pair<int, uint64_t>> queueOut_;
    int stateMid_ = 0;
    int offlineMid_ = 0;
    QString announcedUnit_;
};
