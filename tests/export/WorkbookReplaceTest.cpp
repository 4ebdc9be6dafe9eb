// SPDX-License-Identifier: GPL-3.0-or-later
// A failed workbook replacement leaves the old file and no temporary file behind.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "export/SheetRows.h"
#include "export/WorkbookFile.h"
#include "support/FileSizeLimit.h"

namespace {

// Provokes failing workbook writes and checks what is left in the folder afterwards. SetUp gives
// each test its own temporary folder with a small known file at target, TargetContent reads that
// file back, and Entries lists the folder. One test uses paths that cannot be written as files;
// the other makes the write run out of room partway, for both formats.
class WorkbookReplaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        target = folder.filePath(QStringLiteral("data.xls"));
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old content");
    }
    QByteArray TargetContent() const
    {
        QFile file(target);
        // A file that cannot be opened reads as empty, so a vanished target fails the comparison
        // with "old content" too.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Names starting with a dot are hidden on Unix and would be left out of the list without the
    // Hidden filter.
    QStringList Entries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir folder;
    QString target;
};

TEST_F(WorkbookReplaceTest, AMissingFolderOrADirectoryTargetFails)
{
    const Sheet sheet(SheetRows::WorksheetName, 1);
    EXPECT_FALSE(WorkbookFile::Write(sheet, folder.filePath(QStringLiteral("no/such/file.xls"))));
    EXPECT_FALSE(WorkbookFile::Write(sheet, folder.filePath(QStringLiteral("no/such/file.xlsx"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub.xls")));
    EXPECT_FALSE(WorkbookFile::Write(sheet, folder.filePath(QStringLiteral("sub.xls"))));
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("sub.xls"))).isDir());
}

TEST_F(WorkbookReplaceTest, AWorkbookThatDoesNotFitOnTheDiskLeavesTheOldFileIntact)
{
    Sheet sheet(SheetRows::WorksheetName, 1);
    // Texts that do not compress, so that the zipped workbook is large too.
    QRandomGenerator random(7);
    // Each text carries 64 random bits, or 8 bytes. 20000 of them hold about 160000 bytes that no
    // compression can remove, well above the 65536 byte limit set below.
    for (int i = 0; i < 20000; ++i)
        sheet.SetCell(sheet.AppendRow(), 0, SheetCell::Text(QString::number(random.generate64(), 36)));
    for (const QString &name : {QStringLiteral("data.xls"), QStringLiteral("data.xlsx")}) {
        SCOPED_TRACE(name.toStdString());
        target = folder.filePath(name);
        {
            // SetUp created only data.xls, so the old file is written here for both names. The
            // inner block closes it before the workbook is written.
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("old content");
        }
        bool written = true;
        {
            // The limit object lives just for the Write call, so the checks after the block run
            // without it.
            const FileSizeLimit full(64 * 1024);
            written = WorkbookFile::Write(sheet, target);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(TargetContent(), "old content");
        EXPECT_FALSE(Entries().join(' ').contains(QStringLiteral(".data.")));
    }
}

} // namespace
