// SPDX-License-Identifier: GPL-3.0-or-later
// What a test of the file commands works with: its own working folder and scripted boxes, dialogs and desktop.
#pragma once

#include <QStringList>

#include "support/RecordingDesktop.h"
#include "support/ScriptedFileDialog.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempFolder.h"

// A fixture holds it beside its own parts (the main window, a chart host):
// while it lives the folder is the program's working folder, message boxes
// and file dialogs answer from their scripts and the desktop only records.
class FileCommandScripts {
public:
    FileCommandScripts();
    ~FileCommandScripts();
    FileCommandScripts(const FileCommandScripts &) = delete;
    FileCommandScripts &operator=(const FileCommandScripts &) = delete;

    // Names in the working folder, hidden ones included, in name order.
    QStringList FolderEntries() const;

    TempFolder folder;
    ScriptedMessageBoxes messages;
    ScriptedFileDialog dialogs;
    RecordingDesktop desktop;
};
