// SPDX-License-Identifier: GPL-3.0-or-later
// The reading log of a sensing run, LAST_OBTAINED_DATA_PTS.dat, and its header.
#include "acquisition/ReadingLog.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

#include <QFile>

#include "platform/WriteFailure.h"

QString BuildFileHeader(const QDateTime &now)
{
    // The form the label promises, whatever the user's locale: the system's
    // own forms give month names, other orders and a zone name.
    return QStringLiteral("\tVARNOSK ENGINEERING Infrared Thermometer Data Logging\r\n") +
           QStringLiteral("\tDate: (mm/dd/yy) ") + now.date().toString(u"MM/dd/yy") + QStringLiteral("  Time: ") +
           now.time().toString(u"HH:mm:ss") + QStringLiteral("\r\n");
}

QString ReadingLogFailedText(const QString &path, const QString &reason)
{
    return QStringLiteral("THE READING LOG ") + path + QStringLiteral(" CANNOT BE WRITTEN:\r\n") + reason +
           QStringLiteral("\r\nREADINGS ARE STILL SHOWN BUT ARE NOT LOGGED.");
}

ReadingLog::ReadingLog(Reporter reporter) : reporter_(std::move(reporter)) {}

ReadingLog::~ReadingLog() = default;

bool ReadingLog::Create(const QString &path, const QString &header)
{
    Close();
    path_ = path;
    reported_ = false;
    auto file = std::make_unique<QFile>(path);
    // Unbuffered: each line reaches the system with its own write.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        Report(file->errorString());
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
    // Straight to the system, so that a failed write keeps its reason.
    const int fd = file_->handle();
    qsizetype done = 0;
    while (done < line_.size()) {
        const ssize_t written = ::write(fd, line_.constData() + done, static_cast<size_t>(line_.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int code = written < 0 ? errno : ENOSPC;
            // The log ends at its last complete line, never in the middle of one.
            if (done > 0 && ::ftruncate(fd, complete_) == 0)
                ::lseek(fd, complete_, SEEK_SET);
            Report(WriteFailureReason(code, path_));
            return;
        }
        done += written;
    }
    complete_ += done;
}

void ReadingLog::Close()
{
    if (file_) {
        file_->close();
        file_.reset();
    }
}

bool ReadingLog::IsOpen() const
{
    return file_ != nullptr;
}

QString ReadingLog::Path() const
{
    return path_;
}

void ReadingLog::Report(const QString &reason)
{
    if (reported_)
        return;
    reported_ = true;
    if (reporter_)
        reporter_(path_, reason);
}
