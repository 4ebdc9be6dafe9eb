// SPDX-License-Identifier: GPL-3.0-or-later
// Stable device names found in a folder of links, COM<N> links written in one
// step, and links that point nowhere told apart from other missing ports.
#include "platform/SerialDevices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "platform/SerialPort.h"
#include "simulator/PseudoTerminal.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"

using simulator::PseudoTerminal;

namespace {

// Everything in a folder, hidden names too: a leftover temporary link shows.
QStringList Entries(const TempFolder &folder)
{
    // System is in the filter because Qt leaves out links with missing targets without it. Sorting
    // by name lets callers compare with a fixed list.
    return QDir(folder.Path())
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Two terminals are used so that links to a different, present device can be told from links to
// the one asked about.
TEST(StableDeviceName, IsTheFirstLinkInTheFolderThatEndsAtTheDevice)
{
    PseudoTerminal thermometer;
    PseudoTerminal other;
    struct Link {
        const char *name;
        QString target; // relative to the folder when not absolute
    };
    struct Case {
        const char *what;
        std::vector<Link> links;
        const char *expected; // a name in the folder, or "" for none
    };
    const QString device = thermometer.DeviceName();
    // In the chain case both links end at the device, and "usb-chain" wins by name although it
    // gets there through "usb-z". In the dangling case "usb-1-gone" leads to another link that
    // itself leads nowhere, so both are passed over.
    const Case cases[] = {
        {"one link", {{"usb-Maker_IR-if00-port0", device}}, "usb-Maker_IR-if00-port0"},
        {"none for this device", {{"usb-Other-port0", other.DeviceName()}, {"plain", ""}}, ""},
        {"several: the first by name",
         {{"usb-b-port0", device}, {"usb-a-port0", device}, {"usb-0-other", other.DeviceName()}},
         "usb-a-port0"},
        {"dangling links passed over",
         {{"usb-0-gone", "/dev/nothing-at-all"}, {"usb-1-gone", "usb-0-gone"}, {"usb-2-here", device}},
         "usb-2-here"},
        {"a chain of links ends at the device", {{"usb-chain", "usb-z"}, {"usb-z", device}}, "usb-chain"},
        {"an empty folder", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps the links of one case out of the next.
        TempFolder folder;
        for (const Link &link : c.links) {
            // An empty target stands for an ordinary file, which must not be taken for a name of
            // the device.
            if (link.target.isEmpty())
                folder.Write(link.name, "not a link");
            else
                ASSERT_TRUE(QFile::link(link.target, folder.File(link.name)));
        }
        // An expected "" becomes a null string, the result when no link fits.
        const QString expected = *c.expected ? folder.File(c.expected) : QString();
        EXPECT_EQ(StableDeviceName(device, folder.Path()), expected);
    }

    TempFolder folder;
    ASSERT_TRUE(QFile::link(device, folder.File("usb-x")));
    EXPECT_EQ(StableDeviceName(device, folder.File("missing")), QString()) << "a folder that is not there";
    EXPECT_EQ(StableDeviceName(folder.File("nothing"), folder.Path()), QString()) << "a device that is not there";
    // The COM1 link lives in a folder of its own. In the searched folder it would also lead to the
    // device and, sorting before "usb-x", would be the name found.
    TempFolder working;
    thermometer.LinkAs(working.File("COM1"));
    EXPECT_EQ(StableDeviceName(working.File("COM1"), folder.Path()), folder.File("usb-x"))
        << "the device named through a link is the same device";
}

// Runs on whatever serial devices the machine has: first without a folder, for the bare list, then
// with a folder holding one link for each device found.
TEST(PresentSerialDevices, EachGetsItsStableNameFromTheFolderGiven)
{
    const std::vector<SerialDevice> bare = PresentSerialDevices(QString());
    if (bare.empty())
        GTEST_SKIP() << "this machine reports no serial device";
    TempFolder folder;
    // The number in the link's name is the device's place in the first list, so the comparison
    // below also needs the second list to come in the same order.
    for (size_t i = 0; i < bare.size(); ++i)
        ASSERT_TRUE(QFile::link(bare[i].device, folder.File(QStringLiteral("usb-%1").arg(i))));
    const std::vector<SerialDevice> named = PresentSerialDevices(folder.Path());
    ASSERT_EQ(named.size(), bare.size());
    for (size_t i = 0; i < named.size(); ++i) {
        EXPECT_EQ(bare[i].stableName, QString()) << bare[i].device.toStdString();
        EXPECT_EQ(named[i].stableName, folder.File(QStringLiteral("usb-%1").arg(i)));
        // LinkTarget gives the stable name when there is one and otherwise the device itself.
        EXPECT_EQ(named[i].LinkTarget(), named[i].stableName);
        EXPECT_EQ(bare[i].LinkTarget(), bare[i].device);
    }
}

// The targets are only names: a link is written without its device having to be present, and
// symLinkTarget reads it back without opening anything.
TEST(LinkComPort, WritesANewLinkAndReplacesAnOldOneLeavingNothingElse)
{
    TempFolder folder;
    QString error;
    ASSERT_TRUE(LinkComPort(1, folder.Path(), "/dev/serial/by-id/usb-first", &error)) << error.toStdString();
    EXPECT_EQ(QFile::symLinkTarget(folder.File("COM1")), "/dev/serial/by-id/usb-first");
    // The name COM1 is taken by now, so this call has to replace a link instead of just creating
    // one.
    ASSERT_TRUE(LinkComPort(1, folder.Path(), "/dev/ttyUSB3", &error)) << error.toStdString();
    EXPECT_EQ(QFile::symLinkTarget(folder.File("COM1")), "/dev/ttyUSB3");
    ASSERT_TRUE(LinkComPort(2, folder.Path(), "/dev/ttyUSB4", &error)) << error.toStdString();
    // The listing includes hidden names, so a temporary link left by the replacement would show up
    // here.
    EXPECT_EQ(Entries(folder), QStringList({"COM1", "COM2"}));
}

// Puts a file, a folder and a working link in the way of three calls that must fail, then checks
// that all three are unchanged.
TEST(LinkComPort, NeverReplacesAFileOrFolderAndAFailureKeepsTheOldLink)
{
    TempFolder folder;
    folder.Write("COM1", "a file of the user's");
    ASSERT_TRUE(QDir(folder.Path()).mkdir("COM2"));
    ASSERT_TRUE(QFile::link("/dev/ttyUSB0", folder.File("COM3")));
    struct Case {
        int port;
        QString target;
        const char *said;
    };
    // The first two fail on what already holds the name. The third fails on its target, which at
    // 5000 characters is beyond the Linux path limit, so it shows that the old link is not given
    // up before the new one exists.
    const Case cases[] = {
        {1, "/dev/ttyUSB1", "COM1"},
        {2, "/dev/ttyUSB1", "COM2"},
        {3, QString(5000, u'x'), "COM3"}, // a name longer than any link may hold
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port);
        QString error;
        EXPECT_FALSE(LinkComPort(c.port, folder.Path(), c.target, &error));
        EXPECT_TRUE(error.contains(c.said)) << error.toStdString();
    }
    EXPECT_EQ(folder.Read("COM1"), "a file of the user's");
    EXPECT_TRUE(QFileInfo(folder.File("COM2")).isDir());
    EXPECT_EQ(QFile::symLinkTarget(folder.File("COM3")), "/dev/ttyUSB0");
    // The failed replacement leaves no temporary entry behind either.
    EXPECT_EQ(Entries(folder), QStringList({"COM1", "COM2", "COM3"}));
    QString error;
    EXPECT_FALSE(LinkComPort(1, folder.Path(), "/dev/ttyUSB1", &error));
    EXPECT_TRUE(error.contains("not a link")) << error.toStdString();
}

// Each port number stands for one kind of entry, and only 2 and 3 end at a name that does not
// exist.
TEST(ComPortLinkPointsNowhere, OnlyALinkWhoseChainEndsAtAMissingName)
{
    TempFolder folder;
    PseudoTerminal pty;
    pty.LinkAs(folder.File("COM1"));
    ASSERT_TRUE(QFile::link(folder.File("unplugged"), folder.File("COM2")));
    ASSERT_TRUE(QFile::link(folder.File("COM2"), folder.File("COM3")));
    folder.Write("COM4", "a file");
    // A link to itself: following it never arrives at a missing name, so it does not count as
    // pointing nowhere.
    ASSERT_TRUE(QFile::link(folder.File("COM5"), folder.File("COM5")));
    const struct {
        int port;
        bool nowhere;
    } cases[] = {
        {1, false}, // a link to a device that is there
        {2, true},  // a link to a name that is not there
        {3, true},  // a chain of links ending at such a name
        {4, false}, // a file of its own
        {5, false}, // a loop names no device at all
        {6, false}, // no COM6: the numbered system port
        {0, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ComPortLinkPointsNowhere(c.port, folder.Path()), c.nowhere) << "COM" << c.port;
}

} // namespace
