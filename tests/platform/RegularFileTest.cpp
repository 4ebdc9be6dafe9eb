// SPDX-License-Identifier: GPL-3.0-or-later
// Only ordinary files are opened: special files are refused at once instead of blocking.
#include "platform/RegularFile.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

// Builds a folder with a plain file, a fifo, a folder, a socket and two links, and checks which of
// them OpenRegularFile opens. What a link leads to decides the outcome, not the link itself. One
// test reads and appends through accepted names; the other expects a false return, a closed file
// and a reason for each refused name.
class RegularFiles : public ::testing::Test {
protected:
    RegularFiles()
    {
        folder.Write(QStringLiteral("plain.txt"), "72\r\n");
        QFile::link(folder.File(QStringLiteral("plain.txt")), folder.File(QStringLiteral("link.txt")));
        ::mkfifo(QFile::encodeName(folder.File(QStringLiteral("fifo"))).constData(), 0600);
        QDir(folder.Path()).mkdir(QStringLiteral("folder"));
        QFile::link(folder.File(QStringLiteral("fifo")), folder.File(QStringLiteral("link-to-fifo")));
        // Binding a local socket creates its name in the folder, which is all the refusal test
        // needs; nothing listens on it.
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketName = QFile::encodeName(folder.File(QStringLiteral("socket")));
        // The path field is a small fixed array, so the copy is bounded and ends with a null.
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketName.constData());
        ::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    }
    // This releases the descriptor; closing does not remove the socket's name from the folder.
    ~RegularFiles() override { ::close(socketFd); }

    TempFolder folder;
    int socketFd = -1;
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
    const struct {
        QString path;
        const char *reason;
    } cases[] = {
        {folder.File(QStringLiteral("fifo")), "not a regular file"},
        {folder.File(QStringLiteral("link-to-fifo")), "not a regular file"},
        {folder.File(QStringLiteral("folder")), "not a regular file"},
        {folder.File(QStringLiteral("socket")), "not a regular file"},
        {QStringLiteral("/dev/null"), "not a regular file"},
    };
    QFile missing;
    QString reason;
    EXPECT_FALSE(OpenRegularFile(missing, folder.File(QStringLiteral("missing.txt")), QIODevice::ReadOnly, &reason));
    EXPECT_TRUE(reason.contains(QLatin1String("No such file"))) << reason.toStdString();
    for (const auto &c : cases) {
        // Both modes are tried because a fifo can block either way: a plain open for reading waits
        // for a writer, and one for writing waits for a reader.
        for (const QIODevice::OpenMode mode :
             {QIODevice::OpenMode(QIODevice::ReadOnly), QIODevice::WriteOnly | QIODevice::Append}) {
            QFile file;
            QString error;
            EXPECT_FALSE(OpenRegularFile(file, c.path, mode, &error)) << c.path.toStdString();
            EXPECT_FALSE(file.isOpen()) << c.path.toStdString();
            // The message carries the path that was asked for, so a link to a fifo is reported
            // under the link's own name.
            EXPECT_TRUE(error.contains(c.path)) << error.toStdString();
            EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        }
    }
}
