// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file all at once: the new content or the old file, never half of one.
#pragma once

#include <functional>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// A file is replaced through a temporary file beside it: written there,
// forced to the disk, given the replaced file's permissions (a new file gets
// those of any new file), renamed over it in one step, and the folder forced
// to the disk, so that a crash at any moment leaves the old file or the new
// one. Where the name is a symbolic link, the file it points to is replaced
// and the link stays. Only a regular file is ever replaced, or a new one
// made where the links end at nothing: a named pipe, a device, a socket or a
// folder there is refused and left as it is, and the reason names it. The
// end is looked at in the folder opened at the end of the links, and looked
// at again when the rename has exchanged it, so that nothing swapped in
// meanwhile is replaced either. On any failure (full disk, refused write, a
// link loop, failed rename) the temporary file is removed, the old file is
// left exactly as it was, the result is false and, when given, error holds
// the reason.

// Replaces path with bytes.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Replaces path with a copy of the regular file source, read a piece at a
// time however large it is. A source that is missing, not a regular file or
// unreadable fails the copy as a failed write does.
bool CopyFileAtomically(const QString &source, const QString &path, QString *error = nullptr);

// For writers that need a file name rather than bytes (a library that writes
// the file itself): writeTemp gets the temporary file's path and returns
// whether it wrote the whole content. When it returns false or throws, the
// replacement fails (a throw passes on).
bool ReplaceThroughTemporary(const QString &path, const std::function<bool(const QString &tempPath)> &writeTemp,
                             QString *error = nullptr);

// For a file written a piece at a time while it stays open (the reading
// log): path is replaced by an empty file as above, and file is opened on
// it for writing in mode (WriteOnly added), so that every later write lands
// in the file that was put in place.
bool ReplaceWithEmptyFile(QFile &file, const QString &path, QIODevice::OpenMode mode, QString *error = nullptr);

// Makes path a symbolic link to target in one step: the link is made under a
// temporary name beside path and renamed over it, so path is the old link or
// the new one at any moment. Only a link (or nothing) at path is replaced:
// anything else there is left as it is and the result is false with
// error "<path> is not a symbolic link". On any failure the old link stays.
bool ReplaceSymlinkAtomically(const QString &path, const QString &target, QString *error = nullptr);

// Whether a file name is that of a temporary file a replacement makes, which
// only a replacement cut off by a crash or a kill leaves behind. Besides its
// own naming, the unmarked naming of earlier releases ("." name "." and six
// letters or digits) counts for the names in earlierNames.
bool IsReplacementLeftover(const QString &fileName, const QStringList &earlierNames = {});

// Removes the replacement leftovers that are regular files directly in
// folder (nothing below it, nothing else); returns how many it removed.
int RemoveReplacementLeftovers(const QString &folder, const QStringList &earlierNames = {});
