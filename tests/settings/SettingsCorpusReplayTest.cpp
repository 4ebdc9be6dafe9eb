// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the Settings.dat fuzz corpus through the reader with the fuzzer's checks.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "SettingsFuzzEntry.h"
#include "support/SettingsScope.h"

namespace {

TEST(SettingsCorpusReplay, EveryCorpusInputPassesTheChecks)
{
    const SettingsScope settings;
    const QDir corpus(QStringLiteral(KORVANEX_SETTINGS_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 8) << "corpus missing at " << KORVANEX_SETTINGS_CORPUS;
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        const QByteArray bytes = file.readAll();
        const QString broken =
            RunSettingsFuzzInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        EXPECT_TRUE(broken.isEmpty()) << qPrintable(name) << ": " << qPrintable(broken);
    }
}

} // namespace
