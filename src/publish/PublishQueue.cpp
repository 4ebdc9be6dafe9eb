// SPDX-License-Identifier: GPL-3.0-or-later
// The messages waiting for the broker, in order, until the broker has acknowledged them.
#include "publish/PublishQueue.h"

#include <algorithm>

#include "publish/ReadingText.h"

// Keeps each message from Push until Acknowledge, with readings in compact form until they are
// taken. Push hands a Held to Add, which appends it to waiting_ and drops the oldest waiting ones
// past the bounds. TakeNext moves the front message to out_ under a new id and builds its payload;
// Acknowledge removes it by that id. Intern, InternRun and Add take no lock themselves, so their
// callers must hold mutex_.
QString PublishQueue::Outgoing::TopicSuffix() const
{
    switch (kind) {
    case Kind::Parameters:
        return QStringLiteral("parameters");
    case Kind::Stored:
        return QStringLiteral("stored");
    case Kind::Reading:
        break;
    }
    return QStringLiteral("reading");
}

// A bound of 0 messages becomes 1, while the byte bound is taken as given.
PublishQueue::PublishQueue(std::size_t maxMessages, std::size_t maxBytes)
    : maxMessages_(std::max<std::size_t>(maxMessages, 1)), maxBytes_(maxBytes)
{
}

// The charge must be the same when a message is added and when it leaves, or bytes_ drifts. A
// reading has no payload here, so it costs just sizeof(Held).
std::size_t PublishQueue::BytesOf(const Held &held)
{
    return sizeof(Held) + static_cast<std::size_t>(held.payload.size());
}

// Returns the index of the text, appending it if new: with "DEG F" and "DEG C" in the table, "DEG
// F" gives 0 and a third text gives 2. Held messages keep these indexes, so entries must not move.
uint32_t PublishQueue::Intern(std::vector<QString> &table, const QString &text)
{
    // Searched from the newest: a run's readings all name the latest entry.
    for (std::size_t i = table.size(); i-- > 0;) {
        if (table[i] == text)
            return static_cast<uint32_t>(i);
    }
    table.push_back(text);
    return static_cast<uint32_t>(table.size() - 1);
}

uint32_t PublishQueue::InternRun(const LocalStamp &run)
{
    // A run's text is written once, when its first reading comes; the
    // readings after it only compare the stamp.
    for (std::size_t i = runs_.size(); i-- > 0;) {
        const LocalStamp &known = runs_[i].stamp;
        if (known.valid == run.valid && known.msecs == run.msecs && known.offsetSeconds == run.offsetSeconds)
            return static_cast<uint32_t>(i);
    }
    runs_.push_back({run, ReadingText::IsoTime(run)});
    return static_cast<uint32_t>(runs_.size() - 1);
}

std::size_t PublishQueue::Push(const LiveReading &reading, bool *first)
{
    Held held;
    held.seq = reading.seq;
    const LocalStamp time = ReadingText::TimeOf(reading);
    held.msecs = time.msecs;
    held.offsetSeconds = time.offsetSeconds;
    held.value = reading.value;
    held.alarm = reading.alarm;
    held.kind = Kind::Reading;
    const LocalStamp run = ReadingText::RunStartedOf(reading);
    // The stamps are worked out before locking, so the lock covers only the tables and the queue.
    std::lock_guard lock(mutex_);
    held.unit = static_cast<uint16_t>(Intern(units_, reading.unit));
    held.run = InternRun(run);
    return Add(std::move(held), first);
}

std::size_t PublishQueue::Push(Kind kind, const QByteArray &payload, bool *first)
{
    Held held;
    held.kind = kind;
    held.payload = payload;
    std::lock_guard lock(mutex_);
    return Add(std::move(held), first);
}

std::size_t PublishQueue::Add(Held held, bool *first)
{
    // Tells whether nothing was waiting before this message; messages out with the broker do not
    // count.
    if (first)
        *first = waiting_.empty();
    bytes_ += BytesOf(held);
    waiting_.push_back(std::move(held));
    // With a bound of 3, 2 out and 1 waiting, a new message makes 4 and the older waiting one
    // goes. With 3 out and none waiting, the new one stays although the total is 4: the newest is
    // kept even past a bound.
    std::size_t dropped = 0;
    // Messages out with the broker cannot be taken back; only waiting ones go.
    while ((waiting_.size() + out_.size() > maxMessages_ || bytes_ > maxBytes_) && waiting_.size() > 1) {
        bytes_ -= BytesOf(waiting_.front());
        waiting_.pop_front();
        ++dropped;
    }
    dropped_ += static_cast<int64_t>(dropped);
    return dropped;
}

std::optional<PublishQueue::Outgoing> PublishQueue::TakeNext(std::size_t maxInFlight)
{
    Held held;
    QString unit;
    QString run;
    Outgoing outgoing;
    {
        std::lock_guard lock(mutex_);
        if (waiting_.empty() || out_.size() >= maxInFlight)
            return std::nullopt;
        held = std::move(waiting_.front());
        waiting_.pop_front();
        outgoing.id = nextId_++;
        // The charge is noted before the payload is moved away below, and bytes_ stays as it is
        // until Acknowledge.
        out_.push_back({outgoing.id, BytesOf(held)});
        if (held.kind == Kind::Reading) {
            // Copied under the lock, because a Push on another thread may grow the tables.
            unit = units_[held.unit];
            run = runs_[held.run].text;
        }
    }
    // The JSON is built outside the lock, so Push need not wait for it.
    outgoing.kind = held.kind;
    if (held.kind == Kind::Reading) {
        const MqttMessages::ReadingFields fields{held.seq,
                                                 ReadingText::IsoTime(held.msecs, held.offsetSeconds),
                                                 held.value,
                                                 unit,
                                                 ReadingText::AlarmName(held.alarm),
                                                 run};
        outgoing.payload = MqttMessages::ReadingPayload(fields);
    } else {
        outgoing.payload = std::move(held.payload);
    }
    return outgoing;
}

void PublishQueue::Acknowledge(uint64_t id)
{
    std::lock_guard lock(mutex_);
    // Acknowledgements may come in any order; an unknown or repeated id changes nothing, so no
    // bytes are subtracted twice.
    const auto out = std::find_if(out_.begin(), out_.end(), [id](const Out &o) { return o.id == id; });
    if (out == out_.end())
        return;
    bytes_ -= out->bytes;
    out_.erase(out);
}

std::size_t PublishQueue::Count() const
{
    std::lock_guard lock(mutex_);
    return waiting_.size() + out_.size();
}

std::size_t PublishQueue::Waiting() const
{
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

std::size_t PublishQueue::Unacknowledged() const
{
    std::lock_guard lock(mutex_);
    return out_.size();
}

std::size_t PublishQueue::Bytes() const
{
    std::lock_guard lock(mutex_);
    return bytes_;
}

int64_t PublishQueue::Dropped() const
{
    std::lock_guard lock(mutex_);
    return dropped_;
}
