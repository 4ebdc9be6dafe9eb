// SPDX-License-Identifier: GPL-3.0-or-later
// HELP > ONLINE MANUAL: opening the manual of the working folder, and the
// reasons the program gives when that fails.
#pragma once

#include <QString>

namespace OnlineManual {

// Result codes of an attempt to open a document: above 32 is success; 32 or
// less is the reason it failed (2 file not found, 3 path not found, 5 access
// denied, 31 no program for the document, ...).
constexpr int Opened = 33;

// The message for a result code; every value up to 32 without a text of its
// own (negative ones included) gives "Unknown error"; success gives the empty text.
QString ErrorText(int result);

// The result code for the desktop's answer to opening a document: success
// for the empty text, the code whose message it is otherwise, and 0 (an
// unknown error) for a reason the table does not know.
int ResultOf(const QString &desktopError);

// The manual of the working folder: ProjectPath/Web Manual/Index.html.
QString ManualPath();

// Opens the manual with the desktop's handler for web pages; returns the result code.
int OpenManual();

} // namespace OnlineManual

// The ONLINE MANUAL command: opens the manual and shows the reason in a
// message box (OK only, the program's title) when that fails.
void ShowOnlineManual();
