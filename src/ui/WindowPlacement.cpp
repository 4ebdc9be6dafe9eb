// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window's tool windows open, so that each can be found and none hides the menu bar or the readout.
#include "ui/WindowPlacement.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

namespace {

// Room left between a tool window and what it sits beside.
constexpr int Gap = 8;

bool Covers(const QRect &place, const QList<QRect> &others)
{
    return std::any_of(others.begin(), others.end(), [&place](const QRect &other) { return place.intersects(other); });
}

QRect AtChartCorner(QSize frame, const QRect &chart, ChartCorner corner)
{
    QRect place(QPoint(0, 0), frame);
    switch (corner) {
    case ChartCorner::TopLeft:
        place.moveTopLeft(chart.topLeft() + QPoint(Gap, Gap));
        break;
    case ChartCorner::TopRight:
        place.moveTopRight(chart.topRight() + QPoint(-Gap, Gap));
        break;
    case ChartCorner::BottomRight:
        place.moveBottomRight(chart.bottomRight() - QPoint(Gap, Gap));
        break;
    case ChartCorner::Centre:
        place.moveCenter(chart.center());
        break;
    }
    return place;
}

} // namespace

QRect OnScreen(QRect place, const QRect &screen)
{
    place.moveRight(std::min(place.right(), screen.right()));
    place.moveBottom(std::min(place.bottom(), screen.bottom()));
    place.moveLeft(std::max(place.left(), screen.left()));
    place.moveTop(std::max(place.top(), screen.top()));
    return place;
}

QPoint ToolWindowPosition(QSize frame, const ToolWindowSurroundings &around, ChartCorner corner)
{
    // The lefts and tops to try: against the edges of the screen, the main
    // window, the chart, what must stay in view and the open tool windows.
    std::vector<int> lefts = {around.owner.right() + 1 + Gap, around.owner.left() - Gap - frame.width(),
                              around.chart.left() + Gap,      around.chart.right() + 1 - Gap - frame.width(),
                              around.screen.left(),           around.screen.right() + 1 - frame.width()};
    std::vector<int> tops = {around.chart.top(),       around.chart.bottom() + 1 - frame.height(),
                             around.chart.top() + Gap, around.chart.bottom() + 1 - Gap - frame.height(),
                             around.screen.top(),      around.screen.bottom() + 1 - frame.height()};
    for (const QRect &keep : around.keepVisible) {
        lefts.push_back(keep.right() + 1 + Gap);
        tops.push_back(keep.bottom() + 1 + Gap);
    }
    for (const QRect &open : around.openWindows) {
        lefts.insert(lefts.end(), {open.right() + 1 + Gap, open.left() - Gap - frame.width()});
        tops.insert(tops.end(), {open.bottom() + 1 + Gap, open.top() - Gap - frame.height(), open.top()});
    }
    // A cascade: a title bar's step right of an open window, below its title bar and menu bar.
    for (const QRect &heading : around.openHeadings) {
        lefts.push_back(heading.left() + around.titleBar);
        tops.push_back(heading.bottom() + 1);
    }
    std::vector<QRect> candidates;
    for (const int left : lefts)
        for (const int top : tops)
            candidates.emplace_back(QPoint(left, top), frame);

    // What a place costs, least first: beside the main window; over it,
    // clear of the open windows; a cascade over them; then, on a screen too
    // small, covering their title bars, or else the main window's menu bar
    // or readout, or both.
    enum Rank { Beside, OverOwner, Cascade, OverHeadings, OverMainWindow, OverAll, OffScreen };
    auto rank = [&around](const QRect &place) {
        if (!around.screen.contains(place))
            return OffScreen;
        const bool overKept = Covers(place, around.keepVisible);
        const bool overHeadings = Covers(place, around.openHeadings);
        if (overKept)
            return overHeadings ? OverAll : OverMainWindow;
        if (overHeadings)
            return OverHeadings;
        if (Covers(place, around.openWindows))
            return Cascade;
        return place.intersects(around.owner) ? OverOwner : Beside;
    };
    const QPoint wanted = AtChartCorner(frame, around.chart, corner).topLeft();
    auto distance = [&wanted](const QRect &place) { return (place.topLeft() - wanted).manhattanLength(); };
    const QRect *best = nullptr;
    Rank bestRank = OffScreen;
    for (const QRect &place : candidates) {
        const Rank placeRank = rank(place);
        if (placeRank < bestRank || (best && placeRank == bestRank && distance(place) < distance(*best))) {
            best = &place;
            bestRank = placeRank;
        }
    }
    if (best)
        return best->topLeft();
    // No room anywhere clear of the menu bar and the readout: the preferred
    // corner, pushed onto the screen.
    return OnScreen(AtChartCorner(frame, around.chart, corner), around.screen).topLeft();
}

QSize MainWindowOpeningSize(QSize screen, QSize design)
{
    // The design's proportions kept, as large as three quarters of the
    // screen allow in both directions.
    const double grow =
        std::max(1.0, std::min(0.75 * screen.width() / design.width(), 0.75 * screen.height() / design.height()));
    const QSize grown(int(design.width() * grow), int(design.height() * grow));
    return grown.boundedTo(screen * 0.9);
}

QSize MainWindowMinimumSize(QSize screen, QSize design)
{
    return design.boundedTo(screen * 0.9);
}

namespace {

// The frame's margins as the platform tells them: none for a window not shown.
QMargins ReportedMargins(const QWidget *window)
{
    if (!window->isVisible())
        return QMargins();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

} // namespace

QMargins FrameMargins(const QWidget *window)
{
    const QMargins reported = ReportedMargins(window);
    // A title bar holds a line of the title font with room above and below.
    const int line = window->fontMetrics().height();
    if (reported.top() >= line)
        return reported;
    const int border = std::max(1, reported.left());
    return QMargins(border, line + 10, border, border);
}

namespace {

// The nearest window above tool that tells where its tool windows may go.
QWidget *OwnerOf(QWidget *tool)
{
    for (QWidget *above = tool->parentWidget(); above; above = above->parentWidget())
        if (dynamic_cast<const ToolWindowOwner *>(above))
            return above;
    return nullptr;
}

// The window's frame, as it is on the screen or as it will be.
QRect FrameOf(const QWidget *window)
{
    return window->geometry().marginsAdded(FrameMargins(window));
}

// The frame's title bar, with the menu bar below it when the window has one.
QRect HeadingOf(const QWidget *window)
{
    const QRect frame = FrameOf(window);
    int bottom = window->geometry().top() - 1;
    if (const auto *main = qobject_cast<const QMainWindow *>(window); main && main->menuWidget())
        bottom += main->menuWidget()->height();
    return QRect(frame.topLeft(), QPoint(frame.right(), bottom));
}

} // namespace

void PlaceToolWindow(QWidget *tool, ChartCorner corner, QWidget *owner)
{
    if (!owner)
        owner = OwnerOf(tool);
    if (!owner)
        return;
    const auto *surroundings = dynamic_cast<const ToolWindowOwner *>(owner);
    if (!surroundings)
        return;
    ToolWindowSurroundings around = surroundings->SurroundingsOfToolWindows();
    around.titleBar = FrameMargins(owner).top();
    for (QWidget *other : QApplication::topLevelWidgets())
        if (other != tool && other != owner && other->isVisible() && other->windowType() != Qt::Popup &&
            other->windowType() != Qt::ToolTip) {
            around.openWindows.append(FrameOf(other));
            around.openHeadings.append(HeadingOf(other));
        }
    // Not shown yet: it will open at its preferred size unless it was given
    // one, in a frame like the owner's.
    const QMargins margins = tool->isVisible() ? FrameMargins(tool) : FrameMargins(owner);
    const QSize client = tool->isVisible() || tool->testAttribute(Qt::WA_Resized) ? tool->size() : tool->sizeHint();
    QPoint place = ToolWindowPosition(client.grownBy(margins), around, corner);
    // Where the platform draws no title bars, the allowance for one is kept
    // clear above the window as though it had one.
    const QMargins reported = ReportedMargins(owner);
    place += QPoint(margins.left() - reported.left(), margins.top() - reported.top());
    tool->move(place);
}

void ShowInFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
