// SPDX-License-Identifier: GPL-3.0-or-later
// The real message box: over the window whose command opened it, the focus back there once it closes,
// and over a tool window that closes and discards itself while the box is open.
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "ChartUiFixture.h"
#include "RealMessageBoxes.h"
#include "platform/widgets/QtMessageBoxes.h"
#include "ui/frmTempBar.h"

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

TEST_F(MessageBoxOwnerTest, ABoxOfGraphSettingsBelongsToItAndHandsTheFocusBackToItBesideTheTempBar)
{
    frmGraphSettings &dialog = GraphSettingsWindow();
    dialog.ShowWindow();
    // TEMP BAR open beside it and active, as a compositor may leave it.
    frmTempBar &bar = TempBarWindow();
    bar.ShowWindow();
    bar.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.isActiveWindow(); }));
    const RealMessageBoxes real;

    bool seen = false;
    QWidget *parent = nullptr;
    QWindow *transientParent = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (seen || !box || !box->isVisible())
            return;
        seen = true;
        parent = box->parentWidget();
        transientParent = box->windowHandle()->transientParent();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);

    // OK refuses a limit that is no number, in a box.
    ControlOf<QLineEdit>(&dialog, "txtMaxX")->setText(QStringLiteral("abc"));
    ControlOf<QPushButton>(&dialog, "cmdAccept")->click();
    poll.stop();

    ASSERT_TRUE(seen) << "OK showed a box";
    EXPECT_EQ(parent, &dialog) << "the box belongs to GRAPH SETTINGS, whose command opened it";
    EXPECT_EQ(transientParent, dialog.windowHandle());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }))
        << "active: "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
    EXPECT_EQ(QGuiApplication::focusWindow(), dialog.windowHandle());
}

} // namespace
