// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file all at once: the new content or the old file, never half of one.
#include "platform/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "platform/RegularFile.h"
#include "platform/WriteFailure.h"

namespace {

// The temporary file of a replacement is "." name Marker and six letters or
// digits: hidden, beside the file it replaces, and plainly the program's own.
const QString Marker = QStringLiteral(".korvanex-");
constexpr int RandomLetters = 6;
constexpr qsizetype LongestFileName = NAME_MAX;

bool IsLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool EndsWithRandomLetters(QStringView name)
{
    if (name.size() < RandomLetters)
        return false;
    for (QChar c : name.last(RandomLetters)) {
        if (!IsLetterOrDigit(c))
            return false;
    }
    return true;
}

QString RandomLettersText()
{
    static const QLatin1StringView letters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString text;
    for (int i = 0; i < RandomLetters; ++i)
        text += letters.at(QRandomGenerator::global()->bounded(static_cast<int>(letters.size())));
    return text;
}

// The temporary name for a file, shortened where a long name would not leave
// room for the marker within the longest name the folder takes.
QString TemporaryNameFor(QString name)
{
    const qsizetype room = LongestFileName - 1 - Marker.size() - RandomLetters;
    while (QFile::encodeName(name).size() > room) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return QLatin1Char('.') + name + Marker + RandomLettersText();
}

QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// The rename itself reaches the disk with the folder. The file is replaced
// whatever this answers, so it cannot fail the replacement.
void SyncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The last name of a path; empty for the root folder.
QByteArray NameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// One replacement from its temporary file to the rename; the destructor
// removes a temporary file that was not renamed. Every step after the links
// are followed works within the folder opened at their end, so that a name
// swapped meanwhile cannot lead the new content elsewhere.
class Replacement {
public:
    explicit Replacement(const QString &path, QString *error) : path_(path), error_(error) {}
    ~Replacement()
    {
        if (fd_ >= 0)
            ::close(fd_);
        // Only a regular file of the temporary name: what an exchange that
        // could not be undone left there stays.
        struct stat info {};
        if (!tempName_.isEmpty() && ::fstatat(folderFd_, tempName_.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            ::unlinkat(folderFd_, tempName_.constData(), 0);
        if (folderFd_ >= 0)
            ::close(folderFd_);
    }
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;

    // Finds the file to replace and makes the temporary file beside it.
    bool Begin()
    {
        if (path_.isEmpty()) {
            errno = ENOENT;
            return Fail(QStringLiteral("cannot replace %1"));
        }
        if (!FindEnd(QFile::encodeName(QFileInfo(path_).absoluteFilePath())))
            return false;
        const QString name = QFile::decodeName(name_);
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            tempName_ = QFile::encodeName(TemporaryNameFor(name));
            // Created as any new file is, so that the mode it is given tells
            // the mode a new file gets here; then owner-only while written.
            fd_ = ::openat(folderFd_, tempName_.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        if (fd_ < 0) {
            tempName_.clear();
            return Fail(QStringLiteral("cannot create a file in %1").arg(QFile::decodeName(folder_)), false);
        }
        struct stat created {};
        if (!keptMode_ && ::fstat(fd_, &created) == 0)
            keptMode_ = created.st_mode & 0777;
        ::fchmod(fd_, S_IRUSR | S_IWUSR);
        return true;
    }

    QString TempPath() const { return QFile::decodeName(folder_ + '/' + tempName_); }

    bool Write(const QByteArray &bytes)
    {
        const char *data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd_, data, static_cast<size_t>(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n == 0)
                    errno = ENOSPC;
                return Fail(QStringLiteral("cannot write %1"));
            }
            data += n;
            left -= n;
        }
        return true;
    }

    // For a writer that wrote the temporary file by its name, possibly as a
    // new file under that name: the file now there is the one to finish, and
    // only while it is a regular file.
    bool Reopen()
    {
        ::close(fd_);
        fd_ = ::openat(folderFd_, tempName_.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        struct stat info {};
        if (fd_ >= 0 && ::fstat(fd_, &info) == 0 && !S_ISREG(info.st_mode))
            errno = EINVAL;
        else if (fd_ >= 0)
            return true;
        return Fail(QStringLiteral("cannot write %1"));
    }

    // Gives the file its mode and puts it on the disk and in place; the
    // temporary file stays open when keepOpen, as the replaced file's handle.
    bool Finish(bool keepOpen = false)
    {
        if (keptMode_)
            ::fchmod(fd_, *keptMode_);
        if (::fsync(fd_) != 0)
            return Fail(QStringLiteral("cannot write %1"));
        if (!keepOpen) {
            const int closed = ::close(fd_);
            fd_ = -1;
            if (closed != 0)
                return Fail(QStringLiteral("cannot write %1"));
        }
        if (!PutInPlace())
            return false;
        tempName_.clear();
        SyncFolder(folder_);
        return true;
    }

    // The open file, handed over to the caller.
    int TakeHandle() { return std::exchange(fd_, -1); }

private:
    // Follows symbolic links from target to what they end at, which need not
    // exist yet (a link to a file still to be written): its folder is opened
    // and the thing there looked at without following it. A loop, an
    // unreadable link or anything but a regular file or nothing at the end
    // fails.
    bool FindEnd(QByteArray target)
    {
        for (int hops = 0; hops <= MostLinksFollowed; ++hops) {
            folder_ = FolderOf(target);
            name_ = NameOf(target);
            if (folderFd_ >= 0)
                ::close(folderFd_);
            // A handle on the folder alone: a folder the user may write to
            // but not list is as good as any.
            folderFd_ = ::open(folder_.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (folderFd_ < 0)
                return Fail(QStringLiteral("cannot create a file in %1").arg(QFile::decodeName(folder_)), false);
            if (name_.isEmpty() || name_ == "." || name_ == "..")
                return Refuse(S_IFDIR);
            struct stat info {};
            if (::fstatat(folderFd_, name_.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT)
                    return true;
                return Fail(QStringLiteral("cannot replace %1"));
            }
            if (!S_ISLNK(info.st_mode)) {
                if (!S_ISREG(info.st_mode))
                    return Refuse(info.st_mode);
                keptMode_ = info.st_mode & 07777;
                replacing_ = true;
                return true;
            }
            QByteArray link(PATH_MAX, Qt::Uninitialized);
            const ssize_t length =
                ::readlinkat(folderFd_, name_.constData(), link.data(), static_cast<size_t>(link.size()));
            if (length < 0)
                return Fail(QStringLiteral("cannot replace %1"));
            if (length >= link.size()) {
                errno = ENAMETOOLONG;
                return Fail(QStringLiteral("cannot replace %1"));
            }
            link.truncate(length);
            target = link.startsWith('/') ? link : folder_ + '/' + link;
        }
        errno = ELOOP;
        return Fail(QStringLiteral("cannot replace %1"));
    }

    // The rename, made so that only a regular file, or nothing, is ever
    // replaced: an old file is exchanged with the new one and looked at
    // where it then lies, and exchanged back when it is no regular file; a
    // new name is taken only while it is still free.
    bool PutInPlace()
    {
        const char *temp = tempName_.constData();
        const char *name = name_.constData();
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (replacing_) {
                if (::renameat2(folderFd_, temp, folderFd_, name, RENAME_EXCHANGE) == 0) {
                    struct stat old {};
                    if (::fstatat(folderFd_, temp, &old, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(old.st_mode)) {
                        // Put there after the look: it goes back as it was.
                        ::renameat2(folderFd_, temp, folderFd_, name, RENAME_EXCHANGE);
                        return Refuse(old.st_mode);
                    }
                    ::unlinkat(folderFd_, temp, 0);
                    return true;
                }
                if (errno == ENOENT) {
                    // The old file went meanwhile: the name is taken as a new one.
                    replacing_ = false;
                    continue;
                }
            } else {
                if (::renameat2(folderFd_, temp, folderFd_, name, RENAME_NOREPLACE) == 0)
                    return true;
                if (errno == EEXIST) {
                    // Something came to the name meanwhile: replaced only when it is a regular file.
                    struct stat now {};
                    if (::fstatat(folderFd_, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(now.st_mode))
                        return Refuse(now.st_mode);
                    replacing_ = true;
                    continue;
                }
            }
            if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
                return Fail(QStringLiteral("cannot replace %1"));
            // A file system that knows neither way: the last look and a plain
            // rename, as close together as they come.
            struct stat now {};
            if (::fstatat(folderFd_, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(now.st_mode))
                return Refuse(now.st_mode);
            if (::renameat(folderFd_, temp, folderFd_, name) == 0)
                return true;
            return Fail(QStringLiteral("cannot replace %1"));
        }
        errno = EBUSY;
        return Fail(QStringLiteral("cannot replace %1"));
    }

    // Something that is not a regular file at the end of the links: left as
    // it is, and named in the reason.
    bool Refuse(unsigned mode)
    {
        if (error_) {
            const QString end = QFile::decodeName(name_.isEmpty() ? folder_ : folder_ + '/' + name_);
            *error_ = QStringLiteral("cannot replace %1: ").arg(path_) + NotARegularFileReason(path_, end, mode) +
                      QStringLiteral("; nothing was written");
        }
        return false;
    }

    bool Fail(const QString &what, bool withPath = true)
    {
        if (error_) {
            const QString text = withPath ? what.arg(path_) : what;
            *error_ = text + QStringLiteral(": ") + SystemReason(errno);
        }
        return false;
    }

    QString path_;
    QString *error_;
    // The folder the links end in, open, and the name there.
    QByteArray folder_;
    QByteArray name_;
    int folderFd_ = -1;
    bool replacing_ = false;
    QByteArray tempName_;
    std::optional<mode_t> keptMode_;
    int fd_ = -1;
};

} // namespace

// Plain POSIX calls on purpose: QSaveFile in this Qt release reports success
// when the disk fills up part-way through its final flush.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    Replacement replacement(path, error);
    return replacement.Begin() && replacement.Write(bytes) && replacement.Finish();
}

bool CopyFileAtomically(const QString &source, const QString &path, QString *error)
{
    constexpr qint64 PieceSize = 64 * 1024;
    QFile from;
    if (!OpenRegularFile(from, source, QIODevice::ReadOnly, error))
        return false;
    Replacement replacement(path, error);
    if (!replacement.Begin())
        return false;
    while (!from.atEnd()) {
        const QByteArray piece = from.read(PieceSize);
        if (piece.isEmpty()) {
            if (error)
                *error = QStringLiteral("cannot read %1: %2").arg(source, from.errorString());
            return false;
        }
        if (!replacement.Write(piece))
            return false;
    }
    return replacement.Finish();
}

bool ReplaceThroughTemporary(const QString &path, const std::function<bool(const QString &tempPath)> &writeTemp,
                             QString *error)
{
    Replacement replacement(path, error);
    if (!replacement.Begin())
        return false;
    if (!writeTemp(replacement.TempPath())) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return replacement.Reopen() && replacement.Finish();
}

bool ReplaceWithEmptyFile(QFile &file, const QString &path, QIODevice::OpenMode mode, QString *error)
{
    Replacement replacement(path, error);
    if (!replacement.Begin() || !replacement.Finish(true))
        return false;
    const int fd = replacement.TakeHandle();
    if (!file.open(fd, mode | QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (error)
            *error = QStringLiteral("cannot write %1: ").arg(path) + file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

bool ReplaceSymlinkAtomically(const QString &path, const QString &target, QString *error)
{
    const auto fail = [&](const QString &what) {
        if (error)
            *error = what.arg(path) + QStringLiteral(": ") + SystemReason(errno);
        return false;
    };
    const QFileInfo info(path);
    const QByteArray linkName = QFile::encodeName(info.absoluteFilePath());
    struct stat existing {};
    if (::lstat(linkName.constData(), &existing) == 0 && !S_ISLNK(existing.st_mode)) {
        if (error)
            *error = QStringLiteral("%1 is not a symbolic link").arg(path);
        return false;
    }
    const QByteArray folder = FolderOf(linkName);
    const QByteArray to = QFile::encodeName(target);
    QByteArray tempName;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = folder + '/' + QFile::encodeName(TemporaryNameFor(info.fileName()));
        if (::symlink(to.constData(), tempName.constData()) == 0)
            break;
        tempName.clear();
        if (errno != EEXIST)
            break;
    }
    if (tempName.isEmpty())
        return fail(QStringLiteral("cannot make the link %1"));
    if (::rename(tempName.constData(), linkName.constData()) != 0) {
        const bool failed = fail(QStringLiteral("cannot replace %1"));
        ::unlink(tempName.constData());
        return failed;
    }
    SyncFolder(folder);
    return true;
}

bool IsReplacementLeftover(const QString &fileName, const QStringList &earlierNames)
{
    if (!fileName.startsWith(QLatin1Char('.')) || !EndsWithRandomLetters(fileName))
        return false;
    const QStringView withoutLetters = QStringView(fileName).chopped(RandomLetters);
    if (withoutLetters.size() > 1 + Marker.size() && withoutLetters.endsWith(Marker))
        return true;
    for (const QString &name : earlierNames) {
        if (!name.isEmpty() && withoutLetters == QLatin1Char('.') + name + QLatin1Char('.'))
            return true;
    }
    return false;
}

int RemoveReplacementLeftovers(const QString &folder, const QStringList &earlierNames)
{
    int removed = 0;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!IsReplacementLeftover(name, earlierNames))
            continue;
        // Only a regular file of that name, never what a link points to.
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}
