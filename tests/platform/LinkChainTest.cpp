// SPDX-License-Identifier: GPL-3.0-or-later
// The names a port is reached through, and the one a lost device is waited for.
#include "platform/LinkChain.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

class PortLinkChain : public ::testing::Test {
protected:
    QString F(const char *name) const { return folder.File(QString::fromLatin1(name)); }
    void Link(const QString &target, const char *name) const { ASSERT_TRUE(QFile::link(target, F(name))); }
    void Touch(const char *name) const { folder.Write(QString::fromLatin1(name), "device"); }

    TempFolder folder;
};

TEST_F(PortLinkChain, ComPortNameIsTheLinkOrFileThereElseTheSerialDevice)
{
    EXPECT_EQ(ComPortName(2, folder.Path()), "/dev/ttyS1");
    EXPECT_EQ(ComPortName(0, folder.Path()), QString());
    Link(F("nowhere"), "COM2");
    EXPECT_EQ(ComPortName(2, folder.Path()), F("COM2")) << "a dangling link is still the name";
    Touch("COM3");
    EXPECT_EQ(ComPortName(3, folder.Path()), F("COM3"));
}

TEST_F(PortLinkChain, TheChainFollowsEachLinkAsWrittenAndEndsAtTheFirstMissingName)
{
    ASSERT_TRUE(QDir(folder.Path()).mkpath("by-id"));
    Touch("ttyUSB0");
    // A by-id link relative to its folder, as udev writes them; COM1 absolute to it.
    ASSERT_TRUE(QFile::link("../ttyUSB0", F("by-id/usb-port0")));
    Link(F("by-id/usb-port0"), "COM1");
    const QStringList whole{F("COM1"), F("by-id/usb-port0"), F("ttyUSB0")};
    EXPECT_EQ(LinkChain(F("COM1")), whole);
    EXPECT_EQ(AwaitedName(whole), F("ttyUSB0")) << "all present: the device itself";
    EXPECT_EQ(FoldersOfChain(whole), QStringList({folder.Path(), F("by-id")}));

    // Unplugged: the by-id name and the device go.
    QFile::remove(F("ttyUSB0"));
    QFile::remove(F("by-id/usb-port0"));
    const QStringList broken = LinkChain(F("COM1"));
    EXPECT_EQ(broken, QStringList({F("COM1"), F("by-id/usb-port0")}));
    EXPECT_EQ(AwaitedName(broken), F("by-id/usb-port0"));
    // The by-id folder goes with its last device: the folder above it is watched.
    ASSERT_TRUE(QDir(F("by-id")).removeRecursively());
    EXPECT_EQ(FoldersOfChain(broken), QStringList({folder.Path()}));

    // The COM1 link itself gone.
    QFile::remove(F("COM1"));
    EXPECT_EQ(LinkChain(F("COM1")), QStringList({F("COM1")}));
    EXPECT_EQ(AwaitedName(LinkChain(F("COM1"))), F("COM1"));
    EXPECT_EQ(AwaitedName({}), QString());
}

TEST_F(PortLinkChain, ALinkLoopEndsTheChainInsteadOfGoingRoundForEver)
{
    Link(F("B"), "A");
    Link(F("A"), "B");
    EXPECT_EQ(LinkChain(F("A")), QStringList({F("A"), F("B")}));
    Link(F("S"), "S");
    EXPECT_EQ(LinkChain(F("S")), QStringList({F("S")}));
}

} // namespace
