// SPDX-License-Identifier: GPL-3.0-or-later
// The open/save file dialog with the properties the commands set before showing it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Flags, as the commands combine them.
namespace DialogFlags {
constexpr int ReadOnly = 0x1; // the read-only box starts checked
constexpr int OverwritePrompt = 0x2;
constexpr int HideReadOnly = 0x4;
constexpr int PathMustExist = 0x800;
constexpr int FileMustExist = 0x1000;
} // namespace DialogFlags

class CommonDialog;

// What actually asks the user: Qt's file dialog in the program, a script in tests.
class FileDialogBackend {
public:
    virtual ~FileDialogBackend() = default;
    // Returns the chosen full path, or an empty text when the user cancelled.
    virtual QString ChooseOpen(const CommonDialog &dialog) = 0;
    virtual QString ChooseSave(const CommonDialog &dialog) = 0;
};

// The classic filter ("Text Files (*.txt)|*.txt|All Files (*.*)|*.*", or a bare
// "*.rec") as Qt name filters: each pair becomes "Description (patterns)" with
// the pair's own patterns, and "*.*" means every file ("*").
QStringList QtNameFilters(const QString &classicFilter);
// The path with "." and the default extension added when its name has none.
QString WithDefaultExtension(const QString &path, const QString &defaultExt);

// Installs the dialog the properties are shown with (the program installs
// Qt's at start, tests a scripted one); with none installed, showing fails.
void SetFileDialogBackend(FileDialogBackend *backend);
FileDialogBackend &CurrentFileDialogBackend();

class CommonDialog {
public:
    // Filter in the classic form: "Text Files (*.txt)|*.txt|All (*.*)|*.*".
    QString FileName;
    QString DialogTitle;
    QString Filter;
    QString DefaultExt;
    QString InitDir;
    int Flags = 0;
    // After a successful choice: the name without its folder.
    QString FileTitle;
    QWidget *Owner = nullptr;

    // Sets the dialog up the way every save command of the program asks: no
    // name yet, the working folder, the read-only box checked, and the
    // command's own title, filter and default extension.
    void PrepareSave(const QString &title, const QString &filter, const QString &defaultExt);

    // Each returns false when the user cancelled; FileName is then unchanged.
    // On success FileName holds the full path (with DefaultExt added when the
    // chosen name had no extension) and FileTitle its last component.
    bool ShowOpen();
    bool ShowSave();
};
