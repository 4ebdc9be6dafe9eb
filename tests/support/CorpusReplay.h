// SPDX-License-Identifier: GPL-3.0-or-later
// Every input of a fuzz corpus run through its fuzz target's own checks, as a test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// run is the target's entry: the empty text when every check held, else the
// first broken one. A corpus of fewer than eight inputs counts as missing.
inline void ReplayCorpus(const QString &folder, const std::function<QString(const uint8_t *, size_t)> &run)
{
    const QDir corpus(folder);
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 8) << "corpus missing at " << qPrintable(folder);
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        const QByteArray bytes = file.readAll();
        const QString broken = run(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        EXPECT_TRUE(broken.isEmpty()) << qPrintable(name) << ": " << qPrintable(broken);
    }
}
