// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up's own small rules: the working folder's name and the port number read at load.
#include "app/StartUp.h"

#include <QDir>

#include <gtest/gtest.h>

#include "support/QtPrinting.h"
#include "support/SettingsScope.h"
#include "support/TempFolder.h"

namespace {

TEST(StartUpRules, ThePortNumberIsTheEntrysLeadingNumberRoundedHalfToEven)
{
    const struct {
        const char *entry;
        int16_t port;
    } cases[] = {
        {"1", 1},
        {"2", 2},
        {"", 0},
        {"abc", 0},
        {"2.5", 2},
        {"3.5", 4},
        {" 2 COM", 2},
        {"-1", -1},
        {"0", 0},
        {"32767", 32767},
        {"32768", 0},
        {"99999", 0},
        {"-40000", 0},
        {"1e3", 1000},
        // Beyond any number: no number at all, never the end of the program.
        {"1e309", 0},
        {"-1e309", 0},
    };
    const SettingsScope settings;
    for (const auto &c : cases) {
        Settings::SetText(SettingsEntry::SerialPort, QString::fromLatin1(c.entry));
        EXPECT_EQ(StartUp::PortNumberFromSettings(), c.port) << c.entry;
    }
    Settings::SetText(SettingsEntry::SerialPort, QString(400, QLatin1Char('9')));
    EXPECT_EQ(StartUp::PortNumberFromSettings(), 0);
}

TEST(StartUpRules, TheWorkingFolderHasNoTrailingSeparator)
{
    const QString before = QDir::currentPath();
    TempFolder folder;
    ASSERT_TRUE(QDir::setCurrent(folder.Path()));
    EXPECT_EQ(StartUp::CurrentFolder(), QDir(folder.Path()).canonicalPath());
    ASSERT_TRUE(QDir::setCurrent("/"));
    EXPECT_EQ(StartUp::CurrentFolder(), QString()); // joined with "/Settings.dat" it is still right
    QDir::setCurrent(before);
}

} // namespace
