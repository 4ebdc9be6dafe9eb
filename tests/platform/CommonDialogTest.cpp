// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog: filter conversion, the default extension and the scripted
// backend.
#include "platform/CommonDialog.h"

#include <QDir>

#include <gtest/gtest.h>

#include "support/ScriptedFileDialog.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"

namespace {

// The classic form is one string of descriptions and patterns in turn, split at the bars; Qt wants
// one entry for each pair, with the patterns in brackets.
TEST(QtNameFilters, ConvertsClassicFilters)
{
    struct Case {
        QString classic;
        QStringList qt;
    };
    // Semicolons between patterns become spaces, and *.* becomes *, since in Qt the former would
    // leave out names without a dot. A pair without a description gives its bare pattern, and a
    // last description without a pattern stays as it is.
    const Case cases[] = {
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*", {"Text Files (*.txt)", "All Files (*)"}},
        {"*.rec", {"*.rec"}},
        {"Plot Files|*.rec", {"Plot Files (*.rec)"}},
        {"Workbooks (*.xls)|*.xls;*.xlsx", {"Workbooks (*.xls *.xlsx)"}},
        {"Stale (*.old)|*.dat", {"Stale (*.dat)"}}, // the pair's own patterns count
        {"|*.txt", {"*.txt"}},
        {"Text|*.txt|Odd", {"Text (*.txt)", "Odd"}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QtNameFilters(c.classic), c.qt) << c.classic.toStdString();
}

TEST(WithDefaultExtension, AddsTheExtensionOnlyToANameWithoutOne)
{
    struct Case {
        QString path;
        QString ext;
        QString result;
    };
    // An extension already there wins over the default, a dot is never doubled, whether it comes
    // from the path or the extension, and an empty path stays empty.
    const Case cases[] = {
        {"/data/plot1", "rec", "/data/plot1.rec"},
        {"/data/plot1", ".rec", "/data/plot1.rec"},
        {"/data/plot1.rec", "rec", "/data/plot1.rec"},
        {"/data/readings.txt", "rec", "/data/readings.txt"},
        {"/data/plot1.", "rec", "/data/plot1.rec"},
        {"/data.d/plot1", "xls", "/data.d/plot1.xls"}, // a dot in the folder is not an extension
        {"/data/plot1", "", "/data/plot1"},
        {"", "rec", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WithDefaultExtension(c.path, c.ext), c.result) << c.path.toStdString();
}

TEST(ScriptedFileDialog, RecordsWhatWasShownAndFillsFileNameAndTitle)
{
    ScriptedFileDialog script;
    // Answers are used up in order: the first dialog gets plot1, the second is cancelled and the
    // third finds none left.
    script.Choose("plot1");
    script.Cancel();
    CommonDialog dialog;
    dialog.DialogTitle = "SAVE PLOT FILE";
    dialog.Filter = "*.rec";
    dialog.DefaultExt = "rec";
    dialog.InitDir = "/work/data";
    dialog.Flags = DialogFlags::OverwritePrompt | DialogFlags::HideReadOnly;
    dialog.FileName = "old.rec";

    ASSERT_TRUE(dialog.ShowSave());
    // Built from the folder /work/data, the chosen plot1 and the default extension rec.
    EXPECT_EQ(dialog.FileName, "/work/data/plot1.rec");
    EXPECT_EQ(dialog.FileTitle, "plot1.rec");

    EXPECT_FALSE(dialog.ShowOpen()) << "an empty name cancels";
    EXPECT_EQ(dialog.FileName, "/work/data/plot1.rec") << "a cancelled dialog leaves FileName alone";
    EXPECT_FALSE(dialog.ShowOpen()) << "an empty queue cancels";

    // Cancelled dialogs are recorded as well.
    ASSERT_EQ(script.Count(), 3);
    const ShownFileDialog &first = script.Shown()[0];
    EXPECT_TRUE(first.save);
    EXPECT_EQ(first.title, "SAVE PLOT FILE");
    EXPECT_EQ(first.filter, "*.rec");
    EXPECT_EQ(first.flags, DialogFlags::OverwritePrompt | DialogFlags::HideReadOnly);
    EXPECT_EQ(first.initDir, "/work/data");
    EXPECT_EQ(first.defaultExt, "rec");
    // This is the name offered when the dialog opened, not the chosen one that replaced it in the
    // dialog.
    EXPECT_EQ(first.fileName, "old.rec");
    EXPECT_FALSE(script.Shown()[1].save);
    EXPECT_TRUE(script.Shown()[1].chosen.isEmpty());
}

} // namespace
