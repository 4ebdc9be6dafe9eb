// SPDX-License-Identifier: GPL-3.0-or-later
// The IR system status picture and its window.
#include <QImage>
#include <QLabel>
#include <QTimer>

#include "LinkFixture.h"
#include "platform/Globals.h"
#include "support/NamedControls.h"
#include "ui/IRSystem.h"
#include "ui/frmMain.h"
#include "ui/frmSystStatus.h"

namespace {

// Pixels of the radar's green in a rendering of the picture.
int RadarPixels(IRSystem &picture)
{
    // grab() renders the widget off screen, so the picture can be measured without a shown window.
    // Pixels count when they equal the radar colour exactly, so blended ones are left out.
    const QImage image = picture.grab().toImage();
    const QRgb radar = qRgb(0, 192, 0);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == radar)
                ++count;
    return count;
}

// Returns the numbers of the lit lines in ascending order; the lines are numbered from 1 to 7, not
// from 0.
std::vector<int> VisibleLines(const IRSystem &picture)
{
    std::vector<int> visible;
    for (int i = 1; i <= 7; ++i)
        if (picture.RadarLineVisible(i))
            visible.push_back(i);
    return visible;
}

TEST(IRSystemPicture, ScanningLightsOneLineAtATimeInSweepOrder)
{
    QWidget parent;
    IRSystem picture(&parent);
    EXPECT_EQ(picture.lblStatus->text(), QStringLiteral("IR SYSTEM IDLE..."));
    EXPECT_TRUE(VisibleLines(picture).empty());
    EXPECT_FALSE(picture.tmrIRGraphics->isActive());
    EXPECT_EQ(picture.tmrIRGraphics->interval(), 300);

    picture.ScanForIrSystem();
    EXPECT_EQ(picture.lblStatus->text(), QStringLiteral("SCANNING COMMPORT FOR IR TRANSMISSION..."));
    EXPECT_TRUE(picture.tmrIRGraphics->isActive());
    // The line lit by the scan itself, before a tick, is the first entry of the order. at(0)
    // throws if no line is lit, so the test fails here instead of reading past the end.
    std::vector<int> order{VisibleLines(picture).at(0)};
    // Fourteen ticks after the starting line give 15 entries: 7 down to 1, then 1 again, up to 7,
    // and 7 again. The sweep spends a second tick on the line where it turns.
    for (int tick = 0; tick < 14; ++tick) {
        picture.tmrIRGraphics_Timer();
        ASSERT_EQ(VisibleLines(picture).size(), 1u);
        order.push_back(VisibleLines(picture)[0]);
    }
    EXPECT_EQ(order, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 7}));

    picture.SetToIdle();
    EXPECT_EQ(picture.lblStatus->text(), QStringLiteral("IR SYSTEM IDLE..."));
    EXPECT_EQ(VisibleLines(picture), std::vector<int>{7});
    picture.tmrIRGraphics_Timer();
    EXPECT_TRUE(VisibleLines(picture).empty());
    EXPECT_FALSE(picture.tmrIRGraphics->isActive());
}

TEST(IRSystemPicture, TheLitRadarLineIsDrawnInItsGreen)
{
    QWidget parent;
    IRSystem picture(&parent);
    picture.resize(picture.sizeHint());
    EXPECT_EQ(RadarPixels(picture), 0);
    picture.ScanForIrSystem();
    const int lineSeven = RadarPixels(picture);
    EXPECT_GT(lineSeven, 20);
    for (int tick = 0; tick < 6; ++tick)
        picture.tmrIRGraphics_Timer();
    ASSERT_TRUE(picture.RadarLineVisible(1));
    // Line 1 is the shortest front, nearest the computer.
    EXPECT_GT(RadarPixels(picture), 0);
    EXPECT_LT(RadarPixels(picture), lineSeven);
    EXPECT_FALSE(picture.accessibleName().isEmpty());
}

class StatusWindowTest : public LinkFixture {};

TEST_F(StatusWindowTest, ClosingItByItsCloseBoxLeavesSensingRunning)
{
    StartSensing();
    frmSystStatus &status = SystStatusWindow();
    ASSERT_TRUE(Globals::SystemStatusWindowOpen);
    EXPECT_EQ(status.parentWidget(), window);
    status.close();
    EXPECT_FALSE(Globals::SystemStatusWindowOpen);
    EXPECT_FALSE(ControlOf<IRSystem>(&status, "IRSystem1")->tmrIRGraphics->isActive());
    EXPECT_TRUE(Sensing());
    // A parameter block that still reaches the captions shows that reception goes on, beyond what
    // Sensing() reports.
    Send(simulator::ParameterBlock(parameters));
    EXPECT_EQ(ParameterCaption(2), QStringLiteral("5"));
}

TEST_F(StatusWindowTest, StopPutsAnOpenPictureBackToIdle)
{
    StartSensing();
    frmSystStatus &status = SystStatusWindow();
    ItemOf(window, "mnuStop")->trigger();
    EXPECT_TRUE(Globals::SystemStatusWindowOpen);
    EXPECT_EQ(ControlOf<IRSystem>(&status, "IRSystem1")->lblStatus->text(), QStringLiteral("IR SYSTEM IDLE..."));
    // A new run starts a fresh sweep in the same window.
    StartSensing();
    EXPECT_TRUE(ControlOf<IRSystem>(&status, "IRSystem1")->RadarLineVisible(6));
}

TEST_F(StatusWindowTest, EveryLoadStartsAFreshPicture)
{
    StartSensing();
    // This byte closes the status window, as the next assertion confirms, so the second
    // StartSensing has to load it anew.
    Send(QByteArray("7"));
    ASSERT_FALSE(Globals::SystemStatusWindowOpen);
    ItemOf(window, "mnuStop")->trigger();
    StartSensing();
    EXPECT_TRUE(ControlOf<IRSystem>(&SystStatusWindow(), "IRSystem1")->RadarLineVisible(7));
}

} // namespace
