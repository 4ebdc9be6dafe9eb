// SPDX-License-Identifier: GPL-3.0-or-later
// The publisher against a real broker: what a subscriber receives, a broker
// restarted mid-run, passwords, certificates, a broker that never answers, and
// the readings dropped past the queue's bounds.
#include "publish/MqttPublisher.h"

#include <future>

#include <QHostAddress>
#include <QTcpServer>

#include <gtest/gtest.h>

#include "broker/MosquittoBroker.h"
#include "broker/MqttSubscriber.h"
#include "publish/ReadingText.h"
#include "support/QtPrinting.h"
#include "support/WaitUntil.h"

namespace {

const QString Prefix = QStringLiteral("korvanex/test");
constexpr int Generous = 30000;

QString Topic(const char *suffix)
{
    return Prefix + QLatin1Char('/') + QLatin1String(suffix);
}

BrokerSettings SettingsFor(const QString &url, const QString &user = QString(), const QString &passwordFile = QString(),
                           const QString &caFile = QString(), bool discovery = false)
{
    const std::optional<BrokerSettings> settings =
        BrokerSettingsFrom({url, Prefix, user, passwordFile, caFile, discovery});
    EXPECT_TRUE(settings) << qPrintable(url);
    return settings.value_or(BrokerSettings{});
}

const QDateTime RunStart = QDateTime(QDate(2027, 1, 3), QTime(10, 0), Qt::OffsetFromUTC, 3600);

LiveReading ReadingNumber(int64_t seq, int value = 70, AlarmState alarm = AlarmState::WithinLimits,
                          const QString &unit = QStringLiteral("DEG F"))
{
    LiveReading reading;
    reading.seq = seq;
    reading.value = static_cast<int16_t>(value);
    reading.unit = unit;
    reading.alarm = alarm;
    reading.time = RunStart.addMSecs(seq * 1000 + 123);
    reading.runStarted = RunStart;
    return reading;
}

std::vector<int64_t> SeqsOf(const std::vector<MqttSubscriber::Message> &messages)
{
    std::vector<int64_t> seqs;
    for (const MqttSubscriber::Message &message : messages)
        seqs.push_back(message.Json().value(QStringLiteral("seq")).toInteger());
    return seqs;
}

// The whole list, where a failure's own print stops at 32.
std::string Listed(const std::vector<int64_t> &seqs)
{
    std::string text;
    for (const int64_t seq : seqs)
        text += std::to_string(seq) + ' ';
    return text;
}

std::vector<int64_t> OneTo(int64_t last)
{
    std::vector<int64_t> seqs;
    for (int64_t seq = 1; seq <= last; ++seq)
        seqs.push_back(seq);
    return seqs;
}

bool ConnectedBy(const MqttPublisher &publisher)
{
    return WaitUntil([&] { return publisher.State() == BrokerState::Connected; }, Generous);
}

TEST(MqttPublisher, ASubscriberReceivesEachReadingWithItsFieldsAndTheRetainedState)
{
    MosquittoBroker broker;
    ASSERT_TRUE(broker.Start());
    MqttSubscriber subscriber(broker.Port(), QStringLiteral("#"));
    ASSERT_TRUE(subscriber.WaitSubscribed());
    ReadingFanOut fanOut;
    MqttPublisher publisher(SettingsFor(broker.Url(), {}, {}, {}, true));
    QStringList states;
    QObject::connect(&publisher, &MqttPublisher::StateChanged, [&](const QString &text) { states << text; });
    fanOut.Subscribe(publisher);
    ASSERT_TRUE(ConnectedBy(publisher));
    EXPECT_EQ(publisher.StateText(), QStringLiteral("CONNECTED TO 127.0.0.1:%1").arg(broker.Port()));
    EXPECT_TRUE(WaitUntil([&] { return states.contains(publisher.StateText()); }));

    const struct {
        int value;
        AlarmState alarm;
        const char *unit;
        const char *alarmName;
    } readings[] = {
        {72, AlarmState::WithinLimits, "DEG F", "none"},
        {451, AlarmState::OverLimit, "DEG F", "high"},
        {-12, AlarmState::UnderLimit, "DEG C", "low"},
    };
    fanOut.RunStarted(RunStart);
    fanOut.Parameters({RunStart, {{QStringLiteral("UNITS"), QStringLiteral("DEG F")}}});
    int64_t seq = 0;
    for (const auto &r : readings)
        fanOut.Reading(ReadingNumber(++seq, r.value, r.alarm, QString::fromLatin1(r.unit)));
    fanOut.StoredRecord(1, QStringLiteral("#001  300 DEG F"));
    ASSERT_TRUE(WaitUntil([&] { return subscriber.On(Topic("reading")).size() == 3; }, Generous));

    const std::vector<MqttSubscriber::Message> got = subscriber.On(Topic("reading"));
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject object = got[i].Json();
        EXPECT_FALSE(got[i].retained);
        EXPECT_EQ(object.value(QStringLiteral("seq")).toInteger(), static_cast<qint64>(i + 1));
        EXPECT_EQ(object.value(QStringLiteral("value")).toInt(), readings[i].value);
        EXPECT_EQ(object.value(QStringLiteral("unit")).toString(), QString::fromLatin1(readings[i].unit));
        EXPECT_EQ(object.value(QStringLiteral("alarm")).toString(), QString::fromLatin1(readings[i].alarmName));
        EXPECT_EQ(object.value(QStringLiteral("time")).toString(), ReadingText::IsoTime(ReadingNumber(i + 1).time));
        EXPECT_EQ(object.value(QStringLiteral("run")).toString(), QStringLiteral("2027-01-03T10:00:00.000+01:00"));
    }
    ASSERT_TRUE(WaitUntil([&] { return subscriber.On(Topic("stored")).size() == 1; }, Generous));
    EXPECT_EQ(subscriber.On(Topic("stored")).front().Json().value(QStringLiteral("line")).toString(),
              QStringLiteral("#001  300 DEG F"));
    EXPECT_EQ(subscriber.On(Topic("parameters")).size(), 1u);
    EXPECT_EQ(subscriber.On(Topic("status")).front().payload, QByteArrayLiteral("online"));

    // The state follows the status of the run, with the latest reading.
    fanOut.DeviceLost(RunStart);
    const auto lastState = [&] {
        const std::vector<MqttSubscriber::Message> on = subscriber.On(Topic("state"));
        return on.empty() ? QJsonObject() : on.back().Json();
    };
    ASSERT_TRUE(WaitUntil(
        [&] { return lastState().value(QStringLiteral("status")) == QStringLiteral("waiting for device"); }, Generous));
    EXPECT_EQ(lastState().value(QStringLiteral("value")).toInt(), -12);
    fanOut.RunStopped(RunStart, RunEnd::Stopped);
    ASSERT_TRUE(
        WaitUntil([&] { return lastState().value(QStringLiteral("status")) == QStringLiteral("stopped"); }, Generous));

    // Announced as a temperature sensor in the unit of the latest reading: the
    // state may leave out readings that came together, so the announcement
    // may skip a unit on its way, but it ends at the last one.
    const auto discovery = [](const MqttSubscriber &on) {
        MqttSubscriber::Message last;
        for (const MqttSubscriber::Message &message : on.Messages()) {
            if (message.topic.startsWith(QStringLiteral("homeassistant/sensor/")))
                last = message;
        }
        return last;
    };
    const auto announcedUnit = [&] {
        return discovery(subscriber).Json().value(QStringLiteral("unit_of_measurement")).toString();
    };
    ASSERT_TRUE(WaitUntil([&] { return announcedUnit() == QStringLiteral("\u00B0C"); }, Generous))
        << announcedUnit().toStdString();
    EXPECT_EQ(discovery(subscriber).Json().value(QStringLiteral("state_topic")).toString(), Topic("state"));

    // A clean end says "offline" itself.
    publisher.Stop();
    EXPECT_EQ(publisher.StateText(), QStringLiteral("OFF"));
    ASSERT_TRUE(WaitUntil([&] { return subscriber.On(Topic("status")).back().payload == "offline"; }, Generous));

    // What a newcomer finds retained: the state, the status, the parameters and the announcement.
    MqttSubscriber late(broker.Port(), QStringLiteral("#"));
    EXPECT_TRUE(late.WaitSubscribed());
    ASSERT_TRUE(WaitUntil(
        [&] {
            return late.On(Topic("state")).size() == 1 && late.On(Topic("status")).size() == 1 &&
                   late.On(Topic("parameters")).size() == 1 && !discovery(late).topic.isEmpty();
        },
        Generous));
    EXPECT_TRUE(late.On(Topic("state")).front().retained);
    EXPECT_TRUE(late.On(Topic("parameters")).front().retained);
    EXPECT_TRUE(discovery(late).retained);
    EXPECT_EQ(late.On(Topic("status")).front().payload, QByteArrayLiteral("offline"));
    EXPECT_TRUE(late.On(Topic("reading")).empty());
}

TEST(MqttPublisher, ABrokerRestartedMidRunLosesNothingAndRepeatsNothing)
{
    MosquittoBroker broker;
    ASSERT_TRUE(broker.Start());
    MqttSubscriber subscriber(broker.Port(), Topic("reading"));
    ASSERT_TRUE(subscriber.WaitSubscribed());
    MqttPublisher publisher(SettingsFor(broker.Url()));
    ReadingFanOut fanOut;
    fanOut.Subscribe(publisher);
    ASSERT_TRUE(ConnectedBy(publisher));

    fanOut.RunStarted(RunStart);
    int64_t seq = 0;
    while (seq < 50)
        fanOut.Reading(ReadingNumber(++seq));
    WaitUntil([&] { return subscriber.On(Topic("reading")).size() >= 50; }, Generous);
    const std::vector<int64_t> beforeStop = SeqsOf(subscriber.On(Topic("reading")));
    ASSERT_EQ(beforeStop, OneTo(50)) << Listed(beforeStop);

    // The subscriber leaves first and the broker has taken all its
    // acknowledgements: a broker stopped with some still unread would rightly
    // deliver those readings to it again, which says nothing of the publisher.
    subscriber.Leave();
    ASSERT_TRUE(broker.WaitLogged(QStringLiteral("Client %1 disconnected.").arg(QString::fromUtf8(subscriber.Id()))));
    broker.Stop();
    ASSERT_TRUE(WaitUntil([&] { return publisher.State() == BrokerState::NotReachable; }, Generous));
    EXPECT_EQ(publisher.StateText(), QStringLiteral("BROKER NOT REACHABLE - RETRYING"));
    // Taken while the broker is away: they wait in the program's queue.
    while (seq < 150)
        fanOut.Reading(ReadingNumber(++seq));
    EXPECT_EQ(publisher.Queued(), 100u);

    ASSERT_TRUE(broker.Start());
    ASSERT_TRUE(ConnectedBy(publisher));
    subscriber.Return();
    while (seq < 200)
        fanOut.Reading(ReadingNumber(++seq));
    ASSERT_TRUE(WaitUntil([&] { return subscriber.On(Topic("reading")).size() >= 200; }, Generous));
    // Anything sent twice would come before "offline", which follows every reading.
    MqttSubscriber status(broker.Port(), Topic("status"));
    ASSERT_TRUE(status.WaitSubscribed());
    publisher.Stop();
    ASSERT_TRUE(WaitUntil(
        [&] { return !status.On(Topic("status")).empty() && status.On(Topic("status")).back().payload == "offline"; },
        Generous));
    const std::vector<int64_t> received = SeqsOf(subscriber.On(Topic("reading")));
    EXPECT_EQ(received, OneTo(200)) << Listed(received);
    EXPECT_EQ(publisher.Dropped(), 0);
}

TEST(MqttPublisher, GatheredReadingsGoAtOnceAfterAQuietSpellAtAnAlarmChangeAndAtTheEnd)
{
    MosquittoBroker broker;
    ASSERT_TRUE(broker.Start());
    MqttSubscriber subscriber(broker.Port(), Prefix + QStringLiteral("/#"));
    ASSERT_TRUE(subscriber.WaitSubscribed());
    // A window longer than any wait here: whatever arrives went for a reason of its own.
    BrokerSettings settings = SettingsFor(broker.Url());
    settings.sendWindow = std::chrono::hours(1);
    MqttPublisher publisher(settings);
    ReadingFanOut fanOut;
    fanOut.Subscribe(publisher);
    ASSERT_TRUE(ConnectedBy(publisher));
    const auto readingSeqs = [&] { return SeqsOf(subscriber.On(Topic("reading"))); };
    const auto lastStatus = [&] {
        const std::vector<MqttSubscriber::Message> states = subscriber.On(Topic("state"));
        return states.empty() ? QString() : states.back().Json().value(QStringLiteral("status")).toString();
    };

    // A change of run status goes at once, and opens no window.
    fanOut.RunStarted(RunStart);
    ASSERT_TRUE(WaitUntil([&] { return lastStatus() == QStringLiteral("sensing"); }, Generous));
    fanOut.Reading(ReadingNumber(1));
    ASSERT_TRUE(WaitUntil([&] { return readingSeqs().size() == 1; }, Generous)) << Listed(readingSeqs());

    // Gathered behind the first, until an alarm changes.
    fanOut.Reading(ReadingNumber(2));
    fanOut.Reading(ReadingNumber(3));
    fanOut.Reading(ReadingNumber(4, 120, AlarmState::OverLimit));
    ASSERT_TRUE(WaitUntil([&] { return readingSeqs().size() == 4; }, Generous)) << Listed(readingSeqs());
    EXPECT_EQ(readingSeqs(), OneTo(4));

    // Gathered again; a clean end sends them, and the stopped state, before "offline".
    fanOut.Reading(ReadingNumber(5, 121, AlarmState::OverLimit));
    fanOut.Reading(ReadingNumber(6, 122, AlarmState::OverLimit));
    fanOut.RunStopped(RunStart.addSecs(10), RunEnd::Stopped);
    publisher.Stop();
    ASSERT_TRUE(WaitUntil([&] { return subscriber.Messages().back().payload == "offline"; }, Generous));
    EXPECT_EQ(readingSeqs(), OneTo(6));
    EXPECT_EQ(lastStatus(), QStringLiteral("stopped"));
}

TEST(MqttPublisher, ABrokerWithAPasswordRefusesAWrongOneAndTakesTheRightOne)
{
    MosquittoBroker::Options options;
    options.user = QStringLiteral("logger");
    options.password = QStringLiteral("s3cret pass");
    MosquittoBroker broker(options);
    ASSERT_TRUE(broker.Start());

    const struct {
        const char *password;
        bool taken;
    } cases[] = {{"wrong", false}, {"s3cret pass", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.password);
        MqttPublisher publisher(
            SettingsFor(broker.Url(), options.user, broker.PasswordFile(QString::fromLatin1(c.password))));
        if (c.taken) {
            ASSERT_TRUE(ConnectedBy(publisher));
        } else {
            ASSERT_TRUE(WaitUntil([&] { return publisher.State() == BrokerState::NotAuthorised; }, Generous));
            EXPECT_EQ(publisher.StateText(), QStringLiteral("REFUSED: NOT AUTHORISED"));
        }
        // The password is nowhere in what the window shows.
        EXPECT_FALSE(publisher.StateText().contains(QLatin1String(c.password)));
    }
}

TEST(MqttPublisher, AnEncryptedBrokerIsTrustedOnlyWithTheCertificateThatSignedIt)
{
    MosquittoBroker::Options options;
    options.tls = true;
    MosquittoBroker broker(options);
    ASSERT_TRUE(broker.Start());
    MqttSubscriber subscriber(FreeLocalPort(), QStringLiteral("#"));

    const struct {
        const char *name;
        QString caFile;
        bool trusted;
    } cases[] = {{"another CA", broker.OtherCaFile(), false}, {"the signing CA", broker.CaFile(), true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MqttPublisher publisher(SettingsFor(broker.Url(), {}, {}, c.caFile));
        if (c.trusted) {
            ASSERT_TRUE(ConnectedBy(publisher));
            EXPECT_EQ(publisher.StateText(), QStringLiteral("CONNECTED TO 127.0.0.1:%1").arg(broker.Port()));
            publisher.Reading(ReadingNumber(1));
            ASSERT_TRUE(WaitUntil([&] { return publisher.Queued() == 0; }, Generous));
        } else {
            ASSERT_TRUE(WaitUntil([&] { return publisher.State() == BrokerState::CertificateNotTrusted; }, Generous));
            EXPECT_EQ(publisher.StateText(), QStringLiteral("CERTIFICATE NOT TRUSTED"));
        }
    }
}

TEST(MqttPublisher, ABrokerThatNeverAnswersNeverHoldsUpTheReadings)
{
    // Takes the connection (the system does, unasked) and never says a word.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const QString url = QStringLiteral("mqtt://127.0.0.1:%1").arg(silent.serverPort());
    MqttPublisher publisher(SettingsFor(url));
    ReadingFanOut fanOut;
    fanOut.Subscribe(publisher);
    ASSERT_TRUE(WaitUntil([&] { return publisher.State() == BrokerState::Connecting; }, Generous));

    // The readings come from a thread of their own, so that a reading held up
    // by the broker fails the test instead of hanging it.
    constexpr int Readings = 20000;
    std::future<int> delivered = std::async(std::launch::async, [&] {
        int told = 0;
        for (int64_t seq = 1; seq <= Readings; ++seq, ++told)
            fanOut.Reading(ReadingNumber(seq));
        return told;
    });
    ASSERT_EQ(delivered.wait_for(std::chrono::milliseconds(Generous)), std::future_status::ready);
    EXPECT_EQ(delivered.get(), Readings);
    EXPECT_EQ(publisher.Queued(), static_cast<std::size_t>(Readings));
    EXPECT_NE(publisher.State(), BrokerState::Connected);

    ASSERT_TRUE(WaitUntil([&] { return publisher.State() == BrokerState::NotAnswering; }, Generous));
    EXPECT_EQ(publisher.StateText(), QStringLiteral("BROKER NOT ANSWERING - RETRYING"));
    // The end is bounded too, though the broker never answers.
    std::future<void> stopped = std::async(std::launch::async, [&] { publisher.Stop(1000); });
    EXPECT_EQ(stopped.wait_for(std::chrono::milliseconds(Generous)), std::future_status::ready);
}

TEST(MqttPublisher, ReadingsPastTheQueuesBoundsAreDroppedOldestFirstAndToldOnce)
{
    MosquittoBroker broker;
    // The subscriber's session is kept by the broker, so that it receives what
    // comes while it finds its way back after the broker's restart.
    ASSERT_TRUE(broker.Start());
    MqttSubscriber subscriber(broker.Port(), Topic("reading"));
    ASSERT_TRUE(subscriber.WaitSubscribed());
    broker.Stop();
    constexpr std::size_t Bound = 10;
    MqttPublisher publisher(SettingsFor(broker.Url()), nullptr, Bound);
    QStringList incidents;
    publisher.TellIncident = [&](const QDateTime &, const QString &event) { incidents << event; };
    qint64 shownDropped = 0;
    QObject::connect(&publisher, &MqttPublisher::DroppedChanged, [&](qint64 dropped) { shownDropped = dropped; });
    ASSERT_TRUE(WaitUntil([&] { return publisher.State() == BrokerState::NotReachable; }, Generous));

    for (int64_t seq = 1; seq <= 25; ++seq)
        publisher.Reading(ReadingNumber(seq));
    EXPECT_EQ(publisher.Dropped(), 15);
    EXPECT_EQ(shownDropped, 15);
    EXPECT_TRUE(incidents.isEmpty());

    ASSERT_TRUE(broker.Start());
    ASSERT_TRUE(ConnectedBy(publisher));
    ASSERT_TRUE(WaitUntil([&] { return subscriber.On(Topic("reading")).size() == Bound; }, Generous));
    std::vector<int64_t> newest;
    for (int64_t seq = 16; seq <= 25; ++seq)
        newest.push_back(seq);
    EXPECT_EQ(SeqsOf(subscriber.On(Topic("reading"))), newest);
    EXPECT_EQ(incidents, QStringList{QStringLiteral("broker readings dropped: 15")});
    publisher.Stop();
    EXPECT_EQ(incidents.size(), 1);
}

} // namespace
