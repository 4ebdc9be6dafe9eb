// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens and where its tool windows open on small and large screens.
#include "ui/WindowPlacement.h"

#include <vector>

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The main window as it opens centred on a screen: title bar, menu bar, the
// readout panel on the left and the chart filling the rest.
ToolWindowSurroundings MainWindowOn(QSize screenSize)
{
    const QSize design(800, 560);
    const QSize size = MainWindowOpeningSize(screenSize, design);
    const QRect screen(QPoint(0, 0), screenSize);
    QRect client(QPoint(0, 0), size);
    client.moveCenter(screen.center());
    ToolWindowSurroundings around;
    around.screen = screen;
    around.owner = client.adjusted(-1, -24, 1, 1);
    const QRect menuBar(client.left(), client.top(), client.width(), 22);
    const QRect readout(client.left() + 12, client.top() + 64, 161, client.height() - 80);
    around.chart =
        QRect(readout.right() + 12, readout.top(), client.right() - 12 - readout.right() - 12, readout.height() - 40);
    around.keepVisible = {menuBar, readout};
    return around;
}

struct Tool {
    const char *title;
    QSize frame;
    ChartCorner corner;
};

// TEMP BAR, GRAPH SETTINGS, CURSOR DATA and IR-SYSTEM STATUS with their
// title bars, opened one after the other.
const Tool Tools[] = {
    {"TEMP BAR", QSize(158, 350), ChartCorner::TopRight},
    {"GRAPH SETTINGS", QSize(519, 315), ChartCorner::TopLeft},
    {"CURSOR DATA", QSize(160, 110), ChartCorner::BottomRight},
    {"IR-SYSTEM STATUS", QSize(210, 170), ChartCorner::Centre},
};

std::vector<QRect> OpenAll(ToolWindowSurroundings around)
{
    std::vector<QRect> places;
    for (const Tool &tool : Tools) {
        const QRect place(ToolWindowPosition(tool.frame, around, tool.corner), tool.frame);
        places.push_back(place);
        around.openWindows.append(place);
    }
    return places;
}

// A window that owns tool windows, with the main window's surroundings on a large screen.
class OwnerWindow : public QWidget, public ToolWindowOwner {
public:
    ToolWindowSurroundings around = MainWindowOn(QSize(1600, 1200));
    ToolWindowSurroundings SurroundingsOfToolWindows() const override { return around; }
};

} // namespace

TEST(WindowPlacement, AToolWindowIsPlacedAgainstItsOwnerAndTheOwnersOpenToolWindows)
{
    OwnerWindow owner;
    const QSize frame = Tools[0].frame;
    QWidget first(&owner, Qt::Window);
    first.resize(frame);
    PlaceToolWindow(&first, ChartCorner::TopRight);
    EXPECT_EQ(first.pos(), ToolWindowPosition(frame, owner.around, ChartCorner::TopRight));
    first.show();
    // A second one preferring the same corner keeps clear of the first.
    QWidget second(&owner, Qt::Window);
    second.resize(frame);
    PlaceToolWindow(&second, ChartCorner::TopRight);
    EXPECT_FALSE(QRect(second.pos(), frame).intersects(first.frameGeometry()));
    EXPECT_TRUE(owner.around.screen.contains(QRect(second.pos(), frame)));
    // A window whose parent tells no surroundings stays where it is.
    QWidget plainParent;
    QWidget stray(&plainParent, Qt::Window);
    stray.move(3, 4);
    PlaceToolWindow(&stray, ChartCorner::TopRight);
    EXPECT_EQ(stray.pos(), QPoint(3, 4));
}

TEST(WindowPlacement, ToolWindowsLeaveTheMenuBarAndReadoutInViewAndStayOnTheScreen)
{
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024), QSize(1600, 1200), QSize(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        const ToolWindowSurroundings around = MainWindowOn(screen);
        const std::vector<QRect> places = OpenAll(around);
        for (size_t i = 0; i < places.size(); ++i) {
            SCOPED_TRACE(Tools[i].title);
            EXPECT_TRUE(around.screen.contains(places[i]));
            for (const QRect &keep : around.keepVisible)
                EXPECT_FALSE(places[i].intersects(keep));
            // No two open at the same spot.
            for (size_t j = 0; j < i; ++j)
                EXPECT_NE(places[i].topLeft(), places[j].topLeft()) << Tools[j].title;
        }
    }
}

TEST(WindowPlacement, ALargeScreenHasTheSmallToolWindowsBesideTheMainWindow)
{
    const ToolWindowSurroundings around = MainWindowOn(QSize(1600, 1200));
    const std::vector<QRect> places = OpenAll(around);
    // TEMP BAR and CURSOR DATA fit beside the main window, and cover nothing of it.
    EXPECT_FALSE(places[0].intersects(around.owner));
    EXPECT_FALSE(places[2].intersects(around.owner));
    EXPECT_FALSE(places[0].intersects(places[2]));
    // GRAPH SETTINGS does not: it opens over the chart, clear of the others.
    EXPECT_TRUE(around.chart.contains(places[1]));
    EXPECT_FALSE(places[1].intersects(places[0]));
}

TEST(WindowPlacement, AWindowLargerThanTheChartStillOpensOnTheScreen)
{
    ToolWindowSurroundings around = MainWindowOn(QSize(1024, 768));
    const QSize huge(900, 700);
    const QRect place(ToolWindowPosition(huge, around, ChartCorner::BottomRight), huge);
    EXPECT_TRUE(around.screen.contains(place));
}

TEST(WindowPlacement, TheMainWindowUsesALargeScreenAndFitsASmallOne)
{
    const QSize design(800, 560);
    struct Case {
        QSize screen;
        QSize opening;
        QSize minimum;
    };
    const Case cases[] = {
        {QSize(1024, 768), QSize(800, 560), QSize(800, 560)},
        {QSize(1600, 1200), QSize(1200, 840), QSize(800, 560)},
        // As large as the height allows, in the design's proportions.
        {QSize(1920, 1080), QSize(1157, 810), QSize(800, 560)},
        {QSize(2560, 1440), QSize(1542, 1080), QSize(800, 560)},
        // A screen smaller than the design: nine tenths of it.
        {QSize(800, 600), QSize(720, 540), QSize(720, 540)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()));
        EXPECT_EQ(MainWindowOpeningSize(c.screen, design), c.opening);
        EXPECT_EQ(MainWindowMinimumSize(c.screen, design), c.minimum);
    }
}
