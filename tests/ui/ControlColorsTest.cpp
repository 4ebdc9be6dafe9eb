// SPDX-License-Identifier: GPL-3.0-or-later
// Colour values in the 0x00BBGGRR layout and the colours a control paints.
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/ControlColors.h"
#include "ui/ProgramIcon.h"

TEST(ControlColors, BgrValuesMapToTheirColoursBothWays)
{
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
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(128, 255, 128));

    // A button's colour can be taken, changed and given back.
    const QColor remembered = BackColor(button);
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
    SetBackColor(&owner, QColor(128, 0, 128));
    owner.resize(60, 40);
    // Drawn as part of its parent, the label shows its own colour, not the parent's.
    const QImage picture = owner.grab().toImage();
    EXPECT_EQ(picture.pixelColor(20, 10), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(50, 30), QColor(128, 0, 128));
}

TEST(ProgramIcon, HasTheUsualSizesAndIsDrawn)
{
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 48, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    const QImage image = icon.pixmap(QSize(64, 64)).toImage();
    // The navy tile at a corner inside its border, the red bulb low in the tube.
    EXPECT_EQ(image.pixelColor(8, 58), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(24, 48), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}
