// SPDX-License-Identifier: GPL-3.0-or-later
// Alarm notices on the desktop: readings through the serial port, a notification service on a private session bus.
#include <QAction>
#include <QDBusConnection>
#include <QLabel>

#include "LinkFixture.h"
#include "NotificationRecorder.h"
#include "link/LinkMessages.h"
#include "publish/AlarmNotices.h"
#include "settings/ProgramOptions.h"
#include "support/NamedControls.h"
#include "support/WaitUntil.h"
#include "ui/MainReceiveLink.h"
#include "ui/RunOutputs.h"
#include "ui/frmMain.h"

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString ServiceConnection = QStringLiteral("the tests' notification service");

class NoticesTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        ASSERT_TRUE(ProgramOptions::SetNotifyOnAlarm(true));
    }
    void TearDown() override
    {
        if (registered_) {
            QDBusConnection bus(ServiceConnection);
            bus.unregisterService(Service);
            bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
            QDBusConnection::disconnectFromBus(ServiceConnection);
        }
        LinkFixture::TearDown();
        ProgramOptions::Load();
    }
    void RegisterService()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, ServiceConnection);
        ASSERT_TRUE(bus.isConnected()) << "run under dbus-run-session";
        ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &recorder,
                                       QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus.registerService(Service));
        registered_ = true;
    }
    // Waits for the count of notices, and for the reply to the last one to
    // have come back, so that the next one can replace it.
    void WaitForNotices(size_t count)
    {
        ASSERT_TRUE(WaitUntil([&] { return recorder.notices.size() >= count; }));
        ASSERT_TRUE(WaitUntil([&] { return Notices().ShownId() == recorder.notices.back().id; }));
        Settle();
        ASSERT_EQ(recorder.notices.size(), count);
    }
    AlarmNotices &Notices() { return *window->ReceiveLink().OutputsByOption().Notices(); }

    NotificationRecorder recorder;

private:
    bool registered_ = false;
};

using NoticesOnTheBus = NoticesTest;
using NoticesWithoutABus = NoticesTest;

TEST_F(NoticesOnTheBus, EachChangeOfStateIsOneNoticeReplacingTheOneBefore)
{
    RegisterService();
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    Send(Reading("101") + Reading("102"));
    WaitForNotices(1);
    const RecordedNotice &first = recorder.notices.front();
    EXPECT_EQ(first.appName, "KORVANEX");
    EXPECT_EQ(first.appIcon, "korvanex");
    EXPECT_EQ(first.body, "ABOVE THE HIGH LIMIT OF 100 DEG F AT 10:00:00");

    // Flapping within the gap: nothing goes out until it has passed, then the latest state.
    Send(Reading("73") + Reading("49") + Reading("101") + Reading("73"));
    EXPECT_EQ(recorder.notices.size(), 1u);
    clock.AdvanceSeconds(5);
    WaitForNotices(2);
    // A flap that ends where it began shows nothing new.
    Send(Reading("101") + Reading("72"));
    clock.AdvanceSeconds(5);
    Settle();
    EXPECT_EQ(recorder.notices.size(), 2u);
    // Past the gap a change goes out at once.
    Send(Reading("49"));
    WaitForNotices(3);
    AdvanceClock(8);
    ASSERT_TRUE(WaitUntil([this] { return Boxes(LinkMessages::SilenceTitle) == 1; }));
    WaitForNotices(4);

    struct Expected {
        const char *summary;
        int urgency;
        uint replaces;
    };
    const Expected expected[] = {
        {"HIGH ALARM: 101 DEG F", 2, 0},
        {"WITHIN LIMITS: 73 DEG F", 1, 1},
        {"LOW ALARM: 49 DEG F", 2, 2},
        {"SENSING HALTED", 2, 3},
    };
    ASSERT_EQ(recorder.notices.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(recorder.notices[i].summary, QLatin1String(expected[i].summary)) << i;
        EXPECT_EQ(recorder.notices[i].urgency, expected[i].urgency) << i;
        EXPECT_EQ(recorder.notices[i].replacesId, expected[i].replaces) << i;
    }
}

// Without a service on the bus, and without a bus at all (its own ctest
// entry), the run goes on as if the option were off.
void SensingGoesOnWithoutNotices(const ScriptedMessageBoxes &boxes, frmMain *window)
{
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_TRUE(ItemOf(window, "mnuSenseTemperature")->isChecked());
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("73"));
}

TEST_F(NoticesOnTheBus, WithoutAServiceNothingIsShownAndNothingFails)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("101") + Reading("73"));
    Settle();
    SensingGoesOnWithoutNotices(boxes, window);
}

TEST_F(NoticesOnTheBus, AServiceThatComesLaterShowsTheLatestStateAndIsCalledFromThenOn)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("101"));
    ASSERT_TRUE(WaitUntil([this] { return Notices().ServiceAway(); }));
    // Changes while it is missing wait for it: the latest is shown when it comes.
    Send(Reading("49"));
    clock.AdvanceSeconds(5);
    Settle();
    EXPECT_EQ(boxes.Count(), 0);

    RegisterService();
    WaitForNotices(1);
    EXPECT_EQ(recorder.notices.front().summary, QStringLiteral("LOW ALARM: 49 DEG F"));
    EXPECT_EQ(recorder.notices.front().replacesId, 0u);
    // From then on it is called as usual, the gap counting from the notice it missed.
    Send(Reading("73"));
    clock.AdvanceSeconds(5);
    WaitForNotices(2);
    EXPECT_EQ(recorder.notices.back().summary, QStringLiteral("WITHIN LIMITS: 73 DEG F"));
}

TEST_F(NoticesWithoutABus, NothingIsShownAndNothingFails)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("101") + Reading("73"));
    Settle();
    SensingGoesOnWithoutNotices(boxes, window);
}

} // namespace
