// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted services and the working-folder fixture of the export tests.
#include "ExportFixture.h"

#include <QDir>
#include <QFile>

#include "platform/Globals.h"

int ScriptedMessageBoxes::Show(const QString &text, int style, const QString &title)
{
    shown.push_back({text, style, title});
    if (answers.empty())
        return MsgAnswer::OK;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedFileDialog::ChooseOpen(const CommonDialog &dialog)
{
    shown.push_back({false, dialog});
    if (choices.empty())
        return QString();
    QString choice = choices.front();
    choices.pop_front();
    return choice;
}

QString ScriptedFileDialog::ChooseSave(const CommonDialog &dialog)
{
    shown.push_back({true, dialog});
    if (choices.empty())
        return QString();
    QString choice = choices.front();
    choices.pop_front();
    return choice;
}

bool RecordingDesktop::StartProgram(const QString &program, const QString &argument)
{
    started.push_back({program, argument});
    return startSucceeds;
}

void ExportFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    Globals::ProjectPath = folder.path();
    SetMessageBoxService(&messages);
    SetFileDialogBackend(&dialogs);
    SetDesktopService(&desktop);
}

void ExportFixture::TearDown()
{
    SetMessageBoxService(nullptr);
    SetFileDialogBackend(nullptr);
    SetDesktopService(nullptr);
    Globals::ProjectPath.clear();
}

QString ExportFixture::Path(const QString &name) const
{
    return folder.filePath(name);
}

void ExportFixture::WriteFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ExportFixture::ReadFile(const QString &name) const
{
    QFile file(Path(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool ExportFixture::Exists(const QString &name) const
{
    return QFile::exists(Path(name));
}

QStringList ExportFixture::FolderEntries() const
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                         QDir::Name);
}
