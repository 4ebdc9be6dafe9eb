// SPDX-License-Identifier: GPL-3.0-or-later
// The completeness check that guards .xlsx files against silently truncated parts.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "export/SheetRows.h"
#include "export/XlsxPackageCheck.h"
#include "export/XlsxWorkbook.h"

namespace {

// Writes one real workbook, confirms that PackageIsComplete accepts it, and then feeds the check
// damaged copies of the same bytes. The damage ranges from a cut tail to a single changed byte,
// followed by content that was never a zip package and an empty file.
TEST(XlsxPackageCheckTest, AWholePackagePassesAndADamagedOneFails)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.xlsx"));
    Sheet sheet(SheetRows::WorksheetName, 2);
    for (int i = 0; i < 2000; ++i) {
        const qsizetype row = sheet.AppendRow();
        sheet.SetCell(row, 0, SheetCell::Number(i));
        // Multiplying by 7919 modulo the prime 10007 scatters the numbers without repeating one in
        // 2000 rows; i = 2 gives 5831.
        sheet.SetCell(row, 1, SheetCell::Text(QStringLiteral("reading %1").arg(i * 7919 % 10007)));
    }
    Xlsx::WriteWorkbook(sheet, path);
    EXPECT_TRUE(Xlsx::PackageIsComplete(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const auto damaged = [&](const QByteArray &bytes) {
        const QString copy = folder.filePath(QStringLiteral("damaged.xlsx"));
        QFile out(copy);
        // The same file is reused for each case, so it is truncated first, and closing it puts the
        // bytes on disk before the check reads them.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        return Xlsx::PackageIsComplete(copy);
    };
    // A zip package keeps its directory at the end, so a short cut there already removes the end
    // record.
    EXPECT_FALSE(damaged(whole.left(whole.size() - 100)));
    EXPECT_FALSE(damaged(whole.left(whole.size() / 2)));
    QByteArray flipped = whole;
    // The length and the directory at the end stay as they were; just one byte in the first half
    // differs.
    flipped[whole.size() / 3] = static_cast<char>(flipped[whole.size() / 3] ^ 0x55);
    EXPECT_FALSE(damaged(flipped));
    EXPECT_FALSE(damaged("not a zip package at all, just text that is long enough"));
    EXPECT_FALSE(damaged(QByteArray()));
}

} // namespace
