// SPDX-License-Identifier: GPL-3.0-or-later
// Only ordinary files are opened: special files are refused at once instead of blocking.
#include "platform/RegularFile.h"

#include <atomic>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QFile>

#include <gtest/gtest.h>

#include "support/SpecialFiles.h"
#include "support/TempFolder.h"

namespace {

class RegularFiles : public ::testing::Test {
protected:
    RegularFiles()
    {
        folder.Write(QStringLiteral("plain.txt"), "72\r\n");
        QFile::link(folder.File(QStringLiteral("plain.txt")), folder.File(QStringLiteral("link.txt")));
        // Each kind there is, itself and through a link; the null device
        // stands for the devices where they cannot be made.
        for (const SpecialKind &kind : SpecialKinds()) {
            const QString name = QStringLiteral("special-%1").arg(special.size() / 2);
            if (!kind.make(folder.File(name)))
                continue;
            QFile::link(folder.File(name), folder.File(QStringLiteral("link-to-") + name));
            special.push_back({folder.File(name), kind.name});
            special.push_back({folder.File(QStringLiteral("link-to-") + name), kind.name});
        }
        special.push_back({QStringLiteral("/dev/null"), "a character device"});
    }

    struct Special {
        QString path;
        const char *kind;
    };
    TempFolder folder;
    std::vector<Special> special;
};

} // namespace

TEST_F(RegularFiles, OrdinaryFilesAndLinksToThemOpenForReadingAndAppending)
{
    for (const char *name : {"plain.txt", "link.txt"}) {
        QFile reader;
        ASSERT_TRUE(OpenRegularFile(reader, folder.File(QString::fromLatin1(name)), QIODevice::ReadOnly)) << name;
        EXPECT_EQ(reader.readAll(), QByteArray("72\r\n")) << name;
    }
    QFile appender;
    ASSERT_TRUE(
        OpenRegularFile(appender, folder.File(QStringLiteral("link.txt")), QIODevice::WriteOnly | QIODevice::Append));
    appender.write("73\r\n");
    // Closing flushes the buffered bytes before the file is read back.
    appender.close();
    // Reading by the plain name proves that the append went through the link and kept the old
    // line.
    EXPECT_EQ(folder.Read(QStringLiteral("plain.txt")), QByteArray("72\r\n73\r\n"));

    // An append to a file not there yet makes it.
    QFile fresh;
    ASSERT_TRUE(
        OpenRegularFile(fresh, folder.File(QStringLiteral("new.txt")), QIODevice::WriteOnly | QIODevice::Append));
    fresh.write("74\r\n");
    fresh.close();
    EXPECT_EQ(folder.Read(QStringLiteral("new.txt")), QByteArray("74\r\n"));
}

TEST_F(RegularFiles, SpecialAndMissingFilesAreRefusedAtOnceWithTheReason)
{
    QFile missing;
    QString reason;
    EXPECT_FALSE(OpenRegularFile(missing, folder.File(QStringLiteral("missing.txt")), QIODevice::ReadOnly, &reason));
    EXPECT_TRUE(reason.contains(QLatin1String("No such file"))) << reason.toStdString();
    ASSERT_GE(special.size(), 5u) << "a named pipe, a folder and a socket at the least";
    for (const Special &c : special) {
        for (const QIODevice::OpenMode mode :
             {QIODevice::OpenMode(QIODevice::ReadOnly), QIODevice::WriteOnly | QIODevice::Append}) {
            QFile file;
            QString error;
            EXPECT_FALSE(OpenRegularFile(file, c.path, mode, &error)) << c.path.toStdString();
            EXPECT_FALSE(file.isOpen()) << c.path.toStdString();
            EXPECT_TRUE(error.contains(c.path)) << error.toStdString();
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.kind) + QStringLiteral(", not a regular file")))
                << error.toStdString();
        }
    }
}

// The name's link is turned between a file and a FIFO that has a reader, so
// that an open of the name for writing that a turn meets between the look and
// the open would connect to the FIFO: the reader would then see its writer
// come and go.
TEST_F(RegularFiles, ALinkTurnedToAFifoBetweenTheLookAndTheOpenOpensNothingThere)
{
    const QByteArray pipe = QFile::encodeName(folder.File(QStringLiteral("turned-pipe")));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const QString name = folder.File(QStringLiteral("turned.txt"));
    const QByteArray nameBytes = QFile::encodeName(name);
    const QByteArray turning = QFile::encodeName(folder.File(QStringLiteral("turning")));
    const QByteArray targets[] = {QFile::encodeName(folder.File(QStringLiteral("plain.txt"))), pipe};
    ASSERT_EQ(::symlink(targets[0].constData(), nameBytes.constData()), 0);

    std::atomic<bool> done{false};
    std::thread turner([&] {
        for (unsigned turn = 1; !done; ++turn) {
            ::unlink(turning.constData());
            if (::symlink(targets[turn % 2].constData(), turning.constData()) == 0)
                ::rename(turning.constData(), nameBytes.constData());
        }
    });
    int opened = 0;
    for (int attempt = 0; attempt < 20000; ++attempt) {
        QFile file;
        if (OpenRegularFile(file, name, QIODevice::WriteOnly | QIODevice::Append))
            ++opened;
    }
    done = true;
    turner.join();

    pollfd look{reader, POLLIN, 0};
    ASSERT_GE(::poll(&look, 1, 0), 0);
    EXPECT_EQ(look.revents & POLLHUP, 0) << "a writer was connected to the FIFO";
    EXPECT_GT(opened, 0) << "the file was never there to open";
    EXPECT_EQ(folder.Read(QStringLiteral("plain.txt")), QByteArray("72\r\n"));
    ::close(reader);
}
