// SPDX-License-Identifier: GPL-3.0-or-later
// ProgramOptions.ini: reading the reconnect option, damaged files, rewriting with unknown lines kept.
#include "settings/ProgramOptions.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "platform/Globals.h"
#include "support/TempFolder.h"

namespace {

// Runs ProgramOptions against a file in a temporary folder by pointing Globals::ProjectPath there
// for the length of each test. The options live in global state as well as in the file, so the
// tests tell the two apart: a setter changes both, a write changes only the file, and Load brings
// the file's content into the state. TearDown puts the path back first and then loads, so that no
// option set by a test outlives it.
class ProgramOptionsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedProjectPath_ = Globals::ProjectPath;
        Globals::ProjectPath = dir.Path();
    }
    void TearDown() override
    {
        // The path has to be back before the load, or the options would be read from the test's
        // folder once more.
        Globals::ProjectPath = savedProjectPath_;
        ProgramOptions::Load();
    }

    QString path() const { return dir.File(ProgramOptions::FileName); }
    void write(const QByteArray &bytes) const { dir.Write(ProgramOptions::FileName, bytes); }
    QByteArray read() const { return dir.Read(ProgramOptions::FileName); }
    // The option as a load of bytes gives it, after it was on.
    bool loaded(const QByteArray &bytes)
    {
        // Comes before the write because the setter writes the file itself and would alter the
        // bytes under test. Starting from on, a result of off can only come from the load.
        ProgramOptions::SetReconnectAutomatically(true);
        write(bytes);
        ProgramOptions::Load();
        return ProgramOptions::ReconnectAutomatically();
    }

    TempFolder dir;

private:
    QString savedProjectPath_;
};

TEST_F(ProgramOptionsFile, OnlyTheValueOneSwitchesReconnectingOn)
{
    // Blanks and a carriage return around name and value are ignored, but the name must match in
    // case and the value must be exactly 1, so 11 and -1 both mean off.
    const struct {
        const char *bytes;
        bool on;
    } cases[] = {
        {"ReconnectAutomatically=1\n", true},
        {"ReconnectAutomatically=1", true},
        {"  ReconnectAutomatically = 1 \r\n", true},
        {"# kept by KORVANEX\nOther=x\nReconnectAutomatically=1\n", true},
        {"ReconnectAutomatically=0\n", false},
        {"ReconnectAutomatically=\n", false},
        {"ReconnectAutomatically=yes\n", false},
        {"ReconnectAutomatically=11\n", false},
        {"ReconnectAutomatically=-1\n", false},
        {"reconnectautomatically=1\n", false},
        {"ReconnectAutomatically 1\n", false},
        {"XReconnectAutomatically=1\n", false},
        {"", false},
        {"\x01\xff\xfe=\x01\n\n\n", false},
        {"ReconnectAutomatically\xff=1\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(loaded(QByteArray(c.bytes)), c.on);
    }
}

TEST_F(ProgramOptionsFile, AMissingOverlongOrIrregularFileMeansOff)
{
    ProgramOptions::SetReconnectAutomatically(true);
    QFile::remove(path());
    ProgramOptions::Load();
    EXPECT_FALSE(ProgramOptions::ReconnectAutomatically());

    QByteArray huge = "ReconnectAutomatically=1\n";
    // The valid first line does not count either: a file of about 70 KiB is refused as a whole
    // instead of being read up to some length.
    huge += QByteArray(70 * 1024, 'x');
    EXPECT_FALSE(loaded(huge));

    QFile::remove(path());
    ASSERT_TRUE(QDir(dir.Path()).mkdir(ProgramOptions::FileName));
    // The folder keeps this from reaching the disk, but the option in memory still goes on, so the
    // load has something to switch off.
    ProgramOptions::SetReconnectAutomatically(true);
    ProgramOptions::Load();
    EXPECT_FALSE(ProgramOptions::ReconnectAutomatically());
}

TEST_F(ProgramOptionsFile, SettingTheOptionWritesItAndALoadReadsItBack)
{
    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        ASSERT_TRUE(ProgramOptions::SetReconnectAutomatically(on));
        EXPECT_EQ(read(), on ? QByteArray("ReconnectAutomatically=1\n") : QByteArray("ReconnectAutomatically=0\n"));
        ProgramOptions::Load();
        EXPECT_EQ(ProgramOptions::ReconnectAutomatically(), on);
    }
    // The option has a file of its own; setting it must not create the settings file.
    EXPECT_FALSE(QFile::exists(dir.File(QStringLiteral("Settings.dat"))));
}

TEST_F(ProgramOptionsFile, RewritingKeepsTheLinesItDoesNotKnow)
{
    write("# written by hand\r\nWindowTheme=dark\nReconnectAutomatically=0\nReconnectAutomatically=1\nLast=x");
    ASSERT_TRUE(ProgramOptions::SetReconnectAutomatically(true));
    // The first of the two option lines keeps its place and takes the new value, and the second
    // goes. The unknown lines keep their own line ends, and the last one, which had none, gains a
    // line feed.
    EXPECT_EQ(read(), QByteArray("# written by hand\r\nWindowTheme=dark\nReconnectAutomatically=1\nLast=x\n"));
}

TEST_F(ProgramOptionsFile, AFileThatCannotBeWrittenIsReportedAndTheOptionHoldsForTheRun)
{
    ASSERT_TRUE(QDir(dir.Path()).mkdir(ProgramOptions::FileName));
    QString error;
    EXPECT_FALSE(ProgramOptions::SetReconnectAutomatically(true, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(ProgramOptions::ReconnectAutomatically());
}

TEST_F(ProgramOptionsFile, TheBrokersOptionsAreKeptAsOneLineEachBesideTheOthers)
{
    write("ReconnectAutomatically=1\nMqttDiscovery=yes\n");
    ProgramOptions::Load();
    // The value yes is not 1, so discovery stays off and the whole set equals the defaults.
    EXPECT_EQ(ProgramOptions::Mqtt(), ProgramOptions::MqttOptions{});

    // A line break pasted into a box cannot make a line of its own.
    const ProgramOptions::MqttOptions typed{QStringLiteral("mqtts://broker:8883"),
                                            QStringLiteral("plant/line\n1"),
                                            QStringLiteral(" logger "),
                                            QStringLiteral("/etc/korvanex/pw"),
                                            QStringLiteral("/etc/ssl/ca.crt\r\nMqttUser=x"),
                                            true};
    ASSERT_TRUE(ProgramOptions::SetMqtt(typed));
    // The discovery line was already there and keeps its place; the others are added behind it.
    // With its line break removed, the pasted MqttUser=x stays part of the CA file's value, so
    // logger remains the only user.
    EXPECT_EQ(read(), QByteArray("ReconnectAutomatically=1\nMqttDiscovery=1\nMqttBroker=mqtts://broker:8883\n"
                                 "MqttTopic=plant/line1\nMqttUser=logger\nMqttPasswordFile=/etc/korvanex/pw\n"
                                 "MqttCaFile=/etc/ssl/ca.crtMqttUser=x\n"));
    ProgramOptions::Load();
    EXPECT_EQ(ProgramOptions::Mqtt().broker, QStringLiteral("mqtts://broker:8883"));
    EXPECT_EQ(ProgramOptions::Mqtt().topic, QStringLiteral("plant/line1"));
    EXPECT_EQ(ProgramOptions::Mqtt().user, QStringLiteral("logger"));
    EXPECT_TRUE(ProgramOptions::Mqtt().discovery);
    EXPECT_TRUE(ProgramOptions::ReconnectAutomatically());
}

} // namespace
