// SPDX-License-Identifier: GPL-3.0-or-later
// A subscriber on the test's broker that keeps everything it receives, as a
// user's own program would see the published readings.
#include "broker/MqttSubscriber.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <mosquitto.h>

#include "support/WaitUntil.h"

// A payload that is not valid JSON, or whose top level is an array, gives an empty object here, so
// a test sees missing fields rather than an error.
QJsonObject MqttSubscriber::Message::Json() const
{
    return QJsonDocument::fromJson(payload).object();
}

MqttSubscriber::MqttSubscriber(int port, const QString &pattern) : pattern_(pattern.toUtf8())
{
    // Paired with the mosquitto_lib_cleanup that ends the destructor.
    mosquitto_lib_init();
    // Its own session for each subscriber of the test program.
    static int made = 0;
    // The process id keeps test programs apart and the counter keeps subscribers within one
    // program apart. The id stays fixed for the object's life, because Return finds the kept
    // session by it.
    id_ = QByteArrayLiteral("korvanex-test-subscriber-") + QByteArray::number(QCoreApplication::applicationPid()) +
          '-' + QByteArray::number(++made);
    // false asks for a session that outlives the connection; this comes back as self in the
    // callbacks.
    mosq_ = mosquitto_new(id_.constData(), false, this);
    mosquitto_connect_callback_set(mosq_, &MqttSubscriber::OnConnect);
    mosquitto_subscribe_callback_set(mosq_, &MqttSubscriber::OnSubscribe);
    mosquitto_message_callback_set(mosq_, &MqttSubscriber::OnMessage);
    mosquitto_reconnect_delay_set(mosq_, 1, 1, false);
    mosquitto_connect_async(mosq_, "127.0.0.1", port, 30);
    // The network thread starts here and makes the connection, so the callbacks must be set by
    // now.
    mosquitto_loop_start(mosq_);
}

MqttSubscriber::~MqttSubscriber()
{
    mosquitto_disconnect(mosq_);
    // Without force this waits for the network thread to end, which needs the disconnect before
    // it.
    mosquitto_loop_stop(mosq_, false);
    mosquitto_destroy(mosq_);
    mosquitto_lib_cleanup();
}

void MqttSubscriber::Leave()
{
    {
        // Cleared so that WaitSubscribed after Return waits for a new acknowledgement. The lock
        // ends before loop_stop, since joining a thread that waits for mutex_ in OnMessage would
        // deadlock.
        std::lock_guard lock(mutex_);
        subscribed_ = false;
    }
    // The acknowledgements already written go out before the DISCONNECT, in order.
    mosquitto_disconnect(mosq_);
    mosquitto_loop_stop(mosq_, false);
}

void MqttSubscriber::Return()
{
    mosquitto_reconnect_async(mosq_);
    mosquitto_loop_start(mosq_);
}

void MqttSubscriber::OnConnect(mosquitto *mosq, void *self, int code)
{
    // Runs on reconnects too, so Return needs no subscribe of its own.
    if (code == 0)
        mosquitto_subscribe(mosq, nullptr, static_cast<MqttSubscriber *>(self)->pattern_.constData(), 1);
}

void MqttSubscriber::OnSubscribe(mosquitto *, void *self, int, int, const int *)
{
    auto *subscriber = static_cast<MqttSubscriber *>(self);
    std::lock_guard lock(subscriber->mutex_);
    subscriber->subscribed_ = true;
}

void MqttSubscriber::OnMessage(mosquitto *, void *self, const struct mosquitto_message *message)
{
    auto *subscriber = static_cast<MqttSubscriber *>(self);
    std::lock_guard lock(subscriber->mutex_);
    // Topic and payload are copied, as the library frees the message after the callback.
    subscriber->messages_.push_back({QString::fromUtf8(message->topic),
                                     QByteArray(static_cast<const char *>(message->payload), message->payloadlen),
                                     message->retain});
}

bool MqttSubscriber::WaitSubscribed(int timeoutMs)
{
    return WaitUntil(
        [this] {
            // Locked anew for each poll, leaving OnSubscribe room to set the flag.
            std::lock_guard lock(mutex_);
            return subscribed_;
        },
        timeoutMs);
}

std::vector<MqttSubscriber::Message> MqttSubscriber::Messages() const
{
    std::lock_guard lock(mutex_);
    return messages_;
}

std::vector<MqttSubscriber::Message> MqttSubscriber::On(const QString &topic) const
{
    std::vector<Message> on;
    for (const Message &message : Messages()) {
        if (message.topic == topic)
            on.push_back(message);
    }
    return on;
}
