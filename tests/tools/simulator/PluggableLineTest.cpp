// SPDX-License-Identifier: GPL-3.0-or-later
// The pluggable line: the link goes and comes back with a new terminal, and a reader sees the device fail.
#include "simulator/PluggableLine.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

#include <QFileInfo>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

using simulator::PluggableLine;

// The name's target, empty when it is no link.
QString Target(const QString &link)
{
    return QFileInfo(link).symLinkTarget();
}

TEST(PluggableLine, UnplugRemovesTheLinkAndReplugLinksANewTerminalAtTheSameName)
{
    TempFolder folder;
    const QString path = folder.File("COM1");
    PluggableLine cable(path);
    ASSERT_TRUE(cable.IsPlugged());
    EXPECT_EQ(cable.LinkPath(), path);
    const QString first = cable.Line().DeviceName();
    EXPECT_EQ(Target(path), first);

    cable.Unplug();
    EXPECT_FALSE(cable.IsPlugged());
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_THROW(cable.Line(), std::logic_error);
    cable.Unplug();

    cable.Replug();
    ASSERT_TRUE(cable.IsPlugged());
    EXPECT_EQ(Target(path), cable.Line().DeviceName());
    // Plugging in what is plugged in changes nothing.
    const QString second = cable.Line().DeviceName();
    cable.Replug();
    EXPECT_EQ(cable.Line().DeviceName(), second);
}

TEST(PluggableLine, AReaderOfTheDeviceSeesItFailWhenUnplugged)
{
    TempFolder folder;
    PluggableLine cable(folder.File("COM1"));
    const int reader = ::open(folder.File("COM1").toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(cable.Line().WaitForListener(5000));
    ASSERT_TRUE(cable.Line().Write("72\r\n\a"));
    cable.Unplug();
    pollfd fd{reader, POLLIN, 0};
    ASSERT_EQ(::poll(&fd, 1, 5000), 1);
    EXPECT_TRUE(fd.revents & (POLLHUP | POLLERR));
    ::close(reader);
}

} // namespace
