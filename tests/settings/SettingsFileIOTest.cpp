// SPDX-License-Identifier: GPL-3.0-or-later
// Settings.dat: reading, writing, damaged files and safe replacement.
#include "settings/SettingsFileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Globals.h"
#include "support/FileSizeLimit.h"
#include "settings/ShippedSettings.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/SettingsScope.h"
#include "support/SpecialFiles.h"

namespace {

// Runs SettingsFileIO against a Settings.dat in a temporary folder and compares three things: the
// bytes on disk, the global ProgramSettings and the message boxes raised. A load fills the entries
// line by line and then calls the apply handler; a save calls the collect handler and then
// replaces the file. The loader also remembers between calls whether the file could be read and
// which numbers were damaged, and later saves depend on that. Tests therefore load before they
// save wherever this matters, and TearDown ends with a load that finds no file.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Globals::ProjectPath = dir.path();
        // Without handlers, load and save work on ProgramSettings alone.
        SettingsFileIO::SetApplyCollectHandlers(nullptr, nullptr);
    }
    void TearDown() override
    {
        // The tests' handlers capture local variables by reference, so they must be gone before
        // anything can call them after the test body has ended.
        SettingsFileIO::SetApplyCollectHandlers(nullptr, nullptr);
        // A load that finds no file forgets the damaged numbers a test's load found.
        QFile::remove(path());
        SettingsFileIO::LoadSettings();
    }

    QString path() const { return dir.filePath(QStringLiteral("Settings.dat")); }
    // A failed assertion here only leaves this helper; the calling test goes on, marked as failed.
    void write(const QByteArray &bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened reads as empty, so a comparison with expected content fails
    // instead of stopping the test.
    QByteArray read() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Line i lands in entry i, so lines(23) fills every entry and line22 is the last one.
    static QByteArray lines(int count)
    {
        QByteArray out;
        for (int i = 0; i < count; ++i)
            out += "line" + QByteArray::number(i) + "\r\n";
        return out;
    }

    QTemporaryDir dir;
    SettingsScope settings_; // every entry empty, as they were afterwards
    ScriptedMessageBoxes boxes;
};

TEST_F(SettingsFile, ReadsAtMostTwentyThreeEntriesAndLeavesTheRestEmpty)
{
    write(lines(30));
    SettingsFileIO::LoadSettings();
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartYMax), QStringLiteral("line0"));
    EXPECT_EQ(Settings::Text(SettingsEntry::AudibleAlarms), QStringLiteral("line22"));

    // Emptied first, so that texts from the 30 lines cannot remain where the shorter file has
    // none.
    ProgramSettings.fill(QString());
    write(lines(10));
    SettingsFileIO::LoadSettings();
    EXPECT_EQ(Settings::Text(SettingsEntry::AutoCompressed), QStringLiteral("line9"));
    for (int i = 10; i < SettingsEntryCount; ++i)
        EXPECT_TRUE(ProgramSettings[static_cast<size_t>(i)].isEmpty()) << i;
}

TEST_F(SettingsFile, LastLineWithoutLineEndAndBareLineFeedsAreRead)
{
    // Mixes a bare line feed, a CR LF and a last line with no end. The blank before 60 belongs to
    // the entry and is kept.
    write("100\n0\r\n 60");
    SettingsFileIO::LoadSettings();
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartYMax), QStringLiteral("100"));
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartYMin), QStringLiteral("0"));
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartXMax), QStringLiteral(" 60"));
}

TEST_F(SettingsFile, MissingFileLeavesEverythingEmptyAndAppliesNothing)
{
    bool applied = false;
    SettingsFileIO::SetApplyCollectHandlers([&] { applied = true; }, nullptr);
    SettingsFileIO::LoadSettings();
    EXPECT_FALSE(applied);
    for (const QString &entry : ProgramSettings)
        EXPECT_TRUE(entry.isEmpty());
}

TEST_F(SettingsFile, AFileThatIsThereButCannotBeReadGivesTheShippedSettingsAndIsNeverReplaced)
{
    const std::string name = path().toStdString();
    struct Case {
        std::string kind;
        std::string reason; // what the message says of it
        std::function<bool()> make;
    };
    std::vector<Case> cases{
        {"link to a FIFO", "a named pipe (FIFO), not a regular file",
         [&] {
             const std::string target = dir.filePath(QStringLiteral("pipe")).toStdString();
             return ::mkfifo(target.c_str(), 0600) == 0 && ::symlink(target.c_str(), name.c_str()) == 0;
         }},
        {"no permission", "Permission denied",
         [&] {
             // The access check fails the case on purpose when the mode does not bind the current
             // user, as for the superuser. The loop then leaves it out.
             write("kept\r\n");
             return ::chmod(name.c_str(), 0) == 0 && ::access(name.c_str(), R_OK) != 0;
         }},
    };
    // The kind's maker is copied into the lambda, because kind itself is gone when the cases run.
    for (const SpecialKind &kind : SpecialKinds())
        cases.push_back({kind.name, kind.name + std::string(", not a regular file"),
                         [this, make = kind.make] { return make(path()); }});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        ::unlink(name.c_str());
        // Depending on the previous case the name may be a file, a link or a folder. Unlink does
        // not remove a folder, so both calls are made and the one that does not fit fails without
        // effect.
        QDir(dir.path()).rmdir(QStringLiteral("Settings.dat"));
        // A pipe left over would make mkfifo fail and the case would be left out.
        QFile::remove(dir.filePath(QStringLiteral("pipe")));
        boxes.Clear();
        // A text that is neither empty nor shipped, so the comparison below proves that the load
        // itself put the shipped settings in.
        ProgramSettings.fill(QStringLiteral("before"));
        if (!c.make()) {
            // Permissions do not hold for the superuser: the case runs again as an ordinary user.
            std::cout << "(left out: " << c.kind << " cannot be made here)\n";
            continue;
        }
        struct stat before {};
        // Looks at the name itself and not through a link, so replacing the link by a regular file
        // would show.
        ASSERT_EQ(::lstat(name.c_str(), &before), 0);
        // Should the load wait on a FIFO after all, a writer lets it go on
        // after a while, so that the test fails instead of hanging.
        std::atomic<bool> done{false};
        // Waits up to 200 times 100 ms, about 20 seconds, and stops early once done is set. If it
        // does write, the load reads the line "waited", and the comparison with the shipped
        // settings fails.
        std::thread rescue([&] {
            for (int i = 0; i < 200 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (done)
                return;
            // Opened without blocking: with no reader on the FIFO the open fails at once, so this
            // thread cannot hang in its turn.
            const int fd = ::open(name.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                (void)!::write(fd, "waited\r\n", 8);
                ::close(fd);
            }
        });
        bool applied = false;
        bool collected = false;
        SettingsFileIO::SetApplyCollectHandlers([&] { applied = true; }, [&] { collected = true; });
        SettingsFileIO::LoadSettings();
        // Must come before the join, or every case would wait out the full 20 seconds.
        done = true;
        rescue.join();
        EXPECT_TRUE(applied);
        EXPECT_EQ(ProgramSettings, ShippedSettings());
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().title, SettingsFileIO::SettingsNotReadTitle);
        EXPECT_TRUE(boxes.Last().text.contains(path())) << boxes.Last().text.toStdString();
        EXPECT_TRUE(boxes.Last().text.contains(QString::fromStdString(c.reason))) << boxes.Last().text.toStdString();
        EXPECT_TRUE(boxes.Last().text.contains(QLatin1String("SHIPPED SETTINGS ARE USED FOR THIS RUN")));

        // No save of this run touches it.
        Settings::SetText(SettingsEntry::Unused4, QStringLiteral("changed"));
        // Leaving the file alone counts as success, so the caller gets no error. The collect
        // handler is not called either, since nothing is to be written.
        EXPECT_TRUE(SettingsFileIO::SaveSettings());
        EXPECT_FALSE(collected);
        struct stat after {};
        ASSERT_EQ(::lstat(name.c_str(), &after), 0);
        // A replacement would show in the inode, a change of permissions in the mode, and a write
        // in place in the size or the time.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        ::chmod(name.c_str(), 0600);
        // The handlers refer to applied and collected of this pass, which end with it.
        SettingsFileIO::SetApplyCollectHandlers(nullptr, nullptr);
    }
    // The next run that reads a file saves again.
    ::unlink(name.c_str());
    QDir(dir.path()).rmdir(QStringLiteral("Settings.dat"));
    write(lines(23));
    // A load that succeeds lifts the block on saving; without it the save below would report
    // success and write nothing.
    SettingsFileIO::LoadSettings();
    EXPECT_TRUE(SettingsFileIO::SaveSettings());
    EXPECT_TRUE(read().contains("line22\r\n"));
}

TEST_F(SettingsFile, UnusedEntriesSurviveLoadAndSaveByteForByte)
{
    QByteArray original = lines(23);
    // A byte above 0x7f has to come back as the same single byte, not as a longer encoding of the
    // character.
    original.replace("line4", "keep me \xe9");
    // An empty line in the middle must stay a line, or the entries after it would move up by one.
    original.replace("line5", "");
    write(original);
    bool collected = false;
    SettingsFileIO::SetApplyCollectHandlers(nullptr, [&] { collected = true; });
    SettingsFileIO::LoadSettings();
    ASSERT_TRUE(SettingsFileIO::SaveSettings());
    EXPECT_TRUE(collected);
    EXPECT_EQ(read(), original);
}

TEST_F(SettingsFile, DamagedFilesLoadWithoutHarm)
{
    QByteArray junk;
    // As 37 is odd, the sequence runs through all 256 byte values before it repeats, line feeds
    // and carriage returns included.
    for (int i = 0; i < 5000; ++i)
        junk += static_cast<char>((i * 37) & 0xff);
    // An over-long line gives its first MaxEntryLength bytes; the rest of it
    // is passed over, so the line after it holds the next entry.
    const qsizetype cut = SettingsFileIO::MaxEntryLength;
    // The text an over-long line of one repeated character should leave in its entry.
    const auto kept = [cut](char c) { return QString(cut, QLatin1Char(c)); };
    struct Case {
        const char *name;
        QByteArray bytes;
        QStringList entries; // the first entries as read; the rest stay empty
    };
    // In the case of the carriage return at the cut, cut - 1 letters and the CR fill the limit
    // exactly. The CR is then dropped, so the entry is one character shorter than the limit. The
    // case with nul bytes gives its length of 7, because a plain C string would end at the first
    // nul.
    const Case cases[] = {
        {"junk", junk, {}},
        {"one over-long line, no line break", QByteArray(300000, 'x'), {kept('x')}},
        {"an over-long line that does end", QByteArray(200000, 'y') + "\r\nsecond\r\n", {kept('y'), "second"}},
        {"an over-long line between short ones",
         "first\r\n" + QByteArray(100000, 'z') + "\r\nthird\r\n" + QByteArray(cut * 3, 'w') + "\nfifth",
         {"first", kept('z'), "third", kept('w'), "fifth"}},
        {"a line as long as the cut", QByteArray(cut, 'v') + "\r\nsecond\r\n", {kept('v'), "second"}},
        {"a line one longer than the cut", QByteArray(cut + 1, 'u') + "\nsecond\n", {kept('u'), "second"}},
        // What is cut off is no line end: a CR the cut leaves at the end goes as one before LF does.
        {"a carriage return at the cut",
         QByteArray(cut - 1, 't') + "\rrest\r\nsecond",
         {QString(cut - 1, QLatin1Char('t')), "second"}},
        {"nul bytes and high bytes",
         QByteArray("\0\0\0\r\n\xff\xfe", 7),
         {QString::fromLatin1(QByteArray("\0\0\0", 3)), QString::fromLatin1("\xff\xfe")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramSettings.fill(QString());
        write(c.bytes);
        SettingsFileIO::LoadSettings();
        for (const QString &entry : ProgramSettings)
            EXPECT_LE(entry.size(), cut);
        // Where the fields are hard to foretell, as for junk, only the length limit is checked.
        if (c.entries.isEmpty())
            continue;
        for (int i = 0; i < SettingsEntryCount; ++i) {
            const QString expected = i < c.entries.size() ? c.entries[i] : QString();
            // Told by length and start rather than printed whole: the texts run to 64 KiB.
            const QString &entry = ProgramSettings[static_cast<size_t>(i)];
            EXPECT_TRUE(entry == expected)
                << "entry " << i << " holds " << entry.size() << " characters starting " << entry.left(20).toStdString()
                << ", not " << expected.size() << " starting " << expected.left(20).toStdString();
        }
    }
    // Still holds what the last case loaded: its second line, with each high byte read as one
    // character.
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartYMin), QString::fromLatin1("\xff\xfe"));
}

TEST_F(SettingsFile, SaveWritesTwentyThreeCrLfLinesAndNeverALineBreakInsideAnEntry)
{
    // A line break written as it stands would add a line and push every later entry down by one at
    // the next load.
    Settings::SetText(SettingsEntry::ChartYTitle, QStringLiteral("TEMP\r\nDEG F"));
    ASSERT_TRUE(SettingsFileIO::SaveSettings());
    const QByteArray bytes = read();
    EXPECT_EQ(bytes.count("\r\n"), 23);
    EXPECT_TRUE(bytes.contains("TEMPDEG F\r\n"));
}

TEST_F(SettingsFile, AFullDiskLeavesTheOldFileIntact)
{
    write(lines(23));
    // Twenty-three entries of 100 characters with their line ends come to 2,346 bytes, far more
    // than the 64 allowed below, so the write has to fail partway.
    ProgramSettings.fill(QString(100, QLatin1Char('n')));
    bool saved = true;
    {
        // The inner block ends the limit before the checks run.
        const FileSizeLimit full(64);
        saved = SettingsFileIO::SaveSettings();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(read(), lines(23));
    // Nothing half-written may stay in the folder beside the old file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Settings.dat")});
}

TEST_F(SettingsFile, AFileThatHeldDamagedNumbersIsKeptBesideTheFirstSaveThatReplacesIt)
{
    const QString kept = dir.filePath(QStringLiteral("Settings.dat.damaged"));
    QByteArray original = lines(23);
    original.replace("line0", "1e309").replace("line13", "NaN");
    write(original);
    // An earlier copy is already there, to show that the newer damaged file takes its place.
    QFile older(kept);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("an older damaged file");
    older.close();

    SettingsFileIO::LoadSettings();
    ASSERT_EQ(SettingsFileIO::DamagedAtLoad().size(), 2u);
    // Only the entries in memory are repaired by the load. The file keeps its damaged bytes until
    // the save, which is why the copy can match the original exactly.
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartYMax), QStringLiteral("120"));
    EXPECT_EQ(Settings::Text(SettingsEntry::HighAlarm), QStringLiteral("100"));
    ASSERT_TRUE(SettingsFileIO::SaveSettings());
    QFile copy(kept);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original);
    copy.close();
    EXPECT_TRUE(read().startsWith("120\r\nline1\r\n"));

    // The file is repaired now: a later save leaves the kept copy alone.
    EXPECT_TRUE(SettingsFileIO::DamagedAtLoad().empty());
    // Removed so that a second copy, if one were made, would be seen.
    ASSERT_TRUE(QFile::remove(kept));
    ASSERT_TRUE(SettingsFileIO::SaveSettings());
    EXPECT_FALSE(QFile::exists(kept));

    // A file without damage is never copied.
    write(lines(23));
    SettingsFileIO::LoadSettings();
    ASSERT_TRUE(SettingsFileIO::SaveSettings());
    EXPECT_FALSE(QFile::exists(kept));
}

TEST_F(SettingsFile, AFileThatHeldDamagedNumbersIsNotReplacedWhenItCannotBeKept)
{
    QByteArray original = lines(23);
    original.replace("line2", "-1e309");
    write(original);
    SettingsFileIO::LoadSettings();
    // The name of the kept copy stands for something that is no regular
    // file, itself or at the end of a link: it is left as it is, and so is
    // the user's file.
    const QString kept = dir.filePath(QStringLiteral("Settings.dat.damaged"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    for (const SpecialKind &kind : SpecialKinds()) {
        for (const bool linked : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (linked ? ", through a link" : ""));
            const QString thing = linked ? elsewhere : kept;
            if (!kind.make(thing)) {
                std::cout << "(left out: " << kind.name << " cannot be made here)\n";
                continue;
            }
            if (linked) {
                // The target is given relative to the folder of the link.
                ASSERT_TRUE(QFile::link(QStringLiteral("elsewhere"), kept));
            }
            const Standing before = StandingAt(thing);
            QString error;
            EXPECT_FALSE(SettingsFileIO::SaveSettings(&error));
            EXPECT_TRUE(error.contains(QString::fromLatin1(kind.name) + QStringLiteral(", not a regular file")))
                << error.toStdString();
            EXPECT_EQ(StandingAt(thing), before);
            EXPECT_EQ(read(), original);
            // The damage is still remembered after the failed save, so the next attempt must keep
            // the file first as well.
            EXPECT_EQ(SettingsFileIO::DamagedAtLoad().size(), 1u);
            // Removes the link, or the thing itself when there is no link. What is left after that
            // is the link's target or a folder, and a folder needs rmdir.
            QFile::remove(kept);
            if (!QFile::remove(thing))
                QDir().rmdir(thing);
        }
    }
}

TEST_F(SettingsFile, ASaveOverADirectoryFailsAndKeepsIt)
{
    // Settings.dat taken by a folder: the save reports failure instead of success.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Settings.dat")));
    EXPECT_FALSE(SettingsFileIO::SaveSettings());
    // The folder must survive the failed save; being told of the failure alone is not enough.
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

} // namespace
