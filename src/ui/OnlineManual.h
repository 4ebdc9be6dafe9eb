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
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int AccessDenied = 5;
constexpr int NoAssociation = 31;

// The message for a failure code; codes without a text of their own (and
// every value up to 32 not in the table, negative ones included) give
// "Unknown error", and codes above 32 give the empty text.
QString ErrorText(int result);

// What opening the document at path would meet on this machine: FileNotFound
// when nothing is there, PathNotFound when a folder of the path is missing or
// is not a folder, AccessDenied when it cannot be read or is a folder, else Opened.
int ProbeDocument(const QString &path);

// The manual of the working folder: ProjectPath/Web Manual/Index.html.
QString ManualPath();

// Opens the manual with the desktop's handler for web pages; returns the
// result code (Opened, or the reason it failed).
int OpenManual();

} // namespace OnlineManual

// The ONLINE MANUAL command: opens the manual and shows the reason in a message box
// (OK only, the program's title) when that fails.
void ShowOnlineManual();
