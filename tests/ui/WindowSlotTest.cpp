// SPDX-License-Identifier: GPL-3.0-or-later
// The window slot: made on first use, one window at a time, loaded flag and program-wide flag in step.
#include "ui/WindowSlot.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Exercises one file-wide slot whose factory counts its calls in made and which mirrors its loaded
// state into openFlag. The fixture empties the slot around each test and zeroes the count, so a
// test starts with no window and made at 0. Tests get a window by calling slot(), then load,
// release or delete it and compare the slot with both globals.
int made = 0;
bool openFlag = false;
WindowSlot<QWidget> slot(
    [] {
        ++made;
        return new QWidget;
    },
    &openFlag);

class WindowSlotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        slot.Destroy();
        made = 0;
    }
    void TearDown() override { slot.Destroy(); }
};

} // namespace

TEST_F(WindowSlotTest, TheWindowIsMadeOnFirstUseAndAgainOnlyAfterItIsGone)
{
    EXPECT_FALSE(slot.Exists());
    EXPECT_EQ(slot.Existing(), nullptr);
    QWidget &first = slot();
    EXPECT_EQ(&slot(), &first);
    EXPECT_EQ(made, 1);
    slot.Destroy();
    EXPECT_FALSE(slot.Exists());
    EXPECT_NE(&slot(), nullptr);
    // The count shows that a second window was made; the address could not, since new may reuse
    // freed memory.
    EXPECT_EQ(made, 2);
}

TEST_F(WindowSlotTest, TheProgramWideFlagFollowsTheLoadedFlag)
{
    QWidget &window = slot();
    EXPECT_FALSE(slot.Loaded());
    slot.SetLoaded(&window, true);
    EXPECT_TRUE(slot.Loaded());
    EXPECT_TRUE(slot.IsLoaded(&window));
    EXPECT_TRUE(openFlag);
    slot.SetLoaded(&window, false);
    EXPECT_FALSE(slot.Loaded());
    EXPECT_FALSE(openFlag);
}

TEST_F(WindowSlotTest, AWindowDestroyedWhileLoadedCountsAsUnloaded)
{
    slot.SetLoaded(&slot(), true);
    ASSERT_TRUE(openFlag);
    // Deleted without telling the slot, which has to notice by itself.
    delete slot.Existing();
    EXPECT_FALSE(slot.Loaded());
    EXPECT_FALSE(openFlag);
}

TEST_F(WindowSlotTest, AReleasedWindowIsReplacedAndCanNoLongerChangeTheFlags)
{
    QWidget *old = &slot();
    slot.SetLoaded(old, true);
    slot.Release(old);
    EXPECT_FALSE(slot.Exists());
    EXPECT_FALSE(openFlag);

    QWidget &fresh = slot();
    // The old window is still alive, so the two addresses must differ.
    EXPECT_NE(&fresh, old);
    slot.SetLoaded(&fresh, true);
    // The old window's late calls and its deletion leave the new one alone.
    slot.SetLoaded(old, false);
    slot.Release(old);
    delete old;
    EXPECT_TRUE(slot.IsLoaded(&fresh));
    EXPECT_TRUE(openFlag);
}

TEST_F(WindowSlotTest, AWindowThatAttachesItselfIsNotMadeTwice)
{
    QWidget *own = new QWidget;
    slot.Attach(own);
    EXPECT_EQ(&slot(), own);
    EXPECT_EQ(made, 0);
}
