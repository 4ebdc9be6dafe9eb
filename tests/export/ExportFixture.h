// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary working folder with scripted message boxes, file dialogs and desktop.
#pragma once

#include <deque>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/CommonDialog.h"
#include "platform/Desktop.h"
#include "platform/MsgBox.h"

struct ShownMessage {
    QString text;
    int style = 0;
    QString title;
};

// Answers boxes from a script (OK when the script has run out) and records them.
class ScriptedMessageBoxes : public MessageBoxService {
public:
    std::deque<int> answers;
    std::vector<ShownMessage> shown;
    int Show(const QString &text, int style, const QString &title) override;
};

// Picks file names from a script (cancel when it has run out) and records
// how the dialog was prepared each time it was shown.
class ScriptedFileDialog : public FileDialogBackend {
public:
    struct Shown {
        bool save = false;
        CommonDialog dialog;
    };
    std::deque<QString> choices;
    std::vector<Shown> shown;
    QString ChooseOpen(const CommonDialog &dialog) override;
    QString ChooseSave(const CommonDialog &dialog) override;
};

// Records programs started instead of starting them.
class RecordingDesktop : public DesktopService {
public:
    struct Started {
        QString program;
        QString argument;
    };
    std::vector<Started> started;
    bool startSucceeds = true;
    void Beep() override {}
    bool StartProgram(const QString &program, const QString &argument) override;
    QString OpenDocument(const QString &) override { return QString(); }
    void CopyImageToClipboard(const QImage &) override {}
};

class ExportFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the working folder.
    QString Path(const QString &name) const;
    void WriteFile(const QString &name, const QByteArray &bytes) const;
    QByteArray ReadFile(const QString &name) const;
    bool Exists(const QString &name) const;
    // Names in the working folder, hidden ones included.
    QStringList FolderEntries() const;

    QTemporaryDir folder;
    ScriptedMessageBoxes messages;
    ScriptedFileDialog dialogs;
    RecordingDesktop desktop;
    CommonDialog dialog; // the main window's dialog, reused between commands
};
