// SPDX-License-Identifier: GPL-3.0-or-later
// File dialogs answered from a script of names, for tests: every dialog shown is recorded.
#pragma once

#include <deque>
#include <vector>

#include "platform/CommonDialog.h"

struct ShownFileDialog {
    bool save = false; // ShowSave rather than ShowOpen
    QString title;
    QString filter;
    int flags = 0;
    QString initDir;
    QString defaultExt;
    QString fileName; // the name the dialog started with
    QString chosen;   // what the script answered (empty: cancelled)
};

// Installs itself while it lives and restores the backend it replaced when it goes.
class ScriptedFileDialog : public FileDialogBackend {
public:
    ScriptedFileDialog();
    ~ScriptedFileDialog() override;
    ScriptedFileDialog(const ScriptedFileDialog &) = delete;
    ScriptedFileDialog &operator=(const ScriptedFileDialog &) = delete;

    // Queues the name the next dialog returns. A relative name is taken in the
    // dialog's InitDir (the current folder when that is empty); an empty name
    // cancels. With the queue empty a dialog is cancelled.
    void Choose(const QString &name);
    void Cancel() { Choose(QString()); }

    QString ChooseOpen(const CommonDialog &dialog) override;
    QString ChooseSave(const CommonDialog &dialog) override;

    const std::vector<ShownFileDialog> &Shown() const { return shown_; }
    int Count() const { return static_cast<int>(shown_.size()); }

private:
    QString Answer(const CommonDialog &dialog, bool save);

    std::deque<QString> names_;
    std::vector<ShownFileDialog> shown_;
    FileDialogBackend *previous_;
};
