// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file all at once: content, permissions, links, failures and the leftovers of a kill.
#include "platform/AtomicFile.h"

#include <functional>
#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "platform/Failure.h"
#include "support/FileSizeLimit.h"
#include "support/QtPrinting.h"
#include "support/SpecialFiles.h"
#include "support/TempFolder.h"

namespace {

// Both ways of replacing a file, so that every case holds for either.
struct Writer {
    const char *name;
    // Gives true only when the new content is in place; the failure tests below rely on false
    // being the answer for everything else.
    std::function<bool(const QString &path, const QByteArray &bytes)> write;
};

// The tests loop over this table inside one folder, so the second writer starts with what the
// first one left behind. A case that needs a missing file, an old content or a certain mode has to
// set that up again at the top of its loop.
const Writer Writers[] = {
    {"bytes", [](const QString &path, const QByteArray &bytes) { return WriteFileAtomically(path, bytes); }},
    {"by file name",
     [](const QString &path, const QByteArray &bytes) {
         // The callback gets the name of the temporary file, not of the file asked for. Its result
         // decides whether the replacement goes ahead.
         return ReplaceThroughTemporary(path, [&bytes](const QString &tempPath) {
             QFile file(tempPath);
             // Comparing the count with the size catches a short write, and holds for empty bytes
             // too (0 == 0). The flush pushes out what QFile still buffers, so that a full disk
             // turns up in this result and not only on closing.
             return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
                    file.flush();
         });
     }},
};

// Follows links, so a link's name gives the mode of the file at its end. When stat fails the
// result is 0, which none of the expected modes equals, so a missing file fails the comparison.
mode_t ModeOf(const QString &path)
{
    struct stat info {};
    // The mask drops the file type and keeps the permission bits: a regular file's 0100640 becomes
    // 0640.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// What a link holds, as written.
QString LinkText(const QString &path)
{
    char text[4096];
    // readlink does not end the text with a null, so the string has to be built from the returned
    // length. A negative length (no such name, or not a link) gives a null string.
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return length < 0 ? QString() : QFile::decodeName(QByteArray(text, length));
}

// Sets the umask for a scope and puts the old one back at its end, also when an ASSERT leaves the
// test early. The umask belongs to the whole process, so an unrestored one would change the modes
// in later tests.
class Umask {
public:
    // umask() returns the mask it replaces, which is the only value needed for the way back.
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

// GoogleTest builds a new fixture object for each test, so the folder member is not shared between
// tests.
class AtomicFile : public ::testing::Test {
protected:
    // Hidden brings in names with a leading dot, as the temporary files have, and System brings in
    // broken links and special files; without them a leftover could go unnoticed. Sorting by name
    // lets the result be compared with a fixed list.
    QStringList Entries(const QString &sub = QString()) const
    {
        return QDir(folder.File(sub))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    TempFolder folder;
};

TEST_F(AtomicFile, ReplacesTheContentAndLeavesNothingElse)
{
    for (const Writer &writer : Writers) {
        SCOPED_TRACE(writer.name);
        folder.Write(QStringLiteral("data.txt"), "old content");
        EXPECT_TRUE(writer.write(folder.File(QStringLiteral("data.txt")), "new"));
        EXPECT_EQ(folder.Read(QStringLiteral("data.txt")), "new");
        // Empty content for a name that does not exist yet must still make a file.
        EXPECT_TRUE(writer.write(folder.File(QStringLiteral("fresh.txt")), QByteArray()));
        EXPECT_TRUE(QFileInfo(folder.File(QStringLiteral("fresh.txt"))).isFile());
        EXPECT_EQ(Entries(), (QStringList{"data.txt", "fresh.txt"}));
        // The next writer must find this name missing again.
        QFile::remove(folder.File(QStringLiteral("fresh.txt")));
    }
}

TEST_F(AtomicFile, AReplacedFileKeepsItsPermissions)
{
    // A fixed umask makes the outcome independent of the caller's. Under 022 a file created with
    // 0666 gets 0644, so the 0664 case passes only if the old mode is set explicitly.
    const Umask mask(022);
    for (const Writer &writer : Writers) {
        for (const mode_t mode : {0600, 0640, 0755, 0444, 0664}) {
            // The mode is printed in decimal: 0640 shows as 416.
            SCOPED_TRACE(std::string(writer.name) + " mode " + std::to_string(mode));
            const QString path = folder.File(QStringLiteral("kept.dat"));
            // The round before may have left a 0444 file, which an ordinary user could not open to
            // write the old content.
            QFile::remove(path);
            folder.Write(QStringLiteral("kept.dat"), "old");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
            EXPECT_TRUE(writer.write(path, "new"));
            EXPECT_EQ(folder.Read(QStringLiteral("kept.dat")), "new");
            EXPECT_EQ(ModeOf(path), mode);
        }
    }
}

TEST_F(AtomicFile, ANewFileGetsTheModeOfAnyNewFile)
{
    for (const Writer &writer : Writers) {
        for (const mode_t mask : {022, 077, 002}) {
            SCOPED_TRACE(std::string(writer.name) + " umask " + std::to_string(mask));
            // Destroyed at the end of each round, so the masks do not pile up.
            const Umask set(mask);
            const QString path = folder.File(QStringLiteral("new.dat"));
            // A file left from the last round would pass on its own mode instead of getting a new
            // one.
            QFile::remove(path);
            EXPECT_TRUE(writer.write(path, "content"));
            // 022 gives 0644, 077 gives 0600 and 002 gives 0664. A temporary file left at 0600
            // would match only the second.
            EXPECT_EQ(ModeOf(path), 0666 & ~mask);
        }
    }
}

TEST_F(AtomicFile, ALinkStaysALinkAndTheFileItPointsToIsReplaced)
{
    ASSERT_TRUE(QDir(folder.Path()).mkpath(QStringLiteral("real/deeper")));
    const QString real = folder.File(QStringLiteral("real/deeper/target.dat"));
    struct Case {
        const char *what;
        QString link;     // the name the user chose
        QString points;   // what the link holds
        QString nextLink; // a second link on the way, when not empty
        QString nextPoints;
    };
    // A relative link counts from the folder it lies in. In the last case plot.rec leads to
    // real/hop.rec, whose "deeper/target.dat" means real/deeper/target.dat; counted from the top
    // folder it would lead nowhere.
    const Case cases[] = {
        {"relative link", "plot.rec", "real/deeper/target.dat", "", ""},
        {"absolute link", "plot.rec", real, "", ""},
        {"link to a link", "plot.rec", "real/hop.rec", "real/hop.rec", "deeper/target.dat"},
    };
    for (const Writer &writer : Writers) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(writer.name) + ", " + c.what);
            // Removes the link itself, not its target. It has to go because symlink fails on a
            // name that is taken.
            QFile::remove(folder.File(c.link));
            if (!c.nextLink.isEmpty())
                QFile::remove(folder.File(c.nextLink));
            folder.Write(QStringLiteral("real/deeper/target.dat"), "old");
            ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
            ASSERT_EQ(
                ::symlink(QFile::encodeName(c.points).constData(), QFile::encodeName(folder.File(c.link)).constData()),
                0);
            if (!c.nextLink.isEmpty()) {
                ASSERT_EQ(::symlink(QFile::encodeName(c.nextPoints).constData(),
                                    QFile::encodeName(folder.File(c.nextLink)).constData()),
                          0);
            }

            EXPECT_TRUE(writer.write(folder.File(c.link), "new"));
            EXPECT_TRUE(QFileInfo(folder.File(c.link)).isSymLink());
            // The text must be unchanged, so a relative link may not come back as an absolute one.
            EXPECT_EQ(LinkText(folder.File(c.link)), c.points);
            if (!c.nextLink.isEmpty()) {
                EXPECT_TRUE(QFileInfo(folder.File(c.nextLink)).isSymLink());
            }
            EXPECT_EQ(folder.Read(QStringLiteral("real/deeper/target.dat")), "new");
            EXPECT_EQ(ModeOf(real), 0640);
            // Looks in the target's folder, where a leftover beside the real file would show.
            EXPECT_EQ(Entries(QStringLiteral("real/deeper")), QStringList{"target.dat"});
        }
    }
}

TEST_F(AtomicFile, ALinkToAFileNotYetWrittenMakesThatFile)
{
    for (const Writer &writer : Writers) {
        SCOPED_TRACE(writer.name);
        // Without its target the link dangles, which is the state under test; the writer before
        // has just made that file.
        QFile::remove(folder.File(QStringLiteral("later.dat")));
        QFile::remove(folder.File(QStringLiteral("link.dat")));
        ASSERT_EQ(::symlink("later.dat", QFile::encodeName(folder.File(QStringLiteral("link.dat"))).constData()), 0);
        EXPECT_TRUE(writer.write(folder.File(QStringLiteral("link.dat")), "made"));
        EXPECT_TRUE(QFileInfo(folder.File(QStringLiteral("link.dat"))).isSymLink());
        EXPECT_EQ(folder.Read(QStringLiteral("later.dat")), "made");
    }
}

TEST_F(AtomicFile, AFailedReplacementLeavesTheOldFileExactlyAsItWas)
{
    // A file taken by a folder, a link loop, a full disk and a writer that
    // gives up or throws half-way.
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("folder.dat")));
    // Each link points to the other, so following them never reaches a file.
    ASSERT_EQ(::symlink("loop.b", QFile::encodeName(folder.File(QStringLiteral("loop.a"))).constData()), 0);
    ASSERT_EQ(::symlink("loop.a", QFile::encodeName(folder.File(QStringLiteral("loop.b"))).constData()), 0);
    // Four times the 64 KiB limit set below, so the write has to break off part of the way.
    const QByteArray big(256 * 1024, 'x');
    for (const Writer &writer : Writers) {
        SCOPED_TRACE(writer.name);
        folder.Write(QStringLiteral("data.dat"), "old content");
        ASSERT_EQ(::chmod(QFile::encodeName(folder.File(QStringLiteral("data.dat"))).constData(), 0640), 0);
        EXPECT_FALSE(writer.write(folder.File(QStringLiteral("folder.dat")), "new"));
        EXPECT_TRUE(QFileInfo(folder.File(QStringLiteral("folder.dat"))).isDir());
        EXPECT_FALSE(writer.write(folder.File(QStringLiteral("loop.a")), "new"));
        EXPECT_FALSE(writer.write(folder.File(QStringLiteral("no/such/folder.dat")), "new"));
        EXPECT_FALSE(writer.write(QString(), "new"));
        // Starts as true so that only the writer's own answer can make the check pass. The value
        // is carried out of the block, and the checks run once the limit object is gone.
        bool written = true;
        {
            const FileSizeLimit full(64 * 1024);
            written = writer.write(folder.File(QStringLiteral("data.dat")), big);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(folder.Read(QStringLiteral("data.dat")), "old content");
        EXPECT_EQ(ModeOf(folder.File(QStringLiteral("data.dat"))), 0640);
        EXPECT_EQ(Entries(), (QStringList{"data.dat", "folder.dat", "loop.a", "loop.b"}));
    }

    // Leaves bytes in the temporary file and then reports failure: they must neither reach
    // data.dat nor stay in the folder.
    const auto partial = [](const QString &tempPath) {
        QFile file(tempPath);
        if (file.open(QIODevice::WriteOnly))
            file.write("partial");
        return false;
    };
    EXPECT_FALSE(ReplaceThroughTemporary(folder.File(QStringLiteral("data.dat")), partial));
    // The return type has to be spelled out: with no return statement the lambda would be deduced
    // as void and would not fit a callback that returns bool.
    const auto throwing = [](const QString &tempPath) -> bool {
        QFile file(tempPath);
        if (file.open(QIODevice::WriteOnly))
            file.write("partial");
        throw Failure(QStringLiteral("write failed"));
    };
    // The exception must come through to the caller, and the listing below shows that the
    // temporary file is removed on that path as well.
    EXPECT_THROW(ReplaceThroughTemporary(folder.File(QStringLiteral("data.dat")), throwing), Failure);
    EXPECT_EQ(folder.Read(QStringLiteral("data.dat")), "old content");
    EXPECT_EQ(Entries(), (QStringList{"data.dat", "folder.dat", "loop.a", "loop.b"}));
}

TEST_F(AtomicFile, OnlyARegularFileIsEverReplacedWhereverTheLinksLead)
{
    // Every way of putting a file in place, the reading log's included.
    struct Way {
        const char *name;
        std::function<bool(const QString &path, QString *error)> put;
    };
    const Way ways[] = {
        {"bytes", [](const QString &path, QString *error) { return WriteFileAtomically(path, "new", error); }},
        {"by file name",
         [](const QString &path, QString *error) {
             return ReplaceThroughTemporary(
                 path,
                 [](const QString &tempPath) {
                     QFile file(tempPath);
                     return file.open(QIODevice::WriteOnly) && file.write("new") == 3 && file.flush();
                 },
                 error);
         }},
        {"empty and open",
         [](const QString &path, QString *error) {
             QFile file;
             return ReplaceWithEmptyFile(file, path, QIODevice::Unbuffered, error);
         }},
        {"copy", [this](const QString &path, QString *error) {
             // Reads a source that is written only after this table is built, which works because
             // the lambda runs later, in the loop.
             return CopyFileAtomically(folder.File(QStringLiteral("elsewhere/source")), path, error);
         }}};
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("elsewhere")));
    folder.Write(QStringLiteral("elsewhere/source"), "new");
    for (const SpecialKind &kind : SpecialKinds()) {
        const QString thing = folder.File(QStringLiteral("elsewhere/thing"));
        // Some kinds may not be possible on this machine. Skipping here, before the links are
        // made, leaves nothing to clean up for the next kind.
        if (!kind.make(thing)) {
            std::cout << "(left out: " << kind.name << " cannot be made here)\n";
            continue;
        }
        // Taken once before all attempts and compared after each, so the first way that disturbs
        // the thing is the one reported.
        const Standing before = StandingAt(thing);
        // The thing named itself, through a link, and through a link to a link.
        const QString direct = thing;
        const QString linked = folder.File(QStringLiteral("Settings.dat"));
        const QString twice = folder.File(QStringLiteral("plot.rec"));
        // The first argument is the text the link holds, counted from the link's folder. The chain
        // is plot.rec to Settings.dat to elsewhere/thing.
        ASSERT_TRUE(QFile::link(QStringLiteral("elsewhere/thing"), linked));
        ASSERT_TRUE(QFile::link(QStringLiteral("Settings.dat"), twice));
        for (const Way &way : ways) {
            for (const QString &name : {direct, linked, twice}) {
                SCOPED_TRACE(std::string(kind.name) + ", " + way.name + ", " + name.toStdString());
                QString error;
                EXPECT_FALSE(way.put(name, &error));
                EXPECT_EQ(StandingAt(thing), before);
                // The message must carry the name that was passed in, and for a link also the
                // place where it ends, since the two differ.
                EXPECT_TRUE(error.contains(name)) << error.toStdString();
                EXPECT_TRUE(error.contains(QString::fromLatin1(kind.name) + QStringLiteral(", not a regular file")))
                    << error.toStdString();
                if (name != direct) {
                    EXPECT_TRUE(error.contains(QStringLiteral("it leads to ") + thing)) << error.toStdString();
                }
            }
        }
        EXPECT_TRUE(QFileInfo(linked).isSymLink());
        EXPECT_EQ(Entries(), (QStringList{"Settings.dat", "elsewhere", "plot.rec"}));
        EXPECT_EQ(Entries(QStringLiteral("elsewhere")), (QStringList{"source", "thing"}));
        QFile::remove(linked);
        QFile::remove(twice);
        // QFile::remove does not take folders, so a kind that is a folder goes by rmdir.
        if (!QFile::remove(thing))
            QDir().rmdir(thing);
    }
}

TEST_F(AtomicFile, ACopyReplacesTheFileWithTheWholeSourceOrLeavesItAsItWas)
{
    // Larger than one piece of the copy, and not a multiple of it.
    QByteArray source(200 * 1024 + 7, '\0');
    // Because 131 is odd, the bytes run through all 256 values before repeating (0, 131, 6, ...).
    // Nulls and line ends are among them, so a copy that treated the data as text would differ.
    for (qsizetype i = 0; i < source.size(); ++i)
        source[i] = static_cast<char>(i * 131);
    folder.Write(QStringLiteral("source.dat"), source);
    folder.Write(QStringLiteral("copy.dat"), "old content");
    ASSERT_TRUE(CopyFileAtomically(folder.File(QStringLiteral("source.dat")), folder.File(QStringLiteral("copy.dat"))));
    EXPECT_EQ(folder.Read(QStringLiteral("copy.dat")), source);

    folder.Write(QStringLiteral("copy.dat"), "old content");
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("folder.dat")));
    QString error;
    EXPECT_FALSE(CopyFileAtomically(folder.File(QStringLiteral("missing.dat")), folder.File(QStringLiteral("copy.dat")),
                                    &error));
    EXPECT_FALSE(error.isEmpty());
    // A folder is no source to copy from. This call also leaves out the error pointer, which is
    // optional.
    EXPECT_FALSE(
        CopyFileAtomically(folder.File(QStringLiteral("folder.dat")), folder.File(QStringLiteral("copy.dat"))));
    bool copied = true;
    {
        // The source has 204807 bytes against a limit of 65536, so the copy fails after it has
        // begun.
        const FileSizeLimit full(64 * 1024);
        copied = CopyFileAtomically(folder.File(QStringLiteral("source.dat")), folder.File(QStringLiteral("copy.dat")));
    }
    EXPECT_FALSE(copied);
    EXPECT_EQ(folder.Read(QStringLiteral("copy.dat")), "old content");
    EXPECT_EQ(Entries(), (QStringList{"copy.dat", "folder.dat", "source.dat"}));
}

TEST_F(AtomicFile, AFailureGivesItsReason)
{
    QString error;
    EXPECT_FALSE(WriteFileAtomically(folder.File(QStringLiteral("no/such/file.dat")), "x", &error));
    // Only the start and the end are compared, because the folder's path in between changes from
    // run to run.
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot create a file in "))) << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral("No such file or directory"))) << error.toStdString();
}

TEST_F(AtomicFile, TheTemporaryFileIsAHiddenLeftoverBesideTheFileEvenForTheLongestName)
{
    // The longest name a folder takes still leaves room for the temporary name.
    for (const QString &name :
         {QStringLiteral("Settings.dat"), QString(255, QLatin1Char('n')), QString(120, QChar(0x00E9))}) {
        SCOPED_TRACE(name.toStdString());
        QString seen;
        EXPECT_TRUE(ReplaceThroughTemporary(folder.File(name), [&seen](const QString &tempPath) {
            seen = tempPath;
            QFile file(tempPath);
            return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
        }));
        const QFileInfo temp(seen);
        // A rename can replace a file in one step only within one file system, so the temporary
        // file has to lie in the same folder.
        EXPECT_EQ(temp.absolutePath(), QFileInfo(folder.File(name)).absolutePath());
        EXPECT_TRUE(temp.fileName().startsWith(QLatin1Char('.')));
        // The limit counts bytes, not characters: 120 times é is 240 bytes in UTF-8. The leading
        // dot, the tag and six characters add 17, making 257, so this name has to be shortened, as
        // does the one of 255 letters. Settings.dat comes to 29 and fits whole.
        EXPECT_LE(QFile::encodeName(temp.fileName()).size(), 255);
        EXPECT_TRUE(IsReplacementLeftover(temp.fileName()));
        EXPECT_EQ(folder.Read(name), "x");
        QFile::remove(folder.File(name));
    }
}

TEST(ReplacementLeftover, OnlyTheProgramsOwnTemporaryNamesCount)
{
    const QStringList earlier{QStringLiteral("Settings.dat")};
    struct Case {
        const char *name;
        bool leftover;
    };
    // A leftover has a leading dot, a name that is not empty, the tag, and exactly six letters or
    // digits. Five, seven or a "!" among them fail, and so do the two entries with nothing between
    // the leading dot and the tag. The form without the tag counts only for names in the earlier
    // list, so Settings.dat passes and Other.dat does not.
    const Case cases[] = {
        {".Settings.dat.korvanex-Ab12Cd", true},
        {".plot.rec.korvanex-000000", true},
        {".x.korvanex-zzzzzz", true},
        {".Settings.dat.Ab12Cd", true}, // the naming of earlier releases
        {".Other.dat.Ab12Cd", false},
        {".vimrc.backup", false},
        {"Settings.dat", false},
        {"Settings.dat.korvanex-Ab12Cd", false},
        {".korvanex-Ab12Cd", false},
        {"..korvanex-Ab12Cd", false},
        {".Settings.dat.korvanex-Ab12C", false},
        {".Settings.dat.korvanex-Ab12C!", false},
        {".Settings.dat.korvanex-Ab12Cde", false},
        {".Settings.dat.Ab12C", false},
        {".Settings.dat.korvanex-", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsReplacementLeftover(QString::fromUtf8(c.name), earlier), c.leftover) << c.name;
    // The same name that passed above is refused when no earlier names are given.
    EXPECT_FALSE(IsReplacementLeftover(QStringLiteral(".Settings.dat.Ab12Cd")));
}

TEST_F(AtomicFile, RemovingLeftoversTouchesOnlyRegularFilesOfTheirNamingInTheFolder)
{
    const QStringList earlier{QStringLiteral("Settings.dat")};
    for (const char *name : {".Settings.dat.korvanex-Ab12Cd", ".Settings.dat.x9Y8z7", ".plot.rec.korvanex-000000",
                             "Settings.dat", ".vimrc.backup", ".notes.txt.Ab12Cd", "keep.rec"})
        folder.Write(QString::fromUtf8(name), "bytes");
    // A folder and, further down, a link carry fitting names, and a fitting file lies one level
    // deeper; all three must stay.
    ASSERT_TRUE(QDir(folder.Path()).mkpath(QStringLiteral(".dir.rec.korvanex-aaaaaa")));
    ASSERT_TRUE(QDir(folder.Path()).mkpath(QStringLiteral("sub")));
    folder.Write(QStringLiteral("sub/.Settings.dat.korvanex-Ab12Cd"), "below");
    ASSERT_EQ(
        ::symlink("keep.rec", QFile::encodeName(folder.File(QStringLiteral(".link.rec.korvanex-bbbbbb"))).constData()),
        0);

    // The three are the first names written above: two tagged ones and the untagged one for
    // Settings.dat. .notes.txt.Ab12Cd stays because notes.txt is not in the earlier list.
    EXPECT_EQ(RemoveReplacementLeftovers(folder.Path(), earlier), 3);
    EXPECT_EQ(Entries(), (QStringList{".dir.rec.korvanex-aaaaaa", ".link.rec.korvanex-bbbbbb", ".notes.txt.Ab12Cd",
                                      ".vimrc.backup", "Settings.dat", "keep.rec", "sub"}));
    EXPECT_EQ(folder.Read(QStringLiteral("keep.rec")), "bytes");
    EXPECT_EQ(Entries(QStringLiteral("sub")), QStringList{".Settings.dat.korvanex-Ab12Cd"});
    // A folder that does not exist counts as nothing removed.
    EXPECT_EQ(RemoveReplacementLeftovers(folder.File(QStringLiteral("missing")), earlier), 0);
}

} // namespace
