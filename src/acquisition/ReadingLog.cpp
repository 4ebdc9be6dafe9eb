// SPDX-License-Identifier: GPL-3.0-or-later
// The reading log of a sensing run, LAST_OBTAINED_DATA_PTS.dat, and its header.
#include "acquisition/ReadingLog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/WriteFailure.h"

namespace {

// The folder the file really is in, a link followed: the one whose disk is full.
QString FolderOnDisk(const QString &path)
{
    const QFileInfo file(path);
    const QString real = file.canonicalPath();
    return real.isEmpty() ? file.absolutePath() : real;
}

} // namespace

QString BuildFileHeader(const QDateTime &now)
{
    // The form the label promises, whatever the user's locale: the system's
    // own forms give month names, other orders and a zone name.
    return QStringLiteral("\tVARNOSK ENGINEERING Infrared Thermometer Data Logging\r\n") +
           QStringLiteral("\tDate: (mm/dd/yy) ") + now.date().toString(u"MM/dd/yy") + QStringLiteral("  Time: ") +
           now.time().toString(u"HH:mm:ss") + QStringLiteral("\r\n");
}

QString ReadingLogEventText(const ReadingLogEvent &event)
{
    switch (event.kind) {
    case ReadingLogEvent::Kind::CannotCreate:
        return QStringLiteral("THE READING LOG %1 CANNOT BE WRITTEN:\r\n%2\r\nREADINGS ARE STILL SHOWN BUT ARE NOT "
                              "LOGGED.")
            .arg(event.path, event.reason);
    case ReadingLogEvent::Kind::WriteFailed:
        if (event.diskFull)
            return QStringLiteral("THE DISK HOLDING %1 IS FULL:\r\nTHE READING LOG %2 CANNOT BE WRITTEN.\r\n"
                                  "READINGS ARE KEPT AND WILL BE WRITTEN TO THE LOG AS SOON AS SPACE IS FREED THERE.")
                .arg(FolderOnDisk(event.path), event.path);
        return QStringLiteral("THE READING LOG %1 CANNOT BE WRITTEN:\r\n%2\r\n"
                              "READINGS ARE KEPT AND WILL BE WRITTEN TO THE LOG AS SOON AS IT TAKES THEM AGAIN.")
            .arg(event.path, event.reason);
    case ReadingLogEvent::Kind::NotLogged:
        break;
    }
    return QStringLiteral("%1 READINGS COULD NOT BE LOGGED:\r\nTHEY ARE MISSING FROM THE READING LOG %2.")
        .arg(event.lines)
        .arg(event.path);
}

ReadingLog::ReadingLog(EventHandler onEvent, qsizetype maxKeptBytes, int retryIntervalMs)
    : onEvent_(std::move(onEvent)), maxKeptBytes_(maxKeptBytes)
{
    retry_.setInterval(retryIntervalMs);
    retry_.callOnTimeout([this] { WriteKept(); });
}

ReadingLog::~ReadingLog() = default;

bool ReadingLog::Create(const QString &path, const QString &header)
{
    Close();
    path_ = path;
    auto file = std::make_unique<QFile>();
    // Unbuffered: each line reaches the system with its own write. Put in
    // place as a new file, so that a link to a device or a pipe is refused
    // rather than written to.
    QString error;
    if (!ReplaceWithEmptyFile(*file, path, QIODevice::Unbuffered, &error)) {
        ReadingLogEvent event;
        event.kind = ReadingLogEvent::Kind::CannotCreate;
        event.reason = error;
        Tell(event, path);
        return false;
    }
    // The lines an earlier run kept for this path lost their file to the new
    // one: they lead it, ahead of the header, rather than vanish with the old.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const auto same = std::find_if(targets_.begin(), targets_.end(), [&](const std::unique_ptr<Target> &target) {
        return QFileInfo(target->path).absoluteFilePath() == absolute;
    });
    std::unique_ptr<Target> target;
    if (same != targets_.end()) {
        target = std::move(*same);
        targets_.erase(same);
        // The new run's refusal is told again.
        target->failing = false;
    } else {
        target = std::make_unique<Target>();
        target->kept.SetMaxBytes(maxKeptBytes_);
    }
    target->file = std::move(file);
    target->path = path;
    target->complete = 0;
    targets_.push_back(std::move(target));
    open_ = true;
    Write(header);
    return true;
}

void ReadingLog::Write(const QString &text)
{
    Target *run = Run();
    if (!run)
        return;
    // One buffer for every line: each character is one 8-bit byte (one that
    // is not, which only a header's date could bring, is written as "?").
    const qsizetype n = text.size();
    line_.resize(n + 2);
    char *out = line_.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        out[i] = c < 256 ? static_cast<char>(c) : '?';
    }
    out[n] = '\r';
    out[n + 1] = '\n';
    // The lines kept before go first: the log keeps the order of arrival,
    // and a disk with room again empties the store before this line needs
    // room in it. While the disk still refuses them, the line joins them.
    if (!run->kept.IsEmpty())
        WriteKept(*run);
    const bool refused = !run->kept.IsEmpty();
    run->kept.Keep(line_);
    if (!refused)
        WriteKept(*run);
    LetGoOfWritten();
}

void ReadingLog::WriteKept()
{
    for (const std::unique_ptr<Target> &target : targets_)
        WriteKept(*target);
    LetGoOfWritten();
}

void ReadingLog::WriteKept(Target &target)
{
    if (target.kept.IsEmpty() && !target.failing)
        return;
    const int code = target.kept.WriteTo(target.file->handle(), target.complete);
    if (code == 0) {
        if (target.failing) {
            target.failing = false;
            TellNotLogged(target.kept.TakeDropped(), target.path);
        }
        return;
    }
    if (target.failing)
        return;
    target.failing = true;
    ReadingLogEvent event;
    event.kind = ReadingLogEvent::Kind::WriteFailed;
    event.reason = SystemReason(code);
    event.diskFull = IsDiskFull(code);
    Tell(event, target.path);
}

void ReadingLog::LetGoOfWritten()
{
    const Target *run = Run();
    bool keeping = false;
    for (auto it = targets_.begin(); it != targets_.end();) {
        Target &target = **it;
        if (&target != run && target.kept.IsEmpty()) {
            // Past the bound even without a refusal: one line larger than all of it.
            TellNotLogged(target.kept.TakeDropped(), target.path);
            it = targets_.erase(it);
            continue;
        }
        keeping = keeping || !target.kept.IsEmpty();
        ++it;
    }
    // Cheap while it waits: one refused write per retry, and none at all
    // once everything kept has been written.
    if (!keeping)
        retry_.stop();
    else if (!retry_.isActive())
        retry_.start();
}

void ReadingLog::Close()
{
    Target *run = Run();
    if (!run)
        return;
    WriteKept(*run);
    open_ = false;
    LetGoOfWritten();
}

std::vector<ReadingLogEvent> ReadingLog::Finish()
{
    open_ = false;
    retry_.stop();
    std::vector<ReadingLogEvent> missing;
    for (const std::unique_ptr<Target> &target : targets_) {
        if (!target->kept.IsEmpty())
            target->kept.WriteTo(target->file->handle(), target->complete);
        ReadingLogEvent event;
        event.kind = ReadingLogEvent::Kind::NotLogged;
        event.path = target->path;
        event.lines = target->kept.Count() + target->kept.TakeDropped();
        if (event.lines > 0)
            missing.push_back(event);
    }
    targets_.clear();
    return missing;
}

bool ReadingLog::IsOpen() const
{
    return open_;
}

QString ReadingLog::Path() const
{
    return path_;
}

qint64 ReadingLog::KeptLines() const
{
    qint64 lines = 0;
    for (const std::unique_ptr<Target> &target : targets_)
        lines += target->kept.Count();
    return lines;
}

void ReadingLog::LimitKept(qsizetype maxBytes)
{
    maxKeptBytes_ = maxBytes;
    for (const std::unique_ptr<Target> &target : targets_)
        target->kept.SetMaxBytes(maxBytes);
}

bool ReadingLog::Retrying() const
{
    return retry_.isActive();
}

ReadingLog::Target *ReadingLog::Run() const
{
    return open_ && !targets_.empty() ? targets_.back().get() : nullptr;
}

void ReadingLog::Tell(ReadingLogEvent event, const QString &path)
{
    event.path = path;
    if (onEvent_)
        onEvent_(event);
}

void ReadingLog::TellNotLogged(qint64 lines, const QString &path)
{
    if (lines == 0)
        return;
    ReadingLogEvent event;
    event.kind = ReadingLogEvent::Kind::NotLogged;
    event.lines = lines;
    Tell(event, path);
}
