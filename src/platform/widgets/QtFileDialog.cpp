// SPDX-License-Identifier: GPL-3.0-or-later
// QFileDialog set up from the common dialog's properties.
#include "platform/widgets/QtFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/widgets/DialogOwner.h"

namespace {

// Runs one modal QFileDialog for both opening and saving, filled in from a CommonDialog. The two
// public methods differ only in the flag they hand to Choose, which gets its starting folder here:
// InitDir first, then the folder of an absolute FileName, then the current directory. The answer
// is the first selected path, or an empty string when nothing was chosen.
QString StartFolder(const CommonDialog &properties)
{
    if (!properties.InitDir.isEmpty())
        return properties.InitDir;
    const QFileInfo current(properties.FileName);
    if (!properties.FileName.isEmpty() && current.isAbsolute())
        return current.absolutePath();
    return QDir::currentPath();
}

QString Choose(const CommonDialog &properties, bool save)
{
    QWidget *owner = properties.Owner ? properties.Owner : DialogOwner();
    OwnedDialog<QFileDialog> dialog(owner, properties.DialogTitle);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save)
        dialog->setFileMode(QFileDialog::AnyFile);
    else
        dialog->setFileMode((properties.Flags & DialogFlags::FileMustExist) ? QFileDialog::ExistingFile
                                                                            : QFileDialog::AnyFile);
    if (save && !(properties.Flags & DialogFlags::OverwritePrompt))
        dialog->setOption(QFileDialog::DontConfirmOverwrite, true);

    const QStringList filters = QtNameFilters(properties.Filter);
    if (!filters.isEmpty())
        dialog->setNameFilters(filters);
    // Leading dots go, all of them, so "txt", ".txt" and "..txt" all give the suffix "txt".
    QString suffix = properties.DefaultExt.trimmed();
    while (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    dialog->setDefaultSuffix(suffix);
    dialog->setDirectory(StartFolder(properties));
    // Only the name is selected, since a path in it would override the folder set just above.
    if (!properties.FileName.isEmpty())
        dialog->selectFile(QFileInfo(properties.FileName).fileName());
    dialog->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);

    // Gone() is tested before the dialog is read again: its pointer is null once the owner has
    // taken it along.
    if (dialog->exec() != QDialog::Accepted || dialog.Gone())
        return QString();
    return dialog->selectedFiles().value(0);
}

} // namespace

QString QtFileDialog::ChooseOpen(const CommonDialog &dialog)
{
    return Choose(dialog, false);
}

QString QtFileDialog::ChooseSave(const CommonDialog &dialog)
{
    return Choose(dialog, true);
}
