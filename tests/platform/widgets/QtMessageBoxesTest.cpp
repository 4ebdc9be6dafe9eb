// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes, shown offscreen and answered by clicking one of their buttons.
#include "platform/widgets/QtMessageBoxes.h"

#include <set>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/widgets/DialogOwner.h"
#include "support/QtPrinting.h"

namespace {

using namespace MsgAnswer;

// The real box, shown offscreen and answered by clicking one of its buttons.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::set<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool modal = false;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::WindowType type = Qt::Widget;
    Qt::WindowFlags flags;
    QWidget *owner = nullptr;
    int width = 0;
    QFont font;
};

SeenBox ShowAndClick(int style, const QString &title, QMessageBox::StandardButton click, int &answer,
                     const QString &text = QStringLiteral("LINE ONE\r\nLINE TWO"))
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
        seen.modality = box->windowModality();
        seen.type = box->windowType();
        seen.flags = box->windowFlags();
        seen.owner = box->parentWidget();
        seen.width = box->width();
        seen.font = box->font();
        box->button(click)->click();
    });
    poll.start(5);
    answer = QtMessageBoxes().Show(text, style, title);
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
    // A style is a sum of button set, icon and default button. 547 is 3 + 32 + 512: Yes, No and
    // Cancel, the question icon, and the third button, Cancel, as default. In the next row 256
    // moves the default to the second button, No; without such a part the first button is the
    // default.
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
    // The timer below can answer only a QMessageBox, so the Qt service has to be the current one
    // before MsgBox is called.
    ASSERT_NE(dynamic_cast<QtMessageBoxes *>(&CurrentMessageBoxService()), nullptr) << "the test entry installs them";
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
    // Neither style nor title is given: the box must still have an OK button for the handler to
    // click, and the title seen must be the program's.
    EXPECT_EQ(MsgBox("System Information Is Unavailable At This Time"), OK);
    EXPECT_EQ(title, "KORVANEX");
}

TEST(QtMessageBoxes, OverTheWindowThatAskedAreDialogsWithATitleBar)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    const CommandWindowScope asking(&window);
    int answer = 0;
    const SeenBox seen = ShowAndClick(MsgStyle::YesNo, QStringLiteral("TITLE"), QMessageBox::Yes, answer);
    EXPECT_EQ(seen.owner, &window);
    EXPECT_EQ(seen.modality, Qt::WindowModal) << "the box holds only the window that asked";
    // A sheet, or a frameless window, is opened without a title bar on Wayland.
    EXPECT_EQ(seen.type, Qt::Dialog);
    EXPECT_FALSE(seen.flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(seen.flags.testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(answer, Yes);
}

} // namespace

TEST(QtMessageBoxes, AreWideEnoughForTheirWholeTitle)
{
    // Short texts under long titles: the window manager shows the title in
    // bold beside the frame's icon and buttons, each about a title line wide.
    for (const char *title : {"IR SYSTEM HAS HALTED DATA TRANSMISSION", "THE READING LOG COULD NOT BE WRITTEN TO"}) {
        SCOPED_TRACE(title);
        int answer = 0;
        const SeenBox seen = ShowAndClick(48, QString::fromLatin1(title), QMessageBox::Ok, answer, "STOPPED.");
        QFont bold = seen.font;
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        EXPECT_GE(seen.width, metrics.horizontalAdvance(QString::fromLatin1(title)) + 3 * metrics.height());
    }
}
