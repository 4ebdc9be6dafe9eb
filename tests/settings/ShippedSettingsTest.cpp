// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped settings the program holds are those of the Settings.dat it ships.
#include "settings/ShippedSettings.h"

#include <QFile>

#include <gtest/gtest.h>

#include "settings/SettingsFileIO.h"
#include "support/SettingsScope.h"

namespace {

TEST(ShippedSettings, AreTheEntriesOfTheShippedFileByteForByte)
{
    QFile file(QStringLiteral(KORVANEX_SHIPPED_SETTINGS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray shippedFile = file.readAll();
    SettingsScope settings;
    ProgramSettings = ShippedSettings();
    EXPECT_EQ(SettingsFileIO::SettingsFileBytes(), shippedFile);

    // One entry's shipped text is that entry's line of the file.
    const QList<QByteArray> lines = shippedFile.split('\n');
    ASSERT_GE(lines.size(), SettingsEntryCount);
    for (int i = 0; i < SettingsEntryCount; ++i) {
        const QByteArray line = lines[i].chopped(1); // its CR
        EXPECT_EQ(ShippedValue(static_cast<SettingsEntry>(i)), QString::fromLatin1(line)) << "entry " << i;
    }
}

} // namespace
