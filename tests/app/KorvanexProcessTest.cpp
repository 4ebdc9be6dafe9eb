// SPDX-License-Identifier: GPL-3.0-or-later
// The real korvanex program, started on the tests' own platform (offscreen,
// or the Wayland session the weston test runs them in) in a folder of its own, ended
// by a signal: once it has loaded its settings, SIGTERM writes Settings.dat
// and ends it normally; during the splash window it ends without touching the
// file. The start clears what saves cut off by a kill left behind. A broker in
// ProgramOptions.ini hears "online" from the start and "offline" at the end.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <poll.h>
#include <unistd.h>

#include "broker/MosquittoBroker.h"
#include "broker/MqttSubscriber.h"
#include "simulator/PseudoTerminal.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

namespace {

QByteArray SettingsWithMarkers()
{
    QByteArray bytes;
    const char *entries[] = {"120",
                             "40",
                             "120",
                             "0",
                             "keep four",
                             "keep five",
                             "TEMPERATURE",
                             "NOT THE UNIT",
                             "0",
                             "0",
                             "1",
                             "120",
                             "40",
                             "100",
                             "60",
                             "1",
                             "0",
                             "0",
                             "0",
                             "1",
                             "not yet rewritten",
                             "1",
                             "1"};
    for (const char *entry : entries)
        bytes += QByteArray(entry) + "\r\n";
    return bytes;
}

// Waits until a file of the folder has been opened for reading and closed
// again, as the main window's load does with Settings.dat.
class ReadWatch {
public:
    ReadWatch(const QString &folder, const QByteArray &name) : name_(name)
    {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0)
            inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_CLOSE_NOWRITE);
    }
    ~ReadWatch()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool Valid() const { return fd_ >= 0; }
    bool WaitForRead(int timeoutMs)
    {
        for (int waited = 0; waited < timeoutMs; waited += 100) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                alignas(inotify_event) char buffer[4096];
                const ssize_t length = ::read(fd_, buffer, sizeof buffer);
                for (ssize_t at = 0; at < length;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                    if (event->len > 0 && QByteArray(event->name) == name_)
                        return true;
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                }
            }
        }
        return false;
    }

private:
    int fd_ = -1;
    QByteArray name_;
};

// Whether the process catches the signal yet (its handler is installed).
bool Catches(qint64 pid, int signalNumber)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0) {
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return (mask & (1ULL << (signalNumber - 1))) != 0;
        }
    }
    return false;
}

// What the broker keeps on topic, as a subscriber that comes later is sent it;
// an empty message when nothing comes within the bound.
MqttSubscriber::Message Retained(int port, const QString &topic)
{
    MqttSubscriber subscriber(port, topic);
    if (!subscriber.WaitSubscribed() || !WaitUntil([&] { return !subscriber.On(topic).empty(); }, 20000))
        return {};
    return subscriber.On(topic).front();
}

class KorvanexProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("Settings.dat", SettingsWithMarkers());
        terminal.LinkAs(folder.File("COM1"));
        program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        program.setWorkingDirectory(folder.Path());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(20000);
        }
    }
    void Start()
    {
        program.start(KORVANEX_PROGRAM, QStringList());
        ASSERT_TRUE(program.waitForStarted(20000));
    }
    void ExpectNormalEnd()
    {
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    TempFolder folder;
    simulator::PseudoTerminal terminal;
    QProcess program;
};

TEST_F(KorvanexProcess, SigtermAfterTheLoadWritesTheSettingsAndEndsNormally)
{
    ReadWatch watch(folder.Path(), "Settings.dat");
    ASSERT_TRUE(watch.Valid());
    Start();
    // The splash window takes about 7.5 seconds before the main window loads.
    ASSERT_TRUE(watch.WaitForRead(120000)) << "the program never read its settings";
    // The load runs to its end in the same event; the signal is handled after it.
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    ExpectNormalEnd();

    const QStringList lines = QString::fromLatin1(folder.Read("Settings.dat")).split("\r\n");
    ASSERT_EQ(lines.size(), 24) << "23 lines, each ended by CR LF";
    EXPECT_EQ(lines[20], "300");
    EXPECT_EQ(lines[4], "keep four");
    EXPECT_EQ(lines[5], "keep five");
    EXPECT_EQ(lines[19], "1");
    // Collected from the program: the X title follows the time units of TimeUnits.
    EXPECT_EQ(lines[7], "SECONDS");
    EXPECT_EQ(lines[0], "120");
    // The port was selected, never opened.
    EXPECT_FALSE(terminal.HasListener());
}

TEST_F(KorvanexProcess, SigtermDuringTheSplashWindowLeavesSettingsDatAlone)
{
    const QByteArray before = folder.Read("Settings.dat");
    Start();
    const qint64 pid = program.processId();
    ASSERT_TRUE(WaitUntil([pid] { return Catches(pid, SIGTERM); }, 60000)) << "no SIGTERM handler installed";
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
    ExpectNormalEnd();
    EXPECT_EQ(folder.Read("Settings.dat"), before);
}

TEST_F(KorvanexProcess, TheStartRemovesOnlyTheLeftoversOfSavesCutOffInItsFolder)
{
    // Hidden temporary files of saves a kill cut off, this release's naming
    // and the earlier one of Settings.dat, beside files of the user's own.
    const QStringList leftovers{".Settings.dat.korvanex-Ab12Cd", ".Settings.dat.x9Y8z7", ".plot.rec.korvanex-000000"};
    const QStringList kept{".notes.txt.Ab12Cd", ".vimrc.backup", "plot.rec", "sub/.Settings.dat.korvanex-Ab12Cd"};
    ASSERT_TRUE(QDir(folder.Path()).mkdir("sub"));
    for (const QString &name : leftovers + kept)
        folder.Write(name, "bytes");
    Start();
    const qint64 pid = program.processId();
    // The leftovers go before the terminate handler is installed.
    ASSERT_TRUE(WaitUntil([pid] { return Catches(pid, SIGTERM); }, 60000)) << "no SIGTERM handler installed";
    for (const QString &name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(folder.File(name))) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_EQ(folder.Read(name), "bytes") << name.toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
    ExpectNormalEnd();
}

// Apart from the others: the broker speaks on standard error of its own, which
// the Wayland session's run of those takes for the program's.
class KorvanexProcessWithBroker : public KorvanexProcess {
protected:
    MosquittoBroker broker;
};

TEST_F(KorvanexProcessWithBroker, ABrokerInTheOptionsHearsOnlineFromTheStartAndOfflineAtTheEnd)
{
    ASSERT_TRUE(broker.Start());
    const QString status = QStringLiteral("korvanex/start/status");
    MqttSubscriber watcher(broker.Port(), status);
    ASSERT_TRUE(watcher.WaitSubscribed());
    folder.Write("ProgramOptions.ini", "MqttBroker=" + broker.Url().toLatin1() + "\nMqttTopic=korvanex/start\n");
    const auto last = [&] {
        const std::vector<MqttSubscriber::Message> messages = watcher.On(status);
        return messages.empty() ? QByteArray() : messages.back().payload;
    };
    Start();
    // The splash window takes about 7.5 seconds before the main window loads.
    ASSERT_TRUE(WaitUntil([&] { return last() == "online"; }, 120000)) << "the broker never heard online";
    // Kept by the broker for whoever subscribes later.
    const MqttSubscriber::Message online = Retained(broker.Port(), status);
    EXPECT_TRUE(online.retained);
    EXPECT_EQ(online.payload, "online");
    // No run: the port was never opened.
    EXPECT_FALSE(terminal.HasListener());

    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    ExpectNormalEnd();
    ASSERT_TRUE(WaitUntil([&] { return last() == "offline"; }, 20000)) << "the broker never heard offline";
    const MqttSubscriber::Message offline = Retained(broker.Port(), status);
    EXPECT_TRUE(offline.retained);
    EXPECT_EQ(offline.payload, "offline");
}

TEST(KorvanexProcessKilled, AKillDuringTheSettingsSaveLeavesTheOldFileOrTheNewOneNeverABrokenOne)
{
    // Several programs at once, each killed at another moment after its
    // SIGTERM, so that some kills land before, some during and some after the save.
    constexpr int Programs = 8;
    struct Run {
        TempFolder folder;
        simulator::PseudoTerminal terminal;
        QProcess program;
    };
    std::vector<std::unique_ptr<Run>> runs;
    std::vector<std::unique_ptr<ReadWatch>> watches;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (int i = 0; i < Programs; ++i) {
        auto run = std::make_unique<Run>();
        run->folder.Write("Settings.dat", SettingsWithMarkers());
        run->terminal.LinkAs(run->folder.File("COM1"));
        run->program.setProcessEnvironment(environment);
        run->program.setWorkingDirectory(run->folder.Path());
        run->program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        watches.push_back(std::make_unique<ReadWatch>(run->folder.Path(), "Settings.dat"));
        ASSERT_TRUE(watches.back()->Valid());
        run->program.start(KORVANEX_PROGRAM, QStringList());
        ASSERT_TRUE(run->program.waitForStarted(20000));
        runs.push_back(std::move(run));
    }
    for (int i = 0; i < Programs; ++i)
        ASSERT_TRUE(watches[static_cast<size_t>(i)]->WaitForRead(120000))
            << "program " << i << " never read its settings";

    const QByteArray old = SettingsWithMarkers();
    for (int i = 0; i < Programs; ++i) {
        const auto pid = static_cast<pid_t>(runs[static_cast<size_t>(i)]->program.processId());
        ASSERT_EQ(::kill(pid, SIGTERM), 0);
        // 0, 5, 10, 20 ... 320 ms after the request to end.
        if (i > 0)
            ::usleep(static_cast<useconds_t>(2500 << i));
        ::kill(pid, SIGKILL);
    }
    int rewritten = 0;
    for (int i = 0; i < Programs; ++i) {
        Run &run = *runs[static_cast<size_t>(i)];
        ASSERT_TRUE(run.program.waitForFinished(60000));
        const QByteArray now = run.folder.Read("Settings.dat");
        if (now == old)
            continue;
        ++rewritten;
        // The new file is whole: 23 lines, each ended by CR LF, as collected.
        const QStringList lines = QString::fromLatin1(now).split("\r\n");
        ASSERT_EQ(lines.size(), 24) << "program " << i << " left a broken Settings.dat: " << now.toStdString();
        EXPECT_EQ(lines[7], "SECONDS") << "program " << i;
        EXPECT_EQ(lines[20], "300") << "program " << i;
    }
    // Not a check of timing, only of what the file can be: old or whole.
    std::printf("%d of %d killed programs had saved their settings\n", rewritten, Programs);
}

} // namespace
