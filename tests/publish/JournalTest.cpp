// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's files on a disk that fills up, and files it must not write.
#include "publish/Journal.h"

#include <sys/stat.h>

#include <QStringList>

#include <gtest/gtest.h>

#include "LocalZone.h"
#include "platform/Clock.h"
#include "publish/JournalRows.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace {

const QDateTime Noon(QDate(2027, 1, 3), QTime(12, 0, 0), Qt::UTC);

class JournalTest : public ::testing::Test {
protected:
    // A row telling of dropped rows takes the time it is written at.
    void SetUp() override { SetClock(&clock); }
    void TearDown() override { SetClock(nullptr); }
    QDateTime At(int seconds) const { return Noon.addSecs(seconds); }
    QString File() const { return JournalRows::FileName(Noon.date()); }
    // The event column of every row after the header.
    QStringList Events() const
    {
        QStringList events;
        const QList<QByteArray> lines = folder.Read(File()).split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (!lines[i].isEmpty())
                events << QString::fromLatin1(lines[i].mid(lines[i].lastIndexOf(',') + 1)).trimmed();
        }
        return events;
    }

    LocalZone zone{"UTC"};
    ManualClock clock{Noon.addSecs(30)};
    TempFolder folder;
    QStringList reports;
    Journal::Reporter reporter = [this](const QString &path, const QString &) { reports << path; };
};

TEST_F(JournalTest, RowsRefusedByAFullDiskAreWrittenInOrderAndTheDroppedOnesCounted)
{
    Journal journal(folder.Path(), reporter, 2);
    journal.Incident(At(0), QStringLiteral("first"));
    const qint64 size = folder.Read(File()).size();
    {
        FileSizeLimit full(static_cast<rlim_t>(size));
        for (int i = 1; i <= 5; ++i)
            journal.Incident(At(i), QStringLiteral("row %1").arg(i));
        EXPECT_EQ(journal.HeldRowCount(), 2);
        EXPECT_EQ(folder.Read(File()).size(), size);
    }
    journal.Incident(At(6), QStringLiteral("after"));
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("first"), QStringLiteral("row 1"), QStringLiteral("row 2"),
                                     JournalRows::RowsDropped(3), QStringLiteral("after")}));
    EXPECT_EQ(journal.HeldRowCount(), 0);
    // One report for the whole time the disk was full.
    EXPECT_EQ(reports, QStringList{folder.File(File())});
}

TEST_F(JournalTest, TheHeldRowsAreBoundInBytesTooAndOverMidnightEachGoesToItsDay)
{
    const QByteArray row = JournalRows::EventRow(At(1), QStringLiteral("row 1"));
    // Room for two rows of this length in all, whichever day's file they are for.
    Journal journal(folder.Path(), reporter, Journal::MaxHeldRows, 2 * row.size());
    journal.Incident(At(0), QStringLiteral("first"));
    const QString nextDay = JournalRows::FileName(Noon.date().addDays(1));
    {
        FileSizeLimit full(static_cast<rlim_t>(folder.Read(File()).size()));
        journal.Incident(At(1), QStringLiteral("row 1"));
        journal.Incident(At(86400), QStringLiteral("row 2"));
        journal.Incident(At(86401), QStringLiteral("row 3"));
        EXPECT_EQ(journal.HeldRowCount(), 2);
    }
    journal.Incident(At(86402), QStringLiteral("after"));
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("first"), QStringLiteral("row 1"), JournalRows::RowsDropped(1)}));
    EXPECT_EQ(folder.Read(nextDay), JournalRows::Header + JournalRows::EventRow(At(86400), QStringLiteral("row 2")) +
                                        JournalRows::EventRow(At(86402), QStringLiteral("after")));
}

TEST_F(JournalTest, AFileThatIsNotARegularFileIsRefusedAndItsRowsKept)
{
    ASSERT_EQ(::mkfifo(folder.File(File()).toLocal8Bit().constData(), 0600), 0);
    Journal journal(folder.Path(), reporter);
    // Opening a FIFO for writing would wait for a reader: it must not be opened at all.
    journal.Incident(At(0), QStringLiteral("kept"));
    EXPECT_EQ(journal.HeldRowCount(), 1);
    EXPECT_EQ(reports.size(), 1);
    ::unlink(folder.File(File()).toLocal8Bit().constData());
    journal.Incident(At(1), QStringLiteral("next"));
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("kept"), QStringLiteral("next")}));
}

TEST_F(JournalTest, AFileWithRowsGetsNoSecondHeader)
{
    folder.Write(File(), JournalRows::Header + JournalRows::EventRow(At(0), QStringLiteral("earlier")));
    {
        Journal journal(folder.Path(), reporter);
        journal.Incident(At(1), QStringLiteral("later"));
    }
    EXPECT_EQ(folder.Read(File()), JournalRows::Header + JournalRows::EventRow(At(0), QStringLiteral("earlier")) +
                                       JournalRows::EventRow(At(1), QStringLiteral("later")));
    // An empty file counts as new.
    const QString empty = JournalRows::FileName(Noon.date().addDays(1));
    folder.Write(empty, QByteArray());
    Journal journal(folder.Path(), reporter);
    journal.Incident(At(86400), QStringLiteral("new day"));
    EXPECT_EQ(folder.Read(empty), JournalRows::Header + JournalRows::EventRow(At(86400), QStringLiteral("new day")));
}

} // namespace
