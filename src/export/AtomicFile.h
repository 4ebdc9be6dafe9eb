// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file all at once: written under a temporary name beside it, then renamed into place.
#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

namespace AtomicFile {

// Calls writeTemp with the path of a fresh temporary file in the target's
// folder; when it returns true the file is flushed to disk and renamed over
// target in one step. When writeTemp returns false or throws, or any step
// fails, the temporary file is removed, an existing target is left exactly as
// it was, and the result is false.
bool Replace(const QString &target, const std::function<bool(const QString &tempPath)> &writeTemp);

// Replaces target with the given bytes in the same way.
bool ReplaceWithBytes(const QString &target, const QByteArray &bytes);

} // namespace AtomicFile
