// SPDX-License-Identifier: GPL-3.0-or-later
// Why a write to one of the program's files failed, in words for the user.
#include "platform/WriteFailure.h"

#include <cerrno>
#include <cstring>

#include <QFileInfo>

QString SystemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool IsDiskFull(int code)
{
    return code == ENOSPC || code == EDQUOT;
}

QString WriteFailureReason(int code, const QString &path)
{
    const QString reason = SystemReason(code);
    if (IsDiskFull(code))
        return reason + QStringLiteral(" (the disk holding ") + QFileInfo(path).absolutePath() +
               QStringLiteral(" is full)");
    return reason;
}
