// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: the style codes, the real boxes offscreen, and the scripted answerer.
#include "platform/MsgBox.h"

#include <set>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/Failure.h"
#include "platform/QtMessageBoxes.h"
#include "platform/ScriptedMessageBoxes.h"
#include "support/QtPrinting.h"
#include "support/WaitUntil.h"

namespace {

using namespace MsgAnswer;

TEST(MsgStyle, DecodesButtonsDefaultAndIcon)
{
    struct Case {
        int style;
        std::vector<int> buttons;
        int defaultAnswer;
        int icon;
    };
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
    boxes.Answer({No, Yes});
    EXPECT_EQ(MsgBox("DO YOU WISH TO SAVE THIS PLOT DATA TO A FILE?", 547, "SAVE PLOT"), No);
    EXPECT_EQ(MsgBox("second", MsgStyle::YesNo), Yes);
    EXPECT_EQ(MsgBox("third", 547), Cancel) << "an empty queue answers the default button";
    EXPECT_EQ(MsgBox("IR SYSTEM IS NOT TRANSMITTING!\r\nDATA LOGGING HAS BEEN HALTED.", 48,
                     "IR SYSTEM HAS HALTED DATA TRANSMISSION"),
              OK);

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
        EXPECT_EQ(outer.Count(), 0);
    }
    EXPECT_EQ(&CurrentMessageBoxService(), before);
}

// The real box, shown offscreen and answered by clicking one of its buttons.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::set<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool modal = false;
};

SeenBox ShowAndClick(int style, const QString &title, QMessageBox::StandardButton click, int &answer)
{
    SeenBox seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            seen.buttons.insert(box->standardButton(button));
        if (box->defaultButton())
            seen.defaultButton = box->standardButton(box->defaultButton());
        seen.modal = box->isModal();
        box->button(click)->click();
    });
    poll.start(5);
    answer = QtMessageBoxes().Show("LINE ONE\r\nLINE TWO", style, title);
    return seen;
}

TEST(QtMessageBoxes, ShowTheStyleAndReturnTheButtonClicked)
{
    using SB = QMessageBox;
    struct Case {
        int style;
        std::set<SB::StandardButton> buttons;
        SB::StandardButton defaultButton;
        SB::Icon icon;
        SB::StandardButton click;
        int answer;
    };
    const Case cases[] = {
        {0, {SB::Ok}, SB::Ok, SB::NoIcon, SB::Ok, OK},
        {48, {SB::Ok}, SB::Ok, SB::Warning, SB::Ok, OK},
        {547, {SB::Yes, SB::No, SB::Cancel}, SB::Cancel, SB::Question, SB::No, No},
        {4 + 256, {SB::Yes, SB::No}, SB::No, SB::NoIcon, SB::Yes, Yes},
        {2 + 16, {SB::Abort, SB::Retry, SB::Ignore}, SB::Abort, SB::Critical, SB::Retry, Retry},
        {1 + 64, {SB::Ok, SB::Cancel}, SB::Ok, SB::Information, SB::Cancel, Cancel},
    };
    for (const Case &c : cases) {
        int answer = 0;
        const SeenBox seen = ShowAndClick(c.style, "TITLE", c.click, answer);
        EXPECT_EQ(seen.buttons, c.buttons) << c.style;
        EXPECT_EQ(seen.defaultButton, c.defaultButton) << c.style;
        EXPECT_EQ(seen.icon, c.icon) << c.style;
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.title, "TITLE");
        EXPECT_EQ(seen.text, "LINE ONE\nLINE TWO") << "CR LF shows as one line break";
        EXPECT_EQ(answer, c.answer) << c.style;
    }
}

TEST(QtMessageBoxes, MsgBoxWithoutATitleShowsTheProgramTitle)
{
    SetMessageBoxService(nullptr);
    QString title;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->isVisible()) {
            poll.stop();
            title = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start(5);
    EXPECT_EQ(MsgBox("System Information Is Unavailable At This Time"), OK);
    EXPECT_EQ(title, "KORVANEX");
}

} // namespace
