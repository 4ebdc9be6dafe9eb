// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary working folder with scripted message boxes, file dialogs and desktop.
#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include "platform/CommonDialog.h"
#include "support/FileCommandScripts.h"

class ExportFixture : public ::testing::Test, protected FileCommandScripts {
protected:
    QString Path(const QString &name) const { return folder.File(name); }
    void WriteFile(const QString &name, const QByteArray &bytes) const { folder.Write(name, bytes); }
    QByteArray ReadFile(const QString &name) const { return folder.Read(name); }

    CommonDialog dialog; // the main window's dialog, reused between commands
};
