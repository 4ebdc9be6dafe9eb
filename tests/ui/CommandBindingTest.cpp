// SPDX-License-Identifier: GPL-3.0-or-later
// Commands run on the item's choice only, check marks belong to the commands, failures end a command quietly.
#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/Failure.h"
#include "ui/CommandBinding.h"

namespace {

// Checks how ConnectCommand ties a command to a menu item, button or timer. A command must run
// when the user chooses the item, never when code changes the mark; it finds the mark as it stood
// before the choice and alone decides how it ends. A Failure thrown inside stops that run without
// reaching the caller, while other exceptions pass through RunCommand.
class CommandBindingTest : public ::testing::Test {
protected:
    QWidget owner;
    // Member order matters: owner comes first because the menu is built as its child, and the item
    // is made from the menu. Destroying owner deletes both.
    QMenu *menu = new QMenu(&owner);
    QAction *item = menu->addAction(QStringLiteral("&DISPLAY LIMIT MARKERS"));
};

} // namespace

TEST_F(CommandBindingTest, CheckItemCommandSeesTheMarkAsItWasBeforeTheClick)
{
    item->setCheckable(true);
    std::vector<bool> seen;
    // Toggles its own mark, the way the check items' commands do.
    ConnectCommand(item, &owner, [&] {
        seen.push_back(item->isChecked());
        item->setChecked(!item->isChecked());
    });

    // The command finds false and sets true, finds true and sets false, then finds false and sets
    // true. Qt flips a checkable item before it signals, so without the binding undoing that flip
    // the list would be inverted.
    item->trigger();
    item->trigger();
    item->trigger();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(item->isChecked());
}

TEST_F(CommandBindingTest, CheckMarkIsLeftAsTheCommandDecides)
{
    item->setCheckable(true);
    int runs = 0;
    // A command that, in the state it finds, decides to leave the mark alone.
    ConnectCommand(item, &owner, [&] { ++runs; });
    item->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(item->isChecked());
    item->setChecked(true);
    item->trigger();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(item->isChecked());
}

TEST_F(CommandBindingTest, CheckItemWithoutACommandKeepsItsMark)
{
    item->setCheckable(true);
    KeepCheckMarkForCommand(item);
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    item->setChecked(true);
    item->trigger();
    EXPECT_TRUE(item->isChecked());
}

TEST_F(CommandBindingTest, SettingACheckMarkNeverRunsTheCommand)
{
    item->setCheckable(true);
    int runs = 0;
    ConnectCommand(item, &owner, [&] { ++runs; });
    item->setChecked(true);
    item->setChecked(false);
    // These calls emit toggled but not triggered, and only the latter stands for a choice.
    item->toggle();
    EXPECT_EQ(runs, 0);
}

TEST_F(CommandBindingTest, PlainItemRunsItsCommandOncePerChoice)
{
    int runs = 0;
    ConnectCommand(item, &owner, [&] { ++runs; });
    item->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(item->isChecked());
}

TEST_F(CommandBindingTest, DisabledItemRunsNothing)
{
    int runs = 0;
    ConnectCommand(item, &owner, [&] { ++runs; });
    item->setEnabled(false);
    item->trigger();
    EXPECT_EQ(runs, 0);
}

TEST_F(CommandBindingTest, FailureEndsTheCommandQuietlyAndKeepsWhatItDid)
{
    item->setCheckable(true);
    int after = 0;
    ConnectCommand(item, &owner, [&] {
        item->setChecked(true);
        throw Failure(QStringLiteral("port missing"));
        ++after;
    });
    // The mark set before the throw stays and the counter after it is never reached: nothing is
    // rolled back.
    EXPECT_NO_THROW(item->trigger());
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(after, 0);

    auto *button = new QPushButton(QStringLiteral("RESET CHART"), &owner);
    int clicks = 0;
    ConnectCommand(button, &owner, [&] {
        ++clicks;
        throw Failure(QStringLiteral("chart"));
    });
    EXPECT_NO_THROW(button->click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(CommandBindingTest, CommandEndsWithItsContext)
{
    int runs = 0;
    auto *context = new QObject;
    ConnectCommand(item, context, [&] { ++runs; });
    // Qt drops a connection when its context object dies, even though the item lives on.
    delete context;
    item->trigger();
    EXPECT_EQ(runs, 0);
}

TEST_F(CommandBindingTest, TimerTickRunsItsCommandAndSurvivesAFailure)
{
    auto *timer = new QTimer(&owner);
    timer->setInterval(0);
    int ticks = 0;
    ConnectCommand(timer, &owner, [&] {
        // The second tick stops the timer before throwing, so reaching 2 proves that the failure
        // of the first tick did not end the timer.
        if (++ticks >= 2)
            timer->stop();
        throw Failure(QStringLiteral("tick"));
    });
    timer->start();
    // Bounds the wait: if the ticks stopped after one failure, the count check would fail instead
    // of the loop hanging.
    const QDeadlineTimer deadline(10000);
    while (ticks < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timer->isActive());
}

TEST(RunCommand, LetsOtherExceptionsThrough)
{
    // Only a Failure is a command's quiet end; a programming fault must not be hidden.
    EXPECT_THROW(RunCommand([] { throw std::logic_error("bug"); }), std::logic_error);
    bool ran = false;
    RunCommand([&] { ran = true; });
    EXPECT_TRUE(ran);
}
