// SPDX-License-Identifier: GPL-3.0-or-later
// A subscriber on the test's broker that keeps everything it receives, as a
// user's own program would see the published readings.
#pragma once

#include <mutex>
#include <vector>

#include <QByteArray>
#include <QJsonObject>
#include <QString>

struct mosquitto;

class MqttSubscriber {
public:
    struct Message {
        QString topic;
        QByteArray payload;
        bool retained = false;
        QJsonObject Json() const;
    };

    // Subscribes to pattern with QoS 1 in a session the broker keeps while it is away.
    MqttSubscriber(int port, const QString &pattern);
    ~MqttSubscriber();

    // Leaves the broker cleanly, every message received acknowledged first; the
    // broker keeps the session and queues what comes meanwhile.
    void Leave();
    // Back in the kept session, receiving what was queued.
    void Return();
    // The client identifier the broker knows this subscriber by.
    const QByteArray &Id() const { return id_; }

    // Connected and subscribed, within the bound.
    bool WaitSubscribed(int timeoutMs = 20000);
    std::vector<Message> Messages() const;
    // The messages on one topic, in the order they came.
    std::vector<Message> On(const QString &topic) const;

private:
    static void OnConnect(mosquitto *mosq, void *self, int code);
    static void OnSubscribe(mosquitto *mosq, void *self, int mid, int count, const int *granted);
    static void OnMessage(mosquitto *mosq, void *self, const struct mosquitto_message *message);

    QByteArray pattern_;
    QByteArray id_;
    mosquitto *mosq_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<Message> messages_;
    bool subscribed_ = false;
};
