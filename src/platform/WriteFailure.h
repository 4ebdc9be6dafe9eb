// SPDX-License-Identifier: GPL-3.0-or-later
// Why a write to one of the program's files failed, in words for the user.
#pragma once

#include <QString>

// The system's own words for the error code.
QString SystemReason(int code);
// Whether the error code means the disk (or the user's share of it) is full.
bool IsDiskFull(int code);
// The system's reason for the error code, with the folder when its disk is full.
QString WriteFailureReason(int code, const QString &path);
