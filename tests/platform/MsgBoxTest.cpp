// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: the style codes and the scripted answerer.
#include "platform/MsgBox.h"

#include <set>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/Failure.h"
#include "platform/widgets/QtMessageBoxes.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/QtPrinting.h"
#include "support/WaitUntil.h"

namespace {

using namespace MsgAnswer;

// Checks how a style number splits into buttons, default answer and icon, then how a scripted
// service takes the place of real boxes. MsgBox goes to the service installed at the moment, so
// constructing a ScriptedMessageBoxes is enough to record and answer the boxes that follow. Its
// destruction brings back the service that was there before, which lets one live inside another.
TEST(MsgStyle, DecodesButtonsDefaultAndIcon)
{
    struct Case {
        int style;
        std::vector<int> buttons;
        int defaultAnswer;
        int icon;
    };
    // A style is a sum: 547 is 3 for Yes, No and Cancel, 32 for the question icon and 512 for the
    // third button as default. With 4 + 512 there is no third button, so the default falls back to
    // Yes.
    const Case cases[] = {
        {0, {OK}, OK, 0},
        {48, {OK}, OK, MsgStyle::Exclamation},
        {1, {OK, Cancel}, OK, 0},
        {2 + 16 + 512, {Abort, Retry, Ignore}, Ignore, MsgStyle::Critical},
        {4, {Yes, No}, Yes, 0},
        {4 + 32 + 256, {Yes, No}, No, MsgStyle::Question},
        {547, {Yes, No, Cancel}, Cancel, MsgStyle::Question}, // 3 + 32 + 512
        {5 + 64, {Retry, Cancel}, Retry, MsgStyle::Information},
        {4 + 512, {Yes, No}, Yes, 0}, // a default beyond the buttons is the first
        {0 + 768, {OK}, OK, 0},
        {7, {OK}, OK, 0}, // an unknown button group shows OK
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MsgStyleButtons(c.style), c.buttons) << c.style;
        EXPECT_EQ(MsgStyleDefaultAnswer(c.style), c.defaultAnswer) << c.style;
        EXPECT_EQ(MsgStyleIcon(c.style), c.icon) << c.style;
    }
}

TEST(ScriptedMessageBoxes, RecordsEveryBoxAndAnswersFromTheQueueThenTheDefault)
{
    ScriptedMessageBoxes boxes;
    // Two answers serve four boxes, so the last two get their style's default: Cancel for 547 and
    // OK for 48.
    boxes.Answer({No, Yes});
    EXPECT_EQ(MsgBox("DO YOU WISH TO SAVE THIS PLOT DATA TO A FILE?", 547, "SAVE PLOT"), No);
    EXPECT_EQ(MsgBox("second", MsgStyle::YesNo), Yes);
    EXPECT_EQ(MsgBox("third", 547), Cancel) << "an empty queue answers the default button";
    EXPECT_EQ(MsgBox("IR SYSTEM IS NOT TRANSMITTING!\r\nDATA LOGGING HAS BEEN HALTED.", 48,
                     "IR SYSTEM HAS HALTED DATA TRANSMISSION"),
              OK);

    // An assertion, since the entries are indexed next.
    ASSERT_EQ(boxes.Count(), 4);
    const auto &shown = boxes.Shown();
    EXPECT_EQ(shown[0].title, "SAVE PLOT");
    EXPECT_EQ(shown[0].text, "DO YOU WISH TO SAVE THIS PLOT DATA TO A FILE?");
    EXPECT_EQ(shown[0].style, 547);
    EXPECT_EQ(shown[0].answer, No);
    EXPECT_EQ(shown[1].title, "KORVANEX") << "a box without a title of its own shows the program's title";
    EXPECT_EQ(shown[2].answer, Cancel);
    EXPECT_EQ(boxes.Last().text, "IR SYSTEM IS NOT TRANSMITTING!\r\nDATA LOGGING HAS BEEN HALTED.");
    EXPECT_EQ(boxes.CountWithTitle("KORVANEX"), 2);

    boxes.Clear();
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_THROW(boxes.Last(), Failure);
}

TEST(ScriptedMessageBoxes, InstallsItselfWhileItLivesAndRecordsNestedBoxesInOrder)
{
    MessageBoxService *before = &CurrentMessageBoxService();
    {
        ScriptedMessageBoxes outer;
        EXPECT_EQ(&CurrentMessageBoxService(), &outer);
        {
            ScriptedMessageBoxes inner;
            EXPECT_EQ(&CurrentMessageBoxService(), &inner);
            // The callback runs while the box is open. The text test keeps the nested box from
            // raising another one in turn.
            inner.WhileShown([&](const ShownMessageBox &box) {
                if (box.text == "first")
                    MsgBox("raised while the first is open");
            });
            MsgBox("first");
            ASSERT_EQ(inner.Count(), 2);
            EXPECT_EQ(inner.Shown()[0].text, "first");
            EXPECT_EQ(inner.Shown()[1].text, "raised while the first is open");
        }
        EXPECT_EQ(&CurrentMessageBoxService(), &outer);
        // Boxes go to the innermost service only.
        EXPECT_EQ(outer.Count(), 0);
    }
    EXPECT_EQ(&CurrentMessageBoxService(), before);
}

} // namespace
