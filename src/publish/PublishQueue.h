// SPDX-License-Identifier: GPL-3.0-or-later
// The messages waiting for the broker, in order, until the broker has acknowledged them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "link/ReadingOutput.h"
#include "publish/MqttMessages.h"

// Filled on the window's thread, emptied on the publisher's: every call holds
// the lock only for a few moves of small records, so a reading never waits for
// the broker. A message leaves the queue only when the broker acknowledged it;
// while the broker is away the queue grows up to its bounds, past which the
// oldest waiting messages are dropped and counted.
class PublishQueue {
public:
    // Enough for a million readings kept compact (a reading is a few dozen bytes).
    static constexpr std::size_t DefaultMaxMessages = std::size_t{1} << 20;
    static constexpr std::size_t DefaultMaxBytes = std::size_t{64} << 20;

    enum class Kind : uint8_t { Reading, Parameters, Stored };

    // A message handed to the publisher: its topic under the prefix ("reading",
    // "parameters", "stored") and payload, and the id to acknowledge it by.
    struct Outgoing {
        uint64_t id = 0;
        Kind kind = Kind::Reading;
        QByteArray payload;
        QString TopicSuffix() const;
        // The latest parameter block is kept by the broker for newcomers.
        bool Retained() const { return kind == Kind::Parameters; }
    };

    explicit PublishQueue(std::size_t maxMessages = DefaultMaxMessages, std::size_t maxBytes = DefaultMaxBytes);

    // The window's side. Each returns how many waiting messages it dropped to
    // stay within the bounds; first, when given, is told whether nothing else
    // was waiting, the one time the publisher has to be woken.
    std::size_t Push(const LiveReading &reading, bool *first = nullptr);
    std::size_t Push(Kind kind, const QByteArray &payload, bool *first = nullptr);

    // The publisher's side: the oldest message not yet handed out, as long as
    // fewer than maxInFlight are out unacknowledged.
    std::optional<Outgoing> TakeNext(std::size_t maxInFlight);
    // The broker has the message: it leaves the queue.
    void Acknowledge(uint64_t id);

    // Messages held (waiting and out), and the bytes they take.
    std::size_t Count() const;
    // Of those, the ones not yet handed out, and the ones out unacknowledged.
    std::size_t Waiting() const;
    std::size_t Unacknowledged() const;
    std::size_t Bytes() const;
    // Waiting messages dropped since the queue was made.
    int64_t Dropped() const;

private:
    // A reading is kept as numbers and small indexes, its texts rendered only
    // when it is sent; other messages keep their payload.
    struct Held {
        int64_t seq = 0;
        int64_t msecs = 0;
        QByteArray payload;
        int32_t offsetSeconds = 0;
        uint32_t run = 0;
        int16_t value = 0;
        uint16_t unit = 0;
        Kind kind = Kind::Reading;
        AlarmState alarm = AlarmState::WithinLimits;
    };
    struct Out {
        uint64_t id = 0;
        std::size_t bytes = 0;
    };

    static std::size_t BytesOf(const Held &held);
    std::size_t Add(Held held, bool *first);
    uint32_t Intern(std::vector<QString> &table, const QString &text);
    uint32_t InternRun(const LocalStamp &run);

    const std::size_t maxMessages_;
    const std::size_t maxBytes_;
    mutable std::mutex mutex_;
    std::deque<Held> waiting_;
    std::deque<Out> out_;
    // The few different units and run starts the readings name, each kept once.
    std::vector<QString> units_;
    struct Run {
        LocalStamp stamp;
        QString text;
    };
    std::vector<Run> runs_;
    std::size_t bytes_ = 0;
    uint64_t nextId_ = 1;
    int64_t dropped_ = 0;
};
