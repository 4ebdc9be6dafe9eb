// SPDX-License-Identifier: GPL-3.0-or-later
// The reading log file: exact bytes, header, and logs that cannot be written.
#include "acquisition/ReadingLog.h"

#include <csignal>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "support/FullDisk.h"

namespace {

struct Report {
    QString path;
    QString reason;
};

class ReadingLogTest : public ::testing::Test {
protected:
    ReadingLogTest() : log([this](const QString &path, const QString &reason) { reports.push_back({path, reason}); }) {}
    QByteArray ReadBack(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    std::vector<Report> reports;
    ReadingLog log;
};

TEST(BuildFileHeader, TwoLinesWithTheDateAsTheLabelSaysAndTheTimeWithoutZone)
{
    struct Case {
        QDateTime when;
        const char *dateAndTime;
    };
    const Case cases[] = {
        {QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)), "03/04/26  Time: 09:05:07"},
        {QDateTime(QDate(2026, 12, 18), QTime(18, 2, 28)), "12/18/26  Time: 18:02:28"},
        {QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)), "01/01/00  Time: 00:00:00"},
        // A time with a zone of its own still shows as the bare clock time.
        {QDateTime(QDate(1999, 11, 30), QTime(23, 59, 59), QTimeZone::utc()), "11/30/99  Time: 23:59:59"},
    };
    // The user's locale has no say in the form.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Case &c : cases) {
        const QString expected = QStringLiteral("\tVARNOSK ENGINEERING Infrared Thermometer Data Logging\r\n"
                                                "\tDate: (mm/dd/yy) ") +
                                 QLatin1String(c.dateAndTime) + QStringLiteral("\r\n");
        EXPECT_EQ(BuildFileHeader(c.when), expected) << c.dateAndTime;
    }
    QLocale::setDefault(before);
}

TEST_F(ReadingLogTest, EveryWriteIsOneTextAndCrLfOnDiskAtOnce)
{
    const QString path = folder.filePath(ReadingLogFileName);
    ASSERT_TRUE(log.Create(path, QStringLiteral("H1\r\nH2\r\n")));
    EXPECT_EQ(ReadBack(path), QByteArray("H1\r\nH2\r\n\r\n"));
    // 8-bit characters go out as single bytes.
    log.Write(QStringLiteral("72\t ") + QChar(0xB0) + QChar(0xFF));
    EXPECT_EQ(ReadBack(path), QByteArray("H1\r\nH2\r\n\r\n72\t \xB0\xFF\r\n"));
    log.Write(QString());
    // What is no 8-bit character cannot go out as one.
    log.Write(QString(QChar(0x202F)) + QStringLiteral("x"));
    log.Close();
    EXPECT_EQ(ReadBack(path), QByteArray("H1\r\nH2\r\n\r\n72\t \xB0\xFF\r\n\r\n?x\r\n"));
    EXPECT_FALSE(log.IsOpen());
    EXPECT_TRUE(reports.empty());
}

TEST_F(ReadingLogTest, CreatingReplacesAnEarlierLog)
{
    const QString path = folder.filePath(ReadingLogFileName);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier run with much more content than the new one\r\n");
    old.close();
    ASSERT_TRUE(log.Create(path, QStringLiteral("H")));
    EXPECT_EQ(ReadBack(path), QByteArray("H\r\n"));
}

TEST_F(ReadingLogTest, WritesWithoutAnOpenLogAndClosingTwiceDoNothing)
{
    log.Write(QStringLiteral("lost"));
    log.Close();
    log.Close();
    EXPECT_TRUE(reports.empty());
}

TEST_F(ReadingLogTest, ALogThatCannotBeCreatedIsReportedOnce)
{
    // A folder where the file should be: it cannot be opened for writing.
    const QString path = folder.filePath(ReadingLogFileName);
    ASSERT_TRUE(QDir(folder.path()).mkdir(ReadingLogFileName));
    EXPECT_FALSE(log.Create(path, QStringLiteral("H")));
    log.Write(QStringLiteral("72"));
    log.Write(QStringLiteral("73"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].path, path);
    EXPECT_FALSE(reports[0].reason.isEmpty());
    EXPECT_FALSE(log.IsOpen());
}

TEST_F(ReadingLogTest, AFullDiskIsReportedOncePerRun)
{
    const FullDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no file system of its own can be mounted here";
    // The log's name leads to a file still to be made on the full disk.
    const QString path = folder.filePath(ReadingLogFileName);
    ASSERT_TRUE(QFile::link(disk.File(ReadingLogFileName), path));
    EXPECT_TRUE(log.Create(path, QStringLiteral("H")));
    log.Write(QStringLiteral("72"));
    log.Write(QStringLiteral("73"));
    ASSERT_EQ(reports.size(), 1u);
    // The real reason and where, not "Unknown error".
    EXPECT_TRUE(reports[0].reason.contains(QLatin1String("No space left on device")))
        << reports[0].reason.toStdString();
    EXPECT_TRUE(reports[0].reason.contains(folder.path())) << reports[0].reason.toStdString();
    log.Close();
    // The next run reports again.
    EXPECT_TRUE(log.Create(path, QStringLiteral("H")));
    EXPECT_EQ(reports.size(), 2u);
}

// Keeps the process's file size limit for one test and ignores the signal
// that would otherwise end the process when a write passes it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(ReadingLogTest, ALineCutOffByAFullFileIsTakenBackToTheLastCompleteLine)
{
    const QString path = folder.filePath(ReadingLogFileName);
    {
        // Room for the header, one reading and half of the next.
        const FileSizeLimit limit(3 + 4 + 2);
        ASSERT_TRUE(log.Create(path, QStringLiteral("H")));
        log.Write(QStringLiteral("72"));
        log.Write(QStringLiteral("73"));
        log.Write(QStringLiteral("74"));
        log.Close();
    }
    EXPECT_EQ(ReadBack(path), QByteArray("H\r\n72\r\n"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].reason.contains(QLatin1String("too large"))) << reports[0].reason.toStdString();
}

} // namespace
