// SPDX-License-Identifier: GPL-3.0-or-later
// RECONNECT AUTOMATICALLY end to end: the cable pulled and plugged in again during a run, through the real port.
#include <memory>
#include <ostream>
#include <vector>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLayout>
#include <QRect>
#include <QLabel>

#include "LinkFixture.h"
#include "acquisition/ReadingLog.h"
#include "link/LinkMessages.h"
#include "link/RadarSweep.h"
#include "link/ReconnectWait.h"
#include "link/WatchdogTimer.h"
#include "platform/ChartComponent.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"
#include "platform/SerialPort.h"
#include "platform/widgets/ChartWidget.h"
#include "settings/ProgramOptions.h"
#include "simulator/PluggableLine.h"
#include "support/NamedControls.h"
#include "support/WaitUntil.h"
#include "ui/frmAcquiredPoints.h"
#include "ui/frmMain.h"
#include "ui/frmSystStatus.h"

namespace {

// How the port reaches the cable: COM1 is the cable's own link, or a link
// (absolute or relative) to a stable name the cable comes and goes at, in a
// folder that may go with its last device as /dev/serial/by-id does.
struct Layout {
    const char *name;
    const char *cablePath;  // in the working folder
    const char *com1Target; // empty: the cable is linked as COM1 itself
    bool folderGoesWithTheCable = false;
};

void PrintTo(const Layout &layout, std::ostream *out)
{
    *out << layout.name;
}

const Layout Layouts[] = {
    {"Com1Itself", "COM1", ""},
    {"ByIdLink", "serial/by-id/usb-Thermometer-port0", "@/serial/by-id/usb-Thermometer-port0"},
    {"RelativeByIdLink", "serial/by-id/usb-Thermometer-port0", "serial/by-id/usb-Thermometer-port0"},
    {"ByIdFolderGoesToo", "serial/by-id/usb-Thermometer-port0", "@/serial/by-id/usb-Thermometer-port0", true},
};

class Reconnect : public LinkFixture, public ::testing::WithParamInterface<Layout> {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        line.reset();
        ASSERT_TRUE(ProgramOptions::SetReconnectAutomatically(true));
        Plug(GetParam());
    }
    void TearDown() override
    {
        LinkFixture::TearDown();
        cable.reset();
        ProgramOptions::Load();
    }

    void Plug(const Layout &layout)
    {
        layout_ = layout;
        cablePath_ = folder->File(QString::fromLatin1(layout.cablePath));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(cablePath_).path()));
        cable = std::make_unique<simulator::PluggableLine>(cablePath_);
        QString target = QString::fromLatin1(layout.com1Target);
        if (target.isEmpty())
            return;
        target.replace(QLatin1Char('@'), folder->Path());
        ASSERT_TRUE(QFile::link(target, folder->File(QStringLiteral("COM1"))));
    }
    simulator::PseudoTerminal &Thermometer() override { return cable->Line(); }

    // The name the run is to wait for: the one that goes with the cable.
    QString Vanishing() const { return cablePath_; }

    void PullCable()
    {
        cable->Unplug();
        if (layout_.folderGoesWithTheCable) {
            ASSERT_TRUE(QDir(QFileInfo(cablePath_).path()).removeRecursively());
        }
        ASSERT_TRUE(WaitUntil([this] { return Wait().Waiting() || !Sensing(); }));
        Settle();
    }
    void PutCableBack()
    {
        if (layout_.folderGoesWithTheCable) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(cablePath_).path()));
        }
        cable->Replug();
    }
    void PlugBackIn()
    {
        PutCableBack();
        ASSERT_TRUE(WaitUntil([this] { return Port().IsOpen(); }));
        ASSERT_TRUE(cable->Line().WaitForListener(5000));
        Settle();
    }

    const ReconnectWait &Wait() const { return *ControlOf<ReconnectWait>(window, "deviceWait"); }
    const SerialPort &Port() const { return *ControlOf<SerialPort>(window, "IR_Comm"); }
    const ChartWidget &Chart() const { return *ControlOf<::ChartWidget>(window, "TempChart"); }
    QString StatusText() const { return ControlOf<QLabel>(&SystStatusWindow(), "lblStatus")->text(); }
    QString MainWindowText() const { return ControlOf<QLabel>(window, "lblStatCurrentTemp")->text(); }
    // Where the parameter panel and each of its controls are laid out.
    std::vector<QRect> PanelGeometry() const
    {
        auto *panel = ControlOf<QFrame>(window, "Frame2");
        panel->layout()->activate();
        std::vector<QRect> geometry{panel->geometry()};
        for (const QWidget *control : panel->findChildren<QWidget *>())
            geometry.push_back(control->geometry());
        return geometry;
    }
    // The readings on the chart, a break as the hole value, the open slot left out.
    std::vector<std::pair<double, double>> ChartPoints() const
    {
        std::vector<std::pair<double, double>> points;
        for (int i = 1; i < Chart().PointCount(1); ++i)
            points.emplace_back(Chart().X(1, i), Chart().Y(1, i));
        return points;
    }

    std::unique_ptr<simulator::PluggableLine> cable;

private:
    Layout layout_{};
    QString cablePath_;
};

TEST_P(Reconnect, TheRunWaitsForTheLostDeviceAndGoesOnWhereItWas)
{
    window->show();
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72") + Reading("73"));
    const QByteArray logBefore = LogBytes();
    const std::vector<QRect> panelWhileSensing = PanelGeometry();
    PullCable();

    // Waiting: the run goes on, the device waited for is named in both windows.
    ASSERT_TRUE(Sensing());
    EXPECT_FALSE(Port().IsOpen());
    EXPECT_EQ(Wait().AwaitedName(), Vanishing());
    const QString waiting = "THERMOMETER DISCONNECTED - WAITING FOR " + Vanishing();
    ASSERT_TRUE(Globals::SystemStatusWindowOpen);
    EXPECT_EQ(StatusText(), waiting);
    EXPECT_EQ(MainWindowText(), waiting);
    EXPECT_FALSE(ControlOf<QLabel>(window, "lblStatCurrentTemp")->isHidden());
    EXPECT_EQ(ControlOf<QLabel>(window, "lblStatCurrentTemp")->accessibleDescription(), waiting);
    EXPECT_EQ(ControlOf<QLabel>(window, "lblStatCurrentTemp")->toolTip(), waiting);
    EXPECT_EQ(PanelGeometry(), panelWhileSensing) << "the waiting text leaves the panel as it was";
    EXPECT_TRUE(window->windowTitle().endsWith(waiting));
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QString());
    // The watchdog is held: hours without a character bring no message.
    AdvanceClock(5000);
    EXPECT_FALSE(ControlOf<WatchdogTimer>(window, "tmrCheckTransmission")->IsActive());
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_TRUE(window->ReceiveLink().Log.IsOpen());

    PlugBackIn();
    // The normal sensing display: scanning until the first character.
    EXPECT_FALSE(Wait().Waiting());
    EXPECT_EQ(StatusText(), RadarSweep::ScanningText);
    EXPECT_EQ(window->windowTitle(), ProgramTitle);
    EXPECT_TRUE(ControlOf<QLabel>(window, "lblStatCurrentTemp")->isHidden());
    // The watchdog counts from the reopening: 7 seconds are within the
    // interval of 5 (and 2), 8 are not.
    EXPECT_TRUE(ControlOf<WatchdogTimer>(window, "tmrCheckTransmission")->IsActive());
    AdvanceClock(7);
    EXPECT_EQ(boxes.Count(), 0);
    Send(Reading("74"));
    EXPECT_FALSE(Globals::SystemStatusWindowOpen);
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("74"));
    EXPECT_EQ(MainWindowText(), QStringLiteral("CURRENT TEMP..."));

    // The same log, appended to; the same chart, a break where readings are missing.
    const QByteArray log = LogBytes();
    EXPECT_TRUE(log.startsWith(logBefore));
    EXPECT_EQ(log.mid(logBefore.size()), QByteArray("74\t \r\n"));
    const auto points = ChartPoints();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[2], std::make_pair(10.0, 73.0));
    EXPECT_EQ(points[3], std::make_pair(10.0, ChartHoleValue));
    EXPECT_EQ(points[4], std::make_pair(15.0, 74.0));

    AdvanceClock(8);
    EXPECT_EQ(Boxes(LinkMessages::SilenceTitle), 1);
    EXPECT_FALSE(Sensing());
}

// The folder watcher, not the regular look, brings the device back: with the
// regular look put off for an hour the device is still opened, by the one
// look its folder's change brings (and one more when a by-id folder comes
// back first).
TEST_P(Reconnect, AReturningDeviceIsOpenedByTheChangeInItsFolder)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    PullCable();
    // A look after the pull watches the folders as they are now, a by-id
    // folder gone with its device.
    const qint64 looksAtPull = Wait().Looks();
    ASSERT_TRUE(WaitUntil([&] { return Wait().Looks() > looksAtPull; }));
    ControlOf<ReconnectWait>(window, "deviceWait")->SetLookIntervalMs(3600 * 1000);

    const qint64 looksAtReturn = Wait().Looks();
    PutCableBack();
    ASSERT_TRUE(WaitUntil([this] { return Port().IsOpen(); }));
    EXPECT_LE(Wait().Looks() - looksAtReturn, 2);
    EXPECT_FALSE(Wait().Waiting());
    ASSERT_TRUE(cable->Line().WaitForListener(5000));
    Send(Reading("73"));
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("73"));
    EXPECT_EQ(boxes.Count(), 0);
}

// After a long suspend the watchdog may look before the port has read
// again: it checks the device first. One still there gets the silence's one
// message; one that went with the sleep is waited for, as any lost device.
TEST_P(Reconnect, AfterALongSuspendTheDeviceIsCheckedBeforeTheSilenceIsReported)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    boxes.Answer(MsgAnswer::No);
    AdvanceClock(13 * 3600);
    ASSERT_TRUE(WaitUntil([this] { return !Sensing(); }));
    Settle();
    EXPECT_EQ(Boxes(LinkMessages::SilenceTitle), 1);
    EXPECT_EQ(BoxesButTheSaveOffer(), 1);
    EXPECT_FALSE(Wait().Waiting());
    boxes.Clear();

    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("73"));
    cable->Unplug();
    clock.AdvanceSeconds(13 * 3600);
    // The watchdog's look comes before the port's own news of the failure.
    emit ControlOf<WatchdogTimer>(window, "tmrCheckTransmission")->Look();
    ASSERT_TRUE(WaitUntil([this] { return Wait().Waiting(); }));
    Settle();
    EXPECT_TRUE(Sensing());
    EXPECT_EQ(boxes.Count(), 0);
    PlugBackIn();
    AdvanceClock(7);
    EXPECT_EQ(boxes.Count(), 0);
    AdvanceClock(1);
    EXPECT_EQ(Boxes(LinkMessages::SilenceTitle), 1);
    EXPECT_FALSE(Sensing());
}

TEST_P(Reconnect, AHalfRecordBeforeTheUnplugIsDroppedNotGluedToTheNext)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72") + "7");
    PullCable();
    PlugBackIn();
    Send(Reading("81"));
    EXPECT_TRUE(LogBytes().endsWith("\r\n72\t \r\n81\t \r\n")) << LogBytes().right(40).toStdString();
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->text(), QStringLiteral("81"));
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_P(Reconnect, TwentyUnplugsInARowLoseNothing)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    QByteArray expected;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const QByteArray value = QByteArray::number(60 + i);
        Send(Reading(value.constData()));
        expected += value + "\t \r\n";
        PullCable();
        ASSERT_TRUE(Wait().Waiting());
        PlugBackIn();
    }
    Send(Reading("99"));
    expected += "99\t \r\n";
    EXPECT_TRUE(LogBytes().endsWith(expected));
    EXPECT_EQ(boxes.Count(), 0);
    // The block's reading, 21 readings and 20 breaks.
    const auto points = ChartPoints();
    ASSERT_EQ(points.size(), 42u);
    for (size_t i = 2; i < points.size(); i += 2)
        EXPECT_EQ(points[i].second, ChartHoleValue) << i;
    EXPECT_EQ(points.back(), std::make_pair(5.0 * 21, 99.0));
}

TEST_P(Reconnect, ADeviceThatNeverComesBackIsWaitedForWithoutSpinningUntilStop)
{
    StartSensing();
    Send(simulator::ParameterBlock(parameters) + Reading("72"));
    PullCable();
    const qint64 looksBefore = Wait().Looks();
    SpinEventLoop(2500);
    // About one look a second, and a few for the folder changes of the pull.
    EXPECT_LE(Wait().Looks() - looksBefore, 6);
    EXPECT_TRUE(Wait().Waiting());

    // STOP ends the run as ever: the offer to save the plot, the menus back.
    boxes.Answer(MsgAnswer::No);
    ItemOf(window, "mnuStop")->trigger();
    EXPECT_FALSE(Sensing());
    EXPECT_FALSE(Wait().Waiting());
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(ItemOf(window, "mnuDownloadData")->isEnabled());
    EXPECT_TRUE(ItemOf(window, "mnuSystemSetup")->isEnabled());
    EXPECT_EQ(window->windowTitle(), ProgramTitle);
    EXPECT_TRUE(ControlOf<QLabel>(window, "lblStatCurrentTemp")->isHidden());
    EXPECT_EQ(MainWindowText(), QStringLiteral("CURRENT TEMP..."));
    EXPECT_EQ(StatusText(), RadarSweep::IdleText);
    // The device coming back afterwards opens nothing.
    const qint64 looksAtStop = Wait().Looks();
    PutCableBack();
    SpinEventLoop(1500);
    EXPECT_FALSE(Port().IsOpen());
    EXPECT_EQ(Wait().Looks(), looksAtStop);
}

// Without the option, and in a download with it, the run ends as it always has.
TEST_P(Reconnect, WithoutTheOptionOrInADownloadALostDeviceEndsTheRunWithOneMessage)
{
    for (const bool download : {false, true}) {
        SCOPED_TRACE(download ? "download" : "sensing without the option");
        ASSERT_TRUE(ProgramOptions::SetReconnectAutomatically(download));
        if (download)
            StartReceivingDownload();
        else
            StartSensing();
        Send(download ? simulator::StoredRecord(1, 72.0, simulator::Units::Fahrenheit)
                      : simulator::ParameterBlock(parameters) + Reading("72"));
        boxes.Answer(MsgAnswer::No);
        cable->Unplug();
        ASSERT_TRUE(WaitUntil([this] { return Boxes(QStringLiteral("THERMOMETER DISCONNECTED")) == 1; }));
        Settle();
        // In the program's words: which device went, what stopped, what would
        // have waited for it; the system's reason last, as a detail.
        const QStringList lines = LastBoxButTheSaveOffer().text.split(QStringLiteral("\r\n"));
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0], "THE THERMOMETER'S DEVICE " + Vanishing() + " HAS BEEN DISCONNECTED.");
        EXPECT_EQ(lines[1], download ? QStringLiteral("THE DOWNLOAD HAS BEEN HALTED.")
                                     : QStringLiteral("DATA LOGGING HAS BEEN HALTED."));
        EXPECT_EQ(lines.filter(QStringLiteral("RECONNECT AUTOMATICALLY")).size(), download ? 0 : 1);
        EXPECT_TRUE(lines.last().startsWith(QStringLiteral("DETAIL: "))) << lines.last().toStdString();
        EXPECT_GT(lines.last().size(), QStringLiteral("DETAIL: ").size());
        EXPECT_EQ(BoxesButTheSaveOffer(), 1);
        EXPECT_FALSE(Sensing());
        EXPECT_FALSE(Wait().Waiting());
        EXPECT_FALSE(Port().IsOpen());
        EXPECT_FALSE(window->ReceiveLink().Log.IsOpen());
        if (download) {
            EXPECT_FALSE(AcquiredPointsWindow().Receiving());
            AcquiredPointsWindow().CloseWindow();
        }
        boxes.Clear();
        PutCableBack();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Reconnect, ::testing::ValuesIn(Layouts),
                         [](const ::testing::TestParamInfo<Layout> &info) { return std::string(info.param.name); });

} // namespace
