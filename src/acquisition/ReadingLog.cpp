// SPDX-License-Identifier: GPL-3.0-or-later
// The reading log of a sensing run, LAST_OBTAINED_DATA_PTS.dat, and its header.
#include "acquisition/ReadingLog.h"

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"

namespace {

QString SystemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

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
    : onEvent_(std::move(onEvent)), kept_(maxKeptBytes)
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
        Tell(event);
        return false;
    }
    file_ = std::move(file);
    complete_ = 0;
    Write(header);
    return true;
}

void ReadingLog::Write(const QString &text)
{
    if (!file_)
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
    if (!kept_.IsEmpty())
        WriteKept();
    const bool refused = !kept_.IsEmpty();
    kept_.Keep(line_);
    if (!refused)
        WriteKept();
}

void ReadingLog::WriteKept()
{
    if (!file_)
        return;
    const int code = kept_.WriteTo(file_->handle(), complete_);
    if (code == 0) {
        retry_.stop();
        if (failing_) {
            failing_ = false;
            TellNotLogged(kept_.TakeDropped());
        }
        return;
    }
    // Cheap while it waits: one refused write per retry, and none at all
    // once everything kept has been written.
    if (!retry_.isActive())
        retry_.start();
    if (failing_)
        return;
    failing_ = true;
    ReadingLogEvent event;
    event.kind = ReadingLogEvent::Kind::WriteFailed;
    event.reason = SystemReason(code);
    event.diskFull = code == ENOSPC || code == EDQUOT;
    Tell(event);
}

void ReadingLog::Close()
{
    if (!file_)
        return;
    WriteKept();
    retry_.stop();
    const qint64 missing = kept_.Count() + kept_.TakeDropped();
    kept_.Clear();
    failing_ = false;
    file_->close();
    file_.reset();
    TellNotLogged(missing);
}

bool ReadingLog::IsOpen() const
{
    return file_ != nullptr;
}

QString ReadingLog::Path() const
{
    return path_;
}

bool ReadingLog::Retrying() const
{
    return retry_.isActive();
}

void ReadingLog::Tell(ReadingLogEvent event)
{
    event.path = path_;
    if (onEvent_)
        onEvent_(event);
}

void ReadingLog::TellNotLogged(qint64 lines)
{
    if (lines == 0)
        return;
    ReadingLogEvent event;
    event.kind = ReadingLogEvent::Kind::NotLogged;
    event.lines = lines;
    Tell(event);
}
