// SPDX-License-Identifier: GPL-3.0-or-later
// Text file writing and the save-as-text command of the downloaded data.
#include "export/TextFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/CommonDialog.h"
#include "platform/FileNotSaved.h"
#include "platform/MsgBox.h"
#include "platform/RegularFile.h"

namespace TextFiles {

// Reads and writes text files in which each byte is one Latin-1 character, and builds the save
// command on top. A new or replaced file goes through WriteFileAtomically, while an append writes
// to the opened file itself. SaveDataPointsAsText picks between the two from the user's answer.
bool ReadLatin1File(const QString &path, QString &content)
{
    QFile file;
    if (!OpenRegularFile(file, path, QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own and may return only part of the data, so the error
    // state is checked before content is touched.
    if (file.error() != QFileDevice::NoError)
        return false;
    content = QString::fromLatin1(bytes);
    return true;
}

bool CreateTextFile2(const QString &fileName, bool append, const QString &text, QString *error)
{
    if (fileName.isEmpty())
        return false;
    const QByteArray bytes = text.toLatin1() + QByteArrayLiteral("\r\n");
    if (!append)
        return WriteFileAtomically(fileName, bytes, error);
    // Appending to a FIFO would wait for a reader with the window frozen.
    QFile file;
    if (!OpenRegularFile(file, fileName, QIODevice::WriteOnly | QIODevice::Append, error))
        return false;
    struct stat old {};
    const bool looked = ::fstat(file.handle(), &old) == 0;
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1: %2").arg(fileName, file.errorString());
    // What did fit is taken back, and the file's times with it, so the file
    // is as it was before; after the close, whose own try at the rest would
    // mark the file as changed again.
    const int fd = looked ? ::dup(file.handle()) : -1;
    file.close();
    if (fd >= 0) {
        const struct timespec times[] = {old.st_atim, old.st_mtim};
        if (::ftruncate(fd, old.st_size) == 0)
            ::futimens(fd, times);
        ::close(fd);
    }
    return false;
}

namespace {

bool SaveOrTell(const QString &fileName, bool append, const QString &text)
{
    QString reason;
    if (CreateTextFile2(fileName, append, text, &reason))
        return true;
    FileNotSaved::Tell(QStringLiteral("DATA"), fileName, reason);
    return false;
}

} // namespace

void SaveDataPointsAsText(const QString &text, CommonDialog &dialog)
{
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("YOU HAVE NO DATA TO SAVE"), MsgStyle::OKOnly, QStringLiteral("NO DATA TO SAVE"));
        return;
    }
    dialog.PrepareSave(QStringLiteral("SAVE FILE"), QStringLiteral("*.txt"), QStringLiteral("txt"));
    if (!dialog.ShowSave())
        return;

    const QString fileName = dialog.FileName;
    if (!QFileInfo::exists(fileName)) {
        SaveOrTell(fileName, false, text);
        return;
    }
    const int answer = MsgBox(QStringLiteral("THIS ALREADY EXISTS, DO YOU WISH TO APPEND THE DATA?"),
                              MsgStyle::YesNoCancel + MsgStyle::Question + MsgStyle::DefaultButton3,
                              QStringLiteral("DUPLICATE FILE FOUND"));
    if (answer == MsgAnswer::Yes)
        SaveOrTell(fileName, true, text);
    else if (answer == MsgAnswer::No)
        SaveOrTell(fileName, false, text);
}

} // namespace TextFiles
