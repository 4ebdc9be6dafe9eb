// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears over the AT-SPI bus: the alarm in words, the chart's summary, named holders.
#include <memory>

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

#include "AtSpiClient.h"
#include "LinkFixture.h"
#include "platform/AlarmWords.h"
#include "platform/widgets/ChartWidget.h"
#include "support/NamedControls.h"
#include "support/WaitUntil.h"
#include "tempbar/TempBar.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmMain.h"
#include "ui/frmTempBar.h"

namespace {

// The fixture's readout limits are low 50 and high 100.
class AtSpi : public LinkFixture {
protected:
    // The order matters: the base class provides the window, the window has to be shown before the
    // client looks for the program, and the listener must be active before a test counts changes.
    // A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        LinkFixture::SetUp();
        window->show();
        // Qt's bridge comes up with the first window to tell about.
        client = std::make_unique<AtSpiClient>();
        ASSERT_TRUE(client->Connected()) << "the program is not on the accessibility bus";
        ASSERT_TRUE(client->ListenToDescriptionChanges());
    }

    // Every object under top whose role holds others or scrolls, and that
    // has no name: where a screen reader would stop and say nothing useful.
    void CollectUnnamedHolders(const AtSpiObject &top, QStringList &found, int &seen)
    {
        static const QStringList holderRoles = {QStringLiteral("filler"),      QStringLiteral("frame"),
                                                QStringLiteral("panel"),       QStringLiteral("scroll bar"),
                                                QStringLiteral("scroll pane"), QStringLiteral("viewport")};
        for (const AtSpiObject &child : client->Children(top)) {
            // Counts objects at every depth, named or not, so that the caller can tell a clean
            // tree from one that could not be read.
            ++seen;
            const QString role = client->RoleName(child);
            if (holderRoles.contains(role) && client->Name(child).isEmpty())
                found << role + QStringLiteral(" at ") + child.path;
            // Goes below every child, whatever its role, since a holder may sit inside an object
            // of another kind. The top object itself is not checked.
            CollectUnnamedHolders(child, found, seen);
        }
    }

    // Held by pointer because it can only be made in SetUp, after the window is shown.
    std::unique_ptr<AtSpiClient> client;
};

TEST_F(AtSpi, TheReadoutTellsTheAlarmInWordsAndAnnouncesEachChange)
{
    // Each reading lands in another state than the one before: 40 is below 50, 75 between the
    // limits, 110 above 100 and 49 below again. Two neighbours in the same state would make the
    // wait for a new announcement fail.
    const struct {
        const char *reading;
        const char *description;
    } cases[] = {
        {"40", "CURRENT TEMP - BELOW LOW ALARM LIMIT 50"},
        {"75", "CURRENT TEMP - WITHIN ALARM LIMITS 50 TO 100"},
        {"110", "CURRENT TEMP - ABOVE HIGH ALARM LIMIT 100"},
        {"49", "CURRENT TEMP - BELOW LOW ALARM LIMIT 50"},
    };
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    const AtSpiObject readout = client->ObjectOf(ControlOf<QLabel>(window, "lblCurrentTemp"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reading);
        // Taken before the reading is sent, so that a quick announcement is not missed.
        const int heardBefore = client->DescriptionChanges(readout);
        Send(Reading(c.reading));
        EXPECT_EQ(client->Name(readout), QLatin1String(c.reading));
        EXPECT_EQ(client->Description(readout), QLatin1String(c.description));
        // The name and description are asked for directly, but the announcement comes by way of
        // the bus and may arrive later, so it is waited for.
        EXPECT_TRUE(WaitUntil([&] { return client->DescriptionChanges(readout) > heardBefore; }))
            << "the change was not announced";
    }
    // Another reading in the same state says nothing new.
    const int heard = client->DescriptionChanges(readout);
    // The loop ended with 49, so 45 stays below the low limit and only 75 changes the state.
    Send(Reading("45"));
    Send(Reading("75"));
    EXPECT_TRUE(WaitUntil([&] { return client->DescriptionChanges(readout) > heard; }));
    // The bus keeps one sender's messages in order: once the change for 75 is heard, one for 45
    // would have been heard too and would make this heard + 2.
    EXPECT_EQ(client->DescriptionChanges(readout), heard + 1);
}

TEST_F(AtSpi, TheTemperatureBarTellsTheAlarmOfItsColumnAndHoldsTheTemperatureAsItsValue)
{
    ItemOf(window, "mnuViewTempBar")->trigger();
    auto *bar = ControlOf<TempBar>(&TempBarWindow(), "TempBar1");
    // The limits are read from the bar itself, so the readings below follow whatever it is set to;
    // with 50 and 100 they would be 49, 51 and 101.
    const QString high = QString::number(bar->GetHighLimit());
    const QString low = QString::number(bar->GetLowLimit());
    const struct {
        int reading;
        QString words;
    } cases[] = {
        {bar->GetLowLimit() - 1, AlarmWords::AtOrBelowLow(low)},
        {bar->GetLowLimit() + 1, AlarmWords::Within(low, high)},
        {bar->GetHighLimit() + 1, AlarmWords::AboveHigh(high)},
    };
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    const AtSpiObject shown = client->ObjectOf(bar);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reading);
        const int heardBefore = client->DescriptionChanges(shown);
        // The byte array is a temporary, but it lives until the whole statement is done, so the
        // pointer is good for the call.
        Send(Reading(QByteArray::number(c.reading).constData()));
        const QString description = client->Description(shown);
        // The description may hold more than the alarm words, so they are searched for rather than
        // compared whole.
        EXPECT_TRUE(description.contains(c.words)) << description.toStdString();
        EXPECT_FALSE(description.contains(QStringLiteral("Temperature"))) << description.toStdString();
        EXPECT_EQ(client->CurrentValue(shown), c.reading);
        EXPECT_TRUE(WaitUntil([&] { return client->DescriptionChanges(shown) > heardBefore; }));
    }
    // Another reading in the same state changes the value and says nothing new.
    const int heard = client->DescriptionChanges(shown);
    // The loop ended above the high limit and this reading stays there: the value must move to the
    // new number while the words stay the same.
    Send(Reading(QByteArray::number(bar->GetHighLimit() + 2).constData()));
    EXPECT_EQ(client->CurrentValue(shown), bar->GetHighLimit() + 2);
    // Back between the limits, which is the single change of state; hearing it proves that nothing
    // was announced for the reading before.
    Send(Reading(QByteArray::number(bar->GetLowLimit() + 2).constData()));
    EXPECT_TRUE(WaitUntil([&] { return client->DescriptionChanges(shown) > heard; }));
    EXPECT_EQ(client->DescriptionChanges(shown), heard + 1);
}

TEST_F(AtSpi, TheChartSumsUpItsLatestReadingAndTheRangesItShows)
{
    auto *chart = ControlOf<ChartWidget>(window, "TempChart");
    const AtSpiObject summary = client->ObjectOf(chart);
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    Send(Reading("72"));
    Send(Reading("81"));
    // The redraw comes after the readings rather than with them, so the summary and the axis
    // ranges are compared only when none is due.
    ASSERT_TRUE(WaitUntil([&] { return !chart->RedrawDue(); }));
    const QString said = client->Description(summary);
    EXPECT_EQ(client->Name(summary), QStringLiteral("TEMPERATURE CHART"));
    // The second reading, 81, must have replaced 72. The text after "at" is left unchecked.
    EXPECT_TRUE(said.startsWith(QStringLiteral("Latest reading 81 at "))) << said.toStdString();
    for (int axis : {ChartAxis::X, ChartAxis::Y}) {
        // Built from the chart's own axes, so no range is fixed here: an axis titled T showing 0
        // to 120 must appear as " axis T from 0 to 120". Giving all three texts to one arg call
        // keeps a percent sign in a title from being taken for a place to fill.
        const QString range = QStringLiteral(" axis %1 from %2 to %3")
                                  .arg(chart->AxisTitle(axis), QString::number(chart->AxisMin(axis)),
                                       QString::number(chart->AxisMax(axis)));
        EXPECT_TRUE(said.contains(range)) << said.toStdString() << " lacks" << range.toStdString();
    }
}

TEST_F(AtSpi, NoHolderInTheMainWindowOrStoredDataPointsGoesUnnamed)
{
    AcquiredPointsWindow().show();
    // Both pointers are cast to QWidget because a braced list in a for loop needs a single type.
    for (QWidget *top : {static_cast<QWidget *>(window), static_cast<QWidget *>(&AcquiredPointsWindow())}) {
        SCOPED_TRACE(top->windowTitle().toStdString());
        // Fresh for each window, so one window's objects cannot make up for an unread tree in the
        // other.
        QStringList unnamed;
        int seen = 0;
        CollectUnnamedHolders(client->ObjectOf(top), unnamed, seen);
        // The buttons and labels at least: the tree was read.
        EXPECT_GT(seen, 5);
        // On failure the message lists role and path of each unnamed holder, which is enough to
        // find it on the bus.
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace
