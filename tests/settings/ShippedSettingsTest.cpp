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
    SettingsScope settings;
    ProgramSettings = ShippedSettings();
    EXPECT_EQ(SettingsFileIO::SettingsFileBytes(), file.readAll());
}

} // namespace
