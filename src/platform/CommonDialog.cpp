// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog's properties, filter conversion and the installed backend.
#include "platform/CommonDialog.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "platform/Failure.h"
#include "platform/Globals.h"
#include "platform/InstalledService.h"

namespace {

// The program installs Qt's dialog at start; nothing stands in for it.
InstalledService<FileDialogBackend> fileDialogs;

// Patterns of one filter pair, separated by ";" in the classic form.
QString QtPatterns(const QString &classicPatterns)
{
    QStringList patterns;
    for (const QString &part : classicPatterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        if (pattern.isEmpty())
            continue;
        patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    return patterns.join(QLatin1Char(' '));
}

// The description without a trailing "(...)" list, which Qt would otherwise
// read as the patterns and which may not match the pair's real ones.
QString BareDescription(const QString &description)
{
    static const QRegularExpression trailingList(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QString bare = description;
    bare.remove(trailingList);
    return bare.trimmed();
}

bool Accept(CommonDialog &dialog, const QString &chosen)
{
    if (chosen.isEmpty())
        return false;
    dialog.FileName = WithDefaultExtension(chosen, dialog.DefaultExt);
    dialog.FileTitle = QFileInfo(dialog.FileName).fileName();
    return true;
}

} // namespace

QStringList QtNameFilters(const QString &classicFilter)
{
    QStringList filters;
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    if (parts.size() == 1) {
        const QString patterns = QtPatterns(parts.front());
        if (!patterns.isEmpty())
            filters << patterns;
        return filters;
    }
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        // A description left without its patterns is taken as the patterns.
        const bool paired = i + 1 < parts.size();
        const QString patterns = QtPatterns(paired ? parts[i + 1] : parts[i]);
        if (patterns.isEmpty())
            continue;
        const QString description = paired ? BareDescription(parts[i]) : QString();
        filters << (description.isEmpty() ? patterns
                                          : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

QString WithDefaultExtension(const QString &path, const QString &defaultExt)
{
    QString ext = defaultExt.trimmed();
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (ext.isEmpty() || path.isEmpty())
        return path;
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty())
        return path;
    if (name.endsWith(QLatin1Char('.')))
        return path + ext;
    // A leading dot alone marks a hidden name, not an extension.
    return name.lastIndexOf(QLatin1Char('.')) > 0 ? path : path + QLatin1Char('.') + ext;
}

void SetFileDialogBackend(FileDialogBackend *backend)
{
    fileDialogs.Install(backend);
}

FileDialogBackend &CurrentFileDialogBackend()
{
    FileDialogBackend *backend = fileDialogs.Find();
    if (backend == nullptr)
        throw Failure(QStringLiteral("No file dialog is installed"));
    return *backend;
}

void CommonDialog::PrepareSave(const QString &title, const QString &filter, const QString &defaultExt)
{
    FileName.clear();
    DialogTitle = title;
    Filter = filter;
    DefaultExt = defaultExt;
    InitDir = Globals::ProjectPath;
    Flags = DialogFlags::ReadOnly;
}

bool CommonDialog::ShowOpen()
{
    return Accept(*this, CurrentFileDialogBackend().ChooseOpen(*this));
}

bool CommonDialog::ShowSave()
{
    return Accept(*this, CurrentFileDialogBackend().ChooseSave(*this));
}
