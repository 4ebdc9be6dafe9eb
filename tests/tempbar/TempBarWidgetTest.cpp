// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature bar widget: its blink timer, what it paints, and what a screen reader hears.
#include "tempbar/TempBar.h"

#include <QAccessible>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/Failure.h"
#include "tempbar/TempBarGeometry.h"

namespace {

using namespace TempBarGeometry;

class TempBarWidget : public ::testing::Test {
protected:
    TempBarWidget()
    {
        bar = new TempBar(&window);
        // Three twips to a pixel: the artwork is large enough to sample.
        bar->resize(ControlWidth / 3, ControlHeight / 3);
    }

    // The colour painted at a point given in twips.
    QColor PixelAt(int xTwips, int yTwips)
    {
        const QImage image = bar->grab().toImage();
        const int x = xTwips * image.width() / ControlWidth;
        const int y = yTwips * image.height() / ControlHeight;
        return image.pixelColor(x, y);
    }

    QWidget window;
    TempBar *bar;
};

TEST_F(TempBarWidget, BlinkTimerRunsOnlyWhileTheCaptionWarns)
{
    EXPECT_EQ(bar->tmrBlinker->interval(), 200);
    EXPECT_FALSE(bar->tmrBlinker->isActive());

    bar->SetTemp(150);
    EXPECT_TRUE(bar->tmrBlinker->isActive());
    bar->tmrBlinker_Timer();
    EXPECT_FALSE(bar->Model().CaptionVisible());
    bar->tmrBlinker_Timer();
    EXPECT_TRUE(bar->Model().CaptionVisible());

    bar->SetTemp(50);
    EXPECT_FALSE(bar->tmrBlinker->isActive());
    bar->SetTemp(-5);
    EXPECT_TRUE(bar->tmrBlinker->isActive());
    bar->ClearTemp();
    EXPECT_FALSE(bar->tmrBlinker->isActive());
}

TEST_F(TempBarWidget, TimerFollowsTheCaptionAlsoWhenAnOperationFails)
{
    bar->SetMaxTemp(30000);
    EXPECT_THROW(bar->SetMinTemp(-30000), Failure);
    bar->SetTemp(-31000);
    ASSERT_TRUE(bar->tmrBlinker->isActive());
    // The caption returns to the units before the column arithmetic fails.
    EXPECT_THROW(bar->SetTemp(50), Failure);
    EXPECT_FALSE(bar->tmrBlinker->isActive());
}

TEST_F(TempBarWidget, PaintsTheColumnInItsAlarmColour)
{
    const int columnMiddle = ColumnLeft + ColumnWidth / 2;
    bar->SetTemp(50);
    EXPECT_EQ(PixelAt(columnMiddle, 3000), TempBarColours::Green);
    // Above the column's top (2340) the bar is empty.
    EXPECT_NE(PixelAt(columnMiddle, 2000), TempBarColours::Green);

    bar->SetTemp(90);
    EXPECT_EQ(PixelAt(columnMiddle, 1000), TempBarColours::Red);

    bar->EnableAlarmLimits(false);
    bar->SetTemp(50);
    EXPECT_EQ(PixelAt(columnMiddle, 3000), TempBarColours::Cyan);

    bar->ClearTemp();
    EXPECT_NE(PixelAt(columnMiddle, 4000), TempBarColours::Cyan);
}

TEST_F(TempBarWidget, PaintsTheMarkersWhereTheyAreShown)
{
    // Points on the arrows' shafts, at mid-height of each picture.
    const int shaftX = MarkerLeft + 500;
    const int highShaftY = bar->Model().HighMarker().top + MarkerHeight / 2;
    const int lowShaftY = bar->Model().LowMarker().top + MarkerHeight / 2;
    EXPECT_EQ(PixelAt(shaftX, highShaftY), TempBarColours::Red);
    EXPECT_EQ(PixelAt(shaftX, lowShaftY), TempBarColours::Cyan);

    bar->EnableAlarmLimits(false);
    EXPECT_EQ(PixelAt(shaftX, highShaftY), TempBarColours::Black);
    EXPECT_EQ(PixelAt(shaftX, lowShaftY), TempBarColours::Black);
}

TEST_F(TempBarWidget, AWiderBarShowsTheArtworkAtItsProportionsCentredOnBlack)
{
    bar->SetTemp(90);
    const QImage design = bar->grab().toImage();
    for (const int extra : {1, 40, ControlWidth / 3}) {
        SCOPED_TRACE(extra);
        bar->resize(design.width() + extra, design.height());
        const QImage wide = bar->grab().toImage();
        const int left = extra / 2;
        EXPECT_EQ(wide.copy(left, 0, design.width(), design.height()), design);
        for (int y = 0; y < wide.height(); y += 10) {
            EXPECT_EQ(wide.pixelColor(0, y), TempBarColours::Black) << y;
            EXPECT_EQ(wide.pixelColor(wide.width() - 1, y), TempBarColours::Black) << y;
        }
    }
}

TEST_F(TempBarWidget, ScreenReaderHearsTheTemperatureAsTheValueOnTheScale)
{
    // The offscreen platform has no bridge to announce through; what is
    // announced is heard over the bus in tests/atspi.
    bar->SetTemp(64);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    QAccessibleValueInterface *value = accessible->valueInterface();
    ASSERT_NE(value, nullptr) << "the bar has no accessible value";
    EXPECT_EQ(value->currentValue(), QVariant(64));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("64"));
    EXPECT_EQ(value->minimumValue(), QVariant(bar->GetMinTemp()));
    EXPECT_EQ(value->maximumValue(), QVariant(bar->GetMaxTemp()));
    const QString description = accessible->text(QAccessible::Description);
    EXPECT_FALSE(description.contains(QStringLiteral("64"))) << description.toStdString();

    // A reading in the same state leaves the description as it was.
    bar->SetTemp(65);
    EXPECT_EQ(value->currentValue(), QVariant(65));
    EXPECT_EQ(accessible->text(QAccessible::Description), description);

    bar->SetTemp(150);
    EXPECT_TRUE(accessible->text(QAccessible::Description).startsWith(QStringLiteral("GRAPH SATURATED")));
    bar->ClearTemp();
    EXPECT_FALSE(value->currentValue().isValid()) << "no reading shown, no value";
}

} // namespace
