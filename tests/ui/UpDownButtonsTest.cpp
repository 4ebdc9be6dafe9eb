// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow-button pair: real clicks raise one event each, and both arrows are named.
#include "ui/UpDownButtons.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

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
    UpDownButtons arrows(QStringLiteral("MAX. Y"), &window);
    EXPECT_EQ(arrows.accessibleName(), QStringLiteral("MAX. Y"));
    EXPECT_EQ(arrows.UpButton()->accessibleName(), QStringLiteral("MAX. Y up"));
    EXPECT_EQ(arrows.DownButton()->accessibleName(), QStringLiteral("MAX. Y down"));
    EXPECT_EQ(arrows.UpButton()->arrowType(), Qt::UpArrow);
    EXPECT_EQ(arrows.DownButton()->arrowType(), Qt::DownArrow);
}
