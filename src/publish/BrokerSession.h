// SPDX-License-Identifier: GPL-3.0-or-later
// The publisher's own thread: the one connection to the broker and everything
// libmosquitto does, fed from the window's thread through a queue and a wake-up.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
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
    // A reading after a quiet spell goes at once; those that follow within
    // the window are gathered and sent together with the latest state at its
    // end, so that a steady run costs the publisher one wake-up a window,
    // acknowledgements included. A change of run status or alarm, and the
    // end, send what is gathered at once.
    std::chrono::milliseconds sendWindow{2000};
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

    // The window's side: never waits for the broker. A reading or message is
    // queued, the thread woken only when nothing else was waiting; each returns
    // how many waiting messages were dropped for it.
    PublishQueue &Queue() { return queue_; }
    std::size_t Add(const LiveReading &reading);
    std::size_t Add(PublishQueue::Kind kind, const QByteArray &payload);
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
    // Sends what may go now; returns how many of the queue's messages went.
    std::size_t Pump(mosquitto *mosq);
    // Sends what is waiting when its window has ended, or at once after a
    // quiet spell, an urgent change or with a backlog.
    void SendDue(mosquitto *mosq);
    // Whether Pump has something it may send now.
    bool HasToSend();
    // A changed state waits for the acknowledgement of the one out before it.
    bool StateHeldBack() const;
    void PublishOnline(mosquitto *mosq);
    void PublishDiscovery(mosquitto *mosq, const QString &unit);
    void SayGoodbye(mosquitto *mosq);
    // One look at the connection, waiting up to ms; false when it broke.
    bool Step(mosquitto *mosq, int ms);
    // Waits up to ms for a wake-up; false once a stop was asked for.
    bool Sleep(int ms);
    bool Stopping() const { return stopping_.load(); }
    void Tell(BrokerState state);
    int Publish(mosquitto *mosq, const QString &suffix, const QByteArray &payload, bool retain, int *mid);

    const BrokerSettings settings_;
    PublishQueue queue_;
    int wakeFd_ = -1;
    // Watched even while a burst is gathered: the end, and a change of run
    // status or alarm that a subscriber should see at once.
    int urgentFd_ = -1;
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
    // Sends gathered into bursts: until when the next waits for more to come,
    // whether an urgent change ends the wait, and whether more is waiting
    // than could go out at once.
    std::optional<std::chrono::steady_clock::time_point> gatherUntil_;
    bool sendNow_ = false;
    bool backlogged_ = false;
    // The message ids out with the broker: the queue's (libmosquitto id, queue id)
    // in the order sent, the state's, "offline".
    std::deque<std::pair<int, uint64_t>> queueOut_;
    int stateMid_ = 0;
    int offlineMid_ = 0;
    QString announcedUnit_;
};
