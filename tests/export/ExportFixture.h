// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary working folder with scripted message boxes, file dialogs and desktop.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/CommonDialog.h"
#include "support/RecordingDesktop.h"
#include "support/ScriptedFileDialog.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempFolder.h"

class ExportFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString Path(const QString &name) const { return folder.File(name); }
    void WriteFile(const QString &name, const QByteArray &bytes) const { folder.Write(name, bytes); }
    QByteArray ReadFile(const QString &name) const { return folder.Read(name); }
    // Names in the working folder, hidden ones included.
    QStringList FolderEntries() const;

    TempFolder folder;
    ScriptedMessageBoxes messages;
    ScriptedFileDialog dialogs;
    RecordingDesktop desktop;
    CommonDialog dialog; // the main window's dialog, reused between commands
};
