// SPDX-License-Identifier: GPL-3.0-or-later
// The real message box over a tool window that closes and discards itself while the box is open.
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "ChartUiFixture.h"
#include "platform/widgets/QtMessageBoxes.h"

namespace {

using MessageBoxOwnerTest = ChartUiTest;

TEST_F(MessageBoxOwnerTest, ABoxWhoseOwnerIsDiscardedGoesWithItAndAnswersWithoutAClick)
{
    frmGraphSettings &dialog = GraphSettingsWindow();
    dialog.ShowWindow();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
    const QPointer<frmGraphSettings> discarded = &dialog;

    // Once the box is up over GRAPH SETTINGS, the dialog is closed under it and
    // its deferred delete runs inside the box's own event loop.
    QPointer<QMessageBox> seen;
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (shown || !box || !box->isVisible())
            return;
        shown = true;
        seen = box;
        EXPECT_EQ(box->parentWidget(), discarded.data()) << "the box belongs to the window that asked";
        GraphSettingsWindow.Close();
    });
    // Should the box outlive its owner, it is answered rather than left open.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &giveUp, [&] {
        if (seen)
            seen->button(QMessageBox::Cancel)->click();
    });
    poll.start(5);
    giveUp.start(20000);

    const int answer = QtMessageBoxes().Show(QStringLiteral("SAVE?"), MsgStyle::YesNoCancel, QString());

    ASSERT_TRUE(shown);
    EXPECT_TRUE(discarded.isNull()) << "GRAPH SETTINGS was discarded while the box was open";
    EXPECT_TRUE(seen.isNull()) << "the box went with it";
    EXPECT_EQ(answer, MsgAnswer::Cancel) << "a box nobody answered changes nothing";
}

} // namespace
