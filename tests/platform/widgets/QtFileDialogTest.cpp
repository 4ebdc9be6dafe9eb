// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's file dialog offscreen, set up from the dialog's properties.
#include "platform/widgets/QtFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/QtPrinting.h"
#include "support/TempFolder.h"

namespace {

// Qt's own dialog, offscreen: set up from the properties, then answered.
TEST(QtFileDialog, ShowsTheFiltersFolderAndTitleAndAddsTheDefaultExtension)
{
    ASSERT_NE(dynamic_cast<QtFileDialog *>(&CurrentFileDialogBackend()), nullptr) << "the test entry installs it";
    TempFolder folder;
    QStringList filters;
    QString title;
    QString directory;
    bool cancelNext = false;
    QTimer poll;
    // ShowSave returns only when the dialog closes, so the answer has to come from a timer that
    // fires inside the dialog's own event loop.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *shown = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // A tick can come before the dialog is up; it does nothing and the next one looks again.
        if (!shown || !shown->isVisible())
            return;
        filters = shown->nameFilters();
        title = shown->windowTitle();
        directory = shown->directory().absolutePath();
        if (cancelNext) {
            shown->reject();
        } else {
            // The name has no extension, so the ".rec" expected below can only come from
            // DefaultExt.
            shown->selectFile("plot1");
            // QFileDialog::accept is protected, hence the call by name through the meta-object.
            QMetaObject::invokeMethod(shown, "accept");
        }
    });
    poll.start(5);

    CommonDialog dialog;
    dialog.DialogTitle = "SAVE PLOT FILE";
    dialog.Filter = "Plot Files (*.rec)|*.rec|All Files (*.*)|*.*";
    dialog.DefaultExt = "rec";
    dialog.InitDir = folder.Path();
    ASSERT_TRUE(dialog.ShowSave());
    // Filter alternates label and pattern between bars: four parts give two filters, and "*.*"
    // becomes Qt's "*".
    EXPECT_EQ(filters, QStringList({"Plot Files (*.rec)", "All Files (*)"}));
    EXPECT_EQ(title, "SAVE PLOT FILE");
    EXPECT_EQ(directory, QDir(folder.Path()).absolutePath());
    EXPECT_EQ(dialog.FileName, QDir(folder.Path()).absoluteFilePath("plot1.rec"));
    EXPECT_EQ(dialog.FileTitle, "plot1.rec");

    // The timer still runs, so the same handler rejects the second dialog, and FileTitle must keep
    // the earlier choice.
    cancelNext = true;
    EXPECT_FALSE(dialog.ShowSave());
    EXPECT_EQ(dialog.FileTitle, "plot1.rec");
}

} // namespace
