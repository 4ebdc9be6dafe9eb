// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow-button pair: real clicks and keys raise one event each, holding repeats, and both arrows are named.
#include "ui/UpDownButtons.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// Drives a pair of arrow buttons with simulated mouse and key events and counts the signals that
// come out. Signal spies are attached before the input is sent, because a spy records only what is
// emitted after it connects. Counts are running totals, so a later check includes the earlier
// clicks. The checks cover mouse buttons, accessible names, keyboard activation, keyboard focus
// and repeating while held.
TEST(UpDownButtons, EachArrowRaisesItsOwnClick)
{
    QWidget window;
    auto *arrows = new UpDownButtons(QStringLiteral("X AXIS SCROLL"), &window);
    window.show();
    QSignalSpy up(arrows, &UpDownButtons::UpClick);
    QSignalSpy down(arrows, &UpDownButtons::DownClick);

    QTest::mouseClick(arrows->UpButton(), Qt::LeftButton);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 0);
    QTest::mouseClick(arrows->DownButton(), Qt::LeftButton);
    QTest::mouseClick(arrows->DownButton(), Qt::LeftButton);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 2);
    // The right button is not a click.
    QTest::mouseClick(arrows->UpButton(), Qt::RightButton);
    EXPECT_EQ(up.count(), 1);
}

TEST(UpDownButtons, ArrowsAreNamedForAssistiveTechnology)
{
    QWidget window;
    // Declared after its parent, so it is destroyed first and detaches itself before the window
    // deletes its remaining children.
    UpDownButtons arrows(QStringLiteral("MAX. Y"), &window);
    EXPECT_EQ(arrows.accessibleName(), QStringLiteral("MAX. Y"));
    EXPECT_EQ(arrows.UpButton()->accessibleName(), QStringLiteral("MAX. Y up"));
    EXPECT_EQ(arrows.DownButton()->accessibleName(), QStringLiteral("MAX. Y down"));
    EXPECT_EQ(arrows.UpButton()->arrowType(), Qt::UpArrow);
    EXPECT_EQ(arrows.DownButton()->arrowType(), Qt::DownArrow);
}

TEST(UpDownButtons, SpaceAndEnterPressAnArrowThatTabReached)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    QWidget window;
    auto *arrows = new UpDownButtons(QStringLiteral("X AXIS SCROLL"), &window);
    QSignalSpy up(arrows, &UpDownButtons::UpClick);
    QSignalSpy down(arrows, &UpDownButtons::DownClick);
    // Tests the Tab bit alone, so a policy that also accepts focus by click would pass here.
    EXPECT_TRUE(arrows->UpButton()->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(arrows->DownButton()->focusPolicy() & Qt::TabFocus);
    // Each round adds one press per arrow, so after the third key both spies must stand at 3.
    int presses = 0;
    for (const auto &k : keys) {
        SCOPED_TRACE(k.key);
        ++presses;
        QTest::keyClick(arrows->UpButton(), k.key, k.modifiers);
        QTest::keyClick(arrows->DownButton(), k.key, k.modifiers);
        EXPECT_EQ(up.count(), presses);
        EXPECT_EQ(down.count(), presses);
    }
    // Other keys press nothing.
    QTest::keyClick(arrows->UpButton(), Qt::Key_A);
    // Return counted as a press above; with Ctrl held it must not, so the total stays at 3.
    QTest::keyClick(arrows->UpButton(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(up.count(), presses);
}

TEST(UpDownButtons, AClickLeavesTheFocusInTheFieldAndHoldingRepeats)
{
    QWidget window;
    auto *field = new QLineEdit(&window);
    auto *arrows = new UpDownButtons(QStringLiteral("MAX. X"), &window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(arrows);
    window.show();
    window.activateWindow();
    // Stops the test here on failure, since hasFocus() is false in a window that is not active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QSignalSpy up(arrows, &UpDownButtons::UpClick);
    QTest::mouseClick(arrows->UpButton(), Qt::LeftButton);
    EXPECT_EQ(up.count(), 1);
    EXPECT_TRUE(field->hasFocus()) << "Enter still goes to the field being stepped";

    // Held down, the arrow goes on clicking until it is let go.
    QTest::mousePress(arrows->UpButton(), Qt::LeftButton);
    // The earlier click already counts as 1, so reaching 3 takes two more from this one press.
    // Waiting runs the event loop, which the repeat timer needs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return up.count() >= 3; }));
    QTest::mouseRelease(arrows->UpButton(), Qt::LeftButton);
}
