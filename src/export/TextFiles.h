// SPDX-License-Identifier: GPL-3.0-or-later
// Plain text files of the downloaded data: writing, appending, and the save command.
#pragma once

#include <QString>

class CommonDialog;

namespace TextFiles {

// Reads a whole file as 8-bit text; false when it cannot be opened or read.
bool ReadLatin1File(const QString &path, QString &content);

// Writes text followed by one CR LF: appended to the file (append true) or as
// the file's whole new content. The text is given as the file holds it, with
// CR LF between its lines. Returns false, without a message, when the file
// cannot be written or is no regular file; error (when given) then holds the
// reason, and the file keeps its old content.
bool CreateTextFile2(const QString &fileName, bool append, const QString &text, QString *error = nullptr);

// SAVE TO TXT FILE: asks for a .txt file with the dialog and saves text there,
// asking whether to append to a file that already exists. An empty text only
// brings the "NO DATA TO SAVE" message; a file that cannot be written brings
// the "FILE NOT SAVED" one with its name and the reason.
void SaveDataPointsAsText(const QString &text, CommonDialog &dialog);

} // namespace TextFiles
