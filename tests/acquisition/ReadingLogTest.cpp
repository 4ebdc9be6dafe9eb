// SPDX-License-Identifier: GPL-3.0-or-later
// The reading log file: exact bytes, header, and logs that cannot be written.
#include "acquisition/ReadingLog.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "support/FileSizeLimit.h"
#include "support/FillingDisk.h"
#include "support/SmallDisk.h"
#include "support/WaitUntil.h"

namespace {

class ReadingLogTest : public ::testing::Test {
protected:
    QByteArray ReadBack(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int Told(ReadingLogEvent::Kind kind) const
    {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [kind](const ReadingLogEvent &event) { return event.kind == kind; }));
    }
    const ReadingLogEvent &Last(ReadingLogEvent::Kind kind) const
    {
        return *std::find_if(events.rbegin(), events.rend(),
                             [kind](const ReadingLogEvent &event) { return event.kind == kind; });
    }

    QTemporaryDir folder;
    std::vector<ReadingLogEvent> events;
    ReadingLog::EventHandler record = [this](const ReadingLogEvent &event) { events.push_back(event); };
    ReadingLog log{record};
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
    EXPECT_TRUE(events.empty());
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
    EXPECT_TRUE(events.empty());
}

TEST_F(ReadingLogTest, ALogThatCannotBeCreatedIsReportedOnce)
{
    // A folder where the file should be: it cannot be opened for writing.
    const QString path = folder.filePath(ReadingLogFileName);
    ASSERT_TRUE(QDir(folder.path()).mkdir(ReadingLogFileName));
    EXPECT_FALSE(log.Create(path, QStringLiteral("H")));
    log.Write(QStringLiteral("72"));
    log.Write(QStringLiteral("73"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ReadingLogEvent::Kind::CannotCreate);
    EXPECT_EQ(events[0].path, path);
    EXPECT_FALSE(events[0].reason.isEmpty());
    EXPECT_FALSE(log.IsOpen());
    EXPECT_FALSE(log.Retrying());
}

TEST_F(ReadingLogTest, AFullDiskIsReportedOncePerRun)
{
    SmallDisk disk(folder.path());
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Refusal().toStdString();
    disk.Fill();
    // The log's name leads to a file still to be made on the full disk.
    const QString path = folder.filePath(ReadingLogFileName);
    ASSERT_TRUE(QFile::link(disk.File(ReadingLogFileName), path));
    EXPECT_TRUE(log.Create(path, QStringLiteral("H")));
    log.Write(QStringLiteral("72"));
    log.Write(QStringLiteral("73"));
    ASSERT_EQ(Told(ReadingLogEvent::Kind::WriteFailed), 1);
    const ReadingLogEvent &failed = Last(ReadingLogEvent::Kind::WriteFailed);
    // The real reason and where, not "Unknown error".
    EXPECT_EQ(failed.reason, QStringLiteral("No space left on device"));
    EXPECT_TRUE(failed.diskFull);
    EXPECT_TRUE(ReadingLogEventText(failed).contains(QStringLiteral("THE DISK HOLDING ") + disk.Path()))
        << ReadingLogEventText(failed).toStdString();
    log.Close();
    // What the disk never took stays kept after the run, still to be written.
    EXPECT_EQ(Told(ReadingLogEvent::Kind::NotLogged), 0);
    EXPECT_EQ(log.KeptLines(), 3) << "the header and two readings";
    EXPECT_TRUE(log.Retrying());
    // The next run reports again; its log begins with what the last one kept.
    EXPECT_TRUE(log.Create(path, QStringLiteral("H")));
    EXPECT_EQ(Told(ReadingLogEvent::Kind::WriteFailed), 2);
    EXPECT_EQ(log.KeptLines(), 4);
    // At the program's end the count is returned for the end to tell, not told here.
    const std::vector<ReadingLogEvent> missing = log.Finish();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].kind, ReadingLogEvent::Kind::NotLogged);
    EXPECT_EQ(missing[0].lines, 4);
    EXPECT_EQ(missing[0].path, path);
    EXPECT_EQ(Told(ReadingLogEvent::Kind::NotLogged), 0);
    EXPECT_FALSE(log.Retrying());
    EXPECT_TRUE(log.Finish().empty()) << "told once";
}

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
        EXPECT_EQ(ReadBack(path), QByteArray("H\r\n72\r\n"));
        EXPECT_EQ(log.KeptLines(), 2);
    }
    ASSERT_EQ(Told(ReadingLogEvent::Kind::WriteFailed), 1);
    EXPECT_TRUE(Last(ReadingLogEvent::Kind::WriteFailed).reason.contains(QLatin1String("too large")));
    // The closed log's retry writes them once the file may grow again.
    log.WriteKept();
    EXPECT_EQ(ReadBack(path), QByteArray("H\r\n72\r\n73\r\n74\r\n"));
    EXPECT_EQ(log.KeptLines(), 0);
    EXPECT_FALSE(log.Retrying());
    EXPECT_EQ(Told(ReadingLogEvent::Kind::NotLogged), 0);
}

// The lines of one reading each, numbered so that order, loss and doubles show.
QString Numbered(int n)
{
    return QStringLiteral("%1\t ").arg(n);
}

QByteArray Lines(int first, int last)
{
    QByteArray bytes;
    for (int n = first; n <= last; ++n)
        bytes += Numbered(n).toLatin1() + "\r\n";
    return bytes;
}

class ReadingLogFilling : public ReadingLogTest, public ::testing::WithParamInterface<FillingDisk::Kind> {
protected:
    ReadingLogFilling() : disk(GetParam(), folder.path()) {}

    // Writes numbered readings from next on until the disk has refused at
    // least one of them, and a few more after that one.
    void WriteUntilRefused(ReadingLog &into, int &next)
    {
        const int most = next + 5000;
        while (into.KeptLines() == 0 && next < most)
            into.Write(Numbered(next++));
        for (int i = 0; i < 5; ++i)
            into.Write(Numbered(next++));
        ASSERT_GT(into.KeptLines(), 0) << "the disk never filled";
    }

    FillingDisk disk;
};

TEST_P(ReadingLogFilling, EveryLineIsInTheLogWholeAndInOrderOnceTheDiskHasRoomAgain)
{
    if (!disk.Ready())
        GTEST_SKIP() << disk.Refusal().toStdString();
    // A retry that comes soon, so the test sees it come.
    ReadingLog retried(record, PendingLines::DefaultMaxBytes, 10);
    const QString path = disk.File(ReadingLogFileName);
    ASSERT_TRUE(retried.Create(path, QStringLiteral("H")));
    int next = 1;
    for (; next <= 10; ++next)
        retried.Write(Numbered(next));
    EXPECT_FALSE(retried.Retrying()) << "nothing kept, nothing to retry";

    for (const bool byNextReading : {true, false}) {
        disk.Fill(QFileInfo(path).size());
        WriteUntilRefused(retried, next);
        const QByteArray meanwhile = ReadBack(path);
        EXPECT_TRUE(meanwhile.endsWith("\r\n")) << "the file ends after a whole line";
        EXPECT_EQ(meanwhile, "H\r\n" + Lines(1, next - 1 - static_cast<int>(retried.KeptLines())));
        EXPECT_TRUE(retried.Retrying());
        disk.MakeRoom();
        if (byNextReading)
            retried.Write(Numbered(next++));
        else
            ASSERT_TRUE(WaitUntil([&] { return retried.KeptLines() == 0; })) << "the retry wrote nothing";
        EXPECT_EQ(ReadBack(path), "H\r\n" + Lines(1, next - 1)) << disk.Name();
        EXPECT_FALSE(retried.Retrying());
    }
    // Each time the disk filled was told once.
    ASSERT_EQ(Told(ReadingLogEvent::Kind::WriteFailed), 2);
    EXPECT_TRUE(Last(ReadingLogEvent::Kind::WriteFailed).reason.contains(QLatin1String(disk.Reason())));
    EXPECT_EQ(Last(ReadingLogEvent::Kind::WriteFailed).path, path);
    retried.Close();
    EXPECT_EQ(Told(ReadingLogEvent::Kind::NotLogged), 0);
}

TEST_P(ReadingLogFilling, PastTheBoundTheNewestLinesAreDroppedAndTheirCountToldOnce)
{
    if (!disk.Ready())
        GTEST_SKIP() << disk.Refusal().toStdString();
    // Room for ten of the readings below, seven bytes each.
    ReadingLog bounded(record, 10 * 7);
    const QString path = disk.File(ReadingLogFileName);
    ASSERT_TRUE(bounded.Create(path, QStringLiteral("H")));
    int next = 100;
    disk.Fill(QFileInfo(path).size());
    WriteUntilRefused(bounded, next);
    const int written = next - static_cast<int>(bounded.KeptLines()) - 1;
    while (next < written + 1 + 30)
        bounded.Write(Numbered(next++));
    EXPECT_EQ(bounded.KeptLines(), 10);
    EXPECT_EQ(Told(ReadingLogEvent::Kind::NotLogged), 0) << "told once the disk takes lines again";
    disk.MakeRoom();
    bounded.Write(Numbered(next));
    EXPECT_EQ(ReadBack(path), "H\r\n" + Lines(100, written + 10) + Lines(next, next));
    ASSERT_EQ(Told(ReadingLogEvent::Kind::NotLogged), 1);
    EXPECT_EQ(Last(ReadingLogEvent::Kind::NotLogged).lines, 20);
    bounded.Write(Numbered(next + 1));
    bounded.Close();
    EXPECT_EQ(Told(ReadingLogEvent::Kind::NotLogged), 1);
}

INSTANTIATE_TEST_SUITE_P(Disks, ReadingLogFilling,
                         ::testing::Values(FillingDisk::Kind::SmallDisk, FillingDisk::Kind::SizeLimit),
                         [](const ::testing::TestParamInfo<FillingDisk::Kind> &info) {
                             return info.param == FillingDisk::Kind::SmallDisk ? "SmallDisk" : "SizeLimit";
                         });

} // namespace
