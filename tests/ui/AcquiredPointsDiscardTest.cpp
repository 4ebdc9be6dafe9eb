// SPDX-License-Identifier: GPL-3.0-or-later
// The STORED DATA POINTS window discarded while its text box has the focus, as at the end of the program.
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "support/NamedControls.h"
#include "ui/frmAcquiredPoints.h"

namespace {

// What an input method does as the focus leaves a text box (Qt's Wayland
// platform does so as a window goes): it commits the text it holds.
class CommitOnFocusOut : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("7"));
            QCoreApplication::sendEvent(watched, &commit);
        }
        return false;
    }
};

using AcquiredPointsDiscardTest = MainWindowTest;

TEST_F(AcquiredPointsDiscardTest, TextCommittedAsTheWindowGoesDoesNotReachTheWindowHalfDestroyed)
{
    frmAcquiredPoints &points = AcquiredPointsWindow();
    points.ShowWindow();
    points.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return points.isActiveWindow(); }));
    QPlainTextEdit *box = ControlOf<QPlainTextEdit>(&points, "txtDataPointsDisplay");
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    CommitOnFocusOut inputMethod;
    box->installEventFilter(&inputMethod);
    const QPointer<QPlainTextEdit> gone = box;

    // The sanitizers stop the test should the box's change reach what is left of the window.
    AcquiredPointsWindow.Destroy();

    EXPECT_TRUE(gone.isNull());
}

} // namespace
