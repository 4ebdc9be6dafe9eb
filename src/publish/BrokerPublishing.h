// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one broker publisher, made from the options and replaced when they change.
#pragma once

#include <QObject>
#include <QString>

#include "link/ReadingOutput.h"
#include "settings/ProgramOptions.h"

class MqttPublisher;

// What the window shows follows whichever publisher is current; the fan-out
// the publisher listens to stays attached across changes of the options.
class BrokerPublishing : public QObject {
    Q_OBJECT
public:
    static BrokerPublishing &Instance();

    // Publishes what fanOut tells from now on (and its incidents go back to it).
    void Attach(ReadingFanOut &fanOut);
    // Publishes nothing more of fanOut, which is about to go; another fan-out is left as it is.
    void Detach(ReadingFanOut &fanOut);
    // A publisher for options, replacing the one there was (the same options
    // leave it as it is); none while MqttBroker is empty.
    void Apply(const ProgramOptions::MqttOptions &options);
    // "offline" published and the connection closed, bounded in time (the program's end).
    void Stop();

    // "OFF", "CONNECTED TO host:port" ...
    QString StateText() const;
    qint64 Dropped() const;
    MqttPublisher *Current() const { return publisher_; }

signals:
    void StateChanged(const QString &text);
    void DroppedChanged(qint64 dropped);

private:
    BrokerPublishing() = default;
    void Replace(MqttPublisher *publisher);
    // The current publisher subscribed to the fan-out, its incidents told there.
    void Wire();

    ReadingFanOut *fanOut_ = nullptr;
    MqttPublisher *publisher_ = nullptr;
    ProgramOptions::MqttOptions options_;
    QString notUnderstood_;
};
