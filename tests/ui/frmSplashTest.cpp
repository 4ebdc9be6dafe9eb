// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: titles rolling open in red, then six laser flashes,
// then the hand-over to the main window.
#include "ui/frmSplash.h"

#include <cmath>

#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/Desktop.h"
#include "support/NamedControls.h"
#include "support/QtPrinting.h"
#include "support/WaitUntil.h"

namespace {

// Steps the splash animation by calling its timer handlers directly, so most checks need no
// waiting and count exact ticks. Showing the window starts the title timer; when both titles are
// open that timer stops and the blinker starts, and the blinker's last tick hides the window and
// calls OnFinished. The helpers find controls by name, and RunTitles brings a shown splash to the
// start of the blinking. One test lets the real timers run instead.
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);

QLabel *Label(const frmSplash &splash, const char *name)
{
    return ControlOf<QLabel>(&splash, QLatin1String(name));
}

SplashShape *Shape(const frmSplash &splash, const char *name)
{
    return ControlOf<SplashShape>(&splash, QLatin1String(name));
}

QTimer *Timer(const frmSplash &splash, const char *name)
{
    return ControlOf<QTimer>(&splash, QLatin1String(name));
}

int Pixels(int twips)
{
    // Rounds to the nearest pixel: at 15 twips per pixel, 550 twips give 36.67 and so 37.
    return static_cast<int>(std::lround(twips / TwipsPerPixelY()));
}

bool LasersShown(const frmSplash &splash, bool shown)
{
    // True only when the six lasers and their six dots agree with shown. A mixed state gives false
    // for either argument, so asking for false is not the negation of asking for true.
    for (int i = 1; i <= 6; ++i) {
        // isVisibleTo ignores whether the splash itself is on screen, so this also works before
        // show().
        if (ElementOf<SplashShape>(&splash, "shpLaser", i)->isVisibleTo(&splash) != shown ||
            ElementOf<SplashShape>(&splash, "shpDotCircle", i)->isVisibleTo(&splash) != shown)
            return false;
    }
    return true;
}

void RunTitles(frmSplash &splash)
{
    // Eleven main title ticks and eight subtitle ticks make 19. The bound ends the loop even if
    // the timer never stops.
    for (int tick = 0; tick < 19 && Timer(splash, "tmrTitles")->isActive(); ++tick)
        splash.tmrTitles_Timer();
}

TEST(frmSplash, StartsWithInvisibleTitlesAndHiddenLaserSighting)
{
    frmSplash splash;
    EXPECT_EQ(Label(splash, "lblMain")->text(), "VARNOSK INFRARED PYROMETER SERIES");
    EXPECT_EQ(Label(splash, "lblMinor")->text(), "Infrared Temperature Measurement And DataLogging Program");
    EXPECT_EQ(Label(splash, "lblMain")->height(), 0);
    EXPECT_EQ(Label(splash, "lblMinor")->height(), 0);
    EXPECT_FALSE(Shape(splash, "Image3")->isVisibleTo(&splash));
    EXPECT_TRUE(Shape(splash, "Image1")->isVisibleTo(&splash));
    EXPECT_TRUE(Shape(splash, "Image2")->isVisibleTo(&splash));
    EXPECT_TRUE(LasersShown(splash, false));
    EXPECT_EQ(Timer(splash, "tmrTitles")->interval(), 100);
    EXPECT_EQ(Timer(splash, "tmrBlinker")->interval(), 400);
    EXPECT_FALSE(Timer(splash, "tmrTitles")->isActive());
    EXPECT_FALSE(Timer(splash, "tmrBlinker")->isActive());
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(0, 0, 255));

    splash.show();
    EXPECT_TRUE(Timer(splash, "tmrTitles")->isActive());
    EXPECT_FALSE(Timer(splash, "tmrBlinker")->isActive());
}

TEST(frmSplash, TitlesRollOpenInRedAndTurnYellowWhenComplete)
{
    frmSplash splash;
    splash.show();
    // The main title: eleven steps of 50 twips reach 510.
    for (int tick = 1; tick <= 10; ++tick) {
        // The event loop does not run in this test, so the real timer cannot slip in an extra
        // tick.
        splash.tmrTitles_Timer();
        EXPECT_EQ(splash.TitleHeight(), 50 * tick);
        EXPECT_EQ(Label(splash, "lblMain")->height(), Pixels(50 * tick));
        EXPECT_EQ(TitleColour(Label(splash, "lblMain")), Red);
        EXPECT_FALSE(splash.TitleFinished());
    }
    // Ten steps give 500, still short of 510; the eleventh gives 550 and completes the title.
    splash.tmrTitles_Timer();
    EXPECT_TRUE(splash.TitleFinished());
    EXPECT_EQ(TitleColour(Label(splash, "lblMain")), Yellow);
    EXPECT_EQ(Label(splash, "lblMinor")->height(), 0);

    // The subtitle: eight steps reach 375.
    for (int tick = 1; tick <= 7; ++tick) {
        splash.tmrTitles_Timer();
        EXPECT_EQ(splash.SubtitleHeight(), 50 * tick);
        EXPECT_EQ(Label(splash, "lblMinor")->height(), Pixels(50 * tick));
        EXPECT_EQ(TitleColour(Label(splash, "lblMinor")), Red);
        EXPECT_TRUE(Timer(splash, "tmrTitles")->isActive());
    }
    // Seven steps give 350, short of 375; the eighth gives 400.
    splash.tmrTitles_Timer();
    EXPECT_EQ(TitleColour(Label(splash, "lblMinor")), Yellow);
    // The labels keep the overshoot, 400 and 550, and are not cut back to 375 and 510.
    EXPECT_EQ(Label(splash, "lblMinor")->height(), Pixels(400));
    EXPECT_EQ(Label(splash, "lblMain")->height(), Pixels(550));
    // All three counters are back at 0 and the timers have handed over.
    EXPECT_EQ(splash.TitleHeight(), 0);
    // Only the counters restart; the label heights checked above stay, so the titles remain
    // readable.
    EXPECT_EQ(splash.SubtitleHeight(), 0);
    EXPECT_FALSE(splash.TitleFinished());
    EXPECT_FALSE(Timer(splash, "tmrTitles")->isActive());
    EXPECT_TRUE(Timer(splash, "tmrBlinker")->isActive());
}

TEST(frmSplash, BlinksSixTimesThenHandsOverToTheMainWindow)
{
    frmSplash splash;
    int finished = 0;
    bool hiddenWhenFinished = false;
    splash.OnFinished = [&] {
        ++finished;
        // Visibility is sampled inside the callback, because the window must already be hidden
        // when the main window takes over.
        hiddenWhenFinished = !splash.isVisible();
    };
    splash.show();
    RunTitles(splash);
    ASSERT_TRUE(Timer(splash, "tmrBlinker")->isActive());

    splash.tmrBlinker_Timer();
    EXPECT_TRUE(Shape(splash, "Image3")->isVisibleTo(&splash));
    EXPECT_TRUE(LasersShown(splash, false)); // the first tick only shows the picture
    int flashes = 0;
    for (int tick = 2; tick <= 13; ++tick) {
        splash.tmrBlinker_Timer();
        // Odd ticks light the lasers and even ticks put them out: 3, 5, 7, 9, 11 and 13 are the
        // six flashes.
        const bool odd = tick % 2 != 0;
        EXPECT_TRUE(LasersShown(splash, odd)) << "tick " << tick;
        EXPECT_FALSE(Timer(splash, "tmrTitles")->isActive());
        flashes += odd ? 1 : 0;
    }
    EXPECT_EQ(flashes, 6);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(splash.isVisible());

    // The fourteenth tick ends the run instead of darkening the lasers after a seventh flash.
    splash.tmrBlinker_Timer();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(hiddenWhenFinished);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(Timer(splash, "tmrBlinker")->isActive());
    EXPECT_EQ(splash.BlinkCount(), 0);
    EXPECT_TRUE(LasersShown(splash, false));
}

TEST(frmSplash, TheRealTimersRunTheWholeAnimation)
{
    frmSplash splash;
    bool finished = false;
    splash.OnFinished = [&] { finished = true; };
    splash.show();
    // About 7.5 seconds of timer ticks; the bound only guards against a hang.
    EXPECT_TRUE(WaitUntil([&] { return finished; }, 60000));
    EXPECT_FALSE(Timer(splash, "tmrTitles")->isActive());
    EXPECT_FALSE(Timer(splash, "tmrBlinker")->isActive());
}

TEST(frmSplash, DrawsItsArtworkAndTheRedLaserDots)
{
    frmSplash splash;
    splash.show();
    RunTitles(splash);
    splash.tmrBlinker_Timer();
    splash.tmrBlinker_Timer();
    splash.tmrBlinker_Timer(); // the lasers are on
    const QImage picture = splash.grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    for (int i = 1; i <= 6; ++i) {
        // The grabbed image is in device pixels while geometry is in logical ones, so the centre
        // is scaled by the ratio.
        const QPoint centre = ElementOf<SplashShape>(&splash, "shpDotCircle", i)->geometry().center() * ratio;
        EXPECT_EQ(picture.pixelColor(centre), Red) << "dot " << i;
    }
    // The pictures are drawn: each holds many colours, not the bare background.
    for (SplashShape *image : {Shape(splash, "Image1"), Shape(splash, "Image2"), Shape(splash, "Image3")}) {
        const QImage part = image->grab().toImage();
        QSet<QRgb> colours;
        // Every third pixel in each direction is enough to count colours and keeps the loop short.
        for (int y = 0; y < part.height(); y += 3)
            for (int x = 0; x < part.width(); x += 3)
                colours.insert(part.pixel(x, y));
        EXPECT_GT(colours.size(), 10);
    }
}

} // namespace
