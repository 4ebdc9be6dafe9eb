// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens and where its tool windows open on small and large screens.
#include "ui/WindowPlacement.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The main window as it opens centred on a screen: title bar, menu bar, the
// readout panel on the left, EXIT PROGRAM at the top right and the chart
// filling the rest.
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
    const QRect heading(around.owner.left(), around.owner.top(), around.owner.width(), 24 + 22);
    const QRect readout(client.left() + 12, client.top() + 64, 161, client.height() - 80);
    const QRect exitButton(client.right() - 100, client.top() + 28, 90, 24);
    around.chart =
        QRect(readout.right() + 12, readout.top(), client.right() - 12 - readout.right() - 12, readout.height() - 40);
    around.keepVisible = {heading, readout, exitButton};
    return around;
}

struct Tool {
    const char *title;
    QSize frame;
    ChartCorner corner;
    // The height of its title bar and menu bar, which a cascade leaves in view.
    int heading;
};

// The tool windows' frames as the window manager shows them, title bars
// included. The first four may all be open at once; of the others, which
// are modal, at most one, on top of them.
const Tool Tools[] = {
    {"TEMP BAR", QSize(158, 350), ChartCorner::TopRight, 24 + 22},
    {"GRAPH SETTINGS", QSize(519, 315), ChartCorner::TopLeft, 24},
    {"CURSOR DATA", QSize(160, 110), ChartCorner::BottomRight, 24},
    {"IR-SYSTEM STATUS", QSize(544, 190), ChartCorner::Centre, 24},
};
const Tool ModalTools[] = {
    {"PROGRAM PARAMETERS", QSize(405, 600), ChartCorner::Centre, 24},
    {"ABOUT KORVANEX", QSize(560, 200), ChartCorner::Centre, 24},
    {"TEMPERATURE BAR SETTINGS", QSize(480, 265), ChartCorner::Centre, 24},
    {"STORED DATA POINTS", QSize(530, 400), ChartCorner::Centre, 24},
};
constexpr int TempBarSettings = 2;

bool IsModal(const Tool *tool)
{
    return tool >= std::begin(ModalTools) && tool < std::end(ModalTools);
}

struct Opened {
    const Tool *tool;
    QRect place;
};

// Opens the tools one after the other, each placed against those before it.
std::vector<Opened> Open(ToolWindowSurroundings around, const std::vector<const Tool *> &tools)
{
    std::vector<Opened> opened;
    for (const Tool *tool : tools) {
        const QRect place(ToolWindowPosition(tool->frame, around, tool->corner), tool->frame);
        opened.push_back({tool, place});
        around.openWindows.append(place);
        around.openHeadings.append(QRect(place.topLeft(), QSize(place.width(), tool->heading)));
    }
    return opened;
}

std::vector<QRect> OpenAll(const ToolWindowSurroundings &around)
{
    std::vector<const Tool *> tools;
    for (const Tool &tool : Tools)
        tools.push_back(&tool);
    std::vector<QRect> places;
    for (const Opened &opened : Open(around, tools))
        places.push_back(opened.place);
    return places;
}

// Every set of tool windows that can be open together, in the order they open.
std::vector<std::vector<const Tool *>> EveryCombination()
{
    std::vector<std::vector<const Tool *>> combinations;
    constexpr unsigned Modeless = std::size(Tools);
    for (unsigned set = 1; set < (1U << Modeless); ++set) {
        std::vector<const Tool *> tools;
        for (unsigned i = 0; i < Modeless; ++i)
            if (set & (1U << i))
                tools.push_back(&Tools[i]);
        combinations.push_back(tools);
        for (unsigned modal = 0; modal < std::size(ModalTools); ++modal) {
            // The bar's settings open from the bar's window.
            if (modal == TempBarSettings && !(set & 1U))
                continue;
            combinations.push_back(tools);
            combinations.back().push_back(&ModalTools[modal]);
        }
    }
    for (const Tool &modal : ModalTools)
        if (&modal != &ModalTools[TempBarSettings])
            combinations.push_back({&modal});
    return combinations;
}

std::string Titles(const std::vector<const Tool *> &tools)
{
    std::string titles;
    for (const Tool *tool : tools)
        titles += std::string(titles.empty() ? "" : ", ") + tool->title;
    return titles;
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
    owner.show();
    const QSize size = Tools[0].frame;
    // The platform draws no frames: each gets an allowance for a title bar,
    // kept clear above it.
    const QMargins allowance = FrameMargins(&owner);
    ASSERT_GT(allowance.top(), 0);
    QWidget first(&owner, Qt::Window);
    first.resize(size);
    PlaceToolWindow(&first, ChartCorner::TopRight);
    const QPoint framePlace = ToolWindowPosition(size.grownBy(allowance), owner.around, ChartCorner::TopRight);
    first.show();
    EXPECT_EQ(first.geometry().marginsAdded(allowance).topLeft(), framePlace);
    // A second one preferring the same corner keeps clear of the first's frame.
    QWidget second(&owner, Qt::Window);
    second.resize(size);
    PlaceToolWindow(&second, ChartCorner::TopRight);
    const QRect secondFrame = second.geometry().marginsAdded(allowance);
    EXPECT_FALSE(secondFrame.intersects(first.geometry().marginsAdded(allowance)));
    EXPECT_TRUE(owner.around.screen.contains(secondFrame));
    // A window of a tool window is placed against the same owner, and keeps clear of both.
    second.show();
    QWidget third(&first, Qt::Window);
    third.resize(size);
    PlaceToolWindow(&third, ChartCorner::TopRight);
    const QRect thirdFrame = third.geometry().marginsAdded(allowance);
    EXPECT_FALSE(thirdFrame.intersects(first.geometry().marginsAdded(allowance)));
    EXPECT_FALSE(thirdFrame.intersects(secondFrame));
    // A window without an owner of its own is placed beside the one it names.
    QWidget loose(nullptr, Qt::Window);
    loose.resize(size);
    PlaceToolWindow(&loose, ChartCorner::TopRight, &owner);
    EXPECT_TRUE(owner.around.screen.contains(loose.geometry().marginsAdded(allowance)));
    EXPECT_FALSE(loose.geometry().marginsAdded(allowance).intersects(secondFrame));
    // A window whose parent tells no surroundings stays where it is.
    QWidget plainParent;
    QWidget stray(&plainParent, Qt::Window);
    stray.move(3, 4);
    PlaceToolWindow(&stray, ChartCorner::TopRight);
    EXPECT_EQ(stray.pos(), QPoint(3, 4));
}

TEST(WindowPlacement, EveryCombinationOfToolWindowsLeavesTheMainWindowAndEachOtherInView)
{
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)})
        for (const double scale : {1.0, 1.5, 2.0}) {
            const QSize logical(int(screen.width() / scale), int(screen.height() / scale));
            SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + " at scale " +
                         std::to_string(scale));
            const ToolWindowSurroundings around = MainWindowOn(logical);
            // The room right of the readout and below the menu bar and EXIT
            // PROGRAM, where a window fits without covering them.
            const QRect room(QPoint(around.keepVisible[1].right() + 1,
                                    std::max(around.keepVisible[0].bottom(), around.keepVisible[2].bottom()) + 1),
                             around.screen.bottomRight());
            for (const std::vector<const Tool *> &tools : EveryCombination()) {
                SCOPED_TRACE(Titles(tools));
                const std::vector<Opened> opened = Open(around, tools);
                for (size_t i = 0; i < opened.size(); ++i) {
                    const QRect &place = opened[i].place;
                    SCOPED_TRACE(opened[i].tool->title);
                    const bool fits = place.width() <= room.width() && place.height() <= room.height();
                    if (place.width() <= around.screen.width() && place.height() <= around.screen.height()) {
                        EXPECT_TRUE(around.screen.contains(place));
                    }
                    if (!fits)
                        continue;
                    for (const QRect &keep : around.keepVisible)
                        EXPECT_FALSE(place.intersects(keep))
                            << "covers the main window's " << keep.x() << "," << keep.y();
                    // Over an earlier window at most in a cascade, its title bar
                    // and menu left in view: for the windows open together
                    // while the main window is in use, on a screen of 1024 by
                    // 768 and more.
                    if (IsModal(opened[i].tool) || logical.width() < 1024)
                        continue;
                    for (size_t j = 0; j < i; ++j) {
                        const QRect heading(opened[j].place.topLeft(),
                                            QSize(opened[j].place.width(), opened[j].tool->heading));
                        EXPECT_FALSE(place.intersects(heading)) << "covers the title of " << opened[j].tool->title;
                    }
                }
            }
        }
}

TEST(WindowPlacement, AScreenWithRoomHasNoToolWindowOverAnother)
{
    const ToolWindowSurroundings around = MainWindowOn(QSize(1920, 1080));
    for (const std::vector<const Tool *> &tools : EveryCombination()) {
        SCOPED_TRACE(Titles(tools));
        const std::vector<Opened> opened = Open(around, tools);
        for (size_t i = 0; i < opened.size(); ++i)
            for (size_t j = 0; !IsModal(opened[i].tool) && j < i; ++j)
                EXPECT_FALSE(opened[i].place.intersects(opened[j].place))
                    << opened[i].tool->title << " over " << opened[j].tool->title;
    }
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
