// SPDX-License-Identifier: GPL-3.0-or-later
// Colour values in the 0x00BBGGRR layout and the colours a control paints.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/ColourContrast.h"
#include "ui/ControlColors.h"
#include "support/PixelCount.h"
#include "ui/ProgramIcon.h"

// Checks how packed integer colours turn into QColor and back, then how the back and fore colours
// set on a control are stored, paired with each other and painted, and lastly what the program
// icon looks like. The tests share no state: each builds its own widgets under an owner on the
// stack, sets colours, and reads them back through the getters or from the pixels of a grab(). A
// grab renders without a shown window, so only the focus test has to show and activate one.
// Controls made with new belong to their parent widget and are destroyed with it.
TEST(ControlColors, BgrValuesMapToTheirColoursBothWays)
{
    // Red sits in the lowest byte, green in the next and blue in the third. 0x004080 thus splits
    // into blue 0x00, green 0x40 and red 0x80, which is QColor(128, 64, 0), and 65535 is 0x00FFFF,
    // full green and full red, hence yellow.
    const std::pair<uint32_t, QColor> table[] = {
        {0, QColor(0, 0, 0)},
        {255, QColor(255, 0, 0)},
        {65280, QColor(0, 255, 0)},
        {65535, QColor(255, 255, 0)},
        {0xFF0000, QColor(0, 0, 255)},
        {0x800080, QColor(128, 0, 128)},
        {0x80FF80, QColor(128, 255, 128)},
        {0x004080, QColor(128, 64, 0)},
    };
    for (const auto &[bgr, colour] : table) {
        SCOPED_TRACE(bgr);
        EXPECT_EQ(ColorFromBgr(bgr), colour);
        EXPECT_EQ(BgrFromColor(colour), bgr);
    }
    // Only the three low bytes carry colour.
    EXPECT_EQ(ColorFromBgr(0xFF0000FFu), QColor(255, 0, 0));
}

// Sets both colours on two kinds of control and expects each getter to return only its own colour,
// so setting the fore colour must not disturb a back colour given earlier.
TEST(ControlColors, LabelsAndButtonsKeepBackAndForeColoursApart)
{
    QWidget owner;
    auto *label = new QLabel(QStringLiteral("MAX"), &owner);
    auto *button = new QPushButton(QStringLiteral("CURSOR OFF"), &owner);

    SetBackColor(label, QColor(0, 0, 0));
    SetForeColor(label, QColor(255, 255, 0));
    SetBackColor(button, QColor(128, 255, 128));
    SetForeColor(button, QColor(0, 0, 0));

    EXPECT_EQ(BackColor(label), QColor(0, 0, 0));
    EXPECT_EQ(ForeColor(label), QColor(255, 255, 0));
    EXPECT_EQ(BackColor(button), QColor(128, 255, 128));
    EXPECT_EQ(ForeColor(button), QColor(0, 0, 0));
    // Reads the palette directly as well, so the face is known to reach the Button role and not
    // just to agree between setter and getter.
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(128, 255, 128));

    // A button's colour can be taken, changed and given back.
    const QColor remembered = BackColor(button);
    // A later call replaces the earlier colour completely, which lets a caller save BackColor(),
    // show another face for a while and put the first one back.
    SetBackColor(button, QColor(255, 255, 0));
    EXPECT_EQ(BackColor(button), QColor(255, 255, 0));
    SetBackColor(button, remembered);
    EXPECT_EQ(BackColor(button), QColor(128, 255, 128));
}

TEST(ControlColors, LabelPaintsItsBackColour)
{
    QWidget owner;
    auto *label = new QLabel(&owner);
    label->resize(40, 20);
    SetBackColor(label, QColor(0, 0, 0));
    // The parent is coloured after its child, so a parent colour that spread to children with a
    // colour of their own would show up in the label's pixels.
    SetBackColor(&owner, QColor(128, 0, 128));
    // The label keeps its default place at (0, 0) and covers 40 by 20, so (20, 10) is its middle,
    // while (50, 30) lies past its right and lower edges on the bare owner.
    owner.resize(60, 40);
    // Drawn as part of its parent, the label shows its own colour, not the parent's.
    const QImage picture = owner.grab().toImage();
    EXPECT_EQ(picture.pixelColor(20, 10), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(50, 30), QColor(128, 0, 128));
}

// Runs each of the five kinds of control through each of the three schemes, counting pixels in the
// rendered picture because a style can ignore a palette that reads back correctly.
TEST(ControlColors, EveryKindOfControlPaintsItsBackAndForeColours)
{
    // A factory instead of a ready widget, so each scheme starts on a fresh control and no colour
    // carries over from the scheme before.
    struct Case {
        const char *kind;
        std::function<QWidget *(QWidget *)> make;
    };
    const Case cases[] = {
        {"label", [](QWidget *p) { return new QLabel(QStringLiteral("WWWW"), p); }},
        {"button", [](QWidget *p) { return new QPushButton(QStringLiteral("WWWW"), p); }},
        {"line edit", [](QWidget *p) { return new QLineEdit(QStringLiteral("WWWW"), p); }},
        {"multi-line text box",
         [](QWidget *p) {
             auto *box = new QPlainTextEdit(QStringLiteral("WWWW"), p);
             // Scroll bars are painted in colours of their own and would take space from the area
             // counted as back colour.
             box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
             box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
             return box;
         }},
        {"list",
         [](QWidget *p) {
             auto *list = new QComboBox(p);
             // The first item added to a combo box becomes its current one; without it the box
             // would show no text to count.
             list->addItem(QStringLiteral("WWWW"));
             return list;
         }},
    };
    const std::pair<QColor, QColor> schemes[] = {
        {QColor(0, 0, 0), QColor(255, 255, 0)},     // yellow on black, as the stored data points
        {QColor(255, 0, 0), QColor(0, 0, 0)},       // a red button's face
        {QColor(128, 255, 128), QColor(0, 0, 128)}, // light green
    };
    for (const Case &c : cases) {
        for (const auto &[back, fore] : schemes) {
            SCOPED_TRACE(std::string(c.kind) + " " + fore.name().toStdString() + " on " + back.name().toStdString());
            QWidget owner;
            owner.resize(160, 60);
            QWidget *control = c.make(&owner);
            // Thin glyphs consist largely of smoothed edge pixels that blend both colours. Large
            // bold letters leave enough pixels in the pure fore colour to count.
            QFont big = control->font();
            big.setPointSize(14);
            big.setBold(true);
            control->setFont(big);
            // The control fills its owner: 160 x 60 is 9600 pixels at a scale of 1, so more than
            // 3200 of them must have the back colour.
            control->setGeometry(0, 0, 160, 60);
            SetBackColor(control, back);
            SetForeColor(control, fore);
            EXPECT_EQ(BackColor(control), back);
            EXPECT_EQ(ForeColor(control), fore);
            const QImage picture = control->grab().toImage();
            // Most of the control is its back colour, and its text is drawn in the fore colour.
            EXPECT_GT(PixelsOf(picture, back), picture.width() * picture.height() / 3);
            EXPECT_GT(PixelsOf(picture, fore), 20);
        }
    }
}

// When only one colour is given, the other is expected to be black or white, whichever suits it. A
// colour given explicitly is kept, whatever order the calls come in and however often the other
// one changes.
TEST(ControlColors, AColourGivenAloneGetsBlackOrWhiteToGoWithIt)
{
    const QColor black(0, 0, 0), white(255, 255, 255), yellow(255, 255, 0), navy(0, 0, 128);
    // colour makes the calls under test; back and fore are what both getters must return
    // afterwards, including the one that was never set.
    struct Case {
        const char *what;
        std::function<QWidget *(QWidget *)> make;
        std::function<void(QWidget *)> colour;
        QColor back, fore;
    };
    auto label = [](QWidget *p) -> QWidget * { return new QLabel(QStringLiteral("MAX"), p); };
    auto button = [](QWidget *p) -> QWidget * { return new QPushButton(QStringLiteral("OK"), p); };
    const Case cases[] = {
        {"a yellow label", label, [&](QWidget *c) { SetBackColor(c, yellow); }, yellow, black},
        {"a navy button", button, [&](QWidget *c) { SetBackColor(c, navy); }, navy, white},
        {"a button with yellow text", button, [&](QWidget *c) { SetForeColor(c, yellow); }, black, yellow},
        {"both given, text first", button,
         [&](QWidget *c) {
             // The text colour comes first, so the face given next must not replace navy with the
             // black that yellow alone would bring.
             SetForeColor(c, navy);
             SetBackColor(c, yellow);
         },
         yellow, navy},
        {"both given, then a new face", label,
         [&](QWidget *c) {
             SetBackColor(c, black);
             SetForeColor(c, yellow);
             // Yellow text was asked for explicitly and has to survive the second face.
             SetBackColor(c, navy);
         },
         navy, yellow},
        {"a face changed alone", button,
         [&](QWidget *c) {
             SetBackColor(c, yellow);
             // Black was only derived from the yellow face, so the navy face must have it worked
             // out afresh, giving white.
             SetBackColor(c, navy);
         },
         navy, white},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget owner;
        QWidget *control = c.make(&owner);
        c.colour(control);
        EXPECT_EQ(BackColor(control), c.back);
        EXPECT_EQ(ForeColor(control), c.fore);
    }
    // A frame's text colour goes to the labels on it that have none of their own.
    QWidget frame;
    // The label gets no colour itself; the white derived from the navy frame has to reach it.
    auto *onFrame = new QLabel(QStringLiteral("UNITS"), &frame);
    SetBackColor(&frame, navy);
    EXPECT_EQ(ForeColor(onFrame), white);
}

TEST(ControlColors, ColouredButtonShowsItsKeyboardFocusAsAClearRing)
{
    // No single ring colour suits all of these faces: by the usual contrast formula black on navy
    // reaches only about 1.3 and white on yellow about 1.1, both far below the 3.0 asked for
    // below.
    const QColor faces[] = {QColor(255, 0, 0), QColor(128, 255, 128), QColor(0, 0, 128), QColor(255, 255, 0)};
    for (const QColor &face : faces) {
        SCOPED_TRACE(face.name().toStdString());
        QWidget window;
        window.resize(200, 60);
        auto *button = new QPushButton(QStringLiteral("EXIT PROGRAM"), &window);
        auto *other = new QPushButton(QStringLiteral("OTHER"), &window);
        button->setGeometry(10, 10, 140, 30);
        other->setGeometry(160, 10, 30, 30);
        SetBackColor(button, face);
        window.show();
        window.activateWindow();
        // Keyboard focus is held only in the active window, and activation is asynchronous, so the
        // test waits for it before moving the focus.
        ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isActiveWindow(); }));
        // Qt sets this attribute when a key press moves the focus, and styles may draw the focus
        // mark only while it is set. setFocus() presses no key, so it is set by hand.
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        // Parks the focus on the other button first, so the first picture surely shows this one
        // without it.
        other->setFocus(Qt::TabFocusReason);
        const QImage unfocused = button->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        const QImage focused = button->grab().toImage();
        // Two pixels wide along the left edge, inside the face's outline.
        const QColor ring = focused.pixelColor(2, focused.height() / 2);
        EXPECT_EQ(focused.pixelColor(3, focused.height() / 2), ring);
        // The same pixel must be plain face without the focus, which shows that the ring comes
        // from the focus and is not part of the outline.
        EXPECT_EQ(unfocused.pixelColor(2, unfocused.height() / 2), face);
        EXPECT_GE(ContrastRatio(ring, face), 3.0);
    }
}

TEST(ProgramIcon, HasTheUsualSizesAndIsDrawn)
{
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 48, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    // The pixel positions below count in a 64 by 64 picture; with another size they would fall on
    // other parts of the drawing.
    const QImage image = icon.pixmap(QSize(64, 64)).toImage();
    // The navy tile at a corner inside its border, the red bulb low in the tube.
    EXPECT_EQ(image.pixelColor(8, 58), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(24, 48), QColor(255, 0, 0));
    // The outermost corner is fully transparent, so the tile does not fill the whole square.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}
