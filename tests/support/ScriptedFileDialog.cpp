// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted, recording file dialogs for tests.
#include "support/ScriptedFileDialog.h"

#include <QDir>
#include <QFileInfo>

// Answers file dialogs from a queue of names while it is the installed backend. Open and save
// requests share one routine, which copies the dialog's settings, takes the next name and records
// both.
ScriptedFileDialog::ScriptedFileDialog() : previous_(&CurrentFileDialogBackend())
{
    SetFileDialogBackend(this);
}

ScriptedFileDialog::~ScriptedFileDialog()
{
    if (&CurrentFileDialogBackend() == this)
        SetFileDialogBackend(previous_);
}

void ScriptedFileDialog::Choose(const QString &name)
{
    names_.push_back(name);
}

QString ScriptedFileDialog::ChooseOpen(const CommonDialog &dialog)
{
    return Answer(dialog, false);
}

QString ScriptedFileDialog::ChooseSave(const CommonDialog &dialog)
{
    return Answer(dialog, true);
}

QString ScriptedFileDialog::Answer(const CommonDialog &dialog, bool save)
{
    ShownFileDialog shown;
    shown.save = save;
    shown.title = dialog.DialogTitle;
    shown.filter = dialog.Filter;
    shown.flags = dialog.Flags;
    shown.initDir = dialog.InitDir;
    shown.defaultExt = dialog.DefaultExt;
    shown.fileName = dialog.FileName;
    if (!names_.empty()) {
        const QString name = names_.front();
        names_.pop_front();
        if (!name.isEmpty()) {
            // With InitDir "/data", the name "a.txt" gives "/data/a.txt", while "/tmp/a.txt" is
            // kept as it is.
            const QString folder = dialog.InitDir.isEmpty() ? QDir::currentPath() : dialog.InitDir;
            shown.chosen = QFileInfo(name).isAbsolute() ? name : QDir(folder).filePath(name);
        }
    }
    // Cancelled dialogs are recorded too, with chosen left empty.
    shown_.push_back(shown);
    return shown.chosen;
}
