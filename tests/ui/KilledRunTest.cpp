// SPDX-License-Identifier: GPL-3.0-or-later
// A sensing run killed outright keeps in its reading log every reading it had handled, each line whole.
#include <csignal>
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include "LinkFixture.h"
#include "acquisition/ReadingLog.h"
#include "support/WaitUntil.h"

namespace {

// One test program plays both parts: the parent starts its own executable again with this variable
// set, and an ordinary run without it skips the child's test.
constexpr char ChildVariable[] = "KORVANEX_KILLED_RUN_CHILD";

QByteArray ReadingFor(int i)
{
    // Runs from 60 to 99 and starts over: 39 gives 99, 40 gives 60. Neighbours differ, so a lost
    // or doubled line shows up as a mismatch.
    return QByteArray::number(60 + i % 40);
}

class KilledRun : public LinkFixture {};

// The run that the test below kills; on its own it does nothing.
TEST_F(KilledRun, ChildSensesUntilKilled)
{
    if (qEnvironmentVariableIsEmpty(ChildVariable))
        GTEST_SKIP() << "started only by EveryHandledReadingSurvivesAKill";
    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    // The parent learns the path before the first reading, as it has to open the log after the
    // child is gone.
    std::printf("log %s\n", qPrintable(folder->File(ReadingLogFileName)));
    // Standard output into a pipe is buffered in blocks; without the flush the parent would not
    // see the line in time.
    std::fflush(stdout);
    for (int i = 0; i < 100000; ++i) {
        Send(ReadingFor(i) + "\r\n\a");
        // Printed only after Send has returned, so a number the parent reads stands for a reading
        // that must be in the log.
        std::printf("handled %d\n", i);
        std::fflush(stdout);
    }
}

TEST(KilledRunLog, EveryHandledReadingSurvivesAKill)
{
    // The kill comes after at least 1, 8 or 31 handled readings.
    for (const int last : {0, 7, 30}) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=KilledRun.ChildSensesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted(20000));

        QString logPath;
        int handled = -1;
        ASSERT_TRUE(WaitUntil(
            [&] {
                // Only whole lines are taken, so a number cut in half by the pipe is not read as a
                // smaller one.
                while (child.canReadLine()) {
                    const QByteArray line = child.readLine().trimmed();
                    if (line.startsWith("log "))
                        logPath = QString::fromLocal8Bit(line.mid(4));
                    else if (line.startsWith("handled "))
                        handled = line.mid(8).toInt();
                }
                // A child that ends early ends the wait too, and the check below then reports it
                // without sitting out the two minutes.
                return handled >= last || child.state() == QProcess::NotRunning;
            },
            120000));
        ASSERT_GE(handled, last) << "the run ended before it was killed";
        // SIGKILL cannot be caught, so no destructor or closing flush helps the log: only what had
        // already left the process is in the file.
        ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
        ASSERT_TRUE(child.waitForFinished(20000));

        QFile log(logPath);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << logPath.toStdString();
        const QByteArray bytes = log.readAll();
        log.close();
        // The killed child could not remove its folder. This is done before the content checks, so
        // that a failure there does not leave it behind.
        QDir(QFileInfo(logPath).absolutePath()).removeRecursively();

        EXPECT_TRUE(bytes.endsWith("\r\n")) << "the log ends inside a line";
        // After the header and the parameter block, one line per reading, in order.
        const QList<QByteArray> lines = bytes.split('\n');
        // Splitting at the line feed leaves the carriage return on each line, hence the "\r" in
        // the comparison. An index of -1 means not found, and 0 would mean that no header came
        // before it.
        const qsizetype first = lines.indexOf(ReadingFor(0) + "\t \r");
        ASSERT_GT(first, 0) << "the first reading is missing";
        // The child may have logged more than it had announced when it was killed, so lines after
        // the last handled reading are allowed.
        for (int i = 0; i <= handled; ++i) {
            ASSERT_LT(first + i, lines.size()) << "reading " << i << " of " << handled << " handled is missing";
            EXPECT_EQ(lines[first + i], ReadingFor(i) + "\t \r") << "reading " << i;
        }
    }
}

} // namespace
