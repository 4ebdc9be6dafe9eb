// SPDX-License-Identifier: GPL-3.0-or-later
// Text file writing and the save-as-text command of the downloaded data.
#include "export/TextFiles.h"

#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/CommonDialog.h"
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

bool CreateTextFile2(const QString &fileName, bool append, const QString &text)
{
    if (fileName.isEmpty())
        return false;
    // The closing CR LF lets a later append start on a line of its own.
    const QByteArray bytes = text.toLatin1() + QByteArrayLiteral("\r\n");
    if (!append)
        return WriteFileAtomically(fileName, bytes);
    // Appending to a FIFO would wait for a reader with the window frozen.
    QFile file;
    if (!OpenRegularFile(file, fileName, QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // QFile buffers what it is given, so without the flush a full disk could go unnoticed here.
    return file.write(bytes) == bytes.size() && file.flush();
}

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
        CreateTextFile2(fileName, false, text);
        return;
    }
    // The third button, Cancel, is the default, and an answer other than Yes or No leaves the file
    // alone.
    const int answer = MsgBox(QStringLiteral("THIS ALREADY EXISTS, DO YOU WISH TO APPEND THE DATA?"),
                              MsgStyle::YesNoCancel + MsgStyle::Question + MsgStyle::DefaultButton3,
                              QStringLiteral("DUPLICATE FILE FOUND"));
    if (answer == MsgAnswer::Yes)
        CreateTextFile2(fileName, true, text);
    else if (answer == MsgAnswer::No)
        CreateTextFile2(fileName, false, text);
}

} // namespace TextFiles
