// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the fuzz corpus through the receiving side with the fuzzer's checks.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "ReceiveFuzzEntry.h"

namespace {

TEST(ReceiveCorpusReplay, EveryCorpusInputPassesTheChecks)
{
    const QDir corpus(QStringLiteral(KORVANEX_FUZZ_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 8) << "corpus missing at " << KORVANEX_FUZZ_CORPUS;
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        const QByteArray bytes = file.readAll();
        const QString broken =
            RunReceiveFuzzInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        EXPECT_TRUE(broken.isEmpty()) << qPrintable(name) << ": " << qPrintable(broken);
    }
}

} // namespace
