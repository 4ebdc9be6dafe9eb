// SPDX-License-Identifier: GPL-3.0-or-later
// Publishing to a real broker, the thermometer's bytes coming through the serial port.
#include <memory>
#include <vector>

#include <QAction>
#include <QJsonArray>
#include <QJsonObject>

#include "LinkFixture.h"
#include "broker/MosquittoBroker.h"
#include "broker/MqttSubscriber.h"
#include "publish/BrokerPublishing.h"
#include "settings/ProgramOptions.h"
#include "support/NamedControls.h"
#include "support/QtPrinting.h"
#include "support/WaitUntil.h"
#include "ui/frmMain.h"

namespace {

// Runs the path from serial bytes to MQTT messages against a broker started afresh for each test.
// Bytes sent through the serial port reach the program's window, the publishing side turns them
// into JSON messages under one prefix, and a subscriber on all topics collects them for the tests
// to compare. The broker must be up and the subscriber confirmed before the options name the
// broker. Messages arrive asynchronously, so the tests wait for them before reading any.
const QString Prefix = QStringLiteral("korvanex/bench");
constexpr int Generous = 30000;

// Joins the prefix and the suffix with a slash: "state" gives "korvanex/bench/state".
QString Topic(const char *suffix)
{
    return Prefix + QLatin1Char('/') + QLatin1String(suffix);
}

class BrokerEndToEndTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        ASSERT_TRUE(broker.Start());
        // Subscribed before publishing is switched on, since a message that is not retained never
        // reaches a subscriber that comes after it.
        subscriber = std::make_unique<MqttSubscriber>(broker.Port(), QStringLiteral("#"));
        ASSERT_TRUE(subscriber->WaitSubscribed());
        ASSERT_TRUE(ProgramOptions::SetMqtt({broker.Url(), Prefix, {}, {}, {}, false}));
    }
    void TearDown() override
    {
        LinkFixture::TearDown();
        ProgramOptions::Load();
        // The publisher is reached through a shared instance, not owned by the fixture, so it is
        // stopped here while the broker still runs; the members are destroyed only after TearDown.
        BrokerPublishing::Instance().Stop();
    }
    // The last state the subscriber was sent; empty before any.
    QJsonObject LastState() const
    {
        const std::vector<MqttSubscriber::Message> states = subscriber->On(Topic("state"));
        // The empty object yields 0 and an empty string for its fields, so a wait on a value or
        // status simply goes on until a state arrives.
        return states.empty() ? QJsonObject() : states.back().Json();
    }
    // Waits, within the bound, until topic holds count messages.
    bool Received(const char *topic, std::size_t count) const
    {
        return WaitUntil([&] { return subscriber->On(Topic(topic)).size() >= count; }, Generous);
    }

    MosquittoBroker broker;
    // Declared after the broker, so it is destroyed first, while the broker still exists.
    std::unique_ptr<MqttSubscriber> subscriber;
};

TEST_F(BrokerEndToEndTest, EveryReadingIsPublishedWithItsValueUnitAlarmAndSequence)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72") + Reading("101") + Reading("49"));
    ASSERT_TRUE(Received("reading", 3));

    const std::vector<MqttSubscriber::Message> got = subscriber->On(Topic("reading"));
    // Received accepts more than count messages; the exact size is asserted because the loop
    // indexes sent, which has three entries, by it.
    ASSERT_EQ(got.size(), 3u);
    const struct {
        int value;
        const char *alarm;
    } sent[] = {{72, "none"}, {101, "high"}, {49, "low"}};
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject reading = got[i].Json();
        // The sequence starts at 1: the reading 72, at index 0, carries 1, and 49 carries 3.
        EXPECT_EQ(reading.value(QStringLiteral("seq")).toInteger(), static_cast<qint64>(i + 1));
        EXPECT_EQ(reading.value(QStringLiteral("value")).toInt(), sent[i].value);
        EXPECT_EQ(reading.value(QStringLiteral("unit")).toString(), QStringLiteral("DEG F"));
        EXPECT_EQ(reading.value(QStringLiteral("alarm")).toString(), QString::fromLatin1(sent[i].alarm));
    }
}

TEST_F(BrokerEndToEndTest, TheStateAndTheParametersAreRetainedForALateSubscriber)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    ASSERT_TRUE(Received("parameters", 1));
    // The block's values as the window shows them: the interval of 5 seconds among them.
    const QJsonObject block = subscriber->On(Topic("parameters")).front().Json();
    EXPECT_TRUE(block.contains(QStringLiteral("time")));
    // Compares the values alone, under whatever key, and as text: a JSON number 5 would not match
    // the string "5".
    EXPECT_TRUE(QJsonArray::fromVariantList(block.toVariantMap().values()).contains(ParameterCaption(2)));
    EXPECT_EQ(ParameterCaption(2), QStringLiteral("5"));
    // The state follows the run: sensing, with the latest reading.
    ASSERT_TRUE(WaitUntil([&] { return LastState().value(QStringLiteral("value")).toInt() == 72; }, Generous));
    EXPECT_EQ(LastState().value(QStringLiteral("status")).toString(), QStringLiteral("sensing"));

    ItemOf(window, "mnuStop")->trigger();
    ASSERT_TRUE(WaitUntil(
        [&] { return LastState().value(QStringLiteral("status")).toString() == QStringLiteral("stopped"); }, Generous));

    // What the broker keeps is what a subscriber that comes later is given first.
    MqttSubscriber late(broker.Port(), Prefix + QStringLiteral("/#"));
    ASSERT_TRUE(late.WaitSubscribed());
    ASSERT_TRUE(
        WaitUntil([&] { return !late.On(Topic("state")).empty() && !late.On(Topic("parameters")).empty(); }, Generous));
    // The broker sets this flag on a stored message handed to a new subscription, which tells it
    // from one published live.
    EXPECT_TRUE(late.On(Topic("state")).front().retained);
    EXPECT_EQ(late.On(Topic("state")).front().Json().value(QStringLiteral("status")).toString(),
              QStringLiteral("stopped"));
    // Stopping changes the status but keeps the last reading, 72.
    EXPECT_EQ(late.On(Topic("state")).front().Json().value(QStringLiteral("value")).toInt(), 72);
    EXPECT_TRUE(late.On(Topic("parameters")).front().retained);
    EXPECT_EQ(late.On(Topic("parameters")).front().Json(), subscriber->On(Topic("parameters")).back().Json());
    EXPECT_TRUE(late.On(Topic("reading")).empty());
}

} // namespace
