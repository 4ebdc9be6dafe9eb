// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file with one that a writer produces under a temporary name beside it.
#pragma once

#include <functional>

#include <QString>

// For writers that need a file name rather than bytes (a library that writes
// the file itself); WriteFileAtomically (platform/AtomicFile.h) covers bytes.
// Calls writeTemp with the path of a fresh temporary file in the target's
// folder; when it returns true the file is forced to the disk and renamed
// over target in one step. When writeTemp returns false or throws, or any
// step fails, the temporary file is removed, an existing target is left
// exactly as it was, and the result is false (a throw passes on).
bool ReplaceThroughTemporary(const QString &target, const std::function<bool(const QString &tempPath)> &writeTemp);
