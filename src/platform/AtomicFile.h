// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file all at once: the new content or the old file, never half of one.
#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to a temporary file in the target's folder, forces it to the
// disk and renames it over path. On any failure (full disk, refused write,
// failed rename) the temporary file is removed, the old file is left as it
// was, false is returned and, when given, error holds the reason.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);
