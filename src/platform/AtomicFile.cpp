// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file all at once: the new content or the old file, never half of one.
#include "platform/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "platform/RegularFile.h"

namespace {

// The temporary file of a replacement is "." name Marker and six letters or
// digits: hidden, beside the file it replaces, and plainly the program's own.
const QString Marker = QStringLiteral(".korvanex-");
constexpr int RandomLetters = 6;
constexpr qsizetype LongestFileName = NAME_MAX;
// As many links as the system itself follows before it reports a loop.
constexpr int MostLinksFollowed = 40;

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

// Follows symbolic links from path to the file they end at, which need not
// exist yet (a link to a file still to be written). False, with errno set,
// on a loop or an unreadable link.
bool FollowLinks(QByteArray &path)
{
    for (int hops = 0; hops <= MostLinksFollowed; ++hops) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0)
            return false;
        if (length >= target.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        target.truncate(length);
        path = target.startsWith('/') ? target : FolderOf(path) + '/' + target;
    }
    errno = ELOOP;
    return false;
}

// One replacement from its temporary file to the rename; the destructor
// removes a temporary file that was not renamed.
class Replacement {
public:
    explicit Replacement(const QString &path, QString *error) : path_(path), error_(error) {}
    ~Replacement()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!tempName_.isEmpty())
            ::unlink(tempName_.constData());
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
        target_ = QFile::encodeName(QFileInfo(path_).absoluteFilePath());
        if (!FollowLinks(target_))
            return Fail(QStringLiteral("cannot replace %1"));
        struct stat existing {};
        if (::stat(target_.constData(), &existing) == 0) {
            if (S_ISDIR(existing.st_mode)) {
                errno = EISDIR;
                return Fail(QStringLiteral("cannot replace %1"));
            }
            if (S_ISREG(existing.st_mode))
                keptMode_ = existing.st_mode & 07777;
        }
        const QByteArray folder = FolderOf(target_);
        const QString name = QFileInfo(QFile::decodeName(target_)).fileName();
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            tempPath_ = QFile::decodeName(folder) + QLatin1Char('/') + TemporaryNameFor(name);
            tempName_ = QFile::encodeName(tempPath_);
            // Created as any new file is, so that the mode it is given tells
            // the mode a new file gets here; then owner-only while written.
            fd_ = ::open(tempName_.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        if (fd_ < 0) {
            tempName_.clear();
            return Fail(QStringLiteral("cannot create a file in %1").arg(QFile::decodeName(folder)), false);
        }
        struct stat created {};
        if (!keptMode_ && ::fstat(fd_, &created) == 0)
            keptMode_ = created.st_mode & 0777;
        ::fchmod(fd_, S_IRUSR | S_IWUSR);
        return true;
    }

    const QString &TempPath() const { return tempPath_; }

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
    // new file under that name: the file now there is the one to finish.
    bool Reopen()
    {
        ::close(fd_);
        fd_ = ::open(tempName_.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        return fd_ >= 0 || Fail(QStringLiteral("cannot write %1"));
    }

    bool Finish()
    {
        if (keptMode_)
            ::fchmod(fd_, *keptMode_);
        const bool synced = ::fsync(fd_) == 0;
        const int closed = ::close(fd_);
        fd_ = -1;
        if (!synced || closed != 0)
            return Fail(QStringLiteral("cannot write %1"));
        if (::rename(tempName_.constData(), target_.constData()) != 0)
            return Fail(QStringLiteral("cannot replace %1"));
        tempName_.clear();
        SyncFolder(FolderOf(target_));
        return true;
    }

private:
    bool Fail(const QString &what, bool withPath = true)
    {
        if (error_) {
            const QString text = withPath ? what.arg(path_) : what;
            *error_ = text + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        }
        return false;
    }

    QString path_;
    QString *error_;
    QByteArray target_;
    QString tempPath_;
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

bool ReplaceSymlinkAtomically(const QString &path, const QString &target, QString *error)
{
    const auto fail = [&](const QString &what) {
        if (error)
            *error = what.arg(path) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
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
