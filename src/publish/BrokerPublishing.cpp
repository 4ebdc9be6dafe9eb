// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one broker publisher, made from the options and replaced when they change.
#include "publish/BrokerPublishing.h"

#include "publish/MqttPublisher.h"

BrokerPublishing &BrokerPublishing::Instance()
{
    static BrokerPublishing publishing;
    return publishing;
}

void BrokerPublishing::Attach(ReadingFanOut &fanOut)
{
    // Must come before fanOut_ is overwritten, or the earlier fan-out would keep a publisher that
    // Replace later deletes.
    if (fanOut_ && publisher_)
        fanOut_->Unsubscribe(*publisher_);
    fanOut_ = &fanOut;
    Wire();
}

void BrokerPublishing::Detach(ReadingFanOut &fanOut)
{
    // A fan-out already replaced through Attach may detach late without cutting off the current
    // one.
    if (fanOut_ != &fanOut)
        return;
    if (publisher_) {
        fanOut.Unsubscribe(*publisher_);
        // The callback holds a plain pointer to the fan-out, so it is cleared before that goes.
        publisher_->TellIncident = nullptr;
    }
    fanOut_ = nullptr;
}

void BrokerPublishing::Wire()
{
    // Attach and Replace both end here, so whichever comes second, fan-out or publisher, completes
    // the link.
    if (!fanOut_ || !publisher_)
        return;
    fanOut_->Subscribe(*publisher_);
    ReadingFanOut *fanOut = fanOut_;
    publisher_->TellIncident = [fanOut](const QDateTime &time, const QString &event) { fanOut->Incident(time, event); };
}

void BrokerPublishing::Apply(const ProgramOptions::MqttOptions &options)
{
    // Equal options still go on when a broker is named but no publisher exists, so Apply after
    // Stop starts one again.
    if (options == options_ && (publisher_ || options.broker.isEmpty()))
        return;
    options_ = options;
    const std::optional<BrokerSettings> settings = BrokerSettingsFrom(options);
    // Set before Replace, whose StateChanged already carries this text through StateText.
    notUnderstood_ =
        !options.broker.isEmpty() && !settings ? BrokerStateText(BrokerState::AddressNotUnderstood, {}) : QString();
    Replace(settings ? new MqttPublisher(*settings, this) : nullptr);
}

void BrokerPublishing::Stop()
{
    Replace(nullptr);
}

void BrokerPublishing::Replace(MqttPublisher *publisher)
{
    // Unsubscribed first, so that the fan-out never holds a deleted publisher.
    if (publisher_) {
        if (fanOut_)
            fanOut_->Unsubscribe(*publisher_);
        publisher_->Stop();
        delete publisher_;
    }
    publisher_ = publisher;
    if (publisher_) {
        connect(publisher_, &MqttPublisher::StateChanged, this, &BrokerPublishing::StateChanged);
        connect(publisher_, &MqttPublisher::DroppedChanged, this, &BrokerPublishing::DroppedChanged);
        Wire();
    }
    // Told even when no publisher follows, so that listeners drop the previous one's state and its
    // count returns to 0.
    emit StateChanged(StateText());
    emit DroppedChanged(Dropped());
}

QString BrokerPublishing::StateText() const
{
    if (publisher_)
        return publisher_->StateText();
    return notUnderstood_.isEmpty() ? BrokerStateText(BrokerState::Off, {}) : notUnderstood_;
}

qint64 BrokerPublishing::Dropped() const
{
    return publisher_ ? publisher_->Dropped() : 0;
}
