// SPDX-License-Identifier: GPL-3.0-or-later
// The queue of messages for the broker: order, leaving only when acknowledged,
// the bounded number out, the bounds and the oldest dropped first.
#include "publish/PublishQueue.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Drives a PublishQueue as a sender to the broker would: messages go in with Push, come out with
// TakeNext under a limit on how many may be out, and leave for good when Acknowledge gets the id
// handed out. ReadingNumber builds readings told apart by their sequence number, and SeqOf reads
// that number back from the rendered payload, so order is checked from end to end. Each test
// builds its own queue, so nothing carries over between them.
LiveReading ReadingNumber(int64_t seq)
{
    LiveReading reading;
    reading.seq = seq;
    // The remainder keeps the value inside int16_t however large seq grows: 1234 gives 234.
    reading.value = static_cast<int16_t>(seq % 1000);
    reading.unit = QStringLiteral("DEG C");
    reading.time = QDateTime(QDate(2027, 1, 3), QTime(10, 0), Qt::OffsetFromUTC, 3600).addMSecs(seq);
    reading.runStarted = QDateTime(QDate(2027, 1, 3), QTime(10, 0), Qt::OffsetFromUTC, 3600);
    return reading;
}

// A payload that is not JSON or has no seq gives 0, a number no test pushes, so a broken payload
// cannot pass for a reading.
int64_t SeqOf(const PublishQueue::Outgoing &outgoing)
{
    return QJsonDocument::fromJson(outgoing.payload).object().value(QStringLiteral("seq")).toInteger();
}

TEST(PublishQueue, HandsOutInOrderAndKeepsEachUntilAcknowledged)
{
    PublishQueue queue;
    for (int64_t seq = 1; seq <= 3; ++seq)
        queue.Push(ReadingNumber(seq));
    // Carries the same seq as the first reading, so only the kind tells the two apart. The loop
    // below records it as -1.
    queue.Push(PublishQueue::Kind::Stored, QByteArrayLiteral("{\"seq\":1}"));

    std::optional<PublishQueue::Outgoing> first = queue.TakeNext(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->TopicSuffix(), QStringLiteral("reading"));
    EXPECT_EQ(SeqOf(*first), 1);
    // One out at a time: nothing more until the broker has the first.
    EXPECT_FALSE(queue.TakeNext(1));
    EXPECT_EQ(queue.Count(), 4u);
    queue.Acknowledge(first->id);
    EXPECT_EQ(queue.Count(), 3u);
    // An acknowledgement told twice takes nothing else away.
    queue.Acknowledge(first->id);
    EXPECT_EQ(queue.Count(), 3u);

    std::vector<int64_t> order;
    while (std::optional<PublishQueue::Outgoing> next = queue.TakeNext(1)) {
        order.push_back(next->kind == PublishQueue::Kind::Reading ? SeqOf(*next) : -1);
        // Needed inside the loop: with a limit of one, TakeNext would otherwise hand out nothing
        // more and order would end at 2.
        queue.Acknowledge(next->id);
    }
    EXPECT_EQ(order, (std::vector<int64_t>{2, 3, -1}));
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_EQ(queue.Bytes(), 0u);
}

TEST(PublishQueue, TellsOnlyTheFirstMessageWaitingAndHandsOutSeveralAtOnce)
{
    PublishQueue queue;
    bool first = false;
    queue.Push(ReadingNumber(1), &first);
    EXPECT_TRUE(first);
    queue.Push(ReadingNumber(2), &first);
    EXPECT_FALSE(first);
    queue.Push(PublishQueue::Kind::Stored, QByteArrayLiteral("{\"seq\":1}"), &first);
    EXPECT_FALSE(first);
    EXPECT_EQ(queue.Waiting(), 3u);

    std::vector<PublishQueue::Outgoing> out;
    while (std::optional<PublishQueue::Outgoing> next = queue.TakeNext(2))
        out.push_back(*next);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(SeqOf(out[0]), 1);
    EXPECT_EQ(SeqOf(out[1]), 2);
    EXPECT_EQ(queue.Waiting(), 1u);
    EXPECT_EQ(queue.Unacknowledged(), 2u);

    // All handed out, though not yet acknowledged: the next one is first again.
    ASSERT_TRUE(queue.TakeNext(3));
    queue.Push(ReadingNumber(3), &first);
    EXPECT_TRUE(first);
    // Acknowledged out of order, each leaves on its own.
    queue.Acknowledge(out[1].id);
    // Three were out: readings 1 and 2 and the stored message. Taking away reading 2 leaves two.
    EXPECT_EQ(queue.Unacknowledged(), 2u);
    queue.Acknowledge(out[0].id);
    EXPECT_EQ(queue.Unacknowledged(), 1u);
    // The stored message is still out and reading 3 still waits; Count covers both.
    EXPECT_EQ(queue.Count(), 2u);
}

TEST(PublishQueue, ReadingRenderedWhenSentAsItWasTaken)
{
    PublishQueue queue;
    LiveReading reading = ReadingNumber(5);
    reading.alarm = AlarmState::UnderLimit;
    queue.Push(reading);
    const std::optional<PublishQueue::Outgoing> out = queue.TakeNext(1);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->payload, MqttMessages::ReadingPayload(MqttMessages::FieldsOf(reading)));
}

TEST(PublishQueue, PastItsBoundsTheOldestWaitingAreDroppedAndCounted)
{
    // The bytes one reading takes in the queue.
    PublishQueue probe;
    probe.Push(ReadingNumber(1));
    // Measured rather than written down, so the byte case still means three readings if the cost
    // of one changes.
    const std::size_t perReading = probe.Bytes();

    const struct {
        const char *name;
        std::size_t maxMessages;
        std::size_t maxReadingsByBytes;
        std::size_t held;
    } cases[] = {
        {"by count", 5, 1000, 5},
        {"by bytes", 1000, 3, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PublishQueue queue(c.maxMessages, c.maxReadingsByBytes * perReading);
        queue.Push(ReadingNumber(1));
        // The first reading is out with the broker: it is never dropped.
        const std::optional<PublishQueue::Outgoing> out = queue.TakeNext(1);
        ASSERT_TRUE(out);
        constexpr int64_t pushed = 8;
        std::size_t dropped = 0;
        for (int64_t seq = 2; seq <= pushed; ++seq)
            dropped += queue.Push(ReadingNumber(seq));
        EXPECT_EQ(queue.Count(), c.held);
        // By count, 8 pushed less 5 held makes 3 dropped; by bytes, 8 less 3 makes 5. The reading
        // out with the broker is among those held.
        EXPECT_EQ(dropped, static_cast<std::size_t>(pushed) - c.held);
        EXPECT_EQ(queue.Dropped(), static_cast<int64_t>(dropped));
        // Frees the single slot; until then TakeNext(1) below would give nothing.
        queue.Acknowledge(out->id);
        // What is left waiting is the newest, in order.
        std::vector<int64_t> left;
        while (std::optional<PublishQueue::Outgoing> next = queue.TakeNext(1)) {
            left.push_back(SeqOf(*next));
            queue.Acknowledge(next->id);
        }
        std::vector<int64_t> newest;
        // Reading 1 was one of those held, so the newest start one later than 8 - held + 1: 5 held
        // leaves 5 to 8 waiting, 3 held leaves 7 and 8.
        for (int64_t seq = pushed - static_cast<int64_t>(c.held) + 2; seq <= pushed; ++seq)
            newest.push_back(seq);
        EXPECT_EQ(left, newest);
    }
}

TEST(PublishQueue, HoldsAMillionReadingsWithinItsDefaultBounds)
{
    PublishQueue queue;
    std::size_t dropped = 0;
    LiveReading reading = ReadingNumber(1);
    for (int64_t seq = 1; seq <= 1'000'000; ++seq) {
        reading.seq = seq;
        dropped += queue.Push(reading);
    }
    EXPECT_EQ(dropped, 0u);
    EXPECT_EQ(queue.Count(), 1'000'000u);
    EXPECT_LE(queue.Bytes(), PublishQueue::DefaultMaxBytes);
}

} // namespace
